// In the snow: reach the drop zone, capture the tank factory, take or destroy the enemy's headquarters.
// The mission is lost with the factory.
#include "foundation/mission_framework.h"
#include "mechanisms/AirfieldPlaneWaves.h"
#include "mechanisms/BridgeCounter.h"
#include "mechanisms/Ledger.h"

namespace missions {
namespace {

// Objectives

namespace missionIds {
// These ids tie the table below to the handlers: a goal is opened, tested, accomplished and failed
// by its id, so a number changed here changes them together.
constexpr MissionId ENTER_DROP_ZONE{1};
constexpr MissionId CAPTURE_TANK_FACTORY{2};
constexpr MissionId CAPTURE_DESTROY_ENEMY_HQ{3};
constexpr MissionId CAPTURE_BRIDGES{4};
constexpr MissionId PROTECT_VELLORAN{5};
constexpr MissionId CAPTURE_DESTROY_WESTERN_AIRFIELD{6};
}  // namespace missionIds

// The three primary rows are the same three that checkForVictory() asks for. The secondary rows
// never enter that test, so the mission can be won with bridges uncounted, the western airfield
// standing or Velloran lost.
constexpr MissionRow missions[] = {
    {missionIds::ENTER_DROP_ZONE, primary, Text::T_CAMP_L_4_2_PRIMARY1, 25},
    {missionIds::CAPTURE_TANK_FACTORY, primary, Text::T_CAMP_L_4_2_PRIMARY2, 100},
    {missionIds::CAPTURE_DESTROY_ENEMY_HQ, primary, Text::T_CAMP_L_4_2_PRIMARY3, 100},
    {missionIds::CAPTURE_BRIDGES, secondary, Text::T_CAMP_L_4_2_SECONDARY1, 50},
    {missionIds::PROTECT_VELLORAN, secondary, Text::T_CAMP_L_4_2_SECONDARY2, 50},
    {missionIds::CAPTURE_DESTROY_WESTERN_AIRFIELD, secondary, Text::T_CAMP_L_4_2_SECONDARY3, 50},
};

// Equal to the number of bridges in countedBridges, but the goal isn't bound to those three:
// another bridge of the two bridgeKinds counts as well once the player holds it.
constexpr int BRIDGES_TO_CAPTURE = 3;
constexpr int NUMBER_OF_ROUNDS_UNTIL_PLANE_WAVE_SPAWN = 2;

constexpr BridgeCounterSetup bridgeObjective{
    .objective = missionIds::CAPTURE_BRIDGES,
    .target = BRIDGES_TO_CAPTURE,
    .storedKey = "enemyBridgesCaptured",
    .counterText = Text::T_CAMP_L_4_2_SECONDARY1_COUNTER,
    .showsLatePopups = true,
};

// The map's own units

constexpr UnitId PLAYER_VELLORAN_UNIT_ID{11};
// Zero is a real unit id here, that of the factory, so an id must not be tested for "none" by
// comparing it with zero; the code uses noUnit for that.
constexpr UnitId ENEMY_TANK_FACTORY_UNIT_ID{0};
constexpr UnitId ENEMY_AIRFIELD_SOUTH_EAST_UNIT_ID{2};
constexpr UnitId ENEMY_AIRFIELD_SOUTH_WEST_UNIT_ID{5};
constexpr UnitId ENEMY_BRIDGE_NORTH_UNIT_ID{3};
constexpr UnitId ENEMY_BRIDGE_SOUTH_UNIT_ID{4};
constexpr UnitId ENEMY_BRIDGE_SOUTH_RAIL_UNIT_ID{14};
// The last id, itself included, that reduceArtilleryAndAAaction() looks at. The loop starts at 0
// and so tries 151 ids; a gun with id 151 would keep its action points.
constexpr int lastFrozenUnitId = 150;

constexpr Units bridgeKinds[] = {Units::N_BRIDGE_M, Units::N_BRIDGE_RAIL};
// The bridges the objective names. They differ from others of their kinds in three ways: each has
// a stored flag of its own, a full repair counts for them even in enemy hands, and they are looked
// up when the objective opens.
constexpr UnitId countedBridges[] = {ENEMY_BRIDGE_NORTH_UNIT_ID, ENEMY_BRIDGE_SOUTH_UNIT_ID,
                                     ENEMY_BRIDGE_SOUTH_RAIL_UNIT_ID};

// The zones. A unit enters the hexagon around the centre; a paratrooper lands in the rectangle.

struct Zone {
    Tile centre;
    // Used by watch() for units that walk in. A paratrooper is judged by the landing rectangle
    // instead, so the two shapes have to be moved together when a zone moves.
    int radius;
    TileArea landing;
};

// Read as inclusive corners, the five landing rectangles share no tile: this one covers rows 18 to
// 23 and the factory's ends at row 15, for example. The if-chain in onPlayerUnitDropped() relies
// on that, since it stops at the first match.
constexpr Zone dropZone{{10, 20}, 2, {{8, 18}, {13, 23}}};
constexpr Zone tankFactoryZone{{7, 11}, 4, {{5, 6}, {13, 15}}};
constexpr Zone northernDepartureZone{{18, 18}, 3, {{15, 15}, {19, 21}}};
constexpr Zone southernDepartureZone{{9, 2}, 4, {{7, 1}, {12, 5}}};
constexpr Zone depotZone{{18, 8}, 4, {{15, 5}, {20, 14}}};

// The player's forces

constexpr ShortSpawnRow playerParaTrooperReinforcements[] = {
    {Units::N_BUILDING_CRATES, {10, 20}}, {Units::L_INFANTRY_AT, {9, 21}},    {Units::L_INFANTRY_MG, {9, 19}},
    {Units::L_INFANTRY_MORTAR, {10, 21}}, {Units::L_INFANTRY_FLAME, {9, 20}},
};

// The smaller drop, two infantry and no crates, for a player who reaches the zone while the
// south-western airfield still belongs to the enemy.
constexpr ShortSpawnRow playerParaTrooperReinforcementsReduced[] = {
    {Units::L_INFANTRY_AT, {10, 20}},
    {Units::L_INFANTRY_MG, {9, 21}},
};

// The enemy's forces

namespace enemySquadIds {
constexpr SquadId SNOW_FOREST{1}, SNOW_VILLAGE_SOUTH{2}, SNOW_VILLAGE_EAST{3};
constexpr SquadId DEFENDER_AIRFIELD_SOUTH_WEST{4}, DEFENDER_TANK_FACTORY{5}, DEFENDER_RIVER_RUINS{6},
    DEFENDER_BRIDGE_NORTH{7}, DEFENDER_BRIDGE_SOUTH_FRONT{8}, DEFENDER_BRIDGE_SOUTH_BACK{9},
    DEFENDER_AIRFIELD_SOUTH_EAST{10}, DEFENDER_ENEMY_HQ{11}, DEFENDER_SUPPLY_CRATES{12};
constexpr SquadId ARTILLERY_AIRFIELD_SOUTH_WEST{20}, ARTILLERY_TANK_FACTORY{21}, ARTILLERY_BRIDGE_NORTH{22},
    ARTILLERY_BRIDGE_SOUTH{23}, ARTILLERY_AIRFIELD_SOUTH_EAST{24}, ARTILLERY_ENEMY_HQ{25};
constexpr SquadId HOWITZER_RIVER_SOUTH{26}, HOWITZER_RIVER_NORTH{27};
constexpr SquadId BUNKER_AIRFIELD_SOUTH_WEST{30}, BUNKER_BRIDGE_SOUTH_FRONT{31}, BUNKER_TANK_FACTORY{32},
    BUNKER_BRIDGE_SOUTH_BACK{33}, BUNKER_SUPPLY_CRATES{34};
// The plane waves have no row in openingOrders. They are steered by the waypoint tables through
// planeWaves, and these two ids are also how the ledger recognises their planes.
constexpr SquadId PLANE_WAVE_AIRFIELD_SOUTH_WEST{50}, PLANE_WAVE_AIRFIELD_SOUTH_EAST{51};
}  // namespace enemySquadIds

// Every squad id above has one row here except the two plane waves: 3 snow, 9 defender, 6
// artillery, 2 howitzer and 5 bunker squads make the 25 rows. A new squad needs its row, or
// giveOrders() has nothing for it.
constexpr OrderRow openingOrders[] = {
    {enemySquadIds::SNOW_FOREST, AiOrder::DEFEND, {6, 22}, 2},
    {enemySquadIds::SNOW_VILLAGE_SOUTH, AiOrder::DEFEND, {2, 14}, 2},
    {enemySquadIds::SNOW_VILLAGE_EAST, AiOrder::DEFEND, {8, 16}, 2},
    {enemySquadIds::DEFENDER_AIRFIELD_SOUTH_WEST, AiOrder::DEFEND, {3, 4}, 2},
    {enemySquadIds::DEFENDER_TANK_FACTORY, AiOrder::DEFEND, {8, 9}, 2},
    {enemySquadIds::DEFENDER_RIVER_RUINS, AiOrder::DEFEND, {13, 17}, 2},
    {enemySquadIds::DEFENDER_BRIDGE_NORTH, AiOrder::DEFEND, {16, 21}, 2},
    {enemySquadIds::DEFENDER_BRIDGE_SOUTH_FRONT, AiOrder::DEFEND, {8, 2}, 2},
    {enemySquadIds::DEFENDER_BRIDGE_SOUTH_BACK, AiOrder::DEFEND, {12, 2}, 2},
    {enemySquadIds::DEFENDER_AIRFIELD_SOUTH_EAST, AiOrder::DEFEND, {18, 2}, 2},
    {enemySquadIds::DEFENDER_ENEMY_HQ, AiOrder::DEFEND, {18, 8}, 2},
    {enemySquadIds::DEFENDER_SUPPLY_CRATES, AiOrder::DEFEND, {19, 14}, 2},
    {enemySquadIds::ARTILLERY_AIRFIELD_SOUTH_WEST, AiOrder::DEFEND, {2, 4}, 4},
    {enemySquadIds::ARTILLERY_TANK_FACTORY, AiOrder::DEFEND, {10, 9}, 4},
    {enemySquadIds::ARTILLERY_BRIDGE_NORTH, AiOrder::DEFEND, {18, 20}, 4},
    {enemySquadIds::ARTILLERY_BRIDGE_SOUTH, AiOrder::DEFEND, {13, 5}, 4},
    {enemySquadIds::ARTILLERY_AIRFIELD_SOUTH_EAST, AiOrder::DEFEND, {18, 3}, 4},
    {enemySquadIds::ARTILLERY_ENEMY_HQ, AiOrder::DEFEND, {17, 9}, 4},
    {enemySquadIds::HOWITZER_RIVER_SOUTH, AiOrder::DEFEND, {16, 10}, 6},
    {enemySquadIds::HOWITZER_RIVER_NORTH, AiOrder::DEFEND, {16, 14}, 6},
    {enemySquadIds::BUNKER_AIRFIELD_SOUTH_WEST, AiOrder::DEFEND, {1, 4}, 4},
    {enemySquadIds::BUNKER_BRIDGE_SOUTH_FRONT, AiOrder::DEFEND, {8, 4}, 4},
    {enemySquadIds::BUNKER_TANK_FACTORY, AiOrder::DEFEND, {9, 9}, 4},
    {enemySquadIds::BUNKER_BRIDGE_SOUTH_BACK, AiOrder::DEFEND, {12, 4}, 4},
    {enemySquadIds::BUNKER_SUPPLY_CRATES, AiOrder::DEFEND, {18, 16}, 4},
};

// The squad id given here must be the one that westernPlaneWaveGone watches; with another id the
// loss of the wave would not reach planeWaves. The same holds for the eastern row and its counter.
constexpr SquadSpawnRow enemyWesternPlaneWave{
    Units::X_PLANE_LIGHT, {3, 4}, enemySquadIds::PLANE_WAVE_AIRFIELD_SOUTH_WEST};
constexpr SquadSpawnRow enemyEasternPlaneWave{
    Units::X_PLANE_LIGHT, {18, 2}, enemySquadIds::PLANE_WAVE_AIRFIELD_SOUTH_EAST};
constexpr Tile waypointTablePlaneWaveWest[] = {{7, 10}, {12, 16}, {18, 18}, {18, 8}, {9, 3}};
// The western route's first four points in reverse order, followed by the same last point, {9, 3}.
// The two waves therefore sweep the map in opposite directions and finish at the same place.
constexpr Tile waypointTablePlaneWaveEast[] = {{18, 8}, {18, 18}, {12, 16}, {7, 10}, {9, 3}};

constexpr PlaneWavesSetup enemyPlaneWaves{
    .interval = NUMBER_OF_ROUNDS_UNTIL_PLANE_WAVE_SPAWN,
    .western = {enemyWesternPlaneWave, waypointTablePlaneWaveWest},
    .eastern = {enemyEasternPlaneWave, waypointTablePlaneWaveEast},
};

// These only drive through a cutscene.
constexpr Units enemySupplyTransporterTrucks[] = {Units::X_TRUCK_SUPPLY, Units::X_TRUCK_SUPPLY,
                                                  Units::X_TRUCK_TRANSPORT};
// All three trucks appear on this one tile, which is why spawnEnemySupplyTrucksForCutscene() sends
// each one off before it spawns the next.
constexpr Tile trucksStart{19, 15};
constexpr Tile trucksExit{17, 23};

// Runs the mission as a chain of events. The first unit selected brings the briefing, which arms
// the zones; a zone entered or landed in brings its cutscene, and with it a new goal or the
// reinforcements. Handlers change the state at the moment of the event and leave what is shown to
// runForPlayer() and the queue, so a presentation must look again at what still holds when its
// turn comes. Capturing the factory, entering the drop zone and taking or destroying the
// headquarters may happen in any order, and each ends in checkForVictory().
class Map_L4_2 final : public CampaignMission {
public:
    explicit Map_L4_2(ScriptManager& game) : CampaignMission(game, {.objectives = missions}) {}

private:
    // Set by capture and by destruction alike. Besides ending the western waves it decides the
    // size of the drop and keeps the briefing from pointing at an airfield that is already dealt
    // with.
    Stored<bool> enemyAirfieldSouthWestIsCapturedDestroyed{*this, "enemyAirfieldSouthWestIsCapturedDestroyed",
                                                           false};
    Stored<bool> enemyAirfieldSouthEastIsCapturedDestroyed{*this, "enemyAirfieldSouthEastIsCapturedDestroyed",
                                                           false};
    Stored<bool> enemyTankFactoryIsCaptured{*this, "enemyTankFactoryIsCaptured", false};
    Stored<bool> enemyHqIsCaptured{*this, "enemyHqIsCaptured", false};
    // Holds the number of bridges, while the flags and the set below remember which ones they
    // were. Count and memory have to change together, so go through countBridge() and
    // uncountBridge() and never through the counter alone.
    BridgeCounter bridgeCounter{*this, bridgeObjective, [this] { onBridgesCaptured(); }};
    // This flag and the next two turn true when the cutscene is asked for, not when it has been
    // seen. That closes the gap in which a second unit or paratrooper could ask for it again.
    Stored<bool> dropZoneCutsceneShown{*this, "dropZoneCutsceneShown", false};
    Stored<bool> tankFactoryCutsceneShown{*this, "tankFactoryCutsceneShown", false};
    Stored<bool> truckDepartureCutsceneShown{*this, "truckDepartureCutsceneShown", false};
    AirfieldPlaneWaves planeWaves{*this, enemyPlaneWaves};
    Stored<bool> northernBridgeIsCaptured{*this, "northernBridgeIsCaptured", false};
    // Belongs to ENEMY_BRIDGE_SOUTH_UNIT_ID, while southernBridgeIsCaptured belongs to the rail
    // bridge; capturedFlagOf() holds the pairing. The stored keys carry the same names.
    Stored<bool> centerBridgeIsCaptured{*this, "centerBridgeIsCaptured", false};
    Stored<bool> southernBridgeIsCaptured{*this, "southernBridgeIsCaptured", false};
    // Bridges of the two kinds that the objective does not name count all the same.
    StoredSet<UnitId> otherBridgesCounted{*this, "otherBridgesCounted"};
    // The paratroopers that the drop zone has earned, full or reduced, until the drop is shown.
    Handover<bool> dropIsFull{*this, "dropIsFull"};

    // Whatever leaves a side, or comes into the player's hands, by any road, is heard here once.
    Ledger ledger{*this};
    // Hears Velloran leaving the player's side by any road, where a destroyed-trigger alone would
    // miss his capture. The handler itself checks whether his objective is still running.
    LossCount velloranGone{ledger, "velloranGone", PLAYER_ID,
                           [](Unit unit) { return unit.getId() == PLAYER_VELLORAN_UNIT_ID; },
                           [this](Unit) { onPlayerVelloranLost(); }};
    // The first function picks the bridges by kind, the second runs when one comes to the player,
    // the third when one leaves him. Both handlers do nothing until CAPTURE_BRIDGES is in
    // progress, though the ledger listens from the start.
    HoldCount bridgesHeld{ledger,
                          "bridgesHeld",
                          PLAYER_ID,
                          [](Unit unit) { return contains(bridgeKinds, unit.getTemplateId()); },
                          [this](Unit bridge) { countBridge(bridge.getId()); },
                          [this](Unit bridge) { onBridgeLeftThePlayer(bridge); }};
    LossCount westernPlaneWaveGone{
        ledger, "westernPlaneWaveGone", AI_ID, isIn(enemySquadIds::PLANE_WAVE_AIRFIELD_SOUTH_WEST),
        [this](Unit) { onPlaneWaveLost(enemySquadIds::PLANE_WAVE_AIRFIELD_SOUTH_WEST); }};
    LossCount easternPlaneWaveGone{
        ledger, "easternPlaneWaveGone", AI_ID, isIn(enemySquadIds::PLANE_WAVE_AIRFIELD_SOUTH_EAST),
        [this](Unit) { onPlaneWaveLost(enemySquadIds::PLANE_WAVE_AIRFIELD_SOUTH_EAST); }};

    // The squad is captured by value, so the returned test stays valid after this call has ended,
    // for as long as the counter keeps it.
    static Belongs isIn(SquadId squad) {
        return [squad](Unit unit) { return unit.getSquadId() == squad; };
    }

    // Start-up

    void setTriggers() override {
        ledger.setTriggers();
        // Brings the stored members back when a saved game is resumed.
        host.addOnGameResumeTrigger(BY_NAME(loadValues));
        host.addOnUnitHasAttackedTrigger({AI_ID, anyTemplate, PLAYER_VELLORAN_UNIT_ID},
                                         BY_NAME(showAttackedWarning));
        host.addOnUnitHasAttackedTrigger({PLAYER_ID, anyTemplate, ENEMY_TANK_FACTORY_UNIT_ID},
                                         BY_NAME(hintNotToAttackTheFactory), BY_NAME(stopAttackingHint));
        // Filtered by owner as well as by id: it fires for the factory only while the player owns
        // it. Before the capture, and after the enemy has retaken it,
        // onEnemyTankFactoryDestroyed() deals with the loss.
        host.addOnUnitDestroyedTrigger({PLAYER_ID, anyTemplate, ENEMY_TANK_FACTORY_UNIT_ID},
                                       BY_NAME(transitionToFail));

        host.addOnUnitSelectedTrigger({PLAYER_ID}, BY_NAME(onPlayerUnitSelected));
        host.addOnUnitDestroyedTrigger({PLAYER_ID, anyTemplate, PLAYER_VELLORAN_UNIT_ID},
                                       BY_NAME(onPlayerVelloranDestroyed));
        host.addOnDropUnitTrigger(GlobalAbility::PARATROOPER, PLAYER_ID, BY_NAME(onPlayerUnitDropped));

        host.addOnTurnStartTrigger({AI_ID}, BY_NAME(onEnemyTurnStart));
        host.addOnSquadDestroyedTrigger(anySquad, BY_NAME(onEnemySquadDestroyed));

        host.addOnUnitCapturedTrigger({PLAYER_ID, Units::X_BUILDING_HQ}, BY_NAME(onEnemyHqCaptured));
        // Any owner, because the goal is met by destruction too, whoever held the building. The
        // capture above is limited to the player, since the enemy taking a headquarters achieves
        // nothing here.
        host.addOnUnitDestroyedTrigger({anyPlayer, Units::X_BUILDING_HQ}, BY_NAME(onEnemyHqDestroyed));
        host.addOnUnitCapturedTrigger({PLAYER_ID, Units::N_BUILDING_TANKFACTORY},
                                      BY_NAME(onEnemyTankFactoryCaptured));
        host.addOnUnitDestroyedTrigger({anyPlayer, Units::N_BUILDING_TANKFACTORY},
                                       BY_NAME(onEnemyTankFactoryDestroyed));
        host.addOnUnitCapturedTrigger({PLAYER_ID, Units::X_BUILDING_AIRFIELD},
                                      BY_NAME(onEnemyAirfieldCaptured));
        // Limited to airfields that the enemy owns. One that the player has captured was already
        // dealt with at its capture, so its later destruction need not be heard.
        host.addOnUnitDestroyedTrigger({AI_ID, Units::X_BUILDING_AIRFIELD},
                                       BY_NAME(onEnemyAirfieldDestroyed));
        host.addOnAiCalculationTrigger(true, BY_NAME(checkWaypoints));
    }

    void setUpBoard() override {
        giveOrders(openingOrders);
        planeWaves.initWesternEnemyPlaneWaveSpawn();
        planeWaves.initEasternEnemyPlaneWaveSpawn();
        host.gainGold(PLAYER_ID, 1000);
        blockAbilities({GlobalAbility::BLIMB});
    }

    // Intro

    void playIntro() override {
        // Remembered before the first pan, as the way back. It is used only when Velloran is
        // missing; otherwise the intro ends with the camera on him.
        const Tile camera = cameraTile();
        utils.startCutscene();
        say(Text::T_CAMP_L_4_2_INTRO_FLAVOR1, 4);
        say(Text::T_CAMP_L_4_2_INTRO_FLAVOR2, 3);
        say(Text::T_CAMP_L_4_2_INTRO_FLAVOR3, 5);
        say(Text::T_CAMP_L_4_2_INTRO_FLAVOR4, 5);
        say(Text::T_CAMP_L_4_2_INTRO_FLAVOR5, 3);
        panTo(depotZone.centre, 3);
        say(Text::T_CAMP_L_4_2_INTRO_FLAVOR6, 3);
        if (const auto velloran = host.getUnitById(PLAYER_VELLORAN_UNIT_ID)) {
            introduceVelloran(velloran->getTile());
        } else {
            panTo(camera, 3);
        }
        utils.endCutscene();
    }

    void introduceVelloran(Tile tile) {
        panTo(tile, 3);
        host.showMarkerAt(tile);
        say(Text::T_CAMP_L_4_2_INTRO_FLAVOR7, 4);
        say(Text::T_CAMP_L_4_2_INTRO_FLAVOR8, 4);
        say(Text::T_CAMP_L_4_2_INTRO_FLAVOR9, 3);
        utils.hideAllMarkers();
    }

    void startTheMission() override {
        // Velloran may not be on the board, and an objective to protect him would then have nobody
        // to protect. The intro makes the same test before it presents him.
        if (host.getUnitById(PLAYER_VELLORAN_UNIT_ID)) {
            openMissionsWithPause({missionIds::CAPTURE_DESTROY_ENEMY_HQ, missionIds::PROTECT_VELLORAN});
        } else {
            openMissionsWithPause({missionIds::CAPTURE_DESTROY_ENEMY_HQ});
        }
    }

    // The first selection brings the briefing, and arms the zones

    // Every cutscene of the zones takes its turn in the queue, behind whatever is shown.

    void onPlayerUnitSelected() {
        // Removed first, so that later selections don't ask for the briefing again.
        host.removeTrigger(BY_NAME(onPlayerUnitSelected));
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareDropZoneCutscene));
    }

    void prepareDropZoneCutscene() { play(BY_NAME(showTheDropZoneBriefing)); }

    void showTheDropZoneBriefing() {
        startDropZoneCutscene();
        // Armed after the briefing, so walking into a zone before that has no effect. Paratroopers
        // are the exception: their trigger stands from the start, which is why setUpAreaTriggers()
        // looks at the flags.
        setUpAreaTriggers();
    }

    // What a paratrooper or a capture has done already is not pointed out as still to do.
    void startDropZoneCutscene() {
        const Tile camera = cameraTile();
        utils.startCutscene();
        if (!isAccomplished(missionIds::ENTER_DROP_ZONE)) showTheDropZone();
        showTheAirfields();
        panTo(camera, 2);
        utils.endCutscene();

        openMissionsWithPause({missionIds::ENTER_DROP_ZONE, missionIds::CAPTURE_DESTROY_WESTERN_AIRFIELD});
    }

    void showTheDropZone() {
        say(Text::T_CAMP_L_4_2_PRIMARY1_FLAVOR1, 3);
        panTo(dropZone.centre, 2);
        liftFog(dropZone.centre, 1);
        host.wait(1);
        host.showScaledMarkerAt(dropZone.centre, 2);
        say(Text::T_CAMP_L_4_2_PRIMARY1_FLAVOR2, 3);
        say(Text::T_CAMP_L_4_2_PRIMARY1_FLAVOR3, 4);
        utils.hideAllMarkers();
        // Takes the same tile and radius as the liftFog() above. The cutscenes here keep the two
        // calls in matching pairs, and a changed radius must be changed in both.
        restoreFog(dropZone.centre, 1);
        host.wait(1);
    }

    void showTheAirfields() {
        say(Text::T_CAMP_L_4_2_PRIMARY1_FLAVOR4, 4);
        panTo({18, 2}, 3);
        host.wait(1);
        // With the western airfield already gone there is nothing left to point out, and the
        // caller pans the camera home. The return comes before liftFog(), so no fog is left
        // lifted.
        if (enemyAirfieldSouthWestIsCapturedDestroyed) return;
        panTo({2, 3}, 2);
        liftFog({2, 3}, 1);
        say(Text::T_CAMP_L_4_2_PRIMARY1_FLAVOR5, 5);
        say(Text::T_CAMP_L_4_2_PRIMARY1_FLAVOR6, 6);
        restoreFog({2, 3}, 1);
        host.wait(1);
    }

    // A paratrooper may have reached a zone before the first selection.
    void setUpAreaTriggers() {
        if (!dropZoneCutsceneShown) watch(dropZone, BY_NAME(onPlayerEnterDropZone));
        if (!tankFactoryCutsceneShown) watch(tankFactoryZone, BY_NAME(onPlayerEnterTankFactoryZone));
        // One flag guards three areas, because any of them starts the same cutscene. The two
        // departure zones share a callback and the depot has its own, so
        // onPlayerEnterTruckDepartureZone() removes two names to clear three areas.
        if (!truckDepartureCutsceneShown) {
            watch(northernDepartureZone, BY_NAME(onPlayerEnterTruckDepartureZone));
            watch(southernDepartureZone, BY_NAME(onPlayerEnterTruckDepartureZone));
            watch(depotZone, BY_NAME(onPlayerEnterDepotZone));
        }
    }

    void watch(const Zone& zone, EnterTileCallback onEntered) {
        utils.addOnEnterAreaTrigger(zone.centre, zone.radius, {PLAYER_ID}, StopUnit::yes, onEntered);
    }

    void onPlayerUnitDropped(Tile /*target*/, Tile landed) {
        // Tested by where the paratrooper came down, not by the tile aimed at. A landing on {9,
        // 21} is in the drop zone, one on {18, 8} at the depot, and one on {14, 16} in none of
        // them.
        if (dropZone.landing.contains(landed)) {
            if (!dropZoneCutsceneShown) onPlayerEnterDropZone();
        } else if (tankFactoryZone.landing.contains(landed)) {
            if (!tankFactoryCutsceneShown) onPlayerEnterTankFactoryZone();
        } else if (northernDepartureZone.landing.contains(landed) ||
                   southernDepartureZone.landing.contains(landed) || depotZone.landing.contains(landed)) {
            if (!truckDepartureCutsceneShown) onPlayerEnterTruckDepartureZone();
        }
        // Once all three flags are set no landing can start anything more, so the trigger goes.
        // Until then it has to stay, whichever zone was reached first.
        if (dropZoneCutsceneShown && tankFactoryCutsceneShown && truckDepartureCutsceneShown) {
            host.removeTrigger(BY_NAME(onPlayerUnitDropped));
        }
    }

    // The drop zone

    void onPlayerEnterDropZone() {
        host.removeTrigger(BY_NAME(onPlayerEnterDropZone));
        // A second paratrooper may land during the pause, and brings no second drop.
        if (isAccomplished(missionIds::ENTER_DROP_ZONE)) return;
        // Before the drop, since the reinforcements land in the zone too.
        dropZoneCutsceneShown = true;
        // Fixed at the moment of entry, for the cutscene comes later. If the western airfield
        // falls between the two, the drop is still the reduced one; if it fell before, the full
        // one.
        dropIsFull = enemyAirfieldSouthWestIsCapturedDestroyed.get();
        const bool factoryIsUnknown = isNotStarted(missionIds::CAPTURE_TANK_FACTORY);
        // The drop zone also reveals the factory when its goal has not been opened yet. Disarming
        // the factory's zone here keeps a unit that walks in later from asking for the same
        // cutscene once more.
        if (factoryIsUnknown) disarmTankFactoryZone();
        accomplishMission(missionIds::ENTER_DROP_ZONE);
        utils.holdPopupApart();
        // The drop is shown before the win that it may bring.
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareDropUnitCutscene));
        if (factoryIsUnknown) host.runForPlayer(PLAYER_ID, BY_NAME(prepareTankfactoryCutscene));
        checkForVictory();
    }

    void prepareDropUnitCutscene() { playBeforeTheVictory(BY_NAME(startDropUnitCutscene)); }

    void startDropUnitCutscene() {
        const Tile camera = cameraTile();
        utils.startCutscene();
        panTo(dropZone.centre, 2);
        liftFog(dropZone.centre, 1);
        say(Text::T_CAMP_L_4_2_PRIMARY1_FLAVOR7, 4);
        host.wait(1);
        // The reinforcements are spawned inside the cutscene, not at the entry, so this
        // presentation is part of the game's course: without it the player gets no units.
        if (dropIsFull) {
            spawnParaTrooperReinforcements(playerParaTrooperReinforcements);
            say(Text::T_CAMP_L_4_2_PRIMARY1_FLAVOR8, 5);
        } else {
            spawnParaTrooperReinforcements(playerParaTrooperReinforcementsReduced);
            say(Text::T_CAMP_L_4_2_PRIMARY1_FLAVOR9, 5);
        }
        panTo(camera, 2);
        restoreFog(dropZone.centre, 1);
        utils.endCutscene();
    }

    void spawnParaTrooperReinforcements(std::span<const ShortSpawnRow> rows) {
        for (const auto& [kind, wanted] : rows) {
            // An occupied tile is swapped for a free neighbour. If there is none either, the row
            // is skipped and the others still land, so the player may receive fewer units than the
            // table lists.
            const auto tile = host.getUnitAt(wanted) ? utils.getNextFreeNeighbouringHexTile(wanted) : wanted;
            if (!tile) continue;
            // Crates come by their own ability and everything else as a paratrooper. A new kind of
            // row that is not infantry needs a case here.
            const auto ability =
                kind == Units::N_BUILDING_CRATES ? GlobalAbility::SUPPLY_CRATE : GlobalAbility::PARATROOPER;
            host.runAbility(PLAYER_ID, kind, noUnit, ability, *tile, noSquad);
            host.wait(3);
        }
    }

    // The tank factory

    void onPlayerEnterTankFactoryZone() {
        disarmTankFactoryZone();
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareTankfactoryCutscene));
    }

    void prepareTankfactoryCutscene() { playBeforeTheVictory(BY_NAME(startTankfactoryCutscene)); }

    void disarmTankFactoryZone() {
        host.removeTrigger(BY_NAME(onPlayerEnterTankFactoryZone));
        tankFactoryCutsceneShown = true;
    }

    // A factory taken, or lost, since the cutscene was asked for is no longer to be taken.
    void startTankfactoryCutscene() {
        const Tile camera = cameraTile();
        const auto factory = host.getUnitById(ENEMY_TANK_FACTORY_UNIT_ID);
        // Left before startCutscene(), so that no cutscene is opened without being ended. A
        // factory that is gone or a goal that is closed also means the objective is not opened
        // below.
        if (!factory || isClosed(missionIds::CAPTURE_TANK_FACTORY)) return;

        const Tile tile = factory->getTile();
        utils.startCutscene();
        liftFog(tile, 1);
        panTo(tile, 2);
        host.wait(0.5);
        host.showMarkerAt(tile);
        say(Text::T_CAMP_L_4_2_PRIMARY2_FLAVOR1, 4);
        say(Text::T_CAMP_L_4_2_PRIMARY2_FLAVOR2, 6);
        host.removeAllMarkers();
        host.wait(0.5);
        panTo(camera, 2);
        restoreFog(tile, 1);
        utils.endCutscene();
        // The objective opens only after its cutscene, but the capture does not wait for it:
        // onEnemyTankFactoryCaptured() accomplishes the goal even if it was never opened, and the
        // test above then drops this cutscene.
        openMissionWithPause(missionIds::CAPTURE_TANK_FACTORY);
    }

    void onEnemyTankFactoryCaptured(Unit /*capturer*/, Unit factory) {
        host.removeTrigger(BY_NAME(onEnemyTankFactoryCaptured));
        enemyTankFactoryIsCaptured = true;
        // From here on the factory can't be chosen as a target, as the mission still hangs on it:
        // its destruction after the capture loses the game.
        factory.setIsAttackable(false);
        // Velloran had to live just until this moment. If he was lost earlier the objective has
        // failed and stays so; if he is lost later, onPlayerVelloranLost() finds it no longer in
        // progress and does nothing.
        if (isInProgress(missionIds::PROTECT_VELLORAN)) {
            host.removeTrigger(BY_NAME(showAttackedWarning));
            host.removeTrigger(BY_NAME(onPlayerVelloranDestroyed));
            accomplishMission(missionIds::PROTECT_VELLORAN);
        }
        accomplishMission(missionIds::CAPTURE_TANK_FACTORY);
        utils.holdPopupApart();
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareTankFactoryIsCapturedCutscene));
        // Comes after the cutscene has been asked for, so that the capture is shown ahead of a
        // victory it may complete.
        checkForVictory();
    }

    void prepareTankFactoryIsCapturedCutscene() {
        playBeforeTheVictory(BY_NAME(startEnemyTankFactoryIsCapturedCutscene));
    }

    // The zones' cutscenes are asked for at the event that may decide the victory, and shown in the player's
    // turn: decided meanwhile, the victory follows them.
    void playBeforeTheVictory(Callback<> presentation) {
        // Say the factory is the last of the three goals: checkForVictory() has decided the win
        // before the captured cutscene gets its turn, and it then has to be played as part of the
        // ending.
        if (utils.ending() == Utils::Ending::victory) {
            playEnding(presentation);
        } else {
            play(presentation);
        }
    }

    void startEnemyTankFactoryIsCapturedCutscene() {
        utils.startCutscene();
        say(Text::T_CAMP_L_4_2_PRIMARY2_FLAVOR3, 3);
        const auto velloran = host.getUnitById(PLAYER_VELLORAN_UNIT_ID);
        // Velloran is praised only if he is on the board and his objective was met. He can be gone
        // by now, since this runs later than the capture, and the tile can be read only from a
        // living unit.
        if (velloran && isAccomplished(missionIds::PROTECT_VELLORAN)) {
            const Tile tile = velloran->getTile();
            panTo(tile, 2);
            host.showMarkerAt(tile);
            say(Text::T_CAMP_L_4_2_SECONDARY2_FLAVOR1, 4);
            utils.hideAllMarkers();
        }
        utils.endCutscene();
    }

    // The mission is lost with the factory, also one that the enemy has taken back: in the player's hands it
    // is the "transitionToFail" registration that hears it.
    void onEnemyTankFactoryDestroyed(Unit factory) {
        // Three cases. Never captured: the goal fails and the defeat is set off below. Captured
        // and still the player's: left to the other registration, so the defeat isn't started
        // twice. Captured but retaken by the enemy: the defeat starts here.
        if (isAccomplished(missionIds::CAPTURE_TANK_FACTORY)) {
            if (factory.getPlayerId() != PLAYER_ID) transitionToFail();
            return;
        }
        host.removeTrigger(BY_NAME(onEnemyTankFactoryDestroyed));
        host.removeTrigger(BY_NAME(onEnemyTankFactoryCaptured));
        failMission(missionIds::CAPTURE_TANK_FACTORY);
        // The transition is asked for only if setOffDefeat() agrees, and it is then run for the
        // player, as the factory may fall outside his turn.
        if (setOffDefeat()) host.runForPlayer(PLAYER_ID, BY_NAME(transitionToFail));
    }

    // Velloran, who is to live until the factory is taken: taken or lost aboard, he is lost as surely as
    // killed. The ledger hears every road; this registration ends with his objective.

    void onPlayerVelloranDestroyed() {}

    void onPlayerVelloranLost() {
        // Covers both ends: before the objective opens, and after the factory's capture has
        // fulfilled it, the loss of Velloran changes nothing.
        if (!isInProgress(missionIds::PROTECT_VELLORAN)) return;
        host.removeTrigger(BY_NAME(onPlayerVelloranDestroyed));
        host.removeTrigger(BY_NAME(showAttackedWarning));
        failMission(missionIds::PROTECT_VELLORAN);
    }

    // The trucks leave, and the bridges become a goal

    void onPlayerEnterDepotZone() { onPlayerEnterTruckDepartureZone(); }

    void onPlayerEnterTruckDepartureZone() {
        // Both names go at once, since the depot and the two departure zones lead to this same
        // cutscene. A landing paratrooper also arrives here, possibly before the areas were ever
        // armed.
        host.removeTrigger(BY_NAME(onPlayerEnterTruckDepartureZone));
        host.removeTrigger(BY_NAME(onPlayerEnterDepotZone));
        truckDepartureCutsceneShown = true;
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareTrucksLeaveCutscene));
    }

    void prepareTrucksLeaveCutscene() { play(BY_NAME(startTrucksLeaveCutscene)); }

    void startTrucksLeaveCutscene() {
        const Tile camera = cameraTile();
        utils.startCutscene();
        panTo(northernDepartureZone.centre, 3);
        liftFog(northernDepartureZone.centre, 2);
        spawnEnemySupplyTrucksForCutscene();
        say(Text::T_CAMP_L_4_2_SECONDARY1_FLAVOR1, 3);
        say(Text::T_CAMP_L_4_2_SECONDARY1_FLAVOR2, 6);
        restoreFog(northernDepartureZone.centre, 2);
        panTo(camera, 3);
        utils.endCutscene();

        utils.disablePlayerInteraction();
        // The bridges' triggers are registered before the bridges already held are counted. Should
        // those complete the goal at once, onBridgesCaptured() must find the triggers in place to
        // remove them; registered afterwards, they would stay behind.
        if (openMission(missionIds::CAPTURE_BRIDGES)) {
            setUpTriggersForBridges();
            countBridgesHeldAlready();
        }
        utils.holdForPopup();
        utils.enablePlayerInteraction();
        utils.presentationHasEnded();
    }

    void spawnEnemySupplyTrucksForCutscene() {
        for (const Units kind : enemySupplyTransporterTrucks) {
            const Unit truck =
                kind == Units::X_TRUCK_TRANSPORT
                    ? host.spawnUnitWithTransporter(AI_ID, kind, Units::X_INFANTRY_MG, trucksStart, noSquad)
                    : host.spawnUnit(AI_ID, kind, trucksStart, noSquad);
            // Moved and then taken off the board within the loop, so no truck remains as an enemy
            // unit and trucksStart is cleared for the next one.
            host.moveUnitEx(truck.getId(), trucksExit);
            host.removeUnitEx(truck.getId(), true);
        }
    }

    // The bridges. One counts from its capture or full repair until the enemy takes it, wreck or whole; blown
    // in the player's hands, it still counts. The ledger hears them coming and going from the start; the
    // count begins with the objective, with what the player holds then.

    void setUpTriggersForBridges() {
        for (const Units kind : bridgeKinds) {
            host.addOnBridgeRepairTrigger({PLAYER_ID, kind}, BY_NAME(onBridgeRepaired));
        }
        for (const Units kind : bridgeKinds) {
            // Any capturer, for the handler is after the enemy's captures. Those by the player
            // reach countBridge() through bridgesHeld.
            host.addOnUnitCapturedTrigger({anyPlayer, kind}, BY_NAME(onBridgeCaptured));
        }
    }

    void onBridgesCaptured() {
        host.removeTrigger(BY_NAME(onBridgeCaptured));
        host.removeTrigger(BY_NAME(onBridgeRepaired));
    }

    void countBridgesHeldAlready() {
        // Stock is taken first, so that holds() answers for the present. With the north and the
        // rail bridge in the player's hands, the loop counts two and the objective starts at 2 of
        // 3.
        bridgesHeld.takeStock(countedBridges);
        for (const UnitId bridge : countedBridges) {
            if (bridgesHeld.holds(bridge)) countBridge(bridge);
        }
    }

    Stored<bool>* capturedFlagOf(UnitId bridge) {
        if (bridge == ENEMY_BRIDGE_NORTH_UNIT_ID) return &northernBridgeIsCaptured;
        if (bridge == ENEMY_BRIDGE_SOUTH_UNIT_ID) return &centerBridgeIsCaptured;
        if (bridge == ENEMY_BRIDGE_SOUTH_RAIL_UNIT_ID) return &southernBridgeIsCaptured;
        // Null means a bridge that the objective does not name; callers then fall back on
        // otherBridgesCounted, or in onBridgeRepaired() leave the bridge alone.
        return nullptr;
    }

    bool isCounted(UnitId bridge) {
        const Stored<bool>* isCaptured = capturedFlagOf(bridge);
        return isCaptured != nullptr ? isCaptured->get() : otherBridgesCounted.contains(bridge);
    }

    void noteCounted(UnitId bridge, bool counts) {
        if (Stored<bool>* isCaptured = capturedFlagOf(bridge)) {
            *isCaptured = counts;
        } else if (counts) {
            otherBridgesCounted.add(bridge);
        } else {
            otherBridgesCounted.remove(bridge);
        }
    }

    // Captured whole or as a wreck, taken back, or repaired whole by the player.
    void countBridge(UnitId bridge) {
        // Several roads lead here for one bridge, and the second test makes it count once. A named
        // bridge fully repaired while still the enemy's gives 1; captured afterwards it is
        // reported again, and the count stays 1.
        if (!isInProgress(missionIds::CAPTURE_BRIDGES) || isCounted(bridge)) return;
        noteCounted(bridge, true);
        bridgeCounter.incrementBridgeMissionProgress();
    }

    // Taken by the enemy, a bridge no longer counts.
    void uncountBridge(UnitId bridge) {
        // The mirror of countBridge(): a bridge that was not counted takes nothing off, so the
        // count can't fall twice for one loss. Once the objective is closed, a bridge retaken by
        // the enemy no longer matters.
        if (!isInProgress(missionIds::CAPTURE_BRIDGES) || !isCounted(bridge)) return;
        noteCounted(bridge, false);
        bridgeCounter.decrementBridgeMissionProgress();
        // The number changes at once, but its display is asked for separately, because the enemy
        // takes bridges in his own turn.
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareBridgeCounter));
    }

    void onBridgeLeftThePlayer(Unit bridge) {
        // The owner tells the two ways of leaving apart. A bridge blown up still names the player
        // and keeps counting; one that was taken names its new owner and is struck off.
        if (bridge.getPlayerId() != PLAYER_ID) uncountBridge(bridge.getId());
    }

    // A wreck that the enemy takes was no longer in the player's hands, yet it counted.
    void onBridgeCaptured(Unit capturer, Unit bridge) {
        if (capturer.getPlayerId() != PLAYER_ID) uncountBridge(bridge.getId());
    }

    // A full repair of a named bridge counts, even of one that stays the enemy's.
    void onBridgeRepaired(Unit /*engineer*/, Unit bridge) {
        // A partial repair falls short of bridgeMaxHp and is ignored. Other bridges of the two
        // kinds count only by being held, so the repair alone does nothing for them.
        if (bridge.getHealth() >= bridgeMaxHp && capturedFlagOf(bridge.getId()) != nullptr) {
            countBridge(bridge.getId());
        }
    }

    // The count that the enemy lowered is shown in its turn, with the rest.
    void prepareBridgeCounter() { play(BY_NAME(showBridgeCounter)); }

    void showBridgeCounter() { bridgeCounter.updateBridgeMissionProgress(); }

    // The computer's turn, and the two airfields that feed its plane waves

    void onEnemyTurnStart() {
        reduceArtilleryAndAAaction();
        planeWaves.onEnemyTurnStart();
        // A plane that is taken leaves its squad: the waves are known by their planes.
        westernPlaneWaveGone.enlistSquad(enemySquadIds::PLANE_WAVE_AIRFIELD_SOUTH_WEST);
        easternPlaneWaveGone.enlistSquad(enemySquadIds::PLANE_WAVE_AIRFIELD_SOUTH_EAST);
    }

    // German guns and armed trucks fight from where they stand, whoever owns them.
    void reduceArtilleryAndAAaction() {
        for (int id = 0; id <= lastFrozenUnitId; ++id) {
            const auto unit = host.getUnitById(UnitId{id});
            // The kinds are picked by their place in the Units enumeration, between X_TRUCK_MG and
            // X_ARTILLERY_MORTAR. Reordering that enumeration, or adding a kind between the two,
            // changes which units are held in place.
            if (unit && isBetween(unit->getTemplateId(), Units::X_TRUCK_MG, Units::X_ARTILLERY_MORTAR)) {
                unit->setActionPoints(0);
            }
        }
    }

    void checkWaypoints(SquadId squad, const CurrentOrder&, const SquadOrders& orders) {
        planeWaves.checkWaypoints(squad, orders);
    }

    // The ledger hears a wave's end, also when its plane is taken; this registration stands as the waves do.
    void onEnemySquadDestroyed() {}

    void onPlaneWaveLost(SquadId squad) {
        // Called for each plane that is lost, but the wave is over only when its squad has no unit
        // left. While one still flies, the count is above 0 and planeWaves hears nothing.
        if (host.getSquadUnits(squad).count() == 0) planeWaves.onEnemySquadDestroyed(squad);
    }

    void onEnemyAirfieldCaptured(Unit /*capturer*/, Unit airfield) { onEnemyAirfieldDestroyed(airfield); }

    void onEnemyAirfieldDestroyed(Unit airfield) {
        // Each airfield stops just its own waves, and only the western one carries an objective.
        // An airfield with any other id changes neither flag.
        if (airfield.getId() == ENEMY_AIRFIELD_SOUTH_WEST_UNIT_ID) {
            enemyAirfieldSouthWestIsCapturedDestroyed = true;
            planeWaves.stopWesternWaves();
            // Taken back and lost again, it is done already.
            if (!isAccomplished(missionIds::CAPTURE_DESTROY_WESTERN_AIRFIELD)) {
                accomplishMission(missionIds::CAPTURE_DESTROY_WESTERN_AIRFIELD);
            }
        } else if (airfield.getId() == ENEMY_AIRFIELD_SOUTH_EAST_UNIT_ID) {
            enemyAirfieldSouthEastIsCapturedDestroyed = true;
            planeWaves.stopEasternWaves();
        }
        // The triggers are shared by the two airfields, so they stay until both flags are set.
        // With only the western one gone, they are still needed for the eastern.
        if (enemyAirfieldSouthWestIsCapturedDestroyed && enemyAirfieldSouthEastIsCapturedDestroyed) {
            host.removeTrigger(BY_NAME(onEnemyAirfieldCaptured));
            host.removeTrigger(BY_NAME(onEnemyAirfieldDestroyed));
            host.removeTrigger(BY_NAME(onEnemySquadDestroyed));
        }
    }

    // The headquarters, and the victory

    void onEnemyHqDestroyed() { onEnemyHqCaptured(); }

    void onEnemyHqCaptured() {
        // Capture and destruction fulfil the same goal, and whichever comes first removes both
        // triggers. A headquarters captured and later blown up is therefore not reported a second
        // time.
        host.removeTrigger(BY_NAME(onEnemyHqCaptured));
        host.removeTrigger(BY_NAME(onEnemyHqDestroyed));
        enemyHqIsCaptured = true;
        accomplishMission(missionIds::CAPTURE_DESTROY_ENEMY_HQ);
        checkForVictory();
    }

    // The check decides the win the moment it finds the three done; from then on the mission cannot be lost.
    void checkForVictory() {
        // Called after each of the three goals, so the order in which they are met doesn't matter:
        // the first two calls return here and the third goes on. The win is queued only if
        // decideVictory() grants it as well.
        if (!areAccomplished({missionIds::ENTER_DROP_ZONE, missionIds::CAPTURE_DESTROY_ENEMY_HQ,
                              missionIds::CAPTURE_TANK_FACTORY}) ||
            !decideVictory()) {
            return;
        }
        host.runForPlayer(PLAYER_ID, BY_NAME(queueVictoryCutscene));
    }

    // The hint that the factory is to be taken, not destroyed. It waits for whatever else is on screen.

    // An area attack names no defender, and brings no hint.
    void hintNotToAttackTheFactory(const Attack& attack) { hintLaterNotToAttack(noTemplate, attack); }

    void queueVictoryCutscene() { queueVictory(); }

    // Called once the queued victory gets its turn, behind the drop or factory cutscenes asked for
    // before it. It only speaks; the result was settled in checkForVictory().
    void playVictory() override {
        utils.startCutscene();
        say(Text::T_CAMP_L4_2_VICTORY_FLAVOR1, 3);
        say(Text::T_CAMP_L4_2_VICTORY_FLAVOR2, 4);
        say(Text::T_CAMP_L4_2_VICTORY_FLAVOR3, 4);
        utils.endCutscene();
    }
};

}  // namespace

DEFINE_MAP(Map_L4_2)

}  // namespace missions
