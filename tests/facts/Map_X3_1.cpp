#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_X3_1Facts() {
    // The squad that blocks the exit; the path is clear once its five units are destroyed.
    constexpr int exitGuards[] = {40, 41, 42, 43, 44};
    const Fact pathCleared = all({gone(exitGuards[0]), gone(exitGuards[1]), gone(exitGuards[2]),
                                  gone(exitGuards[3]), gone(exitGuards[4])});
    // A unit counts as in the exit zone from its entry until it steps onto the leave ring or is destroyed;
    // one that walks out another way still counts.
    const Fact zoneFilled = cannotSay("five units (or all that are left) entered the exit zone and did not leave it over its ring");
    // A spy that becomes a rubber boat counts as a boat; escaped spies do not count.
    const Fact spyDestroyed =
        any({lostAtLeast(1, 1, Units::L_INFANTRY_SPY), lostAtLeast(1, 1, Units::L_SHIP_RUBBERBOAT)});
    return {
        .victory = all({pathCleared, zoneFilled}),
        // Lost when the last unit but mines is destroyed; one taken by the enemy does not lose it, and the
        // board cannot tell the two apart.
        .defeat = std::nullopt,
        .objectives = {
            // The zone is only counted once the path is clear.
            {.id = 1, .accomplished = all({pathCleared, zoneFilled})},
            {.id = 2, .accomplished = pathCleared},
            // A disarmed mine is taken away.
            {.id = 3, .accomplished = lostAtLeast(3, 1, Units::N_MINE_LAND)},
            // Closed at the victory, when at least one spy was destroyed.
            {.id = 4, .accomplished = all({pathCleared, zoneFilled, spyDestroyed})},
        },
        .winner0 = std::nullopt,
        .winner1 = std::nullopt,
    };
}

}  // namespace missions::tests
