/*
 * Runs the frame that the tutorial maps share: start-up, the helpers their steps are built from,
 * the end of a turn, and victory. startGame locks the interface and schedules the intro, after
 * which the mission opens and the map's firstExplanations takes over. From there the map's steps
 * offer tiles and wait for triggers until endOfTurn hands over to the enemy, whose turn is skipped
 * at once. The progress of the single mission serves as the steps' counter.
 */
#include "tutorial/Tutorial.h"

#include <utility>

namespace missions {
namespace {

namespace missionIds {
constexpr MissionId followInstructions{1};
}

}  // namespace

// Start-up

void Tutorial::startGame() {
    const MissionRow missions[] = {
        {missionIds::followInstructions, primary, Text::T_TUTORIAL_PRIMARY, setup.xp}};
    utils.createMissions(missions);
    host.gainGold(PLAYER_ID, 1500);

    // The enemy does not think for itself; what it does comes from the scripts.
    host.disableAICalculation();
    host.disableEndTurnButton();
    host.disableAllInteractionButtons();
    host.disableGlobalAbilityMenu();
    // The map's own settings come after the general locks, so that they are not overwritten by
    // them.
    setUpAbilities();
    host.disableSkipReplayButton();
    host.disableSkipCutsceneButton();
    if (host.isControllerConnected()) host.setControllerCursorPosition(setup.padCursor);
    setUpUnits();

    // Once this call has returned, the intro takes the place of the game's announcement of the turn.
    host.sleep(0, BY_NAME(startIntroCutscene));
}

void Tutorial::startIntroCutscene() {
    playIntro();
    // Only after the intro are the tiles locked, and from then on a step has to offer each tile it
    // needs.
    lockAllTiles();
    startTheMission();
}

void Tutorial::startTheMission() {
    openMission(missionIds::followInstructions);
    // Steps use this progress as their count, so it starts from a known 0.
    setLeftToDo(0);
    host.wait(3);
    firstExplanations();
}

void Tutorial::lockAllTiles() { host.disableAllTilesExcept({0, 0}); }

// Steps

void Tutorial::openStep(TriggerName step, Clear clear) { utils.tutorialFunctionInit(step, clear); }

void Tutorial::lookAt(Tile tile) { panTo(tile, 1); }

// The last press on a tile leaves the pad's cursor off, held there. A target frees it again by itself; so
// must every other offer that lies elsewhere, or a player with a pad alone could never reach it.

void Tutorial::offerSelection(Tile tile, PadCursor cursor) {
    utils.tutorialSelectionPreparationNoFinger(tile);
    if (cursor == PadCursor::elsewhere) freePadCursor();
}

void Tutorial::offerBuildingSelection(Tile tile, PadCursor cursor) {
    utils.tutorialSelectionPreparationScaleMarker(tile, buildingMarkerScale);
    if (cursor == PadCursor::elsewhere) freePadCursor();
}

void Tutorial::offerTarget(Tile tile) { utils.tutorialAttackOrMovePreparationNoFinger(tile); }

// Adds a tile to those already on offer instead of starting a new offer, so that several units can
// be chosen in any order.
void Tutorial::alsoOfferSelection(Tile tile) {
    utils.tutorialSelectionPreparationAddTile(tile, true);
    freePadCursor();
}

void Tutorial::alsoOfferTarget(Tile tile) { utils.tutorialAttackOrMovePreparationAddTile(tile, true); }

void Tutorial::showPadButton(int presses, Tile tile, PadCursor cursor) {
    if (!host.isControllerConnected()) return;
    if (cursor == PadCursor::elsewhere) freePadCursor();
    utils.showControllerButtonGfx(ControllerButton::FACE_DOWN, presses, tile, false);
}

// Does nothing without a controller, so callers need not check for one.
void Tutorial::freePadCursor() {
    if (host.isControllerConnected()) host.setControllerCursorEnabled(true);
}

void Tutorial::awaitSelection(Units kind, Callback<Unit> next) {
    host.addOnUnitSelectedTrigger({PLAYER_ID, kind}, next);
}

// StopUnit::no lets the unit drive on over the tile; a step that needs it halted must set its own
// trigger.
void Tutorial::awaitArrival(Tile tile, Units kind, EnterTileCallback next) {
    host.addOnEnterTileTrigger(tile, {PLAYER_ID, kind}, StopUnit::no, next);
}

void Tutorial::awaitAttack(Units attacker, Callback<Attack> next) {
    host.addOnUnitHasAttackedTrigger({PLAYER_ID, attacker}, next);
}

void Tutorial::awaitPress(Units kind, ButtonId button, Callback<ButtonId, std::optional<Unit>> next) {
    host.addOnInteractionButtonSelectedTrigger({PLAYER_ID, kind}, button, next);
}

void Tutorial::awaitRelease(Units kind, ButtonId button, Callback<> next) {
    host.addOnInteractionButtonDeselectedTrigger({PLAYER_ID, kind}, button, next);
}

void Tutorial::offerMove(Tile tile, Units kind, EnterTileCallback next) {
    offerTarget(tile);
    dropMarkerOnTile(tile);
    awaitArrival(tile, kind, next);
}

// The same as offerMove, with the camera sent to the tile before the marker and the arrival are
// set up.
void Tutorial::offerMoveAndLook(Tile tile, Units kind, EnterTileCallback next) {
    offerTarget(tile);
    lookAt(tile);
    dropMarkerOnTile(tile);
    awaitArrival(tile, kind, next);
}

// Markers

void Tutorial::dropMarkerOnTile(Tile tile) {
    host.addOnTileSelectedTrigger(tile, PLAYER_ID, BY_NAME(removeMarker));
}

void Tutorial::dropMarkerOnUnit(PlayerId owner, Units kind) {
    host.addOnUnitSelectedTrigger({owner, kind}, BY_NAME(removeMarker));
}

// Both dropMarker methods register under this name, so removing it by name clears the trigger
// whichever of them set it.
void Tutorial::removeMarker() {
    host.removeTrigger(BY_NAME(removeMarker));
    host.removeAllMarkers();
}

void Tutorial::removeMarkerHideSubs() {
    removeMarker();
    utils.hideDialogue();
}

void Tutorial::removeMarkerAndFinger() {
    host.removeTrigger(BY_NAME(removeMarker));
    utils.hideAllMarkers();
}

void Tutorial::removeMarkerFingerSubs() {
    removeMarkerAndFinger();
    utils.hideDialogue();
}

// The count

int Tutorial::leftToDo() const { return progressOf(missionIds::followInstructions); }

// The count is kept in the mission's progress and not in a field, so setting it also changes what
// the mission records.
void Tutorial::setLeftToDo(int count) { host.setMissionProgress(missionIds::followInstructions, count); }

void Tutorial::addOneToDo() { utils.incrementMissionProgress(missionIds::followInstructions); }

// The end of a turn

void Tutorial::endOfTurn(TextKey text) {
    openStep(TriggerName{"endOfTurn"}, Clear::subtitleAndMarkers);
    host.displaySubtitle(text);
    host.wait(1);
    offerEndTurnButton({5, 6}, BY_NAME(skipEnemyTurn));
}

void Tutorial::offerEndTurnButton(Tile padButtonTile, Callback<> skip) {
    host.enableEndTurnButton();
    host.startHighlightingEndTurnButton();
    // The pad ends the turn with this button, wherever its cursor stands.
    if (host.isControllerConnected()) {
        utils.showControllerButtonGfx(ControllerButton::FACE_UP, 1, padButtonTile, false);
    }
    // The callback waits for the enemy's turn, so it runs only once the player has really pressed
    // the button.
    host.runForPlayer(AI_ID, skip);
}

void Tutorial::withdrawEndTurnButton() {
    host.stopHighlightingEndTurnButton();
    host.disableEndTurnButton();
}

// Ends the enemy's turn as soon as it begins, then arranges the player's next one.
void Tutorial::skipEnemyTurn() {
    host.endTurn();
    host.dismissSubtitle();
    scheduleTurnAfter(host.getCurrentRound());
}

// Rounds count from 0, so only the end of the first one schedules startSecondPlayerTurn. After
// round 1 or later nothing is scheduled.
void Tutorial::scheduleTurnAfter(int round) {
    if (round == 0) host.runForPlayer(PLAYER_ID, BY_NAME(startSecondPlayerTurn));
}

// Victory

void Tutorial::startVictoryCutscene() {
    // exchange returns the old value: the first call gets false and goes on, and a second gets
    // true and leaves, so the mission is accomplished and the game ended once.
    if (std::exchange(isWon, true)) return;
    closeTheLessons();
    accomplishMissionWithPause(missionIds::followInstructions);
    playVictory();
    utils.disablePlayerInteraction();
    utils.endGame();
}

void Tutorial::closeTheLessons() {
    lockAllTiles();
    host.dismissSubtitle();
}

}  // namespace missions
