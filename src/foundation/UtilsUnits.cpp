/*
 * Spawns units, changes them by id and answers questions about cargo and capture. Ids are looked
 * up anew through the host on each use, because a unit may be gone by then; the setters silently
 * skip one that is not found.
 */
#include <algorithm>

#include "foundation/Hex.h"
#include "foundation/Utils.h"

namespace missions {

UnitId Utils::spawnUnitFromTable(const SpawnRow& row) {
    return host.spawnUnit(row.player, row.kind, row.tile, row.squad).getId();
}

UnitId Utils::spawnUnitFromShortTable(PlayerId player, SquadId squad, const ShortSpawnRow& row) {
    return spawnUnitFromTable({player, row.kind, row.tile, squad});
}

UnitId Utils::spawnUnitInTransporter(const SpawnRow& cargo, Units transporter) {
    // This is the transporter's id; the cargo's own id is read from slot 0 below.
    const UnitId id =
        host.spawnUnitWithTransporter(cargo.player, transporter, cargo.kind, cargo.tile, cargo.squad).getId();
    // Each call overwrites the same key, so it holds the cargo of the latest transporter spawned
    // this way.
    host.storeValue("transportedUnit", host.getUnitIdFromTransporterByIndex(id, 0).value);
    return id;
}

void Utils::moveTransporterAndUnloadIt(UnitId transporter, UnitId cargo, Tile moveTo, Tile unloadAt) {
    host.moveUnitEx(transporter, moveTo);
    host.unloadUnitFromTransporterEx(transporter, cargo, unloadAt);
}

void Utils::removeSquad(std::span<const UnitId> units) {
    for (const UnitId id : units) host.removeUnitEx(id, false);
}

void Utils::camouflageSquad(std::span<const UnitId> units) {
    for (const UnitId id : units) host.camouflageUnit(id);
}

// Lists the cargo at all depths, without the carrier itself. Each unit is followed directly by its
// own cargo: if a carrier holds B and C, and B holds D, the result is B, D, C.
std::vector<Unit> Utils::lostAboard(Unit carrier) {
    // More than a carrier of the game holds.
    constexpr int mostSlots = 16;
    std::vector<Unit> aboard;
    for (int slot = 0; slot < mostSlots; ++slot) {
        // An empty slot is passed over and does not end the search, so cargo in later slots is
        // still found.
        if (const auto cargo = carrier.getLoadedUnitAt(slot)) {
            aboard.push_back(*cargo);
            const auto deeper = lostAboard(*cargo);
            aboard.insert(aboard.end(), deeper.begin(), deeper.end());
        }
    }
    return aboard;
}

void Utils::killUnit(UnitId attacker, UnitId victim) {
    const auto target = host.getUnitById(victim);
    // Both units are checked before anything changes, so a missing attacker leaves the victim's
    // health alone.
    if (!target || !host.getUnitById(attacker)) return;
    // Lowered first, so that the attack has just one point of health left to take.
    target->setHealth(1);
    host.attackUnitEx(attacker, victim);
}

void Utils::setIsAttackable(UnitId id, bool attackable) {
    if (const auto unit = host.getUnitById(id)) unit->setIsAttackable(attackable);
}

void Utils::setCanBeCaptured(UnitId id, bool capturable) {
    if (const auto unit = host.getUnitById(id)) unit->setCanBeCaptured(capturable);
}

void Utils::setHealth(UnitId id, double health) {
    if (const auto unit = host.getUnitById(id)) unit->setHealth(health);
}

void Utils::setAttacksPerTurn(UnitId id, int attacks) {
    if (const auto unit = host.getUnitById(id)) unit->setAttacksPerTurn(attacks);
}

void Utils::printUnitInfo(Unit unit) {
    print("unitId: ", unit.getId(), "; squadID: ", unit.getSquadId(), "; templateId: ", unit.getTemplateId(),
          "; hp: ", static_cast<int>(unit.getHealth()), ";");
}

bool Utils::checkIfBuildingIsCapturable(UnitId id) {
    const auto building = host.getUnitById(id);
    if (!building) {
        print("error: unit is nil");
        // A building that no longer exists counts as not capturable.
        return false;
    }
    // One blocking neighbour is enough to prevent the capture; the building's own tile is not part
    // of the test.
    return std::ranges::none_of(hexNeighbours(building->getTile()),
                                [this](Tile tile) { return checkTileForCaptureBlockingUnits(tile); });
}

bool Utils::checkTileForCaptureBlockingUnits(Tile tile) {
    const auto unit = host.getUnitAt(tile);
    // True means that the tile blocks. A ground unit of AI_ID does; a plane of AI_ID, another
    // player's unit or an empty tile does not.
    return unit && unit->getPlayerId() == AI_ID && !isPlane(unit->getTemplateId());
}

}  // namespace missions
