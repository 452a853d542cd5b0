/*
 * Builds one constant table from the map list in Maps.inc, expanded twice: first to declare every
 * maker, then to pair each map's name with its maker. Lookup scans that table in list order.
 */
#include "catalog/Catalog.h"

#include <algorithm>

namespace missions {

// Each map's own file defines its maker, with DEFINE_MAP.
#define MAP(Map) std::unique_ptr<MapModule> make##Map(ScriptManager& host);
#include "catalog/Maps.inc"
#undef MAP

std::span<const CatalogEntry> catalog() {
    static constexpr CatalogEntry entries[] = {
#define MAP(Map) {#Map, &make##Map},
#include "catalog/Maps.inc"
#undef MAP
    };
    return entries;
}

const CatalogEntry* findMap(std::string_view name) {
    const auto maps = catalog();
    const auto entry = std::ranges::find(maps, name, &CatalogEntry::name);
    return entry == maps.end() ? nullptr : &*entry;
}

}  // namespace missions
