// Every road out of a count and into one is heard, each unit once, also across a save.
#include "TestMap.h"
#include "mechanisms/Ledger.h"

namespace missions::tests {
namespace {

using testing::ElementsAre;

struct Map : TestMap {
    using TestMap::TestMap;
    void startGame() override {
        ledger.setTriggers();
        tanks.enlistSquad(SquadId{7});
        bridges.takeStock(std::vector{UnitId{30}});
    }

    Ledger ledger{*this};
    LossCount tanks{ledger, "tanksLost", AI_ID,
                    [](Unit unit) { return unit.getTemplateId() == Units::X_TANK_MEDIUM; },
                    [this](Unit unit) { print("lost ", unit.getId()); }};
    HoldCount bridges{ledger,
                      "bridgesHeld",
                      PLAYER_ID,
                      [](Unit unit) { return unit.getTemplateId() == Units::N_BRIDGE_M; },
                      [this](Unit unit) { print("gained ", unit.getId()); },
                      [this](Unit unit) { print("given up ", unit.getId()); }};
};

/// What the counts were told, without what the saved sets print as they load.
Lines told(const Played& played) {
    Lines lines;
    for (const std::string& line : played.console()) {
        if (!line.ends_with(" inserted") && line != "search index invalid") lines.push_back(line);
    }
    return lines;
}

constexpr auto board = R"(place 1 X_TANK_MEDIUM 1 5 5
place 2 X_TANK_MEDIUM 1 6 5
place 3 N_EMPLACEMENT_BUNKER 1 7 5
place 4 X_TANK_MEDIUM 1 7 5
place 5 X_TRUCK_TRANSPORT 1 8 5
place 6 X_TRUCK_TRANSPORT 1 8 5
place 8 X_INFANTRY_MG 1 9 5 7
place 10 L_INFANTRY_MG 0 1 1
place 11 X_INFANTRY_MG 1 1 2
place 20 N_BRIDGE_M 1 2 2
place 30 N_BRIDGE_M 0 3 3
load 3 4
load 5 6
load 6 1
start
)";

TEST(Ledger, HearsEveryRoadOutOfACountOnceForEachUnit) {
    // Destroyed at the second depth of cargo, captured, taken back and captured again, burnt out with its
    // emplacement, and a squad's unit that its kind alone would not count, captured: each once.
    const Played played = play<Map>(std::string(board) + R"(destroy 5
capture 10 2
capture 11 2
resume
capture 10 2
clear 10 3
destroy 3
capture 10 8
)");
    EXPECT_THAT(told(played), ElementsAre("lost 1", "lost 2", "lost 4", "lost 8"));
}

TEST(Ledger, AUnitTakenBackWasNoLossOfTheSideThatHadTakenIt) {
    // The player's tank taken by the enemy and taken back, also across a save, is no loss of the enemy's;
    // taken again and destroyed in the enemy's hands, it is.
    const Played played = play<Map>(std::string(board) + R"(place 40 X_TANK_MEDIUM 0 4 4
capture 11 40
resume
capture 10 40
capture 11 40
destroy 40
)");
    EXPECT_THAT(told(played), ElementsAre("lost 40"));
    EXPECT_THAT(
        told(play<Map>(std::string(board) + "place 40 X_TANK_MEDIUM 0 4 4\ncapture 11 40\ncapture 10 40\n")),
        ElementsAre());
}

TEST(Ledger, HearsEachHoldingComeAndGo) {
    // Held from the start and lost; captured whole, taken back by the enemy and taken again; lost, and its
    // wreck captured, taken back and captured again; a wreck repaired whole, and not before.
    const Played played = play<Map>(std::string(board) + R"(destroy 30
capture 10 20
resume
capture 11 20
capture 10 20
destroy 20
capture 10 20
capture 11 20
capture 10 20
repair 10 30 600
repair 10 30 1200
)");
    EXPECT_THAT(told(played),
                ElementsAre("given up 30", "gained 20", "given up 20", "gained 20", "given up 20",
                            "gained 20", "given up 20", "gained 20", "gained 30"));
}

}  // namespace
}  // namespace missions::tests
