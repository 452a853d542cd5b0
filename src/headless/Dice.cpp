/*
 * Draws whole numbers from a range, taking the results fixed in advance first, in their order and
 * without advancing the seeded generator.
 */
#include "headless/Dice.h"

#include <fmt/core.h>

#include "headless/Errors.h"

namespace missions::headless {

int Dice::roll(int low, int high) {
    if (low > high) throw std::invalid_argument(fmt::format("a draw from {} to {} has no result", low, high));

    if (!fixed.empty()) {
        const int result = fixed.front();
        fixed.pop_front();
        if (result < low || result > high) {
            throw BadRequest(
                fmt::format("the script draws from {} to {}, but `random` gave {}", low, high, result));
        }
        return result;
    }

    // SplitMix64.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15U;
    bits = (bits ^ (bits >> 30U)) * 0xbf58476d1ce4e5b9U;
    bits = (bits ^ (bits >> 27U)) * 0x94d049bb133111ebU;
    bits ^= bits >> 31U;
    // Widened before the subtraction, so that even the full range of `int` does not overflow. For
    // 1 to 6 there are 6 choices; the remainder is 0 to 5, and adding `low` gives 1 to 6.
    const auto choices = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(bits % choices));
}

}  // namespace missions::headless
