// Two humans: the Allies must destroy the Axis headquarters before the Axis sink both of their carriers.
#include "foundation/MapScript.h"

namespace missions {
namespace {

namespace missionIds {
constexpr MissionId destroyHQ{1};
constexpr MissionId destroyAC{2};
}  // namespace missionIds

constexpr FactionMissionRow missions[] = {
    {missionIds::destroyHQ, primary, Text::T_MISSION_DESTROY_BASE, 100, FactionId::ALLIES},
    {missionIds::destroyAC, primary, Text::T_MISSION_DESTROY_ACS, 100, FactionId::AXIS},
};

constexpr ShortSpawnRow landingParty[] = {
    {Units::L_INFANTRY_FLAME, {8, 6}},
    {Units::L_INFANTRY_FLAME, {32, 6}},
};

class MP1_2 final : public MapScript {
public:
    using MapScript::MapScript;

private:
    Stored<int> carriersAfloat{*this, "AC", 2};

    void startGame() override {
        utils.createMissionForFaction(missions);
        host.addOnUnitDestroyedTrigger({.templateId = Units::X_BUILDING_HQ_NOTCAPTURABLE},
                                       BY_NAME(HQDestroyed));
        host.addOnUnitDestroyedTrigger({.templateId = Units::L_SHIP_AC}, BY_NAME(ACDestroyed));
        storeValues();
        // The goals only name the aim and never change: nothing is held for their popup.
        host.setMissionStatus(missionIds::destroyHQ, IN_PROGRESS);
        host.setMissionStatus(missionIds::destroyAC, IN_PROGRESS);
        // The landing party is the Allies' way to the headquarters, whichever seat plays them.
        spawnAllAboard(Units::L_SHIP_LCT, host.getPlayerByFactionID(FactionId::ALLIES), noSquad,
                       landingParty);
    }

    // The headquarters can only be destroyed, and the carriers count as they are sunk, in whichever hands: a
    // carrier taken is still afloat.
    void HQDestroyed() { host.endMultiplayerGame(host.getPlayerByFactionID(FactionId::ALLIES)); }

    void ACDestroyed() {
        if (--carriersAfloat <= 0) host.endMultiplayerGame(host.getPlayerByFactionID(FactionId::AXIS));
    }
};

}  // namespace

DEFINE_MAP(MP1_2)

}  // namespace missions
