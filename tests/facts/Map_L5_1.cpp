#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_L5_1Facts() {
    constexpr int airfield = 4;
    // A delivered engineer or supply truck is taken off the board: the escort needs at least one delivered.
    // Wrapped so that no one is sent to destroy the human's own units to make it hold.
    const Fact engineerDelivered = no(no(lostAtLeast(1, 0, Units::L_INFANTRY_ENGINEER)));
    const Fact truckDelivered = no(no(lostAtLeast(1, 0, Units::L_TRUCK_SUPPLY)));
    // Five of the howitzers and mortars, in any mix.
    const Fact fiveGunsDestroyed = any({
        lostAtLeast(5, 1, Units::X_ARTILLERY_HOWITZER),
        all({lostAtLeast(4, 1, Units::X_ARTILLERY_HOWITZER), lostAtLeast(1, 1, Units::X_ARTILLERY_MORTAR)}),
        all({lostAtLeast(3, 1, Units::X_ARTILLERY_HOWITZER), lostAtLeast(2, 1, Units::X_ARTILLERY_MORTAR)}),
        all({lostAtLeast(2, 1, Units::X_ARTILLERY_HOWITZER), lostAtLeast(3, 1, Units::X_ARTILLERY_MORTAR)}),
        all({lostAtLeast(1, 1, Units::X_ARTILLERY_HOWITZER), lostAtLeast(4, 1, Units::X_ARTILLERY_MORTAR)}),
        lostAtLeast(5, 1, Units::X_ARTILLERY_MORTAR),
    });
    MissionFacts facts;
    // A destroyed airfield loses the mission before any victory can come.
    facts.victory = all({alive(airfield), engineerDelivered, truckDelivered,
                         cannotSay("the airfield was captured once; the computer may have taken it back")});
    // Whoever holds it.
    facts.defeat = gone(airfield);
    facts.objectives = {
        {.id = 1, .accomplished = engineerDelivered},
        {.id = 2, .accomplished = truckDelivered},
        {.id = 3, .accomplished = ownedBy(0, airfield)},
        {.id = 4, .accomplished = fiveGunsDestroyed},
    };
    return facts;
}

}  // namespace missions::tests
