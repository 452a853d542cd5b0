#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_X1_2Facts() {
    constexpr int playerBase = 7;
    constexpr int supplyBase = 8;
    constexpr int airfield = 9;
    constexpr int carrier = 3;
    constexpr int captureBase = 1;
    constexpr int captureAirfield = 2;
    constexpr int deploySupplyCrate = 3;
    constexpr int destroyAC = 4;
    return {
        // Both buildings must have been taken, but the computer may have taken the first one back before the
        // second falls; the player holds at least the one he took last.
        .victory = all({alive(playerBase), alive(supplyBase), alive(airfield), heldOnceBy(0, supplyBase),
                        heldOnceBy(0, airfield), any({ownedBy(0, supplyBase), ownedBy(0, airfield)})}),
        // Destroying a headquarters or the airfield loses the mission, whoever holds it; taking the player's
        // base does not.
        .defeat = any({gone(playerBase), gone(supplyBase), gone(airfield)}),
        .objectives =
            {
                // A building becomes the player's only as he takes it.
                {.id = captureBase,
                 .accomplished = ownedBy(0, supplyBase),
                 .completes = ownedBy(0, supplyBase)},
                {.id = captureAirfield,
                 .accomplished = ownedBy(0, airfield),
                 .completes = ownedBy(0, airfield)},
                // The drop of a crate is an act that leaves nothing on the board to show for it.
                {.id = deploySupplyCrate, .accomplished = cannotSay("a supply crate having been dropped")},
                // A ship is not taken: sinking is the one road by which the carrier leaves the computer.
                {.id = destroyAC, .accomplished = gone(carrier), .completes = gone(carrier)},
            },
        .winner0 = std::nullopt,
        .winner1 = std::nullopt,
        // Each capture's cutscene points out the carrier, to be sunk.
        .lines =
            {
                {.text = "T_CAMP_X1_2_PRIMARY1_FLAVOR2", .stillToDo = no(gone(carrier))},
                {.text = "T_CAMP_X1_2_PRIMARY2_FLAVOR1", .stillToDo = no(gone(carrier))},
            },
    };
}

}  // namespace missions::tests
