/*
 * Sorts unit templates by looking for fixed parts in their names, so a renamed template can change
 * its class.
 */
#include "headless/Kinds.h"

#include "headless/Names.h"

namespace missions::headless {
namespace {

bool nameHas(Units kind, std::string_view part) {
    // A code without a name is searched as empty text, so it belongs to no class, and bySide
    // counts it as allied.
    return namesOf<Units>().nameOf(static_cast<int>(kind)).value_or("").find(part) != std::string_view::npos;
}

Units bySide(Units kind, Units allied, Units german, Units tutorial) {
    // The German mark is looked for first, so it wins over TUT_.
    if (nameHas(kind, "X_")) return german;
    return nameHas(kind, "TUT_") ? tutorial : allied;
}

}  // namespace

bool isBridge(Units kind) { return nameHas(kind, "_BRIDGE_"); }

bool isBuilding(Units kind) { return nameHas(kind, "_BUILDING_"); }

bool isGroundUnit(Units kind) {
    return nameHas(kind, "_INFANTRY_") || nameHas(kind, "_TANK_") || nameHas(kind, "_TRUCK_") ||
           nameHas(kind, "_ARTILLERY_");
}

bool isTransport(Units kind) { return nameHas(kind, "_TRANSPORT"); }

Units rubberBoatFor(Units kind) {
    return bySide(kind, Units::L_SHIP_RUBBERBOAT, Units::X_SHIP_RUBBERBOAT, Units::TUT_L_SHIP_RUBBERBOAT);
}

Units machineGunTruckFor(Units kind) {
    return bySide(kind, Units::L_TRUCK_MG, Units::X_TRUCK_MG, Units::TUT_L_TRUCK_MG);
}

}  // namespace missions::headless
