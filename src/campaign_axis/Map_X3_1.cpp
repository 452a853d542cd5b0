// The spy hunt: cross the map, break through to the exit, and catch what spies you can on the way.
// The mission is lost with the last unit.
#include <algorithm>
#include <set>
#include <vector>

#include "foundation/mission_framework.h"
#include "mechanisms/Ledger.h"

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

// A boat and the man who rows it are one unit.
bool isRowing(Unit unit) {
    const auto boat = unit.getTransporterUnit();
    return boat && contains(rubberBoats, boat->getTemplateId());
}

bool isSpyOrBoat(Unit unit) { return contains(fugitives, unit.getTemplateId()) && !isRowing(unit); }

// Buildings, emplacements, bridges and mines stay where they stand: none of them is a unit that can make its
// way to the exit, nor one that the exit waits for.
bool canWalk(Unit unit) {
    const Units kind = unit.getTemplateId();
    return !isBetween(kind, Units::N_EMPLACEMENT_METAL, Units::N_BRIDGE_M) &&
           !isOneOf(kind, {Units::L_BUILDING_HQ, Units::L_BUILDING_AIRFIELD, Units::X_BUILDING_HQ,
                           Units::X_BUILDING_AIRFIELD, Units::X_BUILDING_HQ_NOTCAPTURABLE,
                           Units::N_BRIDGE_RAIL, Units::N_EMPLACEMENT_MG_NEST_NOTCAMOUFLAGED});
}

class Map_X3_1 final : public CampaignMission {
public:
    explicit Map_X3_1(ScriptManager& game) : CampaignMission(game, {.objectives = missions}) {}

private:
    Ledger ledger{*this};
    Stored<int> playerUnits{*this, "playerUnits", 8};
    StoredSet<UnitId> unitsInGoal{*this, "goalUnits"};
    StoredSet<SquadId> spySquadsSeen{*this, "spySquadsSeen"};
    /// The spies seen whose flight has not been shown yet.
    StoredSet<UnitId> spiesToShow{*this, "spiesToShow"};
    Handover<Tile> pathSpottedFrom{*this, "pathSpottedFromX", "pathSpottedFromY"};

    /// The squad at the exit, each of its units once, however it goes.
    LossCount exitGuardsDown{ledger, "exitGuardsDown", AI_ID,
                             [](Unit unit) { return contains(lastIds, unit.getId()); },
                             [this](Unit) { countExitGuard(); }};
    /// Spies caught, and every Allied boat sunk or taken: a spy who has taken to the water is his boat.
    LossCount spiesCaught{ledger, "spiesCaught", AI_ID, isSpyOrBoat, [this](Unit) { countSpy(); }};
    /// What the player takes, or takes back, adds to his force until he loses it again; a building he takes
    /// does not, though losing it may leave him with nothing.
    HoldCount unitsTaken{ledger,
                         "unitsTaken",
                         PLAYER_ID,
                         [](Unit) { return true; },
                         [this](Unit unit) {
                             if (canWalk(unit)) ++playerUnits;
                         },
                         [this](Unit unit) { loseUnit(unit); }};
    /// His own, and those he bought, lost by any road; what he has taken is counted above.
    LossCount unitsLost{ledger, "unitsLost", PLAYER_ID,
                        [this](Unit unit) { return !isRowing(unit) && !unitsTaken.holds(unit.getId()); },
                        [this](Unit unit) { loseUnit(unit); }};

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
        host.addOnUnitDestroyedTrigger({AI_ID}, BY_NAME(onUnitDestroyed));

        watchTheExitZone();
        host.addOnUnitPurchasedTrigger(PLAYER_ID, BY_NAME(onUnitBought));
        host.addOnUnitDestroyedTrigger({PLAYER_ID}, BY_NAME(onPlayerUnitDestroyed));
        ledger.setTriggers();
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
        const OrderId flight = order(squad, AiOrder::MOVE, row->escapeTile, 1);
        host.disableOrderFlag(flight, FLAG_STACK_TOGETHER);
        host.disableOrderFlag(flight, FLAG_HOLD_FIRE);
        addSquadOrder(row->escort, discoverer.getTile());

        spiesToShow.add(spy.getId());
        show(BY_NAME(showSpy));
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
            showSpyTakingToTheWater(*spy);
        } else if (spy) {
            utils.markUnit(spy->getTile(), 1, 2);
        }
        utils.hideDialogue();
        utils.endCutscene();
    }

    // The spy at the jetty gets away by boat, while the player watches.
    void showSpyTakingToTheWater(Unit spy) {
        host.transformUnit(spy.getId(), offTheJetty, 0);
        host.displaySubtitle(Text::T_CAMP_X3_1_SECONDARY2_FLAVOR4);
        utils.markUnit(offTheJetty, 1, 3);
        utils.antiRush();
    }

    // The ledger counts the spies; the registration stays, as saved games hold it.
    void onSpyDestroyed() {}

    void countSpy() {
        if (isClosed(missionIds::destroySpies)) return;
        utils.incrementMissionProgress(missionIds::destroySpies);
        show(BY_NAME(showSpiesCaught));
    }

    void showSpiesCaught() {
        utils.showMissionProgress(progressOf(missionIds::destroySpies), Text::T_CAMP_X3_1_SECONDARY2_COUNTER);
    }

    // An escaped spy is not counted, but whoever he takes along is gone all the same.
    void spyEscaped(Tile tile, PlayerId /*owner*/, Units /*kind*/, UnitId spy) {
        const auto fugitive = host.getUnitById(spy);
        const std::vector<Unit> aboard = fugitive ? Utils::lostAboard(*fugitive) : std::vector<Unit>{};
        const int nearestEdge = tile.y < 5 ? 0 : 19;
        host.moveUnitEx(spy, {tile.x, nearestEdge}, Wait::no);
        host.removeUnitEx(spy, true);
        for (const Unit passenger : aboard) leaveWithTheSpy(passenger);
    }

    void leaveWithTheSpy(Unit passenger) {
        if (contains(lastIds, passenger.getId()) && !exitGuardsDown.hasLost(passenger.getId())) {
            countExitGuard();
        } else if (passenger.getPlayerId() == PLAYER_ID && !isRowing(passenger)) {
            loseUnit(passenger);
        }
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
        show(BY_NAME(playMineCutscene));
    }

    // Three mines disarmed already leave nothing to ask of the player.
    void playMineCutscene() {
        if (isClosed(missionIds::disarmMines)) return;
        utils.startCutscene();
        say(Text::T_CAMP_X3_1_SECONDARY1_FLAVOR1, 6);
        utils.endCutscene();
        openMissionWithPause(missionIds::disarmMines);
    }

    void onMineDisarmed() {
        utils.incrementMissionProgress(missionIds::disarmMines);
        if (progressOf(missionIds::disarmMines) < minesToDisarm) return show(BY_NAME(showMinesDisarmed));
        host.removeTrigger(BY_NAME(onMineDisarmed));
        accomplishInPlay({missionIds::disarmMines});
    }

    // The third mine may have been disarmed since.
    void showMinesDisarmed() {
        if (isClosed(missionIds::disarmMines)) return;
        utils.showMissionProgress(progressOf(missionIds::disarmMines), Text::T_CAMP_X3_1_SECONDARY1_COUNTER);
    }

    // The squad that blocks the exit. Its losses count from the start.

    void startClearPathCutscene(Tile entered) {
        host.removeTrigger(BY_NAME(startClearPathCutscene));
        pathSpottedFrom = entered;
        show(BY_NAME(playClearPathCutscene));
    }

    // The squad may be down already: then the path is clear, and nothing is left to tell of it.
    void playClearPathCutscene() {
        if (isClosed(missionIds::clearPath)) return;
        utils.startCutscene();
        sayWhilePanning(Text::T_CAMP_X3_1_PRIMARY2_FLAVOR1, {3, 3}, 4);
        liftFog({3, 3}, 2);
        say(Text::T_CAMP_X3_1_PRIMARY2_FLAVOR2, 4);
        restoreFog({3, 3}, 2);
        sayWhilePanning(Text::T_CAMP_X3_1_PRIMARY2_FLAVOR3, pathSpottedFrom, 4);
        utils.endCutscene();
        openMissionWithPause(missionIds::clearPath);
    }

    // The ledger counts the squad's losses; the registration stays, as saved games hold it, and goes when
    // the path is clear.
    void onUnitDestroyed() {}

    void countExitGuard() {
        if (isClosed(missionIds::clearPath)) return;
        utils.incrementMissionProgress(missionIds::clearPath);
        if (progressOf(missionIds::clearPath) < lastSquadSize) {
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareClearPathProgress));
            return;
        }
        host.removeTrigger(BY_NAME(onUnitDestroyed));
        // With enough units in the zone already, the way out is taken at once.
        if (!isDecided() && zoneHoldsEnough()) decideVictory();
        host.sleep(0, BY_NAME(clearThePath));
    }

    void prepareClearPathProgress() { show(BY_NAME(startClearPathProgress)); }

    // The last of them may have fallen since.
    void startClearPathProgress() {
        if (isClosed(missionIds::clearPath)) return;
        utils.showMissionProgress(progressOf(missionIds::clearPath), Text::T_CAMP_X3_1_PRIMARY2_COUNTER);
    }

    // Once the count has heard all that this loss took with it.
    void clearThePath() {
        const bool isWon = utils.ending() == Utils::Ending::victory;
        accomplishInPlay({missionIds::clearPath});
        if (isWon) {
            crossTheMap();
        } else {
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareOpenExit));
        }
    }

    void prepareOpenExit() { show(BY_NAME(showTheOpenExit)); }

    // The zone may have filled meanwhile: then the way out is taken, and there is no more to tell.
    void showTheOpenExit() {
        if (zoneHoldsEnough()) return;
        utils.startCutscene();
        startPanTo(exitZone, 2);
        say(Text::T_CAMP_X3_1_PRIMARY2_FLAVOR4, 4);
        utils.endCutscene();
        showUnitsInGoal();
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

    // The player's force: eight at the start, and what he buys, takes or loses on the way.

    void onUnitBought(Unit unit) {
        if (canWalk(unit)) ++playerUnits;
    }

    // The ledger counts his losses; the registration stays, as saved games hold it.
    void onPlayerUnitDestroyed() {}

    // The exit does not wait for a unit that is lost, nor count it as arrived.
    void loseUnit(Unit unit) {
        if (canWalk(unit)) --playerUnits;
        const bool wasInGoal = leftCheck(unit.getId());
        checkForEnd();
        if (wasInGoal || lastFewAreInGoal()) checkForVictory();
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
        if (zoneHoldsEnough() && decideVictory()) {
            crossTheMap();
        } else {
            show(BY_NAME(showUnitsInGoal));
        }
    }

    // The victory follows what is on screen, the popup of the crossing too.
    void crossTheMap() {
        accomplishMission(missionIds::crossMap);
        host.sleep(0, BY_NAME(prepareVictory));
    }

    void prepareVictory() { queueVictory(); }

    // Once the game is decided, nothing is shown but its ending. What an event shows waits until the event
    // has been heard out.
    void show(Callback<> presentation) {
        if (isDecided()) return;
        utils.enqueue({presentation});
        host.sleep(0, BY_NAME(playTheQueue));
    }

    void playTheQueue() { utils.cutsceneQueue(); }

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
