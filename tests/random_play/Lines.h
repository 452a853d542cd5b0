#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "playtest/Scenario.h"
#include "playtest/Verb.h"

namespace missions::tests {

using Lines = std::vector<std::string>;

/// The commands of a scenario, but for its expectations and, unless it is to be played as written, for
/// those that would not suit a game that goes another way.
inline Lines commandsOf(const std::filesystem::path& file, bool asWritten = false) {
    Lines lines;
    for (const playtest::Step& step : playtest::readScenario(file)) {
        const bool suitsOnlyItself = step.verb->name == "guided" || step.verb->name == "random";
        if (step.verb->isExpectation() || (suitsOnlyItself && !asWritten)) continue;
        lines.push_back(step.text);
    }
    return lines;
}

}  // namespace missions::tests
