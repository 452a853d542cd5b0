// Lists that survive a saved game, declared and used like the single values of Stored.h.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "foundation/MissionScript.h"
#include "foundation/Stored.h"

namespace missions {

template <class Value>
class SavedList : private SavedState {
public:
    /// A copy of the entries, so a loop over it may change the list or wait.
    std::vector<Value> get() const {
        std::vector<Value> values;
        for (const int number : current()) values.push_back(fromNumber<Value>(number));
        return values;
    }
    int size() const { return static_cast<int>(current().size()); }
    bool contains(Value value) const { return std::ranges::count(current(), numberOf(value)) > 0; }

protected:
    SavedList(MissionScript& owner, std::string_view name)
        : SavedState(owner), utils(owner.utils), saveName(name) {}
    ~SavedList() = default;

    static int numberOf(Value value) { return static_cast<int>(toNumber(value)); }

    std::vector<int>& current() const {
        loadIfResumed();
        return numbers;
    }

    using SavedState::isCurrent;
    Utils& utils;
    std::string_view saveName;
    mutable std::vector<int> numbers;
};

/// A list of fixed length whose entries change, stored by position. Indices count from 0, its keys from 1.
/// An entry of -1 ends the loading: it and those after it come back with their start values.
template <class Value>
class StoredList final : public SavedList<Value> {
public:
    StoredList(MissionScript& owner, std::string_view name, std::initializer_list<Value> start)
        : SavedList<Value>(owner, name) {
        for (const Value value : start) this->numbers.push_back(this->numberOf(value));
    }

    Value at(int index) const {
        return fromNumber<Value>(this->current().at(static_cast<std::size_t>(index)));
    }

    void set(int index, Value value) {
        this->current().at(static_cast<std::size_t>(index)) = this->numberOf(value);
        store();
    }

private:
    void store() override {
        this->utils.saveValuesIntoSavefileForExistingTable(this->saveName, this->numbers);
    }

    void load() const override {
        this->isCurrent = true;
        this->utils.loadValuesFromSavefileIntoExistingTable(this->saveName, this->numbers);
    }
};

/// A set of ids, each 0 or more, that starts empty. A resumed game has them in rising order.
template <class Value>
class StoredSet final : public SavedList<Value> {
public:
    StoredSet(MissionScript& owner, std::string_view name) : SavedList<Value>(owner, name) {}

    void add(Value value) {
        this->utils.addValueToTableAndSave(this->numberOf(value), this->saveName, this->current());
    }

    void remove(Value value) {
        this->utils.removeValueFromTableAndSave(this->numberOf(value), this->saveName, this->current());
    }

private:
    // Each id is stored as it is added.
    void store() override {}

    void load() const override {
        this->isCurrent = true;
        this->numbers = this->utils.loadValuesFromSavefileIntoEmptyTable(this->saveName);
    }
};

}  // namespace missions
