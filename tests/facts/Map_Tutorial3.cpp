#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_Tutorial3Facts() {
    constexpr int bridge = 5;
    constexpr int mediumTank = 3;
    return {
        // The last lesson blows the bridge up. The flame infantry has crossed the river by then, but nothing
        // keeps it alive on the far bank, and the board does not say where it has been.
        .victory = wrecked(bridge),
        // A tutorial cannot be lost.
        .defeat = std::nullopt,
        .objectives =
            {
                // Its one objective never fails. No whole condition: the last lesson is the blowing up of the
                // bridge, an act; a bridge wrecked any other way closes nothing. It is set the moment the
                // bridge is blown, before the wreck is on the board. By then the enemy's counter-attack has
                // destroyed the medium tank and the MG infantry that landed by plane; that is the enemy's
                // doing, no aim of the player's, so it stands here only.
                {.id = 1,
                 .accomplished = all({gone(mediumTank), lostAtLeast(1, 0, Units::TUT_L_INFANTRY_MG)}),
                 .closesWithTheVictory = true},
            },
        .winner0 = std::nullopt,
        .winner1 = std::nullopt,
    };
}

}  // namespace missions::tests
