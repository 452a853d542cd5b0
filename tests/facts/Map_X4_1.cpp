#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_X4_1Facts() {
    // The eight messengers, one for each defender squad; they run for the depot to report. One destroyed,
    // taken or lost aboard is stopped.
    constexpr int messengers[] = {37, 58, 64, 60, 59, 63, 61, 62};
    const Fact messengersStopped =
        all({lostBy(1, messengers[0]), lostBy(1, messengers[1]), lostBy(1, messengers[2]),
             lostBy(1, messengers[3]), lostBy(1, messengers[4]), lostBy(1, messengers[5]),
             lostBy(1, messengers[6]), lostBy(1, messengers[7])});
    // The depot's tile and its six neighbours, where a messenger reports.
    const Fact messengerReported = standsOnAnyOf(
        {{12, 23}, {11, 23}, {13, 23}, {12, 24}, {13, 24}, {12, 22}, {13, 22}}, 1, Units::L_INFANTRY_SPY);
    // The depot (unit 2) and the airfield (unit 3 on the map) are taken by the human; either may be retaken
    // or destroyed later.
    constexpr int depot = 2;
    constexpr int airfield = 3;
    const Fact depotTaken = any({ownedBy(0, depot), takenOnceBy(0, Units::L_BUILDING_HQ)});
    const Fact airfieldTaken = any({ownedBy(0, airfield), takenOnceBy(0, Units::L_BUILDING_AIRFIELD)});
    // Losses of the four garrison squads count from the start, ten of them, however the units went; one taken
    // back later still counts.
    const Fact garrisonBeaten = lostFromSquadsAtLeast(10, 1, {9, 10, 23, 24});
    // The depot's capture ends the alarm and counts as prevented.
    const Fact reportPrevented = any({messengersStopped, depotTaken});
    return {
        .victory = all({garrisonBeaten, depotTaken, airfieldTaken}),
        // Lost when the depot or the airfield is destroyed while the enemy holds it.
        .defeat = any({destroyedWhileOwnedBy(1, depot), destroyedWhileOwnedBy(1, airfield)}),
        .objectives =
            {
                {.id = 1, .accomplished = depotTaken, .completes = depotTaken, .closesWithTheVictory = true},
                {.id = 2,
                 .accomplished = airfieldTaken,
                 .completes = airfieldTaken,
                 .closesWithTheVictory = true},
                // Counted from the start: ten losses reached before the depot is seen close it as it opens.
                {.id = 3,
                 .accomplished = garrisonBeaten,
                 .completes = garrisonBeaten,
                 .closesWithTheVictory = true},
                // The victory needs the depot, whose capture settles the report.
                {.id = 4,
                 .accomplished = reportPrevented,
                 .completes = reportPrevented,
                 .failed = messengerReported,
                 .closesWithTheVictory = true},
            },
        .winner0 = std::nullopt,
        .winner1 = std::nullopt,
        .lines =
            {
                // The counter tells how many of the garrison are still to fall.
                {.text = "T_CAMP_X4_1_PRIMARY3_COUNTER", .stillToDo = no(garrisonBeaten)},
                // A warning shows a messenger who is still running.
                {.text = "T_CAMP_X4_1_ENEMY_MESSENGER_WARNING_FLAVOR1", .stillToDo = no(messengersStopped)},
                {.text = "T_CAMP_X4_1_ENEMY_MESSENGER_WARNING_FLAVOR3", .stillToDo = no(messengersStopped)},
            },
    };
}

}  // namespace missions::tests
