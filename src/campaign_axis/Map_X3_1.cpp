// The spy hunt: cross the map, break through to the exit, and catch what spies you can on the way.
// The mission is lost with the last unit.
#include <algorithm>
#include <set>

#include "foundation/mission_framework.h"

namespace missions {
namespace {

// Objectives

namespace missionIds {
constexpr MissionId crossMap{1};
constexpr MissionId clearPath{2};
constexpr MissionId disarmMines{3};
constexpr MissionId destroySpies{4};
}  // namespace missionIds

constexpr MissionRow missions[] = {
    {missionIds::crossMap, primary, Text::T_CAMP_X3_1_PRIMARY1, 125},
    {missionIds::clearPath, primary, Text::T_CAMP_X3_1_PRIMARY2, 100},
    {missionIds::disarmMines, secondary, Text::T_CAMP_X3_1_SECONDARY1, 75},
    {missionIds::destroySpies, secondary, Text::T_CAMP_X3_1_SECONDARY2, 125},
};

constexpr int unitsNeededToWin = 5;
constexpr int minesToDisarm = 3;

// The map's own units

constexpr UnitId guardedAtOutpost{1};
constexpr UnitId spyIds[] = {{2}, {3}, {4}, {5}, {6}};
[[maybe_unused]] constexpr UnitId barrierIds[] = {{7}, {8}, {9}};
[[maybe_unused]] constexpr UnitId outpostIds[] = {{11}, {14}, {15}, {16}, {17}};
[[maybe_unused]] constexpr UnitId jettyIds[] = {{25}, {26}};
[[maybe_unused]] constexpr UnitId forestIds[] = {{21}, {22}, {23}, {24}};
[[maybe_unused]] constexpr UnitId puddleIds[] = {{27}, {28}, {29}, {30}};
[[maybe_unused]] constexpr UnitId cityIds[] = {{10}, {12}, {13}};
[[maybe_unused]] constexpr UnitId railIds[] = {{31}, {32}, {33}, {34}, {35}};
[[maybe_unused]] constexpr UnitId bridgeIds[] = {{18}, {19}, {20}};
[[maybe_unused]] constexpr UnitId fieldIds[] = {{36}, {37}, {38}, {39}};
constexpr UnitId lastIds[] = {{40}, {41}, {42}, {43}, {44}};
[[maybe_unused]] constexpr UnitId mgNestIds[] = {{53}, {54}};
[[maybe_unused]] constexpr UnitId mineIds[] = {{55}, {56}, {57}, {58}, {59}, {60}};

constexpr int spyCount = std::ssize(spyIds);
constexpr int lastSquadSize = std::ssize(lastIds);

// The enemy's forces

namespace enemySquadIds {
constexpr SquadId barrierSpy{1}, outpostSpy{2}, jettySpy{3}, forestSpy{4}, puddleSpy{5};
constexpr SquadId barrierSquad{6}, outpostSquad{7}, jettySquad{8}, forestSquad{9}, puddleSquad{10};
constexpr SquadId cityAttacker{11}, railAttacker{12}, bridgeAttacker{13};
constexpr SquadId fieldSquad{14}, lastSquad{15};
constexpr SquadId rockMgNest{16}, craterMgNest{17};
[[maybe_unused]] constexpr SquadId mines{18};
}  // namespace enemySquadIds

constexpr OrderRow openingOrders[] = {
    {enemySquadIds::cityAttacker, AiOrder::DEFEND, {21, 2}, 3},
    {enemySquadIds::bridgeAttacker, AiOrder::DEFEND, {8, 15}, 3},
    {enemySquadIds::railAttacker, AiOrder::DEFEND, {2, 17}, 3},
    {enemySquadIds::fieldSquad, AiOrder::DEFEND, {4, 10}, 3, {FLAG_CONTINUE_TO_ATTACK}},
    {enemySquadIds::rockMgNest, AiOrder::DEFEND, {11, 13}, 3},
    {enemySquadIds::craterMgNest, AiOrder::DEFEND, {15, 5}, 3},
    {enemySquadIds::lastSquad, AiOrder::DEFEND, {2, 3}, 3},
};

struct SpyRow {
    SquadId squad;
    Tile escapeTile;
    SquadId escort;
};

constexpr SpyRow spyTargetTiles[] = {
    {enemySquadIds::barrierSpy, {21, 1}, enemySquadIds::barrierSquad},
    {enemySquadIds::outpostSpy, {3, 18}, enemySquadIds::outpostSquad},
    {enemySquadIds::jettySpy, {10, 1}, enemySquadIds::jettySquad},
    {enemySquadIds::forestSpy, {3, 18}, enemySquadIds::forestSquad},
    {enemySquadIds::puddleSpy, {1, 1}, enemySquadIds::puddleSquad},
};

// A spy flees on foot or afloat.
constexpr Units fugitives[] = {Units::L_INFANTRY_SPY, Units::L_SHIP_RUBBERBOAT};
constexpr Tile offTheJetty{12, 5};

// The player's way out

constexpr Tile exitZone{2, 2};
constexpr Units rubberBoats[] = {Units::X_SHIP_RUBBERBOAT, Units::L_SHIP_RUBBERBOAT};

class Map_X3_1 final : public CampaignMission {
public:
    explicit Map_X3_1(ScriptManager& game) : CampaignMission(game, {.objectives = missions}) {}

private:
    Stored<int> playerUnits{*this, "playerUnits", 8};
    StoredSet<UnitId> unitsInGoal{*this, "goalUnits"};
    StoredSet<SquadId> spySquadsSeen{*this, "spySquadsSeen"};
    /// The spies seen whose flight has not been shown yet.
    StoredSet<UnitId> spiesToShow{*this, "spiesToShow"};
    /// The units of the squad at the exit that it has lost, each once, however it lost them.
    StoredSet<UnitId> exitGuardsDown{*this, "exitGuardsDown"};
    Handover<Tile> pathSpottedFrom{*this, "pathSpottedFromX", "pathSpottedFromY"};

    // Start-up

    void setTriggers() override {
        host.addOnGameResumeTrigger(BY_NAME(loadValues));
        host.addOnUnitDestroyedTrigger({PLAYER_ID}, BY_NAME(checkForEnd));

        host.addOnUnitSightedTrigger({AI_ID, Units::L_INFANTRY_SPY}, false, BY_NAME(onSpySighted));
        host.addOnUnitHasAttackedTrigger({PLAYER_ID}, BY_NAME(onPlayerHasAttacked));
        host.addOnUnitSightedTrigger({PLAYER_ID}, true, BY_NAME(onPlayerSighted));
        for (const Units kind : fugitives) {
            host.addOnUnitDestroyedTrigger({AI_ID, kind}, BY_NAME(onSpyDestroyed));
        }
        watchTheEscapeTiles();

        host.addOnMineTriggeredTrigger({AI_ID}, BY_NAME(startMineCutscene));
        host.addOnMineDetectedTrigger({AI_ID}, BY_NAME(startMineCutscene));
        host.addOnMineDisamedTrigger(AI_ID, BY_NAME(onMineDisarmed));

        watchTheWayToTheExit();
        // A unit of the squad may die aboard a carrier that is nobody's by then.
        host.addOnUnitDestroyedTrigger({anyPlayer}, BY_NAME(onUnitDestroyed));
        host.addOnUnitCapturedTrigger({PLAYER_ID}, BY_NAME(onEnemyUnitCaptured));

        watchTheExitZone();
        host.addOnUnitPurchasedTrigger(PLAYER_ID, BY_NAME(onUnitBought));
        host.addOnUnitDestroyedTrigger({PLAYER_ID}, BY_NAME(onPlayerUnitDestroyed));
        host.addOnUnitCapturedTrigger({AI_ID}, BY_NAME(onPlayerUnitCaptured));
    }

    void watchTheEscapeTiles() {
        std::set<Tile> watched;
        for (const SpyRow& spy : spyTargetTiles) {
            if (!watched.insert(spy.escapeTile).second) continue;
            for (const Units kind : fugitives) {
                utils.addOnEnterAreaTrigger(spy.escapeTile, 1, {AI_ID, kind}, StopUnit::yes,
                                            BY_NAME(spyEscaped));
            }
        }
    }

    void watchTheWayToTheExit() {
        for (int i = 1; i <= 7; ++i) {
            for (const Tile tile : {Tile{i, 7}, Tile{8, i}}) {
                host.addOnEnterTileTrigger(tile, {PLAYER_ID}, StopUnit::yes, BY_NAME(startClearPathCutscene));
            }
        }
    }

    void watchTheExitZone() {
        for (int i = 1; i <= 4; ++i) {
            for (const Tile tile : {Tile{5, i}, Tile{6, i}, Tile{i, 6}, Tile{i, 7}}) {
                host.addOnEnterTileTrigger(tile, {PLAYER_ID}, StopUnit::no, BY_NAME(onEndLeft));
            }
        }
        utils.addOnEnterAreaTrigger(exitZone, 2, {PLAYER_ID}, StopUnit::no, BY_NAME(onEndReached));
        host.addOnEnterTileTrigger({4, 1}, {PLAYER_ID}, StopUnit::no, BY_NAME(onEndReached));
    }

    void setUpBoard() override {
        giveOrders(openingOrders);
        host.gainGold(PLAYER_ID, 1500);
        blockAbilities({GlobalAbility::PARATROOPER, GlobalAbility::SUPPLY_CRATE, GlobalAbility::BLIMB,
                        GlobalAbility::AIRSTRIKE});
    }

    // Intro

    void playIntro() override {
        utils.startCutscene();
        sayWhilePanning(Text::T_CAMP_X3_1_INTRO_FLAVOR1, {19, 4}, 4);
        sayWhilePanning(Text::T_CAMP_X3_1_INTRO_FLAVOR2, {6, 15}, 6);
        sayWhilePanning(Text::T_CAMP_X3_1_INTRO_FLAVOR3, {3, 3}, 4);
        sayWhilePanning(Text::T_SUBTITLE_INTRO_END_1, {20, 15}, 7);
        utils.endCutscene();
    }

    void startTheMission() override {
        openMission(missionIds::crossMap);
        openMission(missionIds::destroySpies);
        utils.setMissionProgress(missionIds::clearPath, 0, lastSquadSize);
        utils.setMissionProgress(missionIds::destroySpies, 0, spyCount);
        utils.setMissionProgress(missionIds::disarmMines, 0, minesToDisarm);
    }

    // The spies. Each runs for the edge of the map once he has been seen, and his flight is shown.

    void onSpySighted(Unit discoverer, Unit spy) {
        const SquadId squad = spy.getSquadId();
        const auto* row = std::ranges::find(spyTargetTiles, squad, &SpyRow::squad);
        if (row == std::end(spyTargetTiles) || spySquadsSeen.contains(squad)) return;

        spySquadsSeen.add(squad);
        if (squad == enemySquadIds::jettySpy) host.transformUnit(spy.getId(), offTheJetty, 0);
        const OrderId flight = order(squad, AiOrder::MOVE, row->escapeTile, 1);
        host.disableOrderFlag(flight, FLAG_STACK_TOGETHER);
        host.disableOrderFlag(flight, FLAG_HOLD_FIRE);
        addSquadOrder(row->escort, discoverer.getTile());

        spiesToShow.add(spy.getId());
        playDeciding(BY_NAME(showSpy), [this] { return spiesToShow.size() > 0; });
    }

    // Of spies seen at once, each is shown in turn.
    void showSpy() {
        if (spiesToShow.size() == 0) return;
        const UnitId id = spiesToShow.get().front();
        const bool isTheFirst = spySquadsSeen.size() == spiesToShow.size();
        spiesToShow.remove(id);
        const auto spy = host.getUnitById(id);

        utils.startCutscene();
        if (spy) startPanTo(spy->getTile(), 2);
        if (isTheFirst) {
            say(Text::T_CAMP_X3_1_SECONDARY2_FLAVOR1, 3);
            utils.antiRush();
            host.displaySubtitle(Text::T_CAMP_X3_1_SECONDARY2_FLAVOR2);
        } else {
            host.displaySubtitle(Text::T_CAMP_X3_1_SECONDARY2_FLAVOR3);
        }
        if (spy && spy->getSquadId() == enemySquadIds::jettySpy) {
            showSpyTakingToTheWater();
        } else if (spy) {
            utils.markUnit(spy->getTile(), 1, 2);
        }
        utils.hideDialogue();
        utils.endCutscene();
    }

    void showSpyTakingToTheWater() {
        host.displaySubtitle(Text::T_CAMP_X3_1_SECONDARY2_FLAVOR4);
        utils.markUnit(offTheJetty, 1, 3);
        utils.antiRush();
    }

    void onSpyDestroyed() {
        utils.incrementMissionProgress(missionIds::destroySpies);
        play(BY_NAME(showSpiesCaught));
    }

    void showSpiesCaught() {
        utils.showMissionProgress(progressOf(missionIds::destroySpies), Text::T_CAMP_X3_1_SECONDARY2_COUNTER);
    }

    void spyEscaped(Tile tile, PlayerId /*owner*/, Units /*kind*/, UnitId spy) {
        const int nearestEdge = tile.y < 5 ? 0 : 19;
        host.moveUnitEx(spy, {tile.x, nearestEdge}, Wait::no);
        host.removeUnitEx(spy, true);
    }

    // The escorts. Each waits until it sees the player, is attacked, or its spy is seen.

    void onPlayerHasAttacked(const Attack& attack) {
        if (!attack.defender) return;
        if (attack.defender->getPlayerId() == AI_ID) {
            print("playerAttacked; defender");
            onPlayerSighted(*attack.defender, attack.attacker);
        } else {
            print("playerAttacked; attacker");
            onPlayerSighted(attack.attacker, *attack.defender);
        }
    }

    void onPlayerSighted(Unit discoverer, Unit playerUnit) {
        const SquadId squad = discoverer.getSquadId();
        if (isBetween(squad, enemySquadIds::barrierSquad, enemySquadIds::puddleSquad)) {
            addSquadOrder(squad, playerUnit.getTile());
        }
    }

    void addSquadOrder(SquadId escort, Tile intruder) {
        if (host.getSquadOrderCount(escort) != 0) return;

        if (escort == enemySquadIds::outpostSquad) {
            order(escort, AiOrder::DEFEND, guardedAtOutpost, 3);
            order(escort, AiOrder::DEFEND, {13, 10}, 3);
        } else {
            utils.attackOrder(escort, intruder, 3);
        }

        // Three of them call for help, which sets out in the next round.
        const TurnFilter nextRound = turnIn(1, AI_ID);
        if (escort == enemySquadIds::barrierSquad) {
            host.addOnTurnStartTrigger(nextRound, BY_NAME(startCityAttack));
        } else if (escort == enemySquadIds::outpostSquad) {
            host.addOnTurnStartTrigger(nextRound, BY_NAME(startBridgeAttack));
        } else if (escort == enemySquadIds::puddleSquad) {
            host.addOnTurnStartTrigger(nextRound, BY_NAME(startRailAttack));
        }
    }

    void startCityAttack() { startAttack(BY_NAME(startCityAttack), enemySquadIds::cityAttacker, {19, 8}, 3); }

    void startBridgeAttack() {
        startAttack(BY_NAME(startBridgeAttack), enemySquadIds::bridgeAttacker, {14, 10}, 3);
    }

    void startRailAttack() { startAttack(BY_NAME(startRailAttack), enemySquadIds::railAttacker, {5, 6}, 3); }

    void startAttack(TriggerName timer, SquadId squad, Tile target, int radius) {
        host.removeTrigger(timer);
        host.removeAllOrders(squad);
        utils.attackOrder(squad, target, radius);
    }

    // Mines. They count from the start; the first one found or set off opens the objective.

    void startMineCutscene() {
        host.removeTrigger(BY_NAME(startMineCutscene));
        play(BY_NAME(playMineCutscene));
    }

    void playMineCutscene() {
        utils.startCutscene();
        say(Text::T_CAMP_X3_1_SECONDARY1_FLAVOR1, 6);
        utils.endCutscene();
        openMissionWithPause(missionIds::disarmMines);
    }

    void onMineDisarmed() {
        utils.incrementMissionProgress(missionIds::disarmMines);
        if (progressOf(missionIds::disarmMines) >= minesToDisarm) host.removeTrigger(BY_NAME(onMineDisarmed));
        playCounter(BY_NAME(showMinesDisarmed), missionIds::disarmMines, minesToDisarm);
    }

    void showMinesDisarmed() {
        if (isAccomplished(missionIds::disarmMines)) return;
        const int disarmed = progressOf(missionIds::disarmMines);
        if (disarmed < minesToDisarm) {
            utils.showMissionProgress(disarmed, Text::T_CAMP_X3_1_SECONDARY1_COUNTER);
            return;
        }
        accomplishMissionWithPause(missionIds::disarmMines);
    }

    // The squad that blocks the exit. Its losses count from the start.

    void startClearPathCutscene(Tile entered) {
        host.removeTrigger(BY_NAME(startClearPathCutscene));
        pathSpottedFrom = entered;
        play(BY_NAME(playClearPathCutscene));
    }

    void playClearPathCutscene() {
        utils.startCutscene();
        sayWhilePanning(Text::T_CAMP_X3_1_PRIMARY2_FLAVOR1, {3, 3}, 4);
        liftFog({3, 3}, 2);
        say(Text::T_CAMP_X3_1_PRIMARY2_FLAVOR2, 4);
        restoreFog({3, 3}, 2);
        sayWhilePanning(Text::T_CAMP_X3_1_PRIMARY2_FLAVOR3, pathSpottedFrom, 4);
        utils.endCutscene();
        openMissionWithPause(missionIds::clearPath);
    }

    // Destroyed, taken or lost aboard: a unit of the squad counts once, however it goes.

    void onUnitDestroyed(Unit unit) {
        countExitGuard(unit);
        for (const Unit passenger : Utils::lostAboard(unit)) countExitGuard(passenger);
    }

    void onEnemyUnitCaptured(Unit /*capturer*/, Unit unit) { countExitGuard(unit); }

    // A unit taken leaves its squad, so the squad's own units are known by their ids.
    void countExitGuard(Unit unit) {
        const UnitId id = unit.getId();
        if (!contains(lastIds, id) || exitGuardsDown.contains(id) || isClosed(missionIds::clearPath)) return;
        exitGuardsDown.add(id);
        utils.incrementMissionProgress(missionIds::clearPath);
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareClearPathProgress));
    }

    void prepareClearPathProgress() {
        playCounter(BY_NAME(startClearPathProgress), missionIds::clearPath, lastSquadSize);
    }

    void startClearPathProgress() {
        if (isAccomplished(missionIds::clearPath)) return;

        const int destroyed = progressOf(missionIds::clearPath);
        if (destroyed < lastSquadSize) {
            utils.showMissionProgress(destroyed, Text::T_CAMP_X3_1_PRIMARY2_COUNTER);
            return;
        }
        host.removeTrigger(BY_NAME(onUnitDestroyed));
        accomplishMissionWithPause(missionIds::clearPath);
        if (zoneHoldsEnough()) {
            win();
        } else {
            showTheOpenExit();
            checkForVictory();
        }
    }

    void showTheOpenExit() {
        utils.startCutscene();
        startPanTo(exitZone, 2);
        say(Text::T_CAMP_X3_1_PRIMARY2_FLAVOR4, 4);
        utils.endCutscene();
    }

    // The exit zone. Who stands in it is known from the start, but matters only once the path is clear.

    void onEndReached(Tile /*tile*/, PlayerId /*owner*/, Units /*kind*/, UnitId unit) {
        if (unitsInGoal.contains(unit)) return;
        unitsInGoal.add(unit);
        print(unitsInGoal.size());
        checkForVictory();
    }

    void onEndLeft(Tile /*tile*/, PlayerId /*owner*/, Units /*kind*/, UnitId unit) {
        if (leftCheck(unit)) checkForVictory();
    }

    bool leftCheck(UnitId unit) {
        if (!unitsInGoal.contains(unit)) return false;
        unitsInGoal.remove(unit);
        return true;
    }

    void onUnitBought() { ++playerUnits; }

    // A boat and the man who rows it are one unit.
    void onPlayerUnitDestroyed(Unit unit) {
        const bool isRowed = contains(rubberBoats, unit.getTemplateId());
        loseUnit(unit, isRowed ? std::vector<Unit>{} : Utils::lostAboard(unit));
    }

    // What the enemy takes from the player is lost to him as surely.
    void onPlayerUnitCaptured(Unit /*capturer*/, Unit unit) {
        checkForEnd();
        loseUnit(unit, {});
    }

    // The game reports a carrier alone, and the exit must not wait for those who died in it.
    void loseUnit(Unit unit, const std::vector<Unit>& aboard) {
        const int inGoalBefore = unitsInGoal.size();
        writeOff(unit);
        for (const Unit passenger : aboard) writeOff(passenger);
        if (unitsInGoal.size() < inGoalBefore || lastFewAreInGoal()) checkForVictory();
    }

    void writeOff(Unit unit) {
        --playerUnits;
        leftCheck(unit.getId());
    }

    bool lastFewAreInGoal() const {
        return playerUnits < unitsNeededToWin && playerUnits <= unitsInGoal.size();
    }

    // A smaller force must arrive whole, and somebody must arrive.
    int unitsNeeded() const { return std::clamp(playerUnits.get(), 1, unitsNeededToWin); }

    bool zoneHoldsEnough() const { return unitsInGoal.size() >= unitsNeeded(); }

    void showUnitsInGoal() {
        if (zoneHoldsEnough()) return;
        host.preparePopupText();
        host.addPopupTextParameter("y", unitsNeeded());
        host.addPopupTextParameter("x", unitsInGoal.size());
        host.displaySubtitleAutoEx(Text::T_CAMP_X3_1_PRIMARY1_COUNTER, false);
        host.wait(2.5);
    }

    // Victory and defeat

    // The exit zone is tested only once the path is clear, and not at all once the game is decided.
    void checkForVictory() {
        if (isDecided() || !isAccomplished(missionIds::clearPath)) return;
        if (zoneHoldsEnough()) {
            win();
        } else {
            play(BY_NAME(showUnitsInGoal));
        }
    }

    void win() {
        if (!decideVictory()) return;
        accomplishMission(missionIds::crossMap);
        queueVictory();
    }

    void playVictory() override {
        utils.startCutscene();
        say(verdictOnTheHunt(), 4);
        say(Text::T_CAMP_X3_1_VICTORY_FLAVOR4, 3);
        utils.endCutscene();
    }

    TextKey verdictOnTheHunt() const {
        const int caught = progressOf(missionIds::destroySpies);
        if (caught == 0) return Text::T_CAMP_X3_1_VICTORY_FLAVOR1;
        return caught == spyCount ? Text::T_CAMP_X3_1_VICTORY_FLAVOR2 : Text::T_CAMP_X3_1_VICTORY_FLAVOR3;
    }

    // One spy is enough.
    void closeObjectives() override {
        if (progressOf(missionIds::destroySpies) > 0) accomplishMission(missionIds::destroySpies);
    }

    void checkForEnd() { failIfNoUnitsLeft({Units::N_MINE_LAND}); }
};

}  // namespace

DEFINE_MAP(Map_X3_1)

}  // namespace missions
