#include "facts/Facts.h"

#include <algorithm>
#include <string>

#include "headless/Names.h"

namespace missions::tests {
namespace {

/// So many units that came in the enemy's squad have been lost by him once: gone, no longer his, or held by
/// the human, though they may have been taken back since.
Fact lostOnceFromSquad(int count, int squad) {
    return {std::to_string(count) + " units of squad " + std::to_string(squad) + " have been lost once",
            [=](const headless::Game& game) {
                int lost = 0;
                for (const headless::Piece& piece : game.board.everyUnit()) {
                    if (piece.firstOwner != 1 || piece.firstSquad != SquadId{squad}) continue;
                    if (piece.isGone || piece.owner != 1 || piece.isBeingLost || piece.isWrecked ||
                        piece.hasBelongedTo(0)) {
                        ++lost;
                    }
                }
                return lost >= count;
            },
            {{.what = Aim::destroy, .squad = squad}}};
}

/// No more than so many units of that kind have ever been on the board, whoever had them.
Fact everAtMost(int count, Units kind) {
    return {
        "no more than " + std::to_string(count) + " " + headless::nameOf(kind) + " have been on the board",
        [=](const headless::Game& game) {
            return std::ranges::count_if(game.board.everyUnit(), [&](const headless::Piece& piece) {
                       return piece.kind == kind;
                   }) <= count;
        }};
}

}  // namespace

MissionFacts Map_X3_2Facts() {
    // The counter-attack: seven units spawned into this squad once the centre bridge is repaired, a second
    // engineer is lost or the countdown runs out.
    constexpr int counterAttack = 15;
    // Each of its seven units has been destroyed, taken or lost aboard once; one taken back since still
    // counts.
    const Fact outpostHeld = all({squadGone(counterAttack), lostOnceFromSquad(7, counterAttack)});
    // Three radio trucks destroyed or captured, each of them once.
    const Fact radiosDone = lostAtLeast(3, 1, Units::L_TRUCK_RADIO);
    return {
        .victory = all({outpostHeld, radiosDone}),
        // Lost when the human's HQ is destroyed while his; one taken by the enemy and destroyed then is not.
        .defeat = std::nullopt,
        .objectives =
            {
                // Caught up with at the first repair step that brings the warning, or when the attack comes
                // first. No whole condition: the repair step that brings the warning is an act that the board
                // cannot say.
                {.id = 1,
                 .accomplished =
                     cannotSay("the enemy's engineer has made a repair step on the centre bridge, or the "
                               "counter-attack has come")},
                {.id = 2, .accomplished = radiosDone, .completes = radiosDone},
                {.id = 3, .accomplished = outpostHeld, .completes = outpostHeld},
                // The captured factory is the human's at that moment. Only a capture takes it: it cannot be
                // attacked.
                {.id = 4,
                 .accomplished = atLeast(1, 0, Units::N_BUILDING_TANKFACTORY),
                 .completes = takenOnceBy(0, Units::N_BUILDING_TANKFACTORY)},
                // Only a capture takes it. The count of three stops hearing captures; with no more than three
                // trucks, the first capture always comes before it stops.
                {.id = 5,
                 .accomplished = atLeast(1, 0, Units::L_TRUCK_RADIO),
                 .completes =
                     all({takenOnceBy(0, Units::L_TRUCK_RADIO), everAtMost(3, Units::L_TRUCK_RADIO)})},
            },
        .winner0 = std::nullopt,
        .winner1 = std::nullopt,
    };
}

}  // namespace missions::tests
