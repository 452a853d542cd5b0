// Raid the Allied supply depot and its airfield, wear down the garrison, and stop the messengers.
// The mission is lost if the depot or the airfield is destroyed before it is taken.
#include <algorithm>

#include "foundation/Hex.h"
#include "foundation/StoredLists.h"
#include "foundation/mission_framework.h"
#include "mechanisms/AirfieldPlaneWaves.h"
#include "mechanisms/Ledger.h"

namespace missions {
namespace {

// Objectives

namespace missionIds {
constexpr MissionId CAPTURE_SUPPLY_DEPOT{1};
constexpr MissionId CAPTURE_AIRFIELD{2};
constexpr MissionId DESTROY_ENEMY_DEPOT_DEFENDERS{3};
constexpr MissionId PREVENT_ENEMY_REPORT{4};
}  // namespace missionIds

constexpr MissionRow missions[] = {
    {missionIds::CAPTURE_SUPPLY_DEPOT, primary, Text::T_CAMP_X4_1_PRIMARY1, 100},
    {missionIds::CAPTURE_AIRFIELD, primary, Text::T_CAMP_X4_1_PRIMARY2, 100},
    {missionIds::DESTROY_ENEMY_DEPOT_DEFENDERS, primary, Text::T_CAMP_X4_1_PRIMARY3, 100},
    {missionIds::PREVENT_ENEMY_REPORT, secondary, Text::T_CAMP_X4_1_SECONDARY1, 50},
};

constexpr int ENEMY_DEFENDERS_TO_DESTROY = 10;
constexpr int NUMBER_OF_ENEMY_SPY_UNITS = 8;
constexpr int PLANE_WAVE_SPAWN_INTERVAL = 2;  // rounds
constexpr double messengerSpeed = 0.5;

// The map's own units

constexpr UnitId ENEMY_SUPPLY_DEPOT_UNIT_ID{2};
constexpr Tile depotTile{12, 23};
// A messenger on one of these has got through.
constexpr Tile enemyOnEnterTriggerFields[] = {depotTile, {11, 23}, {13, 23}, {12, 24},
                                              {13, 24},  {12, 22}, {13, 22}};

// In the order of their posts.
constexpr std::array<UnitId, NUMBER_OF_ENEMY_SPY_UNITS> enemyMessengerUnitIds{
    {{37}, {58}, {64}, {60}, {59}, {63}, {61}, {62}}};

// The enemy's forces

namespace enemySquadIds {
// Eight posts, and in the same order their messengers.
constexpr SquadId DEFENDER_BRIDGE_NORTH{1}, DEFENDER_BRIDGE_SOUTH{2}, DEFENDER_ROAD_WEST{3},
    DEFENDER_SUPPLY_CRATES_SOUTH{4}, DEFENDER_VILLAGE_SOUTH{5}, DEFENDER_AIRFIELD{6}, DEFENDER_ROAD_EAST{7},
    DEFENDER_VILLAGE_NORTH{8};
[[maybe_unused]] constexpr SquadId MESSENGER_BRIDGE_NORTH{11}, MESSENGER_BRIDGE_SOUTH{12},
    MESSENGER_ROAD_WEST{13}, MESSENGER_SUPPLY_CRATES_SOUTH{14}, MESSENGER_VILLAGE_SOUTH{15},
    MESSENGER_AIRFIELD{16}, MESSENGER_ROAD_EAST{17}, MESSENGER_VILLAGE_NORTH{18};

constexpr SquadId DEFENDER_HQ{9}, DEFENDER_HQ_EAST{10};
constexpr SquadId BUNKER_TOWER_SOUTH{20}, MG_NEST_ROAD_SOUTH{21}, ARTILLERY_HOWITZER_AIRFIELD{22},
    ARTILLERY_AA_HQ{23}, SNIPER_HQ{24};
constexpr SquadId PLANE_WAVE_AIRFIELD_WEST{31}, PLANE_WAVE_AIRFIELD_EAST{32};
constexpr SquadId ENEMY_REINFORCEMENTS_AIRFIELD{42};
[[maybe_unused]] constexpr SquadId MINES{50};
}  // namespace enemySquadIds

constexpr SquadId firstPost = enemySquadIds::DEFENDER_BRIDGE_NORTH;
constexpr SquadId firstMessenger = enemySquadIds::MESSENGER_BRIDGE_NORTH;

constexpr bool isPost(SquadId squad) {
    return isBetween(squad, firstPost, enemySquadIds::DEFENDER_VILLAGE_NORTH);
}

constexpr bool isMessenger(SquadId squad) {
    return isBetween(squad, firstMessenger, enemySquadIds::MESSENGER_VILLAGE_NORTH);
}

constexpr SquadId garrison[] = {enemySquadIds::DEFENDER_HQ, enemySquadIds::DEFENDER_HQ_EAST,
                                enemySquadIds::ARTILLERY_AA_HQ, enemySquadIds::SNIPER_HQ};

constexpr OrderRow openingOrders[] = {
    {enemySquadIds::DEFENDER_BRIDGE_NORTH, AiOrder::DEFEND, {4, 12}, 2},
    {enemySquadIds::DEFENDER_BRIDGE_SOUTH, AiOrder::DEFEND, {8, 5}, 2},
    {enemySquadIds::DEFENDER_ROAD_WEST, AiOrder::DEFEND, {7, 18}, 2},
    {enemySquadIds::DEFENDER_SUPPLY_CRATES_SOUTH, AiOrder::DEFEND, {14, 12}, 2},
    {enemySquadIds::DEFENDER_VILLAGE_SOUTH, AiOrder::DEFEND, {14, 7}, 2},
    {enemySquadIds::DEFENDER_AIRFIELD, AiOrder::DEFEND, {21, 4}, 2},
    {enemySquadIds::DEFENDER_ROAD_EAST, AiOrder::DEFEND, {18, 16}, 2},
    {enemySquadIds::DEFENDER_VILLAGE_NORTH, AiOrder::DEFEND, {24, 16}, 2},
    {enemySquadIds::DEFENDER_HQ, AiOrder::DEFEND, {11, 22}, 2},
    {enemySquadIds::DEFENDER_HQ_EAST, AiOrder::DEFEND, {14, 22}, 2},
    {enemySquadIds::BUNKER_TOWER_SOUTH, AiOrder::DEFEND, {2, 12}, 4},
    {enemySquadIds::MG_NEST_ROAD_SOUTH, AiOrder::DEFEND, {14, 5}, 4},
    {enemySquadIds::ARTILLERY_HOWITZER_AIRFIELD, AiOrder::DEFEND, {21, 3}, 6},
    {enemySquadIds::ARTILLERY_AA_HQ, AiOrder::DEFEND, {13, 23}, 4},
    {enemySquadIds::SNIPER_HQ, AiOrder::DEFEND, {13, 20}, 4},
};

constexpr ShortSpawnRow enemyAirfieldReinforcements[] = {
    {Units::L_INFANTRY_AT, {25, 4}},
    {Units::L_INFANTRY_MG, {25, 4}},
    {Units::L_TRUCK_MG, {25, 4}},
    {Units::L_TANK_DESTROYER, {25, 4}},
};

constexpr SquadSpawnRow enemyWesternPlaneWave{
    Units::L_PLANE_LIGHT, {20, 3}, enemySquadIds::PLANE_WAVE_AIRFIELD_WEST};
constexpr SquadSpawnRow enemyEasternPlaneWave{
    Units::L_PLANE_LIGHT, {21, 4}, enemySquadIds::PLANE_WAVE_AIRFIELD_EAST};
constexpr Tile waypointTablePlaneWaveWest[] = {{15, 7}, {9, 6}, {4, 17}, {14, 22}, {22, 12}};
constexpr std::span waypointTablePlaneWaveEast = waypointTablePlaneWaveWest;

constexpr PlaneWavesSetup enemyPlaneWaves{
    .interval = PLANE_WAVE_SPAWN_INTERVAL,
    .western = {enemyWesternPlaneWave, waypointTablePlaneWaveWest},
    .eastern = {enemyEasternPlaneWave, waypointTablePlaneWaveEast},
};

class Map_X4_1 final : public CampaignMission {
public:
    explicit Map_X4_1(ScriptManager& game)
        : CampaignMission(game, {.objectives = missions, .templateToProtect = Units::X_BUILDING_HQ}) {}

private:
    StoredList<bool> enemyMessengersRevealed{
        *this, "enemyMessengersRevealed", {false, false, false, false, false, false, false, false}};
    Stored<int> numberOfEnemyWarningCutscenesShown{*this, "numberOfEnemyWarningCutscenesShown", 0};
    Stored<UnitId> enemyMessengerIdForWarningCutscene{*this, "enemyMessengerIdForWarningCutscene", noUnit};
    AirfieldPlaneWaves planeWaves{*this, enemyPlaneWaves};
    Stored<int> enemyHqDefendersDestroyed{
        *this, "enemyHqDefendersDestroyed", 0, {.max = ENEMY_DEFENDERS_TO_DESTROY}};
    Stored<int> enemySpyUnitsDestroyed{
        *this, "enemySpyUnitsDestroyed", 0, {.max = NUMBER_OF_ENEMY_SPY_UNITS}};

    // Every way a unit leaves the enemy counts, each unit once: destroyed, taken, lost aboard.
    Ledger ledger{*this};
    LossCount garrisonLosses{ledger, "garrisonLost", AI_ID,
                             [](Unit unit) { return contains(garrison, unit.getSquadId()); },
                             [this](Unit) { loseFromGarrison(); }};
    LossCount messengerLosses{ledger, "messengersStopped", AI_ID,
                              [](Unit unit) { return contains(enemyMessengerUnitIds, unit.getId()); },
                              [this](Unit) { stopMessenger(); }};
    // A wave whose plane is taken is gone as surely as one shot down.
    LossCount westernWaveLosses{ledger, "westernWaveLost", AI_ID, nullptr,
                                [this](Unit) { onWaveLoss(enemySquadIds::PLANE_WAVE_AIRFIELD_WEST); }};
    LossCount easternWaveLosses{ledger, "easternWaveLost", AI_ID, nullptr,
                                [this](Unit) { onWaveLoss(enemySquadIds::PLANE_WAVE_AIRFIELD_EAST); }};

    // Start-up

    void setTriggers() override {
        constexpr UnitFilter messengers{AI_ID, Units::L_INFANTRY_SPY};

        ledger.setTriggers();
        host.addOnGameResumeTrigger(BY_NAME(loadValues));
        host.addOnUnitCapturedTrigger({PLAYER_ID, Units::L_BUILDING_HQ}, BY_NAME(onEnemyHqCaptured));
        host.addOnUnitCapturedTrigger({PLAYER_ID, Units::L_BUILDING_AIRFIELD},
                                      BY_NAME(onEnemyAirfieldCaptured));
        host.addOnUnitSelectedTrigger({PLAYER_ID}, BY_NAME(onPlayerUnitSelected));
        host.addOnUnitMovedTrigger(messengers, BY_NAME(onEnemySpyUnitMoved));
        host.addOnTurnStartTrigger({AI_ID}, BY_NAME(onEnemyTurnStart));
        host.addOnSquadDestroyedTrigger(anySquad, BY_NAME(onEnemySquadDestroyed));
        host.addOnUnitDestroyedTrigger({AI_ID}, BY_NAME(onEnemyUnitDestroyed));
        host.addOnUnitDestroyedTrigger(messengers, BY_NAME(onEnemySpyUnitDestroyed));
        host.addOnUnitSightedTrigger(messengers, true, BY_NAME(onEnemySpyUnitSighted));
        host.addOnUnitHasAttackedTrigger({anyPlayer}, BY_NAME(onUnitAttacked));
        utils.addOnEnterAreaTrigger(depotTile, 5, {PLAYER_ID}, StopUnit::yes, BY_NAME(onPlayerEnterArea));

        host.addOnUnitHasAttackedTrigger({AI_ID, Units::X_BUILDING_HQ}, BY_NAME(showAttackedWarning));
        host.addOnUnitHasAttackedTrigger({PLAYER_ID, Units::L_BUILDING_HQ}, BY_NAME(stopAttackingDepotHint));
        host.addOnUnitDestroyedTrigger({AI_ID, Units::L_BUILDING_HQ}, BY_NAME(transitionToFail));
        host.addOnUnitHasAttackedTrigger({PLAYER_ID, Units::L_BUILDING_AIRFIELD},
                                         BY_NAME(stopAttackingAirfieldHint));
        host.addOnUnitDestroyedTrigger({AI_ID, Units::L_BUILDING_AIRFIELD}, BY_NAME(transitionToFail));
        host.addOnAiCalculationTrigger(true, BY_NAME(checkWaypoints));
    }

    void setUpBoard() override {
        giveOrders(openingOrders);
        for (const SquadId squad : garrison) garrisonLosses.enlistSquad(squad);
        for (const UnitId messenger : enemyMessengerUnitIds) messengerLosses.enlist(messenger);
        planeWaves.initWesternEnemyPlaneWaveSpawn();
        planeWaves.initEasternEnemyPlaneWaveSpawn();
        host.gainGold(PLAYER_ID, 1000);
        blockAbilities({GlobalAbility::BLIMB});
    }

    // Intro

    void playIntro() override {
        const Tile camera = cameraTile();
        utils.startCutscene();
        say(Text::T_CAMP_X4_1_INTRO_FLAVOR1, 5);
        say(Text::T_CAMP_X4_1_INTRO_FLAVOR2, 4);
        say(Text::T_CAMP_X4_1_INTRO_FLAVOR3, 3);
        say(Text::T_CAMP_X4_1_INTRO_FLAVOR4, 5);
        host.wait(0.5);
        panTo(depotTile, 3);
        say(Text::T_CAMP_X4_1_PRIMARY1_FLAVOR1, 6);
        say(Text::T_CAMP_X4_1_PRIMARY1_FLAVOR2, 5);
        host.wait(0.5);
        panTo(camera, 3);
        utils.endCutscene();
    }

    void startTheMission() override {
        openMission(missionIds::CAPTURE_SUPPLY_DEPOT);
        utils.holdForPopup();
    }

    // The airfield, which the first selection points out

    void onPlayerUnitSelected() {
        host.removeTrigger(BY_NAME(onPlayerUnitSelected));
        show(BY_NAME(startAirfieldMissionCutscene));
    }

    void startAirfieldMissionCutscene() {
        const Tile camera = cameraTile();
        utils.startCutscene();
        panTo({21, 2}, 3);
        say(Text::T_CAMP_X4_1_PRIMARY2_FLAVOR1, 3);
        say(Text::T_CAMP_X4_1_PRIMARY2_FLAVOR2, 5);
        say(Text::T_CAMP_X4_1_PRIMARY2_FLAVOR3, 6);
        host.wait(0.5);
        panTo(camera, 3);
        utils.endCutscene();
        openMissionWithPause(missionIds::CAPTURE_AIRFIELD);
    }

    /// Closes the objectives at once, and decides the victory if they complete it. Their popup is held
    /// before anything else is shown, and the victory follows it; inside a cutscene it waits for its end.
    void closeInPlay(std::initializer_list<MissionId> ids, MissionStatus status = ACCOMPLISHED) {
        if (!utils.mayChangeObjective(status)) return;
        for (const MissionId id : ids) utils.showStatus(id, status);
        const bool won = checkForVictory();
        if (!utils.isInACutscene()) holdPopupInPlay();
        if (won) queueVictory();
    }

    /// Queues a presentation and plays the queue, unless the ending has begun: then nothing else is shown.
    void show(Callback<> presentation) {
        if (!isDecided()) play(presentation);
    }

    // The depot and the airfield are to be taken, not destroyed. Once the game is decided, nothing is pointed
    // out any more, nor is a building that the attack has destroyed: the defeat follows.
    void stopAttackingDepotHint(const Attack& attack) {
        if (!isDecided() && !destroys(attack, Units::L_BUILDING_HQ)) {
            hintNotToAttack(Units::L_BUILDING_HQ, attack);
        }
    }

    void stopAttackingAirfieldHint(const Attack& attack) {
        if (!isDecided() && !destroys(attack, Units::L_BUILDING_AIRFIELD)) {
            hintNotToAttack(Units::L_BUILDING_AIRFIELD, attack);
        }
    }

    static bool destroys(const Attack& attack, Units kind) {
        return std::ranges::any_of(attack.unitsHit, [kind](Unit unit) {
            return unit.getTemplateId() == kind && unit.getHealth() <= 0;
        });
    }

    void onEnemyAirfieldCaptured() {
        host.removeTrigger(BY_NAME(onEnemyAirfieldCaptured));
        planeWaves.stopWesternWaves();
        planeWaves.stopEasternWaves();
        closeInPlay({missionIds::CAPTURE_AIRFIELD});
    }

    // The computer's turn

    void onEnemyTurnStart() {
        reduceActionPointsOfEnemySpyUnits();
        planeWaves.onEnemyTurnStart();
        westernWaveLosses.enlistSquad(enemySquadIds::PLANE_WAVE_AIRFIELD_WEST);
        easternWaveLosses.enlistSquad(enemySquadIds::PLANE_WAVE_AIRFIELD_EAST);
    }

    void reduceActionPointsOfEnemySpyUnits() {
        for (const UnitId id : enemyMessengerUnitIds) {
            if (const auto messenger = host.getUnitById(id)) {
                messenger->setActionPoints(messenger->getActionPoints() * messengerSpeed);
            }
        }
    }

    void checkWaypoints(SquadId squad, const CurrentOrder&, const SquadOrders& orders) {
        planeWaves.checkWaypoints(squad, orders);
    }

    void onEnemySquadDestroyed(SquadId squad) { planeWaves.onEnemySquadDestroyed(squad); }

    // A squad emptied by a capture is never reported destroyed. Both reports of one loss say the same.
    void onWaveLoss(SquadId squad) {
        if (host.getSquadUnits(squad).count() == 0) planeWaves.onEnemySquadDestroyed(squad);
    }

    // The alarm. Every contact with a post or its messenger sends him to the depot; the first one is shown.

    void onUnitAttacked(const Attack& attack) {
        alertPost(attack.attacker.getSquadId());
        if (!attack.defender) return;
        alertPost(attack.defender->getSquadId());
        if (isMessenger(attack.defender->getSquadId())) alertMessenger(*attack.defender);
    }

    void onEnemySpyUnitSighted(Unit /*seer*/, Unit messenger) { alertMessenger(messenger); }

    void alertPost(SquadId squad) {
        if (!isPost(squad)) return;
        const int post = squad - firstPost;
        sendToDepot(firstMessenger + post);
        const UnitId id = enemyMessengerUnitIds.at(static_cast<std::size_t>(post));
        if (const auto messenger = host.getUnitById(id)) {
            addEnemyMessengerCutsceneToQueue(id, messenger->getSquadId());
        }
    }

    void alertMessenger(Unit messenger) {
        sendToDepot(messenger.getSquadId());
        addEnemyMessengerCutsceneToQueue(messenger.getId(), messenger.getSquadId());
    }

    void sendToDepot(SquadId squad) {
        if (host.getSquadOrderCount(squad) > 0) host.removeAllOrders(squad);
        order(squad, AiOrder::MOVE, depotTile, 1, {FLAG_AVOID_ENEMY});
    }

    bool reportIsUndecided() const {
        return isNotStarted(missionIds::PREVENT_ENEMY_REPORT) ||
               isInProgress(missionIds::PREVENT_ENEMY_REPORT);
    }

    // Whether that post's messenger has raised his alarm already.
    bool checkForEnemyMessengerStatus(int post) const { return enemyMessengersRevealed.at(post); }

    void addEnemyMessengerCutsceneToQueue(UnitId messenger, SquadId squad) {
        if (!reportIsUndecided() || !isMessenger(squad)) return;
        const int post = squad - firstMessenger;
        if (checkForEnemyMessengerStatus(post)) return;

        enemyMessengerIdForWarningCutscene = messenger;
        enemyMessengersRevealed.set(post, true);
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareEnemyMessengerWarningCutscene));
        ++numberOfEnemyWarningCutscenesShown;
    }

    void prepareEnemyMessengerWarningCutscene() { show(BY_NAME(playEnemyMessengerWarningCutscene)); }

    // Of several alarms that wait, the latest is shown, or else another messenger who is running.
    std::optional<Unit> messengerToShow() const {
        if (const auto latest = runningMessenger(enemyMessengerIdForWarningCutscene)) return latest;
        for (int post = NUMBER_OF_ENEMY_SPY_UNITS - 1; post >= 0; --post) {
            if (!checkForEnemyMessengerStatus(post)) continue;
            if (const auto running =
                    runningMessenger(enemyMessengerUnitIds.at(static_cast<std::size_t>(post)))) {
                return running;
            }
        }
        return std::nullopt;
    }

    // One that has been stopped, taken by the player too, runs no more.
    std::optional<Unit> runningMessenger(UnitId id) const {
        if (messengerLosses.hasLost(id)) return std::nullopt;
        return host.getUnitById(id);
    }

    void playEnemyMessengerWarningCutscene() {
        const Tile camera = cameraTile();
        const auto messenger = messengerToShow();
        if (!messenger) return;

        const Tile tile = messenger->getTile();
        utils.startCutscene();
        liftFog(tile, 1);
        panTo(tile, 1);
        host.showMarkerAt(tile);
        if (numberOfEnemyWarningCutscenesShown <= 1) {
            say(Text::T_CAMP_X4_1_ENEMY_MESSENGER_WARNING_FLAVOR1, 4);
            say(Text::T_CAMP_X4_1_ENEMY_MESSENGER_WARNING_FLAVOR2, 2);
        } else {
            say(Text::T_CAMP_X4_1_ENEMY_MESSENGER_WARNING_FLAVOR3, 2);
        }
        host.removeAllMarkers();
        restoreFog(tile, 1);
        host.wait(0.5);
        panTo(camera, 1);
        utils.endCutscene();
        if (isNotStarted(missionIds::PREVENT_ENEMY_REPORT)) {
            openMissionWithPause(missionIds::PREVENT_ENEMY_REPORT);
        }
    }

    // A messenger is stopped: destroyed, taken or lost aboard, each once.

    // The ledger hears the messengers; a saved game may still call this registration.
    void onEnemySpyUnitDestroyed() {}

    void stopMessenger() {
        ++enemySpyUnitsDestroyed;
        if (!isInProgress(missionIds::PREVENT_ENEMY_REPORT)) return;

        if (enemySpyUnitsDestroyed >= NUMBER_OF_ENEMY_SPY_UNITS) {
            host.removeTrigger(BY_NAME(onEnemySpyUnitDestroyed));
            closeInPlay({missionIds::PREVENT_ENEMY_REPORT});
            show(BY_NAME(showLastMessengerStopped));
        } else if (enemySpyUnitsDestroyed <= 1) {
            show(BY_NAME(showFirstMessengerStopped));
        }
    }

    void showFirstMessengerStopped() {
        startEnemySpyDestroyedCutscene(Text::T_CAMP_X4_1_ENEMY_MESSENGER_DESTROYED_FLAVOR2);
    }

    void showLastMessengerStopped() {
        startEnemySpyDestroyedCutscene(Text::T_CAMP_X4_1_ENEMY_MESSENGER_DESTROYED_FLAVOR1);
    }

    void startEnemySpyDestroyedCutscene(TextKey line) {
        utils.startCutscene();
        say(line, 3);
        utils.endCutscene();
    }

    // A messenger gets through. With no objective at stake, all of them leave the map.

    // Once the alarm is raised, a messenger who gets through has reported, whether his warning has been
    // shown or not.
    bool reportIsAtStake() const {
        return isInProgress(missionIds::PREVENT_ENEMY_REPORT) ||
               (isNotStarted(missionIds::PREVENT_ENEMY_REPORT) && numberOfEnemyWarningCutscenesShown > 0);
    }

    void onEnemySpyUnitMoved(Unit messenger) {
        if (!contains(enemyOnEnterTriggerFields, messenger.getTile())) return;
        if (reportIsAtStake()) {
            closeInPlay({missionIds::PREVENT_ENEMY_REPORT}, FAILED);
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareEnemyReportingCutscene));
        } else {
            despawnEnemySpyUnitAroundSupplyDepot();
            despawnEnemySpyUnits();
        }
    }

    void prepareEnemyReportingCutscene() { show(BY_NAME(playEnemyReportingCutscene)); }

    void playEnemyReportingCutscene() {
        const Tile camera = cameraTile();
        utils.startCutscene();
        liftFog(depotTile, 1);
        panTo(depotTile, 2);
        say(Text::T_CAMP_X4_1_ENEMY_MESSENGER_REPORTING_FLAVOR1, 4);
        say(Text::T_CAMP_X4_1_ENEMY_MESSENGER_REPORTING_FLAVOR2, 5);
        restoreFog(depotTile, 1);
        panTo(camera, 2);
        despawnEnemySpyUnitAroundSupplyDepot();
        utils.endCutscene();
    }

    void despawnEnemySpyUnitAroundSupplyDepot() {
        const auto depot = host.getUnitById(ENEMY_SUPPLY_DEPOT_UNIT_ID);
        if (!depot) return;
        for (const Tile tile : hexNeighbours(depot->getTile())) {
            const auto unit = host.getUnitAt(tile);
            if (unit && unit->getTemplateId() == Units::L_INFANTRY_SPY) {
                host.removeUnitEx(unit->getId(), true);
            }
        }
    }

    void despawnEnemySpyUnits() {
        for (const UnitId id : enemyMessengerUnitIds) {
            if (host.getUnitById(id)) host.removeUnitEx(id, true);
        }
    }

    // The depot and its garrison, whose losses count from the start

    void onPlayerEnterArea() {
        host.removeTrigger(BY_NAME(onPlayerEnterArea));
        if (isDecided()) return;
        if (!isAccomplished(missionIds::CAPTURE_AIRFIELD)) spawnEnemyReinforcements();
        show(BY_NAME(startEnemySupplyDepotDiscovoredCutscene));
    }

    void startEnemySupplyDepotDiscovoredCutscene() {
        const Tile camera = cameraTile();
        utils.startCutscene();
        panTo(depotTile, 2);
        liftFog(depotTile, 1);
        say(Text::T_CAMP_X4_1_PRIMARY3_FLAVOR1, 3);
        say(Text::T_CAMP_X4_1_PRIMARY3_FLAVOR2, 5);
        say(Text::T_CAMP_X4_1_PRIMARY3_FLAVOR3, 3);
        restoreFog(depotTile, 1);
        panTo(camera, 2);
        utils.endCutscene();

        // The losses counted so far show at once; ten of them close the objective as it opens.
        if (!openMission(missionIds::DESTROY_ENEMY_DEPOT_DEFENDERS)) return;
        setProgress(missionIds::DESTROY_ENEMY_DEPOT_DEFENDERS, enemyHqDefendersDestroyed);
        holdPopupInPlay();
        if (enemyHqDefendersDestroyed >= ENEMY_DEFENDERS_TO_DESTROY) onGarrisonBeaten();
    }

    void spawnEnemyReinforcements() {
        spawnAll(AI_ID, enemySquadIds::ENEMY_REINFORCEMENTS_AIRFIELD, enemyAirfieldReinforcements);
        order(enemySquadIds::ENEMY_REINFORCEMENTS_AIRFIELD, AiOrder::DEFEND, {12, 2}, 2);
    }

    // The ledger hears the garrison; a saved game may still call this registration.
    void onEnemyUnitDestroyed() {}

    // Destroyed, taken or lost aboard: a unit of the garrison is lost once, however it goes. Once the
    // objective is accomplished, no more are counted.
    void loseFromGarrison() {
        if (isAccomplished(missionIds::DESTROY_ENEMY_DEPOT_DEFENDERS)) return;
        setProgress(missionIds::DESTROY_ENEMY_DEPOT_DEFENDERS, ++enemyHqDefendersDestroyed);
        if (!isInProgress(missionIds::DESTROY_ENEMY_DEPOT_DEFENDERS)) {
            // The depot and the airfield may be taken before the garrison's objective has been seen.
            if (checkForVictory()) queueVictory();
            return;
        }

        if (enemyHqDefendersDestroyed >= ENEMY_DEFENDERS_TO_DESTROY) {
            onGarrisonBeaten();
        } else {
            host.runForPlayer(PLAYER_ID, BY_NAME(updateDestroyHqDefendersMissionProgress));
        }
    }

    void updateDestroyHqDefendersMissionProgress() { show(BY_NAME(showGarrisonProgress)); }

    // The count as it stands when it is shown; once the garrison is beaten, nothing is left to count.
    void showGarrisonProgress() {
        if (!isInProgress(missionIds::DESTROY_ENEMY_DEPOT_DEFENDERS)) return;
        utils.showMissionProgressTwoVar(progressOf(missionIds::DESTROY_ENEMY_DEPOT_DEFENDERS),
                                        ENEMY_DEFENDERS_TO_DESTROY, Text::T_CAMP_X4_1_PRIMARY3_COUNTER);
    }

    void onGarrisonBeaten() {
        // The tenth may fall during the briefing's pause, and is then found twice.
        if (isAccomplished(missionIds::DESTROY_ENEMY_DEPOT_DEFENDERS)) return;
        host.removeTrigger(BY_NAME(onEnemyUnitDestroyed));
        closeInPlay({missionIds::DESTROY_ENEMY_DEPOT_DEFENDERS});
    }

    // With the depot taken, nobody is left to report to.
    void onEnemyHqCaptured() {
        host.removeTrigger(BY_NAME(onEnemyHqCaptured));
        host.removeTrigger(BY_NAME(onUnitAttacked));
        host.removeTrigger(BY_NAME(onEnemySpyUnitDestroyed));
        removeEnemySpyUnitOrders();
        despawnEnemySpyUnits();
        if (reportIsUndecided()) {
            closeInPlay({missionIds::CAPTURE_SUPPLY_DEPOT, missionIds::PREVENT_ENEMY_REPORT});
        } else {
            closeInPlay({missionIds::CAPTURE_SUPPLY_DEPOT});
        }
    }

    void removeEnemySpyUnitOrders() {
        for (int post = 0; post < NUMBER_OF_ENEMY_SPY_UNITS; ++post) {
            host.removeAllOrders(firstMessenger + post);
        }
    }

    // Victory

    /// Whether it has decided the victory just now. The garrison counts from the start, so its losses win
    /// the mission though its objective has not been opened yet; the victory then closes it.
    bool checkForVictory() {
        return !isDecided() &&
               areAccomplished({missionIds::CAPTURE_SUPPLY_DEPOT, missionIds::CAPTURE_AIRFIELD}) &&
               enemyHqDefendersDestroyed >= ENEMY_DEFENDERS_TO_DESTROY && decideVictory();
    }

    void closeObjectives() override {
        if (!isAccomplished(missionIds::DESTROY_ENEMY_DEPOT_DEFENDERS)) {
            accomplishMission(missionIds::DESTROY_ENEMY_DEPOT_DEFENDERS);
        }
    }

    void playVictory() override {
        utils.startCutscene();
        say(Text::T_CAMP_X4_1_VICTORY_FLAVOR1, 5);
        say(Text::T_CAMP_X4_1_VICTORY_FLAVOR2, 3);
        utils.endCutscene();
    }
};

}  // namespace

DEFINE_MAP(Map_X4_1)

}  // namespace missions
