/*
 * Checks the hex geometry against a slow but independent count: a distance formula and a scan over
 * a square of tiles yield the tiles that neighbours, areas and rings must hold. The order of the
 * tiles is pinned separately, since scripts that take the first fitting tile depend on it. The
 * last two tests play small maps to see how area triggers and the search for a free neighbour use
 * that geometry.
 */
#include "foundation/Hex.h"

#include <set>

#include "TestMap.h"

namespace missions::tests {
namespace {

using testing::ElementsAre;
using Tiles = std::vector<Tile>;

int distance(Tile from, Tile to) {
    // Odd rows lie half a tile to the right, so x is turned into a slanted axis on which a step is
    // the same in each row. From 10,10 to 11,11 it goes from 5 to 6, and with one row down that
    // makes distance 2; from 10,11 to 11,12 it stays 5, so the distance is 1. Taking off `tile.y &
    // 1` first keeps the division exact for negative rows too.
    const auto slant = [](Tile tile) { return tile.x - (tile.y - (tile.y & 1)) / 2; };
    const int da = slant(to) - slant(from);
    const int db = to.y - from.y;
    return std::max({std::abs(da), std::abs(db), std::abs(da + db)});
}

Tiles tilesAtDistance(Tile centre, int nearest, int farthest) {
    Tiles tiles;
    // The square must enclose the largest ring asked for: radius 8 around 10,11 reaches 18 and 19,
    // and around 0,2 it reaches -8. Negative tiles are counted, so the functions tested may not
    // cut off at the map's edge.
    for (int x = -20; x < 30; ++x) {
        for (int y = -20; y < 30; ++y) {
            if (isBetween(distance(centre, {x, y}), nearest, farthest)) tiles.push_back({x, y});
        }
    }
    return tiles;
}

TEST(Hex, AreasAndRingsHoldEachTileAtTheirDistanceOnce) {
    // Even and odd rows have different neighbours, so there are centres in both, and two whose
    // surroundings go below zero.
    for (const Tile centre : {Tile{10, 10}, Tile{10, 11}, Tile{1, 1}, Tile{0, 2}}) {
        EXPECT_THAT(hexNeighbours(centre), testing::UnorderedElementsAreArray(tilesAtDistance(centre, 1, 1)));
        for (int radius = 0; radius <= 7; ++radius) {
            EXPECT_THAT(hexArea(centre, radius),
                        testing::UnorderedElementsAreArray(tilesAtDistance(centre, 0, radius)));
            EXPECT_THAT(hexRing(centre, radius + 1),
                        testing::UnorderedElementsAreArray(tilesAtDistance(centre, radius + 1, radius + 1)));
        }
    }
}

TEST(Hex, TilesComeInAFixedOrder) {
    EXPECT_EQ(hexArea({10, 11}, 1),
              (Tiles{{10, 11}, {10, 12}, {11, 12}, {11, 11}, {11, 10}, {10, 10}, {9, 11}}));
    // The order isn't by distance: 9,12 is two tiles away and comes before the neighbour 9,11.
    // Whoever takes the first match from an area doesn't get the nearest one.
    EXPECT_EQ(hexArea({10, 10}, 2), (Tiles{{10, 10},
                                           {9, 12},
                                           {10, 12},
                                           {9, 11},
                                           {11, 12},
                                           {11, 11},
                                           {10, 11},
                                           {11, 10},
                                           {12, 10},
                                           {11, 9},
                                           {10, 9},
                                           {11, 8},
                                           {10, 8},
                                           {8, 9},
                                           {9, 9},
                                           {9, 8},
                                           {8, 11},
                                           {9, 10},
                                           {8, 10}}));
    EXPECT_EQ(hexRing({10, 10}, 1), (Tiles{{9, 11}, {10, 11}, {11, 10}, {10, 9}, {9, 9}, {9, 10}}));
}

TEST(Hex, AnAreaTriggerKeepsToTheMapAndGoesByOneName) {
    struct Map : TestMap {
        using TestMap::TestMap;
        void startGame() override {
            utils.addOnEnterAreaTrigger({1, 1}, 1, {}, StopUnit::no, BY_NAME(entered));
            utils.addOnEnterCircleTrigger({5, 5}, 2, {}, StopUnit::no, BY_NAME(entered));
        }
        void entered() { host.removeTrigger(BY_NAME(entered)); }
    };
    // The area around 1,1 has seven tiles, of which 0,1 and 1,0 and 2,0 are refused, leaving four.
    // The ring around 5,5 adds twelve, hence 16 triggers. Entering 2,2 removes them all by their
    // common name, so 1,2 is silent afterwards.
    play<Map>(R"(
        place 0 L_TANK_LIGHT 0 9 9
        start
        expect calls 4 print trigger @
        expect calls 3 print invalid trigger pos @
        expect calls 16 addOnEnterTileTrigger
        move 0 0 1
        expect calls 0 callback
        move 0 2 2
        expect calls 1 callback
        move 0 1 2
        expect calls 0 callback)");
}

TEST(Hex, NeighboursAreFreeOrBlockACapture) {
    struct Map : TestMap {
        using TestMap::TestMap;
        void startGame() override { host.addOnControllerSelectedTileTrigger(anyTile, BY_NAME(look)); }
        void look() {
            const Tile free = utils.getNextFreeNeighbouringHexTile({10, 10}).value_or(noTile);
            print(free.x, " ", free.y, " ", utils.checkIfBuildingIsCapturable({0}));
        }
    };
    const Played played = play<Map>(R"(
        place 0 X_BUILDING_HQ 1 10 10
        place 1 X_PLANE_SCOUT 1 9 9
        start
        cursor 0 0
        place 2 L_TANK_LIGHT 0 10 9
        place 3 L_TANK_LIGHT 0 9 10
        place 4 L_TANK_LIGHT 0 11 10
        place 5 L_TANK_LIGHT 0 9 11
        cursor 0 0
        place 6 X_TANK_HEAVY 1 10 11
        cursor 0 0)");
    // The enemy's plane takes up 9,9 but doesn't prevent a capture, nor do the player's own four
    // tanks. Once the enemy's tank stands on 10,11, no neighbour is free, which prints as -1 -1,
    // and the building can't be captured.
    EXPECT_THAT(played.console(), ElementsAre("10 9 1", "10 11 1", "-1 -1 0"));
}

}  // namespace
}  // namespace missions::tests
