#include "foundation/Utils.h"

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
    host.startCutscene();
    antiRush();
}

void Utils::endCutscene() {
    antiRush();
    host.stopCutscene();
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
    while (true) {
        // Counters that are still on screen get time to finish.
        disablePlayerInteraction();
        host.wait(0.75);
        enablePlayerInteraction();

        if (queueTable.empty() || cutsceneActive) break;
        playFirstInQueue();
        transitionToCutsceneQueue();
    }
    showedScenes.clear();
}

void Utils::playFirstInQueue() {
    disablePlayerInteraction();
    const QueueEntry first = queueTable.front();
    const std::string_view name = first.presentation.name;
    if (!contains(showedScenes, name) || (first.hasSomethingToDecide && first.hasSomethingToDecide())) {
        cutsceneActive = true;
        context.findCallback(name)({});
        showedScenes.push_back(name);
    }
    // A map may have emptied the queue meanwhile.
    if (!queueTable.empty()) queueTable.pop_front();
    cutsceneActive = false;
}

void Utils::transitionToCutsceneQueue() {
    enablePlayerInteraction();
    host.dismissSubtitle();
}

}  // namespace missions
