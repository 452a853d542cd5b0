// Break through the bunker line, beat its two groups of defenders, and capture the depot in the village.
// The mission is lost if that depot is destroyed in the enemy's hands.
#include <set>

#include "foundation/mission_framework.h"
#include "mechanisms/Ledger.h"

namespace missions {
namespace {

// Objectives

namespace missionIds {
constexpr MissionId CAPTURE_VILLAGE_DEPOT{1};
constexpr MissionId DESTROY_DEFENDERS_NORTH{2};
constexpr MissionId DESTROY_DEFENDERS_SOUTH{3};
constexpr MissionId CLEAR_ALL_BUNKERS{4};
constexpr MissionId DO_NOT_LOSE_SIX_UNITS{5};
}  // namespace missionIds

constexpr MissionRow missions[] = {
    {missionIds::CAPTURE_VILLAGE_DEPOT, primary, Text::T_CAMP_L_4_1_PRIMARY1, 100},
    {missionIds::DESTROY_DEFENDERS_NORTH, primary, Text::T_CAMP_L_4_1_PRIMARY2, 75},
    {missionIds::DESTROY_DEFENDERS_SOUTH, primary, Text::T_CAMP_L_4_1_PRIMARY3, 75},
    {missionIds::CLEAR_ALL_BUNKERS, secondary, Text::T_CAMP_L_4_1_SECONDARY1, 50},
    {missionIds::DO_NOT_LOSE_SIX_UNITS, secondary, Text::T_CAMP_L_4_1_SECONDARY2, 50},
};

constexpr int ENEMY_DEFENDERS_TO_DESTROY_NORTH = 5;
constexpr int ENEMY_DEFENDERS_TO_DESTROY_SOUTH = 5;
constexpr int ENEMY_BUNKERS_TO_CLEAR_DESTROY = 5;
constexpr int MAX_PLAYER_UNITS_TO_LOSE = 6;
constexpr int WAVE_RESPAWN_INTERVAL = 2;  // rounds

// The map and its own units

constexpr UnitId ENEMY_HQ_UNIT_ID{0};
constexpr UnitId ENEMY_SUPPLY_DEPOT_UNIT_ID{4};
constexpr int HIGHEST_ARTILLERY_ID = 100;
constexpr int TRIPWIRE_COLUMN = 8;

constexpr TileArea tripwire{{TRIPWIRE_COLUMN, 1}, {TRIPWIRE_COLUMN, 22}};
constexpr Tile centre{17, 13};

constexpr Units bunkers[] = {Units::N_EMPLACEMENT_BUNKER, Units::N_EMPLACEMENT_BUNKERTOWER};
constexpr Units frozenArtillery[] = {Units::X_ARTILLERY_HOWITZER, Units::X_ARTILLERY_MORTAR};

// The enemy's forces

namespace enemySquadIds {
constexpr SquadId DEFENDERS_NORTH{1}, DEFENDERS_SOUTH{2};
constexpr SquadId DEFENDERS_DEPOT_CENTER{3}, DEFENDERS_DEPOT_VILLAGE{4}, DEFENDERS_SUPPLIES{5};
constexpr SquadId SQUAD_NORTH{6}, SQUAD_CENTER{7};
constexpr SquadId ARTILLERY_MORTAR_SOUTH{10}, ARTILLERY_NEBELWERFER{11}, ARTILLERY_HOWITZER{12};
constexpr SquadId MG_NEST_NORTH{13}, MG_NEST_SOUTH{14}, MG_NEST_DEPOT{15};
constexpr SquadId REINFORCEMENTS_NORTH{20}, REINFORCEMENTS_SOUTH{21};
constexpr SquadId SNIPER_NORTH{30}, SNIPER_CENTER{31}, SNIPER_SOUTH{32};
constexpr SquadId REINFORCEMENTS_WAVE{40};
[[maybe_unused]] constexpr SquadId MINES{50};
}  // namespace enemySquadIds

struct DefenderGroup {
    SquadId squad;
    MissionId objective;
    int toDestroy;
    TextKey counterText;
    MissionId otherObjective;
    TextKey onToTheOthers;
};

constexpr DefenderGroup northernDefenders{
    .squad = enemySquadIds::DEFENDERS_NORTH,
    .objective = missionIds::DESTROY_DEFENDERS_NORTH,
    .toDestroy = ENEMY_DEFENDERS_TO_DESTROY_NORTH,
    .counterText = Text::T_CAMP_L_4_1_PRIMARY2_COUNTER,
    .otherObjective = missionIds::DESTROY_DEFENDERS_SOUTH,
    .onToTheOthers = Text::T_CAMP_L_4_1_PRIMARY2_FLAVOR6,
};

constexpr DefenderGroup southernDefenders{
    .squad = enemySquadIds::DEFENDERS_SOUTH,
    .objective = missionIds::DESTROY_DEFENDERS_SOUTH,
    .toDestroy = ENEMY_DEFENDERS_TO_DESTROY_SOUTH,
    .counterText = Text::T_CAMP_L_4_1_PRIMARY3_COUNTER,
    .otherObjective = missionIds::DESTROY_DEFENDERS_NORTH,
    .onToTheOthers = Text::T_CAMP_L_4_1_PRIMARY2_FLAVOR7,
};

constexpr OrderRow openingOrders[] = {
    {enemySquadIds::DEFENDERS_NORTH, AiOrder::DEFEND, {17, 18}, 2},
    {enemySquadIds::DEFENDERS_SOUTH, AiOrder::DEFEND, {14, 5}, 2},
    {enemySquadIds::DEFENDERS_DEPOT_CENTER, AiOrder::DEFEND, centre, 2},
    {enemySquadIds::DEFENDERS_DEPOT_VILLAGE, AiOrder::DEFEND, {26, 7}, 2},
    {enemySquadIds::DEFENDERS_SUPPLIES, AiOrder::DEFEND, {6, 4}, 2},
    {enemySquadIds::SQUAD_NORTH, AiOrder::DEFEND, {11, 18}, 2},
    {enemySquadIds::SQUAD_CENTER, AiOrder::DEFEND, {10, 13}, 2},
    {enemySquadIds::ARTILLERY_MORTAR_SOUTH, AiOrder::DEFEND, {8, 5}, 4},
    {enemySquadIds::ARTILLERY_NEBELWERFER, AiOrder::DEFEND, {20, 14}, 4},
    {enemySquadIds::ARTILLERY_HOWITZER, AiOrder::DEFEND, {26, 10}, 6},
    {enemySquadIds::MG_NEST_NORTH, AiOrder::DEFEND, {18, 17}, 3},
    {enemySquadIds::MG_NEST_SOUTH, AiOrder::DEFEND, {20, 4}, 3},
    {enemySquadIds::MG_NEST_DEPOT, AiOrder::DEFEND, {27, 7}, 3},
    {enemySquadIds::SNIPER_NORTH, AiOrder::DEFEND, {13, 20}, 4},
    {enemySquadIds::SNIPER_CENTER, AiOrder::DEFEND, {13, 14}, 4},
    {enemySquadIds::SNIPER_SOUTH, AiOrder::DEFEND, {9, 7}, 4},
};

constexpr SquadSpawnRow reinforcementSquads[] = {
    {Units::X_INFANTRY_MG, {17, 22}, enemySquadIds::REINFORCEMENTS_NORTH},
    {Units::X_INFANTRY_AT, {18, 22}, enemySquadIds::REINFORCEMENTS_NORTH},
    {Units::X_INFANTRY_MG, {15, 2}, enemySquadIds::REINFORCEMENTS_SOUTH},
    {Units::X_TANK_MEDIUM, {14, 1}, enemySquadIds::REINFORCEMENTS_SOUTH},
};

// A wave is one of these units.
constexpr Units enemyReinforcements[] = {Units::X_INFANTRY_MG, Units::X_INFANTRY_AT, Units::X_TRUCK_MG,
                                         Units::X_TANK_MEDIUM};
constexpr Tile waveSpawnTile{25, 7};

constexpr MissionSetup mission{
    .objectives = missions,
    .templateToProtect = Units::X_BUILDING_HQ,
    .templateToTake = Units::X_BUILDING_HQ,
};

class Map_L4_1 final : public CampaignMission {
public:
    explicit Map_L4_1(ScriptManager& game) : CampaignMission(game, mission) {}

private:
    Stored<int> northernDefendersDestroyed{
        *this, "northernDefendersDestroyed", 0, {.max = ENEMY_DEFENDERS_TO_DESTROY_NORTH}};
    Stored<int> southernDefendersDestroyed{
        *this, "southernDefendersDestroyed", 0, {.max = ENEMY_DEFENDERS_TO_DESTROY_SOUTH}};
    Stored<int> bunkersClearedDestroyed{
        *this, "bunkersClearedDestroyed", 0, {.max = ENEMY_BUNKERS_TO_CLEAR_DESTROY}};
    Stored<int> playerUnitsLost{*this, "playerUnitsLost", 0, {.max = MAX_PLAYER_UNITS_TO_LOSE}};
    Stored<bool> reinforcementWaveIsAlive{*this, "reinforcementWaveIsAlive", false};
    Stored<bool> reinforcementWaveSpawnIsActive{*this, "reinforcementWaveSpawnIsActive", false};
    Stored<int> roundOfReinforcementInit{*this, "roundOfReinforcementInit", 0};
    Stored<bool> enemySupplyDepotIsCapturedDestroyed{*this, "enemySupplyDepotIsCapturedDestroyed", false};
    Handover<Tile> cutsceneCam{*this, "cutsceneCamX", "cutsceneCamY"};

    // Whatever leaves the enemy or the player, by any road, is heard here once.
    Ledger ledger{*this};
    LossCount northernDefendersGone{ledger, "northernDefendersGone", AI_ID, isIn(northernDefenders.squad),
                                    [this](Unit) { onNorthernDefenderUnitDestroyed(); }};
    LossCount southernDefendersGone{ledger, "southernDefendersGone", AI_ID, isIn(southernDefenders.squad),
                                    [this](Unit) { onSouthernDefenderUnitDestroyed(); }};
    LossCount bunkersGone{ledger, "bunkersGone", AI_ID,
                          [](Unit unit) { return contains(bunkers, unit.getTemplateId()); },
                          [this](Unit) { incrementBunkerMissionProgress(); }};
    LossCount playerUnitsGone{ledger, "playerUnitsGone", PLAYER_ID, &countsAsLoss,
                              [this](Unit unit) { onPlayerUnitLost(unit); }};
    LossCount reinforcementWaveGone{ledger, "reinforcementWaveGone", AI_ID,
                                    isIn(enemySquadIds::REINFORCEMENTS_WAVE),
                                    [this](Unit) { onEnemyReinforcementLost(); }};
    // The cargo of a carrier that has just been counted with it, as the ledger tells of each in turn.
    std::set<UnitId> countedWithItsCarrier;

    static Belongs isIn(SquadId squad) {
        return [squad](Unit unit) { return unit.getSquadId() == squad; };
    }

    // Start-up

    void setTriggers() override {
        ledger.setTriggers();
        host.addOnGameResumeTrigger(BY_NAME(loadValues));
        host.addOnDropUnitTrigger(GlobalAbility::PARATROOPER, PLAYER_ID, BY_NAME(onPlayerParaTrooperDropped));
        host.addOnTurnStartTrigger({AI_ID}, BY_NAME(onEnemyTurnStart));
        host.addOnSquadDestroyedTrigger(enemySquadIds::REINFORCEMENTS_WAVE,
                                        BY_NAME(onEnemyReinforcementsDestroyed));
        host.addOnUnitDestroyedTrigger({AI_ID}, BY_NAME(onEnemyUnitDestroyed));
        for (const Units kind : bunkers) {
            host.addOnBunkerClearedTrigger({AI_ID, kind}, BY_NAME(onEnemyBunkerCleared));
        }
        for (const Units kind : bunkers) {
            host.addOnUnitDestroyedTrigger({AI_ID, kind}, BY_NAME(onEnemyBunkerDestroyed));
        }
        host.addOnUnitDestroyedTrigger({PLAYER_ID}, BY_NAME(onPlayerUnitDestroyed));
        watchTiles(tripwire, {PLAYER_ID}, StopUnit::yes, BY_NAME(onPlayerEnterTile));

        constexpr Units depot = Units::X_BUILDING_HQ;
        host.addOnUnitCapturedTrigger({PLAYER_ID, depot, ENEMY_HQ_UNIT_ID}, BY_NAME(onEnemyHqCaptured));
        host.addOnUnitDestroyedTrigger({AI_ID, depot, ENEMY_HQ_UNIT_ID}, BY_NAME(transitionToFail));
        host.addOnUnitCapturedTrigger({PLAYER_ID, depot, ENEMY_SUPPLY_DEPOT_UNIT_ID},
                                      BY_NAME(onEnemySupplyDepotCaptured));
        host.addOnUnitDestroyedTrigger({AI_ID, depot, ENEMY_SUPPLY_DEPOT_UNIT_ID},
                                       BY_NAME(onEnemySupplyDepotDestroyed));
        host.addOnUnitHasAttackedTrigger({AI_ID, depot}, BY_NAME(showAttackedWarning));
        host.addOnUnitHasAttackedTrigger({PLAYER_ID, depot}, BY_NAME(hintNotToAttackTheDepot),
                                         BY_NAME(stopAttackingHint));
    }

    void setUpBoard() override {
        giveOrders(openingOrders);
        // A defender who is taken leaves his squad: the groups are known by their men.
        northernDefendersGone.enlistSquad(northernDefenders.squad);
        southernDefendersGone.enlistSquad(southernDefenders.squad);
        host.gainGold(PLAYER_ID, 1500);
    }

    // Intro

    void playIntro() override {
        utils.startCutscene();
        say(Text::T_CAMP_L_4_1_INTRO_FLAVOR1, 4);
        say(Text::T_CAMP_L_4_1_INTRO_FLAVOR2, 4);
        lookAt({10, 18}, 3);
        lookAt({11, 6}, 3);
        lookAt({3, 16}, 3);
        say(Text::T_CAMP_L_4_1_INTRO_FLAVOR3, 5);
        say(Text::T_CAMP_L_4_1_INTRO_FLAVOR4, 4);
        say(Text::T_CAMP_L_4_1_INTRO_FLAVOR5, 5);

        panTo({26, 7}, 3);
        say(Text::T_CAMP_L_4_1_INTRO_FLAVOR6, 4);
        say(Text::T_CAMP_L_4_1_INTRO_FLAVOR7, 6);

        lookAt({3, 16}, 4);
        say(Text::T_CAMP_L_4_1_INTRO_FLAVOR8, 4);
        say(Text::T_CAMP_L_4_1_INTRO_FLAVOR9, 5);
        utils.endCutscene();
    }

    void lookAt(Tile tile, double panSeconds) {
        panTo(tile, panSeconds);
        host.wait(1);
    }

    void startTheMission() override {
        openMissionsWithPause({missionIds::CAPTURE_VILLAGE_DEPOT, missionIds::DO_NOT_LOSE_SIX_UNITS});
    }

    // The tripwire before the bunker line. A paratrooper enters no tile, so drops are watched as well.

    void onPlayerEnterTile(Tile tile) {
        host.removeTrigger(BY_NAME(onPlayerEnterTile));
        host.removeTrigger(BY_NAME(onPlayerParaTrooperDropped));
        cutsceneCam = tile;
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareBunkerCutscene));
    }

    void onPlayerParaTrooperDropped(Tile /*target*/, Tile landing) {
        if (landing.x < TRIPWIRE_COLUMN) return;
        host.removeTrigger(BY_NAME(onPlayerParaTrooperDropped));
        host.removeTrigger(BY_NAME(onPlayerEnterTile));
        cutsceneCam = landing;
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareBunkerCutscene));
    }

    // The bunker line is shown in its turn, like everything else.
    void prepareBunkerCutscene() { play(BY_NAME(startBunkerCutscene)); }

    void startBunkerCutscene() {
        utils.startCutscene();
        showTheBunkers();
        showTheDefenders();
        panTo(cutsceneCam, 2);
        say(Text::T_CAMP_L_4_1_PRIMARY2_FLAVOR4, 4);
        utils.endCutscene();

        openMissionsWithPause({missionIds::DESTROY_DEFENDERS_NORTH, missionIds::DESTROY_DEFENDERS_SOUTH,
                               missionIds::CLEAR_ALL_BUNKERS});
    }

    void showTheBunkers() {
        say(Text::T_CAMP_L4_1_SECONDARY1_FLAVOR1, 4);
        panTo({15, 21}, 3);
        host.wait(0.5);
        host.displaySubtitle(Text::T_CAMP_L4_1_SECONDARY1_FLAVOR2);
        lookAt({15, 13}, 2);
        lookAt({14, 7}, 2);
        host.dismissSubtitle();
        say(Text::T_CAMP_L4_1_SECONDARY1_FLAVOR3, 5);
        host.wait(1);
    }

    void showTheDefenders() {
        say(Text::T_CAMP_L_4_1_PRIMARY2_FLAVOR1, 4);
        say(Text::T_CAMP_L_4_1_PRIMARY2_FLAVOR2, 4);
        lookAt({16, 17}, 3);
        host.displaySubtitle(Text::T_CAMP_L_4_1_PRIMARY2_FLAVOR3);
        liftFog({16, 17}, 1);
        host.wait(2);
        panTo({13, 5}, 2);
        liftFog({13, 5}, 1);
        host.wait(2);
        restoreFog({16, 17}, 1);
        restoreFog({13, 5}, 1);
        host.dismissSubtitle();
    }

    // The two groups of defenders. Like the bunkers, they count from the start of the game, and a defender is
    // gone however he goes: killed, taken, burnt out, or lost with the bunker or truck he was in. The ledger
    // counts them; this registration only ends once both groups are beaten.

    void onEnemyUnitDestroyed() {
        if (areAccomplished({northernDefenders.objective, southernDefenders.objective})) {
            host.removeTrigger(BY_NAME(onEnemyUnitDestroyed));
        }
    }

    void onNorthernDefenderUnitDestroyed() {
        countDefenders(northernDefenders, ++northernDefendersDestroyed,
                       BY_NAME(updateNorthernDefenderMissionProgress),
                       BY_NAME(prepareNorthernDefendersBeaten));
    }

    void onSouthernDefenderUnitDestroyed() {
        countDefenders(southernDefenders, ++southernDefendersDestroyed,
                       BY_NAME(updateSouthernDefenderMissionProgress),
                       BY_NAME(prepareSouthernDefendersBeaten));
    }

    // A group is beaten once; more of it gone changes nothing.
    void countDefenders(const DefenderGroup& group, int destroyed, Callback<> popup, Callback<> beaten) {
        if (isAccomplished(group.objective)) return;
        setProgress(group.objective, destroyed);
        if (destroyed < group.toDestroy) {
            host.runForPlayer(PLAYER_ID, popup);
            return;
        }
        closeMission(group.objective, ACCOMPLISHED);
        if (!isAccomplished(group.otherObjective)) host.runForPlayer(PLAYER_ID, beaten);
        checkForVictory();
    }

    void prepareNorthernDefendersBeaten() { play(BY_NAME(showNorthernDefendersBeaten)); }

    void prepareSouthernDefendersBeaten() { play(BY_NAME(showSouthernDefendersBeaten)); }

    void showNorthernDefendersBeaten() { sayTheOthersAreLeft(northernDefenders); }

    void showSouthernDefendersBeaten() { sayTheOthersAreLeft(southernDefenders); }

    // The other group may have fallen since.
    void sayTheOthersAreLeft(const DefenderGroup& group) {
        if (!isAccomplished(group.otherObjective)) say(group.onToTheOthers, 6);
    }

    // The counters take their turn with the rest of what is shown.

    void updateNorthernDefenderMissionProgress() { play(BY_NAME(showNorthernCounter)); }

    void updateSouthernDefenderMissionProgress() { play(BY_NAME(showSouthernCounter)); }

    void showNorthernCounter() { showCounter(northernDefenders); }

    void showSouthernCounter() { showCounter(southernDefenders); }

    void showCounter(const DefenderGroup& group) {
        utils.showMissionProgressTwoVar(progressOf(group.objective), group.toDestroy, group.counterText);
    }

    // The bunkers, each once however it is lost: cleared, destroyed or taken. The ledger counts them; these
    // registrations stand until the fifth.

    void onEnemyBunkerDestroyed() {}

    void onEnemyBunkerCleared() {}

    void incrementBunkerMissionProgress() {
        if (bunkersClearedDestroyed >= ENEMY_BUNKERS_TO_CLEAR_DESTROY) return;
        setProgress(missionIds::CLEAR_ALL_BUNKERS, ++bunkersClearedDestroyed);
        if (bunkersClearedDestroyed < ENEMY_BUNKERS_TO_CLEAR_DESTROY) {
            host.runForPlayer(PLAYER_ID, BY_NAME(updateBunkerMissionProgress));
            return;
        }
        host.removeTrigger(BY_NAME(onEnemyBunkerDestroyed));
        host.removeTrigger(BY_NAME(onEnemyBunkerCleared));
        closeMissionWithPause(missionIds::CLEAR_ALL_BUNKERS, ACCOMPLISHED);
    }

    void updateBunkerMissionProgress() { play(BY_NAME(showBunkerCounter)); }

    void showBunkerCounter() {
        utils.showMissionProgressTwoVar(progressOf(missionIds::CLEAR_ALL_BUNKERS),
                                        ENEMY_BUNKERS_TO_CLEAR_DESTROY,
                                        Text::T_CAMP_L_4_1_SECONDARY1_COUNTER);
    }

    // The player's losses: Allied troops, vehicles, ships and planes other than scouts, and whoever rides in
    // one of his transport trucks.
    static bool countsAsLoss(Unit unit) {
        const Units kind = unit.getTemplateId();
        if (Units::L_INFANTRY_MG <= kind && kind < Units::L_BUILDING_HQ && kind != Units::L_PLANE_SCOUT) {
            return true;
        }
        const auto carrier = unit.getTransporterUnit();
        return carrier && carrier->getTemplateId() == Units::L_TRUCK_TRANSPORT &&
               carrier->getPlayerId() == PLAYER_ID;
    }

    // The ledger counts the losses; this registration stands until the sixth.
    void onPlayerUnitDestroyed() {}

    // A unit is lost however it goes, taken too. One lost in the player's hands takes its cargo with it, and
    // all of them are one loss of several.
    void onPlayerUnitLost(Unit unit) {
        if (countedWithItsCarrier.erase(unit.getId()) > 0) return;
        int lost = 1;
        if (unit.getPlayerId() == PLAYER_ID) {
            for (const Unit cargo : Utils::lostAboard(unit)) {
                if (cargo.getPlayerId() != PLAYER_ID || playerUnitsGone.hasLost(cargo.getId()) ||
                    !countsAsLoss(cargo)) {
                    continue;
                }
                countedWithItsCarrier.insert(cargo.getId());
                ++lost;
            }
        }
        countLosses(lost);
    }

    void countLosses(int lost) {
        if (playerUnitsLost >= MAX_PLAYER_UNITS_TO_LOSE) return;
        playerUnitsLost = playerUnitsLost + lost;
        setProgress(missionIds::DO_NOT_LOSE_SIX_UNITS, playerUnitsLost);

        if (playerUnitsLost >= MAX_PLAYER_UNITS_TO_LOSE) {
            host.removeTrigger(BY_NAME(onPlayerUnitDestroyed));
            // What the victory has awarded is not taken back.
            if (!isAccomplished(missionIds::DO_NOT_LOSE_SIX_UNITS)) {
                closeMission(missionIds::DO_NOT_LOSE_SIX_UNITS, FAILED);
            }
        } else if (playerUnitsLost == MAX_PLAYER_UNITS_TO_LOSE / 2) {
            host.runForPlayer(PLAYER_ID, BY_NAME(threePlayerunitsDestroyed));
        } else {
            host.runForPlayer(PLAYER_ID, BY_NAME(updatePlayerUnitsMissionProgress));
        }
    }

    void threePlayerunitsDestroyed() { play(BY_NAME(playPlayerWarning)); }

    void playPlayerWarning() { say(Text::T_CAMP_L4_1_SECONDARY2_FLAVOR1, 5); }

    void updatePlayerUnitsMissionProgress() { play(BY_NAME(showPlayerUnitsCounter)); }

    void showPlayerUnitsCounter() {
        utils.showMissionProgressTwoVar(progressOf(missionIds::DO_NOT_LOSE_SIX_UNITS),
                                        MAX_PLAYER_UNITS_TO_LOSE, Text::T_CAMP_L_4_1_SECONDARY2_COUNTER);
    }

    // The second depot. Its fall brings two squads, and waves for as long as the village holds out.

    void onEnemySupplyDepotCaptured() {
        host.removeTrigger(BY_NAME(onEnemySupplyDepotCaptured));
        host.removeTrigger(BY_NAME(onEnemySupplyDepotDestroyed));
        enemySupplyDepotIsCapturedDestroyed = true;
        initiateEnemyReinforcements();
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareReinforcementCutscene));
    }

    void onEnemySupplyDepotDestroyed() { onEnemySupplyDepotCaptured(); }

    void initiateEnemyReinforcements() {
        if (isAccomplished(missionIds::CAPTURE_VILLAGE_DEPOT)) return;
        reinforcementWaveSpawnIsActive = true;
        noteWave(true);
        host.runForPlayer(AI_ID, BY_NAME(spawnEnemyReinforcementWave));
    }

    void prepareReinforcementCutscene() { play(BY_NAME(playReinforcementCutscene)); }

    void playReinforcementCutscene() {
        spawnAll(reinforcementSquads);
        sendToTheCentre(enemySquadIds::REINFORCEMENTS_NORTH);
        sendToTheCentre(enemySquadIds::REINFORCEMENTS_SOUTH);

        utils.startCutscene();
        host.displaySubtitle(Text::T_CAMP_L_4_1_PRIMARY2_FLAVOR5);
        glimpse({17, 22}, 2);
        glimpse({15, 2}, 3);
        host.dismissSubtitle();
        utils.endCutscene();
    }

    void glimpse(Tile tile, double panSeconds) {
        panTo(tile, panSeconds);
        host.wait(0.5);
        liftFog(tile, 1);
        host.wait(1);
        restoreFog(tile, 1);
    }

    void sendToTheCentre(SquadId squad) {
        order(squad, AiOrder::ATTACK, centre, 3, {FLAG_KILL_ALL_AT_WAY, FLAG_SEARCH_AREA_AFTER_ATTACK});
    }

    // The enemy's turn: the artillery stays put, and a lost wave is replaced.

    void onEnemyTurnStart() {
        reduceArtilleryActionPoints();
        if (!isWaveDue()) return;
        spawnEnemyReinforcementWave();
        noteWave(true);
    }

    void reduceArtilleryActionPoints() {
        for (int id = 0; id <= HIGHEST_ARTILLERY_ID; ++id) {
            const auto unit = host.getUnitById({id});
            if (unit && contains(frozenArtillery, unit->getTemplateId())) unit->setActionPoints(0);
        }
    }

    bool isWaveDue() const {
        return !isAccomplished(missionIds::CAPTURE_VILLAGE_DEPOT) && enemySupplyDepotIsCapturedDestroyed &&
               reinforcementWaveSpawnIsActive && !reinforcementWaveIsAlive &&
               host.getCurrentRound() == roundOfReinforcementInit + WAVE_RESPAWN_INTERVAL;
    }

    void spawnEnemyReinforcementWave() {
        // The village may have fallen since the first wave was called.
        if (isAccomplished(missionIds::CAPTURE_VILLAGE_DEPOT)) return;
        // A unit that is taken leaves its squad: the wave is known by its men.
        reinforcementWaveGone.enlist(spawn(AI_ID, drawFrom(enemyReinforcements, 0), waveSpawnTile,
                                           enemySquadIds::REINFORCEMENTS_WAVE));
        sendToTheCentre(enemySquadIds::REINFORCEMENTS_WAVE);
    }

    // The ledger hears the wave's end, also when its last man is taken; this registration stands all game.
    void onEnemyReinforcementsDestroyed() {}

    void onEnemyReinforcementLost() {
        if (host.getSquadUnits(enemySquadIds::REINFORCEMENTS_WAVE).count() == 0) noteWave(false);
    }

    void noteWave(bool isAlive) {
        reinforcementWaveIsAlive = isAlive;
        roundOfReinforcementInit = host.getCurrentRound();
    }

    // The village depot, and victory

    void onEnemyHqCaptured() {
        host.removeTrigger(BY_NAME(onEnemyHqCaptured));
        closeMission(missionIds::CAPTURE_VILLAGE_DEPOT, ACCOMPLISHED);
        checkForVictory();
    }

    // The win is decided where the last of the three objectives is closed; it is shown through the queue.
    void checkForVictory() {
        if (!areAccomplished({missionIds::CAPTURE_VILLAGE_DEPOT, missionIds::DESTROY_DEFENDERS_NORTH,
                              missionIds::DESTROY_DEFENDERS_SOUTH}) ||
            !decideVictory()) {
            return;
        }
        if (isInProgress(missionIds::DO_NOT_LOSE_SIX_UNITS)) {
            closeMission(missionIds::DO_NOT_LOSE_SIX_UNITS, ACCOMPLISHED);
        }
        // Won is won at once, in whichever turn: the queue shows it after what is on screen.
        queueVictory();
    }

    // Objectives

    // Once the ending has begun, the objectives stand as they are.
    void setProgress(MissionId id, int progress) {
        if (utils.mayChangeObjective()) host.setMissionProgress(id, progress);
    }

    // An objective closed at its event. The game's popup for it is on screen for a while, and what is shown
    // next waits for it; the wait is a task of its own, so that the event goes on at once.
    void closeMission(MissionId id, MissionStatus status) {
        if (!utils.mayChangeObjective(status)) return;
        host.setMissionStatus(id, status);
        host.sleep(0, BY_NAME(holdThePopup));
    }

    // The same as the library does it, which holds input for the popup and gives it back once nothing else
    // is on screen.
    void closeMissionWithPause(MissionId id, MissionStatus status) {
        if (!utils.mayChangeObjective(status)) return;
        host.setMissionStatus(id, status);
        host.sleep(0, BY_NAME(pauseForThePopup));
    }

    void holdThePopup() {
        utils.holdForPopup();
        utils.presentationHasEnded();
    }

    void pauseForThePopup() {
        // Once the mission is decided, nothing would give input back before the ending does.
        if (!isDecided()) utils.disablePlayerInteraction();
        utils.holdForPopup();
        utils.whenNothingIsPresented([this] { utils.enablePlayerInteraction(); });
        utils.presentationHasEnded();
    }

    // The hint that the depot is to be taken, not destroyed. It waits for whatever else is on screen.

    void hintNotToAttackTheDepot(const Attack& attack) { hintLaterNotToAttack(Units::X_BUILDING_HQ, attack); }

    void playVictory() override {
        utils.startCutscene();
        say(Text::T_CAMP_L4_1_VICTORY_FLAVOR1, 4);
        say(Text::T_CAMP_L4_1_VICTORY_FLAVOR2, 4);
        say(Text::T_CAMP_L4_1_VICTORY_FLAVOR3, 4);
        utils.endCutscene();
    }
};

}  // namespace

DEFINE_MAP(Map_L4_1)

}  // namespace missions
