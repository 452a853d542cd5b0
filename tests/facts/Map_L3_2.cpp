#include "facts/Facts.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace missions::tests {
namespace {

/// The unit, the player's, stands on the tile, not as cargo.
Fact unitStandsOn(int unit, Tile tile, PlayerId player) {
    return {fmt::format("player {} has unit {} on ({}, {})", player, unit, tile.x, tile.y),
            [=](const headless::Game& game) {
                const headless::Piece* piece = game.board.find(UnitId{unit});
                return piece != nullptr && !piece->isBeingLost && piece->owner == player &&
                       piece->tile == tile && piece->carrier == nullptr;
            },
            {{.what = Aim::occupy, .owner = player, .kind = Units::X_ARTILLERY_GUSTAF, .tile = tile}}};
}

}  // namespace

MissionFacts Map_L3_2Facts() {
    constexpr int gun = 9;
    constexpr int easternBridge = 1;
    constexpr int westernBridge = 3;
    constexpr int guards = 3;
    // The two guards that the first alarm brings; a squad that never came counts as gone.
    constexpr int extraGuards = 8;
    constexpr Tile evacuationTile{12, 19};

    // A bridge mended to whole stands again, and has to be blown again.
    const Fact bothBridgesDown = all({wrecked(westernBridge), wrecked(easternBridge)});
    // The gun becomes capturable only once every guard is dead.
    const Fact gunTaken = all({ownedBy(0, gun), squadGone(guards), squadGone(extraGuards)});
    // The gun is stopped on the tile as it enters it, and the entry closes the evacuation.
    const Fact gunEvacuated = unitStandsOn(gun, evacuationTile, 0);

    MissionFacts facts;
    // The gun stands on the evacuation tile when the win is decided; the victory then drives it off the map.
    facts.victory = all({any({gunEvacuated, gone(gun)}), squadGone(guards), squadGone(extraGuards)});
    // The gun destroyed, or fled over a bridge; scouts, mines and obstacles are no force to fight on with.
    facts.defeat =
        any({gone(gun), hasNothingBut(0, {Units::N_MINE_LAND, Units::L_PLANE_SCOUT, Units::N_EMPLACEMENT_WIRE,
                                          Units::N_EMPLACEMENT_METAL})});
    facts.objectives = {
        {.id = 1, .accomplished = bothBridgesDown, .completes = bothBridgesDown, .mostProgress = 2},
        // A gun in the player's hands before its guards are down is taken once they are.
        {.id = 2, .accomplished = gunTaken, .completes = gunTaken},
        {.id = 3, .accomplished = gunEvacuated, .completes = gunEvacuated},
        {.id = 4,
         .accomplished = bothBridgesDown,
         .completes = bothBridgesDown,
         // Only an alarm raised while a bridge still stands counts against it.
         .failed = all({no(bothBridgesDown), cannotSay("whether a patrol sighted one of the commandos")})},
    };
    // With one bridge down, the player is shown the other one, which is still to be blown.
    facts.lines = {{.text = "T_CAMP_L3_2_PRIMARY1_FLAVOR1", .stillToDo = no(bothBridgesDown)}};
    return facts;
}

}  // namespace missions::tests
