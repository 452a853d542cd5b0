#include "facts/Facts.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace missions::tests {
namespace {

/// How sure a count of losses is of a unit that the computer took from the player: the board keeps who has
/// owned it, not how often it changed hands, so one that is his again may or may not have left him between.
enum class Taken { leftHim, mayHaveLeftHim };

/// The unit has left the computer by some road: one of his own, or one that he took from the player and lost
/// in his hands. One that the player takes back was the player's, and is no loss of his.
bool hasLeftTheComputer(const headless::Piece& unit, Taken taken) {
    if (!unit.hasBelongedTo(1)) return false;
    const bool isGone = unit.isGone || unit.isWrecked || unit.isBeingLost;
    if (unit.firstOwner != 1) {
        // Taken back and taken again, he may have lost it in his hands before: the board cannot say.
        return (isGone && unit.owner == 1) || (taken == Taken::mayHaveLeftHim && unit.owner == 1);
    }
    // Burnt out of its squad, or taken, it has left him, though he may have it again.
    const bool hasLeftItsSquad = unit.firstSquad != noSquad && unit.squad != unit.firstSquad;
    const bool isGoneFromHim = isGone || unit.owner != 1 || hasLeftItsSquad;
    // One of his own that the player took may have been taken back since.
    return isGoneFromHim || unit.hasBelongedTo(0);
}

/// At least that many units of the kinds that count have left the computer; the player goes for those kinds.
Fact computerHasLost(int count, std::function<bool(Units)> counts, const std::vector<Units>& aimedAt,
                     Taken taken, std::string text) {
    std::vector<Aim> aims;
    aims.reserve(aimedAt.size());
    for (const Units kind : aimedAt) aims.push_back({.what = Aim::destroy, .owner = 1, .kind = kind});
    return {std::move(text),
            [=](const headless::Game& game) {
                return std::ranges::count_if(game.board.everyUnit(), [&](const headless::Piece& unit) {
                           return counts(unit.kind) && hasLeftTheComputer(unit, taken);
                       }) >= count;
            },
            std::move(aims)};
}

// At least four of the computer's crates and supply trucks have gone, in any mix of the two.
Fact suppliersLost(Taken taken) {
    constexpr Units crates = Units::N_BUILDING_CRATES;
    constexpr Units trucks = Units::L_TRUCK_SUPPLY;
    return computerHasLost(
        4, [](Units kind) { return kind == crates || kind == trucks; }, {crates, trucks}, taken,
        "player 1 has lost four or more crates and supply trucks");
}

// Any howitzer of his counts, one that he took too.
Fact howitzersLost(Taken taken) {
    constexpr Units howitzer = Units::L_ARTILLERY_HOWITZER;
    return computerHasLost(
        4, [](Units kind) { return kind == howitzer; }, {howitzer}, taken,
        "player 1 has lost four or more howitzers");
}

// Every unit that the computer loses counts, but for crates and supply trucks. A bridge is not counted here:
// a destroyed one loses the game, and one that changes hands is not defeated. The player goes for its
// fighting units.
Fact enemiesDefeated(Taken taken) {
    const auto counts = [](Units kind) {
        return kind != Units::N_BUILDING_CRATES && kind != Units::L_TRUCK_SUPPLY &&
               kind != Units::N_BRIDGE_L && kind != Units::N_BRIDGE_M && kind != Units::N_BRIDGE_RAIL;
    };
    std::vector<Units> fighters;
    for (int kind = static_cast<int>(Units::L_INFANTRY_MG); kind <= static_cast<int>(Units::L_PLANE_BOMBER);
         ++kind) {
        if (static_cast<Units>(kind) != Units::L_TRUCK_SUPPLY) fighters.push_back(static_cast<Units>(kind));
    }
    return computerHasLost(25, counts, fighters, taken,
                           taken == Taken::leftHim ? "player 1 has lost 25 or more units that count"
                                                   : "player 1 may have lost 25 or more units that count");
}

}  // namespace

MissionFacts Map_X2_2Facts() {
    constexpr int roadBridge = 0;
    constexpr int railwayBridge = 1;
    constexpr int headquarters = 3;
    constexpr int recaptureRailroadBridge = 1;
    constexpr int keepBridgesIntact = 2;
    constexpr int defeatParatroopers = 3;
    constexpr int destroySuppliers = 4;
    constexpr int destroyArtillery = 5;
    return {
        // The railway bridge, once retaken, may have been lost again; the road bridge must be the player's.
        .victory = all({heldOnceBy(0, railwayBridge), ownedBy(0, roadBridge), no(wrecked(railwayBridge)),
                        alive(headquarters), enemiesDefeated(Taken::mayHaveLeftHim)}),
        // The headquarters is lost only when it is destroyed while it is the player's.
        .defeat = any({wrecked(roadBridge), wrecked(railwayBridge), destroyedWhileOwnedBy(0, headquarters)}),
        .objectives =
            {
                // The computer holds the railway bridge from the intro on, so the player has it only by
                // taking it; a wreck made whole again would have lost the game first.
                {.id = recaptureRailroadBridge,
                 .accomplished = ownedBy(0, railwayBridge),
                 .completes = heldOnceBy(0, railwayBridge)},
                // The victory check closes it once the railway bridge is retaken and the 25 are down, with
                // the road bridge in the player's hands.
                {.id = keepBridgesIntact,
                 .accomplished = all({ownedBy(0, roadBridge), no(wrecked(railwayBridge))}),
                 .completes = all({heldOnceBy(0, railwayBridge), enemiesDefeated(Taken::leftHim),
                                   ownedBy(0, roadBridge), no(wrecked(railwayBridge))}),
                 .keeps = true,
                 .closesWithTheVictory = true},
                {.id = defeatParatroopers,
                 .accomplished = enemiesDefeated(Taken::mayHaveLeftHim),
                 .completes = enemiesDefeated(Taken::leftHim),
                 .mostProgress = 25},
                // A crate or truck taken is as lost to the computer as one destroyed.
                {.id = destroySuppliers,
                 .accomplished = suppliersLost(Taken::mayHaveLeftHim),
                 .completes = suppliersLost(Taken::leftHim),
                 .mostProgress = 4},
                {.id = destroyArtillery,
                 .accomplished = howitzersLost(Taken::mayHaveLeftHim),
                 .completes = howitzersLost(Taken::leftHim),
                 .mostProgress = 4},
            },
        .winner0 = std::nullopt,
        .winner1 = std::nullopt,
        // The briefings send the player after the supplies and the howitzers: not once they are all down.
        .lines =
            {
                {"T_CAMP_X2_2_PRIMARY4_FLAVOR1", no(suppliersLost(Taken::leftHim))},
                {"T_CAMP_X2_2_PRIMARY4_FLAVOR2", no(suppliersLost(Taken::leftHim))},
                {"T_CAMP_X2_2_PRIMARY4_FLAVOR3", no(suppliersLost(Taken::leftHim))},
                {"T_CAMP_X2_2_SECONDARY3_FLAVOR1", no(howitzersLost(Taken::leftHim))},
                {"T_CAMP_X2_2_SECONDARY3_FLAVOR2", no(howitzersLost(Taken::leftHim))},
                {"T_CAMP_X2_2_SECONDARY3_FLAVOR3", no(howitzersLost(Taken::leftHim))},
            },
    };
}

}  // namespace missions::tests
