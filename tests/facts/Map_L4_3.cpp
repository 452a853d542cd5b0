#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_L4_3Facts() {
    constexpr int centreBridge = 2;
    constexpr int northernBridge = 3;
    constexpr int supplyTruckWave = 40;
    // A building falls when the human captures it or when it is destroyed while the computer holds it.
    const Fact hqFallen = lostAtLeast(1, 1, Units::X_BUILDING_HQ);
    const Fact factoryFallen = lostAtLeast(1, 1, Units::N_BUILDING_TANKFACTORY);
    MissionFacts facts;
    // The victory comes with the fall of the second building; a building that has fallen once stays fallen,
    // though the computer take it back.
    facts.victory = all({hqFallen, factoryFallen});
    facts.objectives = {
        {.id = 1, .accomplished = hqFallen, .completes = hqFallen, .closesWithTheVictory = true},
        {.id = 2, .accomplished = factoryFallen, .completes = factoryFallen, .closesWithTheVictory = true},
        // A count full before the briefing opens the objective waits for the victory, and the board
        // cannot say which came first.
        {.id = 3, .accomplished = lostAtLeast(5, 1, Units::X_ARTILLERY_MORTAR)},
        // A bridge counts as destroyed until it is repaired to full health, and stays a wreck till then.
        // Both wrecked before the round-1 briefing, they wait for the victory: the board cannot say when.
        {.id = 4, .accomplished = all({wrecked(centreBridge), wrecked(northernBridge)})},
        // Accomplished when the factory falls, when the HQ falls, or when a truck is destroyed after that.
        // No exchange can come once the factory has fallen, or the HQ with no truck left on the road.
        {.id = 5,
         .accomplished = any({factoryFallen, hqFallen, lostAtLeast(1, 1, Units::X_TRUCK_SUPPLY)}),
         .completes = any({factoryFallen, all({hqFallen, squadGone(supplyTruckWave)})}),
         .failed = cannotSay("a supply truck reached the factory and was traded"),
         .keeps = true,
         // The factory's fall, which the victory needs, leaves nothing to trade.
         .closesWithTheVictory = true},
    };
    // The first building's cutscene tells of the other, which is still to be taken.
    facts.lines = {
        {"T_CAMP_L_4_3_PRIMARY1_FLAVOR1", no(hqFallen)},
        {"T_CAMP_L_4_3_PRIMARY1_FLAVOR2", no(hqFallen)},
        {"T_CAMP_L_4_3_PRIMARY2_FLAVOR1", no(factoryFallen)},
        {"T_CAMP_L_4_3_PRIMARY2_FLAVOR2", no(factoryFallen)},
    };
    return facts;
}

}  // namespace missions::tests
