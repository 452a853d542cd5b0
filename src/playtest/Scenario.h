// A scenario, read and checked as far as that can be done without playing it. Faults are thrown as a Failure.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "playtest/Failure.h"

namespace missions::playtest {

class Session;
struct Verb;

/// One line.
struct Step {
    Location where;
    std::string text;
    const Verb* verb;
    /// The line ends in "&".
    bool leavesClockAlone;
    std::function<void(Session&)> act;
};

/// With the included files' lines in their places.
using Scenario = std::vector<Step>;

Scenario readScenario(const std::filesystem::path& file);
/// `name` is for messages; included files are looked for relative to it.
Scenario readScenario(std::istream& text, const std::string& name);

}  // namespace missions::playtest
