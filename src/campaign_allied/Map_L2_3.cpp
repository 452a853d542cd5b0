// Take the bridge and hold it against the waves, capture the enemy's headquarters, destroy the artillery.
// The mission is lost with the bridge once it is the player's, or with the last unit.
#include "foundation/mission_framework.h"
#include "mechanisms/Ledger.h"

namespace missions {
namespace {

// Objectives

namespace missionIds {
constexpr MissionId capBridge{1};
constexpr MissionId defBridge{2};
constexpr MissionId capHq{3};
constexpr MissionId getFactory{4};
constexpr MissionId getOutpost{5};
constexpr MissionId destroyArty{6};
constexpr MissionId useScout{7};
}  // namespace missionIds

constexpr MissionRow missions[] = {
    {missionIds::capBridge, primary, Text::T_CAMP_L2_3_PRIMARY1, 100},
    {missionIds::defBridge, primary, Text::T_CAMP_L2_3_PRIMARY2, 100},
    {missionIds::capHq, primary, Text::T_MISSION_CAP_BASE, 100},
    {missionIds::destroyArty, primary, Text::T_CAMP_L2_3_PRIMARY4, 100},
    {missionIds::getFactory, secondary, Text::T_MISSION_CAP_DESTROY_FACTORY, 50},
    {missionIds::getOutpost, secondary, Text::T_MISSION_CAP_DESTROY_OUTPOST, 50},
    {missionIds::useScout, secondary, Text::T_CAMP_L2_3_SECONDARY3, 50},
};

constexpr int attackWaveRespawnInterval = 4;  // rounds
constexpr int firstWaveHeadStart = 2;         // rounds of that interval that the first wave skips

// The map's own units and places

constexpr UnitId bridgeId{16};
constexpr UnitId hqId{12};
constexpr UnitId outpostId{2};
constexpr UnitId factoryId{13};
constexpr std::array<UnitId, 4> artyIds{{{6}, {5}, {4}, {3}}};
constexpr int artyToDestroy = artyIds.size();

constexpr Tile bridgeTile{8, 18};
constexpr Tile hqTile{17, 3};
constexpr Tile outpostTile{11, 23};
constexpr Tile factoryTile{16, 31};
constexpr Tile artyTile{6, 31};
constexpr Tile shelledVillage{11, 24};
constexpr TileArea scoutArea{{3, 28}, {9, 33}};

// The enemy's forces

namespace enemySquadIds {
constexpr SquadId firstAttackers{1};
constexpr SquadId bridge{2}, bridgeVanguard{3};
constexpr SquadId outpost{4}, factory{5}, hq{6};
constexpr SquadId eastVillage{7}, seVillage{8}, eastForest{9};
constexpr SquadId arty1{10}, arty2{11};  // the howitzers
constexpr SquadId arty3{12};             // the anti-aircraft gun
constexpr SquadId arty4{13};             // the mortar
constexpr SquadId mg1{14}, mg2{15}, mg3{16}, mg4{17};
constexpr SquadId attackWave{19};  // the first wave; each further one takes the next id
}  // namespace enemySquadIds

constexpr OrderRow openingOrders[] = {
    {enemySquadIds::hq, AiOrder::DEFEND, hqId, 3, {FLAG_IS_IMPORTANT}},
    {enemySquadIds::hq, AiOrder::DEFEND, hqTile, 3},
    {enemySquadIds::outpost, AiOrder::DEFEND, outpostId, 3},
    {enemySquadIds::outpost, AiOrder::DEFEND, outpostTile, 3},
    {enemySquadIds::factory, AiOrder::DEFEND, factoryId, 3},
    {enemySquadIds::factory, AiOrder::DEFEND, factoryTile, 3},
    {enemySquadIds::bridge, AiOrder::DEFEND, {5, 15}, 3},
    {enemySquadIds::bridgeVanguard, AiOrder::DEFEND, {4, 12}, 2},
    {enemySquadIds::eastVillage, AiOrder::DEFEND, {16, 17}, 2},
    {enemySquadIds::seVillage, AiOrder::DEFEND, {18, 10}, 2},
    {enemySquadIds::eastForest, AiOrder::DEFEND, {18, 13}, 1},
    {enemySquadIds::mg1, AiOrder::DEFEND, {6, 13}, 3},
    {enemySquadIds::mg2, AiOrder::DEFEND, {14, 13}, 3},
    {enemySquadIds::mg3, AiOrder::DEFEND, {12, 31}, 3},
    {enemySquadIds::mg4, AiOrder::DEFEND, {13, 28}, 3},
};

constexpr Units gunKinds[] = {Units::X_ARTILLERY_MORTAR, Units::X_ARTILLERY_EXTRARANGE,
                              Units::X_ARTILLERY_AA};

constexpr bool isGun(Units kind) { return contains(gunKinds, kind); }

constexpr OrderFlags keepShelling{FLAG_ONLY_ATTACK_IN_AREA, FLAG_CONTINUE_TO_ATTACK};
constexpr OrderFlags stormTheBridge{FLAG_KILL_ALL_AT_WAY, FLAG_CAPTURE, FLAG_CONTINUE_TO_ATTACK};

// The guns wait for these until the player has the bridge.
constexpr OrderRow artyOrders[] = {
    {enemySquadIds::arty1, AiOrder::ATTACK, shelledVillage, 4, keepShelling},
    {enemySquadIds::arty2, AiOrder::ATTACK, shelledVillage, 4, keepShelling},
    {enemySquadIds::arty3, AiOrder::DEFEND, artyTile, 4},
    {enemySquadIds::arty4, AiOrder::DEFEND, {7, 30}, 5},
};

constexpr ShortSpawnRow bridgeAttackers1[] = {
    {Units::X_INFANTRY_MG, {4, 0}},
    {Units::X_INFANTRY_AT, {6, 0}},
    {Units::X_TANK_MEDIUM, {5, 0}},
};

constexpr ShortSpawnRow bridgeAttackers2[] = {
    {Units::X_INFANTRY_MG, {4, 0}},
    {Units::X_TANK_DESTROYER, {6, 0}},
    {Units::X_INFANTRY_FLAME, {5, 0}},
    {Units::X_TRUCK_MG, {7, 0}},
};

constexpr ShortSpawnRow bridgeAttackers3[] = {
    {Units::X_INFANTRY_MG, {4, 0}},
    {Units::X_TANK_HEAVY, {5, 0}},
};

constexpr ShortSpawnRow bridgeAttackers4[] = {
    {Units::X_INFANTRY_MG, {4, 0}},
    {Units::X_INFANTRY_AT, {5, 0}},
    {Units::X_INFANTRY_AT, {6, 0}},
    {Units::X_INFANTRY_SNIPER, {7, 0}},
};

// The waves come in this order, over and over.
constexpr std::span<const ShortSpawnRow> waveCycle[] = {bridgeAttackers4, bridgeAttackers1, bridgeAttackers2,
                                                        bridgeAttackers3};

class Map_L2_3 final : public CampaignMission {
public:
    explicit Map_L2_3(ScriptManager& game)
        : CampaignMission(game, {.objectives = missions, .templateToProtect = Units::N_BRIDGE_L}) {}

private:
    Stored<bool> spawnAttackers{*this, "spawnAttackers", false};
    Stored<int> lastAttackersSpawnedInRound{*this, "lastAttackersSpawnedInRound", 0};
    Stored<int> numberOfWavesSpawned{*this, "numberOfWavesSpawned", 0};
    Handover<Tile> defenderTile{*this, "defenderX", "defenderY"};
    Handover<SquadId> bridgeCapturer{*this, "bridgeCapturer"};
    Handover<Tile> capturerTile{*this, "capturerX", "capturerY"};
    Stored<bool> bridgeTakenOnce{*this, "bridgeTakenOnce", false};
    // Who holds the bridge, as last heard. It changes hands taken, as a wreck too, or repaired whole, which
    // hands it to whoever made it whole.
    Stored<PlayerId> bridgeHolder{*this, "bridgeHolder", nobody};
    Stored<bool> enemyHasTakenTheBridge{*this, "enemyHasTakenTheBridge", false};
    Ledger ledger{*this};
    // Each gun of the artillery's squads counts once, whichever way it is lost: destroyed, taken over, or
    // gone down with what carried it. Whatever else stands in those squads is no gun.
    LossCount guns{ledger, "gunsLost", AI_ID, nullptr, [this](Unit) { onGunLost(); }};

    // Start-up

    void setTriggers() override {
        ledger.setTriggers();
        host.addOnGameResumeTrigger(BY_NAME(loadValues));
        host.addOnUnitHasAttackedTrigger({AI_ID, Units::N_BRIDGE_L}, BY_NAME(showAttackedWarning));
        host.addOnUnitDestroyedTrigger({PLAYER_ID, Units::N_BRIDGE_L}, BY_NAME(transitionToFail));
        host.addOnUnitCapturedTrigger({PLAYER_ID, Units::N_BRIDGE_L}, BY_NAME(onBridgeCaptured));
        host.addOnUnitCapturedTrigger({AI_ID, Units::N_BRIDGE_L}, BY_NAME(enemyCapturedBridge));
        host.addOnBridgeRepairTrigger({anyPlayer, Units::N_BRIDGE_L}, BY_NAME(onBridgeRepaired));
        // The player's last unit may also be taken, or burnt out of its bunker.
        host.addOnUnitDestroyedTrigger({PLAYER_ID}, BY_NAME(checkForEnd));
        host.addOnUnitCapturedTrigger({AI_ID}, BY_NAME(checkForEnd));
        host.addOnBunkerClearedTrigger({PLAYER_ID}, BY_NAME(checkForEnd));

        host.addOnUnitCapturedTrigger({PLAYER_ID, Units::X_BUILDING_HQ, hqId}, BY_NAME(onHqCaptured));
        host.addOnUnitCapturedTrigger({PLAYER_ID, Units::X_BUILDING_HQ, outpostId}, BY_NAME(onOutpostGotten));
        host.addOnUnitDestroyedTrigger({AI_ID, Units::X_BUILDING_HQ, outpostId}, BY_NAME(onOutpostGotten));
        host.addOnUnitCapturedTrigger({PLAYER_ID, Units::N_BUILDING_TANKFACTORY}, BY_NAME(onFactoryGotten));
        host.addOnUnitDestroyedTrigger({AI_ID, Units::N_BUILDING_TANKFACTORY}, BY_NAME(onFactoryGotten));

        for (const Units gun : {Units::X_ARTILLERY_MORTAR, Units::X_ARTILLERY_EXTRARANGE}) {
            host.addOnUnitHasAttackedTrigger({AI_ID, gun}, BY_NAME(onArtyAttacked));
        }
        for (const Units gun : gunKinds) {
            host.addOnUnitDestroyedTrigger({AI_ID, gun}, BY_NAME(onArtyDestroyed));
        }

        host.addOnTurnStartTrigger({AI_ID}, BY_NAME(onEnemyTurnStart));
        host.addOnOrderDefendRetreatTrigger(BY_NAME(callForSupport));
    }

    void setUpBoard() override {
        giveOrders(openingOrders);
        utils.attackOrder(enemySquadIds::firstAttackers, {4, 3}, 3);
        host.disableInteractionButton(InteractionButton::TRANSFORM);
        host.disableInteractionButton(InteractionButton::DETONATE_BRIDGE);
        utils.setIsAttackable(bridgeId, false);
        utils.setIsAttackable(hqId, false);
        if (const auto bridge = host.getUnitById(bridgeId)) bridgeHolder = bridge->getPlayerId();
        host.gainGold(PLAYER_ID, 1500);
        for (SquadId squad = enemySquadIds::arty1; squad <= enemySquadIds::arty4; squad = squad + 1) {
            for (const Unit unit : host.getSquadUnits(squad)) {
                if (isGun(unit.getTemplateId())) guns.enlist(unit.getId());
            }
        }
    }

    // Intro

    void playIntro() override {
        utils.startCutscene();
        showBuilding(Text::T_CAMP_L2_3_INTRO_FLAVOR1, hqTile, 5, 3);
        sayWhilePanning(Text::T_CAMP_L2_3_INTRO_FLAVOR2, bridgeTile, 5);

        host.displaySubtitle(Text::T_CAMP_L2_3_INTRO_FLAVOR3);
        utils.antiRush();
        liftFog(bridgeTile, 2);
        host.wait(3);
        restoreFog(bridgeTile, 2);
        utils.antiRush();
        utils.hideDialogue();

        startPanTo({4, 3}, 4);
        utils.antiRush();
        say(Text::T_SUBTITLE_INTRO_END_1, 3);
        utils.endCutscene();
    }

    void showBuilding(TextKey text, Tile tile, double panSeconds, double markSeconds) {
        host.displaySubtitle(text);
        panTo(tile, panSeconds);
        utils.markUnit(tile, 1, markSeconds);
        utils.hideDialogue();
    }

    void startTheMission() override {
        openMission(missionIds::capBridge);
        openMission(missionIds::capHq);
        utils.setMissionProgress(missionIds::destroyArty, 0, artyToDestroy);
    }

    // The bridge may have changed hands. Who holds it is settled at once; the cutscenes only tell of it.
    void bridgeChangesHands(Unit taker, Unit bridge) {
        const PlayerId holder = bridge.getPlayerId();
        if (holder == bridgeHolder || (holder != PLAYER_ID && holder != AI_ID)) return;
        bridgeHolder = holder;
        if (holder == PLAYER_ID) return onBridgeGained(taker);
        enemyTakesTheBridge(taker);
    }

    // A repair that makes the bridge whole hands it to the repairer.
    void onBridgeRepaired(Unit engineer, Unit bridge) {
        if (bridge.getHealth() >= bridgeMaxHp) bridgeChangesHands(engineer, bridge);
    }

    // The bridge comes into the player's hands. The first time wakes the guns and starts the waves; after the
    // computer has taken it, it is retaken. What it decides is decided at once.
    void onBridgeGained(Unit taker) {
        if (!bridgeTakenOnce) takeTheBridgeFirst(taker);
        if (enemyHasTakenTheBridge && !areGunsAndHqDone()) sendTheWavesAgain();
        enemyHasTakenTheBridge = false;
        const bool wins = decidesTheVictory(missionIds::capBridge);
        if (!isAccomplished(missionIds::capBridge)) accomplishInPlay({missionIds::capBridge});
        if (wins) host.runForPlayer(PLAYER_ID, BY_NAME(prepareVictoryCutscene));
    }

    void takeTheBridgeFirst(Unit taker) {
        bridgeTakenOnce = true;
        lockMovement(artyIds.back());
        giveOrders(artyOrders);
        openMission(missionIds::getOutpost);
        openMission(missionIds::getFactory);
        spawnAttackers = true;
        lastAttackersSpawnedInRound = host.getCurrentRound() - firstWaveHeadStart;
        // The cutscene goes back to the unit that took it, or repaired it whole.
        capturerTile = taker.getTile();
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareFarBankCutscene));
    }

    void onBridgeCaptured(Unit capturer, Unit bridge) {
        host.removeTrigger(BY_NAME(onBridgeCaptured));
        bridgeChangesHands(capturer, bridge);
    }

    void prepareFarBankCutscene() { play(BY_NAME(showTheFarBank)); }

    void showTheFarBank() {
        utils.startCutscene();
        say(Text::T_SUBTITLE_PRAISE_2, 3);
        showBuilding(Text::T_CAMP_L2_3_PRIMARY1_FLAVOR1, outpostTile, 4, 2);
        showBuilding(Text::T_CAMP_L2_3_PRIMARY1_FLAVOR2, factoryTile, 6, 2);
        sayWhilePanning(Text::T_CAMP_L2_3_PRIMARY1_FLAVOR3, capturerTile, 5);
        utils.endCutscene();
    }

    // Waves, for as long as the player holds the bridge

    void onEnemyTurnStart(PlayerId /*player*/, int /*turn*/, int round) {
        // The village that the howitzers shell stays in view from here on.
        if (round == 1) liftFog(shelledVillage, 3);
        if (spawnAttackers && lastAttackersSpawnedInRound + attackWaveRespawnInterval <= round) spawnWave();
    }

    SquadId nextWaveSquad() const { return enemySquadIds::attackWave + numberOfWavesSpawned; }

    void spawnWave() {
        const SquadId squad = nextWaveSquad();
        spawnAll(AI_ID, squad, waveCycle[numberOfWavesSpawned % std::ssize(waveCycle)]);
        order(squad, AiOrder::ATTACK, bridgeId, 2, stormTheBridge);
        if (numberOfWavesSpawned == 0) host.runForPlayer(PLAYER_ID, BY_NAME(enemyReinforcements));
        ++numberOfWavesSpawned;
        lastAttackersSpawnedInRound = host.getCurrentRound();
    }

    void enemyReinforcements() { play(BY_NAME(playReinforcementCutscene)); }

    void playReinforcementCutscene() {
        utils.startCutscene();
        host.displaySubtitle(Text::T_MISSION_REINFORCEMENTS_ENEMY);
        panTo({5, 4}, 5);
        liftFog({5, 4}, 2);
        say(Text::T_CAMP_L2_3_PRIMARY2_FLAVOR1, 5);
        restoreFog({5, 4}, 2);
        panTo(bridgeTile, 5);
        utils.endCutscene();
        openMissionWithPause(missionIds::defBridge);
    }

    // The bridge is lost and retaken, any number of times.

    void enemyCapturedBridge(Unit capturingUnit, Unit bridge) { bridgeChangesHands(capturingUnit, bridge); }

    void enemyTakesTheBridge(Unit taker) {
        host.removeTrigger(BY_NAME(enemyCapturedBridge));
        // Once the mission is won or lost, the bridge changes nothing.
        if (isDecided()) return;
        bridgeCapturer = taker.getSquadId();
        spawnAttackers = false;
        enemyHasTakenTheBridge = true;
        // The bridge is to be taken again.
        if (isAccomplished(missionIds::capBridge)) settleInPlay({missionIds::capBridge}, IN_PROGRESS);
        redirectAttackers(AiOrder::DEFEND, 2);
        host.addOnUnitCapturedTrigger({PLAYER_ID, Units::N_BRIDGE_L}, BY_NAME(onBridgeRecaptured));
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareEnemyBridgeCapturedCutscene));
    }

    void prepareEnemyBridgeCapturedCutscene() { play(BY_NAME(playEnemyBridgeCapturedCutscene)); }

    void playEnemyBridgeCapturedCutscene() {
        utils.startCutscene();
        sayWhilePanning(Text::T_CAMP_L2_3_PRIMARY1_FLAVOR5, bridgeTile, 4);
        utils.endCutscene();
    }

    void onBridgeRecaptured(Unit capturer, Unit bridge) {
        host.removeTrigger(BY_NAME(onBridgeRecaptured));
        bridgeChangesHands(capturer, bridge);
    }

    // Short of the guns and the headquarters, the bridge retaken brings the waves again.
    void sendTheWavesAgain() {
        redirectAttackers(AiOrder::ATTACK, 3, stormTheBridge);
        spawnAttackers = true;
        host.addOnUnitCapturedTrigger({AI_ID, Units::N_BRIDGE_L}, BY_NAME(enemyCapturedBridge));
    }

    // The squad that took the bridge is joined by every squad after it, garrisons too, up to the latest wave.
    void redirectAttackers(AiOrder kind, int radius, OrderFlags flags = {}) {
        for (SquadId squad = bridgeCapturer; squad < nextWaveSquad(); squad = squad + 1) {
            host.removeAllOrders(squad);
            order(squad, kind, bridgeId, radius, flags);
        }
    }

    // The artillery. Its first shot opens the objective, but lost guns count from the start.

    static bool isArty(Unit unit) {
        return isBetween(unit.getSquadId(), enemySquadIds::arty1, enemySquadIds::arty4);
    }

    void onArtyAttacked(const Attack& attack) {
        if (!isArty(attack.attacker)) return;
        host.removeTrigger(BY_NAME(onArtyAttacked));
        if (attack.defender) defenderTile = attack.defender->getTile();
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareArtyCutscene));
    }

    void prepareArtyCutscene() { play(BY_NAME(playArtyCutscene)); }

    void playArtyCutscene() {
        utils.startCutscene();
        showTheGuns();
        returnToTheirTarget();
        utils.endCutscene();

        utils.disablePlayerInteraction();
        openMission(missionIds::destroyArty);
        openMission(missionIds::useScout);
        host.addOnSpawnUnitTrigger(GlobalAbility::BLIMB, PLAYER_ID, BY_NAME(onScoutCalled));
        defenderTile.erase();
        host.wait(2);
        utils.enablePlayerInteraction();
    }

    void showTheGuns() {
        say(Text::T_CAMP_L2_3_PRIMARY4_FLAVOR1, 3);
        say(Text::T_CAMP_L2_3_PRIMARY4_FLAVOR2, 4);
        sayWhilePanning(Text::T_CAMP_L2_3_PRIMARY4_FLAVOR3, artyTile, 4, 0.8);
        host.showScaledMarkerAt(artyTile, 1.75);
        say(Text::T_CAMP_L2_3_PRIMARY4_FLAVOR4, 4);
        host.removeAllMarkers();
    }

    void returnToTheirTarget() {
        // An area attack has no defender to go back to.
        if (defenderTile.get() == noTile) {
            say(Text::T_CAMP_L2_3_PRIMARY4_FLAVOR5, 4);
        } else {
            sayWhilePanning(Text::T_CAMP_L2_3_PRIMARY4_FLAVOR5, defenderTile, 4);
        }
    }

    // The ledger counts the guns; the game reports those destroyed here too.
    void onArtyDestroyed() {}

    // Each counts whether or not the objective is open; the fourth closes it, and may win the mission.
    void onGunLost() {
        if (isClosed(missionIds::destroyArty)) return;
        utils.incrementMissionProgress(missionIds::destroyArty);
        if (guns.lostSoFar() < artyToDestroy) {
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareArtyMissionProgress));
            return;
        }
        host.removeTrigger(BY_NAME(onArtyDestroyed));
        const bool wins = decidesTheVictory(missionIds::destroyArty);
        accomplishInPlay({missionIds::destroyArty});
        afterTheVictoryCheck(wins);
    }

    void prepareArtyMissionProgress() { play(BY_NAME(showArtyMissionProgress)); }

    void showArtyMissionProgress() {
        const int destroyed = progressOf(missionIds::destroyArty);
        if (destroyed >= artyToDestroy || isClosed(missionIds::destroyArty)) return;
        utils.showMissionProgress(destroyed, Text::T_CAMP_L2_3_PRIMARY4_COUNTER);
    }

    // A scout over the guns

    void onScoutCalled(Tile /*target*/, Tile arrival, Unit scout) {
        if (!scoutArea.contains(arrival)) return;
        host.removeTrigger(BY_NAME(onScoutCalled));
        host.addOnUnitDestroyedTrigger({PLAYER_ID, Units::L_PLANE_SCOUT, scout.getId()},
                                       BY_NAME(onScoutDestroyed));
        accomplishInPlay({missionIds::useScout});
    }

    void onScoutDestroyed() {
        host.removeTrigger(BY_NAME(onScoutDestroyed));
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareScoutDestroyedCutscene));
    }

    void prepareScoutDestroyedCutscene() { play(BY_NAME(playScoutDestroyedCutscene)); }

    void playScoutDestroyedCutscene() {
        utils.startCutscene();
        say(Text::T_CAMP_L2_3_SECONDARY3_FLAVOR1, 3);
        say(Text::T_CAMP_L2_3_SECONDARY3_FLAVOR2, 4);
        utils.endCutscene();
    }

    // The buildings, and the squad in the forest on the way to the headquarters

    void onOutpostGotten() {
        host.removeTrigger(BY_NAME(onOutpostGotten));
        accomplishInPlay({missionIds::getOutpost});
    }

    void onFactoryGotten() {
        host.removeTrigger(BY_NAME(onFactoryGotten));
        accomplishInPlay({missionIds::getFactory});
    }

    // When that squad asks to withdraw, it is told to defend the tile that it reports.
    void callForSupport(SquadId squad, UnitId /*unit*/, Tile tile) {
        if (squad != enemySquadIds::eastForest) return;
        host.removeAllOrders(squad);
        order(squad, AiOrder::DEFEND, tile, 2);
    }

    void onHqCaptured() {
        host.removeTrigger(BY_NAME(onHqCaptured));
        const bool wins = decidesTheVictory(missionIds::capHq);
        accomplishInPlay({missionIds::capHq});
        afterTheVictoryCheck(wins);
    }

    // Victory and defeat

    bool areGunsAndHqDone() const { return areAccomplished({missionIds::destroyArty, missionIds::capHq}); }

    // The mission is won with the guns destroyed, the headquarters taken and the bridge held, and from the
    // moment that the last of them is settled no defeat can come. Asked before that objective closes.
    bool decidesTheVictory(MissionId closing) {
        const auto isDone = [this, closing](MissionId id) { return id == closing || isAccomplished(id); };
        return isDone(missionIds::destroyArty) && isDone(missionIds::capHq) &&
               isDone(missionIds::capBridge) && isOwnedBy(bridgeId, PLAYER_ID) && decideVictory();
    }

    // The victory is shown in the player's turn, after what was queued before it; short of it, the player is
    // told what is left to do.
    void afterTheVictoryCheck(bool wins) {
        if (wins) {
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareVictoryCutscene));
        } else {
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareWhatIsLeft));
        }
    }

    void prepareVictoryCutscene() { queueVictory(); }

    void prepareWhatIsLeft() { play(BY_NAME(showWhatIsLeft)); }

    // Read as it is shown: the bridge may have been retaken meanwhile, and then the victory follows.
    void showWhatIsLeft() {
        if (areGunsAndHqDone()) {
            if (!isAccomplished(missionIds::capBridge)) say(Text::T_CAMP_L2_3_PRIMARY1_FLAVOR4, 4);
        } else if (isAccomplished(missionIds::destroyArty)) {
            say(Text::T_CAMP_L2_3_PRIMARY4_FLAVOR6, 5);
        } else if (isAccomplished(missionIds::capHq)) {
            utils.startCutscene();
            say(Text::T_CAMP_L2_3_PRIMARY3_FLAVOR1, 3);
            say(Text::T_CAMP_L2_3_PRIMARY3_FLAVOR2, 6);
            utils.endCutscene();
        }
    }

    void playVictory() override {
        utils.startCutscene();
        say(Text::T_CAMP_L2_3_VICTORY_FLAVOR1, 4);
        say(Text::T_CAMP_L2_3_VICTORY_FLAVOR2, 5);
        utils.endCutscene();
    }

    // The victory is decided with the bridge held, and it has been held, though it be lost before the
    // victory is shown.
    void closeObjectives() override { utils.missionCheckerAccomplish(missionIds::defBridge); }

    void checkForEnd() { failIfNoUnitsLeft({Units::N_BRIDGE_L, Units::N_MINE_LAND}); }
};

}  // namespace

DEFINE_MAP(Map_L2_3)

}  // namespace missions
