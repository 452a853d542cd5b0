#include "facts/Facts.h"

#include <fmt/format.h>

#include <algorithm>

#include "headless/Names.h"

namespace missions::tests {
namespace {

/// Whether the unit goes down now with what it is aboard, at any depth: the crew of an emplacement that is
/// being burnt out.
bool isGoingDown(const headless::Piece& unit) {
    for (const headless::Piece* at = &unit; at != nullptr; at = at->carrier) {
        if (at->isBeingLost) return true;
    }
    return false;
}

/// At least that many units of that kind have left the computer's hands, whichever way, each counted once:
/// his own from the start, taken out once though he took them back, and those he took from the player, lost
/// while in his hands. One that the player takes back was the player's, and is no loss of his.
Fact lostByTheComputerAtLeast(int count, Units kind) {
    return {fmt::format("{} or more {} of the computer's have been taken out", count, headless::nameOf(kind)),
            [=](const headless::Game& game) {
                return std::ranges::count_if(game.board.everyUnit(), [&](const headless::Piece& piece) {
                           if (piece.kind != kind || !piece.hasBelongedTo(1)) return false;
                           const bool isGoneNow = piece.isGone || isGoingDown(piece);
                           if (piece.firstOwner != 1) return isGoneNow && piece.owner == 1;
                           return isGoneNow || piece.owner != 1 || piece.hasBelongedTo(0) ||
                                  isTakenOut(game, piece.id.value);
                       }) >= count;
            },
            {{.what = Aim::destroy, .owner = 1, .kind = kind}}};
}

}  // namespace

MissionFacts Map_L1_3Facts() {
    constexpr int enemyHQ = 1;
    constexpr int outpost = 7;
    // The five emplacements along the river, each destroyed, burnt out or taken over.
    const Fact riverCleared = all({takenOut(65), takenOut(14), takenOut(51), takenOut(62), takenOut(67)});
    // Captured or destroyed.
    const Fact outpostTaken = any({heldOnceBy(0, outpost), gone(outpost)});
    const Fact gunsDown = lostByTheComputerAtLeast(8, Units::X_ARTILLERY_AA);

    return {
        .victory = all({heldOnceBy(0, enemyHQ), outpostTaken, riverCleared}),
        // The carrier sunk, ships are not taken over; or the HQ that was to be taken destroyed instead.
        .defeat = any({lostAtLeast(1, 0, Units::L_SHIP_AC), destroyedWhileOwnedBy(1, enemyHQ)}),
        .objectives =
            {
                // Taken, never destroyed: its fall loses the mission. The three primaries are what the
                // victory needs, so none of them is left under way in a won game.
                {.id = 1,
                 .accomplished = heldOnceBy(0, enemyHQ),
                 .completes = heldOnceBy(0, enemyHQ),
                 .closesWithTheVictory = true},
                {.id = 2,
                 .accomplished = outpostTaken,
                 .completes = outpostTaken,
                 .closesWithTheVictory = true},
                // An emplacement that fell before the river was pointed out is gone all the same.
                {.id = 3,
                 .accomplished = riverCleared,
                 .completes = riverCleared,
                 .mostProgress = 5,
                 .closesWithTheVictory = true},
                // Destroyed, taken over, burnt out or lost aboard: whichever way it goes, a gun fires no
                // more.
                {.id = 4, .accomplished = gunsDown, .completes = gunsDown, .mostProgress = 8},
                {.id = 5, .accomplished = cannotSay("a paratrooper drop is counted as it lands")},
            },
        .winner0 = std::nullopt,
        .winner1 = std::nullopt,
        .lines =
            {
                {.text = "T_CAMP_L1_3_PRIMARY3_COUNTER", .stillToDo = no(riverCleared)},
                {.text = "T_CAMP_L1_3_SECONDARY1_COUNTER", .stillToDo = no(gunsDown)},
            },
    };
}

}  // namespace missions::tests
