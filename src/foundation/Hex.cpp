#include "foundation/Hex.h"

namespace missions {
namespace {

/// One step to a neighbour. `halves` is the way sideways, in half tiles.
struct Step {
    int halves;
    int rows;
};

constexpr Step right{2, 0};
constexpr Step left{-2, 0};
constexpr Step upRight{1, 1};
constexpr Step upLeft{-1, 1};
constexpr Step downRight{1, -1};
constexpr Step downLeft{-1, -1};

int shiftOfRow(int row) { return row % 2 != 0 ? 1 : 0; }

Tile walk(Tile from, Step step, int times = 1) {
    const int row = from.y + step.rows * times;
    const int halves = 2 * from.x + shiftOfRow(from.y) + step.halves * times;
    return {(halves - shiftOfRow(row)) / 2, row};
}

/// A triangle of `size` rows, from `start` downwards. With direction 1 its rows shrink and run to the right;
/// with -1 they grow and run to the left.
void createSector(std::vector<Tile>& tiles, Tile start, int size, int direction) {
    for (int row = 0; row < size; ++row) {
        const Tile first = walk(start, downRight, row);
        const int length = direction > 0 ? size - row : row + 1;
        for (int i = 0; i < length; ++i) tiles.push_back({first.x + direction * i, first.y});
    }
}

}  // namespace

std::array<Tile, 6> hexNeighbours(Tile tile) {
    return {walk(tile, downLeft), walk(tile, downRight), walk(tile, left),
            walk(tile, right),    walk(tile, upLeft),    walk(tile, upRight)};
}

std::vector<Tile> hexArea(Tile centre, int radius) {
    std::vector<Tile> tiles{centre};
    createSector(tiles, walk(centre, upLeft, radius), radius, 1);
    createSector(tiles, walk(centre, upRight, radius), radius, -1);
    createSector(tiles, walk(centre, right), radius, 1);
    createSector(tiles, walk(centre, downRight), radius, -1);
    createSector(tiles, walk(walk(centre, left, radius), downRight), radius, 1);
    createSector(tiles, walk(walk(centre, upLeft, radius), downLeft), radius, -1);
    return tiles;
}

std::vector<Tile> hexRing(Tile centre, int radius) {
    std::vector<Tile> tiles;
    Tile tile = walk(centre, upLeft, radius);
    for (const Step side : {right, downRight, downLeft, left, upLeft, upRight}) {
        for (int i = 0; i < radius; ++i) {
            tiles.push_back(tile);
            tile = walk(tile, side);
        }
    }
    return tiles;
}

}  // namespace missions
