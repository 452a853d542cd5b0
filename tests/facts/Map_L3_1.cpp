#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_L3_1Facts() {
    constexpr int northernBridge = 0;
    constexpr int southernBridge = 1;
    constexpr int outpost = 3;
    constexpr int airfield = 4;
    constexpr int gunSquad = 1;

    // The gun comes for the computer and leaves the map when it escapes. Only the gun that came counts:
    // another one, of either side, is none of this.
    const Fact gunEscaped = lostAtLeast(1, 1, Units::X_ARTILLERY_GUSTAF);
    const Fact baseStands = atLeast(1, 0, Units::L_BUILDING_HQ);
    // The human's HQ is lost, destroyed or taken.
    const Fact headquartersLost = noneOf(0, Units::L_BUILDING_HQ);

    // The gun comes when the computer has taken the southern bridge, or when its attackers (squad 4) are gone
    // before they could.
    const Fact secondPhase = any({takenOnceBy(1, Units::N_BRIDGE_L), squadGone(4)});

    // Taken back standing: a wreck comes back only by a repair that makes it whole.
    const Fact bridgeHeld =
        all({ownedBy(0, southernBridge), any({no(wrecked(southernBridge)), whole(southernBridge)})});

    MissionFacts facts;
    // The bridge need not be held still: once retaken, its objective is done whatever becomes of it.
    facts.victory = all({secondPhase, gunEscaped, baseStands});
    facts.defeat = headquartersLost;
    facts.objectives = {
        // Kept to the end: it has no condition of its own to close on.
        {.id = 1, .accomplished = baseStands, .keeps = true},
        // Retaken by capture, or by a repair that makes it whole, which hands it to the repairer. It opens
        // only once the bridge has fallen, or its attackers are gone; held by then, it is retaken.
        {.id = 3, .accomplished = all({secondPhase, bridgeHeld}), .completes = ownedBy(0, southernBridge)},
        // The gun that came (squad 1) gone from the computer: escaped, or destroyed, or lost aboard.
        {.id = 2, .accomplished = gunEscaped, .completes = lostFromSquadsAtLeast(1, 1, {gunSquad})},
        {.id = 6, .accomplished = wrecked(northernBridge), .completes = wrecked(northernBridge)},
        // The outpost cannot be attacked: it is won only by capture.
        {.id = 4, .accomplished = atLeast(1, 0, Units::X_BUILDING_HQ), .completes = heldOnceBy(0, outpost)},
        // Captured or destroyed: either way the computer no longer has it.
        {.id = 5,
         .accomplished = lostAtLeast(1, 1, Units::X_BUILDING_AIRFIELD),
         .completes = lostBy(1, airfield)},
    };
    return facts;
}

}  // namespace missions::tests
