#include "facts/Facts.h"

namespace missions::tests {

namespace {

// The fifteen waves, squads 5 to 19: the attackers' count is down to none only when every unit of them has
// gone, whichever way.
Fact attackersBeaten() {
    return all({squadGone(5), squadGone(6), squadGone(7), squadGone(8), squadGone(9), squadGone(10),
                squadGone(11), squadGone(12), squadGone(13), squadGone(14), squadGone(15), squadGone(16),
                squadGone(17), squadGone(18), squadGone(19)});
}

Fact aBunkerLostBy(PlayerId player) {
    return lostAtLeast(1, player, {Units::N_EMPLACEMENT_BUNKER, Units::N_EMPLACEMENT_BUNKERTOWER});
}

}  // namespace

MissionFacts Map_L5_2Facts() {
    constexpr int bridge = 0;
    constexpr int base = 3;
    // The player's bunkers are lost whichever way they go: destroyed, burnt out, or taken.
    const Fact aBunkerOfHisLost = aBunkerLostBy(0);
    // Any bunker destroyed stops the manning count for good, whoever held it.
    const Fact aBunkerLost = any({aBunkerOfHisLost, aBunkerLostBy(1), aBunkerLostBy(nobody)});
    const Fact beaten = attackersBeaten();
    MissionFacts facts;
    facts.victory = beaten;
    // The base is lost when it is destroyed while the player holds it.
    facts.defeat = destroyedWhileOwnedBy(0, base);
    facts.objectives = {
        {.id = 1, .accomplished = whole(bridge)},
        {.id = 2, .accomplished = all({beaten, no(wrecked(bridge))}), .keeps = true},
        // The base is repaired by supplying it, to full health.
        {.id = 3, .accomplished = all({ownedBy(0, base), whole(base)})},
        {.id = 4, .accomplished = all({beaten, ownedBy(0, base)}), .keeps = true},
        {.id = 5, .accomplished = beaten},
        {.id = 6,
         .accomplished =
             all({beaten, no(aBunkerOfHisLost), cannotSay("four units man the bunkers, of either side")}),
         .failed = aBunkerLost,
         .keeps = true},
    };
    return facts;
}

}  // namespace missions::tests
