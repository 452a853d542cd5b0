#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_L1_1Facts() {
    constexpr int beachCannon = 32;
    constexpr int beachBunker = 59;
    constexpr int attackSquadOne = 1;
    constexpr int attackSquadTwo = 2;

    // The gun and the tower on the beach each count once, destroyed or burnt out.
    const Fact beachTakenOut = all({lostBy(1, beachCannon), lostBy(1, beachBunker)});
    // The counter-attack is six men in two squads, and every one of them must fall.
    const Fact counterAttackBeaten = all({squadGone(attackSquadOne), squadGone(attackSquadTwo)});
    const Fact landed = cannotSay("units are counted ashore as they leave their landing craft");
    // Guns and bunkers of four kinds count together, less the two on the beach.
    const Fact bunkersTakenOut = cannotSay("seven emplacements of four kinds, less the beach gun and tower");

    return {
        .victory = all({landed, beachTakenOut, bunkersTakenOut, counterAttackBeaten}),
        // The carrier sunk; ships are not taken over.
        .defeat = lostAtLeast(1, 0, Units::L_SHIP_AC),
        .objectives = {
            {.id = 1, .accomplished = landed},
            {.id = 2, .accomplished = beachTakenOut},
            {.id = 3, .accomplished = bunkersTakenOut},
            {.id = 4, .accomplished = counterAttackBeaten},
            // A disarmed mine leaves the board.
            {.id = 5, .accomplished = lostAtLeast(6, 1, Units::N_MINE_LAND)},
            {.id = 6, .accomplished = cannotSay("an airstrike called leaves nothing on the board")},
        },
        .winner0 = std::nullopt,
        .winner1 = std::nullopt,
    };
}

}  // namespace missions::tests
