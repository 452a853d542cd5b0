#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_L3_1Facts() {
    constexpr int northernBridge = 0;
    constexpr int southernBridge = 1;

    // The gun comes for the computer and leaves the map when it escapes; once it has, none stands anywhere.
    const Fact gunEscaped = all({lostAtLeast(1, 1, Units::X_ARTILLERY_GUSTAF), noneOf(1, Units::X_ARTILLERY_GUSTAF),
                                 noneOf(0, Units::X_ARTILLERY_GUSTAF)});
    const Fact baseStands = atLeast(1, 0, Units::L_BUILDING_HQ);
    // The human's HQ is destroyed: neither side has one left standing.
    const Fact headquartersDestroyed = all({noneOf(0, Units::L_BUILDING_HQ), noneOf(1, Units::L_BUILDING_HQ)});

    MissionFacts facts;
    facts.victory = all({ownedBy(0, southernBridge), gunEscaped, baseStands});
    facts.defeat = headquartersDestroyed;
    facts.objectives = {
        {.id = 1, .accomplished = baseStands, .keeps = true},
        // Retaken by capture, or by a repair that makes it whole, which hands it to the repairer.
        {.id = 3, .accomplished = ownedBy(0, southernBridge)},
        {.id = 2, .accomplished = gunEscaped},
        {.id = 6, .accomplished = wrecked(northernBridge)},
        {.id = 4, .accomplished = atLeast(1, 0, Units::X_BUILDING_HQ)},
        // Captured or destroyed: either way the computer no longer has it.
        {.id = 5, .accomplished = lostAtLeast(1, 1, Units::X_BUILDING_AIRFIELD)},
    };
    return facts;
}

}  // namespace missions::tests
