#include "facts/Facts.h"

#include <algorithm>
#include <string>
#include <vector>

namespace missions::tests {
namespace {

/// At least `count` of the computer's medium, heavy and destroyer tanks, taken together, have gone from his
/// hands, by any road: destroyed, captured, or lost aboard. One of his own counts once it has left him,
/// though he take it back; one that he took from the human counts only if he loses it, for the human's taking
/// it back is no loss of the computer's.
Fact enemyTanksLostAtLeast(int count) {
    const std::vector<Units> tanks{Units::X_TANK_MEDIUM, Units::X_TANK_HEAVY, Units::X_TANK_DESTROYER};
    return {"player 1 has lost " + std::to_string(count) + " or more tanks of any kind",
            [=](const headless::Game& game) {
                return std::ranges::count_if(game.board.everyUnit(), [&](const headless::Piece& unit) {
                           if (std::ranges::count(tanks, unit.kind) == 0 || !unit.hasBelongedTo(1)) {
                               return false;
                           }
                           const bool isGone = unit.isGone || unit.isBeingLost;
                           if (unit.firstOwner != 1) return isGone && unit.owner == 1;
                           return isGone || unit.owner != 1 || unit.hasBelongedTo(0);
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
    const Fact tanksDown = enemyTanksLostAtLeast(7);
    const Fact outpostSettled = any({heldOnceBy(0, outpost), gone(outpost)});
    facts.objectives = {
        // All three held can only be by three captures, the last of them just now. The victory needs it, so
        // a won game never leaves it under way.
        {.id = 1,
         .accomplished = factoriesTaken,
         .completes = factoriesTaken,
         .mostProgress = 3,
         .closesWithTheVictory = true},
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
        {.id = 4, .accomplished = tanksDown, .completes = tanksDown, .mostProgress = 7},
    };
    // The counters, the call to take the outpost, and the one to go for the tanks.
    facts.lines = {
        {.text = "T_CAMP_L2_2_PRIMARY_COUNTER", .stillToDo = no(factoriesTaken)},
        {.text = "T_CAMP_L2_2_SECONDARY3_COUNTER", .stillToDo = no(tanksDown)},
        {.text = "T_CAMP_L2_2_SECONDARY2_FLAVOR1", .stillToDo = no(outpostSettled)},
        {.text = "T_CAMP_L2_2_SECONDARY3_FLAVOR1", .stillToDo = no(tanksDown)},
    };
    return facts;
}

}  // namespace missions::tests
