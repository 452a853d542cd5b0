#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "headless/Game.h"

namespace missions::tests {

/// Makes up the next line of a scenario: something that the board allows, as often as not aimed at a trigger
/// that the map has registered.
class Improviser {
public:
    Improviser(const headless::Game& played, headless::Dice& chance) : game(played), dice(chance) {}

    std::string nextLine();

private:
    using Line = std::optional<std::string>;
    using Test = std::function<bool(const headless::Piece&)>;

    Line command();
    /// A line that takes the unit from its owner by one of the roads, picked at random: destroyed, captured,
    /// burnt out, lost aboard what carries it or loaded first and lost so.
    Line takeOut(const headless::Piece& unit);
    /// What carries the unit at the outermost, or the unit itself.
    static const headless::Piece& outermost(const headless::Piece& unit);
    bool isOutOfReach(const std::string& line) const;
    Line aimedAtATrigger();
    Line eventOf(TriggerKind kind);
    Line attack();
    Line transport(TriggerKind kind);
    Line newUnit(TriggerKind kind);
    Line squadEvent(TriggerKind kind);
    Line button(std::string_view verb);

    /// "VERB UNIT", for a unit that the event can happen to.
    Line onUnit(std::string_view verb, const Test& suits, const std::string& rest = "");
    /// "VERB ACTOR UNIT".
    Line byActor(std::string_view verb, PlayerId actorsOwner, const Test& suits,
                 const std::string& rest = "");
    const headless::Piece* anyUnit(const Test& suits);
    const headless::Piece* subject(PlayerId owner, const Test& suits);
    const headless::Piece* actor(PlayerId owner);
    bool isSpared(const headless::Piece& unit) const;
    std::string tile();
    bool oneIn(int chances) { return dice.roll(1, chances) == 1; }
    /// Each objective and its status, to tell when one has just changed.
    static std::vector<int> statusesOf(const headless::Game& game);

    const headless::Game& game;
    headless::Dice& dice;
    std::vector<int> statuses;
    /// What the line that is being made up should match.
    TriggerFilter aim;
    /// The line that finishes a road begun by the line before.
    std::optional<std::string> followUp;
    /// Most games should last, so in most of them nothing ends the units whose loss is a defeat.
    bool sparesVitalUnits = !oneIn(4);
    /// Some should reach the late rounds: in those no building falls, and turns are short.
    bool isStalemate = sparesVitalUnits && oneIn(2);
    /// In some the human loses nothing, so that whether he can still win tells something of the mission.
    bool sparesTheHuman = oneIn(3);
};

/// One of the elements, of which there must be some.
template <class Range>
const auto& pickFrom(const Range& range, headless::Dice& dice) {
    return *std::next(std::begin(range), dice.roll(0, static_cast<int>(std::size(range)) - 1));
}

}  // namespace missions::tests
