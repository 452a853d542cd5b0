/*
 * Each side runs the same cycle on stored state of its own. A start or a loss stamps the current
 * round, and the enemy turn start that falls `interval` rounds later sends the side's plane with
 * an attack order. While that wave counts as alive the side is held back, until the report of its
 * destroyed squad stamps the round anew.
 */
#include "mechanisms/AirfieldPlaneWaves.h"

namespace missions {

AirfieldPlaneWaves::AirfieldPlaneWaves(MapScript& map, const PlaneWavesSetup& waves)
    : MissionScript(map),
      interval(waves.interval),
      target(waves.target),
      west{waves.western,
           {*this, "westernAirfieldPlaneWaveSpawnIsActive", false},
           {*this, "westernAirfieldPlaneWaveIsAlive", false},
           {*this, "westernAirfieldRoundOfPlaneWaveInitiation", 0}},
      east{waves.eastern,
           {*this, "easternAirfieldPlaneWaveSpawnIsActive", false},
           {*this, "easternAirfieldPlaneWaveIsAlive", false},
           {*this, "easternAirfieldRoundOfPlaneWaveInitiation", 0}} {}

void AirfieldPlaneWaves::start(Side& side) {
    side.spawnIsActive = true;
    side.roundOfInitiation = host.getCurrentRound();
}

void AirfieldPlaneWaves::onEnemyTurnStart() {
    spawnIfDue(west);
    spawnIfDue(east);
}

void AirfieldPlaneWaves::spawnIfDue(Side& side) {
    const int round = host.getCurrentRound();
    // The round has to match exactly: a due round that passes without this call is not made up
    // for. With an interval of 3 and a start in round 1, the plane is due in round 4; if it is
    // lost in round 6, the next is due in round 9.
    if (!side.spawnIsActive || side.isAlive || round != side.roundOfInitiation + interval) return;
    spawnEnemyPlaneWave(side.wave.plane);
    side.isAlive = true;
    side.roundOfInitiation = round;
}

void AirfieldPlaneWaves::spawnEnemyPlaneWave(const SquadSpawnRow& plane) {
    if (!host.getUnitAt(plane.tile)) host.spawnUnit(AI_ID, plane.kind, plane.tile, plane.squad);
    order(plane.squad, AiOrder::ATTACK, target, 2, {FLAG_KILL_ALL_AT_WAY});
}

void AirfieldPlaneWaves::onEnemySquadDestroyed(SquadId squad) {
    if (Side* side = sideOf(squad)) {
        // A stopped side is updated as well, which sends nothing while `spawnIsActive` is false.
        side->isAlive = false;
        side->roundOfInitiation = host.getCurrentRound();
    }
}

void AirfieldPlaneWaves::checkWaypoints(SquadId squad, const SquadOrders& orders) {
    if (const Side* side = sideOf(squad)) utils.checkWaypoints(squad, orders, side->wave.waypoints);
}

// Null for a squad of neither wave, so both callers pass over the other squads that the map
// reports.
AirfieldPlaneWaves::Side* AirfieldPlaneWaves::sideOf(SquadId squad) {
    if (squad == west.wave.plane.squad) return &west;
    if (squad == east.wave.plane.squad) return &east;
    return nullptr;
}

}  // namespace missions
