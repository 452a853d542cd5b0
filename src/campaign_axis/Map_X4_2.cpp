// The spy cars: find and destroy five hidden radio trucks, and break the two roadblocks on the way.
// Nothing loses this mission.
#include <algorithm>
#include <optional>

#include "foundation/Hex.h"
#include "foundation/StoredLists.h"
#include "foundation/mission_framework.h"
#include "mechanisms/Ledger.h"

namespace missions {
namespace {

// Objectives

namespace missionIds {
constexpr MissionId DESTROY_ENEMY_SPY_CARS{1};
constexpr MissionId DESTROY_ROADBLOCKS{2};
constexpr MissionId DESTROY_ENEMY_ARTILLERY{3};
constexpr MissionId DETECT_ENEMY_SPY_CARS{4};
constexpr MissionId CAPTURE_DESTROY_TANKFACTORY{5};
}  // namespace missionIds

// The table only describes the objectives. Which of them decide the victory is written out by id
// in closeInPlay and checkForVictory, so another primary row here would not be needed for the win
// until both methods name it.
constexpr MissionRow missions[] = {
    {missionIds::DESTROY_ENEMY_SPY_CARS, primary, Text::T_CAMP_X4_2_PRIMARY1, 100},
    {missionIds::DESTROY_ROADBLOCKS, primary, Text::T_CAMP_X4_2_PRIMARY2, 100},
    {missionIds::DESTROY_ENEMY_ARTILLERY, secondary, Text::T_CAMP_X4_2_SECONDARY1, 50},
    {missionIds::DETECT_ENEMY_SPY_CARS, secondary, Text::T_CAMP_X4_2_SECONDARY2, 50},
    {missionIds::CAPTURE_DESTROY_TANKFACTORY, secondary, Text::T_CAMP_X4_2_SECONDARY3, 50},
};

// This equals the length of enemySpyCarUnitIds. Each listed car is counted once, so a higher
// number here could not be reached.
constexpr int ENEMY_SPY_CARS_TO_DESTROY = 5;
// Three of the five cars are enough, but a car that is sighted before a sweep finds it no longer
// scores.
constexpr int ENEMY_SPY_CARS_TO_DETECT = 3;
constexpr int ROADBLOCKS_TO_DESTROY = 2;
constexpr int ENEMY_ARTILLERIES_TO_DESTROY = 4;
// Losses needed before the roadblock falls, added up over the four squads of northernRoadblock and
// not per squad.
constexpr int NUMBER_OF_ROADBLOCK_UNITS_NORTH = 6;
constexpr int NUMBER_OF_ROADBLOCK_UNITS_SOUTH = 6;

// The map's own units

constexpr UnitId enemySpyCarUnitIds[] = {{2}, {3}, {4}, {5}, {6}};
// These are the howitzers that onEnemyTurnStart freezes. The loss count does not use this list: it
// goes by unit type.
constexpr UnitId enemyArtilleryUnitIds[] = {{31}, {36}, {35}, {47}};
[[maybe_unused]] constexpr UnitId ENEMY_TANKFACTORY_UNIT_ID{8};

// The enemy's forces

namespace enemySquadIds {
constexpr SquadId DEFENDER_NORTHERN_FOREST{1}, DEFENDER_SOUTHERN_AGRICULTURES{2};
constexpr SquadId DEFENDER_ROADBLOCK_NORTH{3}, DEFENDER_ROADBLOCK_SOUTH{4};
constexpr SquadId DEFENDER_TANKFACTORY{5}, DEFENDER_PLATEAU{6};
constexpr SquadId DEFENDER_VILLAGE_SOUTH{7}, DEFENDER_VILLAGE_NORTH{8};
constexpr SquadId BUNKER_NORTHERN_ROADBLOCK_ONE{11}, BUNKER_NORTHERN_ROADBLOCK_TWO{12};
constexpr SquadId BUNKER_SOUTHERN_ROADBLOCK_ONE{13}, BUNKER_SOUTHERN_ROADBLOCK_TWO{14};
constexpr SquadId MG_NEST_NORTHERN_VILLAGE{15};
constexpr SquadId SNIPER_PLATEAU{21}, SNIPER_SOUTHERN_VILLAGE{22};
constexpr SquadId ARTILLERY_NORTHERN_FOREST{31}, ARTILLERY_AGRICULTURES{32};
constexpr SquadId ARTILLERY_SOUTHERN_VILLAGE{33}, ARTILLERY_TANKFACTORY{34};
constexpr SquadId BARRICADE_ROADBLOCK_NORTH{41}, BARRICADE_ROADBLOCK_SOUTH{42};
[[maybe_unused]] constexpr SquadId MINES{50};
}  // namespace enemySquadIds

// The barricade squads and MINES have no row, so setUpBoard gives them no order.
constexpr OrderRow openingOrders[] = {
    {enemySquadIds::DEFENDER_NORTHERN_FOREST, AiOrder::DEFEND, {2, 15}, 2},
    {enemySquadIds::DEFENDER_SOUTHERN_AGRICULTURES, AiOrder::DEFEND, {9, 2}, 2},
    {enemySquadIds::DEFENDER_ROADBLOCK_NORTH, AiOrder::DEFEND, {10, 17}, 2},
    {enemySquadIds::DEFENDER_ROADBLOCK_SOUTH, AiOrder::DEFEND, {14, 8}, 2},
    {enemySquadIds::DEFENDER_TANKFACTORY, AiOrder::DEFEND, {16, 22}, 2},
    {enemySquadIds::DEFENDER_PLATEAU, AiOrder::DEFEND, {20, 13}, 2},
    {enemySquadIds::DEFENDER_VILLAGE_SOUTH, AiOrder::DEFEND, {20, 3}, 2},
    {enemySquadIds::DEFENDER_VILLAGE_NORTH, AiOrder::DEFEND, {24, 21}, 2},
    {enemySquadIds::BUNKER_NORTHERN_ROADBLOCK_ONE, AiOrder::DEFEND, {11, 18}, 3},
    {enemySquadIds::BUNKER_NORTHERN_ROADBLOCK_TWO, AiOrder::DEFEND, {12, 17}, 3},
    {enemySquadIds::BUNKER_SOUTHERN_ROADBLOCK_ONE, AiOrder::DEFEND, {14, 9}, 3},
    {enemySquadIds::BUNKER_SOUTHERN_ROADBLOCK_TWO, AiOrder::DEFEND, {15, 7}, 3},
    {enemySquadIds::MG_NEST_NORTHERN_VILLAGE, AiOrder::DEFEND, {23, 19}, 3},
    {enemySquadIds::SNIPER_PLATEAU, AiOrder::DEFEND, {18, 12}, 4},
    {enemySquadIds::SNIPER_SOUTHERN_VILLAGE, AiOrder::DEFEND, {23, 3}, 4},
    {enemySquadIds::ARTILLERY_NORTHERN_FOREST, AiOrder::DEFEND, {4, 18}, 6},
    {enemySquadIds::ARTILLERY_AGRICULTURES, AiOrder::DEFEND, {10, 3}, 6},
    {enemySquadIds::ARTILLERY_SOUTHERN_VILLAGE, AiOrder::DEFEND, {21, 3}, 6},
    {enemySquadIds::ARTILLERY_TANKFACTORY, AiOrder::DEFEND, {16, 23}, 6},
};

// The roadblocks

constexpr Tile roadblockApproaches[] = {{9, 15}, {12, 8}};

// A loss in any of these four squads goes into the same count. A squad left out here would neither
// be enlisted nor bring the roadblock closer to falling.
constexpr SquadId northernRoadblock[] = {
    enemySquadIds::DEFENDER_ROADBLOCK_NORTH, enemySquadIds::BUNKER_NORTHERN_ROADBLOCK_ONE,
    enemySquadIds::BUNKER_NORTHERN_ROADBLOCK_TWO, enemySquadIds::BARRICADE_ROADBLOCK_NORTH};
constexpr SquadId southernRoadblock[] = {
    enemySquadIds::DEFENDER_ROADBLOCK_SOUTH, enemySquadIds::BUNKER_SOUTHERN_ROADBLOCK_ONE,
    enemySquadIds::BUNKER_SOUTHERN_ROADBLOCK_TWO, enemySquadIds::BARRICADE_ROADBLOCK_SOUTH};

// The radar

enum class spyCarStatus { NOT_REVEALED, REVEALED };
using enum spyCarStatus;

// A step in map coordinates, added to a car's x and y as it stands. It is not a hex distance,
// which is why the covered area changes shape with the parity of the car's row.
struct Offset {
    int dx;
    int dy;
};

// A sweep finds a car if it falls on or next to one of these offsets from it. Around a car on an even row
// that is every tile within 4; on an odd row the area leans to the left.
constexpr Offset radarPattern[] = {
    {0, 0}, {-1, 2}, {1, 2}, {-1, -2}, {1, -2}, {-2, 3},  {1, 3},  {-2, -3}, {1, -3}, {-3, 0},
    {3, 0}, {-2, 0}, {2, 0}, {-1, 3},  {-3, 1}, {-2, -2}, {0, -3}, {2, -1},  {2, 1},
};

// The equality test covers the centre tile, and the neighbour list adds the ring around it, so
// each offset of the pattern stands for a small patch and not for one tile.
bool checkRadarTileInsideNeighbouringTiles(Tile origin, Tile radar) {
    return radar == origin || contains(hexNeighbours(origin), radar);
}

// For a car on {10, 12}, the offset {3, 0} gives {13, 12}. A sweep aimed at {14, 12} lies next to
// that tile and so finds the car from four tiles away. The search stops at the first offset that
// fits.
bool isInRadarPattern(Tile car, Tile radar) {
    return std::ranges::any_of(radarPattern, [&](Offset offset) {
        return checkRadarTileInsideNeighbouringTiles({car.x + offset.dx, car.y + offset.dy}, radar);
    });
}

class Map_X4_2 final : public CampaignMission {
public:
    explicit Map_X4_2(ScriptManager& game) : CampaignMission(game, {.objectives = missions}) {}

private:
    // Slot i belongs to the car at index i of enemySpyCarUnitIds, by way of positionOf. The two
    // must keep the same length and order, or a stored status would speak of another car.
    StoredList<spyCarStatus> enemySpyCarsRevealed{
        *this,
        "enemySpyCarsRevealed",
        {NOT_REVEALED, NOT_REVEALED, NOT_REVEALED, NOT_REVEALED, NOT_REVEALED}};
    Stored<int> enemySpyCarsDestroyed{*this, "enemySpyCarsDestroyed", 0, {.max = ENEMY_SPY_CARS_TO_DESTROY}};
    Stored<int> enemySpyCarsDetected{*this, "enemySpyCarsDetected", 0, {.max = ENEMY_SPY_CARS_TO_DETECT}};
    Stored<int> roadblocksDestroyed{*this, "roadblocksDestroyed", 0, {.max = ROADBLOCKS_TO_DESTROY}};
    Stored<int> artilleryDestroyed{*this, "artilleryDestroyed", 0, {.max = ENEMY_ARTILLERIES_TO_DESTROY}};
    // This and the southern count have no maximum of their own: countLoss stops adding once the
    // roadblock has fallen.
    Stored<int> northernRoadblockUnitsDestroyed{*this, "northernRoadblockUnitsDestroyed", 0};
    Stored<int> southernRoadblockUnitsDestroyed{*this, "southernRoadblockUnitsDestroyed", 0};
    // Counts the finding scenes that have played, by radar and by sight together. announceSpyCar
    // only asks whether it is still 0.
    Stored<int> spyCarCutsceneShown{*this, "spyCarCutsceneShown", 0};
    // The two halves of one tile, written together by setCutsceneHighlight. noTile in either of
    // them means that there is nothing to point at.
    Stored<int> cutsceneHighlightX{*this, "cutsceneHighlightX", noTile.x};
    Stored<int> cutsceneHighlightY{*this, "cutsceneHighlightY", noTile.y};

    // Every way a unit leaves the enemy counts, each unit once: destroyed, taken, burnt out, lost aboard.
    Ledger ledger{*this};
    // The loss counts take a reference to ledger, and members are built in the order of their
    // declaration, so they must stay below it. Cars are matched by unit id, not by type.
    LossCount spyCarLosses{ledger, "spyCarsLost", AI_ID,
                           [](Unit unit) { return contains(enemySpyCarUnitIds, unit.getId()); },
                           [this](Unit) { incrementDestroySpyCarMissionProgress(); }};
    // Matched by squad, so every enemy unit of the four squads counts the same, whether soldier,
    // bunker or barricade.
    LossCount northernRoadblockLosses{
        ledger, "northernRoadblockLost", AI_ID,
        [](Unit unit) { return contains(northernRoadblock, unit.getSquadId()); },
        [this](Unit) { countLoss(northernRoadblockUnitsDestroyed, NUMBER_OF_ROADBLOCK_UNITS_NORTH); }};
    LossCount southernRoadblockLosses{
        ledger, "southernRoadblockLost", AI_ID,
        [](Unit unit) { return contains(southernRoadblock, unit.getSquadId()); },
        [this](Unit) { countLoss(southernRoadblockUnitsDestroyed, NUMBER_OF_ROADBLOCK_UNITS_SOUTH); }};
    // Any howitzer of the enemy's, not only the four that never move.
    LossCount howitzerLosses{ledger, "howitzersSilenced", AI_ID,
                             [](Unit unit) { return unit.getTemplateId() == Units::L_ARTILLERY_HOWITZER; },
                             [this](Unit) { incrementArtilleryMissionProgress(); }};

    // Start-up

    void setTriggers() override {
        // This filter goes by unit type, so it also lets through radio trucks that are not among
        // the five. onEnemySpyCarSighted sorts those out by id.
        constexpr UnitFilter spyCar{AI_ID, Units::L_TRUCK_RADIO};
        constexpr UnitFilter howitzer{AI_ID, Units::L_ARTILLERY_HOWITZER};

        ledger.setTriggers();
        host.addOnGameResumeTrigger(BY_NAME(loadValues));
        host.addOnBunkerClearedTrigger({AI_ID}, BY_NAME(onEnemyBunkerCleared));
        watchTheRadar();
        host.addOnTurnStartTrigger({AI_ID}, BY_NAME(onEnemyTurnStart));

        host.addOnUnitSightedTrigger(spyCar, true, BY_NAME(onEnemySpyCarSighted));
        host.addOnUnitSightedTrigger(howitzer, true, BY_NAME(onEnemyArtillerySighted));
        host.addOnUnitHasAttackedTrigger(howitzer, BY_NAME(onEnemyArtilleryAttacked));

        host.addOnUnitDestroyedTrigger({AI_ID}, BY_NAME(onEnemyUnitDestroyed));
        host.addOnUnitDestroyedTrigger(spyCar, BY_NAME(onEnemySpyCarDestroyed));
        host.addOnUnitDestroyedTrigger(howitzer, BY_NAME(onEnemyArtilleryDestroyed));
        // The factory must still be the enemy's for its destruction to count here. Whichever of
        // the two factory triggers fires first removes both, so the objective closes once.
        host.addOnUnitDestroyedTrigger({AI_ID, Units::N_BUILDING_TANKFACTORY},
                                       BY_NAME(onEnemyTankfactoryDestroyed));
        host.addOnUnitCapturedTrigger({PLAYER_ID, Units::N_BUILDING_TANKFACTORY},
                                      BY_NAME(onEnemyTankfactoryCaptured));

        // Both areas, each of radius 4, lead to one handler, so whichever roadblock the player
        // nears first starts the same briefing.
        for (const Tile centre : roadblockApproaches) {
            utils.addOnEnterAreaTrigger(centre, 4, {PLAYER_ID}, StopUnit::yes, BY_NAME(onPlayerEnterArea));
        }
    }

    // Shared by setTriggers and loadValues, so that a resumed game registers exactly what a new
    // one does.
    void watchTheRadar() { host.addOnRadarTrigger(GlobalAbility::RADAR, PLAYER_ID, BY_NAME(onRadar)); }

    void setUpBoard() override {
        giveOrders(openingOrders);
        host.gainGold(PLAYER_ID, 1250);
        blockAbilities({GlobalAbility::BLIMB});
        forbidCapturingTheSpyCars();
        // Cars and roadblock squads are enlisted by id at the start. Howitzers have no such list,
        // because any howitzer of the enemy's counts.
        for (const UnitId car : enemySpyCarUnitIds) spyCarLosses.enlist(car);
        for (const SquadId squad : northernRoadblock) northernRoadblockLosses.enlistSquad(squad);
        for (const SquadId squad : southernRoadblock) southernRoadblockLosses.enlistSquad(squad);
    }

    // Called for a new board and again on every resume, so that the ban also holds in a loaded
    // game.
    void forbidCapturingTheSpyCars() {
        for (const UnitId car : enemySpyCarUnitIds) utils.setCanBeCaptured(car, false);
    }

    void loadValues() override {
        forbidCapturingTheSpyCars();
        // Once the detecting is done, its radar trigger has been removed for good. Registering it
        // again here would let further sweeps count beyond the three.
        if (!isAccomplished(missionIds::DETECT_ENEMY_SPY_CARS)) {
            // With two registrations, one sweep would find two cars.
            host.removeTrigger(BY_NAME(onRadar));
            watchTheRadar();
        }
        CampaignMission::loadValues();
    }

    // An objective opens with what has been counted so far.
    /// Says whether it has opened the objective: one done before its briefing stays closed.
    bool startMission(MissionId id) {
        // The result is kept because setProgress still has to follow. Roadblock and howitzer
        // losses may come before their briefing: with two howitzers already lost, the objective
        // opens at 2 of 4.
        const bool opened = openMission(id);
        if (id == missionIds::DESTROY_ENEMY_SPY_CARS) setProgress(id, enemySpyCarsDestroyed);
        if (id == missionIds::DESTROY_ROADBLOCKS) setProgress(id, roadblocksDestroyed);
        if (id == missionIds::DESTROY_ENEMY_ARTILLERY) setProgress(id, artilleryDestroyed);
        return opened;
    }

    // Input is held while a popup is seen, and not for objectives that had been done already.
    void startMissionsWithPause(std::initializer_list<MissionId> ids) {
        bool opened = false;
        // startMission stands on the left on purpose: with opened first, the || would skip the
        // call for every id after the first one that opened.
        for (const MissionId id : ids) opened = startMission(id) || opened;
        // One hold serves all the objectives opened together, such as the roadblocks and the tank
        // factory.
        if (opened) holdPopupInPlay();
    }

    /// Closes the objective at once, and decides the victory if it completes it. Its popup is held before
    /// anything else is shown, and the victory follows it.
    void closeInPlay(MissionId id) {
        // If the objective may not be changed now, nothing below happens: no popup and no check
        // for victory.
        if (!utils.mayChangeObjective(ACCOMPLISHED)) return;
        accomplishMission(id);
        // accomplishMission has to come first, since checkForVictory reads what is accomplished.
        // Only the two primary ids get that far: with one primary done, a secondary that reached
        // it would queue that primary's closing scene a second time.
        const bool won = (id == missionIds::DESTROY_ENEMY_SPY_CARS || id == missionIds::DESTROY_ROADBLOCKS) &&
                         checkForVictory();
        holdPopupInPlay();
        // The decision was taken above, before the popup was held. Only the showing of the victory
        // waits until here.
        if (won) queueVictory();
    }

    // Intro

    void playIntro() override {
        // Read before any pan, as the camera has to come back to this tile once the front has been
        // shown.
        const Tile home = cameraTile();
        utils.startCutscene();
        say(Text::T_CAMP_X4_2_INTRO_FLAVOR1, 5);
        say(Text::T_CAMP_X4_2_INTRO_FLAVOR2, 4);

        host.wait(0.5);
        panTo({11, 12}, 2.5, 0.4);
        say(Text::T_CAMP_X4_2_PRIMARY1_FLAVOR1, 6);
        say(Text::T_CAMP_X4_2_PRIMARY1_FLAVOR2, 5);
        say(Text::T_CAMP_X4_2_PRIMARY1_FLAVOR3, 6);

        host.wait(0.5);
        panTo(home, 2.5);
        say(Text::T_CAMP_X4_2_SECONDARY2_FLAVOR1, 5);
        host.wait(0.5);
        say(Text::T_CAMP_X4_2_SECONDARY2_FLAVOR2, 6);
        utils.endCutscene();
    }

    // Only these two open at the start. The roadblocks and the tank factory wait for the player to
    // come near, the howitzers for the first one seen or firing. Any of those can still be
    // accomplished earlier through closeInPlay.
    void startTheMission() override {
        startMission(missionIds::DESTROY_ENEMY_SPY_CARS);
        startMission(missionIds::DETECT_ENEMY_SPY_CARS);
        utils.holdForPopup();
    }

    // The tile that the next cutscene points at. There is one: a later event takes an earlier one's place.

    void setCutsceneHighlight(Tile tile) {
        // The event stores the tile and the scene reads it later, since scenes are started by name
        // and take no arguments.
        cutsceneHighlightX = tile.x;
        cutsceneHighlightY = tile.y;
    }

    void resetCutsceneHighlightPositions() { setCutsceneHighlight(noTile); }

    // Carries what hideHighlight needs to undo the showing. It is a copy, so a change to the
    // stored highlight during the scene does not matter.
    struct Highlight {
        Tile tile;
        /// Where the camera was, to go back to.
        Tile camera;
    };

    /// Returns the tile that it has shown, if there was one.
    std::optional<Highlight> showHighlight() {
        const Tile tile{cutsceneHighlightX, cutsceneHighlightY};
        // An earlier scene may have used and cleared the tile already. The scene then goes on with
        // its lines, without moving the camera.
        if (tile.x == noTile.x || tile.y == noTile.y) return std::nullopt;
        // Must be read before panTo moves the camera.
        const Tile camera = cameraTile();
        // hideHighlight restores the fog with the same radius of 1; the two values have to change
        // together.
        liftFog(tile, 1);
        panTo(tile, 2);
        host.showMarkerAt(tile);
        return Highlight{tile, camera};
    }

    // The camera goes back to where it was.
    void hideHighlight(std::optional<Highlight> shown) {
        // With nothing shown, neither fog, markers nor camera were touched, so there is nothing to
        // put back.
        if (!shown) return;
        restoreFog(shown->tile, 1);
        utils.hideAllMarkers();
        panTo(shown->camera, 2);
    }

    // Finding the spy cars. Each is revealed once, by radar or by sight, and only the radar scores.

    static int positionOf(UnitId car) {
        // Id 4 gives index 2. An id that is not listed gives 5, one past the last slot, so callers
        // must pass only ids from enemySpyCarUnitIds.
        return static_cast<int>(std::ranges::find(enemySpyCarUnitIds, car) - std::begin(enemySpyCarUnitIds));
    }

    spyCarStatus getEnemySpyCarStatus(UnitId car) const { return enemySpyCarsRevealed.at(positionOf(car)); }

    void onRadar(Tile target, bool enemiesDetected) {
        // The order matters: checkRadarInsideSpyCarRadius marks the car that it finds, so it may
        // run only for a sweep that counts, and each true from it must score exactly once.
        if (enemiesDetected && checkRadarInsideSpyCarRadius(target)) incrementDetectSpyCarMissionProgress();
    }

    // One sweep finds one car at most.
    bool checkRadarInsideSpyCarRadius(Tile radar) {
        // Cars are tried in the order of the list. If cars 3 and 5 are both in reach and hidden,
        // this sweep finds 3, and 5 needs another sweep.
        for (const UnitId id : enemySpyCarUnitIds) {
            // A car seen by a unit is skipped just like one found by radar, so it can no longer
            // score.
            if (getEnemySpyCarStatus(id) != NOT_REVEALED) {
                print("###################################################______ALREADY REVEALED!");
                continue;
            }
            const auto car = host.getUnitById(id);
            // An id that has no unit any more is passed over and keeps its status.
            if (car && isInRadarPattern(car->getTile(), radar)) {
                setCutsceneHighlight(car->getTile());
                // Marked at once, so that a later sighting of this car returns early and does not
                // play a second scene.
                enemySpyCarsRevealed.set(positionOf(id), REVEALED);
                return true;
            }
        }
        return false;
    }

    void incrementDetectSpyCarMissionProgress() {
        setProgress(missionIds::DETECT_ENEMY_SPY_CARS, ++enemySpyCarsDetected);
        // Sweeps one and two only raise the count. The third also removes the radar trigger and
        // closes the objective, and its car is still shown by the scene queued below.
        if (enemySpyCarsDetected >= ENEMY_SPY_CARS_TO_DETECT) {
            host.removeTrigger(BY_NAME(onRadar));
            closeInPlay(missionIds::DETECT_ENEMY_SPY_CARS);
        }
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareSpyCarDetectedCutscene));
    }

    void prepareSpyCarDetectedCutscene() { play(BY_NAME(playSpyCarDetectedCutscene)); }

    void playSpyCarDetectedCutscene() {
        utils.startCutscene();
        const auto shown = showHighlight();
        announceSpyCar(Text::T_CAMP_X4_2_SPY_CAR_DETECTED_FLAVOR1);
        hideHighlight(shown);
        endSpyCarCutscene();
        // After the third car the objective is no longer in progress, and its popup has been held
        // already, so the counter appears only for the earlier ones.
        if (isInProgress(missionIds::DETECT_ENEMY_SPY_CARS)) updateDetectSpyCarMissionProgress();
    }

    void updateDetectSpyCarMissionProgress() {
        utils.showMissionProgressTwoVar(progressOf(missionIds::DETECT_ENEMY_SPY_CARS),
                                        ENEMY_SPY_CARS_TO_DETECT, Text::T_CAMP_X4_2_SECONDARY2_COUNTER);
    }

    void onEnemySpyCarSighted(Unit /*discoverer*/, Unit car) {
        const UnitId id = car.getId();
        // The list check has to come first, because the status lookup needs an id that positionOf
        // can find. A car already revealed by radar ends here too.
        if (!contains(enemySpyCarUnitIds, id) || getEnemySpyCarStatus(id) == REVEALED) return;
        // The status changes but enemySpyCarsDetected does not: a sighting takes the car away from
        // the radar without scoring.
        enemySpyCarsRevealed.set(positionOf(id), REVEALED);
        setCutsceneHighlight(car.getTile());
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareSpyCarDiscovoredCutscene));
    }

    void prepareSpyCarDiscovoredCutscene() { play(BY_NAME(playSpyCarDiscovoredCutscene)); }

    void playSpyCarDiscovoredCutscene() {
        utils.startCutscene();
        const auto shown = showHighlight();
        announceSpyCar(Text::T_CAMP_X4_2_SPY_CAR_SIGHTED_FLAVOR1);
        if (shown) host.wait(0.5);
        hideHighlight(shown);
        endSpyCarCutscene();
    }

    // The game's first car gets two lines, however it was found.
    void announceSpyCar(TextKey lineForTheFirst) {
        // If radar finds the first car, its two lines play and the count goes from 0 to 1. A car
        // sighted next gets the single short line.
        if (spyCarCutsceneShown < 1) {
            say(lineForTheFirst, 3);
            say(Text::T_CAMP_X4_2_SPY_CAR_SIGHTED_FLAVOR2, 2);
        } else {
            say(Text::T_CAMP_X4_2_SPY_CAR_SIGHTED_FLAVOR3, 3);
        }
    }

    void endSpyCarCutscene() {
        utils.endCutscene();
        // Without the reset, a scene whose event sets no tile, such as the one after a howitzer's
        // attack, would point at this car again.
        resetCutsceneHighlightPositions();
        // Raised only after announceSpyCar has read it; any earlier, and the first car would get
        // the line meant for later ones.
        ++spyCarCutsceneShown;
    }

    // Destroying them, revealed or not. Only the five spy cars count, not any other radio truck that the
    // enemy may field.

    void incrementDestroySpyCarMissionProgress() {
        if (isAccomplished(missionIds::DESTROY_ENEMY_SPY_CARS)) return;
        setProgress(missionIds::DESTROY_ENEMY_SPY_CARS, ++enemySpyCarsDestroyed);
        // Cars one to four queue their scene from here. The fifth goes through closeInPlay, where
        // checkForVictory queues that scene if a roadblock still stands, or decides the victory if
        // none does.
        if (enemySpyCarsDestroyed < ENEMY_SPY_CARS_TO_DESTROY) {
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareSpyCarDestroyedCutscene));
            return;
        }
        host.removeTrigger(BY_NAME(onEnemySpyCarDestroyed));
        closeInPlay(missionIds::DESTROY_ENEMY_SPY_CARS);
    }

    void prepareSpyCarDestroyedCutscene() { play(BY_NAME(playSpyCarDestroyedCutscene)); }

    void playSpyCarDestroyedCutscene() {
        utils.startCutscene();
        // Read when the scene plays, not when it was queued: if the fifth car is lost in between,
        // a waiting scene already speaks of the last one.
        const bool wasTheLast = enemySpyCarsDestroyed >= ENEMY_SPY_CARS_TO_DESTROY;
        say(wasTheLast ? Text::T_CAMP_X4_2_SPY_CAR_DESTROYED_FLAVOR1
                       : Text::T_CAMP_X4_2_SPY_CAR_DESTROYED_FLAVOR2,
            3);
        utils.endCutscene();
        if (isInProgress(missionIds::DESTROY_ENEMY_SPY_CARS)) updateDestroySpyCarMissionProgress();
    }

    void updateDestroySpyCarMissionProgress() {
        utils.showMissionProgressTwoVar(progressOf(missionIds::DESTROY_ENEMY_SPY_CARS),
                                        ENEMY_SPY_CARS_TO_DESTROY, Text::T_CAMP_X4_2_PRIMARY1_COUNTER);
    }

    // The roadblocks. Their losses count from the start; coming near either opens the objective.

    void onPlayerEnterArea() {
        // Removed before the scene starts, so that further units coming near do not start the
        // briefing again.
        host.removeTrigger(BY_NAME(onPlayerEnterArea));
        play(BY_NAME(startRoadblockMissionCutscene));
    }

    void startRoadblockMissionCutscene() {
        // The scene visits both roadblocks and the factory, then returns to this tile.
        const Tile home = cameraTile();
        utils.startCutscene();
        panTo({14, 8}, 2);
        say(Text::T_CAMP_X4_2_PRIMARY2_FLAVOR1, 3);
        panTo({11, 17}, 2);
        say(Text::T_CAMP_X4_2_PRIMARY2_FLAVOR2, 4);

        host.wait(0.5);
        panTo({15, 21}, 2);
        say(Text::T_CAMP_X4_2_SECONDARY3_FLAVOR1, 3);
        say(Text::T_CAMP_X4_2_SECONDARY3_FLAVOR2, 4);
        say(Text::T_CAMP_X4_2_SECONDARY3_FLAVOR3, 5);

        host.wait(0.5);
        panTo(home, 3);
        utils.endCutscene();
        // Opened only after the scene has ended. If both roadblocks had fallen before, only the
        // factory's objective opens, and the popup is still held for it.
        startMissionsWithPause({missionIds::DESTROY_ROADBLOCKS, missionIds::CAPTURE_DESTROY_TANKFACTORY});
    }

    // The ledger hears every loss of a roadblock, a spy car or a howitzer, each unit once: a bunker burnt out
    // and knocked down later is one loss. A saved game may still call these registrations.
    void onEnemyUnitDestroyed() {}
    void onEnemyBunkerCleared() {}
    void onEnemySpyCarDestroyed() {}
    void onEnemyArtilleryDestroyed() {}

    // A roadblock falls once, however many more units it loses.
    void countLoss(Stored<int>& losses, int lossesToFall) {
        // With 6 losses to fall, the sixth takes the count from 5 to 6 and scores the roadblock. A
        // seventh finds 6 and returns here.
        if (losses >= lossesToFall) return;
        if (++losses >= lossesToFall) incrementRoadblockMissionProgress();
    }

    void incrementRoadblockMissionProgress() {
        // Needs no guard against a finished objective: countLoss gets here once for each
        // roadblock, so the count ends at 2.
        setProgress(missionIds::DESTROY_ROADBLOCKS, ++roadblocksDestroyed);
        if (roadblocksDestroyed < ROADBLOCKS_TO_DESTROY) {
            host.runForPlayer(PLAYER_ID, BY_NAME(updateRoadblockMissionProgress));
            return;
        }
        host.removeTrigger(BY_NAME(onEnemyUnitDestroyed));
        closeInPlay(missionIds::DESTROY_ROADBLOCKS);
    }

    void updateRoadblockMissionProgress() { play(BY_NAME(showRoadblockProgress)); }

    // The count as it stands when it is shown; once both roadblocks are down, nothing is left to count.
    void showRoadblockProgress() {
        if (isAccomplished(missionIds::DESTROY_ROADBLOCKS)) return;
        utils.showMissionProgressTwoVar(progressOf(missionIds::DESTROY_ROADBLOCKS), ROADBLOCKS_TO_DESTROY,
                                        Text::T_CAMP_X4_2_PRIMARY2_COUNTER);
    }

    // Queued by checkForVictory when the roadblocks are done before the spy cars. If they are done
    // last, the victory takes its place.
    void prepareRoadblockAccomplishedCutscene() { play(BY_NAME(playRoadblockAccomplishedCutscene)); }

    void playRoadblockAccomplishedCutscene() {
        utils.startCutscene();
        say(Text::T_CAMP_X4_2_ROAD_BLOCK_DESTROYED_FLAVOR1, 4);
        utils.endCutscene();
    }

    // The howitzers. They never move, and count from the start; the first seen or heard opens the objective.

    void onEnemyTurnStart() { freeze(enemyArtilleryUnitIds); }

    void onEnemyArtillerySighted(Unit /*discoverer*/, Unit howitzer) {
        // Sighting and attack lead to the same briefing, so the first of them removes both
        // triggers.
        host.removeTrigger(BY_NAME(onEnemyArtillerySighted));
        host.removeTrigger(BY_NAME(onEnemyArtilleryAttacked));
        setCutsceneHighlight(howitzer.getTile());
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareArtilleryMissionCutscene));
    }

    // Sets no tile, unlike the sighting. Unless another event has left one waiting, the briefing
    // plays without moving the camera.
    void onEnemyArtilleryAttacked() {
        host.removeTrigger(BY_NAME(onEnemyArtilleryAttacked));
        host.removeTrigger(BY_NAME(onEnemyArtillerySighted));
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareArtilleryMissionCutscene));
    }

    void prepareArtilleryMissionCutscene() { play(BY_NAME(playArtilleryMissionCutscene)); }

    void playArtilleryMissionCutscene() {
        utils.startCutscene();
        const auto shown = showHighlight();
        say(Text::T_CAMP_X4_2_SECONDARY1_FLAVOR1, 2);
        say(Text::T_CAMP_X4_2_SECONDARY1_FLAVOR2, 5);
        if (shown) host.wait(0.5);
        hideHighlight(shown);
        utils.endCutscene();
        resetCutsceneHighlightPositions();
        // If four howitzers were lost before the briefing, the objective is already closed:
        // nothing opens and no popup is held.
        startMissionsWithPause({missionIds::DESTROY_ENEMY_ARTILLERY});
    }

    void incrementArtilleryMissionProgress() {
        // The ledger reports every enemy howitzer, so a fifth or sixth loss can still arrive. This
        // keeps it from raising the count and closing the objective again.
        if (isAccomplished(missionIds::DESTROY_ENEMY_ARTILLERY)) return;
        setProgress(missionIds::DESTROY_ENEMY_ARTILLERY, ++artilleryDestroyed);
        // Losses one to three show the counter, and the fourth closes the objective. No victory
        // check follows, as this is a secondary.
        if (artilleryDestroyed < ENEMY_ARTILLERIES_TO_DESTROY) {
            host.runForPlayer(PLAYER_ID, BY_NAME(updateArtilleryMissionProgress));
            return;
        }
        host.removeTrigger(BY_NAME(onEnemyArtilleryDestroyed));
        closeInPlay(missionIds::DESTROY_ENEMY_ARTILLERY);
    }

    void updateArtilleryMissionProgress() { play(BY_NAME(showArtilleryProgress)); }

    void showArtilleryProgress() {
        if (isAccomplished(missionIds::DESTROY_ENEMY_ARTILLERY)) return;
        utils.showMissionProgressTwoVar(progressOf(missionIds::DESTROY_ENEMY_ARTILLERY),
                                        ENEMY_ARTILLERIES_TO_DESTROY, Text::T_CAMP_X4_2_SECONDARY1_COUNTER);
    }

    // The tank factory, taken or destroyed

    void onEnemyTankfactoryCaptured() {
        host.removeTrigger(BY_NAME(onEnemyTankfactoryCaptured));
        host.removeTrigger(BY_NAME(onEnemyTankfactoryDestroyed));
        closeInPlay(missionIds::CAPTURE_DESTROY_TANKFACTORY);
    }

    // Both ends share one path, so either of them removes both triggers and closes the same
    // objective.
    void onEnemyTankfactoryDestroyed() { onEnemyTankfactoryCaptured(); }

    // Victory. The first of the two tasks to be done gets a word of its own.

    /// Right after either of them is accomplished. Whether it has decided the victory just now.
    bool checkForVictory() {
        if (areAccomplished({missionIds::DESTROY_ENEMY_SPY_CARS, missionIds::DESTROY_ROADBLOCKS})) {
            // isDecided is asked first, so an outcome that already stands is not decided again and
            // closeInPlay does not queue the victory twice.
            return !isDecided() && decideVictory();
        }
        // Here at most one of the two is accomplished, since the case of both has returned above.
        // With the cars done and a roadblock standing, the player hears the line for the last car
        // and the mission goes on.
        if (isAccomplished(missionIds::DESTROY_ENEMY_SPY_CARS)) {
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareSpyCarDestroyedCutscene));
        } else if (isAccomplished(missionIds::DESTROY_ROADBLOCKS)) {
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareRoadblockAccomplishedCutscene));
        }
        return false;
    }

    void playVictory() override {
        utils.startCutscene();
        say(Text::T_CAMP_X4_2_VICTORY_FLAVOR1, 6);
        say(Text::T_CAMP_X4_2_VICTORY_FLAVOR2, 3);
        say(Text::T_CAMP_X4_2_VICTORY_FLAVOR3, 2);
        utils.endCutscene();
    }
};

}  // namespace

// The class lives in an unnamed namespace and cannot be named from other source files, so this
// registration has to stay in the same file.
DEFINE_MAP(Map_X4_2)

}  // namespace missions
