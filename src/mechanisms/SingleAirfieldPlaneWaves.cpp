/*
 * The waves form a chain of triggers: a turn start spawns the plane squad and removes its own
 * trigger, and the destruction of that squad registers the next turn start, `respawnInterval`
 * turns on. The flag `spawnPlaneWaves` breaks the chain at either link.
 */
#include "mechanisms/SingleAirfieldPlaneWaves.h"

namespace missions {

SingleAirfieldPlaneWaves::SingleAirfieldPlaneWaves(MapScript& map, const AirPatrolSetup& patrol)
    : MissionScript(map), setup(patrol) {}

void SingleAirfieldPlaneWaves::setTriggers() {
    host.addOnTurnStartTrigger({.player = AI_ID, .round = 1}, BY_NAME(spawnPlaneWave));
    host.addOnAiCalculationTrigger(true, BY_NAME(checkWaypoints));
    host.addOnSquadDestroyedTrigger(setup.squad, BY_NAME(waveSquadPlaneDestroyed));
}

// A squad already in the air keeps its patrol, as the waypoint trigger stays registered.
void SingleAirfieldPlaneWaves::stopWaves() { spawnPlaneWaves = false; }

void SingleAirfieldPlaneWaves::stopWavesAndPatrol() {
    host.removeTrigger(BY_NAME(spawnPlaneWave));
    host.removeTrigger(BY_NAME(waveSquadPlaneDestroyed));
    host.removeTrigger(BY_NAME(checkWaypoints));
    stopWaves();
}

void SingleAirfieldPlaneWaves::spawnPlaneWave() {
    if (!spawnPlaneWaves) return;
    // Without this, the trigger that `waveSquadPlaneDestroyed` adds under the same name could stay
    // on beside the next one.
    host.removeTrigger(BY_NAME(spawnPlaneWave));
    spawnAll(AI_ID, setup.squad, drawFrom(setup.groups, 0));
}

void SingleAirfieldPlaneWaves::checkWaypoints(SquadId squad, const CurrentOrder&, const SquadOrders& orders) {
    if (squad == setup.squad) utils.checkWaypoints(squad, orders, setup.waypoints);
}

void SingleAirfieldPlaneWaves::waveSquadPlaneDestroyed() {
    // After a stop, the loss of the last squad must not register another spawn.
    if (!spawnPlaneWaves) return;
    host.addOnTurnStartTrigger(turnIn(setup.respawnInterval, AI_ID), BY_NAME(spawnPlaneWave));
}

}  // namespace missions
