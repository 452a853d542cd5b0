#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_Tutorial1Facts() {
    constexpr int depot = 0;
    constexpr int heavyTank = 5;
    // The lesson ends once the captured depot has supplied its captor and the tank has been supplied in turn:
    // the depot is the human's, and the tank is there to take the supply.
    const Fact lessonDone = all({ownedBy(0, depot), ownedBy(0, heavyTank)});
    return {
        .victory = lessonDone,
        // A tutorial cannot be lost.
        .defeat = std::nullopt,
        .objectives = {
            // Its one objective never fails.
            {.id = 1, .accomplished = lessonDone},
        },
        .winner0 = std::nullopt,
        .winner1 = std::nullopt,
    };
}

}  // namespace missions::tests
