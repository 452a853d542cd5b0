// What the game calls: one module for each game, entered at the start and by name from then on.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "host/Types.h"
#include "host/Unit.h"

namespace missions {

/// The order that a squad is working on; an idle squad has none.
using CurrentOrder = std::optional<OrderMessageData>;
/// All of a squad's orders, the current one first.
using SquadOrders = HostArray<OrderMessageData>;

/// One parameter of an event. host/Triggers.h gives the parameters of each kind, with their exact types.
using Argument = std::variant<int, bool, Tile, UnitId, SquadId, Units, ButtonId, Unit, std::optional<Unit>,
                              Attack, CurrentOrder, SquadOrders>;

/// A function of a module. Give it all of its event's parameters, and keep them alive until it returns.
using CallbackFunction = std::function<void(std::span<const Argument>)>;

/// The script of one map, for one game. Making one calls nothing in the game.
///
/// To resume a saved game, make a fresh module and fire the game-resume event instead of `onGameStart`.
class MapModule {
public:
    MapModule() = default;
    MapModule(const MapModule&) = delete;
    MapModule& operator=(const MapModule&) = delete;
    virtual ~MapModule() = default;

    /// Called once, as a callback of its own, when a new game starts and before its first turn.
    virtual void onGameStart() = 0;
    /// The function of that name, valid while the module lives; empty if there is none: skip the call then.
    virtual CallbackFunction findCallback(std::string_view name) const = 0;
    /// Whether the game may offer to save; a tutorial says no.
    virtual bool canBeSaved() const { return true; }
};

}  // namespace missions
