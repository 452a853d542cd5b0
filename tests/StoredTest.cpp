// State that has to come through a saved game.
#include "TestMap.h"

namespace missions::tests {
namespace {

using testing::ElementsAre;

// change prints before it changes anything. The first cursor takes bounded from 1 by 5 up to its
// limit 2, the second by -5 down to 0. No resume callback is registered here, and the values still
// come back.
TEST(Stored, KeepsItsBoundsAndComesBackWithOrWithoutAResumeCallback) {
    struct Map : TestMap {
        using TestMap::TestMap;
        void startGame() override {
            print("before it is stored: ", bounded);
            storeValues();
            // Comes after storeValues(), so that the save really lacks this one value.
            host.deleteValue("flag");
            host.addOnControllerSelectedTileTrigger(anyTile, BY_NAME(change));
        }
        void change(Tile by) {
            print(bounded, " ", countdown, " ", flag);
            bounded += by.x - by.y;
            --countdown;
        }
        Stored<int> bounded{*this, "bounded", 1, {.min = 0, .max = 2}};
        Stored<int> countdown{*this, "countdown", 0};
        Stored<bool> flag{*this, "flag", true};
    };
    // -1 is a count like any other, but a flag that a save lacks keeps its start value.
    EXPECT_THAT(play<Map>("start\ncursor 5 0\nresume\ncursor 0 5\nresume\ncursor 0 0").console(),
                ElementsAre("before it is stored: 1", "1 0 1", "2 -1 1", "0 -2 1"));
}

// Entries are stored under numbers from 1, so index 0 is `ids_1`. Reading back stops at the second
// entry, which is none: 59 is restored, the other two keep their start values 2 and 3, and the 60
// stored behind the gap is not reached.
TEST(StoredList, ComesBackUpToItsFirstEntryOfNone) {
    struct Map : TestMap {
        using TestMap::TestMap;
        void startGame() override {
            host.addOnGameResumeTrigger(BY_NAME(show));
            ids.set(0, {59});
            ids.set(1, noUnit);
            ids.set(2, {60});
        }
        void show() { print(ids.at(0), " ", ids.at(1), " ", ids.at(2)); }
        StoredList<UnitId> ids{*this, "ids", {{1}, {2}, {3}}};
    };
    EXPECT_THAT(play<Map>("start\nexpect value ids_1 59\nexpect value ids_3 60\nresume").console(),
                ElementsAre("59 2 3"));
}

TEST(StoredSet, ComesBackInRisingOrderWithoutWhatWasRemovedAndWithIdZero) {
    struct Map : TestMap {
        using TestMap::TestMap;
        void startGame() override {
            host.addOnGameResumeTrigger(BY_NAME(loadValues));
            for (const int id : {7, 3, 0, 12, 20}) ids.add(id);
            // The 5 was never added and causes the error line. Removing 20 does not lower the
            // stored highest id, and 0, 3 and 12 remain to be loaded.
            for (const int id : {7, 20, 5}) ids.remove(id);
            // Stored as 9, 4 but loaded as 4, 9.
            utils.saveValuesIntoSavefileForEmptyTable("whole", std::vector{9, 4});
        }
        StoredSet<int> ids{*this, "ids"};
        StoredSet<int> whole{*this, "whole"};
        // Nothing is stored under this name, and loading it gives the last line, "search index
        // invalid".
        StoredSet<int> unused{*this, "unused"};
    };
    EXPECT_THAT(play<Map>("start\nexpect value ids_highest 20\nresume").console(),
                ElementsAre("ERROR, value was not found. The table has not been changed", "0 inserted",
                            "3 inserted", "12 inserted", "4 inserted", "9 inserted", "search index invalid"));
}

}  // namespace
}  // namespace missions::tests
