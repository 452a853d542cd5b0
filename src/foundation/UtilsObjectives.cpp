/*
 * Changes objectives and keeps their popups apart from cutscenes, other popups and the player's
 * input. mayChangeObjective first decides whether a change still counts once an ending is under
 * way. A status decided during a cutscene is noted in statusesAfterTheCutscene, and endCutscene
 * shows it later. Outside one, the popup is counted in popupsUnderWay for popupSeconds, and
 * presentationHasEnded then releases what was waiting for the screen.
 */
#include "foundation/Utils.h"

namespace missions {

void Utils::disablePlayerInteraction() { host.blockUI(true); }

void Utils::enablePlayerInteraction() {
    // Once an ending has begun, input stays blocked to the end of the game.
    if (!isOutcomeShown && ending() == Ending::none) host.blockUI(false);
}

void Utils::popupShown() {
    // Counted here and not in the task, so the popup already counts as under way before the task
    // gets to run.
    ++popupsUnderWay;
    // A task that waits, not a timer: what the popup holds back waits in the queue, which a saved game does
    // not keep, so no save may fall inside the hold.
    host.sleep(0, BY_NAME(popupIsOnScreen));
}

void Utils::popupIsOnScreen() {
    host.wait(popupSeconds);
    if (popupsUnderWay > 0) --popupsUnderWay;
    presentationHasEnded();
}

void Utils::holdPopupApart() { host.sleep(0, BY_NAME(holdPopupNow)); }

void Utils::holdPopupInTheHumansTurn() { host.runForPlayer(PLAYER_ID, BY_NAME(holdPopupNow)); }

void Utils::holdPopupNow() {
    disablePlayerInteraction();
    holdForPopup();
    // If another popup or a cutscene is still under way, unblocking waits for that one to end
    // instead of cutting into it.
    whenNothingIsPresented([this] { enablePlayerInteraction(); });
    presentationHasEnded();
}

// Holds up the caller for the popup's time. It does not call presentationHasEnded, so callers do
// that themselves once they have dealt with input.
void Utils::holdForPopup() {
    ++popupsUnderWay;
    host.wait(popupSeconds);
    if (popupsUnderWay > 0) --popupsUnderWay;
}

void Utils::createMissions(std::span<const MissionRow> rows) {
    for (const MissionRow& row : rows) {
        host.createMission(row.id, row.isPrimary, row.title);
        host.setMissionXp(row.id, row.xp);
    }
}

void Utils::createMissionForFaction(std::span<const FactionMissionRow> rows) {
    for (const FactionMissionRow& row : rows) {
        host.createMissionForFaction(row.id, row.isPrimary, row.title, row.faction);
        host.setMissionXp(row.id, row.xp);
    }
}

void Utils::incrementMissionProgress(MissionId id) { updateMissionProgress(id, 1); }

void Utils::decrementMissionProgress(MissionId id) { updateMissionProgress(id, -1); }

// An empty status matches neither ACCOMPLISHED nor FAILED, so after an ending such a change passes
// only through the flags tested here.
bool Utils::mayChangeObjective(std::optional<MissionStatus> status) const {
    if (isOutcomeShown) return false;
    switch (ending()) {
        case Ending::none: return true;
        // The victory accomplishes what is left; a defeat fails it.
        // What was queued before the victory plays as it would have.
        case Ending::victory: return isSettlingTheEnding || isPlayingWhatCameBefore || status == ACCOMPLISHED;
        case Ending::defeat: return isSettlingTheEnding || status == FAILED;
    }
    return false;
}

void Utils::updateMissionProgress(MissionId id, int delta) {
    if (!mayChangeObjective()) return;
    host.setMissionProgress(id, host.getMissionProgress(id) + delta);
}

void Utils::showMissionProgress(int progress, TextKey text) {
    disablePlayerInteraction();
    // The parameters have to be filled in between preparing the text and displaying it.
    host.preparePopupText();
    host.addPopupTextParameter("x", progress);
    displaySubtitleWithDuration(text, popupSeconds);
    enablePlayerInteraction();
}

void Utils::showMissionProgressTwoVar(int progress, int endValue, TextKey text) {
    disablePlayerInteraction();
    host.preparePopupText();
    host.addPopupTextParameter("x", progress);
    host.addPopupTextParameter("y", endValue);
    displaySubtitleWithDuration(text, popupSeconds);
    enablePlayerInteraction();
}

MissionStatus Utils::statusOf(MissionId id) const {
    // Searched from the back because the latest decision counts: with FAILED and then ACCOMPLISHED
    // noted for one id, the answer is ACCOMPLISHED, whatever the host still holds.
    for (auto decided = statusesAfterTheCutscene.rbegin(); decided != statusesAfterTheCutscene.rend();
         ++decided) {
        if (decided->first == id) return decided->second;
    }
    return host.getMissionStatus(id);
}

// Returns true if the status was set now and false if it was put off. Unlike setMissionStatus, it
// does not make the caller wait for the popup.
bool Utils::showStatus(MissionId id, MissionStatus status) {
    if (isInACutscene()) {
        statusesAfterTheCutscene.emplace_back(id, status);
        return false;
    }
    host.setMissionStatus(id, status);
    popupShown();
    return true;
}

void Utils::setMissionStatus(MissionId id, MissionStatus status) {
    if (!mayChangeObjective(status)) return;
    if (isInACutscene()) {
        showStatus(id, status);
        return;
    }
    disablePlayerInteraction();
    host.setMissionStatus(id, status);
    holdForPopup();
    enablePlayerInteraction();
    presentationHasEnded();
}

void Utils::setMissionStatusAndProgress(MissionId id, MissionStatus status, int progress, int maximum) {
    if (!mayChangeObjective(status)) return;
    // Progress is written at once, even in a cutscene; the status alone is put off.
    host.setMissionProgress(id, progress);
    host.setMaxMissionProgress(id, maximum);
    if (isInACutscene()) {
        showStatus(id, status);
        return;
    }
    disablePlayerInteraction();
    host.setMissionStatus(id, status);
    holdForPopup();
    enablePlayerInteraction();
    presentationHasEnded();
}

void Utils::setMissionProgress(MissionId id, int progress, int maximum) {
    if (!mayChangeObjective()) return;
    host.setMissionProgress(id, progress);
    host.setMaxMissionProgress(id, maximum);
}

void Utils::missionCheckerAccomplish(MissionId id) {
    // statusOf also sees noted decisions, so a second call in the same cutscene finds ACCOMPLISHED
    // and adds no second popup.
    if (statusOf(id) == IN_PROGRESS && mayChangeObjective(ACCOMPLISHED)) showStatus(id, ACCOMPLISHED);
}

}  // namespace missions
