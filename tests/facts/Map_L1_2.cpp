#include "facts/Facts.h"

#include <fmt/format.h>

#include <algorithm>

#include "headless/Names.h"

namespace missions::tests {
namespace {

/// At least that many units of that kind that the player did not start with have each been his at some
/// moment: each was taken over once at the least.
Fact takenAtLeast(int count, PlayerId player, Units kind) {
    return {fmt::format("{} or more {} have been taken by player {}", count, headless::nameOf(kind), player),
            [=](const headless::Game& game) {
                return std::ranges::count_if(game.board.everyUnit(), [&](const headless::Piece& unit) {
                           return unit.kind == kind && unit.firstOwner != player &&
                                  unit.hasBelongedTo(player);
                       }) >= count;
            }};
}

}  // namespace

MissionFacts Map_L1_2Facts() {
    constexpr int airfieldOwner = 1;
    // The two breaches, three barricades each; a barricade falls destroyed, burnt out or taken over, and has
    // fallen though the enemy man it again.
    const Fact leftBreachOpen = all({takenOut(60), takenOut(5), takenOut(2)});
    const Fact rightBreachOpen = all({takenOut(51), takenOut(87), takenOut(8)});
    // The ten defenders of the beach are the four beach squads.
    const Fact beachCleared = all({squadGone(1), squadGone(2), squadGone(3), squadGone(4)});
    // Any of the enemy's airfields, taken or destroyed; once taken it counts, though the enemy retake it.
    const Fact airfieldTaken = any({lostAtLeast(1, airfieldOwner, Units::X_BUILDING_AIRFIELD),
                                    takenOnceBy(0, Units::X_BUILDING_AIRFIELD)});

    return {
        .victory = all({beachCleared, any({leftBreachOpen, rightBreachOpen}), airfieldTaken}),
        // The carrier sunk; ships are not taken over.
        .defeat = lostAtLeast(1, 0, Units::L_SHIP_AC),
        .objectives =
            {
                {.id = 1, .accomplished = beachCleared, .completes = beachCleared},
                // A barricade that fell before the breaches were pointed out is still gone from the way.
                {.id = 2,
                 .accomplished = any({leftBreachOpen, rightBreachOpen}),
                 .completes = any({leftBreachOpen, rightBreachOpen})},
                {.id = 3,
                 .accomplished = all({leftBreachOpen, rightBreachOpen}),
                 .completes = all({leftBreachOpen, rightBreachOpen})},
                {.id = 4, .accomplished = airfieldTaken, .completes = airfieldTaken},
                // The same crates taken twice count twice, which the board cannot tell; two crates taken
                // once each it can.
                {.id = 5,
                 .accomplished = cannotSay("crates are counted as they are taken, the same crates twice too"),
                 .completes = takenAtLeast(2, 0, Units::N_BUILDING_CRATES)},
            },
        .winner0 = std::nullopt,
        .winner1 = std::nullopt,
    };
}

}  // namespace missions::tests
