// Repair the bridge and the base beyond it, then hold both against waves from three sides.
// The mission is lost with the bridge or the base.
#include <array>
#include <utility>

#include "foundation/mission_framework.h"
#include "mechanisms/Ledger.h"
#include "mechanisms/WaveDefence.h"

namespace missions {
namespace {

// Objectives

namespace missionIds {
constexpr MissionId repairBridge{1};
constexpr MissionId defendBridge{2};
constexpr MissionId repairBase{3};
constexpr MissionId defendBase{4};
constexpr MissionId defeatAttackers{5};
constexpr MissionId keepBunkers{6};
}  // namespace missionIds

constexpr MissionRow missions[] = {
    {missionIds::repairBridge, primary, Text::T_CAMP_L5_2_PRIMARY1, 100},
    {missionIds::defendBridge, primary, Text::T_CAMP_L5_2_PRIMARY2, 125},
    {missionIds::repairBase, primary, Text::T_CAMP_L5_2_PRIMARY3, 100},
    {missionIds::defendBase, primary, Text::T_CAMP_L5_2_PRIMARY4, 150},
    {missionIds::defeatAttackers, primary, Text::T_CAMP_L5_2_PRIMARY5, 150},
    {missionIds::keepBunkers, secondary, Text::T_CAMP_L5_2_SECONDARY1, 125},
};

constexpr double baseMaxHp = 1200;
constexpr double healthPerDelivery = 150;
constexpr int bunkersToOccupy = 4;
// How often a bunker text that waits for the screen looks again.
constexpr double bunkerTextPoll = 0.25;

// The map's own units

constexpr UnitId bridgeId{0};
constexpr UnitId baseId{3};
constexpr Tile bridgeTile{9, 12};
constexpr Tile baseTile{15, 10};

constexpr Units bunkers[] = {Units::N_EMPLACEMENT_BUNKER, Units::N_EMPLACEMENT_BUNKERTOWER};

// The base sells every Allied ground unit.
constexpr Units firstOnOffer = Units::L_INFANTRY_MG;
constexpr Units lastOnOffer = Units::L_ARTILLERY_HOWITZER;

// The enemy's forces

namespace enemySquadIds {
constexpr SquadId eastVillage{1}, eastVillageMg{2}, baseDef{3}, baseEast{4};
// Each of the fifteen waves is a squad of its own, up to 19; the directions take the ids in turn.
constexpr SquadId wave1W{5}, wave1S{6}, wave1NE{7};
}  // namespace enemySquadIds

constexpr int directions = 3;

constexpr OrderRow standingOrders[] = {
    {enemySquadIds::eastVillage, AiOrder::DEFEND, {5, 14}, 3},
    {enemySquadIds::eastVillageMg, AiOrder::DEFEND, {4, 15}, 3},
    {enemySquadIds::baseEast, AiOrder::DEFEND, {19, 15}, 3},
    {enemySquadIds::baseDef, AiOrder::DEFEND, baseId, 3},
    {enemySquadIds::baseDef, AiOrder::DEFEND, baseTile, 3},
};

constexpr Units enemyWave1[] = {Units::X_INFANTRY_MG, Units::X_INFANTRY_AT, Units::X_INFANTRY_AT};
constexpr Units enemyWave2[] = {Units::X_INFANTRY_MG, Units::X_TANK_DESTROYER};
constexpr Units enemyWave3[] = {Units::X_INFANTRY_MG, Units::X_INFANTRY_AT, Units::X_TANK_MEDIUM};
constexpr Units enemyWave4[] = {Units::X_INFANTRY_MG, Units::X_INFANTRY_AT, Units::X_TRUCK_MG};

constexpr Tile spawnPosW[] = {{1, 14}, {1, 12}, {1, 13}, {0, 13}, {0, 12}};
constexpr Tile spawnPosS[] = {{23, 2}, {24, 2}, {22, 1}, {23, 1}, {24, 1}};
constexpr Tile spawnPosNE[] = {{23, 23}, {22, 24}, {22, 23}, {23, 24}, {24, 24}};

constexpr WaveChoice wavesOn(std::span<const Tile> tiles) {
    return {Wave(enemyWave1, tiles), Wave(enemyWave2, tiles), Wave(enemyWave3, tiles),
            Wave(enemyWave4, tiles)};
}

struct Direction {
    std::string_view name;
    std::array<int, 5> rounds;  // counted from the repair of the base
    WaveChoice waves;
    UnitId target;
    Tile targetTile;
    OrderFlags flags{};
};

constexpr Direction west{
    .name = "W",
    .rounds = {1, 5, 6, 8, 11},
    .waves = wavesOn(spawnPosW),
    .target = bridgeId,
    .targetTile = bridgeTile,
};

constexpr Direction south{
    .name = "S",
    .rounds = {1, 3, 6, 9, 11},
    .waves = wavesOn(spawnPosS),
    .target = baseId,
    .targetTile = baseTile,
    .flags = {FLAG_KILL_ALL_AT_WAY},
};

constexpr Direction northeast{
    .name = "NE",
    .rounds = {2, 5, 7, 10, 12},
    .waves = wavesOn(spawnPosNE),
    .target = baseId,
    .targetTile = baseTile,
    .flags = {FLAG_KILL_ALL_AT_WAY},
};

constexpr int lastWaveRound = 12;

constexpr WaveDefenceSetup waveDefence{
    .defeatAttackers = missionIds::defeatAttackers,
    .counterText = Text::T_CAMP_L5_2_PRIMARY5_COUNTER,
    .almostDone = {{{Text::T_CAMP_L5_2_PRIMARY5_FLAVOR1, 4}, {Text::T_CAMP_L5_2_PRIMARY5_FLAVOR2, 3}}},
    .killLabel = "remaining attackers: ",
};

class Map_L5_2 final : public CampaignMission {
public:
    explicit Map_L5_2(ScriptManager& game) : CampaignMission(game, {.objectives = missions}) {}

private:
    Ledger ledger{*this};
    Stored<int> attackStartRound{*this, "attackStartRound", -1};
    Stored<SquadId> nextSquadW{*this, "nextSquadW", enemySquadIds::wave1W};
    Stored<SquadId> nextSquadS{*this, "nextSquadS", enemySquadIds::wave1S};
    Stored<SquadId> nextSquadNE{*this, "nextSquadNE", enemySquadIds::wave1NE};
    WaveDefence defence{*this, waveDefence, [this] { return decideTheVictory(); },
                        [this] { startVictoryCutscene(); }};
    /// From the turn start that brings the last wave: an empty field then wins.
    Stored<bool> wavesAreOver{*this, "wavesAreOver", false};
    Stored<int> enemiesDestroyed{*this, "enemiesDestroyed", 0};
    /// The attackers, each enlisted as it comes and heard once as it goes, however it goes. Those gone make
    /// the reward of a defeat, so this count goes on until the failure text, when the objective's own has
    /// stopped.
    LossCount attackersLost{ledger, "attackersLost", AI_ID, nullptr, [this](Unit attacker) {
                                ++enemiesDestroyed;
                                defence.countLoss(attacker);
                                if (wavesAreOver && defence.attackersLeft() <= 0) decideTheVictory();
                            }};
    Stored<bool> bunkerCountStopped{*this, "bunkerCountStopped", false};
    /// The player's own crews in the bunkers. One that leaves its bunker by any road has left the count:
    /// walked out, destroyed or taken where it sits, burnt out or destroyed with its bunker.
    StoredSet<UnitId> unitsInBunkers{*this, "unitsInBunkers"};
    LossCount crewsLost{ledger, "crewsLost", PLAYER_ID, [this](Unit unit) { return isInABunker(unit); },
                        [this](Unit unit) { crewLeft(unit); }};
    /// The newest bunker text waits here for the one task that shows them, and goes over the one before.
    bool hasNewBunkerText = false;
    int lastBunkerChange = 0;
    bool isShowingBunkerTexts = false;

    // Start-up

    void setTriggers() override {
        host.addOnGameResumeTrigger(BY_NAME(loadValues));
        ledger.setTriggers();

        host.addOnBridgeRepairTrigger({anyPlayer, Units::N_BRIDGE_L}, BY_NAME(onBridgeRepaired));
        host.addOnUnitHasAttackedTrigger({AI_ID, Units::N_BRIDGE_L}, BY_NAME(showAttackedWarning1));
        host.addOnUnitDestroyedTrigger({anyPlayer, Units::N_BRIDGE_L}, BY_NAME(transitionToFail));

        host.addOnUnitCapturedTrigger({PLAYER_ID, Units::L_BUILDING_HQ}, BY_NAME(onBaseCaptured));
        host.addOnUnitSuppliedTrigger({PLAYER_ID, Units::L_BUILDING_HQ}, BY_NAME(onBaseRepaired));
        host.addOnUnitHasAttackedTrigger({AI_ID, Units::L_BUILDING_HQ}, BY_NAME(showAttackedWarning2));
        host.addOnUnitDestroyedTrigger({PLAYER_ID, Units::L_BUILDING_HQ}, BY_NAME(transitionToFail));
        // Nothing could repair the base again, nor would the waves come.
        host.addOnUnitDestroyedTrigger({anyPlayer, Units::L_BUILDING_HQ, baseId}, BY_NAME(transitionToFail));

        host.addOnUnitOccupiedTrigger({anyPlayer}, BY_NAME(unitEnteredBunker));
        host.addOnUnitUnloadedTrigger({anyPlayer}, BY_NAME(unitLeftBunker));
        host.addOnUnitCapturedTrigger({PLAYER_ID}, BY_NAME(crewTakenInItsBunker));
        watchBunkers(Units::N_EMPLACEMENT_BUNKER, BY_NAME(showAttackedWarning3), BY_NAME(stopAttackingHint1));
        watchBunkers(Units::N_EMPLACEMENT_BUNKERTOWER, BY_NAME(showAttackedWarning4),
                     BY_NAME(stopAttackingHint2));

        host.addOnUnitDestroyedTrigger({AI_ID}, BY_NAME(onEnemyDestroyed));
        host.addOnAiCalculationTrigger(true, BY_NAME(addAiOrders));
    }

    // Any bunker destroyed stops the count, whoever held it. One burnt out or taken still stands, and can be
    // manned again.
    void watchBunkers(Units kind, Callback<Attack> warning, Callback<Attack> hint) {
        host.addOnUnitHasAttackedTrigger({AI_ID, kind}, warning);
        host.addOnUnitHasAttackedTrigger({PLAYER_ID, kind}, hint);
        host.addOnUnitDestroyedTrigger({anyPlayer, kind}, BY_NAME(onBunkerDestroyed));
    }

    void setUpBoard() override {
        // No rubber boats: the way across is the bridge.
        host.disableInteractionButton(InteractionButton::TRANSFORM);
        host.setInstantDestroyed(bridgeId, true);
        if (const auto base = host.getUnitById(baseId)) {
            base->setHealth(200);
            base->setSupplyLoad(0);
            base->setIsAttackable(false);
        }
        host.gainGold(PLAYER_ID, 1500);
    }

    void addAiOrders(SquadId squad, const CurrentOrder&, const SquadOrders& orders) {
        if (needsNewOrders(squad, orders)) giveNewOrders(squad, standingOrders);
    }

    // Intro

    void playIntro() override {
        utils.startCutscene();
        pointOut(baseTile, Text::T_CAMP_L5_2_INTRO_FLAVOR1);
        pointOut(bridgeTile, Text::T_CAMP_L5_2_INTRO_FLAVOR2);
        sayWhilePanning(Text::T_CAMP_L5_2_INTRO_FLAVOR3, {7, 22}, 5);
        utils.endCutscene();
    }

    void pointOut(Tile tile, TextKey text) {
        host.displaySubtitle(text);
        panTo(tile, 5);
        utils.markUnit(tile, 1, 2);
        utils.hideDialogue();
        utils.antiRush();
    }

    void startTheMission() override {
        openMission(missionIds::repairBridge);
        utils.setMissionProgress(missionIds::defeatAttackers, 0, 63);
        utils.setMissionProgress(missionIds::keepBunkers, 0, 5);
    }

    // The bridge

    void onBridgeRepaired(Unit /*engineer*/, Unit bridge) {
        if (bridge.getHealth() != bridgeMaxHp) return;
        host.removeTrigger(BY_NAME(onBridgeRepaired));
        host.enableInteractionButton(InteractionButton::TRANSFORM);
        host.disableInteractionButton(InteractionButton::DETONATE_BRIDGE);
        accomplishMission(missionIds::repairBridge);
        openMission(missionIds::repairBase);
        openMission(missionIds::keepBunkers);
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareBridgeCutscene));
        holdPopupInPlay();
    }

    void prepareBridgeCutscene() { play(BY_NAME(showBridgeRepairedCutscene)); }

    void showBridgeRepairedCutscene() {
        utils.startCutscene();
        say(Text::T_SUBTITLE_PRAISE_1, 3);
        showTheBase();
        showTheBunkers();
        utils.endCutscene();
    }

    void showTheBase() {
        host.displaySubtitle(Text::T_CAMP_L5_2_PRIMARY1_FLAVOR1);
        panTo(baseTile, 5);
        liftFog(baseTile, 1);
        utils.hideDialogue();
        utils.antiRush();
        say(Text::T_CAMP_L5_2_PRIMARY1_FLAVOR2, 4);
        restoreFog(baseTile, 1);
    }

    void showTheBunkers() {
        host.displaySubtitle(Text::T_CAMP_L5_2_PRIMARY1_FLAVOR3);
        panTo({18, 17}, 3);
        utils.antiRush();
        panTo({19, 6}, 3);
        utils.antiRush();
        utils.hideDialogue();

        host.displaySubtitle(Text::T_CAMP_L5_2_PRIMARY1_FLAVOR4);
        panTo({11, 11}, 3);
        utils.antiRush();
        panTo(baseTile, 3);
        utils.hideDialogue();
    }

    // The base. It sells nothing until it is whole.

    void onBaseCaptured(Unit /*capturer*/, Unit base) {
        host.removeTrigger(BY_NAME(onBaseCaptured));
        base.setIsAttackable(true);
        host.disableInteractionButton(InteractionButton::INSTANT_SUPPLY_SINGLE);
        host.disableInteractionButton(InteractionButton::INSTANT_SUPPLY_FULL);
        changeOffer(&ScriptManager::removeReinforcementsFromBase);
    }

    void changeOffer(void (ScriptManager::*change)(UnitId, Units)) {
        for (int kind = static_cast<int>(firstOnOffer); kind <= static_cast<int>(lastOnOffer); ++kind) {
            (host.*change)(baseId, Units{kind});
        }
    }

    void onBaseRepaired(Unit supplier, Unit base) {
        // Deliveries are used up in the repair. An engineer's work needs no help from here.
        if (supplier.getTemplateId() != Units::L_INFANTRY_ENGINEER) {
            base.setHealth(base.getHealth() + healthPerDelivery);
            base.setSupplyLoad(0);
            host.wait(0.25);
        }
        // Of two deliveries at once, only one may start the attack; and the base may have been taken
        // meanwhile.
        if (base.getHealth() != baseMaxHp || isAccomplished(missionIds::repairBase)) return;
        if (base.getPlayerId() != PLAYER_ID) return;

        host.removeTrigger(BY_NAME(onBaseRepaired));
        changeOffer(&ScriptManager::addReinforcementsToBase);
        base.setSupplyLoad(30);
        accomplishMission(missionIds::repairBase);
        startTheDefence();
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareBaseCutscene));
        holdPopupInPlay();
    }

    void prepareBaseCutscene() { play(BY_NAME(showBaseRepairedCutscene)); }

    void showBaseRepairedCutscene() {
        utils.startCutscene();
        say(Text::T_CAMP_L5_2_PRIMARY3_FLAVOR1, 4);
        say(Text::T_CAMP_L5_2_PRIMARY3_FLAVOR2, 4);
        utils.endCutscene();
    }

    // The waves. They are timed from the round in which the base was whole again.

    void startTheDefence() {
        openMission(missionIds::defendBase);
        openMission(missionIds::defendBridge);
        attackStartRound = host.getCurrentRound();
        host.gainGold(PLAYER_ID, 2000);
        host.addOnTurnStartTrigger({AI_ID}, BY_NAME(onEnemyTurnStart));
    }

    void onEnemyTurnStart(PlayerId /*player*/, int /*turn*/, int round) {
        const int sinceStart = round - attackStartRound;
        print("rounds since attack started: ", sinceStart);
        if (contains(west.rounds, sinceStart)) spawnWave(nextSquadW, west);
        if (contains(south.rounds, sinceStart)) spawnWave(nextSquadS, south);
        if (contains(northeast.rounds, sinceStart)) spawnWave(nextSquadNE, northeast);
        if (sinceStart < lastWaveRound) return;

        print("done");
        host.removeTrigger(BY_NAME(onEnemyTurnStart));
        wavesAreOver = true;
        defence.endSchedule();
    }

    // Each unit is told of on the console as it comes, on the tile that the direction gives it.
    void spawnWave(Stored<SquadId>& nextSquad, const Direction& from) {
        const auto wave = drawFrom(from.waves).units();
        for (int position = 1; const ShortSpawnRow& row : wave) {
            const UnitId attacker = host.spawnUnit(AI_ID, row.kind, row.tile, nextSquad).getId();
            defence.enlist(attacker);
            attackersLost.enlist(attacker);
            print("iteration", position++);
            print(row.tile.x, " | ", row.tile.y);
            print(static_cast<int>(wave.size()));
            print(row.kind);
        }
        utils.updateMissionProgress(missionIds::defeatAttackers, static_cast<int>(wave.size()));
        print("wavestart", from.name);
        print("remaining: ", defence.attackersLeft());

        order(nextSquad, AiOrder::ATTACK, from.target, 3, from.flags);
        order(nextSquad, AiOrder::ATTACK, from.targetTile, 3, from.flags);
        nextSquad += directions;
    }

    // The ledger hears every road by which an attacker goes.
    void onEnemyDestroyed() {}

    // The bunkers. The player's own crews count from the start, until the first bunker is destroyed.

    void unitEnteredBunker(Unit transporter, Unit crew) {
        if (!contains(bunkers, transporter.getTemplateId()) || crew.getPlayerId() != PLAYER_ID) return;
        unitsInBunkers.add(crew.getId());
        adjustUnitsInBunker(1);
        showUnitsInBunker(1);
    }

    // Only a crew that was counted in is taken off.
    void unitLeftBunker(Unit transporter, Unit crew) {
        if (!contains(bunkers, transporter.getTemplateId()) || !isInABunker(crew)) return;
        unitsInBunkers.remove(crew.getId());
        adjustUnitsInBunker(-1);
        showUnitsInBunker(-1);
    }

    // A unit that the player takes where it sits in a bunker mans it for him from then on.
    void crewTakenInItsBunker(Unit /*capturer*/, Unit crew) {
        if (bunkerCountStopped || isInABunker(crew)) return;
        const auto bunker = crew.getTransporterUnit();
        if (!bunker || !contains(bunkers, bunker->getTemplateId())) return;
        unitsInBunkers.add(crew.getId());
        adjustUnitsInBunker(1);
    }

    bool isInABunker(Unit unit) const { return unitsInBunkers.contains(unit.getId()); }

    void crewLeft(Unit crew) {
        unitsInBunkers.remove(crew.getId());
        if (!bunkerCountStopped) adjustUnitsInBunker(-1);
    }

    // Returns the units in the bunkers now.
    int adjustUnitsInBunker(int change) {
        utils.updateMissionProgress(missionIds::keepBunkers, change);
        const int manned = progressOf(missionIds::keepBunkers);
        print("units in bunkers = ", manned);
        return manned;
    }

    // Shown beside play, without holding input, once nothing else is on screen. The newest goes over the
    // one before, and tells the count as it stands when it is shown.
    void showUnitsInBunker(int change) {
        if (isDecided()) return;
        lastBunkerChange = change;
        hasNewBunkerText = true;
        if (std::exchange(isShowingBunkerTexts, true)) return;
        showBunkerTexts();
    }

    void showBunkerTexts() {
        // What is on screen, or waits in the queue to come, goes first.
        while ((utils.isPresenting() || utils.hasSomethingBeforeTheVictory()) && !isDecided()) {
            host.wait(bunkerTextPoll);
        }
        while (hasNewBunkerText && !isDecided() && !bunkerCountStopped) {
            hasNewBunkerText = false;
            showBunkerText(progressOf(missionIds::keepBunkers), lastBunkerChange);
            if (!hasNewBunkerText) utils.hideDialogue();
        }
        hasNewBunkerText = false;
        isShowingBunkerTexts = false;
        utils.presentationHasEnded();
    }

    void showBunkerText(int manned, int change) {
        if (manned >= bunkersToOccupy) {
            showBesidePlay(Text::T_CAMP_L5_2_SECONDARY1_FLAVOR1, 4);
        } else if (manned == bunkersToOccupy - 1 && change < 0) {
            showBesidePlay(Text::T_CAMP_L5_2_SECONDARY1_FLAVOR2, 4);
        } else {
            host.preparePopupText();
            host.addPopupTextParameter("x", manned);
            showBesidePlay(Text::T_CAMP_L5_2_SECONDARY1_COUNTER, 2);
        }
    }

    // Whatever waits for the screen waits for the text, as for a popup. A newer text ends it.
    void showBesidePlay(TextKey text, double seconds) {
        host.displaySubtitle(text);
        for (double shown = 0; shown < seconds && !hasNewBunkerText; shown += Utils::popupSeconds) {
            utils.holdForPopup();
        }
    }

    // The first bunker destroyed stops the count for good, and fails the objective.
    void onBunkerDestroyed() {
        if (bunkerCountStopped) return;
        bunkerCountStopped = true;
        host.removeTrigger(BY_NAME(onBunkerDestroyed));
        host.removeTrigger(BY_NAME(unitEnteredBunker));
        host.removeTrigger(BY_NAME(unitLeftBunker));
        // No partial reward.
        utils.updateMissionProgress(missionIds::keepBunkers, -progressOf(missionIds::keepBunkers));
        failInPlay({missionIds::keepBunkers});
    }

    // Warnings

    void showAttackedWarning1(const Attack& attack) { warnOfAttackOn(Units::N_BRIDGE_L, attack); }
    void showAttackedWarning2(const Attack& attack) { warnOfAttackOn(Units::L_BUILDING_HQ, attack); }
    void showAttackedWarning3(const Attack& attack) { warnOfAttackOn(Units::N_EMPLACEMENT_BUNKER, attack); }
    void showAttackedWarning4(const Attack& attack) {
        warnOfAttackOn(Units::N_EMPLACEMENT_BUNKERTOWER, attack);
    }

    void stopAttackingHint1(const Attack& attack) { hintIfTargetIs(Units::N_EMPLACEMENT_BUNKER, attack); }
    void stopAttackingHint2(const Attack& attack) {
        hintIfTargetIs(Units::N_EMPLACEMENT_BUNKERTOWER, attack);
    }

    // Only for fire at a bunker, not for fire from one, and nothing once the game is decided. Fire that
    // destroys the bunker leaves nothing to spare.
    void hintIfTargetIs(Units kind, const Attack& attack) {
        if (isDecided() || !attack.defender || attack.defender->getTemplateId() != kind) return;
        if (attack.defender->getHealth() <= 0) return;
        hintNotToAttack(kind, attack);
    }

    // Victory and defeat

    // The last attacker fallen once no more come. The bunkers stand as they are now: what comes after the
    // decision changes nothing.
    bool decideTheVictory() {
        if (!decideVictory()) return false;
        if (progressOf(missionIds::keepBunkers) >= bunkersToOccupy) {
            utils.missionCheckerAccomplish(missionIds::keepBunkers);
        }
        return true;
    }

    void playVictory() override {
        utils.startCutscene();
        say(Text::T_CAMP_L5_2_VICTORY_FLAVOR1, 3);
        say(Text::T_CAMP_L5_2_VICTORY_FLAVOR2, 4);
        utils.endCutscene();
    }

    void closeObjectives() override {
        utils.missionCheckerAccomplish(missionIds::defendBridge);
        utils.missionCheckerAccomplish(missionIds::defendBase);
        if (progressOf(missionIds::keepBunkers) >= bunkersToOccupy) {
            utils.missionCheckerAccomplish(missionIds::keepBunkers);
        }
    }

    void closeObjectivesInDefeat() override {
        // The partial reward goes by the attackers destroyed, not by those alive.
        host.setMissionProgress(missionIds::defeatAttackers, enemiesDestroyed);
    }
};

}  // namespace

DEFINE_MAP(Map_L5_2)

}  // namespace missions
