#include "facts/Facts.h"

#include <vector>

namespace missions::tests {
namespace {

/// At least `count` of the computer's medium, heavy and destroyer tanks, taken together, have gone from him.
Fact enemyTanksLostAtLeast(int count) {
    std::vector<Fact> splits;
    for (int medium = 0; medium <= count; ++medium) {
        for (int heavy = 0; medium + heavy <= count; ++heavy) {
            const int destroyers = count - medium - heavy;
            splits.push_back(all({lostAtLeast(medium, 1, Units::X_TANK_MEDIUM), lostAtLeast(heavy, 1, Units::X_TANK_HEAVY),
                                  lostAtLeast(destroyers, 1, Units::X_TANK_DESTROYER)}));
        }
    }
    return {"player 1 has lost " + std::to_string(count) + " or more tanks of any kind",
            [splits](const headless::Game& game) {
                for (const Fact& split : splits)
                    if (split.holds(game)) return true;
                return false;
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
    const Fact factoriesTaken = all({ownedBy(0, firstFactory), ownedBy(0, secondFactory), ownedBy(0, thirdFactory)});
    // The human's HQ is destroyed: neither side has one left standing.
    const Fact headquartersDestroyed = all({noneOf(0, Units::L_BUILDING_HQ), noneOf(1, Units::L_BUILDING_HQ)});

    MissionFacts facts;
    facts.victory = all({factoriesTaken, atLeast(1, 0, Units::L_BUILDING_HQ)});
    facts.defeat = headquartersDestroyed;
    facts.objectives = {
        {.id = 1, .accomplished = factoriesTaken},
        // Captured or destroyed: either way the computer no longer has it.
        {.id = 2, .accomplished = any({ownedBy(0, airfield), gone(airfield)})},
        {.id = 3, .accomplished = ownedBy(0, outpost), .failed = gone(outpost)},
        // Only tanks destroyed count, but each of them is a tank the computer has lost.
        {.id = 4, .accomplished = enemyTanksLostAtLeast(7)},
    };
    return facts;
}

}  // namespace missions::tests
