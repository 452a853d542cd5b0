// The computer's recurring air attacks, from a western and an eastern side that are timed apart.
#pragma once

#include <span>

#include "foundation/MissionScript.h"
#include "foundation/Stored.h"

namespace missions {

struct PlaneWave {
    /// A wave is this one plane. If its tile is taken when it is due, that side sends no more.
    SquadSpawnRow plane;
    /// What it patrols once its attack is over, in a map that passes `checkWaypoints` on.
    std::span<const Tile> waypoints{};
};

struct PlaneWavesSetup {
    /// Rounds from the start to the first wave, and from the loss of a wave to its side's next.
    int interval;
    PlaneWave western;
    PlaneWave eastern;
    OrderTarget target = noTarget;
};

class AirfieldPlaneWaves final : public MissionScript {
public:
    AirfieldPlaneWaves(MapScript& map, const PlaneWavesSetup& waves);

    /// For the start of the game.
    void initWesternEnemyPlaneWaveSpawn() { start(west); }
    void initEasternEnemyPlaneWaveSpawn() { start(east); }

    /// For good. A wave that is in the air fights on.
    void stopWesternWaves() { west.spawnIsActive = false; }
    void stopEasternWaves() { east.spawnIsActive = false; }

    // The map registers these events, and passes them on.

    void onEnemyTurnStart();
    void onEnemySquadDestroyed(SquadId squad);
    void checkWaypoints(SquadId squad, const SquadOrders& orders);

private:
    struct Side {
        PlaneWave wave;
        Stored<bool> spawnIsActive;
        Stored<bool> isAlive;
        /// The round from which the next wave is timed.
        Stored<int> roundOfInitiation;
    };

    void start(Side& side);
    void spawnIfDue(Side& side);
    void spawnEnemyPlaneWave(const SquadSpawnRow& plane);
    Side* sideOf(SquadId squad);

    int interval;
    OrderTarget target;
    Side west;
    Side east;
};

}  // namespace missions
