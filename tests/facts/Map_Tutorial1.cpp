#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_Tutorial1Facts() {
    // The lesson ends once the captured depot has supplied its captor and the tank has been supplied in turn:
    // the human has taken the depot, and a heavy tank of his is there to take the supply. Nothing in the
    // lessons holds the depot after the capture, so a depot that has changed hands again does not count.
    const Fact lessonDone =
        all({takenOnceBy(0, Units::TUT_X_BUILDING_HQ), atLeast(1, 0, Units::TUT_L_TANK_HEAVY)});
    return {
        .victory = lessonDone,
        // A tutorial cannot be lost.
        .defeat = std::nullopt,
        .objectives =
            {
                // Its one objective never fails. No whole condition: the last lesson is the supply of the
                // tank by the bought truck, an act that the board does not keep.
                {.id = 1, .accomplished = lessonDone, .closesWithTheVictory = true},
            },
        .winner0 = std::nullopt,
        .winner1 = std::nullopt,
    };
}

}  // namespace missions::tests
