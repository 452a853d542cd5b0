/*
 * Tells whether the player can do something at this moment, by returning the reason why not, or
 * nothing. Each check for an action looks at its own obstacles first and, except for
 * `obstacleToReaching`, ends in `obstacleToInput`, so the more particular reason is the one
 * reported.
 */
#include "headless/Controls.h"

#include "foundation/Constants.h"
#include "headless/Names.h"

namespace missions::headless {
namespace {

bool flagOf(const std::map<ButtonId, bool>& flags, ButtonId button, bool otherwise) {
    const auto flag = flags.find(button);
    return flag == flags.end() ? otherwise : flag->second;
}

}  // namespace

Controls::Obstacle Controls::obstacleToInput() const {
    if (isInputBlocked) return "input is blocked";
    if (isInCutscene) return "a cutscene is playing";
    if (awaitedCameraMoves > 0) return "the camera is moving";
    return {};
}

Controls::Obstacle Controls::obstacleToPicking(Tile tile) const {
    if (clickableTiles && !clickableTiles->contains(tile)) return "the tile is not clickable";
    return obstacleToInput();
}

Controls::Obstacle Controls::obstacleToPressing(ButtonId button) const {
    const bool ability = isAbility(button);
    // A button's own flag decides if it has one. Otherwise an ability counts as enabled, and any
    // other button follows `areOtherUnitButtonsEnabled`.
    if (!flagOf(enabledButtons, button, ability || areOtherUnitButtonsEnabled)) {
        return "the button is disabled";
    }
    if (flagOf(blockedButtons, button, false)) return "the button is blocked";
    if (ability && !isMenuEnabled) return "the ability menu is disabled";
    // Blocking keeps a closed menu closed; abilities in a menu that is already open can still be
    // pressed.
    if (ability && isMenuBlocked && !isMenuOpen) return "the ability menu is closed and blocked";
    return obstacleToInput();
}

Controls::Obstacle Controls::obstacleToMovingTheCursor() const {
    if (isPadConnected && !isCursorOn) return "the pad's cursor is switched off";
    return obstacleToInput();
}

Controls::Obstacle Controls::obstacleToReaching(Tile tile) const {
    // Where the game first puts the cursor is its own: until a scenario has moved it, it may be anywhere.
    if (isPadConnected && cursorTile && cursorTile != tile) return "the pad's cursor is not on the tile";
    return {};
}

Controls::Obstacle Controls::obstacleToPressingThePad(ControllerButton button) const {
    // The confirming button acts on the tile under the cursor; the others wherever it stands.
    if (padGraphic && padGraphic->first == button && button == ControllerButton::FACE_DOWN) {
        if (const auto far = obstacleToReaching(padGraphic->second)) return far;
    }
    return obstacleToInput();
}

Controls::Obstacle Controls::obstacleToEndingTheTurn() const {
    if (!isEndTurnEnabled) return "the end-turn button is disabled";
    return obstacleToInput();
}

void Controls::allowOnly(Tile tile) {
    // Starts an empty list in place of any earlier one. The tile {0, 0} is not added, so that call
    // leaves no tile clickable until `allowAlso` adds one.
    clickableTiles.emplace();
    if (tile != Tile{0, 0}) clickableTiles->insert(tile);
}

void Controls::allowAlso(Tile tile) {
    // Without a list every tile is clickable already; starting one here would shut out all the
    // others.
    if (clickableTiles) clickableTiles->insert(tile);
}

void Controls::disableUnitButtons() {
    // Own flags would outrank the general one, so a button enabled earlier would stay enabled. A
    // later `setEnabled` can still bring back a single button.
    std::erase_if(enabledButtons, [](const auto& flag) { return !isAbility(flag.first); });
    areOtherUnitButtonsEnabled = false;
}

}  // namespace missions::headless
