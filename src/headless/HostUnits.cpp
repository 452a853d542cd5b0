// The host's operations on units and squads.
#include "headless/Host.h"
#include "headless/Kinds.h"

namespace missions::headless {
namespace {

// Scripted actions that go through act take effect this much game time after the order.
constexpr double actionSeconds = 1;
// A quarter of fullHealth, so four repairs make up the 1200 that a bridge at 0 lacks.
constexpr double healthPerRepair = 300;

}  // namespace

// Finding units

std::optional<Unit> Host::getUnitById(UnitId id) { return handleOf(game.board.find(id)); }

std::optional<Unit> Host::getUnitAt(Tile tile) { return handleOf(game.board.at(tile)); }

HostArray<Unit> Host::getSquadUnits(SquadId squad) {
    std::vector<Unit> units;
    for (Piece* unit : game.board.unitsOf(squad)) units.push_back(unit->handle());
    return HostArray(std::move(units));
}

UnitId Host::getUnitIdFromTransporterByIndex(UnitId transporter, int slot) const {
    const Piece* carrier = game.board.find(transporter);
    // An unknown transporter, a slot out of range and an empty slot all end as noUnit.
    const Piece* cargo = carrier != nullptr ? carrier->cargoAt(slot) : nullptr;
    return cargo != nullptr ? cargo->id : noUnit;
}

bool Host::noUnitsLeftExt(PlayerId player, std::span<const Units> ignored) const {
    return game.board.hasNothingBut(player, ignored);
}

bool Host::hasSmoke(Tile tile) const { return game.board.hasSmoke(tile); }

// Making, changing and removing units

Piece& Host::spawn(PlayerId player, Units kind, Tile tile, SquadId squad) {
    // Looked up before the new piece is created, so that the search cannot come upon that piece
    // itself. Kinds that are not ground units skip the search and are not loaded.
    Piece* transport = isGroundUnit(kind) ? game.board.transportAt(tile, player) : nullptr;
    Piece& unit = game.board.create(kind, player, tile, squad);
    if (transport != nullptr) Board::load(*transport, unit);
    return unit;
}

Unit Host::spawnUnit(PlayerId player, Units kind, Tile tile, SquadId squad) {
    game.trace.record(__func__, player, kind, tile, squad);
    return spawn(player, kind, tile, squad).handle();
}

void Host::spawnUnits(PlayerId player, Units kind, Tile tile, SquadId squad, int count) {
    game.trace.record(__func__, player, kind, tile, squad, count);
    // Calls spawn and not spawnUnit, so the trace gets a single entry. A count of 0 or less makes
    // nothing.
    for (int i = 0; i < count; ++i) spawn(player, kind, tile, squad);
}

Unit Host::spawnUnitWithTransporter(PlayerId player, Units transporter, Units cargo, Tile tile,
                                    SquadId squad) {
    game.trace.record(__func__, player, transporter, cargo, tile, squad);
    Piece& carrier = game.board.create(transporter, player, tile, squad);
    // The cargo goes straight into the carrier made above, without spawn's search for a transport
    // on the tile. The script gets the carrier's handle.
    Board::load(carrier, game.board.create(cargo, player, tile, squad));
    return carrier.handle();
}

void Host::runAbility(PlayerId player, Units kind, UnitId id, GlobalAbility ability, Tile tile,
                      SquadId squad) {
    game.trace.record(__func__, player, kind, id, ability, tile, squad);
    if (kind != noTemplate) game.board.create(kind, player, tile, squad);
}

void Host::removeUnitEx(UnitId id, bool flag) {
    game.trace.record(__func__, id, flag);
    if (Piece* unit = game.board.find(id)) game.board.remove(*unit);
}

void Host::setInstantDestroyed(UnitId id, bool destroyed) {
    game.trace.record(__func__, id, destroyed);
    Piece* unit = game.board.find(id);
    // Passing false restores nothing, and units other than bridges are left as they are.
    if (unit == nullptr || !destroyed || !isBridge(unit->kind)) return;
    // Health 0 marks the bridge as wrecked. It is then handed to nobody rather than removed from
    // the board.
    unit->changeHealth(0);
    game.board.handOver(*unit, nobody);
}

void Host::fortifyUnit(UnitId id, bool fortified) { game.trace.record(__func__, id, fortified); }

void Host::camouflageUnit(UnitId id) { game.trace.record(__func__, id); }

void Host::rotateUnit(UnitId id, FaceDirection direction) { game.trace.record(__func__, id, direction); }

void Host::enableComponent(UnitId id, ComponentType type, int index) {
    game.trace.record(__func__, id, type, index);
}

void Host::disableComponent(UnitId id, ComponentType type, int index) {
    game.trace.record(__func__, id, type, index);
}

void Host::addReinforcementsToBase(UnitId base, Units kind) { game.trace.record(__func__, base, kind); }

void Host::removeReinforcementsFromBase(UnitId base, Units kind) { game.trace.record(__func__, base, kind); }

// Scripted actions

void Host::act(UnitId id, Wait wait, std::function<void(Piece&)> effect) {
    scheduler().schedule(actionSeconds, wait, [this, id, takeEffect = std::move(effect)] {
        // The unit is looked up by id when the action falls due, because it may have gone in the
        // meantime. Then the effect is dropped, yet a caller that waits goes on all the same.
        if (Piece* unit = game.board.find(id)) takeEffect(*unit);
    });
}

void Host::act(UnitId id, UnitId other, Wait wait, std::function<void(Piece&, Piece&)> effect) {
    // Built on the one-unit form: the second unit is also looked up only when the action is due,
    // and the effect runs only if both are found.
    act(id, wait, [this, other, takeEffect = std::move(effect)](Piece& unit) {
        if (Piece* second = game.board.find(other)) takeEffect(unit, *second);
    });
}

void Host::moveUnitEx(UnitId id, Tile tile, Wait wait) {
    game.trace.record(__func__, id, tile, wait);
    act(id, wait, [this, tile](Piece& unit) { game.events.move(unit, tile); });
}

void Host::attackUnitEx(UnitId attacker, UnitId target, Wait wait) {
    game.trace.record(__func__, attacker, target, wait);
    act(attacker, target, wait, [this](Piece& unit, Piece& defender) {
        // An attack costs the defender 1 health whatever the two kinds, say from 100 to 99. It is
        // taken off first, so that whatever the event sets off sees the new health.
        defender.changeHealth(defender.health - 1);
        game.events.attack(unit, defender);
    });
}

void Host::attackUnitAOE(UnitId attacker, Tile tile) { game.trace.record(__func__, attacker, tile); }

void Host::captureUnitEx(UnitId id, UnitId target, Wait wait) {
    game.trace.record(__func__, id, target, wait);
    act(id, target, wait, std::bind_front(&Events::capture, &game.events));
}

void Host::captureUnit(UnitId id, UnitId target, std::string_view tag) {
    game.trace.record(__func__, id, target, tag);
    act(id, target, Wait::no, std::bind_front(&Events::capture, &game.events));
}

void Host::loadUnitIntoTransporterEx(UnitId transporter, UnitId id, Wait wait) {
    game.trace.record(__func__, transporter, id, wait);
    act(transporter, id, wait, [this](Piece& carrier, Piece& unit) {
        // Refuses a load that would close a ring, which isInside would then follow for ever: with
        // a truck aboard a plane, the plane cannot go into the truck. A unit cannot be loaded into
        // itself either, as isInside counts the piece itself.
        if (!carrier.isInside(unit)) game.events.load(carrier, unit);
    });
}

void Host::unloadUnitFromTransporterEx(UnitId transporter, UnitId cargo, Tile tile, Wait wait) {
    game.trace.record(__func__, transporter, cargo, tile, wait);
    act(transporter, cargo, wait, [this, tile](Piece& carrier, Piece& unit) {
        // Checked when the action is due, and only for direct cargo: infantry in a truck in a
        // plane cannot be unloaded from the plane.
        if (unit.carrier == &carrier) game.events.unload(carrier, unit, tile);
    });
}

void Host::supplyUnitEx(UnitId supplier, UnitId target, Wait wait) {
    game.trace.record(__func__, supplier, target, wait);
    act(supplier, target, wait, [this](Piece& giver, Piece& taker) {
        taker.supplyLoad += giver.supplyLoad;
        game.events.supply(giver, taker);
    });
}

void Host::repairBridge(UnitId engineer, UnitId bridge, Wait wait) {
    game.trace.record(__func__, engineer, bridge, wait);
    act(engineer, bridge, wait, [this](Piece& unit, Piece& repaired) {
        // The event gets the health to reach, not the gain: a bridge at 600 passes 900.
        game.events.repair(unit, repaired, repaired.health + healthPerRepair);
    });
}

void Host::detonateBridge(UnitId engineer, UnitId bridge, Wait wait) {
    game.trace.record(__func__, engineer, bridge, wait);
    act(engineer, bridge, wait, std::bind_front(&Events::detonateByScript, &game.events));
}

void Host::smokeTile(UnitId id, Tile tile, Wait wait) {
    game.trace.record(__func__, id, tile, wait);
    act(id, wait, [this, tile](Piece& unit) { game.events.laySmoke(unit, tile); });
}

void Host::transformUnit(UnitId id, Tile tile, int variant, Wait wait) {
    game.trace.record(__func__, id, tile, variant, wait);
    act(id, wait, [this, tile, variant](Piece& unit) {
        if (variant != 0) {
            game.events.transform(unit, machineGunTruckFor(unit.kind));
            return;
        }
        // The order matters. The unit moves first, so that its copy appears on the new tile; the
        // copy is made and loaded while unit.kind is still the old kind; only then does the unit
        // become the boat. The copy, not the unit, is thus the passenger.
        if (tile != noTile) Board::move(unit, tile);
        Board::load(unit, game.board.create(unit.kind, unit.owner, unit.tile, unit.squad));
        game.events.transform(unit, rubberBoatFor(unit.kind));
    });
}

// The computer's orders

OrderId Host::addOrder(SquadId squad, OrderTarget target, int radius, AiOrder kind) {
    game.trace.record(__func__, squad, target, radius, kind);
    // Target and radius are only traced; the stored order gets its kind and a new id.
    return game.orders.add(squad, kind);
}

void Host::enableOrderFlag(OrderId order, AiOrderFlag flag) { game.trace.record(__func__, order, flag); }

void Host::disableOrderFlag(OrderId order, AiOrderFlag flag) { game.trace.record(__func__, order, flag); }

void Host::removeOrder(SquadId squad, OrderId order) {
    game.trace.record(__func__, squad, order);
    game.orders.remove(squad, order);
}

void Host::removeAllOrders(SquadId squad) {
    game.trace.record(__func__, squad);
    game.orders.clear(squad);
}

int Host::getSquadOrderCount(SquadId squad) const { return game.orders.count(squad); }

// Both overloads record the same name, so the last value tells them apart: false for one unit,
// true for a whole kind.
void Host::setAiAttackPriority(UnitId id, int priority) { game.trace.record(__func__, id, priority, false); }

void Host::setAiAttackPriority(Units kind, int priority) {
    game.trace.record(__func__, kind, priority, true);
}

void Host::disableAICalculation() {
    game.trace.record(__func__);
    game.turns.disablePlanning();
}

}  // namespace missions::headless
