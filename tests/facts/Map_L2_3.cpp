#include "facts/Facts.h"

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

}  // namespace

MissionFacts Map_L2_3Facts() {
    constexpr int outpost = 2;
    constexpr int hq = 12;
    constexpr int bridge = 16;
    constexpr int artillery[] = {6, 5, 4, 3};

    // The four guns count destroyed or taken over, and each squad holds one of them.
    const Fact artilleryDestroyed =
        all({takenOut(artillery[0]), takenOut(artillery[1]), takenOut(artillery[2]), takenOut(artillery[3])});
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
        // Kept to the end: it has no condition of its own to close on.
        {.id = 2, .accomplished = heldBy(0, bridge), .keeps = true},
        {.id = 3, .accomplished = ownedBy(0, hq), .completes = heldOnceBy(0, hq)},
        {.id = 6, .accomplished = artilleryDestroyed, .completes = artilleryDestroyed},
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
    return facts;
}

}  // namespace missions::tests
