#include "facts/Facts.h"

#include <algorithm>
#include <array>
#include <string>

#include "headless/Names.h"

namespace missions::tests {
namespace {

/// The exit zone around (2, 2), but for column and row 0, and the tile (4, 1).
constexpr std::array<Tile, 14> exitZone{{{1, 1},
                                         {2, 1},
                                         {3, 1},
                                         {1, 2},
                                         {2, 2},
                                         {3, 2},
                                         {4, 2},
                                         {1, 3},
                                         {2, 3},
                                         {3, 3},
                                         {1, 4},
                                         {2, 4},
                                         {3, 4},
                                         {4, 1}}};
/// The human comes with eight units, and needs five of them, or all that are left, in the zone.
constexpr int startingUnits = 8;
constexpr int unitsNeeded = 5;

/// A unit that can make its way to the exit: no building, emplacement, bridge or mine.
bool canWalk(Units kind) {
    const std::string name = headless::nameOf(kind);
    return std::ranges::none_of(std::array{"_BUILDING_", "_EMPLACEMENT_", "_BRIDGE_", "_MINE_"},
                                [&](const char* part) { return name.find(part) != std::string::npos; });
}

/// Five of the human's units stand in the exit zone, or all that he has left when they are fewer, however
/// the others went. What he has left counts only units that can walk there: a building he holds is none. Only
/// his starting units count, and only while they have never been the enemy's: a unit made or taken on a zone
/// tile has not entered the zone, and the zone counts units as they enter.
Fact exitZoneHeld() {
    return {
        "five of the human's starting units stand in the exit zone, or all that he has left",
        [](const headless::Game& game) {
            int starting = 0;
            int inZone = 0;
            for (const headless::Piece& piece : game.board.everyUnit()) {
                if (piece.firstOwner != 0 || starting++ >= startingUnits) continue;
                if (piece.isGone || piece.owner != 0 || piece.hasBelongedTo(1) || piece.carrier != nullptr) {
                    continue;
                }
                if (std::ranges::count(exitZone, piece.tile) > 0) ++inZone;
            }
            const auto left = std::ranges::count_if(game.board.units(), [](const auto& entry) {
                return entry.second->owner == 0 && !entry.second->isBeingLost && canWalk(entry.second->kind);
            });
            return inZone >= unitsNeeded || (left > 0 && inZone == left);
        },
        {{.what = Aim::occupy, .owner = 0, .tile = {2, 2}}}};
}

/// So many mines that were the enemy's at some moment are gone: disarmed or set off, each takes one away. A
/// mine of the human's that the enemy has taken counts as his.
Fact minesTakenAway(int count) {
    return {std::to_string(count) + " of the enemy's mines are gone", [=](const headless::Game& game) {
                return std::ranges::count_if(game.board.everyUnit(), [](const headless::Piece& piece) {
                           return piece.kind == Units::N_MINE_LAND && piece.hasBelongedTo(1) && piece.isGone;
                       }) >= count;
            }};
}

/// It is the human's turn, by which the count of the exit's squad has been heard, however its last unit
/// went: the units standing in the zone then are the ones that the zone is tested with.
Fact humansTurn() {
    return {"it is the human's turn", [](const headless::Game& game) { return game.turns.player() == 0; }};
}

}  // namespace

MissionFacts Map_X3_1Facts() {
    // The squad that blocks the exit; the path is clear once each of its five units has been lost by the
    // enemy, destroyed, taken or lost aboard; one taken and taken back still counts.
    constexpr int exitGuards[] = {40, 41, 42, 43, 44};
    const Fact pathCleared =
        all({lostBy(1, exitGuards[0]), lostBy(1, exitGuards[1]), lostBy(1, exitGuards[2]),
             lostBy(1, exitGuards[3]), lostBy(1, exitGuards[4])});
    // A unit counts as in the exit zone from its entry until it steps onto the leave ring or is destroyed;
    // one that walks out another way still counts.
    const Fact zoneFilled = cannotSay(
        "five units (or all that are left) entered the exit zone and did not leave it over its ring");
    // A spy that becomes a rubber boat counts as a boat; escaped spies do not count.
    const Fact spyDestroyed =
        any({lostAtLeast(1, 1, Units::L_INFANTRY_SPY), lostAtLeast(1, 1, Units::L_SHIP_RUBBERBOAT)});
    return {
        // No board of a won game: what it takes beside the clear path, the goal list, the board cannot say,
        // and a defeat after the path is clear with the zone short is no victory undone. The path is held to
        // by the first objective, which the victory accomplishes.
        .victory = std::nullopt,
        // Lost when the player has nothing left but mines, whether the last unit was destroyed or taken.
        .defeat = hasNothingBut(0, {Units::N_MINE_LAND}),
        .objectives =
            {
                // The zone is only counted once the path is clear; the victory closes it.
                {.id = 1,
                 .accomplished = all({pathCleared, zoneFilled}),
                 .completes = all({pathCleared, exitZoneHeld(), humansTurn()}),
                 .closesWithTheVictory = true},
                {.id = 2, .accomplished = pathCleared, .completes = pathCleared},
                // A disarmed mine is taken away. No whole condition: the board does not tell a disarmed mine
                // from one that was set off.
                {.id = 3, .accomplished = minesTakenAway(3)},
                // Closed at the victory, when at least one spy was destroyed. No whole condition: the board
                // does not tell a destroyed spy from one that escaped off the map.
                {.id = 4, .accomplished = all({pathCleared, zoneFilled, spyDestroyed})},
            },
        .winner0 = std::nullopt,
        .winner1 = std::nullopt,
        // The briefing of the squad at the exit, while it still blocks the way; the open exit, while the zone
        // still waits for the player's units.
        .lines =
            {
                {"T_CAMP_X3_1_PRIMARY2_FLAVOR1", no(pathCleared)},
                {"T_CAMP_X3_1_PRIMARY2_FLAVOR2", no(pathCleared)},
                {"T_CAMP_X3_1_PRIMARY2_FLAVOR3", no(pathCleared)},
                {"T_CAMP_X3_1_PRIMARY2_FLAVOR4", no(exitZoneHeld())},
            },
    };
}

}  // namespace missions::tests
