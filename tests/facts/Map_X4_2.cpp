#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_X4_2Facts() {
    // The five spy cars; they cannot be captured, only destroyed.
    constexpr int spyCars[] = {2, 3, 4, 5, 6};
    const Fact spyCarsDestroyed =
        all({gone(spyCars[0]), gone(spyCars[1]), gone(spyCars[2]), gone(spyCars[3]), gone(spyCars[4])});
    // A roadblock falls at the sixth loss of its squads; a bunker cleared by a flamethrower is a loss.
    const Fact roadblocksCleared = cannotSay("six losses of the squads of each roadblock");
    return {
        .victory = all({spyCarsDestroyed, roadblocksCleared}),
        // The mission cannot be lost.
        .defeat = std::nullopt,
        .objectives = {
            {.id = 1, .accomplished = spyCarsDestroyed},
            {.id = 2, .accomplished = roadblocksCleared},
            // Any howitzer of the enemy counts, not only the four placed ones.
            {.id = 3, .accomplished = lostAtLeast(4, 1, Units::L_ARTILLERY_HOWITZER)},
            {.id = 4, .accomplished = cannotSay("three spy cars detected by radar")},
            // Taken by the human or destroyed while the enemy holds it.
            {.id = 5,
             .accomplished = any({atLeast(1, 0, Units::N_BUILDING_TANKFACTORY),
                                  lostAtLeast(1, 1, Units::N_BUILDING_TANKFACTORY)})},
        },
        .winner0 = std::nullopt,
        .winner1 = std::nullopt,
    };
}

}  // namespace missions::tests
