#include "facts/Facts.h"

namespace missions::tests {
namespace {

/// The player has nothing left that keeps him in the match: every kind of unit counts, buildings and
/// emplacements too, but mines, bridges and wire or metal obstacles. The tutorials' kinds are other kinds,
/// so their mines and obstacles count, and a cleared bunker no longer does.
Fact nothingLeft(PlayerId p) {
    return hasNothingBut(p, {Units::N_MINE_LAND, Units::N_BRIDGE_L, Units::N_BRIDGE_M, Units::N_BRIDGE_RAIL,
                             Units::N_EMPLACEMENT_METAL, Units::N_EMPLACEMENT_WIRE});
}

/// The player has no headquarters left, of either side's kind.
Fact baseGone(PlayerId p) {
    return all({noneOf(p, Units::L_BUILDING_HQ), noneOf(p, Units::X_BUILDING_HQ),
                noneOf(p, Units::X_BUILDING_HQ_NOTCAPTURABLE)});
}

}  // namespace

MissionFacts PvP_1vs1_symFacts() {
    // The match ends as soon as one player has lost everything that counts; the other wins. Which side each
    // plays makes no difference, and a loss is judged for the player who had the unit, also between a
    // resumed game and the next turn.
    return {
        .victory = std::nullopt,
        .defeat = std::nullopt,
        .objectives =
            {
                // Both name the goal for both players and stay in progress for the whole match, so neither
                // has a whole condition: the match ends by its winner alone.
                {.id = 1, .accomplished = any({nothingLeft(1), nothingLeft(0)})},
                {.id = 2, .accomplished = any({baseGone(1), baseGone(0)})},
            },
        .winner0 = nothingLeft(1),
        .winner1 = nothingLeft(0),
    };
}

}  // namespace missions::tests
