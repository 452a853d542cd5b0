// The library that every map stands on. Each family of operations has a source file of its own.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "foundation/Script.h"
#include "foundation/Stored.h"
#include "foundation/Tables.h"

namespace missions {

/// A marker's size is that of what stands on its tile.
enum class MarkerSize {
    plain,
    large,  ///< battleships, bridges, the railway gun
    huge,   ///< the aircraft carrier
};

/// What a tutorial step takes off the screen as it opens.
enum class Clear { nothing, subtitle, markers, subtitleAndMarkers };

using EnterTileCallback = Callback<Tile, PlayerId, Units, UnitId>;

class Utils final : public Script {
public:
    explicit Utils(ScriptContext& shared) : Script(shared) {}

    // Objectives and input (UtilsObjectives.cpp)
    //
    // The input block is one switch, not a count: whatever blocks input here returns with it released.

    /// How long a counter, or the game's popup for a changed objective, is given.
    static constexpr double popupSeconds = 2;

    void disablePlayerInteraction();
    void enablePlayerInteraction();
    void createMissions(std::span<const MissionRow> rows);
    void createMissionForFaction(std::span<const FactionMissionRow> rows);
    void incrementMissionProgress(MissionId id);
    void decrementMissionProgress(MissionId id);
    void updateMissionProgress(MissionId id, int delta);
    /// A counter popup of 3 seconds, with the progress as "x".
    void showMissionProgress(int progress, TextKey text);
    /// The same with the end value as "y".
    void showMissionProgressTwoVar(int progress, int endValue, TextKey text);
    /// Blocks input for 2 seconds, so that the game's popup is seen.
    void setMissionStatus(MissionId id, MissionStatus status);
    void setMissionStatusAndProgress(MissionId id, MissionStatus status, int progress, int maximum);
    void setMissionProgress(MissionId id, int progress, int maximum);
    /// Accomplishes an objective that is still running, at once; a failed or unopened one stays as it is.
    void missionCheckerAccomplish(MissionId id);
    /// The status as the mission has decided it, though its popup may still wait for a cutscene to end.
    MissionStatus statusOf(MissionId id) const;
    /// Sets the status, with its popup on screen for its time. Inside a cutscene the popup would cover it:
    /// the status is decided now, and the game is told once the cutscene has ended. Returns whether it was
    /// told now.
    bool showStatus(MissionId id, MissionStatus status);

    // Saved value lists (UtilsSavedLists.cpp). Maps use them through StoredLists.h.

    /// By position, under "name_1", "name_2" and so on.
    void saveValuesIntoSavefileForExistingTable(std::string_view saveName, std::span<const int> list);
    /// Stops at the first key that reads -1, and leaves the rest of the list as it is.
    void loadValuesFromSavefileIntoExistingTable(std::string_view saveName, std::span<int> list);
    /// By value: 7 is stored under "name_7", and the largest value ever added under "name_highest".
    void addValueToTableAndSave(int value, std::string_view saveName, std::vector<int>& list);
    void removeValueFromTableAndSave(int value, std::string_view saveName, std::vector<int>& list);
    void saveValuesIntoSavefileForEmptyTable(std::string_view saveName, std::span<const int> list);
    /// The values of 0 or more that are stored by value, each once and in rising order.
    std::vector<int> loadValuesFromSavefileIntoEmptyTable(std::string_view saveName);

    // Cutscenes (UtilsCutscenes.cpp)

    /// A pause of one second.
    void antiRush();
    /// Dismisses the subtitle and pauses.
    void hideDialogue();
    /// Removes the markers and the finger.
    void hideAllMarkers();
    void startCutscene();
    void endCutscene();
    /// Shows the text for that long; the call takes one second more.
    void displaySubtitleWithDuration(TextKey text, double seconds);
    void endGame();
    /// Moves the camera to the tile and leaves a marker on it.
    void highlightUnit(Tile tile, double cameraSeconds, Wait wait, MarkerSize size = MarkerSize::plain);
    /// Lifts the fog and marks the tile for that long. The camera stays.
    void markUnit(Tile tile, int revealRadius, double seconds, MarkerSize size = MarkerSize::plain);

    /// Plays what is in `queueTable`, oldest first, unless an earlier call is doing so. A presentation that
    /// has been played in this run is dropped, so a burst of events shows its counter once. Once an ending
    /// has begun, only the ending's own presentations play. While a map plays a cutscene of its own, the
    /// queue waits for its end.
    void cutsceneQueue();

    struct QueueEntry {
        Callback<> presentation;
        /// If given, and true when the entry's turn comes, it is played even as a repeat.
        std::function<bool()> hasSomethingToDecide{};
        /// It belongs to the ending, so that it plays once the ending has begun.
        bool isTheEnding = false;
        /// It was queued before the ending's own presentations: a victory comes after it, a defeat drops it.
        bool isBeforeTheEnding = true;
    };

    /// Queues the presentation; it plays with the next run of the queue.
    void enqueue(QueueEntry entry);
    /// Whether the queue still holds something of before the ending that has not begun to play, or a map's
    /// own cutscene or an objective's popup is under way: a victory then waits for them.
    bool hasSomethingBeforeTheVictory() const;

    /// Whether a cutscene is on screen.
    bool isInACutscene() const { return cutscenesOnScreen > 0; }
    /// Whether something is being presented: a run of the queue, a cutscene, or an objective's popup.
    bool isPresenting() const { return cutsceneActive || cutscenesUnderWay > 0 || popupsUnderWay > 0; }
    /// Does it as soon as nothing is presented any more: at once, if nothing is.
    void whenNothingIsPresented(std::function<void()> then);
    /// Plays on what waits for the screen, if nothing else is presented now.
    void presentationHasEnded();
    /// The wait while an objective's popup is seen; whatever waits for the screen waits for it too.
    void holdForPopup();
    /// For an objective that changes without a hold: its popup is on screen for its time all the same.
    void popupShown();
    /// Holds input for the popups of objectives that have just changed, and gives it back once nothing else
    /// is on screen.
    void holdPopupNow();
    /// The same in a task of its own, so that the event goes on at once.
    void holdPopupApart();
    /// The same in the human's turn: this one, or else the next.
    void holdPopupInTheHumansTurn();

    // The ending. An ending is final: once it has begun, nothing else is presented, and no objective
    // changes but as the ending sets it.

    enum class Ending { none, victory, defeat };
    /// How far the mission has come to its end. The frame of a campaign mission says; other maps end at once.
    std::function<Ending()> ending = [] { return Ending::none; };
    /// While the ending settles the objectives that last until the end.
    bool isSettlingTheEnding = false;
    /// From the moment the ending's own presentations are queued or played.
    bool isTheEndingUnderWay = false;
    /// While the queue plays what was queued before the victory's own presentations.
    bool isPlayingWhatCameBefore = false;
    /// From the moment the outcome is on screen, nothing changes.
    bool isOutcomeShown = false;
    /// Whether an objective may turn so now, or, without a status, change its progress.
    bool mayChangeObjective(std::optional<MissionStatus> status = std::nullopt) const;

    /// Drops what waits in the queue, but the ending's own presentations: a decided victory is never lost.
    void dropQueued();

    // Hex areas and orders (UtilsHexAreas.cpp)

    /// An enter-tile trigger on every tile within the radius whose column and row are 1 or more.
    void addOnEnterAreaTrigger(Tile centre, int radius, UnitFilter filter, StopUnit stop,
                               EnterTileCallback callback, TriggerName name = {});
    /// An enter-tile trigger on every tile at exactly that distance, on the map or not.
    void addOnEnterCircleTrigger(Tile centre, int radius, UnitFilter filter, StopUnit stop,
                                 EnterTileCallback callback, TriggerName name = {});
    /// For an AI-calculation callback: a squad that has run out of orders starts its patrol again.
    void checkWaypoints(SquadId squad, const SquadOrders& orders, std::span<const Tile> waypoints);
    /// One round of a patrol, holding fire.
    void addWaypoints(SquadId squad, std::span<const Tile> waypoints);
    /// The squad attacks the area, and then holds it.
    void attackOrder(SquadId squad, Tile tile, int radius);
    /// The first neighbour with no unit on it, whatever its terrain; none if all six are taken.
    std::optional<Tile> getNextFreeNeighbouringHexTile(Tile tile);

    // Units (UtilsUnits.cpp). Those that take an id do nothing if its unit is gone.

    UnitId spawnUnitFromTable(const SpawnRow& row);
    UnitId spawnUnitFromShortTable(PlayerId player, SquadId squad, const ShortSpawnRow& row);
    /// Returns the transporter's id, and stores the cargo's under "transportedUnit".
    UnitId spawnUnitInTransporter(const SpawnRow& cargo, Units transporter);
    void moveTransporterAndUnloadIt(UnitId transporter, UnitId cargo, Tile moveTo, Tile unloadAt);
    void removeSquad(std::span<const UnitId> units);
    void camouflageSquad(std::span<const UnitId> units);
    /// What was aboard the unit, at any depth, when it was lost: the game reports a lost carrier alone.
    static std::vector<Unit> lostAboard(Unit carrier);
    /// The victim dies on screen. Nothing happens unless both units are there.
    void killUnit(UnitId attacker, UnitId victim);
    void setIsAttackable(UnitId id, bool attackable);
    void setCanBeCaptured(UnitId id, bool capturable);
    void setHealth(UnitId id, double health);
    void setAttacksPerTurn(UnitId id, int attacks);
    void printUnitInfo(Unit unit);
    /// Whether no ground unit of the computer stands next to the building.
    bool checkIfBuildingIsCapturable(UnitId id);
    bool checkTileForCaptureBlockingUnits(Tile tile);

    // Attack warnings (UtilsWarnings.cpp)

    using Warning = void (Utils::*)(Unit);

    /// The units that an area attack hit, perhaps none; nothing at all for a plain attack.
    static std::optional<HostArray<Unit>> checkForAoe(const Attack& attack);
    /// Warns of a plain attack's defender, and of each unit of the needed template that an area attack hit.
    void attackedWarning(const Attack& attack, Warning warn, Units neededTemplate = noTemplate);
    /// In the human's turn, shows the unit that was attacked last.
    void protectBuildingOrUnit(Unit attacked);
    /// Tells the human at once that this building is to be taken, not destroyed, unless something else is
    /// being shown.
    void stopAttackingBuilding(Unit attacked);
    /// The same hint, for a presentation of the queue.
    void pointOutBuildingToTake(Unit attacked);

    // Tutorial guidance (UtilsGuidance.cpp)

    /// The name of every trigger that waits for the pad's cursor.
    static constexpr TriggerName cursorOverUnit{"cursorOverUnit"};

    /// Draws the button on the tile until it has been released that often. Each release sets the cursor so.
    void showControllerButtonGfx(ControllerButton button, int pressesNeeded, Tile tile, bool enableCursor);
    void cursorOverUnitSinglePress(Tile tile, bool enableCursor);
    void cursorOverUnitDoublePress(Tile tile, bool enableCursor);
    void cursorOverUnitSinglePressDisable(Tile tile, bool enableCursor = false);
    void cursorOverUnitDoublePressDisable(Tile tile, bool enableCursor = false);
    /// With a pad: once its cursor reaches the tile, asks for the one press that selects.
    void promptSinglePress(Tile tile);
    /// With a pad: frees its cursor, and once that reaches the tile asks for the two presses that confirm.
    void promptDoublePress(Tile tile);
    void cleanupController();
    void checkControllerAndHideButton();
    void onControllerConnect();
    void onControllerDisconnect();

    // These make the tile the only one that can be picked, or with AddTile one more, and mark it.
    void tutorialAttackOrMovePreparation(Tile tile);
    void tutorialAttackOrMovePreparationScaleMarker(Tile tile, double scale);
    void tutorialAttackOrMovePreparationNoFinger(Tile tile);
    void tutorialAttackOrMovePreparationAddTile(Tile tile, bool needsMarker);
    void tutorialSelectionPreparation(Tile tile);
    void tutorialSelectionPreparationScaleMarker(Tile tile, double scale);
    void tutorialSelectionPreparationNoFinger(Tile tile);
    void tutorialSelectionPreparationAddTile(Tile tile, bool needsMarker);

    void tutorialEnableAndHighlightButton(ButtonId button);
    void tutorialEnableAndBlockButton(ButtonId button);
    void tutorialDisableButton(ButtonId button);
    void tutorialBlockButton(ButtonId button);
    /// Opens a step: no tile can be picked, and its own trigger and the pad's prompts are gone.
    void tutorialFunctionInit(TriggerName step, Clear clear);

private:
    void showMarker(Tile tile, MarkerSize size, std::optional<MarkerFlags> plainFlags);
    void playFirstInQueue();
    void transitionToCutsceneQueue();

    void popupIsOnScreen();
    void prepareProtectIt();
    void protectIt();
    void pointOut(TextKey text, Tile tile, MarkerSize size);

    void cursorOver();
    void removeControllerButtonGfx();
    void removeControllerButtonGfxEnable();
    void removeControllerButtonGfxDisable();

    /// The cursor callbacks as the game calls them, with the tile alone.
    struct CursorCallbacks final : Script {
        explicit CursorCallbacks(Utils& library) : Script(library.context), utils(library) {}

        void cursorOverUnitSinglePressDisable(Tile tile) { utils.cursorOverUnitSinglePressDisable(tile); }
        void cursorOverUnitDoublePressDisable(Tile tile) { utils.cursorOverUnitDoublePressDisable(tile); }
        Callback<Tile> singlePress();
        Callback<Tile> doublePress();

        Utils& utils;
    };

    void dropWhatTheEndingRulesOut();
    /// Whether a cutscene that a map plays itself is under way, after whose end the queue goes on.
    bool isWaitingForACutscene();

    /// The presentations that wait to be played. They are not part of a saved game, so from the event that
    /// queues one to the end of its run a callback waits, and the game cannot be saved.
    std::deque<QueueEntry> queueTable;
    std::vector<std::string_view> showedScenes;
    bool cutsceneActive = false;
    /// Cutscenes and hints shown outside the queue.
    int cutscenesUnderWay = 0;
    /// Cutscenes in the game's cutscene mode, in or outside the queue; a hint is none.
    int cutscenesOnScreen = 0;
    /// Objectives' popups that are being held for, outside the queue.
    int popupsUnderWay = 0;
    std::vector<std::function<void()>> whenFree;
    /// Statuses decided during a cutscene, which the game is told once it has ended. No save falls inside a
    /// cutscene, for its callback waits.
    std::vector<std::pair<MissionId, MissionStatus>> statusesAfterTheCutscene;
    bool isQueueWaiting = false;

    // The warning waits for the human's turn, and a save can fall in between.
    Handover<bool> alreadyTriggered{*this, "attackWarningPending"};
    Handover<UnitId> defenderId{*this, "attackedUnit"};
    Handover<Units> templateId{*this, "attackedTemplate"};

    CursorCallbacks cursorCallbacks{*this};
    int controllerButtonPressedCount = 0;
    int controllerButtonPressesNeeded = 0;
};

}  // namespace missions
