// The host's operations on what the player sees and may do.
#include "foundation/Text.h"
#include "headless/Host.h"

namespace missions::headless {

// Presentation

void Host::startCutscene() {
    // Operations record themselves before they act, under the name that __func__ gives, so
    // renaming a method also changes the trace.
    game.trace.record(__func__);
    // A plain flag and no count: after two starts, a single stop ends the cutscene.
    game.controls.isInCutscene = true;
}

void Host::stopCutscene() {
    game.trace.record(__func__);
    game.controls.isInCutscene = false;
}

void Host::moveCameraEx(Tile tile, double zoom, double seconds, Wait wait) {
    game.trace.record(__func__, tile, zoom, seconds, wait);
    const int awaited = wait == Wait::yes ? 1 : 0;
    // Raised before scheduling, because with Wait::yes schedule suspends the calling task and
    // returns only after the job below has run. The job takes off the same amount that was added
    // here, 1 for an awaited move and 0 for any other, so the count comes back to where it was.
    game.controls.awaitedCameraMoves += awaited;
    scheduler().schedule(seconds, wait, [this, tile, awaited] {
        // The camera jumps when the time is up and stays on its old tile until then. Of
        // overlapping moves the one that falls due last wins: one of 3 seconds begun at 0 outlasts
        // one of 1 second begun at 1.
        game.camera = tile;
        game.controls.awaitedCameraMoves -= awaited;
    });
}

// Queries leave no trace entry. During a move this still gives the tile that the camera is
// leaving.
int Host::getCurrentCameraPositionX() const { return game.camera.x; }

int Host::getCurrentCameraPositionY() const { return game.camera.y; }

// Shared by both subtitle operations. It records nothing itself, so that the trace has one entry
// under the name the script called. The defeat text also sets a flag that no later subtitle
// clears.
void Host::show(TextKey text) {
    if (text == Text::T_MISSION_FAILED) hasShownDefeat = true;
    game.story.subtitle(text);
}

void Host::displaySubtitle(TextKey text) {
    game.trace.record(__func__, text);
    show(text);
}

void Host::displaySubtitleAutoEx(TextKey text, bool flag) {
    // The flag goes no further than the trace.
    game.trace.record(__func__, text, flag);
    show(text);
}

void Host::dismissSubtitle() { game.trace.record(__func__); }

void Host::preparePopupText() {
    game.trace.record(__func__);
    // Parameters added earlier are dropped, so this has to come before the addPopupTextParameter
    // calls for the same popup.
    game.story.clearParameters();
}

void Host::addPopupTextParameter(std::string_view name, double value) {
    game.trace.record(__func__, name, value);
    game.story.addParameter(name, value);
}

void Host::showMarkerAt(Tile tile, std::optional<MarkerFlags> flags) {
    // Markers are only traced: no state is kept, so hiding one does not depend on its having been
    // shown.
    game.trace.record(__func__, tile, flags);
}

void Host::showScaledMarkerAt(Tile tile, double scale, std::optional<MarkerFlags> flags) {
    game.trace.record(__func__, tile, scale, flags);
}

void Host::hideMarkerAt(Tile tile) { game.trace.record(__func__, tile); }

void Host::removeAllMarkers() { game.trace.record(__func__); }

void Host::revealFogOfWar(Tile tile, int radius, bool lifted) {
    game.trace.record(__func__, tile, radius, lifted);
}

// Input and guidance

void Host::blockUI(bool blocked) {
    game.trace.record(__func__, blocked);
    // Separate from the cutscene flag; starting or stopping a cutscene leaves it as it is.
    game.controls.isInputBlocked = blocked;
}

void Host::disableAllTilesExcept(Tile tile) {
    game.trace.record(__func__, tile);
    game.controls.allowOnly(tile);
}

void Host::enableAdditionalTile(Tile tile) {
    game.trace.record(__func__, tile);
    game.controls.allowAlso(tile);
}

void Host::showFingerAtTile(Tile tile, double seconds) { game.trace.record(__func__, tile, seconds); }

void Host::moveFingerToTile(Tile tile) { game.trace.record(__func__, tile); }

void Host::loopFingerClicks(double seconds) { game.trace.record(__func__, seconds); }

void Host::hideFinger() { game.trace.record(__func__); }

bool Host::isControllerConnected() const { return game.controls.isPadConnected; }

void Host::setControllerCursorEnabled(bool enabled) {
    game.trace.record(__func__, enabled);
    game.controls.isCursorOn = enabled;
}

void Host::setControllerCursorPosition(Tile tile) {
    game.trace.record(__func__, tile);
    game.controls.cursorTile = tile;
}

void Host::showControllerButtonAtTile(ControllerButton button, Tile tile, double scale) {
    game.trace.record(__func__, button, tile, scale);
    // There is one graphic at most, so a second call replaces the first, and hideControllerButton
    // needs no tile. The scale is only traced.
    game.controls.padGraphic = {button, tile};
}

void Host::hideControllerButton() {
    game.trace.record(__func__);
    game.controls.padGraphic.reset();
}

// Buttons

void Host::enableInteractionButton(ButtonId button) {
    game.trace.record(__func__, button);
    // Enabling and blocking are passed on as two settings: this method and its counterpart call
    // only setEnabled, the blocking pair only setBlocked.
    game.controls.setEnabled(button, true);
}

void Host::disableInteractionButton(ButtonId button) {
    game.trace.record(__func__, button);
    game.controls.setEnabled(button, false);
}

void Host::blockInteractionButton(ButtonId button) {
    game.trace.record(__func__, button);
    game.controls.setBlocked(button, true);
}

void Host::unblockInteractionButton(ButtonId button) {
    game.trace.record(__func__, button);
    game.controls.setBlocked(button, false);
}

// Highlighting is only traced and leaves the button's settings alone.
void Host::startHighlightingInteractionButton(ButtonId button) { game.trace.record(__func__, button); }

void Host::stopHighlightingInteractionButton(ButtonId button) { game.trace.record(__func__, button); }

void Host::disableAllInteractionButtons() {
    game.trace.record(__func__);
    game.controls.disableUnitButtons();
}

void Host::enableGlobalAbilityButton(GlobalAbility ability) {
    game.trace.record(__func__, ability);
    game.controls.setEnabled(ability, true);
}

void Host::disableGlobalAbilityButton(GlobalAbility ability) {
    game.trace.record(__func__, ability);
    game.controls.setEnabled(ability, false);
}

void Host::blockGlobalAbilityButton(GlobalAbility ability) {
    game.trace.record(__func__, ability);
    game.controls.setBlocked(ability, true);
}

void Host::unblockGlobalAbilityButton(GlobalAbility ability) {
    game.trace.record(__func__, ability);
    game.controls.setBlocked(ability, false);
}

void Host::startHighlightingGlobalAbilityButton(GlobalAbility ability) {
    game.trace.record(__func__, ability);
}

void Host::stopHighlightingGlobalAbilityButton(GlobalAbility ability) {
    game.trace.record(__func__, ability);
}

void Host::enableGlobalAbilityMenu() {
    game.trace.record(__func__);
    // Enabled, open and blocked are three independent flags. Opening the menu checks neither of
    // the others, and disabling it does not close it.
    game.controls.isMenuEnabled = true;
}

void Host::disableGlobalAbilityMenu() {
    game.trace.record(__func__);
    game.controls.isMenuEnabled = false;
}

void Host::openGlobalAbilityMenu() {
    game.trace.record(__func__);
    game.controls.isMenuOpen = true;
}

void Host::closeGlobalAbilityMenu() {
    game.trace.record(__func__);
    game.controls.isMenuOpen = false;
}

void Host::blockGlobalAbilityMenu() {
    game.trace.record(__func__);
    game.controls.isMenuBlocked = true;
}

void Host::startHighlightingGlobalAbilityMenu() { game.trace.record(__func__); }

void Host::stopHighlightingGlobalAbilityMenu() { game.trace.record(__func__); }

void Host::enableEndTurnButton() {
    game.trace.record(__func__);
    game.controls.isEndTurnEnabled = true;
}

void Host::disableEndTurnButton() {
    game.trace.record(__func__);
    game.controls.isEndTurnEnabled = false;
}

void Host::startHighlightingEndTurnButton() { game.trace.record(__func__); }

void Host::stopHighlightingEndTurnButton() { game.trace.record(__func__); }

void Host::disableSkipReplayButton() { game.trace.record(__func__); }

void Host::disableSkipCutsceneButton() { game.trace.record(__func__); }

}  // namespace missions::headless
