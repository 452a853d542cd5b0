#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_L4_3Facts() {
    constexpr int centreBridge = 2;
    constexpr int northernBridge = 3;
    // A building falls when the human captures it or when it is destroyed while the computer holds it.
    const Fact hqFallen = lostAtLeast(1, 1, Units::X_BUILDING_HQ);
    const Fact factoryFallen = lostAtLeast(1, 1, Units::N_BUILDING_TANKFACTORY);
    MissionFacts facts;
    // The victory comes with the fall of the second building.
    facts.victory = all(
        {any({hqFallen, factoryFallen}), cannotSay("the building that fell first may have been taken back")});
    facts.objectives = {
        {.id = 1, .accomplished = hqFallen},
        {.id = 2, .accomplished = factoryFallen},
        {.id = 3, .accomplished = lostAtLeast(5, 1, Units::X_ARTILLERY_MORTAR)},
        // A bridge counts as destroyed until it is repaired to full health, and stays a wreck till then.
        {.id = 4, .accomplished = all({wrecked(centreBridge), wrecked(northernBridge)})},
        // Accomplished when the factory falls, when the HQ falls, or when a truck is destroyed after that.
        {.id = 5,
         .accomplished = any({factoryFallen, hqFallen, lostAtLeast(1, 1, Units::X_TRUCK_SUPPLY)}),
         .failed = cannotSay("a supply truck reached the factory and was traded"),
         .keeps = true},
    };
    return facts;
}

}  // namespace missions::tests
