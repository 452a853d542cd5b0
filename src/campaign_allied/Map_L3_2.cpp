// A commando raid: cut the railway gun off by blowing both bridges, kill its guards, and drive it away.
// The mission is lost if the gun flees or is destroyed, and with the last unit.
#include "foundation/mission_framework.h"
#include "mechanisms/EscapeRoute.h"
#include "mechanisms/Ledger.h"
#include "mechanisms/ReloadRhythm.h"

namespace missions {
namespace {

// Objectives

namespace missionIds {
constexpr MissionId destroyBridges{1};
constexpr MissionId hijackGustav{2};  // its progress counts the guards killed
constexpr MissionId evacGustav{3};
constexpr MissionId remainUndetected{4};
}  // namespace missionIds

constexpr MissionRow missions[] = {
    {missionIds::destroyBridges, primary, Text::T_CAMP_L3_2_PRIMARY1, 100},
    {missionIds::hijackGustav, primary, Text::T_CAMP_L3_2_PRIMARY2, 50},
    {missionIds::evacGustav, primary, Text::T_CAMP_L3_2_PRIMARY3, 50},
    {missionIds::remainUndetected, secondary, Text::T_CAMP_L3_2_SECONDARY1, 50},
};

constexpr int bridgesToDestroy = 2;

// While a bridge stands, either of these makes the gun flee.
constexpr int attacksToScareGustav = 2;
constexpr int killsToScareGustav = 2;

// The map's own units

constexpr UnitId easternBridgeId{1};
constexpr UnitId HQId{2};
constexpr UnitId westernBridgeId{3};
constexpr UnitId gustavId{9};

constexpr Tile outpostTile{11, 6};

// The railway, from west to east

constexpr int gustavX = 7, gustavY = 19;
constexpr Tile westernEnd{0, gustavY};
constexpr Tile westernBridgeTile{3, gustavY};
constexpr Tile gustavTile{gustavX, gustavY};
constexpr Tile easternBridgeHead{10, gustavY};
constexpr Tile easternBridgeTile{11, gustavY};
constexpr Tile evacTile{12, gustavY};
constexpr Tile easternEnd{14, gustavY};

// The player's forces, each unit in a plane of its own

struct AirDrop {
    Tile entry;
    Units cargo;
    Tile dropTile;
    Tile unloadTile;
    Tile exit;
};

constexpr AirDrop firstDrops[] = {
    {{0, 7}, Units::L_INFANTRY_SNIPER, {3, 1}, {3, 2}, {4, 0}},
    {{0, 5}, Units::L_INFANTRY_MORTAR, {2, 1}, {3, 1}, {3, 0}},
    {{0, 7}, Units::L_INFANTRY_ENGINEER, {3, 1}, {2, 1}, {4, 0}},
};

constexpr AirDrop secondDrops[] = {
    {{0, 5}, Units::L_INFANTRY_MORTAR, {2, 1}, {2, 2}, {3, 0}},
    {{0, 3}, Units::L_INFANTRY_SNIPER, {1, 1}, {1, 2}, {2, 0}},
    {{0, 5}, Units::L_INFANTRY_ENGINEER, {2, 1}, {1, 1}, {3, 0}},
};

// The enemy's forces

namespace enemySquadIds {
constexpr SquadId westernPatrol{1}, easternPatrol{2};
constexpr SquadId gustavGuards{3};
[[maybe_unused]] constexpr SquadId gustav{4};
constexpr SquadId reinforcements{5};
constexpr SquadId gustavAttackers{6}, gustavAttackers2{7};
constexpr SquadId gustavReinforcements{8};
}  // namespace enemySquadIds

// Two roads lead off the map. Whoever is on the way home leaves on reaching the tiles before the road's end.
constexpr Tile westernRoad{4, 1}, easternRoad{12, 1};
constexpr Tile westernExit[] = {{3, 2}, {4, 2}, {5, 2}};
constexpr Tile easternExit[] = {{11, 2}, {12, 2}, {13, 2}};

struct Patrol {
    SquadId squad;
    Tile start;
    Tile route[4];
};

constexpr Patrol westernRound{enemySquadIds::westernPatrol, {1, 16}, {{2, 11}, {4, 8}, {6, 6}, westernRoad}};
constexpr Patrol easternRound{
    enemySquadIds::easternPatrol, {13, 15}, {{12, 10}, {9, 7}, {10, 3}, easternRoad}};

// A patrol's countdown drops at each enemy turn start, and sends the next patrol when it is found at 0.
constexpr int patrolDue = 0, patrolOut = -1, patrolGone = 2;
constexpr int noTruck = 0, truckSent = 1;

// The guards see whoever steps on the ring round their island: four straight stretches, and a ragged one.
constexpr TileArea sightBorders[] = {
    {{4, 16}, {4, 21}}, {{10, 16}, {10, 20}}, {{4, 15}, {9, 15}}, {{4, 22}, {7, 22}}};
constexpr Tile topSightBorder[] = {{6, 23}, {7, 23}, {7, 21}, {8, 21}, {9, 20}};

constexpr ShortSpawnRow extraGuards[] = {{Units::X_TANK_MEDIUM, {6, 23}}, {Units::X_INFANTRY_AT, {5, 23}}};

struct Pursuers {
    Units infantry;
    Units tank;
};

constexpr Pursuers pursuerPairs[] = {
    {Units::X_INFANTRY_MG, Units::X_TANK_HEAVY},
    {Units::X_INFANTRY_AT, Units::X_TANK_MEDIUM},
};

constexpr TriggerName partrolDied{"partrolDied"};

class Map_L3_2 final : public CampaignMission {
public:
    explicit Map_L3_2(ScriptManager& game)
        : CampaignMission(game, {.objectives = missions,
                                 .templateToProtect = Units::X_ARTILLERY_GUSTAF,
                                 .templateToTake = Units::X_ARTILLERY_GUSTAF}) {}

private:
    Stored<int> westernPatrol{*this, "westernPatrol", patrolDue};
    Stored<int> easternPatrol{*this, "easternPatrol", patrolDue};
    Stored<bool> reinforcementsRequested{*this, "reinforcementsRequested", false};
    Stored<int> reinforcements{*this, "reinforcements", noTruck};
    Stored<int> gustavDefenders{*this, "gustavDefenders", 4};
    Stored<int> evacCounter{*this, "evacCounter", 0};
    Handover<UnitId> spottedUnitId{*this, "spottedUnitId"};
    Stored<bool> westernBridgeDown{*this, "westernBridgeDown", false};
    Stored<bool> gustavIsFleeing{*this, "gustavIsFleeing", false};
    Stored<bool> easternBridgeDown{*this, "easternBridgeDown", false};
    Handover<Tile> bridgeTile{*this, "bridgeX", "bridgeY"};
    Handover<UnitId> bridgeId{*this, "bridgeId"};
    Handover<bool> gustavIsUnguarded{*this, "gustavIsUnguarded"};
    ReloadRhythm reloadRhythm{*this, "gustavAttacked", [] { return gustavId; }};
    EscapeRoute escapeRoute{*this};

    Ledger ledger{*this};
    // A guard is down however he goes: killed, taken, burnt out, or lost with what carried him.
    LossCount guardsDown{ledger, "guardsDown", AI_ID, {}, [this](Unit) { guardDown(); }};
    // A patrol that is gone by any road is followed by the next.
    LossCount westernPatrolLost{
        ledger, "westernPatrolLost", AI_ID, {}, [this](Unit) { westernPatrol = patrolGone; }};
    LossCount easternPatrolLost{
        ledger, "easternPatrolLost", AI_ID, {}, [this](Unit) { easternPatrol = patrolGone; }};
    // Taken back where it was to be brought, the gun is there.
    HoldCount gunHeld{ledger, "gunHeld", PLAYER_ID, [](Unit unit) { return unit.getId() == gustavId; },
                      [this](Unit gun) {
                          if (gun.getTile() == evacTile) evacuateGustav();
                      }};
    LossCount trucksLost{ledger, "trucksLost", AI_ID,
                         [](Unit unit) { return unit.getTemplateId() == Units::X_TRUCK_MG; },
                         [this](Unit) { reinforcements = noTruck; }};

    // Start-up

    void setTriggers() override {
        ledger.setTriggers();
        constexpr Units gun = Units::X_ARTILLERY_GUSTAF;
        host.addOnGameResumeTrigger(BY_NAME(loadValues));
        host.addOnUnitHasAttackedTrigger({AI_ID, gun}, BY_NAME(showAttackedWarning));
        host.addOnUnitHasAttackedTrigger({PLAYER_ID, gun}, BY_NAME(hintNotToAttackTheGun),
                                         BY_NAME(stopAttackingHint));
        host.addOnUnitDestroyedTrigger({anyPlayer, gun}, BY_NAME(transitionToFail));
        host.addOnUnitDestroyedTrigger({anyPlayer}, BY_NAME(onCarrierLost));
        host.addOnUnitDestroyedTrigger({PLAYER_ID}, BY_NAME(checkForEnd));
        // What the player loses to a capture or a flamethrower is lost as well.
        host.addOnUnitCapturedTrigger({AI_ID}, BY_NAME(checkForEnd));
        host.addOnBunkerClearedTrigger({PLAYER_ID}, BY_NAME(checkForEnd));

        host.addOnUnitDestroyedTrigger({anyPlayer, Units::N_BRIDGE_RAIL, westernBridgeId},
                                       BY_NAME(bridgeDestroyedW));
        host.addOnUnitDestroyedTrigger({anyPlayer, Units::N_BRIDGE_RAIL, easternBridgeId},
                                       BY_NAME(bridgeDestroyedE));
        host.addOnBridgeRepairTrigger({anyPlayer, Units::N_BRIDGE_RAIL}, BY_NAME(bridgeRebuilt),
                                      BY_NAME(bridgeDestroyedW));
        host.addOnUnitDestroyedTrigger({AI_ID}, BY_NAME(gustavGuardDestroyed));
        host.addOnUnitCapturedTrigger({anyPlayer, gun}, BY_NAME(gustavCaptured));
        host.addOnEnterTileTrigger(evacTile, {PLAYER_ID, gun}, StopUnit::yes, BY_NAME(gustavEvacuated));

        host.addOnTurnStartTrigger({AI_ID}, BY_NAME(onEnemyTurnStart));
        watchExit(easternExit, Units::X_INFANTRY_MG, BY_NAME(easternPatrolReachedTarget));
        watchExit(easternExit, Units::X_TRUCK_MG, BY_NAME(reinforcementReachedTarget));
        watchExit(westernExit, Units::X_INFANTRY_MG, BY_NAME(westernPatrolReachedTarget));
        host.addOnUnitDestroyedTrigger({AI_ID, Units::X_INFANTRY_MG}, BY_NAME(patrolDied), partrolDied);
        host.addOnUnitDestroyedTrigger({AI_ID, Units::X_TRUCK_MG}, BY_NAME(reinforcementsGotDestroyed));

        host.addOnUnitHasAttackedTrigger({PLAYER_ID}, BY_NAME(onPlayerHasAttacked));
        newSpottedTrigger();
    }

    void watchExit(std::span<const Tile> tiles, Units kind, EnterTileCallback callback) {
        watchTiles(tiles, {AI_ID, kind}, StopUnit::yes, callback);
    }

    void setUpBoard() override {
        reloadRhythm.reset();
        blockAbilities({GlobalAbility::AIRSTRIKE, GlobalAbility::BLIMB, GlobalAbility::PARATROOPER,
                        GlobalAbility::SUPPLY_CRATE});
        host.gainGold(PLAYER_ID, 1000);
        forbidCounterAttacks();
        for (const UnitId id : {gustavId, westernBridgeId, easternBridgeId}) {
            utils.setCanBeCaptured(id, false);
        }
        guardsDown.enlistSquad(enemySquadIds::gustavGuards);
    }

    void forbidCounterAttacks() {
        if (const auto gun = host.getUnitById(gustavId)) gun->setAllowCounterAttack(false);
    }

    // Intro

    void playIntro() override {
        utils.startCutscene();
        showTheGun();
        showTheBridges();
        dropCommandos(Text::T_CAMP_L3_2_INTRO_FLAVOR5, firstDrops);
        dropCommandos(Text::T_CAMP_L3_2_INTRO_FLAVOR6, secondDrops);
        say(Text::T_SUBTITLE_INTRO_END_1, 3);
        utils.endCutscene();
    }

    void showTheGun() {
        sayWhilePanning(Text::T_CAMP_L3_2_INTRO_FLAVOR1, gustavTile, 3, 1);

        host.displaySubtitle(Text::T_CAMP_L3_2_INTRO_FLAVOR2);
        revealAndMark(gustavTile);
        host.wait(5);
        utils.hideDialogue();
        say(Text::T_CAMP_L3_2_INTRO_FLAVOR3, 3);

        startPanTo(gustavTile, 3, 0.5);
        utils.hideAllMarkers();
        restoreFog(gustavTile, 1);
    }

    void showTheBridges() {
        constexpr Tile bridges[] = {westernBridgeTile, easternBridgeTile};
        host.displaySubtitle(Text::T_CAMP_L3_2_INTRO_FLAVOR4);
        for (const Tile bridge : bridges) liftFog(bridge, 1);
        for (const Tile bridge : bridges) markLandmark(bridge);
        host.wait(5);

        startPanTo({2, 2}, 5);
        utils.hideAllMarkers();
        for (const Tile bridge : bridges) restoreFog(bridge, 1);
        utils.hideDialogue();
    }

    void revealAndMark(Tile tile) {
        liftFog(tile, 1);
        markLandmark(tile);
    }

    void dropCommandos(TextKey text, std::span<const AirDrop> drops) {
        host.displaySubtitle(text);
        for (const AirDrop& drop : drops) {
            const UnitId plane = host.spawnUnitWithTransporter(PLAYER_ID, Units::L_PLANE_TRANSPORT,
                                                               drop.cargo, drop.entry, noSquad)
                                     .getId();
            const UnitId commando = host.getUnitIdFromTransporterByIndex(plane, 0);
            utils.moveTransporterAndUnloadIt(plane, commando, drop.dropTile, drop.unloadTile);
            host.moveUnitEx(plane, drop.exit);
            host.removeUnitEx(plane, true);
        }
        utils.hideDialogue();
    }

    void startTheMission() override {
        // Their popups are seen before whatever the first events bring.
        openMissionsWithPause({missionIds::destroyBridges, missionIds::remainUndetected});
        utils.setMissionProgress(missionIds::destroyBridges, 0, bridgesToDestroy);
        utils.setMissionProgress(missionIds::hijackGustav, 0, gustavDefenders);
    }

    // The enemy's turn

    void onEnemyTurnStart(PlayerId /*player*/, int /*turn*/, int round) {
        // The gun never fires for the enemy.
        utils.setAttacksPerTurn(gustavId, 0);
        if (!isFailed(missionIds::remainUndetected)) {
            countDownToPatrol(westernPatrol, westernRound);
            countDownToPatrol(easternPatrol, easternRound);
        }
        if (reinforcementsRequested) sendRequestedTruck();
        if (isAccomplished(missionIds::hijackGustav)) sendPursuers(round);
    }

    // Patrols. One that has left or died is followed by the next, until the alarm is raised.

    void countDownToPatrol(Stored<int>& countdown, const Patrol& patrol) {
        if (countdown != patrolDue) {
            --countdown;
            return;
        }
        const UnitId patroller = spawn(AI_ID, Units::X_INFANTRY_MG, patrol.start, patrol.squad);
        (patrol.squad == enemySquadIds::westernPatrol ? westernPatrolLost : easternPatrolLost)
            .enlist(patroller);
        utils.addWaypoints(patrol.squad, patrol.route);
        countdown = patrolOut;
    }

    static bool isOnPatrol(Unit unit) {
        return isOneOf(unit.getSquadId(), {enemySquadIds::westernPatrol, enemySquadIds::easternPatrol});
    }

    void easternPatrolReachedTarget(Tile tile, PlayerId, Units, UnitId id) {
        patrolReachedTarget(easternPatrol, tile, id);
    }

    void westernPatrolReachedTarget(Tile tile, PlayerId, Units, UnitId id) {
        patrolReachedTarget(westernPatrol, tile, id);
    }

    void reinforcementReachedTarget(Tile tile, PlayerId, Units, UnitId id) {
        patrolReachedTarget(reinforcements, tile, id);
    }

    void patrolReachedTarget(Stored<int>& state, Tile tile, UnitId id) {
        const auto unit = host.getUnitById(id);
        if (!unit || (unit->getTemplateId() != Units::X_TRUCK_MG && !isOnPatrol(*unit))) return;
        host.moveUnitEx(id, {tile.x, 0});
        state = patrolGone;
        host.removeUnitEx(id, true);
    }

    // The patrols' and the truck's own registrations stand, for a saved game calls them; the ledger hears
    // their losses.
    void patrolDied() {}

    // Detection, by a patrol or on the ring. Each sets the patrols on the unit; the first raises the alarm.

    void newSpottedTrigger() {
        host.addOnUnitSightedTrigger({PLAYER_ID}, true, BY_NAME(patrolSpottedPlayer), BY_NAME(unitSpotted));
        for (const TileArea& border : sightBorders) {
            watchTiles(border, {PLAYER_ID}, StopUnit::yes, BY_NAME(unitSpotted));
        }
        watchTiles(topSightBorder, {PLAYER_ID}, StopUnit::yes, BY_NAME(unitSpotted));
    }

    void patrolSpottedPlayer(Unit patrolUnit, Unit playerUnit) {
        if (isOnPatrol(patrolUnit)) spottedFunction(playerUnit.getId());
    }

    void unitSpotted(Tile, PlayerId, Units, UnitId id) { spottedFunction(id); }

    void spottedFunction(UnitId id) {
        spottedUnitId = id;
        host.removeTrigger(BY_NAME(unitSpotted));
        host.runForPlayer(PLAYER_ID, BY_NAME(newSpottedTrigger));
        patrolAttackOrder(enemySquadIds::westernPatrol, id, westernRoad);
        patrolAttackOrder(enemySquadIds::easternPatrol, id, easternRoad);
        // An alarm after the mission is decided costs nothing more.
        if (!isInProgress(missionIds::remainUndetected) || isDecided()) return;

        failMission(missionIds::remainUndetected);
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareUnitspottedCutscene));
        strengthenTheGuard();
        callTheTruck(id);
        // The objective's popup is up for its while, and what the alarm shows waits for it.
        utils.holdForPopup();
        utils.presentationHasEnded();
    }

    void patrolAttackOrder(SquadId squad, UnitId target, Tile wayHome) {
        host.removeAllOrders(squad);
        order(squad, AiOrder::ATTACK, target, 2,
              {FLAG_CAPTURE, FLAG_KILL_ALL_AT_WAY, FLAG_SEARCH_AREA_AFTER_ATTACK});
        order(squad, AiOrder::MOVE, wayHome, 1, {FLAG_HOLD_FIRE});
    }

    void strengthenTheGuard() {
        for (const ShortSpawnRow& row : extraGuards) {
            guardsDown.enlist(spawn(AI_ID, row.kind, row.tile, enemySquadIds::gustavReinforcements));
        }
        gustavDefenders += static_cast<int>(std::size(extraGuards));
        host.setMaxMissionProgress(missionIds::hijackGustav, gustavDefenders);
        order(enemySquadIds::gustavGuards, AiOrder::DEFEND, gustavTile, 2);
        order(enemySquadIds::gustavReinforcements, AiOrder::DEFEND, gustavTile, 3);
    }

    void prepareUnitspottedCutscene() { play(BY_NAME(unitSpottedCutscene)); }

    void unitSpottedCutscene() {
        const auto spotted = host.getUnitById(spottedUnitId);
        utils.startCutscene();
        host.displaySubtitle(Text::T_CAMP_L3_2_SECONDARY1_FLAVOR1);
        panToOrWait(spotted, 1);
        host.wait(3);
        utils.hideDialogue();

        host.displaySubtitle(Text::T_CAMP_L3_2_SECONDARY1_FLAVOR2);
        panTo(outpostTile, 3);
        utils.markUnit(outpostTile, 1, 2);
        panToOrWait(spotted, 3);
        utils.hideDialogue();
        utils.endCutscene();
    }

    void panToOrWait(std::optional<Unit> unit, double seconds) {
        if (unit) {
            panTo(unit->getTile(), seconds);
        } else {
            host.wait(seconds);
        }
    }

    // The machine-gun truck. It comes from the outpost at once, or else by road in the enemy's next turn.

    void callTheTruck(UnitId target) {
        if (reinforcements != noTruck) return;
        if (!isOwnedBy(HQId, AI_ID)) {
            reinforcementsRequested = true;
            return;
        }
        spawn(AI_ID, Units::X_TRUCK_MG, {10, 6}, enemySquadIds::reinforcements);
        reinforcements = truckSent;
        patrolAttackOrder(enemySquadIds::reinforcements, target, easternRoad);
    }

    void sendRequestedTruck() {
        spawn(AI_ID, Units::X_TRUCK_MG, westernRoad, enemySquadIds::reinforcements);
        reinforcements = truckSent;
        reinforcementsRequested = false;
        order(enemySquadIds::reinforcements, AiOrder::ATTACK, spottedUnitId.get(), 1);
        order(enemySquadIds::reinforcements, AiOrder::MOVE, easternRoad, 1, {FLAG_HOLD_FIRE});
    }

    void reinforcementsGotDestroyed() {}

    // The bridges

    // A bridge counts while it is down: one rebuilt whole has to be blown again.

    void bridgeDestroyedW(Unit bridge) {
        if (westernBridgeDown) return;
        westernBridgeDown = true;
        bridgeDestroyed(bridge);
    }

    void bridgeDestroyedE(Unit bridge) {
        if (easternBridgeDown) return;
        easternBridgeDown = true;
        bridgeDestroyed(bridge);
    }

    void bridgeRebuilt(Unit /*engineer*/, Unit bridge) {
        if (bridge.getHealth() < bridgeMaxHp || isAccomplished(missionIds::destroyBridges)) return;
        Stored<bool>& down = bridge.getId() == westernBridgeId ? westernBridgeDown : easternBridgeDown;
        if (!down) return;
        down = false;
        utils.decrementMissionProgress(missionIds::destroyBridges);
    }

    void bridgeDestroyed(Unit bridge) {
        // Once the mission is decided, a bridge changes nothing and nothing more is shown.
        if (isDecided()) return;
        bridgeTile = bridge.getTile();
        bridgeId = bridge.getId();
        utils.incrementMissionProgress(missionIds::destroyBridges);
        if (progressOf(missionIds::destroyBridges) < bridgesToDestroy) {
            play(BY_NAME(oneBridgeCutscene));
            return;
        }
        host.removeTrigger(BY_NAME(bridgeDestroyedW));
        host.removeTrigger(BY_NAME(bridgeDestroyedE));
        // Unseen until now is unseen for good: no alarm in the popup's pause can undo it.
        if (isFailed(missionIds::remainUndetected)) {
            accomplishInPlay({missionIds::destroyBridges});
        } else {
            accomplishInPlay({missionIds::destroyBridges, missionIds::remainUndetected});
        }
        play(BY_NAME(twoBridgesCutscene));
    }

    // Read as it is shown: once the second bridge is down too, the other cutscene tells of both.
    void oneBridgeCutscene() {
        if (westernBridgeDown && easternBridgeDown) return;
        constexpr Tile overview{7, 18};
        const bool westernIsDown = bridgeId.get() == westernBridgeId;
        const Tile destroyed = westernIsDown ? westernBridgeTile : easternBridgeHead;
        const Tile remaining = westernIsDown ? easternBridgeHead : westernBridgeTile;

        utils.startCutscene();
        host.displaySubtitle(Text::T_CAMP_L3_2_PRIMARY1_FLAVOR1);
        panTo(overview, 3, 0.5);
        panTo(remaining, 3);
        revealAndMark(remaining);
        host.wait(3);
        utils.hideAllMarkers();
        restoreFog(remaining, 1);
        panTo(overview, 3, 0.5);
        panTo(destroyed, 3);
        utils.hideDialogue();
        utils.endCutscene();
    }

    void twoBridgesCutscene() {
        utils.startCutscene();
        say(Text::T_CAMP_L3_2_PRIMARY1_FLAVOR2, 3);
        const auto gun = host.getUnitById(gustavId);
        if (gun) {
            startPanTo(gun->getTile(), 1, 1);
            revealAndMark(gun->getTile());
        }
        host.displaySubtitle(Text::T_CAMP_L3_2_PRIMARY1_FLAVOR3);
        host.wait(3);
        if (gun) {
            host.hideMarkerAt(gun->getTile());
            restoreFog(gun->getTile(), 1);
        }
        panTo(bridgeTile, 1);
        utils.hideDialogue();
        utils.endCutscene();
        openMissionWithPause(missionIds::hijackGustav);
        host.gainGold(PLAYER_ID, 500);
    }

    // The guards. They count from the start, and the gun can be taken once all are dead.

    // The ledger counts them; their own registration stands, for a saved game calls it.
    void gustavGuardDestroyed() {}

    // The second guard to fall while a bridge stands sends the gun off, whatever falls after it. With both
    // bridges down, the last one leaves the gun to be taken.
    void guardDown() {
        utils.incrementMissionProgress(missionIds::hijackGustav);
        if (!isAccomplished(missionIds::destroyBridges)) {
            if (guardsAreFalling()) scareGustav();
            return;
        }
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareGustavProgress));
        if (progressOf(missionIds::hijackGustav) < gustavDefenders || gustavIsUnguarded) return;
        host.removeTrigger(BY_NAME(gustavGuardDestroyed));
        gustavIsUnguarded = true;
        utils.setCanBeCaptured(gustavId, true);
        if (isOwnedBy(gustavId, PLAYER_ID)) takeGustav();
    }

    void prepareGustavProgress() { play(BY_NAME(showGustavProgress)); }

    void showGustavProgress() {
        const int killed = progressOf(missionIds::hijackGustav);
        if (killed < gustavDefenders) {
            utils.showMissionProgressTwoVar(killed, gustavDefenders, Text::T_CAMP_L3_2_PRIMARY2_COUNTER);
            return;
        }
        say(Text::T_CAMP_L3_2_PRIMARY2_FLAVOR4, 3);
    }

    // The hint that the gun is to be taken, not destroyed. It waits for whatever else is on screen.

    void hintNotToAttackTheGun(const Attack& attack) {
        hintLaterNotToAttack(Units::X_ARTILLERY_GUSTAF, attack);
    }

    // The gun's flight, if it is pressed while a bridge stands

    bool guardsAreFalling() const { return progressOf(missionIds::hijackGustav) >= killsToScareGustav; }

    void onPlayerHasAttacked(const Attack& attack) {
        if (!attack.defender || isAccomplished(missionIds::destroyBridges)) return;

        if (attack.defender->getTemplateId() == Units::X_ARTILLERY_GUSTAF) {
            ++evacCounter;
            if (evacCounter >= attacksToScareGustav || guardsAreFalling()) scareGustav();
        }
        if (attack.defender->getSquadId() == enemySquadIds::gustavGuards && guardsAreFalling()) scareGustav();
    }

    // The gun flees the moment it is pressed too hard: the mission is lost then, though its flight is shown
    // later.
    void scareGustav() {
        if (isDecided() || !setOffDefeat()) return;
        gustavIsFleeing = true;
        host.removeTrigger(BY_NAME(stopAttackingHint));
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareGustavEscaping));
    }

    void prepareGustavEscaping() { playEnding(BY_NAME(gustavEscapes)); }

    void gustavEscapes() {
        if (!host.getUnitById(gustavId)) return missionFailed();

        const bool westIsOpen = isOwnedBy(westernBridgeId, AI_ID);
        utils.startCutscene();
        host.displaySubtitle(Text::T_CAMP_L3_1_VICTORY_FLAVOR1);
        if (westIsOpen) {
            calculateEscapeRoute(westernEnd, EscapeRoute::west);
        } else {
            calculateEscapeRoute(easternEnd, EscapeRoute::east);
        }
        utils.hideDialogue();
        utils.endCutscene();
        missionFailed();
    }

    void calculateEscapeRoute(Tile end, EscapeRoute::Direction direction) {
        escapeRoute.clearTrack(gustavId, gustavTile, end.x, direction);
        startPanTo(end, 2);
        host.moveUnitEx(gustavId, end);
        host.removeUnitEx(gustavId, true);
    }

    // The capture, and the way out

    void gustavCaptured(Unit /*capturer*/, Unit gun) {
        if (gun.getId() == gustavId) takeGustav();
    }

    // The gun is taken only once its guards are down; in the player's hands before, it is taken then.
    void takeGustav() {
        if (!gustavIsUnguarded || isDecided()) return;
        host.removeTrigger(BY_NAME(gustavCaptured));
        host.removeTrigger(BY_NAME(onPlayerHasAttacked));
        host.removeTrigger(BY_NAME(stopAttackingHint));
        accomplishInPlay({missionIds::hijackGustav});
        host.gainGold(PLAYER_ID, 500);
        play(BY_NAME(gustavCapturedCutscene));
    }

    void gustavCapturedCutscene() {
        utils.startCutscene();
        showTheWayOut();
        say(Text::T_CAMP_L3_2_PRIMARY2_FLAVOR3, 3);
        utils.endCutscene();

        openMissionWithPause(missionIds::evacGustav);
        forbidCounterAttacks();
        reloadRhythm.watchAttacksBy(PLAYER_ID);
        reloadRhythm.reloadInTurnsOf(PLAYER_ID);
        // Taken where it was to be brought, it is there already.
        const auto gun = host.getUnitById(gustavId);
        if (gun && gun->getTile() == evacTile) evacuateGustav();
    }

    void showTheWayOut() {
        // A bridge belongs to whoever has rebuilt it.
        const bool bridgeIsRebuilt = isOwnedBy(easternBridgeId, PLAYER_ID);
        host.displaySubtitle(bridgeIsRebuilt ? Text::T_SUBTITLE_PRAISE_1
                                             : Text::T_CAMP_L3_2_PRIMARY2_FLAVOR1);
        panTo(easternBridgeTile, 3);
        liftFog(easternBridgeTile, 1);
        host.wait(1);
        utils.hideDialogue();

        host.displaySubtitle(bridgeIsRebuilt ? Text::T_CAMP_L3_2_PRIMARY2_FLAVOR5
                                             : Text::T_CAMP_L3_2_PRIMARY2_FLAVOR2);
        host.wait(3);
        host.showMarkerAt({13, 19});
        host.wait(3);
        host.hideMarkerAt({13, 19});
        startPanTo(gustavTile, 3);
        utils.hideDialogue();
    }

    void sendPursuers(int round) {
        const Pursuers& pair = drawFrom(pursuerPairs);
        spawn(AI_ID, pair.infantry, {6, 23}, enemySquadIds::gustavAttackers);
        if (round % 2 == 1) spawn(AI_ID, pair.tank, westernRoad, enemySquadIds::gustavAttackers2);

        if (host.getSquadOrderCount(enemySquadIds::gustavAttackers) == 0) {
            order(enemySquadIds::gustavAttackers, AiOrder::ATTACK, gustavId, 2, {FLAG_KILL_ALL_AT_WAY});
        }
        if (host.getSquadOrderCount(enemySquadIds::gustavAttackers2) == 0) {
            order(enemySquadIds::gustavAttackers2, AiOrder::DEFEND, evacTile, 3, {FLAG_KILL_ALL_AT_WAY});
        }
    }

    // Victory and defeat

    void gustavEvacuated(Tile, PlayerId, Units, UnitId gun) {
        if (gun == gustavId) evacuateGustav();
    }

    // Won as the gun gets there; the victory follows the objective's popup.
    void evacuateGustav() {
        if (!isInProgress(missionIds::evacGustav) || !decideVictory()) return;
        accomplishInPlay({missionIds::evacGustav});
        startVictoryCutscene();
    }

    void playVictory() override {
        utils.startCutscene();
        say(Text::T_CAMP_L3_2_VICTORY_FLAVOR1, 5);
        host.displaySubtitle(Text::T_CAMP_L3_2_VICTORY_FLAVOR2);
        host.wait(4);
        host.moveUnitEx(gustavId, easternEnd);
        host.removeUnitEx(gustavId, true);
        utils.hideDialogue();
        utils.endCutscene();
    }

    // The gun is lost also with whatever carried it.
    void onCarrierLost(Unit carrier) {
        for (const Unit cargo : Utils::lostAboard(carrier)) {
            if (cargo.getId() == gustavId) transitionToFail();
        }
    }

    // Once the gun is on its way, its flight shows the loss, whatever else is lost meanwhile.
    void transitionToFail() override {
        if (!gustavIsFleeing) CampaignMission::transitionToFail();
    }

    void checkForEnd() {
        failIfNoUnitsLeft({Units::N_MINE_LAND, Units::L_PLANE_SCOUT, Units::N_EMPLACEMENT_WIRE,
                           Units::N_EMPLACEMENT_METAL});
    }
};

}  // namespace

DEFINE_MAP(Map_L3_2)

}  // namespace missions
