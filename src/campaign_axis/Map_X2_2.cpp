// Retake the railway bridge, hold the road bridge, and wear down the airborne assault.
// The mission is lost with either bridge or the headquarters.
#include <algorithm>
#include <optional>

#include "foundation/mission_framework.h"
#include "mechanisms/Ledger.h"

namespace missions {
namespace {

// Objectives

namespace missionIds {
// These numbers tie the rows of the missions table to the calls that open, advance and close an
// objective, so each must stay unique.
constexpr MissionId recaptureRailroadBridge{1};
constexpr MissionId keepBridgesIntact{2};
constexpr MissionId defeatParatroopers{3};
constexpr MissionId destroySuppliers{4};
constexpr MissionId destroyArtillery{5};
}  // namespace missionIds

// The three primary rows are opened by startTheMission. The two secondary rows are opened later,
// each at the end of its own briefing cutscene.
constexpr MissionRow missions[] = {
    {missionIds::recaptureRailroadBridge, primary, Text::T_CAMP_X_2_2_PRIMARY1, 50},
    {missionIds::keepBridgesIntact, primary, Text::T_CAMP_X_2_2_PRIMARY2, 50},
    {missionIds::defeatParatroopers, primary, Text::T_CAMP_X_2_2_PRIMARY3, 125},
    {missionIds::destroySuppliers, secondary, Text::T_CAMP_X_2_2_SECONDARY1, 75},
    {missionIds::destroyArtillery, secondary, Text::T_CAMP_X_2_2_SECONDARY2, 25},
};

// What the victory waits for, with the road bridge in the player's hands
constexpr MissionId victoryObjectives[] = {missionIds::recaptureRailroadBridge,
                                           missionIds::defeatParatroopers};

// Counts every enemy loss that countsAsDefeated lets through, so tanks, planes and howitzers bring
// the total nearer to 25 as well as infantry.
constexpr int paratroopersToKill = 25;
constexpr int killsForSupplierHint = 5;
// Any mix of crates and supply trucks adds up to this: three crates and one truck close the
// objective just as four crates do.
constexpr int supplyUnitsToDestroy = 4;
constexpr int artilleriesToDestroy = 4;
constexpr int ROUND_OF_ENEMY_ARTILLERY_ATTACK_INIT = 1;
constexpr int planeWaveRespawnInterval = 2;  // rounds

// The map's own units

constexpr UnitId playerBridge{0};  // the road bridge
constexpr UnitId playerRailroadBridge{1};
constexpr UnitId playerAirfield{2};
constexpr UnitId playerHQ{3};
constexpr UnitId MGatBridge{19};

constexpr UnitId ENEMY_SUPPLY_CRATE_ONE_UNIT_ID{7}, ENEMY_SUPPLY_CRATE_TWO_UNIT_ID{6},
    ENEMY_SUPPLY_CRATE_THREE_UNIT_ID{4}, ENEMY_SUPPLY_CRATE_FOUR_UNIT_ID{5};
// Used twice: setUpBoard cuts the load of these crates, and onCratesSighted accepts a sighting of
// these ids and no others.
constexpr UnitId enemyCrates[] = {ENEMY_SUPPLY_CRATE_ONE_UNIT_ID, ENEMY_SUPPLY_CRATE_TWO_UNIT_ID,
                                  ENEMY_SUPPLY_CRATE_THREE_UNIT_ID, ENEMY_SUPPLY_CRATE_FOUR_UNIT_ID};

constexpr UnitId ENEMY_ARTILLERY_HOWITZER_ONE_UNIT_ID{38}, ENEMY_ARTILLERY_HOWITZER_TWO_UNIT_ID{41},
    ENEMY_ARTILLERY_HOWITZER_THREE_UNIT_ID{42}, ENEMY_ARTILLERY_HOWITZER_FOUR_UNIT_ID{44};
constexpr UnitId howitzers[] = {ENEMY_ARTILLERY_HOWITZER_ONE_UNIT_ID, ENEMY_ARTILLERY_HOWITZER_TWO_UNIT_ID,
                                ENEMY_ARTILLERY_HOWITZER_THREE_UNIT_ID,
                                ENEMY_ARTILLERY_HOWITZER_FOUR_UNIT_ID};
// The briefing shows the first of these that still stands.
constexpr UnitId howitzersToShow[] = {
    ENEMY_ARTILLERY_HOWITZER_TWO_UNIT_ID, ENEMY_ARTILLERY_HOWITZER_THREE_UNIT_ID,
    ENEMY_ARTILLERY_HOWITZER_FOUR_UNIT_ID, ENEMY_ARTILLERY_HOWITZER_ONE_UNIT_ID};

// Draws the line between two counts. A loss of one of these kinds goes to suppliersLost and is
// kept out of enemyLosses by countsAsDefeated, so adding a kind here moves its losses from one
// objective to the other.
constexpr Units supplyUnits[] = {Units::N_BUILDING_CRATES, Units::L_TRUCK_SUPPLY};

constexpr Tile roadBridgeTile{8, 17};
constexpr Tile railBridgeTile{18, 14};
constexpr Tile hqTile{13, 26};

// The enemy's forces

namespace enemySquadIds {
// The numbers matter beyond being unique. isRandomSquad tests the range from paratroopers1 to
// heavyUnits5, 1 to 10, and isPlaneWave the range 50 to 52. A squad of another sort numbered
// inside either range would bring on a new spawn when it is wiped out.
constexpr SquadId paratroopers1{1}, paratroopers2{2}, paratroopers3{3}, paratroopers4{4}, paratroopers5{5};
constexpr SquadId heavyUnits1{6}, heavyUnits2{7}, heavyUnits3{8}, heavyUnits4{9}, heavyUnits5{10};
constexpr SquadId artillery1{11}, artillery2{12}, artillery3{13}, artillery4{14};
constexpr SquadId truck1{16}, truck2{17}, truck3{18}, truck4{19};
[[maybe_unused]] constexpr SquadId truck5{20};
constexpr SquadId supplyPatrol1{21}, supplyPatrol2{22};
[[maybe_unused]] constexpr SquadId supplyCrates{23};
constexpr SquadId enemyStartUnits1{24}, enemyStartUnits2{25}, enemyStartUnits3{32};
constexpr SquadId supplyDefenders1{26}, supplyDefenders2{27}, supplyDefenders3{28}, supplyDefenders4{29},
    supplyDefenders5{30};
constexpr SquadId supplytruck{31};
constexpr SquadId planes1{50}, planes2{51}, planes3{52};
}  // namespace enemySquadIds

// The truck squads are posted on the same four tiles that artilleryOrders later gives the howitzer
// squads: truck1 and artillery1 both hold {4, 22}, for example. Moving one post without the other
// separates them.
constexpr OrderRow openingOrders[] = {
    {enemySquadIds::supplyDefenders1, AiOrder::DEFEND, {2, 22}, 3},
    {enemySquadIds::supplyDefenders2, AiOrder::DEFEND, {3, 11}, 3},
    {enemySquadIds::supplyDefenders3, AiOrder::DEFEND, {10, 1}, 3},
    {enemySquadIds::supplyDefenders4, AiOrder::DEFEND, {18, 6}, 3},
    {enemySquadIds::truck1, AiOrder::DEFEND, {4, 22}, 3},
    {enemySquadIds::truck2, AiOrder::DEFEND, {9, 13}, 3},
    {enemySquadIds::truck3, AiOrder::DEFEND, {14, 9}, 3},
    {enemySquadIds::truck4, AiOrder::DEFEND, {19, 10}, 3},
};

// Kept apart from openingOrders because these go out at the enemy's turn in round 1, together with
// the artillery briefing, and not while the board is being set up.
constexpr OrderRow artilleryOrders[] = {
    {enemySquadIds::artillery1, AiOrder::DEFEND, {4, 22}, 6},
    {enemySquadIds::artillery2, AiOrder::DEFEND, {9, 13}, 6},
    {enemySquadIds::artillery3, AiOrder::DEFEND, {14, 9}, 6},
    {enemySquadIds::artillery4, AiOrder::DEFEND, {19, 10}, 6},
};

// The four intro paratroopers take the ids from here upwards, 200 to 203, so no other unit may
// claim those.
constexpr UnitId paratrooperIdStart{200};
constexpr ShortSpawnRow introParadrops[] = {
    {Units::L_INFANTRY_MG, {9, 4}},
    {Units::L_INFANTRY_MORTAR, {9, 3}},
    {Units::L_INFANTRY_AT, {8, 3}},
    {Units::L_INFANTRY_MG, {8, 4}},
};

// Given as the last step of the intro, after dropTheParatroopers and stormTheRailBridge have put
// units into these three squads. A target may be a tile, as in the first two rows, or a unit, as
// in the third.
constexpr OrderRow startUnitsOrders[] = {
    {enemySquadIds::enemyStartUnits1, AiOrder::ATTACK, roadBridgeTile, 2, {FLAG_CAPTURE}},
    {enemySquadIds::enemyStartUnits2, AiOrder::DEFEND, {19, 14}, 2},
    {enemySquadIds::enemyStartUnits3, AiOrder::ATTACK, playerHQ, 3, {FLAG_KILL_ALL_AT_WAY}},
};

// The spawn tables from here on share their names with the squad ids. The name qualified with
// enemySquadIds is the number, the bare name is the list of units.
constexpr ShortSpawnRow supplyDefenders5[] = {
    {Units::L_TRUCK_AA, {7, 2}},
    {Units::L_INFANTRY_MG, {8, 2}},
    {Units::L_INFANTRY_AT, {8, 3}},
};

// The squads that come one after the other, drawn at random

constexpr ShortSpawnRow paratroopers1[] = {
    {Units::L_INFANTRY_MG, {1, 22}}, {Units::L_INFANTRY_SNIPER, {1, 23}}, {Units::L_INFANTRY_AT, {1, 24}}};
constexpr ShortSpawnRow paratroopers2[] = {
    {Units::L_INFANTRY_MG, {1, 17}}, {Units::L_INFANTRY_MG, {1, 18}}, {Units::L_INFANTRY_MORTAR, {1, 19}}};
constexpr ShortSpawnRow paratroopers3[] = {
    {Units::L_INFANTRY_MG, {3, 1}}, {Units::L_INFANTRY_SNIPER, {4, 1}}, {Units::L_INFANTRY_FLAME, {5, 1}}};
constexpr ShortSpawnRow paratroopers4[] = {
    {Units::L_INFANTRY_MG, {12, 1}}, {Units::L_INFANTRY_AT, {12, 2}}, {Units::L_INFANTRY_SNIPER, {13, 2}}};
constexpr ShortSpawnRow paratroopers5[] = {
    {Units::L_INFANTRY_SNIPER, {20, 7}}, {Units::L_INFANTRY_MG, {20, 8}}, {Units::L_INFANTRY_MG, {20, 9}}};
// The same entry tiles as paratroopers4, yet this squad makes for the other bridge. The target
// comes from the row in randomSquads, not from where a squad enters.
constexpr ShortSpawnRow heavyUnits1[] = {
    {Units::L_TANK_LIGHT, {12, 1}}, {Units::L_TANK_MEDIUM, {12, 2}}, {Units::L_TRUCK_MG, {13, 2}}};
constexpr ShortSpawnRow heavyUnits2[] = {{Units::L_TANK_LIGHT, {3, 1}}, {Units::L_TANK_HEAVY, {4, 1}}};
constexpr ShortSpawnRow heavyUnits3[] = {{Units::L_TANK_MEDIUM, {1, 22}}, {Units::L_TANK_HEAVY, {1, 23}}};
constexpr ShortSpawnRow heavyUnits4[] = {{Units::L_TRUCK_MG, {20, 1}}, {Units::L_TANK_DESTROYER, {19, 1}}};
constexpr ShortSpawnRow heavyUnits5[] = {{Units::L_TRUCK_AA, {12, 1}}, {Units::L_TRUCK_MG, {12, 2}}};

// Ties a squad's id to what it consists of and where it is sent. The span owns nothing: it views
// one of the tables above, which must therefore be static, and whose lengths may differ.
struct RandomSquad {
    SquadId squad;
    std::span<const ShortSpawnRow> units;
    Tile target;
};

// Both bridgeheads lie beside their bridges, not on them: {7, 15} for the bridge at {8, 17}, {20,
// 14} for the one at {18, 14}. The bridges themselves become targets in the handlers for a change
// of hands.
constexpr Tile roadBridgehead{7, 15};
constexpr Tile railBridgehead{20, 14};

// startUnitSpawn sizes its draw by this table, so a new row joins in without further change there.
// Its id must still lie in the range isRandomSquad tests, or its loss would not bring the next
// squad, and it may need a place in one of the bridge lists below.
constexpr RandomSquad randomSquads[] = {
    {enemySquadIds::paratroopers1, paratroopers1, roadBridgehead},
    {enemySquadIds::paratroopers2, paratroopers2, roadBridgehead},
    {enemySquadIds::paratroopers3, paratroopers3, roadBridgehead},
    {enemySquadIds::paratroopers4, paratroopers4, roadBridgehead},
    {enemySquadIds::paratroopers5, paratroopers5, railBridgehead},
    {enemySquadIds::heavyUnits1, heavyUnits1, railBridgehead},
    {enemySquadIds::heavyUnits2, heavyUnits2, roadBridgehead},
    {enemySquadIds::heavyUnits3, heavyUnits3, roadBridgehead},
    {enemySquadIds::heavyUnits4, heavyUnits4, railBridgehead},
    {enemySquadIds::heavyUnits5, heavyUnits5, roadBridgehead},
};

// Those of them that get new orders when their bridge changes hands
constexpr SquadId railBridgeSquads[] = {enemySquadIds::paratroopers5, enemySquadIds::heavyUnits1,
                                        enemySquadIds::heavyUnits4};
// paratroopers1 and paratroopers4 also set out for roadBridgehead but are not listed, so these
// handlers leave their orders alone.
constexpr SquadId roadBridgeSquads[] = {enemySquadIds::paratroopers2, enemySquadIds::paratroopers3,
                                        enemySquadIds::heavyUnits2, enemySquadIds::heavyUnits3,
                                        enemySquadIds::heavyUnits5};

// Planes and patrols

struct PlaneWave {
    SquadId squad;
    UnitId target;
    // The size is fixed at two. A row with a single plane would still hand spawnAll a second,
    // default-filled entry.
    ShortSpawnRow planes[2];
};

// Waves are aimed at units by id, unlike the random squads, which are aimed at tiles. The first
// and third go for the headquarters, the second for the airfield.
constexpr PlaneWave planeWaves[] = {
    {enemySquadIds::planes1, playerHQ, {{Units::L_PLANE_LIGHT, {1, 18}}, {Units::L_PLANE_BOMBER, {1, 19}}}},
    {enemySquadIds::planes2,
     playerAirfield,
     {{Units::L_PLANE_HEAVY, {1, 2}}, {Units::L_PLANE_BOMBER, {1, 1}}}},
    {enemySquadIds::planes3, playerHQ, {{Units::L_PLANE_LIGHT, {20, 6}}, {Units::L_PLANE_HEAVY, {20, 7}}}},
};

constexpr Tile supplyPatrol1Tiles[] = {{20, 2}, {9, 4}, {1, 22}};
constexpr Tile supplyPatrol2Tiles[] = {{4, 1}, {12, 2}, {19, 2}};
constexpr Tile waypointTablePlanes1[] = {{7, 17}, {10, 23}, {14, 23}};
constexpr Tile waypointTablePlanes2[] = {{11, 11}, {17, 13}, {13, 26}};
constexpr Tile waypointTablePlanes3[] = {{18, 15}, {16, 22}, {14, 26}};

// Looked up by squad id in checkWaypoints. The search does not stop at the first match, so a squad
// with two rows would have both routes handled in one pass.
struct Route {
    SquadId squad;
    std::span<const Tile> waypoints;
};

constexpr Route routes[] = {
    {enemySquadIds::supplyPatrol1, supplyPatrol1Tiles}, {enemySquadIds::supplyPatrol2, supplyPatrol2Tiles},
    {enemySquadIds::planes1, waypointTablePlanes1},     {enemySquadIds::planes2, waypointTablePlanes2},
    {enemySquadIds::planes3, waypointTablePlanes3},
};

// Runs on named callbacks. Triggers report turns, captures and sightings, while the ledger's
// watches report enemy losses and drive the progress of three objectives and the arrival of new
// squads. Cutscenes and counters mostly go through a pair of methods, one that queues and one that
// shows, so the showing method has to look at the state again when its time comes.
class Map_X2_2 final : public CampaignMission {
public:
    explicit Map_X2_2(ScriptManager& game) : CampaignMission(game, {.objectives = missions}) {}

private:
    // Counted apart from the objective's own progress because howitzers can fall before the
    // briefing has opened that objective. startArtilleryCutscene then copies this number over.
    Stored<int> enemyArtilleryDestroyed{*this, "enemyArtilleryDestroyed", 0};
    // Goes true with the first wave, and nothing in this class turns it back. It tells that waves
    // have begun, not that one is on the map now.
    Stored<bool> planeWaveInProgress{*this, "planeWaveInProgress", false};
    Handover<int> paratrooperInc{*this, "paratrooperInc"};

    // What the enemy loses, by whatever road: destroyed, taken, or lost aboard a carrier.
    Ledger ledger{*this};
    // The ledger is handed to each count's constructor, and members are initialised in order of
    // declaration, so it has to stay above them. The callbacks compare lostSoFar() with a target
    // and rely on it already including the loss being reported.
    LossCount howitzersLost{ledger, "howitzersLost", AI_ID,
                            [](Unit unit) { return unit.getTemplateId() == Units::L_ARTILLERY_HOWITZER; },
                            [this](Unit) { onHowitzerLost(); }};
    LossCount suppliersLost{ledger, "suppliersLost", AI_ID,
                            [](Unit unit) { return contains(supplyUnits, unit.getTemplateId()); },
                            [this](Unit) { onSupplierLost(); }};
    // The random squads and the plane waves, each wiped out however its last unit went. The game reports a
    // squad wiped out only where its last unit is destroyed.
    SquadWatch squadWatch{ledger, "squads", AI_ID, &isWatchedSquad,
                          [this](SquadId squad) { whenWipedOut(squad); }};
    // Overlaps with howitzersLost on purpose of the filter: a howitzer is neither a supply unit
    // nor a bridge, so its loss advances both objectives.
    LossCount enemyLosses{ledger, "enemyLosses", AI_ID, [](Unit unit) { return countsAsDefeated(unit); },
                          [this](Unit) { onEnemyDefeated(); }};

    // Start-up

    void setTriggers() override {
        // The squad reports registered below end in squadWatch.check(), which expects the loss
        // behind them to have been counted by the ledger already.
        ledger.setTriggers();
        host.addOnGameResumeTrigger(BY_NAME(loadValues));
        host.addOnAiCalculationTrigger(true, BY_NAME(checkWaypoints));
        for (const PlaneWave& wave : planeWaves) {
            host.addOnSquadDestroyedTrigger(wave.squad, BY_NAME(waveSquadPlaneDestroyed));
        }
        // Fires for round 2 alone. From then on whenWipedOut calls startUnitSpawn directly,
        // without a trigger.
        host.addOnTurnStartTrigger({.player = AI_ID, .round = 2}, BY_NAME(startUnitSpawn));
        // With no round given this comes at every enemy turn, which the freeze of the howitzers
        // needs. onHowitzerLost removes it after the fourth.
        host.addOnTurnStartTrigger({AI_ID}, BY_NAME(onEnemyTurnStart));

        // One filter for both the destruction and the capture of the road bridge. It takes any
        // owner, since the bridge can change hands and its loss ends the mission whoever holds it
        // then.
        constexpr UnitFilter roadBridge{anyPlayer, Units::N_BRIDGE_M, playerBridge};
        host.addOnUnitDestroyedTrigger({anyPlayer, Units::N_BRIDGE_RAIL, playerRailroadBridge},
                                       BY_NAME(transitionToFail));
        host.addOnUnitDestroyedTrigger(roadBridge, BY_NAME(transitionToFail));
        host.addOnUnitHasAttackedTrigger({AI_ID, Units::X_BUILDING_HQ}, BY_NAME(showAttackedWarning));
        host.addOnUnitDestroyedTrigger({PLAYER_ID, Units::X_BUILDING_HQ, playerHQ},
                                       BY_NAME(transitionToFail));

        // In a capture filter the player is the new owner, so this answers to the player taking
        // the railway bridge and not to the enemy doing so.
        host.addOnUnitCapturedTrigger({PLAYER_ID, Units::N_BRIDGE_RAIL, playerRailroadBridge},
                                      BY_NAME(onRailBridgeCaptured));
        host.addOnUnitCapturedTrigger(roadBridge, BY_NAME(checkForVictory));

        host.addOnUnitDestroyedTrigger({AI_ID, Units::L_ARTILLERY_HOWITZER}, BY_NAME(onArtilleryDestroyed));
        host.addOnUnitDestroyedTrigger({AI_ID}, BY_NAME(onParatrooperDestroyed));
        for (const RandomSquad& row : randomSquads) {
            host.addOnSquadDestroyedTrigger(row.squad, BY_NAME(onEnemySquadDestroyed));
        }
        for (const Units kind : supplyUnits) {
            host.addOnUnitDestroyedTrigger({AI_ID, kind}, BY_NAME(onSupplyUnitDestroyed));
        }
        host.addOnUnitSightedTrigger({AI_ID, Units::N_BUILDING_CRATES}, true, BY_NAME(onCratesSighted));
        host.addOnAiCalculationTrigger(true, BY_NAME(checkWaypoints));
    }

    void setUpBoard() override {
        giveOrders(openingOrders);
        host.gainGold(PLAYER_ID, 1500);
        host.setAiAttackPriority(Units::N_BRIDGE_L, 1);
        host.setAiAttackPriority(Units::N_BRIDGE_RAIL, 1);
        for (const UnitId id : enemyCrates) {
            // A crate that is not on the board is passed over. The factor applies to the current
            // load, so this must run once per game: a second pass would leave 0.2 * 0.2, or 4
            // percent, instead of 20.
            if (const auto crate = host.getUnitById(id)) crate->setSupplyLoad(crate->getSupplyLoad() * 0.2);
        }
    }

    // Intro

    void playIntro() override {
        // The steps depend on each other: fog is lifted before the action on a tile begins, and
        // restored with the same tile and range once the camera has moved on. Changing a range
        // means changing both calls.
        utils.startCutscene();
        panTo({9, 4}, 2);
        liftFog({9, 4}, 2);
        dropTheParatroopers();
        say(Text::T_CAMP_X_2_2_INTRO_FLAVOR1, 5);

        panTo(railBridgeTile, 2);
        liftFog(railBridgeTile, 3);
        stormTheRailBridge();
        say(Text::T_CAMP_X_2_2_INTRO_FLAVOR2, 5);
        say(Text::T_CAMP_X_2_2_INTRO_FLAVOR3, 7);
        say(Text::T_CAMP_X_2_2_INTRO_FLAVOR4, 5);
        say(Text::T_CAMP_X_2_2_INTRO_FLAVOR5, 5);

        panTo({13, 24}, 2);
        spawn(PLAYER_ID, Units::X_INFANTRY_FLAME, {11, 25});
        spawn(PLAYER_ID, Units::X_INFANTRY_MG, {13, 25});
        restoreFog({9, 4}, 2);
        restoreFog(railBridgeTile, 3);
        // Set after the storming, so the bridge starts play at a fixed value whatever the fighting
        // around it did.
        utils.setHealth(playerRailroadBridge, 600);
        utils.endCutscene();
        host.wait(1);
        // Orders come last so that the squads hold the places the cutscene gave them until it has
        // ended.
        giveOrders(startUnitsOrders);
    }

    void dropTheParatroopers() {
        int dropped = 0;
        for (const auto& [kind, tile] : introParadrops) {
            // Each unit needs an id of its own. As dropped runs from 0 to 3, the ids are 200, 201,
            // 202 and 203.
            host.runAbility(AI_ID, kind, paratrooperIdStart + dropped, GlobalAbility::PARATROOPER, tile,
                            enemySquadIds::enemyStartUnits1);
            // The increment comes before the assignment, so the value handed over is the number
            // dropped so far, 1 after the first. It also moves the id on for the next pass.
            paratrooperInc = ++dropped;
            host.wait(3);
        }
    }

    // Brings a unit on at one tile and walks it to another. The id is returned so that the caller
    // can go on to fortify it or make it attack.
    UnitId marchIn(Units kind, SquadId squad, Tile from, Tile to) {
        const UnitId id = spawn(AI_ID, kind, from, squad);
        host.moveUnitEx(id, to);
        return id;
    }

    // A fixed choreography in which units reuse each other's tiles, so the order of the steps
    // cannot be changed freely. Those joining the garrison stay to defend the crossing, those of
    // the spearhead go on to the headquarters once startUnitsOrders is given.
    void stormTheRailBridge() {
        constexpr Tile ownPosition{17, 14};
        constexpr SquadId garrison = enemySquadIds::enemyStartUnits2;
        constexpr SquadId spearhead = enemySquadIds::enemyStartUnits3;

        host.runAbility(AI_ID, noTemplate, noUnit, GlobalAbility::AIRSTRIKE, ownPosition, noSquad);
        host.wait(1);
        const UnitId heavyTank = marchIn(Units::L_TANK_HEAVY, spearhead, {20, 9}, {20, 14});
        host.wait(1);
        // The airstrike may have cleared the tile. The tank attacks only if something still stands
        // there.
        if (const auto survivor = host.getUnitAt(ownPosition)) {
            host.attackUnitEx(heavyTank, survivor->getId());
        }

        host.fortifyUnit(marchIn(Units::L_TANK_DESTROYER, garrison, {20, 10}, {19, 15}), true);
        const UnitId sniper = marchIn(Units::L_INFANTRY_SNIPER, garrison, {19, 10}, {19, 13});
        host.fortifyUnit(sniper, true);
        // The sniper fires on the machine gun first and takes the bridge after that. The capture
        // sets off none of the triggers from setTriggers, as the one for the railway bridge there
        // wants the player as the new owner.
        host.attackUnitEx(sniper, MGatBridge);
        host.captureUnitEx(sniper, playerRailroadBridge);

        // This truck has to be off {20, 13} before the medium tank is brought in on the same tile
        // three steps later.
        marchIn(Units::L_TRUCK_MG, spearhead, {20, 13}, {16, 13});
        // Moving the tank forward also clears {20, 14}, where the anti-aircraft truck is sent
        // below.
        host.moveUnitEx(heavyTank, ownPosition);
        host.fortifyUnit(heavyTank, true);
        host.fortifyUnit(marchIn(Units::L_TANK_MEDIUM, garrison, {20, 13}, {19, 14}), true);
        const UnitId flak = marchIn(Units::L_TRUCK_AA, garrison, {20, 11}, {20, 14});
        host.wait(0.5);
        host.fortifyUnit(flak, true);
    }

    void startTheMission() override {
        openMission(missionIds::recaptureRailroadBridge);
        openMission(missionIds::keepBridgesIntact);
        openMission(missionIds::defeatParatroopers);

        schedulePlaneWave();
        // Added here and not in setTriggers, so a capture made before this point sends no squads
        // anywhere. Unlike onRailBridgeCaptured these four stay registered and answer to each
        // later change of hands.
        host.addOnUnitCapturedTrigger({AI_ID, Units::N_BRIDGE_RAIL}, BY_NAME(onRailBridgeCapturedByEnemy));
        host.addOnUnitCapturedTrigger({PLAYER_ID, Units::N_BRIDGE_RAIL},
                                      BY_NAME(onRailBridgeCapturedByPlayer));
        host.addOnUnitCapturedTrigger({AI_ID, Units::N_BRIDGE_M}, BY_NAME(onBridgeCapturedByEnemy));
        host.addOnUnitCapturedTrigger({PLAYER_ID, Units::N_BRIDGE_M}, BY_NAME(onBridgeCapturedByPlayer));

        // The units must exist before the order that follows, which addresses them through their
        // squad.
        spawnAll(AI_ID, enemySquadIds::supplyDefenders5, supplyDefenders5);
        order(enemySquadIds::supplyDefenders5, AiOrder::DEFEND, {7, 3}, 3);
        order(enemySquadIds::supplytruck, AiOrder::DEFEND, noTarget, 2);
    }

    // The railway bridge. Retaking it once is enough.

    void onRailBridgeCaptured() {
        // Removing the trigger makes this a single event. If the bridge is lost and retaken later,
        // onRailBridgeCapturedByPlayer still answers, but the objective is not closed again.
        host.removeTrigger(BY_NAME(onRailBridgeCaptured));
        accomplishDeciding(missionIds::recaptureRailroadBridge, BY_NAME(prepareRailBridgeCutscene),
                           BY_NAME(playRailBridgeCapturedCutscene));
    }

    // The pattern of all the prepare methods: runForPlayer calls them for the human player, and
    // play() then hands the showing method to the queue of presentations.
    void prepareRailBridgeCutscene() { play(BY_NAME(playRailBridgeCapturedCutscene)); }

    void playRailBridgeCapturedCutscene() {
        utils.startCutscene();
        panTo(railBridgeTile, 2);
        say(Text::T_CAMP_X2_2_PRIMARY1_FLAVOR1, 4);
        say(Text::T_CAMP_X2_2_PRIMARY1_FLAVOR2, 4);
        utils.endCutscene();
        // The garrison had been told to defend. Its counterattack hangs on this cutscene, so it
        // starts after the player has seen the message and not at the moment of capture.
        order(enemySquadIds::enemyStartUnits2, AiOrder::ATTACK, playerRailroadBridge, 3, {FLAG_CAPTURE});
    }

    // Bridges changing hands. The enemy pushes on from one he takes, and comes back for one he loses.

    void onRailBridgeCapturedByEnemy() { sendAgainst(hqTile, railBridgeSquads, FLAG_KILL_ALL_AT_WAY); }

    void onRailBridgeCapturedByPlayer() { sendAgainst(playerRailroadBridge, railBridgeSquads, FLAG_CAPTURE); }

    // enemyStartUnits1 is ordered by itself because it keeps the value 2 from startUnitsOrders,
    // where sendAgainst gives 3 to all the squads it addresses.
    void onBridgeCapturedByEnemy() {
        order(enemySquadIds::enemyStartUnits1, AiOrder::ATTACK, hqTile, 2, {FLAG_KILL_ALL_AT_WAY});
        sendAgainst(hqTile, roadBridgeSquads, FLAG_KILL_ALL_AT_WAY);
    }

    void onBridgeCapturedByPlayer() {
        order(enemySquadIds::enemyStartUnits1, AiOrder::ATTACK, roadBridgeTile, 2, {FLAG_CAPTURE});
        sendAgainst(roadBridgeTile, roadBridgeSquads, FLAG_CAPTURE);
    }

    // Addresses every squad on the list, whether or not it has units at the time. The target may
    // be a tile or a unit, as the two handlers for the railway bridge show.
    void sendAgainst(OrderTarget target, std::span<const SquadId> squads, AiOrderFlag flag) {
        for (const SquadId squad : squads) order(squad, AiOrder::ATTACK, target, 3, {flag});
    }

    // The assault. The first squad comes in round 2, and each one wiped out brings the next, without end.

    void startUnitSpawn() {
        // Both ends of the draw are possible, 1 to 10, hence the minus one below: a 6 picks index
        // 5, heavyUnits1. The squad just lost is not excluded and can come again at once.
        const int drawn = host.random(1, std::ssize(randomSquads));
        print("RND1: ", drawn);
        const RandomSquad& next = randomSquads[drawn - 1];
        spawnAll(AI_ID, next.squad, next.units);
        // Tells the watch that the squad has units, so that its next loss of the last one counts
        // as a wipe-out. Without this the chain of squads could break off here.
        squadWatch.hasCome(next.squad);
        // All ten rows get their table order again, not just the new squad. That includes squads
        // which sendAgainst had sent elsewhere after a bridge changed hands.
        for (const RandomSquad& row : randomSquads) {
            order(row.squad, AiOrder::ATTACK, row.target, 3, {FLAG_CAPTURE});
        }
    }

    // Squads wiped out

    static bool isRandomSquad(SquadId squad) {
        // Takes in both ends: 1 and 10 are random squads, 11, which is artillery1, is not.
        return isBetween(squad, enemySquadIds::paratroopers1, enemySquadIds::heavyUnits5);
    }

    static bool isPlaneWave(SquadId squad) {
        return isBetween(squad, enemySquadIds::planes1, enemySquadIds::planes3);
    }

    static bool isWatchedSquad(SquadId squad) { return isRandomSquad(squad) || isPlaneWave(squad); }

    // The game's own reports of a wipe-out come after the loss that has counted it.
    void onEnemySquadDestroyed() { squadWatch.check(); }

    void waveSquadPlaneDestroyed() { squadWatch.check(); }

    // The two kinds differ in pace. A lost random squad is replaced within this very call, a lost
    // plane wave only through a trigger two rounds ahead. No id lies in both ranges, so one branch
    // at most runs.
    void whenWipedOut(SquadId squad) {
        if (isRandomSquad(squad)) startUnitSpawn();
        if (isPlaneWave(squad) && planeWaveInProgress) schedulePlaneWave();
    }

    // The enemy's losses. Every unit counts but his supplies; a bridge that changes hands is not defeated,
    // and a destroyed one loses the game.
    static bool countsAsDefeated(Unit unit) {
        const Units kind = unit.getTemplateId();
        return !contains(supplyUnits, kind) &&
               !isOneOf(kind, {Units::N_BRIDGE_L, Units::N_BRIDGE_M, Units::N_BRIDGE_RAIL});
    }

    // A saved game may hold this registration; the ledger counts the losses.
    void onParatrooperDestroyed() {}

    // Kills 1 to 4 and 6 to 24 show the counter, the fifth may bring the supplier briefing
    // instead, the 25th closes the objective, and from the 26th on nothing happens.
    void onEnemyDefeated() {
        const int kills = enemyLosses.lostSoFar();
        if (kills > paratroopersToKill) return;
        utils.incrementMissionProgress(missionIds::defeatParatroopers);

        if (kills == paratroopersToKill) {
            host.removeTrigger(BY_NAME(onParatrooperDestroyed));
            accomplishDeciding(missionIds::defeatParatroopers, BY_NAME(prepareParatrooperMissionFinished),
                               BY_NAME(playParatrooperDefeatedCutscene));
        } else if (kills != killsForSupplierHint) {
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareParaTropperMissionProgress));
        } else if (!isInProgress(missionIds::destroySuppliers)) {
            // Also reached when the suppliers are already dealt with, since that objective is then
            // no longer in progress. playSupplierCutscene sorts this case out and shows nothing.
            revealTheSuppliers();
        }
    }

    // The counter waits for what is on screen.
    void prepareParaTropperMissionProgress() { play(BY_NAME(updateParaTropperMissionProgress)); }

    void updateParaTropperMissionProgress() {
        // The 25th kill can fall while this counter is still waiting, and a finished objective
        // needs none. The progress is read at the time of showing, so a delayed counter gives the
        // latest number.
        if (isAccomplished(missionIds::defeatParatroopers)) return;
        utils.showMissionProgressTwoVar(progressOf(missionIds::defeatParatroopers), paratroopersToKill,
                                        Text::T_CAMP_X2_2_PRIMARY3_COUNTER);
    }

    void prepareParatrooperMissionFinished() { play(BY_NAME(playParatrooperDefeatedCutscene)); }

    void playParatrooperDefeatedCutscene() {
        utils.startCutscene();
        say(Text::T_CAMP_X2_2_PRIMARY2_FLAVOR1, 6);
        utils.endCutscene();
    }

    // The howitzers. They never move, open fire in round 1, and count from the start.

    void onEnemyTurnStart() {
        // The posting and the briefing belong to round 1 alone, the freeze to every enemy turn. In
        // round 1 the orders go out first and the freeze follows in the same call.
        if (host.getCurrentRound() == ROUND_OF_ENEMY_ARTILLERY_ATTACK_INIT) initEnemyArtillery();
        setEnemyArtilleryActionPointsToZero();
    }

    void initEnemyArtillery() {
        giveOrders(artilleryOrders);
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareArtilleryCutscene));
    }

    void setEnemyArtilleryActionPointsToZero() { freeze(howitzers); }

    void prepareArtilleryCutscene() { play(BY_NAME(startArtilleryCutscene)); }

    // Tries the howitzers in the order of howitzersToShow. With 41 gone and 42 standing, the
    // camera goes to 42.
    Tile howitzerTile() {
        for (const UnitId id : howitzersToShow) {
            if (const auto howitzer = host.getUnitById(id)) return howitzer->getTile();
        }
        // Reached when none of the four is left on the board. The tile is the post of artillery2
        // in artilleryOrders.
        return {9, 13};
    }

    // With the fourth howitzer down, the briefing has nothing left to send the player after.
    void startArtilleryCutscene() {
        if (isClosed(missionIds::destroyArtillery)) return;
        // Looked up once and kept, so that the fog is restored on the same tile where it was
        // lifted.
        const Tile tile = howitzerTile();
        utils.startCutscene();
        panTo(tile, 3);
        liftFog(tile, 1);
        host.showMarkerAt(tile);
        say(Text::T_CAMP_X2_2_SECONDARY3_FLAVOR1, 5);
        say(Text::T_CAMP_X2_2_SECONDARY3_FLAVOR2, 5);
        say(Text::T_CAMP_X2_2_SECONDARY3_FLAVOR3, 4);
        utils.endCutscene();
        restoreFog(tile, 1);
        utils.hideAllMarkers();
        utils.endCutscene();
        // Losses from before the briefing are carried over here: with two howitzers already down,
        // the objective opens at 2 of 4. If it was not opened, its progress is left alone.
        if (openMissionWithPause(missionIds::destroyArtillery)) {
            host.setMissionProgress(missionIds::destroyArtillery, enemyArtilleryDestroyed);
        }
    }

    // A saved game may hold this registration; the ledger counts the howitzers.
    void onArtilleryDestroyed() {}

    // The fourth ends the freeze and the opening fire, and closes the objective; what it shows waits for
    // what is on screen.
    void onHowitzerLost() {
        const int destroyed = howitzersLost.lostSoFar();
        // The filter goes by unit type and not by the four ids, so a fifth howitzer would be
        // reported too. It must not push the progress beyond 4.
        if (destroyed > artilleriesToDestroy) return;
        ++enemyArtilleryDestroyed;
        utils.incrementMissionProgress(missionIds::destroyArtillery);
        if (destroyed == artilleriesToDestroy) {
            host.removeTrigger(BY_NAME(onArtilleryDestroyed));
            host.removeTrigger(BY_NAME(onEnemyTurnStart));
            accomplishInPlay({missionIds::destroyArtillery});
        }
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareArtilleryDestroyedProgress));
    }

    void prepareArtilleryDestroyedProgress() { play(BY_NAME(showArtilleryDestroyedProgress)); }

    void showArtilleryDestroyedProgress() {
        // One method serves all four losses. It decides by the objective's state when its turn
        // comes: the counter while the objective is open, the closing words once it is done.
        if (!isAccomplished(missionIds::destroyArtillery)) {
            utils.showMissionProgressTwoVar(progressOf(missionIds::destroyArtillery), artilleriesToDestroy,
                                            Text::T_CAMP_X2_2_SECONDARY1_COUNTER);
            return;
        }
        utils.startCutscene();
        say(Text::T_CAMP_X2_2_SECONDARY3_FLAVOR4, 3);
        utils.endCutscene();
    }

    // Supplies. They count from the start; a crate in sight or the fifth kill brings the briefing.

    void onCratesSighted(Unit /*seer*/, Unit crate) {
        print("STAGE1");
        // Sighting any other crate changes nothing and leaves the trigger in place, so one of the
        // four can still bring the briefing later.
        if (!contains(enemyCrates, crate.getId())) return;
        print("STAGE2");
        revealTheSuppliers();
    }

    // Shared by the sighting and the fifth kill. The sighting trigger goes first, so that crates
    // seen while the briefing is waiting do not ask for it again.
    void revealTheSuppliers() {
        host.removeTrigger(BY_NAME(onCratesSighted));
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareSupplierCutscene));
    }

    void prepareSupplierCutscene() { play(BY_NAME(playSupplierCutscene)); }

    void playSupplierCutscene() {
        // Two requests can still be waiting at once, or the fourth supply unit may already be
        // lost. Only an objective that has not begun gets the briefing, so it plays once or not at
        // all.
        if (!isNotStarted(missionIds::destroySuppliers)) return;

        // The post that supplyDefenders4 holds from openingOrders. The marker is fixed there and
        // does not look for a crate that still stands.
        constexpr Tile depot{18, 6};
        utils.startCutscene();
        say(Text::T_CAMP_X2_2_PRIMARY4_FLAVOR1, 4);
        panTo(depot, 3);
        liftFog(depot, 1);
        host.showMarkerAt(depot);
        say(Text::T_CAMP_X2_2_PRIMARY4_FLAVOR2, 4);
        say(Text::T_CAMP_X2_2_PRIMARY4_FLAVOR3, 5);
        utils.endCutscene();
        restoreFog(depot, 1);
        utils.hideAllMarkers();
        openMissionWithPause(missionIds::destroySuppliers);
    }

    // A saved game may hold these registrations; the ledger counts the crates and supply trucks.
    void onSupplyUnitDestroyed() {}

    // The fourth closes the objective; what it shows waits for what is on screen.
    void onSupplierLost() {
        const int destroyed = suppliersLost.lostSoFar();
        // Crates and trucks share one count, and the enemy may own more than four of them
        // together. The fifth and later ones are ignored.
        if (destroyed > supplyUnitsToDestroy) return;
        utils.incrementMissionProgress(missionIds::destroySuppliers);
        if (destroyed == supplyUnitsToDestroy) {
            host.removeTrigger(BY_NAME(onSupplyUnitDestroyed));
            // This can come before the briefing has been shown. playSupplierCutscene then finds
            // the objective already begun and returns.
            accomplishInPlay({missionIds::destroySuppliers});
        }
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareSupplierMissionProgress));
    }

    void prepareSupplierMissionProgress() { play(BY_NAME(showSupplierMissionProgress)); }

    void showSupplierMissionProgress() {
        if (!isAccomplished(missionIds::destroySuppliers)) {
            utils.showMissionProgressTwoVar(progressOf(missionIds::destroySuppliers), supplyUnitsToDestroy,
                                            Text::T_CAMP_X2_2_PRIMARY4_COUNTER);
            return;
        }
        utils.startCutscene();
        say(Text::T_CAMP_X2_2_PRIMARY4_FLAVOR4, 5);
        utils.endCutscene();
    }

    // Plane waves and patrols. Each lost wave brings the next; a wave attacks first, and patrols after that.

    void schedulePlaneWave() {
        // Called once at the start of the mission and again for each wave wiped out. A wave lost
        // in round 6 is followed by the next in round 8.
        host.addOnTurnStartTrigger(turnIn(planeWaveRespawnInterval, AI_ID), BY_NAME(spawnPlaneWave));
    }

    void spawnPlaneWave() {
        planeWaveInProgress = true;
        // Removed by name on firing, so that the trigger schedulePlaneWave adds later is the one
        // that brings the next wave.
        host.removeTrigger(BY_NAME(spawnPlaneWave));
        // Drawn from 0 to 2 and used as the index directly, unlike the draw in startUnitSpawn. A 1
        // picks planes2, bound for the airfield.
        const int drawn = host.random(0, std::ssize(planeWaves) - 1);
        print("RND2: ", drawn);
        spawnAll(AI_ID, planeWaves[drawn].squad, planeWaves[drawn].planes);
        squadWatch.hasCome(planeWaves[drawn].squad);
        for (const PlaneWave& wave : planeWaves) {
            order(wave.squad, AiOrder::ATTACK, wave.target, 3, {FLAG_KILL_ALL_AT_WAY});
        }
    }

    // Called for each squad the computer plans for. Watched squads are reported to squadWatch, and
    // squads with a row in routes are moved along their waypoints. The plane waves get both, the
    // random squads only the first, the supply patrols only the second.
    void checkWaypoints(SquadId squad, const CurrentOrder&, const SquadOrders& orders) {
        // The computer plans for each squad that has units: one that came otherwise is known from now on.
        if (isWatchedSquad(squad)) squadWatch.hasCome(squad);
        for (const Route& route : routes) {
            if (route.squad == squad) utils.checkWaypoints(squad, orders, route.waypoints);
        }
    }

    // Victory. It waits for the road bridge in the player's hands too, and is decided, the bridges' objective
    // with it, the moment the last of these holds: a bridge lost after that loses nothing.

    bool isWonWith(std::optional<MissionId> closing) const {
        // The closing objective counts as done before it is marked so, which lets the caller
        // decide the victory first. With the railway bridge retaken and the road bridge held,
        // passing defeatParatroopers gives true at the 25th kill. An empty optional equals no id,
        // so then both must be accomplished already.
        const bool done = std::ranges::all_of(
            victoryObjectives, [&](MissionId id) { return id == closing || isAccomplished(id); });
        return done && isOwnedBy(playerBridge, PLAYER_ID);
    }

    // The objective's own cutscene goes to the human's turn, unless it decides the victory: then it comes at
    // once, and the victory after it.
    void accomplishDeciding(MissionId id, Callback<> prepareCutscene, Callback<> cutscene) {
        // The order of these tests matters. decideVictory() commits the result, so it stands last
        // and is reached only if nothing has been decided and the conditions hold. If it refuses,
        // the objective is closed in the ordinary way.
        if (isDecided() || !isWonWith(id) || !decideVictory()) {
            host.runForPlayer(PLAYER_ID, prepareCutscene);
            return accomplishInPlay({id});
        }
        // Queued ahead of queueVictory(), so the objective's own scene plays before the victory
        // scene. This is why the caller passes the cutscene itself as well as its prepare method.
        utils.enqueue({.presentation = cutscene});
        accomplishInPlay({id, missionIds::keepBridgesIntact});
        queueVictory();
    }

    // Also for any capture of the road bridge, which closes nothing itself.
    void checkForVictory() {
        // The trigger reports captures by either side. When the enemy takes the bridge, the test
        // of ownership in isWonWith fails and nothing happens.
        if (isDecided() || !isWonWith(std::nullopt) || !decideVictory()) return;
        accomplishInPlay({missionIds::keepBridgesIntact});
        queueVictory();
    }

    void playVictory() override {
        utils.startCutscene();
        panTo(roadBridgeTile, 3);
        say(Text::T_CAMP_X2_2_VICTORY_FLAVOR1, 4);
        say(Text::T_CAMP_X2_2_VICTORY_FLAVOR2, 4);
        say(Text::T_CAMP_X2_2_VICTORY_FLAVOR3, 4);
        utils.endCutscene();
    }
};

}  // namespace

// The class sits in an unnamed namespace and cannot be named from other source files, so whatever
// this macro defines is their way to it.
DEFINE_MAP(Map_X2_2)

}  // namespace missions
