#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_L5_3Facts() {
    constexpr int factory = 2;
    constexpr int base = 3;
    constexpr int airfield = 4;
    // Any headquarters, tank factory or airfield counts, the map's own first among them.
    const Fact aBaseTaken = any({ownedBy(0, base), atLeast(1, 0, Units::X_BUILDING_HQ)});
    const Fact aFactoryTaken = any({ownedBy(0, factory), atLeast(1, 0, Units::N_BUILDING_TANKFACTORY)});
    MissionFacts facts;
    // The victory comes with the capture of the second of the two buildings; the one taken first may have
    // been taken back by then, but both have been taken. A winning player goes for both.
    facts.victory = all({any({ownedBy(0, base), takenOnceBy(0, Units::X_BUILDING_HQ)}),
                         any({ownedBy(0, factory), takenOnceBy(0, Units::N_BUILDING_TANKFACTORY)})});
    // Either of them destroyed in the computer's hands.
    facts.defeat = any({destroyedWhileOwnedBy(1, base), destroyedWhileOwnedBy(1, factory)});
    // The city's defenders came in squads 1 to 9, 23 strong; 23 of them have gone, whichever way (a cleared
    // bunker has gone from the computer).
    const Fact defendersBeaten = lostFromSquadsAtLeast(23, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    facts.objectives = {
        // Each building closes its objective as it is first taken; one taken back since still counts.
        {.id = 1, .accomplished = aBaseTaken, .completes = takenOnceBy(0, Units::X_BUILDING_HQ)},
        {.id = 2, .accomplished = aFactoryTaken, .completes = takenOnceBy(0, Units::N_BUILDING_TANKFACTORY)},
        // Taken once; or failed, destroyed while the computer held it.
        {.id = 3,
         .accomplished = any({ownedBy(0, airfield), atLeast(1, 0, Units::X_BUILDING_AIRFIELD)}),
         .completes = takenOnceBy(0, Units::X_BUILDING_AIRFIELD),
         .failed = any({gone(airfield), lostAtLeast(1, 1, Units::X_BUILDING_AIRFIELD)})},
        {.id = 4, .accomplished = defendersBeaten, .completes = defendersBeaten},
    };
    return facts;
}

}  // namespace missions::tests
