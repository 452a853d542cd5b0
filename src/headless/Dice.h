#pragma once

#include <cstdint>
#include <deque>

namespace missions::headless {

/// Random numbers that come out the same with every compiler and standard library.
class Dice {
public:
    void seed(std::uint64_t number) { state = number; }
    /// The result of the next draw for which none has been fixed yet.
    void fix(int result) { fixed.push_back(result); }
    /// From `low` to `high`, both included.
    int roll(int low, int high);

private:
    std::uint64_t state = 0;
    std::deque<int> fixed;
};

}  // namespace missions::headless
