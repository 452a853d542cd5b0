// What scripts can see of the board: filters, lost units, cargo, bridges, smoke and chance.
#include "TestMap.h"

namespace missions::tests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A row gives id, kind, owner, x, y and sometimes a squad, so unit 5 is player 1's bunker on 6,6
// in squad 8. The ids end at 5, which is why a test that spawns a unit at the start finds it as 6;
// one more row would shift that number.
const std::string board = R"(
    place 0 L_INFANTRY_ENGINEER 0 1 1
    place 1 X_BUILDING_HQ 1 2 2 4
    place 2 N_BRIDGE_L 1 3 3
    place 3 X_TRUCK_TRANSPORT 1 4 4 0
    place 4 N_MINE_LAND 1 5 5
    place 5 N_EMPLACEMENT_BUNKER 1 6 6 8
    start
)";

// All the triggers call the same `heard`, and each command is played on a fresh board. A count of
// 1 therefore also shows that no second trigger answered the same event.
TEST(Filters, TestTheUnitActedOnAndTheRightPlayer) {
    struct Map : TestMap {
        using TestMap::TestMap;
        void startGame() override {
            // For a capture the player is the one who captures, and the kind is that of the
            // captured unit. "capture 0 1" fits; "capture 3 1" is done by player 1, and "capture 0
            // 2" takes a bridge.
            host.addOnUnitCapturedTrigger({0, Units::X_BUILDING_HQ}, BY_NAME(heard));
            host.addOnBridgeRepairTrigger({0, Units::N_BRIDGE_L}, BY_NAME(heard));
            host.addOnBridgeDetonateTrigger({1}, BY_NAME(heard));
            // Here the player is the owner of the unit that is seen: "sight 0 3" fits because unit
            // 3 belongs to player 1, although player 0's unit does the seeing. A cleared bunker is
            // matched by its owner in the same way.
            host.addOnUnitSightedTrigger({1, anyTemplate, {3}}, true, BY_NAME(heard));
            host.addOnBunkerClearedTrigger({1}, BY_NAME(heard));
            host.addOnMineTriggeredTrigger({1, Units::N_MINE_LAND}, BY_NAME(heard));
            // An attack is matched by the attacker's player but by the target's kind and id.
            // "area-attack 3 1 0" counts since unit 0 is among those hit, and "area-attack 0 3 3"
            // counts once though the truck is hit twice.
            host.addOnUnitHasAttackedTrigger({1, anyTemplate, {0}}, BY_NAME(heard));
            host.addOnUnitHasAttackedTrigger({0, Units::X_TRUCK_TRANSPORT}, BY_NAME(heard));
            host.addOnEnterTileTrigger({0, 7}, {0}, StopUnit::no, BY_NAME(heard));
            // The truck is all there is of squad 0. The engineer's row names no squad, so
            // destroying unit 3 wipes the squad out while the engineer still stands.
            host.addOnSquadDestroyedTrigger({0}, BY_NAME(heard));
            host.addOnInteractionButtonSelectedTrigger({0}, InteractionButton::SUPPLY, BY_NAME(heard));
            host.addOnAirstrikeTrigger(GlobalAbility::AIRSTRIKE, 0, {2, 2}, BY_NAME(heard));
        }
        void heard() { print("heard"); }
    };
    const std::pair<std::string, std::size_t> cases[] = {
        {"capture 0 1", 1},         {"capture 3 1", 0},
        {"capture 0 2", 0},         {"repair 0 2 900", 1},
        {"repair 3 2 900", 0},      {"detonate 3 2", 1},
        {"detonate 0 2", 0},        {"sight 0 3", 1},
        {"sight 3 0", 0},           {"clear 0 5", 1},
        {"trip-mine 4 0", 1},       {"attack 3 0", 1},
        {"attack 0 1", 0},          {"area-attack 3 1 0", 1},
        {"area-attack 3 1", 0},     {"area-attack 0 3 3", 1},
        {"move 0 0 7", 1},          {"move 0 7 0", 0},
        {"move 3 0 7", 0},          {"destroy 3", 1},
        {"destroy 1", 0},           {"press SUPPLY 0", 1},
        {"press SUPPLY+1", 0},      {"airstrike AIRSTRIKE 2 2", 1},
        {"airstrike RADAR 2 2", 0}, {"airstrike AIRSTRIKE 2 3", 0},
    };
    for (const auto& [command, times] : cases) {
        EXPECT_EQ(play<Map>(board + command).console().size(), times) << command;
    }
}

TEST(LostUnits, AreGoneForLookUpsButTheirHandlesAnswerAsAtTheLastMoment) {
    struct Map : TestMap {
        using TestMap::TestMap;
        void startGame() override {
            // Spawned on the truck's own tile, the infantry ends up as its cargo: it moves along
            // to 9,9 and is lost with it.
            host.spawnUnit(1, Units::X_INFANTRY_MG, {4, 4}, {0});
            host.addOrder({0}, noTarget, 1, AiOrder::MOVE);
            host.addOnUnitDestroyedTrigger({}, BY_NAME(destroyed));
            host.addOnSquadDestroyedTrigger(anySquad, BY_NAME(wipedOut));
        }
        void destroyed(Unit truck) {
            // Look-ups already fail inside the callback, while the handle that was passed in still
            // answers, even five seconds later. Writing through it changes nothing: the health
            // stays at 100 after `setHealth(7)`.
            EXPECT_FALSE(host.getUnitById(truck.getId()));
            host.wait(5);
            truck.setHealth(7);
            EXPECT_EQ(truck.getHealth(), 100);
            print(truck.getPlayerId(), " ", truck.getX(), " ", truck.getLoadedUnitAt(0).value().getId());
        }
        void wipedOut(SquadId squad) {
            print("squad ", squad, " has ", host.getSquadOrderCount(squad), " orders");
        }
    };
    // The squad's line comes first because `destroyed` waits before it prints. The order given at
    // the start is gone by then, hence 0 orders.
    EXPECT_THAT(
        play<Map>(board + "move 3 9 9\nexpect unit 6 X_INFANTRY_MG 1 9 9\ndestroy 3\nexpect no unit 6")
            .console(),
        ElementsAre("squad 0 has 0 orders", "1 9 6"));
}

TEST(LostUnits, AClearedBunkerShowsItsOldOwnerButNoLongerCounts) {
    struct Map : TestMap {
        using TestMap::TestMap;
        void startGame() override { host.addOnBunkerClearedTrigger({}, BY_NAME(cleared)); }
        void cleared(Unit, Unit bunker) {
            // At this moment the handle still gives owner 1 and squad 8, yet `noUnitsLeftExt`
            // already says that player 1 has nothing left, the bunker having been the only unit of
            // that side.
            print(bunker.getPlayerId(), " ", bunker.getSquadId(), " ", host.noUnitsLeftExt(1, {}));
            host.wait(1);
            print(bunker.getPlayerId(), " ", bunker.getSquadId());
        }
    };
    // The emptied bunker stays on the board without an owner, which reads as -1, and goes to the
    // side of the unit that is then loaded into it.
    const Played played = play<Map>(R"(
        place 0 L_INFANTRY_FLAME 0 1 1
        place 5 N_EMPLACEMENT_BUNKER 1 6 6 8
        start
        clear 0 5
        load 5 0
        expect unit @6,6 N_EMPLACEMENT_BUNKER 0)");
    EXPECT_THAT(played.console(), ElementsAre("1 8 1", "-1 -1"));
}

// Repairing a bridge that is merely damaged leaves it with its owner. Once destroyed it can't be
// found by its tile but keeps id 2; at 900 it still has owner -1, and at 1200 it passes to the
// repairer's side.
TEST(Bridges, StayWhenDestroyedAndPassToWhoeverMakesThemWholeAgain) {
    play<TestMap>(board + R"(
        health 2 600
        repair 0 2 1200
        expect unit 2 N_BRIDGE_L 1
        destroy 2
        expect no unit @3,3
        repair 0 2 900
        expect unit 2 N_BRIDGE_L -1
        repair 0 2 1200
        expect unit 2 N_BRIDGE_L 0)");
}

TEST(Transformations, MakeAMannedBoatOrArmATruck) {
    struct Map : TestMap {
        using TestMap::TestMap;
        void startGame() override {
            // The boat takes over id 0 and the engineer becomes its cargo, so a script that keeps
            // the id holds the boat from then on. For the truck, `noTile` means that it stays on
            // 4,4.
            host.transformUnit({0}, {8, 8}, 0);
            host.transformUnit({3}, noTile, 1);
        }
    };
    play<Map>(board + R"(
        expect unit 0 L_SHIP_RUBBERBOAT 0 8 8
        expect unit cargo:0 L_INFANTRY_ENGINEER 0
        expect unit 3 X_TRUCK_MG 1 4 4)");
}

TEST(Transport, SpawnedCargoIsKnownByItsStoredIdAndCanBeDelivered) {
    struct Map : TestMap {
        using TestMap::TestMap;
        void startGame() override {
            // The call returns the truck's id alone. The cargo's id has to be read from the value
            // "transportedUnit", as the next statement does.
            const UnitId truck = utils.spawnUnitInTransporter({1, Units::X_INFANTRY_MG, {7, 7}, {9}},
                                                              Units::X_TRUCK_TRANSPORT);
            utils.moveTransporterAndUnloadIt(truck, fromNumber<UnitId>(host.getValue("transportedUnit")),
                                             {8, 8}, {9, 8});
        }
    };
    play<Map>(board + R"(
        expect unit squad:9 X_TRUCK_TRANSPORT 1 8 8
        expect unit value:transportedUnit X_INFANTRY_MG 1 9 8
        expect no unit cargo:squad:9)");
}

TEST(Turns, RefillTheOwnersUnitsAndEndSmokeWithItsLayersNextTurn) {
    struct Map : TestMap {
        using TestMap::TestMap;
        void startGame() override { host.addOnTurnStartTrigger({}, BY_NAME(look)); }
        void look() { print(host.hasSmoke({7, 7}), " ", host.getUnitById({0}).value().hasAttacksLeft()); }
    };
    // Each line is smoke, then attacks left, at the start of a turn. Smoke laid in the human's
    // first turn is still there in the computer's turn and in the human's next, and gone in the
    // fourth. The spent attack comes back with the human's own turn, not with the computer's.
    EXPECT_THAT(play<Map>(board + "smoke 0 7 7\nattack 0 1\nend-turn 3").console(),
                ElementsAre("0 1", "1 0", "1 1", "0 1"));
}

TEST(Chance, FollowsTheSeedUnlessResultsAreFixed) {
    struct Map : TestMap {
        using TestMap::TestMap;
        void startGame() override {
            for (int i = 0; i < 60; ++i) print(host.random(2, 4));
        }
    };
    const Lines drawn = play<Map>().console();
    // Both bounds can be drawn. With 60 draws a missing value is practically ruled out, and the
    // seed makes the outcome repeatable anyway.
    EXPECT_THAT(std::set(drawn.begin(), drawn.end()), ElementsAre("2", "3", "4"));
    // A run without a seed equals one with seed 0.
    EXPECT_EQ(play<Map>("seed 0\nstart").console(), drawn);
    EXPECT_NE(play<Map>("seed 1\nstart").console(), drawn);

    // Fixed results are handed out in the order given, across several `random` commands. A value
    // outside the range asked for ends the run with an error instead of being clamped.
    const Lines fixed = play<Map>("random 4 4\nrandom 2\nstart").console();
    EXPECT_THAT(Lines(fixed.begin(), fixed.begin() + 3), ElementsAre("4", "4", "2"));
    EXPECT_THAT(tryToPlay<Map>("random 5\nstart").error, HasSubstr("from 2 to 4"));
}

}  // namespace
}  // namespace missions::tests
