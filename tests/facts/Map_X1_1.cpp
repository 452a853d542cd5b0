#include "facts/Facts.h"

#include <algorithm>
#include <span>

namespace missions::tests {
namespace {

// The coastal positions are the player's guns and bunkers of these kinds; the map fixes no ids for them.
constexpr Units positionKinds[] = {Units::X_ARTILLERY_COAST_SE, Units::X_ARTILLERY_COAST_SW,
                                   Units::N_EMPLACEMENT_BUNKER, Units::N_EMPLACEMENT_BUNKERTOWER};

// The line is broken while four positions are not the player's, whichever way they went: destroyed, taken or
// burnt out. One that he mans or takes back holds the line again.
Fact lineBroken() {
    std::vector<Aim> aims;
    for (const Units kind : positionKinds) aims.push_back({.what = Aim::destroy, .owner = 0, .kind = kind});
    return {"player 0 has lost four or more coastal positions",
            [](const headless::Game& game) {
                return std::ranges::count_if(game.board.everyUnit(), [](const headless::Piece& unit) {
                           return unit.firstOwner == 0 && std::ranges::count(positionKinds, unit.kind) > 0 &&
                                  (unit.isGone || unit.owner != 0 || unit.isBeingLost);
                       }) >= 4;
            },
            std::move(aims)};
}

// The headquarters is destroyed while it is the player's; the map fixes no id for it.
Fact headquartersDestroyed() {
    return {"the headquarters of player 0 is destroyed",
            [](const headless::Game& game) {
                return std::ranges::any_of(game.board.everyUnit(), [](const headless::Piece& unit) {
                    return unit.kind == Units::X_BUILDING_HQ && unit.isGone && unit.owner == 0;
                });
            },
            {{.what = Aim::destroy, .owner = 0, .kind = Units::X_BUILDING_HQ}}};
}

}  // namespace

MissionFacts Map_X1_1Facts() {
    constexpr int holdLine = 1;
    constexpr int destroyLCTs = 2;
    // The last wave lands in round 8; the victory is played in the human's turn after the computer's turn of
    // round 9.
    constexpr int victoryRound = 10;
    const Fact lineHeldToTheEnd =
        all({roundAtLeast(victoryRound), no(headquartersDestroyed()), no(lineBroken())});
    return {
        .victory = lineHeldToTheEnd,
        .defeat = any({headquartersDestroyed(), lineBroken()}),
        .objectives =
            {
                {.id = holdLine,
                 .accomplished = all({roundAtLeast(victoryRound), no(lineBroken())}),
                 .completes = lineHeldToTheEnd,
                 .failed = lineBroken(),
                 .keeps = true,
                 .closesWithTheVictory = true},
                // Set at the victory only when at least one craft was sunk.
                {.id = destroyLCTs,
                 .accomplished = all({roundAtLeast(victoryRound), lostAtLeast(1, 1, Units::L_SHIP_LCT)}),
                 .completes = all({lineHeldToTheEnd, lostAtLeast(1, 1, Units::L_SHIP_LCT)})},
            },
        .winner0 = std::nullopt,
        .winner1 = std::nullopt,
    };
}

}  // namespace missions::tests
