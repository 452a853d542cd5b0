/*
 * Carries out what can happen in a game: a method changes the board where needed and fires the
 * matching triggers, each time running callbacks until none is ready. Whether the board changes
 * before or after a trigger decides what callbacks see, so the order of the lines matters. The
 * descriptor, often built with asSubject, is what registrations are matched against; the further
 * arguments are what their callbacks receive.
 */
#include "headless/Events.h"

#include "headless/Errors.h"
#include "headless/Kinds.h"

namespace missions::headless {

// Movement and transport

void Events::enterTile(Piece& unit, Tile tile) {
    // Starts from the unit and then takes the tile entered, so registrations are matched against
    // that tile, which the callback also receives.
    TriggerFilter event = unit.asSubject();
    event.tile = tile;
    dispatcher.fire(TriggerKind::EnterTile, event, tile, unit.owner, unit.kind, unit.id);
}

void Events::move(Piece& unit, Tile tile) {
    Board::move(unit, tile);
    enterTile(unit, tile);
    // The callbacks of EnterTile have already run, and may have removed the unit or ended the
    // game; then UnitMoved is not fired.
    if (isStillThere(unit)) dispatcher.fire(TriggerKind::UnitMoved, unit.asSubject(), unit.handle());
}

void Events::load(Piece& transporter, Piece& unit) {
    // Checked before the board is touched, so a refused load changes nothing and fires nothing.
    if (transporter.isInside(unit)) throw BadRequest("a unit cannot be loaded into itself or its own cargo");
    Board::load(transporter, unit);
    dispatcher.fire(TriggerKind::UnitOccupied, unit.asSubject(), transporter.handle(), unit.handle());
}

// Fires in the reverse order of move: UnitUnloaded first, EnterTile second, with the unit moved on
// the board before either.
void Events::unload(Piece& transporter, Piece& unit, Tile tile) {
    Board::move(unit, tile);
    dispatcher.fire(TriggerKind::UnitUnloaded, unit.asSubject(), transporter.handle(), unit.handle());
    if (isStillThere(unit)) enterTile(unit, tile);
}

void Events::transform(Piece& unit, Units kind) {
    unit.kind = kind;
    dispatcher.fire(TriggerKind::Transformed, unit.asSubject());
}

// Combat

void Events::reportAttack(Piece& attacker, Piece* defender, const std::vector<Piece*>& victims) {
    // Describes one attack from several sides: the attacker, then each victim under the attacker's
    // player. Two victims make three descriptors, and a registration that matches two of them
    // still runs once, because they are announced together.
    std::vector<TriggerFilter> involved{attacker.asSubject()};
    std::vector<Unit> unitsHit;
    for (Piece* victim : victims) {
        involved.push_back(victim->asSubject(attacker.owner));
        unitsHit.push_back(victim->handle());
    }
    const Attack attack{attacker.handle(), defender == nullptr, handleOf(defender),
                        HostArray(std::move(unitsHit))};
    dispatcher.announce(TriggerKind::UnitHasAttacked, involved, attack);
    dispatcher.scheduler.runReady();
}

void Events::attack(Piece& attacker, Piece& defender) {
    reportAttack(attacker, &defender, {&defender});
    // Nothing here lowers the health. It is read after the callbacks have run, so a change they
    // make decides: at 0 the defender is destroyed, at 1 it is not.
    if (isStillThere(defender) && defender.health <= 0) destroy(defender);
}

void Events::areaAttack(Piece& attacker, const std::vector<Piece*>& victims) {
    reportAttack(attacker, nullptr, victims);
}

template <class... Arguments>
void Events::lose(Piece& unit, TriggerKind kind, PlayerId player, const Arguments&... arguments) {
    unit.isBeingLost = true;
    dispatcher.fire(kind, unit.asSubject(player), arguments...);
    unit.isBeingLost = false;
    // Asks for isGone alone, not whether the game has stopped, so the unit loses its owner even if
    // a callback ended the game.
    if (!unit.isGone) board.handOver(unit, nobody);
}

void Events::destroy(Piece& unit) {
    // A bridge stays on the board and concerns its own squad alone. Any other unit is removed
    // before its trigger fires, and this list is replaced by the squads that remove returns.
    std::vector<SquadId> squads{unit.squad};
    if (isBridge(unit.kind)) {
        unit.changeHealth(0);
        lose(unit, TriggerKind::UnitDestroyed, unit.owner, unit.handle());
    } else {
        squads = board.remove(unit);
        dispatcher.fire(TriggerKind::UnitDestroyed, unit.asSubject(), unit.handle());
    }
    for (const SquadId squad : squads) {
        // Asked anew for each squad after the earlier callbacks have run, so a squad that one of
        // them has refilled is not reported.
        if (squad == noSquad || !board.unitsOf(squad).empty()) continue;
        dispatcher.fire(TriggerKind::SquadDestroyed, {.squad = squad}, squad);
    }
}

void Events::capture(Piece& capturer, Piece& unit) {
    board.handOver(unit, capturer.owner);
    dispatcher.fire(TriggerKind::UnitCaptured, unit.asSubject(), capturer.handle(), unit.handle());
}

void Events::clear(Piece& flamethrower, Piece& bunker) {
    // The crew burns with it, and the game reports the emplacement alone.
    std::vector<Piece*> crew;
    for (const auto& [id, unit] : board.units()) {
        if (unit != &bunker && unit->isInside(bunker)) crew.push_back(unit);
    }
    for (Piece* burnt : crew) burnt->isBeingLost = true;
    lose(bunker, TriggerKind::BunkerCleared, bunker.owner, flamethrower.handle(), bunker.handle());
    // Whatever is still inside is then removed, so a crew member that a callback brought out
    // survives. The squads that remove returns are dropped, so no SquadDestroyed follows.
    for (Piece* burnt : crew) burnt->isBeingLost = false;
    while (Piece* burnt = bunker.firstCargo()) board.remove(*burnt);
}

void Events::sight(Piece& seer, Piece& unit) {
    dispatcher.fire(TriggerKind::UnitSighted, unit.asSubject(), seer.handle(), unit.handle());
}

void Events::laySmoke(Piece& unit, Tile tile) {
    board.laySmoke(tile, turns.nextTurnOf(unit.owner));
    TriggerFilter event = unit.asSubject();
    event.tile = tile;
    dispatcher.fire(TriggerKind::Smoke, event);
}

// Supplies, bridges and mines

void Events::supply(Piece& supplier, Piece& unit) {
    dispatcher.fire(TriggerKind::UnitSupplied, unit.asSubject(), supplier.handle(), unit.handle());
}

void Events::instantSupply(Piece& unit) {
    dispatcher.fire(TriggerKind::UnitInstantSupplied, unit.asSubject(), unit.handle());
}

void Events::repair(Piece& engineer, Piece& bridge, double health) {
    const bool wasWrecked = bridge.isWrecked;
    bridge.changeHealth(health);
    // Only a wreck that this repair brings back changes hands, hence the state read before the
    // health changes.
    if (wasWrecked && !bridge.isWrecked) bridge.passTo(engineer.owner);
    dispatcher.fire(TriggerKind::BridgeRepair, bridge.asSubject(engineer.owner), engineer.handle(),
                    bridge.handle());
}

void Events::detonate(Piece& engineer, Piece& bridge) {
    dispatcher.fire(TriggerKind::BridgeDetonate, bridge.asSubject(engineer.owner), engineer.handle(),
                    bridge.handle());
    if (isStillThere(bridge)) destroy(bridge);
}

void Events::detonateByScript(Piece& engineer, Piece& bridge) {
    bridge.changeHealth(0);
    lose(bridge, TriggerKind::BridgeDetonate, engineer.owner, engineer.handle(), bridge.handle());
}

void Events::detectMine(Piece& mine) {
    dispatcher.fire(TriggerKind::MineDetected, mine.asSubject(), mine.tile, mine.id);
}

void Events::tripMine(Piece& mine, Piece& victim) {
    board.remove(mine);
    dispatcher.fire(TriggerKind::MineTriggered, mine.asSubject(), mine.tile, victim.id, mine.id);
}

void Events::disarmMine(Piece& mine) {
    board.remove(mine);
    dispatcher.fire(TriggerKind::MineDisamed, mine.asSubject());
}

// What the current player makes and calls in

Piece& Events::build(UnitId id, Units kind, Tile tile) {
    Piece& unit = board.place(id, kind, turns.player(), tile);
    dispatcher.fire(TriggerKind::UnitCreated, unit.asSubject(), unit.handle());
    // Returned even if a callback has removed the unit, so purchase and callIn ask isStillThere
    // before firing their own trigger.
    return unit;
}

void Events::purchase(UnitId id, Units kind, Tile tile) {
    Piece& unit = build(id, kind, tile);
    if (isStillThere(unit)) dispatcher.fire(TriggerKind::UnitPurchased, unit.asSubject(), unit.handle());
}

void Events::callIn(TriggerKind how, GlobalAbility ability, UnitId id, Units kind, Tile tile) {
    Piece& unit = build(id, kind, tile);
    if (isStillThere(unit)) {
        dispatcher.fire(how, {.player = unit.owner, .ability = ability}, tile, tile, unit.handle());
    }
}

void Events::airstrike(GlobalAbility ability, Tile tile) {
    dispatcher.fire(TriggerKind::Airstrike, {.player = turns.player(), .tile = tile, .ability = ability});
}

void Events::radar(Tile tile, bool foundEnemies) {
    dispatcher.fire(TriggerKind::Radar, {.player = turns.player(), .ability = GlobalAbility::RADAR}, tile,
                    foundEnemies);
}

// The current player's input

void Events::select(Piece& unit) {
    dispatcher.fire(TriggerKind::UnitSelected, unit.asSubject(), unit.handle());
}

void Events::deselect(Piece& unit) { dispatcher.fire(TriggerKind::UnitDeselected, unit.asSubject()); }

void Events::selectTile(Tile tile) {
    dispatcher.fire(TriggerKind::TileSelected, {.player = turns.player(), .tile = tile});
}

void Events::deselectTile(Tile tile) {
    dispatcher.fire(TriggerKind::TileDeselected, {.player = turns.player(), .tile = tile});
}

TriggerFilter Events::buttonEvent(ButtonId button, const Piece* unit) const {
    TriggerFilter event = unit != nullptr ? unit->asSubject() : TriggerFilter{};
    // Replaces the unit's own player: a button pressed for another player's unit counts as the
    // current player's act.
    event.player = turns.player();
    event.button = button;
    return event;
}

void Events::press(ButtonId button, Piece* unit) {
    dispatcher.fire(TriggerKind::InteractionButtonSelected, buttonEvent(button, unit), button,
                    handleOf(unit));
}

void Events::release(ButtonId button, Piece* unit) {
    dispatcher.fire(TriggerKind::InteractionButtonDeselected, buttonEvent(button, unit));
}

void Events::moveCursor(Tile tile) {
    dispatcher.fire(TriggerKind::ControllerSelectedTile, {.tile = tile}, tile);
}

void Events::releasePadButton(ControllerButton button) {
    dispatcher.fire(TriggerKind::ControllerButtonReleased, {.padButton = button});
}

void Events::defenderAsks(TriggerKind what, SquadId squad, Piece& unit, Tile tile, int radius) {
    // The descriptor is empty; squad, unit, tile and radius travel as arguments only.
    dispatcher.fire(what, {}, squad, unit.id, tile, radius);
}

}  // namespace missions::headless
