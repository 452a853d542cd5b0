/*
 * Keeps lists of integers in the save file as single values, in two layouts that must not be mixed
 * under one name. The existing-table pair numbers keys by position, from 1, for lists of fixed
 * length. The other functions use the value itself as the key number and store the highest one,
 * which tells the loader how far to search.
 */
#include <algorithm>
#include <string>

#include "foundation/Stored.h"
#include "foundation/Utils.h"

namespace missions {
namespace {

std::string entryKey(std::string_view saveName, int number) {
    // For the name "squads" and number 3 the key is "squads_3"; changing this form would orphan
    // values in existing saves.
    return toText(saveName) + "_" + toText(number);
}

std::string highestKey(std::string_view saveName) { return toText(saveName) + "_highest"; }

}  // namespace

void Utils::saveValuesIntoSavefileForExistingTable(std::string_view saveName, std::span<const int> list) {
    int position = 0;
    for (const int entry : list) host.storeValue(entryKey(saveName, ++position), entry);
}

void Utils::loadValuesFromSavefileIntoExistingTable(std::string_view saveName, std::span<int> list) {
    int position = 0;
    for (int& entry : list) {
        const double stored = host.getValue(entryKey(saveName, ++position));
        // The first gap ends the loading, and the remaining entries keep the values they came
        // with.
        if (stored == neverStored) return;
        entry = static_cast<int>(stored);
    }
}

void Utils::addValueToTableAndSave(int value, std::string_view saveName, std::vector<int>& list) {
    list.push_back(value);
    // The value is its own key, so equal values share one entry and load as one. Negative values
    // lie outside the loader's search, which starts at 0.
    host.storeValue(entryKey(saveName, value), value);
    if (value > host.getValue(highestKey(saveName))) host.storeValue(highestKey(saveName), value);
}

void Utils::removeValueFromTableAndSave(int value, std::string_view saveName, std::vector<int>& list) {
    const auto entry = std::ranges::find(list, value);
    if (entry == list.end()) {
        print("ERROR, value was not found. The table has not been changed");
        return;
    }
    list.erase(entry);
    // The stored highest stays as it is. After 2, 5 and 7 lose the 7, the loader still searches up
    // to 7 and skips the gap.
    host.deleteValue(entryKey(saveName, value));
}

void Utils::saveValuesIntoSavefileForEmptyTable(std::string_view saveName, std::span<const int> list) {
    int highest = 0;
    for (const int value : list) {
        host.storeValue(entryKey(saveName, value), value);
        highest = std::max(highest, value);
    }
    host.storeValue(highestKey(saveName), highest);
}

std::vector<int> Utils::loadValuesFromSavefileIntoEmptyTable(std::string_view saveName) {
    const double highest = host.getValue(highestKey(saveName));
    // This is a message, not an exit: with a highest of 0 the loop still tries key 0.
    if (highest <= 0) print("search index invalid");

    // Id 0 is a unit and a squad like any other.
    std::vector<int> list;
    for (int candidate = 0; candidate <= highest; ++candidate) {
        const double stored = host.getValue(entryKey(saveName, candidate));
        if (stored == neverStored) continue;
        list.push_back(static_cast<int>(stored));
        print(list.back(), " inserted");
    }
    return list;
}

}  // namespace missions
