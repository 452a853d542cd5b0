#pragma once

#include <optional>
#include <vector>

#include "headless/Board.h"
#include "headless/Dispatcher.h"
#include "headless/Turns.h"

namespace missions::headless {

/// What can happen in a game. Each changes the board and fires its events, one after the other and each once
/// nothing is ready. They are called from outside every task, and ask nothing of the game's rules.
class Events {
public:
    Events(Dispatcher& callbacks, Board& units, const Turns& turnOrder)
        : dispatcher(callbacks), board(units), turns(turnOrder) {}

    // Movement and transport

    void move(Piece& unit, Tile tile);
    void load(Piece& transporter, Piece& unit);
    void unload(Piece& transporter, Piece& unit, Tile tile);
    void transform(Piece& unit, Units kind);

    // Combat

    /// The defender is destroyed if its health is 0 or less after the attack has been reported.
    void attack(Piece& attacker, Piece& defender);
    void areaAttack(Piece& attacker, const std::vector<Piece*>& victims);
    void destroy(Piece& unit);
    void capture(Piece& capturer, Piece& unit);
    void clear(Piece& flamethrower, Piece& bunker);
    void sight(Piece& seer, Piece& unit);
    void laySmoke(Piece& unit, Tile tile);

    // Supplies, bridges and mines

    void supply(Piece& supplier, Piece& unit);
    void instantSupply(Piece& unit);
    void repair(Piece& engineer, Piece& bridge, double health);
    /// Reports the detonation, then the bridge's destruction.
    void detonate(Piece& engineer, Piece& bridge);
    /// Destroys the bridge, and reports the detonation only.
    void detonateByScript(Piece& engineer, Piece& bridge);
    void detectMine(Piece& mine);
    void tripMine(Piece& mine, Piece& victim);
    void disarmMine(Piece& mine);

    // What the current player makes and calls in

    Piece& build(UnitId id, Units kind, Tile tile);
    void purchase(UnitId id, Units kind, Tile tile);
    /// `how` is DropUnit or SpawnUnit.
    void callIn(TriggerKind how, GlobalAbility ability, UnitId id, Units kind, Tile tile);
    void airstrike(GlobalAbility ability, Tile tile);
    void radar(Tile tile, bool foundEnemies);

    // The current player's input

    void select(Piece& unit);
    void deselect(Piece& unit);
    void selectTile(Tile tile);
    void deselectTile(Tile tile);
    void press(ButtonId button, Piece* unit);
    void release(ButtonId button, Piece* unit);
    void moveCursor(Tile tile);
    void releasePadButton(ControllerButton button);

    /// `what` is OrderDefendSupport or OrderDefendRetreat.
    void defenderAsks(TriggerKind what, SquadId squad, Piece& unit, Tile tile, int radius);

private:
    /// Whether the unit's later events are still to happen.
    bool isStillThere(const Piece& unit) const { return !unit.isGone && !dispatcher.scheduler.isStopped(); }
    void enterTile(Piece& unit, Tile tile);
    void reportAttack(Piece& attacker, Piece* defender, const std::vector<Piece*>& victims);
    /// Reports the loss of a unit that stays on the board, and then takes it from its owner.
    template <class... Arguments>
    void lose(Piece& unit, TriggerKind kind, PlayerId player, const Arguments&... arguments);
    TriggerFilter buttonEvent(ButtonId button, const Piece* unit) const;

    Dispatcher& dispatcher;
    Board& board;
    const Turns& turns;
};

}  // namespace missions::headless
