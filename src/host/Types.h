// The plain values that pass between a map script and the game.
#pragma once

#include <compare>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace missions {

// The game's code types. foundation/Constants.h and foundation/Units.h name their members.
enum class AiOrder : int;
enum class AiOrderFlag : int;
enum class ComponentType : int;
enum class ControllerButton : int;
enum class FaceDirection : int;
enum class FactionId : int;
enum class GlobalAbility : int;
enum class InteractionButton : int;
enum class MissionStatus : int;
enum class OrderErrorCodes : int;
enum class Units : int;

/// Player 0 or 1; -1 is nobody as an owner and anybody in a filter.
using PlayerId = int;

/// A number that names one thing of one kind. The default, -1, is "none" or, in a filter, "any".
template <class Kind>
struct Id {
    int value = -1;

    friend constexpr bool operator==(Id, Id) = default;
    friend constexpr auto operator<=>(Id, Id) = default;
    friend constexpr Id operator+(Id id, int steps) { return {id.value + steps}; }
    friend constexpr int operator-(Id id, Id first) { return id.value - first.value; }
};

using UnitId = Id<struct UnitKind>;
using SquadId = Id<struct SquadKind>;
using MissionId = Id<struct MissionKind>;
using OrderId = Id<struct OrderKind>;

/// A column and a row of the hex grid. Odd rows lie half a tile to the right of even ones.
struct Tile {
    int x = -1;
    int y = -1;

    friend constexpr bool operator==(Tile, Tile) = default;
    friend constexpr auto operator<=>(Tile, Tile) = default;
};

inline constexpr PlayerId nobody = -1;
inline constexpr PlayerId anyPlayer = -1;
inline constexpr UnitId noUnit{};
inline constexpr SquadId noSquad{};
inline constexpr SquadId anySquad{};
inline constexpr Tile noTile{};
inline constexpr Tile anyTile{};
inline constexpr Units noTemplate{-1};
inline constexpr Units anyTemplate{-1};
inline constexpr GlobalAbility anyAbility{-1};

/// The name of a text in the game's localisation data.
struct TextKey {
    constexpr explicit TextKey(std::string_view key) : name(key) {}
    friend constexpr bool operator==(TextKey, TextKey) = default;

    std::string_view name;
};

/// A button of the selected unit, or that of a global ability. The default, -1, is any button.
struct ButtonId {
    constexpr ButtonId() = default;
    constexpr ButtonId(InteractionButton button, int offset = 0) : value(static_cast<int>(button) + offset) {}
    constexpr ButtonId(GlobalAbility ability) : value(static_cast<int>(ability)) {}
    friend constexpr bool operator==(ButtonId, ButtonId) = default;
    friend constexpr auto operator<=>(ButtonId, ButtonId) = default;

    int value = -1;
};

inline constexpr ButtonId anyButton{};

/// The button of a unit's further component: `TRANSFORM + 1`.
constexpr ButtonId operator+(InteractionButton base, int component) { return {base, component}; }

/// The button that buys or builds a kind of unit: `BUILDER + Units::N_EMPLACEMENT_WIRE`.
constexpr ButtonId operator+(InteractionButton base, Units kind) { return {base, static_cast<int>(kind)}; }

/// What an order is aimed at: a tile, a unit, both or neither.
struct OrderTarget {
    constexpr OrderTarget() = default;
    constexpr OrderTarget(int x, int y) : tile{x, y} {}
    constexpr OrderTarget(Tile where, UnitId whom = noUnit) : tile(where), unit(whom) {}
    constexpr OrderTarget(UnitId whom) : unit(whom) {}

    Tile tile;
    UnitId unit;
};

inline constexpr OrderTarget noTarget{};

/// Whether a call returns only once its action has been played.
enum class Wait : bool { no, yes };

/// The two style switches of a marker, passed on as they are; the game decides what they look like.
struct MarkerFlags {
    bool first;
    bool second;
};

/// A list that the game hands to a script. It is a copy: later changes in the game do not show in it.
template <class Element>
class HostArray {
public:
    HostArray() = default;
    explicit HostArray(std::vector<Element> all) : elements(std::move(all)) {}

    int count() const { return static_cast<int>(elements.size()); }
    /// The element at `index`, from 0. Throws std::out_of_range outside the list.
    const Element& objectAtIndex(int index) const { return elements.at(static_cast<std::size_t>(index)); }

    auto begin() const { return elements.begin(); }
    auto end() const { return elements.end(); }

private:
    std::vector<Element> elements;
};

/// One order of a computer squad, as it stood when it was reported.
class OrderMessageData {
public:
    OrderMessageData(OrderId orderId, AiOrder orderType, HostArray<OrderErrorCodes> orderErrors = {})
        : id(orderId), type(orderType), errors(std::move(orderErrors)) {}

    /// The id that `addOrder` returned.
    OrderId getOrderId() const { return id; }
    AiOrder getOrderType() const { return type; }
    /// How many reasons the computer gives for being unable to carry the order out.
    int getErrorCount() const { return errors.count(); }
    /// One of those reasons, from 0.
    OrderErrorCodes getError(int index) const { return errors.objectAtIndex(index); }

private:
    OrderId id;
    AiOrder type;
    HostArray<OrderErrorCodes> errors;
};

}  // namespace missions
