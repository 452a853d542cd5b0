// The scenario language: the trace, expectations that fail, locked input, and bad input.
#include <filesystem>
#include <fstream>

#include "TestMap.h"

namespace missions::tests {
namespace {

using playtest::ExitStatus;
using testing::HasSubstr;

// One scenario ending, appended to the opening that expectEach gets.
struct Case {
    std::string text;
    /// Part of the message; empty if the scenario holds.
    std::string error;
};

template <class Map>
void expectEach(const std::string& opening, ExitStatus status, std::initializer_list<Case> cases) {
    for (const Case& one : cases) {
        const Played played = tryText<Map>(opening + one.text);
        EXPECT_EQ(played.status, one.error.empty() ? ExitStatus::allHeld : status) << one.text << "\n"
                                                                                   << played.error;
        // Every message contains the empty string, so for a case that should hold the status above
        // is the real check.
        EXPECT_THAT(played.error, HasSubstr(one.error)) << one.text;
    }
}

// One startGame serves two tests: the first compares its whole trace, the second quotes single
// calls and values from it. A call added or changed here has to be followed up in both.
struct Busy : TestMap {
    using TestMap::TestMap;
    void startGame() override {
        host.createMission({1}, true, Text::T_MISSION_CAP_BASE);
        // Shows how fractions are written: the trace has 0.333333, six digits.
        host.storeValue("third", 1.0 / 3);
        // The target is a unit and not a tile, so the trace fills the place of the tile with -1 -1
        // before the unit 0.
        host.addOrder({9}, UnitId{0}, 4, AiOrder::DEFEND);
        // The filter gives just its first field, 0; the trace writes the two left out as -1 -1.
        host.addOnEnterTileTrigger({3, 4}, {0}, StopUnit::yes, BY_NAME(startGame), TriggerName{"group"});
        // The call is stamped 0.00, when it is made. Because it waits for its 1.25 seconds,
        // everything after it is stamped 1.25.
        host.moveCameraEx({3, 4}, 0.5, 1.25, Wait::yes);
        // A button can carry an offset. Here the offset is written as the name of a unit type,
        // whereas TRANSFORM below gets the plain number 1.
        host.enableInteractionButton(InteractionButton::REINFORCEMENT + Units::TUT_L_TRUCK_SUPPLY);
        host.enableInteractionButton(InteractionButton::TRANSFORM + 1);
        // An empty text is written as a pair of quotes, so that the argument remains visible in
        // the line.
        host.captureUnit({7}, {8}, "");
    }
};

TEST(Trace, WritesEachKindOfArgumentAsAScenarioWould) {
    // The text is compared as a whole, so an additional call, another order or another time fails
    // the test too.
    EXPECT_EQ(play<Busy>().trace, R"(0.00 callback onGameStart
0.00 createMission 1 true T_MISSION_CAP_BASE
0.00 storeValue third 0.333333
0.00 addOrder 9 -1 -1 0 4 DEFEND
0.00 addOnEnterTileTrigger 3 4 0 -1 -1 true startGame group
0.00 moveCameraEx 3 4 0.5 1.25 true
1.25 enableInteractionButton REINFORCEMENT+TUT_L_TRUCK_SUPPLY
1.25 enableInteractionButton TRANSFORM+1
1.25 captureUnit 7 8 ""
)");
}

TEST(Expectations, EachKindCanFailAndSaysWhatItFound) {
    // Arguments at the end of `expect call` may be left out, and `_` matches any one that is
    // there: `addOrder _ -1 -1 0` fits `addOrder 9 -1 -1 0 4 DEFEND`, but `onGameStart _` finds
    // none. A call expected directly after another must also come later in the trace, so
    // storeValue after addOrder fails. A comment in between keeps that chain, another expectation
    // ends it, and after a command such as `hide 0` the earlier calls no longer count. A value
    // never stored reads as -1.
    expectEach<Busy>(
        "map Test\nplace 0 L_TANK_LIGHT 0 1 2\nstart\n", ExitStatus::failed,
        {
            {"expect objective 1 FAILED", "test:4: expected objective 1 FAILED, found NOT_STARTED"},
            {"expect objective 2 NOT_STARTED", "found none"},
            {"expect progress 1 2", "found 0"},
            {"expect value other 0", "found -1"},
            {"expect unit 0 L_TANK_LIGHT 0 1 2", ""},
            {"expect unit 0 L_TANK_LIGHT 0 2 1", "found L_TANK_LIGHT of player 0 at 1 2"},
            {"expect unit 0 L_TANK_LIGHT 1", "found L_TANK_LIGHT of player 0"},
            {"expect unit cargo:0 L_TANK_LIGHT 0", "found none"},
            {"expect no unit @1,2", "found L_TANK_LIGHT"},
            {"expect input blocked", "found free"},
            {"expect game victory", "found running"},
            {"expect game winner 1", "found running"},
            {"expect call addOrder _ -1 -1 0", ""},
            {"expect call addOrder 9 1", "0.00 addOrder 9 -1 -1 0 4 DEFEND"},
            {"expect call add", "found none"},
            {"expect call callback onGameStart _", "found none"},
            {"expect call addOrder\n# in between\nexpect call storeValue", "after `0.00 addOrder"},
            {"expect call addOrder\nexpect input free\nexpect call storeValue", ""},
            {"hide 0\nexpect call addOrder", "no call at all"},
            {"expect calls 1 enableInteractionButton", "found 2"},
        });
}

TEST(GuidedPlay, FailsWhereThePlayerCouldNotAct) {
    struct Map : TestMap {
        using TestMap::TestMap;
        void startGame() override {
            host.enableInteractionButton(InteractionButton::FORTIFY);
            // Takes back the FORTIFY enabled just before, so pressing it is reported as disabled.
            // It has to precede the next two calls, or ATTACK and SUPPLY would be gone as well.
            host.disableAllInteractionButtons();
            // ATTACK is enabled and blocked at once, which gives the message "blocked" where the
            // others give "disabled".
            utils.tutorialEnableAndBlockButton(InteractionButton::ATTACK);
            // Enables the button without an offset only; `SUPPLY+1` stays disabled.
            host.enableInteractionButton(InteractionButton::SUPPLY);
            // Leaves the tile on which unit 0 is placed, so the unit can be selected until it
            // moves to 5 5. With 3 4 added below, the case that clicks 4 3 also shows that x and y
            // are not mixed up.
            host.disableAllTilesExcept({1, 2});
            host.enableAdditionalTile({3, 4});
            host.addOnControllerSelectedTileTrigger(anyTile, BY_NAME(lock));
        }
        // The column of the tile chooses the lock, so `cursor 4 0` disables the end-turn button
        // and nothing else. The cursor commands reach this trigger although their tiles are not
        // among the clickable ones.
        void lock(Tile what) {
            if (what.x == 1) host.blockUI(true);
            if (what.x == 2) host.startCutscene();
            // The case for this column ends its cursor command with `&`, so that the selection
            // comes while the camera is still under way.
            if (what.x == 3) panTo({1, 1}, 5);
            if (what.x == 4) host.disableEndTurnButton();
            if (what.x == 5) host.blockGlobalAbilityMenu();
            // Undoes column 5: after `cursor 5 0` and `cursor 6 0` RADAR can be pressed again.
            if (what.x == 6) host.openGlobalAbilityMenu();
            if (what.x == 7) host.disableGlobalAbilityMenu();
        }
    };
    // The first case does everything that is allowed and must hold, which shows that the failures
    // below come from the locks and not from guided play as such. In `end-turn 2` the first end
    // hands the turn to the other player, so the second is refused.
    expectEach<Map>("map Test\nplace 0 L_TANK_LIGHT 0 1 2\nguided on\nstart\n", ExitStatus::failed,
                    {
                        {"select 0\nselect-tile 3 4\npress SUPPLY 0\npress RADAR\nend-turn", ""},
                        {"select-tile 4 3", "not clickable"},
                        {"move 0 5 5\nselect 0", "not clickable"},
                        {"press FORTIFY 0", "disabled"},
                        {"press SUPPLY+1 0", "disabled"},
                        {"press ATTACK 0", "blocked"},
                        {"end-turn 2", "not player 0's turn"},
                        {"cursor 1 0\nselect 0", "input is blocked"},
                        {"cursor 2 0\nselect 0", "cutscene"},
                        {"cursor 3 0 &\nselect 0", "camera"},
                        {"cursor 4 0\nend-turn", "end-turn button"},
                        {"cursor 5 0\npress RADAR", "closed and blocked"},
                        {"cursor 5 0\ncursor 6 0\npress RADAR", ""},
                        {"cursor 7 0\npress MENU", "menu is disabled"},
                    });
}

TEST(BadScenarios, AreReportedWithTheirLine) {
    // There is no opening here, since the cases are about what comes before or instead of `map`.
    // The text with control characters needs its length, 9 for the first line and 3 more, because
    // a plain literal would end at the null character. Reading /dev/zero would never come to an
    // end, so that include has to be refused.
    expectEach<TestMap>("", ExitStatus::badScenario,
                        {
                            {"# nothing", "test:1: the scenario has no command"},
                            {"start", "test:1: this comes before `map`"},
                            {"map Tset", "unknown map 'Tset'; did you mean 'Test'?"},
                            {"map Test\n\nend-turn", "test:3: `end-turn` comes before `start`"},
                            {std::string("map Test\n\0\1\2", 12), "test:2: this is not a text file"},
                            {std::string(20'000, 'x'), "too long"},
                            {"include nowhere.inc", "cannot include 'nowhere.inc'"},
                            {"include /dev/zero", "cannot include"},
                        });
    // Unit 0 is an empty transport, which the cases about `place 0`, `load 0 0` and `unload 0 1 1`
    // rely on. A near miss such as `destory` gets a suggestion, while a word with nothing close to
    // it, such as `frobnicate`, gets a hint where the names are listed. Numbers are held to their
    // range even where they would overflow an int, and `nan` does not pass as a number.
    expectEach<TestMap>("map Test\nplace 0 L_TRUCK_TRANSPORT 0 1 2\nstart\n", ExitStatus::badScenario,
                        {
                            {"destory 0", "test:4: unknown verb 'destory'; did you mean 'destroy'?"},
                            {"expect objektive 1 FAILED", "did you mean 'expect objective'?"},
                            {"place 1 L_TANK_LIGTH 0 1 1", "did you mean 'L_TANK_LIGHT'?"},
                            {"press ATTACK+1", "unknown button"},
                            {"press FOO", "unknown button 'FOO'; `playtest names buttons` lists them"},
                            {"press BUILDER+N_MINE_LND", "did you mean 'N_MINE_LAND'?"},
                            {"place 1 L_TANK 0 1 1", "template 'L_TANK'; `playtest names templates` lists"},
                            {"expect objective 1 DONE", "'DONE'; expected one of NOT_STARTED, IN_PROGRESS"},
                            {"expect game won", "'won'; expected one of running, victory, defeat, winner"},
                            {"frobnicate", "unknown verb 'frobnicate'; `playtest --help` lists them"},
                            {"move 0 1", "too few arguments: expected `move U X Y`"},
                            {"destroy 0 0", "too many arguments"},
                            {"move 0 1 99999999999", "expected a whole number from 0 to 9999"},
                            {"owner 0 2", "from -1 to 1"},
                            {"health 0 nan", "expected a number"},
                            {"advance -1", "from 0 to a million"},
                            {"destroy squad:3", "there is no unit 'squad:3'"},
                            {"place 0 L_TANK_LIGHT 0 1 1", "already"},
                            {"load 0 0", "into itself"},
                            {"unload 0 1 1", "empty"},
                            {"start", "started already"},
                            {"expect input free &", "only a command"},
                        });
}

TEST(BadScenarios, ACircularIncludeIsReportedWhereItCloses) {
    // The process id keeps test runs that go on at the same time out of each other's files.
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / std::to_string(getpid());
    std::filesystem::create_directories(folder / "inner");
    // The stream is a temporary, so the file is written and closed at the end of the statement,
    // before the scenario is read.
    std::ofstream(folder / "a.inc") << "include inner/b.inc";
    std::ofstream(folder / "inner/b.inc") << "\ninclude ../a.inc";
    // An expectation and not an assertion, so that the folder is removed below even if this fails.
    EXPECT_THAT(tryToPlay<TestMap>("include " + (folder / "a.inc").string()).error,
                HasSubstr("b.inc:2: circular include"));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace missions::tests
