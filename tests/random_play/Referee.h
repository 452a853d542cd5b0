#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "facts/Facts.h"
#include "playtest/Session.h"

namespace missions::tests {

/// Plays one game line by line, and holds it to the rules that every map must keep whatever happens, and
/// to the facts of its own mission.
class Referee {
public:
    explicit Referee(std::string_view mapName);

    /// The rule that the line has led the map to break, if any. A line that makes no sense in this game
    /// is thrown as a playtest::Failure.
    std::optional<std::string> play(const std::string& line);

    headless::Game& game() { return session.game(); }
    const MissionFacts* facts() const { return mission; }
    /// Every rule that the game has broken so far, the first first.
    const std::vector<std::string>& everyRuleBroken() const { return allBroken; }
    /// Whether anything has set a defeat off, or shown it.
    bool isLosing() const { return defeatIsSetOff; }

private:
    using Serial = std::uint64_t;

    void watch(const headless::TraceLine& line);
    void judgeObjective(const std::string& call);
    void judgeProgress(const std::string& call);
    void judgePresentation(const std::string& operation, const std::string& call);
    void judgeEnd(const std::string& call);
    std::optional<std::string> judgeState();
    /// An objective whose whole condition has held while it was under way is accomplished in time.
    std::optional<std::string> judgeCompletion(int turn);
    void breaks(std::string rule);
    /// Whether a victory check has decided, as the saved game keeps it.
    bool isVictoryDecided() const;
    /// The call that is running, or 0 for the host's own work.
    Serial current() const;
    std::string nameOf(Serial call) const;

    std::string map;
    const MissionFacts* mission;
    playtest::Session session;
    headless::Game* watched = nullptr;
    std::optional<std::string> broken;
    std::vector<std::string> allBroken;

    std::map<int, std::string> closedObjectives;
    int endings = 0;

    // The ending
    bool defeatIsSetOff = false;
    /// The end of a lost game has been asked for: nothing but what was being shown then may show any more.
    bool defeatIsAskedFor = false;
    /// The call that has shown the outcome, once one has.
    std::optional<Serial> announcer;
    /// The calls that were presenting something when the defeat was set off, and may finish.
    std::set<Serial> presentingBeforeDefeat;
    std::set<Serial> presenting;
    /// An objective has been accomplished while the board stood as in a victory: the victory may have been
    /// decided then, and the board may change before it is played.
    bool victoryMayBeDecided = false;
    /// The turn by whose end a defeat must have come, once the board calls for one.
    std::optional<int> defeatDeadline;
    /// The same for a victory that a check has decided and kept in the saved game.
    std::optional<int> victoryDeadline;
    std::string defeatReason;
    /// Objectives that fail only with the game, and have failed before it was seen to be lost.
    std::set<int> failedOnlyWithTheGame;
    /// Objectives whose whole condition has held while they were under way: the turn by whose end each must
    /// be accomplished.
    std::map<int, int> completionDeadlines;
    /// The same for objectives that fail whatever their status, once their failure has held.
    std::map<int, int> failureDeadlines;

    /// Whether the victory has begun to be played.
    bool victoryHasBegun = false;

    // What is on screen
    /// An objective's popup, which nothing else covers while it is up: until when, and which objective.
    headless::Time popupUntil = -1;
    /// The calls that were presenting when the popup came up, which go on with what they show.
    std::set<Serial> presentingAtThePopup;
    int popupObjective = 0;
    std::optional<Serial> cutsceneOwner;
    std::optional<Serial> subtitleOwner;
    std::map<Serial, std::string> callNames;
};

}  // namespace missions::tests
