// Escort the captured railway gun to the east border, and take or destroy the six buildings on the way.
// The mission is lost with the gun.
#include <algorithm>

#include "foundation/mission_framework.h"
#include "mechanisms/Ledger.h"
#include "mechanisms/ReloadRhythm.h"

namespace missions {
namespace {

// Objectives

namespace missionIds {
constexpr MissionId captureDestroyBuildings{1};
constexpr MissionId reachEastBorder{2};  // its progress counts the crossings of the alarm line
constexpr MissionId captureBridge{3};
constexpr MissionId defGustav{4};
}  // namespace missionIds

constexpr MissionRow missions[] = {
    {missionIds::captureDestroyBuildings, primary, Text::T_CAMP_L3_3_PRIMARY1, 125},
    {missionIds::reachEastBorder, primary, Text::T_CAMP_L3_3_PRIMARY2, 100},
    {missionIds::defGustav, primary, Text::T_CAMP_L3_3_PRIMARY3, 75},
    {missionIds::captureBridge, secondary, Text::T_CAMP_L3_3_SECONDARY1, 50},
};

constexpr int buildingsToTake = 6;
constexpr int crossingsForPlaneWaves = 2;
constexpr int planeWaveRespawnInterval = 3;  // rounds
constexpr double repairAttackHealth = 300;   // a repair that gets no further draws an attack

// The map's own units

constexpr UnitId railBridge{0};
constexpr UnitId northernOutpost{2}, southernOutpost{7};
constexpr UnitId northernAirfield{6}, southernAirfield{3};
constexpr UnitId northernFactory{5}, southernFactory{4};
constexpr UnitId bridgeArtillery{41};
constexpr UnitId enemyTransporter{53};
constexpr UnitId forestAmbushers[] = {{30}, {31}, {32}, {33}};

constexpr UnitId camouflagedUnits[] = {{14}, {16}, {17}, {18}, {19}, {20}, {21}, {22}, {23}, {24},
                                       {25}, {26}, {29}, {30}, {31}, {32}, {33}, {37}, {39}, {40},
                                       {41}, {44}, {45}, {48}, {49}, {50}, {51}, {52}, {58}, {59}};
constexpr UnitId fortifiedUnits[] = {{8}, {9}, {10}, {11}, {12}, {13}, {38}};

constexpr Units buildingKinds[] = {Units::X_BUILDING_HQ, Units::X_BUILDING_AIRFIELD,
                                   Units::N_BUILDING_TANKFACTORY};
constexpr UnitId buildings[] = {northernOutpost, southernAirfield, southernFactory,
                                northernFactory, northernAirfield, southernOutpost};

bool isBuilding(Unit unit) { return std::ranges::count(buildingKinds, unit.getTemplateId()) > 0; }

// The railway, from west to east

constexpr Tile gustavStart{2, 11};
constexpr Tile roadblock{6, 11};
constexpr Tile railBridgeTile{11, 11};
constexpr Tile forestEdge{19, 11};
constexpr Tile eastBorder{27, 11};

// Crossing this line brings the plane waves.
constexpr TileArea alarmLine{{13, 1}, {13, 21}};

constexpr Tile southernBridgeTile{12, 3};
constexpr TileArea southernBridgeArea{{10, 1}, {16, 6}};
constexpr TileArea southernBridgeBorders[] = {{{9, 1}, {9, 5}}, {{16, 1}, {16, 5}}, {{10, 6}, {16, 6}}};

// The player's forces

constexpr SquadId escort{0};

// The enemy's forces

namespace enemySquadIds {
constexpr SquadId firstAmbush{1};
[[maybe_unused]] constexpr SquadId engineer{2};
constexpr SquadId firstPlaneAttack{3}, secondPlaneAttack{4}, thirdPlaneAttack{5}, fourthPlaneAttack{6};
constexpr SquadId airAttacker{7};
constexpr SquadId northernOutpostDefenders{8}, southernAirfieldDefenders{9}, northernFactoryDefenders{10};
constexpr SquadId northernMortar{11}, cityDefenders{12}, southernMGSquad{13};
constexpr SquadId southernFactoryDefenders{14}, southernOutpostDefenders{15}, southernSniperSquad{16};
constexpr SquadId northernAirfieldDefenders{17}, northernArtillerySquad{18};
constexpr SquadId finalBlock{19}, forestAmbush{20}, MGNest{21}, brideArtillery{22}, repairAttackers{23};
}  // namespace enemySquadIds

struct Garrison {
    SquadId squad;
    UnitId building;
};

constexpr Garrison garrisons[] = {
    {enemySquadIds::northernOutpostDefenders, northernOutpost},
    {enemySquadIds::southernAirfieldDefenders, southernAirfield},
    {enemySquadIds::northernFactoryDefenders, northernFactory},
    {enemySquadIds::southernFactoryDefenders, southernFactory},
    {enemySquadIds::southernOutpostDefenders, southernOutpost},
    {enemySquadIds::northernAirfieldDefenders, northernAirfield},
};

constexpr OrderRow defendOrders[] = {
    {enemySquadIds::northernMortar, AiOrder::DEFEND, {17, 17}, 1},
    {enemySquadIds::cityDefenders, AiOrder::DEFEND, {16, 11}, 2},
    {enemySquadIds::southernMGSquad, AiOrder::DEFEND, {17, 4}, 1},
    {enemySquadIds::southernSniperSquad, AiOrder::DEFEND, {24, 5}, 1},
    {enemySquadIds::northernArtillerySquad, AiOrder::DEFEND, {25, 18}, 2},
    {enemySquadIds::finalBlock, AiOrder::DEFEND, eastBorder, 1},
    {enemySquadIds::MGNest, AiOrder::DEFEND, {11, 4}, 1},
    {enemySquadIds::brideArtillery, AiOrder::DEFEND, {14, 11}, 6},
};

// One plane for even rounds, and one for odd ones
constexpr Units planeWaveUnits[] = {Units::X_PLANE_BOMBER, Units::X_PLANE_LIGHT};
constexpr Tile airfieldTile[] = {{27, 18}, {27, 19}};
constexpr Tile waypointTablePlane[] = {{26, 4}, {18, 3}, {16, 18}, {8, 11}, {10, 3}, {22, 1}, {25, 8}};

// The balloon's countdown drops to 0 at the enemy's turn starts, and the one after that sends it up.
constexpr int blimpDue = 0, blimpAloft = -1, blimpLost = 2;

class Map_L3_3 final : public CampaignMission {
public:
    explicit Map_L3_3(ScriptManager& game)
        : CampaignMission(game, {.objectives = missions, .templateToProtect = Units::X_ARTILLERY_GUSTAF}) {}

private:
    Stored<int> blimp{*this, "blimp", blimpDue};
    Stored<int> alarmLineCrossings{*this, "alarmLineCrossings", 0};
    Handover<UnitId> gustavId{*this, "gustavId"};
    // Each bridge's cutscene brings the camera back to where its own event was.
    Handover<Tile> returnTile{*this, "tileX", "tileY"};
    Handover<Tile> southernReturnTile{*this, "southernBridgeTileX", "southernBridgeTileY"};
    ReloadRhythm reloadRhythm{*this, "gustavAttacked", [this] { return gustavId.get(); }};

    Ledger ledger{*this};
    // The gun is lost however it leaves the player: destroyed, taken, or with whatever carried it.
    LossCount gunLost{ledger, "gustavLost", PLAYER_ID,
                      [](Unit unit) { return unit.getTemplateId() == Units::X_ARTILLERY_GUSTAF; },
                      [this](Unit) { transitionToFail(); }};
    // A building counts while it is out of the enemy's hands, taken or destroyed: one that he takes back has
    // to be taken again.
    HoldCount enemyBuildings{ledger,
                             "enemyBuildings",
                             AI_ID,
                             isBuilding,
                             [this](Unit) { buildingRetaken(); },
                             [this](Unit) { buildingLost(); }};
    // Each plane squad that is gone, by whatever road, sends the next one.
    LossCount firstPlanesLost{
        ledger, "firstPlanesLost", AI_ID, {}, [this](Unit) { planeLost(enemySquadIds::firstPlaneAttack); }};
    LossCount secondPlanesLost{
        ledger, "secondPlanesLost", AI_ID, {}, [this](Unit) { planeLost(enemySquadIds::secondPlaneAttack); }};
    LossCount thirdPlanesLost{
        ledger, "thirdPlanesLost", AI_ID, {}, [this](Unit) { planeLost(enemySquadIds::thirdPlaneAttack); }};
    LossCount wavePlanesLost{
        ledger, "wavePlanesLost", AI_ID, {}, [this](Unit) { planeLost(enemySquadIds::airAttacker); }};
    LossCount blimpsLost{ledger, "blimpsLost", AI_ID,
                         [](Unit unit) { return unit.getTemplateId() == Units::X_PLANE_SCOUT; },
                         [this](Unit) { blimp = blimpLost; }};

    // Start-up

    void setTriggers() override {
        ledger.setTriggers();
        host.addOnUnitHasAttackedTrigger({AI_ID, Units::X_ARTILLERY_GUSTAF}, BY_NAME(showAttackedWarning));
        host.addOnUnitDestroyedTrigger({PLAYER_ID, Units::X_ARTILLERY_GUSTAF}, BY_NAME(transitionToFail));

        host.addOnAiCalculationTrigger(true, BY_NAME(checkWaypoints));
        host.addOnSquadDestroyedTrigger(anySquad, BY_NAME(planeSquadDestroyed));
        watchTiles(alarmLine, {PLAYER_ID}, StopUnit::no, BY_NAME(triggerPlaneWaves));

        for (const Units kind : buildingKinds) {
            host.addOnUnitCapturedTrigger({PLAYER_ID, kind}, BY_NAME(buildingCapturedDestroyed));
            host.addOnUnitDestroyedTrigger({AI_ID, kind}, BY_NAME(buildingCapturedDestroyed));
        }
        constexpr UnitFilter gun{anyPlayer, Units::X_ARTILLERY_GUSTAF};
        host.addOnEnterTileTrigger(railBridgeTile, gun, StopUnit::yes,
                                   BY_NAME(startBuildingsMissionCutscene));
        host.addOnEnterTileTrigger(eastBorder, gun, StopUnit::yes, BY_NAME(gustavReachedEastBorder));

        host.addOnTurnStartTrigger({AI_ID}, BY_NAME(onEnmeyTurnStart));
        host.addOnUnitDestroyedTrigger({AI_ID, Units::X_PLANE_SCOUT}, BY_NAME(onBlimpDestroyed));

        host.addOnUnitSightedTrigger({anyPlayer, Units::N_BRIDGE_RAIL}, true,
                                     BY_NAME(destroyedBridgeSighted));
        setSouthernBridgeTriggers();
        host.addOnBridgeRepairTrigger({anyPlayer, Units::N_BRIDGE_RAIL}, BY_NAME(railBridgeRepaired));
        setForestTriggers();
    }

    void setSouthernBridgeTriggers() {
        const TriggerName nearby = BY_NAME(nearSouthernBridge);
        for (const TileArea& border : southernBridgeBorders) {
            watchTiles(border, {PLAYER_ID}, StopUnit::yes, BY_NAME(nearSouthernBridge));
        }
        host.addOnDropUnitTrigger(anyAbility, PLAYER_ID, BY_NAME(gaNearSouthernBridge), nearby);
        host.addOnSpawnUnitTrigger(GlobalAbility::BLIMB, PLAYER_ID, BY_NAME(gaNearSouthernBridge), nearby);

        constexpr UnitFilter bridge{anyPlayer, Units::N_BRIDGE_M};
        host.addOnUnitCapturedTrigger(bridge, BY_NAME(southernBridgeCaptured));
        host.addOnBridgeRepairTrigger(bridge, BY_NAME(southernBridgeRepaired),
                                      BY_NAME(southernBridgeCaptured));
    }

    void setForestTriggers() {
        for (const UnitId id : forestAmbushers) {
            host.addOnUnitHasAttackedTrigger({.player = PLAYER_ID, .unitId = id}, BY_NAME(forestAmbush));
        }
        host.addOnEnterTileTrigger(forestEdge, {PLAYER_ID}, StopUnit::no, BY_NAME(forestAmbush));
        host.addOnUnitSightedTrigger({PLAYER_ID}, false, BY_NAME(forestAmbushSighted), BY_NAME(forestAmbush));
    }

    void setUpBoard() override {
        enemyBuildings.takeStock(buildings);
        firstPlanesLost.enlistSquad(enemySquadIds::firstPlaneAttack);
        secondPlanesLost.enlistSquad(enemySquadIds::secondPlaneAttack);
        thirdPlanesLost.enlistSquad(enemySquadIds::thirdPlaneAttack);
        reloadRhythm.reset();
        utils.camouflageSquad(camouflagedUnits);
        fortifyAll(fortifiedUnits);
        host.setInstantDestroyed(railBridge, true);
        lockMovement(bridgeArtillery);
        host.gainGold(PLAYER_ID, 1500);
    }

    // These name the gun, so they have to wait until the intro has brought it.
    void addAiOrders() {
        for (const Garrison& garrison : garrisons) {
            order(garrison.squad, AiOrder::DEFEND, garrison.building, 2);
            attackGustav(garrison.squad, 3, {FLAG_KILL_ALL_AT_WAY});
        }
        order(enemySquadIds::firstPlaneAttack, AiOrder::ATTACK, {4, 11}, 2);
        attackGustav(enemySquadIds::firstPlaneAttack, 1);
        attackGustav(enemySquadIds::firstAmbush, 1);
        giveOrders(defendOrders);
    }

    void attackGustav(SquadId squad, int radius, OrderFlags flags = {}) {
        order(squad, AiOrder::ATTACK, gustavId.get(), radius, flags);
    }

    // Intro

    void playIntro() override {
        utils.startCutscene();
        say(Text::T_CAMP_L3_3_INTRO_FLAVOR1, 5);

        host.displaySubtitle(Text::T_CAMP_L3_3_INTRO_FLAVOR2);
        startPanTo({3, 11}, 4, 1);
        bringTheEscort();
        bringTheGun();
        host.wait(4);
        utils.hideDialogue();
        say(Text::T_CAMP_L3_3_INTRO_FLAVOR3, 4);

        host.displaySubtitle(Text::T_CAMP_L3_3_INTRO_FLAVOR4);
        panTo({5, 11}, 1.5, 1);
        blockTheTrack();
        host.wait(3);
        utils.hideDialogue();

        host.displaySubtitle(Text::T_CAMP_L3_3_INTRO_FLAVOR5);
        utils.antiRush();
        panTo({4, 11}, 4);
        utils.antiRush();
        utils.hideDialogue();
        utils.endCutscene();
    }

    void bringTheEscort() {
        const UnitId firstTruck = spawnTroopTruck({1, 12});
        host.moveUnitEx(firstTruck, {2, 12});
        const UnitId secondTruck = spawnTroopTruck({1, 10});
        host.moveUnitEx(secondTruck, {3, 10});
        host.moveUnitEx(firstTruck, {3, 12});
        const UnitId engineer = spawn(PLAYER_ID, Units::L_INFANTRY_ENGINEER, {0, 12}, escort);
        host.moveUnitEx(engineer, {1, 12});
    }

    UnitId spawnTroopTruck(Tile tile) {
        // Infantry that is put on the truck's tile boards it.
        const Unit truck = host.spawnUnitWithTransporter(PLAYER_ID, Units::L_TRUCK_TRANSPORT,
                                                         Units::L_INFANTRY_AT, tile, escort);
        spawn(PLAYER_ID, Units::L_INFANTRY_MG, tile);
        spawn(PLAYER_ID, Units::L_INFANTRY_MG, tile);
        return truck.getId();
    }

    void bringTheGun() {
        const Unit gun = host.spawnUnit(PLAYER_ID, Units::X_ARTILLERY_GUSTAF, {0, 11}, noSquad);
        host.rotateUnit(gun.getId(), FaceDirection::EAST);
        gustavId = gun.getId();
        gun.setAllowCounterAttack(false);
        addAiOrders();
        host.moveUnitEx(gun.getId(), gustavStart);
    }

    void blockTheTrack() {
        host.moveUnitEx(enemyTransporter, roadblock);
        const UnitId gunner = spawn(AI_ID, Units::X_INFANTRY_AT, {6, 12}, enemySquadIds::firstAmbush);
        host.fortifyUnit(gunner, true);
        if (const auto truck = host.getUnitById(enemyTransporter)) {
            if (const auto passenger = truck->getLoadedUnitAt(0)) {
                host.unloadUnitFromTransporterEx(enemyTransporter, passenger->getId(), {6, 10});
                host.fortifyUnit(passenger->getId(), true);
            }
            constexpr int armed = 1;
            host.transformUnit(enemyTransporter, truck->getTile(), armed, Wait::no);
        }
        order(enemySquadIds::firstAmbush, AiOrder::DEFEND, roadblock, 1);
    }

    void startTheMission() override {
        host.addOnGameResumeTrigger(BY_NAME(loadValues));
        reloadRhythm.watchAttacksBy(PLAYER_ID);
        reloadRhythm.reloadInTurnsOf(PLAYER_ID);
        // The gun arrives unloaded.
        utils.setAttacksPerTurn(gustavId, 0);

        // Their popups are seen before whatever the first events bring.
        openMissionsWithPause({missionIds::captureDestroyBuildings, missionIds::defGustav});
        utils.setMissionProgress(missionIds::captureDestroyBuildings, 0, buildingsToTake);
        utils.setMissionProgress(missionIds::reachEastBorder, 0, -1);
    }

    // The six buildings

    // The objective's own registrations stand, for a saved game calls them; the ledger does the counting.
    void buildingCapturedDestroyed() {}

    void buildingLost() {
        if (isClosed(missionIds::captureDestroyBuildings)) return;
        utils.incrementMissionProgress(missionIds::captureDestroyBuildings);
        if (progressOf(missionIds::captureDestroyBuildings) < buildingsToTake) {
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareBuildingMissionProgress));
            return;
        }
        buildingsDone();
    }

    void buildingRetaken() {
        if (!isClosed(missionIds::captureDestroyBuildings)) {
            utils.decrementMissionProgress(missionIds::captureDestroyBuildings);
        }
    }

    // The sixth building closes the objective in whichever turn it falls.
    void buildingsDone() {
        host.removeTrigger(BY_NAME(buildingCapturedDestroyed));
        if (isAccomplished(missionIds::reachEastBorder)) {
            if (decideVictory()) winWithTheGun(missionIds::captureDestroyBuildings);
            return;
        }
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareBuildingsDone));
        accomplishInPlay({missionIds::captureDestroyBuildings});
    }

    void prepareBuildingMissionProgress() { play(BY_NAME(showBuildingMissionProgress)); }

    void showBuildingMissionProgress() {
        // A count that was overtaken by the sixth building has nothing left to show.
        if (isClosed(missionIds::captureDestroyBuildings)) return;
        utils.showMissionProgress(progressOf(missionIds::captureDestroyBuildings),
                                  Text::T_CAMP_L3_3_PRIMARY1_COUNTER);
    }

    void prepareBuildingsDone() { play(BY_NAME(showBuildingsDone)); }

    void showBuildingsDone() {
        // As after the objective's own popup, the player may act while the line is up.
        utils.enablePlayerInteraction();
        say(Text::T_CAMP_L3_3_PRIMARY1_FLAVOR1, 4);
        buildingsMissionCutscene();
    }

    // The rail bridge, which has to be rebuilt

    void destroyedBridgeSighted(Unit seer) {
        if (seer.getPlayerId() != PLAYER_ID) return;
        host.removeTrigger(BY_NAME(destroyedBridgeSighted));
        host.removeTrigger(BY_NAME(nearSouthernBridge));
        returnTile = seer.getTile();
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareRailBridgeCutscene));
    }

    void prepareRailBridgeCutscene() { play(BY_NAME(startRailBridgeCutscene)); }

    void startRailBridgeCutscene() {
        utils.startCutscene();
        panTo(railBridgeTile, 2, 1);
        host.displaySubtitle(Text::T_CAMP_L3_3_PRIMARY2_FLAVOR1);
        liftFog(railBridgeTile, 1);
        host.wait(4);
        restoreFog(railBridgeTile, 1);
        utils.hideDialogue();
        if (isNotStarted(missionIds::captureBridge)) showTheWayRound();
        utils.endCutscene();
        openMissionWithPause(missionIds::captureBridge);
    }

    void showTheWayRound() {
        host.displaySubtitle(Text::T_CAMP_L3_3_PRIMARY2_FLAVOR2);
        panTo(southernBridgeTile, 3, 1);
        utils.markUnit(southernBridgeTile, 1, 3, MarkerSize::large);
        panTo(returnTile, 2);
        utils.hideDialogue();
    }

    void railBridgeRepaired(Unit repairer, Unit bridge) {
        if (bridge.getHealth() >= bridgeMaxHp) {
            host.removeTrigger(BY_NAME(railBridgeRepaired));
            host.removeTrigger(BY_NAME(onEnmeyTurnStart));
            host.removeTrigger(BY_NAME(onBlimpDestroyed));
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareRailBridgeRepaired));
        } else if (bridge.getHealth() <= repairAttackHealth) {
            order(enemySquadIds::repairAttackers, AiOrder::ATTACK, repairer.getId(), 2);
            attackGustav(enemySquadIds::repairAttackers, 3, {FLAG_KILL_ALL_AT_WAY});
        }
    }

    void prepareRailBridgeRepaired() { play(BY_NAME(showRailBridgeRepaired)); }

    void showRailBridgeRepaired() { say(Text::T_CAMP_L3_3_PRIMARY2_FLAVOR3, 3); }

    // The enemy's balloon, which watches the rail bridge until it is whole

    void onEnmeyTurnStart() {
        if (blimp == blimpDue && !isOwnedBy(railBridge, AI_ID)) {
            host.runAbility(AI_ID, Units::X_PLANE_SCOUT, noUnit, GlobalAbility::BLIMB, {10, 13}, noSquad);
            blimp = blimpAloft;
        } else if (blimp > blimpDue) {
            --blimp;
        }
    }

    // The ledger hears every road by which a balloon is lost.
    void onBlimpDestroyed() {}

    // The southern bridge

    void gaNearSouthernBridge(Tile /*target*/, Tile landing) {
        if (southernBridgeArea.contains(landing)) nearSouthernBridge(landing);
    }

    void nearSouthernBridge(Tile tile) {
        host.removeTrigger(BY_NAME(nearSouthernBridge));
        // Once the mission is decided, nothing more is shown.
        if (isDecided()) return;
        southernReturnTile = tile;
        play(BY_NAME(nearSouthernBridgeCutscene));
    }

    void nearSouthernBridgeCutscene() {
        utils.startCutscene();
        host.displaySubtitle(Text::T_CAMP_L3_3_SECONDARY1_FLAVOR1);
        panTo(southernBridgeTile, 1, 1);
        liftFog(southernBridgeTile, 1);
        host.showMarkerAt(southernBridgeTile, MarkerFlags{true, true});
        host.wait(5);
        host.removeAllMarkers();
        restoreFog(southernBridgeTile, 1);
        panTo(southernReturnTile, 1);
        utils.hideDialogue();
        utils.endCutscene();
        openMissionWithPause(missionIds::captureBridge);
    }

    // The southern bridge is done once it is taken, or mended whole, by either side.
    void southernBridgeCaptured() {
        host.removeTrigger(BY_NAME(southernBridgeCaptured));
        accomplishInPlay({missionIds::captureBridge});
    }

    void southernBridgeRepaired(Unit /*repairer*/, Unit bridge) {
        if (bridge.getHealth() >= bridgeMaxHp) southernBridgeCaptured();
    }

    // Planes. Four squads attack one after the other, and the northern airfield sends waves until it falls.

    // The ledger hears each squad's last plane go, by whatever road; the game's report of a squad wiped out
    // adds nothing to it.
    void planeSquadDestroyed() {}

    void planeLost(SquadId squad) {
        using namespace enemySquadIds;
        if (host.getSquadUnits(squad).count() > 0) return;
        if (squad == firstPlaneAttack) launchPlanes(secondPlaneAttack);
        if (squad == secondPlaneAttack) launchPlanes(thirdPlaneAttack);
        if (squad == thirdPlaneAttack) launchPlanes(fourthPlaneAttack);
        if (squad == airAttacker) schedulePlaneWave();
    }

    void launchPlanes(SquadId squad) {
        attackGustav(squad, 1, {FLAG_KILL_ALL_AT_WAY});
        order(squad, AiOrder::ATTACK, gustavStart, 1, {FLAG_KILL_ALL_AT_WAY});
        order(squad, AiOrder::ATTACK, eastBorder, 1, {FLAG_KILL_ALL_AT_WAY});
    }

    // The border's objective shows the crossings while it is under way; once it is closed they go on being
    // counted, for the waves, without it.
    void triggerPlaneWaves(Tile, PlayerId, Units kind) {
        if (kind != Units::X_ARTILLERY_GUSTAF) {
            ++alarmLineCrossings;
            if (!isClosed(missionIds::reachEastBorder)) {
                utils.incrementMissionProgress(missionIds::reachEastBorder);
            }
            if (alarmLineCrossings < crossingsForPlaneWaves) return;
        }
        host.removeTrigger(BY_NAME(triggerPlaneWaves));
        schedulePlaneWave();
    }

    void schedulePlaneWave() {
        host.addOnTurnStartTrigger(turnIn(planeWaveRespawnInterval, AI_ID), BY_NAME(spawnNewWave));
    }

    void spawnNewWave() {
        host.removeTrigger(BY_NAME(spawnNewWave));
        if (!isOwnedBy(northernAirfield, AI_ID)) return;
        const int parity = host.getCurrentRound() % 2;
        wavePlanesLost.enlist(
            spawn(AI_ID, planeWaveUnits[parity], airfieldTile[parity], enemySquadIds::airAttacker));
        attackGustav(enemySquadIds::airAttacker, 1);
    }

    void checkWaypoints(SquadId squad, const CurrentOrder&, const SquadOrders& orders) {
        if (squad == enemySquadIds::airAttacker) utils.checkWaypoints(squad, orders, waypointTablePlane);
    }

    // The ambush in the forest

    void forestAmbushSighted(Unit seer) {
        if (seer.getSquadId() == enemySquadIds::forestAmbush) forestAmbush();
    }

    void forestAmbush() {
        host.removeTrigger(BY_NAME(forestAmbush));
        attackGustav(enemySquadIds::forestAmbush, 2, {FLAG_KILL_ALL_AT_WAY});
    }

    // The east border. It is shown once the gun is on the rail bridge or the buildings are done.

    // Either road to the briefing goes through the queue, and it plays once.
    void startBuildingsMissionCutscene() {
        host.removeTrigger(BY_NAME(startBuildingsMissionCutscene));
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareBuildingsMissionCutscene));
    }

    void prepareBuildingsMissionCutscene() { play(BY_NAME(buildingsMissionCutscene)); }

    void buildingsMissionCutscene() {
        if (!isNotStarted(missionIds::reachEastBorder)) return;
        host.removeTrigger(BY_NAME(startBuildingsMissionCutscene));

        utils.startCutscene();
        host.displaySubtitle(Text::T_CAMP_L3_3_PRIMARY1_FLAVOR2);
        panTo(eastBorder, 6, 1);
        utils.markUnit(eastBorder, 1, 2);
        if (const auto gun = host.getUnitById(gustavId)) panTo(gun->getTile(), 3);
        utils.hideDialogue();
        utils.endCutscene();
        openMissionWithPause(missionIds::reachEastBorder);
    }

    void gustavReachedEastBorder() {
        host.removeTrigger(BY_NAME(gustavReachedEastBorder));
        if (!isAccomplished(missionIds::captureDestroyBuildings)) {
            accomplishInPlay({missionIds::reachEastBorder});
            return;
        }
        if (decideVictory()) winWithTheGun(missionIds::reachEastBorder);
    }

    // The gun has been kept to the moment of the win, whatever befalls it in the victory's cutscene.
    void winWithTheGun(MissionId last) {
        accomplishInPlay({last, missionIds::defGustav});
        // Won is won at once, in whichever turn: the queue shows it after what is on screen.
        queueVictory();
    }

    // Victory

    void playVictory() override {
        utils.startCutscene();
        say(Text::T_CAMP_L3_3_VICTORY_FLAVOR1, 3);
        say(Text::T_CAMP_L3_3_VICTORY_FLAVOR2, 4);
        say(Text::T_CAMP_L3_3_VICTORY_FLAVOR3, 3);
        utils.endCutscene();
    }
};

}  // namespace

DEFINE_MAP(Map_L3_3)

}  // namespace missions
