#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_L1_2Facts() {
    constexpr int airfieldOwner = 1;
    // The two breaches, three barricades each; a barricade falls destroyed, burnt out or taken over.
    const Fact leftBreachOpen = all({lostBy(1, 60), lostBy(1, 5), lostBy(1, 2)});
    const Fact rightBreachOpen = all({lostBy(1, 51), lostBy(1, 87), lostBy(1, 8)});
    // The ten defenders of the beach are the four beach squads.
    const Fact beachCleared = all({squadGone(1), squadGone(2), squadGone(3), squadGone(4)});
    // Any of the enemy's airfields, taken or destroyed; once taken it counts, though the enemy retake it.
    const Fact airfieldTaken = any({lostAtLeast(1, airfieldOwner, Units::X_BUILDING_AIRFIELD),
                                    takenOnceBy(0, Units::X_BUILDING_AIRFIELD)});

    return {
        .victory = all({beachCleared, any({leftBreachOpen, rightBreachOpen}), airfieldTaken}),
        // The carrier sunk; ships are not taken over.
        .defeat = lostAtLeast(1, 0, Units::L_SHIP_AC),
        .objectives =
            {
                {.id = 1, .accomplished = beachCleared},
                {.id = 2, .accomplished = any({leftBreachOpen, rightBreachOpen})},
                {.id = 3, .accomplished = all({leftBreachOpen, rightBreachOpen})},
                {.id = 4, .accomplished = airfieldTaken},
                {.id = 5,
                 .accomplished =
                     cannotSay("crates are counted as they are taken, the same crates twice too")},
            },
        .winner0 = std::nullopt,
        .winner1 = std::nullopt,
    };
}

}  // namespace missions::tests
