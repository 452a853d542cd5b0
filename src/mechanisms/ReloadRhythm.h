// The railway gun takes a whole turn to reload, so it fires in every second turn of its owner at most.
#pragma once

#include <functional>
#include <string_view>

#include "foundation/MissionScript.h"
#include "foundation/Stored.h"

namespace missions {

class ReloadRhythm final : public MissionScript {
public:
    /// `flagKey` is where the saved game notes that the gun has to reload.
    ReloadRhythm(MapScript& map, std::string_view flagKey, std::function<UnitId()> whichGun);

    /// Notes that the gun has nothing to reload.
    void reset();
    /// From now on, each of that player's attacks with the gun or on it costs the gun its next turn.
    void watchAttacksBy(PlayerId attacker);
    /// From now on, `reloadGustav` runs at each of that player's turn starts.
    void reloadInTurnsOf(PlayerId owner);
    /// Gives the gun its shot for the turn that begins, or rests it. Does nothing if there is no gun.
    void reloadGustav();

private:
    void gustafAttacked();

    Handover<bool> mustReload;
    std::function<UnitId()> gunId;
};

}  // namespace missions
