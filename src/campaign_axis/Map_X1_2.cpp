// The Allies are ashore: take back the supply base and the airfield while their landings go on.
// The mission is lost when a base or the airfield is destroyed, whoever holds it.
#include "foundation/mission_framework.h"

namespace missions {
namespace {

// Objectives

namespace missionIds {
constexpr MissionId captureBase{1};
constexpr MissionId captureAirfield{2};
constexpr MissionId deploySupplyCrate{3};
constexpr MissionId destroyAC{4};
}  // namespace missionIds

constexpr MissionRow missions[] = {
    {missionIds::captureBase, primary, Text::T_CAMP_X1_2_PRIMARY1, 100},
    {missionIds::captureAirfield, primary, Text::T_CAMP_X1_2_PRIMARY2, 100},
    {missionIds::deploySupplyCrate, secondary, Text::T_CAMP_X1_2_SECONDARY1, 50},
    {missionIds::destroyAC, secondary, Text::T_CAMP_X1_2_SECONDARY2, 100},
};

// Paid by countCapture at every capture, including one that takes a lost building back.
constexpr int goldForACapture = 500;

// The map's own units

constexpr UnitId playerBaseId{7};
constexpr UnitId supplyBaseId{8};
constexpr UnitId airfieldId{9};
constexpr UnitId ACId{3};
constexpr UnitId bsId{26};
constexpr UnitId outerBridgeId{2}, innerBridgeId{12}, northernBridgeId{10}, southernBridgeId{11};

// The defenders who are overrun in the intro
constexpr UnitId leftBunkerId{19}, rightBunkerId{15}, beachMortar{53}, beachFlak{50};
constexpr UnitId villageGuard{54}, villageTransporter{55};
constexpr UnitId airfieldNest{21}, airfieldGuard{25}, airfieldTruck{27};

// How many shots an emplacement has left when the mission starts.
struct AmmoRow {
    UnitId emplacement;
    int shots;
};

constexpr AmmoRow lowOnAmmo[] = {{{4}, 2}, {{16}, 1}, {{20}, 2}};

// The carrier's post. The camera, the fog and the marker that point it out all use this tile, and
// routeD and routeE start close to it.
constexpr Tile anchorage{35, 4};
constexpr Tile airfieldApron{23, 26};
constexpr Tile northernBridgehead{28, 26};
constexpr Tile southernBridgehead{29, 14};

// The player's forces

/// A truck with an anti-tank team aboard, and who else rides in it.
struct TruckRow {
    Tile tile;
    // Together with the anti-tank team this makes three squads aboard each truck.
    Units riders[2];
};

constexpr TruckRow startForces[] = {
    {{16, 26}, {Units::X_INFANTRY_MG, Units::X_INFANTRY_MG}},
    {{15, 26}, {Units::X_INFANTRY_FLAME, Units::X_INFANTRY_SNIPER}},
};

constexpr ShortSpawnRow supplyBaseReward[] = {
    {Units::X_TANK_HEAVY, {37, 25}},
    {Units::X_ARTILLERY_HOWITZER, {38, 26}},
    {Units::X_TRUCK_AA, {37, 27}},
};

// The enemy's forces

namespace enemySquadIds {
constexpr SquadId planeReinforcements{1}, westernVillageGuards{2}, easternVillageGuards{3}, attackSquad1{4};
constexpr SquadId easternReinforcements{5}, westernReinforcements{6};
constexpr SquadId plane{7}, bs{8}, ac{9}, westernPlane{10};
}  // namespace enemySquadIds

// Has to stay above every fixed id, the highest of which is 10. From here upwards an id means a
// landing squad, and setNewLastOrder rewrites the orders of those squads only.
constexpr SquadId freeSquadIdStart{11};  // each landing craft takes the next

constexpr OrderRow openingOrders[] = {
    {enemySquadIds::easternVillageGuards, AiOrder::DEFEND, {27, 26}, 3},
    {enemySquadIds::westernVillageGuards, AiOrder::DEFEND, {35, 27}, 2},
    {enemySquadIds::bs, AiOrder::DEFEND, {7, 3}, 9},
    {enemySquadIds::ac, AiOrder::DEFEND, anchorage, 3},
};

constexpr Units anyCargo[] = {Units::L_INFANTRY_AT, Units::L_INFANTRY_MG, Units::L_INFANTRY_FLAME,
                              Units::L_TANK_LIGHT};
// Used by routeD alone, whose craft therefore bring neither flamethrowers nor tanks.
constexpr Units lightCargo[] = {Units::L_INFANTRY_AT, Units::L_INFANTRY_MG};

// Which bridges spawnLctAndOrders has a squad take before its main target. For southern it also
// changes the fallback target once the player's base is gone.
enum class BridgeOnWay { none, outerAndInner, southern };

struct Route {
    Tile spawn;
    Tile landing;
    // A route that gives only its spawn and landing draws from anyCargo and has no bridge to take.
    std::span<const Units> cargo = anyCargo;
    BridgeOnWay bridgeOnWay = BridgeOnWay::none;
};

// Where a route has two variants, one is drawn for each craft. D and E start from the carrier.
constexpr Route routeA{{1, 20}, {3, 23}};
constexpr Route routeB{{1, 1}, {13, 9}};
constexpr Route routeC[] = {{{1, 18}, {2, 16}, anyCargo, BridgeOnWay::outerAndInner},
                            {{1, 4}, {3, 9}, anyCargo, BridgeOnWay::outerAndInner}};
constexpr Route routeD{{35, 5}, {35, 10}, lightCargo, BridgeOnWay::southern};
constexpr Route routeE[] = {{{31, 4}, {25, 8}}, {{31, 4}, {21, 3}}};

constexpr OrderRow acPlaneOrders[] = {
    {enemySquadIds::plane, AiOrder::ATTACK, {15, 9}, 1, {FLAG_KILL_ALL_AT_WAY}},
    {enemySquadIds::plane, AiOrder::ATTACK, {15, 27}, 3, {FLAG_KILL_ALL_AT_WAY, FLAG_CAPTURE}},
    {enemySquadIds::plane, AiOrder::ATTACK, {15, 27}, 3},
    {enemySquadIds::plane, AiOrder::ATTACK, airfieldApron, 3, {FLAG_KILL_ALL_AT_WAY}},
    {enemySquadIds::plane, AiOrder::DEFEND, airfieldApron, 5},
};

// Kind and starting tile are drawn separately, so all four combinations can occur, and both are
// drawn afresh each time the plane returns.
constexpr Units westernPlaneKinds[] = {Units::L_PLANE_BOMBER, Units::L_PLANE_HEAVY};
constexpr Tile westernPlaneTiles[] = {{1, 4}, {1, 17}};

constexpr OrderRow westernPlaneOrders[] = {
    {enemySquadIds::westernPlane, AiOrder::ATTACK, {4, 13}, 3, {FLAG_KILL_ALL_AT_WAY}},
    {enemySquadIds::westernPlane, AiOrder::ATTACK, {15, 27}, 3, {FLAG_KILL_ALL_AT_WAY}},
    {enemySquadIds::westernPlane, AiOrder::DEFEND, {14, 26}, 2},
};

constexpr ShortSpawnRow easternReinforcementUnits[] = {
    {Units::L_TRUCK_AA, {36, 25}},
    {Units::L_INFANTRY_MG, {37, 25}},
    {Units::L_INFANTRY_FLAME, {36, 26}},
    {Units::L_INFANTRY_AT, {36, 27}},
};

// These are the very tiles on which giveAirfieldReward places its planes. If the supply base falls
// first and one of these is still parked there when the airfield is taken, the player receives
// gold for that place instead.
constexpr ShortSpawnRow planeReinforcementUnits[] = {
    {Units::L_PLANE_LIGHT, {21, 25}},
    {Units::L_PLANE_LIGHT, {22, 25}},
    {Units::L_PLANE_LIGHT, {23, 25}},
};

constexpr ShortSpawnRow westernReinforcementUnits[] = {
    {Units::L_INFANTRY_MG, {25, 28}},
    {Units::L_INFANTRY_AT, {24, 28}},
    {Units::L_INFANTRY_FLAME, {23, 28}},
};

class Map_X1_2 final : public CampaignMission {
public:
    explicit Map_X1_2(ScriptManager& game) : CampaignMission(game, {.objectives = missions}) {}

private:
    // The id for the next landing craft. spawnLctAndOrders takes it and then raises it, so the
    // squads are numbered 11, 12, 13 and onwards. It also serves setNewLastOrder as the upper end
    // of the range of landing squads.
    Stored<SquadId> freeSquadId{*this, "freeSquadId", freeSquadIdStart};
    // Set once the northern bridgehead needs no more watching, either because the bridge is being
    // blown or because the supply base is taken. Removing the tile trigger is not enough, since
    // onUnitCreated calls destroyBridge directly.
    Stored<bool> bridgeDestroyTrigger{*this, "bridgeDestroyTrigger", false};
    // The same for the southern bridgehead, set by the first crossing or by the capture of the
    // airfield.
    Stored<bool> southBridgeCrossedTrigger{*this, "southBridgeCrossedTrigger", false};

    // Start-up

    void setTriggers() override {
        constexpr Units base = Units::X_BUILDING_HQ;
        constexpr Units airfield = Units::X_BUILDING_AIRFIELD;
        host.addOnUnitHasAttackedTrigger({AI_ID, base}, BY_NAME(showAttackedWarning1));
        host.addOnUnitHasAttackedTrigger({AI_ID, airfield}, BY_NAME(showAttackedWarning2));
        host.addOnUnitHasAttackedTrigger({PLAYER_ID, base}, BY_NAME(stopAttackingHint1));
        host.addOnUnitHasAttackedTrigger({PLAYER_ID, airfield}, BY_NAME(stopAttackingHint2));
        host.addOnUnitDestroyedTrigger({anyPlayer, base}, BY_NAME(transitionToFail));
        host.addOnUnitDestroyedTrigger({anyPlayer, airfield}, BY_NAME(transitionToFail));

        host.addOnUnitCapturedTrigger({PLAYER_ID, airfield}, BY_NAME(airfieldCaptured));
        // Narrowed to this one ship by its id, so another ship of the same kind would not count.
        host.addOnUnitDestroyedTrigger({AI_ID, Units::L_SHIP_AC, ACId}, BY_NAME(ACDestroyed));
        host.addOnEnterTileTrigger(northernBridgehead, {PLAYER_ID}, StopUnit::yes, BY_NAME(destroyBridge));
        host.addOnUnitCapturedTrigger({PLAYER_ID, base, supplyBaseId}, BY_NAME(supplyBaseCaptured));
        host.addOnEnterTileTrigger(southernBridgehead, {PLAYER_ID}, StopUnit::yes,
                                   BY_NAME(southernBridgeCrossed));
        host.addOnUnitCreatedTrigger(PLAYER_ID, anyTemplate, BY_NAME(onUnitCreated));

        host.addOnTurnStartTrigger({AI_ID}, BY_NAME(onEnemyTurnStart));
        // Both planes first appear in the enemy's turn of round 1. From then on the two squad
        // triggers below bring them back.
        host.addOnTurnStartTrigger({.player = AI_ID, .round = 1}, BY_NAME(spawnAcPlane));
        host.addOnTurnStartTrigger({.player = AI_ID, .round = 1}, BY_NAME(spawnWesternPlane));
        host.addOnSquadDestroyedTrigger(enemySquadIds::plane, BY_NAME(acPlaneDestroyed));
        host.addOnSquadDestroyedTrigger(enemySquadIds::westernPlane, BY_NAME(westernPlaneDestroyed));
    }

    void setUpBoard() override {
        giveOrders(openingOrders);
        host.gainGold(PLAYER_ID, 1250);
        for (const AmmoRow& row : lowOnAmmo) {
            // An emplacement that is not on the board is passed over.
            if (const auto emplacement = host.getUnitById(row.emplacement)) emplacement->setAmmo(row.shots);
        }
        // The two buildings become attackable when they are captured, in countCapture, and the
        // carrier in airfieldCapturedCutscene. Nothing in this class does the same for bsId.
        for (const UnitId id : {supplyBaseId, airfieldId, ACId, bsId}) utils.setIsAttackable(id, false);
        for (const TruckRow& truck : startForces) {
            host.spawnUnitWithTransporter(PLAYER_ID, Units::X_TRUCK_TRANSPORT, Units::X_INFANTRY_AT,
                                          truck.tile, noSquad);
            // The riders are spawned on the truck's own tile, so the truck has to be there before
            // them.
            for (const Units rider : truck.riders) host.spawnUnit(PLAYER_ID, rider, truck.tile, noSquad);
        }
    }

    // Intro: the Allies land, and take the supply base, the northern bridge and the airfield

    void playIntro() override {
        utils.startCutscene();
        setTheStage();
        // This subtitle stays up through the next five scenes. It is taken down in
        // showTheAirfieldFalling, just before the second one appears.
        host.displaySubtitle(Text::T_CAMP_X1_2_INTRO_FLAVOR1);
        showTheLanding();
        showTheBomber();
        showTheAirDrop();
        showTheVillageFalling();
        showTheBridgeFalling();
        showTheAirfieldFalling();
        say(Text::T_CAMP_X1_2_INTRO_FLAVOR3, 5);
        utils.endCutscene();
    }

    void takeOffStage(UnitId id) { host.removeUnitEx(id, true); }

    // Each area uncovered here is covered again by a later scene: {34, 21} and the anchorage by
    // showTheVillageFalling, {31, 26} by showTheBridgeFalling, {25, 25} by showTheAirfieldFalling.
    // A change of centre or radius has to be made in both places.
    void setTheStage() {
        liftFog({34, 21}, 5);
        liftFog(anchorage, 5);
        liftFog({25, 25}, 3);
        liftFog({31, 26}, 2);
        // The three units given a set health here are targets of the staged attacks: the mortar of
        // the bomber, the transporter of the village's anti-tank team, the truck of the airfield's
        // gunner and raiding anti-tank team.
        utils.setHealth(beachMortar, 100);
        utils.setHealth(villageTransporter, 150);
        utils.setHealth(airfieldTruck, 300);
    }

    struct LandingParty {
        UnitId craft;
        UnitId infantry;
    };

    // The party is weak enough to fall to a bunker's first burst.
    LandingParty sailToTheBeach(Tile from, Tile to) {
        const UnitId craft =
            host.spawnUnitWithTransporter(AI_ID, Units::L_SHIP_LCT, Units::L_INFANTRY_MG, from, noSquad)
                .getId();
        // The passenger is found by its place in the craft, so its id has to be read while it is
        // still aboard. Index 0 is the one unit that sails with it.
        const UnitId infantry = host.getUnitIdFromTransporterByIndex(craft, 0);
        utils.setHealth(infantry, 50);
        host.moveUnitEx(craft, to);
        return {craft, infantry};
    }

    void showTheLanding() {
        startPanTo({34, 8}, 5);
        const LandingParty left = sailToTheBeach({34, 5}, {33, 8});
        const LandingParty right = sailToTheBeach({36, 5}, {37, 10});
        // Both parties have to be ashore before the bunkers open fire, as the shots are aimed at
        // the infantry and not at the craft.
        host.unloadUnitFromTransporterEx(left.craft, left.infantry, {33, 9});
        host.unloadUnitFromTransporterEx(right.craft, right.infantry, {36, 11});
        panTo({33, 10}, 2, 1);
        host.attackUnitEx(leftBunkerId, left.infantry);
        panTo({36, 12}, 1, 1);
        host.attackUnitEx(rightBunkerId, right.infantry);
    }

    void showTheBomber() {
        startPanTo({34, 14}, 1, 1);
        const UnitId bomber = spawn(AI_ID, Units::L_PLANE_BOMBER, {31, 7});
        host.moveUnitEx(bomber, {35, 14});
        host.attackUnitEx(bomber, beachMortar);
        host.attackUnitEx(beachFlak, bomber);
        startPanTo({35, 25}, 9);
        // Uncovers the village's southern edge for the coming scenes. showTheVillageFalling covers
        // it again at its very end.
        liftFog({36, 28}, 3);
        host.moveUnitEx(bomber, {33, 10});
        takeOffStage(bomber);
        utils.antiRush();
    }

    void showTheAirDrop() {
        const UnitId first = spawn(AI_ID, Units::L_PLANE_TRANSPORT, {29, 12});
        const UnitId second = spawn(AI_ID, Units::L_PLANE_TRANSPORT, {29, 11});
        const UnitId third = spawn(AI_ID, Units::L_PLANE_TRANSPORT, {28, 13});
        // The first two planes start without the script waiting for them, half a second apart, so
        // that all three are seen in the air. Only the third flight is waited for, which keeps the
        // removal below from starting while that plane is under way.
        host.moveUnitEx(first, {38, 30}, Wait::no);
        host.wait(0.5);
        host.moveUnitEx(second, {39, 30}, Wait::no);
        host.wait(0.5);
        host.moveUnitEx(third, {37, 30});
        for (const UnitId plane : {first, second, third}) takeOffStage(plane);
    }

    void showTheVillageFalling() {
        constexpr SquadId guards = enemySquadIds::easternVillageGuards;
        host.wait(1);
        const UnitId mortar = spawn(AI_ID, Units::L_INFANTRY_MORTAR, {36, 29}, guards);
        const UnitId gunner = spawn(AI_ID, Units::L_INFANTRY_MG, {35, 29}, guards);
        host.moveUnitEx(mortar, {36, 28});
        host.moveUnitEx(gunner, {34, 25});

        // This tile was the gunner's, who has moved on by now. The tile {37, 29} is used twice in
        // the same way, first by the anti-tank team and then by the flamethrower, so each has to
        // leave before the next arrives.
        const UnitId sniper = spawn(AI_ID, Units::L_INFANTRY_SNIPER, {35, 29}, guards);
        host.moveUnitEx(sniper, {35, 28});
        host.attackUnitEx(sniper, villageGuard);
        host.attackUnitEx(gunner, villageGuard);

        const UnitId antiTank = spawn(AI_ID, Units::L_INFANTRY_AT, {37, 29}, guards);
        host.moveUnitEx(antiTank, {37, 28});
        host.attackUnitEx(antiTank, villageTransporter);
        host.moveUnitEx(sniper, {35, 25});
        host.moveUnitEx(antiTank, {35, 26});

        const UnitId flamethrower = spawn(AI_ID, Units::L_INFANTRY_FLAME, {37, 29}, guards);
        host.moveUnitEx(flamethrower, {36, 27});
        // From here on the supply base is the enemy's, which is what lets the player capture it
        // later and complete captureBase.
        host.captureUnitEx(flamethrower, supplyBaseId);
        spawn(AI_ID, Units::L_ARTILLERY_AA, {37, 27}, guards);
        order(guards, AiOrder::DEFEND, {35, 27}, 3);

        startPanTo({25, 25}, 9);
        restoreFog({34, 21}, 5);
        restoreFog(anchorage, 5);
        utils.antiRush();
        restoreFog({36, 28}, 3);
    }

    // Returns the plane so that the caller can take it off the board when the scene is over.
    UnitId flyTransportPlane(Tile from, Tile to) {
        const UnitId plane = spawn(AI_ID, Units::L_PLANE_TRANSPORT, from);
        host.moveUnitEx(plane, to);
        return plane;
    }

    void showTheBridgeFalling() {
        const UnitId engineer = spawn(AI_ID, Units::L_INFANTRY_ENGINEER, {33, 28});
        const UnitId first = flyTransportPlane({32, 23}, {29, 29});
        const UnitId second = flyTransportPlane({33, 24}, {30, 29});
        const UnitId third = flyTransportPlane({31, 23}, {29, 28});
        host.moveUnitEx(engineer, {32, 26});
        utils.antiRush();
        // The bridge only changes hands here. Another engineer comes from the same tile in
        // destroyBridgeCutscene to blow it up.
        host.captureUnitEx(engineer, northernBridgeId);
        restoreFog({31, 26}, 2);
        for (const UnitId unit : {engineer, first, second, third}) takeOffStage(unit);
    }

    void showTheAirfieldFalling() {
        // Spawned here and not in stormTheAirfield, because the same unit leads the attack,
        // captures the airfield and is then replaced by regroupAtTheAirfield.
        const UnitId leader = spawn(AI_ID, Units::L_INFANTRY_FLAME, {24, 29}, enemySquadIds::attackSquad1);
        stormTheAirfield(leader);
        host.captureUnitEx(leader, airfieldId);
        restoreFog({25, 25}, 3);
        startPanTo({15, 25}, 3);
        utils.hideDialogue();

        host.displaySubtitle(Text::T_CAMP_X1_2_INTRO_FLAVOR2);
        utils.antiRush();
        regroupAtTheAirfield(leader);
        utils.hideDialogue();
    }

    void stormTheAirfield(UnitId leader) {
        constexpr SquadId guards = enemySquadIds::westernVillageGuards;
        constexpr SquadId raiders = enemySquadIds::attackSquad1;
        // Seven units arrive on this one tile in turn. Each is moved away before the next is
        // spawned, so the order of spawns and moves below cannot be shuffled freely.
        constexpr Tile dropZone{25, 29};

        const UnitId nestCrew = spawn(AI_ID, Units::L_INFANTRY_MG, dropZone, guards);
        host.moveUnitEx(leader, {23, 27});
        // The nest is attacked before the enemy's own crew boards it. A few steps later the same
        // nest fires on airfieldGuard.
        host.attackUnitEx(leader, airfieldNest);
        host.moveUnitEx(nestCrew, {24, 27});
        // Boarding also clears {24, 27}, where the anti-tank team goes next.
        host.loadUnitIntoTransporterEx(airfieldNest, nestCrew);

        const UnitId antiTank = spawn(AI_ID, Units::L_INFANTRY_AT, dropZone, guards);
        host.moveUnitEx(antiTank, {24, 27});

        const UnitId sentry = spawn(AI_ID, Units::L_INFANTRY_MG, dropZone, guards);
        host.attackUnitEx(airfieldNest, airfieldGuard);
        host.moveUnitEx(sentry, {27, 26});

        const UnitId mortar = spawn(AI_ID, Units::L_INFANTRY_MORTAR, dropZone, guards);
        host.moveUnitEx(mortar, {26, 27});

        const UnitId gunner = spawn(AI_ID, Units::L_INFANTRY_MG, dropZone, guards);
        // Makes way in turn: the anti-tank team goes forward to {26, 26} before the gunner comes
        // up behind it.
        host.moveUnitEx(antiTank, {26, 26});
        host.moveUnitEx(gunner, {25, 27});

        const UnitId raidingGunner = spawn(AI_ID, Units::L_INFANTRY_MG, dropZone, raiders);
        host.attackUnitEx(gunner, airfieldTruck);
        host.moveUnitEx(raidingGunner, {25, 26});

        const UnitId raidingAntiTank = spawn(AI_ID, Units::L_INFANTRY_AT, dropZone, raiders);
        host.moveUnitEx(gunner, {26, 24});
        host.attackUnitEx(raidingGunner, airfieldGuard);
        // Leaves {25, 26} to the raiding anti-tank team, which moves there on the next line.
        host.moveUnitEx(raidingGunner, {25, 24});
        host.moveUnitEx(raidingAntiTank, {25, 26});

        const UnitId flamethrower = spawn(AI_ID, Units::L_INFANTRY_FLAME, dropZone, guards);
        host.moveUnitEx(flamethrower, {22, 26});
        host.attackUnitEx(raidingAntiTank, airfieldTruck);
    }

    // With the camera gone, fresh units stand in for the leader and the nest.
    void regroupAtTheAirfield(UnitId leader) {
        using namespace enemySquadIds;
        takeOffStage(leader);
        spawn(AI_ID, Units::L_INFANTRY_FLAME, {25, 26}, attackSquad1);
        // The order goes to the whole squad, so the gunner and the anti-tank team left over from
        // the storming march along with the new flamethrower.
        attackAndHold(attackSquad1, {17, 10}, 1, 3);

        takeOffStage(airfieldNest);
        host.spawnUnitWithTransporter(AI_ID, Units::N_EMPLACEMENT_MG_NEST, Units::L_INFANTRY_MG, {24, 26},
                                      westernVillageGuards);
        order(westernVillageGuards, AiOrder::DEFEND, {27, 26}, 2);
    }

    void startTheMission() override {
        openMission(missionIds::captureAirfield);
        openMission(missionIds::captureBase);
        // Any earlier, the fall of the supply base in the intro would set it off.
        host.addOnUnitCapturedTrigger({AI_ID, Units::X_BUILDING_HQ}, BY_NAME(playerBaseGone));
    }

    // Orders that several squads share

    void attackAndHold(SquadId squad, Tile tile, int attackRadius, int holdRadius) {
        // The attack comes first and the hold second, as orders queue up. The two radii are
        // separate, so a squad can aim at a single spot and then guard a wider area: attackSquad1
        // attacks with 1 and holds with 3.
        order(squad, AiOrder::ATTACK, tile, attackRadius, {FLAG_KILL_ALL_AT_WAY});
        order(squad, AiOrder::DEFEND, tile, holdRadius);
    }

    // A blown bridge belongs to nobody.
    void crossSouthernBridgeOrHold(SquadId squad, Tile nearBank) {
        // The bridge is judged when the orders are given. Both callers then add the orders for the
        // far side, whichever branch was taken.
        if (isOwnedBy(southernBridgeId, nobody)) {
            order(squad, AiOrder::DEFEND, nearBank, 2);
        } else {
            order(squad, AiOrder::ATTACK, southernBridgehead, 2, {FLAG_CAPTURE});
        }
    }

    // The landings: two craft in every enemy turn, and a third while the carrier is afloat

    bool isCarrierAfloat() { return host.getUnitById(ACId).has_value(); }

    void onEnemyTurnStart() {
        // In an even round the craft take routeA, one of routeC and, with the carrier afloat,
        // routeD. In an odd round they take routeB, one of routeC and one of routeE.
        const bool isEvenRound = host.getCurrentRound() % 2 == 0;
        spawnLctAndOrders(isEvenRound ? routeA : routeB);
        spawnLctAndOrders(drawFrom(routeC));
        if (isCarrierAfloat()) spawnLctAndOrders(isEvenRound ? routeD : drawFrom(routeE));
    }

    void spawnLctAndOrders(const Route& route) {
        // The id is copied before the counter goes up, so the craft and all orders below use the
        // same number, while the next craft gets a new one.
        const SquadId squad = freeSquadId;
        ++freeSquadId;
        host.spawnUnitWithTransporter(AI_ID, Units::L_SHIP_LCT, drawFrom(route.cargo), route.spawn, squad);
        order(squad, AiOrder::MOVE, route.landing, 1, {FLAG_MOVE_TO_COAST_AND_UNLOAD});

        if (route.bridgeOnWay == BridgeOnWay::outerAndInner) {
            bridgeOrder(squad, outerBridgeId);
            bridgeOrder(squad, innerBridgeId);
        } else if (route.bridgeOnWay == BridgeOnWay::southern) {
            bridgeOrder(squad, southernBridgeId);
        }

        // With the base in the player's hands, the attack on it is the last order and has no hold
        // after it. setNewLastOrder relies on this, since it removes exactly one order from the
        // end.
        if (isOwnedBy(playerBaseId, PLAYER_ID)) {
            order(squad, AiOrder::ATTACK, playerBaseId, 3, {FLAG_KILL_ALL_AT_WAY, FLAG_CAPTURE});
        } else if (route.bridgeOnWay == BridgeOnWay::southern) {
            // Craft landing near the carrier lie east of the river crossing, so they turn to {35,
            // 25} by the supply base, while those of the other routes make for the airfield.
            bridgeOrder(squad, southernBridgeId);
            attackAndHold(squad, {35, 25}, 3, 3);
        } else {
            attackAndHold(squad, airfieldApron, 3, 3);
        }
    }

    void bridgeOrder(SquadId squad, UnitId bridge) {
        // A bridge the enemy already holds needs no capture, and a blown one cannot be captured,
        // so in both cases the squad goes straight to its next target.
        if (!isOwnedBy(bridge, PLAYER_ID)) return;
        order(squad, AiOrder::ATTACK, bridge, 2, {FLAG_KILL_ALL_AT_WAY, FLAG_CAPTURE});
    }

    // Once the enemy has taken a base, the landing squads make for the airfield instead.

    void playerBaseGone() { host.runForPlayer(PLAYER_ID, BY_NAME(newLastOrderPreparations)); }

    // Registers the rewrite only after the base has fallen. Until then landing squads keep the
    // base as their goal.
    void newLastOrderPreparations() { host.addOnAiCalculationTrigger(true, BY_NAME(setNewLastOrder)); }

    void setNewLastOrder(SquadId squad, const CurrentOrder&, const SquadOrders& orders) {
        // Leaves the squads with fixed ids alone. The test for an empty queue is needed because
        // the index of the last order would otherwise be -1.
        if (!isBetween(squad, freeSquadIdStart, freeSquadId.get()) || orders.count() == 0) return;
        // Of a queue with the landing at index 0 and the base at index 1, index 1 is removed. The
        // landing stays, and the airfield is added behind it.
        host.removeOrder(squad, orders.objectAtIndex(orders.count() - 1).getOrderId());
        attackAndHold(squad, airfieldApron, 3, 3);
    }

    // The two planes. Each comes back in the round after its loss.

    void spawnAcPlane() {
        // With the carrier gone no plane is spawned. As the next return hangs on the loss of this
        // squad, that also ends the cycle.
        if (!isCarrierAfloat()) return;
        spawn(AI_ID, Units::L_PLANE_LIGHT, {33, 4}, enemySquadIds::plane);
        giveOrders(acPlaneOrders);
    }

    // Depends on no ship, unlike the carrier's plane, so it returns after every loss.
    void spawnWesternPlane() {
        const Units kind = drawFrom(westernPlaneKinds);
        spawn(AI_ID, kind, drawFrom(westernPlaneTiles), enemySquadIds::westernPlane);
        giveOrders(westernPlaneOrders);
    }

    void acPlaneDestroyed() { host.addOnTurnStartTrigger(turnIn(1, AI_ID), BY_NAME(spawnAcPlane)); }

    void westernPlaneDestroyed() { host.addOnTurnStartTrigger(turnIn(1, AI_ID), BY_NAME(spawnWesternPlane)); }

    // The bridgeheads. Planes do not count, but a paratrooper does, anywhere in a bridgehead's column.

    void onUnitCreated(Unit unit) {
        if (unit.getX() == northernBridgehead.x && !bridgeDestroyTrigger) {
            // Hands over the same three arguments as the tile trigger, so the test for planes and
            // the switching off are written only once, in destroyBridge.
            destroyBridge(unit.getTile(), PLAYER_ID, unit.getTemplateId());
        } else if (unit.getX() == southernBridgehead.x && !southBridgeCrossedTrigger) {
            southernBridgeCrossed(unit.getTile(), PLAYER_ID, unit.getTemplateId());
        }
    }

    // The northern bridge is blown in the player's face

    void stopWatchingNorthernBridge() {
        // Both steps belong together: the first ends the calls from the tile, the second those
        // from onUnitCreated. Calling this again after the bridge is blown, as supplyBaseCaptured
        // may, changes nothing more.
        host.removeTrigger(BY_NAME(destroyBridge));
        bridgeDestroyTrigger = true;
    }

    void destroyBridge(Tile, PlayerId, Units kind) {
        // A plane returns before the watch is ended, so the first ground unit to follow still sets
        // off the scene.
        if (isPlane(kind)) return;
        stopWatchingNorthernBridge();
        // Ordered before the scene is played, so the squad's route does not depend on how the
        // scene goes.
        sendEasternReinforcements();
        play(BY_NAME(destroyBridgeCutscene));
    }

    void sendEasternReinforcements() {
        // The route leads from the supply base's side over the southern bridge and round to the
        // airfield. sendWesternReinforcements sends its squad over the same points the other way.
        constexpr SquadId squad = enemySquadIds::easternReinforcements;
        spawnAll(AI_ID, squad, easternReinforcementUnits);
        order(squad, AiOrder::ATTACK, {36, 15}, 2, {FLAG_KILL_ALL_AT_WAY});
        crossSouthernBridgeOrHold(squad, {35, 16});
        order(squad, AiOrder::ATTACK, {23, 13}, 2, {FLAG_KILL_ALL_AT_WAY});
        attackAndHold(squad, {24, 25}, 2, 2);
    }

    void destroyBridgeCutscene() {
        host.wait(0.5);
        utils.startCutscene();
        panTo({31, 26}, 1);
        liftFog({32, 26}, 1);
        const UnitId engineer = spawn(AI_ID, Units::L_INFANTRY_ENGINEER, {33, 28});
        host.moveUnitEx(engineer, {32, 26});
        utils.antiRush();

        // Blown only after the engineer has reached {32, 26}, the middle of the small area
        // uncovered above. That area is covered again while the engineer walks back.
        host.detonateBridge(engineer, northernBridgeId);
        host.displaySubtitle(Text::T_CAMP_X1_2_PRIMARY2_FLAVOR3);
        host.wait(3);
        restoreFog({32, 26}, 1);
        host.moveUnitEx(engineer, {33, 28});
        host.removeUnitEx(engineer, false);
        utils.hideDialogue();

        panTo(northernBridgehead, 1);
        say(Text::T_CAMP_X1_2_PRIMARY2_FLAVOR4, 3);
        startPanTo({24, 24}, 1);
        say(Text::T_CAMP_X1_2_PRIMARY2_FLAVOR5, 3);
        utils.endCutscene();
    }

    // The long way round, over the southern bridge, calls for a supply crate

    void stopWatchingSouthernBridge() {
        host.removeTrigger(BY_NAME(southernBridgeCrossed));
        southBridgeCrossedTrigger = true;
    }

    void southernBridgeCrossed(Tile, PlayerId, Units kind) {
        if (isPlane(kind)) return;
        stopWatchingSouthernBridge();
        play(BY_NAME(southernBridgeCrossedCutscene));
    }

    void southernBridgeCrossedCutscene() {
        utils.startCutscene();
        say(Text::T_CAMP_X1_2_SECONDARY1_FLAVOR1, 5);
        utils.endCutscene();
        // The crate objective can be opened here or in airfieldCapturedCutscene. Only the call
        // that reports success registers the drop trigger, which keeps it from being registered
        // twice.
        if (openMissionWithPause(missionIds::deploySupplyCrate)) awaitSupplyCrate();
    }

    void awaitSupplyCrate() {
        host.addOnDropUnitTrigger(GlobalAbility::SUPPLY_CRATE, PLAYER_ID, BY_NAME(supplyCrateDeployed));
    }

    void supplyCrateDeployed() {
        // A crate dropped while the objective is not in progress, for instance after it has been
        // accomplished, has no effect.
        if (!isInProgress(missionIds::deploySupplyCrate)) return;
        accomplishInPlay({missionIds::deploySupplyCrate});
        host.removeTrigger(BY_NAME(supplyCrateDeployed));
    }

    // The captures. Each is rewarded again when a building is lost and taken back, but counted once. The
    // capture that completes both wins there and then, before its popup holds the screen; what it would still
    // show is dropped for the victory.

    void countCapture(MissionId objective, UnitId building) {
        // There are only two capture objectives, so whichever is not being counted is the other
        // one.
        const MissionId other =
            objective == missionIds::captureBase ? missionIds::captureAirfield : missionIds::captureBase;
        // The order of the tests matters, because decideVictory settles the game and must run
        // last. If the supply base falls first, the airfield is still open and wins is false. When
        // the airfield follows, the other is accomplished and the victory is decided here, before
        // accomplishInPlay shows anything.
        const bool wins = isAccomplished(other) && !isDecided() && decideVictory();
        if (!isAccomplished(objective)) accomplishInPlay({objective});
        if (wins) queueVictory();
        // From now on the building can be shot at, and its destruction loses the mission.
        utils.setIsAttackable(building, true);
        host.gainGold(PLAYER_ID, goldForACapture);
    }

    // Sunk meanwhile, it is no longer pointed out.
    void pointOutTheCarrier(TextKey text) {
        // Leaves the subtitle standing when it does show one. Both callers take it down themselves
        // after moving the camera away.
        if (!isCarrierAfloat()) return;
        host.displaySubtitle(text);
        host.wait(5);
        host.showMarkerAt(anchorage);
        host.wait(2);
        host.hideMarkerAt(anchorage);
    }

    // The airfield

    // The cutscene is asked for first: in the human's turn it is queued as the airfield falls, before a
    // victory that the other capture may decide while the popup is on screen, and plays as it would have.
    void airfieldCaptured() {
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareAirfieldCapturedCutscene));
        countCapture(missionIds::captureAirfield, airfieldId);
        // A later crossing needs no scene of its own, as the airfield's cutscene opens the crate
        // objective itself.
        stopWatchingSouthernBridge();
    }

    void prepareAirfieldCapturedCutscene() { play(BY_NAME(airfieldCapturedCutscene)); }

    void airfieldCapturedCutscene() {
        utils.startCutscene();
        liftFog(anchorage, 2);
        host.displaySubtitle(Text::T_CAMP_X1_2_PRIMARY1_FLAVOR1);
        giveAirfieldReward();
        utils.antiRush();
        utils.hideDialogue();

        startPanTo(anchorage, 5);
        pointOutTheCarrier(Text::T_CAMP_X1_2_PRIMARY2_FLAVOR1);
        startPanTo({23, 25}, 5);
        // If the bridge crossing has already opened the crate objective, the player knows of it
        // and the subtitle is left out.
        if (isNotStarted(missionIds::deploySupplyCrate)) {
            host.displaySubtitle(Text::T_CAMP_X1_2_PRIMARY2_FLAVOR2);
        }
        host.wait(5);
        restoreFog(anchorage, 2);
        utils.hideDialogue();
        utils.endCutscene();

        utils.disablePlayerInteraction();
        // Up to this moment the carrier has been shielded since setUpBoard.
        utils.setIsAttackable(ACId, true);
        openMission(missionIds::destroyAC);
        if (openMission(missionIds::deploySupplyCrate)) awaitSupplyCrate();
        host.wait(2);
        utils.enablePlayerInteraction();
    }

    // A plane whose place on the runway is taken is paid out in gold.
    void giveAirfieldReward() {
        // It does not matter whose unit stands there. With all three places taken the player gets
        // 650 and twice 1250, which is 3150 gold, and no plane.
        if (constexpr Tile place{23, 25}; host.getUnitAt(place)) {
            host.gainGold(PLAYER_ID, 650);
        } else {
            host.spawnUnitWithTransporter(PLAYER_ID, Units::X_PLANE_TRANSPORT, Units::X_INFANTRY_MG, place,
                                          noSquad);
        }
        for (const Tile place : {Tile{22, 25}, Tile{21, 25}}) {
            // Each place is judged alone, so one taken and one free give 1250 gold and one bomber.
            if (host.getUnitAt(place)) {
                host.gainGold(PLAYER_ID, 1250);
            } else {
                host.spawnUnit(PLAYER_ID, Units::X_PLANE_BOMBER, place, noSquad);
            }
        }
        host.spawnUnit(PLAYER_ID, Units::X_ARTILLERY_MORTAR, airfieldApron, noSquad);
    }

    // The supply base

    void supplyBaseCaptured() {
        // With the supply base in hand there is no more reason to blow the northern bridge, so if
        // it still stands, reaching its bridgehead no longer sets anything off.
        stopWatchingNorthernBridge();
        // Counted before the scene is asked for, so that a victory decided by this capture is
        // queued ahead of it.
        countCapture(missionIds::captureBase, supplyBaseId);
        play(BY_NAME(supplyBaseCapturedCutscene));
    }

    void supplyBaseCapturedCutscene() {
        utils.startCutscene();
        host.displaySubtitle(Text::T_CAMP_X1_2_PRIMARY1_FLAVOR1);
        spawnAll(PLAYER_ID, noSquad, supplyBaseReward);
        // Both enemy squads enter during this scene and head for the supply base: the planes
        // directly, the infantry by way of the southern bridge.
        sendPlaneReinforcements();
        sendWesternReinforcements();
        utils.hideDialogue();

        startPanTo(anchorage, 5);
        liftFog(anchorage, 2);
        pointOutTheCarrier(Text::T_CAMP_X1_2_PRIMARY1_FLAVOR2);
        startPanTo({37, 26}, 3);
        utils.hideDialogue();
        utils.endCutscene();
        openMissionWithPause(missionIds::destroyAC);
    }

    void sendPlaneReinforcements() {
        spawnAll(AI_ID, enemySquadIds::planeReinforcements, planeReinforcementUnits);
        attackAndHold(enemySquadIds::planeReinforcements, {37, 26}, 1, 1);
    }

    void sendWesternReinforcements() {
        constexpr SquadId squad = enemySquadIds::westernReinforcements;
        spawnAll(AI_ID, squad, westernReinforcementUnits);
        order(squad, AiOrder::ATTACK, {23, 13}, 1, {FLAG_KILL_ALL_AT_WAY});
        crossSouthernBridgeOrHold(squad, {23, 13});
        order(squad, AiOrder::ATTACK, {36, 15}, 1, {FLAG_KILL_ALL_AT_WAY});
        attackAndHold(squad, {36, 26}, 1, 2);
    }

    // The carrier

    // Sunk, the carrier is done with at once; a ship is never taken over.
    void ACDestroyed() {
        host.removeTrigger(BY_NAME(ACDestroyed));
        accomplishInPlay({missionIds::destroyAC});
    }

    // A game saved before the carrier's end was shown may still ask for it.
    void prepareAcMissionDone() { play(BY_NAME(startAcMissionDone)); }

    void startAcMissionDone() {
        // The check keeps the objective from being accomplished a second time when ACDestroyed has
        // already done so.
        if (!isAccomplished(missionIds::destroyAC)) accomplishMissionWithPause(missionIds::destroyAC);
    }

    // Victory

    void playVictory() override {
        utils.startCutscene();
        say(Text::T_CAMP_X1_2_VICTORY_FLAVOR1, 3);
        say(Text::T_CAMP_X1_2_VICTORY_FLAVOR2, 5);
        utils.endCutscene();
    }

    // Warnings that a building is under fire

    void showAttackedWarning1(const Attack& attack) { warnOfAttackOn(Units::X_BUILDING_HQ, attack); }

    void showAttackedWarning2(const Attack& attack) { warnOfAttackOn(Units::X_BUILDING_AIRFIELD, attack); }

    // The buildings are to be taken, not destroyed. The hint waits for what is on screen.

    void stopAttackingHint1(const Attack& attack) { hintLaterNotToAttack(Units::X_BUILDING_HQ, attack); }

    void stopAttackingHint2(const Attack& attack) {
        hintLaterNotToAttack(Units::X_BUILDING_AIRFIELD, attack);
    }
};

}  // namespace

DEFINE_MAP(Map_X1_2)

}  // namespace missions
