#include "facts/Facts.h"

namespace missions::tests {
namespace {

/// No board is one on which the map names a winner.
Fact neverWon() {
    return {"the map never ends the game", [](const headless::Game&) { return false; }};
}

}  // namespace

// The map only sends one computer squad on its way: it sets no objective and never ends the game, so no
// board is one that a won or lost game must show, and a winner is never named.
MissionFacts Map_AI_testFacts() {
    return {
        .victory = std::nullopt,
        .defeat = std::nullopt,
        .objectives = {},
        .winner0 = neverWon(),
        .winner1 = neverWon(),
    };
}

}  // namespace missions::tests
