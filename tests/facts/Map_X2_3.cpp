#include "facts/Facts.h"

#include <algorithm>

namespace missions::tests {
namespace {

// A ground unit of the computer's (infantry, tanks, trucks or guns) stands on the player's river bank.
Fact enemyOnBank() {
    const auto onBank = [](Units kind) {
        return standsOnAnyOf(
            {{11, 28}, {10, 27}, {10, 26}, {10, 25}, {11, 24}, {11, 23}, {11, 22}, {11, 21}, {11, 20},
             {11, 19}, {12, 18}, {12, 17}, {13, 16}, {13, 15}, {14, 14}, {14, 13}, {15, 13}, {16, 12},
             {16, 11}, {17, 10}, {18, 10}, {18, 11}, {19, 11}, {20, 11}, {21, 11}, {22, 12}},
            1, kind);
    };
    Fact some = onBank(Units::L_INFANTRY_MG);
    for (int kind = static_cast<int>(Units::L_INFANTRY_MG) + 1;
         kind <= static_cast<int>(Units::L_ARTILLERY_HOWITZER); ++kind) {
        some = any({some, onBank(static_cast<Units>(kind))});
    }
    return {"a ground unit of player 1 stands on the river bank",
            [some](const headless::Game& game) { return some.holds(game); }};
}

// Five or more of the player's own units sit in bunkers at once; none sits in one before the start,
// when the game does not report it.
Fact bunkersManned() { return sitInBunkersAtLeast(5, 0); }

// A bunker or bunker tower has been destroyed, whoever's it was. One burnt out or taken can be manned again.
Fact bunkerDestroyed() {
    return {"a bunker has been destroyed", [](const headless::Game& game) {
                return std::ranges::any_of(game.board.everyUnit(), [](const headless::Piece& unit) {
                    return unit.isGone && (unit.kind == Units::N_EMPLACEMENT_BUNKER ||
                                           unit.kind == Units::N_EMPLACEMENT_BUNKERTOWER);
                });
            }};
}

}  // namespace

MissionFacts Map_X2_3Facts() {
    constexpr int bridge = 0;
    constexpr int airfield = 1;
    constexpr int headquarters = 2;
    constexpr int holdBridge = 1;
    constexpr int destroyAirfield = 2;
    constexpr int destroyOutpost = 3;
    constexpr int occupyBunkers = 4;
    constexpr int denyCrossings = 5;
    // The computer builds its outpost in the human's turn after its own turn of round 7.
    constexpr int outpostRound = 8;
    // Neither can be taken: the outpost never, the airfield no longer once the computer holds it, and only
    // then does its loss count. Gone from him by any road, they count all the same.
    const auto outpostDestroyed = [] { return lostAtLeast(1, 1, Units::L_BUILDING_HQ); };
    const auto airfieldDestroyed = [] { return all({heldOnceBy(1, airfield), no(ownedBy(1, airfield))}); };
    // The headquarters is lost when it is destroyed while it is the player's.
    const auto headquartersLost = [] { return destroyedWhileOwnedBy(0, headquarters); };
    // The airfield and the outpost down decide the victory; what it closes is settled as it stood then, and
    // may be told a little later, when a loss since has changed nothing.
    const auto victoryEarned = [&] { return all({airfieldDestroyed(), outpostDestroyed()}); };
    return {
        .victory = all({ownedBy(0, bridge), no(headquartersLost()), airfieldDestroyed(),
                        roundAtLeast(outpostRound), outpostDestroyed()}),
        // The bridge is lost when it is taken, by anyone, or destroyed.
        .defeat = any({lostBy(0, bridge), headquartersLost()}),
        .objectives =
            {
                // The victory check closes it once the airfield and the outpost are down, with the bridge and
                // the headquarters never lost.
                {.id = holdBridge,
                 .accomplished = any({ownedBy(0, bridge), victoryEarned()}),
                 .completes = all({no(lostBy(0, bridge)), no(headquartersLost()), airfieldDestroyed(),
                                   outpostDestroyed()}),
                 .keeps = true,
                 .closesWithTheVictory = true},
                {.id = destroyAirfield,
                 .accomplished = airfieldDestroyed(),
                 .completes = airfieldDestroyed()},
                {.id = destroyOutpost, .accomplished = outpostDestroyed(), .completes = outpostDestroyed()},
                {.id = occupyBunkers,
                 .accomplished = bunkersManned(),
                 .completes = bunkersManned(),
                 .failed = bunkerDestroyed(),
                 .mostProgress = 5},
                // Its whole condition is that no enemy has ever reached the bank, which the board forgets.
                // The victory closes it while it is under way.
                {.id = denyCrossings,
                 .accomplished = any({no(enemyOnBank()), victoryEarned()}),
                 .failed = cannotSay("an enemy unit having reached the bank, which may be gone since"),
                 .closesWithTheVictory = true},
            },
        .winner0 = std::nullopt,
        .winner1 = std::nullopt,
        // The briefings: the airfield to destroy, the bunkers to man (no longer once five are manned, nor
        // once
        // one is destroyed), the bank to keep clear (no longer with an enemy on it).
        .lines =
            {
                {"T_CAMP_X_2_3_PRIMARY2_FLAVOR1", no(airfieldDestroyed())},
                {"T_CAMP_X2_3_SECONDARY1_FLAVOR1", no(any({bunkersManned(), bunkerDestroyed()}))},
                {"T_CAMP_X2_3_SECONDARY1_FLAVOR2", no(any({bunkersManned(), bunkerDestroyed()}))},
                {"T_CAMP_X2_3_SECONDARY2_FLAVOR1", no(enemyOnBank())},
                {"T_CAMP_X2_3_SECONDARY2_FLAVOR2", no(enemyOnBank())},
                {"T_CAMP_X2_3_SECONDARY2_FLAVOR3", no(enemyOnBank())},
            },
    };
}

}  // namespace missions::tests
