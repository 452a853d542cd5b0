#include "facts/Facts.h"

#include <algorithm>
#include <limits>

namespace missions::tests {

namespace {

// The fifteen waves, squads 5 to 19: the attackers' count is down to none only when every unit of them has
// gone, whichever way.
Fact attackersBeaten() {
    return all({squadGone(5), squadGone(6), squadGone(7), squadGone(8), squadGone(9), squadGone(10),
                squadGone(11), squadGone(12), squadGone(13), squadGone(14), squadGone(15), squadGone(16),
                squadGone(17), squadGone(18), squadGone(19)});
}

// Every one of the fifteen waves has come onto the board: the last, squad 19, comes at the turn start that
// ends the schedule, so the attackers' count is shown from then on.
Fact wavesCame() {
    return {"every wave, squads 5 to 19, has come",
            [](const headless::Game& game) {
                for (int squad = 5; squad <= 19; ++squad) {
                    const bool came = std::ranges::any_of(
                        game.board.everyUnit(),
                        [&](const headless::Piece& unit) { return unit.firstSquad == SquadId{squad}; });
                    if (!came) return false;
                }
                return true;
            },
            {{.what = Aim::wait}}};
}

// Four or more of the player's own units sit in bunkers at once; none sits in one before the start,
// when the game does not report it.
Fact bunkersManned() { return sitInBunkersAtLeast(4, 0); }

// A bunker or bunker tower has been destroyed, whoever's it was. One burnt out or taken still stands and can
// be manned again.
Fact bunkerDestroyed() {
    return {"a bunker has been destroyed", [](const headless::Game& game) {
                return std::ranges::any_of(game.board.everyUnit(), [](const headless::Piece& unit) {
                    return unit.isGone && (unit.kind == Units::N_EMPLACEMENT_BUNKER ||
                                           unit.kind == Units::N_EMPLACEMENT_BUNKERTOWER);
                });
            }};
}

}  // namespace

MissionFacts Map_L5_2Facts() {
    constexpr int bridge = 0;
    constexpr int base = 3;
    const Fact beaten = attackersBeaten();
    // The victory: the waves have all come, and none of their units is left to the computer.
    const Fact wavesBeaten = all({wavesCame(), beaten});
    const Fact bunkersKept = all({bunkersManned(), no(bunkerDestroyed())});
    MissionFacts facts;
    facts.victory = wavesBeaten;
    // The base destroyed, whoever holds it: nothing could repair it again. (The bridge starts wrecked, so the
    // board cannot say that it has been destroyed again.)
    facts.defeat = gone(base);
    facts.objectives = {
        {.id = 1, .accomplished = whole(bridge), .completes = whole(bridge)},
        // Kept while no bridge is destroyed, which loses the game: the one that was never repaired is kept
        // too.
        {.id = 2,
         .accomplished = beaten,
         .completes = wavesBeaten,
         .keeps = true,
         .closesWithTheVictory = true},
        // The base is repaired by supplying it, to full health.
        {.id = 3,
         .accomplished = all({ownedBy(0, base), whole(base)}),
         .completes = all({ownedBy(0, base), whole(base)})},
        // Kept while the base is not destroyed, which loses the game; held by the enemy at the victory, it is
        // kept all the same.
        {.id = 4,
         .accomplished = all({beaten, heldOnceBy(0, base)}),
         .completes = all({wavesBeaten, ownedBy(0, base)}),
         .keeps = true,
         .closesWithTheVictory = true},
        {.id = 5, .accomplished = beaten, .completes = wavesBeaten, .closesWithTheVictory = true},
        // The player's own crews man the bunkers, four at least, as the waves are beaten; a bunker destroyed
        // fails it, whoever held it. The count stops at no maximum: the board bounds it by the bunkers.
        {.id = 6,
         .accomplished = all({beaten, bunkersKept}),
         .completes = all({wavesBeaten, bunkersKept}),
         .failed = bunkerDestroyed(),
         .keeps = true,
         .mostProgress = std::numeric_limits<int>::max()},
    };
    // The counts below the goal tell the player that more crews are wanted; the attackers' count, that some
    // are left.
    facts.lines = {
        {.text = "T_CAMP_L5_2_SECONDARY1_COUNTER", .stillToDo = no(bunkersManned())},
        {.text = "T_CAMP_L5_2_SECONDARY1_FLAVOR2", .stillToDo = no(bunkersManned())},
        {.text = "T_CAMP_L5_2_PRIMARY5_COUNTER", .stillToDo = no(beaten)},
    };
    return facts;
}

}  // namespace missions::tests
