#include "facts/Facts.h"

namespace missions::tests {
namespace {

// At least four of the computer's crates and supply trucks have gone, in any mix of the two.
Fact suppliersLost() {
    constexpr Units crates = Units::N_BUILDING_CRATES;
    constexpr Units trucks = Units::L_TRUCK_SUPPLY;
    const Fact some = any({lostAtLeast(4, 1, crates), all({lostAtLeast(3, 1, crates), lostAtLeast(1, 1, trucks)}),
                           all({lostAtLeast(2, 1, crates), lostAtLeast(2, 1, trucks)}),
                           all({lostAtLeast(1, 1, crates), lostAtLeast(3, 1, trucks)}), lostAtLeast(4, 1, trucks)});
    return {"player 1 has lost four or more crates and supply trucks",
            [some](const headless::Game& game) { return some.holds(game); },
            {{.what = Aim::destroy, .owner = 1, .kind = crates}, {.what = Aim::destroy, .owner = 1, .kind = trucks}}};
}

}  // namespace

MissionFacts Map_X2_2Facts() {
    constexpr int roadBridge = 0;
    constexpr int railwayBridge = 1;
    constexpr int headquarters = 3;
    constexpr int recaptureRailroadBridge = 1;
    constexpr int keepBridgesIntact = 2;
    constexpr int defeatParatroopers = 3;
    constexpr int destroySuppliers = 4;
    constexpr int destroyArtillery = 5;
    // Every destroyed unit of the computer's counts, but for crates and supply trucks.
    const auto enemiesDefeated = [] { return cannotSay("25 enemy units destroyed, summed over all their kinds"); };
    return {
        // The railway bridge, once retaken, may have been lost again; the road bridge must be the player's.
        .victory = all({ownedBy(0, roadBridge), no(wrecked(railwayBridge)), alive(headquarters), enemiesDefeated()}),
        .defeat = any({wrecked(roadBridge), wrecked(railwayBridge), gone(headquarters)}),
        .objectives =
            {
                {.id = recaptureRailroadBridge, .accomplished = ownedBy(0, railwayBridge)},
                {.id = keepBridgesIntact,
                 .accomplished = all({ownedBy(0, roadBridge), no(wrecked(railwayBridge))}),
                 .keeps = true},
                {.id = defeatParatroopers, .accomplished = enemiesDefeated()},
                {.id = destroySuppliers, .accomplished = suppliersLost()},
                {.id = destroyArtillery, .accomplished = lostAtLeast(4, 1, Units::L_ARTILLERY_HOWITZER)},
            },
        .winner0 = std::nullopt,
        .winner1 = std::nullopt,
    };
}

}  // namespace missions::tests
