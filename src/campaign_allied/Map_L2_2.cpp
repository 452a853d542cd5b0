// Capture three tank factories, past an ambush in the forest and under attack from the air.
// The mission is lost with the headquarters.
#include "foundation/mission_framework.h"
#include "mechanisms/Ledger.h"

namespace missions {
namespace {

// Objectives

namespace missionIds {
constexpr MissionId capFactories{1};
constexpr MissionId getAirfield{2};
constexpr MissionId getDepot{3};
constexpr MissionId destroyTanks{4};
}  // namespace missionIds

constexpr MissionRow missions[] = {
    {missionIds::capFactories, primary, Text::T_CAMP_L2_2_PRIMARY, 100},
    {missionIds::getAirfield, secondary, Text::T_MISSION_CAP_DESTROY_AIRFIELD, 50},
    {missionIds::getDepot, secondary, Text::T_MISSION_CAP_OUTPOST, 50},
    {missionIds::destroyTanks, secondary, Text::T_CAMP_L2_2_SECONDARY3, 50},
};

constexpr int factoriesToCapture = 3;
constexpr int tanksToDestroy = 7;
constexpr int planeWaveRespawnInterval = 3;  // rounds

// The map's own units and places

constexpr UnitId factoryIds[] = {{2}, {3}, {4}};
constexpr UnitId airfieldId{0};
constexpr UnitId outpostId{5};
constexpr UnitId ambushIds[] = {{33}, {34}, {36}, {37}, {38}, {41}, {42},
                                {43}, {44}, {62}, {63}, {64}, {65}, {66}};

constexpr Tile factoryTiles[] = {{8, 15}, {25, 14}, {26, 2}};
constexpr Tile airfieldTile{26, 8};
constexpr Tile outpostTile{14, 11};

constexpr Tile forestCentre{20, 8};
constexpr Tile ambushRallyPoint{19, 9};
constexpr TileArea forestDropZone{{18, 6}, {22, 10}};
constexpr TileArea street{{25, 1}, {25, 18}};

constexpr Units enemyTanks[] = {Units::X_TANK_MEDIUM, Units::X_TANK_HEAVY, Units::X_TANK_DESTROYER};

// The enemy's forces

namespace enemySquadIds {
constexpr SquadId factory1{1}, factory2{2}, factory3{3};
constexpr SquadId airfield{4}, outpost{5};
constexpr SquadId forestAmbush1{6}, forestAmbush2{7};
constexpr SquadId firstAttackers{8};
[[maybe_unused]] constexpr SquadId mines{9};
constexpr SquadId planeAttackWave{10};
constexpr SquadId reinforcements1{11}, reinforcements2{12}, reinforcements3{13};
constexpr SquadId forestDefense{14};
[[maybe_unused]] constexpr SquadId buildings{15};
constexpr SquadId mgNest1{16}, mgNest2{17}, mgNest4{19}, mgNest5{20}, mgNest6{21}, mgNest7{22}, mgNest8{23};
}  // namespace enemySquadIds

constexpr OrderRow openingOrders[] = {
    {enemySquadIds::factory1, AiOrder::DEFEND, factoryIds[0], 2, {FLAG_IS_IMPORTANT}},
    {enemySquadIds::factory1, AiOrder::DEFEND, factoryTiles[0], 2},
    {enemySquadIds::factory2, AiOrder::DEFEND, factoryIds[1], 3, {FLAG_IS_IMPORTANT}},
    {enemySquadIds::factory2, AiOrder::DEFEND, factoryTiles[1], 3},
    {enemySquadIds::factory3, AiOrder::DEFEND, factoryIds[2], 3, {FLAG_IS_IMPORTANT}},
    {enemySquadIds::factory3, AiOrder::DEFEND, factoryTiles[2], 3},
    {enemySquadIds::airfield, AiOrder::DEFEND, airfieldId, 3},
    {enemySquadIds::airfield, AiOrder::DEFEND, airfieldTile, 3},
    {enemySquadIds::outpost, AiOrder::DEFEND, outpostId, 2},
    {enemySquadIds::outpost, AiOrder::DEFEND, outpostTile, 2},
    {enemySquadIds::forestDefense, AiOrder::DEFEND, {22, 16}, 2},
    {enemySquadIds::mgNest1, AiOrder::DEFEND, {7, 11}, 3},
    {enemySquadIds::mgNest2, AiOrder::DEFEND, {23, 8}, 3},
    {enemySquadIds::mgNest4, AiOrder::DEFEND, {22, 3}, 3},
    {enemySquadIds::mgNest5, AiOrder::DEFEND, {11, 7}, 3},
    {enemySquadIds::mgNest6, AiOrder::DEFEND, {9, 1}, 3},
    {enemySquadIds::mgNest7, AiOrder::DEFEND, {15, 1}, 3},
    {enemySquadIds::mgNest8, AiOrder::DEFEND, {18, 7}, 3},
};

constexpr SquadId ambushSquads[] = {enemySquadIds::forestAmbush1, enemySquadIds::forestAmbush2};

constexpr ShortSpawnRow planeAttackWaveUnits[] = {
    {Units::X_PLANE_LIGHT, {28, 10}},
    {Units::X_PLANE_LIGHT, {28, 9}},
};

constexpr ShortSpawnRow enemyReinforcementUnits1[] = {
    {Units::X_INFANTRY_MG, {7, 18}},
    {Units::X_INFANTRY_AT, {8, 18}},
    {Units::X_TANK_MEDIUM, {7, 17}},
};

constexpr ShortSpawnRow enemyReinforcementUnits2[] = {
    {Units::X_INFANTRY_AT, {27, 18}},
    {Units::X_TANK_DESTROYER, {28, 18}},
    {Units::X_INFANTRY_FLAME, {28, 17}},
};

constexpr ShortSpawnRow enemyReinforcementUnits3[] = {
    {Units::X_INFANTRY_MG, {27, 1}},
    {Units::X_TRUCK_MG, {25, 1}},
    {Units::X_TANK_HEAVY, {26, 1}},
};

constexpr Tile airplaneTable[] = {{25, 14}, {21, 5}, {15, 13}, {10, 10}, {7, 16}, {17, 13}, {26, 2}};
constexpr Tile reinforcement1Table[] = {{8, 14}, {14, 10}};
constexpr Tile reinforcement2Table[] = {{26, 8}, {27, 14}};
constexpr Tile reinforcement3Table[] = {{26, 8}, {28, 3}};

struct Patrol {
    SquadId squad;
    std::span<const Tile> waypoints;
};

constexpr Patrol patrols[] = {
    {enemySquadIds::planeAttackWave, airplaneTable},
    {enemySquadIds::reinforcements1, reinforcement1Table},
    {enemySquadIds::reinforcements2, reinforcement2Table},
    {enemySquadIds::reinforcements3, reinforcement3Table},
};

// Who comes when a factory's garrison calls.
struct Backup {
    SquadId garrison;
    SquadId partner;
};

constexpr Backup backups[] = {
    {enemySquadIds::factory1, enemySquadIds::reinforcements1},
    {enemySquadIds::factory2, enemySquadIds::reinforcements2},
    {enemySquadIds::factory3, enemySquadIds::reinforcements3},
};

constexpr TriggerName onOutpostGotten{"onOutpostGotten"};
constexpr TriggerName triggerForestAmbush{"triggerForestAmbush"};

class Map_L2_2 final : public CampaignMission {
public:
    explicit Map_L2_2(ScriptManager& game) : CampaignMission(game, {.objectives = missions}) {}

private:
    Stored<bool> forestAmbushTriggered{*this, "forestAmbushTriggered", false};
    Stored<bool> enemyReinforcements2Triggered{*this, "enemyReinforcements2Triggered", false};
    Ledger ledger{*this};
    // The factories that the player holds, each counted until the enemy takes it back.
    HoldCount factoriesHeld{
        ledger,
        "factoriesHeld",
        PLAYER_ID,
        [](Unit factory) { return factory.getTemplateId() == Units::N_BUILDING_TANKFACTORY; },
        [this](Unit) { onFactoryGained(); },
        [this](Unit) { onFactoryLost(); }};
    // Each enemy tank counts once, whichever way it is lost: destroyed, taken, or gone down with what carried
    // it.
    LossCount tanksDown{ledger, "tanksDown", AI_ID,
                        [](Unit tank) { return contains(enemyTanks, tank.getTemplateId()); },
                        [this](Unit) { onTankLost(); }};
    // A wave is gone when its last plane is, destroyed or taken.
    LossCount planesDown{ledger, "planesDown", AI_ID, nullptr, [this](Unit) { onPlaneLost(); }};

    // Start-up

    void setTriggers() override {
        ledger.setTriggers();
        // The factories held and the tanks counted come back with a saved game.
        host.addOnGameResumeTrigger(BY_NAME(loadValues));
        host.addOnUnitHasAttackedTrigger({AI_ID, Units::L_BUILDING_HQ}, BY_NAME(showAttackedWarning));
        host.addOnUnitDestroyedTrigger({PLAYER_ID, Units::L_BUILDING_HQ}, BY_NAME(transitionToFail));
        host.addOnUnitCapturedTrigger({AI_ID, Units::L_BUILDING_HQ}, BY_NAME(transitionToFail));

        host.addOnUnitCapturedTrigger({PLAYER_ID, Units::N_BUILDING_TANKFACTORY}, BY_NAME(onFactoryCaptured));
        host.addOnUnitCapturedTrigger({PLAYER_ID, Units::X_BUILDING_AIRFIELD}, BY_NAME(onAirfieldGotten));
        host.addOnUnitDestroyedTrigger({AI_ID, Units::X_BUILDING_AIRFIELD}, BY_NAME(onAirfieldGotten));
        host.addOnUnitCapturedTrigger({PLAYER_ID, Units::X_BUILDING_HQ}, BY_NAME(onOutpostCaptured),
                                      onOutpostGotten);
        host.addOnUnitDestroyedTrigger({AI_ID, Units::X_BUILDING_HQ}, BY_NAME(onOutpostDestroyed),
                                       onOutpostGotten);
        host.addOnTurnStartTrigger({.player = PLAYER_ID, .round = 1}, BY_NAME(prepareSecondaryIntroCutscene));

        for (const Units tank : enemyTanks) {
            host.addOnUnitHasAttackedTrigger({anyPlayer, tank}, BY_NAME(onTankHasAttacked));
            host.addOnUnitDestroyedTrigger({AI_ID, tank}, BY_NAME(onTankDestroyed));
        }

        utils.addOnEnterAreaTrigger(forestCentre, 3, {PLAYER_ID}, StopUnit::no,
                                    BY_NAME(triggerForestAmbushTile), triggerForestAmbush);
        host.addOnUnitSightedTrigger({PLAYER_ID}, false, BY_NAME(triggerForestAmbushSeen),
                                     triggerForestAmbush);
        host.addOnTurnStartTrigger({.player = AI_ID, .round = 1}, BY_NAME(spawnEnemyReinforcements1));
        watchTiles(street, {PLAYER_ID}, StopUnit::no, BY_NAME(spawnEnemyReinforcements2));
        host.addOnUnitCreatedTrigger(PLAYER_ID, anyTemplate, BY_NAME(onUnitCreated));

        host.addOnAiCalculationTrigger(true, BY_NAME(checkWaypoints));
        host.addOnSquadDestroyedTrigger(enemySquadIds::planeAttackWave, BY_NAME(waveSquadDestroyed));
        host.addOnOrderDefendSupportTrigger(BY_NAME(factorySupport));
    }

    void setUpBoard() override {
        giveOrders(openingOrders);
        utils.attackOrder(enemySquadIds::firstAttackers, {3, 3}, 2);
        utils.camouflageSquad(ambushIds);
        scheduleWaveIn(planeWaveRespawnInterval - 1);
        for (const UnitId factory : factoryIds) utils.setIsAttackable(factory, false);
        host.gainGold(PLAYER_ID, 1500);
    }

    // Intro

    void playIntro() override {
        utils.startCutscene();
        showTheNearFactory();
        showTheFarFactories();
        showTheAirfield();
        returnToBase();
        say(Text::T_SUBTITLE_INTRO_END_1, 3);
        utils.endCutscene();
    }

    void showTheNearFactory() {
        host.displaySubtitle(Text::T_CAMP_L2_2_INTRO_FLAVOR1);
        host.wait(2);
        startPanTo(factoryTiles[0], 5);
        host.wait(2);
        utils.hideDialogue();

        host.displaySubtitle(Text::T_CAMP_L2_2_INTRO_FLAVOR2);
        host.wait(3);
        utils.markUnit(factoryTiles[0], 1, 3);
        utils.hideDialogue();
    }

    void showTheFarFactories() {
        host.displaySubtitle(Text::T_CAMP_L2_2_INTRO_FLAVOR3);
        panTo({26, 10}, 6, 0.3);
        liftFog(factoryTiles[1], 1);
        liftFog(factoryTiles[2], 1);
        host.showMarkerAt(factoryTiles[1]);
        host.showMarkerAt(factoryTiles[2]);
        host.wait(3);
        host.removeAllMarkers();
        restoreFog(factoryTiles[2], 1);
        restoreFog(factoryTiles[1], 1);
        utils.hideDialogue();
    }

    void showTheAirfield() {
        host.displaySubtitle(Text::T_CAMP_L2_2_INTRO_FLAVOR4);
        panTo(airfieldTile, 3);
        utils.antiRush();
        utils.markUnit(airfieldTile, 1, 3);
        utils.antiRush();
        utils.hideDialogue();
    }

    void returnToBase() {
        host.displaySubtitle(Text::T_CAMP_L2_2_INTRO_FLAVOR5);
        startPanTo({16, 12}, 4);
        host.wait(4);
        startPanTo({2, 3}, 4);
        host.wait(2);
        utils.hideDialogue();
    }

    void startTheMission() override {
        openMission(missionIds::capFactories);
        openMission(missionIds::getAirfield);
        utils.setMissionProgress(missionIds::capFactories, 0, factoriesToCapture);
        utils.setMissionProgress(missionIds::destroyTanks, 0, tanksToDestroy);
    }

    // The outpost, pointed out a round later. It is wanted whole.

    // A mission decided in the computer's turn is not shown anything more at the start of the player's.
    void prepareSecondaryIntroCutscene() {
        host.removeTrigger(BY_NAME(prepareSecondaryIntroCutscene));
        if (!isDecided()) play(BY_NAME(startSecondaryIntroCutscene));
    }

    // An outpost that has been taken or lost before its turn came is no longer pointed out, and its
    // objective stays as it closed.
    void startSecondaryIntroCutscene() {
        if (isClosed(missionIds::getDepot)) return;
        utils.startCutscene();
        if (!isClosed(missionIds::getDepot)) {
            host.displaySubtitle(Text::T_CAMP_L2_2_SECONDARY2_FLAVOR1);
            panTo(outpostTile, 4);
            utils.markUnit(outpostTile, 1, 2);
            panTo({4, 4}, 4);
            utils.hideDialogue();
        }
        utils.endCutscene();
        openMissionWithPause(missionIds::getDepot);
    }

    void onOutpostCaptured() {
        host.removeTrigger(onOutpostGotten);
        accomplishInPlay({missionIds::getDepot});
    }

    void onOutpostDestroyed() {
        host.removeTrigger(onOutpostGotten);
        failInPlay({missionIds::getDepot});
    }

    // The tank hunt. The first fight with a tank opens it, but kills count from the start.

    void onTankHasAttacked() {
        host.removeTrigger(BY_NAME(onTankHasAttacked));
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareTankMissionCutscene));
    }

    void prepareTankMissionCutscene() { play(BY_NAME(showTankMissionCutscene)); }

    // Seven tanks may have fallen before the call to hunt them had its turn.
    void showTankMissionCutscene() {
        if (isClosed(missionIds::destroyTanks)) return;
        utils.startCutscene();
        if (!isClosed(missionIds::destroyTanks)) say(Text::T_CAMP_L2_2_SECONDARY3_FLAVOR1, 3);
        utils.endCutscene();
        openMissionWithPause(missionIds::destroyTanks);
    }

    // The ledger counts the tanks; the game reports those destroyed here too.
    void onTankDestroyed() {}

    // Each counts whether or not the objective is open, and the seventh closes it.
    void onTankLost() {
        if (isClosed(missionIds::destroyTanks)) return;
        utils.incrementMissionProgress(missionIds::destroyTanks);
        if (tanksDown.lostSoFar() < tanksToDestroy) {
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareTankMissionProgress));
            return;
        }
        host.removeTrigger(BY_NAME(onTankDestroyed));
        accomplishInPlay({missionIds::destroyTanks});
    }

    void prepareTankMissionProgress() { play(BY_NAME(showTankMissionProgress)); }

    void showTankMissionProgress() {
        const int destroyed = progressOf(missionIds::destroyTanks);
        if (destroyed >= tanksToDestroy || isClosed(missionIds::destroyTanks)) return;
        utils.showMissionProgress(destroyed, Text::T_CAMP_L2_2_SECONDARY3_COUNTER);
    }

    // Plane waves. Each lost wave brings the next, until the airfield falls.

    void scheduleWaveIn(int rounds) {
        host.addOnTurnStartTrigger(turnIn(rounds, AI_ID), BY_NAME(spawnNewWave));
    }

    void spawnNewWave() {
        host.removeTrigger(BY_NAME(spawnNewWave));
        if (isAccomplished(missionIds::getAirfield)) return;
        for (const ShortSpawnRow& row : planeAttackWaveUnits) {
            planesDown.enlist(utils.spawnUnitFromShortTable(AI_ID, enemySquadIds::planeAttackWave, row));
        }
    }

    void onPlaneLost() {
        if (host.getSquadUnits(enemySquadIds::planeAttackWave).count() > 0) return;
        if (!isAccomplished(missionIds::getAirfield)) scheduleWaveIn(planeWaveRespawnInterval);
    }

    // The ledger sees the wave's end, also when its last plane is taken; the game reports its destruction
    // here too.
    void waveSquadDestroyed() {}

    void onAirfieldGotten() {
        host.removeTrigger(BY_NAME(onAirfieldGotten));
        host.removeTrigger(BY_NAME(waveSquadDestroyed));
        host.removeTrigger(BY_NAME(spawnNewWave));
        accomplishInPlay({missionIds::getAirfield});
    }

    // The ambush in the forest

    void triggerForestAmbushSeen(Unit seer, Unit sighted) {
        if (contains(ambushSquads, seer.getSquadId())) triggerForestAmbushTile(sighted.getTile());
    }

    void triggerForestAmbushTile(Tile intruder) {
        host.removeTrigger(triggerForestAmbush);
        forestAmbushTriggered = true;
        for (const SquadId squad : ambushSquads) {
            order(squad, AiOrder::ATTACK, intruder, 2, {FLAG_KILL_ALL_AT_WAY, FLAG_SEARCH_AREA_AFTER_ATTACK});
            order(squad, AiOrder::ATTACK, ambushRallyPoint, 2, {FLAG_KILL_ALL_AT_WAY});
            order(squad, AiOrder::DEFEND, ambushRallyPoint, 2);
        }
    }

    // Reinforcements: one squad in round 1, and two more when the player reaches the street

    void spawnEnemyReinforcements1() {
        host.removeTrigger(BY_NAME(spawnEnemyReinforcements1));
        spawnAll(AI_ID, enemySquadIds::reinforcements1, enemyReinforcementUnits1);
    }

    void spawnEnemyReinforcements2(Tile /*tile*/, PlayerId /*owner*/, Units intruder) {
        if (intruder == Units::L_PLANE_SCOUT) return;
        host.removeTrigger(BY_NAME(spawnEnemyReinforcements2));
        enemyReinforcements2Triggered = true;
        host.runForPlayer(AI_ID, BY_NAME(spawnThem));
    }

    void spawnThem() {
        spawnAll(AI_ID, enemySquadIds::reinforcements2, enemyReinforcementUnits2);
        spawnAll(AI_ID, enemySquadIds::reinforcements3, enemyReinforcementUnits3);
    }

    // Paratroopers enter no tile as they land, so the forest and the street look out for them here.
    void onUnitCreated(Unit createdUnit) {
        const Tile tile = createdUnit.getTile();
        if (forestDropZone.contains(tile)) {
            if (!forestAmbushTriggered) triggerForestAmbushTile(tile);
        } else if (tile.x == street.to.x && tile.y <= street.to.y && !enemyReinforcements2Triggered) {
            spawnEnemyReinforcements2(tile, PLAYER_ID, createdUnit.getTemplateId());
        }
    }

    // The planes and the reinforcements patrol until a factory calls for them.

    void checkWaypoints(SquadId squad, const CurrentOrder&, const SquadOrders& orders) {
        for (const Patrol& patrol : patrols) {
            if (patrol.squad == squad) utils.checkWaypoints(squad, orders, patrol.waypoints);
        }
    }

    void factorySupport(SquadId caller, UnitId /*unit*/, Tile tile, int radius) {
        for (const Backup& backup : backups) {
            if (backup.garrison != caller) continue;
            sendToDefend(backup.partner, tile, radius);
            sendToDefend(enemySquadIds::planeAttackWave, tile, radius);
        }
    }

    void sendToDefend(SquadId squad, Tile tile, int radius) {
        host.removeAllOrders(squad);
        order(squad, AiOrder::DEFEND, tile, radius);
    }

    // The factories, and victory. A factory counts while the player holds it; the third one held wins, and
    // from then on no defeat can come. The victory is shown in the player's turn, after what was queued
    // before it; the queue holds input for the popup meanwhile.

    // The ledger hears each factory come and go; the game reports the captures here too.
    void onFactoryCaptured() {}

    void onFactoryGained() {
        if (isClosed(missionIds::capFactories)) return;
        utils.incrementMissionProgress(missionIds::capFactories);
        if (factoriesHeld.heldNow() < factoriesToCapture) {
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareFactoryProgress));
            return;
        }
        if (!decideVictory()) return;
        host.removeTrigger(BY_NAME(onFactoryCaptured));
        accomplishInPlay({missionIds::capFactories});
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareVictoryCutscene));
    }

    void onFactoryLost() {
        if (!isClosed(missionIds::capFactories)) utils.decrementMissionProgress(missionIds::capFactories);
    }

    void prepareFactoryProgress() { play(BY_NAME(showFactoryProgress)); }

    void showFactoryProgress() {
        if (isAccomplished(missionIds::capFactories)) return;
        utils.showMissionProgress(progressOf(missionIds::capFactories), Text::T_CAMP_L2_2_PRIMARY_COUNTER);
    }

    void prepareVictoryCutscene() { queueVictory(); }

    void playVictory() override {
        utils.startCutscene();
        say(Text::T_CAMP_L2_2_VICTORY_FLAVOR1, 4);
        say(Text::T_CAMP_L2_2_VICTORY_FLAVOR2, 5);
        say(Text::T_CAMP_L2_2_VICTORY_FLAVOR3, 6);
        say(Text::T_CAMP_L2_2_VICTORY_FLAVOR4, 3);
        utils.endCutscene();
    }
};

}  // namespace

DEFINE_MAP(Map_L2_2)

}  // namespace missions
