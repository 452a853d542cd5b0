#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_L5_2Facts() {
    constexpr int bridge = 0;
    constexpr int base = 3;
    // The fifteen waves, squads 5 to 19: the attackers' count is down to none only when every unit of
    // them has been destroyed.
    const Fact attackersBeaten =
        all({squadGone(5), squadGone(6), squadGone(7), squadGone(8), squadGone(9), squadGone(10),
             squadGone(11), squadGone(12), squadGone(13), squadGone(14), squadGone(15), squadGone(16),
             squadGone(17), squadGone(18), squadGone(19)});
    // A bunker destroyed stops the manning count for good, whoever held it.
    const Fact aBunkerLost = any({lostAtLeast(1, 0, Units::N_EMPLACEMENT_BUNKER),
                                  lostAtLeast(1, 0, Units::N_EMPLACEMENT_BUNKERTOWER),
                                  lostAtLeast(1, 1, Units::N_EMPLACEMENT_BUNKER),
                                  lostAtLeast(1, 1, Units::N_EMPLACEMENT_BUNKERTOWER)});
    MissionFacts facts;
    facts.victory = attackersBeaten;
    facts.objectives = {
        {.id = 1, .accomplished = whole(bridge)},
        {.id = 2, .accomplished = all({attackersBeaten, no(wrecked(bridge))}), .keeps = true},
        // The base is repaired by supplying it, to full health.
        {.id = 3, .accomplished = all({ownedBy(0, base), whole(base)})},
        {.id = 4, .accomplished = all({attackersBeaten, ownedBy(0, base)}), .keeps = true},
        {.id = 5, .accomplished = attackersBeaten},
        {.id = 6,
         .accomplished =
             all({attackersBeaten, no(aBunkerLost), cannotSay("four units man the bunkers, of either side")}),
         .failed = aBunkerLost,
         .keeps = true},
    };
    return facts;
}

}  // namespace missions::tests
