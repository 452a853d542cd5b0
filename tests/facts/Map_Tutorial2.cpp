#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_Tutorial2Facts() {
    // The last lessons: the bought fighter shoots down an enemy light plane, and the five defenders attack,
    // the truck armed with its machine gun among them. The attacks are not on the board. Each is counted as
    // it begins, the truck's on its arrival, so the enemy's anti-tank infantry that it is set on need not be
    // gone at the end; nor need any defender be there, since one lost after its attack, or a nest lost at
    // all, does not hold the victory up.
    const Fact lessonDone = all({
        lostAtLeast(1, 1, Units::TUT_X_PLANE_LIGHT),
        any({atLeast(1, 0, Units::TUT_L_TRUCK_MG), lostAtLeast(1, 0, Units::TUT_L_TRUCK_MG)}),
    });
    return {
        .victory = lessonDone,
        // A tutorial cannot be lost.
        .defeat = std::nullopt,
        .objectives =
            {
                // Its one objective never fails. No whole condition: the last lessons are attacks, acts that
                // the board does not keep.
                {.id = 1, .accomplished = lessonDone, .closesWithTheVictory = true},
            },
        .winner0 = std::nullopt,
        .winner1 = std::nullopt,
    };
}

}  // namespace missions::tests
