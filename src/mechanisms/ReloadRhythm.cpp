/*
 * One stored flag links two triggers: an attack raises it, and a later turn start spends it by
 * setting the gun's attacks for that turn to 0.
 */
#include "mechanisms/ReloadRhythm.h"

#include <utility>

namespace missions {

ReloadRhythm::ReloadRhythm(MapScript& map, std::string_view flagKey, std::function<UnitId()> whichGun)
    : MissionScript(map), mustReload(*this, flagKey), gunId(std::move(whichGun)) {}

void ReloadRhythm::reset() { mustReload = false; }

void ReloadRhythm::watchAttacksBy(PlayerId attacker) {
    host.addOnUnitHasAttackedTrigger({attacker, Units::X_ARTILLERY_GUSTAF}, BY_NAME(gustafAttacked));
}

void ReloadRhythm::reloadInTurnsOf(PlayerId owner) {
    host.addOnTurnStartTrigger({owner}, BY_NAME(reloadGustav));
}

void ReloadRhythm::gustafAttacked() { mustReload = true; }

void ReloadRhythm::reloadGustav() {
    const auto gun = host.getUnitById(gunId());
    // Without a gun the flag stays as it is.
    if (!gun) return;
    if (mustReload) {
        gun->setAttacksPerTurn(0);
        // Cleared in the turn of rest itself, so the rest lasts one turn: a shot in the owner's
        // turn 1 gives 0 attacks in turn 2 and 1 in turn 3.
        reset();
    } else {
        gun->setAttacksPerTurn(1);
    }
}

}  // namespace missions
