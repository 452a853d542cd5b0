#pragma once

#include "foundation/CodeTable.h"
#include "host/Types.h"

namespace missions {

// clang-format off

/// The unit templates. The ids are shared with the game's data, and missions test ranges of them, so none
/// may change.
MISSIONS_CODE_TABLE(Units,
    // For debugging
    ALMIGHTY_GOD = 0,
    NOTSOMIGHTY_POKEY = 1,

    // Allied
    L_INFANTRY_MG = 3,
    L_INFANTRY_AT = 4,
    L_INFANTRY_MORTAR = 5,
    L_INFANTRY_FLAME = 6,
    L_INFANTRY_SNIPER = 7,
    L_INFANTRY_ENGINEER = 8,
    L_TANK_LIGHT = 9,
    L_TANK_MEDIUM = 10,
    L_TANK_HEAVY = 11,
    L_TANK_DESTROYER = 12,
    L_TRUCK_SUPPLY = 13,
    L_TRUCK_TRANSPORT = 14,
    L_TRUCK_MG = 15,
    L_TRUCK_AA = 16,
    L_ARTILLERY_AA = 17,
    L_ARTILLERY_HOWITZER = 18,
    L_PLANE_LIGHT = 19,
    L_PLANE_HEAVY = 20,
    L_PLANE_BOMBER = 21,
    L_PLANE_TRANSPORT = 22,
    L_PLANE_SCOUT = 23,
    L_SHIP_AC = 24,  // aircraft carrier
    L_SHIP_BS = 25,  // battleship
    L_SHIP_LCT = 26,  // landing craft
    L_SHIP_RUBBERBOAT = 27,
    L_BUILDING_HQ = 28,
    L_BUILDING_AIRFIELD = 29,

    // German
    X_INFANTRY_MG = 30,
    X_INFANTRY_AT = 31,
    X_INFANTRY_FLAME = 32,
    X_INFANTRY_SNIPER = 33,
    X_INFANTRY_ENGINEER = 34,
    X_TANK_MEDIUM = 35,
    X_TANK_HEAVY = 36,
    X_TANK_DESTROYER = 37,
    X_TRUCK_SUPPLY = 38,
    X_TRUCK_TRANSPORT = 39,
    X_TRUCK_MG = 40,
    X_TRUCK_AA = 41,
    X_ARTILLERY_COAST_SE = 42,
    X_ARTILLERY_COAST_SW = 43,
    X_ARTILLERY_AA = 44,
    X_ARTILLERY_HOWITZER = 45,
    X_ARTILLERY_MORTAR = 46,
    X_PLANE_LIGHT = 47,
    X_PLANE_HEAVY = 48,
    X_PLANE_BOMBER = 49,
    X_PLANE_TRANSPORT = 50,
    X_PLANE_SCOUT = 51,
    X_SHIP_RUBBERBOAT = 52,
    X_BUILDING_HQ = 53,
    X_BUILDING_AIRFIELD = 54,

    // Neutral
    N_EMPLACEMENT_METAL = 55,
    N_EMPLACEMENT_WIRE = 56,
    N_EMPLACEMENT_MG_NEST = 57,
    N_EMPLACEMENT_BUNKER = 58,
    N_EMPLACEMENT_BUNKERTOWER = 59,
    N_MINE_LAND = 60,
    N_BUILDING_CRATES = 61,
    N_BUILDING_TANKFACTORY = 62,
    N_BRIDGE_L = 63,
    N_BRIDGE_M = 64,

    // German, outside their block
    X_ARTILLERY_EXTRARANGE = 65,

    // The tutorials' variants
    TUT_L_INFANTRY_MG = 66,
    TUT_L_INFANTRY_AT = 67,
    TUT_L_TANK_HEAVY = 68,
    TUT_X_INFANTRY_MG = 69,
    TUT_X_INFANTRY_AT = 70,
    TUT_X_BUILDING_HQ = 71,
    TUT_N_EMPLACEMENT_MG_NEST = 72,
    TUT_L_TRUCK_SUPPLY = 73,
    TUT_L_TANK_MEDIUM = 74,
    TUT_L_BUILDING_AIRFIELD = 75,
    TUT_L_TRUCK_TRANSPORT = 76,
    TUT_L_ARTILLERY_AA = 77,
    TUT_L_INFANTRY_ENGINEER = 78,
    TUT_L_TRUCK_MG = 79,
    TUT_N_EMPLACEMENT_METAL = 80,
    TUT_N_EMPLACEMENT_WIRE = 81,
    TUT_N_MINE_LAND = 82,
    TUT_X_TANK_MEDIUM = 83,
    TUT_X_PLANE_BOMBER = 84,
    TUT_X_PLANE_LIGHT = 85,
    TUT_L_PLANE_LIGHT = 86,
    TUT_L_PLANE_HEAVY = 87,
    TUT_L_INFANTRY_MORTAR = 88,
    TUT_X_TANK_HEAVY = 89,
    TUT_L_PLANE_TRANSPORT = 90,
    TUT_L_TANK_DESTROYER = 91,
    TUT_L_INFANTRY_FLAME = 92,
    TUT_L_SHIP_RUBBERBOAT = 93,

    // Special kinds, outside their blocks
    X_ARTILLERY_GUSTAF = 94,  // the railway gun
    X_BUILDING_HQ_NOTCAPTURABLE = 95,
    N_BRIDGE_RAIL = 96,
    L_INFANTRY_SPY = 97,
    L_TRUCK_RADIO = 98,
    SHORTSIGHTED_GOD = 99,  // for debugging
    N_EMPLACEMENT_MG_NEST_NOTCAMOUFLAGED = 100,
    L_TRUCK_MINOR_LEADER = 101
)

// clang-format on

}  // namespace missions
