// The computer's air patrol from its one airfield: a wave at a time, and each lost wave brings the next.
#pragma once

#include <array>
#include <span>

#include "foundation/MissionScript.h"
#include "foundation/Stored.h"

namespace missions {

struct AirPatrolSetup {
    SquadId squad;
    /// A wave is one of these groups, each as likely as the others. It comes on taken tiles too.
    std::array<std::span<const ShortSpawnRow>, 3> groups;
    std::span<const Tile> waypoints;
    /// Rounds from the loss of a wave to the next.
    int respawnInterval;
};

class SingleAirfieldPlaneWaves final : public MissionScript {
public:
    SingleAirfieldPlaneWaves(MapScript& map, const AirPatrolSetup& patrol);

    /// For the start of the game. The first wave comes in the computer's turn of round 1.
    void setTriggers();
    /// No further wave comes. One that is in the air goes on patrolling.
    void stopWaves();
    /// No further wave comes, and one that is in the air gets no new patrol.
    void stopWavesAndPatrol();

private:
    void spawnPlaneWave();
    void checkWaypoints(SquadId squad, const CurrentOrder&, const SquadOrders& orders);
    void waveSquadPlaneDestroyed();

    AirPatrolSetup setup;
    Stored<bool> spawnPlaneWaves{*this, "spawnPlaneWaves", true};
};

}  // namespace missions
