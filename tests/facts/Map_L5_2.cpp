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
    // The victory: the waves have all come, and none of their units is left to the computer.
    const Fact wavesBeaten = all({wavesCame(), beaten});
    MissionFacts facts;
    facts.victory = wavesBeaten;
    // The base destroyed, whoever holds it: nothing could repair it again. (The bridge starts wrecked, so the
    // board cannot say that it has been destroyed again.)
    facts.defeat = gone(base);
    facts.objectives = {
        {.id = 1, .accomplished = whole(bridge), .completes = whole(bridge)},
        // Kept while no bridge is destroyed, which loses the game: the one that was never repaired is kept
        // too.
        {.id = 2, .accomplished = beaten, .completes = wavesBeaten, .keeps = true},
        // The base is repaired by supplying it, to full health.
        {.id = 3,
         .accomplished = all({ownedBy(0, base), whole(base)}),
         .completes = all({ownedBy(0, base), whole(base)})},
        // Kept while the base is not destroyed, which loses the game; held by the enemy at the victory, it is
        // kept all the same.
        {.id = 4,
         .accomplished = all({beaten, heldOnceBy(0, base)}),
         .completes = all({wavesBeaten, ownedBy(0, base)}),
         .keeps = true},
        {.id = 5, .accomplished = beaten, .completes = wavesBeaten},
        // No whole condition: the manning count goes by units entering and leaving, not by the board. It
        // counts the units in the bunkers, of either side, however many the board lets into them: its maximum
        // of 5 bounds nothing.
        {.id = 6,
         .accomplished =
             all({beaten, no(aBunkerOfHisLost), cannotSay("four units man the bunkers, of either side")}),
         .failed = aBunkerLost,
         .keeps = true,
         .mostProgress = std::numeric_limits<int>::max()},
    };
    return facts;
}

}  // namespace missions::tests
