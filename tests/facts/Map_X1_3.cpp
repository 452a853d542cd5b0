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
                // Any capture of the outpost counts, and the player does not start with one.
                {.id = recaptureOutpost,
                 .accomplished = atLeast(1, 0, Units::X_BUILDING_HQ),
                 .completes = takenOnceBy(0, Units::X_BUILDING_HQ)},
                // Completed by a unit entering one of the island's emplacements that still stand. No whole
                // condition: a crew burnt out stays aboard on the board, so it cannot say who mans them.
                {.id = recaptureIsland,
                 .accomplished = all({any({alive(islandGun), alive(islandTower), alive(islandBunker)}),
                                      cannotSay("which units sit in the island's emplacements")}),
                 .failed = islandLost()},
                // A ship is only ever sunk.
                {.id = destroyAC, .accomplished = gone(carrier), .completes = gone(carrier)},
                // No whole condition, for the same crews burnt out as on the island.
                {.id = recaptureBunkers,
                 .accomplished = cannotSay("which units sit in the emplacements off the island")},
                // Sunk, or gone from the enemy by whatever road a game might find.
                {.id = destroyBS,
                 .accomplished = all({lostBy(1, northernBattleship), lostBy(1, southernBattleship)}),
                 .completes = all({lostBy(1, northernBattleship), lostBy(1, southernBattleship)})},
            },
        .winner0 = std::nullopt,
        .winner1 = std::nullopt,
    };
}

}  // namespace missions::tests
