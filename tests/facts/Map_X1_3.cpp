#include "facts/Facts.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace missions::tests {
namespace {

// The outpost is the only headquarters on the map; destroying it, whoever holds it, loses the mission.
Fact outpostDestroyed() { return all({noneOf(0, Units::X_BUILDING_HQ), noneOf(1, Units::X_BUILDING_HQ)}); }

// The island's three emplacements.
constexpr std::array<int, 3> islandEmplacements = {16, 13, 8};

bool isOnTheIsland(const headless::Piece& emplacement) {
    return std::ranges::count(islandEmplacements, emplacement.id.value) > 0;
}

bool isEmplacement(const headless::Piece& unit) {
    return unit.kind == Units::N_EMPLACEMENT_BUNKER || unit.kind == Units::N_EMPLACEMENT_BUNKERTOWER ||
           unit.kind == Units::X_ARTILLERY_COAST_SE || unit.kind == Units::X_ARTILLERY_COAST_SW;
}

/// The player's own units that sit in emplacements standing there, whoever holds the emplacement now. A crew
/// burnt out or destroyed has left; one that the enemy put in is no crew of his.
template <class Where>
int crewsOfThePlayer(const headless::Game& game, Where where) {
    return static_cast<int>(std::ranges::count_if(game.board.units(), [&](const auto& entry) {
        const headless::Piece& crew = *entry.second;
        const headless::Piece* emplacement = crew.carrier;
        return crew.owner == 0 && !crew.isBeingLost && emplacement != nullptr && !emplacement->isGone &&
               !emplacement->isBeingLost && isEmplacement(*emplacement) && where(*emplacement);
    }));
}

// Every emplacement still standing on the island has a crew of the player's: as many of his units sit in
// them as stand. One burnt out still stands, to be manned again.
Fact islandManned() {
    return {"player 0 has a crew for every emplacement standing on the island",
            [](const headless::Game& game) {
                const int standing = static_cast<int>(std::ranges::count_if(
                    islandEmplacements, [&](int id) { return game.board.find(UnitId{id}) != nullptr; }));
                return standing > 0 && crewsOfThePlayer(game, isOnTheIsland) >= standing;
            }};
}

// Five of the player's units sit in emplacements off the island.
Fact mainlandManned() {
    constexpr int toMan = 5;
    return {fmt::format("{} or more units of player 0 sit in emplacements off the island", toMan),
            [](const headless::Game& game) {
                return crewsOfThePlayer(game, [](const headless::Piece& at) { return !isOnTheIsland(at); }) >=
                       toMan;
            }};
}

}  // namespace

MissionFacts Map_X1_3Facts() {
    constexpr int carrier = 3;
    constexpr int northernBattleship = 4;
    constexpr int southernBattleship = 0;
    constexpr int recaptureOutpost = 1;
    constexpr int recaptureIsland = 2;
    constexpr int destroyAC = 3;
    constexpr int recaptureBunkers = 4;
    constexpr int destroyBS = 5;
    const auto islandLost = [] { return all({gone(16), gone(13), gone(8)}); };
    const auto battleshipsSunk = [] {
        return all({lostBy(1, northernBattleship), lostBy(1, southernBattleship)});
    };
    return {
        .victory = all({gone(carrier), no(outpostDestroyed()), no(islandLost())}),
        .defeat = any({outpostDestroyed(), islandLost()}),
        .objectives =
            {
                // Any capture of the outpost counts, and the player does not start with one.
                {.id = recaptureOutpost,
                 .accomplished = atLeast(1, 0, Units::X_BUILDING_HQ),
                 .completes = takenOnceBy(0, Units::X_BUILDING_HQ)},
                {.id = recaptureIsland,
                 .accomplished = islandManned(),
                 .completes = islandManned(),
                 .failed = islandLost()},
                // A ship is only ever sunk, and its sinking wins.
                {.id = destroyAC,
                 .accomplished = gone(carrier),
                 .completes = gone(carrier),
                 .closesWithTheVictory = true},
                // It opens again when a crew leaves and fewer than five are left.
                {.id = recaptureBunkers, .accomplished = mainlandManned(), .completes = mainlandManned()},
                // Sunk, or gone from the enemy by whatever road a game might find.
                {.id = destroyBS, .accomplished = battleshipsSunk(), .completes = battleshipsSunk()},
            },
        .winner0 = std::nullopt,
        .winner1 = std::nullopt,
        // The lines that send the player on: to the island, to the carrier it hides, to the battleships.
        .lines =
            {
                {.text = "T_CAMP_X1_3_PRIMARY1_FLAVOUR2", .stillToDo = no(islandManned())},
                {.text = "T_CAMP_X1_3_PRIMARY2_FLAVOR2", .stillToDo = no(gone(carrier))},
                {.text = "T_CAMP_X1_3_PRIMARY2_FLAVOR3", .stillToDo = no(battleshipsSunk())},
                {.text = "T_CAMP_X1_3_PRIMARY2_FLAVOR4", .stillToDo = no(battleshipsSunk())},
                {.text = "T_CAMP_X1_3_SECONDARY2_FLAVOR2", .stillToDo = no(battleshipsSunk())},
                {.text = "T_CAMP_X1_3_SECONDARY2_FLAVOR4", .stillToDo = no(battleshipsSunk())},
            },
    };
}

}  // namespace missions::tests
