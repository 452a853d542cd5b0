// Cross the river, and destroy the enemy's leader, the captured railway gun and the Allied headquarters.
// The mission is lost with the player's own headquarters.
#include "foundation/StoredLists.h"
#include "foundation/mission_framework.h"
#include "mechanisms/AirfieldPlaneWaves.h"
#include "mechanisms/BridgeCounter.h"
#include "mechanisms/Ledger.h"

namespace missions {
namespace {

// Objectives

namespace missionIds {
constexpr MissionId DESTROY_ENEMY_LEADER{1};
constexpr MissionId DESTROY_GUSTAV{2};
constexpr MissionId DESTROY_HQ{3};
constexpr MissionId CAPTURE_DESTROY_AIRFIELD{4};
constexpr MissionId REPAIR_ALL_BRIDGES{6};
}  // namespace missionIds

constexpr MissionRow missions[] = {
    {missionIds::DESTROY_ENEMY_LEADER, primary, Text::T_CAMP_X4_3_PRIMARY1, 100},
    {missionIds::DESTROY_GUSTAV, primary, Text::T_CAMP_X4_3_PRIMARY2, 100},
    {missionIds::DESTROY_HQ, primary, Text::T_CAMP_X4_3_PRIMARY3, 100},
    {missionIds::CAPTURE_DESTROY_AIRFIELD, secondary, Text::T_CAMP_X4_3_SECONDARY1, 50},
    {missionIds::REPAIR_ALL_BRIDGES, secondary, Text::T_CAMP_X4_3_SECONDARY3, 50},
};

// A player who finds the gun before the bridges are blown passes through these as 1, 3, 2.
enum class levelPhase { CAPTURE_BRIDGES = 1, REPAIR_BRIDGES = 2, DESTROY_LEADER_AND_GUSTAV = 3 };

constexpr int PLANE_WAVE_SPAWN_INTERVAL = 1;  // rounds
constexpr int BRIDGES_TO_REPAIR = 3;
constexpr int MAX_HP_OF_GUSTAV = 1200;
constexpr int crewEjectionHealth = MAX_HP_OF_GUSTAV * 30 / 100;

constexpr BridgeCounterSetup bridgeObjective{
    .objective = missionIds::REPAIR_ALL_BRIDGES,
    .target = BRIDGES_TO_REPAIR,
    .storedKey = "bridgesRepaired",
    .counterText = Text::T_CAMP_X4_3_SECONDARY2_COUNTER,
};

// The map's own units

constexpr UnitId GUSTAV_UNIT_ID{0};
constexpr UnitId ENEMY_LEADER_UNIT_ID{7};
constexpr UnitId PLAYER_SUPPLY_DEPOT_UNIT_ID{12};
constexpr UnitId BRIDGE_CENTER_UNIT_ID{2};
constexpr UnitId BRIDGE_SOUTH_UNIT_ID{3};
constexpr UnitId BRIDGE_NORTH_UNIT_ID{4};
constexpr UnitId ENEMY_ENGINEER_BRIDGE_NORTH_UNIT_ID{35};
constexpr UnitId ENEMY_ENGINEER_BRIDGE_CENTER_UNIT_ID{57};
constexpr UnitId ENEMY_ENGINEER_BRIDGE_SOUTH_UNIT_ID{65};
constexpr UnitId ENEMY_ARTILLERY_HOWITZER_BRIDGE_NORTH_UNIT_ID{36};
constexpr UnitId ENEMY_ARTILLERY_AA_BRIDGE_NORTH_UNIT_ID{59};
constexpr UnitId ENEMY_ARTILLERY_AA_VILLAGE_NORTH_UNIT_ID{52};
constexpr UnitId ENEMY_ARTILLERY_AA_HQ_NORTH_UNIT_ID{18};
constexpr UnitId ENEMY_ARTILLERY_AA_HQ_SOUTH_UNIT_ID{25};
constexpr UnitId ENEMY_ARTILLERY_AA_SUPPLY_CRATES_SOUTH_UNIT_ID{53};
constexpr UnitId ENEMY_ARTILLERY_AA_COAST_NORTH_UNIT_ID{77};
constexpr UnitId ENEMY_ARTILLERY_AA_COAST_SOUTH_UNIT_ID{78};
constexpr UnitId ENEMY_TRUCK_AA_BRIDGE_SOUTH_UNIT_ID{54};

constexpr Tile gustavTile{18, 11};

constexpr UnitId bridges[] = {BRIDGE_CENTER_UNIT_ID, BRIDGE_NORTH_UNIT_ID, BRIDGE_SOUTH_UNIT_ID};

constexpr UnitId frozenUnits[] = {
    GUSTAV_UNIT_ID,
    ENEMY_LEADER_UNIT_ID,
    ENEMY_ARTILLERY_HOWITZER_BRIDGE_NORTH_UNIT_ID,
    ENEMY_ARTILLERY_AA_BRIDGE_NORTH_UNIT_ID,
    ENEMY_ARTILLERY_AA_VILLAGE_NORTH_UNIT_ID,
    ENEMY_ARTILLERY_AA_HQ_NORTH_UNIT_ID,
    ENEMY_ARTILLERY_AA_HQ_SOUTH_UNIT_ID,
    ENEMY_ARTILLERY_AA_SUPPLY_CRATES_SOUTH_UNIT_ID,
    ENEMY_ARTILLERY_AA_COAST_NORTH_UNIT_ID,
    ENEMY_ARTILLERY_AA_COAST_SOUTH_UNIT_ID,
    ENEMY_TRUCK_AA_BRIDGE_SOUTH_UNIT_ID,
};

// The enemy's forces

namespace enemySquadIds {
constexpr SquadId DEFENDER_AIRFIELD_SOUTH{1}, DEFENDER_AIRFIELD_NORTH{2}, DEFENDER_BRIDGE_NORTH{3},
    DEFENDER_BRIDGE_CENTER{4}, DEFENDER_BRIDGE_SOUTH{5}, DEFENDER_VILLAGE_NORTH{6}, DEFENDER_HQ_SOUTH{7},
    DEFENDER_HQ_NORTH{8}, DEFENDER_SUPPLY_CRATES_SOUTH{9}, DEFENDER_SUPPLY_CRATES_NORTH{10},
    DEFENDER_RAILROAD_BRIDGE{11};
constexpr SquadId MG_NEST_AIRFIELD{21}, MG_NEST_BRIDGE_NORTH{22}, MG_NEST_BRIDGE_CENTER{23},
    MG_NEST_BRIDGE_SOUTH{24}, MG_NEST_SUPPLY_CRATES_SOUTH{25};
constexpr SquadId BUNKER_HQ_EAST{26}, BUNKER_HQ_SOUTH{26}, BUNKER_HQ_NORTH{26};  // all one squad
constexpr SquadId ARTILLERY_HOWITZER_BRIDGE_NORTH{31}, ARTILLERY_AA_BRIDGE_NORTH{32},
    ARTILLERY_AA_VILLAGE_NORTH{33}, ARTILLERY_AA_HQ_NORTH{34}, ARTILLERY_AA_HQ_SOUTH{35},
    ARTILLERY_AA_SUPPLY_CRATES_SOUTH{36}, TRUCK_AA_BRIDGE_SOUTH{37}, SNIPER_HILLS_NORTH{38},
    ARTILLERY_AA_COAST_NORTH{39}, ARTILLERY_AA_COAST_SOUTH{40};
constexpr SquadId PLANE_WAVE_AIRFIELD_WEST{41}, PLANE_WAVE_AIRFIELD_EAST{42};
[[maybe_unused]] constexpr SquadId MINES{50};
constexpr SquadId GENERAL_DRAVIK{61}, GUSTAV{62}, GUSTAV_CREW{63};
}  // namespace enemySquadIds

constexpr OrderRow openingOrders[] = {
    {enemySquadIds::DEFENDER_AIRFIELD_SOUTH, AiOrder::DEFEND, {2, 11}, 2},
    {enemySquadIds::DEFENDER_AIRFIELD_NORTH, AiOrder::DEFEND, {2, 18}, 2},
    {enemySquadIds::DEFENDER_BRIDGE_NORTH, AiOrder::DEFEND, {8, 17}, 2},
    {enemySquadIds::DEFENDER_BRIDGE_CENTER, AiOrder::DEFEND, {12, 9}, 2},
    {enemySquadIds::DEFENDER_BRIDGE_SOUTH, AiOrder::DEFEND, {12, 2}, 2},
    {enemySquadIds::DEFENDER_VILLAGE_NORTH, AiOrder::DEFEND, {10, 19}, 2},
    {enemySquadIds::DEFENDER_HQ_SOUTH, AiOrder::DEFEND, {15, 11}, 3},
    {enemySquadIds::DEFENDER_HQ_NORTH, AiOrder::DEFEND, {16, 13}, 3},
    {enemySquadIds::DEFENDER_SUPPLY_CRATES_SOUTH, AiOrder::DEFEND, {18, 2}, 2},
    {enemySquadIds::DEFENDER_SUPPLY_CRATES_NORTH, AiOrder::DEFEND, {18, 19}, 2},
    {enemySquadIds::DEFENDER_RAILROAD_BRIDGE, AiOrder::DEFEND, {22, 11}, 2},
    {enemySquadIds::MG_NEST_AIRFIELD, AiOrder::DEFEND, {1, 17}, 3},
    {enemySquadIds::MG_NEST_SUPPLY_CRATES_SOUTH, AiOrder::DEFEND, {18, 1}, 3},
    {enemySquadIds::BUNKER_HQ_EAST, AiOrder::DEFEND, {13, 9}, 3},
    {enemySquadIds::BUNKER_HQ_SOUTH, AiOrder::DEFEND, {13, 13}, 3},
    {enemySquadIds::BUNKER_HQ_NORTH, AiOrder::DEFEND, {18, 16}, 3},
    {enemySquadIds::ARTILLERY_HOWITZER_BRIDGE_NORTH, AiOrder::DEFEND, {8, 16}, 6},
    {enemySquadIds::ARTILLERY_AA_BRIDGE_NORTH, AiOrder::DEFEND, {7, 19}, 4},
    {enemySquadIds::ARTILLERY_AA_VILLAGE_NORTH, AiOrder::DEFEND, {11, 17}, 4},
    {enemySquadIds::ARTILLERY_AA_HQ_NORTH, AiOrder::DEFEND, {16, 13}, 4},
    {enemySquadIds::ARTILLERY_AA_HQ_SOUTH, AiOrder::DEFEND, {16, 9}, 4},
    {enemySquadIds::ARTILLERY_AA_SUPPLY_CRATES_SOUTH, AiOrder::DEFEND, {18, 3}, 4},
    {enemySquadIds::TRUCK_AA_BRIDGE_SOUTH, AiOrder::DEFEND, {12, 7}, 4},
    {enemySquadIds::SNIPER_HILLS_NORTH, AiOrder::DEFEND, {12, 19}, 4},
    {enemySquadIds::ARTILLERY_AA_COAST_NORTH, AiOrder::DEFEND, {8, 14}, 4},
    {enemySquadIds::ARTILLERY_AA_COAST_SOUTH, AiOrder::DEFEND, {10, 12}, 4},
    {enemySquadIds::GENERAL_DRAVIK, AiOrder::DEFEND, {15, 13}, 2},
};

// At each bridge an engineer waits to blow it, and leaves a machine-gun nest behind.
struct Crossing {
    UnitId bridge;
    UnitId engineer;
    Tile post;
    SquadId nest;
    Tile approach;
};

constexpr Crossing crossings[] = {
    {BRIDGE_NORTH_UNIT_ID,
     ENEMY_ENGINEER_BRIDGE_NORTH_UNIT_ID,
     {7, 18},
     enemySquadIds::MG_NEST_BRIDGE_NORTH,
     {5, 17}},
    {BRIDGE_CENTER_UNIT_ID,
     ENEMY_ENGINEER_BRIDGE_CENTER_UNIT_ID,
     {11, 7},
     enemySquadIds::MG_NEST_BRIDGE_CENTER,
     {10, 6}},
    {BRIDGE_SOUTH_UNIT_ID,
     ENEMY_ENGINEER_BRIDGE_SOUTH_UNIT_ID,
     {11, 1},
     enemySquadIds::MG_NEST_BRIDGE_SOUTH,
     {10, 2}},
};

constexpr ShortSpawnRow enemyGustavCrew[] = {
    {Units::L_INFANTRY_MG, {17, 11}},
    {Units::L_INFANTRY_AT, {17, 11}},
    {Units::L_INFANTRY_FLAME, {17, 11}},
    {Units::L_INFANTRY_MG, {17, 11}},
};

constexpr SquadSpawnRow enemyWesternPlaneWave{
    Units::L_PLANE_BOMBER, {1, 15}, enemySquadIds::PLANE_WAVE_AIRFIELD_WEST};
constexpr SquadSpawnRow enemyEasternPlaneWave{
    Units::L_PLANE_HEAVY, {2, 16}, enemySquadIds::PLANE_WAVE_AIRFIELD_EAST};

constexpr PlaneWavesSetup enemyPlaneWaves{
    .interval = PLANE_WAVE_SPAWN_INTERVAL,
    .western = {enemyWesternPlaneWave},
    .eastern = {enemyEasternPlaneWave},
    .target = PLAYER_SUPPLY_DEPOT_UNIT_ID,
};

class Map_X4_3 final : public CampaignMission {
public:
    explicit Map_X4_3(ScriptManager& game)
        : CampaignMission(game, {.objectives = missions, .templateToProtect = Units::X_BUILDING_HQ}) {}

private:
    // Of the "Destroyed" flags only the airfield's is ever set.
    Stored<levelPhase> currentLevelPhase{*this, "currentLevelPhase", levelPhase::CAPTURE_BRIDGES};
    Stored<bool> enemyLeaderIsDestroyed{*this, "enemyLeaderIsDestroyed", false};
    Stored<bool> gustavIsDestroyed{*this, "gustavIsDestroyed", false};
    Stored<bool> gustavIsRevealed{*this, "gustavIsRevealed", false};
    BridgeCounter bridgeCounter{*this, bridgeObjective, [this] { removeTriggersForBridges(); }};
    Stored<bool> enemyHqIsCapturedDestroyed{*this, "enemyHqIsCapturedDestroyed", false};
    Stored<bool> railRoadBridgeIsCapturedDestroyed{*this, "railRoadBridgeIsCapturedDestroyed", false};
    Stored<bool> enemyAirfieldIsCapturedDestroyed{*this, "enemyAirfieldIsCapturedDestroyed", false};
    AirfieldPlaneWaves planeWaves{*this, enemyPlaneWaves};
    Stored<int> cutsceneHighlightX{*this, "cutsceneHighlightX", noTile.x};
    Stored<int> cutsceneHighlightY{*this, "cutsceneHighlightY", noTile.y};
    Handover<UnitId> abandonedGun{*this, "abandonedGun"};

    // Every way a unit leaves a side counts, each unit once: destroyed, taken, lost aboard.
    Ledger ledger{*this};
    LossCount leaderLosses{ledger, "leaderLost", AI_ID,
                           [](Unit unit) { return unit.getId() == ENEMY_LEADER_UNIT_ID; },
                           [this](Unit) { leaderIsDone(); }};
    LossCount gunLosses{ledger, "gunLost", AI_ID, [](Unit unit) { return unit.getId() == GUSTAV_UNIT_ID; },
                        [this](Unit) { gunIsDone(); }};
    // The crew is done with once no man of it is left in the enemy's hands.
    LossCount crewLosses{ledger, "gunCrewLost", AI_ID, nullptr, [this](Unit) {
                             if (host.getSquadUnits(enemySquadIds::GUSTAV_CREW).count() == 0) gunIsDone();
                         }};
    // The player's headquarters lost, taken by the enemy as surely as destroyed, loses the mission.
    LossCount headquartersLosses{ledger, "headquartersLost", PLAYER_ID,
                                 [](Unit unit) { return unit.getTemplateId() == Units::X_BUILDING_HQ; },
                                 [this](Unit) { transitionToFail(); }};
    // A wave whose plane is taken is gone as surely as one shot down.
    LossCount westernWaveLosses{ledger, "westernWaveLost", AI_ID, nullptr,
                                [this](Unit) { onWaveLoss(enemySquadIds::PLANE_WAVE_AIRFIELD_WEST); }};
    LossCount easternWaveLosses{ledger, "easternWaveLost", AI_ID, nullptr,
                                [this](Unit) { onWaveLoss(enemySquadIds::PLANE_WAVE_AIRFIELD_EAST); }};
    /// The bridges standing whole in the player's hands, come there while the repairs are counted: repaired,
    /// or taken whole, also back from the enemy. Each counts until it leaves his hands again: blown, wrecked
    /// or taken by the enemy.
    HoldCount mendedBridges{ledger,
                            "repairedBridges",
                            PLAYER_ID,
                            [this](Unit bridge) {
                                return bridge.getTemplateId() == Units::N_BRIDGE_M &&
                                       bridge.getHealth() >= bridgeMaxHp &&
                                       isInProgress(missionIds::REPAIR_ALL_BRIDGES);
                            },
                            [this](Unit) { onBridgeMended(); },
                            [this](Unit) { onBridgeLost(); }};

    // Start-up

    void setTriggers() override {
        ledger.setTriggers();
        host.addOnGameResumeTrigger(BY_NAME(loadValues));
        host.addOnUnitCapturedTrigger({PLAYER_ID, Units::L_BUILDING_AIRFIELD},
                                      BY_NAME(onEnemyAirfieldCaptured));
        host.addOnUnitDestroyedTrigger({AI_ID, Units::L_BUILDING_AIRFIELD},
                                       BY_NAME(onEnemyAirfieldDestroyed));
        host.addOnUnitCapturedTrigger({PLAYER_ID, Units::L_BUILDING_HQ}, BY_NAME(onEnemyHqCaptured));
        host.addOnUnitDestroyedTrigger({AI_ID, Units::L_BUILDING_HQ}, BY_NAME(onEnemyHqDestroyed));

        host.addOnUnitHasAttackedTrigger({PLAYER_ID}, BY_NAME(onPlayerHasAttacked));
        host.addOnUnitSelectedTrigger({PLAYER_ID}, BY_NAME(onPlayerUnitSelected));
        host.addOnTurnStartTrigger({PLAYER_ID}, BY_NAME(onPlayerTurnStart));
        host.addOnUnitSelectedTrigger({PLAYER_ID, Units::X_INFANTRY_ENGINEER},
                                      BY_NAME(onPlayerEngineerSelected));

        host.addOnTurnStartTrigger({AI_ID}, BY_NAME(onEnemyTurnStart));
        host.addOnSquadDestroyedTrigger(anySquad, BY_NAME(onEnemySquadDestroyed));
        host.addOnUnitDestroyedTrigger({AI_ID, Units::X_ARTILLERY_GUSTAF}, BY_NAME(onGustavDestroyed));
        host.addOnUnitDestroyedTrigger({AI_ID, Units::L_TRUCK_MINOR_LEADER}, BY_NAME(onEnemyLeaderDestroyed));

        host.addOnUnitOccupiedTrigger({PLAYER_ID}, BY_NAME(onRubberBoatOccupied));
        utils.addOnEnterAreaTrigger({15, 11}, 5, {PLAYER_ID}, StopUnit::yes,
                                    BY_NAME(onPlayerEnterEnemyHqArea));
        for (const Crossing& crossing : crossings) {
            utils.addOnEnterAreaTrigger(crossing.approach, 1, {PLAYER_ID}, StopUnit::yes,
                                        BY_NAME(onPlayerEnterBridgeArea));
        }

        host.addOnUnitHasAttackedTrigger({AI_ID, Units::X_BUILDING_HQ}, BY_NAME(showAttackedWarning));
        host.addOnUnitDestroyedTrigger({PLAYER_ID, Units::X_BUILDING_HQ}, BY_NAME(transitionToFail));
    }

    void setUpBoard() override {
        giveOrders(openingOrders);
        planeWaves.initWesternEnemyPlaneWaveSpawn();
        planeWaves.initEasternEnemyPlaneWaveSpawn();
        utils.setCanBeCaptured(GUSTAV_UNIT_ID, false);
        host.gainGold(PLAYER_ID, 1500);
        blockAbilities({GlobalAbility::BLIMB});
    }

    void loadValues() override {
        utils.setCanBeCaptured(GUSTAV_UNIT_ID, false);
        CampaignMission::loadValues();
    }

    // Intro

    void playIntro() override {
        const Tile camera = cameraTile();
        utils.startCutscene();
        say(Text::T_CAMP_X4_3_INTRO_FLAVOR1, 5);
        host.wait(0.5);
        panTo({14, 11}, 2);
        say(Text::T_CAMP_X4_3_INTRO_FLAVOR2, 6);
        say(Text::T_CAMP_X4_3_INTRO_FLAVOR3, 5);
        host.wait(0.5);
        panTo(camera, 2);
        say(Text::T_CAMP_X4_3_INTRO_FLAVOR4, 3);
        say(Text::T_CAMP_X4_3_INTRO_FLAVOR5, 2);
        utils.endCutscene();
    }

    void startTheMission() override {
        openMission(missionIds::DESTROY_HQ);
        openMission(missionIds::DESTROY_ENEMY_LEADER);
        host.wait(2);
    }

    // Phases and turns

    void setUpLevelPhase(levelPhase phase) {
        // Two demolitions can be set off together, and repairs must not count twice for it.
        if (currentLevelPhase == phase) return;
        currentLevelPhase = phase;
        if (phase == levelPhase::REPAIR_BRIDGES) setUpTriggersForBridges();
        if (phase == levelPhase::DESTROY_LEADER_AND_GUSTAV) initGustav();
    }

    void onPlayerTurnStart() {
        for (const UnitId bridge : bridges) updateBridgeIsAttackable(bridge);
    }

    void onEnemyTurnStart() {
        reduceActionsOfEnemyUnits();
        for (const UnitId bridge : bridges) updateBridgeIsAttackable(bridge);
        planeWaves.onEnemyTurnStart();
        westernWaveLosses.enlistSquad(enemySquadIds::PLANE_WAVE_AIRFIELD_WEST);
        easternWaveLosses.enlistSquad(enemySquadIds::PLANE_WAVE_AIRFIELD_EAST);
        if (host.getSquadOrderCount(enemySquadIds::GUSTAV) <= 0) initGustav();
    }

    // The leader and the guns fight from where they stand.
    void reduceActionsOfEnemyUnits() { freeze(frozenUnits); }

    void updateBridgeIsAttackable(UnitId bridge) { utils.setIsAttackable(bridge, isOwnedBy(bridge, AI_ID)); }

    void initGustav() {
        order(enemySquadIds::GUSTAV, AiOrder::DEFEND, gustavTile, 15, {FLAG_ATTACK_ALL_IN_RANGE});
    }

    void onEnemySquadDestroyed(SquadId squad) {
        planeWaves.onEnemySquadDestroyed(squad);
        // Without its crew the gun is as good as destroyed.
        if (squad == enemySquadIds::GUSTAV_CREW) gunIsDone();
    }

    // A squad emptied by a capture is never reported destroyed. Both reports of one loss say the same.
    void onWaveLoss(SquadId squad) {
        if (host.getSquadUnits(squad).count() == 0) planeWaves.onEnemySquadDestroyed(squad);
    }

    // The airfield, which the first selection points out

    void onPlayerUnitSelected() {
        host.removeTrigger(BY_NAME(onPlayerUnitSelected));
        show(BY_NAME(startAirfieldMissionCutscene));
    }

    void startAirfieldMissionCutscene() {
        const Tile camera = cameraTile();
        utils.startCutscene();
        panTo({2, 16}, 2);
        say(Text::T_CAMP_X4_3_SECONDARY1_FLAVOR1, 3);
        say(Text::T_CAMP_X4_3_SECONDARY1_FLAVOR2, 5);
        say(Text::T_CAMP_X4_3_SECONDARY1_FLAVOR3, 4);
        host.wait(0.5);
        panTo(camera, 2);
        utils.endCutscene();
        openMissionWithPause(missionIds::CAPTURE_DESTROY_AIRFIELD);
    }

    void onEnemyAirfieldCaptured() {
        host.removeTrigger(BY_NAME(onEnemyAirfieldCaptured));
        host.removeTrigger(BY_NAME(onEnemyAirfieldDestroyed));
        onAirfieldFallen();
    }

    void onEnemyAirfieldDestroyed() {
        host.removeTrigger(BY_NAME(onEnemyAirfieldDestroyed));
        host.removeTrigger(BY_NAME(onEnemyAirfieldCaptured));
        onAirfieldFallen();
    }

    void onAirfieldFallen() {
        const bool closed = closeNow(missionIds::CAPTURE_DESTROY_AIRFIELD);
        enemyAirfieldIsCapturedDestroyed = true;
        planeWaves.stopWesternWaves();
        planeWaves.stopEasternWaves();
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareAirfieldCapturedDestroyedCutscene));
        if (closed) holdPopupInPlay();
    }

    /// Queues a presentation and plays the queue, unless the ending has begun: then nothing else is shown.
    void show(Callback<> presentation) {
        if (!isDecided()) play(presentation);
    }

    /// Accomplishes the objective at once, unless it is already or the ending forbids it; says whether it
    /// did. The caller then holds its popup.
    bool closeNow(MissionId id) {
        if (isAccomplished(id) || !utils.mayChangeObjective(ACCOMPLISHED)) return false;
        accomplishMission(id);
        return true;
    }

    // The enemy blows the bridges: when the airfield falls, a unit comes near one, or a rubber boat is manned

    void prepareAirfieldCapturedDestroyedCutscene() { show(BY_NAME(playAirfieldCapturedDestroyedCutscene)); }

    void playAirfieldCapturedDestroyedCutscene() {
        const Tile camera = cameraTile();
        utils.startCutscene();
        const bool blowsBridges = currentLevelPhase == levelPhase::CAPTURE_BRIDGES;
        say(Text::T_CAMP_X4_3_AIRFIELD_DESTROYED_FLAVOR1, 4);
        if (blowsBridges) {
            showTheDemolition(0.75);
            panTo(camera, 2);
            orderNests();
        }
        utils.endCutscene();
        if (currentLevelPhase == levelPhase::CAPTURE_BRIDGES && countTheRepairs()) holdPopupInPlay();
    }

    // The repairs count from the moment the objective opens, not once its popup has been seen; input is held
    // only while it is. Says whether it has opened the objective.
    bool countTheRepairs() {
        const bool opened = openMission(missionIds::REPAIR_ALL_BRIDGES);
        setUpLevelPhase(levelPhase::REPAIR_BRIDGES);
        return opened;
    }

    // Whichever comes first sets the demolition off; it plays once.
    void onPlayerEnterBridgeArea() { setOffTheDemolition(); }

    void onRubberBoatOccupied(Unit transporter) {
        if (transporter.getTemplateId() == Units::X_SHIP_RUBBERBOAT) setOffTheDemolition();
    }

    void setOffTheDemolition() {
        host.removeTrigger(BY_NAME(onPlayerEnterBridgeArea));
        host.removeTrigger(BY_NAME(onRubberBoatOccupied));
        show(BY_NAME(startDetonateBridgesCutscene));
    }

    // The airfield's fall may have blown the bridges meanwhile.
    void startDetonateBridgesCutscene() {
        if (!isNotStarted(missionIds::REPAIR_ALL_BRIDGES)) return;
        const Tile camera = cameraTile();
        utils.startCutscene();
        showTheDemolition(0.5);
        panTo(camera, 2);
        utils.endCutscene();
        const bool opened = countTheRepairs();
        orderNests();
        if (opened) holdPopupInPlay();
    }

    void showTheDemolition(double fuseSeconds) {
        const auto& [north, centre, south] = crossings;
        panTo(north.post, 2);
        for (const Crossing& crossing : crossings) liftFog(crossing.post, 1);
        host.wait(fuseSeconds);
        enemyEngineerDetonateBridge(north);
        for (const Crossing& crossing : {centre, south}) {
            panTo(crossing.post, 2);
            host.wait(fuseSeconds);
            enemyEngineerDetonateBridge(crossing);
        }
        host.wait(0.5);
        for (const Crossing& crossing : crossings) restoreFog(crossing.post, 1);
        say(Text::T_CAMP_X4_3_SECONDARY2_FLAVOR1, 4);
        say(Text::T_CAMP_X4_3_SECONDARY2_FLAVOR2, 3);
        say(Text::T_CAMP_X4_3_SECONDARY2_FLAVOR3, 4);
    }

    void enemyEngineerDetonateBridge(const Crossing& crossing) {
        const auto engineer = host.getUnitById(crossing.engineer);
        if (!engineer) return;
        const Tile tile = engineer->getTile();
        host.detonateBridge(crossing.engineer, crossing.bridge);
        // A second demolition may have put the nest in his place meanwhile.
        if (!host.getUnitById(crossing.engineer)) return;
        host.removeUnitEx(crossing.engineer, true);
        host.spawnUnitWithTransporter(AI_ID, Units::N_EMPLACEMENT_MG_NEST_NOTCAMOUFLAGED,
                                      Units::L_INFANTRY_MG, tile, crossing.nest);
    }

    void orderNests() {
        for (const Crossing& crossing : crossings) order(crossing.nest, AiOrder::DEFEND, crossing.post, 3);
    }

    // The repairs, counted from the demolition on: each bridge that stands whole in the player's hands counts
    // once. The player's own detonations are shown at once.

    void setUpTriggersForBridges() {
        host.removeTrigger(BY_NAME(onPlayerEnterBridgeArea));
        host.removeTrigger(BY_NAME(onRubberBoatOccupied));
        host.addOnBridgeRepairTrigger({anyPlayer, Units::N_BRIDGE_M}, BY_NAME(onBridgeRepaired));
        host.addOnBridgeDetonateTrigger({anyPlayer, Units::N_BRIDGE_M}, BY_NAME(onBridgeDetonated));
        // A bridge that the player took whole before the demolition, its engineer dead, is his already.
        const int counted = mendedBridges.heldNow();
        mendedBridges.takeStock(bridges);
        for (int bridge = counted; bridge < mendedBridges.heldNow(); ++bridge) onBridgeMended();
    }

    void removeTriggersForBridges() {
        host.removeTrigger(BY_NAME(onBridgeRepaired));
        host.removeTrigger(BY_NAME(onBridgeDetonated));
    }

    // The ledger hears the repairs: a bridge counts as it comes whole into the player's hands, so a whole
    // bridge that is the enemy's counts nothing, whoever works on it.
    void onBridgeRepaired() {}

    void onBridgeMended() {
        bridgeCounter.incrementBridgeMissionProgress();
        if (isAccomplished(missionIds::REPAIR_ALL_BRIDGES)) holdPopupInPlay();
    }

    void onBridgeLost() {
        if (isInProgress(missionIds::REPAIR_ALL_BRIDGES)) bridgeCounter.decrementBridgeMissionProgress();
    }

    void onBridgeDetonated(Unit engineer) {
        if (engineer.getPlayerId() == PLAYER_ID) show(BY_NAME(showBridgeProgress));
    }

    void showBridgeProgress() { bridgeCounter.updateBridgeMissionProgress(); }

    // Nothing can be repaired deep in the enemy's rear.
    void onPlayerEngineerSelected(Unit engineer) {
        if (engineer.getX() >= 15 && engineer.getY() >= 5) {
            host.disableInteractionButton(InteractionButton::REPAIR_BRIDGE);
        } else {
            host.enableInteractionButton(InteractionButton::REPAIR_BRIDGE);
        }
    }

    // The first unit near the enemy's headquarters finds the leader and the railway gun

    void onPlayerEnterEnemyHqArea(Tile tile) {
        host.removeTrigger(BY_NAME(onPlayerEnterEnemyHqArea));
        cutsceneHighlightX = tile.x;
        cutsceneHighlightY = tile.y;
        show(BY_NAME(startRevealCutscene));
    }

    // The gun's orders and the phase come with the objective, not once its popup has been seen.
    void startRevealCutscene() {
        startRevealGustavCutscene();
        const bool opened = openMission(missionIds::DESTROY_GUSTAV);
        setUpLevelPhase(levelPhase::DESTROY_LEADER_AND_GUSTAV);
        gustavIsRevealed = true;
        if (opened) holdPopupInPlay();
    }

    void startRevealGustavCutscene() {
        const Tile camera = cameraTile();
        utils.startCutscene();
        showTheLeader(camera);
        shellTheIntruder({cutsceneHighlightX, cutsceneHighlightY});
        showTheGun();
        panTo(camera, 2);
        say(Text::T_CAMP_X4_3_REVEAL_GUSTAV_FLAVOR6, 6);
        say(Text::T_CAMP_X4_3_REVEAL_GUSTAV_FLAVOR7, 5);
        say(Text::T_CAMP_X4_3_REVEAL_GUSTAV_FLAVOR8, 2);
        utils.endCutscene();
    }

    void showTheLeader(Tile returnTo) {
        if (const auto leader = host.getUnitById(ENEMY_LEADER_UNIT_ID)) {
            const Tile tile = leader->getTile();
            panTo(tile, 2);
            liftFog(tile, 1);
            host.showMarkerAt(tile);
        }
        say(Text::T_CAMP_X4_3_REVEAL_LEADER_FLAVOR1, 3);
        host.wait(0.5);
        utils.hideAllMarkers();
        say(Text::T_CAMP_X4_3_REVEAL_LEADER_FLAVOR4, 3);
        say(Text::T_CAMP_X4_3_REVEAL_LEADER_FLAVOR5, 3);
        if (const auto leader = host.getUnitById(ENEMY_LEADER_UNIT_ID)) {
            restoreFog(leader->getTile(), 1);
            panTo(returnTo, 2);
        }
    }

    // Ground units and rubber boats; a plane is out of the gun's reach.
    static bool canBeShelled(Units kind) {
        return isBetween(kind, Units::X_INFANTRY_MG, Units::X_ARTILLERY_MORTAR) ||
               kind == Units::X_SHIP_RUBBERBOAT;
    }

    void shellTheIntruder(Tile tile) {
        const auto intruder = host.getUnitAt(tile);
        if (!intruder) return;
        if (!canBeShelled(intruder->getTemplateId())) {
            say(Text::T_CAMP_X4_3_REVEAL_GUSTAV_FLAVOR9, 2);
        } else if (host.getUnitById(GUSTAV_UNIT_ID)) {
            host.attackUnitAOE(GUSTAV_UNIT_ID, tile);
            host.wait(2.5);
            say(Text::T_CAMP_X4_3_REVEAL_GUSTAV_FLAVOR1, 2);
            say(Text::T_CAMP_X4_3_REVEAL_GUSTAV_FLAVOR2, 3);
        }
    }

    void showTheGun() {
        panTo(gustavTile, 1);
        liftFog(gustavTile, 2);
        host.showScaledMarkerAt(gustavTile, 2);
        say(Text::T_CAMP_X4_3_REVEAL_GUSTAV_FLAVOR3, 3);
        utils.hideAllMarkers();
        say(Text::T_CAMP_X4_3_REVEAL_GUSTAV_FLAVOR4, 4);
        say(Text::T_CAMP_X4_3_REVEAL_GUSTAV_FLAVOR5, 3);
        restoreFog(gustavTile, 2);
    }

    // The crew abandons a gun that is badly damaged but still stands

    // The crew leaves at the attack itself; the cutscene shows what has happened.
    void onPlayerHasAttacked(const Attack& attack) {
        if (!attack.defender || attack.defender->getId() != GUSTAV_UNIT_ID) return;
        const double health = attack.defender->getHealth();
        if (health <= 0 || health > crewEjectionHealth) return;
        host.removeTrigger(BY_NAME(onPlayerHasAttacked));
        spawnEnemyGustavCrew();
        replaceGustavWithAnOwnerlessGun(health);
        show(BY_NAME(startGustavCrewEjectionCutscene));
    }

    // The camera stays on the gun.
    void startGustavCrewEjectionCutscene() {
        utils.startCutscene();
        panTo(gustavTile, 1.5);
        say(Text::T_CAMP_X4_3_GUSTAV_CREW_EJECTION_FLAVOR1, 3);
        host.wait(0.5);
        say(Text::T_CAMP_X4_3_GUSTAV_CREW_EJECTION_FLAVOR2, 4);
        say(Text::T_CAMP_X4_3_GUSTAV_CREW_EJECTION_FLAVOR3, 4);
        utils.endCutscene();
    }

    void spawnEnemyGustavCrew() {
        for (const ShortSpawnRow& row : enemyGustavCrew) {
            crewLosses.enlist(utils.spawnUnitFromShortTable(AI_ID, enemySquadIds::GUSTAV_CREW, row));
        }
        order(enemySquadIds::GUSTAV_CREW, AiOrder::DEFEND, gustavTile, 2);
    }

    void replaceGustavWithAnOwnerlessGun(double health) {
        if (!host.getUnitById(GUSTAV_UNIT_ID)) return;
        host.removeTrigger(BY_NAME(onGustavDestroyed));
        host.removeUnitEx(GUSTAV_UNIT_ID, true);
        const Unit abandoned = host.spawnUnit(nobody, Units::X_ARTILLERY_GUSTAF, gustavTile, noSquad);
        abandonedGun = abandoned.getId();
        abandoned.setHealth(health);
        abandoned.setCanBeCaptured(false);
        host.addOnUnitDestroyedTrigger({anyPlayer, Units::X_ARTILLERY_GUSTAF}, BY_NAME(onGustavDestroyed));
    }

    // The gun, the leader and the headquarters. Each counts, whether it has been shown or not; another gun or
    // leader's truck that the enemy may field does not. The ledger hears the placed gun and the leader go,
    // however they go; the gun that the crew left behind belongs to nobody, and can only be destroyed.

    void onGustavDestroyed(Unit gun) {
        if (gun.getId() == abandonedGun.get()) gunIsDone();
    }

    void gunIsDone() {
        host.removeTrigger(BY_NAME(onGustavDestroyed));
        closeInPlay(missionIds::DESTROY_GUSTAV);
    }

    void onEnemyLeaderDestroyed() {}

    void leaderIsDone() {
        host.removeTrigger(BY_NAME(onEnemyLeaderDestroyed));
        closeInPlay(missionIds::DESTROY_ENEMY_LEADER);
    }

    void onEnemyHqCaptured() {
        host.removeTrigger(BY_NAME(onEnemyHqCaptured));
        host.removeTrigger(BY_NAME(onEnemyHqDestroyed));
        closeInPlay(missionIds::DESTROY_HQ);
    }

    void onEnemyHqDestroyed() {
        host.removeTrigger(BY_NAME(onEnemyHqDestroyed));
        host.removeTrigger(BY_NAME(onEnemyHqCaptured));
        closeInPlay(missionIds::DESTROY_HQ);
    }

    /// Accomplishes it at once, and decides the victory if that completes it; then its popup is held.
    void closeInPlay(MissionId id) {
        if (!closeNow(id)) return;
        checkForVictory();
        holdPopupInPlay();
    }

    // Taken by the enemy or destroyed, the player's headquarters is lost once.
    void transitionToFail() override {
        if (!isDecided()) CampaignMission::transitionToFail();
    }

    // Victory

    // Decided at once, and played in the player's turn.
    void checkForVictory() {
        if (isDecided()) return;
        if (areAccomplished(
                {missionIds::DESTROY_HQ, missionIds::DESTROY_ENEMY_LEADER, missionIds::DESTROY_GUSTAV}) &&
            decideVictory()) {
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareVictoryCutscene));
        }
    }

    void prepareVictoryCutscene() { queueVictory(); }

    void playVictory() override {
        utils.startCutscene();
        say(Text::T_CAMP_X4_3_VICTORY_FLAVOR1, 4);
        say(Text::T_CAMP_X4_3_VICTORY_FLAVOR2, 5);
        say(Text::T_CAMP_X4_3_VICTORY_FLAVOR3, 3);
        say(Text::T_CAMP_X4_3_VICTORY_FLAVOR4, 4);
        utils.endCutscene();
    }
};

}  // namespace

DEFINE_MAP(Map_X4_3)

}  // namespace missions
