// The enemy blows the bridge: clear the near bank, repair it under fire, beat the squad sent to retake it.
// The mission is lost with the headquarters.
#include <cstdlib>

#include "foundation/mission_framework.h"
#include "mechanisms/Ledger.h"

namespace missions {
namespace {

// Objectives

namespace missionIds {
constexpr MissionId reachBridge{1};
constexpr MissionId destroyDefenders{2};
constexpr MissionId repairBridge{3};
constexpr MissionId destroyArty{4};
constexpr MissionId keepTanks{5};
constexpr MissionId useRadar{6};
constexpr MissionId destroyEnemy{7};
}  // namespace missionIds

constexpr MissionRow missions[] = {
    {missionIds::reachBridge, primary, Text::T_CAMP_L2_1_PRIMARY1, 50},
    {missionIds::destroyDefenders, primary, Text::T_CAMP_L2_1_PRIMARY2, 100},
    {missionIds::repairBridge, primary, Text::T_CAMP_L2_1_PRIMARY3, 125},
    {missionIds::destroyEnemy, primary, Text::T_CAMP_L2_1_PRIMARY5, 100},
    {missionIds::destroyArty, secondary, Text::T_CAMP_L2_1_PRIMARY4, 50},
    {missionIds::keepTanks, secondary, Text::T_CAMP_L2_1_SECONDARY1, 75},
    {missionIds::useRadar, secondary, Text::T_CAMP_L2_1_SECONDARY2, 50},
};

constexpr int attackWaveRespawnInterval = 4;  // rounds
constexpr int radarRadius = 4;                // columns plus rows

// The map's own units and places

constexpr UnitId bridgeId{0};
constexpr UnitId depotId{1};
constexpr UnitId heavyTanks[] = {{7}, {8}};
constexpr UnitId bridgeDefenseIds[] = {{14}, {15}, {16}, {17}, {18}, {19}, {20}};

constexpr Tile nearBank{9, 8}, farBank{13, 8}, engineerHideout{15, 10};
constexpr TileArea aroundTheNearBank{{8, 7}, {10, 9}};
constexpr TileArea ambushLine{{1, 11}, {9, 11}};
constexpr TileArea ambushDropZone{{0, 0}, {9, 11}};

// The engineers of both sides belong to it.
constexpr SquadId engineerSquad{0};

// The enemy's forces

namespace enemySquadIds {
constexpr SquadId bridgeDefense{1}, ambush{2}, arty1{3}, arty2{4}, villageDefense{5}, finalSquad{6};
constexpr SquadId attackWave{15};  // the first wave's; each further wave takes the next id
}  // namespace enemySquadIds

constexpr OrderRow openingOrders[] = {
    {enemySquadIds::bridgeDefense, AiOrder::DEFEND, {7, 6}, 3},
    {enemySquadIds::villageDefense, AiOrder::DEFEND, {17, 12}, 3},
};

constexpr ShortSpawnRow enemyAmbushUnits[] = {
    {Units::X_INFANTRY_MG, {0, 11}},
    {Units::X_TANK_DESTROYER, {0, 12}},
    {Units::X_INFANTRY_FLAME, {0, 13}},
    {Units::X_INFANTRY_MG, {0, 14}},
};

constexpr ShortSpawnRow bridgeAttackers1[] = {{Units::X_INFANTRY_MG, {6, 0}},
                                              {Units::X_TANK_DESTROYER, {7, 0}}};
constexpr ShortSpawnRow bridgeAttackers2[] = {
    {Units::X_INFANTRY_MG, {0, 5}}, {Units::X_INFANTRY_FLAME, {0, 6}}, {Units::X_TRUCK_MG, {0, 7}}};
constexpr ShortSpawnRow bridgeAttackers3[] = {{Units::X_INFANTRY_MG, {6, 0}}, {Units::X_TANK_HEAVY, {7, 0}}};
constexpr ShortSpawnRow bridgeAttackers4[] = {
    {Units::X_INFANTRY_MG, {0, 5}}, {Units::X_INFANTRY_AT, {0, 6}}, {Units::X_INFANTRY_SNIPER, {0, 7}}};

// In the order in which they come, over and over.
constexpr std::span<const ShortSpawnRow> attackWaves[] = {bridgeAttackers4, bridgeAttackers1,
                                                          bridgeAttackers2, bridgeAttackers3};

constexpr Tile artyPos[] = {{16, 14}, {16, 13}};
constexpr SquadId artySquads[] = {enemySquadIds::arty1, enemySquadIds::arty2};

constexpr ShortSpawnRow finalSquad[] = {
    {Units::X_TANK_MEDIUM, {16, 19}}, {Units::X_ARTILLERY_MORTAR, {17, 19}}, {Units::X_INFANTRY_MG, {16, 20}},
    {Units::X_INFANTRY_MG, {17, 20}}, {Units::X_INFANTRY_AT, {18, 18}},
};

constexpr int artyToDestroy = std::ssize(artyPos);
constexpr int enemiesToDestroy = std::ssize(finalSquad);

class Map_L2_1 final : public CampaignMission {
public:
    explicit Map_L2_1(ScriptManager& game)
        : CampaignMission(game, {.objectives = missions, .templateToProtect = Units::L_BUILDING_HQ}) {}

private:
    Stored<int> defendersToDestroy{*this, "defendersToDestroy", std::ssize(bridgeDefenseIds)};
    Stored<bool> spawnAttackers{*this, "spawnAttackers", false};
    Stored<int> lastAttackersSpawnedInRound{*this, "lastAttackersSpawnedInRound", 0};
    Stored<int> numberOfWavesSpawned{*this, "numberOfWavesSpawned", 0};
    Stored<bool> ambushTrigger{*this, "ambushTrigger", false};
    Stored<bool> nearBridgeTrigger{*this, "nearBridgeTrigger", false};
    Stored<bool> engineersCalled{*this, "engineersCalled", false};
    Stored<bool> bridgeBlown{*this, "bridgeBlown", false};
    Handover<Tile> reachedTile{*this, "reachedX", "reachedY"};
    // Each unit that an objective counts is lost once, whichever way: destroyed, taken prisoner, burnt out,
    // or gone down with what carried it.
    Ledger ledger{*this};
    LossCount bridgeDefenders{ledger, "bridgeDefendersLost", AI_ID, nullptr,
                              [this](Unit) { onDefenderLost(); }};
    LossCount riverGuns{ledger, "riverGunsLost", AI_ID, nullptr, [this](Unit) { onRiverGunLost(); }};
    LossCount finalAttackers{ledger, "finalAttackersLost", AI_ID, nullptr,
                             [this](Unit) { onFinalAttackerLost(); }};
    LossCount heavyTanksLost{ledger, "heavyTanksLost", PLAYER_ID,
                             [](Unit tank) { return contains(heavyTanks, tank.getId()); },
                             [this](Unit) { onHeavyTankLost(); }};

    // Start-up

    void setTriggers() override {
        ledger.setTriggers();
        host.addOnGameResumeTrigger(BY_NAME(loadValues));
        host.addOnTurnStartTrigger({AI_ID}, BY_NAME(onEnemyTurnStart));
        host.addOnUnitHasAttackedTrigger({AI_ID, Units::L_BUILDING_HQ}, BY_NAME(showAttackedWarning));
        host.addOnUnitDestroyedTrigger({PLAYER_ID, Units::L_BUILDING_HQ}, BY_NAME(transitionToFail));
        host.addOnUnitCapturedTrigger({AI_ID, Units::L_BUILDING_HQ}, BY_NAME(transitionToFail));

        utils.addOnEnterAreaTrigger(nearBank, 1, {PLAYER_ID}, StopUnit::yes,
                                    BY_NAME(startReachedBridgeCutscene));
        host.addOnUnitCreatedTrigger(PLAYER_ID, anyTemplate, BY_NAME(onUnitCreated));

        host.addOnUnitSightedTrigger({AI_ID}, true, BY_NAME(onEnemySighted));
        host.addOnUnitHasAttackedTrigger({anyPlayer}, BY_NAME(onEnemyHasAttacked));
        host.addOnUnitDestroyedTrigger({AI_ID}, BY_NAME(onEnemyDestroyed));
        watchTiles(ambushLine, {PLAYER_ID}, StopUnit::no, BY_NAME(enemyAmbushTriggered));

        host.addOnBridgeRepairTrigger({anyPlayer}, BY_NAME(onBridgeRepaired));
        for (const UnitId tank : heavyTanks) {
            host.addOnUnitDestroyedTrigger({PLAYER_ID, Units::L_TANK_HEAVY, tank},
                                           BY_NAME(onHeavyTankDestroyed));
        }
    }

    void setUpBoard() override {
        giveOrders(openingOrders);
        utils.setIsAttackable(bridgeId, false);

        // No rubber boats and no engineers yet, neither from the air nor from the depot.
        host.disableInteractionButton(InteractionButton::TRANSFORM);
        host.disableGlobalAbilityButton(GlobalAbility::PARATROOPER);
        host.enableGlobalAbilityButton(GlobalAbility::PARATROOPER_NO_ENGI);
        blockAbilities({GlobalAbility::BLIMB});
        host.removeReinforcementsFromBase(depotId, Units::L_INFANTRY_ENGINEER);
        host.gainGold(PLAYER_ID, 1200);
        bridgeDefenders.enlistSquad(enemySquadIds::bridgeDefense);
    }

    // Intro

    void playIntro() override {
        utils.startCutscene();
        say(Text::T_CAMP_L2_1_INTRO_FLAVOR1, 6);
        showTheBridge();
        showTheHeavyTanks();
        say(Text::T_SUBTITLE_INTRO_END_1, 2);
        utils.endCutscene();
    }

    void showTheBridge() {
        host.displaySubtitle(Text::T_CAMP_L2_1_INTRO_FLAVOR2);
        utils.antiRush();
        panTo({11, 8}, 5);
        utils.hideDialogue();

        host.displaySubtitle(Text::T_CAMP_L2_3_INTRO_FLAVOR2);  // why there are no rubber boats
        utils.antiRush();
        liftFog({11, 8}, 2);
        host.wait(3);
        restoreFog({11, 8}, 2);
        utils.antiRush();
        utils.hideDialogue();
    }

    void showTheHeavyTanks() {
        host.displaySubtitle(Text::T_CAMP_L2_1_INTRO_FLAVOR3);
        panTo({3, 19}, 5);
        utils.antiRush();
        utils.hideDialogue();

        host.displaySubtitle(Text::T_CAMP_L2_1_INTRO_FLAVOR4);
        host.wait(1);
        host.showMarkerAt({4, 18});
        host.showMarkerAt({4, 19});
        host.wait(4);
        host.removeAllMarkers();
        utils.antiRush();
        utils.hideDialogue();
    }

    void startTheMission() override {
        openMission(missionIds::reachBridge);
        openMission(missionIds::keepTanks);
        utils.setMissionProgress(missionIds::destroyDefenders, 0, defendersToDestroy);
        utils.setMissionProgress(missionIds::destroyArty, 0, artyToDestroy);
        utils.setMissionProgress(missionIds::destroyEnemy, 0, enemiesToDestroy);
    }

    // Throughout the mission

    // Paratroopers do not enter the tile that they land on, and may come down behind the ambush line.
    void onUnitCreated(Unit unit) {
        const Tile tile = unit.getTile();
        if (aroundTheNearBank.contains(tile)) {
            if (!nearBridgeTrigger) startReachedBridgeCutscene(tile, PLAYER_ID, unit.getTemplateId());
        } else if (ambushDropZone.contains(tile) && !ambushTrigger) {
            enemyAmbushTriggered(tile, PLAYER_ID, unit.getTemplateId());
        }
    }

    // The ledger counts the enemy's losses; the game reports his destroyed units here too.
    void onEnemyDestroyed() {}

    // A heavy tank is lost when it is destroyed, taken, or goes down with what carried it.
    void onHeavyTankLost() {
        if (isClosed(missionIds::keepTanks)) return;
        host.removeTrigger(BY_NAME(onHeavyTankDestroyed));
        failInPlay({missionIds::keepTanks});
    }

    // The ledger hears the loss of a heavy tank, this one only its destruction.
    void onHeavyTankDestroyed() {}

    // The ambush on the way. Its units have to be beaten like the bridge's defenders.

    void enemyAmbushTriggered(Tile, PlayerId, Units kind) {
        if (kind == Units::L_PLANE_SCOUT) return;
        host.removeTrigger(BY_NAME(enemyAmbushTriggered));
        ambushTrigger = true;
        host.runForPlayer(AI_ID, BY_NAME(spawnEnemyAmbush));
    }

    void spawnEnemyAmbush() {
        for (const ShortSpawnRow& row : enemyAmbushUnits) {
            bridgeDefenders.enlist(utils.spawnUnitFromShortTable(AI_ID, enemySquadIds::ambush, row));
        }
        defendersToDestroy += std::ssize(enemyAmbushUnits);
        // Defenders beaten before it came stay beaten: the ambush is no more of that objective.
        if (!isClosed(missionIds::destroyDefenders)) {
            host.setMaxMissionProgress(missionIds::destroyDefenders, defendersToDestroy);
        }
        order(enemySquadIds::ambush, AiOrder::ATTACK, {6, 8}, 4,
              {FLAG_SEARCH_AREA_AFTER_ATTACK, FLAG_KILL_ALL_AT_WAY});
        order(enemySquadIds::ambush, AiOrder::DEFEND, {6, 8}, 3);
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareAmbushCutscene));
    }

    void prepareAmbushCutscene() { play(BY_NAME(startAmbushCutscene)); }

    void startAmbushCutscene() {
        utils.startCutscene();
        say(Text::T_CAMP_L2_1_PRIMARY2_FLAVOR4, 3);
        say(Text::T_CAMP_L2_1_PRIMARY2_FLAVOR5, 3);
        utils.endCutscene();
        openMissionWithPause(missionIds::destroyDefenders);
    }

    // The bridge's defenders

    void onEnemySighted(Unit /*seer*/, Unit sighted) { checkForFirstContact(sighted); }

    void onEnemyHasAttacked(const Attack& attack) {
        if (attack.isAoe && attack.unitsHit.count() == 0) return;
        if (attack.attacker.getPlayerId() == AI_ID) {
            checkForFirstContact(attack.attacker);
        } else if (attack.defender) {
            checkForFirstContact(*attack.defender);
        }
    }

    void checkForFirstContact(Unit enemy) {
        if (enemy.getSquadId() != enemySquadIds::bridgeDefense) return;
        host.removeTrigger(BY_NAME(onEnemyHasAttacked));
        host.removeTrigger(BY_NAME(onEnemySighted));
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareClearBridgeCutscene));
    }

    void prepareClearBridgeCutscene() { play(BY_NAME(startClearbridgeCutscene)); }

    void startClearbridgeCutscene() {
        utils.startCutscene();
        say(Text::T_CAMP_L2_1_PRIMARY2_FLAVOR1, 4);
        say(Text::T_CAMP_L2_1_PRIMARY2_FLAVOR2, 3);
        utils.endCutscene();
        openMissionWithPause(missionIds::destroyDefenders);
    }

    // Each loss counts whether or not its objective is open; below the target the counter shows it, and the
    // loss that reaches the target is told so.
    bool reachesItsTarget(MissionId objective, const LossCount& losses, int target,
                          Callback<> prepareCounter) {
        if (isClosed(objective)) return false;
        utils.incrementMissionProgress(objective);
        if (losses.lostSoFar() >= target) return true;
        host.runForPlayer(PLAYER_ID, prepareCounter);
        return false;
    }

    // The one that reaches the target closes it.
    void onDefenderLost() {
        const MissionId objective = missionIds::destroyDefenders;
        if (!reachesItsTarget(objective, bridgeDefenders, defendersToDestroy,
                              BY_NAME(prepareDestroyDefenderseProgress))) {
            return;
        }
        accomplishInPlay({missionIds::destroyDefenders});
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareDefendersBeatenCutscene));
    }

    void prepareDestroyDefenderseProgress() { play(BY_NAME(showDestroyDefendersProgress)); }

    void showDestroyDefendersProgress() {
        const int destroyed = progressOf(missionIds::destroyDefenders);
        // The last one has a cutscene of its own.
        if (destroyed >= defendersToDestroy || isClosed(missionIds::destroyDefenders)) return;
        utils.showMissionProgressTwoVar(destroyed, defendersToDestroy, Text::T_CAMP_L2_1_PRIMARY2_COUNTER);
    }

    void prepareDefendersBeatenCutscene() { play(BY_NAME(showDefendersBeaten)); }

    // Read as it is shown: the bridge may have been reached meanwhile, and then its blast, still to come,
    // brings the engineers.
    void showDefendersBeaten() {
        utils.startCutscene();
        say(Text::T_SUBTITLE_PRAISE_1, 3);
        if (bridgeBlown) {
            repairBridgeCutsceneContent();
            return;
        }
        if (!isAccomplished(missionIds::reachBridge)) say(Text::T_CAMP_L2_1_PRIMARY2_FLAVOR3, 5);
        utils.endCutscene();
    }

    // The bridge is blown in the player's face

    void startReachedBridgeCutscene(Tile reached, PlayerId, Units kind) {
        if (kind == Units::L_PLANE_SCOUT) return;
        host.removeTrigger(BY_NAME(startReachedBridgeCutscene));
        nearBridgeTrigger = true;
        reachedTile = reached;
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareBridgeBlastCutscene));
        accomplishInPlay({missionIds::reachBridge});
    }

    void prepareBridgeBlastCutscene() { play(BY_NAME(playBridgeBlastCutscene)); }

    // Whichever comes second, the blast or the last defender's fall, brings the engineers.
    void playBridgeBlastCutscene() {
        const UnitId engineer = spawn(AI_ID, Units::X_INFANTRY_ENGINEER, engineerHideout, engineerSquad);
        utils.startCutscene();
        blowTheBridge(engineer);
        bridgeBlown = true;
        panTo(reachedTile, 2);
        utils.antiRush();
        utils.hideDialogue();
        host.removeUnitEx(engineer, false);

        if (isAccomplished(missionIds::destroyDefenders)) {
            repairBridgeCutsceneContent();
        } else {
            say(Text::T_CAMP_L2_1_PRIMARY3_FLAVOR2, 5);
            utils.endCutscene();
        }
    }

    void blowTheBridge(UnitId engineer) {
        panTo(farBank, 2);
        liftFog({12, 8}, 3);
        host.moveUnitEx(engineer, farBank);
        utils.antiRush();
        host.detonateBridge(engineer, bridgeId, Wait::no);
        host.displaySubtitle(Text::T_CAMP_L2_1_PRIMARY3_FLAVOR1);
        host.wait(3);
        host.moveUnitEx(engineer, engineerHideout, Wait::no);
        restoreFog({12, 8}, 3);
        utils.antiRush();
    }

    // The repair, under waves of attackers

    // Ends the cutscene of whichever came second: the blast or the last defender's fall.
    void repairBridgeCutsceneContent() {
        if (engineersCalled) {
            utils.endCutscene();
            return;
        }
        engineersCalled = true;

        host.displaySubtitle(Text::T_CAMP_L2_1_PRIMARY3_FLAVOR3);
        panTo({5, 20}, 5);
        host.displaySubtitle(Text::T_CAMP_L2_1_PRIMARY3_FLAVOR4);
        host.wait(2);
        host.spawnUnits(PLAYER_ID, Units::L_INFANTRY_ENGINEER, {5, 20}, engineerSquad, 2);
        host.addReinforcementsToBase(depotId, Units::L_INFANTRY_ENGINEER);
        host.disableGlobalAbilityButton(GlobalAbility::PARATROOPER_NO_ENGI);
        host.enableGlobalAbilityButton(GlobalAbility::PARATROOPER);
        utils.hideDialogue();
        utils.endCutscene();
        spawnAttackers = true;
        openMissionWithPause(missionIds::repairBridge);
        // Someone may have mended it before the engineers came.
        if (isBridgeWhole()) completeTheRepair();
    }

    void onEnemyTurnStart() {
        const int round = host.getCurrentRound();
        if (!spawnAttackers || round < lastAttackersSpawnedInRound + attackWaveRespawnInterval) return;

        const int wave = numberOfWavesSpawned;
        const SquadId squad = enemySquadIds::attackWave + wave;
        spawnAll(AI_ID, squad, attackWaves[wave % std::ssize(attackWaves)]);
        utils.attackOrder(squad, {7, 8}, 3);
        ++numberOfWavesSpawned;
        lastAttackersSpawnedInRound = round;
    }

    // The repair counts from the engineers' arrival, when the bridge has been blown and its defenders beaten.
    void onBridgeRepaired(Unit /*engineer*/, Unit bridge) {
        if (!isInProgress(missionIds::repairBridge)) return;
        if (isNotStarted(missionIds::destroyArty)) host.runForPlayer(AI_ID, BY_NAME(artyAttack));
        if (bridge.getHealth() >= bridgeMaxHp) completeTheRepair();
    }

    bool isBridgeWhole() const {
        const auto bridge = host.getUnitById(bridgeId);
        return bridge && bridge->getHealth() >= bridgeMaxHp;
    }

    void completeTheRepair() {
        host.removeTrigger(BY_NAME(onBridgeRepaired));
        host.disableInteractionButton(InteractionButton::DETONATE_BRIDGE);
        spawnAttackers = false;
        sendTheFinalSquad();
        accomplishInPlay({missionIds::repairBridge});
    }

    // The guns across the river open up in the round after the first repair step.

    void artyAttack() { host.runForPlayer(PLAYER_ID, BY_NAME(prepareCrossRiverCutscene)); }

    void prepareCrossRiverCutscene() { play(BY_NAME(startCrossRiverCutscene)); }

    void startCrossRiverCutscene() {
        // Every repair step asks for the guns until they have been shown; they come once.
        if (!isNotStarted(missionIds::destroyArty)) return;

        const auto target = host.getUnitAt(nearBank);
        const UnitId guns[] = {spawn(AI_ID, Units::X_ARTILLERY_EXTRARANGE, artyPos[0], enemySquadIds::arty1),
                               spawn(AI_ID, Units::X_ARTILLERY_EXTRARANGE, artyPos[1], enemySquadIds::arty2)};
        for (const UnitId gun : guns) riverGuns.enlist(gun);

        utils.startCutscene();
        startPanTo(nearBank, 3);
        say(Text::T_CAMP_L2_1_PRIMARY4_FLAVOR1, 3);
        if (target && !host.hasSmoke(nearBank)) fireSalvo(guns, target->getId());
        showTheGuns();
        utils.endCutscene();

        utils.disablePlayerInteraction();
        startTheArtilleryDuel();
        utils.enablePlayerInteraction();
    }

    void fireSalvo(std::span<const UnitId> guns, UnitId target) {
        for (const UnitId gun : guns) {
            if (host.getUnitById(target)) host.attackUnitEx(gun, target);
        }
        utils.antiRush();
    }

    void showTheGuns() {
        host.displaySubtitle(Text::T_CAMP_L2_1_PRIMARY4_FLAVOR2);
        panTo({16, 12}, 5);
        utils.antiRush();
        utils.hideDialogue();
        say(Text::T_CAMP_L2_1_PRIMARY4_FLAVOR3, 4);
        host.displaySubtitle(Text::T_CAMP_L2_1_PRIMARY4_FLAVOR4);
        panTo(nearBank, 5);
        utils.antiRush();
        utils.hideDialogue();
    }

    // The player gets gold and rubber boats to reach the guns; the guns go for the engineers.
    void startTheArtilleryDuel() {
        host.gainGold(PLAYER_ID, 500);
        openMission(missionIds::destroyArty);
        openMission(missionIds::useRadar);
        host.addOnRadarTrigger(GlobalAbility::RADAR, PLAYER_ID, BY_NAME(onRadarUsed));
        host.enableInteractionButton(InteractionButton::TRANSFORM);
        for (const SquadId squad : artySquads) {
            order(squad, AiOrder::DEFEND, {8, 8}, 2, {FLAG_ONLY_ATTACK_IN_AREA, FLAG_CONTINUE_TO_ATTACK});
        }
        host.setAiAttackPriority(Units::L_INFANTRY_ENGINEER, 10);
    }

    void onRadarUsed(Tile centre, bool enemiesDetected) {
        const auto isSwept = [centre](Tile gun) {
            return std::abs(gun.x - centre.x) + std::abs(gun.y - centre.y) <= radarRadius;
        };
        if (!enemiesDetected || std::ranges::none_of(artyPos, isSwept)) return;
        host.removeTrigger(BY_NAME(onRadarUsed));
        accomplishInPlay({missionIds::useRadar});
    }

    void onRiverGunLost() {
        if (!reachesItsTarget(missionIds::destroyArty, riverGuns, artyToDestroy,
                              BY_NAME(prepareDestroyArtyProgress))) {
            return;
        }
        accomplishInPlay({missionIds::destroyArty});
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareRiverGunsPraise));
    }

    void prepareDestroyArtyProgress() { play(BY_NAME(showDestroyArtyProgress)); }

    void showDestroyArtyProgress() {
        const int destroyed = progressOf(missionIds::destroyArty);
        if (destroyed >= artyToDestroy || isClosed(missionIds::destroyArty)) return;
        utils.showMissionProgress(destroyed, Text::T_CAMP_L2_1_PRIMARY4_COUNTER);
    }

    void prepareRiverGunsPraise() { play(BY_NAME(showRiverGunsPraise)); }

    void showRiverGunsPraise() { say(Text::T_SUBTITLE_PRAISE_2, 4); }

    // The last squad, and victory

    void sendTheFinalSquad() {
        for (const ShortSpawnRow& row : finalSquad) {
            finalAttackers.enlist(utils.spawnUnitFromShortTable(AI_ID, enemySquadIds::finalSquad, row));
        }
        utils.attackOrder(enemySquadIds::finalSquad, farBank, 3);
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareFinalSquadCutscene));
    }

    void prepareFinalSquadCutscene() { play(BY_NAME(showTheFinalSquad)); }

    void showTheFinalSquad() {
        utils.startCutscene();
        host.displaySubtitle(Text::T_MISSION_REINFORCEMENTS_ENEMY);
        panTo({16, 19}, 3);
        liftFog({16, 19}, 2);
        host.displaySubtitle(Text::T_CAMP_L2_1_PRIMARY5_FLAVOR1);
        host.wait(2);
        restoreFog({16, 19}, 2);
        panTo(farBank, 3);
        utils.hideDialogue();
        utils.endCutscene();
        openMissionWithPause(missionIds::destroyEnemy);
    }

    // The last of the squad wins, and from then on no defeat can come. The victory is shown in the player's
    // turn, after what was queued before it; the queue holds input for the popup meanwhile.
    void onFinalAttackerLost() {
        const MissionId objective = missionIds::destroyEnemy;
        if (!reachesItsTarget(objective, finalAttackers, enemiesToDestroy,
                              BY_NAME(prepareDestroyEnemyProgress)) ||
            !decideVictory()) {
            return;
        }
        accomplishInPlay({missionIds::destroyEnemy});
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareVictoryCutscene));
    }

    void prepareDestroyEnemyProgress() { play(BY_NAME(showDestroyEnemyProgress)); }

    void showDestroyEnemyProgress() {
        const int destroyed = progressOf(missionIds::destroyEnemy);
        if (destroyed >= enemiesToDestroy || isClosed(missionIds::destroyEnemy)) return;
        utils.showMissionProgress(destroyed, Text::T_CAMP_L2_1_PRIMARY5_COUNTER);
    }

    void prepareVictoryCutscene() { queueVictory(); }

    void playVictory() override {
        utils.startCutscene();
        say(Text::T_CAMP_L2_1_VICTORY_FLAVOR1, 3);
        say(Text::T_CAMP_L2_1_VICTORY_FLAVOR2, 4);
        say(Text::T_CAMP_L2_1_VICTORY_FLAVOR3, 3);
        utils.endCutscene();
    }

    // A tank lost once the victory was decided has not been kept either.
    void closeObjectives() override {
        if (heavyTanksLost.lostSoFar() == 0) {
            utils.missionCheckerAccomplish(missionIds::keepTanks);
        } else if (isInProgress(missionIds::keepTanks)) {
            failMission(missionIds::keepTanks);
        }
    }
};

}  // namespace

DEFINE_MAP(Map_L2_1)

}  // namespace missions
