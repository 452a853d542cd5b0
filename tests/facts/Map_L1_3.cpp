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
/// his own from the start, taken out, and those he came by later, gone from him.
Fact lostByTheComputerAtLeast(int count, Units kind) {
    return {fmt::format("{} or more {} of the computer's have been taken out", count, headless::nameOf(kind)),
            [=](const headless::Game& game) {
                return std::ranges::count_if(game.board.everyUnit(), [&](const headless::Piece& piece) {
                           if (piece.kind != kind || !piece.hasBelongedTo(1)) return false;
                           if (piece.isGone || isGoingDown(piece) || piece.owner != 1) return true;
                           // His own, taken out once: taken over, though he took it back, or burnt out.
                           return piece.firstOwner == 1 &&
                                  (piece.hasBelongedTo(0) || isTakenOut(game, piece.id.value));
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

    return {
        .victory = all({heldOnceBy(0, enemyHQ), outpostTaken, riverCleared}),
        // The carrier sunk, ships are not taken over; or the HQ that was to be taken destroyed instead.
        .defeat = any({lostAtLeast(1, 0, Units::L_SHIP_AC), destroyedWhileOwnedBy(1, enemyHQ)}),
        .objectives =
            {
                // Taken, never destroyed: its fall loses the mission.
                {.id = 1, .accomplished = heldOnceBy(0, enemyHQ), .completes = heldOnceBy(0, enemyHQ)},
                {.id = 2, .accomplished = outpostTaken, .completes = outpostTaken},
                // An emplacement that fell before the river was pointed out is gone all the same.
                {.id = 3, .accomplished = riverCleared, .completes = riverCleared},
                // Destroyed, taken over, burnt out or lost aboard: whichever way it goes, a gun fires no
                // more. Every gun of the computer's counts, also one that he took or built.
                {.id = 4,
                 .accomplished = lostByTheComputerAtLeast(8, Units::X_ARTILLERY_AA),
                 .completes = lostByTheComputerAtLeast(8, Units::X_ARTILLERY_AA)},
                {.id = 5, .accomplished = cannotSay("a paratrooper drop is counted as it lands")},
            },
        .winner0 = std::nullopt,
        .winner1 = std::nullopt,
    };
}

}  // namespace missions::tests
