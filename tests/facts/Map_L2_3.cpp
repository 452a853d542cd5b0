#include "facts/Facts.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace missions::tests {
namespace {

/// The bridge is in the player's hands, standing or wrecked: whoever holds the crossing holds it.
Fact heldBy(PlayerId player, int bridge) {
    return {"player " + std::to_string(player) + " holds bridge " + std::to_string(bridge),
            [=](const headless::Game& game) {
                const headless::Piece* piece = game.board.find(UnitId{bridge});
                return piece != nullptr && piece->owner == player && !piece->isBeingLost;
            },
            {{.what = Aim::capture, .unit = bridge}}};
}

/// At least that many artillery pieces (mortars, long-range howitzers, anti-aircraft guns) that came in the
/// computer's gun squads have been taken out, whichever way: anything else in those squads is no gun.
Fact gunsTakenOut(int count, std::vector<int> squads) {
    return {fmt::format("{} or more artillery pieces of squads {} have been taken out", count,
                        fmt::join(squads, ", ")),
            [=](const headless::Game& game) {
                return std::ranges::count_if(game.board.everyUnit(), [&](const headless::Piece& unit) {
                           const bool isGun = unit.kind == Units::X_ARTILLERY_MORTAR ||
                                              unit.kind == Units::X_ARTILLERY_EXTRARANGE ||
                                              unit.kind == Units::X_ARTILLERY_AA;
                           return isGun && unit.firstOwner == 1 &&
                                  std::ranges::count(squads, unit.firstSquad.value) > 0 &&
                                  isTakenOut(game, unit.id.value);
                       }) >= count;
            },
            {{.what = Aim::destroy, .squad = squads[0]},
             {.what = Aim::destroy, .squad = squads[1]},
             {.what = Aim::destroy, .squad = squads[2]},
             {.what = Aim::destroy, .squad = squads[3]}}};
}

}  // namespace

MissionFacts Map_L2_3Facts() {
    constexpr int outpost = 2;
    constexpr int hq = 12;
    constexpr int bridge = 16;
    constexpr int gunsToDestroy = 4;

    // The four guns of squads 10 to 13 count destroyed or taken over.
    const Fact artilleryDestroyed = gunsTakenOut(gunsToDestroy, {10, 11, 12, 13});
    const auto scoutRow = [](int y) {
        return standsOnAnyOf({{3, y}, {4, y}, {5, y}, {6, y}, {7, y}, {8, y}, {9, y}}, 0);
    };

    MissionFacts facts;
    // The headquarters once taken, the guns out and the bridge held.
    facts.victory = all({heldOnceBy(0, hq), artilleryDestroyed, heldBy(0, bridge)});
    // Large bridges and mines are no force to fight on with.
    facts.defeat = hasNothingBut(0, {Units::N_BRIDGE_L, Units::N_MINE_LAND});
    facts.objectives = {
        // The bridge held, however it came to the player: taken, as a wreck too, or repaired whole.
        {.id = 1, .accomplished = heldBy(0, bridge), .completes = heldBy(0, bridge)},
        // Kept to the end, which closes it as the bridge stood when the victory was decided: held, though
        // it may be lost again before the victory is shown.
        {.id = 2, .accomplished = heldOnceBy(0, bridge), .keeps = true, .closesWithTheVictory = true},
        {.id = 3, .accomplished = ownedBy(0, hq), .completes = heldOnceBy(0, hq)},
        {.id = 6,
         .accomplished = artilleryDestroyed,
         .completes = artilleryDestroyed,
         .mostProgress = gunsToDestroy},
        // Captured or destroyed: either way the computer no longer has it.
        {.id = 4,
         .accomplished = lostAtLeast(1, 1, Units::N_BUILDING_TANKFACTORY),
         .completes = lostAtLeast(1, 1, Units::N_BUILDING_TANKFACTORY)},
        {.id = 5, .accomplished = any({ownedBy(0, outpost), gone(outpost)}), .completes = lostBy(1, outpost)},
        // The scout is called down onto a tile of the area over the guns. No whole condition: the call is an
        // act, and a scout that flies in later counts for nothing.
        {.id = 7,
         .accomplished =
             any({scoutRow(28), scoutRow(29), scoutRow(30), scoutRow(31), scoutRow(32), scoutRow(33)})},
    };
    // What the player is told is left of the three primary aims.
    facts.lines = {
        {.text = "T_CAMP_L2_3_PRIMARY1_FLAVOR4", .stillToDo = no(heldBy(0, bridge))},
        {.text = "T_CAMP_L2_3_PRIMARY4_FLAVOR6", .stillToDo = no(heldOnceBy(0, hq))},
        {.text = "T_CAMP_L2_3_PRIMARY3_FLAVOR1", .stillToDo = no(artilleryDestroyed)},
        {.text = "T_CAMP_L2_3_PRIMARY3_FLAVOR2", .stillToDo = no(artilleryDestroyed)},
    };
    return facts;
}

}  // namespace missions::tests
