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
    const Fact oneBreachOpen = any({leftBreachOpen, rightBreachOpen});
    const Fact bothBreachesOpen = all({leftBreachOpen, rightBreachOpen});
    // The ten defenders of the beach are the four beach squads.
    const Fact beachCleared = all({squadGone(1), squadGone(2), squadGone(3), squadGone(4)});
    // Any of the enemy's airfields, taken or destroyed; once taken it counts, though the enemy retake it.
    const Fact airfieldTaken = any({lostAtLeast(1, airfieldOwner, Units::X_BUILDING_AIRFIELD),
                                    takenOnceBy(0, Units::X_BUILDING_AIRFIELD)});

    return {
        .victory = all({beachCleared, oneBreachOpen, airfieldTaken}),
        // The carrier sunk; ships are not taken over.
        .defeat = lostAtLeast(1, 0, Units::L_SHIP_AC),
        .objectives =
            {
                // The three primaries are what the victory needs, so none of them is left under way in a won
                // game.
                {.id = 1,
                 .accomplished = beachCleared,
                 .completes = beachCleared,
                 .mostProgress = 10,
                 .closesWithTheVictory = true},
                // A barricade that fell before the breaches were pointed out is still gone from the way.
                {.id = 2,
                 .accomplished = oneBreachOpen,
                 .completes = oneBreachOpen,
                 .closesWithTheVictory = true},
                {.id = 3, .accomplished = bothBreachesOpen, .completes = bothBreachesOpen},
                {.id = 4,
                 .accomplished = airfieldTaken,
                 .completes = airfieldTaken,
                 .closesWithTheVictory = true},
                // The same crates taken twice count twice, which the board cannot tell; two crates taken
                // once each it can.
                {.id = 5,
                 .accomplished = cannotSay("crates are counted as they are taken, the same crates twice too"),
                 .completes = takenAtLeast(2, 0, Units::N_BUILDING_CRATES),
                 .mostProgress = 2},
            },
        .winner0 = std::nullopt,
        .winner1 = std::nullopt,
        // The counters, the pointing out of the breaches, and the call to break the second one.
        .lines =
            {
                {.text = "T_CAMP_L1_2_PRIMARY1_COUNTER", .stillToDo = no(beachCleared)},
                {.text = "T_CAMP_L1_2_PRIMARY2_COUNTER", .stillToDo = no(oneBreachOpen)},
                {.text = "T_CAMP_L1_2_PRIMARY2_FLAVOR4", .stillToDo = no(oneBreachOpen)},
                {.text = "T_CAMP_L1_2_PRIMARY2_FLAVOR5", .stillToDo = no(oneBreachOpen)},
                {.text = "T_CAMP_L1_2_SECONDARY2_FLAVOR1", .stillToDo = no(bothBreachesOpen)},
            },
    };
}

}  // namespace missions::tests
