// A fleeing railway gun rolls over whatever stands on its track, friend or foe.
#pragma once

#include "foundation/MissionScript.h"

namespace missions {

class EscapeRoute final : public MissionScript {
public:
    enum Direction { west = -1, east = 1 };

    explicit EscapeRoute(MapScript& map) : MissionScript(map) {}

    /// Clears the row from two columns ahead of `start` up to `escapeX`. The gun rolls up to each blocker
    /// before it goes, and the camera follows.
    void clearTrack(UnitId gun, Tile start, int escapeX, Direction direction);
};

}  // namespace missions
