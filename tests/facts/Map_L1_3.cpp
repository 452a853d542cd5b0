#include "facts/Facts.h"

#include <fmt/format.h>

#include <algorithm>

#include "headless/Names.h"

namespace missions::tests {
namespace {

/// Destroyed, captured or burnt out, all of which take a gun out of its squad for good: the enemy may man a
/// burnt-out bunker again, or take a gun back, but it has been taken out once.
bool isTakenOut(const headless::Game& game, int unit) {
    const headless::Piece* piece = game.board.find(UnitId{unit});
    return piece == nullptr || piece->isBeingLost || piece->owner != piece->firstOwner ||
           piece->squad != piece->firstSquad;
}

Fact takenOut(int unit) {
    return {fmt::format("unit {} has been taken out", unit),
            [=](const headless::Game& game) { return isTakenOut(game, unit); },
            {{.what = Aim::destroy, .unit = unit}}};
}

Fact takenOutAtLeast(int count, Units kind) {
    return {fmt::format("{} or more {} of the computer's have been taken out", count, headless::nameOf(kind)),
            [=](const headless::Game& game) {
                return std::ranges::count_if(game.board.everyUnit(), [&](const headless::Piece& piece) {
                           return piece.firstOwner == 1 && piece.kind == kind &&
                                  isTakenOut(game, piece.id.value);
                       }) >= count;
            },
            {{.what = Aim::destroy, .owner = 1, .kind = kind}}};
}

/// The player has had the building, though the enemy may have taken it back since.
Fact takenOnce(int unit) {
    return {fmt::format("player 0 has once had unit {}", unit),
            [=](const headless::Game& game) {
                return std::ranges::any_of(game.board.everyUnit(), [&](const headless::Piece& piece) {
                    return piece.id == UnitId{unit} && piece.hasBelongedTo(0);
                });
            },
            {{.what = Aim::capture, .unit = unit}}};
}

}  // namespace

MissionFacts Map_L1_3Facts() {
    constexpr int enemyHQ = 1;
    constexpr int outpost = 7;
    // The five emplacements along the river, each destroyed, burnt out or taken over.
    const Fact riverCleared = all({takenOut(65), takenOut(14), takenOut(51), takenOut(62), takenOut(67)});
    // Captured or destroyed.
    const Fact outpostTaken = any({takenOnce(outpost), gone(outpost)});

    return {
        .victory = all({takenOnce(enemyHQ), outpostTaken, riverCleared}),
        // The carrier sunk, ships are not taken over; or the HQ that was to be taken destroyed instead.
        .defeat = any({lostAtLeast(1, 0, Units::L_SHIP_AC), destroyedWhileOwnedBy(1, enemyHQ)}),
        .objectives =
            {
                {.id = 1, .accomplished = takenOnce(enemyHQ)},
                {.id = 2, .accomplished = outpostTaken},
                {.id = 3, .accomplished = riverCleared},
                {.id = 4, .accomplished = takenOutAtLeast(8, Units::X_ARTILLERY_AA)},
                {.id = 5, .accomplished = cannotSay("a paratrooper drop is counted as it lands")},
            },
        .winner0 = std::nullopt,
        .winner1 = std::nullopt,
    };
}

}  // namespace missions::tests
