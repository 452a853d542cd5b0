#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_L5_3Facts() {
    constexpr int factory = 2;
    constexpr int base = 3;
    constexpr int airfield = 4;
    MissionFacts facts;
    // The victory comes with the capture of the second of the two buildings.
    facts.victory = all({any({ownedBy(0, base), ownedBy(0, factory)}),
                         cannotSay("the building taken first may have been taken back")});
    facts.objectives = {
        {.id = 1, .accomplished = ownedBy(0, base)},
        {.id = 2, .accomplished = ownedBy(0, factory)},
        // Destroyed while the computer held it.
        {.id = 3, .accomplished = ownedBy(0, airfield), .failed = gone(airfield)},
        // The city's defenders, squads 1 to 9, are 23 strong, and 23 must be destroyed or cleared out;
        // a cleared bunker leaves its squad.
        {.id = 4,
         .accomplished = all({squadGone(1), squadGone(2), squadGone(3), squadGone(4), squadGone(5),
                              squadGone(6), squadGone(7), squadGone(8), squadGone(9)})},
    };
    return facts;
}

}  // namespace missions::tests
