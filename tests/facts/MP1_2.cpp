#include "facts/Facts.h"

namespace missions::tests {

MissionFacts MP1_2Facts() {
    // The Axis side holds the headquarters, which can only be destroyed; the Allied side holds two carriers.
    // The Allies win when the headquarters falls, whoever destroyed it; the Axis when both carriers are sunk.
    // Each side holds its own, so the loser is the player who had them.
    const auto headquartersLostBy = [](PlayerId player) {
        return lostAtLeast(1, player, Units::X_BUILDING_HQ_NOTCAPTURABLE);
    };
    const auto carriersLostBy = [](PlayerId player) { return lostAtLeast(2, player, Units::L_SHIP_AC); };
    return {
        .victory = std::nullopt,
        .defeat = std::nullopt,
        .objectives = {
            // Both stay in progress for the whole match; the match ends by its winner alone.
            {.id = 1, .accomplished = any({headquartersLostBy(1), headquartersLostBy(0)})},
            {.id = 2, .accomplished = any({carriersLostBy(0), carriersLostBy(1)})},
        },
        .winner0 = any({headquartersLostBy(1), carriersLostBy(1)}),
        .winner1 = any({carriersLostBy(0), headquartersLostBy(0)}),
    };
}

}  // namespace missions::tests
