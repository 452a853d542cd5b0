#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_X4_3Facts() {
    constexpr int railwayGun = 0;
    constexpr int leaderTruck = 7;
    constexpr int bridgeCentre = 2;
    constexpr int bridgeSouth = 3;
    constexpr int bridgeNorth = 4;
    // Spawned when an attack leaves the gun at 30 % of its health or less; the gun is then replaced by an
    // ownerless one under a new id.
    constexpr int gunCrew = 63;

    // Destroyed, or taken by the human; one taken back since still counts.
    const Fact leaderDestroyed = lostBy(1, leaderTruck);
    // Either the gun is destroyed before its crew leaves it, or afterwards the ownerless gun or the whole
    // crew is; in every case the placed gun is off the board.
    const Fact gunDone =
        all({gone(railwayGun), any({noneOf(nobody, Units::X_ARTILLERY_GUSTAF), squadGone(gunCrew)})});
    // Taken by the human or destroyed while the enemy holds it.
    const Fact hqFallen = any({atLeast(1, 0, Units::L_BUILDING_HQ), lostAtLeast(1, 1, Units::L_BUILDING_HQ)});
    const Fact airfieldFallen =
        any({atLeast(1, 0, Units::L_BUILDING_AIRFIELD), lostAtLeast(1, 1, Units::L_BUILDING_AIRFIELD)});
    // The same, once, though the enemy may have taken it back since.
    const Fact hqTakenOrDestroyed =
        any({takenOnceBy(0, Units::L_BUILDING_HQ), lostAtLeast(1, 1, Units::L_BUILDING_HQ)});
    const Fact airfieldTakenOrDestroyed =
        any({takenOnceBy(0, Units::L_BUILDING_AIRFIELD), lostAtLeast(1, 1, Units::L_BUILDING_AIRFIELD)});
    // Each bridge counts from the time it came whole into the human's hands until it leaves them again:
    // blown, wrecked or taken by the enemy. So at the third all three stand in his hands, though one may have
    // been damaged since.
    const Fact bridgesRepaired =
        all({ownedBy(0, bridgeCentre), ownedBy(0, bridgeSouth), ownedBy(0, bridgeNorth)});
    // However a bridge came whole into the human's hands, repaired by him or taken whole, it counts: all
    // three standing whole in his hands close the objective.
    const Fact bridgesMended =
        all({bridgesRepaired, whole(bridgeCentre), whole(bridgeSouth), whole(bridgeNorth)});
    return {
        .victory = all({leaderDestroyed, gunDone, hqTakenOrDestroyed}),
        // Lost with the human's HQ, destroyed or taken by the enemy.
        .defeat = lostAtLeast(1, 0, Units::X_BUILDING_HQ),
        .objectives =
            {
                {.id = 1,
                 .accomplished = leaderDestroyed,
                 .completes = leaderDestroyed,
                 .closesWithTheVictory = true},
                // Also where the gun or its crew went before the gun was shown and its objective opened.
                {.id = 2, .accomplished = gunDone, .completes = gunDone, .closesWithTheVictory = true},
                {.id = 3,
                 .accomplished = hqFallen,
                 .completes = hqTakenOrDestroyed,
                 .closesWithTheVictory = true},
                {.id = 4, .accomplished = airfieldFallen, .completes = airfieldTakenOrDestroyed},
                {.id = 6, .accomplished = bridgesRepaired, .completes = bridgesMended},
            },
        .winner0 = std::nullopt,
        .winner1 = std::nullopt,
        // The counter tells how many bridges are still to be mended.
        .lines = {{.text = "T_CAMP_X4_3_SECONDARY2_COUNTER", .stillToDo = no(bridgesMended)}},
    };
}

}  // namespace missions::tests
