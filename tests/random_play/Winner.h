#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Referee.h"
#include "headless/Dice.h"

namespace missions::tests {

/// The player who only helps himself: he goes for what the victory facts name, never gives up a unit of
/// his own, and lets the computer do nothing but what the scripts make it do. From a game that is not yet
/// lost he must be able to win.
class Winner {
public:
    /// The road by which he takes out what he aims at.
    enum class Road { destroyed, captured, burntOut, any };

    Winner(Referee& judged, headless::Dice& chance, Road taking = Road::destroyed)
        : referee(judged), dice(chance), road(taking) {}

    /// Plays towards the victory, at most that many lines. Returns a rule that the game broke meanwhile,
    /// if any; `played` has the lines. A player who pushes on also fights what the facts do not name, when
    /// they give him nothing to do: he lands his troops and attacks the enemy's units, not its buildings.
    std::optional<std::string> playToWin(int mostLines, std::vector<std::string>& played, bool pushesOn);

    /// Whether any unit that the human has had has left him, by any road.
    bool hasLostAnything() const;

private:
    std::vector<Aim> aims() const;
    std::optional<std::string> pushOn() const;
    std::optional<std::string> lineFor(const Aim& aim);
    const headless::Piece* fighter() const;
    /// A free unit of the human's whose template's name has that in it; with `aboard`, one aboard a carrier
    /// that stands free.
    const headless::Piece* unitCalled(std::string_view part, bool aboard = false) const;
    std::optional<std::string> attack(const headless::Piece& target) const;

    Referee& referee;
    headless::Dice& dice;
    Road road;
};

}  // namespace missions::tests
