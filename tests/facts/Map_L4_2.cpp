#include <fmt/format.h>

#include "facts/Facts.h"

namespace missions::tests {
namespace {

using headless::Game;
using headless::Piece;

/// The bridge is the player's, whole or as a wreck.
Fact heldBy(PlayerId player, int bridge) {
    return {fmt::format("player {} holds bridge {}, whole or as a wreck", player, bridge),
            [=](const Game& game) {
                const Piece* piece = game.board.find(UnitId{bridge});
                return piece != nullptr && piece->owner == player && !piece->isBeingLost;
            },
            {{.what = Aim::capture, .unit = bridge}}};
}

/// Where a unit has been the board cannot say; the drop zone's objective stands for it, and its own fact
/// holds it to a unit in the zone.
Fact dropZoneReached() {
    return {"objective 1 stands accomplished", [](const Game& game) {
                return game.objectives.read(MissionId{1}).status == MissionStatus::ACCOMPLISHED;
            }};
}

}  // namespace

MissionFacts Map_L4_2Facts() {
    constexpr int tankFactory = 0;
    constexpr int bridgeNorth = 3;
    constexpr int bridgeSouth = 4;
    constexpr int bridgeSouthRail = 14;
    constexpr int airfieldSouthWest = 5;
    constexpr int velloran = 11;
    MissionFacts facts;
    // The factory and the HQ may have been taken back since.
    facts.victory =
        all({dropZoneReached(), heldOnceBy(0, tankFactory), lostAtLeast(1, 1, Units::X_BUILDING_HQ)});
    // Once taken the factory cannot be attacked, so it falls either before its capture or while the
    // human holds it: both lose the mission.
    facts.defeat = gone(tankFactory);
    facts.objectives = {
        // The drop zone, radius 2 around (10, 20), lies within the landing rectangle of the drop zone. A
        // unit counts as it enters the zone or lands in it, which the board cannot say.
        {.id = 1,
         .accomplished = standsOnAnyOf(
             {{10, 20}, {8, 18},  {9, 18},  {10, 18}, {11, 18}, {12, 18}, {13, 18}, {8, 19},  {9, 19},
              {10, 19}, {11, 19}, {12, 19}, {13, 19}, {8, 20},  {9, 20},  {11, 20}, {12, 20}, {13, 20},
              {8, 21},  {9, 21},  {10, 21}, {11, 21}, {12, 21}, {13, 21}, {8, 22},  {9, 22},  {10, 22},
              {11, 22}, {12, 22}, {13, 22}, {8, 23},  {9, 23},  {10, 23}, {11, 23}, {12, 23}, {13, 23}},
             0),
         .closesWithTheVictory = true},
        // Only a capture gives the human the factory; destroyed, it fails.
        {.id = 2,
         .accomplished = ownedBy(0, tankFactory),
         .completes = heldOnceBy(0, tankFactory),
         .failed = gone(tankFactory),
         .closesWithTheVictory = true},
        // Captured by the human or destroyed, whoever held it.
        {.id = 3,
         .accomplished = lostAtLeast(1, 1, Units::X_BUILDING_HQ),
         .completes = lostAtLeast(1, 1, Units::X_BUILDING_HQ),
         .closesWithTheVictory = true},
        // The last count is a capture by the human, of a wreck too, or a repair to full health; a bridge
        // that was lost and taken again counts again, so only the last one is sure.
        {.id = 4,
         .accomplished = any({heldBy(0, bridgeNorth), heldBy(0, bridgeSouth), heldBy(0, bridgeSouthRail),
                              whole(bridgeNorth), whole(bridgeSouth), whole(bridgeSouthRail)}),
         // All three in the human's hands, whole or as wrecks, however each came to him.
         .completes = all({heldBy(0, bridgeNorth), heldBy(0, bridgeSouth), heldBy(0, bridgeSouthRail)})},
        // Velloran is to live until the factory is taken: that is settled then, whatever comes after. Taken
        // by the enemy, he is lost as surely as destroyed.
        {.id = 5,
         .accomplished = all({ownedBy(0, tankFactory), ownedBy(0, velloran)}),
         .completes = all({heldOnceBy(0, tankFactory), no(lostBy(0, velloran))}),
         .failed = lostBy(0, velloran)},
        // Captured by the human, or destroyed while the computer held it.
        {.id = 6, .accomplished = lostBy(1, airfieldSouthWest), .completes = lostBy(1, airfieldSouthWest)},
    };
    // The briefings point out what is still to be taken: the drop zone, the western airfield, the factory.
    const Fact dropZoneAhead = no(dropZoneReached());
    const Fact airfieldAhead = no(lostBy(1, airfieldSouthWest));
    const Fact factoryAhead = no(heldOnceBy(0, tankFactory));
    facts.lines = {
        {"T_CAMP_L_4_2_PRIMARY1_FLAVOR2", dropZoneAhead}, {"T_CAMP_L_4_2_PRIMARY1_FLAVOR3", dropZoneAhead},
        {"T_CAMP_L_4_2_PRIMARY1_FLAVOR5", airfieldAhead}, {"T_CAMP_L_4_2_PRIMARY1_FLAVOR6", airfieldAhead},
        {"T_CAMP_L_4_2_PRIMARY2_FLAVOR1", factoryAhead},  {"T_CAMP_L_4_2_PRIMARY2_FLAVOR2", factoryAhead},
    };
    return facts;
}

}  // namespace missions::tests
