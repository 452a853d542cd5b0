/*
 * Plays a game one line at a time and judges it on two paths. While a line runs, the game's trace
 * calls back into the watcher, which keeps the state of objectives, screen and ending and judges
 * the calls as they come. After the line, the state at rest is judged against the mission's facts
 * and against deadlines counted in turns. Both paths report through the same function, which keeps
 * the first broken rule as the answer. The flags for victory and defeat are never taken back, so a
 * referee serves one game only.
 */
#include "Referee.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>
#include <utility>

namespace missions::tests {
namespace {

// The default comparison goes by map, then objective, then status, and gives the set below its
// order. The members are views, so the text behind an entry has to outlive the set, while a lookup
// may use passing strings.
struct Reopening {
    std::string_view map;
    int objective;
    /// The status that it may take after it was accomplished.
    std::string_view status;
    auto operator<=>(const Reopening&) const = default;
};

const std::set<Reopening> meantReopenings{
#include "MeantReopenings.inc"
};

/// How long an objective's popup stays up.
constexpr double popupSeconds = 2;

/// The turn by whose end something that calls for the human must have come.
int endOfTheHumansNextTurn(int turn) { return turn % 2 == 0 ? turn + 2 : turn + 1; }

/// What puts something in front of the player.
const std::set<std::string_view> presentations{"displaySubtitle", "displaySubtitleAutoEx",
                                               "startCutscene",   "moveCameraEx",
                                               "showMarkerAt",    "showScaledMarkerAt"};

/// What an ending alone may still do once its outcome is on screen.
const std::set<std::string_view> screenChanges{"displaySubtitle", "displaySubtitleAutoEx", "dismissSubtitle",
                                               "startCutscene",   "stopCutscene",          "moveCameraEx",
                                               "showMarkerAt",    "showScaledMarkerAt"};

// Compares the whole call, so the same text shown by another operation, or with further arguments,
// does not count as the outcome.
bool isOutcome(std::string_view call) {
    return call == "displaySubtitle T_MISSION_VICTORY" || call == "displaySubtitle T_MISSION_FAILED";
}

// The defeat is recognised when it is scheduled, before it is shown: "sleep 3 missionFailed"
// counts at once. The blank before the name keeps out callbacks whose longer names merely end the
// same way.
bool setsOffDefeat(const std::string& call) {
    return (call.starts_with("runForPlayer ") || call.starts_with("sleep ")) &&
           call.ends_with(" missionFailed");
}

}  // namespace

// A map without facts leaves the mission null. The judges then hold the game to the general rules
// alone, so whatever reads the mission has to test it first.
Referee::Referee(std::string_view mapName) : map(mapName), mission(factsOf(mapName)) {}

// The answer is the first rule broken in the whole game, not in this line: once one is broken,
// later calls return the same one again.
std::optional<std::string> Referee::play(const std::string& line) {
    try {
        std::istringstream text(line);
        session.play(playtest::readScenario(text, "play"));
    } catch (const playtest::Failure& failure) {
        // A line that cannot be played says nothing about the map, so it goes back to the caller.
        // Other failures count as a broken rule, and the judging below still takes place.
        if (failure.status == playtest::ExitStatus::badScenario) throw;
        breaks(failure.what());
    }
    // The session may hold another game object after a line than before it. The watcher has to
    // move along, since the judges read clock, controls and board through this pointer. It is set
    // before anything below asks whether the victory is decided, which would otherwise go through
    // null on the first line.
    if (watched != &game()) {
        watched = &game();
        watched->trace.watcher = [this](const headless::TraceLine& traced) { watch(traced); };
    }
    // A victory that a check could decide is decided at the event that completes it: nothing after it, in
    // the same turn or the same hold, may turn it into a defeat.
    if (mission != nullptr && mission->victory && !mission->victory->hasBlindSpots() && game().hasStarted() &&
        !game().isOver() && !defeatIsSetOff && mission->victory->holds(game())) {
        victoryMayBeDecided = true;
    }
    if (auto state = judgeState()) breaks(*state);
    return broken;
}

// Reads the value from the game instead of a flag of the referee, so it also holds in a game that
// was resumed after the decision. A missing value counts as undecided.
bool Referee::isVictoryDecided() const {
    const auto decided = watched->values.find("victoryIsDecided");
    return decided != watched->values.end() && decided->second > 0;
}

Referee::Serial Referee::current() const {
    const headless::Call* call = watched->dispatcher.scheduler.runningCall();
    return call == nullptr ? 0 : call->serial;
}

// Names are gathered as running calls leave trace lines, so a call that has left none can only be
// named in general terms.
std::string Referee::nameOf(Serial call) const {
    if (call == 0) return "the host";
    const auto name = callNames.find(call);
    return name == callNames.end() ? "a callback" : name->second;
}

// The full list takes each text once, because the same state is judged again after every line and
// would repeat itself. The first rule is never overwritten, as later ones often follow from it.
void Referee::breaks(std::string rule) {
    if (std::ranges::find(allBroken, rule) == allBroken.end()) allBroken.push_back(rule);
    if (!broken) broken = std::move(rule);
}

// The order of steps matters: the running call gets its name before a judge can report it, and the
// defeat flags are up to date before the presentation and the end are judged by them.
void Referee::watch(const headless::TraceLine& line) {
    const std::string& call = line.text;
    if (const headless::Call* running = watched->dispatcher.scheduler.runningCall()) {
        callNames.try_emplace(running->serial, running->callback->name);
    }
    // A call without arguments has no blank; the search then gives npos and the whole text is
    // taken as the operation.
    const std::string operation = call.substr(0, call.find(' '));
    if (call == "callback startVictoryCutscene" || call == "callback victoryEndGame") victoryHasBegun = true;
    if (operation == "setMissionStatus") judgeObjective(call);
    if (operation == "setMissionProgress") judgeProgress(call);
    // The moment a victory check decides, the board must stand as won.
    if (call == "storeValue victoryIsDecided 1" && mission != nullptr && mission->victory &&
        mission->victory->holds(*watched)) {
        victoryMayBeDecided = true;
    }
    // A defeat that has something of its own to show first rules the victory out before it asks for the end.
    if (call == "storeValue defeatIsSetOff 1") defeatIsSetOff = true;
    if (setsOffDefeat(call) || call == "displaySubtitle T_MISSION_FAILED") {
        // Copied at the first request only. A "sleep 3 missionFailed" fixes who may finish
        // presenting, and the failure subtitle that follows must not let in those who started in
        // between.
        if (!defeatIsAskedFor) presentingBeforeDefeat = presenting;
        defeatIsSetOff = true;
        defeatIsAskedFor = true;
    }
    judgePresentation(operation, call);
    if (operation == "endGame" || operation == "endMultiplayerGame") judgeEnd(call);
}

// Expects the objective's number and its new status as the second and third word, as in
// "setMissionStatus 3 FAILED". General rules come first, the mission's facts last.
void Referee::judgeObjective(const std::string& call) {
    const auto words = playtest::splitAtBlanks(call);
    const int objective = std::stoi(words[1]);
    const std::string& status = words[2];
    const bool closes = status == "ACCOMPLISHED" || status == "FAILED";

    if (const auto closed = closedObjectives.find(objective); closed != closedObjectives.end()) {
        // A closed objective may change only if it was accomplished and the new status is listed
        // for this map. One that failed stays failed, and even setting the same status again is
        // reported unless it is listed.
        const bool isMeant =
            closed->second == "ACCOMPLISHED" && meantReopenings.contains({map, objective, status});
        if (!isMeant) {
            return breaks(
                fmt::format("objective {} turns {} after it was {}", objective, status, closed->second));
        }
        // Forgetting the old status lets the objective close anew: one that goes from accomplished
        // to failed is stored as failed just below, and is then final.
        closedObjectives.erase(closed);
    }
    if (closes) closedObjectives[objective] = status;
    // Its popup is on screen for a while; the ending's own may crowd.
    if (!defeatIsSetOff && !victoryHasBegun) {
        if (watched->controls.isInCutscene) {
            breaks(fmt::format("objective {}'s popup comes inside the cutscene of {}", objective,
                               cutsceneOwner ? nameOf(*cutsceneOwner) : "nobody"));
        }
        // A second popup during the first extends the time but keeps the first list of presenters.
        // With popups at seconds 10 and 11, the screen is reserved until 13, and only what was
        // being presented at 10 may go on.
        if (watched->clock >= popupUntil) presentingAtThePopup = presenting;
        popupUntil = watched->clock + headless::toTime(popupSeconds);
        popupObjective = objective;
    }
    if (defeatIsSetOff && status != "FAILED") {
        return breaks(fmt::format("objective {} turns {} once the defeat is set off", objective, status));
    }
    // The call that showed the outcome may still settle objectives; from any other call the change
    // comes too late.
    if (announcer && *announcer != current()) {
        return breaks(fmt::format("objective {} turns {} once the outcome is shown", objective, status));
    }
    if (mission == nullptr || !closes) return;

    if (status == "ACCOMPLISHED" && mission->victory && mission->victory->holds(*watched)) {
        victoryMayBeDecided = true;
    }
    for (const ObjectiveFacts& facts : mission->objectives) {
        if (facts.id != objective) continue;
        // The facts are tested against the board as it stands during the call, since a moment
        // later the units that justified the status may have moved or gone.
        if (status == "ACCOMPLISHED" && !facts.accomplished.holds(*watched)) {
            return breaks(fmt::format("objective {} is accomplished, but not so: {}", objective,
                                      facts.accomplished.text()));
        }
        if (status == "FAILED" && facts.failed && !facts.failed->holds(*watched)) {
            return breaks(fmt::format("objective {} fails, but not so: {}", objective, facts.failed->text()));
        }
        // Without a condition of its own, this failure is right only if the game is lost. That is
        // not known yet, so it is kept until the end is judged.
        if (status == "FAILED" && !facts.failed && !defeatIsSetOff) failedOnlyWithTheGame.insert(objective);
    }
}

void Referee::judgeProgress(const std::string& call) {
    const auto words = playtest::splitAtBlanks(call);
    const int objective = std::stoi(words[1]);
    const int progress = std::stoi(words[2]);
    // A count that goes on past its goal has heard something twice, or what it no longer follows. Only the
    // mission knows whether its count stops there: many go on, or show more than their goal.
    int goal = 0;
    // A goal of 0 stands for none known, and nothing is reported. With a goal of 5, a count of 5
    // passes and 6 is reported.
    if (mission != nullptr) {
        for (const ObjectiveFacts& facts : mission->objectives) {
            if (facts.id == objective && facts.mostProgress > 0) goal = facts.mostProgress;
        }
    }
    if (goal > 0 && progress > goal) {
        breaks(fmt::format("objective {} counts {}, past its goal of {}", objective, progress, goal));
    }
}

// The checks run from the ending down to single subtitles, and most return at the first breach, so
// that one wrong call is not reported under several rules. Owners are recorded only for calls that
// got past the checks before them.
void Referee::judgePresentation(const std::string& operation, const std::string& call) {
    const Serial by = current();
    const auto& controls = watched->controls;

    // Taken before the rule on screen changes, so that the call which shows the outcome becomes
    // the announcer instead of being held to an earlier one. A second outcome is a breach even
    // from the same call.
    if (isOutcome(call)) {
        if (++endings > 1) return breaks("a second ending is shown");
        announcer = by;
        return;
    }
    if (announcer && *announcer != by && screenChanges.contains(operation)) {
        return breaks(fmt::format("{} ({}) changes the screen once the outcome is shown", nameOf(by), call));
    }
    if (!presentations.contains(operation)) {
        if (call == "blockUI false" && controls.isInCutscene) {
            breaks(fmt::format("{} gives input back in the middle of a cutscene", nameOf(by)));
        }
        if (call == "blockUI false" && defeatIsSetOff) {
            breaks(fmt::format("{} gives input back once the defeat is set off", nameOf(by)));
        }
        if (operation == "dismissSubtitle") subtitleOwner.reset();
        // The owner is cleared even when another call ended the cutscene; otherwise later calls
        // would be measured against a cutscene that is no longer there.
        if (operation == "stopCutscene") {
            if (cutsceneOwner && *cutsceneOwner != by) {
                breaks(fmt::format("{} ends the cutscene of {}", nameOf(by), nameOf(*cutsceneOwner)));
            }
            cutsceneOwner.reset();
        }
        return;
    }

    // Camera moves are exempt here. The others need a place in the list copied when the defeat was
    // asked for, and a call refused here is not counted as presenting.
    if (defeatIsAskedFor && !presentingBeforeDefeat.contains(by) && operation != "moveCameraEx") {
        return breaks(fmt::format("{} presents ({}) once the defeat is set off", nameOf(by), call));
    }
    presenting.insert(by);
    // What was already being shown when the objective changed goes on; what begins after waits.
    const bool coversThePopup = operation == "startCutscene" || (operation.starts_with("displaySubtitle") &&
                                                                 !presentingAtThePopup.contains(by));
    // The end is exclusive: with a popup raised at second 10, a subtitle from a new call breaks
    // the rule at 11.9 and passes at 12.
    if (coversThePopup && watched->clock < popupUntil && !defeatIsSetOff && !victoryHasBegun) {
        return breaks(
            fmt::format("{} ({}) covers the popup of objective {}", nameOf(by), call, popupObjective));
    }
    if (operation == "startCutscene") {
        // Relies on the controls still showing the state before this call. If the mode were
        // already switched when the line is traced, every cutscene would seem to start inside
        // another.
        if (controls.isInCutscene) {
            return breaks(fmt::format("{} starts a cutscene inside that of {}", nameOf(by),
                                      cutsceneOwner ? nameOf(*cutsceneOwner) : "nobody"));
        }
        cutsceneOwner = by;
        return;
    }
    // Only an owner that is still running is protected. Once its call has ended, others may
    // present although the cutscene mode is still on.
    if (controls.isInCutscene && cutsceneOwner && *cutsceneOwner != by &&
        watched->dispatcher.scheduler.isUnderWay(*cutsceneOwner)) {
        return breaks(
            fmt::format("{} ({}) breaks into the cutscene of {}", nameOf(by), call, nameOf(*cutsceneOwner)));
    }
    if (operation.starts_with("displaySubtitle") && mission != nullptr) {
        const std::string text = playtest::splitAtBlanks(call)[1];
        // Does not return after a breach, so that a line which is out of date is also checked for
        // covering another's subtitle.
        for (const LineFacts& line : mission->lines) {
            if (line.text == text && !line.stillToDo.holds(*watched)) {
                breaks(
                    fmt::format("{} is shown, though it is no longer so: {}", text, line.stillToDo.text()));
            }
        }
    }
    if (operation.starts_with("displaySubtitle")) {
        // A call still under way after its subtitle is taken to be timing it, so another call must
        // not replace the text. When the owner has ended, the next one simply takes over.
        if (subtitleOwner && *subtitleOwner != by &&
            watched->dispatcher.scheduler.isUnderWay(*subtitleOwner)) {
            return breaks(fmt::format("{} ({}) covers the timed subtitle of {}", nameOf(by), call,
                                      nameOf(*subtitleOwner)));
        }
        subtitleOwner = by;
    }
}

void Referee::judgeEnd(const std::string& call) {
    if (call == "endGame" && !watched->controls.isInputBlocked) breaks("the game ends with input free");
    if (mission == nullptr) return;
    const auto words = playtest::splitAtBlanks(call);
    // A multiplayer game is judged by its winner's condition alone; "0" picks the first player's,
    // any other number the second's. The rules below are for a game against the computer.
    if (words[0] == "endMultiplayerGame") {
        const std::optional<Fact>& won = words[1] == "0" ? mission->winner0 : mission->winner1;
        if (won && !won->holds(*watched)) breaks("player " + words[1] + " wins, but not so: " + won->text());
        return;
    }
    // Where part of the victory is what the board cannot say, a board that stood as won tells nothing.
    if (defeatIsSetOff && victoryMayBeDecided && mission->victory && !mission->victory->hasBlindSpots() &&
        !defeatDeadline) {
        return breaks("the game is lost after its victory was decided");
    }
    if (defeatIsSetOff) {
        for (const ObjectiveFacts& facts : mission->objectives) {
            const auto closed = closedObjectives.find(facts.id);
            const bool isAccomplished = closed != closedObjectives.end() && closed->second == "ACCOMPLISHED";
            if (facts.keeps && isAccomplished) {
                return breaks(fmt::format("objective {} stands accomplished in a lost game", facts.id));
            }
            // One that fails whatever its status has failed, once its failure holds.
            const bool failsAnyway = facts.failed && meantReopenings.contains({map, facts.id, "FAILED"});
            // An objective that was never closed has no entry, which counts here as not having
            // failed.
            if (failsAnyway && facts.failed->holds(*watched) &&
                (closed == closedObjectives.end() || closed->second != "FAILED")) {
                return breaks(fmt::format("objective {} has not failed in a game lost, though {}", facts.id,
                                          facts.failed->text()));
            }
        }
        return;
    }
    if (defeatDeadline) return breaks("the game is won, though it was lost: " + defeatReason);
    if (!failedOnlyWithTheGame.empty()) {
        return breaks(
            fmt::format("objective {} has failed in a game that is won", *failedOnlyWithTheGame.begin()));
    }
    // The victory need not hold at the very end: it is enough that it held at one of the moments
    // noted earlier, because the ending itself may change the board.
    if (mission->victory && !victoryMayBeDecided && !mission->victory->holds(*watched)) {
        return breaks("the game is won, but not so: " + mission->victory->text());
    }
    for (const ObjectiveFacts& facts : mission->objectives) {
        if (facts.closesWithTheVictory &&
            watched->objectives.read(MissionId{facts.id}).status == MissionStatus::IN_PROGRESS) {
            return breaks(fmt::format("the game is won with objective {} under way, which the victory closes",
                                      facts.id));
        }
    }
    // What was decided before the victory is shown before it.
    for (const auto& [objective, deadline] : completionDeadlines) {
        // The status is read afresh, because entries are dropped only when the game is judged at
        // rest, and the objective may have closed since then.
        if (watched->objectives.read(MissionId{objective}).status == MissionStatus::IN_PROGRESS) {
            return breaks(fmt::format("the game is won with objective {} under way, though it was complete",
                                      objective));
        }
    }
}

// Missing functions are reported at any time, the rest only for a game at rest: in the middle of
// an event, blocked input or an open cutscene is normal.
std::optional<std::string> Referee::judgeState() {
    if (const auto missing = game().dispatcher.missingFunctions(); !missing.empty()) {
        return "there is no function " + missing.front();
    }
    if (game().isOver() || !game().isAtRest()) return {};
    // At rest nobody is presenting any more. Without this, calls from earlier turns would pass as
    // already presenting at the next popup or defeat.
    presenting.clear();
    if (game().controls.isInCutscene) return "the game is at rest in cutscene mode";
    // Once an ending has begun, input stays blocked until it has played.
    if (game().controls.isInputBlocked && !defeatIsSetOff && !isVictoryDecided()) {
        return "the game is at rest with input blocked";
    }
    if (mission == nullptr || !game().hasStarted()) return {};

    for (const Fact& never : mission->never) {
        if (never.holds(game())) return never.text();
    }
    const int turn = game().turns.id();
    // Set once and not moved. The human plays the even turns, so a victory decided on turn 4 or on
    // turn 5 has until the end of turn 6, and is reported as missing from turn 7 on.
    if (isVictoryDecided() && !victoryDeadline) victoryDeadline = endOfTheHumansNextTurn(turn);
    if (victoryDeadline && turn > *victoryDeadline) {
        return "the victory that was decided has not come by the end of the human's next turn";
    }
    if (defeatDeadline && turn > *defeatDeadline) {
        return "the defeat has not come by the end of the human's next turn: " + defeatReason;
    }
    // A victory that has been decided rules the defeat out.
    if (!defeatDeadline && !victoryMayBeDecided && !isVictoryDecided() && mission->defeat &&
        mission->defeat->holds(game())) {
        // The deadline stays even if the board stops calling for the defeat, and the reason is
        // stored as text for the report. A win that comes later is judged by it too.
        defeatDeadline = endOfTheHumansNextTurn(turn);
        defeatReason = mission->defeat->text();
    }
    return judgeCompletion(turn);
}

std::optional<std::string> Referee::judgeCompletion(int turn) {
    // Once an ending is on its way, objectives may be left as they are, so their deadlines are no
    // longer followed.
    if (defeatIsSetOff || defeatDeadline || isVictoryDecided()) return {};
    for (const ObjectiveFacts& facts : mission->objectives) {
        // One that fails whatever its status, also once accomplished, fails as soon as its failure holds.
        if (facts.failed && meantReopenings.contains({map, facts.id, "FAILED"})) {
            const bool hasFailed =
                game().objectives.read(MissionId{facts.id}).status == MissionStatus::FAILED;
            const auto deadline = failureDeadlines.find(facts.id);
            // The turn is noted when the failure is first seen to hold, and counts from then on
            // even if the condition ceases. An objective that has failed in time passes both
            // branches by.
            if (!hasFailed && deadline == failureDeadlines.end() && facts.failed->holds(game())) {
                failureDeadlines[facts.id] = endOfTheHumansNextTurn(turn);
            } else if (!hasFailed && deadline != failureDeadlines.end() && turn > deadline->second) {
                return fmt::format(
                    "objective {} has not failed by the end of the human's next turn, though {}", facts.id,
                    facts.failed->text());
            }
        }
        if (!facts.completes) continue;
        const bool isUnderWay =
            game().objectives.read(MissionId{facts.id}).status == MissionStatus::IN_PROGRESS;
        const auto deadline = completionDeadlines.find(facts.id);
        if (!isUnderWay) {
            // Dropping the entry gives an objective that is opened again a fresh deadline instead
            // of one long past.
            if (deadline != completionDeadlines.end()) completionDeadlines.erase(deadline);
            continue;
        }
        // The condition is asked only until it has held once. If it held on turn 3, the deadline
        // is turn 4, and an objective still under way on turn 5 is reported whatever the board
        // says then.
        if (deadline == completionDeadlines.end()) {
            if (facts.completes->holds(game())) completionDeadlines[facts.id] = endOfTheHumansNextTurn(turn);
        } else if (turn > deadline->second) {
            return fmt::format(
                "objective {} is still under way by the end of the human's next turn, though {}", facts.id,
                facts.completes->text());
        }
    }
    return {};
}

}  // namespace missions::tests
