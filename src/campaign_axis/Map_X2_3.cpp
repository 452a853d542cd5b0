// Hold the river bridge against the paratroopers, and destroy their airfield and their outpost.
// The mission is lost with the bridge or the headquarters.
#include <cstdlib>
#include <optional>
#include <string>

#include "foundation/mission_framework.h"
#include "mechanisms/Ledger.h"

namespace missions {
namespace {

// Objectives

namespace missionIds {
constexpr MissionId holdBridge{1};
constexpr MissionId destroyAirfield{2};
constexpr MissionId destroyOutpost{3};
constexpr MissionId occupyBunkers{4};
constexpr MissionId denyCrossings{5};
}  // namespace missionIds

constexpr MissionRow missions[] = {
    {missionIds::holdBridge, primary, Text::T_CAMP_X_2_3_PRIMARY1, 100},
    {missionIds::destroyAirfield, primary, Text::T_MISSION_DESTROY_AIRFIELD, 50},
    {missionIds::destroyOutpost, primary, Text::T_MISSION_DESTROY_BASE, 50},
    {missionIds::occupyBunkers, secondary, Text::T_CAMP_X_2_3_SECONDARY1, 50},
    {missionIds::denyCrossings, secondary, Text::T_CAMP_X_2_3_SECONDARY2, 50},
};

constexpr int bunkersToOccupy = 5;
constexpr int ROUND_OF_ENEMY_PLANE_WAVE_SPAWN_INIT = 0;
constexpr int ROUND_OF_ENEMY_PARATROOPER_SPAWN_INIT = 3;
constexpr int ROUND_OF_ENEMY_SUPPLY_DEPOT_SPAWN = 7;  // the outpost
constexpr int MAX_NUMBER_OF_ENEMY_PARATROOPER_SPAWNS = 15;
constexpr int MAX_NUMBER_OF_PARATROOPER_SPAWNS_PER_TURN = 3;
constexpr int ENEMY_UNITS_TO_DEFEAT_FOR_VICTORY = 30;  // ends the paratroopers, not the mission
constexpr int ENEMY_PLANE_WAVE_RESPAWN_INTERVAL = 2;   // rounds

// The map's own units

constexpr UnitId bridge{0};
constexpr UnitId airfieldSouth{1};  // falls in the intro
constexpr UnitId playerHQ{2};

constexpr Tile bridgeTile{12, 13};
constexpr Tile airfieldTile{6, 2};

constexpr Units bunkerKinds[] = {Units::N_EMPLACEMENT_BUNKER, Units::N_EMPLACEMENT_BUNKERTOWER};
constexpr Tile bunkerTiles[] = {{11, 25}, {12, 22}, {10, 16}, {17, 12}, {20, 11}};

// The river

constexpr TileArea approachArea{{6, 7}, {23, 30}};

// The player's bank
constexpr Tile riverBankTiles[] = {
    {11, 28}, {10, 27}, {10, 26}, {10, 25}, {11, 24}, {11, 23}, {11, 22}, {11, 21}, {11, 20},
    {11, 19}, {12, 18}, {12, 17}, {13, 16}, {13, 15}, {14, 14}, {14, 13}, {15, 13}, {16, 12},
    {16, 11}, {17, 10}, {18, 10}, {18, 11}, {19, 11}, {20, 11}, {21, 11}, {22, 12},
};

// Where on the far bank a paratrooper takes to the water
constexpr Tile rubberBoatCoastTiles[] = {{9, 22}, {7, 19}, {10, 13}, {14, 10}, {18, 7}, {19, 7}};

struct Crossing {
    Tile water;
    Tile landing;
};

constexpr Crossing rubberBoatWaterTiles[] = {
    {{10, 22}, {11, 23}}, {{8, 19}, {11, 20}}, {{11, 14}, {13, 16}},
    {{14, 11}, {15, 13}}, {{19, 8}, {19, 11}},
};

// The enemy's forces

namespace enemySquadIds {
constexpr SquadId startUnits{24};
constexpr SquadId enemyHQdefenders{25}, mgNestHQ{26}, HQtank{27};
constexpr SquadId airfieldDefenders{28};
constexpr SquadId planes1{40}, planes2{41}, planes3{42};
}  // namespace enemySquadIds

// Each paratrooper is a squad of his own, from this id upwards.
constexpr SquadId ENEMY_PARATROOPER_INIT_SQUAD_ID{50};
constexpr UnitId paratrooperIdStart{200};

constexpr ShortSpawnRow airfieldDefenders[] = {
    {Units::L_TANK_MEDIUM, {6, 1}},
    {Units::L_INFANTRY_MG, {7, 2}},
    {Units::L_INFANTRY_AT, {6, 3}},
    {Units::L_ARTILLERY_AA, {5, 3}},
};

struct ParatrooperRow {
    Units kind;
    Tile tile;
    Tile orderTile;
};

constexpr ParatrooperRow enemyParatroopers[] = {
    // For the first crossing
    {Units::L_INFANTRY_MG, {5, 28}, {10, 22}},
    {Units::L_INFANTRY_MORTAR, {5, 28}, {10, 22}},
    {Units::L_INFANTRY_AT, {5, 28}, {10, 22}},
    // For the second crossing
    {Units::L_INFANTRY_AT, {1, 18}, {8, 19}},
    {Units::L_INFANTRY_MG, {1, 18}, {8, 19}},
    {Units::L_INFANTRY_FLAME, {1, 18}, {8, 19}},
    // For the third crossing
    {Units::L_INFANTRY_MG, {1, 1}, {11, 14}},
    {Units::L_INFANTRY_AT, {1, 1}, {11, 14}},
    {Units::L_INFANTRY_FLAME, {1, 1}, {11, 14}},
    // For the fourth crossing
    {Units::L_INFANTRY_SNIPER, {8, 1}, {14, 11}},
    {Units::L_INFANTRY_AT, {8, 1}, {14, 11}},
    {Units::L_INFANTRY_MG, {8, 1}, {14, 11}},
    // For the fifth crossing
    {Units::L_INFANTRY_FLAME, {17, 1}, {19, 8}},
    {Units::L_INFANTRY_SNIPER, {17, 1}, {19, 8}},
    {Units::L_INFANTRY_MG, {17, 1}, {19, 8}},
};

struct PlaneRow {
    Units kind;
    Tile tile;
    Tile orderTile;
    SquadId squad;
};

constexpr PlaneRow enemyPlaneSquads[] = {
    {Units::L_PLANE_LIGHT, {5, 1}, {13, 14}, enemySquadIds::planes1},
    {Units::L_PLANE_HEAVY, {5, 1}, {20, 21}, enemySquadIds::planes2},
    {Units::L_PLANE_BOMBER, {5, 1}, {14, 16}, enemySquadIds::planes3},
};

constexpr Units uncountedLosses[] = {Units::L_BUILDING_AIRFIELD, Units::N_BUILDING_CRATES,
                                     Units::L_BUILDING_HQ};

// What `transformUnit` makes of infantry, and of a transport truck
constexpr int intoRubberBoat = 0;
constexpr int intoMachineGunTruck = 1;

class Map_X2_3 final : public CampaignMission {
public:
    explicit Map_X2_3(ScriptManager& game) : CampaignMission(game, {.objectives = missions}) {}

private:
    Stored<bool> enemyParatrooperSpawnIsActive{*this, "enemyParatrooperSpawnIsActive", false};
    Stored<SquadId> generatedParatrooperSquadId{*this, "generatedParatrooperSquadId",
                                                ENEMY_PARATROOPER_INIT_SQUAD_ID};
    Stored<int> enemyParatrooperSpawns{*this, "enemyParatrooperSpawns", 0};
    Stored<int> enemyUnitDestroyed{*this, "enemyUnitDestroyed", 0};
    Stored<bool> enemyPlaneWaveSpawnIsActive{*this, "enemyPlaneWaveSpawnIsActive", false};
    Stored<bool> enemyPlaneWaveIsAlive{*this, "enemyPlaneWaveIsAlive", false};
    Stored<int> roundOfEnemyPlaneWaveInit{*this, "roundOfEnemyPlaneWaveInit", -1};
    Handover<UnitId> riverbankUnit{*this, "riverbankUnit"};
    Handover<UnitId> unitEnteredRiverbank{*this, "unitEnteredRiverbank"};
    Handover<UnitId> outpost{*this, "HQ"};

    // What the enemy loses, by whatever road: destroyed, taken, or lost aboard a carrier; and the player's
    // crews, which leave the bunkers as surely when they are lost as when they step out.
    Ledger ledger{*this};
    LossCount airfieldLost{ledger, "airfieldLost", AI_ID,
                           [](Unit unit) { return unit.getId() == airfieldSouth; },
                           [this](Unit) { airfieldHasFallen(); }};
    LossCount outpostLost{ledger, "outpostLost", AI_ID,
                          [](Unit unit) { return unit.getTemplateId() == Units::L_BUILDING_HQ; },
                          [this](Unit) { outpostHasFallen(); }};
    // The plane waves, each wiped out however its plane went. The game reports a squad wiped out only where
    // its last unit is destroyed.
    SquadWatch squadWatch{ledger, "squads", AI_ID, &isPlaneWave, [this](SquadId) { waveWipedOut(); }};
    LossCount enemyLosses{ledger, "enemyLosses", AI_ID,
                          [](Unit unit) { return !contains(uncountedLosses, unit.getTemplateId()); },
                          [this](Unit) { onEnemyLoss(); }};
    LossCount crewsLost{ledger, "crewsLost", PLAYER_ID, [this](Unit crew) { return isCounted(crew); },
                        [this](Unit crew) { crewHasGone(crew); }};

    // Start-up

    void setTriggers() override {
        host.addOnGameResumeTrigger(BY_NAME(loadValues));
        host.addOnTurnStartTrigger({.player = PLAYER_ID, .round = 2}, BY_NAME(prepareAirfieldCutscene));
        host.addOnTurnStartTrigger({.player = PLAYER_ID, .turn = 2}, BY_NAME(prepareBunkerMissionCutscene));

        host.addOnUnitOccupiedTrigger({PLAYER_ID}, BY_NAME(onBunkerOccupied));
        host.addOnUnitUnloadedTrigger({PLAYER_ID}, BY_NAME(onUnitUnloadedFromBunker));
        for (const Units kind : bunkerKinds) {
            host.addOnUnitDestroyedTrigger({anyPlayer, kind}, BY_NAME(onBunkerDestroyed));
        }

        host.addOnTurnStartTrigger({AI_ID}, BY_NAME(onEnemyTurnStart));
        host.addOnAiCalculationTrigger(false, BY_NAME(onAiCalculated));
        host.addOnUnitUnloadedTrigger({AI_ID}, BY_NAME(onEnemyUnloaded));
        host.addOnSquadDestroyedTrigger(anySquad, BY_NAME(onEnemySquadDestroyed));
        host.addOnUnitDestroyedTrigger({AI_ID}, BY_NAME(onEnemyUnitDestroyed));
        host.addOnUnitDestroyedTrigger({AI_ID, Units::X_BUILDING_AIRFIELD, airfieldSouth},
                                       BY_NAME(onAirfieldDestroyed));
        watchTiles(riverBankTiles, {AI_ID}, StopUnit::no, BY_NAME(onRiverBankEntered));
        watchTiles(approachArea, {AI_ID}, StopUnit::no, BY_NAME(onUnitsApproachRiverBank));
        host.addOnUnitCreatedTrigger(AI_ID, anyTemplate, BY_NAME(onEnemyUnitCreated));

        host.addOnUnitHasAttackedTrigger({AI_ID, Units::X_BUILDING_HQ}, BY_NAME(showAttackedWarning));
        host.addOnUnitHasAttackedTrigger({PLAYER_ID, Units::N_BRIDGE_L}, BY_NAME(stopAttackingHint));
        host.addOnUnitCapturedTrigger({anyPlayer, Units::N_BRIDGE_L}, BY_NAME(transitionToFail));
        host.addOnUnitDestroyedTrigger({PLAYER_ID, Units::X_BUILDING_HQ}, BY_NAME(transitionToFail));
        host.addOnUnitDestroyedTrigger({anyPlayer, Units::N_BRIDGE_L}, BY_NAME(transitionToFail));
        // After the map's own, so that a lost bunker has failed the count before its crews leave it.
        ledger.setTriggers();
    }

    void setUpBoard() override {
        host.gainGold(PLAYER_ID, 1500);
        host.setAiAttackPriority(Units::N_BRIDGE_L, 1);
    }

    // Intro

    void playIntro() override {
        const UnitId sentry = spawn(PLAYER_ID, Units::X_INFANTRY_MG, {5, 2});
        const UnitId truck = spawn(PLAYER_ID, Units::X_TRUCK_TRANSPORT, {4, 3});
        utils.startCutscene();
        showTheAirborneLandings();

        panTo({3, 3}, 2);
        liftFog({3, 3}, 3);
        overrunTheAirfield(sentry, truck);
        showTheBridge();
        restoreFog({3, 3}, 3);
        spawnAll(AI_ID, enemySquadIds::airfieldDefenders, airfieldDefenders);
        utils.endCutscene();
    }

    void showTheAirborneLandings() {
        host.displaySubtitle(Text::T_CAMP_X_2_3_INTRO_FLAVOR1);
        panTo({2, 11}, 3);
        liftFog({3, 12}, 1);
        liftFog({1, 11}, 1);
        host.wait(1);
        paradrop(Units::L_INFANTRY_MG, {3, 12});
        host.runAbility(AI_ID, Units::N_BUILDING_CRATES, noUnit, GlobalAbility::SUPPLY_CRATE, {1, 11},
                        noSquad);
        host.wait(3);
        restoreFog({1, 11}, 1);
        restoreFog({3, 12}, 1);

        panTo({8, 3}, 2);
        liftFog({8, 3}, 1);
        host.wait(1);
        paradrop(Units::L_INFANTRY_AT, {8, 3});
        restoreFog({8, 3}, 1);

        panTo({15, 3}, 2);
        liftFog({15, 3}, 1);
        host.wait(1);
        paradrop(Units::L_INFANTRY_MORTAR, {15, 3});
        paradrop(Units::L_INFANTRY_MG, {16, 2});
        restoreFog({15, 3}, 1);
        host.dismissSubtitle();
    }

    void paradrop(Units kind, Tile tile) {
        host.runAbility(AI_ID, kind, paratrooperIdStart + 1, GlobalAbility::PARATROOPER, tile,
                        enemySquadIds::startUnits);
        host.wait(3);
    }

    void overrunTheAirfield(UnitId sentry, UnitId truck) {
        const UnitId tank = spawn(AI_ID, Units::L_TANK_LIGHT, {1, 1}, enemySquadIds::startUnits);
        const UnitId gunner = spawn(AI_ID, Units::L_INFANTRY_MG, {1, 2}, enemySquadIds::startUnits);
        const UnitId mortar = spawn(AI_ID, Units::L_INFANTRY_MORTAR, {2, 1}, enemySquadIds::startUnits);
        host.attackUnitEx(tank, truck);
        say(Text::T_CAMP_X_2_3_INTRO_FLAVOR2, 4);

        host.loadUnitIntoTransporterEx(truck, sentry);
        host.wait(2);
        host.moveUnitEx(truck, {10, 9});
        host.wait(3);

        host.moveUnitEx(gunner, {4, 1});
        host.wait(1);
        host.moveUnitEx(mortar, {4, 2});
        host.moveUnitEx(tank, {5, 2});
        host.captureUnit(tank, airfieldSouth, "");
        host.wait(1);
        utils.setCanBeCaptured(airfieldSouth, false);
    }

    void showTheBridge() {
        panTo(bridgeTile, 3);
        markLandmark(bridgeTile);
        say(Text::T_CAMP_X_2_3_INTRO_FLAVOR3, 5);
        say(Text::T_CAMP_X_2_3_INTRO_FLAVOR4, 5);
        say(Text::T_CAMP_X_2_3_INTRO_FLAVOR5, 5);
        say(Text::T_CAMP_X_2_3_INTRO_FLAVOR6, 6);
        utils.hideAllMarkers();
    }

    void startTheMission() override {
        order(enemySquadIds::startUnits, AiOrder::ATTACK, bridge, 4,
              {FLAG_CAPTURE, FLAG_KILL_ALL_AT_WAY, FLAG_SEARCH_AREA_AFTER_ATTACK});
        order(enemySquadIds::airfieldDefenders, AiOrder::DEFEND, airfieldSouth, 3);
        spawn(AI_ID, Units::L_TANK_MEDIUM, {2, 2}, enemySquadIds::startUnits);
        openMission(missionIds::holdBridge);
    }

    // The enemy's timetable, and his losses

    // Each is switched on only while it may still run: the waves while the airfield stands, the paratroopers
    // until the enemy's thirtieth loss.
    void onEnemyTurnStart() {
        const int round = host.getCurrentRound();
        if (round == ROUND_OF_ENEMY_PLANE_WAVE_SPAWN_INIT && host.getUnitById(airfieldSouth)) {
            enemyPlaneWaveSpawnIsActive = true;
        }
        if (round == ROUND_OF_ENEMY_PARATROOPER_SPAWN_INIT &&
            enemyUnitDestroyed < ENEMY_UNITS_TO_DEFEAT_FOR_VICTORY) {
            enemyParatrooperSpawnIsActive = true;
        }
        if (round == ROUND_OF_ENEMY_SUPPLY_DEPOT_SPAWN) buildEnemyOutpost();

        if (enemyParatrooperSpawnIsActive) sendParatroopers();
        if (isPlaneWaveDue()) {
            spawnEnemyPlaneWave();
            enemyPlaneWaveIsAlive = true;
            roundOfEnemyPlaneWaveInit = round;
        }
    }

    // A saved game may hold this registration; the ledger counts the losses.
    void onEnemyUnitDestroyed() {}

    void onEnemyLoss() {
        if (enemyUnitDestroyed >= ENEMY_UNITS_TO_DEFEAT_FOR_VICTORY) return;
        if (++enemyUnitDestroyed < ENEMY_UNITS_TO_DEFEAT_FOR_VICTORY) return;

        host.removeTrigger(BY_NAME(onEnemyUnitDestroyed));
        enemyParatrooperSpawnIsActive = false;
        for (const PlaneRow& plane : enemyPlaneSquads) {
            order(plane.squad, AiOrder::ATTACK, playerHQ, 3, {FLAG_KILL_ALL_AT_WAY});
        }
        checkForVictory();
    }

    // Paratroopers. They march to the river, cross it in rubber boats, and make for the headquarters.

    void sendParatroopers() {
        // The last batch may overshoot the limit.
        if (enemyParatrooperSpawns > MAX_NUMBER_OF_ENEMY_PARATROOPER_SPAWNS) {
            enemyParatrooperSpawnIsActive = false;
            return;
        }
        const int batch = host.random(1, MAX_NUMBER_OF_PARATROOPER_SPAWNS_PER_TURN);
        for (int i = 0; i < batch; ++i) spawnEnemyParatrooper();
    }

    void spawnEnemyParatrooper() {
        const ParatrooperRow& row = drawFrom(enemyParatroopers);
        spawn(AI_ID, row.kind, row.tile, generatedParatrooperSquadId);
        order(generatedParatrooperSquadId, AiOrder::MOVE, row.orderTile, 1, {FLAG_HOLD_FIRE});
        ++generatedParatrooperSquadId;
        ++enemyParatrooperSpawns;
    }

    void onAiCalculated(SquadId squad) {
        // The computer plans for each squad that has units: one that came otherwise is known from now on.
        if (isPlaneWave(squad)) squadWatch.hasCome(squad);
        if (squad < ENEMY_PARATROOPER_INIT_SQUAD_ID) return;
        for (const Unit unit : host.getSquadUnits(squad)) {
            if (checkForRuberBoatCoastTile(unit.getTile())) launchRubberBoat(squad, unit);
        }
    }

    // While the water is taken, the paratrooper waits on the bank without orders.
    void launchRubberBoat(SquadId squad, Unit paratrooper) {
        const auto crossing = getNeighbouringRubberBoatTile(paratrooper.getTile());
        host.removeAllOrders(squad);
        if (!crossing || host.getUnitAt(crossing->water)) return;
        host.transformUnit(paratrooper.getId(), crossing->water, intoRubberBoat);
        order(squad, AiOrder::MOVE, crossing->landing, 1, {FLAG_MOVE_TO_COAST_AND_UNLOAD});
    }

    static bool checkForRuberBoatCoastTile(Tile tile) { return contains(rubberBoatCoastTiles, tile); }

    static std::optional<Crossing> getNeighbouringRubberBoatTile(Tile coast) {
        for (const Crossing& crossing : rubberBoatWaterTiles) {
            if (std::abs(crossing.water.x - coast.x) <= 1 && std::abs(crossing.water.y - coast.y) <= 1) {
                return crossing;
            }
        }
        return std::nullopt;
    }

    void onEnemyUnloaded(Unit /*transporter*/, Unit unit) {
        if (!isBetween(unit.getTemplateId(), Units::L_INFANTRY_MG, Units::L_INFANTRY_SNIPER)) return;
        host.removeAllOrders(unit.getSquadId());
        order(unit.getSquadId(), AiOrder::MOVE, {20, 21}, 2, {FLAG_HOLD_FIRE});
    }

    // The airfield. It keeps one plane in the air for as long as it stands.

    bool isPlaneWaveDue() const {
        return enemyPlaneWaveSpawnIsActive && !enemyPlaneWaveIsAlive &&
               host.getCurrentRound() >= roundOfEnemyPlaneWaveInit + ENEMY_PLANE_WAVE_RESPAWN_INTERVAL;
    }

    void spawnEnemyPlaneWave() {
        const PlaneRow& plane = drawFrom(enemyPlaneSquads);
        spawn(AI_ID, plane.kind, plane.tile, plane.squad);
        squadWatch.hasCome(plane.squad);
        order(plane.squad, AiOrder::ATTACK, plane.orderTile, 4,
              {FLAG_KILL_ALL_AT_WAY, FLAG_SEARCH_AREA_AFTER_ATTACK});
    }

    static bool isPlaneWave(SquadId squad) {
        return isBetween(squad, enemySquadIds::planes1, enemySquadIds::planes3);
    }

    // The game's own report of a wipe-out comes after the loss that has counted it.
    void onEnemySquadDestroyed() { squadWatch.check(); }

    // The next wave comes two rounds after the loss.
    void waveWipedOut() {
        enemyPlaneWaveIsAlive = false;
        roundOfEnemyPlaneWaveInit = host.getCurrentRound();
    }

    void prepareAirfieldCutscene() { play(BY_NAME(playAirfieldCutscene)); }

    // The airfield may have fallen already: then there is nothing to send the player after.
    void playAirfieldCutscene() {
        if (isClosed(missionIds::destroyAirfield)) return;
        utils.startCutscene();
        panTo(airfieldTile, 3);
        host.wait(1);
        liftFog(airfieldTile, 1);
        host.wait(1);
        say(Text::T_CAMP_X_2_3_PRIMARY2_FLAVOR1, 4);
        restoreFog(airfieldTile, 1);
        utils.endCutscene();
        openMissionWithPause(missionIds::destroyAirfield);
    }

    // A saved game may hold this registration; the ledger hears the airfield's loss.
    void onAirfieldDestroyed() {}

    // Its fall counts at once, however it falls; what it shows waits for what is on screen.
    void airfieldHasFallen() {
        host.removeTrigger(BY_NAME(onAirfieldDestroyed));
        enemyPlaneWaveSpawnIsActive = false;
        accomplishMission(missionIds::destroyAirfield);
        order(enemySquadIds::airfieldDefenders, AiOrder::ATTACK, bridge, 3,
              {FLAG_CAPTURE, FLAG_KILL_ALL_AT_WAY});
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareAirfieldDestroyedCutscene));
        checkForVictory();
    }

    void prepareAirfieldDestroyedCutscene() { play(BY_NAME(playAirfieldDestroyedCutscene)); }

    void playAirfieldDestroyedCutscene() {
        utils.startCutscene();
        say(Text::T_CAMP_X_2_3_PRIMARY2_FLAVOR2, 5);
        utils.endCutscene();
    }

    // The outpost

    // The outpost is built in the player's turn, after what is on screen.
    void buildEnemyOutpost() { host.runForPlayer(PLAYER_ID, BY_NAME(prepareEnemyOutpostCutscene)); }

    void prepareEnemyOutpostCutscene() { play(BY_NAME(buildEnemyOutpostCutscene)); }

    void buildEnemyOutpostCutscene() {
        utils.startCutscene();
        const UnitId truck = spawn(AI_ID, Units::L_TRUCK_TRANSPORT, {1, 18}, enemySquadIds::enemyHQdefenders);
        print(std::string(120, '*'), "truckTransport: ", truck);
        const UnitId gunner = spawn(AI_ID, Units::L_INFANTRY_MG, {1, 17}, enemySquadIds::enemyHQdefenders);
        host.loadUnitIntoTransporterEx(truck, gunner);
        say(Text::T_CAMP_X_2_3_PRIMARY3_FLAVOR1, 3);

        panTo({3, 18}, 3);
        liftFog({3, 18}, 2);
        host.wait(1);
        setUpTheOutpost(truck, gunner);
        say(Text::T_CAMP_X_2_3_PRIMARY3_FLAVOR2, 6);
        say(Text::T_CAMP_X_2_3_PRIMARY3_FLAVOR3, 5);
        restoreFog({3, 18}, 2);
        utils.endCutscene();

        openMissionWithPause(missionIds::destroyOutpost);
        host.addOnUnitDestroyedTrigger({AI_ID, Units::L_BUILDING_HQ}, BY_NAME(onEnemyHQdestroyed));
        guardTheOutpost();
    }

    void setUpTheOutpost(UnitId truck, UnitId gunner) {
        host.moveUnitEx(truck, {3, 19});
        host.wait(1);
        host.unloadUnitFromTransporterEx(truck, gunner, {2, 19});
        host.fortifyUnit(gunner, true);
        host.wait(2);
        outpost = spawn(AI_ID, Units::L_BUILDING_HQ, {3, 20});
        utils.setCanBeCaptured(outpost, false);
        host.wait(2);
        host.transformUnit(truck, noTile, intoMachineGunTruck);
        host.wait(2);
    }

    void guardTheOutpost() {
        spawn(AI_ID, Units::L_ARTILLERY_AA, {2, 21}, enemySquadIds::enemyHQdefenders);
        spawn(AI_ID, Units::L_TANK_MEDIUM, {2, 20}, enemySquadIds::HQtank);
        order(enemySquadIds::enemyHQdefenders, AiOrder::DEFEND, outpost.get(), 3);
        order(enemySquadIds::HQtank, AiOrder::DEFEND, outpost.get(), 5);
        order(enemySquadIds::mgNestHQ, AiOrder::DEFEND, {3, 19}, 3);
    }

    // A saved game may hold this registration; the ledger hears the outpost's loss.
    void onEnemyHQdestroyed() {}

    // Its fall decides the victory, in whichever turn it falls: a loss after that loses nothing. The line
    // that tells of it comes in the player's turn, the objective closes after it, and the victory follows.
    void outpostHasFallen() {
        host.removeTrigger(BY_NAME(onEnemyHQdestroyed));
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareOutpostDestroyedCutscene));
        checkForVictory();
    }

    void prepareOutpostDestroyedCutscene() { play(BY_NAME(playOutpostDestroyedCutscene)); }

    // Only a defeat set off before the fall drops it; once the fall has decided the victory, none can.
    void playOutpostDestroyedCutscene() {
        utils.startCutscene();
        say(Text::T_CAMP_X_2_3_PRIMARY3_FLAVOR4, 5);
        utils.endCutscene();
        accomplishMissionWithPause(missionIds::destroyOutpost);
    }

    // The bunkers. Their crews count from the start, and all five must be inside at once.

    void prepareBunkerMissionCutscene() { play(BY_NAME(startBunkerMission)); }

    // Five crews inside, or a bunker lost, have settled it before the briefing: nothing is left to tell.
    void startBunkerMission() {
        if (!isNotStarted(missionIds::occupyBunkers)) return;
        utils.startCutscene();
        say(Text::T_CAMP_X2_3_SECONDARY1_FLAVOR1, 5);
        host.displaySubtitle(Text::T_CAMP_X2_3_SECONDARY1_FLAVOR2);
        for (const Tile tile : bunkerTiles) liftFog(tile, 1);
        panTo({11, 23}, 3, 1);
        host.wait(1);
        panTo({10, 16}, 2, 1);
        host.wait(1);
        panTo({18, 11}, 2, 1);
        host.wait(3);
        host.dismissSubtitle();
        for (const Tile tile : bunkerTiles) restoreFog(tile, 1);
        panTo({13, 14}, 2);
        utils.endCutscene();
        openMissionWithPause(missionIds::occupyBunkers);
    }

    bool isBunkerMissionClosed() const {
        return isFailed(missionIds::occupyBunkers) || isAccomplished(missionIds::occupyBunkers);
    }

    bool countsAsBunker(Unit transporter) const {
        return contains(bunkerKinds, transporter.getTemplateId()) && !isBunkerMissionClosed();
    }

    // Each crew counts from its entry until it leaves or is burnt out. Whether it is counted is stored under
    // its id.
    static std::string crewKey(Unit crew) { return "crew" + toText(crew.getId()); }

    bool isCounted(Unit crew) const { return host.getValue(crewKey(crew)) > 0; }

    void setCounted(Unit crew, bool counted) { host.storeValue(crewKey(crew), counted ? 1 : 0); }

    // The fifth crew accomplishes the objective at once; the praise waits for what is on screen.
    void onBunkerOccupied(Unit transporter, Unit crew) {
        if (!countsAsBunker(transporter) || isCounted(crew)) return;
        setCounted(crew, true);
        utils.incrementMissionProgress(missionIds::occupyBunkers);
        if (progressOf(missionIds::occupyBunkers) >= bunkersToOccupy) {
            host.removeTrigger(BY_NAME(onBunkerOccupied));
            host.removeTrigger(BY_NAME(onUnitUnloadedFromBunker));
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareBunkerPraise));
            closeBunkerMission(ACCOMPLISHED);
            return;
        }
        prepareBunkerOccupiedMissionProgress();
    }

    void onUnitUnloadedFromBunker(Unit transporter, Unit crew) {
        if (!countsAsBunker(transporter) || !isCounted(crew)) return;
        setCounted(crew, false);
        crewHasLeft();
    }

    // Burnt out with its bunker, lost with it, destroyed or taken where it sits.
    void crewHasGone(Unit crew) {
        setCounted(crew, false);
        if (!isBunkerMissionClosed()) crewHasLeft();
    }

    void crewHasLeft() {
        utils.decrementMissionProgress(missionIds::occupyBunkers);
        prepareBunkerOccupiedMissionProgress();
    }

    void showBunkerCounter() {
        utils.showMissionProgressTwoVar(progressOf(missionIds::occupyBunkers), bunkersToOccupy,
                                        Text::T_CAMP_X2_3_SECONDARY1_COUNTER);
    }

    // The counter waits for what is on screen; once the ending has begun, nothing else is shown.
    void prepareBunkerOccupiedMissionProgress() {
        if (!isDecided()) play(BY_NAME(showBunkerOccupiedMissionProgress));
    }

    // The crews may come and go in either player's turn. Once the ending has begun, input stays blocked to
    // the end of the game, and the objective's popup has no input to hold.
    void closeBunkerMission(MissionStatus status) {
        if (isDecided()) {
            status == ACCOMPLISHED ? accomplishMission(missionIds::occupyBunkers)
                                   : failMission(missionIds::occupyBunkers);
        } else if (status == ACCOMPLISHED) {
            accomplishInPlay({missionIds::occupyBunkers});
        } else if (utils.mayChangeObjective(FAILED)) {
            // A bunker may fall while something is on screen: input comes back only after that too.
            failMission(missionIds::occupyBunkers);
            holdPopupInPlay();
        }
    }

    void showBunkerOccupiedMissionProgress() {
        if (!isBunkerMissionClosed()) showBunkerCounter();
    }

    void prepareBunkerPraise() { play(BY_NAME(playBunkerPraise)); }

    void playBunkerPraise() {
        // A bunker lost meanwhile has failed the objective.
        if (!isAccomplished(missionIds::occupyBunkers)) return;
        utils.startCutscene();
        say(Text::T_SUBTITLE_PRAISE_2, 3);
        say(Text::T_CAMP_X2_3_SECONDARY1_FLAVOR3, 5);
        utils.endCutscene();
    }

    // A lost bunker fails the objective whatever its status, also once all five were manned. A bunker burnt
    // out or taken can be manned again; a destroyed one cannot.
    void onBunkerDestroyed() {
        host.removeTrigger(BY_NAME(onBunkerDestroyed));
        closeBunkerMission(FAILED);
    }

    // The bridge is to be held, not shot at. The hint waits for what is on screen.
    void stopAttackingHint(const Attack& attack) { hintLaterNotToAttack(Units::N_BRIDGE_L, attack); }

    // The river watch. The first ground unit to come near opens the objective, and the first across fails it,
    // at once; what tells of it comes in the player's turn. Either unit may be dead by then; the cutscene
    // then has nothing to point at.

    static bool isGroundUnit(Units kind) {
        return isBetween(kind, Units::L_INFANTRY_MG, Units::L_ARTILLERY_HOWITZER);
    }

    void onUnitsApproachRiverBank(Tile, PlayerId, Units kind, UnitId id) {
        if (!isGroundUnit(kind)) return;
        host.removeTrigger(BY_NAME(onUnitsApproachRiverBank));
        riverbankUnit = id;
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareRiverbankCutscene));
        if (isNotStarted(missionIds::denyCrossings)) settleInPlay({missionIds::denyCrossings}, IN_PROGRESS);
    }

    void prepareRiverbankCutscene() { play(BY_NAME(startRiverbankCutscene)); }

    // Once an enemy is across, keeping them off the bank is no longer to be done.
    void startRiverbankCutscene() {
        if (!isInProgress(missionIds::denyCrossings)) return;
        utils.startCutscene();
        const auto enemy = host.getUnitById(riverbankUnit);
        host.wait(1);
        if (enemy) panTo(enemy->getTransporterUnit().value_or(*enemy).getTile(), 3);
        host.wait(0.5);
        if (enemy) liftFog(enemy->getTile(), 1);
        host.wait(1);
        if (enemy) host.showMarkerAt(enemy->getTile(), MarkerFlags{true, false});
        say(Text::T_CAMP_X2_3_SECONDARY2_FLAVOR1, 3);
        say(Text::T_CAMP_X2_3_SECONDARY2_FLAVOR2, 6);
        say(Text::T_CAMP_X2_3_SECONDARY2_FLAVOR3, 5);
        utils.hideAllMarkers();
        host.wait(2);
        if (enemy) restoreFog(enemy->getTile(), 1);
        utils.endCutscene();
    }

    // A unit that comes into being on the bank, or near it, has crossed or come near as surely as one that
    // walked there.
    void onEnemyUnitCreated(Unit unit) {
        const Tile tile = unit.getTile();
        if (approachArea.contains(tile) && riverbankUnit.get() == noUnit) {
            onUnitsApproachRiverBank(tile, AI_ID, unit.getTemplateId(), unit.getId());
        }
        if (contains(riverBankTiles, tile) && !hasBeenCrossed()) {
            onRiverBankEntered(tile, AI_ID, unit.getTemplateId(), unit.getId());
        }
    }

    void onRiverBankEntered(Tile, PlayerId, Units kind, UnitId id) {
        if (!isGroundUnit(kind)) return;
        host.removeTrigger(BY_NAME(onRiverBankEntered));
        unitEnteredRiverbank = id;
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareRiverCrossedCutscene));
        if (!isClosed(missionIds::denyCrossings)) failInPlay({missionIds::denyCrossings});
    }

    void prepareRiverCrossedCutscene() { play(BY_NAME(startRiverCrossedCutscene)); }

    void startRiverCrossedCutscene() {
        const auto enemy = host.getUnitById(unitEnteredRiverbank);
        utils.startCutscene();
        if (enemy) {
            panTo(enemy->getTile(), 3);
            liftFog(enemy->getTile(), 1);
            host.showMarkerAt(enemy->getTile(), MarkerFlags{true, false});
        }
        say(Text::T_CAMP_X2_3_SECONDARY2_FLAVOR5, 4);
        utils.hideAllMarkers();
        host.wait(2);
        if (enemy) restoreFog(enemy->getTile(), 1);
        utils.endCutscene();
    }

    // Victory

    // Decided the moment the airfield and the outpost are down, with the bridge held: a loss after that
    // loses nothing, and no objective changes but as the victory closes it.
    void checkForVictory() {
        const bool areBothDown = airfieldLost.lostSoFar() > 0 && outpostLost.lostSoFar() > 0;
        if (isDecided() || !areBothDown || !decideVictory()) return;
        host.runForPlayer(PLAYER_ID, BY_NAME(queueVictoryCutscene));
    }

    // In the human's turn, after what tells of the objective that has decided it.
    void queueVictoryCutscene() {
        utils.enqueue({BY_NAME(closeWithTheVictory)});
        queueVictory();
    }

    // What the victory closes, as it stood when it was decided. The river's objective is accomplished only
    // while it is under way: a crossing has failed it already.
    void closeWithTheVictory() {
        utils.missionCheckerAccomplish(missionIds::holdBridge);
        utils.missionCheckerAccomplish(missionIds::denyCrossings);
    }

    bool hasBeenCrossed() const { return unitEnteredRiverbank.get() != noUnit; }

    void playVictory() override {
        utils.startCutscene();
        liftFog(bridgeTile, 2);
        panTo(bridgeTile, 3, 1);
        say(Text::T_CAMP_X2_3_VICTORY_FLAVOR1, 5);
        say(Text::T_CAMP_X2_3_VICTORY_FLAVOR2, 5);
        say(Text::T_CAMP_X2_3_VICTORY_FLAVOR3, 4);
        utils.endCutscene();
    }
};

}  // namespace

DEFINE_MAP(Map_X2_3)

}  // namespace missions
