#include "foundation/Utils.h"

#include <algorithm>
#include <utility>

namespace missions {

void Utils::antiRush() { host.wait(1); }

void Utils::hideDialogue() {
    host.dismissSubtitle();
    antiRush();
}

void Utils::hideAllMarkers() {
    host.removeAllMarkers();
    host.hideFinger();
}

void Utils::startCutscene() {
    ++cutscenesUnderWay;
    ++cutscenesOnScreen;
    host.startCutscene();
    antiRush();
}

void Utils::endCutscene() {
    antiRush();
    host.stopCutscene();
    if (cutscenesUnderWay > 0) --cutscenesUnderWay;
    if (cutscenesOnScreen > 0) --cutscenesOnScreen;
    // What was decided during the cutscene is shown now, each popup for its time.
    if (cutscenesOnScreen == 0) {
        for (const auto& [id, status] : std::exchange(statusesAfterTheCutscene, {})) showStatus(id, status);
    }
    presentationHasEnded();
}

void Utils::whenNothingIsPresented(std::function<void()> then) {
    if (!isPresenting()) return then();
    whenFree.push_back(std::move(then));
}

void Utils::presentationHasEnded() {
    // One of them may present something and wait: those after it wait for the screen again.
    while (!isPresenting() && !whenFree.empty()) {
        const std::function<void()> then = std::move(whenFree.front());
        whenFree.erase(whenFree.begin());
        then();
    }
}

void Utils::displaySubtitleWithDuration(TextKey text, double seconds) {
    host.displaySubtitle(text);
    host.wait(seconds);
    hideDialogue();
}

void Utils::endGame() { host.endGame(); }

void Utils::highlightUnit(Tile tile, double cameraSeconds, Wait wait, MarkerSize size) {
    host.moveCameraEx(tile, 0.8, cameraSeconds, wait);
    showMarker(tile, size, std::nullopt);
}

void Utils::markUnit(Tile tile, int revealRadius, double seconds, MarkerSize size) {
    host.revealFogOfWar(tile, revealRadius, true);
    showMarker(tile, size, MarkerFlags{true, true});
    host.wait(seconds);
    host.hideMarkerAt(tile);
    host.revealFogOfWar(tile, revealRadius, false);
}

void Utils::showMarker(Tile tile, MarkerSize size, std::optional<MarkerFlags> plainFlags) {
    if (size == MarkerSize::plain) {
        host.showMarkerAt(tile, plainFlags);
    } else {
        host.showScaledMarkerAt(tile, size == MarkerSize::large ? 1.3875 : 1.75, MarkerFlags{true, true});
    }
}

void Utils::cutsceneQueue() {
    while (!isWaitingForACutscene()) {
        // What the ending has ruled out takes no input.
        dropWhatTheEndingRulesOut();
        if (queueTable.empty()) break;
        // Counters that are still on screen get time to finish.
        disablePlayerInteraction();
        host.wait(0.75);
        // A run under way keeps input until its last presentation, and plays what has been added meanwhile.
        if (cutsceneActive) break;
        if (isWaitingForACutscene()) return;
        dropWhatTheEndingRulesOut();
        enablePlayerInteraction();
        if (queueTable.empty()) break;
        playFirstInQueue();
        transitionToCutsceneQueue();
    }
    showedScenes.clear();
}

bool Utils::isWaitingForACutscene() {
    // Nothing on screen to wait for: it plays on now. (Waiting when nothing is presented would wait forever.)
    if (cutsceneActive || !isPresenting()) return false;
    // The queue plays on when the map's own cutscene, or the popup, has ended.
    if (!std::exchange(isQueueWaiting, true)) {
        whenNothingIsPresented([this] {
            isQueueWaiting = false;
            cutsceneQueue();
        });
    }
    return true;
}

void Utils::enqueue(QueueEntry entry) {
    // What the human's turn brings in the order it was asked for, before the ending's own came, is shown
    // before it.
    entry.isBeforeTheEnding = !isTheEndingUnderWay;
    if (entry.isTheEnding) isTheEndingUnderWay = true;
    queueTable.push_back(std::move(entry));
}

void Utils::dropWhatTheEndingRulesOut() {
    const Ending end = ending();
    if (end == Ending::none) return;
    // A defeat drops everything but its own; a victory comes after what was queued before it was decided.
    std::erase_if(queueTable, [end](const QueueEntry& entry) {
        return !entry.isTheEnding && (end == Ending::defeat || !entry.isBeforeTheEnding);
    });
}

void Utils::dropQueued() {
    std::erase_if(queueTable, [this](const QueueEntry& entry) {
        // The entry that is playing now is taken off once it has played.
        return !entry.isTheEnding && !(cutsceneActive && &entry == &queueTable.front());
    });
}

bool Utils::hasSomethingBeforeTheVictory() const {
    if (cutscenesUnderWay > 0 || popupsUnderWay > 0) return true;
    // The entry that is playing now is the first.
    const auto waiting = queueTable.begin() + (cutsceneActive && !queueTable.empty() ? 1 : 0);
    return std::any_of(waiting, queueTable.end(),
                       [](const QueueEntry& entry) { return !entry.isTheEnding && entry.isBeforeTheEnding; });
}

void Utils::playFirstInQueue() {
    disablePlayerInteraction();
    const QueueEntry first = queueTable.front();
    const std::string_view name = first.presentation.name;
    const bool isRepeat = contains(showedScenes, name) && !first.isTheEnding;
    if (!isRepeat || (first.hasSomethingToDecide && first.hasSomethingToDecide())) {
        cutsceneActive = true;
        isPlayingWhatCameBefore = !first.isTheEnding && first.isBeforeTheEnding;
        context.findCallback(name)({});
        isPlayingWhatCameBefore = false;
        showedScenes.push_back(name);
    }
    // A map may have emptied the queue meanwhile.
    if (!queueTable.empty()) queueTable.pop_front();
    cutsceneActive = false;
    presentationHasEnded();
}

void Utils::transitionToCutsceneQueue() {
    enablePlayerInteraction();
    host.dismissSubtitle();
}

}  // namespace missions
