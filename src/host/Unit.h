#pragma once

#include <optional>

#include "host/Types.h"

namespace missions {

class Unit;

/// The game's side of a unit handle.
///
/// The game keeps every object that it has handed out alive for as long as the module lives. Once its unit
/// is destroyed or removed, the object answers as at the unit's last moment, and its setters do nothing.
class UnitObject {
public:
    virtual UnitId getId() const = 0;
    /// Where the unit stands; cargo answers with its carrier's tile.
    virtual Tile getTile() const = 0;
    /// The squad, or `noSquad`.
    virtual SquadId getSquadId() const = 0;
    virtual Units getTemplateId() const = 0;
    /// The owner, or `nobody`.
    virtual PlayerId getPlayerId() const = 0;
    /// Bridges, buildings and the railway gun are whole at 1200.
    virtual double getHealth() const = 0;
    /// Whether the unit is hidden from its enemy.
    virtual bool getIsHidden() const = 0;
    /// The cargo in that slot, from 0, if there is any.
    virtual std::optional<Unit> getLoadedUnitAt(int slot) const = 0;
    /// The vehicle or emplacement that the unit is in, if any.
    virtual std::optional<Unit> getTransporterUnit() const = 0;
    /// Whether the unit can still attack in this turn.
    virtual bool hasAttacksLeft() const = 0;
    /// What is left of this turn's action points.
    virtual double getActionPoints() const = 0;
    /// The supplies that the unit holds.
    virtual double getSupplyLoad() const = 0;

    /// Sets the health, with no event even at 0.
    virtual void setHealth(double health) = 0;
    /// Whether players may pick the unit as a target.
    virtual void setIsAttackable(bool attackable) = 0;
    /// Whether players may capture the unit.
    virtual void setCanBeCaptured(bool capturable) = 0;
    /// Sets what is left for this turn; the points are refilled at the owner's next turn.
    virtual void setActionPoints(double points) = 0;
    /// How many turns a plane can stay in the air when fully fuelled; -1 is no limit.
    virtual void setMaxPlaneTurns(int turns) = 0;
    /// How many turns a plane has left in the air; -1 is no limit.
    virtual void setPlaneTurns(int turns) = 0;
    /// Sets the supplies that the unit holds.
    virtual void setSupplyLoad(double load) = 0;
    /// Sets the ammunition that the unit has left.
    virtual void setAmmo(int ammo) = 0;
    /// How often the unit may attack in a turn, this turn included.
    virtual void setAttacksPerTurn(int attacks) = 0;
    /// Whether the unit shoots back when it is attacked.
    virtual void setAllowCounterAttack(bool allowed) = 0;

protected:
    ~UnitObject() = default;
};

/// A script's handle to one unit: cheap to copy, never empty, and safe to keep across a wait.
/// UnitObject says what each operation means.
class Unit {
public:
    explicit Unit(UnitObject& unit) : object(&unit) {}

    UnitId getId() const { return object->getId(); }
    Tile getTile() const { return object->getTile(); }
    int getX() const { return getTile().x; }
    int getY() const { return getTile().y; }
    SquadId getSquadId() const { return object->getSquadId(); }
    Units getTemplateId() const { return object->getTemplateId(); }
    PlayerId getPlayerId() const { return object->getPlayerId(); }
    double getHealth() const { return object->getHealth(); }
    bool getIsHidden() const { return object->getIsHidden(); }
    std::optional<Unit> getLoadedUnitAt(int slot) const { return object->getLoadedUnitAt(slot); }
    std::optional<Unit> getTransporterUnit() const { return object->getTransporterUnit(); }
    bool hasAttacksLeft() const { return object->hasAttacksLeft(); }
    double getActionPoints() const { return object->getActionPoints(); }
    double getSupplyLoad() const { return object->getSupplyLoad(); }

    void setHealth(double health) const { object->setHealth(health); }
    void setIsAttackable(bool attackable) const { object->setIsAttackable(attackable); }
    void setCanBeCaptured(bool capturable) const { object->setCanBeCaptured(capturable); }
    void setActionPoints(double points) const { object->setActionPoints(points); }
    void setMaxPlaneTurns(int turns) const { object->setMaxPlaneTurns(turns); }
    void setPlaneTurns(int turns) const { object->setPlaneTurns(turns); }
    void setSupplyLoad(double load) const { object->setSupplyLoad(load); }
    void setAmmo(int ammo) const { object->setAmmo(ammo); }
    void setAttacksPerTurn(int attacks) const { object->setAttacksPerTurn(attacks); }
    void setAllowCounterAttack(bool allowed) const { object->setAllowCounterAttack(allowed); }

private:
    UnitObject* object;
};

/// An attack that has been played. Its victims are still on the board, whatever their health.
struct Attack {
    Unit attacker;
    /// Whether the attack was aimed at an area rather than at one unit.
    bool isAoe;
    /// An area attack has no defender.
    std::optional<Unit> defender;
    /// Every unit that was hit; an area attack may have hit none.
    HostArray<Unit> unitsHit;
};

}  // namespace missions
