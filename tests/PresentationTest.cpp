// The cutscene queue, attack warnings, the pad's prompts, and the frame of a campaign mission.
#include "TestMap.h"

namespace missions::tests {
namespace {

using testing::ElementsAre;

/// `cursor N 0` queues the Nth presentation; each plays for three seconds.
struct Queueing : TestMap {
    using TestMap::TestMap;
    void startGame() override { host.addOnControllerSelectedTileTrigger(anyTile, BY_NAME(queue)); }
    void queue(Tile which) {
        // The tile's x picks the action, so a scenario can queue, repeat or empty the queue at a
        // chosen moment.
        if (which.x == 0) utils.dropQueued();
        if (which.x == 1) play(BY_NAME(first));
        if (which.x == 2) play(BY_NAME(second));
    }
    // Two callbacks are needed because the queue tells a repeat by its name; one callback with an
    // argument wouldn't do.
    void first() { present("first"); }
    void second() { present("second"); }
    void present(std::string_view name) {
        print(name);
        host.wait(3);
    }
};

TEST(CutsceneQueue, PlaysARepeatOnlyInALaterRun) {
    // The first presentation begins at 0.75 and lasts until 3.75, so the request at 3.5 finds it
    // still on screen and is dropped. The third comes after input has been given back, and plays.
    EXPECT_THAT(play<Queueing>("start\ncursor 1 0 &\nadvance 3.5\ncursor 1 0\nexpect input free\ncursor 1 0")
                    .console(),
                ElementsAre("first", "first"));
}

TEST(CutsceneQueue, WhatIsQueuedDuringAPresentationFollowsIt) {
    const Played played =
        play<Queueing>("start\ncursor 1 0 &\nadvance 1\nexpect input blocked\ncursor 2 0\nexpect input free");
    // The second starts 0.75 seconds after the first has ended at 3.75.
    EXPECT_THAT(played.timedConsole(), ElementsAre("0.75 first", "4.50 second"));
    // The later caller leaves input to the run under way, which keeps it blocked to its last presentation.
    play<Queueing>("start\ncursor 1 0 &\nadvance 1\ncursor 2 0 &\nadvance 1\nexpect input blocked");
}

TEST(CutsceneQueue, ABurstOfOneRequestPlaysOnceAndTheQueueCanBeEmptiedMeanwhile) {
    EXPECT_THAT(play<Queueing>("start\ncursor 1 0 &\ncursor 1 0 &\ncursor 2 0").console(),
                ElementsAre("first", "second"));
    // Emptying the queue takes out what still waits; the presentation on screen had begun already
    // and is in the record.
    EXPECT_THAT(play<Queueing>("start\ncursor 1 0 &\ncursor 2 0 &\nadvance 2\ncursor 0 0").console(),
                ElementsAre("first"));
}

TEST(CutsceneQueue, PlaysOnThoughACutsceneEndedThatNeverBegan) {
    // `cursor 1 0` points out building 1, `cursor 2 0` ends a cutscene that never began, `cursor 3 0` queues.
    struct Map : TestMap {
        using TestMap::TestMap;
        void startGame() override { host.addOnControllerSelectedTileTrigger(anyTile, BY_NAME(act)); }
        void act(Tile which) {
            // The hint is still running when the stray `endCutscene` arrives half a second later.
            // A queue that took this for the end of its own run could stay stuck, and "shown"
            // would be missing.
            if (which.x == 1) utils.stopAttackingBuilding(*host.getUnitById(UnitId{1}));
            if (which.x == 2) utils.endCutscene();
            if (which.x == 3) play(BY_NAME(shown));
        }
        void shown() { print("shown"); }
    };
    EXPECT_THAT(
        play<Map>("place 1 X_BUILDING_HQ 1 4 4\nstart\ncursor 1 0 &\nadvance 0.5\ncursor 2 0\ncursor 3 0")
            .console(),
        ElementsAre("shown"));
}

TEST(CutsceneQueue, KeepsOnlyThatRepeatOfACounterWhichClosesItsObjective) {
    struct Map : TestMap {
        using TestMap::TestMap;
        void startGame() override { host.addOnControllerSelectedTileTrigger(anyTile, BY_NAME(count)); }
        void count() {
            // The progress is raised before the counter is queued, so that `playCounter` can tell
            // whether this repeat reaches 3.
            utils.incrementMissionProgress(id);
            playCounter(BY_NAME(show), id, 3);
        }
        void show() {
            print(progressOf(id));
            // Several counts may come in before the counter is shown, so the comparison must allow
            // for a number past the goal.
            if (progressOf(id) >= 3) accomplishMission(id);
            host.wait(3);
        }
        MissionId id{1};
    };
    const std::string firstOnScreen = "start\ncursor 0 0 &\nadvance 2\n";
    // The second count arrives while "1" is on screen and brings the progress to 2, short of 3, so
    // its repeat is dropped.
    EXPECT_THAT(play<Map>(firstOnScreen + "cursor 0 0").console(), ElementsAre("1"));
    // Here the progress rises to 2, 3 and 4 behind the first display. One repeat is kept, and it
    // prints what holds when it plays: 4, not 3.
    EXPECT_THAT(play<Map>(firstOnScreen + "cursor 0 0 &\ncursor 0 0 &\ncursor 0 0").console(),
                ElementsAre("1", "4"));
}

constexpr MissionId keepBridge{1};
constexpr MissionRow objectives[] = {{keepBridge, primary, Text::T_MISSION_CAP_BASE, 100}};

/// `cursor 1 1` wins it, and `cursor 2 2` loses it.
struct Mission : CampaignMission {
    // The bridge's kind is handed to the frame, and the warning tests rely on it: an attack on the
    // bridge draws the warning for a unit, one on a plain tank draws none.
    explicit Mission(ScriptManager& game) : CampaignMission(game, {objectives, Units::N_BRIDGE_L}) {}

    void setTriggers() override {
        // The player in the filter is the attacker's: attacks by the computer lead to the warning,
        // attacks by the human to the hint.
        host.addOnUnitHasAttackedTrigger({AI_ID}, BY_NAME(showAttackedWarning));
        host.addOnUnitHasAttackedTrigger({PLAYER_ID}, BY_NAME(stopAttackingHint));
        host.addOnControllerSelectedTileTrigger({1, 1}, BY_NAME(startVictoryCutscene));
        host.addOnControllerSelectedTileTrigger({2, 2}, BY_NAME(transitionToFail));
        host.addOnControllerSelectedTileTrigger({3, 3}, BY_NAME(debug));
        host.addOnUnitSelectedTrigger({}, BY_NAME(showParameters));
        host.addOnAiCalculationTrigger(true, BY_NAME(addAiOrders));
        host.addOnUnitDestroyedTrigger({PLAYER_ID}, BY_NAME(checkForEnd));
    }
    void setUpBoard() override {}
    void playIntro() override {}
    void startTheMission() override { openMission(keepBridge); }
    void playVictory() override { say(Text::T_SUBTITLE_PRAISE_1, 3); }
    // Runs as part of the victory, which is why objective 1 reads ACCOMPLISHED after `cursor 1 1`
    // and stays IN_PROGRESS after a defeat.
    void closeObjectives() override { utils.missionCheckerAccomplish(keepBridge); }

    void addAiOrders(SquadId squad, const CurrentOrder&, const SquadOrders& orders) {
        // Squad 8 is on the board but has no row, and squad 9 has a row but no units; together
        // they show that rows are matched by squad.
        static constexpr OrderRow rows[] = {{{7}, AiOrder::MOVE, {1, 1}, 2}, {{9}, AiOrder::MOVE, {2, 2}, 2}};
        if (needsNewOrders(squad, orders)) giveNewOrders(squad, rows);
    }
    // The bridge is left out of the count: destroying building 1 loses the mission though bridge 2
    // still stands.
    void checkForEnd() { failIfNoUnitsLeft({Units::N_BRIDGE_L}); }
    void debug() {
        static constexpr UnitId group[] = {{3}, {4}};
        testing();
        removeSquads({group});
    }
};

const std::string board = R"(
    place 1 L_BUILDING_HQ 0 1 1
    place 2 N_BRIDGE_L 0 2 2
    place 3 X_TANK_HEAVY 1 3 3 7
    place 4 N_MINE_LAND 1 4 4 8
    start
)";

// The first `end-turn` puts the attacks into the computer's turn, where nothing may be shown; the
// second brings the human's turn and with it at most one warning.
TEST(AttackWarnings, ShowTheUnitAttackedLastOnceInTheHumansTurn) {
    const std::pair<std::string, Lines> cases[] = {
        {"attack 3 2\nattack 3 1", {"T_MISSION_BUILDING_ATTACKED_WARNING"}},
        {"area-attack 3 2 1 2", {"T_MISSION_UNIT_ATTACKED_WARNING"}},
        {"area-attack 3 1", {}},
        {"attack 4 1", {}},
        {"attack 3 2\ncapture 3 2", {}},
        {"attack 3 2\nplace 5 L_TANK_LIGHT 0 5 5\nattack 3 5 0", {}},
    };
    // The target hit last decides alone. After the bridge, a hit on the building shows the
    // building's text. If the bridge has been captured since, or a tank was hit after it, the
    // earlier attack isn't shown in its place.
    for (const auto& [attacks, texts] : cases) {
        const Played played = play<Mission>(board + "end-turn\n" + attacks +
                                            "\nexpect calls 0 displaySubtitle\nend-turn\nexpect input free");
        EXPECT_EQ(played.callsOf("displaySubtitle"), texts) << attacks;
    }
}

TEST(AttackWarnings, TheHintComesAtEveryAttackOnAVisibleBuilding) {
    // Unlike the warning, this hint isn't gathered into one: two attacks on unit 3 show it twice.
    // The third finds the unit hidden and adds nothing.
    const Played played = play<Mission>(board + "attack 1 3\nattack 1 3\nhide 3\nattack 1 3");
    EXPECT_EQ(played.callsOf("displaySubtitle"), Lines(2, "T_MISSION_BUILDING_ATTACKED_BY_PLAYER"));
}

TEST(CampaignEndings, WhicheverIsSetOffFirstPlaysAndOnlyOnce) {
    const Lines victory{"T_SUBTITLE_PRAISE_1", "T_MISSION_VICTORY"};
    const Lines defeat{"T_MISSION_FAILED"};
    // The `&` lets the next command come in while the ending is still under way. In the third case
    // the defeat is set off in the computer's turn, outlasts a save, shuts out the victory asked
    // for afterwards, and plays when the human's turn begins.
    const std::pair<std::string, Lines> cases[] = {
        {"cursor 1 1 &\ncursor 1 1 &\ncursor 2 2\nexpect objective 1 ACCOMPLISHED", victory},
        {"cursor 2 2 &\ncursor 2 2 &\ncursor 1 1\nexpect objective 1 IN_PROGRESS", defeat},
        {"end-turn\ncursor 2 2\nresume\ncursor 1 1\nexpect game running\nend-turn", defeat},
        {"destroy 1", defeat},
    };
    for (const auto& [events, texts] : cases) {
        // Input must still be blocked at the end, since neither ending gives it back.
        EXPECT_EQ(play<Mission>(board + events + "\nexpect input blocked").callsOf("displaySubtitle"), texts)
            << events;
    }
}

constexpr MissionRow twoObjectives[] = {{keepBridge, primary, Text::T_MISSION_CAP_BASE, 100},
                                        {{2}, secondary, Text::T_MISSION_CAP_BASE, 50}};

/// `cursor 1 1` queues a counter that accomplishes objective 2, `cursor 2 2` sets a defeat off, `cursor 3 3`
/// plays a cutscene of the map's own, and `cursor 4 4` decides the victory and queues it.
struct Ending : CampaignMission {
    explicit Ending(ScriptManager& game) : CampaignMission(game, {twoObjectives}) {}

    void setTriggers() override {
        host.addOnControllerSelectedTileTrigger({1, 1}, BY_NAME(count));
        host.addOnControllerSelectedTileTrigger({2, 2}, BY_NAME(transitionToFail));
        host.addOnControllerSelectedTileTrigger({3, 3}, BY_NAME(cutscene));
        host.addOnControllerSelectedTileTrigger({4, 4}, BY_NAME(win));
    }
    void setUpBoard() override {}
    void playIntro() override {}
    void startTheMission() override { openMission({2}); }
    void playVictory() override { say(Text::T_SUBTITLE_PRAISE_1, 3); }

    // Waiting for the human's turn comes first and queueing second, so a counter set off in the
    // computer's turn joins the queue only when it can be shown.
    void count() { host.runForPlayer(PLAYER_ID, BY_NAME(prepareCount)); }
    void prepareCount() { play(BY_NAME(showCount)); }
    void showCount() {
        utils.showMissionProgress(1, Text::T_MISSION_CAP_BASE);
        // The objective is accomplished inside the presentation. If the counter is never shown,
        // the objective stays open, which the test on final endings uses.
        accomplishMission({2});
    }
    void cutscene() {
        utils.startCutscene();
        say(Text::T_SUBTITLE_PRAISE_2, 3);
        utils.endCutscene();
    }
    void win() {
        // The victory is decided at once, even in the computer's turn, and only its cutscene
        // waits. A defeat set off in between therefore comes too late. When another ending was
        // decided before, the call returns false and nothing is queued.
        if (decideVictory()) host.runForPlayer(PLAYER_ID, BY_NAME(queueVictory));
    }
};

/// When the trace has that call, which may have no arguments.
std::vector<double> timesOf(const Played& played, const std::string& call) {
    std::vector<double> times;
    std::istringstream lines(played.trace);
    for (std::string line; std::getline(lines, line);) {
        // In "4.50 stopCutscene" the space is at index 4, so the call starts at 5. The whole rest
        // of the line must be equal, so arguments have to be part of `call`.
        const std::size_t afterTime = line.find(' ') + 1;
        if (line.substr(afterTime) == call) times.push_back(std::stod(line.substr(0, afterTime)));
    }
    return times;
}

/// `cursor 5 5` accomplishes objective 2 at once and queues the victory behind its popup; `cursor 6 6` does
/// the same during a cutscene, and says whether the objective reads as accomplished; `cursor 7 7` drops the
/// queue.
struct Decisions : Ending {
    using Ending::Ending;
    void setTriggers() override {
        // Keeps the base's tiles 1 to 4 working, among them the defeat on 2,2 that a test below
        // sets off.
        Ending::setTriggers();
        host.addOnControllerSelectedTileTrigger({5, 5}, BY_NAME(accomplishAndWin));
        host.addOnControllerSelectedTileTrigger({6, 6}, BY_NAME(inACutscene));
        host.addOnControllerSelectedTileTrigger({7, 7}, BY_NAME(dropTheQueue));
    }
    void accomplishAndWin() {
        accomplishMission({2});
        // The accomplishment comes first, so its popup is ahead of the victory; the time between
        // the two is what the next test looks into.
        if (decideVictory()) queueVictory();
    }
    void inACutscene() {
        utils.startCutscene();
        accomplishMission({2});
        // Asks in the middle of the cutscene, when the board's own status still says IN_PROGRESS:
        // scripts see the decision before the player does.
        print(isAccomplished({2}) ? "decided" : "undecided");
        say(Text::T_SUBTITLE_PRAISE_2, 3);
        utils.endCutscene();
    }
    void dropTheQueue() { utils.dropQueued(); }
};

TEST(Decisions, NoSaveFallsWhileAPopupHoldsWhatWasDecided) {
    // Inside the popup's hold the game cannot be saved; once the hold is over, the victory has come.
    const Played inTheHold = tryToPlay<Decisions>("start\ncursor 5 5 &\nadvance 1\nresume");
    // `tryToPlay` is used because this scenario is meant to fail: `resume` has to save first, and
    // a callback is still waiting.
    EXPECT_EQ(inTheHold.status, playtest::ExitStatus::badScenario);
    EXPECT_THAT(inTheHold.error, testing::HasSubstr("cannot be saved while a callback waits"));
    // A defeat in the hold comes too late, and dropping the queue keeps the ending's own.
    play<Decisions>("start\ncursor 5 5 &\nadvance 1\ncursor 2 2\nadvance\nexpect game victory");
    play<Decisions>("start\ncursor 5 5 &\ncursor 7 7\nadvance\nexpect game victory");
}

TEST(Decisions, AnObjectiveDecidedInACutsceneShowsItsPopupAfterIt) {
    const Played played = play<Decisions>(
        "start\ncursor 6 6 &\nadvance 2\nexpect objective 2 IN_PROGRESS\nadvance\nexpect objective 2 "
        "ACCOMPLISHED");
    EXPECT_THAT(played.console(), ElementsAre("decided"));
    // Compares the first time of each call, so the status must not change before the cutscene has
    // stopped.
    EXPECT_GE(timesOf(played, "setMissionStatus 2 ACCOMPLISHED").front(),
              timesOf(played, "stopCutscene").front());
}

TEST(CampaignEndings, AnEndingIsFinal) {
    // A counter asked for after the defeat is never shown, and changes nothing.
    Played played =
        play<Ending>("start\nend-turn\ncursor 2 2\ncursor 1 1\nend-turn\nexpect objective 2 IN_PROGRESS");
    EXPECT_THAT(played.callsOf("displaySubtitle"), ElementsAre("T_MISSION_FAILED"));

    // A defeat in the middle of a cutscene waits for its end, and its text then stays for four seconds.
    played = play<Ending>("start\ncursor 3 3 &\nadvance 1.5\ncursor 2 2\nexpect game defeat");
    EXPECT_THAT(played.callsOf("displaySubtitle"), ElementsAre("T_SUBTITLE_PRAISE_2", "T_MISSION_FAILED"));
    const auto failed = timesOf(played, "displaySubtitle T_MISSION_FAILED");
    const auto ended = timesOf(played, "stopCutscene");
    const auto dismissed = timesOf(played, "dismissSubtitle");
    // `front` needs a non-empty list, so the test stops here if either call is missing or comes
    // twice.
    ASSERT_EQ(failed.size(), 1);
    ASSERT_EQ(ended.size(), 1);
    EXPECT_GE(failed.front(), ended.front());
    // The last dismissal is taken, because the cutscene's own subtitle may have been dismissed
    // earlier in the run.
    EXPECT_EQ(dismissed.back() - failed.front(), 4);

    // A victory that has been decided rules out the defeat that comes before its cutscene.
    play<Ending>("start\nend-turn\ncursor 4 4\ncursor 2 2\nend-turn\nexpect game victory");
}

TEST(CampaignFrame, IdleSquadsGetTheirOwnOrders) {
    // Three turn ends give the computer two turns. Squad 7 gets its order in the first and isn't
    // idle in the second, while squad 8, without a row, is reported both times.
    const Played played = play<Mission>(board + "end-turn 3");
    EXPECT_THAT(played.console(), ElementsAre("squad #7 needs new orders", "received",
                                              "squad #8 needs new orders", "squad #8 needs new orders"));
    EXPECT_THAT(played.callsOf("addOrder"), ElementsAre("7 1 1 -1 2 MOVE"));
}

TEST(CampaignFrame, HasHooksForDebugging) {
    const Played played = play<Mission>(board + R"(
        health 3 42.5
        select 3
        cursor 3 3
        expect unit squad:42 ALMIGHTY_GOD 0
        expect no unit 4)");
    // The health of 42.5 is printed without its fraction.
    EXPECT_THAT(played.console(), ElementsAre("unitId: 3; squadID: 7; templateId: 36; hp: 42;"));
}

TEST(Objectives, OnlyAnUnopenedOneIsOpenedAndInputComesBackEitherWay) {
    struct Map : TestMap {
        using TestMap::TestMap;
        void startGame() override {
            // Objective 1 is closed as FAILED and objective 2 isn't open yet, so accomplishing
            // either changes nothing. Of the two that are then to be opened, only the second is.
            utils.setMissionStatusAndProgress({1}, FAILED, 2, 5);
            utils.missionCheckerAccomplish({1});
            utils.missionCheckerAccomplish({2});
            openMissionsWithPause({{1}, {2}});
            // Input is switched off on purpose before a call that has nothing to open; it must be
            // given back all the same.
            utils.disablePlayerInteraction();
            openMissionWithPause({1});
        }
    };
    EXPECT_THAT(play<Map>("start\nexpect call setMaxMissionProgress 1 5\nexpect input free")
                    .callsOf("setMissionStatus", true),
                ElementsAre("0.00 1 FAILED", "2.00 2 IN_PROGRESS"));
}

struct Guiding : TestMap {
    using TestMap::TestMap;
    void startGame() override {
        utils.tutorialAttackOrMovePreparation({5, 6});
        utils.tutorialSelectionPreparationAddTile({7, 8}, false);
    }
};

TEST(Guidance, APadPromptStaysUntilItsPressesHaveBeenMade) {
    // The prompt belongs to the tile reached first: going on to 7,8 starts no second one. FACE_UP
    // doesn't count. The first FACE_DOWN switches the cursor off, the second takes the button
    // away, and a third finds no trigger left.
    play<Guiding>(R"(
        controller on
        start
        expect calls 0 moveFingerToTile
        cursor 5 6
        expect call showControllerButtonAtTile FACE_DOWN 5 6 0.2
        cursor 7 8
        expect calls 0 callback
        pad FACE_UP
        pad FACE_DOWN
        expect call setControllerCursorEnabled false
        expect calls 0 hideControllerButton
        pad FACE_DOWN
        expect call hideControllerButton
        pad FACE_DOWN
        expect calls 0 callback)");
    // Both offers outlast a save, and 7,8 is content with a single press.
    play<Guiding>(
        "controller on\nstart\nresume\ncursor 7 8\npad FACE_DOWN\nexpect call hideControllerButton");
}

TEST(Guidance, WithoutAPadTheFingerPoints) {
    // Two tiles are offered, yet one marker is drawn, the finger goes to 5,6, and no cursor
    // trigger is registered.
    play<Guiding>(R"(
        start
        expect call moveFingerToTile 5 6
        expect calls 1 showMarkerAt
        expect calls 0 addOnControllerSelectedTileTrigger)");
}

}  // namespace
}  // namespace missions::tests
