#include "facts/Facts.h"

#include <fmt/format.h>

#include <algorithm>

namespace missions::tests {
namespace {

// At least four of the computer's crates and supply trucks have gone, in any mix of the two.
Fact suppliersLost() {
    constexpr Units crates = Units::N_BUILDING_CRATES;
    constexpr Units trucks = Units::L_TRUCK_SUPPLY;
    const Fact some =
        any({lostAtLeast(4, 1, crates), all({lostAtLeast(3, 1, crates), lostAtLeast(1, 1, trucks)}),
             all({lostAtLeast(2, 1, crates), lostAtLeast(2, 1, trucks)}),
             all({lostAtLeast(1, 1, crates), lostAtLeast(3, 1, trucks)}), lostAtLeast(4, 1, trucks)});
    return {"player 1 has lost four or more crates and supply trucks",
            [some](const headless::Game& game) { return some.holds(game); },
            {{.what = Aim::destroy, .owner = 1, .kind = crates},
             {.what = Aim::destroy, .owner = 1, .kind = trucks}}};
}

/// How sure a count of losses is of a unit that the computer took from the player: the board keeps who has
/// owned it, not how often it changed hands, so one that is his again may or may not have left him between.
enum class Taken { leftHim, mayHaveLeftHim };

// Every unit that the computer loses counts, but for crates and supply trucks, whoever had it first: one of
// his own, or one that he had taken, once it has left him by any road. A bridge is not counted here: a
// destroyed one loses the game, and one that changes hands is not defeated. The player goes for its
// fighting units.
Fact enemiesDefeated(Taken taken) {
    constexpr int toDefeat = 25;
    const auto counts = [taken](const headless::Piece& unit) {
        const bool isSupplier = unit.kind == Units::N_BUILDING_CRATES || unit.kind == Units::L_TRUCK_SUPPLY;
        const bool isBridge = unit.kind == Units::N_BRIDGE_M || unit.kind == Units::N_BRIDGE_RAIL ||
                              unit.kind == Units::N_BRIDGE_L;
        if (isSupplier || isBridge || !unit.hasBelongedTo(1)) return false;
        const bool isGoneFromHim = unit.isGone || unit.owner != 1 || unit.isWrecked || unit.isBeingLost;
        // One of his own that the player took may have been taken back since.
        const bool hasBeenTaken = unit.firstOwner == 1 && unit.hasBelongedTo(0);
        const bool hasChangedHands = unit.hasBelongedTo(0) && taken == Taken::mayHaveLeftHim;
        return isGoneFromHim || hasBeenTaken || hasChangedHands;
    };
    std::vector<Aim> aims;
    for (int kind = static_cast<int>(Units::L_INFANTRY_MG); kind <= static_cast<int>(Units::L_PLANE_BOMBER);
         ++kind) {
        if (static_cast<Units>(kind) != Units::L_TRUCK_SUPPLY) {
            aims.push_back({.what = Aim::destroy, .owner = 1, .kind = static_cast<Units>(kind)});
        }
    }
    return {taken == Taken::leftHim ? "player 1 has lost 25 or more units that count"
                                    : "player 1 may have lost 25 or more units that count",
            [counts](const headless::Game& game) {
                return std::ranges::count_if(game.board.everyUnit(), counts) >= toDefeat;
            },
            std::move(aims)};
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
                 .keeps = true},
                {.id = defeatParatroopers,
                 .accomplished = enemiesDefeated(Taken::mayHaveLeftHim),
                 .completes = enemiesDefeated(Taken::leftHim)},
                // A crate or truck taken is as lost to the computer as one destroyed.
                {.id = destroySuppliers, .accomplished = suppliersLost(), .completes = suppliersLost()},
                {.id = destroyArtillery,
                 .accomplished = lostAtLeast(4, 1, Units::L_ARTILLERY_HOWITZER),
                 .completes = lostAtLeast(4, 1, Units::L_ARTILLERY_HOWITZER)},
            },
        .winner0 = std::nullopt,
        .winner1 = std::nullopt,
    };
}

}  // namespace missions::tests
