/*
 * Checks that the catalog finds a known map and answers null for an absent one.
 */
#include <iostream>

#include "catalog/Catalog.h"

int main() {
    const missions::CatalogEntry* map = missions::findMap("Map_L1_1");
    if (map == nullptr || missions::findMap("Map_L9_9") != nullptr) return 1;
    std::cout << "Found " << map->name << " among " << missions::catalog().size() << " maps\n";
}
