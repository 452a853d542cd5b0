#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_L4_1Facts() {
    constexpr int villageDepot = 0;
    constexpr int northernDefenders = 1;
    constexpr int southernDefenders = 2;
    // Five of each defender group must be gone, however they went; a group may be stronger than five.
    const Fact northBeaten = lostFromSquadsAtLeast(5, 1, {northernDefenders});
    const Fact southBeaten = lostFromSquadsAtLeast(5, 1, {southernDefenders});
    const Fact defendersBeaten = all({northBeaten, southBeaten});
    // A loss counts for every Allied unit from infantry to the ships, the scout plane aside; a transport
    // truck counts with its cargo, so the sixth loss means at least one unit of those kinds gone.
    const Fact aCountedUnitLost = any({
        lostAtLeast(1, 0, Units::L_INFANTRY_MG),     lostAtLeast(1, 0, Units::L_INFANTRY_AT),
        lostAtLeast(1, 0, Units::L_INFANTRY_MORTAR), lostAtLeast(1, 0, Units::L_INFANTRY_FLAME),
        lostAtLeast(1, 0, Units::L_INFANTRY_SNIPER), lostAtLeast(1, 0, Units::L_INFANTRY_ENGINEER),
        lostAtLeast(1, 0, Units::L_TANK_LIGHT),      lostAtLeast(1, 0, Units::L_TANK_MEDIUM),
        lostAtLeast(1, 0, Units::L_TANK_HEAVY),      lostAtLeast(1, 0, Units::L_TANK_DESTROYER),
        lostAtLeast(1, 0, Units::L_TRUCK_SUPPLY),    lostAtLeast(1, 0, Units::L_TRUCK_TRANSPORT),
        lostAtLeast(1, 0, Units::L_TRUCK_MG),        lostAtLeast(1, 0, Units::L_TRUCK_AA),
        lostAtLeast(1, 0, Units::L_ARTILLERY_AA),    lostAtLeast(1, 0, Units::L_ARTILLERY_HOWITZER),
        lostAtLeast(1, 0, Units::L_PLANE_LIGHT),     lostAtLeast(1, 0, Units::L_PLANE_HEAVY),
        lostAtLeast(1, 0, Units::L_PLANE_BOMBER),    lostAtLeast(1, 0, Units::L_PLANE_TRANSPORT),
        lostAtLeast(1, 0, Units::L_SHIP_AC),         lostAtLeast(1, 0, Units::L_SHIP_BS),
        lostAtLeast(1, 0, Units::L_SHIP_LCT),        lostAtLeast(1, 0, Units::L_SHIP_RUBBERBOAT),
    });
    MissionFacts facts;
    facts.victory =
        all({defendersBeaten,
             cannotSay("the village depot was captured once; the computer may have taken it back")});
    // The village depot destroyed in the computer's hands.
    facts.defeat = destroyedWhileOwnedBy(1, villageDepot);
    // Only a capture gives the human the depot; destroyed, it loses the mission.
    const Fact depotTaken = heldOnceBy(0, villageDepot);
    facts.objectives = {
        {.id = 1, .accomplished = ownedBy(0, villageDepot), .completes = depotTaken},
        {.id = 2, .accomplished = northBeaten, .completes = northBeaten},
        {.id = 3, .accomplished = southBeaten, .completes = southBeaten},
        // Every clearance and every destruction counts, and a cleared bunker that the computer mans
        // again can be cleared again: only the bunker just reported is sure to be out of its hands.
        {.id = 4,
         .accomplished = any({lostAtLeast(1, 1, Units::N_EMPLACEMENT_BUNKER),
                              lostAtLeast(1, 1, Units::N_EMPLACEMENT_BUNKERTOWER)}),
         // Five bunkers out of the computer's hands, however they went.
         .completes = lostAtLeast(5, 1, {Units::N_EMPLACEMENT_BUNKER, Units::N_EMPLACEMENT_BUNKERTOWER})},
        // Still under way when the mission is won, it is accomplished with the victory.
        {.id = 5,
         .accomplished = defendersBeaten,
         .completes = all({depotTaken, defendersBeaten}),
         .failed = aCountedUnitLost,
         .keeps = true},
    };
    return facts;
}

}  // namespace missions::tests
