#include "facts/Facts.h"

#include <fmt/format.h>

#include <algorithm>

namespace missions::tests {

namespace {

// The city's defenders came in squads 1 to 9; so many of them have gone from the computer, whichever way (a
// cleared bunker has gone from it, and its crew with it).
Fact defendersLost(int count) {
    return {fmt::format("player 1 has lost {} or more from squads 1 to 9", count),
            [count](const headless::Game& game) {
                return std::ranges::count_if(game.board.everyUnit(), [](const headless::Piece& unit) {
                           const bool cameAsDefender = unit.firstOwner == 1 && unit.firstSquad.value >= 1 &&
                                                       unit.firstSquad.value <= 9;
                           // A nest burnt out and manned again has left its squad for good.
                           const bool hasGone = unit.isGone || unit.owner != 1 || unit.isBeingLost ||
                                                unit.hasBelongedTo(0) || burnsWithItsCarrier(unit) ||
                                                unit.squad != unit.firstSquad;
                           return cameAsDefender && hasGone;
                       }) >= count;
            },
            {{.what = Aim::destroy, .squad = 1}}};
}

}  // namespace

MissionFacts Map_L5_3Facts() {
    constexpr int factory = 2;
    constexpr int base = 3;
    constexpr int airfield = 4;
    // Any headquarters, tank factory or airfield counts, the map's own first among them.
    const Fact aBaseTaken = any({ownedBy(0, base), atLeast(1, 0, Units::X_BUILDING_HQ)});
    const Fact aFactoryTaken = any({ownedBy(0, factory), atLeast(1, 0, Units::N_BUILDING_TANKFACTORY)});
    // The victory comes with the capture of the second of the two buildings; the one taken first may have
    // been taken back by then, but both have been taken. A winning player goes for both.
    const Fact bothTaken = all({any({ownedBy(0, base), takenOnceBy(0, Units::X_BUILDING_HQ)}),
                                any({ownedBy(0, factory), takenOnceBy(0, Units::N_BUILDING_TANKFACTORY)})});
    MissionFacts facts;
    facts.victory = bothTaken;
    // Either of them destroyed in the computer's hands.
    facts.defeat = any({destroyedWhileOwnedBy(1, base), destroyedWhileOwnedBy(1, factory)});
    const Fact defendersBeaten = defendersLost(23);
    // Once the two buildings have won the game, nothing more is decided.
    const Fact beforeTheVictory = no(bothTaken);
    facts.objectives = {
        // Each building closes its objective as it is first taken; one taken back since still counts.
        {.id = 1,
         .accomplished = aBaseTaken,
         .completes = takenOnceBy(0, Units::X_BUILDING_HQ),
         .closesWithTheVictory = true},
        {.id = 2,
         .accomplished = aFactoryTaken,
         .completes = takenOnceBy(0, Units::N_BUILDING_TANKFACTORY),
         .closesWithTheVictory = true},
        // Taken once; or failed, destroyed while the computer held it.
        {.id = 3,
         .accomplished = any({ownedBy(0, airfield), atLeast(1, 0, Units::X_BUILDING_AIRFIELD)}),
         .completes = all({takenOnceBy(0, Units::X_BUILDING_AIRFIELD), beforeTheVictory}),
         .failed = any({gone(airfield), lostAtLeast(1, 1, Units::X_BUILDING_AIRFIELD)})},
        {.id = 4, .accomplished = defendersBeaten, .completes = all({defendersBeaten, beforeTheVictory})},
    };
    // The defenders' counter tells how many are still to destroy.
    facts.lines = {{.text = "T_CAMP_L5_3_SECONDARY2_COUNTER", .stillToDo = no(defendersBeaten)}};
    return facts;
}

}  // namespace missions::tests
