#pragma once

#include <deque>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "headless/Orders.h"
#include "headless/Piece.h"

namespace missions::headless {

/// The units and the smoke. It changes as it is told, and fires nothing.
class Board {
public:
    Board(Trace& log, Orders& squadOrders) : trace(log), orders(squadOrders) {}

    /// Throws BadRequest if a living unit has that id.
    Piece& place(UnitId id, Units kind, PlayerId owner, Tile tile, SquadId squad = noSquad);
    /// Places a unit under a fresh id.
    Piece& create(Units kind, PlayerId owner, Tile tile, SquadId squad);
    UnitId freshId() const { return highestId + 1; }

    Piece* find(UnitId id) const;
    /// The unit of lowest id on the tile; never cargo or a bridge.
    Piece* at(Tile tile) const;
    Piece* transportAt(Tile tile, PlayerId owner) const;
    /// In the order of their ids.
    std::vector<Piece*> unitsOf(SquadId squad) const;
    const std::map<UnitId, Piece*>& units() const { return living; }
    /// Every unit that was ever on the board, gone or not, in the order in which they came.
    const std::deque<Piece>& everyUnit() const { return everMade; }
    /// The owner's lowest squad above that one.
    std::optional<SquadId> squadAfter(SquadId squad, PlayerId owner) const;
    bool hasNothingBut(PlayerId owner, std::span<const Units> ignored) const;

    /// The unit stands on the tile, with its cargo, and in no carrier.
    static void move(Piece& unit, Tile tile);
    static void load(Piece& carrier, Piece& cargo);
    /// The unit and its cargo are gone. Returns the squads that they were in.
    std::vector<SquadId> remove(Piece& unit);
    /// The unit leaves its squad and passes to that owner.
    void handOver(Piece& unit, PlayerId owner);
    /// Gives the owner's units their action points and attacks.
    void refill(PlayerId owner);

    /// The smoke lies until the turn with that id ends.
    void laySmoke(Tile tile, int lastTurn);
    void clearSmokeOf(int endingTurn);
    bool hasSmoke(Tile tile) const { return smokeUntil.contains(tile); }

private:
    void dropOrdersIfEmpty(SquadId squad);

    Trace& trace;
    Orders& orders;
    std::deque<Piece> everMade;
    std::map<UnitId, Piece*> living;
    UnitId highestId;
    std::map<Tile, int> smokeUntil;
};

}  // namespace missions::headless
