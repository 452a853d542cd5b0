#pragma once

#include <array>
#include <optional>
#include <vector>

#include "headless/Board.h"
#include "headless/Dispatcher.h"
#include "headless/Story.h"

namespace missions::headless {

/// Whose turn it is, what waits for a player's turn, and the computer's planning.
class Turns {
public:
    Turns(Dispatcher& callbacks, Board& units, Orders& squadOrders, Story& told)
        : dispatcher(callbacks), board(units), orders(squadOrders), story(told) {}

    int id() const { return turn; }
    int round() const { return turn / 2; }
    PlayerId player() const { return turn % 2; }
    /// The id of that player's next turn after the current one.
    int nextTurnOf(PlayerId other) const { return turn + (other == player() ? 2 : 1); }

    /// Makes the callbacks of the turn's start ready. Only the first turn has to be begun from outside.
    void begin();
    /// Fires turn-end, and makes the next turn's callbacks ready.
    void end();
    /// From inside a task: ends the turn once that task returns or waits.
    void endSoon();
    void runFor(PlayerId whom, const Binding& function);

    /// Fires AI calculation for the computer's next squad, if one is still to be planned for in this turn.
    bool planNextSquad();
    void disablePlanning() { isPlanningEnabled = false; }

private:
    TriggerFilter particulars() const { return {.player = player(), .turn = id(), .round = round()}; }

    Dispatcher& dispatcher;
    Board& board;
    Orders& orders;
    Story& story;

    int turn = 0;
    bool hasBegun = false;
    bool isEnding = false;
    std::array<std::vector<const Binding*>, 2> pending;

    bool isPlanningEnabled = true;
    /// The squad planned for last; none when there is nothing more to plan in this turn.
    std::optional<SquadId> planned;
};

}  // namespace missions::headless
