// The rows that the tables at the top of a map are made of, and the questions that maps ask of tables.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <type_traits>

#include "foundation/Constants.h"
#include "foundation/Units.h"
#include "host/Types.h"

namespace missions {

// Flags and statuses say what they are by themselves.
using enum AiOrderFlag;
using enum MissionStatus;

/// In campaign and tutorial missions, the human and the computer.
inline constexpr PlayerId PLAYER_ID = 0;
inline constexpr PlayerId AI_ID = 1;

/// A bridge with less needs repair.
inline constexpr double bridgeMaxHp = 1200;

inline constexpr bool primary = true;
inline constexpr bool secondary = false;

struct MissionRow {
    MissionId id;
    bool isPrimary;
    TextKey title;
    int xp;
};

struct FactionMissionRow {
    MissionId id;
    bool isPrimary;
    TextKey title;
    int xp;
    FactionId faction;
};

struct SpawnRow {
    PlayerId player;
    Units kind;
    Tile tile;
    SquadId squad;
};

/// A unit whose player and squad the caller gives.
struct ShortSpawnRow {
    Units kind;
    Tile tile;
};

/// A unit of the computer.
struct SquadSpawnRow {
    Units kind;
    Tile tile;
    SquadId squad;
};

/// The flags to switch on for one order, in the order given.
class OrderFlags {
public:
    constexpr OrderFlags() = default;
    constexpr OrderFlags(std::initializer_list<AiOrderFlag> given) {
        for (const AiOrderFlag flag : given) flags.at(count++) = flag;
    }

    constexpr auto begin() const { return flags.begin(); }
    constexpr auto end() const { return flags.begin() + static_cast<std::ptrdiff_t>(count); }

private:
    std::array<AiOrderFlag, 6> flags{};
    std::size_t count = 0;
};

struct OrderRow {
    SquadId squad;
    AiOrder kind;
    OrderTarget target;
    int radius;
    OrderFlags flags{};
};

/// A rectangle of tiles, given by its lowest and its highest column and row.
struct TileArea {
    Tile from;
    Tile to;

    constexpr bool contains(Tile tile) const {
        return from.x <= tile.x && tile.x <= to.x && from.y <= tile.y && tile.y <= to.y;
    }
};

template <class Table, class Value>
constexpr bool contains(const Table& table, const Value& value) {
    return std::find(std::begin(table), std::end(table), value) != std::end(table);
}

template <class Value>
constexpr bool isOneOf(Value value, std::initializer_list<std::type_identity_t<Value>> candidates) {
    return contains(candidates, value);
}

/// Both ends are included.
template <class Value>
constexpr bool isBetween(std::type_identity_t<Value> value, Value first, Value last) {
    return first <= value && value <= last;
}

/// The five planes of either side, the scout balloons among them.
constexpr bool isPlane(Units kind) {
    return isBetween(kind, Units::L_PLANE_LIGHT, Units::L_PLANE_SCOUT) ||
           isBetween(kind, Units::X_PLANE_LIGHT, Units::X_PLANE_SCOUT);
}

}  // namespace missions
