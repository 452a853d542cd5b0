// Two humans on a symmetric map: whoever has nothing left has lost.
#include "foundation/MapScript.h"

namespace missions {
namespace {

namespace missionIds {
constexpr MissionId destroyUnits{1};
constexpr MissionId destroyBuildings{2};
}  // namespace missionIds

constexpr MissionRow missions[] = {
    {missionIds::destroyUnits, primary, Text::T_MULTIPLAYER_GOAL_DESTROYALL, 0},
    {missionIds::destroyBuildings, primary, Text::T_MULTIPLAYER_GOAL_DESTROYBASE, 0},
};

// These keep nobody in the match.
constexpr Units ignoredUnits[] = {Units::N_MINE_LAND,         Units::N_BRIDGE_L,
                                  Units::N_BRIDGE_M,          Units::N_BRIDGE_RAIL,
                                  Units::N_EMPLACEMENT_METAL, Units::N_EMPLACEMENT_WIRE};

class PvP_1vs1_sym final : public MapScript {
public:
    using MapScript::MapScript;

private:
    // Not stored: the game knows them, so each check asks again.
    PlayerId alliedPlayer = nobody;
    PlayerId axisPlayer = nobody;

    void startGame() override {
        utils.createMissions(missions);
        getPlayers();
        // The goals only name the aim and never change: nothing is held for their popup.
        host.setMissionStatus(missionIds::destroyUnits, IN_PROGRESS);
        host.setMissionStatus(missionIds::destroyBuildings, IN_PROGRESS);
        setTriggers();
    }

    // A capture is reported for the capturer, the other losses for the owner.
    void setTriggers() {
        host.addOnUnitDestroyedTrigger({alliedPlayer}, BY_NAME(checkForEndX));
        host.addOnUnitDestroyedTrigger({axisPlayer}, BY_NAME(checkForEndL));
        host.addOnUnitCapturedTrigger({axisPlayer}, BY_NAME(checkForEndX));
        host.addOnUnitCapturedTrigger({alliedPlayer}, BY_NAME(checkForEndL));
        host.addOnBunkerClearedTrigger({alliedPlayer}, BY_NAME(checkForEndX));
        host.addOnBunkerClearedTrigger({axisPlayer}, BY_NAME(checkForEndL));
        host.addOnTurnStartTrigger({anyPlayer}, BY_NAME(getPlayers));
    }

    void getPlayers() {
        axisPlayer = host.getPlayerByFactionID(FactionId::AXIS);
        alliedPlayer = host.getPlayerByFactionID(FactionId::ALLIES);
    }

    // A loss is reported for the player who had the unit; the other may have lost his own aboard it.
    void checkForEndX() {
        getPlayers();
        checkForEnd(alliedPlayer);
        checkForEnd(axisPlayer);
    }

    void checkForEndL() {
        getPlayers();
        checkForEnd(axisPlayer);
        checkForEnd(alliedPlayer);
    }

    void checkForEnd(PlayerId player) {
        if (host.noUnitsLeftExt(player, ignoredUnits)) host.endMultiplayerGame(player == 0 ? 1 : 0);
    }
};

}  // namespace

DEFINE_MAP(PvP_1vs1_sym)

}  // namespace missions
