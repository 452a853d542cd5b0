#include "facts/Facts.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "headless/Names.h"

namespace missions::tests {
namespace {

/// The enemy has lost a unit once: it is gone, no longer his, or the human has held it, though it may have
/// been taken back since. An emplacement that is his again may have been burnt out once, which the board does
/// not keep, so it may count.
bool isLostOnceByTheEnemy(const headless::Piece& piece) {
    return piece.firstOwner == 1 &&
           (piece.isGone || piece.owner != 1 || piece.isBeingLost || piece.isWrecked ||
            piece.hasBelongedTo(0) || headless::nameOf(piece.kind).find("EMPLACEMENT") != std::string::npos);
}

/// So many units that came in those squads of the enemy's have been lost by him once.
Fact lostOnceFromSquads(int count, std::initializer_list<int> squads) {
    const std::vector<int> counted(squads);
    return {std::to_string(count) + " units of the squads from " + std::to_string(counted.front()) +
                " have been lost once",
            [=](const headless::Game& game) {
                const auto lost =
                    std::ranges::count_if(game.board.everyUnit(), [&](const headless::Piece& piece) {
                        return std::ranges::count(counted, piece.firstSquad.value) > 0 &&
                               isLostOnceByTheEnemy(piece);
                    });
                return lost >= count;
            },
            {{.what = Aim::destroy, .squad = counted.front()}}};
}

/// So many units of that kind have been lost by the enemy once.
Fact lostOnceOfKind(int count, Units kind) {
    return {std::to_string(count) + " units of one kind have been lost once",
            [=](const headless::Game& game) {
                const auto lost =
                    std::ranges::count_if(game.board.everyUnit(), [&](const headless::Piece& piece) {
                        return piece.kind == kind && isLostOnceByTheEnemy(piece);
                    });
                return lost >= count;
            },
            {{.what = Aim::destroy, .owner = 1, .kind = kind}}};
}

}  // namespace

MissionFacts Map_X4_2Facts() {
    // The five spy cars; they cannot be captured, only destroyed.
    constexpr int spyCars[] = {2, 3, 4, 5, 6};
    const Fact spyCarsDestroyed =
        all({gone(spyCars[0]), gone(spyCars[1]), gone(spyCars[2]), gone(spyCars[3]), gone(spyCars[4])});
    // A roadblock falls at the sixth loss of its squads, however the units go: destroyed, taken, burnt out of
    // their bunkers or lost aboard; one taken back later still counts.
    const Fact roadblocksCleared =
        all({lostOnceFromSquads(6, {3, 11, 12, 41}), lostOnceFromSquads(6, {4, 13, 14, 42})});
    return {
        .victory = all({spyCarsDestroyed, roadblocksCleared}),
        // The mission cannot be lost.
        .defeat = std::nullopt,
        .objectives =
            {
                {.id = 1, .accomplished = spyCarsDestroyed},
                {.id = 2, .accomplished = roadblocksCleared},
                // Any howitzer of the enemy counts, not only the four placed ones, destroyed or taken.
                {.id = 3, .accomplished = lostOnceOfKind(4, Units::L_ARTILLERY_HOWITZER)},
                {.id = 4, .accomplished = cannotSay("three spy cars detected by radar")},
                // Taken by the human or destroyed while the enemy holds it.
                {.id = 5,
                 .accomplished = any({atLeast(1, 0, Units::N_BUILDING_TANKFACTORY),
                                      lostAtLeast(1, 1, Units::N_BUILDING_TANKFACTORY)})},
            },
        .winner0 = std::nullopt,
        .winner1 = std::nullopt,
    };
}

}  // namespace missions::tests
