// State that survives a saved game. Declare it as a member of the map, and use it like a plain value.
#pragma once

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

#include "foundation/Script.h"

namespace missions {

/// The game stores plain numbers; these turn flags, counts, ids and enumerations into them and back.
template <class Value>
double toNumber(Value value) {
    if constexpr (std::is_class_v<Value>) {
        return value.value;
    } else if constexpr (std::is_enum_v<Value>) {
        return static_cast<int>(value);
    } else {
        return static_cast<double>(value);
    }
}

template <class Value>
Value fromNumber(double number) {
    if constexpr (std::is_same_v<Value, bool>) {
        return number > 0;
    } else if constexpr (std::is_floating_point_v<Value>) {
        return number;
    } else {
        return Value{static_cast<int>(number)};
    }
}

/// What a key reads that has never been stored.
inline constexpr double neverStored = -1;

/// A member that `storeValues` and `loadValues` walk, in the order of declaration.
class SavedState {
public:
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

    virtual void store() = 0;
    virtual void load() const = 0;

protected:
    explicit SavedState(Script& owner) : context(owner.context) { context.savedState.push_back(this); }
    ~SavedState() = default;

    /// A resumed module has the saved state at its first use, whether or not `loadValues` has run by then.
    void loadIfResumed() const {
        if (!isCurrent && !context.isNewGame) load();
    }

    ScriptContext& context;
    mutable bool isCurrent = false;
};

struct Bounds {
    int min = std::numeric_limits<int>::min();
    int max = std::numeric_limits<int>::max();
};

/// A flag, count, id or enumeration that is stored at the start of the game and at every assignment.
template <class Value>
class Stored final : private SavedState {
public:
    Stored(Script& owner, std::string_view storedKey, Value start, Bounds limits = {})
        : SavedState(owner), key(storedKey), bounds(limits), value(start) {}

    Value get() const {
        loadIfResumed();
        return value;
    }
    operator Value() const { return get(); }

    Stored& operator=(Value next) {
        value = fromNumber<Value>(std::clamp<double>(toNumber(next), bounds.min, bounds.max));
        store();
        return *this;
    }
    Stored& operator+=(int steps) { return *this = get() + steps; }
    Stored& operator-=(int steps) { return *this += -steps; }
    Stored& operator++() { return *this += 1; }
    Stored& operator--() { return *this -= 1; }

private:
    void store() override {
        isCurrent = true;
        context.host.storeValue(key, toNumber(value));
    }

    void load() const override {
        isCurrent = true;
        const double number = context.host.getValue(key);
        // -1 is a value like any other, except for a flag: there it can only mean a save without this key.
        if (!std::is_same_v<Value, bool> || number != neverStored) value = fromNumber<Value>(number);
    }

    std::string_view key;
    Bounds bounds;
    mutable Value value;
};

/// One key of the saved game, read and written in place.
class StoredValue {
public:
    StoredValue(Script& owner, std::string_view storedKey) : host(owner.host), key(storedKey) {}
    StoredValue(const StoredValue&) = delete;
    StoredValue& operator=(const StoredValue&) = delete;

    void erase() { host.deleteValue(key); }

protected:
    double read() const { return host.getValue(key); }
    void write(double number) { host.storeValue(key, number); }

private:
    ScriptManager& host;
    std::string_view key;
};

/// A value that is stored only once something happens, as a rule for a cutscene that plays in a later call.
/// Until then it reads -1: no unit, no squad, or false.
template <class Value>
class Handover final : public StoredValue {
public:
    using StoredValue::StoredValue;

    Value get() const { return fromNumber<Value>(read()); }
    operator Value() const { return get(); }

    Handover& operator=(Value next) {
        write(toNumber(next));
        return *this;
    }
};

/// A tile handed over under two keys. Until then it reads `noTile`.
template <>
class Handover<Tile> final {
public:
    Handover(Script& owner, std::string_view keyX, std::string_view keyY) : x(owner, keyX), y(owner, keyY) {}

    Tile get() const { return {x, y}; }
    operator Tile() const { return get(); }

    Handover& operator=(Tile tile) {
        x = tile.x;
        y = tile.y;
        return *this;
    }

    void erase() {
        x.erase();
        y.erase();
    }

private:
    Handover<int> x;
    Handover<int> y;
};

}  // namespace missions
