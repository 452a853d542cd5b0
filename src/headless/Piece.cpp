/*
 * Keeps one unit's state and applies the changes that scripts and the host ask for. Script setters
 * record themselves first and then change the piece unless it is gone, since a script may still
 * hold its handle; changeHealth and passTo, which the host calls directly, record nothing. Health
 * set by a script also goes through changeHealth, which keeps the cap and a bridge's wrecked state
 * in step.
 */
#include "headless/Piece.h"

#include <algorithm>

#include "headless/Kinds.h"

namespace missions::headless {
namespace {

double startHealthOf(Units kind) {
    // Other units start at 100 but may later be raised as far as the 1200 of fullHealth.
    return isBridge(kind) || isBuilding(kind) || kind == Units::X_ARTILLERY_GUSTAF ? fullHealth : 100;
}

}  // namespace

Piece::Piece(Trace& log, UnitId unitId, Units unitKind, PlayerId player, Tile at, SquadId inSquad)
    : id(unitId),
      kind(unitKind),
      owner(player),
      firstOwner(player),
      tile(at),
      squad(inSquad),
      firstSquad(inSquad),
      health(startHealthOf(kind)),
      trace(log) {
    passTo(player);
}

void Piece::passTo(PlayerId player) {
    owner = player;
    // Only players 0 and 1 have a place in owners; for any other the owner changes but is not
    // remembered.
    if (player == 0 || player == 1) owners[static_cast<std::size_t>(player)] = true;
}

bool Piece::hasBelongedTo(PlayerId player) const {
    return (player == 0 || player == 1) && owners[static_cast<std::size_t>(player)];
}

bool Piece::isInside(const Piece& other) const {
    // Starts at the piece itself, so a piece counts as inside itself.
    for (const Piece* piece = this; piece != nullptr; piece = piece->carrier) {
        if (piece == &other) return true;
    }
    return false;
}

Piece* Piece::cargoAt(int slot) const {
    return slot >= 0 && slot < std::ssize(slots) ? slots[static_cast<std::size_t>(slot)] : nullptr;
}

Piece* Piece::firstCargo() const {
    const auto taken = std::ranges::find_if(slots, [](const Piece* cargo) { return cargo != nullptr; });
    return taken == slots.end() ? nullptr : *taken;
}

void Piece::changeHealth(double to) {
    health = std::min(to, fullHealth);
    // A wrecked bridge raised from 0 to 300 stays wrecked, and 1200 clears it. One that merely
    // drops to 300 does not become wrecked.
    if (isBridge(kind)) isWrecked = health <= 0 || (isWrecked && health < fullHealth);
}

std::optional<Unit> Piece::getLoadedUnitAt(int slot) const { return handleOf(cargoAt(slot)); }

std::optional<Unit> Piece::getTransporterUnit() const { return handleOf(carrier); }

template <class Value>
void Piece::set(std::string_view operation, Value& setting, Value to) {
    trace.record(operation, id, to);
    if (!isGone) setting = to;
}

void Piece::setHealth(double to) {
    trace.record(__func__, id, to);
    if (!isGone) changeHealth(to);
}

void Piece::setIsAttackable(bool attackable) { set(__func__, isAttackable, attackable); }

void Piece::setCanBeCaptured(bool capturable) { set(__func__, canBeCaptured, capturable); }

void Piece::setActionPoints(double points) { set(__func__, actionPoints, points); }

void Piece::setSupplyLoad(double load) { set(__func__, supplyLoad, load); }

void Piece::setAttacksPerTurn(int attacks) { set(__func__, attacksPerTurn, attacks); }

// Without combat rules these change nothing that a script can see.

void Piece::setMaxPlaneTurns(int turns) { trace.record(__func__, id, turns); }

void Piece::setPlaneTurns(int turns) { trace.record(__func__, id, turns); }

void Piece::setAmmo(int ammo) { trace.record(__func__, id, ammo); }

void Piece::setAllowCounterAttack(bool allowed) { trace.record(__func__, id, allowed); }

}  // namespace missions::headless
