#pragma once

#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "host/Types.h"

namespace missions::headless {

/// What the scripts have left the player free to do.
class Controls {
public:
    /// Why the player cannot do it; nothing if they can.
    using Obstacle = std::optional<std::string_view>;

    Obstacle obstacleToInput() const;
    Obstacle obstacleToPicking(Tile tile) const;
    Obstacle obstacleToPressing(ButtonId button) const;
    Obstacle obstacleToEndingTheTurn() const;
    /// With a pad, the player moves its cursor only while it is on, and acts only where it stands.
    Obstacle obstacleToMovingTheCursor() const;
    Obstacle obstacleToReaching(Tile tile) const;
    Obstacle obstacleToPressingThePad(ControllerButton button) const;

    void allowOnly(Tile tile);
    void allowAlso(Tile tile);
    void setEnabled(ButtonId button, bool enabled) { enabledButtons[button] = enabled; }
    void setBlocked(ButtonId button, bool blocked) { blockedButtons[button] = blocked; }
    void disableUnitButtons();

    bool isInputBlocked = false;
    bool isInCutscene = false;
    int awaitedCameraMoves = 0;
    bool isEndTurnEnabled = true;
    bool isMenuEnabled = true;
    bool isMenuOpen = false;
    bool isMenuBlocked = false;
    bool isPadConnected = false;
    bool isCursorOn = true;
    /// Where the pad's cursor stands, once it has been put anywhere.
    std::optional<Tile> cursorTile;
    /// The pad button that a graphic shows on a tile, if any.
    std::optional<std::pair<ControllerButton, Tile>> padGraphic;

private:
    /// Without a list, every tile can be picked.
    std::optional<std::set<Tile>> clickableTiles;
    std::map<ButtonId, bool> enabledButtons;
    std::map<ButtonId, bool> blockedButtons;
    bool areOtherUnitButtonsEnabled = true;
};

}  // namespace missions::headless
