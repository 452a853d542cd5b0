// When callbacks run: tasks, turns, scripted actions, saves and endings.
#include "TestMap.h"

namespace missions::tests {
namespace {

using playtest::ExitStatus;
using testing::ElementsAre;
using testing::HasSubstr;

// The sleeps of 0 only queue their callbacks, so "started" is printed before either begins.
// stepwise waits until 0.10 and from there 0.2 more, which makes it due at 0.30 like slow. slow
// has been waiting since 0.00 and so goes first.
TEST(Tasks, RunInOrderOfReadinessAndWakeByTimeThenByOrderOfWaiting) {
    struct Map : TestMap {
        using TestMap::TestMap;
        void startGame() override {
            host.sleep(0, BY_NAME(slow));
            host.sleep(0, BY_NAME(stepwise));
            host.sleep(0.25, BY_NAME(late));
            print("started");
        }
        void slow() {
            host.wait(0.3);
            // It is player 0's turn already, yet the request is queued and not called on the spot:
            // "late" follows both "slow" and "second step".
            host.runForPlayer(0, BY_NAME(late));
            print("slow");
        }
        void stepwise() {
            host.wait(0.1);
            print("first step");
            host.wait(0.2);
            print("second step");
        }
        void late() { print("late"); }
    };
    EXPECT_THAT(play<Map>().timedConsole(), ElementsAre("0.00 started", "0.10 first step", "0.25 late",
                                                        "0.30 slow", "0.30 second step", "0.30 late"));
}

// The first selection gives twice, meddle, twice; the second gives twice, twice, added. Equal
// registrations thus count separately and fire in the order they were made.
TEST(Tasks, AnEventFiresEqualRegistrationsButNoneRemovedOrAddedMeanwhile) {
    struct Map : TestMap {
        using TestMap::TestMap;
        void startGame() override {
            host.addOnUnitSelectedTrigger({.unitId = {1}}, BY_NAME(twice));
            host.addOnUnitSelectedTrigger({}, BY_NAME(meddle));
            host.addOnUnitSelectedTrigger({.player = 0}, BY_NAME(removed));
            host.addOnUnitSelectedTrigger({.unitId = {1}}, BY_NAME(twice));
        }
        void twice() { print("twice"); }
        void meddle() {
            print("meddle");
            // The callback named here is registered for the same event and still to come, and the
            // removal keeps it from running.
            host.removeTrigger(BY_NAME(removed));
            // A callback may remove itself while it runs; the rest of it is still carried out.
            host.removeTrigger(BY_NAME(meddle));
            // Takes effect from the next selection on, not for the event being handled.
            host.addOnUnitSelectedTrigger({}, BY_NAME(added));
        }
        void removed() { print("removed"); }
        void added() { print("added"); }
    };
    EXPECT_THAT(play<Map>("place 1 L_TANK_LIGHT 0 1 1\nstart\nselect 1\nselect 1").console(),
                ElementsAre("twice", "meddle", "twice", "twice", "twice", "added"));
}

TEST(Tasks, AnAmpersandLeavesTheClockAlone) {
    struct Map : TestMap {
        using TestMap::TestMap;
        void startGame() override {
            host.addOnControllerSelectedTileTrigger(anyTile, BY_NAME(meanwhile));
            host.wait(5);
            print("done");
        }
        void meanwhile() { print("meanwhile"); }
    };
    // `start &` returns while startGame is still in its wait, so the first cursor falls at 0.00
    // and the second at 2.00. The last command has no `&` and lets the clock run until the wait is
    // over at 5.00.
    EXPECT_THAT(play<Map>("start &\ncursor 1 1 &\nadvance 2\ncursor 1 1").timedConsole(),
                ElementsAre("0.00 meanwhile", "2.00 meanwhile", "5.00 done"));
}

TEST(Tasks, TheLaterEventsOfAUnitThatACallbackRemovedAreDropped) {
    struct Map : TestMap {
        using TestMap::TestMap;
        void startGame() override {
            host.addOnEnterTileTrigger({2, 2}, {}, StopUnit::no, BY_NAME(swallow));
            host.addOnUnitMovedTrigger({}, BY_NAME(moved));
        }
        // Entering the tile is reported before the move. With the unit gone by then, its moved
        // event is dropped, and the move to 2 2 prints nothing.
        void swallow(Tile, PlayerId, Units, UnitId id) { host.removeUnitEx(id, false); }
        void moved(Unit unit) { print(unit.getX()); }
    };
    EXPECT_THAT(play<Map>("place 0 L_TANK_LIGHT 0 1 1\nstart\nmove 0 3 3\nmove 0 2 2").console(),
                ElementsAre("3"));
}

// Turns count from 0 and two of them make a round, so turn 3 is in round 1 and turn 4 in round 2.
// `end-turn 3` ends turns 0 to 2, and skip ends turn 3 itself.
TEST(Turns, RequestsWaitForTheirPlayerAndFollowTheTurnStart) {
    struct Map : TestMap {
        using TestMap::TestMap;
        void startGame() override {
            // Made in turn 0, both requests wait for turn 1 and run after its turn-start callback.
            // Two equal requests are not merged.
            host.runForPlayer(1, BY_NAME(requested));
            host.runForPlayer(1, BY_NAME(requested));
            host.addOnTurnStartTrigger({}, BY_NAME(begins));
            // Both fields must match, so of the turns played only turn 1 prints "ends".
            host.addOnTurnEndTrigger({.player = 1, .round = 0}, BY_NAME(ends));
            host.addOnTurnStartTrigger({.turn = 3}, BY_NAME(skip));
            // Queued during the start, it still runs ahead of the first turn-start callback.
            host.sleep(0, BY_NAME(intro));
        }
        void intro() { print("intro"); }
        void requested() { print("requested"); }
        void begins(PlayerId player, int turn, int round) { print(player, " ", turn, " ", round); }
        void ends() { print("ends"); }
        void skip() {
            // The turn passes only after the callback: the line printed next still sees round 1,
            // and turn 4 begins after it.
            host.endTurn();
            print("still round ", host.getCurrentRound());
        }
    };
    EXPECT_THAT(play<Map>("start\nend-turn 3").console(),
                ElementsAre("intro", "0 0 0", "1 1 0", "requested", "requested", "ends", "0 2 1", "1 3 1",
                            "still round 1", "0 4 2"));
}

// Squads are planned in rising order, 2 before 7, whatever the order of placing; squad 0 and the
// squad of player 0 are left out. dawdle holds the first plan back until 1.00, and the wait in
// refill holds squad 7 back until 2.00.
TEST(Turns, TheComputerPlansSquadBySquadOnceNoTaskIsLeft) {
    struct Map : TestMap {
        using TestMap::TestMap;
        void startGame() override {
            host.addOnTurnStartTrigger({1}, BY_NAME(dawdle));
            host.addOnAiCalculationTrigger(true, BY_NAME(refill));
            host.addOnAiCalculationTrigger(true, BY_NAME(report));
            // The first of the two orders reported for squad 7; refill adds the second.
            host.addOrder({7}, noTarget, 1, AiOrder::DEFEND);
        }
        void dawdle() { host.wait(1); }
        void refill(SquadId squad) {
            // Registered ahead of report, so the count includes this order: squad 2, which had
            // none, shows 1. Orders stay from turn to turn, which makes 3 for squad 7 in the next
            // plan.
            host.addOrder(squad, noTarget, 1, AiOrder::MOVE);
            host.wait(1);
        }
        void report(SquadId squad, const CurrentOrder& current, const SquadOrders& orders) {
            // The two errors come from `fail-order` and are gone by the next plan.
            print(squad, ": ", orders.count(), " orders, ", current.value().getErrorCount(), " errors");
        }
    };
    const Played played = play<Map>(R"(
        place 1 X_TANK_MEDIUM 1 1 1 7
        place 2 X_TANK_MEDIUM 1 1 1 2
        place 3 X_TANK_MEDIUM 1 1 1 0
        place 4 L_TANK_MEDIUM 0 1 1 5
        start
        fail-order 7 PATH_EMPTY NO_PATH_FOUND
        end-turn 2
        destroy 2
        end-turn)");
    EXPECT_THAT(played.timedConsole(), ElementsAre("1.00 2: 1 orders, 0 errors", "2.00 7: 2 orders, 2 errors",
                                                   "4.00 7: 3 orders, 0 errors"));
}

TEST(ScriptedActions, TakeASecondAndTheirEventsRunBeforeTheCallerGoesOn) {
    struct Map : TestMap {
        using TestMap::TestMap;
        void startGame() override {
            host.addOnUnitMovedTrigger({}, BY_NAME(moved));
            host.addOnUnitDestroyedTrigger({}, BY_NAME(destroyed));
            // Waits by default: the move takes until 1.00, and its moved event is handled before
            // "arrived" is printed.
            host.moveUnitEx({1}, {5, 5});
            print("arrived");
            utils.killUnit({1}, {2});
            // Does not wait, so the removal comes at the same moment, 2.00, and no second "moved"
            // is printed.
            host.moveUnitEx({1}, {6, 6}, Wait::no);
            host.removeUnitEx({1}, false);
            print("not waiting");
        }
        void moved() { print("moved"); }
        void destroyed(Unit unit) { print("destroyed ", unit.getId()); }
    };
    EXPECT_THAT(play<Map>("place 1 L_TANK_LIGHT 0 1 1\nplace 2 X_TANK_HEAVY 1 2 2\nstart").timedConsole(),
                ElementsAre("1.00 moved", "1.00 arrived", "2.00 destroyed 2", "2.00 not waiting"));
}

// Counts the same calls in a plain member and in a stored one, to tell what a resume keeps.
struct Counting : TestMap {
    using TestMap::TestMap;
    void startGame() override {
        storeValues();
        host.addOnControllerSelectedTileTrigger(anyTile, BY_NAME(count));
        // Stays pending through both resumes and provides the third line, "1 13", when player 1's
        // turn begins.
        host.runForPlayer(1, BY_NAME(count));
    }
    void count() {
        print(++plain, " ", ++stored);
        // Gives the next test a callback that can be caught in mid-wait.
        host.wait(1);
    }
    int plain = 0;
    Stored<int> stored{*this, "stored", 10};
};

// After each resume plain starts from 0 again and prints 1, while stored goes on from 11 to 12 and
// 13. The trigger and the request made in startGame live on as well.
TEST(Saves, KeepTheHostsStateAndNothingOfTheModule) {
    EXPECT_THAT(play<Counting>("start\ncursor 1 1\nresume\ncursor 1 1\nresume\nend-turn").console(),
                ElementsAre("1 11", "1 12", "1 13"));
}

TEST(Saves, AreRefusedInMidWaitAndByAMapThatCannotBeSaved) {
    struct Unsavable : TestMap {
        using TestMap::TestMap;
        bool canBeSaved() const override { return false; }
    };
    // The `&` leaves count in its wait when the resume comes; without it the wait would be over
    // and the resume allowed. The other map is at rest, and only its own answer stands in the way.
    for (const Played& played :
         {tryToPlay<Counting>("start\ncursor 1 1 &\nresume"), tryToPlay<Unsavable>("start\nresume")}) {
        EXPECT_EQ(played.status, ExitStatus::badScenario);
        EXPECT_THAT(played.error, HasSubstr("cannot be saved"));
    }
}

// The commands after the victory do nothing, and even `destroy 99`, a unit never placed, is no
// error.
TEST(Endings, UnwindEveryTaskAndNothingMoreRuns) {
    struct Map : TestMap {
        using TestMap::TestMap;
        void startGame() override {
            host.addOnControllerSelectedTileTrigger(anyTile, BY_NAME(bystander));
            host.sleep(0, BY_NAME(bystander));
            host.wait(1);
            // Queued just before the end and never begun, which is why "waiting" appears only
            // once.
            host.sleep(0, BY_NAME(bystander));
            // Does not return, so the line below is not reached.
            host.endGame();
            print("after the end");
        }
        void bystander() {
            // A shared_ptr calls its deleter for a null pointer too, so the text is printed
            // whenever this frame is left, here by the unwinding in mid-wait.
            const std::shared_ptr<void> guard(nullptr, [this](void*) { print("unwound"); });
            print("waiting");
            host.wait(2);
            print("after the end");
        }
    };
    EXPECT_THAT(play<Map>("start\nexpect game victory\ncursor 1 1\ndestroy 99").console(),
                ElementsAre("waiting", "unwound"));
}

TEST(Misbehaviour, FailsTheScenarioAndNamesTheCallback) {
    struct Map : TestMap {
        using TestMap::TestMap;
        void startGame() override {
            host.addOnControllerSelectedTileTrigger({1, 1}, BY_NAME(thrower));
            host.addOnControllerSelectedTileTrigger({2, 2}, BY_NAME(waiter));
            host.addOnControllerSelectedTileTrigger({3, 3}, BY_NAME(breeder));
            host.addOnControllerSelectedTileTrigger({4, 4}, BY_NAME(turner));
            host.addOnControllerSelectedTileTrigger({5, 5}, BY_NAME(spinner));
        }
        // Never waits, so no game time passes while it loops; waiter below lets time pass without
        // end.
        void spinner() {
            while (true) host.hideFinger();
        }
        // No unit 9 was placed, so there is no value to take.
        void thrower() { host.getUnitById({9}).value(); }
        void waiter() {
            while (true) host.wait(1);
        }
        // Each run queues two more for the same moment, so their number keeps doubling.
        void breeder() {
            host.sleep(0, BY_NAME(breeder));
            host.sleep(0, BY_NAME(breeder));
        }
        void turner() {
            // Removal goes by name, so it has to come before the new registration or it would take
            // that away too. From then on each turn ends as soon as it starts.
            host.removeTrigger(BY_NAME(turner));
            host.addOnTurnStartTrigger({}, BY_NAME(turner));
            host.endTurn();
        }
    };
    // Only the first entry spells out its type; the others take theirs from it.
    for (const auto& [tile, name] : {std::pair{"1 1", "thrower"},
                                     {"2 2", "waiter"},
                                     {"3 3", "breeder"},
                                     {"4 4", "turner"},
                                     {"5 5", "spinner"}}) {
        const Played played = tryToPlay<Map>(std::string("start\ncursor ") + tile);
        EXPECT_EQ(played.status, ExitStatus::failed);
        EXPECT_THAT(played.error, HasSubstr(std::string("test:3: callback ") + name));
    }
}

}  // namespace
}  // namespace missions::tests
