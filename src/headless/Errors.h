#pragma once

#include <stdexcept>

namespace missions::headless {

/// The game was asked for something that makes no sense: the scenario is at fault.
struct BadRequest : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A callback threw, or never came to rest: the script is at fault.
struct ScriptFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace missions::headless
