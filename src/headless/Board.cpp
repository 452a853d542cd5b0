/*
 * Keeps the pieces, who carries whom, and the smoke. The pieces themselves sit in `everMade`, a
 * deque that grows only at its end, so pointers to them stay valid even after a unit is gone;
 * `living` indexes those still in play by id. Moving or removing a unit takes its cargo along, and
 * a squad that loses its last member loses its orders too.
 */
#include "headless/Board.h"

#include <algorithm>
#include <string>

#include "headless/Errors.h"
#include "headless/Kinds.h"

namespace missions::headless {
namespace {

/// The unit, then everything aboard it.
std::vector<Piece*> withCargo(Piece& unit) {
    std::vector<Piece*> all{&unit};
    // The list grows while it is walked, so cargo within cargo is found as well: with A carrying B
    // and B carrying C it goes from A to A, B to A, B, C. An index survives the reallocation that
    // `push_back` may cause; an iterator would not.
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (Piece* cargo : all[i]->slots) {
            if (cargo != nullptr) all.push_back(cargo);
        }
    }
    return all;
}

void freeSlotOf(Piece& cargo) {
    // The slot is emptied, not erased, so the rest of the cargo keeps its positions and `load` can
    // fill the gap.
    if (cargo.carrier != nullptr) std::ranges::replace(cargo.carrier->slots, &cargo, nullptr);
}

}  // namespace

Piece& Board::place(UnitId id, Units kind, PlayerId owner, Tile tile, SquadId squad) {
    if (living.contains(id)) throw BadRequest("there is a unit " + std::to_string(id.value) + " already");
    Piece& unit = everMade.emplace_back(trace, id, kind, owner, tile, squad);
    living.emplace(id, &unit);
    // Ids given from outside count too: after a unit 7 is placed, `freshId` gives at least 8.
    // Removal never lowers the mark.
    highestId = std::max(highestId, id);
    return unit;
}

Piece& Board::create(Units kind, PlayerId owner, Tile tile, SquadId squad) {
    return place(freshId(), kind, owner, tile, squad);
}

Piece* Board::find(UnitId id) const {
    const auto unit = living.find(id);
    return unit == living.end() ? nullptr : unit->second;
}

Piece* Board::at(Tile tile) const {
    for (const auto& [id, unit] : living) {
        // Cargo shares its carrier's tile, so without the check of `carrier` a passenger with a
        // lower id would be found instead of the transport.
        if (unit->tile == tile && unit->carrier == nullptr && !isBridge(unit->kind)) return unit;
    }
    return nullptr;
}

Piece* Board::transportAt(Tile tile, PlayerId owner) const {
    for (const auto& [id, unit] : living) {
        if (unit->tile == tile && unit->carrier == nullptr && unit->owner == owner &&
            isTransport(unit->kind)) {
            return unit;
        }
    }
    return nullptr;
}

std::vector<Piece*> Board::unitsOf(SquadId squad) const {
    std::vector<Piece*> members;
    for (const auto& [id, unit] : living) {
        // What is being lost has left its squad already, as the game tells its callbacks.
        if (unit->squad == squad && squad != noSquad && !unit->isBeingLost) members.push_back(unit);
    }
    return members;
}

std::optional<SquadId> Board::squadAfter(SquadId squad, PlayerId owner) const {
    std::optional<SquadId> next;
    for (const auto& [id, unit] : living) {
        if (unit->owner == owner && unit->squad > squad && (!next || unit->squad < *next)) next = unit->squad;
    }
    return next;
}

bool Board::hasNothingBut(PlayerId owner, std::span<const Units> ignored) const {
    return std::ranges::none_of(living, [&](const auto& entry) {
        const Piece& unit = *entry.second;
        // True as well for an owner who has no units at all.
        return unit.owner == owner && !unit.isBeingLost && std::ranges::count(ignored, unit.kind) == 0;
    });
}

void Board::move(Piece& unit, Tile tile) {
    // Has to come before `carrier` is cleared, since that pointer leads to the slot.
    freeSlotOf(unit);
    unit.carrier = nullptr;
    for (Piece* moved : withCargo(unit)) moved->tile = tile;
}

void Board::load(Piece& carrier, Piece& cargo) {
    // Goes first because it frees the old slot and clears `carrier`; after the next line it would
    // undo the loading.
    move(cargo, carrier.tile);
    cargo.carrier = &carrier;
    const auto freeSlot = std::ranges::find(carrier.slots, nullptr);
    if (freeSlot == carrier.slots.end()) {
        carrier.slots.push_back(&cargo);
    } else {
        *freeSlot = &cargo;
    }
    // A carrier that belongs to nobody falls to the owner of what boards it.
    if (carrier.owner == nobody) carrier.passTo(cargo.owner);
}

std::vector<SquadId> Board::remove(Piece& unit) {
    freeSlotOf(unit);
    std::vector<SquadId> squads;
    for (Piece* lost : withCargo(unit)) {
        lost->isGone = true;
        living.erase(lost->id);
        if (std::ranges::count(squads, lost->squad) == 0) squads.push_back(lost->squad);
    }
    // Waits until everything aboard is off the board: if two members of a squad are lost together,
    // the squad counts as empty only after both are erased.
    for (const SquadId squad : squads) dropOrdersIfEmpty(squad);
    return squads;
}

void Board::handOver(Piece& unit, PlayerId owner) {
    unit.passTo(owner);
    // The exchange takes the unit out of its squad before the check, so a squad of one is found
    // empty and its orders are dropped.
    dropOrdersIfEmpty(std::exchange(unit.squad, noSquad));
}

void Board::dropOrdersIfEmpty(SquadId squad) {
    if (unitsOf(squad).empty()) orders.clear(squad);
}

void Board::refill(PlayerId owner) {
    for (const auto& [id, unit] : living) {
        if (unit->owner != owner) continue;
        unit->actionPoints = actionPointsPerTurn;
        unit->attacksMade = 0;
    }
}

// Smoke is never shortened: if it lies until turn 6, a call with 4 leaves it at 6. A tile without
// smoke starts from 0.
void Board::laySmoke(Tile tile, int lastTurn) { smokeUntil[tile] = std::max(smokeUntil[tile], lastTurn); }

void Board::clearSmokeOf(int endingTurn) {
    std::erase_if(smokeUntil, [endingTurn](const auto& smoke) { return smoke.second <= endingTurn; });
}

}  // namespace missions::headless
