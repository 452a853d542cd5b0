// Bring three empty airfields back into service, and destroy the Allied patrols that come looking for them.
// The mission is lost with one of those airfields, the headquarters or the tank factory.
#include <algorithm>
#include <optional>

#include "foundation/mission_framework.h"
#include "mechanisms/Ledger.h"

namespace missions {
namespace {

// Objectives

namespace missionIds {
// RESUPPLY_AIRFIELDS and PROTECT_OWN_BUILDINGS are opened by startTheMission. The other two
// objectives open later, at the end of the cutscene that follows the first contact with a patrol
// or a scout.
constexpr MissionId RESUPPLY_AIRFIELDS{1};
constexpr MissionId PROTECT_OWN_BUILDINGS{2};  // its progress counts the planes shot down
constexpr MissionId DESTROY_ENEMY_PATROLS{3};
constexpr MissionId DESTROY_SCOUTS{4};
}  // namespace missionIds

// PROTECT_OWN_BUILDINGS is primary, yet it is missing from the victory objectives below. It has no
// finish of its own and is accomplished together with the victory.
constexpr MissionRow missions[] = {
    {missionIds::RESUPPLY_AIRFIELDS, primary, Text::T_CAMP_X_2_1_PRIMARY1, 50},
    {missionIds::PROTECT_OWN_BUILDINGS, primary, Text::T_CAMP_X_2_1_PRIMARY2, 100},
    {missionIds::DESTROY_ENEMY_PATROLS, primary, Text::T_CAMP_X_2_1_PRIMARY3, 100},
    {missionIds::DESTROY_SCOUTS, secondary, Text::T_CAMP_X_2_1_SECONDARY1, 50},
};

// What the victory waits for
constexpr MissionId victoryObjectives[] = {missionIds::RESUPPLY_AIRFIELDS, missionIds::DESTROY_ENEMY_PATROLS};

// With 30 the threshold is 30 * 0.5 = 15: a load of 14 changes nothing, a load of 15 puts the
// airfield into service.
constexpr int AIRFIELD_CARGO = 30;  // half of it brings an airfield into service
constexpr int AIRFIELDS_TO_RESUPPLY = 3;
constexpr int ENEMY_RECONNAISSANCE_SQUADS_TO_DESTROY = 4;
constexpr int ENEMY_SCOUTS_TO_DESTROY = 4;
// The five wave rows hold ten planes together, fewer than this limit, so one pass through the
// table does not reach it. At two planes a wave, seven lost waves make 14, and the next plane lost
// ends the waves.
constexpr int MAX_NUMBER_OF_PLANES_TO_DESTROY = 15;  // ends the plane waves
constexpr int MAX_NUMBER_OF_ROUNDS_BETWEEN_ENEMY_RECONNAISSANCE_SPAWN = 5;
constexpr int PLANE_WAVE_RESPAWN_INTERVAL = 1;  // rounds
// Stands for "no departure to count from" in the two round fields. Its value also enters the sum
// in sendSecondPatrolIfDue, where -1 + 5 gives round 4, so changing it moves that round.
constexpr int noRound = -1;

// The map's own units

constexpr UnitId PLAYER_HQ_UNIT_ID{0};
constexpr UnitId AIRFIELD_SOUTH_UNIT_ID{1};
constexpr UnitId AIRFIELD_NORTH_UNIT_ID{2};
constexpr UnitId AIRFIELD_WEST_UNIT_ID{3};
constexpr UnitId AIRFIELD_EAST_UNIT_ID{4};  // falls in the intro
constexpr UnitId PLAYER_TANK_FACTORY_UNIT_ID{6};
constexpr UnitId BUNKER_AIRFIELD_EAST_UNIT_ID{10};

// The order matches emptyAirfieldTiles: south, north, west. These ids decide which airfields start
// empty, which of them lose the mission and which may trigger the first supply hint, while the
// tiles only guide the camera of the intro.
constexpr UnitId emptyAirfields[] = {AIRFIELD_SOUTH_UNIT_ID, AIRFIELD_NORTH_UNIT_ID, AIRFIELD_WEST_UNIT_ID};
constexpr Tile emptyAirfieldTiles[] = {{15, 4}, {19, 16}, {33, 15}};

// The player's forces

// An airfield in service sells these planes, and brings one plane for free.
constexpr Units airfieldUnits[] = {Units::X_PLANE_BOMBER, Units::X_PLANE_HEAVY, Units::X_PLANE_LIGHT,
                                   Units::X_PLANE_TRANSPORT};

// What an airfield gives when it comes into service. The reward appears on `tile`, or on
// `alternativeTile` if a unit already stands on the first.
struct Airfield {
    UnitId id;
    Units reward;
    Tile tile;
    Tile alternativeTile;
};

constexpr Airfield airfieldWest{AIRFIELD_WEST_UNIT_ID, Units::X_PLANE_TRANSPORT, {33, 16}, {33, 16}};
constexpr Airfield airfieldNorth{AIRFIELD_NORTH_UNIT_ID, Units::X_PLANE_LIGHT, {18, 15}, {18, 16}};
constexpr Airfield airfieldSouth{AIRFIELD_SOUTH_UNIT_ID, Units::X_PLANE_HEAVY, {14, 5}, {15, 5}};

// They are there for the intro's air strike to hit.
constexpr ShortSpawnRow stragglers[] = {
    {Units::X_INFANTRY_MG, {4, 16}},
    {Units::X_TRUCK_MG, {5, 17}},
    {Units::X_PLANE_LIGHT, {4, 17}},
};

// The enemy's forces

namespace enemySquadIds {
// isPatrol tests the range from patrol one to patrol four, and isPlaneWave the range from wave 1
// to wave 5. The ids 1 to 4 and 6 to 10 must therefore stay unbroken, and no other squad may take
// a number inside them. The scouts' 5 lies just between the two.
constexpr SquadId reconnaissancePatrolOne{1}, reconnaissancePatrolTwo{2};     // north
constexpr SquadId reconnaissancePatrolThree{3}, reconnaissancePatrolFour{4};  // south
constexpr SquadId spyBalloons{5};
constexpr SquadId planeWave1{6}, planeWave2{7}, planeWave3{8}, planeWave4{9}, planeWave5{10};
constexpr SquadId airfieldDefenders{12}, villageDefenders{13}, bridgeDefenders{14}, woodDefenders{15};
constexpr SquadId patrolAA{16};
// No row of `defenders` belongs to this squad; it appears here only to receive its order from
// defendersOrders.
constexpr SquadId bunkerAirfield{50};
}  // namespace enemySquadIds

// Each scout is enlisted in scoutsShotDown as it is spawned. Four losses are enough for the
// objective, so one of the five may escape.
constexpr SquadSpawnRow enemyScoutPlanes[] = {
    {Units::L_PLANE_SCOUT, {5, 7}, enemySquadIds::spyBalloons},
    {Units::L_PLANE_SCOUT, {12, 15}, enemySquadIds::spyBalloons},
    {Units::L_PLANE_SCOUT, {13, 8}, enemySquadIds::spyBalloons},
    {Units::L_PLANE_SCOUT, {20, 15}, enemySquadIds::spyBalloons},
    {Units::L_PLANE_SCOUT, {21, 6}, enemySquadIds::spyBalloons},
};

// Rows that leave out the last value are not fortified, thanks to the default. postTheDefenders
// reads the flag after the unit has been spawned, because it needs the new unit's id.
struct Defender {
    Units kind;
    Tile tile;
    SquadId squad;
    bool isFortified = false;
};

constexpr bool fortified = true;

constexpr Defender defenders[] = {
    {Units::L_TANK_MEDIUM, {4, 16}, enemySquadIds::airfieldDefenders},
    {Units::L_TANK_HEAVY, {1, 16}, enemySquadIds::airfieldDefenders, fortified},
    {Units::L_ARTILLERY_AA, {1, 16}, enemySquadIds::airfieldDefenders, fortified},
    {Units::L_TANK_LIGHT, {3, 3}, enemySquadIds::villageDefenders},
    {Units::L_INFANTRY_MG, {4, 2}, enemySquadIds::villageDefenders},
    {Units::L_TRUCK_MG, {4, 3}, enemySquadIds::villageDefenders},
    {Units::L_TRUCK_AA, {3, 2}, enemySquadIds::villageDefenders},
    {Units::L_TANK_HEAVY, {1, 10}, enemySquadIds::bridgeDefenders, fortified},
    {Units::L_INFANTRY_SNIPER, {1, 12}, enemySquadIds::bridgeDefenders, fortified},
    {Units::L_INFANTRY_MG, {2, 8}, enemySquadIds::bridgeDefenders, fortified},
    {Units::L_TANK_MEDIUM, {9, 16}, enemySquadIds::woodDefenders},
    {Units::L_INFANTRY_SNIPER, {9, 15}, enemySquadIds::woodDefenders},
    {Units::L_INFANTRY_MORTAR, {10, 15}, enemySquadIds::woodDefenders},
    {Units::L_TRUCK_AA, {10, 18}, enemySquadIds::patrolAA},
};

// patrolAA has no row here because it does not hold a place: checkWaypointsPatrolAA sends it round
// AApatrolTiles instead.
constexpr OrderRow defendersOrders[] = {
    {enemySquadIds::airfieldDefenders, AiOrder::DEFEND, {5, 15}, 3},
    {enemySquadIds::bunkerAirfield, AiOrder::DEFEND, {4, 14}, 3},
    {enemySquadIds::villageDefenders, AiOrder::DEFEND, {4, 3}, 3},
    {enemySquadIds::bridgeDefenders, AiOrder::DEFEND, {2, 12}, 3},
    {enemySquadIds::woodDefenders, AiOrder::DEFEND, {9, 15}, 3},
};

constexpr Tile AApatrolTiles[] = {{9, 18}, {5, 15}, {1, 11}};

// `squad` links the units to the wipe-out count, and `orderTile` is where the patrol heads once it
// is released. The first row of `units` has a second use, for its tile is the place the patrol
// defends until then.
struct Patrol {
    SquadId squad;
    Tile orderTile;
    // The whole array goes to spawnAll, so a patrol needs exactly five rows. A shorter list would
    // compile, and the language would fill the rest with value-initialised rows.
    ShortSpawnRow units[5];
};

// Spawned in the first enemy turn, but it stays where it is until the north airfield is in
// service. Its target {19, 16} is that airfield's tile in emptyAirfieldTiles.
constexpr Patrol reconnaissancePatrolOne{
    .squad = enemySquadIds::reconnaissancePatrolOne,
    .orderTile = {19, 16},
    .units = {{Units::L_INFANTRY_MG, {10, 18}},
              {Units::L_INFANTRY_AT, {10, 18}},
              {Units::L_INFANTRY_MG, {10, 18}},
              {Units::L_TRUCK_MG, {10, 18}},
              {Units::L_TRUCK_AA, {10, 18}}},
};

constexpr Patrol reconnaissancePatrolTwo{
    .squad = enemySquadIds::reconnaissancePatrolTwo,
    .orderTile = {19, 16},
    .units = {{Units::L_INFANTRY_MG, {10, 18}},
              {Units::L_INFANTRY_MG, {10, 18}},
              {Units::L_TANK_HEAVY, {10, 18}},
              {Units::L_TRUCK_AA, {10, 18}},
              {Units::L_TRUCK_MG, {10, 18}}},
};

// The southern counterpart of patrol one, released by the south airfield at {15, 4}. The west
// airfield releases no patrol.
constexpr Patrol reconnaissancePatrolThree{
    .squad = enemySquadIds::reconnaissancePatrolThree,
    .orderTile = {15, 4},
    .units = {{Units::L_INFANTRY_AT, {1, 5}},
              {Units::L_TANK_LIGHT, {1, 7}},
              {Units::L_TRUCK_MG, {2, 6}},
              {Units::L_TRUCK_AA, {1, 6}},
              {Units::L_INFANTRY_FLAME, {1, 4}}},
};

constexpr Patrol reconnaissancePatrolFour{
    .squad = enemySquadIds::reconnaissancePatrolFour,
    .orderTile = {15, 4},
    .units = {{Units::L_TRUCK_AA, {1, 7}},
              {Units::L_INFANTRY_FLAME, {1, 4}},
              {Units::L_INFANTRY_MG, {1, 5}},
              {Units::L_INFANTRY_MORTAR, {2, 6}},
              {Units::L_TANK_MEDIUM, {1, 6}}},
};

// A line one column wide, from row 1 to row 18. A player unit that steps on it can call a plane
// wave before round 2.
constexpr TileArea planeWaveLine{{25, 1}, {25, 18}};

constexpr ShortSpawnRow planeWaveOne[] = {{Units::L_PLANE_LIGHT, {1, 4}}, {Units::L_PLANE_LIGHT, {1, 2}}};
constexpr ShortSpawnRow planeWaveTwo[] = {{Units::L_PLANE_LIGHT, {1, 14}}, {Units::L_PLANE_HEAVY, {1, 12}}};
constexpr ShortSpawnRow planeWaveThree[] = {{Units::L_PLANE_LIGHT, {1, 14}}, {Units::L_PLANE_LIGHT, {1, 12}}};
constexpr ShortSpawnRow planeWaveFour[] = {{Units::L_PLANE_LIGHT, {1, 12}}, {Units::L_PLANE_HEAVY, {1, 10}}};
constexpr ShortSpawnRow planeWaveFive[] = {{Units::L_PLANE_HEAVY, {1, 12}}, {Units::L_PLANE_BOMBER, {1, 10}}};

constexpr Tile planeWaveOneWaypoints[] = {{5, 4}, {15, 4}, {19, 16}, {33, 15}, {35, 6}};
constexpr Tile planeWaveTwoWaypoints[] = {{7, 15}, {19, 16}, {25, 11}, {36, 9}};
constexpr Tile planeWaveThreeWaypoints[] = {{15, 4}, {17, 11}, {25, 11}, {29, 4}, {35, 6}};
constexpr Tile planeWaveFourWaypoints[] = {{19, 16}, {33, 15}, {36, 9}, {35, 6}};
constexpr Tile planeWaveFiveWaypoints[] = {{19, 16}, {25, 11}, {33, 15}, {36, 9}};

// The two spans only point at the arrays above and own nothing. Those arrays must keep static
// storage, as they do at namespace scope, and a new wave needs its own pair of arrays declared
// before planeWaves.
struct PlaneWave {
    SquadId squad;
    std::span<const ShortSpawnRow> planes;
    std::span<const Tile> waypoints;
};

constexpr PlaneWave planeWaves[] = {
    {enemySquadIds::planeWave1, planeWaveOne, planeWaveOneWaypoints},
    {enemySquadIds::planeWave2, planeWaveTwo, planeWaveTwoWaypoints},
    {enemySquadIds::planeWave3, planeWaveThree, planeWaveThreeWaypoints},
    {enemySquadIds::planeWave4, planeWaveFour, planeWaveFourWaypoints},
    {enemySquadIds::planeWave5, planeWaveFive, planeWaveFiveWaypoints},
};

// Runs the mission from triggers that are registered by name. Supplies put airfields into service,
// which releases patrols; losses reach the ledger, whose counts and squad watch call back into the
// objectives; and the last deciding objective queues the victory. Handlers that have something to
// show go through runForPlayer and then play, so the scene may run later than its cause. For that
// reason scenes read the progress anew, and the tiles they show are kept in fields.
class Map_X2_1 final : public CampaignMission {
public:
    explicit Map_X2_1(ScriptManager& game) : CampaignMission(game, {.objectives = missions}) {}

private:
    // These three flags make entering service a single event for each airfield. Later deliveries
    // still call the handler with a load above the threshold, and would otherwise bring another
    // free plane and more progress.
    Stored<bool> airfieldWestIsActive{*this, "airfieldWestIsActive", false};
    Stored<bool> airfieldNorthIsActive{*this, "airfieldNorthIsActive", false};
    Stored<bool> airfieldSouthIsActive{*this, "airfieldSouthIsActive", false};
    // True from the arrival of the side's first patrol until that patrol is wiped out, and true
    // again once a second patrol has been sent. The loss of a second patrol does not clear it.
    Stored<bool> northernReconnaissanceSquadIsActive{*this, "northernReconnaissanceSquadIsActive", false};
    Stored<bool> southernReconnaissanceSquadIsActive{*this, "southernReconnaissanceSquadIsActive", false};
    // The round in which the north airfield came into service and released patrol one. It goes
    // back to noRound when the second patrol is sent, so one departure brings one follower.
    Stored<int> roundOfNorthernReconnaissanceInitSpawn{*this, "roundOfNorthernReconnaissanceInitSpawn",
                                                       noRound};
    Stored<int> roundOfSouthernReconnaissanceInitSpawn{*this, "roundOfSouthernReconnaissanceInitSpawn",
                                                       noRound};
    // Opened by whichever wave trigger comes first and closed by the fifteenth plane.
    // spawnPlaneWave reads it, so a wave that is already scheduled when the limit is reached does
    // not appear.
    Handover<bool> planeWavesInProgress{*this, "planeWavesInProgress"};
    // Carries the place of contact from onContactWith to the cutscene, which may play later, when
    // the patrol has moved on or is gone.
    Handover<Tile> patrolTile{*this, "unitX", "unitY"};
    Handover<Tile> scoutTile{*this, "scoutX", "scoutY"};

    // What the enemy loses, by whatever road: destroyed, taken, or lost aboard a carrier.
    Ledger ledger{*this};
    // Members are initialised in the order of their declaration, so the ledger must stay above the
    // two counts and the squad watch that are built with it. The plane count goes by the kind of
    // plane and not by squad.
    LossCount planesShotDown{ledger, "planesShotDown", AI_ID, [](Unit unit) { return isWavePlane(unit); },
                             [this](Unit) { onPlaneShotDown(); }};
    // The five scouts that the enemy sends up, and no other plane of their kind.
    LossCount scoutsShotDown{ledger, "scoutsShotDown", AI_ID, nullptr, [this](Unit) { onScoutShotDown(); }};
    // The patrols and the plane waves, each wiped out however its last unit went. The game reports a squad
    // wiped out only where its last unit is destroyed.
    SquadWatch squadWatch{ledger, "squads", AI_ID, &isWatchedSquad,
                          [this](SquadId squad) { whenWipedOut(squad); }};

    // Start-up

    void setTriggers() override {
        ledger.setTriggers();
        host.addOnGameResumeTrigger(BY_NAME(loadValues));
        // The filter accepts any owner, so the airfield's loss ends the mission whoever holds it
        // at that moment. The eastern airfield is not in the list, since the intro gives it to the
        // enemy.
        for (const UnitId id : emptyAirfields) {
            host.addOnUnitDestroyedTrigger({anyPlayer, Units::X_BUILDING_AIRFIELD, id},
                                           BY_NAME(transitionToFail));
        }
        host.addOnUnitDestroyedTrigger({anyPlayer, Units::X_BUILDING_HQ, PLAYER_HQ_UNIT_ID},
                                       BY_NAME(transitionToFail));
        host.addOnUnitDestroyedTrigger(
            {anyPlayer, Units::N_BUILDING_TANKFACTORY, PLAYER_TANK_FACTORY_UNIT_ID},
            BY_NAME(transitionToFail));

        host.addOnTurnStartTrigger({AI_ID}, BY_NAME(onEnemyTurnStart));
        // Fires for squads of either side, despite the handler's name. The handler only asks the
        // squad watch to check, and that looks at enemy patrols and plane waves alone.
        host.addOnSquadDestroyedTrigger(anySquad, BY_NAME(onEnemySquadDestroyed));

        // The filter names no id, so deliveries to any airfield of the player reach the handlers,
        // which choose by id themselves. Two pairs listen to the same deliveries: the first pair
        // serves the hint and removes itself, the second stays for the whole mission.
        constexpr UnitFilter ownAirfield{PLAYER_ID, Units::X_BUILDING_AIRFIELD};
        host.addOnUnitSuppliedTrigger(ownAirfield, BY_NAME(onInitAirfieldSupplied));
        host.addOnUnitInstantSuppliedTrigger(ownAirfield, BY_NAME(onInitAirfieldInstantSupplied));
        host.addOnUnitSuppliedTrigger(ownAirfield, BY_NAME(onAirfieldSupplied));
        host.addOnUnitInstantSuppliedTrigger(ownAirfield, BY_NAME(onAirfieldInstantSupplied));

        host.addOnUnitSightedTrigger({AI_ID, Units::L_PLANE_SCOUT}, true, BY_NAME(onScoutPlaneSighted));
        host.addOnUnitDestroyedTrigger({AI_ID, Units::L_PLANE_SCOUT}, BY_NAME(onScoutPlaneDestroyed));
        // This fires for every enemy unit that attacks, and the sighting trigger below for every
        // enemy unit seen. onContactWith lets the others pass and removes both triggers only when
        // a patrol is involved.
        host.addOnUnitHasAttackedTrigger({AI_ID}, BY_NAME(onPatrolHasAttacked));
        host.addOnUnitSightedTrigger({AI_ID}, true, BY_NAME(onPatrolSighted));

        host.addOnTurnStartTrigger({.player = AI_ID, .round = 2}, BY_NAME(preparePlaneWaveStart));
        host.addOnUnitDestroyedTrigger({AI_ID}, BY_NAME(onEnemyPlaneDestroyed));
        watchTiles(planeWaveLine, {PLAYER_ID}, StopUnit::no, BY_NAME(onPlaneWaveStart));
        host.addOnAiCalculationTrigger(true, BY_NAME(checkWaypointsPatrolAA));
        host.addOnAiCalculationTrigger(true, BY_NAME(checkPlaneWaypoints));
    }

    void setUpBoard() override {
        host.gainGold(PLAYER_ID, 1500);
        spawnEnemyScoutPlanes();
        setAirfieldSupplies();
        // The stragglers have to be on the map before playIntro calls the strike on {5, 16}. They
        // stand beside that tile with a single point of health.
        for (const auto& [kind, tile] : stragglers) {
            host.spawnUnit(PLAYER_ID, kind, tile, noSquad).setHealth(1);
        }
    }

    void spawnEnemyScoutPlanes() {
        for (const auto& [kind, tile, squad] : enemyScoutPlanes) {
            const Unit scout = host.spawnUnit(AI_ID, kind, tile, squad);
            keepAloft(scout);
            // This count has no filter of its own, only the ids enlisted here. A scout plane
            // spawned elsewhere would not count unless it were enlisted too.
            scoutsShotDown.enlist(scout.getId());
        }
    }

    void setAirfieldSupplies() {
        for (const UnitId id : emptyAirfields) {
            if (const auto airfield = host.getUnitById(id)) airfield->setSupplyLoad(0);
        }
        // Takes the planes off sale until enablePlaneUnitsToAirfield puts them back. Both go
        // through airfieldUnits, so a plane added to that list is withheld and released without
        // further changes.
        for (const Units plane : airfieldUnits) {
            for (const UnitId id : emptyAirfields) host.removeReinforcementsFromBase(id, plane);
        }
    }

    void loadValues() override {
        balloonCheck();
        CampaignMission::loadValues();
    }

    void balloonCheck() {
        for (int id = 0; id <= 100; ++id) {
            const auto unit = host.getUnitById({id});
            if (unit && unit->getTemplateId() == Units::X_PLANE_SCOUT) keepAloft(*unit);
        }
    }

    // Intro

    void playIntro() override {
        utils.startCutscene();
        liftFog({3, 15}, 3);
        host.runAbility(AI_ID, noTemplate, noUnit, GlobalAbility::AIRSTRIKE, {5, 16}, noSquad);
        host.wait(5);
        stormTheEasternAirfield();
        const UnitId sniper = spawnAttacker(Units::L_INFANTRY_SNIPER);
        say(Text::T_CAMP_X_2_1_INTRO_FLAVOR1, 4);
        // Closes the view opened at the start of the intro, with the same tile and radius. The
        // storming of the airfield has to stay between the two calls, or the player would not see
        // it.
        restoreFog({3, 15}, 3);

        showTheEmptyAirfields();

        panTo({35, 8}, 2);
        say(Text::T_CAMP_X_2_1_INTRO_FLAVOR3, 6);
        bringUpTheSupplyColumn();
        bringUpTheEscort();
        say(Text::T_CAMP_X_2_1_INTRO_FLAVOR4, 4);
        say(Text::T_CAMP_X_2_1_INTRO_FLAVOR5, 4);
        say(Text::T_CAMP_X_2_1_INTRO_FLAVOR6, 3);
        say(Text::T_SUBTITLE_INTRO_END_1, 3);
        utils.endCutscene();

        // The sniper has stood on {1, 16} since it was spawned. It leaves before the defenders are
        // posted, because two of their rows name that tile.
        host.moveUnitEx(sniper, {1, 17});
        postTheDefenders();
    }

    // All attackers enter on the same tile, and those of the storming move off before the next one
    // appears. Unless told otherwise they join the airfield's defenders and so share the DEFEND
    // order given after the intro.
    UnitId spawnAttacker(Units kind, SquadId squad = enemySquadIds::airfieldDefenders) {
        return spawn(AI_ID, kind, {1, 16}, squad);
    }

    void stormTheEasternAirfield() {
        const UnitId flamethrower = spawnAttacker(Units::L_INFANTRY_FLAME);
        host.moveUnitEx(flamethrower, {3, 15});
        if (const auto bunker = host.getUnitAt({4, 14})) host.attackUnitEx(flamethrower, bunker->getId());

        // Spawned without a squad, so the order for the airfield's defenders does not reach this
        // unit. It walks up to the bunker and is then loaded into it.
        const UnitId bunkerCrew = spawnAttacker(Units::L_INFANTRY_MG, noSquad);
        host.moveUnitEx(bunkerCrew, {3, 14});
        host.loadUnitIntoTransporterEx(BUNKER_AIRFIELD_EAST_UNIT_ID, bunkerCrew);
        host.wait(0.2);

        const UnitId gunner = spawnAttacker(Units::L_INFANTRY_MG);
        host.moveUnitEx(gunner, {4, 16});
        host.captureUnitEx(gunner, AIRFIELD_EAST_UNIT_ID);
        host.wait(0.2);

        host.moveUnitEx(spawnAttacker(Units::L_TANK_LIGHT), {5, 16});
        host.wait(0.1);
    }

    void showTheEmptyAirfields() {
        host.displaySubtitle(Text::T_CAMP_X_2_1_INTRO_FLAVOR2);
        for (const Tile tile : emptyAirfieldTiles) {
            panTo(tile, 3);
            liftFog(tile, 1);
            host.showMarkerAt(tile);
            host.wait(2);
        }
        host.removeAllMarkers();
        // The fog returns in a second loop, so the airfields already shown stay visible while the
        // camera visits the rest.
        for (const Tile tile : emptyAirfieldTiles) restoreFog(tile, 1);
        host.dismissSubtitle();
    }

    UnitId spawnTruckAndPause(Units kind, Tile tile) {
        const UnitId truck = spawn(PLAYER_ID, kind, tile);
        host.wait(0.5);
        return truck;
    }

    void bringUpTheSupplyColumn() {
        const UnitId first = spawnTruckAndPause(Units::X_TRUCK_SUPPLY, {36, 8});
        const UnitId second = spawnTruckAndPause(Units::X_TRUCK_SUPPLY, {35, 9});
        const UnitId third = spawnTruckAndPause(Units::X_TRUCK_SUPPLY, {36, 10});
        // The three trucks leave their entry tiles here, the second one first. That frees {35, 9}
        // for the fourth truck, which moves on to {35, 10}, and then {36, 10}, {36, 8} and {35, 9}
        // for the last three vehicles.
        host.moveUnitEx(second, {33, 9});
        host.moveUnitEx(first, {34, 8});
        host.moveUnitEx(third, {34, 9});
        host.moveUnitEx(spawn(PLAYER_ID, Units::X_TRUCK_SUPPLY, {35, 9}), {35, 10});
        spawnTruckAndPause(Units::X_TRUCK_AA, {36, 10});
        spawnTruckAndPause(Units::X_TRUCK_MG, {36, 8});
        spawnTruckAndPause(Units::X_TRUCK_TRANSPORT, {35, 9});
    }

    void bringUpTheEscort() {
        // The escort enters one by one through this tile. The first three units move off to clear
        // it for the next, and the last one stays there.
        constexpr Tile gate{34, 5};
        host.moveUnitEx(spawn(PLAYER_ID, Units::X_INFANTRY_MG, gate), {33, 7});
        host.moveUnitEx(spawn(PLAYER_ID, Units::X_INFANTRY_AT, gate), {33, 6});
        host.moveUnitEx(spawn(PLAYER_ID, Units::X_TANK_MEDIUM, gate), {33, 5});
        spawn(PLAYER_ID, Units::X_INFANTRY_MG, gate);
    }

    void postTheDefenders() {
        for (const Defender& row : defenders) {
            const UnitId id = spawn(AI_ID, row.kind, row.tile, row.squad);
            if (row.isFortified) host.fortifyUnit(id, true);
        }
        // Orders go to squads and not to single units, so they are given once all the rows have
        // been spawned.
        giveOrders(defendersOrders);
    }

    void startTheMission() override {
        openMission(missionIds::RESUPPLY_AIRFIELDS);
        openMission(missionIds::PROTECT_OWN_BUILDINGS);
    }

    // The airfields. The first delivery brings a hint, and enough of them put an airfield into service.
    // What they show waits for what is on screen.

    void onInitAirfieldSupplied(Unit /*supplier*/, Unit airfield) { onInitAirfieldInstantSupplied(airfield); }

    void onInitAirfieldInstantSupplied(Unit airfield) {
        // Only a delivery that leaves at least 1 on board at one of the three empty airfields
        // counts. One to another airfield returns here and leaves both triggers in place for the
        // first that matters.
        if (!contains(emptyAirfields, airfield.getId()) || airfield.getSupplyLoad() < 1) return;
        host.removeTrigger(BY_NAME(onInitAirfieldSupplied));
        host.removeTrigger(BY_NAME(onInitAirfieldInstantSupplied));
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareFirstSupplyHint));
    }

    void prepareFirstSupplyHint() { play(BY_NAME(showFirstSupplyHint)); }

    void showFirstSupplyHint() {
        utils.disablePlayerInteraction();
        say(Text::T_CAMP_X2_1_PRIMARY1_FLAVOR1, 7);
        utils.enablePlayerInteraction();
    }

    void onAirfieldSupplied(Unit /*supplier*/, Unit airfield) { onAirfieldInstantSupplied(airfield); }

    void onAirfieldInstantSupplied(Unit airfield) {
        // The test is on the total load and not on the delivery, so several small deliveries add
        // up: 10 is too little, and 5 more make the 15 that are needed.
        if (airfield.getSupplyLoad() < AIRFIELD_CARGO * 0.5) return;

        if (airfield.getId() == airfieldWest.id && !airfieldWestIsActive) {
            putIntoService(airfieldWest, airfieldWestIsActive);
        } else if (airfield.getId() == airfieldNorth.id && !airfieldNorthIsActive) {
            putIntoService(airfieldNorth, airfieldNorthIsActive);
            // Patrol one has held its position since the first enemy turn. The round noted next
            // starts the count for patrol two: service in round 6 makes it due from round 11.
            enableMoveOrderForEnemyReconnaissanceSquad(reconnaissancePatrolOne);
            roundOfNorthernReconnaissanceInitSpawn = host.getCurrentRound();
        } else if (airfield.getId() == airfieldSouth.id && !airfieldSouthIsActive) {
            putIntoService(airfieldSouth, airfieldSouthIsActive);
            enableMoveOrderForEnemyReconnaissanceSquad(reconnaissancePatrolThree);
            roundOfSouthernReconnaissanceInitSpawn = host.getCurrentRound();
        }
    }

    void putIntoService(const Airfield& airfield, Stored<bool>& isActive) {
        isActive = true;  // first, for another delivery may arrive while the counter is on screen
        enablePlaneUnitsToAirfield(airfield.id);
        spawnPlayerAirfieldUnit(airfield);
        updateAirfieldMissionProgress();
    }

    void enablePlaneUnitsToAirfield(UnitId id) {
        if (!host.getUnitById(id)) return;
        for (const Units plane : airfieldUnits) host.addReinforcementsToBase(id, plane);
    }

    void spawnPlayerAirfieldUnit(const Airfield& airfield) {
        const Tile tile = host.getUnitAt(airfield.tile) ? airfield.alternativeTile : airfield.tile;
        spawn(PLAYER_ID, airfield.reward, tile);
    }

    // The first and second airfield show the counter, and the third accomplishes the objective
    // instead. As the objective may close the mission, it goes through accomplishDeciding.
    void updateAirfieldMissionProgress() {
        utils.incrementMissionProgress(missionIds::RESUPPLY_AIRFIELDS);
        if (progressOf(missionIds::RESUPPLY_AIRFIELDS) < AIRFIELDS_TO_RESUPPLY) {
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareAirfieldCounter));
            return;
        }
        accomplishDeciding(missionIds::RESUPPLY_AIRFIELDS);
    }

    void prepareAirfieldCounter() { play(BY_NAME(showAirfieldCounter)); }

    void showAirfieldCounter() {
        // The counter may have waited behind another scene while the last airfield came into
        // service. It is then out of date and is left out.
        if (isAccomplished(missionIds::RESUPPLY_AIRFIELDS)) return;
        utils.showMissionProgressTwoVar(progressOf(missionIds::RESUPPLY_AIRFIELDS), AIRFIELDS_TO_RESUPPLY,
                                        Text::T_CAMP_X2_1_PRIMARY1_COUNTER);
    }

    // Patrols. The first of each side waits until its airfield is in service; the second sets off at once.

    static bool isPatrol(SquadId squad) {
        return isBetween(squad, enemySquadIds::reconnaissancePatrolOne,
                         enemySquadIds::reconnaissancePatrolFour);
    }

    void onEnemyTurnStart() {
        // The first patrols arrive in the opening enemy turn and are marked as active before the
        // check below. Without the marks, both sides would look as if they had lost their first
        // patrol, and the second ones would come in round 4.
        if (host.getCurrentRound() <= 0) {
            spawnEnemyReconnaissanceSquad(reconnaissancePatrolOne);
            spawnEnemyReconnaissanceSquad(reconnaissancePatrolThree);
            northernReconnaissanceSquadIsActive = true;
            southernReconnaissanceSquadIsActive = true;
        }
        sendSecondPatrolIfDue(reconnaissancePatrolTwo, northernReconnaissanceSquadIsActive,
                              roundOfNorthernReconnaissanceInitSpawn);
        sendSecondPatrolIfDue(reconnaissancePatrolFour, southernReconnaissanceSquadIsActive,
                              roundOfSouthernReconnaissanceInitSpawn);
    }

    // It follows a first patrol that has set off, and replaces one that is lost, so it can come twice.
    // With no departure to count from, the interval runs from `noRound` and ends in round 4.
    void sendSecondPatrolIfDue(const Patrol& patrol, Stored<bool>& sideIsActive, Stored<int>& firstSetOffIn) {
        // The first patrol is still waiting, or a second one has been sent and nothing has
        // happened since: there is nothing to follow or replace.
        if (sideIsActive && firstSetOffIn == noRound) return;
        // If patrol one sets off in round 3, patrol two comes from round 3 + 5 = 8. If patrol one
        // is then lost in round 9, the side is inactive with no departure noted, the limit is -1 +
        // 5 = 4, and patrol two comes again at the next enemy turn.
        if (host.getCurrentRound() <
            firstSetOffIn + MAX_NUMBER_OF_ROUNDS_BETWEEN_ENEMY_RECONNAISSANCE_SPAWN) {
            return;
        }
        spawnEnemyReconnaissanceSquad(patrol);
        enableMoveOrderForEnemyReconnaissanceSquad(patrol);
        sideIsActive = true;
        // Closes this departure. Without it the condition above would hold in each later enemy
        // turn and bring a new patrol every time.
        firstSetOffIn = noRound;
    }

    void spawnEnemyReconnaissanceSquad(const Patrol& patrol) {
        spawnAll(AI_ID, patrol.squad, patrol.units);
        // Tells the watch that the squad is on the map, so that its loss can be noticed. Whatever
        // spawns a watched squad should do this straight after the spawn.
        squadWatch.hasCome(patrol.squad);
        order(patrol.squad, AiOrder::DEFEND, patrol.units[0].tile, 2);
    }

    void enableMoveOrderForEnemyReconnaissanceSquad(const Patrol& patrol) {
        // The DEFEND order from the spawn is still in force and has to go before the march is
        // ordered. This also applies to a second patrol, which is spawned and released in one go.
        host.removeAllOrders(patrol.squad);
        order(patrol.squad, AiOrder::MOVE, patrol.orderTile, 3, {FLAG_HOLD_FIRE, FLAG_STACK_TOGETHER});
    }

    void checkWaypointsPatrolAA(SquadId squad, const CurrentOrder&, const SquadOrders& orders) {
        if (squad == enemySquadIds::patrolAA) utils.checkWaypoints(squad, orders, AApatrolTiles);
    }

    void onPatrolSighted(Unit /*seer*/, Unit sighted) { onContactWith(sighted); }

    void onPatrolHasAttacked(const Attack& attack) { onContactWith(attack.attacker); }

    void onContactWith(Unit enemy) {
        // The check comes before the triggers are removed. In the reverse order, the sight of a
        // scout or a defender would use up the only patrol cutscene.
        if (!isPatrol(enemy.getSquadId())) return;
        patrolTile = enemy.getTile();
        host.removeTrigger(BY_NAME(onPatrolSighted));
        host.removeTrigger(BY_NAME(onPatrolHasAttacked));
        host.runForPlayer(PLAYER_ID, BY_NAME(preparePatrolCutscene));
    }

    void preparePatrolCutscene() { play(BY_NAME(playPatrolCutscene)); }

    void playPatrolCutscene() {
        utils.startCutscene();
        panTo(patrolTile, 2);
        host.wait(1);
        say(Text::T_CAMP_X2_1_PRIMARY3_FLAVOR1, 4);
        say(Text::T_CAMP_X2_1_PRIMARY3_FLAVOR2, 4);
        say(Text::T_CAMP_X2_1_PRIMARY3_FLAVOR3, 4);
        say(Text::T_CAMP_X2_1_PRIMARY3_FLAVOR4, 3);
        utils.endCutscene();
        // The cutscene has already ended, so the player is held back separately while the new
        // objective is shown.
        utils.disablePlayerInteraction();
        openMissionWithPause(missionIds::DESTROY_ENEMY_PATROLS);
        utils.enablePlayerInteraction();
    }

    // Patrols and plane waves wiped out

    static bool isPlaneWave(SquadId squad) {
        return isBetween(squad, enemySquadIds::planeWave1, enemySquadIds::planeWave5);
    }

    static bool isWatchedSquad(SquadId squad) { return isPatrol(squad) || isPlaneWave(squad); }

    // The game's own report of a wipe-out comes after the loss that has counted it.
    void onEnemySquadDestroyed() { squadWatch.check(); }

    void whenWipedOut(SquadId squad) {
        if (isPatrol(squad)) onPatrolDestroyed(squad);
        if (isPlaneWave(squad)) scheduleNewWave();
    }

    void onPatrolDestroyed(SquadId squad) {
        // Only the loss of a first patrol frees its side for a replacement. This stands before the
        // check for the finished objective, so the enemy's schedule goes on even when the loss no
        // longer counts.
        if (squad == enemySquadIds::reconnaissancePatrolOne) northernReconnaissanceSquadIsActive = false;
        if (squad == enemySquadIds::reconnaissancePatrolThree) southernReconnaissanceSquadIsActive = false;

        // A second patrol that comes twice counts twice, but not once the objective is done.
        if (isAccomplished(missionIds::DESTROY_ENEMY_PATROLS)) return;
        utils.incrementMissionProgress(missionIds::DESTROY_ENEMY_PATROLS);
        if (progressOf(missionIds::DESTROY_ENEMY_PATROLS) < ENEMY_RECONNAISSANCE_SQUADS_TO_DESTROY) {
            host.runForPlayer(PLAYER_ID, BY_NAME(preparePatrolCounter));
            return;
        }
        accomplishDeciding(missionIds::DESTROY_ENEMY_PATROLS);
    }

    void preparePatrolCounter() { play(BY_NAME(showPatrolCounter)); }

    void showPatrolCounter() {
        if (isAccomplished(missionIds::DESTROY_ENEMY_PATROLS)) return;
        utils.showMissionProgress(progressOf(missionIds::DESTROY_ENEMY_PATROLS),
                                  Text::T_CAMP_X2_1_PRIMARY3_COUNTER);
    }

    // Scouts. They count from the start, and the first one seen opens the objective. What they show waits
    // for what is on screen, and the scout seen is shown where it was seen.

    void onScoutPlaneSighted(Unit /*seer*/, Unit scout) {
        // Removed at the first sighting, so the cutscene is prepared once however many scouts are
        // seen later.
        host.removeTrigger(BY_NAME(onScoutPlaneSighted));
        scoutTile = scout.getTile();
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareScoutCutscene));
    }

    void prepareScoutCutscene() { play(BY_NAME(playScoutCutscene)); }

    void playScoutCutscene() {
        utils.startCutscene();
        panTo(scoutTile, 2);
        say(Text::T_CAMP_X2_1_SECONDARY1_FLAVOR1, 3);
        // Those shot down before any was seen may have done it already.
        if (!isAccomplished(missionIds::DESTROY_SCOUTS)) say(Text::T_CAMP_X2_1_SECONDARY1_FLAVOR2, 4);
        utils.endCutscene();
        openMissionWithPause(missionIds::DESTROY_SCOUTS);
    }

    // A saved game may hold this registration; the ledger counts the scouts.
    void onScoutPlaneDestroyed() {}

    void onScoutShotDown() {
        const int shotDown = scoutsShotDown.lostSoFar();
        // Trace of the five scouts: losses 1 to 3 raise the progress and show the counter, loss 4
        // raises it and accomplishes the objective, and loss 5 returns here.
        if (shotDown > ENEMY_SCOUTS_TO_DESTROY) return;
        utils.incrementMissionProgress(missionIds::DESTROY_SCOUTS);
        if (shotDown < ENEMY_SCOUTS_TO_DESTROY) {
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareScoutCounter));
            return;
        }
        host.removeTrigger(BY_NAME(onScoutPlaneDestroyed));
        accomplishInPlay({missionIds::DESTROY_SCOUTS});
    }

    void prepareScoutCounter() { play(BY_NAME(showScoutCounter)); }

    void showScoutCounter() {
        if (isAccomplished(missionIds::DESTROY_SCOUTS)) return;
        utils.showMissionProgress(progressOf(missionIds::DESTROY_SCOUTS),
                                  Text::T_CAMP_X2_1_SECONDARY1_COUNTER);
    }

    // Plane waves. One comes in round 2, and one more if the player has reached column 25 before that.
    // Each lost wave brings the next, until the enemy has run out of planes.

    void onPlaneWaveStart() {
        // Removes only its own trigger. The one for round 2 stays, so an early crossing does not
        // replace the regular wave.
        host.removeTrigger(BY_NAME(onPlaneWaveStart));
        host.runForPlayer(AI_ID, BY_NAME(spawnPlaneWave));
        planeWavesInProgress = true;
    }

    void preparePlaneWaveStart() {
        host.removeTrigger(BY_NAME(preparePlaneWaveStart));
        // From round 2 on, crossing the line no longer calls a wave.
        host.removeTrigger(BY_NAME(onPlaneWaveStart));
        planeWavesInProgress = true;
        host.runForPlayer(AI_ID, BY_NAME(spawnNewWave));
    }

    // Called once for each wave that is wiped out, so the number of waves under way stays the
    // same: two waves that run side by side are replaced separately.
    void scheduleNewWave() {
        host.addOnTurnStartTrigger(turnIn(PLANE_WAVE_RESPAWN_INTERVAL, AI_ID), BY_NAME(spawnNewWave));
    }

    void spawnNewWave() {
        // The objective is accomplished only together with the victory, so this stops the waves
        // once the mission is won. The limit on planes is checked separately in spawnPlaneWave.
        if (!isAccomplished(missionIds::PROTECT_OWN_BUILDINGS)) spawnPlaneWave();
    }

    void spawnPlaneWave() {
        // When the fifteenth plane is also the last of its wave, its wipe-out can still schedule
        // another. That call ends here, because the flag is down by then.
        if (!planeWavesInProgress) return;
        const PlaneWave& wave = drawFrom(planeWaves, 0);
        spawnAll(AI_ID, wave.squad, wave.planes);
        squadWatch.hasCome(wave.squad);
        order(wave.squad, AiOrder::ATTACK, noTarget, 3,
              {FLAG_STACK_TOGETHER, FLAG_KILL_ALL_AT_WAY, FLAG_SEARCH_AREA_AFTER_ATTACK});
    }

    void checkPlaneWaypoints(SquadId squad, const CurrentOrder&, const SquadOrders& orders) {
        // The computer plans for each squad that has units: one that came otherwise is known from now on.
        if (isWatchedSquad(squad)) squadWatch.hasCome(squad);
        for (const PlaneWave& wave : planeWaves) {
            if (wave.squad == squad) utils.checkWaypoints(squad, orders, wave.waypoints);
        }
    }

    // Light, heavy, bomber and transport planes; not the scouts.
    static bool isWavePlane(Unit unit) {
        // Relies on the order of the unit kinds: the four wave planes must lie next to each other,
        // with the scout outside the range.
        return isBetween(unit.getTemplateId(), Units::L_PLANE_LIGHT, Units::L_PLANE_TRANSPORT);
    }

    // A saved game may hold this registration; the ledger counts the planes.
    void onEnemyPlaneDestroyed() {}

    void onPlaneShotDown() {
        const int shotDown = planesShotDown.lostSoFar();
        if (shotDown > MAX_NUMBER_OF_PLANES_TO_DESTROY) return;
        utils.incrementMissionProgress(missionIds::PROTECT_OWN_BUILDINGS);
        // Planes 1 to 14 only raise the progress. The fifteenth goes on to end the waves, and from
        // the sixteenth on the count is ignored above.
        if (shotDown < MAX_NUMBER_OF_PLANES_TO_DESTROY) return;
        host.removeTrigger(BY_NAME(onEnemyPlaneDestroyed));
        planeWavesInProgress = false;
        checkForVictory();
    }

    // Victory

    // The victory is decided the moment the airfields and the patrols are done, and the buildings with it: a
    // building lost after that loses nothing.

    bool isWonWith(std::optional<MissionId> closing) const {
        return std::ranges::all_of(victoryObjectives,
                                   [&](MissionId id) { return id == closing || isAccomplished(id); });
    }

    void accomplishDeciding(MissionId id) {
        // decideVictory stands last, so it is asked only when the mission is undecided and this
        // objective completes the set. With the airfields done and two of four patrols lost, the
        // airfields are accomplished alone; the fourth patrol then closes its own objective and
        // PROTECT_OWN_BUILDINGS with it.
        if (isDecided() || !isWonWith(id) || !decideVictory()) return accomplishInPlay({id});
        accomplishInPlay({id, missionIds::PROTECT_OWN_BUILDINGS});
        queueVictory();
    }

    // With the fifteenth plane, which closes nothing itself.
    void checkForVictory() {
        if (isDecided() || !isWonWith(std::nullopt) || !decideVictory()) return;
        accomplishInPlay({missionIds::PROTECT_OWN_BUILDINGS});
        queueVictory();
    }

    // Holds only the closing dialogue. The objectives are accomplished before the victory is
    // queued, so nothing here affects the result.
    void playVictory() override {
        utils.startCutscene();
        say(Text::T_CAMP_X2_1_VICTORY_FLAVOR1, 3);
        say(Text::T_CAMP_X2_1_VICTORY_FLAVOR2, 7);
        say(Text::T_CAMP_X2_1_VICTORY_FLAVOR3, 3);
        utils.endCutscene();
    }
};

}  // namespace

DEFINE_MAP(Map_X2_1)

}  // namespace missions
