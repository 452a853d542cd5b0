// The events that a script can ask to hear of.
#pragma once

#include <string_view>

#include "host/Callback.h"
#include "host/MapModule.h"
#include "host/Types.h"
#include "host/Unit.h"

namespace missions {

/// `Triggers::addOn<Kind>Trigger` says when each kind fires, and with which parameters.
enum class TriggerKind {
    UnitDestroyed,
    UnitCreated,
    UnitPurchased,
    UnitMoved,
    EnterTile,
    UnitHasAttacked,
    UnitCaptured,
    BunkerCleared,
    UnitSighted,
    UnitSupplied,
    UnitInstantSupplied,
    UnitOccupied,
    UnitUnloaded,
    Transformed,
    Smoke,
    BridgeRepair,
    BridgeDetonate,
    MineDetected,
    MineTriggered,
    MineDisamed,
    Airstrike,
    DropUnit,
    SpawnUnit,
    Radar,
    TurnStart,
    TurnEnd,
    GameResume,
    SquadDestroyed,
    AiCalculation,
    OrderDefendSupport,
    OrderDefendRetreat,
    UnitSelected,
    UnitDeselected,
    TileSelected,
    TileDeselected,
    InteractionButtonSelected,
    InteractionButtonDeselected,
    ControllerSelectedTile,
    ControllerButtonReleased,
};

inline constexpr int triggerKindCount = static_cast<int>(TriggerKind::ControllerButtonReleased) + 1;

/// Which units an event must concern; what is left out matches all. Unless a kind says otherwise, all three
/// test the unit that is acted on, and the player is its owner.
struct UnitFilter {
    PlayerId player = anyPlayer;
    Units templateId = anyTemplate;
    UnitId unitId{};
};

/// Which turns; what is left out matches all. Rounds count from 0, and a turn's id is 2 x round + player.
struct TurnFilter {
    PlayerId player = anyPlayer;
    int turn = -1;
    int round = -1;
};

enum class StopUnit : bool { no, yes };

/// The filters of all kinds together. -1 matches all, and stands in every field that a kind does not have.
struct TriggerFilter {
    PlayerId player = anyPlayer;
    Units templateId = anyTemplate;
    UnitId unitId{};
    Tile tile{};
    int turn = -1;
    int round = -1;
    SquadId squad{};
    GlobalAbility ability = anyAbility;
    ButtonId button{};
    ControllerButton padButton{-1};
    /// Not a filter: the stop switch of EnterTile, the flag of UnitSighted and of AiCalculation.
    bool flag = false;
};

/// One registration. The names last only for the call: the game keeps copies.
struct Trigger {
    TriggerKind kind;
    TriggerFilter filter;
    std::string_view callbackName;
    std::string_view triggerName;
};

/// The game implements the two virtual functions; scripts register through the typed ones, each of which
/// ends in the callback and, where it is not the callback's own name, the trigger's name.
class Triggers {
public:
    /// From now on every matching event runs the callback, once for each registration and in the order of
    /// registration. A registration made while an event is being delivered does not hear that event.
    virtual void addTrigger(const Trigger& trigger) = 0;
    /// Drops every registration of that name, of any kind. One that is due but has not begun does not run.
    virtual void removeTrigger(TriggerName name) = 0;

    // Units

    /// A unit has been destroyed; look-ups no longer find it, unless it is a bridge.
    void addOnUnitDestroyedTrigger(UnitFilter filter, Callback<Unit> callback, TriggerName name = {}) {
        add(TriggerKind::UnitDestroyed, of(filter), callback.name, name);
    }
    /// A player has made a unit: bought, built, laid, dropped or called in. A script's spawns do not count.
    void addOnUnitCreatedTrigger(PlayerId player, Units templateId, Callback<Unit> callback,
                                 TriggerName name = {}) {
        add(TriggerKind::UnitCreated, of({player, templateId}), callback.name, name);
    }
    /// A player has bought a unit.
    void addOnUnitPurchasedTrigger(PlayerId player, Callback<Unit> callback, TriggerName name = {}) {
        add(TriggerKind::UnitPurchased, {.player = player}, callback.name, name);
    }
    /// A unit has finished a move.
    void addOnUnitMovedTrigger(UnitFilter filter, Callback<Unit> callback, TriggerName name = {}) {
        add(TriggerKind::UnitMoved, of(filter), callback.name, name);
    }
    /// A unit has moved or been unloaded onto the tile: (tile, owner, template, unit).
    /// With `StopUnit::yes` a unit that is only passing through ends its move there.
    void addOnEnterTileTrigger(Tile tile, UnitFilter filter, StopUnit stop,
                               Callback<Tile, PlayerId, Units, UnitId> callback, TriggerName name = {}) {
        add(TriggerKind::EnterTile, of(filter, {.tile = tile, .flag = stop == StopUnit::yes}), callback.name,
            name);
    }
    /// An attack has been played. The player is the attacker's owner; template and unit match the attacker,
    /// the defender or any unit hit.
    void addOnUnitHasAttackedTrigger(UnitFilter filter, Callback<Attack> callback, TriggerName name = {}) {
        add(TriggerKind::UnitHasAttacked, of(filter), callback.name, name);
    }
    /// A unit has changed hands: (capturer, captured). The player is the capturer's owner.
    void addOnUnitCapturedTrigger(UnitFilter filter, Callback<Unit, Unit> callback, TriggerName name = {}) {
        add(TriggerKind::UnitCaptured, of(filter), callback.name, name);
    }
    /// An emplacement has been burnt out: (flamethrower, bunker). The bunker still names its old owner.
    void addOnBunkerClearedTrigger(UnitFilter filter, Callback<Unit, Unit> callback, TriggerName name = {}) {
        add(TriggerKind::BunkerCleared, of(filter), callback.name, name);
    }
    /// A unit has come into sight: (seer, sighted). The flag is the game's own to interpret.
    void addOnUnitSightedTrigger(UnitFilter filter, bool flag, Callback<Unit, Unit> callback,
                                 TriggerName name = {}) {
        add(TriggerKind::UnitSighted, of(filter, {.flag = flag}), callback.name, name);
    }
    /// A unit has been supplied by another: (supplier, supplied).
    void addOnUnitSuppliedTrigger(UnitFilter filter, Callback<Unit, Unit> callback, TriggerName name = {}) {
        add(TriggerKind::UnitSupplied, of(filter), callback.name, name);
    }
    /// A unit has been supplied through its own instant-supply button.
    void addOnUnitInstantSuppliedTrigger(UnitFilter filter, Callback<Unit> callback, TriggerName name = {}) {
        add(TriggerKind::UnitInstantSupplied, of(filter), callback.name, name);
    }
    /// A unit has entered a vehicle or an emplacement: (transporter, unit).
    void addOnUnitOccupiedTrigger(UnitFilter filter, Callback<Unit, Unit> callback, TriggerName name = {}) {
        add(TriggerKind::UnitOccupied, of(filter), callback.name, name);
    }
    /// A unit has left a vehicle or an emplacement: (transporter, unit).
    void addOnUnitUnloadedTrigger(UnitFilter filter, Callback<Unit, Unit> callback, TriggerName name = {}) {
        add(TriggerKind::UnitUnloaded, of(filter), callback.name, name);
    }
    /// A unit has changed its form. The template is the one after the change.
    void addOnTransformedTrigger(UnitFilter filter, Callback<> callback, TriggerName name = {}) {
        add(TriggerKind::Transformed, of(filter), callback.name, name);
    }
    /// A unit has laid smoke on the tile.
    void addOnSmokeTrigger(UnitFilter filter, Tile tile, Callback<> callback, TriggerName name = {}) {
        add(TriggerKind::Smoke, of(filter, {.tile = tile}), callback.name, name);
    }

    // Bridges and mines

    /// One repair step, a partial one too: (engineer, bridge). The player is the engineer's owner.
    void addOnBridgeRepairTrigger(UnitFilter filter, Callback<Unit, Unit> callback, TriggerName name = {}) {
        add(TriggerKind::BridgeRepair, of(filter), callback.name, name);
    }
    /// A bridge has been blown: (engineer, bridge). The player is the engineer's owner.
    void addOnBridgeDetonateTrigger(UnitFilter filter, Callback<Unit, Unit> callback, TriggerName name = {}) {
        add(TriggerKind::BridgeDetonate, of(filter), callback.name, name);
    }
    /// A mine has been found: (its tile, mine).
    void addOnMineDetectedTrigger(UnitFilter filter, Callback<Tile, UnitId> callback, TriggerName name = {}) {
        add(TriggerKind::MineDetected, of(filter), callback.name, name);
    }
    /// A mine has gone off: (its tile, victim, mine). The filter tests the mine.
    void addOnMineTriggeredTrigger(UnitFilter filter, Callback<Tile, UnitId, UnitId> callback,
                                   TriggerName name = {}) {
        add(TriggerKind::MineTriggered, of(filter), callback.name, name);
    }
    /// A mine of that owner has been disarmed.
    void addOnMineDisamedTrigger(PlayerId owner, Callback<> callback, TriggerName name = {}) {
        add(TriggerKind::MineDisamed, {.player = owner}, callback.name, name);
    }

    // Global abilities

    /// The player has called an air strike on the tile.
    void addOnAirstrikeTrigger(GlobalAbility ability, PlayerId player, Tile tile, Callback<> callback,
                               TriggerName name = {}) {
        add(TriggerKind::Airstrike, {.player = player, .tile = tile, .ability = ability}, callback.name,
            name);
    }
    /// The player has had a unit dropped: (target tile, landing tile, unit).
    void addOnDropUnitTrigger(GlobalAbility ability, PlayerId player, Callback<Tile, Tile, Unit> callback,
                              TriggerName name = {}) {
        add(TriggerKind::DropUnit, {.player = player, .ability = ability}, callback.name, name);
    }
    /// The player has called a unit in, such as a balloon: (target tile, its tile, unit).
    void addOnSpawnUnitTrigger(GlobalAbility ability, PlayerId player, Callback<Tile, Tile, Unit> callback,
                               TriggerName name = {}) {
        add(TriggerKind::SpawnUnit, {.player = player, .ability = ability}, callback.name, name);
    }
    /// The player has swept an area: (target tile, whether enemies were found).
    void addOnRadarTrigger(GlobalAbility ability, PlayerId player, Callback<Tile, bool> callback,
                           TriggerName name = {}) {
        add(TriggerKind::Radar, {.player = player, .ability = ability}, callback.name, name);
    }

    // Turns and saved games

    /// A turn begins: (player, turn id, round).
    void addOnTurnStartTrigger(TurnFilter filter, Callback<PlayerId, int, int> callback,
                               TriggerName name = {}) {
        add(TriggerKind::TurnStart, during(filter), callback.name, name);
    }
    /// A turn ends: (player, turn id, round).
    void addOnTurnEndTrigger(TurnFilter filter, Callback<PlayerId, int, int> callback,
                             TriggerName name = {}) {
        add(TriggerKind::TurnEnd, during(filter), callback.name, name);
    }
    /// A saved game has been loaded into a fresh module.
    void addOnGameResumeTrigger(Callback<> callback, TriggerName name = {}) {
        add(TriggerKind::GameResume, {}, callback.name, name);
    }

    // The computer's squads

    /// A squad has lost its last unit.
    void addOnSquadDestroyedTrigger(SquadId squad, Callback<SquadId> callback, TriggerName name = {}) {
        add(TriggerKind::SquadDestroyed, {.squad = squad}, callback.name, name);
    }
    /// The computer plans for one of its squads. The flag is the game's own to interpret.
    void addOnAiCalculationTrigger(bool flag, Callback<SquadId, CurrentOrder, SquadOrders> callback,
                                   TriggerName name = {}) {
        add(TriggerKind::AiCalculation, {.flag = flag}, callback.name, name);
    }
    /// A squad on an important DEFEND order asks for help: (squad, unit, tile, radius).
    void addOnOrderDefendSupportTrigger(Callback<SquadId, UnitId, Tile, int> callback,
                                        TriggerName name = {}) {
        add(TriggerKind::OrderDefendSupport, {}, callback.name, name);
    }
    /// A squad on any other DEFEND order asks to withdraw: (squad, unit, tile, radius).
    void addOnOrderDefendRetreatTrigger(Callback<SquadId, UnitId, Tile, int> callback,
                                        TriggerName name = {}) {
        add(TriggerKind::OrderDefendRetreat, {}, callback.name, name);
    }

    // The player's input

    /// A unit has been selected, or picked as a target.
    void addOnUnitSelectedTrigger(UnitFilter filter, Callback<Unit> callback, TriggerName name = {}) {
        add(TriggerKind::UnitSelected, of(filter), callback.name, name);
    }
    /// A unit is no longer selected.
    void addOnUnitDeselectedTrigger(UnitFilter filter, Callback<> callback, TriggerName name = {}) {
        add(TriggerKind::UnitDeselected, of(filter), callback.name, name);
    }
    /// The player has picked the tile.
    void addOnTileSelectedTrigger(Tile tile, PlayerId player, Callback<> callback, TriggerName name = {}) {
        add(TriggerKind::TileSelected, {.player = player, .tile = tile}, callback.name, name);
    }
    /// The tile is no longer picked.
    void addOnTileDeselectedTrigger(Tile tile, PlayerId player, Callback<> callback, TriggerName name = {}) {
        add(TriggerKind::TileDeselected, {.player = player, .tile = tile}, callback.name, name);
    }
    /// The player has pressed a button: (button, the selected unit if there is one).
    void addOnInteractionButtonSelectedTrigger(UnitFilter filter, ButtonId button,
                                               Callback<ButtonId, std::optional<Unit>> callback,
                                               TriggerName name = {}) {
        add(TriggerKind::InteractionButtonSelected, of(filter, {.button = button}), callback.name, name);
    }
    /// A button's mode has been left again.
    void addOnInteractionButtonDeselectedTrigger(UnitFilter filter, ButtonId button, Callback<> callback,
                                                 TriggerName name = {}) {
        add(TriggerKind::InteractionButtonDeselected, of(filter, {.button = button}), callback.name, name);
    }
    /// The game pad's cursor has reached the tile.
    void addOnControllerSelectedTileTrigger(Tile tile, Callback<Tile> callback, TriggerName name = {}) {
        add(TriggerKind::ControllerSelectedTile, {.tile = tile}, callback.name, name);
    }
    /// A button of the game pad has been released.
    void addOnControllerButtonReleasedTrigger(ControllerButton button, Callback<> callback,
                                              TriggerName name = {}) {
        add(TriggerKind::ControllerButtonReleased, {.padButton = button}, callback.name, name);
    }

protected:
    ~Triggers() = default;

private:
    static TriggerFilter of(UnitFilter units, TriggerFilter rest) {
        rest.player = units.player;
        rest.templateId = units.templateId;
        rest.unitId = units.unitId;
        return rest;
    }
    static TriggerFilter of(UnitFilter units) { return of(units, TriggerFilter{}); }
    static TriggerFilter during(TurnFilter turns) {
        return {.player = turns.player, .turn = turns.turn, .round = turns.round};
    }

    void add(TriggerKind kind, const TriggerFilter& filter, std::string_view callback, TriggerName name) {
        addTrigger({kind, filter, callback, name.name.empty() ? callback : name.name});
    }
};

}  // namespace missions
