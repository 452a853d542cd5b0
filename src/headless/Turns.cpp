/*
 * Leads the game from turn to turn on a single counter, from which round and player follow: turn 5
 * is round 2, player 1. `end` closes a turn, advances the counter and calls `begin` for the next,
 * which also sets where the computer's planning starts.
 */
#include "headless/Turns.h"

#include <utility>

namespace missions::headless {
namespace {

constexpr PlayerId computer = 1;

}  // namespace

void Turns::begin() {
    if (dispatcher.scheduler.isStopped()) return;
    // The first turn is told before the intro, which begins ahead of it.
    if (std::exchange(hasBegun, true)) story.turnBegins(round(), player());
    board.refill(player());
    planned = player() == computer ? std::optional(SquadId{0}) : std::nullopt;

    dispatcher.announce(TriggerKind::TurnStart, std::array{particulars()}, player(), id(), round());
    // The list is emptied as it is taken, so each request serves one turn only.
    for (const Binding* function : std::exchange(pending[static_cast<std::size_t>(player())], {})) {
        dispatcher.request(*function);
    }
}

void Turns::end() {
    // While this is set, `endSoon` ignores requests, so a turn-end callback cannot end the
    // following turn as well.
    isEnding = true;
    dispatcher.fire(TriggerKind::TurnEnd, particulars(), player(), id(), round());
    isEnding = false;
    board.clearSmokeOf(turn++);
    begin();
}

void Turns::endSoon() {
    if (!isEnding) dispatcher.scheduler.afterThisTask([this] { end(); });
}

void Turns::runFor(PlayerId whom, const Binding& function) {
    // Before the first turn begins, even the current player's functions are kept for `begin`. The
    // binding is held by pointer and must live until then; a player other than 0 or 1 makes `at`
    // throw.
    if (hasBegun && whom == player()) {
        dispatcher.request(function);
    } else {
        pending.at(static_cast<std::size_t>(whom)).push_back(&function);
    }
}

bool Turns::planNextSquad() {
    if (!planned || !isPlanningEnabled || dispatcher.scheduler.isStopped()) return false;
    planned = board.squadAfter(*planned, computer);
    if (!planned) return false;

    // A copy, because callbacks may end the turn and reset `planned`, while `endPlanning` needs
    // the squad that `beginPlanning` got.
    const SquadId squad = *planned;
    orders.beginPlanning(squad);
    dispatcher.fire(TriggerKind::AiCalculation, {}, squad);
    orders.endPlanning(squad);
    return true;
}

}  // namespace missions::headless
