#include "facts/Facts.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/Constants.h"
#include "headless/Names.h"

namespace missions::tests {
namespace {

/// At least that many units of that kind have been destroyed, whoever had them: the map counts every
/// sinking of a carrier and every fall of the headquarters, and looks neither at the owner nor at the
/// attacker. A capture takes nothing off the board.
Fact destroyedAtLeast(int count, Units kind) {
    return {
        fmt::format("{} or more {} destroyed, whoever had them", count, headless::nameOf(kind)),
        [=](const headless::Game& game) {
            return std::ranges::count_if(game.board.everyUnit(), [&](const headless::Piece& unit) {
                       return unit.kind == kind && unit.isGone;
                   }) >= count;
        },
        {{.what = Aim::destroy, .owner = 0, .kind = kind}, {.what = Aim::destroy, .owner = 1, .kind = kind}}};
}

/// The player is the one whom the host names for that side; the match goes to a side, not to an owner.
Fact plays(PlayerId player, FactionId faction) {
    return {
        fmt::format("player {} plays {}", player, headless::nameOf(faction)),
        [=](const headless::Game& game) {
            const PlayerId named = game.factions[0] == faction ? 0 : game.factions[1] == faction ? 1 : nobody;
            return named == player;
        }};
}

/// The headquarters is the Axis building that can only be destroyed; the Allies win when it falls.
Fact headquartersFallen() { return destroyedAtLeast(1, Units::X_BUILDING_HQ_NOTCAPTURABLE); }

/// The Axis win when both Allied carriers are sunk.
Fact carriersSunk() { return destroyedAtLeast(2, Units::L_SHIP_AC); }

/// An Allied landing craft that came onto the board in the hands of the Axis player: the landing party
/// is the Allies' way to the headquarters.
Fact alliedLandingBornAxis() {
    return {"an Allied landing craft came onto the board as the Axis player's",
            [](const headless::Game& game) {
                const PlayerId axis = game.factions[0] == FactionId::AXIS ? 0 : 1;
                return std::ranges::any_of(game.board.everyUnit(), [axis](const headless::Piece& unit) {
                    return unit.firstOwner == axis && unit.kind == Units::L_SHIP_LCT;
                });
            }};
}

Fact hasWon(PlayerId player) {
    return any({all({plays(player, FactionId::ALLIES), headquartersFallen()}),
                all({plays(player, FactionId::AXIS), carriersSunk()})});
}

}  // namespace

MissionFacts MP1_2Facts() {
    return {
        .victory = std::nullopt,
        .defeat = std::nullopt,
        .objectives =
            {
                // Both stay in progress for the whole match; the match ends by its winner alone. Should one
                // close all the same, it can only be for what it names. So neither has a whole condition.
                {.id = 1, .accomplished = headquartersFallen()},
                {.id = 2, .accomplished = carriersSunk()},
            },
        .winner0 = hasWon(0),
        .winner1 = hasWon(1),
        // Each side's forces, the landing party too, go to the player who plays that side.
        .never = {alliedLandingBornAxis()},
    };
}

}  // namespace missions::tests
