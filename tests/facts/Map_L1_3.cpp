#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_L1_3Facts() {
    constexpr int enemyHQ = 1;
    constexpr int outpost = 7;
    // The five emplacements along the river, each destroyed or burnt out.
    const Fact riverCleared = all({lostBy(1, 65), lostBy(1, 14), lostBy(1, 51), lostBy(1, 62), lostBy(1, 67)});

    return {
        .victory = all({ownedBy(0, enemyHQ), lostBy(1, outpost), riverCleared}),
        // The carrier sunk; ships are not taken over.
        .defeat = lostAtLeast(1, 0, Units::L_SHIP_AC),
        .objectives = {
            {.id = 1, .accomplished = ownedBy(0, enemyHQ)},
            {.id = 2, .accomplished = lostBy(1, outpost)},
            {.id = 3, .accomplished = riverCleared},
            {.id = 4, .accomplished = lostAtLeast(8, 1, Units::X_ARTILLERY_AA)},
            {.id = 5, .accomplished = cannotSay("a paratrooper drop is counted as it lands")},
        },
        .winner0 = std::nullopt,
        .winner1 = std::nullopt,
    };
}

}  // namespace missions::tests
