// An objective that counts bridges. The map's own callbacks decide what counts, and what counts against it.
#pragma once

#include <functional>
#include <string_view>

#include "foundation/MissionScript.h"
#include "foundation/Stored.h"

namespace missions {

struct BridgeCounterSetup {
    MissionId objective;
    int target;
    std::string_view storedKey;
    /// The popup, with the count as "x" and the target as "y".
    TextKey counterText;
    /// As a rule, a popup that has waited for the human's turn is dropped if the objective is closed by then.
    bool showsLatePopups = false;
};

/// The count stays between 0 and the target, and the objective's progress follows it whatever its status.
class BridgeCounter final : public MissionScript {
public:
    /// `stopCounting` runs just before the objective is accomplished, for a map that then drops its triggers.
    BridgeCounter(MapScript& map, const BridgeCounterSetup& counter, std::function<void()> stopCounting = {});

    int count() const { return bridges; }

    /// One more. A running objective is accomplished at the target, and below it the human is shown the
    /// count.
    void incrementBridgeMissionProgress();
    /// One fewer, silently: the map says when the human is to see it.
    void decrementBridgeMissionProgress();

    /// Shows the count now, while the objective runs.
    void updateBridgeMissionProgress();
    /// The same in the human's turn, through the queue, with the count of that moment.
    void showProgressInPlayersTurn();

private:
    void prepareBridgeProgress();
    /// The objective's progress follows the count.
    void writeProgress();

    BridgeCounterSetup setup;
    std::function<void()> onTargetReached;
    Stored<int> bridges;
};

}  // namespace missions
