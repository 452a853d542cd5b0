/*
 * A stored count is mirrored into the objective's progress, and reaching the target closes the
 * objective. Below the target, a popup is handed to the human's turn in two named steps, the
 * second of which looks at the objective again before it shows anything.
 */
#include "mechanisms/BridgeCounter.h"

#include <utility>

namespace missions {

BridgeCounter::BridgeCounter(MapScript& map, const BridgeCounterSetup& counter,
                             std::function<void()> stopCounting)
    : MissionScript(map),
      setup(counter),
      onTargetReached(std::move(stopCounting)),
      bridges(*this, counter.storedKey, 0, {.min = 0, .max = counter.target}) {}

void BridgeCounter::incrementBridgeMissionProgress() {
    ++bridges;
    // Has to come before the popup, which reads the objective's progress and not `bridges`.
    writeProgress();
    if (!isInProgress(setup.objective)) return;

    // With a target of 3, the second bridge shows 2 of 3, while the third skips the popup and
    // accomplishes the objective.
    if (bridges < setup.target) {
        showProgressInPlayersTurn();
        return;
    }
    if (onTargetReached) onTargetReached();
    accomplishMission(setup.objective);
}

void BridgeCounter::decrementBridgeMissionProgress() {
    --bridges;
    writeProgress();
}

void BridgeCounter::writeProgress() {
    // Once the ending has begun, the objectives stand as they are.
    if (utils.mayChangeObjective()) host.setMissionProgress(setup.objective, bridges);
}

void BridgeCounter::showProgressInPlayersTurn() {
    host.runForPlayer(PLAYER_ID, BY_NAME(prepareBridgeProgress));
}

void BridgeCounter::prepareBridgeProgress() { play(BY_NAME(updateBridgeMissionProgress)); }

void BridgeCounter::updateBridgeMissionProgress() {
    if (!isInProgress(setup.objective) && !setup.showsLatePopups) return;
    utils.showMissionProgressTwoVar(progressOf(setup.objective), setup.target, setup.counterText);
}

}  // namespace missions
