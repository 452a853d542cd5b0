#include "facts/Facts.h"

namespace missions::tests {
namespace {

/// The player has nothing left that keeps him in the match: every kind of unit counts, buildings and
/// emplacements too, but mines, bridges and wire or metal obstacles.
Fact nothingLeft(PlayerId p) {
    return all({
        noneOf(p, Units::ALMIGHTY_GOD), noneOf(p, Units::NOTSOMIGHTY_POKEY), noneOf(p, Units::SHORTSIGHTED_GOD),
        // Allied
        noneOf(p, Units::L_INFANTRY_MG), noneOf(p, Units::L_INFANTRY_AT), noneOf(p, Units::L_INFANTRY_MORTAR),
        noneOf(p, Units::L_INFANTRY_FLAME), noneOf(p, Units::L_INFANTRY_SNIPER),
        noneOf(p, Units::L_INFANTRY_ENGINEER), noneOf(p, Units::L_INFANTRY_SPY), noneOf(p, Units::L_TANK_LIGHT),
        noneOf(p, Units::L_TANK_MEDIUM), noneOf(p, Units::L_TANK_HEAVY), noneOf(p, Units::L_TANK_DESTROYER),
        noneOf(p, Units::L_TRUCK_SUPPLY), noneOf(p, Units::L_TRUCK_TRANSPORT), noneOf(p, Units::L_TRUCK_MG),
        noneOf(p, Units::L_TRUCK_AA), noneOf(p, Units::L_TRUCK_RADIO), noneOf(p, Units::L_TRUCK_MINOR_LEADER),
        noneOf(p, Units::L_ARTILLERY_AA), noneOf(p, Units::L_ARTILLERY_HOWITZER), noneOf(p, Units::L_PLANE_LIGHT),
        noneOf(p, Units::L_PLANE_HEAVY), noneOf(p, Units::L_PLANE_BOMBER), noneOf(p, Units::L_PLANE_TRANSPORT),
        noneOf(p, Units::L_PLANE_SCOUT), noneOf(p, Units::L_SHIP_AC), noneOf(p, Units::L_SHIP_BS),
        noneOf(p, Units::L_SHIP_LCT), noneOf(p, Units::L_SHIP_RUBBERBOAT), noneOf(p, Units::L_BUILDING_HQ),
        noneOf(p, Units::L_BUILDING_AIRFIELD),
        // German
        noneOf(p, Units::X_INFANTRY_MG), noneOf(p, Units::X_INFANTRY_AT), noneOf(p, Units::X_INFANTRY_FLAME),
        noneOf(p, Units::X_INFANTRY_SNIPER), noneOf(p, Units::X_INFANTRY_ENGINEER),
        noneOf(p, Units::X_TANK_MEDIUM), noneOf(p, Units::X_TANK_HEAVY), noneOf(p, Units::X_TANK_DESTROYER),
        noneOf(p, Units::X_TRUCK_SUPPLY), noneOf(p, Units::X_TRUCK_TRANSPORT), noneOf(p, Units::X_TRUCK_MG),
        noneOf(p, Units::X_TRUCK_AA), noneOf(p, Units::X_ARTILLERY_COAST_SE), noneOf(p, Units::X_ARTILLERY_COAST_SW),
        noneOf(p, Units::X_ARTILLERY_AA), noneOf(p, Units::X_ARTILLERY_HOWITZER),
        noneOf(p, Units::X_ARTILLERY_MORTAR), noneOf(p, Units::X_ARTILLERY_EXTRARANGE),
        noneOf(p, Units::X_ARTILLERY_GUSTAF), noneOf(p, Units::X_PLANE_LIGHT), noneOf(p, Units::X_PLANE_HEAVY),
        noneOf(p, Units::X_PLANE_BOMBER), noneOf(p, Units::X_PLANE_TRANSPORT), noneOf(p, Units::X_PLANE_SCOUT),
        noneOf(p, Units::X_SHIP_RUBBERBOAT), noneOf(p, Units::X_BUILDING_HQ),
        noneOf(p, Units::X_BUILDING_HQ_NOTCAPTURABLE), noneOf(p, Units::X_BUILDING_AIRFIELD),
        // Neutral: the MG nests, bunkers, crates and factories count; mines, bridges, wire and metal do not.
        noneOf(p, Units::N_EMPLACEMENT_MG_NEST), noneOf(p, Units::N_EMPLACEMENT_MG_NEST_NOTCAMOUFLAGED),
        noneOf(p, Units::N_EMPLACEMENT_BUNKER), noneOf(p, Units::N_EMPLACEMENT_BUNKERTOWER),
        noneOf(p, Units::N_BUILDING_CRATES), noneOf(p, Units::N_BUILDING_TANKFACTORY),
        // The tutorials' kinds are other kinds, so their mines and obstacles count here.
        noneOf(p, Units::TUT_L_INFANTRY_MG), noneOf(p, Units::TUT_L_INFANTRY_AT),
        noneOf(p, Units::TUT_L_INFANTRY_MORTAR), noneOf(p, Units::TUT_L_INFANTRY_FLAME),
        noneOf(p, Units::TUT_L_INFANTRY_ENGINEER), noneOf(p, Units::TUT_L_TANK_MEDIUM),
        noneOf(p, Units::TUT_L_TANK_HEAVY), noneOf(p, Units::TUT_L_TANK_DESTROYER),
        noneOf(p, Units::TUT_L_TRUCK_SUPPLY), noneOf(p, Units::TUT_L_TRUCK_TRANSPORT),
        noneOf(p, Units::TUT_L_TRUCK_MG), noneOf(p, Units::TUT_L_ARTILLERY_AA), noneOf(p, Units::TUT_L_PLANE_LIGHT),
        noneOf(p, Units::TUT_L_PLANE_HEAVY), noneOf(p, Units::TUT_L_PLANE_TRANSPORT),
        noneOf(p, Units::TUT_L_SHIP_RUBBERBOAT), noneOf(p, Units::TUT_L_BUILDING_AIRFIELD),
        noneOf(p, Units::TUT_X_INFANTRY_MG), noneOf(p, Units::TUT_X_INFANTRY_AT), noneOf(p, Units::TUT_X_TANK_MEDIUM),
        noneOf(p, Units::TUT_X_TANK_HEAVY), noneOf(p, Units::TUT_X_PLANE_LIGHT), noneOf(p, Units::TUT_X_PLANE_BOMBER),
        noneOf(p, Units::TUT_X_BUILDING_HQ), noneOf(p, Units::TUT_N_EMPLACEMENT_MG_NEST),
        noneOf(p, Units::TUT_N_EMPLACEMENT_METAL), noneOf(p, Units::TUT_N_EMPLACEMENT_WIRE),
        noneOf(p, Units::TUT_N_MINE_LAND),
    });
}

/// The player has no headquarters left, of either side's kind.
Fact baseGone(PlayerId p) {
    return all({noneOf(p, Units::L_BUILDING_HQ), noneOf(p, Units::X_BUILDING_HQ),
                noneOf(p, Units::X_BUILDING_HQ_NOTCAPTURABLE)});
}

}  // namespace

MissionFacts PvP_1vs1_symFacts() {
    // The match ends as soon as one player has lost everything that counts; the other wins. Which side each
    // plays makes no difference.
    return {
        .victory = std::nullopt,
        .defeat = std::nullopt,
        .objectives = {
            // Both name the goal for both players and stay in progress for the whole match.
            {.id = 1, .accomplished = any({nothingLeft(1), nothingLeft(0)})},
            {.id = 2, .accomplished = any({baseGone(1), baseGone(0)})},
        },
        .winner0 = nothingLeft(1),
        .winner1 = nothingLeft(0),
    };
}

}  // namespace missions::tests
