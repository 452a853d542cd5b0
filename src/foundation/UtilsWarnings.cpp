/*
 * Shows the player a subtitle and a marker when something that matters to the mission is attacked.
 * `attackedWarning` picks the victims out of an attack and passes each to the member function it
 * was given. A warning about the human's own losses waits for the human's turn and then for the
 * queue, with its subject kept in `defenderId` and `templateId`; the hint about a building to take
 * is shown at once. Both end in `pointOut`.
 */
#include "foundation/Text.h"
#include "foundation/Utils.h"

namespace missions {
namespace {

constexpr Units buildings[] = {Units::L_BUILDING_AIRFIELD, Units::L_BUILDING_HQ, Units::X_BUILDING_AIRFIELD,
                               Units::X_BUILDING_HQ, Units::N_BUILDING_CRATES};

constexpr Units largeUnits[] = {Units::L_SHIP_BS, Units::N_BRIDGE_L, Units::N_BRIDGE_M,
                                Units::X_ARTILLERY_GUSTAF};

MarkerSize markerFor(Units kind) {
    if (kind == Units::L_SHIP_AC) return MarkerSize::huge;
    return contains(largeUnits, kind) ? MarkerSize::large : MarkerSize::plain;
}

}  // namespace

std::optional<HostArray<Unit>> Utils::checkForAoe(const Attack& attack) {
    if (!attack.isAoe) return std::nullopt;
    return attack.unitsHit;
}

void Utils::attackedWarning(const Attack& attack, Warning warn, Units neededTemplate) {
    if (attack.attacker.getTemplateId() == Units::N_MINE_LAND) return;

    // The template filters the victims of an area attack only; a single defender is passed on
    // whatever its template.
    if (const auto unitsHit = checkForAoe(attack)) {
        for (const Unit unit : *unitsHit) {
            if (unit.getTemplateId() == neededTemplate) (this->*warn)(unit);
        }
    } else if (attack.defender) {
        (this->*warn)(*attack.defender);
    }
}

void Utils::protectBuildingOrUnit(Unit attacked) {
    defenderId = attacked.getId();
    templateId = attacked.getTemplateId();
    // The ids above are replaced even when a request is pending: if an area attack hits units 5
    // and 9, one warning is asked for, and it names unit 9.
    if (alreadyTriggered) return;
    alreadyTriggered = true;
    host.runForPlayer(PLAYER_ID, BY_NAME(prepareProtectIt));
}

void Utils::prepareProtectIt() {
    alreadyTriggered = false;
    enqueue({BY_NAME(protectIt)});
    cutsceneQueue();
}

void Utils::protectIt() {
    const auto defender = host.getUnitById(defenderId);
    // By the time the queue gets here the unit may be lost or have changed hands; then nothing is
    // shown.
    if (!defender || defender->getPlayerId() != PLAYER_ID) return;
    const Units kind = templateId;
    pointOut(contains(buildings, kind) ? Text::T_MISSION_BUILDING_ATTACKED_WARNING
                                       : Text::T_MISSION_UNIT_ATTACKED_WARNING,
             defender->getTile(), markerFor(kind));
}

void Utils::stopAttackingBuilding(Unit attacked) {
    // The hint is dropped, not postponed, if something is on screen or an ending is settled.
    if (isPresenting() || ending() != Ending::none) return;
    // Shown outside the queue, so that the queue waits for it as for a map's own cutscene.
    ++cutscenesUnderWay;
    pointOutBuildingToTake(attacked);
    // A map may have ended more cutscenes than it began meanwhile.
    if (cutscenesUnderWay > 0) --cutscenesUnderWay;
    presentationHasEnded();
}

void Utils::pointOutBuildingToTake(Unit attacked) {
    const auto standing = host.getUnitAt(attacked.getTile());
    if (!standing || standing->getIsHidden()) return;
    pointOut(Text::T_MISSION_BUILDING_ATTACKED_BY_PLAYER, attacked.getTile(), MarkerSize::plain);
}

void Utils::pointOut(TextKey text, Tile tile, MarkerSize size) {
    disablePlayerInteraction();
    host.displaySubtitle(text);
    highlightUnit(tile, 2, Wait::yes, size);
    host.wait(2);
    hideAllMarkers();
    hideDialogue();
    enablePlayerInteraction();
}

}  // namespace missions
