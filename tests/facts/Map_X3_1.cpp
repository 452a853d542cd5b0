#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_X3_1Facts() {
    // The squad that blocks the exit; the path is clear once each of its five units has been lost by the
    // enemy, destroyed, taken or lost aboard; one taken and taken back still counts.
    constexpr int exitGuards[] = {40, 41, 42, 43, 44};
    const Fact pathCleared =
        all({lostBy(1, exitGuards[0]), lostBy(1, exitGuards[1]), lostBy(1, exitGuards[2]),
             lostBy(1, exitGuards[3]), lostBy(1, exitGuards[4])});
    // A unit counts as in the exit zone from its entry until it steps onto the leave ring or is destroyed;
    // one that walks out another way still counts.
    const Fact zoneFilled = cannotSay(
        "five units (or all that are left) entered the exit zone and did not leave it over its ring");
    // A spy that becomes a rubber boat counts as a boat; escaped spies do not count.
    const Fact spyDestroyed =
        any({lostAtLeast(1, 1, Units::L_INFANTRY_SPY), lostAtLeast(1, 1, Units::L_SHIP_RUBBERBOAT)});
    return {
        .victory = all({pathCleared, zoneFilled}),
        // Lost when the player has nothing left but mines, whether the last unit was destroyed or taken.
        .defeat = hasNothingBut(0, {Units::N_MINE_LAND}),
        .objectives =
            {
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
