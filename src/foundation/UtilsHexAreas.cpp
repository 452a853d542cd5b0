/*
 * Turns hex areas, rings and routes into triggers and squad orders, one host call per tile. The
 * trigger helpers register the same callback and name on each tile they cover, so the name stands
 * for the whole area.
 */
#include "foundation/Hex.h"
#include "foundation/Utils.h"

namespace missions {

void Utils::addOnEnterAreaTrigger(Tile centre, int radius, UnitFilter filter, StopUnit stop,
                                  EnterTileCallback callback, TriggerName name) {
    for (const Tile tile : hexArea(centre, radius)) {
        // Coordinates start at 1, so an area of radius 2 around (1, 1) loses the part that falls
        // at 0 or below.
        if (tile.x > 0 && tile.y > 0) {
            host.addOnEnterTileTrigger(tile, filter, stop, callback, name);
            print("trigger @ ", tile.x, " | ", tile.y);
        } else {
            print("invalid trigger pos @ ", tile.x, " | ", tile.y,
                  " trigger has not been created for that position");
        }
    }
}

void Utils::addOnEnterCircleTrigger(Tile centre, int radius, UnitFilter filter, StopUnit stop,
                                    EnterTileCallback callback, TriggerName name) {
    for (const Tile tile : hexRing(centre, radius)) {
        host.addOnEnterTileTrigger(tile, filter, stop, callback, name);
        print("@", tile.x, " | ", tile.y);
    }
}

void Utils::checkWaypoints(SquadId squad, const SquadOrders& orders, std::span<const Tile> waypoints) {
    // Refills the route once the squad has run out of orders; while one is left, nothing is added,
    // so repeated checks do not pile up waypoints.
    if (orders.count() <= 0) addWaypoints(squad, waypoints);
}

void Utils::addWaypoints(SquadId squad, std::span<const Tile> waypoints) {
    for (const Tile waypoint : waypoints) {
        host.enableOrderFlag(host.addOrder(squad, waypoint, 1, AiOrder::MOVE), FLAG_HOLD_FIRE);
    }
}

void Utils::attackOrder(SquadId squad, Tile tile, int radius) {
    const OrderId attack = host.addOrder(squad, tile, radius, AiOrder::ATTACK);
    host.enableOrderFlag(attack, FLAG_KILL_ALL_AT_WAY);
    host.enableOrderFlag(attack, FLAG_SEARCH_AREA_AFTER_ATTACK);
    // Added after the attack, so that the squad has an order for the same area to follow it.
    host.addOrder(squad, tile, radius, AiOrder::DEFEND);
}

std::optional<Tile> Utils::getNextFreeNeighbouringHexTile(Tile tile) {
    for (const Tile neighbour : hexNeighbours(tile)) {
        // The first unoccupied neighbour in the order of hexNeighbours wins; with none, the result
        // is empty.
        if (!host.getUnitAt(neighbour)) return neighbour;
    }
    return std::nullopt;
}

}  // namespace missions
