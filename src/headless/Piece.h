#pragma once

#include <array>
#include <optional>
#include <vector>

#include "headless/Trace.h"
#include "host/Unit.h"

namespace missions::headless {

inline constexpr double fullHealth = 1200;
inline constexpr double actionPointsPerTurn = 5;

/// A unit as the host keeps it. Scripts reach it through its overrides, which the trace records.
struct Piece final : UnitObject {
    Piece(Trace& log, UnitId unitId, Units unitKind, PlayerId player, Tile at, SquadId inSquad);

    Unit handle() { return Unit(*this); }
    /// The unit as a trigger's filter sees it.
    TriggerFilter asSubject(PlayerId player) const {
        return {.player = player, .templateId = kind, .unitId = id};
    }
    TriggerFilter asSubject() const { return asSubject(owner); }
    /// Whether it is that unit, or aboard it at any depth.
    bool isInside(const Piece& other) const;
    /// The cargo in that slot, or null.
    Piece* cargoAt(int slot) const;
    /// The cargo of the first taken slot, or null.
    Piece* firstCargo() const;
    void changeHealth(double to);
    /// Changes the owner, and remembers that the new one has had it.
    void passTo(PlayerId player);
    bool hasBelongedTo(PlayerId player) const;

    UnitId getId() const override { return id; }
    Tile getTile() const override { return tile; }
    SquadId getSquadId() const override { return squad; }
    Units getTemplateId() const override { return kind; }
    PlayerId getPlayerId() const override { return owner; }
    double getHealth() const override { return health; }
    bool getIsHidden() const override { return isHidden; }
    std::optional<Unit> getLoadedUnitAt(int slot) const override;
    std::optional<Unit> getTransporterUnit() const override;
    bool hasAttacksLeft() const override { return attacksMade < attacksPerTurn; }
    double getActionPoints() const override { return actionPoints; }
    double getSupplyLoad() const override { return supplyLoad; }

    void setHealth(double to) override;
    void setIsAttackable(bool attackable) override;
    void setCanBeCaptured(bool capturable) override;
    void setActionPoints(double points) override;
    void setMaxPlaneTurns(int turns) override;
    void setPlaneTurns(int turns) override;
    void setSupplyLoad(double load) override;
    void setAmmo(int ammo) override;
    void setAttacksPerTurn(int attacks) override;
    void setAllowCounterAttack(bool allowed) override;

    UnitId id;
    Units kind;
    PlayerId owner;
    /// Whose it was when it came onto the board, for what a side has lost by any road.
    PlayerId firstOwner;
    Tile tile;
    SquadId squad;
    /// The squad it came with, which a capture takes it out of.
    SquadId firstSquad;
    double health;
    double actionPoints = actionPointsPerTurn;
    double supplyLoad = 0;
    int attacksPerTurn = 1;
    int attacksMade = 0;
    bool isHidden = false;
    bool isAttackable = true;
    bool canBeCaptured = true;

    Piece* carrier = nullptr;
    /// A free slot is null.
    std::vector<Piece*> slots;

    /// Destroyed or removed: it is only kept for the handles that scripts may still hold.
    bool isGone = false;
    /// A cleared bunker or a destroyed bridge, while its callbacks are still to see its old owner.
    bool isBeingLost = false;
    /// A bridge that has been destroyed and is not whole again.
    bool isWrecked = false;

private:
    /// The players who have ever owned it.
    std::array<bool, 2> owners{};

    template <class Value>
    void set(std::string_view operation, Value& setting, Value to);

    Trace& trace;
};

/// A handle to the piece, if there is one.
inline std::optional<Unit> handleOf(Piece* piece) {
    if (piece == nullptr) return std::nullopt;
    return piece->handle();
}

}  // namespace missions::headless
