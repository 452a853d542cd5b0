#include "Referee.h"

#include <sstream>
#include <utility>

namespace missions::tests {
namespace {

const std::set<std::pair<std::string_view, int>> meantReopenings{
#include "MeantReopenings.inc"
};

}  // namespace

std::optional<std::string> Referee::play(const std::string& line) {
    try {
        std::istringstream text(line);
        session.play(playtest::readScenario(text, "play"));
    } catch (const playtest::Failure& failure) {
        if (failure.status == playtest::ExitStatus::badScenario) throw;
        return failure.what();
    }
    for (const auto& calls = game().trace.lines(); judged < calls.size(); ++judged) {
        if (auto broken = judgeCall(calls[judged].text)) return broken;
    }
    return judgeState();
}

std::optional<std::string> Referee::judgeCall(const std::string& call) {
    if (call == "displaySubtitle T_MISSION_VICTORY" || call == "displaySubtitle T_MISSION_FAILED") {
        if (++endings > 1) return "a second ending is shown";
    }
    if (!call.starts_with("setMissionStatus ")) return {};

    const auto words = playtest::splitAtBlanks(call);
    const int objective = std::stoi(words[1]);
    if (words[2] == "ACCOMPLISHED" || words[2] == "FAILED") {
        closedObjectives.insert(objective);
    } else if (closedObjectives.erase(objective) > 0 && !meantReopenings.contains({map, objective})) {
        return "objective " + words[1] + " is opened again";
    }
    return {};
}

std::optional<std::string> Referee::judgeState() {
    if (const auto missing = game().dispatcher.missingFunctions(); !missing.empty()) {
        return "there is no function " + missing.front();
    }
    if (game().isOver() || !game().isAtRest()) return {};
    if (game().controls.isInCutscene) return "the game is at rest in cutscene mode";
    if (game().controls.isInputBlocked) return "the game is at rest with input blocked";
    return {};
}

}  // namespace missions::tests
