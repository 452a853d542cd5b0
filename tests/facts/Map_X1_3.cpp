#include "facts/Facts.h"

namespace missions::tests {
namespace {

// The outpost is the only headquarters on the map; destroying it, whoever holds it, loses the mission.
Fact outpostDestroyed() { return all({noneOf(0, Units::X_BUILDING_HQ), noneOf(1, Units::X_BUILDING_HQ)}); }

}  // namespace

MissionFacts Map_X1_3Facts() {
    constexpr int carrier = 3;
    constexpr int northernBattleship = 4;
    constexpr int southernBattleship = 0;
    // The island's three emplacements.
    constexpr int islandGun = 16;
    constexpr int islandTower = 13;
    constexpr int islandBunker = 8;
    constexpr int recaptureOutpost = 1;
    constexpr int recaptureIsland = 2;
    constexpr int destroyAC = 3;
    constexpr int recaptureBunkers = 4;
    constexpr int destroyBS = 5;
    const auto islandLost = [] { return all({gone(islandGun), gone(islandTower), gone(islandBunker)}); };
    return {
        .victory = all({gone(carrier), no(outpostDestroyed()), no(islandLost())}),
        .defeat = any({outpostDestroyed(), islandLost()}),
        .objectives =
            {
                {.id = recaptureOutpost, .accomplished = atLeast(1, 0, Units::X_BUILDING_HQ)},
                // Completed by a unit entering one of the island's emplacements that still stand.
                {.id = recaptureIsland,
                 .accomplished = all({any({alive(islandGun), alive(islandTower), alive(islandBunker)}),
                                      cannotSay("which units sit in the island's emplacements")}),
                 .failed = islandLost()},
                {.id = destroyAC, .accomplished = gone(carrier)},
                {.id = recaptureBunkers,
                 .accomplished = cannotSay("which units sit in the emplacements off the island")},
                {.id = destroyBS, .accomplished = all({gone(northernBattleship), gone(southernBattleship)})},
            },
        .winner0 = std::nullopt,
        .winner1 = std::nullopt,
    };
}

}  // namespace missions::tests
