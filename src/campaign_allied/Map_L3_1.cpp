// Hold the base between two bridges, retake the southern one when it falls, and drive the railway gun off.
// The mission is lost with the headquarters.
#include "foundation/mission_framework.h"
#include "mechanisms/EscapeRoute.h"
#include "mechanisms/Ledger.h"
#include "mechanisms/ReloadRhythm.h"

namespace missions {
namespace {

// Objectives

namespace missionIds {
constexpr MissionId defendBase{1};
constexpr MissionId attackGustaf{2};
constexpr MissionId captureBridge{3};
constexpr MissionId captureOutpost{4};
constexpr MissionId captureAirfield{5};
constexpr MissionId destroyBridge{6};
}  // namespace missionIds

constexpr MissionRow missions[] = {
    {missionIds::defendBase, primary, Text::T_CAMP_L3_1_PRIMARY1, 50},
    {missionIds::captureBridge, primary, Text::T_CAMP_L3_1_PRIMARY2, 50},
    {missionIds::attackGustaf, primary, Text::T_CAMP_L3_1_PRIMARY3, 100},
    {missionIds::destroyBridge, secondary, Text::T_CAMP_L3_1_SECONDARY1, 50},
    {missionIds::captureOutpost, secondary, Text::T_MISSION_CAP_BASE, 50},
    {missionIds::captureAirfield, secondary, Text::T_MISSION_CAP_DESTROY_AIRFIELD, 50},
};

constexpr double gustafEscapeHealth = 500;   // with less, the gun flees
constexpr int planeWaveRespawnInterval = 3;  // rounds

// The map's own units

constexpr UnitId northernBridgeId{0};
constexpr UnitId southernBridgeId{1};
constexpr UnitId playerDepotID{2};
constexpr UnitId outpostId{3};
constexpr UnitId airfieldId{4};
constexpr UnitId silentUnit{22};
constexpr UnitId tank1{39}, tank2{58};
constexpr UnitId tank3{57};  // their target in the intro

constexpr Tile outpostTile{15, 4};
constexpr Tile airfieldTile{22, 2};

// The enemy's forces

namespace enemySquadIds {
constexpr SquadId greatGustaf{1}, gustafGuards{2};
constexpr SquadId northernBridgeDefenders{3};
constexpr SquadId southernBridgeAttackers{4}, southernBridgeDefenders{5};
constexpr SquadId outpostDefenders{6};
constexpr SquadId airfieldAmbush{7}, airfieldDefender{8};
constexpr SquadId southernPlane{9}, northernPlane{10};
constexpr SquadId easternBridgeDefenders{11}, easternVillageDefender{12};
constexpr SquadId sniper{13}, mortar{14}, tanks{15}, southBridgeMgNest{16};
}  // namespace enemySquadIds

constexpr OrderRow openingOrders[] = {
    {enemySquadIds::southernBridgeAttackers, AiOrder::ATTACK, southernBridgeId, 3, {FLAG_CAPTURE}},
    {enemySquadIds::southernBridgeAttackers, AiOrder::DEFEND, {4, 16}, 3, {FLAG_KILL_ALL_AT_WAY}},
    {enemySquadIds::tanks, AiOrder::MOVE, {4, 16}, 1, {FLAG_KILL_ALL_AT_WAY}},
    {enemySquadIds::tanks, AiOrder::ATTACK, {8, 20}, 1},
    {enemySquadIds::tanks, AiOrder::DEFEND, {4, 16}, 1},
    {enemySquadIds::outpostDefenders, AiOrder::DEFEND, outpostId, 1},
    {enemySquadIds::outpostDefenders, AiOrder::DEFEND, {15, 14}, 1},
    {enemySquadIds::airfieldDefender, AiOrder::DEFEND, airfieldId, 1},
    {enemySquadIds::airfieldDefender, AiOrder::DEFEND, airfieldTile, 1},
    {enemySquadIds::northernBridgeDefenders, AiOrder::DEFEND, {11, 20}, 3},
    {enemySquadIds::southernBridgeDefenders, AiOrder::DEFEND, {12, 4}, 1},
    {enemySquadIds::gustafGuards, AiOrder::DEFEND, {17, 19}, 3},
    {enemySquadIds::airfieldAmbush, AiOrder::DEFEND, {18, 1}, 1},
    {enemySquadIds::easternBridgeDefenders, AiOrder::DEFEND, {19, 8}, 3},
    {enemySquadIds::southBridgeMgNest, AiOrder::DEFEND, {11, 5}, 3},
    {enemySquadIds::easternVillageDefender, AiOrder::DEFEND, {22, 12}, 2},
    {enemySquadIds::sniper, AiOrder::DEFEND, {18, 13}, 1},
};

constexpr Tile northPlaneWaypoints[] = {{21, 18}, {12, 21}, {4, 17}, {7, 4}, {15, 5}, {21, 4}};
constexpr Tile southPlaneWaypoints[] = {{15, 5}, {7, 4}, {4, 17}, {12, 21}, {21, 18}, {21, 4}};

// The railway gun's track: straight east, and then round a bend and off the map

constexpr Tile gustafStart{19, 18};
constexpr int escapeX = 21;
constexpr Tile removeBlockersTable[] = {{21, 19}, {22, 20}, {22, 21}, {23, 22}};
constexpr Tile smokeScreen[] = {{22, 21}, {20, 18}};

class Map_L3_1 final : public CampaignMission {
public:
    explicit Map_L3_1(ScriptManager& game)
        : CampaignMission(game, {.objectives = missions, .templateToProtect = Units::L_BUILDING_HQ}) {}

private:
    Handover<UnitId> gustafId{*this, "gustafId"};
    Handover<Tile> gustafTile{*this, "gustafX", "gustafY"};
    Handover<Tile> defenderTile{*this, "defenderUnitX", "defenderUnitY"};
    Handover<Tile> seeingUnitTile{*this, "seeingUnitX", "seeingUnitY"};
    Stored<int> southernBridgeFell{*this, "southernBridgeFell", 0};
    // The gun flees once, whether wounded or lost some other way.
    Stored<bool> gustafIsBeaten{*this, "gustafIsBeaten", false};
    ReloadRhythm reloadRhythm{*this, "gustafAttacked", [this] { return gustafId.get(); }};
    EscapeRoute escapeRoute{*this};
    Ledger ledger{*this};
    // The gun is beaten by any loss, as by its wounds.
    LossCount gustafLost{ledger, "gustafLost", AI_ID, nullptr, [this](Unit gun) { gustafBeaten(gun); }};
    // A plane is gone destroyed or taken; its squad's last one brings the next, as long as the airfield
    // stands.
    LossCount southernPlaneLost{ledger, "southernPlaneLost", AI_ID, nullptr,
                                [this](Unit) { onPlaneLost(enemySquadIds::southernPlane); }};
    LossCount northernPlaneLost{ledger, "northernPlaneLost", AI_ID, nullptr,
                                [this](Unit) { onPlaneLost(enemySquadIds::northernPlane); }};

    // Start-up

    void setTriggers() override {
        ledger.setTriggers();
        // What the ledger has heard comes back with a saved game.
        host.addOnGameResumeTrigger(BY_NAME(loadValues));
        host.addOnUnitHasAttackedTrigger({AI_ID, Units::L_BUILDING_HQ}, BY_NAME(showAttackedWarning));
        host.addOnUnitDestroyedTrigger({PLAYER_ID, Units::L_BUILDING_HQ}, BY_NAME(transitionToFail));
        // Taken is lost, as much as destroyed.
        host.addOnUnitCapturedTrigger({AI_ID, Units::L_BUILDING_HQ}, BY_NAME(transitionToFail));

        host.addOnUnitDestroyedTrigger({anyPlayer, Units::N_BRIDGE_RAIL}, BY_NAME(northernBridgeDestroyed));
        host.addOnUnitCapturedTrigger({PLAYER_ID, Units::N_BRIDGE_RAIL},
                                      BY_NAME(northernBridgeCappedByPlayer));

        host.addOnTurnStartTrigger({PLAYER_ID}, BY_NAME(onTurnStart));
        host.addOnUnitCapturedTrigger({PLAYER_ID, Units::N_BRIDGE_L, southernBridgeId},
                                      BY_NAME(southernBridgeRecaptured));
        host.addOnBridgeRepairTrigger({anyPlayer, Units::N_BRIDGE_L, southernBridgeId},
                                      BY_NAME(southernBridgeRepaired), BY_NAME(southernBridgeRecaptured));

        host.addOnUnitHasAttackedTrigger({anyPlayer, Units::X_ARTILLERY_GUSTAF},
                                         BY_NAME(gustafsInitialAttack));
        reloadRhythm.watchAttacksBy(anyPlayer);
        host.addOnTurnStartTrigger({AI_ID}, BY_NAME(onEnemyTurnStart));
        host.addOnUnitHasAttackedTrigger({anyPlayer, Units::X_ARTILLERY_GUSTAF},
                                         BY_NAME(gustafReceivedDamage));

        host.addOnUnitSightedTrigger({AI_ID, Units::X_BUILDING_HQ}, true, BY_NAME(outpostSighted));
        host.addOnUnitCapturedTrigger({PLAYER_ID, Units::X_BUILDING_HQ}, BY_NAME(outpostCaptured));

        host.addOnUnitSightedTrigger({anyPlayer, Units::X_BUILDING_AIRFIELD}, true, BY_NAME(airfieldSighted));
        host.addOnUnitHasAttackedTrigger({anyPlayer, Units::X_PLANE_LIGHT}, BY_NAME(airfieldGivenAway),
                                         BY_NAME(airfieldSighted));
        host.addOnUnitCapturedTrigger({PLAYER_ID, Units::X_BUILDING_AIRFIELD}, BY_NAME(airfieldCaptured));
        host.addOnUnitDestroyedTrigger({AI_ID, Units::X_BUILDING_AIRFIELD}, BY_NAME(airfieldCaptured));

        host.addOnAiCalculationTrigger(true, BY_NAME(checkWaypoints));
        host.addOnSquadDestroyedTrigger(enemySquadIds::southernPlane, BY_NAME(waveSquadDestroyed));
        host.addOnSquadDestroyedTrigger(enemySquadIds::northernPlane, BY_NAME(waveSquadDestroyed));
        host.addOnOrderDefendSupportTrigger(BY_NAME(gustavSupport));
    }

    void setUpBoard() override {
        giveOrders(openingOrders);
        utils.setAttacksPerTurn(silentUnit, 0);
        host.gainGold(PLAYER_ID, 1500);
        utils.setIsAttackable(outpostId, false);
        host.setAiAttackPriority(Units::N_BRIDGE_RAIL, 1);
        utils.setCanBeCaptured(northernBridgeId, false);
        utils.setHealth(northernBridgeId, 1000);
        utils.setIsAttackable(southernBridgeId, false);
        blockAbilities({GlobalAbility::PARATROOPER});
        southernPlaneLost.enlistSquad(enemySquadIds::southernPlane);
        northernPlaneLost.enlistSquad(enemySquadIds::northernPlane);
    }

    // Intro

    void playIntro() override {
        utils.startCutscene();
        say(Text::T_CAMP_L3_1_INTRO_FLAVOR1, 7);

        host.displaySubtitle(Text::T_CAMP_L3_1_INTRO_FLAVOR2);
        panTo({9, 20}, 3, 1);
        host.moveUnitEx(tank1, {9, 20});
        host.moveUnitEx(tank2, {10, 20});
        host.attackUnitEx(tank1, tank3);
        host.attackUnitEx(tank2, tank3);
        utils.hideDialogue();

        startPanTo({7, 19}, 5);
        say(Text::T_CAMP_L3_1_INTRO_FLAVOR3, 5);
        utils.endCutscene();
    }

    void startTheMission() override {
        openMission(missionIds::defendBase);
        openMission(missionIds::destroyBridge);
    }

    // The northern bridge

    void northernBridgeDestroyed() {
        host.removeTrigger(BY_NAME(northernBridgeDestroyed));
        host.removeTrigger(BY_NAME(northernBridgeCappedByPlayer));
        accomplishInPlay({missionIds::destroyBridge});
        host.removeAllOrders(enemySquadIds::northernBridgeDefenders);
        order(enemySquadIds::northernBridgeDefenders, AiOrder::ATTACK, playerDepotID, 2,
              {FLAG_KILL_ALL_AT_WAY});
    }

    void northernBridgeCappedByPlayer() {
        host.removeAllOrders(enemySquadIds::northernBridgeDefenders);
        order(enemySquadIds::northernBridgeDefenders, AiOrder::ATTACK, northernBridgeId, 2, {FLAG_CAPTURE});
        order(enemySquadIds::northernBridgeDefenders, AiOrder::DEFEND, {11, 20}, 3);
    }

    // The southern bridge falls. That brings reinforcements, the paratroopers, and the railway gun. If its
    // only attackers are gone before they took it, the same help comes, without the fall.

    void onTurnStart() {
        if (isOwnedBy(southernBridgeId, AI_ID)) {
            beginSecondPhase(true);
        } else if (host.getSquadUnits(enemySquadIds::southernBridgeAttackers).count() == 0) {
            beginSecondPhase(false);
        }
    }

    void beginSecondPhase(bool afterTheFall) {
        host.removeTrigger(BY_NAME(onTurnStart));
        southernBridgeFell = afterTheFall ? 1 : 0;
        prepareSouthernBridgeCapturedCutscene();
    }

    void prepareSouthernBridgeCapturedCutscene() { play(BY_NAME(southernBridgeCapturedCutscene)); }

    void southernBridgeCapturedCutscene() {
        utils.startCutscene();
        if (southernBridgeFell == 1) showTheLostBridge();
        bringReinforcements();
        say(Text::T_CAMP_L3_1_PRIMARY2_FLAVOR4, 5);
        utils.endCutscene();
        openMissionWithPause(missionIds::captureBridge);

        spawnGustaf();
        spawn(AI_ID, Units::X_PLANE_SCOUT, {6, 16});
        host.unblockGlobalAbilityButton(GlobalAbility::PARATROOPER);
        // A bridge that never fell, or was won back before this was shown, is retaken already.
        if (isOwnedBy(southernBridgeId, PLAYER_ID)) southernBridgeRetaken();
    }

    void showTheLostBridge() {
        host.displaySubtitle(Text::T_CAMP_L3_1_PRIMARY2_FLAVOR1);
        panTo({9, 4}, 3);
        host.wait(3);
        utils.hideDialogue();
        sayWhilePanning(Text::T_CAMP_L3_1_PRIMARY2_FLAVOR2, {6, 12}, 3, 0.5);
    }

    void bringReinforcements() {
        constexpr Tile entry{0, 23};
        host.displaySubtitle(Text::T_CAMP_L3_1_PRIMARY2_FLAVOR3);
        startPanTo({3, 20}, 1);

        const UnitId tank = spawn(PLAYER_ID, Units::L_TANK_MEDIUM, entry);
        host.moveUnitEx(tank, {3, 22});

        // Infantry that is put on the truck's tile boards it.
        const Unit truck = host.spawnUnitWithTransporter(PLAYER_ID, Units::L_TRUCK_TRANSPORT,
                                                         Units::L_INFANTRY_FLAME, entry, noSquad);
        spawn(PLAYER_ID, Units::L_INFANTRY_AT, entry);
        spawn(PLAYER_ID, Units::L_INFANTRY_MORTAR, entry);
        host.moveUnitEx(truck.getId(), {2, 23});

        const UnitId flak = spawn(PLAYER_ID, Units::L_TRUCK_AA, entry);
        host.moveUnitEx(flak, {1, 23});
        utils.hideDialogue();
    }

    // The bridge comes back to the player captured, as a wreck too, or repaired whole by him: a repair hands
    // it to whoever makes it whole.
    void southernBridgeRecaptured() { southernBridgeRetaken(); }

    void southernBridgeRepaired(Unit /*repairer*/, Unit bridge) {
        if (bridge.getHealth() < bridgeMaxHp || !isOwnedBy(southernBridgeId, PLAYER_ID)) return;
        southernBridgeRetaken();
    }

    void southernBridgeRetaken() {
        // Before the second phase there is nothing to retake.
        if (!isInProgress(missionIds::captureBridge)) return;
        host.removeTrigger(BY_NAME(southernBridgeRecaptured));
        const bool wins = decidesTheVictory(missionIds::captureBridge);
        accomplishInPlay({missionIds::captureBridge});
        // With the gun's flight still to be shown, the victory follows it.
        if (wins && isAccomplished(missionIds::attackGustaf)) winInThePlayersTurn();
    }

    // The railway gun

    void spawnGustaf() {
        const Unit gun =
            host.spawnUnit(AI_ID, Units::X_ARTILLERY_GUSTAF, gustafStart, enemySquadIds::greatGustaf);
        host.rotateUnit(gun.getId(), FaceDirection::EAST);
        gustafId = gun.getId();
        gustafLost.enlist(gun.getId());
        order(enemySquadIds::greatGustaf, AiOrder::DEFEND, gustafStart, 15);
        gun.setAllowCounterAttack(false);
        gun.setCanBeCaptured(false);
        host.addOnAirstrikeTrigger(GlobalAbility::AIRSTRIKE, PLAYER_ID, anyTile,
                                   BY_NAME(gustafReceivedDamage));
    }

    void onEnemyTurnStart() {
        if (isNotStarted(missionIds::captureBridge)) {
            host.blockInteractionButton(GlobalAbility::PARATROOPER);
        } else {
            host.enableInteractionButton(GlobalAbility::PARATROOPER);
        }
        reloadRhythm.reloadGustav();
    }

    void gustafsInitialAttack(const Attack& attack) {
        host.removeTrigger(BY_NAME(gustafsInitialAttack));
        if (const auto gun = host.getUnitById(gustafId)) gustafTile = gun->getTile();
        if (attack.defender) defenderTile = attack.defender->getTile();
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareGustafAttackedCutscene));
    }

    void prepareGustafAttackedCutscene() { play(BY_NAME(gustafAttackedCutscene)); }

    void gustafAttackedCutscene() {
        const Tile gun = gustafTile;
        utils.startCutscene();
        panTo(gun, 2, 1);
        liftFog(gun, 1);
        markLandmark(gun);
        say(Text::T_CAMP_L3_1_PRIMARY3_FLAVOR1, 3);
        say(Text::T_CAMP_L3_1_PRIMARY3_FLAVOR2, 3);
        host.displaySubtitle(Text::T_CAMP_L3_1_PRIMARY3_FLAVOR3);
        host.wait(5);
        restoreFog(gun, 1);
        utils.hideAllMarkers();
        utils.hideDialogue();
        // An area attack has no defender to go back to.
        if (defenderTile.get() != noTile) panTo(defenderTile, 1);
        utils.endCutscene();
        openMissionWithPause(missionIds::attackGustaf);
    }

    // The gun's escape. Wounded below its limit, or lost any other way, it is beaten, which may win the
    // mission at once; its flight follows of itself, and the player sees it in his turn, before the victory.

    void gustafReceivedDamage() {
        const auto gun = host.getUnitById(gustafId);
        if (gun && gun->getHealth() < gustafEscapeHealth) gustafBeaten(*gun);
    }

    void gustafBeaten(Unit gun) {
        if (gustafIsBeaten) return;
        gustafIsBeaten = true;
        host.removeTrigger(BY_NAME(gustafReceivedDamage));
        gustafTile = gun.getTile();
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareGustafEscapeCutscene));
        // With the bridge retaken, this wins; the flight is shown first, and then the victory.
        decidesTheVictory(missionIds::attackGustaf);
    }

    void prepareGustafEscapeCutscene() { play(BY_NAME(gustafEscapeCutscene)); }

    void gustafEscapeCutscene() {
        utils.startCutscene();
        panTo(gustafTile, 1);
        laySmokeScreen();
        host.displaySubtitle(Text::T_CAMP_L3_1_VICTORY_FLAVOR1);
        if (host.getUnitById(gustafId)) calculateEscapeRoute(gustafId, gustafTile);
        host.wait(3);
        utils.hideDialogue();
        say(Text::T_CAMP_L3_1_VICTORY_FLAVOR2, 5);
        utils.endCutscene();
        accomplishMissionWithPause(missionIds::attackGustaf);
        // Decided as the gun was beaten, or as the bridge was retaken since; retaken during the popup, the
        // bridge has brought the victory itself.
        if (!decidesTheVictory(missionIds::attackGustaf) || isAccomplished(missionIds::defendBase)) return;
        accomplishInPlay({missionIds::defendBase});
        prepareVictoryCutscene();
    }

    void laySmokeScreen() {
        const UnitId mortar = spawn(AI_ID, Units::X_ARTILLERY_MORTAR, {21, 22}, enemySquadIds::mortar);
        utils.setAttacksPerTurn(mortar, 2);
        for (const Tile tile : smokeScreen) {
            host.smokeTile(mortar, tile);
            utils.antiRush();
        }
    }

    void calculateEscapeRoute(UnitId gun, Tile start) {
        escapeRoute.clearTrack(gun, start, escapeX, EscapeRoute::east);
        const Tile inTheSmoke{escapeX - 1, start.y};
        startPanTo(inTheSmoke, 2);
        host.moveUnitEx(gun, inTheSmoke);
        host.wait(1);
        for (const Tile tile : removeBlockersTable) {
            if (const auto blocker = host.getUnitAt(tile)) host.removeUnitEx(blocker->getId(), true);
            host.wait(0.5);
        }
        host.removeUnitEx(gun, true);
    }

    // The outpost

    void outpostSighted(Unit seeingUnit) {
        host.removeTrigger(BY_NAME(outpostSighted));
        seeingUnitTile = seeingUnit.getTile();
        play(BY_NAME(outpostCutscene));
    }

    void outpostCutscene() {
        utils.startCutscene();
        panTo(outpostTile, 1, 1);
        host.displaySubtitle(Text::T_CAMP_L3_1_SECONDARY2_FLAVOR1);
        host.showMarkerAt(outpostTile);
        host.wait(3);
        utils.hideDialogue();
        host.displaySubtitle(Text::T_CAMP_L3_1_SECONDARY2_FLAVOR2);
        host.wait(5);
        host.hideMarkerAt(outpostTile);
        panTo(seeingUnitTile, 1);
        utils.hideDialogue();
        utils.endCutscene();
        openMissionWithPause(missionIds::captureOutpost);
    }

    void outpostCaptured() {
        host.removeTrigger(BY_NAME(outpostCaptured));
        accomplishInPlay({missionIds::captureOutpost});
    }

    // The airfield. It is found by sight, or by the first fight with one of its planes.

    void airfieldSighted(Unit seeingUnit) {
        host.removeTrigger(BY_NAME(airfieldSighted));
        seeingUnitTile = seeingUnit.getTile();
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareAirfieldCutscene));
    }

    void airfieldGivenAway(const Attack& attack) { airfieldSighted(attack.attacker); }

    void prepareAirfieldCutscene() { play(BY_NAME(airfieldCutscene)); }

    void airfieldCutscene() {
        utils.startCutscene();
        host.displaySubtitle(Text::T_CAMP_L3_1_SECONDARY3_FLAVOR1);
        panTo({21, 3}, 4, 1);
        liftFog(airfieldTile, 1);
        host.showMarkerAt(airfieldTile);
        host.wait(3);
        utils.hideDialogue();
        host.displaySubtitle(Text::T_CAMP_L3_1_SECONDARY3_FLAVOR2);
        host.wait(3);
        host.hideMarkerAt(airfieldTile);
        restoreFog(airfieldTile, 1);
        panTo(seeingUnitTile, 4);
        utils.hideDialogue();
        utils.endCutscene();
        openMissionWithPause(missionIds::captureAirfield);
    }

    // Every airfield taken or destroyed pays, though the objective is accomplished once.
    void airfieldCaptured() {
        host.removeTrigger(BY_NAME(waveSquadDestroyed));
        if (!isAccomplished(missionIds::captureAirfield)) {
            accomplishInPlay({missionIds::captureAirfield});
        }
        host.gainGold(PLAYER_ID, 500);
    }

    // The two planes. They patrol, come to the gun's aid, and are replaced until the airfield is lost.

    void checkWaypoints(SquadId squad, const CurrentOrder&, const SquadOrders& orders) {
        if (squad == enemySquadIds::northernPlane) utils.checkWaypoints(squad, orders, northPlaneWaypoints);
        if (squad == enemySquadIds::southernPlane) utils.checkWaypoints(squad, orders, southPlaneWaypoints);
    }

    void gustavSupport(SquadId squad, UnitId /*unit*/, Tile tile, int radius) {
        if (!isOneOf(squad, {enemySquadIds::greatGustaf, enemySquadIds::gustafGuards})) return;
        newOrder(enemySquadIds::southernPlane, tile, radius);
        newOrder(enemySquadIds::northernPlane, tile, radius);
    }

    void newOrder(SquadId squad, Tile tile, int radius) {
        host.removeAllOrders(squad);
        order(squad, AiOrder::DEFEND, tile, radius);
    }

    // The ledger sees a squad's end, also when its last plane is taken; the game reports its destruction
    // here too.
    void waveSquadDestroyed() {}

    void onPlaneLost(SquadId squad) {
        if (host.getSquadUnits(squad).count() > 0 || isAccomplished(missionIds::captureAirfield)) return;
        const TurnFilter due = turnIn(planeWaveRespawnInterval, AI_ID);
        if (squad == enemySquadIds::northernPlane) {
            host.addOnTurnStartTrigger(due, BY_NAME(spawnNewNorthPlane));
        } else {
            host.addOnTurnStartTrigger(due, BY_NAME(spawnNewSouthPlane));
        }
    }

    void spawnNewNorthPlane() {
        host.removeTrigger(BY_NAME(spawnNewNorthPlane));
        spawnNewWave({22, 3}, enemySquadIds::northernPlane);
    }

    void spawnNewSouthPlane() {
        host.removeTrigger(BY_NAME(spawnNewSouthPlane));
        spawnNewWave({21, 3}, enemySquadIds::southernPlane);
    }

    void spawnNewWave(Tile runway, SquadId squad) {
        if (isAccomplished(missionIds::captureAirfield)) return;
        const UnitId plane = spawn(AI_ID, Units::X_PLANE_LIGHT, runway, squad);
        if (squad == enemySquadIds::northernPlane) {
            northernPlaneLost.enlist(plane);
        } else {
            southernPlaneLost.enlist(plane);
        }
    }

    // Victory. The southern bridge retaken and the gun beaten win the mission, and from the moment the second
    // of them is settled no defeat can come. Asked before that objective closes.

    bool decidesTheVictory(MissionId closing) {
        const auto isDone = [this, closing](MissionId id) { return id == closing || isAccomplished(id); };
        return isDone(missionIds::captureBridge) && (gustafIsBeaten || isDone(missionIds::attackGustaf)) &&
               decideVictory();
    }

    // The base has been held. The victory is shown in the player's turn, after what was queued before it.
    void winInThePlayersTurn() {
        accomplishInPlay({missionIds::defendBase});
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareVictoryCutscene));
    }

    void prepareVictoryCutscene() { queueVictory(); }

    void playVictory() override {
        utils.startCutscene();
        say(Text::T_CAMP_L3_1_VICTORY_FLAVOR3, 5);
        utils.endCutscene();
    }
};

}  // namespace

DEFINE_MAP(Map_L3_1)

}  // namespace missions
