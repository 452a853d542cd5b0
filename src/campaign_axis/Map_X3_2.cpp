// The river crossing: hold the outpost when the Allies come over the bridge, and silence their radio trucks.
// The mission is lost with the headquarters.
#include "foundation/Hex.h"
#include "foundation/StoredLists.h"
#include "foundation/mission_framework.h"
#include "mechanisms/Ledger.h"

namespace missions {
namespace {

// Objectives

namespace missionIds {
constexpr MissionId catchUp{1};
constexpr MissionId destroyRadio{2};
constexpr MissionId defOutpost{3};
constexpr MissionId capFactory{4};
constexpr MissionId capRadio{5};
}  // namespace missionIds

constexpr MissionRow missions[] = {
    {missionIds::catchUp, primary, Text::T_CAMP_X3_2_PRIMARY1, 75},
    {missionIds::destroyRadio, primary, Text::T_CAMP_X3_2_PRIMARY2, 100},
    {missionIds::defOutpost, primary, Text::T_CAMP_X3_2_PRIMARY3, 125},
    {missionIds::capFactory, secondary, Text::T_MISSION_CAP_FACOTRY, 75},
    {missionIds::capRadio, secondary, Text::T_CAMP_X3_2_SECONDARY2, 75},
};

constexpr int radiosToDestroy = 3;
constexpr int maxRepairRounds = 10;      // then the Allies attack, bridge or no bridge
constexpr double earlyRepairHp = 900;    // up to here, a repair step brings the warning
constexpr int roundsUntilAbilities = 2;  // from the start of the attack

// The map's own units and places

constexpr UnitId centreBridgeId{0};
constexpr UnitId factoryId{2};
constexpr UnitId playerDepotId{3};
constexpr UnitId artyIds[] = {{5}, {6}};
constexpr UnitId southBridgeIds[] = {{20}, {21}};
constexpr UnitId firstEngineer{33};

constexpr Tile outpost{20, 15};
constexpr Tile radioCorner{2, 20};
constexpr Tile bridgehead{9, 15};
constexpr Tile repairTile{9, 16};  // on the engineer's way to the bridgehead
constexpr Tile engineerEntry{1, 21};
constexpr Tile engineerExit{1, 22};
constexpr Tile fowRevealPos[] = {{12, 19}, {9, 13}, {8, 6}};
constexpr TileArea radioCornerBorders[] = {{{1, 15}, {5, 15}}, {{5, 16}, {5, 22}}};

constexpr TriggerName riverReveal{"riverReveal"};

// The player's forces

constexpr SquadId playerSquad{0};

constexpr ShortSpawnRow playerUnits[] = {
    {Units::X_TRUCK_MG, {23, 15}},
    {Units::X_INFANTRY_AT, {23, 14}},
    {Units::X_TANK_MEDIUM, {23, 15}},
    {Units::X_INFANTRY_MG, {23, 16}},
};
constexpr Tile playerUnitsMovePos[std::size(playerUnits)] = {{19, 13}, {20, 13}, {20, 14}, {20, 16}};

constexpr ShortSpawnRow playerReinforcements[] = {
    {Units::X_INFANTRY_MG, {19, 15}},
    {Units::X_TRUCK_SUPPLY, {21, 15}},
    {Units::X_TANK_MEDIUM, {21, 14}},
};

constexpr GlobalAbility withheldAbilities[] = {GlobalAbility::AIRSTRIKE, GlobalAbility::BLIMB,
                                               GlobalAbility::PARATROOPER_NO_ENGI, GlobalAbility::RADAR,
                                               GlobalAbility::SUPPLY_CRATE};

// The enemy's forces

namespace enemySquadIds {
constexpr SquadId ruinedVillage{1}, southVillage{2}, southBridge{3}, oldFactory{4}, loneMgInfantry{5};
constexpr SquadId artyS{6}, artyN{7};
constexpr SquadId city{8};
constexpr SquadId mgNestN{9}, mgNestM{10}, mgNestS{11};
[[maybe_unused]] constexpr SquadId radio{12};
constexpr SquadId bridgeRepair{13}, repairDef{14};
constexpr SquadId alliedAttackers{15};
}  // namespace enemySquadIds

constexpr OrderRow artilleryOrders[] = {
    {enemySquadIds::artyN, AiOrder::DEFEND, {6, 19}, 6},
    {enemySquadIds::artyS, AiOrder::DEFEND, {5, 11}, 6},
};

constexpr OrderRow garrisonOrders[] = {
    {enemySquadIds::mgNestN, AiOrder::DEFEND, {10, 21}, 3},
    {enemySquadIds::mgNestM, AiOrder::DEFEND, {7, 14}, 3},
    {enemySquadIds::mgNestS, AiOrder::DEFEND, {5, 9}, 3},
    {enemySquadIds::ruinedVillage, AiOrder::DEFEND, {13, 11}, 2},
    {enemySquadIds::southVillage, AiOrder::DEFEND, {13, 5}, 2},
    {enemySquadIds::southBridge, AiOrder::DEFEND, {8, 2}, 1},
    {enemySquadIds::loneMgInfantry, AiOrder::DEFEND, {4, 11}, 1},
    {enemySquadIds::city, AiOrder::DEFEND, {2, 19}, 3},
};

constexpr OrderRow factoryOrders[] = {
    {enemySquadIds::oldFactory, AiOrder::DEFEND, factoryId, 3},
    {enemySquadIds::oldFactory, AiOrder::DEFEND, {3, 3}, 3},
};

constexpr ShortSpawnRow alliedAttackers[] = {
    {Units::L_INFANTRY_MG, {0, 15}}, {Units::L_TANK_HEAVY, {0, 16}}, {Units::L_TANK_LIGHT, {0, 17}},
    {Units::L_INFANTRY_AT, {1, 17}}, {Units::L_TRUCK_MG, {1, 16}},   {Units::L_TANK_LIGHT, {1, 15}},
    {Units::L_INFANTRY_MG, {1, 14}},
};
constexpr int attackersToKill = std::ssize(alliedAttackers);

constexpr UnitFilter enemyEngineer{AI_ID, Units::L_INFANTRY_ENGINEER};

class Map_X3_2 final : public CampaignMission {
public:
    explicit Map_X3_2(ScriptManager& game)
        : CampaignMission(game, {.objectives = missions, .templateToProtect = Units::X_BUILDING_HQ}) {}

private:
    Ledger ledger{*this};
    Stored<UnitId> bridgeRepairId{*this, "bridgeRepairId", firstEngineer};
    Stored<int> destroyedEngineers{*this, "destroyedEngineers", 0};
    Stored<int> repairRoundCounter{*this, "repairRoundCounter", 0};
    /// While the repair goes on, every engineer of the enemy's that he loses counts against it.
    Stored<bool> isRepairWatched{*this, "isRepairWatched", false};
    /// The counter-attack comes once.
    Stored<bool> hasAttackBegun{*this, "hasAttackBegun", false};

    /// The counter-attack, each unit once, however it leaves the enemy.
    LossCount attackersDown{ledger, "attackersDown", AI_ID,
                            [](Unit unit) { return unit.getSquadId() == enemySquadIds::alliedAttackers; },
                            [this](Unit) { countAttacker(); }};
    /// The radio trucks, each once, destroyed, taken, or lost with whatever carries it.
    LossCount radiosSilenced{ledger, "radiosSilenced", AI_ID,
                             [](Unit unit) { return unit.getTemplateId() == Units::L_TRUCK_RADIO; },
                             [this](Unit) { countRadioTruck(); }};
    /// The headquarters lost by any road loses the mission.
    LossCount headquartersLost{ledger, "headquartersLost", PLAYER_ID,
                               [](Unit unit) { return unit.getTemplateId() == Units::X_BUILDING_HQ; },
                               [this](Unit) { transitionToFail(); }};
    LossCount engineersLost{ledger, "engineersLost", AI_ID,
                            [](Unit unit) { return unit.getTemplateId() == Units::L_INFANTRY_ENGINEER; },
                            [this](Unit) { onEngineerLost(); }};

    // Start-up

    void setTriggers() override {
        host.addOnGameResumeTrigger(BY_NAME(loadValues));
        host.addOnUnitHasAttackedTrigger({AI_ID, Units::X_BUILDING_HQ}, BY_NAME(showAttackedWarning));
        host.addOnUnitDestroyedTrigger({PLAYER_ID, Units::X_BUILDING_HQ}, BY_NAME(transitionToFail));
        host.addOnTurnStartTrigger({.player = PLAYER_ID, .round = 1}, BY_NAME(startSecondaryIntroCutscene));

        watchTheRiver();

        watchTheRadioCorner();
        host.addOnUnitCapturedTrigger({PLAYER_ID, Units::L_TRUCK_RADIO}, BY_NAME(onRadioTruckCaptured));
        host.addOnUnitDestroyedTrigger({AI_ID, Units::L_TRUCK_RADIO}, BY_NAME(onRadioTruckDestroyed));

        host.addOnUnitCapturedTrigger({PLAYER_ID, Units::N_BUILDING_TANKFACTORY}, BY_NAME(onFactoryCaptured));
        host.addOnAiCalculationTrigger(true, BY_NAME(fallbackAiOrders));
        ledger.setTriggers();
    }

    void watchTheRiver() {
        for (const Units kind : {Units::N_EMPLACEMENT_MG_NEST, Units::L_ARTILLERY_HOWITZER}) {
            host.addOnUnitHasAttackedTrigger({AI_ID, kind}, BY_NAME(crossRiverAttempt));
        }
        for (const UnitId bridge : southBridgeIds) {
            host.addOnUnitSightedTrigger({.player = AI_ID, .unitId = bridge}, true,
                                         BY_NAME(crossRiverAttempt));
        }
        host.addOnTurnStartTrigger({AI_ID}, BY_NAME(showRiverArea), riverReveal);
        host.addOnTurnEndTrigger({AI_ID}, BY_NAME(hideRiverArea), riverReveal);
    }

    void watchTheRadioCorner() {
        host.addOnDropUnitTrigger(anyAbility, PLAYER_ID, BY_NAME(gaNearRadio), BY_NAME(nearRadio));
        host.addOnSpawnUnitTrigger(GlobalAbility::BLIMB, PLAYER_ID, BY_NAME(gaNearRadio), BY_NAME(nearRadio));
        for (const TileArea border : radioCornerBorders) {
            watchTiles(border, {PLAYER_ID}, StopUnit::yes, BY_NAME(nearRadio));
        }
    }

    void setUpBoard() override {
        addAiOrders();
        host.gainGold(PLAYER_ID, 1000);
        host.setInstantDestroyed(centreBridgeId, true);

        // The player can neither drop engineers nor blow a bridge.
        host.disableGlobalAbilityButton(GlobalAbility::PARATROOPER);
        host.enableGlobalAbilityButton(GlobalAbility::PARATROOPER_NO_ENGI);
        for (const GlobalAbility ability : withheldAbilities) host.blockGlobalAbilityButton(ability);
        host.disableInteractionButton(InteractionButton::DETONATE_BRIDGE);

        for (const UnitId howitzer : artyIds) lockMovement(howitzer);
        utils.setIsAttackable(factoryId, false);
    }

    void addAiOrders() {
        giveOrders(artilleryOrders);
        host.setAiAttackPriority(centreBridgeId, -100);
        giveOrders(garrisonOrders);
        giveOrders(factoryOrders);
    }

    void fallbackAiOrders(SquadId squad, const CurrentOrder&, const SquadOrders& orders) {
        if (orders.count() > 0) return;
        if (squad == enemySquadIds::oldFactory) giveOrders(factoryOrders);
        if (squad == enemySquadIds::repairDef) order(squad, AiOrder::DEFEND, repairTile, 3);
    }

    // Intro

    void playIntro() override {
        utils.startCutscene();
        showTheColumnArriving();
        showTheRadioCorner();
        showTheReinforcements();
        utils.endCutscene();
    }

    void showTheColumnArriving() {
        host.displaySubtitle(Text::T_CAMP_X3_2_INTRO_FLAVOR1);
        utils.antiRush();
        for (std::size_t i = 0; i < std::size(playerUnits); ++i) {
            const UnitId unit = utils.spawnUnitFromShortTable(PLAYER_ID, playerSquad, playerUnits[i]);
            host.moveUnitEx(unit, playerUnitsMovePos[i]);
            utils.antiRush();
        }
        utils.hideDialogue();
        say(Text::T_CAMP_X3_2_INTRO_FLAVOR2, 5);
        host.wait(2);
    }

    void showTheRadioCorner() {
        host.displaySubtitle(Text::T_CAMP_X3_2_INTRO_FLAVOR3);
        utils.antiRush();
        panTo(radioCorner, 7);
        utils.hideDialogue();
        host.wait(2);
        host.displaySubtitle(Text::T_CAMP_X3_2_INTRO_FLAVOR4);
        panTo(outpost, 7);
        utils.antiRush();
    }

    void showTheReinforcements() {
        host.displaySubtitle(Text::T_CAMP_X3_2_INTRO_FLAVOR5);
        host.wait(2);
        for (const ShortSpawnRow& row : playerReinforcements) {
            utils.spawnUnitFromShortTable(PLAYER_ID, playerSquad, row);
            utils.antiRush();
        }
        host.wait(2);
        utils.hideDialogue();
    }

    void startTheMission() override {
        openMission(missionIds::catchUp);
        utils.setMissionProgress(missionIds::destroyRadio, 0, radiosToDestroy);
        utils.setMissionProgress(missionIds::defOutpost, 0, attackersToKill);
    }

    // The second briefing, a round later, and the factory

    void startSecondaryIntroCutscene() {
        host.removeTrigger(BY_NAME(startSecondaryIntroCutscene));
        show(BY_NAME(playSecondaryIntro));
    }

    void playSecondaryIntro() {
        utils.startCutscene();
        host.displaySubtitle(Text::T_CAMP_X3_2_INTRO_FLAVOR6);
        panTo(bridgehead, 3);
        host.wait(2);
        utils.hideDialogue();

        host.displaySubtitle(Text::T_CAMP_X3_2_INTRO_FLAVOR7);
        panTo({5, 3}, 5);
        host.wait(3);
        panTo(outpost, 5);
        utils.hideDialogue();
        utils.endCutscene();
        openMissionWithPause(missionIds::capFactory);
    }

    void onFactoryCaptured() {
        host.removeTrigger(BY_NAME(onFactoryCaptured));
        accomplishInPlay({missionIds::capFactory});
    }

    // The river. The computer watches it in its own turns, and the first attempt to cross wakes it.

    void showRiverArea() { riverFowChange(true); }

    void hideRiverArea() { riverFowChange(false); }

    void riverFowChange(bool reveal) {
        for (const Tile tile : fowRevealPos) host.revealFogOfWar(tile, 3, reveal);
    }

    void crossRiverAttempt() {
        host.removeTrigger(BY_NAME(crossRiverAttempt));
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareCrossRiverCutscene));
    }

    // The engineer sets out in the computer's next turn, and the countdown runs from then, whatever is shown.
    void prepareCrossRiverCutscene() {
        host.runForPlayer(AI_ID, BY_NAME(bridgeRepairSquad));
        host.addOnTurnStartTrigger({AI_ID}, BY_NAME(countdownToAttack));
        show(BY_NAME(startCrossRiverCutscene));
    }

    void startCrossRiverCutscene() {
        utils.startCutscene();
        say(Text::T_CAMP_X3_2_PRIMARY1_FLAVOR1, 3);
        say(Text::T_CAMP_X3_2_PRIMARY1_FLAVOR2, 4);
        say(Text::T_CAMP_X3_2_PRIMARY1_FLAVOR3, 3);
        utils.endCutscene();
    }

    // The enemy's bridge repair. A whole bridge, a second lost engineer or the countdown brings the attack.

    void bridgeRepairSquad() {
        host.removeAllOrders(enemySquadIds::bridgeRepair);
        order(enemySquadIds::bridgeRepair, AiOrder::MOVE, bridgehead, 1);
        host.removeAllOrders(enemySquadIds::repairDef);
        order(enemySquadIds::repairDef, AiOrder::DEFEND, bridgeRepairId.get(), 1);

        host.addOnEnterTileTrigger(repairTile, enemyEngineer, StopUnit::yes, BY_NAME(startRepairing));
        host.addOnBridgeRepairTrigger({anyPlayer}, BY_NAME(onAiRepairedBridge));
        host.addOnUnitDestroyedTrigger(enemyEngineer, BY_NAME(onEngineerDestroyed));
        isRepairWatched = true;
    }

    void stopRepairing() {
        host.removeTrigger(BY_NAME(startRepairing));
        host.removeTrigger(BY_NAME(aiRepairBridge));
        host.removeTrigger(BY_NAME(onAiRepairedBridge));
        host.removeTrigger(BY_NAME(onEngineerDestroyed));
        isRepairWatched = false;
    }

    void startRepairing() {
        host.removeTrigger(BY_NAME(startRepairing));
        host.addOnTurnStartTrigger({AI_ID}, BY_NAME(aiRepairBridge));
    }

    void aiRepairBridge() {
        const auto worker = host.getUnitAt(repairTile);
        if (worker && worker->getTemplateId() == Units::L_INFANTRY_ENGINEER) {
            host.repairBridge(worker->getId(), centreBridgeId);
        }
    }

    void onAiRepairedBridge(Unit /*repairer*/, Unit bridge) {
        if (bridge.getHealth() >= bridgeMaxHp) {
            startAlliedAttack();
        } else if (bridge.getHealth() <= earlyRepairHp && !isAccomplished(missionIds::catchUp)) {
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareAlliedAttackCutscene));
        }
    }

    // The player learns of it in his turn. The attack may have set out meanwhile, and then he has caught up
    // already.
    void prepareAlliedAttackCutscene() {
        if (!isAccomplished(missionIds::catchUp)) accomplishInPlay({missionIds::catchUp});
        show(BY_NAME(startAlliedAttackCutscene));
    }

    // The attackers may all be down already: then there is no attack left to warn of.
    void startAlliedAttackCutscene() {
        if (isClosed(missionIds::defOutpost)) return;
        utils.startCutscene();
        sayWhilePanning(Text::T_CAMP_X3_2_PRIMARY3_FLAVOR1, repairTile, 5);

        host.displaySubtitle(Text::T_CAMP_X3_2_PRIMARY3_FLAVOR2);
        utils.markUnit(repairTile, 1, 3);
        utils.hideDialogue();

        host.displaySubtitle(Text::T_CAMP_X3_2_PRIMARY3_FLAVOR3);
        panTo(outpost, 4);
        utils.markUnit(outpost, 1, 2);
        utils.hideDialogue();

        say(Text::T_CAMP_X3_2_PRIMARY3_FLAVOR4, 5);
        utils.endCutscene();
        openMissionWithPause(missionIds::defOutpost);
    }

    // The engineers lost are counted by the ledger.
    void onEngineerDestroyed() {}

    // Destroyed, taken or lost aboard, an engineer lost while the repair is watched counts against it.
    void onEngineerLost() {
        if (!isRepairWatched) return;
        stopRepairing();
        if (++destroyedEngineers > 1) {
            host.sleep(0, BY_NAME(startAlliedAttack));
        } else {
            host.runForPlayer(AI_ID, BY_NAME(spawnNewEngineer));
        }
    }

    void spawnNewEngineer() {
        // The attack may have set out while he was on his way.
        if (hasAttackBegun) return;
        bridgeRepairId = spawn(AI_ID, Units::L_INFANTRY_ENGINEER, engineerEntry, enemySquadIds::bridgeRepair);
        bridgeRepairSquad();
    }

    void countdownToAttack() {
        if (++repairRoundCounter >= maxRepairRounds) startAlliedAttack();
    }

    // The counter-attack

    void startAlliedAttack() {
        if (hasAttackBegun) return;
        hasAttackBegun = true;
        stopRepairing();
        host.removeTrigger(BY_NAME(countdownToAttack));
        // An attack that comes without warning still makes the defence the player's task.
        if (!isAccomplished(missionIds::catchUp)) {
            accomplishMission(missionIds::catchUp);
            openMission(missionIds::defOutpost);
        }

        withdrawTheEngineer();
        spawnAll(AI_ID, enemySquadIds::alliedAttackers, alliedAttackers);
        attackersDown.enlistSquad(enemySquadIds::alliedAttackers);
        order(enemySquadIds::alliedAttackers, AiOrder::ATTACK, playerDepotId, 3, {FLAG_KILL_ALL_AT_WAY});
        host.addOnUnitDestroyedTrigger({AI_ID}, BY_NAME(onEnemyDestroyed));
        guardTheBridge();
        host.addOnTurnStartTrigger(turnIn(roundsUntilAbilities, PLAYER_ID), BY_NAME(enableGa));
    }

    // An engineer who already stands on the way out leaves at once.
    void withdrawTheEngineer() {
        host.removeAllOrders(enemySquadIds::bridgeRepair);
        host.wait(0.25);
        order(enemySquadIds::bridgeRepair, AiOrder::MOVE, engineerExit, 1);
        utils.addOnEnterAreaTrigger(engineerExit, 1, enemyEngineer, StopUnit::no, BY_NAME(removeEngineer));
        const auto engineer = host.getUnitById(bridgeRepairId);
        if (engineer && contains(hexArea(engineerExit, 1), engineer->getTile())) removeEngineer();
    }

    void guardTheBridge() {
        order(enemySquadIds::bridgeRepair, AiOrder::DEFEND, repairTile, 2);
        host.removeAllOrders(enemySquadIds::repairDef);
        host.wait(0.25);
        order(enemySquadIds::repairDef, AiOrder::DEFEND, repairTile, 3);
    }

    void removeEngineer() {
        host.removeTrigger(BY_NAME(removeEngineer));
        host.runForPlayer(PLAYER_ID, BY_NAME(removeEngineerForReal));
    }

    void removeEngineerForReal() { host.removeUnitEx(bridgeRepairId, true); }

    void enableGa() {
        host.removeTrigger(BY_NAME(enableGa));
        for (const GlobalAbility ability : withheldAbilities) host.unblockGlobalAbilityButton(ability);
        show(BY_NAME(showAbilitiesBack));
    }

    void showAbilitiesBack() {
        utils.startCutscene();
        say(Text::T_CAMP_X3_2_PRIMARY3_FLAVOR5, 5);
        utils.endCutscene();
        host.openGlobalAbilityMenu();
    }

    // The attackers are counted by the ledger.
    void onEnemyDestroyed() {}

    void countAttacker() {
        if (isClosed(missionIds::defOutpost)) return;
        utils.incrementMissionProgress(missionIds::defOutpost);
        if (!isDone(missionIds::defOutpost)) {
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareAttackerProgress));
            return;
        }
        host.removeTrigger(BY_NAME(onEnemyDestroyed));
        finishTask();
    }

    void prepareAttackerProgress() { show(BY_NAME(showAttackerProgress)); }

    // The last of them may have fallen since.
    void showAttackerProgress() {
        if (isClosed(missionIds::defOutpost)) return;
        utils.showMissionProgress(progressOf(missionIds::defOutpost), Text::T_CAMP_X3_2_PRIMARY3_COUNTER);
    }

    // The radio trucks. They count from the start; reaching their corner opens the objectives.

    void gaNearRadio(Tile /*target*/, Tile landing) {
        if (landing.x <= 6 && landing.y >= 15) nearRadio();
    }

    void nearRadio() {
        host.removeTrigger(BY_NAME(nearRadio));
        show(BY_NAME(playRadioCornerCutscene));
    }

    // Three trucks done already leave nothing to send the player after.
    void playRadioCornerCutscene() {
        if (isClosed(missionIds::destroyRadio)) return;
        utils.startCutscene();
        say(Text::T_CAMP_X3_2_PRIMARY2_FLAVOR1, 4);
        say(Text::T_CAMP_X3_2_PRIMARY2_FLAVOR2, 5);
        utils.endCutscene();
        openTheRadioHunt();
    }

    void openTheRadioHunt() {
        utils.disablePlayerInteraction();
        if (openMission(missionIds::destroyRadio)) openMission(missionIds::capRadio);
        host.wait(2);
        utils.enablePlayerInteraction();
    }

    // The first truck taken is the secondary task done, and is praised. The ledger counts it.
    void onRadioTruckCaptured() {
        if (isAccomplished(missionIds::capRadio) || isDecided()) return;
        // The praise comes before the count of the truck.
        utils.enqueue({BY_NAME(showRadioTruckTaken)});
        accomplishInPlay({missionIds::capRadio});
        utils.cutsceneQueue();
    }

    void showRadioTruckTaken() { say(Text::T_CAMP_X3_2_SECONDARY2_FLAVOR1, 4); }

    // The trucks lost are counted by the ledger.
    void onRadioTruckDestroyed() {}

    void countRadioTruck() {
        if (isClosed(missionIds::destroyRadio)) return;
        utils.incrementMissionProgress(missionIds::destroyRadio);
        print("+1");
        if (!isDone(missionIds::destroyRadio)) {
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareRadioTruckProgress));
            return;
        }
        host.removeTrigger(BY_NAME(onRadioTruckCaptured));
        host.removeTrigger(BY_NAME(onRadioTruckDestroyed));
        finishTask();
    }

    void prepareRadioTruckProgress() { show(BY_NAME(showRadioTruckProgress)); }

    // The third may have gone since.
    void showRadioTruckProgress() {
        if (isClosed(missionIds::destroyRadio)) return;
        utils.showMissionProgress(progressOf(missionIds::destroyRadio), Text::T_CAMP_X3_2_PRIMARY2_COUNTER);
    }

    // Victory. Whichever of the two tasks is done first points the player to the other.

    bool isDone(MissionId task) const {
        const int goal = task == missionIds::defOutpost ? attackersToKill : radiosToDestroy;
        return progressOf(task) >= goal;
    }

    // The second of the two decides the victory at once, so that no loss comes between.
    void finishTask() {
        const bool areBothDone = isDone(missionIds::defOutpost) && isDone(missionIds::destroyRadio);
        if (areBothDone && !isDecided()) decideVictory();
        host.sleep(0, BY_NAME(checkForVictory));
    }

    // Once the count has heard all that this loss took with it.
    void checkForVictory() {
        const bool isWon = utils.ending() == Utils::Ending::victory;
        bool hasClosed = false;
        for (const MissionId task : {missionIds::defOutpost, missionIds::destroyRadio}) {
            if (!isDone(task) || isClosed(task)) continue;
            accomplishInPlay({task});
            hasClosed = true;
            if (isWon) continue;
            if (task == missionIds::defOutpost) {
                host.runForPlayer(PLAYER_ID, BY_NAME(prepareOutpostHeld));
            } else {
                host.runForPlayer(PLAYER_ID, BY_NAME(prepareRadiosSilenced));
            }
        }
        if (hasClosed && isWon) queueVictory();
    }

    void prepareOutpostHeld() { show(BY_NAME(showTheOutpostHeld)); }

    void prepareRadiosSilenced() { show(BY_NAME(showTheRadiosSilenced)); }

    // What is still to do is read as it is shown: the trucks may be done by then, and the victory waits.
    void showTheOutpostHeld() {
        utils.startCutscene();
        say(Text::T_CAMP_X3_2_PRIMARY3_FLAVOR6, 4);
        if (isClosed(missionIds::destroyRadio)) return utils.endCutscene();
        say(Text::T_CAMP_X3_2_PRIMARY3_FLAVOR7, 4);
        if (!isNotStarted(missionIds::destroyRadio)) {
            utils.endCutscene();
            return;
        }
        host.removeTrigger(BY_NAME(nearRadio));
        sayWhilePanning(Text::T_CAMP_X3_2_PRIMARY3_FLAVOR8, radioCorner, 5);
        host.displaySubtitle(Text::T_CAMP_X3_2_PRIMARY2_FLAVOR2);
        host.wait(2);
        panTo(outpost, 5);
        utils.endCutscene();
        openTheRadioHunt();
    }

    void showTheRadiosSilenced() {
        utils.startCutscene();
        say(Text::T_SUBTITLE_PRAISE_2, 3);
        say(Text::T_CAMP_X3_2_PRIMARY2_FLAVOR3, 4);
        if (!isClosed(missionIds::defOutpost)) say(Text::T_CAMP_X3_2_PRIMARY2_FLAVOR4, 5);
        utils.endCutscene();
    }

    // Once the game is decided, nothing is shown but its ending.
    void show(Callback<> presentation) {
        if (!isDecided()) play(presentation);
    }

    void playVictory() override {
        utils.startCutscene();
        say(Text::T_CAMP_X3_2_VICTORY_FLAVOR1, 4);
        say(Text::T_CAMP_X3_2_VICTORY_FLAVOR2, 5);
        say(Text::T_CAMP_X3_2_VICTORY_FLAVOR3, 5);
        utils.endCutscene();
    }
};

}  // namespace

DEFINE_MAP(Map_X3_2)

}  // namespace missions
