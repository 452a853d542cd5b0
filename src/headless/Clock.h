#pragma once

#include <algorithm>
#include <cstdint>

namespace missions::headless {

/// Virtual time in whole microseconds, so that waits that add up to the same time end together.
using Time = std::int64_t;

inline constexpr double ticksPerSecond = 1e6;
inline constexpr double longestSeconds = 1e6;

/// What is not a positive number counts as no time at all.
inline Time toTime(double seconds) {
    if (!(seconds > 0)) return 0;
    return static_cast<Time>(std::min(seconds, longestSeconds) * ticksPerSecond * 2 + 1) / 2;
}

inline double toSeconds(Time time) { return static_cast<double>(time) / ticksPerSecond; }

}  // namespace missions::headless
