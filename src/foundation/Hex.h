// The geometry of the grid. Odd rows lie half a tile to the right of even ones.
#pragma once

#include <array>
#include <vector>

#include "host/Types.h"

namespace missions {

/// The six neighbours: the row before, the tile's own row, the row after; each from left to right.
std::array<Tile, 6> hexNeighbours(Tile tile);

/// Every tile within the radius: the centre, then six triangular sectors.
std::vector<Tile> hexArea(Tile centre, int radius);

/// Every tile at exactly that distance, once around.
std::vector<Tile> hexRing(Tile centre, int radius);

}  // namespace missions
