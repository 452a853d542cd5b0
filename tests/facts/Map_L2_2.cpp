#include "facts/Facts.h"

#include <algorithm>
#include <string>
#include <vector>

namespace missions::tests {
namespace {

/// At least `count` of the computer's medium, heavy and destroyer tanks, taken together, have gone from his
/// hands, by any road: destroyed, captured, or lost aboard. One that he had taken from the human counts once
/// it is out of his hands again.
Fact enemyTanksLostAtLeast(int count) {
    const std::vector<Units> tanks{Units::X_TANK_MEDIUM, Units::X_TANK_HEAVY, Units::X_TANK_DESTROYER};
    return {"player 1 has lost " + std::to_string(count) + " or more tanks of any kind",
            [=](const headless::Game& game) {
                return std::ranges::count_if(game.board.everyUnit(), [&](const headless::Piece& unit) {
                           if (std::ranges::count(tanks, unit.kind) == 0 || !unit.hasBelongedTo(1)) {
                               return false;
                           }
                           const bool isOutOfHisHands = unit.isGone || unit.isBeingLost || unit.owner != 1;
                           // Lost once stays lost, though he take it back.
                           return isOutOfHisHands || (unit.firstOwner == 1 && unit.hasBelongedTo(0));
                       }) >= count;
            },
            {{.what = Aim::destroy, .owner = 1, .kind = Units::X_TANK_MEDIUM},
             {.what = Aim::destroy, .owner = 1, .kind = Units::X_TANK_HEAVY},
             {.what = Aim::destroy, .owner = 1, .kind = Units::X_TANK_DESTROYER}}};
}

}  // namespace

MissionFacts Map_L2_2Facts() {
    constexpr int airfield = 0;
    constexpr int firstFactory = 2, secondFactory = 3, thirdFactory = 4;
    constexpr int outpost = 5;

    // The factories cannot be attacked, so they are won only by capture.
    const Fact factoriesTaken =
        all({ownedBy(0, firstFactory), ownedBy(0, secondFactory), ownedBy(0, thirdFactory)});
    // The human's HQ is destroyed or taken.
    const Fact headquartersLost = lostAtLeast(1, 0, Units::L_BUILDING_HQ);

    MissionFacts facts;
    facts.victory = all({factoriesTaken, atLeast(1, 0, Units::L_BUILDING_HQ)});
    facts.defeat = headquartersLost;
    facts.objectives = {
        // All three held can only be by three captures, the last of them just now.
        {.id = 1, .accomplished = factoriesTaken, .completes = factoriesTaken},
        // Captured or destroyed: either way the computer no longer has it.
        {.id = 2,
         .accomplished = any({ownedBy(0, airfield), gone(airfield)}),
         .completes = lostBy(1, airfield)},
        // Taken once is enough, though the computer takes it back.
        {.id = 3,
         .accomplished = ownedBy(0, outpost),
         .completes = heldOnceBy(0, outpost),
         .failed = gone(outpost)},
        // Tanks destroyed or taken.
        {.id = 4, .accomplished = enemyTanksLostAtLeast(7), .completes = enemyTanksLostAtLeast(7)},
    };
    return facts;
}

}  // namespace missions::tests
