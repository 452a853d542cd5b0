#include "facts/Facts.h"

namespace missions::tests {

namespace {

// The attackers count down only from the human's turn after the last scheduled waves (round 12), and the
// count reaches 0 when every wave unit has gone, whichever way: the northern and southern waves (squads up
// to 15, the two on the map at start included) and the centre waves over the repaired bridge.
Fact attackersBeaten() {
    return all({
        roundAtLeast(13),
        squadGone(1),
        squadGone(2),
        squadGone(3),
        squadGone(4),
        squadGone(5),
        squadGone(6),
        squadGone(7),
        squadGone(8),
        squadGone(9),
        squadGone(10),
        squadGone(11),
        squadGone(12),
        squadGone(13),
        squadGone(14),
        squadGone(15),
        squadGone(18),
    });
}

}  // namespace

MissionFacts Map_X3_3Facts() {
    // The destroyed bridge that the enemy's engineers come to repair; it is the map's only bridge.
    constexpr int bridge = 0;
    constexpr int factory = 1;
    constexpr int depot = 3;
    return {
        .victory = attackersBeaten(),
        // Lost when an HQ or a tank factory is destroyed while the human's; one taken by the enemy and
        // destroyed then is not.
        .defeat = any({destroyedWhileOwnedBy(0, depot), destroyedWhileOwnedBy(0, factory)}),
        .objectives =
            {
                {.id = 1, .accomplished = attackersBeaten(), .completes = attackersBeaten()},
                // The depot and the factory are declared kept at the victory.
                {.id = 2, .accomplished = attackersBeaten(), .completes = attackersBeaten(), .keeps = true},
                {.id = 3, .accomplished = attackersBeaten(), .completes = attackersBeaten(), .keeps = true},
                // Kept down until the victory; it fails when the bridge is whole again.
                {.id = 4,
                 .accomplished = all({attackersBeaten(), no(whole(bridge))}),
                 .completes = all({attackersBeaten(), no(whole(bridge))}),
                 .failed = whole(bridge),
                 .keeps = true},
            },
        .winner0 = std::nullopt,
        .winner1 = std::nullopt,
    };
}

}  // namespace missions::tests
