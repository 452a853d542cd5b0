#pragma once

#include <stdexcept>
#include <string>

namespace missions::playtest {

enum class ExitStatus { allHeld = 0, failed = 1, badScenario = 2 };

struct Location {
    std::string file;
    int line = 0;
};

/// An expectation did not hold, or a guided player could not do what the scenario says.
struct Unmet : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What ends a scenario early: "FILE:LINE: what is wrong".
struct Failure : std::runtime_error {
    Failure(ExitStatus exitStatus, const Location& where, const std::string& what)
        : std::runtime_error(where.file + ":" + std::to_string(where.line) + ": " + what),
          status(exitStatus) {}

    ExitStatus status;
};

}  // namespace missions::playtest
