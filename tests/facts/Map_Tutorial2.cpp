#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_Tutorial2Facts() {
    constexpr int tank = 3;
    constexpr int antiTankInfantry = 5;
    constexpr int mgNest = 6;
    // The last lessons: the bought fighter shoots down an enemy light plane, the MG truck destroys an enemy
    // anti-tank infantry, and the tank, the anti-tank infantry and both manned nests (the placed one and the
    // one the engineer built) each make their attack. Nothing of the enemy's acts after the assault.
    const Fact lessonDone = all({
        lostAtLeast(1, 1, Units::TUT_X_PLANE_LIGHT),
        lostAtLeast(1, 1, Units::TUT_X_INFANTRY_AT),
        ownedBy(0, mgNest),
        atLeast(2, 0, Units::TUT_N_EMPLACEMENT_MG_NEST),
        atLeast(1, 0, Units::TUT_L_TRUCK_MG),
        ownedBy(0, tank),
        ownedBy(0, antiTankInfantry),
    });
    return {
        .victory = lessonDone,
        // A tutorial cannot be lost.
        .defeat = std::nullopt,
        .objectives = {
            // Its one objective never fails.
            {.id = 1, .accomplished = lessonDone},
        },
        .winner0 = std::nullopt,
        .winner1 = std::nullopt,
    };
}

}  // namespace missions::tests
