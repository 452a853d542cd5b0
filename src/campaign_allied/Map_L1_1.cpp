// The first Allied landing: get ashore, break the coastal defences, beat the counter-attack.
// The mission is lost with the carrier.
#include <algorithm>
#include <vector>

#include "foundation/mission_framework.h"
#include "mechanisms/Ledger.h"

namespace missions {
namespace {

// Objectives

namespace missionIds {
constexpr MissionId reachShore{1};
constexpr MissionId takeOutFortifications{2};
constexpr MissionId destroyBunkers{3};
constexpr MissionId pushBackAdvance{4};
constexpr MissionId clearMines{5};
constexpr MissionId callAirstrike{6};
}  // namespace missionIds

// The mark `primary` in a row does not decide the victory: `accomplishAndCheckForVictory` reads
// the separate list `primaries`, so a change to one needs the same change in the other.
constexpr MissionRow missions[] = {
    {missionIds::reachShore, primary, Text::T_CAMP_L1_1_PRIMARY1, 75},
    {missionIds::takeOutFortifications, primary, Text::T_CAMP_L1_1_PRIMARY2, 50},
    {missionIds::destroyBunkers, primary, Text::T_CAMP_L1_1_PRIMARY3, 150},
    {missionIds::pushBackAdvance, primary, Text::T_CAMP_L1_1_PRIMARY4, 50},
    {missionIds::clearMines, secondary, Text::T_CAMP_L1_1_SECONDARY1, 50},
    {missionIds::callAirstrike, secondary, Text::T_CAMP_L1_1_SECONDARY2, 25},
};

// The mission is won when these are accomplished.
constexpr MissionId primaries[] = {missionIds::reachShore, missionIds::takeOutFortifications,
                                   missionIds::destroyBunkers, missionIds::pushBackAdvance};

// Six of the eight boats in `firstLanding` are enough. If too many are lost to reach six, the
// landing ends once no boat of that wave has anyone aboard.
constexpr int unitsOnBeach = 6;
constexpr int fortificationsToDestroy = 2;
// Counts what `isCountedBunker` lets through; the gun and the tower on the beach have their own
// objective and are not among the seven.
constexpr int bunkersToDestroy = 7;
constexpr int fourBunkersDestroyed = 4;  // brings the counter-attack
// Must equal the rows of `attackWave1` and `attackWave2` together, 3 + 3: with fewer units
// enlisted, the count could never reach it.
constexpr int attackersToKill = 6;
constexpr int minesToDisarm = 6;
constexpr int planeWaveRespawnInterval = 2;  // rounds

// The map's own units

constexpr UnitId beachCannon{32};
// `beachCannon` and `beachBunker` are unit ids here, while the same names in `enemySquadIds` are
// squads, so the qualifier decides which is meant.
constexpr UnitId beachBunker{59};
constexpr UnitId enemyAirfield{33};
constexpr UnitId playerBalloons[] = {{73}, {81}, {74}, {82}, {75}};

// Serves two purposes: an attack by one of these kinds brings the air strike briefing, and
// `isCountedBunker` takes its kinds from here. A kind added for one changes the other too.
constexpr Units emplacements[] = {Units::X_ARTILLERY_COAST_SE, Units::X_ARTILLERY_COAST_SW,
                                  Units::N_EMPLACEMENT_BUNKER, Units::N_EMPLACEMENT_BUNKERTOWER};

// The player's forces, each unit in a landing craft of its own

constexpr ShortSpawnRow firstLanding[] = {
    {Units::L_INFANTRY_MG, {10, 4}},       {Units::L_INFANTRY_MG, {6, 5}},
    {Units::L_INFANTRY_FLAME, {4, 3}},     {Units::L_INFANTRY_MORTAR, {13, 6}},
    {Units::L_INFANTRY_ENGINEER, {14, 3}}, {Units::L_TANK_LIGHT, {18, 2}},
    {Units::L_TANK_MEDIUM, {18, 6}},       {Units::L_TANK_HEAVY, {16, 5}},
};

// These come after the first objective is done. Their boats are not entered in `landingCraft` and
// have no say in when the landing is over.
constexpr ShortSpawnRow secondLanding[] = {
    {Units::L_INFANTRY_MG, {10, 4}}, {Units::L_INFANTRY_AT, {12, 4}}, {Units::L_INFANTRY_FLAME, {13, 4}},
    {Units::L_INFANTRY_MG, {18, 2}}, {Units::L_TRUCK_MG, {15, 1}},
};

// The enemy's forces

namespace enemySquadIds {
constexpr SquadId attackSquadOne{1}, attackSquadTwo{2};
constexpr SquadId unitsBeachLeft{3}, unitsBeachMiddle{4}, unitsBeachRight{5};
[[maybe_unused]] constexpr SquadId mines{6};
constexpr SquadId beachCannon{7}, beachBunker{8};
constexpr SquadId unitsBackLeft{9}, unitsBackMiddle{10}, unitsBackRight{11};
constexpr SquadId planes{12};
constexpr SquadId coastArtillery1{15}, coastArtillery2{16}, coastArtillery3{17}, coastArtillery4{18},
    coastArtillery5{19};
constexpr SquadId coastBunker1{20}, coastBunker2{21}, coastBunker3{22}, coastBunker4{23}, coastBunker5{24},
    coastBunker6{25};
constexpr SquadId AA1{30}, AA2{31}, AA3{32}, AA4{33}, AA5{34}, AA6{35};
constexpr SquadId beachAA1{40}, beachAA2{41};
}  // namespace enemySquadIds

// The attack squads and the planes have no row, because they are spawned during play and get their
// orders then.
constexpr OrderRow openingOrders[] = {
    {enemySquadIds::unitsBackLeft, AiOrder::DEFEND, {3, 28}, 4},
    {enemySquadIds::unitsBackMiddle, AiOrder::DEFEND, {1, 28}, 4},
    {enemySquadIds::unitsBackRight, AiOrder::DEFEND, {20, 28}, 5},
    {enemySquadIds::unitsBeachLeft, AiOrder::DEFEND, {4, 18}, 4},
    {enemySquadIds::unitsBeachMiddle, AiOrder::DEFEND, {11, 18}, 4},
    {enemySquadIds::unitsBeachRight, AiOrder::DEFEND, {20, 18}, 4},
    {enemySquadIds::beachCannon, AiOrder::ATTACK, {9, 15}, 6, {FLAG_ATTACK_ALL_IN_RANGE}},
    {enemySquadIds::beachBunker, AiOrder::ATTACK, {10, 17}, 4, {FLAG_ATTACK_ALL_IN_RANGE}},
    {enemySquadIds::coastArtillery1, AiOrder::DEFEND, {2, 22}, 6},
    {enemySquadIds::coastArtillery2, AiOrder::DEFEND, {5, 26}, 6},
    {enemySquadIds::coastArtillery3, AiOrder::DEFEND, {11, 23}, 6},
    {enemySquadIds::coastArtillery4, AiOrder::DEFEND, {12, 23}, 6},
    {enemySquadIds::coastArtillery5, AiOrder::DEFEND, {17, 25}, 6},
    {enemySquadIds::coastBunker1, AiOrder::DEFEND, {1, 17}, 3},
    {enemySquadIds::coastBunker2, AiOrder::DEFEND, {2, 23}, 3},
    {enemySquadIds::coastBunker3, AiOrder::DEFEND, {6, 23}, 3},
    {enemySquadIds::coastBunker4, AiOrder::DEFEND, {7, 23}, 3},
    {enemySquadIds::coastBunker5, AiOrder::DEFEND, {14, 25}, 3},
    {enemySquadIds::coastBunker6, AiOrder::DEFEND, {20, 21}, 3},
    {enemySquadIds::AA1, AiOrder::DEFEND, {1, 23}, 5},
    {enemySquadIds::AA2, AiOrder::DEFEND, {7, 24}, 5},
    {enemySquadIds::AA3, AiOrder::DEFEND, {9, 29}, 5},
    {enemySquadIds::AA4, AiOrder::DEFEND, {12, 25}, 5},
    {enemySquadIds::AA5, AiOrder::DEFEND, {16, 26}, 5},
    {enemySquadIds::AA6, AiOrder::DEFEND, {20, 24}, 5},
    {enemySquadIds::beachAA1, AiOrder::DEFEND, {7, 18}, 3},
    {enemySquadIds::beachAA2, AiOrder::DEFEND, {13, 18}, 3},
};

constexpr SquadId attackSquads[] = {enemySquadIds::attackSquadOne, enemySquadIds::attackSquadTwo};

constexpr ShortSpawnRow attackWave1[] = {
    {Units::X_INFANTRY_MG, {5, 23}},
    {Units::X_INFANTRY_AT, {5, 22}},
    {Units::X_INFANTRY_MG, {4, 23}},
};

constexpr ShortSpawnRow attackWave2[] = {
    {Units::X_INFANTRY_MG, {2, 16}},
    {Units::X_ARTILLERY_MORTAR, {2, 17}},
    {Units::X_INFANTRY_AT, {1, 15}},
};

constexpr Tile waypointTableAttackers[] = {{9, 19}, {14, 16}};

// A wave is one of these planes.
constexpr Units planeWaveUnits[] = {Units::X_PLANE_LIGHT, Units::X_PLANE_HEAVY, Units::X_PLANE_BOMBER};
constexpr Tile runway{8, 29};
constexpr Tile waypointTablePlane[] = {{4, 16}, {11, 16}, {16, 15}, {20, 14}, {11, 4}};

// Play runs in two steps. A trigger or a count of the ledger changes the state at once; whatever
// is to be shown goes through `runForPlayer` to a `prepare...` method, which hands the scene to
// `play`. A scene can therefore run well after the event that asked for it, which is why many
// scenes test the state again before they show anything. Objectives whose count can run ahead of
// their opening have a `settle...` method, called both when the count changes and when the
// objective opens.
class Map_L1_1 final : public CampaignMission {
public:
    explicit Map_L1_1(ScriptManager& game) : CampaignMission(game, {.objectives = missions}) {}

private:
    // Goes up together with the progress of `destroyBunkers`, but is only printed and shown in the
    // counter. Decisions read `progressOf`.
    Stored<int> bunkersDestroyedYet{*this, "bunkersDestroyedYet", 0};
    // Becomes false with the loss of the airfield and is never set back. It is read when a wave
    // has been lost, so a wave already scheduled still comes.
    Stored<bool> spawnPlaneWaves{*this, "spawnPlaneWaves", true};
    // Once four bunkers are down, `settleTheBunkers` finds the count high enough at every later
    // call; this flag keeps the counter-attack to one.
    Stored<bool> counterAttackCalled{*this, "counterAttackCalled", false};
    // The first wave's boats: the landing is over when none of them has anyone left aboard.
    StoredSet<UnitId> landingCraft{*this, "landingCraft"};
    // The scenes run later and take no arguments, so a trigger leaves the tile it was given in one
    // of these for its scene to read.
    Handover<Tile> flamethrowerTile{*this, "flamethrowerX", "flamethrowerY"};
    Handover<Tile> artilleryTile{*this, "artilleryX", "artilleryY"};
    Handover<Tile> mineTile{*this, "mineX", "mineY"};

    // Whatever leaves a side, by whichever road, is counted once: destroyed, taken over, burnt out, or lost
    // with what carried it.
    Ledger ledger{*this};
    // Members are built in the order of their declaration, so the counts have to stay below
    // `ledger`, which each is given when it is built.
    LossCount carrierLost{ledger, "carrierLost", PLAYER_ID,
                          [](Unit unit) { return unit.getTemplateId() == Units::L_SHIP_AC; },
                          [this](Unit) { loseWithTheCarrier(); }};
    // Goes by id and not by kind, because later boats are of the same kind, `L_SHIP_LCT`, and must
    // not count as part of the first wave.
    LossCount boatsLost{ledger, "landingCraftLost", PLAYER_ID,
                        [this](Unit unit) { return landingCraft.contains(unit.getId()); },
                        [this](Unit) { onLandingCraftLost(); }};
    LossCount fortificationsLost{ledger, "fortificationsTakenOut", AI_ID,
                                 [](Unit unit) { return isBeachFortification(unit); },
                                 [this](Unit) { countFortification(); }};
    LossCount bunkersLost{ledger, "bunkersTakenOut", AI_ID, [](Unit unit) { return isCountedBunker(unit); },
                          [this](Unit) { countBunker(); }};
    // Has no filter: it counts the units passed to its `enlist`, as does `wavePlanesLost`. Other
    // enemy losses leave it alone.
    LossCount attackersLost{ledger, "attackersLost", AI_ID, nullptr, [this](Unit) { countAttacker(); }};
    LossCount airfieldLost{ledger, "airfieldLost", AI_ID,
                           [](Unit unit) { return unit.getId() == enemyAirfield; },
                           [this](Unit) { spawnPlaneWaves = false; }};
    LossCount wavePlanesLost{ledger, "wavePlanesLost", AI_ID, nullptr, [this](Unit) { onWavePlaneLost(); }};

    // Start-up

    void setTriggers() override {
        // Callbacks are registered under their names, removed under the same names, and kept that
        // way in saved games. Renaming a method, or dropping an empty one, therefore touches more
        // than this class.
        host.addOnGameResumeTrigger(BY_NAME(loadValues));
        host.addOnUnitHasAttackedTrigger({AI_ID, Units::L_SHIP_AC}, BY_NAME(showAttackedWarning));
        host.addOnUnitDestroyedTrigger({PLAYER_ID, Units::L_SHIP_AC}, BY_NAME(transitionToFail));
        host.addOnUnitDestroyedTrigger({PLAYER_ID}, BY_NAME(checkForEnd));

        host.addOnUnitUnloadedTrigger({PLAYER_ID}, BY_NAME(onUnitUnloaded));
        // A flamethrower going ashore meets both registrations: the one above counts it towards
        // the landing, this one only brings its subtitle.
        host.addOnUnitUnloadedTrigger({PLAYER_ID, Units::L_INFANTRY_FLAME}, BY_NAME(onFlamethrowerUnloaded));

        constexpr UnitFilter gun{AI_ID, Units::X_ARTILLERY_COAST_SE, beachCannon};
        constexpr UnitFilter tower{AI_ID, Units::N_EMPLACEMENT_BUNKERTOWER, beachBunker};
        host.addOnUnitDestroyedTrigger(gun, BY_NAME(onBeachCannonDestroyed));
        host.addOnUnitDestroyedTrigger(tower, BY_NAME(onBeachCannonDestroyed));
        host.addOnBunkerClearedTrigger(gun, BY_NAME(onBeachCannonCleared));
        host.addOnBunkerClearedTrigger(tower, BY_NAME(onBeachCannonCleared));
        // Whichever of the four kinds attacks first brings the briefing for the air strike.
        for (const Units kind : emplacements) {
            host.addOnUnitHasAttackedTrigger({AI_ID, kind}, BY_NAME(onArtilleryHasAttacked));
        }

        // The first wave is due in two rounds. The end of the landing can bring one sooner,
        // through a registration of its own for the same callback.
        schedulePlaneWave();
        // This and `checkWaypointsAttackers` are both registered without naming a squad, so each
        // picks out its own squads and ignores the rest.
        host.addOnAiCalculationTrigger(true, BY_NAME(checkWaypoints));
        host.addOnSquadDestroyedTrigger(enemySquadIds::planes, BY_NAME(waveSquadPlaneDestroyed));
        host.addOnAiCalculationTrigger(true, BY_NAME(checkWaypointsAttackers));
        host.addOnUnitDestroyedTrigger({AI_ID, Units::X_BUILDING_AIRFIELD, enemyAirfield},
                                       BY_NAME(onAirfieldDestroyed));
        for (const Units kind : planeWaveUnits) {
            host.addOnUnitHasAttackedTrigger({AI_ID, kind}, BY_NAME(onPlaneHasAttacked));
        }

        host.addOnMineTriggeredTrigger({AI_ID}, BY_NAME(onMineTriggered));
        host.addOnMineDisamedTrigger(AI_ID, BY_NAME(onMineDisarmed));
        host.addOnMineDetectedTrigger({AI_ID}, BY_NAME(onMineDetected));

        host.addOnUnitDestroyedTrigger({anyPlayer}, BY_NAME(onBunkerDestroyedCountUp));
        host.addOnBunkerClearedTrigger({AI_ID}, BY_NAME(onBunkerClearedCountUp));
        ledger.setTriggers();
    }

    void setUpBoard() override {
        giveOrders(openingOrders);
        host.gainGold(PLAYER_ID, 1500);
        // Of these, only the air strike is released in this class, in `onGAmenuSelected`.
        blockAbilities({GlobalAbility::AIRSTRIKE, GlobalAbility::BLIMB, GlobalAbility::PARATROOPER,
                        GlobalAbility::RADAR, GlobalAbility::SUPPLY_CRATE});
        // What is remembered is the craft, not its passenger: `isAnyoneAfloat` later looks the
        // craft up by this id and asks what it has loaded.
        for (const ShortSpawnRow& row : firstLanding) {
            landingCraft.add(
                host.spawnUnitWithTransporter(PLAYER_ID, Units::L_SHIP_LCT, row.kind, row.tile, noSquad)
                    .getId());
        }
        spawn(PLAYER_ID, Units::L_PLANE_BOMBER, {12, 4});
        keepBalloonsAloft(playerBalloons);
    }

    void loadValues() override {
        // Done on resuming as well as in `setUpBoard`, so that it holds in a loaded game too.
        keepBalloonsAloft(playerBalloons);
        CampaignMission::loadValues();
        print("bunkersDestroyedYet: ", bunkersDestroyedYet);
    }

    // Intro

    void playIntro() override {
        utils.startCutscene();
        showTheFleet();
        showTheCoastalGuns();
        showTheBeach();
        showTheCarrierAndTheLandingCraft();
        utils.endCutscene();
    }

    void showTheFleet() {
        // Put up with `displaySubtitle` rather than `say`, because the line has to stay through
        // all three camera moves until it is dismissed.
        host.displaySubtitle(Text::T_CAMP_L1_1_INTRO_FLAVOR1);
        host.wait(1);
        panTo({3, 4}, 3, 0.5);
        host.wait(2);
        panTo({20, 4}, 5, 0.5);
        host.wait(2);
        panTo({10, 4}, 3);
        host.wait(2);
        host.dismissSubtitle();
    }

    void showTheCoastalGuns() {
        panTo({2, 17}, 3);
        host.wait(1);
        host.displaySubtitle(Text::T_CAMP_L1_1_INTRO_FLAVOR2);
        panTo({3, 22}, 2);
        host.wait(2);
        panTo({6, 24}, 2);
        host.wait(1);
        panTo({12, 22}, 3);
        host.dismissSubtitle();

        // These are the tiles that `openingOrders` gives to `coastArtillery3` and
        // `coastArtillery4`. Each `liftFog` here has its `restoreFog` with the same arguments, and
        // the two must be changed together.
        liftFog({11, 23}, 1);
        liftFog({12, 23}, 1);
        say(Text::T_CAMP_L1_1_INTRO_FLAVOR3, 7);
        restoreFog({11, 23}, 1);
        restoreFog({12, 23}, 1);
        say(Text::T_CAMP_L1_1_INTRO_FLAVOR4, 6);
    }

    void showTheBeach() {
        panTo({16, 24}, 2);
        host.wait(1);
        panTo({21, 20}, 2);
        host.wait(2);
        panTo({10, 16}, 3);
        say(Text::T_CAMP_L1_1_INTRO_FLAVOR5, 6);

        // The tiles given to the beach tower and the beach gun in `openingOrders`, shown while the
        // line about them is spoken.
        liftFog({10, 17}, 1);
        liftFog({9, 15}, 1);
        say(Text::T_CAMP_L1_1_INTRO_FLAVOR6, 7);
        host.wait(1);
        restoreFog({10, 17}, 1);
        restoreFog({9, 15}, 1);
    }

    void showTheCarrierAndTheLandingCraft() {
        panTo({11, 6}, 3, 0.5);
        host.showScaledMarkerAt({11, 2}, 2);
        say(Text::T_CAMP_L1_1_INTRO_FLAVOR7, 5);
        host.removeAllMarkers();

        panTo({10, 4}, 2, 1);
        host.showMarkerAt({10, 4});
        say(Text::T_CAMP_L1_1_INTRO_FLAVOR8, 5);
        host.removeAllMarkers();

        panTo({11, 6}, 2);
        say(Text::T_CAMP_L1_1_INTRO_FLAVOR9, 5);
        say(Text::T_SUBTITLE_INTRO_END_1, 3);
    }

    // The other four objectives are opened by their own scenes, but bunkers and mines count from
    // the start, so their progress may be above zero by the time they open.
    void startTheMission() override {
        openMission(missionIds::reachShore);
        openMission(missionIds::takeOutFortifications);
    }

    // The landing. What the count decides is decided as it changes; the counter only shows it.

    void onUnitUnloaded(Unit transporter) {
        // The registration names the player but no kind of carrier, so units leaving other
        // transports arrive here too and must not count.
        if (transporter.getTemplateId() != Units::L_SHIP_LCT) return;
        utils.incrementMissionProgress(missionIds::reachShore);
        settleTheLanding();
    }

    // With the last boat of the first wave unloaded, sunk or taken, whoever is ashore has landed.
    void onLandingCraftLost() {
        // A boat lost once the landing is accomplished changes nothing, and before the objective
        // is open there is nothing to settle.
        if (isInProgress(missionIds::reachShore)) settleTheLanding();
    }

    bool isAnyoneAfloat() const {
        // A boat keeps the landing open only while it exists, is still the player's and has a
        // passenger. Looking at place 0 is enough, as each boat was spawned with a single unit.
        return std::ranges::any_of(landingCraft.get(), [this](UnitId id) {
            const auto craft = host.getUnitById(id);
            return craft && craft->getPlayerId() == PLAYER_ID && craft->getLoadedUnitAt(0).has_value();
        });
    }

    bool isLandingOver() const {
        // With five units ashore and the other three boats sunk, the count stays at 5, below 6,
        // but nobody is afloat and the landing is over. With six ashore, two full boats no longer
        // hold it up.
        return progressOf(missionIds::reachShore) >= unitsOnBeach || !isAnyoneAfloat();
    }

    void settleTheLanding() {
        // Both unloading and the loss of a boat lead here, so the objective may already be done
        // when the second of them arrives.
        if (isAccomplished(missionIds::reachShore)) return;
        if (!isLandingOver()) {
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareShoreReachedProgress));
            return;
        }
        // Taken away before the second wave is spawned by the scene queued below, so that its
        // units do not add to the count.
        host.removeTrigger(BY_NAME(onUnitUnloaded));
        accomplishAndCheckForVictory(missionIds::reachShore);
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareUnitsLandedCutscene));
    }

    void prepareShoreReachedProgress() { play(BY_NAME(showShoreReachedProgress)); }

    void showShoreReachedProgress() {
        // The landing may have been completed between the queuing of this counter and its turn; a
        // counter after the objective's end would be out of place.
        if (isAccomplished(missionIds::reachShore)) return;
        host.wait(0.5);
        utils.showMissionProgressTwoVar(progressOf(missionIds::reachShore), unitsOnBeach,
                                        Text::T_CAMP_L1_1_PRIMARY1_COUNTER);
    }

    void prepareUnitsLandedCutscene() { play(BY_NAME(playUnitsLandedCutscene)); }

    void playUnitsLandedCutscene() {
        utils.startCutscene();
        panTo({11, 4}, 2);
        host.wait(1);
        spawnAllAboard(Units::L_SHIP_LCT, PLAYER_ID, noSquad, secondLanding);
        say(Text::T_CAMP_L1_1_PRIMARY1_FLAVOR1, 4);
        say(Text::T_CAMP_L1_1_PRIMARY1_FLAVOR2, 3);
        utils.endCutscene();
        // This wave comes at the enemy's next turn start, whatever the two-round schedule says.
        host.addOnTurnStartTrigger({AI_ID}, BY_NAME(spawnPlaneWave));
    }

    void onFlamethrowerUnloaded(Unit /*transporter*/, Unit flamethrower) {
        flamethrowerTile = flamethrower.getTile();
        // Only the first flamethrower ashore gets the subtitle.
        host.removeTrigger(BY_NAME(onFlamethrowerUnloaded));
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareFlamethrowerSubtitle));
    }

    void prepareFlamethrowerSubtitle() { play(BY_NAME(playFlamethrowerSubtitle)); }

    void playFlamethrowerSubtitle() {
        utils.disablePlayerInteraction();
        panTo(flamethrowerTile, 2);
        host.showMarkerAt(flamethrowerTile);
        say(Text::T_CAMP_L1_1_PRIMARY1_FLAVOR3, 5);
        host.removeAllMarkers();
        utils.enablePlayerInteraction();
    }

    // The gun and the tower on the beach, each counted once, however it is taken out. The registrations
    // stay as saved games have them; the ledger does the counting.

    static bool isBeachFortification(Unit unit) { return isOneOf(unit.getId(), {beachCannon, beachBunker}); }

    void onBeachCannonDestroyed() {}

    void onBeachCannonCleared() {}

    void countFortification() {
        utils.incrementMissionProgress(missionIds::takeOutFortifications);
        // The first loss makes the count 1 and only shows the counter; the second makes it 2,
        // skips the counter and goes on to finish the objective.
        if (progressOf(missionIds::takeOutFortifications) < fortificationsToDestroy) {
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareFortificationsProgress));
            return;
        }
        // What was aboard goes down with it, and is counted before this decides anything.
        host.sleep(0, BY_NAME(takeOutTheBeach));
    }

    void takeOutTheBeach() {
        if (isAccomplished(missionIds::takeOutFortifications)) return;
        host.removeTrigger(BY_NAME(onBeachCannonCleared));
        accomplishAndCheckForVictory(missionIds::takeOutFortifications);
        // If a bunker behind the beach fell earlier, the alternative scene may already have opened
        // the objective, and this briefing is not needed.
        if (isNotStarted(missionIds::destroyBunkers)) {
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareBunkerCutscene));
        }
    }

    void prepareFortificationsProgress() { play(BY_NAME(showFortificationsProgress)); }

    void showFortificationsProgress() {
        const int fortificationsDown = progressOf(missionIds::takeOutFortifications);
        // The count is read when the scene runs. If the second fortification has fallen since the
        // scene was queued, there is no counter left to show.
        if (fortificationsDown >= fortificationsToDestroy) return;
        utils.showMissionProgress(fortificationsDown, Text::T_CAMP_L1_1_PRIMARY2_COUNTER);
    }

    void prepareBunkerCutscene() { play(BY_NAME(startBunkerCutscene)); }

    void startBunkerCutscene() {
        utils.startCutscene();
        panTo({10, 16}, 2);
        say(Text::T_CAMP_L1_1_PRIMARY2_FLAVOR1, 6);
        if (areBunkersLeft()) say(Text::T_CAMP_L1_1_PRIMARY2_FLAVOR2, 6);
        utils.endCutscene();
        // `countBunker` decides nothing while the objective is closed, so losses from before are
        // settled here. With five already down, this call brings the counter-attack at once.
        if (openMission(missionIds::destroyBunkers)) settleTheBunkers();
    }

    // The guns and bunkers behind the beach. They count from the start, each once, and the first opens the
    // objective; once it is done, no more are counted.

    static bool isCountedBunker(Unit unit) {
        // The beach gun and tower are of kinds listed in `emplacements`, so they have to be
        // excluded by id, or each would count towards two objectives.
        return contains(emplacements, unit.getTemplateId()) && !isBeachFortification(unit);
    }

    // The lines that send the player on to the guns and bunkers read the count as they are shown: they may
    // all have fallen before the objective is open.
    bool areBunkersLeft() const { return progressOf(missionIds::destroyBunkers) < bunkersToDestroy; }

    // The registrations stay as saved games have them; the ledger does the counting.
    void onBunkerDestroyedCountUp() {}

    void onBunkerClearedCountUp() {}

    void countBunker() {
        if (isAccomplished(missionIds::destroyBunkers)) return;

        utils.incrementMissionProgress(missionIds::destroyBunkers);
        ++bunkersDestroyedYet;
        print(bunkersDestroyedYet);
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareBunkerDestroyedProgress));
        // While the objective is closed, the counter queued just above shows nothing, since its
        // scene wants an open objective. The second one is queued behind the briefing that opens
        // it, and so has something to show.
        if (!isInProgress(missionIds::destroyBunkers)) {
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareAlternativeBunkerCutscene));
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareBunkerDestroyedProgress));
            return;
        }
        // What was aboard goes down with it, and is counted before this decides anything.
        host.sleep(0, BY_NAME(settleTheBunkers));
    }

    // What the count decides once the objective is open: the counter-attack at four, which comes once even
    // if the count went past four before the objective opened, and the objective at seven.
    void settleTheBunkers() {
        // Several bunkers lost together each schedule a call. If the first call finds seven down
        // and accomplishes the objective, the next ones stop here.
        if (!isInProgress(missionIds::destroyBunkers)) return;
        // When all seven fell before the objective opened, both branches below run in one call:
        // the counter-attack is queued and the objective accomplished. The mission still goes on,
        // as `pushBackAdvance` is one of the four primaries.
        const int destroyed = progressOf(missionIds::destroyBunkers);
        if (destroyed >= fourBunkersDestroyed && !counterAttackCalled) {
            // Set here and not in the scene, which runs later: a fifth bunker lost in the meantime
            // would otherwise queue the scene again.
            counterAttackCalled = true;
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareAttackerCutscene));
        }
        if (destroyed < bunkersToDestroy) return;
        host.removeTrigger(BY_NAME(onBunkerDestroyedCountUp));
        host.removeTrigger(BY_NAME(onBunkerClearedCountUp));
        accomplishAndCheckForVictory(missionIds::destroyBunkers);
    }

    void prepareAlternativeBunkerCutscene() { play(BY_NAME(startAlternativeBunkerCutscene)); }

    void startAlternativeBunkerCutscene() {
        utils.startCutscene();
        panTo({11, 23}, 3);
        liftFog({11, 23}, 1);
        host.wait(1);
        if (areBunkersLeft()) say(Text::T_CAMP_L1_1_PRIMARY2_FLAVOR2, 6);
        restoreFog({11, 23}, 1);
        host.wait(1);
        utils.endCutscene();
        // Settles earlier losses just as `startBunkerCutscene` does; whichever of the two scenes
        // opens the objective has to do it.
        if (openMissionWithPause(missionIds::destroyBunkers)) settleTheBunkers();
    }

    void prepareBunkerDestroyedProgress() { play(BY_NAME(showBunkerDestroyedProgress)); }

    void showBunkerDestroyedProgress() {
        if (!isInProgress(missionIds::destroyBunkers)) return;
        if (progressOf(missionIds::destroyBunkers) >= bunkersToDestroy) return;
        utils.showMissionProgressTwoVar(bunkersDestroyedYet, bunkersToDestroy,
                                        Text::T_CAMP_L1_1_PRIMARY3_COUNTER);
    }

    // The counter-attack

    void prepareAttackerCutscene() { play(BY_NAME(playAttackerCutscene)); }

    void playAttackerCutscene() {
        utils.startCutscene();
        panTo({3, 19}, 3, 0.5);
        say(Text::T_CAMP_L1_1_PRIMARY4_FLAVOR1, 4);
        liftFog({5, 22}, 1);
        liftFog({2, 16}, 1);
        // Spawned while the fog is lifted, so that the player sees them arrive. From here on their
        // losses count, though the objective opens only at the end of the scene.
        enlist(enemySquadIds::attackSquadOne, attackWave1);
        enlist(enemySquadIds::attackSquadTwo, attackWave2);
        say(Text::T_CAMP_L1_1_PRIMARY4_FLAVOR2, 4);
        restoreFog({5, 22}, 1);
        restoreFog({2, 16}, 1);
        utils.endCutscene();

        // With no bunker left to relieve, the attackers only patrol.
        if (!isAccomplished(missionIds::destroyBunkers)) {
            for (const SquadId squad : attackSquads) {
                order(squad, AiOrder::ATTACK, {16, 20}, 3,
                      {FLAG_KILL_ALL_AT_WAY, FLAG_SEARCH_AREA_AFTER_ATTACK});
            }
        }
        host.addOnUnitDestroyedTrigger({AI_ID}, BY_NAME(onAttackerDestroyed));
        if (openMissionWithPause(missionIds::pushBackAdvance)) settleTheCounterAttack();
    }

    void enlist(SquadId squad, std::span<const ShortSpawnRow> wave) {
        for (const ShortSpawnRow& row : wave) {
            // The spawned unit must go to `attackersLost`: as that count has no filter, an
            // attacker not entered would never be counted.
            attackersLost.enlist(utils.spawnUnitFromShortTable(AI_ID, squad, row));
        }
    }

    void checkWaypointsAttackers(SquadId squad, const CurrentOrder&, const SquadOrders& orders) {
        if (contains(attackSquads, squad)) utils.checkWaypoints(squad, orders, waypointTableAttackers);
    }

    // The registration stays as saved games have it; the ledger hears every road.
    void onAttackerDestroyed() {}

    void countAttacker() {
        utils.incrementMissionProgress(missionIds::pushBackAdvance);
        settleTheCounterAttack();
    }

    // The six count from the moment they are on the board, so they may all be lost before the objective
    // opens.
    void settleTheCounterAttack() {
        // Unlike `settleTheBunkers`, this does not ask for an open objective, so the sixth loss
        // can decide it even while the scene that opens it is still running.
        if (isAccomplished(missionIds::pushBackAdvance)) return;
        if (progressOf(missionIds::pushBackAdvance) < attackersToKill) return;
        accomplishAndCheckForVictory(missionIds::pushBackAdvance);
        // A victory that this brings ends the game before the praise.
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareAttackerDestroyedProgress));
    }

    void prepareAttackerDestroyedProgress() { play(BY_NAME(showAttackerDestroyedProgress)); }

    void showAttackerDestroyedProgress() {
        utils.startCutscene();
        say(areBunkersLeft() ? Text::T_CAMP_L1_1_PRIMARY4_FLAVOR3 : Text::T_SUBTITLE_PRAISE_1, 3);
        utils.endCutscene();
    }

    // Plane waves. Each lost wave brings the next, for as long as the enemy has the airfield.

    void schedulePlaneWave() {
        host.addOnTurnStartTrigger(turnIn(planeWaveRespawnInterval, AI_ID), BY_NAME(spawnPlaneWave));
    }

    void spawnPlaneWave() {
        // Comes first because the registration made after the landing is for every enemy turn:
        // left in place, it would bring another plane each time.
        host.removeTrigger(BY_NAME(spawnPlaneWave));
        // Without being enlisted, the plane's loss would not reach `onWavePlaneLost`, and no
        // further wave would follow.
        wavePlanesLost.enlist(spawn(AI_ID, drawFrom(planeWaveUnits, 0), runway, enemySquadIds::planes));
        order(enemySquadIds::planes, AiOrder::ATTACK, noTarget, 2, {FLAG_KILL_ALL_AT_WAY});
    }

    void checkWaypoints(SquadId squad, const CurrentOrder&, const SquadOrders& orders) {
        if (squad == enemySquadIds::planes) utils.checkWaypoints(squad, orders, waypointTablePlane);
    }

    // A wave is over when its squad has no plane left, shot down or taken.
    void onWavePlaneLost() {
        // Planes of two waves can be in the squad together, since the landing brings one outside
        // the schedule. The next wave is then scheduled only when the last of them is gone. This
        // relies on a lost plane having left the squad before the count calls here.
        if (host.getSquadUnits(enemySquadIds::planes).count() == 0 && spawnPlaneWaves) schedulePlaneWave();
    }

    // These registrations stay as saved games have them; the ledger hears every road.
    void waveSquadPlaneDestroyed() {}

    void onAirfieldDestroyed() {}

    void onPlaneHasAttacked() {
        // The scene brings reinforcements, so it must come for the first plane attack only.
        host.removeTrigger(BY_NAME(onPlaneHasAttacked));
        host.runForPlayer(PLAYER_ID, BY_NAME(preparePlaneCutscene));
    }

    void preparePlaneCutscene() { play(BY_NAME(playPlaneCutscene)); }

    void playPlaneCutscene() {
        utils.startCutscene();
        say(Text::T_CAMP_L1_1_PRIMARY1_FLAVOR4, 3);
        panTo({11, 4}, 2);
        host.displaySubtitle(Text::T_CAMP_L1_1_PRIMARY1_FLAVOR5);
        spawn(PLAYER_ID, Units::L_PLANE_LIGHT, {10, 4});
        // This boat is not entered in `landingCraft`, so `isAnyoneAfloat` does not wait for it.
        host.spawnUnitWithTransporter(PLAYER_ID, Units::L_SHIP_LCT, Units::L_TRUCK_AA, {12, 4}, noSquad);
        host.wait(6);
        host.dismissSubtitle();
        utils.endCutscene();
    }

    // The first air strike, guided from the menu to the button

    void onArtilleryHasAttacked(const Attack& attack) {
        host.removeTrigger(BY_NAME(onArtilleryHasAttacked));
        // Read now because the scene waits for the player, and by then the gun may be gone.
        artilleryTile = attack.attacker.getTile();
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareAirstrikeCutscene));
    }

    void prepareAirstrikeCutscene() { play(BY_NAME(playAirstrikeCutscene)); }

    void playAirstrikeCutscene() {
        utils.startCutscene();
        host.wait(1);
        host.displaySubtitle(Text::T_CAMP_L1_1_SECONDARY2_FLAVOR1);
        panTo(artilleryTile, 2);
        host.wait(5);
        host.dismissSubtitle();
        panTo({11, 4}, 3);
        say(Text::T_CAMP_L1_1_SECONDARY2_FLAVOR2, 8);
        host.startHighlightingGlobalAbilityMenu();
        // Starts a chain in which each step registers the next: opening the menu releases and
        // highlights the strike button, and choosing the button ends the highlight. The objective
        // itself waits for the strike, through `onAirstrikeCalled`.
        host.addOnInteractionButtonSelectedTrigger({PLAYER_ID}, GlobalAbility::MENU,
                                                   BY_NAME(onGAmenuSelected));
        say(Text::T_CAMP_L1_1_SECONDARY2_FLAVOR3, 4);
        host.wait(2);
        utils.endCutscene();

        openMission(missionIds::callAirstrike);
        host.addOnAirstrikeTrigger(GlobalAbility::AIRSTRIKE, PLAYER_ID, anyTile, BY_NAME(onAirstrikeCalled));
        utils.enablePlayerInteraction();
    }

    void onGAmenuSelected() {
        host.removeTrigger(BY_NAME(onGAmenuSelected));
        host.stopHighlightingGlobalAbilityMenu();
        host.wait(0.1);
        // Lifts the block set in `setUpBoard`. Nothing else in this class does so, which means the
        // button stays blocked until the player has opened the menu as the briefing asks.
        host.unblockGlobalAbilityButton(GlobalAbility::AIRSTRIKE);
        host.startHighlightingGlobalAbilityButton(GlobalAbility::AIRSTRIKE);
        host.wait(0.1);
        host.addOnInteractionButtonSelectedTrigger({PLAYER_ID}, GlobalAbility::AIRSTRIKE,
                                                   BY_NAME(onAirstrikeButtonSlected));
    }

    void onAirstrikeButtonSlected() {
        host.removeTrigger(BY_NAME(onAirstrikeButtonSlected));
        host.stopHighlightingGlobalAbilityButton(GlobalAbility::AIRSTRIKE);
    }

    // At once: what the strike sets off is shown after the objective's popup, not inside it.
    void onAirstrikeCalled() {
        host.removeTrigger(BY_NAME(onAirstrikeCalled));
        // Goes past `accomplishAndCheckForVictory`, because a secondary objective is not among
        // `primaries` and cannot complete the victory.
        accomplishInPlay({missionIds::callAirstrike});
    }

    // Mines. The first one found, the easy way or the hard way, brings the briefing.

    void onMineDetected(Tile tile) {
        host.removeTrigger(BY_NAME(onMineDetected));
        mineTile = tile;
        if (isInProgress(missionIds::clearMines)) return;
        // Detecting a mine and setting one off are two ways to the same briefing. The first to
        // happen takes the other's registration away, so that the briefing is not queued twice;
        // `onMineTriggered` does the same in reverse.
        host.removeTrigger(BY_NAME(onMineTriggered));
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareMineDetectedCutscene));
    }

    void onMineTriggered(Tile tile) {
        host.removeTrigger(BY_NAME(onMineTriggered));
        mineTile = tile;
        if (isInProgress(missionIds::clearMines)) return;
        host.removeTrigger(BY_NAME(onMineDetected));
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareMineTriggeredCutscene));
    }

    void prepareMineDetectedCutscene() { play(BY_NAME(onMineDetectedCutscene)); }

    void prepareMineTriggeredCutscene() { play(BY_NAME(onMineTriggeredCutscene)); }

    void onMineDetectedCutscene() {
        host.removeTrigger(BY_NAME(onMineDetected));
        if (isInProgress(missionIds::clearMines)) return;
        host.removeTrigger(BY_NAME(onMineTriggered));
        host.wait(1);
        // Called directly and not through `play`, because this is already running as a scene; the
        // only difference between the two is the pause before it.
        onMineTriggeredCutscene();
    }

    void onMineTriggeredCutscene() {
        // Six may have been disarmed before the briefing's turn came: then there is nothing to brief.
        if (isClosed(missionIds::clearMines)) return;
        utils.startCutscene();
        host.wait(1);
        host.displaySubtitle(Text::T_CAMP_L1_1_SECONDARY1_FLAVOR1);
        host.wait(1);
        panTo({6, 17}, 3);
        host.wait(2);
        panTo({19, 17}, 4);
        host.wait(2);
        // The camera ends on the mine that brought the briefing, whose tile was left by the
        // trigger.
        panTo(mineTile, 3);
        utils.hideDialogue();
        host.displaySubtitle(Text::T_CAMP_L1_1_SECONDARY1_FLAVOR2);
        host.wait(6);
        host.dismissSubtitle();
        utils.endCutscene();
        openMission(missionIds::clearMines);
    }

    // Mines count from the start. The sixth completes the objective at once; the counters wait their turn.
    void onMineDisarmed() {
        utils.incrementMissionProgress(missionIds::clearMines);
        // The fifth mine gives 5, below 6, and queues a counter; the sixth gives 6 and completes
        // the objective without one.
        if (progressOf(missionIds::clearMines) < minesToDisarm) {
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareMinesDisarmedProgress));
            return;
        }
        host.removeTrigger(BY_NAME(onMineDisarmed));
        accomplishInPlay({missionIds::clearMines});
    }

    void prepareMinesDisarmedProgress() { play(BY_NAME(showMinesDisarmedProgress)); }

    void showMinesDisarmedProgress() {
        const int disarmed = progressOf(missionIds::clearMines);
        // Counters queued earlier may get their turn after the sixth mine and are then dropped.
        // With two mines disarmed before the first counter is shown, both counters show the later
        // number.
        if (isAccomplished(missionIds::clearMines) || disarmed >= minesToDisarm) return;
        utils.showMissionProgress(disarmed, Text::T_CAMP_L1_1_SECONDARY1_FLAVOR3);
    }

    // Victory and defeat

    // The victory is decided with the last of the four, before its popup, so that no defeat can come in
    // between; it is shown in the player's turn, after what was queued before it.
    void accomplishAndCheckForVictory(MissionId id) {
        // The objective being completed is not yet marked as accomplished, so it is let through by
        // its id. With three primaries done and `id` the fourth, this is true; with two done, it
        // is false.
        const bool isTheLast = std::ranges::all_of(
            primaries, [&](MissionId primary) { return primary == id || isAccomplished(primary); });
        // `decideVictory` is asked only when the last primary falls. If it answers no, the
        // objective is still accomplished below, but no victory is queued.
        const bool isWon = isTheLast && decideVictory();
        accomplishInPlay({id});
        if (isWon) host.runForPlayer(PLAYER_ID, BY_NAME(prepareVictory));
    }

    // The outcome is already fixed by now; this only puts the victory scene in the queue.
    void prepareVictory() { queueVictory(); }

    void playVictory() override {
        utils.startCutscene();
        say(Text::T_CAMP_L1_1_VICTORY_FLAVOR1, 5);
        say(Text::T_CAMP_L1_1_VICTORY_FLAVOR2, 3);
        utils.endCutscene();
    }

    // The carrier is lost however it goes, sunk or taken.
    void loseWithTheCarrier() {
        // A sunk carrier also meets the registration that calls `transitionToFail` directly, so
        // the defeat may already be decided. The test also keeps a carrier lost after the victory
        // from turning it into a defeat.
        if (!isDecided()) transitionToFail();
    }

    // Registered for destroyed player units of every kind, so the sinking of the carrier comes
    // here as well as to its own callbacks.
    void checkForEnd() { failIfNoUnitsLeft({Units::N_MINE_LAND, Units::L_PLANE_SCOUT, Units::L_SHIP_BS}); }
};

}  // namespace

DEFINE_MAP(Map_L1_1)

}  // namespace missions
