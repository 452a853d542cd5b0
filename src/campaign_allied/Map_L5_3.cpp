// The assault on the city: capture its headquarters and its tank factory.
// The mission is lost if either is destroyed in the enemy's hands.
#include <vector>

#include "foundation/mission_framework.h"
#include "mechanisms/Ledger.h"
#include "mechanisms/SingleAirfieldPlaneWaves.h"

namespace missions {
namespace {

// Objectives

namespace missionIds {
constexpr MissionId capBase{1};
constexpr MissionId capFactory{2};
constexpr MissionId capAirfield{3};
constexpr MissionId destroyDefenders{4};  // its progress counts down
}  // namespace missionIds

constexpr MissionRow missions[] = {
    {missionIds::capBase, primary, Text::T_MISSION_CAP_BASE, 175},
    {missionIds::capFactory, primary, Text::T_MISSION_CAP_FACOTRY, 150},
    {missionIds::capAirfield, secondary, Text::T_MISSION_CAP_AIRFIELD, 70},
    {missionIds::destroyDefenders, secondary, Text::T_CAMP_L5_3_SECONDARY2, 100},
};

constexpr int defendersToDestroy = 23;
constexpr int defenderCounterStep = 5;
constexpr int planeWaveRespawnInterval = 3;  // rounds

// The map's own units

constexpr UnitId railId{1};
constexpr UnitId factoryId{2};
constexpr UnitId baseId{3};
constexpr UnitId airfieldId{4};

constexpr Tile factoryPos{14, 4};
constexpr Tile basePos{17, 10};
constexpr Tile airfieldPos{21, 4};

// The north-western entrance, the slanting line across the road, and the end of the rail bridge.
constexpr Tile cityEntryTiles[] = {
    {10, 8},  {10, 9},  {10, 10}, {10, 11}, {10, 12}, {9, 13},  {10, 14}, {10, 15}, {11, 16},
    {11, 17}, {12, 18}, {12, 19}, {13, 20}, {13, 21}, {14, 22}, {14, 23}, {7, 5},
};

// The enemy's forces. The squads from `cityBase` to `cityMgNest` are the city's defenders.

namespace enemySquadIds {
constexpr SquadId cityBase{1}, cityFactory{2}, cityAirfield{3}, cityAirfieldArty{4}, cityNorth{5},
    cityNorthMortar{6}, cityMgNest{9};
constexpr SquadId railDef{10}, roadDef{11}, roadMortar{12};
constexpr SquadId roadMgNestW{13}, roadMgNestE{14}, roadBunkerN{15}, roadBunkerS{16};
constexpr SquadId railBridge{17};
constexpr SquadId planeWave{18};
}  // namespace enemySquadIds

// A squad gets its rows whenever it has run out of orders.
constexpr OrderRow standingOrders[] = {
    {enemySquadIds::cityBase, AiOrder::DEFEND, baseId, 3},
    {enemySquadIds::cityBase, AiOrder::DEFEND, basePos, 3},
    {enemySquadIds::cityFactory, AiOrder::DEFEND, factoryId, 3},
    {enemySquadIds::cityFactory, AiOrder::DEFEND, factoryPos, 3},
    {enemySquadIds::cityAirfield, AiOrder::DEFEND, airfieldId, 3},
    {enemySquadIds::cityAirfield, AiOrder::DEFEND, airfieldPos, 3},
    {enemySquadIds::cityAirfieldArty, AiOrder::DEFEND, {20, 2}, 6},
    {enemySquadIds::cityNorth, AiOrder::DEFEND, {18, 13}, 3},
    {enemySquadIds::cityNorthMortar, AiOrder::DEFEND, {17, 13}, 5},
    {enemySquadIds::cityMgNest, AiOrder::DEFEND, {17, 7}, 3},
    {enemySquadIds::railDef, AiOrder::DEFEND, {3, 7}, 3},
    {enemySquadIds::roadDef, AiOrder::DEFEND, {12, 15}, 3},
    {enemySquadIds::roadMortar, AiOrder::DEFEND, {11, 15}, 5},
    {enemySquadIds::roadMgNestW, AiOrder::DEFEND, {10, 14}, 3},
    {enemySquadIds::roadMgNestE, AiOrder::DEFEND, {13, 17}, 3},
    {enemySquadIds::roadBunkerN, AiOrder::DEFEND, {11, 16}, 3},
    {enemySquadIds::roadBunkerS, AiOrder::DEFEND, {13, 14}, 3},
    {enemySquadIds::railBridge, AiOrder::DEFEND, railId, 3},
    {enemySquadIds::railBridge, AiOrder::DEFEND, {5, 5}, 3},
};

constexpr ShortSpawnRow planeWave1[] = {{Units::X_PLANE_LIGHT, {21, 4}}, {Units::X_PLANE_LIGHT, {21, 5}}};
constexpr ShortSpawnRow planeWave2[] = {{Units::X_PLANE_HEAVY, {21, 4}}, {Units::X_PLANE_LIGHT, {21, 5}}};
constexpr ShortSpawnRow planeWave3[] = {{Units::X_PLANE_BOMBER, {21, 5}}};
constexpr Tile waypointTable[] = {{18, 5}, {13, 4}, {16, 11}, {12, 13}, {12, 5}};

constexpr AirPatrolSetup airPatrol{
    .squad = enemySquadIds::planeWave,
    .groups = {planeWave1, planeWave2, planeWave3},
    .waypoints = waypointTable,
    .respawnInterval = planeWaveRespawnInterval,
};

class Map_L5_3 final : public CampaignMission {
public:
    explicit Map_L5_3(ScriptManager& game) : CampaignMission(game, {.objectives = missions}) {}

private:
    Ledger ledger{*this};
    SingleAirfieldPlaneWaves planeWaves{*this, airPatrol};
    /// The city's defenders, each counted once, however he goes: destroyed, taken, burnt out of his
    /// emplacement, or with what carried him.
    LossCount defendersLost{ledger, "defendersLost", AI_ID, nullptr, [this](Unit) { onDefenderLost(); }};

    // Start-up

    void setTriggers() override {
        host.addOnGameResumeTrigger(BY_NAME(loadValues));
        ledger.setTriggers();

        constexpr Units base = Units::X_BUILDING_HQ;
        host.addOnUnitHasAttackedTrigger({PLAYER_ID, base}, BY_NAME(stopAttackingHint1));
        host.addOnUnitDestroyedTrigger({AI_ID, base}, BY_NAME(transitionToFail));
        host.addOnUnitCapturedTrigger({PLAYER_ID, base}, BY_NAME(onBaseCaptured));

        constexpr Units factory = Units::N_BUILDING_TANKFACTORY;
        host.addOnUnitHasAttackedTrigger({PLAYER_ID, factory}, BY_NAME(stopAttackingHint2));
        host.addOnUnitDestroyedTrigger({AI_ID, factory}, BY_NAME(transitionToFail));
        host.addOnUnitCapturedTrigger({PLAYER_ID, factory}, BY_NAME(onFactoryCaptured));

        constexpr Units airfield = Units::X_BUILDING_AIRFIELD;
        host.addOnUnitHasAttackedTrigger({PLAYER_ID, airfield}, BY_NAME(stopAttackingHint3));
        host.addOnUnitDestroyedTrigger({AI_ID, airfield}, BY_NAME(onAirfieldDestroyed));
        host.addOnUnitCapturedTrigger({PLAYER_ID, airfield}, BY_NAME(onAirfieldCaptured));

        watchTiles(cityEntryTiles, {PLAYER_ID}, StopUnit::yes, BY_NAME(startEnteringBaseCutscene));
        // Under one name, so that they are removed together.
        host.addOnUnitDestroyedTrigger({AI_ID}, BY_NAME(onEnemyDestroyed));
        host.addOnBunkerClearedTrigger({AI_ID}, BY_NAME(onBunkerCleared), BY_NAME(onEnemyDestroyed));

        planeWaves.setTriggers();
        host.addOnAiCalculationTrigger(true, BY_NAME(addAiOrders));
    }

    void setUpBoard() override {
        host.gainGold(PLAYER_ID, 750);
        for (int squad = enemySquadIds::cityBase.value; squad <= enemySquadIds::cityMgNest.value; ++squad) {
            defendersLost.enlistSquad(SquadId{squad});
        }
    }

    void addAiOrders(SquadId squad, const CurrentOrder&, const SquadOrders& orders) {
        if (needsNewOrders(squad, orders)) giveNewOrders(squad, standingOrders);
    }

    // Intro

    void playIntro() override {
        utils.startCutscene();
        host.displaySubtitle(Text::T_CAMP_L5_3_INTRO_FLAVOR1);
        panTo({12, 16}, 7);
        endLine();

        host.displaySubtitle(Text::T_CAMP_L5_3_INTRO_FLAVOR2);
        showBuilding(basePos, 4);
        showBuilding(factoryPos, 3);
        endLine();

        host.displaySubtitle(Text::T_CAMP_L5_3_INTRO_FLAVOR3);
        showBuilding(airfieldPos, 5);
        endLine();

        host.displaySubtitle(Text::T_SUBTITLE_INTRO_END_1);
        panTo({3, 21}, 5);
        endLine();
        utils.endCutscene();
    }

    void showBuilding(Tile tile, double panSeconds) {
        panTo(tile, panSeconds);
        utils.markUnit(tile, 1, 2);
    }

    void endLine() {
        utils.hideDialogue();
        utils.antiRush();
    }

    void startTheMission() override {
        openMission(missionIds::capBase);
        openMission(missionIds::capFactory);
        openMission(missionIds::capAirfield);
        utils.setMissionProgress(missionIds::destroyDefenders, defendersToDestroy, defendersToDestroy);
    }

    // The city's defenders. Their losses count from the start; entering the city brings the briefing.

    void startEnteringBaseCutscene() {
        host.removeTrigger(BY_NAME(startEnteringBaseCutscene));
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareEnteringBaseCutscene));
        if (openMission(missionIds::destroyDefenders)) utils.holdPopupApart();
    }

    void prepareEnteringBaseCutscene() { play(BY_NAME(showEnteringBaseCutscene)); }

    void showEnteringBaseCutscene() {
        utils.startCutscene();
        say(Text::T_CAMP_L5_3_SECONDARY2_FLAVOR1, 4);
        say(Text::T_CAMP_L5_3_SECONDARY2_FLAVOR2, 4);
        utils.endCutscene();
    }

    // The ledger hears every road by which a defender goes.
    void onEnemyDestroyed() {}

    void onBunkerCleared() {}

    // The last one closes the objective; later losses are no longer told of, nor any once the game is
    // decided.
    void onDefenderLost() {
        if (isClosed(missionIds::destroyDefenders) || isDecided()) return;
        utils.decrementMissionProgress(missionIds::destroyDefenders);
        if (progressOf(missionIds::destroyDefenders) > 0) {
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareDefenderMissionProgress));
            return;
        }
        host.removeTrigger(BY_NAME(onEnemyDestroyed));
        accomplishMission(missionIds::destroyDefenders);
        utils.holdPopupApart();
    }

    // The count is shown in steps, and near the end one by one.
    void prepareDefenderMissionProgress() {
        const int left = progressOf(missionIds::destroyDefenders);
        if (left % defenderCounterStep == 0 || left < defenderCounterStep) {
            play(BY_NAME(showDefenderMissionProgress));
        }
    }

    // Once the game is decided, nothing is left to do.
    void showDefenderMissionProgress() {
        if (!isClosed(missionIds::destroyDefenders) && !isDecided()) {
            utils.showMissionProgress(progressOf(missionIds::destroyDefenders),
                                      Text::T_CAMP_L5_3_SECONDARY2_COUNTER);
        }
    }

    // The three buildings are to be taken, not destroyed. The hint waits for the human's turn and for what is
    // on screen, so that the defeat that an attack may set off drops it.

    void stopAttackingHint1(const Attack& attack) { hintLaterNotToAttack(Units::X_BUILDING_HQ, attack); }

    void stopAttackingHint2(const Attack& attack) {
        hintLaterNotToAttack(Units::N_BUILDING_TANKFACTORY, attack);
    }

    void stopAttackingHint3(const Attack& attack) {
        hintLaterNotToAttack(Units::X_BUILDING_AIRFIELD, attack);
    }

    void onAirfieldCaptured() { setAirfieldMission(ACCOMPLISHED); }

    void onAirfieldDestroyed() { setAirfieldMission(FAILED); }

    // Once the game is decided, the airfield changes nothing.
    void setAirfieldMission(MissionStatus outcome) {
        host.removeTrigger(BY_NAME(onAirfieldCaptured));
        host.removeTrigger(BY_NAME(onAirfieldDestroyed));
        planeWaves.stopWaves();
        if (isDecided()) return;
        if (outcome == ACCOMPLISHED) {
            accomplishMission(missionIds::capAirfield);
        } else {
            failMission(missionIds::capAirfield);
        }
        utils.holdPopupApart();
    }

    void onBaseCaptured() { setMainMission(BY_NAME(onBaseCaptured), missionIds::capBase); }

    void onFactoryCaptured() { setMainMission(BY_NAME(onFactoryCaptured), missionIds::capFactory); }

    // Victory: the second of the two decides it, before anything can still lose the game.

    void setMainMission(TriggerName trigger, MissionId objective) {
        host.removeTrigger(trigger);
        const MissionId other =
            objective == missionIds::capBase ? missionIds::capFactory : missionIds::capBase;
        const bool winsTheGame = isAccomplished(other);
        if (winsTheGame && !decideVictory()) return;
        accomplishMission(objective);
        if (winsTheGame) host.runForPlayer(PLAYER_ID, BY_NAME(prepareVictoryCutscene));
        utils.holdPopupApart();
    }

    void prepareVictoryCutscene() { queueVictory(); }

    void playVictory() override {
        utils.startCutscene();
        say(Text::T_CAMP_L5_3_VICTORY_FLAVOR1, 4);
        say(Text::T_CAMP_L5_3_VICTORY_FLAVOR2, 6);
        utils.endCutscene();
    }
};

}  // namespace

DEFINE_MAP(Map_L5_3)

}  // namespace missions
