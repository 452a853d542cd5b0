// Where a game finds the script for the map that it is about to play.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "host/MapModule.h"
#include "host/ScriptManager.h"

namespace missions {

struct CatalogEntry {
    std::string_view name;
    /// Makes a fresh module, for a new game or a resumed one. The host must outlive it.
    std::unique_ptr<MapModule> (*make)(ScriptManager& host);
};

/// Every map: the tutorials, the two campaigns in the order of play, then the rest.
std::span<const CatalogEntry> catalog();

/// The map of that name, or null.
const CatalogEntry* findMap(std::string_view name);

}  // namespace missions
