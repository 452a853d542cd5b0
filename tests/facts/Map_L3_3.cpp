#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_L3_3Facts() {
    constexpr int northernOutpost = 2, southernAirfield = 3, southernFactory = 4;
    constexpr int northernFactory = 5, northernAirfield = 6, southernOutpost = 7;
    constexpr Tile eastBorder{27, 11};
    constexpr Tile southernBridge{12, 3};

    // Taken or destroyed: either way the computer no longer has it.
    const Fact buildingsTaken =
        all({lostBy(1, northernOutpost), lostBy(1, southernAirfield), lostBy(1, southernFactory),
             lostBy(1, northernFactory), lostBy(1, northernAirfield), lostBy(1, southernOutpost)});
    const Fact gunKept = atLeast(1, 0, Units::X_ARTILLERY_GUSTAF);

    MissionFacts facts;
    // The gun may have rolled on from the border by the time the last building falls, so the board cannot
    // show that it got there.
    facts.victory = all({buildingsTaken, gunKept, cannotSay("that the gun once reached the east border")});
    // The gun is the human's from the intro on; destroyed, it stands nowhere.
    facts.defeat = all({lostAtLeast(1, 0, Units::X_ARTILLERY_GUSTAF), noneOf(0, Units::X_ARTILLERY_GUSTAF),
                        noneOf(1, Units::X_ARTILLERY_GUSTAF)});
    facts.objectives = {
        {.id = 1, .accomplished = buildingsTaken},
        {.id = 2, .accomplished = standsOn(eastBorder, 0, Units::X_ARTILLERY_GUSTAF)},
        {.id = 4, .accomplished = gunKept, .keeps = true},
        // Taken by the human, or made whole by the human's repair, which hands it over.
        {.id = 3, .accomplished = standsOn(southernBridge, 0, Units::N_BRIDGE_M)},
    };
    return facts;
}

}  // namespace missions::tests
