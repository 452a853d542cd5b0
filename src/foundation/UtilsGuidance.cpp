/*
 * Guides the player through tutorial steps by limiting which tiles and buttons respond and
 * pointing at the next action. The tile preparations restrict input, mark the tile and then, with
 * a controller connected, register a trigger for the cursor reaching it; two of them show the
 * finger otherwise. That trigger swaps the markers for a button graphic, which goes away after the
 * needed number of releases. The press counters are shared by these prompts, so one button prompt
 * is tracked at a time. tutorialFunctionInit clears the prompt of a finished step.
 */
#include "foundation/Utils.h"

namespace missions {
namespace {

constexpr double buttonGraphicScale = 0.2;
constexpr double fingerSeconds = 1.5;

}  // namespace

// The game pad

void Utils::showControllerButtonGfx(ControllerButton button, int pressesNeeded, Tile tile,
                                    bool enableCursor) {
    host.showControllerButtonAtTile(button, tile, buttonGraphicScale);
    controllerButtonPressesNeeded = pressesNeeded;
    // The choice made here decides the cursor's state after a release; cursorOver has switched it
    // off while the graphic shows.
    const Callback<> onRelease = enableCursor ? Callback<>(BY_NAME(removeControllerButtonGfxEnable))
                                              : Callback<>(BY_NAME(removeControllerButtonGfxDisable));
    // Both callbacks are registered under the one name removeControllerButtonGfx, so the removal
    // there works whichever was chosen.
    host.addOnControllerButtonReleasedTrigger(button, onRelease, BY_NAME(removeControllerButtonGfx));
}

void Utils::removeControllerButtonGfx() {
    // With two presses needed, the first release makes the count 1 and returns; the second makes
    // it 2 and goes on to clear the prompt.
    if (++controllerButtonPressedCount < controllerButtonPressesNeeded) return;
    host.hideControllerButton();
    host.removeTrigger(BY_NAME(removeControllerButtonGfx));
    // Both counters go back to zero so that the next prompt counts from its own first press.
    controllerButtonPressedCount = 0;
    controllerButtonPressesNeeded = 0;
}

// The cursor is set after each release, including one that leaves removeControllerButtonGfx early
// because more presses are needed.
void Utils::removeControllerButtonGfxEnable() {
    removeControllerButtonGfx();
    host.setControllerCursorEnabled(true);
}

void Utils::removeControllerButtonGfxDisable() {
    removeControllerButtonGfx();
    host.setControllerCursorEnabled(false);
}

// Ends the search for the tile: markers, cursor and trigger go before the button graphic takes
// their place. The prompts register under cursorOverUnit, so the removal must use that same name.
void Utils::cursorOver() {
    hideAllMarkers();
    host.setControllerCursorEnabled(false);
    host.removeTrigger(cursorOverUnit);
}

void Utils::cursorOverUnitSinglePress(Tile tile, bool enableCursor) {
    cursorOver();
    showControllerButtonGfx(ControllerButton::FACE_DOWN, 1, tile, enableCursor);
}

void Utils::cursorOverUnitDoublePress(Tile tile, bool enableCursor) {
    cursorOver();
    showControllerButtonGfx(ControllerButton::FACE_DOWN, 2, tile, enableCursor);
}

// Nothing is switched off by this variant itself: enableCursor is passed on unchanged and decides
// what a release does to the cursor.
void Utils::cursorOverUnitSinglePressDisable(Tile tile, bool enableCursor) {
    cursorOverUnitSinglePress(tile, enableCursor);
}

void Utils::cursorOverUnitDoublePressDisable(Tile tile, bool enableCursor) {
    cursorOverUnitDoublePress(tile, enableCursor);
}

Callback<Tile> Utils::CursorCallbacks::singlePress() { return BY_NAME(cursorOverUnitSinglePressDisable); }

Callback<Tile> Utils::CursorCallbacks::doublePress() { return BY_NAME(cursorOverUnitDoublePressDisable); }

void Utils::promptSinglePress(Tile tile) {
    if (!host.isControllerConnected()) return;
    host.addOnControllerSelectedTileTrigger(tile, cursorCallbacks.singlePress(), cursorOverUnit);
}

void Utils::promptDoublePress(Tile tile) {
    if (!host.isControllerConnected()) return;
    host.addOnControllerSelectedTileTrigger(tile, cursorCallbacks.doublePress(), cursorOverUnit);
    // The player needs the cursor to reach the tile, and an earlier cursorOver may have left it
    // off. promptSinglePress leaves the cursor as it is.
    host.setControllerCursorEnabled(true);
}

void Utils::cleanupController() {
    host.removeTrigger(cursorOverUnit);
    host.hideControllerButton();
}

void Utils::checkControllerAndHideButton() {
    if (host.isControllerConnected()) host.hideControllerButton();
}

// The finger belongs to play without a controller, so it gives way to the cursor here. Prompts are
// not registered afterwards for a step that has already been prepared.
void Utils::onControllerConnect() {
    host.setControllerCursorEnabled(true);
    host.hideFinger();
}

void Utils::onControllerDisconnect() { host.hideControllerButton(); }

// Tiles

void Utils::tutorialAttackOrMovePreparation(Tile tile) {
    host.disableAllTilesExcept(tile);
    host.showMarkerAt(tile);
    if (host.isControllerConnected()) {
        promptDoublePress(tile);
    } else {
        host.moveFingerToTile(tile);
        host.loopFingerClicks(fingerSeconds);
    }
}

void Utils::tutorialAttackOrMovePreparationScaleMarker(Tile tile, double scale) {
    host.disableAllTilesExcept(tile);
    host.showScaledMarkerAt(tile, scale);
    // No check for a controller is needed here, since the prompt returns at once without one; the
    // scaled marker is then the whole hint.
    promptDoublePress(tile);
}

void Utils::tutorialAttackOrMovePreparationNoFinger(Tile tile) {
    tutorialAttackOrMovePreparationScaleMarker(tile, 1);
}

// Widens a step that is already prepared. Call it after a preparation that uses
// disableAllTilesExcept, which would otherwise shut this tile out again.
void Utils::tutorialAttackOrMovePreparationAddTile(Tile tile, bool needsMarker) {
    host.enableAdditionalTile(tile);
    if (needsMarker) host.showMarkerAt(tile);
    promptDoublePress(tile);
}

void Utils::tutorialSelectionPreparation(Tile tile) {
    host.disableAllTilesExcept(tile);
    host.showMarkerAt(tile);
    if (host.isControllerConnected()) {
        promptSinglePress(tile);
    } else {
        host.showFingerAtTile(tile, fingerSeconds);
        host.loopFingerClicks(fingerSeconds);
    }
}

void Utils::tutorialSelectionPreparationScaleMarker(Tile tile, double scale) {
    host.disableAllTilesExcept(tile);
    host.showScaledMarkerAt(tile, scale);
    promptSinglePress(tile);
}

void Utils::tutorialSelectionPreparationNoFinger(Tile tile) {
    tutorialSelectionPreparationScaleMarker(tile, 1);
}

void Utils::tutorialSelectionPreparationAddTile(Tile tile, bool needsMarker) {
    host.enableAdditionalTile(tile);
    if (needsMarker) host.showMarkerAt(tile);
    promptSinglePress(tile);
}

// Buttons and steps

void Utils::tutorialEnableAndHighlightButton(ButtonId button) {
    host.unblockInteractionButton(button);
    host.startHighlightingInteractionButton(button);
    host.enableInteractionButton(button);
}

// Enabled and blocked are separate states: the button ends up enabled, yet blocked until
// tutorialEnableAndHighlightButton unblocks it.
void Utils::tutorialEnableAndBlockButton(ButtonId button) {
    host.enableInteractionButton(button);
    host.blockInteractionButton(button);
}

void Utils::tutorialDisableButton(ButtonId button) {
    host.stopHighlightingInteractionButton(button);
    host.disableInteractionButton(button);
}

void Utils::tutorialBlockButton(ButtonId button) {
    host.stopHighlightingInteractionButton(button);
    host.blockInteractionButton(button);
}

void Utils::tutorialFunctionInit(TriggerName step, Clear clear) {
    // No real tile is meant to stay usable between steps: addOnEnterAreaTrigger likewise treats
    // coordinates below 1 as invalid. The next preparation opens its own tile.
    host.disableAllTilesExcept({0, 0});
    host.removeTrigger(step);
    cleanupController();
    if (clear == Clear::subtitle || clear == Clear::subtitleAndMarkers) host.dismissSubtitle();
    if (clear == Clear::markers || clear == Clear::subtitleAndMarkers) host.removeAllMarkers();
}

}  // namespace missions
