// Across the river: take or destroy the enemy's headquarters and its tank factory, where it trades supplies
// for tanks. The mission cannot be lost.
#include "foundation/mission_framework.h"
#include "mechanisms/BridgeCounter.h"
#include "mechanisms/Ledger.h"

namespace missions {
namespace {

// Objectives

namespace missionIds {
constexpr MissionId CAPTURE_DESTROY_ENEMY_HQ{1};
constexpr MissionId CAPTURE_DESTROY_TANK_FACTORY{2};
constexpr MissionId DESTROY_ENEMY_MORTARS{3};
constexpr MissionId DETONATE_BRIDGES{4};
constexpr MissionId PREVENT_ENEMY_EXCHANGE{5};
}  // namespace missionIds

// The text numbers don't follow the ids: the mortar hunt uses SECONDARY2 and the bridges
// SECONDARY1. The cutscene texts follow a third scheme, so match them by the method that speaks
// them.
constexpr MissionRow missions[] = {
    {missionIds::CAPTURE_DESTROY_ENEMY_HQ, primary, Text::T_CAMP_L_4_3_PRIMARY1, 100},
    {missionIds::CAPTURE_DESTROY_TANK_FACTORY, primary, Text::T_CAMP_L_4_3_PRIMARY2, 100},
    {missionIds::DESTROY_ENEMY_MORTARS, secondary, Text::T_CAMP_L_4_3_SECONDARY2, 50},
    {missionIds::DETONATE_BRIDGES, secondary, Text::T_CAMP_L_4_3_SECONDARY1, 50},
    {missionIds::PREVENT_ENEMY_EXCHANGE, secondary, Text::T_CAMP_L_4_3_SECONDARY3, 50},
};

constexpr int ENEMY_MORTARS_TO_DESTROY = 5;
constexpr int BRIDGES_TO_DESTROY = 2;
// Used three times: the briefing plays at the player's turn start of round 1, the bridge tanks
// appear in an enemy turn before it, and isOpenOrOpening treats the bridge and exchange objectives
// as open from this round on.
constexpr int ROUND_OF_BRIDGE_MISSION_START = 1;
// Only the first truck goes by this number. Later ones are timed from
// roundOfReinforcementSpawnInit.
constexpr int ROUND_OF_ENEMY_SUPPLY_TRUCK_SPAWN = 6;
// Added to roundOfReinforcementSpawnInit. A truck lost in round 8 sets that field to 8, so the
// next one is due from round 9.
constexpr int ROUNDS_BETWEEN_SUPPLY_TRUCK_SPAWN = 1;
constexpr int MAX_NUMBER_OF_ENEMY_SUPPLY_TRUCK_SPAWNS = 5;
constexpr int MAX_NUMBER_OF_ENEMY_SAPPER_SPAWNS = 3;

constexpr BridgeCounterSetup bridgeObjective{
    .objective = missionIds::DETONATE_BRIDGES,
    .target = BRIDGES_TO_DESTROY,
    .storedKey = "bridgesDestroyed",
    .counterText = Text::T_COUNTER_DESTROY_BRIDGES,
};

// The map's own units

constexpr UnitId ENEMY_HQ_UNIT_ID{0};
constexpr UnitId ENEMY_TANK_FACTORY_UNIT_ID{1};
constexpr UnitId CENTER_BRIDGE_UNIT_ID{2};
constexpr UnitId NORTHERN_BRIDGE_UNIT_ID{3};
constexpr UnitId ENEMY_MORTAR_ONE_UNIT_ID{9}, ENEMY_MORTAR_TWO_UNIT_ID{12}, ENEMY_MORTAR_THREE_UNIT_ID{13},
    ENEMY_MORTAR_FOUR_UNIT_ID{14}, ENEMY_MORTAR_FIVE_UNIT_ID{15};
constexpr UnitId ENEMY_HOWITZER_CENTER_UNIT_ID{59}, ENEMY_HOWITZER_NORTH_UNIT_ID{60};

// Used for camera pans and orders. A supply truck starts from the tile of the headquarters unit
// itself, not from this constant.
constexpr Tile hqTile{3, 33};
constexpr Tile factoryTile{21, 12};
constexpr Tile centerBridgeTile{16, 16};
constexpr Tile northernBridgeTile{21, 24};

// Pairs a mortar with its fixed place. The smoke and the area triggers take the tile from here and
// don't ask the unit, so both must be changed together if a mortar is moved on the map.
struct Mortar {
    UnitId id;
    Tile tile;
};

constexpr Mortar enemyMortarUnitSquad[] = {
    {ENEMY_MORTAR_ONE_UNIT_ID, {6, 16}},    {ENEMY_MORTAR_TWO_UNIT_ID, {9, 23}},
    {ENEMY_MORTAR_THREE_UNIT_ID, {12, 20}}, {ENEMY_MORTAR_FOUR_UNIT_ID, {12, 30}},
    {ENEMY_MORTAR_FIVE_UNIT_ID, {15, 27}},
};

constexpr UnitId enemyHowitzers[] = {ENEMY_HOWITZER_CENTER_UNIT_ID, ENEMY_HOWITZER_NORTH_UNIT_ID};

// The enemy's forces

namespace enemySquadIds {
constexpr SquadId DEFENDER_HQ{1}, DEFENDER_TF{2}, DEFENDER_SUPPLY_CRATES_SOUTH{3};
constexpr SquadId ROAD_BLOCK_SOUTH{4}, ROAD_BLOCK_CENTER{5}, ROAD_BLOCK_NORTH{6}, VILLAGE_NORTH{7};
constexpr SquadId DEFENDER_BRIDGE_SOUTH{8}, DEFENDER_BRIDGE_CENTER{9}, DEFENDER_BRIDGE_NORTH{10},
    DEFENDER_SUPPLY_CRATES_RIVER{11};
constexpr SquadId SNIPER_SNOW_MOUNTAIN{15}, SNIPER_PLATEAU{16};
constexpr SquadId ARTILLERY_HOWITZER_CENTER{20}, ARTILLERY_HOWITZER_NORTH{21};
constexpr SquadId MG_NEST_ROAD_SOUTH{25}, MG_NEST_ROAD_CENTER{26}, MG_NEST_ROAD_NORTH{27};
constexpr SquadId BUNKER_SOUTH_ONE{30}, BUNKER_SOUTH_TWO{31}, BUNKER_CENTER_ONE{32}, BUNKER_CENTER_TWO{33},
    BUNKER_NORTH_ONE{34}, BUNKER_NORTH_TWO{35}, BUNKER_NORTH_THREE{36};
constexpr SquadId SUPPLY_TRUCK_WAVE{40}, BRIDGE_SUPPORT_SAPPER{41}, BRIDGE_SUPPORT_DEFENDER{42};
[[maybe_unused]] constexpr SquadId MINES{50};
// Each tank wave takes the next id. With at most five trucks in a game that is 100 to 104, so
// these ids must stay free for the waves.
constexpr SquadId firstTankWave{100};
}  // namespace enemySquadIds

// Given once, in setUpBoard. Trucks, sapper, bridge tanks and tank waves have no row here because
// they get their orders when they are spawned or in the enemy's turns.
constexpr OrderRow openingOrders[] = {
    {enemySquadIds::DEFENDER_HQ, AiOrder::DEFEND, hqTile, 2},
    {enemySquadIds::DEFENDER_TF, AiOrder::DEFEND, factoryTile, 2},
    {enemySquadIds::DEFENDER_SUPPLY_CRATES_SOUTH, AiOrder::DEFEND, {4, 16}, 2},
    {enemySquadIds::ROAD_BLOCK_SOUTH, AiOrder::DEFEND, {4, 20}, 2},
    {enemySquadIds::ROAD_BLOCK_CENTER, AiOrder::DEFEND, {9, 23}, 2},
    {enemySquadIds::ROAD_BLOCK_NORTH, AiOrder::DEFEND, {11, 31}, 2},
    {enemySquadIds::VILLAGE_NORTH, AiOrder::DEFEND, {16, 30}, 2},
    {enemySquadIds::DEFENDER_BRIDGE_SOUTH, AiOrder::DEFEND, {12, 7}, 2},
    {enemySquadIds::DEFENDER_BRIDGE_CENTER, AiOrder::DEFEND, {13, 17}, 2},
    {enemySquadIds::DEFENDER_BRIDGE_NORTH, AiOrder::DEFEND, {18, 26}, 2},
    {enemySquadIds::DEFENDER_SUPPLY_CRATES_RIVER, AiOrder::DEFEND, {17, 2}, 2},
    {enemySquadIds::SNIPER_SNOW_MOUNTAIN, AiOrder::DEFEND, {10, 16}, 4},
    {enemySquadIds::SNIPER_PLATEAU, AiOrder::DEFEND, {20, 6}, 4},
    {enemySquadIds::ARTILLERY_HOWITZER_CENTER, AiOrder::DEFEND, {19, 14}, 6},
    {enemySquadIds::ARTILLERY_HOWITZER_NORTH, AiOrder::DEFEND, {24, 22}, 6},
    {enemySquadIds::MG_NEST_ROAD_SOUTH, AiOrder::DEFEND, {14, 21}, 3},
    {enemySquadIds::MG_NEST_ROAD_CENTER, AiOrder::DEFEND, {5, 30}, 3},
    {enemySquadIds::MG_NEST_ROAD_NORTH, AiOrder::DEFEND, {19, 29}, 3},
    {enemySquadIds::BUNKER_SOUTH_ONE, AiOrder::DEFEND, {2, 22}, 3},
    {enemySquadIds::BUNKER_SOUTH_TWO, AiOrder::DEFEND, {5, 24}, 3},
    {enemySquadIds::BUNKER_CENTER_ONE, AiOrder::DEFEND, {7, 26}, 3},
    {enemySquadIds::BUNKER_CENTER_TWO, AiOrder::DEFEND, {9, 27}, 3},
    {enemySquadIds::BUNKER_NORTH_ONE, AiOrder::DEFEND, {9, 31}, 3},
    {enemySquadIds::BUNKER_NORTH_TWO, AiOrder::DEFEND, {10, 32}, 3},
    {enemySquadIds::BUNKER_NORTH_THREE, AiOrder::DEFEND, {10, 34}, 3},
};

// The supply trucks, and what they are traded for

namespace enemySupplyTruckOrderFields {
// The first leg of a truck's route. These are not the tiles of the bridges that the camera shows:
// the northern crossing is 20, 26 here, while northernBridgeTile is 21, 24.
constexpr Tile northernBridge{20, 26}, centerBridge{14, 16}, southernBridge{12, 7};
}

// The test in rerouteSupplyTruck is "greater than", so a truck in column 13 is still turned and
// one in column 14 drives on.
constexpr int pointOfNoReturn = 13;  // the last column in which a truck still changes its route

// The ring around the factory at 21, 12. The factory's own tile is not in it; a truck has arrived
// once it stands on one of these.
constexpr Tile enemyReinforcementTriggerFields[] = {{20, 11}, {21, 11}, {20, 12},
                                                    {22, 12}, {20, 13}, {21, 13}};

// A wave is the first two to five of these.
constexpr Units enemyReinforcementTankPattern[] = {Units::X_TANK_MEDIUM, Units::X_TANK_MEDIUM,
                                                   Units::X_TANK_DESTROYER, Units::X_TANK_HEAVY,
                                                   Units::X_TANK_MEDIUM};

// The sapper and the tanks that look after the bridges

namespace enemyBridgeSupportSquad {
constexpr SquadSpawnRow sapper{Units::X_INFANTRY_ENGINEER, factoryTile, enemySquadIds::BRIDGE_SUPPORT_SAPPER};
// All three tanks name this same tile; finding room for the second and third is left to the
// spawning.
constexpr SquadSpawnRow tank{Units::X_TANK_MEDIUM, {20, 15}, enemySquadIds::BRIDGE_SUPPORT_DEFENDER};
constexpr SquadSpawnRow tanks[] = {tank, tank, tank};
}  // namespace enemyBridgeSupportSquad

constexpr Tile besideCenterBridge{16, 15};
constexpr Tile besideNorthernBridge{21, 23};
// Where an idle sapper counts as being at work: the first two lie by the centre bridge, the last
// two by the northern one. His move targets, 16, 15 and 21, 23, are not among them.
constexpr Tile enemyBridgeSupportSapperTriggerFields[] = {{18, 16}, {17, 15}, {22, 22}, {22, 23}};
// Tells which bridge the sapper stands at. The fields by the centre bridge are in rows 15 and 16,
// those by the northern one in rows 22 and 23, so 20 parts them cleanly.
constexpr int rowBetweenTheBridges = 20;

// Trigger handlers decide things at once and write the outcome to the stored fields; what the
// player is to see is handed on through runForPlayer, a prepare method and play. A cutscene may
// therefore run well after its cause, and many of them look up their unit or check the flags again
// before they show something.
class Map_L4_3 final : public CampaignMission {
public:
    explicit Map_L4_3(ScriptManager& game) : CampaignMission(game, {.objectives = missions}) {}

private:
    // Lies below every round, since rounds are counted from 0. It has to be tested for by name:
    // without that test, -1 + 1 gives 0 and a truck would be due from the very first round.
    static constexpr int noTruckYet = -1;

    Stored<bool> enemyHqIsCapturedDestroyed{*this, "enemyHqIsCapturedDestroyed", false};
    Stored<bool> enemyTankFactoryIsCapturedDestroyed{*this, "enemyTankFactoryIsCapturedDestroyed", false};
    // Counts from the start of the game, also before the mortar objective has been opened.
    Stored<int> enemyMortarsDestroyed{*this, "enemyMortarsDestroyed", 0, {.max = ENEMY_MORTARS_TO_DESTROY}};

    BridgeCounter bridgeCounter{*this, bridgeObjective};
    // These two flags keep a bridge from being counted twice and tell setBridgesAttackable which
    // bridge is a ruin. They are kept up to date even after the objective has closed.
    Stored<bool> northernBridgeIsDestroyed{*this, "northernBridgeIsDestroyed", false};
    Stored<bool> centerBridgeIsDestroyed{*this, "centerBridgeIsDestroyed", false};
    // A snapshot taken at the start of the enemy's turn. It does not follow captures made later,
    // so ask bridgeHeldBy for the present state.
    Stored<bool> playerHasBridges{*this, "playerHasBridges", false};

    // Keeps its value after the truck is gone. Users look the unit up and must cope with finding
    // none; whether a truck is under way is told by enemySupplyTruckIsActive.
    Stored<UnitId> enemySupplyTruckUnitId{*this, "enemySupplyTruckUnitId", noUnit};
    // Set when a truck is spawned and cleared when it is lost or traded. While it is set no other
    // truck is sent. Once the factory has fallen, losses no longer clear it.
    Stored<bool> enemySupplyTruckIsActive{*this, "enemySupplyTruckIsActive", false};
    // Set when the southern crossing is drawn at the spawn. The capture of a bridge then leaves
    // the route alone.
    Stored<bool> enemySupplyTruckIsOnSavePath{*this, "enemySupplyTruckIsOnSavePath", false};
    Stored<int> enemySupplyTrucksSpawned{*this, "enemySupplyTrucksSpawned", 0};
    Stored<SquadId> enemyTankWaveInitSquadId{*this, "enemyTankWaveInitSquadId", enemySquadIds::firstTankWave};

    Stored<UnitId> enemyBridgeSupportSapperUnitId{*this, "enemyBridgeSupportSapperUnitId", noUnit};
    Stored<bool> enemyBridgeSupportSapperIsActive{*this, "enemyBridgeSupportSapperIsActive", false};
    // Set once the sapper stands idle on one of the trigger fields and cleared whenever he gets a
    // new destination, is lost, or has made a bridge whole.
    Stored<bool> enemyBridgeSupportSapperIsInRange{*this, "enemyBridgeSupportSapperIsInRange", false};
    // True while the sapper has no repair in hand. It lets updateEnemyBridgeSupportSapper send him
    // to the next damaged bridge.
    Stored<bool> enemyBridgeSupportSapperFinishedRepair{*this, "enemyBridgeSupportSapperFinishedRepair",
                                                        false};
    Stored<int> numberOfEnemySapperSpawns{*this, "numberOfEnemySapperSpawns", 0};
    Stored<bool> enemyBridgeSupportDefenderSquadIsActive{*this, "enemyBridgeSupportDefenderSquadIsActive",
                                                         false};
    // A guard order and a capture order both make the squad busy. This flag tells them apart, so
    // that guards can be called off for a capture and a capture is not restarted every turn.
    Stored<bool> enemyBridgeSupportDefenderSquadIsDefending{
        *this, "enemyBridgeSupportDefenderSquadIsDefending", false};

    // In spite of its name it times the trucks, not the tanks: it is the round from which the wait
    // for the next truck is counted.
    Stored<int> roundOfReinforcementSpawnInit{*this, "roundOfReinforcementSpawnInit", noTruckYet};
    Stored<bool> cutsceneForEnemySupplyTruckAppearanceShown{
        *this, "cutsceneForEnemySupplyTruckAppearanceShown", false};
    // Reset with each new destination, so the alert is shown once for each walk to a bridge and
    // not at each repair step.
    Stored<bool> cutsceneForEnemySapperRepairBridgeShown{*this, "cutsceneForEnemySapperRepairBridgeShown",
                                                         false};
    // The bridge that the sapper made whole, for the cutscene that shows it.
    Handover<UnitId> repairedBridgeId{*this, "repairedBridgeId"};
    // Until the factory falls, or the last truck that could reach it is lost.
    Stored<bool> supplyTruckLossesAreWatched{*this, "supplyTruckLossesAreWatched", true};
    // A unit of the player's has come near a mortar, and the briefing that opens the mortar hunt is due.
    Stored<bool> mortarBriefingIsDue{*this, "mortarBriefingIsDue", false};

    // Whatever leaves the enemy, by any road, is heard here once.
    Ledger ledger{*this};
    LossCount mortarsGone{ledger, "mortarsGone", AI_ID, isA(Units::X_ARTILLERY_MORTAR),
                          [this](Unit) { onEnemyMortarLost(); }};
    LossCount supplyTrucksGone{ledger, "supplyTrucksGone", AI_ID, isA(Units::X_TRUCK_SUPPLY),
                               [this](Unit) { onEnemySupplyTruckLost(); }};
    // Goes by squad and not by kind, so that engineers of other squads are left out.
    LossCount sappersGone{ledger, "sappersGone", AI_ID,
                          [](Unit unit) { return unit.getSquadId() == enemySquadIds::BRIDGE_SUPPORT_SAPPER; },
                          [this](Unit) { onEnemySapperLost(); }};

    // The lambda holds its own copy of the kind, because it is kept and called long after this
    // function has returned.
    static Belongs isA(Units kind) {
        return [kind](Unit unit) { return unit.getTemplateId() == kind; };
    }

    // Start-up

    void setTriggers() override {
        // The three loss handlers are reached through the ledger alone, so without this call no
        // mortar, truck or sapper would be missed.
        ledger.setTriggers();
        host.addOnGameResumeTrigger(BY_NAME(loadValues));
        // A building can fall in two ways, with a trigger for each: captures are filtered by the
        // player, destruction by the enemy as owner. Both lead to the same handler, which removes
        // the pair.
        host.addOnUnitCapturedTrigger({PLAYER_ID, Units::X_BUILDING_HQ}, BY_NAME(onEnemyHqCaptured));
        host.addOnUnitDestroyedTrigger({AI_ID, Units::X_BUILDING_HQ}, BY_NAME(onEnemyHqDestroyed));
        host.addOnUnitCapturedTrigger({PLAYER_ID, Units::N_BUILDING_TANKFACTORY},
                                      BY_NAME(onEnemyTankFactoryCaptured));
        host.addOnUnitDestroyedTrigger({AI_ID, Units::N_BUILDING_TANKFACTORY},
                                       BY_NAME(onEnemyTankFactoryDestroyed));

        constexpr UnitFilter supplyTrucks{AI_ID, Units::X_TRUCK_SUPPLY};
        host.addOnTurnStartTrigger({AI_ID}, BY_NAME(onEnemyTurnStart));
        host.addOnUnitSightedTrigger(supplyTrucks, true, BY_NAME(onEnemySupplyTruckSighted));
        host.addOnUnitDestroyedTrigger({AI_ID, Units::X_ARTILLERY_MORTAR}, BY_NAME(onEnemyMortarDestroyed));
        host.addOnUnitDestroyedTrigger(supplyTrucks, BY_NAME(onEnemySupplyTruckDestroyed));
        host.addOnSquadDestroyedTrigger(anySquad, BY_NAME(onEnemySquadDestroyed));
        host.addOnTurnStartTrigger({PLAYER_ID}, BY_NAME(onPlayerTurnStart));
        // Five areas share one handler: whichever mortar the player comes near first, there is one
        // briefing for the whole hunt.
        for (const Mortar& mortar : enemyMortarUnitSquad) {
            utils.addOnEnterAreaTrigger(mortar.tile, 4, {PLAYER_ID}, StopUnit::yes,
                                        BY_NAME(onPlayerEnterArea));
        }
        host.addOnUnitMovedTrigger(supplyTrucks, BY_NAME(onEnemyTruckUnitMoved));
        setUpTriggersForBridges();
    }

    void setUpTriggersForBridges() {
        // The filter takes in bridges of this kind whoever owns them, since they change hands.
        // Those without a part in the objective are sorted out by destroyedFlagOf.
        constexpr UnitFilter bridges{anyPlayer, Units::N_BRIDGE_L};
        host.addOnBridgeRepairTrigger(bridges, BY_NAME(onBridgeRepaired));
        host.addOnBridgeDetonateTrigger(bridges, BY_NAME(onBridgeDetonated));
        host.addOnUnitCapturedTrigger(bridges, BY_NAME(onBridgeCaptured));
        host.addOnUnitDestroyedTrigger(bridges, BY_NAME(onBridgeDestroyed));
    }

    void setUpBoard() override {
        giveOrders(openingOrders);
        host.gainGold(PLAYER_ID, 1500);
        blockAbilities({GlobalAbility::BLIMB});
    }

    // Intro

    void playIntro() override {
        // The view is noted before the first pan, so that the last one can give it back to the
        // player.
        const Tile camera = cameraTile();
        utils.startCutscene();
        say(Text::T_CAMP_L_4_3_INTRO_FLAVOR1, 5);
        panTo(hqTile, 3);
        say(Text::T_CAMP_L_4_3_INTRO_FLAVOR2, 6);
        panTo(factoryTile, 3);
        say(Text::T_CAMP_L_4_3_INTRO_FLAVOR3, 4);
        panTo(camera, 2);
        utils.endCutscene();
    }

    void startTheMission() override {
        // Only the primaries open here. The secondaries are opened at the end of their own
        // briefings, in round 1 or when a mortar is approached.
        openMissionsWithPause(
            {missionIds::CAPTURE_DESTROY_ENEMY_HQ, missionIds::CAPTURE_DESTROY_TANK_FACTORY});
    }

    // The turns

    // What the turn decides, it decides from the board at its start; the smoke and the repair step, which
    // take their time on screen, come after the orders.
    void onEnemyTurnStart(PlayerId /*player*/, int /*turn*/, int round) {
        // The enemy's own guns must not knock down a bridge, so both are closed to attack until
        // the player's turn starts.
        setBridgesAttackable(false);
        // Must come before the bridge tanks are updated, for they choose between capture and guard
        // by this value.
        playerHasBridges = bridgeHeldBy(PLAYER_ID) != noUnit;
        // True in round 0 only, so the tanks come once. They are marked active at once, and the
        // update further down gives them a guard order in the same turn if there is nothing to
        // capture.
        if (round < ROUND_OF_BRIDGE_MISSION_START) spawnEnemyBridgeSupportDefenderSquad();
        if (isSupplyTruckDue(round)) sendSupplyTruck(round);
        // A sapper spawned here is already updated at the end of this same turn. That does no
        // harm: he has a move order and is not idle, and a bridge still needs him, so he isn't
        // sent home.
        if (isSapperDue()) spawnEnemyBridgeSupportSapper();
        if (enemyBridgeSupportDefenderSquadIsActive) updateEnemyBridgeSupportDefenderSquad();
        updateEnemyMortarUnits();
        updateEnemyHowitzerUnits();
        if (enemyBridgeSupportSapperIsActive) updateEnemyBridgeSupportSapper();
    }

    void onPlayerTurnStart(PlayerId /*player*/, int /*turn*/, int round) {
        setBridgesAttackable(true);
        if (round == ROUND_OF_BRIDGE_MISSION_START) play(BY_NAME(startBridgeMissionCutscene));
    }

    void startBridgeMissionCutscene() {
        const Tile camera = cameraTile();
        utils.startCutscene();
        say(Text::T_CAMP_L_4_3_SECONDARY1_FLAVOR1, 5);
        panTo(hqTile, 3);
        say(Text::T_CAMP_L_4_3_SECONDARY1_FLAVOR2, 5);
        panTo(factoryTile, 3);
        say(Text::T_CAMP_L_4_3_SECONDARY1_FLAVOR3, 6);
        say(Text::T_CAMP_L_4_3_SECONDARY1_FLAVOR4, 6);
        panTo({9, 28}, 3, 0.4);
        say(Text::T_CAMP_L_4_3_SECONDARY2_FLAVOR1, 6);
        panTo({18, 20}, 2, 0.5);
        say(Text::T_CAMP_L_4_3_SECONDARY2_FLAVOR2, 3);
        say(Text::T_CAMP_L_4_3_SECONDARY2_FLAVOR3, 7);
        panTo(camera, 3);
        utils.endCutscene();

        // Opened only after the talking is done. What happens between the start of the turn and
        // this point is covered by isOpenOrOpening.
        openMission(missionIds::DETONATE_BRIDGES);
        openMission(missionIds::PREVENT_ENEMY_EXCHANGE);
        // A factory that has fallen, or a headquarters with no truck left on the road, leaves nothing to
        // trade.
        if (enemyTankFactoryIsCapturedDestroyed ||
            (enemyHqIsCapturedDestroyed && !enemySupplyTruckIsActive)) {
            // Catches a building that fell in round 0: isOpenOrOpening still answers no then, so
            // the fall itself could not settle this objective.
            utils.missionCheckerAccomplish(missionIds::PREVENT_ENEMY_EXCHANGE);
        }
        // The two briefings that open objectives end with these three calls, after the popup has
        // been raised; the plain cutscenes end with endCutscene.
        utils.holdForPopup();
        utils.enablePlayerInteraction();
        utils.presentationHasEnded();
    }

    // The artillery stays where it is, the mortars under their own smoke. They count from the start.

    void updateEnemyMortarUnits() {
        for (const auto& [id, tile] : enemyMortarUnitSquad) {
            if (const auto mortar = host.getUnitById(id)) {
                // Done anew each enemy turn, which keeps the mortars on the tiles that the table
                // and the area triggers assume. A mortar that is gone is skipped and gets no
                // smoke.
                mortar->setActionPoints(0);
                host.smokeTile(id, tile);
            }
        }
    }

    void updateEnemyHowitzerUnits() { freeze(enemyHowitzers); }

    void onPlayerEnterArea() {
        // The triggers are left in place in round 0, so that a later approach can still open the
        // hunt.
        if (host.getCurrentRound() == 0) return;
        host.removeTrigger(BY_NAME(onPlayerEnterArea));
        // Set here and not in the cutscene: from now on isOpenOrOpening counts the hunt as open,
        // and a mortar lost before the briefing has been shown is already scored.
        mortarBriefingIsDue = true;
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareMortarMissionCutscene));
    }

    // The pattern for all prepare methods: runForPlayer names the method to call, and this one
    // hands the actual cutscene to play.
    void prepareMortarMissionCutscene() { play(BY_NAME(startMortarMissionCutscene)); }

    void startMortarMissionCutscene() {
        const Tile camera = cameraTile();
        utils.startCutscene();
        panTo({10, 28}, 3, 0.4);
        // An exchange that has failed still takes the first branch, because a standing factory may
        // go on trading. The other lines are for when the trade is over.
        if (!isAccomplished(missionIds::PREVENT_ENEMY_EXCHANGE) && !enemyTankFactoryIsCapturedDestroyed) {
            say(Text::T_CAMP_L_4_3_SECONDARY3_FLAVOR1, 3);
            say(Text::T_CAMP_L_4_3_SECONDARY3_FLAVOR2, 6);
            say(Text::T_CAMP_L_4_3_SECONDARY3_FLAVOR3, 5);
            say(Text::T_CAMP_L_4_3_SECONDARY3_FLAVOR4, 4);
        } else {
            say(Text::T_CAMP_L_4_3_SECONDARY3_FLAVOR5, 3);
            say(Text::T_CAMP_L_4_3_SECONDARY3_FLAVOR6, 4);
            say(Text::T_CAMP_L_4_3_SECONDARY3_FLAVOR7, 3);
        }
        panTo(camera, 3);
        utils.endCutscene();

        openMission(missionIds::DESTROY_ENEMY_MORTARS);
        // Brings in losses from before the briefing: with two mortars already gone, the objective
        // opens at 2.
        setProgress(missionIds::DESTROY_ENEMY_MORTARS, enemyMortarsDestroyed);
        utils.holdForPopup();
        utils.enablePlayerInteraction();
        utils.presentationHasEnded();
    }

    // Every mortar counts, however it is lost. The ledger hears them; this registration stands until the
    // fifth.
    void onEnemyMortarDestroyed() {}

    // The loss is counted before the check whether the hunt is open, so none is forgotten. Only
    // after that check is something shown or awarded.
    void onEnemyMortarLost() {
        if (isAccomplished(missionIds::DESTROY_ENEMY_MORTARS)) return;
        setProgress(missionIds::DESTROY_ENEMY_MORTARS, ++enemyMortarsDestroyed);
        if (!isOpenOrOpening(missionIds::DESTROY_ENEMY_MORTARS)) return;

        // The first four losses show the counter; with the fifth, 5 < 5 is false and the objective
        // is done.
        if (enemyMortarsDestroyed < ENEMY_MORTARS_TO_DESTROY) {
            host.runForPlayer(PLAYER_ID, BY_NAME(updateDestroyMortarMissionProgress));
            return;
        }
        host.removeTrigger(BY_NAME(onEnemyMortarDestroyed));
        accomplishMission(missionIds::DESTROY_ENEMY_MORTARS);
    }

    void updateDestroyMortarMissionProgress() { play(BY_NAME(showMortarCounter)); }

    void showMortarCounter() {
        utils.showMissionProgressTwoVar(progressOf(missionIds::DESTROY_ENEMY_MORTARS),
                                        ENEMY_MORTARS_TO_DESTROY, Text::T_CAMP_L_4_3_SECONDARY3_COUNTER);
    }

    // The two bridges. One counts from its destruction until it is whole again.

    // The centre bridge comes first; `noUnit` if the player holds neither.
    UnitId bridgeHeldBy(PlayerId player) const {
        // Asked for the player it names the bridge to retake, asked for the enemy the one its
        // truck can use.
        if (isOwnedBy(CENTER_BRIDGE_UNIT_ID, player)) return CENTER_BRIDGE_UNIT_ID;
        return isOwnedBy(NORTHERN_BRIDGE_UNIT_ID, player) ? NORTHERN_BRIDGE_UNIT_ID : noUnit;
    }

    // Any other bridge has no flag, and never counts.
    Stored<bool>* destroyedFlagOf(Unit bridge) {
        // A pointer to the field itself, so that the callers can both read the flag and set it.
        if (bridge.getId() == NORTHERN_BRIDGE_UNIT_ID) return &northernBridgeIsDestroyed;
        if (bridge.getId() == CENTER_BRIDGE_UNIT_ID) return &centerBridgeIsDestroyed;
        return nullptr;
    }

    // Only the human may shoot at them, and not at a ruin.
    void setBridgesAttackable(bool attackable) {
        // Each bridge first gets the general answer and is then closed again if it is a ruin. With
        // the northern bridge down, the player's turn sets it to true and straight back to false.
        utils.setIsAttackable(NORTHERN_BRIDGE_UNIT_ID, attackable);
        if (northernBridgeIsDestroyed) utils.setIsAttackable(NORTHERN_BRIDGE_UNIT_ID, false);
        utils.setIsAttackable(CENTER_BRIDGE_UNIT_ID, attackable);
        if (centerBridgeIsDestroyed) utils.setIsAttackable(CENTER_BRIDGE_UNIT_ID, false);
    }

    // The bridges count as they are blown or destroyed, not as they leave the enemy's hands: a bridge that is
    // taken still stands. Once both are down the objective is done, and its count stands as it closed.
    void onBridgeDestroyed(Unit bridge) {
        Stored<bool>* isDestroyed = destroyedFlagOf(bridge);
        // The null test has to come first. A bridge already marked as down is not counted again
        // until takeOffTheCount has cleared its flag.
        if (isDestroyed == nullptr || isDestroyed->get()) return;
        *isDestroyed = true;
        bridge.setIsAttackable(false);
        // Comes after the flag has been set: even when the objective is closed, the ruin must
        // still be known as one.
        if (isAccomplished(missionIds::DETONATE_BRIDGES)) return;
        bridgeCounter.incrementBridgeMissionProgress();
        // Both down while the briefing that opens the objective is still to be shown.
        if (bridgeCounter.count() >= BRIDGES_TO_DESTROY && isNotStarted(missionIds::DETONATE_BRIDGES) &&
            isOpenOrOpening(missionIds::DETONATE_BRIDGES)) {
            accomplishMission(missionIds::DETONATE_BRIDGES);
        }
    }

    // Returns whether the bridge had counted.
    bool takeOffTheCount(Unit bridge) {
        Stored<bool>* isDestroyed = destroyedFlagOf(bridge);
        if (isDestroyed == nullptr || !isDestroyed->get()) return false;
        // A closed objective keeps its count of two, while the flag is cleared all the same,
        // because the bridge does stand again.
        if (!isAccomplished(missionIds::DETONATE_BRIDGES)) bridgeCounter.decrementBridgeMissionProgress();
        *isDestroyed = false;
        bridge.setIsAttackable(true);
        return true;
    }

    // Reached at every repair step, not only at the last. Both branches check the health to see
    // whether the bridge is whole.
    void onBridgeRepaired(Unit repairer, Unit bridge) {
        if (repairer.getPlayerId() == PLAYER_ID) {
            onPlayerRepairedBridge(bridge);
        } else {
            onEnemyRepairedBridge(bridge);
        }
    }

    // A partial repair changes nothing. The counter is shown only if the bridge had counted;
    // mending one that was merely damaged passes in silence.
    void onPlayerRepairedBridge(Unit bridge) {
        if (bridge.getHealth() < bridgeMaxHp) return;
        if (takeOffTheCount(bridge)) host.runForPlayer(PLAYER_ID, BY_NAME(prepareBridgeCounter));
    }

    void prepareBridgeCounter() { play(BY_NAME(showBridgeCounter)); }

    void showBridgeCounter() { bridgeCounter.updateBridgeMissionProgress(); }

    void onBridgeCaptured(Unit capturer) {
        if (capturer.getPlayerId() == PLAYER_ID) {
            rerouteSupplyTruck();
        } else {
            // The tanks have what they came for. Without orders they are idle, and the next enemy
            // turn gives them a new capture or a guard post.
            host.removeAllOrders(enemySquadIds::BRIDGE_SUPPORT_DEFENDER);
        }
    }

    // An idle sapper sets out at once, and the tanks break off a recapture.
    void onBridgeDetonated() {
        // A sapper who still has a move order, or who is already at a bridge, is left alone. One
        // who has come home and stands idle needn't wait for the enemy's next turn.
        if (enemyBridgeSupportSapperIsActive && isIdle(enemySquadIds::BRIDGE_SUPPORT_SAPPER) &&
            !enemyBridgeSupportSapperIsInRange) {
            setMoveOrderForEnemyBridgeSupportSapper();
        }
        // A squad on guard keeps its order. Only a capture in progress is dropped, and the next
        // enemy turn decides afresh.
        if (enemyBridgeSupportDefenderSquadIsActive && !isIdle(enemySquadIds::BRIDGE_SUPPORT_DEFENDER) &&
            !enemyBridgeSupportDefenderSquadIsDefending) {
            host.removeAllOrders(enemySquadIds::BRIDGE_SUPPORT_DEFENDER);
        }
    }

    // Orders decide, not movement: a squad that stands still under a guard order is not idle.
    bool isIdle(SquadId squad) const { return host.getSquadOrderCount(squad) <= 0; }

    // The bridge tanks retake what the player captures. Otherwise they stand guard.

    void spawnEnemyBridgeSupportDefenderSquad() {
        spawnAll(enemyBridgeSupportSquad::tanks);
        // Gives no order if the player holds neither bridge.
        setCaptureOrderForEnemyBridgeSupportDefenderSquad();
        enemyBridgeSupportDefenderSquadIsActive = true;
    }

    // Idle tanks get a capture or a guard order. Busy tanks are disturbed only if they are on
    // guard while the player holds a bridge; a capture under way runs its course.
    void updateEnemyBridgeSupportDefenderSquad() {
        if (isIdle(enemySquadIds::BRIDGE_SUPPORT_DEFENDER)) {
            if (playerHasBridges) {
                setCaptureOrderForEnemyBridgeSupportDefenderSquad();
            } else {
                setDefendOrderForEnemyBridgeSupportDefenderSquad(unitToGuard());
            }
        } else if (enemyBridgeSupportDefenderSquadIsDefending && playerHasBridges &&
                   bridgeHeldBy(PLAYER_ID) != noUnit) {
            // Orders queue up, so the guard order has to go first, or the capture would wait
            // behind it.
            host.removeAllOrders(enemySquadIds::BRIDGE_SUPPORT_DEFENDER);
            setCaptureOrderForEnemyBridgeSupportDefenderSquad();
        }
    }

    // Asked only when the tanks are idle. A guard order already running is not changed when a
    // sapper sets out. If the chosen unit no longer exists, the caller gives no order and asks
    // again next turn.
    UnitId unitToGuard() const {
        if (enemyTankFactoryIsCapturedDestroyed) return ENEMY_HQ_UNIT_ID;
        return enemyBridgeSupportSapperIsActive ? enemyBridgeSupportSapperUnitId : ENEMY_TANK_FACTORY_UNIT_ID;
    }

    void setCaptureOrderForEnemyBridgeSupportDefenderSquad() {
        const UnitId bridge = bridgeHeldBy(PLAYER_ID);
        // Leaves both the orders and the flag as they were.
        if (bridge == noUnit) return;
        order(enemySquadIds::BRIDGE_SUPPORT_DEFENDER, AiOrder::ATTACK, bridge, 2, {FLAG_CAPTURE});
        enemyBridgeSupportDefenderSquadIsDefending = false;
    }

    // The order carries the unit as well as its present tile. The flag is set only if an order was
    // given.
    void setDefendOrderForEnemyBridgeSupportDefenderSquad(UnitId id) {
        const auto guarded = host.getUnitById(id);
        if (!guarded) return;
        order(enemySquadIds::BRIDGE_SUPPORT_DEFENDER, AiOrder::DEFEND, {guarded->getTile(), id}, 2);
        enemyBridgeSupportDefenderSquadIsDefending = true;
    }

    // The sapper walks from the factory to a damaged bridge, and repairs it by one step a turn

    bool bridgeUnitNeedsRepair(UnitId id) const {
        // A bridge that cannot be found counts as needing nothing, so no sapper is sent to it.
        const auto bridge = host.getUnitById(id);
        return bridge && bridge->getHealth() < bridgeMaxHp;
    }

    bool aBridgeNeedsRepair() const {
        return bridgeUnitNeedsRepair(NORTHERN_BRIDGE_UNIT_ID) || bridgeUnitNeedsRepair(CENTER_BRIDGE_UNIT_ID);
    }

    // Damage is enough: a bridge that still stands but is short of full health calls for a sapper
    // too. The limit is on spawns, so after the third there is no other, however he ends.
    bool isSapperDue() const {
        return !enemyTankFactoryIsCapturedDestroyed && aBridgeNeedsRepair() &&
               !enemyBridgeSupportSapperIsActive &&
               numberOfEnemySapperSpawns < MAX_NUMBER_OF_ENEMY_SAPPER_SPAWNS;
    }

    void spawnEnemyBridgeSupportSapper() {
        const auto& [kind, tile, squad] = enemyBridgeSupportSquad::sapper;
        enemyBridgeSupportSapperUnitId = spawn(AI_ID, kind, tile, squad);
        // A sapper who is taken leaves his squad: he is known by his id.
        sappersGone.enlist(enemyBridgeSupportSapperUnitId);
        setMoveOrderForEnemyBridgeSupportSapper();
        ++numberOfEnemySapperSpawns;
        enemyBridgeSupportSapperIsActive = true;
    }

    // The centre bridge has priority: with both damaged he goes there first and to the northern
    // one when it is whole.
    void setMoveOrderForEnemyBridgeSupportSapper() {
        const Tile site =
            bridgeUnitNeedsRepair(CENTER_BRIDGE_UNIT_ID) ? besideCenterBridge : besideNorthernBridge;
        order(enemySquadIds::BRIDGE_SUPPORT_SAPPER, AiOrder::MOVE, site, 1);
        // He is leaving his place, so he must arrive again before he works, and his next repair
        // may raise a new alert.
        enemyBridgeSupportSapperIsInRange = false;
        cutsceneForEnemySapperRepairBridgeShown = false;
    }

    // A walking sapper is left to his order; work is done only when he stands idle. The last check
    // applies to him in either case, so he turns back if the player mends the bridge while he is
    // still on the way.
    void updateEnemyBridgeSupportSapper() {
        const auto sapper = host.getUnitById(enemyBridgeSupportSapperUnitId);
        if (!sapper) return;

        if (isIdle(enemySquadIds::BRIDGE_SUPPORT_SAPPER)) {
            if (contains(enemyBridgeSupportSapperTriggerFields, sapper->getTile())) {
                enemyBridgeSupportSapperIsInRange = true;
            }
            if (enemyBridgeSupportSapperIsInRange) workOnTheNearerBridge(*sapper);
            // The repair step has been played by now: if it was the last, the sapper leaves in this turn.
            if (enemyBridgeSupportSapperFinishedRepair && aBridgeNeedsRepair()) {
                setMoveOrderForEnemyBridgeSupportSapper();
            }
        }
        // Stands after the repair step on purpose: if that step made the last bridge whole, he
        // sets off for home in the same turn.
        if (!aBridgeNeedsRepair()) sendSapperHome();
    }

    void workOnTheNearerBridge(Unit sapper) {
        const UnitId bridge =
            sapper.getY() > rowBetweenTheBridges ? NORTHERN_BRIDGE_UNIT_ID : CENTER_BRIDGE_UNIT_ID;
        if (!host.getUnitById(bridge)) return;

        if (!isOwnedBy(bridge, PLAYER_ID) && bridgeUnitNeedsRepair(bridge)) {
            // Cleared before the repair, not after: the step is reported back through
            // onBridgeRepaired, which sets the flag again if the bridge is now whole.
            enemyBridgeSupportSapperFinishedRepair = false;
            host.repairBridge(sapper.getId(), bridge);
        } else if (aBridgeNeedsRepair()) {
            // Nothing to do here, but something elsewhere. Standing in row 16 by a whole centre
            // bridge while the northern one is damaged, he is sent north.
            enemyBridgeSupportSapperFinishedRepair = true;
            setMoveOrderForEnemyBridgeSupportSapper();
        }
    }

    // He stays active, so no new sapper is spawned or counted while he lives. If a bridge is
    // damaged later, he is sent out again.
    void sendSapperHome() {
        host.removeAllOrders(enemySquadIds::BRIDGE_SUPPORT_SAPPER);
        order(enemySquadIds::BRIDGE_SUPPORT_SAPPER, AiOrder::MOVE, factoryTile, 2);
        enemyBridgeSupportSapperIsInRange = false;
        // This is what lets the update send him out again: once idle, it needs this flag and a
        // damaged bridge.
        enemyBridgeSupportSapperFinishedRepair = true;
    }

    // The ledger hears the sapper's end, also when he is taken; this registration stands all game.
    void onEnemySquadDestroyed() {}

    // Once the sapper is gone the next may come, up to three in a game.
    void onEnemySapperLost() {
        // A sapper who has been captured is no longer in the squad, so the count is 0 for him as
        // for a dead one.
        if (host.getSquadUnits(enemySquadIds::BRIDGE_SUPPORT_SAPPER).count() > 0) return;
        enemyBridgeSupportSapperIsActive = false;
        enemyBridgeSupportSapperIsInRange = false;
        enemyBridgeSupportSapperFinishedRepair = false;
    }

    void onEnemyRepairedBridge(Unit bridge) {
        if (bridge.getHealth() >= bridgeMaxHp) {
            // Noted now because the cutscene comes later, when the sapper may be on his way to the
            // other bridge.
            repairedBridgeId = bridge.getId();
            enemyBridgeSupportSapperIsInRange = false;
            enemyBridgeSupportSapperFinishedRepair = true;
            // The answer is not used: the cutscene follows even if the bridge was only damaged and
            // had never counted.
            takeOffTheCount(bridge);
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareEnemyRepairFinishCutscene));
        } else if (!cutsceneForEnemySapperRepairBridgeShown) {
            cutsceneForEnemySapperRepairBridgeShown = true;
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareEnemyRepairAlertCutscene));
        }
    }

    void prepareEnemyRepairAlertCutscene() { play(BY_NAME(playEnemyRepairAlertCutscene)); }

    // Shown through the queue, by which time the sapper may be gone; then there is nothing to
    // show. His tile is read once, so that the fog is restored exactly where it was lifted.
    void playEnemyRepairAlertCutscene() {
        const auto sapper = host.getUnitById(enemyBridgeSupportSapperUnitId);
        if (!sapper) return;

        const Tile camera = cameraTile();
        const Tile tile = sapper->getTile();
        utils.startCutscene();
        liftFog(tile, 1);
        panTo(tile, 3);
        host.showMarkerAt(tile);
        say(Text::T_CAMP_L_4_3_ENEMY_REPAIR_ALERT_FLAVOR1, 3);
        host.removeAllMarkers();
        restoreFog(tile, 1);
        panTo(camera, 3);
        utils.endCutscene();
    }

    void prepareEnemyRepairFinishCutscene() { play(BY_NAME(playEnemyRepairFinishCutscene)); }

    // The bridge shown is the one that was made whole, wherever the sapper has gone since.
    void playEnemyRepairFinishCutscene() {
        if (host.getUnitById(enemyBridgeSupportSapperUnitId)) {
            showRepairedBridge(repairedBridgeId.get() == NORTHERN_BRIDGE_UNIT_ID ? northernBridgeTile
                                                                                 : centerBridgeTile);
        }
        // Outside the test for the sapper: the counter is refreshed even if he has died and the
        // pictures are left out.
        bridgeCounter.updateBridgeMissionProgress();
    }

    void showRepairedBridge(Tile tile) {
        const Tile camera = cameraTile();
        utils.startCutscene();
        liftFog(tile, 2);
        panTo(tile, 3);
        say(Text::T_CAMP_L_4_3_ENEMY_REPAIR_FINISH_FLAVOR1, 3);
        restoreFog(tile, 2);
        panTo(camera, 3);
        utils.endCutscene();
    }

    // The supply trucks drive from the headquarters to the factory, one at a time

    bool isSupplyTruckDue(int round) const {
        // One truck at a time, and none without the headquarters that sends it.
        if (enemyHqIsCapturedDestroyed || enemySupplyTruckIsActive) return false;
        if (enemySupplyTrucksSpawned >= MAX_NUMBER_OF_ENEMY_SUPPLY_TRUCK_SPAWNS) return false;
        // The first truck comes in round 6 exactly. After that the stored round counts: a loss in
        // round 8 makes the next due from round 9, a trade played in round 8 stores 9 and makes it
        // round 10.
        return round == ROUND_OF_ENEMY_SUPPLY_TRUCK_SPAWN ||
               (roundOfReinforcementSpawnInit != noTruckYet &&
                round >= roundOfReinforcementSpawnInit + ROUNDS_BETWEEN_SUPPLY_TRUCK_SPAWN);
    }

    void sendSupplyTruck(int round) {
        spawnEnemySupplyTruck();
        if (round == ROUND_OF_ENEMY_SUPPLY_TRUCK_SPAWN) {
            roundOfReinforcementSpawnInit = host.getCurrentRound();
        }
    }

    void spawnEnemySupplyTruck() {
        const auto hq = host.getUnitById(ENEMY_HQ_UNIT_ID);
        if (!hq) return;
        enemySupplyTruckUnitId =
            spawn(AI_ID, Units::X_TRUCK_SUPPLY, hq->getTile(), enemySquadIds::SUPPLY_TRUCK_WAVE);
        enemySupplyTruckIsActive = true;
        // Has to be cleared before the route is drawn, because drawing the southern crossing sets
        // it.
        enemySupplyTruckIsOnSavePath = false;
        ++enemySupplyTrucksSpawned;
        // Without a factory there is nowhere to deliver to, and the truck gets no order.
        if (!enemyTankFactoryIsCapturedDestroyed) driveToTheFactoryVia(getEnemySupplyTruckOrderCoords());
    }

    // The two moves are carried out one after the other. The first leg forces the choice of
    // bridge, which a single order to the factory would leave open.
    void driveToTheFactoryVia(Tile crossing) {
        order(enemySquadIds::SUPPLY_TRUCK_WAVE, AiOrder::MOVE, crossing, 1);
        order(enemySquadIds::SUPPLY_TRUCK_WAVE, AiOrder::MOVE, factoryTile, 1);
    }

    // 20 % south, 40 % north, 40 % centre. For a bridge that the enemy has lost, it draws again.
    Tile getEnemySupplyTruckOrderCoords() {
        // The loop ends because the southern crossing is accepted whenever it is drawn. Redrawing
        // shifts the odds: with the centre lost, south has 20 of the remaining 60, or one third,
        // and north two thirds; with both lost, south is certain.
        while (true) {
            const int drawn = host.random(1, 100);
            if (drawn <= 20) {
                enemySupplyTruckIsOnSavePath = true;
                return enemySupplyTruckOrderFields::southernBridge;
            }
            const UnitId bridge = drawn <= 60 ? NORTHERN_BRIDGE_UNIT_ID : CENTER_BRIDGE_UNIT_ID;
            if (!host.getUnitById(bridge) || isOwnedBy(bridge, AI_ID)) {
                return getNewEnemySupplyTruckOrderCoords(bridge);
            }
        }
    }

    // The last line also serves noUnit, which is what bridgeHeldBy gives when the enemy holds
    // neither bridge.
    static Tile getNewEnemySupplyTruckOrderCoords(UnitId bridge) {
        if (bridge == CENTER_BRIDGE_UNIT_ID) return enemySupplyTruckOrderFields::centerBridge;
        if (bridge == NORTHERN_BRIDGE_UNIT_ID) return enemySupplyTruckOrderFields::northernBridge;
        return enemySupplyTruckOrderFields::southernBridge;
    }

    void rerouteSupplyTruck() {
        if (!enemySupplyTruckIsActive || enemySupplyTruckIsOnSavePath) return;
        const auto truck = host.getUnitById(enemySupplyTruckUnitId);
        if (!truck || truck->getX() > pointOfNoReturn) return;
        // If the player takes the centre bridge, the truck goes north; if he holds both, it goes
        // south. Where the enemy still has the centre, that is the choice, whatever was drawn at
        // first.
        resetEnemySupplyTruckOrder(getNewEnemySupplyTruckOrderCoords(bridgeHeldBy(AI_ID)));
    }

    // The old legs have to go first, or the truck would still drive to the lost bridge before
    // taking the new way.
    void resetEnemySupplyTruckOrder(Tile crossing) {
        host.removeAllOrders(enemySquadIds::SUPPLY_TRUCK_WAVE);
        driveToTheFactoryVia(crossing);
    }

    // Each truck is shown once, and its loss is told

    void onEnemySupplyTruckSighted() {
        // The flag is cleared when a truck is lost or traded, so the next one is announced again.
        if (cutsceneForEnemySupplyTruckAppearanceShown) return;
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareEnemySupplyTruckSightedCutscene));
        cutsceneForEnemySupplyTruckAppearanceShown = true;
    }

    void prepareEnemySupplyTruckSightedCutscene() { play(BY_NAME(playEnemySupplyTruckSightedCutscene)); }

    // The view is left on the truck at the end; unlike most scenes here, this one does not pan
    // back.
    void playEnemySupplyTruckSightedCutscene() {
        const auto truck = host.getUnitById(enemySupplyTruckUnitId);
        if (!truck) return;

        const Tile tile = truck->getTile();
        utils.startCutscene();
        liftFog(tile, 1);
        panTo(tile, 2);
        host.showMarkerAt(tile);
        // The count includes the truck on show, so 1 means the first of the game, which gets the
        // longer explanation.
        if (enemySupplyTrucksSpawned <= 1) {
            say(Text::T_CAMP_L_4_3_SUPPLY_TRUCK_SIGHTED_FLAVOR1, 3);
            say(Text::T_CAMP_L_4_3_SUPPLY_TRUCK_SIGHTED_FLAVOR2, 2);
        } else {
            say(Text::T_CAMP_L_4_3_SUPPLY_TRUCK_SIGHTED_FLAVOR3, 3);
        }
        host.removeAllMarkers();
        restoreFog(tile, 1);
        utils.endCutscene();
    }

    // Every supply truck counts, however it is lost: destroyed, taken, or aboard a carrier. The ledger hears
    // them; this registration stands as long as they are watched.
    void onEnemySupplyTruckDestroyed() {}

    void onEnemySupplyTruckLost() {
        // After the factory has fallen a loss changes nothing: the truck stays marked as active,
        // and so no other follows it.
        if (!supplyTruckLossesAreWatched || enemyTankFactoryIsCapturedDestroyed) return;
        enemySupplyTruckIsActive = false;
        // The wait for the next truck starts anew with the loss, not with the round in which the
        // lost one was sent.
        roundOfReinforcementSpawnInit = host.getCurrentRound();
        cutsceneForEnemySupplyTruckAppearanceShown = false;
        // Without the headquarters, this truck was the last.
        if (enemyHqIsCapturedDestroyed && isOpenOrOpening(missionIds::PREVENT_ENEMY_EXCHANGE)) {
            host.removeTrigger(BY_NAME(onEnemySupplyTruckDestroyed));
            supplyTruckLossesAreWatched = false;
            accomplishMission(missionIds::PREVENT_ENEMY_EXCHANGE);
        }
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareEnemySupplyTruckDestroyedCutscene));
    }

    void prepareEnemySupplyTruckDestroyedCutscene() { play(BY_NAME(playEnemySupplyTruckDestroyedCutscene)); }

    // With the headquarters standing more trucks may come. Without it this was the last, and the
    // text depends on whether it was also the only one.
    void playEnemySupplyTruckDestroyedCutscene() {
        utils.startCutscene();
        if (!enemyHqIsCapturedDestroyed) {
            say(Text::T_CAMP_L_4_3_SUPPLY_TRUCK_DESTROYED_FLAVOR1, 3);
            say(Text::T_CAMP_L_4_3_SUPPLY_TRUCK_DESTROYED_FLAVOR2, 4);
        } else if (enemySupplyTrucksSpawned <= 1) {
            say(Text::T_CAMP_L_4_3_SUPPLY_TRUCK_DESTROYED_FLAVOR3, 5);
        } else {
            say(Text::T_CAMP_L_4_3_SUPPLY_TRUCK_DESTROYED_FLAVOR4, 3);
        }
        utils.endCutscene();
    }

    // A truck that reaches the factory is traded for tanks

    // The trade is decided where the truck arrives, and shown at the start of the human's turn.
    void onEnemyTruckUnitMoved(Unit truck) {
        if (contains(enemyReinforcementTriggerFields, truck.getTile()) &&
            !enemyTankFactoryIsCapturedDestroyed) {
            if (isOpenOrOpening(missionIds::PREVENT_ENEMY_EXCHANGE)) {
                // The objective fails on arrival. It stays failed even if the truck is destroyed
                // before the trade is played and no tanks appear.
                failMission(missionIds::PREVENT_ENEMY_EXCHANGE);
            }
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareEnemySupplyTruckExchangeCutscene));
        }
    }

    void prepareEnemySupplyTruckExchangeCutscene() { play(BY_NAME(playEnemySupplyTruckExchangeCutscene)); }

    void playEnemySupplyTruckExchangeCutscene() {
        // A truck destroyed since it arrived has delivered nothing; a factory fallen since trades no more.
        if (!host.getUnitById(enemySupplyTruckUnitId) || enemyTankFactoryIsCapturedDestroyed) return;
        const auto factory = host.getUnitById(ENEMY_TANK_FACTORY_UNIT_ID);
        if (!factory) return;

        const Tile camera = cameraTile();
        const Tile tile = factory->getTile();
        utils.startCutscene();
        liftFog(tile, 1);
        panTo(tile, 2);
        say(Text::T_CAMP_L_4_3_ENEMY_EXCHANGE_FLAVOR1, 4);
        exchangeSuppliesForEnemyReinforcements();
        host.wait(3.5);
        restoreFog(tile, 1);
        panTo(camera, 2);
        utils.endCutscene();
    }

    // The truck is seen to unload and vanish before the tanks appear. Only then is the way clear
    // for another truck.
    void exchangeSuppliesForEnemyReinforcements() {
        despawnEnemySupplyTruck();
        host.wait(1);
        spawnEnemyReinforcementTankWave();
        enemySupplyTruckIsActive = false;
        // One more than after a loss, so a successful trade is followed by a longer gap.
        roundOfReinforcementSpawnInit = host.getCurrentRound() + 1;
    }

    void despawnEnemySupplyTruck() {
        const auto factory = host.getUnitById(ENEMY_TANK_FACTORY_UNIT_ID);
        const auto truck = host.getUnitById(enemySupplyTruckUnitId);
        if (!factory || !truck) return;
        // The delivery is only for show: the factory ends with the load that it had.
        factory->setSupplyLoad(factory->getSupplyLoad() - truck->getSupplyLoad());
        // Gives back what was just taken off: a factory with 50 and a truck with 20 goes down to
        // 30 and returns to 50.
        host.supplyUnitEx(truck->getId(), ENEMY_TANK_FACTORY_UNIT_ID);
        host.wait(1);
        host.removeUnitEx(truck->getId(), true);
        cutsceneForEnemySupplyTruckAppearanceShown = false;
    }

    void spawnEnemyReinforcementTankWave() {
        // The upper bound must not exceed the five entries of the pattern, since taking more from
        // the span than it holds is undefined behaviour. A draw of 3 gives two medium tanks and a
        // tank destroyer; the heavy tank needs at least 4.
        const auto tanks = static_cast<std::size_t>(host.random(2, 5));
        const SquadId wave = enemyTankWaveInitSquadId;
        for (const Units kind : std::span(enemyReinforcementTankPattern).first(tanks)) {
            spawn(AI_ID, kind, factoryTile, wave);
        }
        // With the headquarters gone there is nothing left to protect there, so the wave stays at
        // the factory.
        if (enemyHqIsCapturedDestroyed) {
            order(wave, AiOrder::DEFEND, factoryTile, 3);
        } else {
            // First the march without firing, then the guard: the second order takes over when the
            // first is done.
            order(wave, AiOrder::MOVE, hqTile, 2, {FLAG_HOLD_FIRE});
            order(wave, AiOrder::DEFEND, hqTile, 2);
        }
        // The next wave gets a squad of its own, so its orders don't reach the tanks of this one.
        ++enemyTankWaveInitSquadId;
    }

    // The headquarters and the factory, in either order

    void onEnemyHqDestroyed() { onEnemyHqCaptured(); }

    void onEnemyHqCaptured() {
        // Both go, whichever fired, so that a headquarters taken first and destroyed later is not
        // handled twice.
        host.removeTrigger(BY_NAME(onEnemyHqCaptured));
        host.removeTrigger(BY_NAME(onEnemyHqDestroyed));
        enemyHqIsCapturedDestroyed = true;
        accomplishMission(missionIds::CAPTURE_DESTROY_ENEMY_HQ);
        // A truck that is under way can still be traded.
        if (!enemySupplyTruckIsActive && isOpenOrOpening(missionIds::PREVENT_ENEMY_EXCHANGE)) {
            accomplishMission(missionIds::PREVENT_ENEMY_EXCHANGE);
        }
        checkForVictory();
    }

    void onEnemyTankFactoryDestroyed() { onEnemyTankFactoryCaptured(); }

    void onEnemyTankFactoryCaptured() {
        host.removeTrigger(BY_NAME(onEnemyTankFactoryCaptured));
        host.removeTrigger(BY_NAME(onEnemyTankFactoryDestroyed));
        // With no factory there is nothing to trade for, so sightings and losses of trucks no
        // longer matter.
        host.removeTrigger(BY_NAME(onEnemySupplyTruckDestroyed));
        host.removeTrigger(BY_NAME(onEnemySupplyTruckSighted));
        enemyTankFactoryIsCapturedDestroyed = true;
        // Must come before checkForVictory, which judges by the accomplished objectives and not by
        // the flags.
        accomplishMission(missionIds::CAPTURE_DESTROY_TANK_FACTORY);
        if (isOpenOrOpening(missionIds::PREVENT_ENEMY_EXCHANGE)) {
            accomplishMission(missionIds::PREVENT_ENEMY_EXCHANGE);
        }
        if (enemySupplyTruckIsActive) {
            // Drops the drive to the fallen factory; the truck turns back to the headquarters'
            // tile instead.
            host.removeAllOrders(enemySquadIds::SUPPLY_TRUCK_WAVE);
            order(enemySquadIds::SUPPLY_TRUCK_WAVE, AiOrder::DEFEND, hqTile, 2);
        }
        checkForVictory();
    }

    // Each tells of the other building, which may have fallen since it was asked for.
    void startHqDestroyedCutscene() {
        if (enemyTankFactoryIsCapturedDestroyed) return;
        utils.startCutscene();
        say(Text::T_CAMP_L_4_3_PRIMARY2_FLAVOR1, 5);
        say(Text::T_CAMP_L_4_3_PRIMARY2_FLAVOR2, 3);
        utils.endCutscene();
    }

    void startTankFactoryDestroyedCutscene() {
        if (enemyHqIsCapturedDestroyed) return;
        utils.startCutscene();
        say(Text::T_CAMP_L_4_3_PRIMARY1_FLAVOR1, 5);
        say(Text::T_CAMP_L_4_3_PRIMARY1_FLAVOR2, 3);
        utils.endCutscene();
    }

    // Victory

    // The fall of the second building wins; the first one's cutscene names what is still to do. Both are
    // shown through the queue.
    void checkForVictory() {
        // Each caller has accomplished its own objective by now. If both are done this is the
        // second fall; otherwise the one that is done tells which building fell first.
        if (areAccomplished(
                {missionIds::CAPTURE_DESTROY_ENEMY_HQ, missionIds::CAPTURE_DESTROY_TANK_FACTORY})) {
            if (!decideVictory()) return;
            // Comes before the victory is queued, so that secondaries whose counts are full still
            // score.
            awardCountsFullBeforeTheirBriefing();
            // Won is won at once, in whichever turn: the queue shows it after what is on screen.
            queueVictory();
        } else if (isAccomplished(missionIds::CAPTURE_DESTROY_TANK_FACTORY)) {
            // The scene is named after the building that fell, but its text is about the
            // headquarters, which is still to be taken.
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareTankFactoryDestroyedCutscene));
        } else {
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareHqDestroyedCutscene));
        }
    }

    void prepareTankFactoryDestroyedCutscene() { play(BY_NAME(startTankFactoryDestroyedCutscene)); }

    void prepareHqDestroyedCutscene() { play(BY_NAME(startHqDestroyedCutscene)); }

    // For counts that filled up while their objective could not be awarded: both bridges down, or
    // five mortars lost, before the briefing had opened it.
    void awardCountsFullBeforeTheirBriefing() {
        if (bridgeCounter.count() >= BRIDGES_TO_DESTROY && isOpenOrOpening(missionIds::DETONATE_BRIDGES)) {
            accomplishMission(missionIds::DETONATE_BRIDGES);
        }
        if (enemyMortarsDestroyed >= ENEMY_MORTARS_TO_DESTROY &&
            isOpenOrOpening(missionIds::DESTROY_ENEMY_MORTARS)) {
            accomplishMission(missionIds::DESTROY_ENEMY_MORTARS);
        }
    }

    // Objectives

    // An objective whose briefing has been asked for is as good as open: the briefing opens it once it has
    // been shown, and what is decided meanwhile does not wait for that.
    bool isOpenOrOpening(MissionId id) const {
        if (isInProgress(id)) return true;
        // What is neither in progress nor waiting to start has already been decided, so it can't
        // be awarded or failed a second time.
        if (!isNotStarted(id)) return false;
        if (id == missionIds::DESTROY_ENEMY_MORTARS) return mortarBriefingIsDue;
        // Meant for the two objectives that the round 1 briefing opens: in round 0 the answer is
        // no, from round 1 on it is yes even if the briefing is still waiting to be shown.
        return host.getCurrentRound() >= ROUND_OF_BRIDGE_MISSION_START;
    }

    void playVictory() override {
        utils.startCutscene();
        say(Text::T_CAMP_L_4_3_VICTORY_FLAVOR1, 3);
        say(Text::T_CAMP_L_4_3_VICTORY_FLAVOR2, 4);
        say(Text::T_CAMP_L_4_3_VICTORY_FLAVOR3, 4);
        utils.endCutscene();
    }
};

}  // namespace

// The class lives in an unnamed namespace and can't be named from another file, so this line has
// to stay in this one.
DEFINE_MAP(Map_L4_3)

}  // namespace missions
