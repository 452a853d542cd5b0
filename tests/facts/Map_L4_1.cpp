#include <algorithm>

#include <fmt/format.h>

#include "facts/Facts.h"

namespace missions::tests {
namespace {

using headless::Game;
using headless::Piece;

/// Aboard an emplacement that has been cleared, at any depth: the crew burns with it, though the board keeps
/// it inside.
bool isBurntOut(const Piece& unit) {
    for (const Piece* carrier = unit.carrier; carrier != nullptr; carrier = carrier->carrier) {
        if (carrier->owner == nobody) return true;
    }
    return false;
}

/// Whether the unit has left the player at some moment, by any road.
bool isLostBy(PlayerId player, const Piece& unit) {
    return unit.isGone || unit.owner != player || unit.isBeingLost || unit.hasBelongedTo(1 - player) ||
           isBurntOut(unit);
}

/// A bunker that the enemy has manned again after it was cleared no longer shows that its crew burnt: any
/// unit aboard an emplacement may have.
bool mayHaveBurntOut(const Piece& unit) {
    for (const Piece* carrier = unit.carrier; carrier != nullptr; carrier = carrier->carrier) {
        const Units kind = carrier->kind;
        if ((Units::N_EMPLACEMENT_METAL <= kind && kind <= Units::N_EMPLACEMENT_BUNKERTOWER) ||
            kind == Units::N_EMPLACEMENT_MG_NEST_NOTCAMOUFLAGED) {
            return true;
        }
    }
    return false;
}

template <class Test>
int countLost(const Game& game, PlayerId player, Test counts) {
    return static_cast<int>(std::ranges::count_if(game.board.everyUnit(), [&](const Piece& unit) {
        return unit.firstOwner == player && counts(unit) && isLostBy(player, unit);
    }));
}

/// At least that many units that came in those squads of the player have gone from him, any way, the crew
/// of a cleared bunker too. With `orPerhaps`, a unit aboard a bunker counts as well.
Fact goneFromSquadsAtLeast(int count, PlayerId player, std::initializer_list<int> squads, bool orPerhaps) {
    const std::vector<int> counted(squads);
    return {fmt::format("player {} has lost {} or more from squads {}, the crew of a {} bunker too", player,
                        count, fmt::join(counted, ", "), orPerhaps ? "manned" : "cleared"),
            [=](const Game& game) {
                return static_cast<int>(std::ranges::count_if(game.board.everyUnit(), [&](const Piece& unit) {
                           return unit.firstOwner == player &&
                                  std::ranges::count(counted, unit.firstSquad.value) > 0 &&
                                  (isLostBy(player, unit) || (orPerhaps && mayHaveBurntOut(unit)));
                       })) >= count;
            },
            {{.what = Aim::destroy, .squad = counted.front()}}};
}

}  // namespace

MissionFacts Map_L4_1Facts() {
    constexpr int villageDepot = 0;
    constexpr int northernDefenders = 1;
    constexpr int southernDefenders = 2;
    // Five of each defender group must be gone, however they went; a group may be stronger than five. The
    // crew of a bunker that was cleared and manned again counts, which the board cannot tell from a crew
    // that never burnt: it is sure only that five are gone or aboard a bunker.
    const Fact northBeaten = goneFromSquadsAtLeast(5, 1, {northernDefenders}, false);
    const Fact southBeaten = goneFromSquadsAtLeast(5, 1, {southernDefenders}, false);
    const Fact defendersBeaten = all({northBeaten, southBeaten});
    const Fact northPerhapsBeaten = goneFromSquadsAtLeast(5, 1, {northernDefenders}, true);
    const Fact southPerhapsBeaten = goneFromSquadsAtLeast(5, 1, {southernDefenders}, true);
    const Fact defendersPerhapsBeaten = all({northPerhapsBeaten, southPerhapsBeaten});
    // A loss counts for every Allied unit from infantry to the ships, the scout plane aside; a transport
    // truck counts with its cargo, so the sixth loss means at least one unit of those kinds gone.
    const Fact aCountedUnitLost{
        "player 0 has lost an Allied unit from infantry to the ships, but a scout plane",
        [](const Game& game) {
            return countLost(game, 0, [](const Piece& unit) {
                       return Units::L_INFANTRY_MG <= unit.kind && unit.kind < Units::L_BUILDING_HQ &&
                              unit.kind != Units::L_PLANE_SCOUT;
                   }) > 0;
        }};
    const Fact bunkersGone =
        lostAtLeast(5, 1, {Units::N_EMPLACEMENT_BUNKER, Units::N_EMPLACEMENT_BUNKERTOWER});
    // Only a capture gives the human the depot; destroyed, it loses the mission. The computer may have taken
    // it back since.
    const Fact depotTaken = heldOnceBy(0, villageDepot);
    MissionFacts facts;
    facts.victory = all({defendersPerhapsBeaten, depotTaken});
    // The village depot destroyed in the computer's hands.
    facts.defeat = destroyedWhileOwnedBy(1, villageDepot);
    facts.objectives = {
        {.id = 1,
         .accomplished = ownedBy(0, villageDepot),
         .completes = depotTaken,
         .closesWithTheVictory = true},
        {.id = 2, .accomplished = northPerhapsBeaten, .completes = northBeaten, .closesWithTheVictory = true},
        {.id = 3, .accomplished = southPerhapsBeaten, .completes = southBeaten, .closesWithTheVictory = true},
        // Five bunkers out of the computer's hands, however each went, and each once. One that was cleared
        // and manned again counts, which the board cannot tell: only the bunker just reported is sure to be
        // out of its hands.
        {.id = 4,
         .accomplished = any({lostAtLeast(1, 1, Units::N_EMPLACEMENT_BUNKER),
                              lostAtLeast(1, 1, Units::N_EMPLACEMENT_BUNKERTOWER)}),
         .completes = bunkersGone},
        // Still under way when the mission is won, it is accomplished with the victory.
        {.id = 5,
         .accomplished = defendersPerhapsBeaten,
         .completes = all({depotTaken, defendersBeaten}),
         .failed = aCountedUnitLost,
         .keeps = true,
         .closesWithTheVictory = true},
    };
    // When one group is beaten, the line that tells of the other is for a group still standing.
    facts.lines = {
        {"T_CAMP_L_4_1_PRIMARY2_FLAVOR6", no(southBeaten)},
        {"T_CAMP_L_4_1_PRIMARY2_FLAVOR7", no(northBeaten)},
    };
    return facts;
}

}  // namespace missions::tests
