#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_X3_2Facts() {
    // The counter-attack: seven units spawned into this squad once the centre bridge is repaired, a second
    // engineer is lost or the countdown runs out.
    constexpr int counterAttack = 15;
    // Its seven units are two machine-gun infantry, a heavy tank, two light tanks, an anti-tank infantry and a
    // machine-gun truck; the heavy tank is what shows that the attack has come at all.
    const Fact outpostHeld = all({
        squadGone(counterAttack),
        lostAtLeast(1, 1, Units::L_TANK_HEAVY),
        lostAtLeast(2, 1, Units::L_TANK_LIGHT),
        lostAtLeast(2, 1, Units::L_INFANTRY_MG),
        lostAtLeast(1, 1, Units::L_INFANTRY_AT),
        lostAtLeast(1, 1, Units::L_TRUCK_MG),
    });
    // Three radio trucks destroyed or captured, each of them once.
    const Fact radiosDone = lostAtLeast(3, 1, Units::L_TRUCK_RADIO);
    return {
        .victory = all({outpostHeld, radiosDone}),
        // Lost when the human's HQ is destroyed while his; one taken by the enemy and destroyed then is not.
        .defeat = std::nullopt,
        .objectives = {
            {.id = 1, .accomplished = cannotSay("the enemy's engineer has made a repair step on the centre bridge")},
            {.id = 2, .accomplished = radiosDone},
            {.id = 3, .accomplished = outpostHeld},
            // The captured factory is the human's at that moment.
            {.id = 4, .accomplished = atLeast(1, 0, Units::N_BUILDING_TANKFACTORY)},
            {.id = 5, .accomplished = atLeast(1, 0, Units::L_TRUCK_RADIO)},
        },
        .winner0 = std::nullopt,
        .winner1 = std::nullopt,
    };
}

}  // namespace missions::tests
