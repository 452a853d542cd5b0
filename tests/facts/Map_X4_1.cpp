#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_X4_1Facts() {
    // The eight messengers, one for each defender squad; they run for the depot to report.
    constexpr int messengers[] = {37, 58, 64, 60, 59, 63, 61, 62};
    const Fact messengersDestroyed =
        all({gone(messengers[0]), gone(messengers[1]), gone(messengers[2]), gone(messengers[3]),
             gone(messengers[4]), gone(messengers[5]), gone(messengers[6]), gone(messengers[7])});
    // The depot's tile and its six neighbours, where a messenger reports.
    const Fact messengerReported = standsOnAnyOf(
        {{12, 23}, {11, 23}, {13, 23}, {12, 24}, {13, 24}, {12, 22}, {13, 22}}, 1, Units::L_INFANTRY_SPY);
    // The human's capture makes the building his at that moment; it may be retaken later.
    const Fact depotTaken = atLeast(1, 0, Units::L_BUILDING_HQ);
    const Fact airfieldTaken = atLeast(1, 0, Units::L_BUILDING_AIRFIELD);
    // Losses of the four garrison squads count from the start, ten of them.
    const Fact garrisonBeaten = cannotSay("ten units of the depot's garrison squads destroyed");
    return {
        .victory = all({garrisonBeaten,
                        cannotSay("the depot and the airfield were each taken by the human once; "
                                  "either may have been retaken or destroyed since")}),
        // Lost when the depot or the airfield is destroyed while the enemy holds it; once the human has taken it,
        // its loss is not.
        .defeat = std::nullopt,
        .objectives = {
            {.id = 1, .accomplished = depotTaken},
            {.id = 2, .accomplished = airfieldTaken},
            {.id = 3, .accomplished = garrisonBeaten},
            // The depot's capture ends the alarm and counts as prevented.
            {.id = 4, .accomplished = any({messengersDestroyed, depotTaken}), .failed = messengerReported},
        },
        .winner0 = std::nullopt,
        .winner1 = std::nullopt,
    };
}

}  // namespace missions::tests
