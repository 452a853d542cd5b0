#include "facts/Facts.h"

#include <algorithm>
#include <string>

namespace missions::tests {
namespace {

/// The bridge is in the player's hands, standing or wrecked.
Fact heldBy(PlayerId player, int bridge) {
    return {"player " + std::to_string(player) + " holds bridge " + std::to_string(bridge),
            [=](const headless::Game& game) {
                const headless::Piece* piece = game.board.find(UnitId{bridge});
                return piece != nullptr && piece->owner == player && !piece->isBeingLost;
            },
            {{.what = Aim::capture, .unit = bridge}}};
}

/// The objective has closed as accomplished: what it stood for held then, as its own fact says.
Fact hasBeenAccomplished(int objective) {
    return {"objective " + std::to_string(objective) + " has been accomplished",
            [=](const headless::Game& game) {
                return game.objectives.read(MissionId{objective}).status == MissionStatus::ACCOMPLISHED;
            }};
}

/// The gun that came for the computer is beaten: wounded below the health at which it flees, whose flight
/// follows of itself, or gone from him by any road.
Fact gunBeaten() {
    return {"the computer's railway gun is wounded below 500 or has left him",
            [](const headless::Game& game) {
                return std::ranges::any_of(game.board.everyUnit(), [&](const headless::Piece& unit) {
                    if (unit.kind != Units::X_ARTILLERY_GUSTAF || unit.firstOwner != 1) return false;
                    return isTakenOut(game, unit.id.value) || unit.health < 500;
                });
            },
            {{.what = Aim::destroy, .owner = 1, .kind = Units::X_ARTILLERY_GUSTAF}}};
}

/// The victory has been decided, and no defeat can come any more: the game keeps that word.
Fact victoryDecided() {
    return {"the victory has been decided",
            [](const headless::Game& game) { return game.valueOf("victoryIsDecided") > 0; }};
}

}  // namespace

MissionFacts Map_L3_1Facts() {
    constexpr int northernBridge = 0;
    constexpr int southernBridge = 1;
    constexpr int outpost = 3;
    constexpr int airfield = 4;
    constexpr int gunSquad = 1;

    // The gun comes for the computer and leaves the map when it escapes. Only the gun that came counts:
    // another one, of either side, is none of this.
    const Fact gunEscaped = lostAtLeast(1, 1, Units::X_ARTILLERY_GUSTAF);
    const Fact baseStands = atLeast(1, 0, Units::L_BUILDING_HQ);
    // The human's HQ is lost, destroyed or taken.
    const Fact headquartersLost = noneOf(0, Units::L_BUILDING_HQ);

    // The gun comes when the computer has taken the southern bridge, or when its attackers (squad 4) are gone
    // before they could.
    const Fact secondPhase = any({takenOnceBy(1, Units::N_BRIDGE_L), squadGone(4)});

    // Taken back whole or as a wreck, or repaired whole by the player, which hands it to him.
    const Fact bridgeHeld = heldBy(0, southernBridge);

    MissionFacts facts;
    // Won with the bridge retaken and the gun beaten, whose flight then follows. Once retaken, the bridge's
    // objective is done whatever becomes of it, and the board cannot tell a bridge retaken and taken again by
    // the computer from one never retaken: the objective, which closed on a bridge held, says so.
    facts.victory = all({secondPhase, gunBeaten(), baseStands, any({bridgeHeld, hasBeenAccomplished(3)})});
    facts.defeat = headquartersLost;
    facts.objectives = {
        // Kept to the end, which closes it as the base stood when the victory was decided: it has no
        // condition of its own to close on.
        {.id = 1,
         .accomplished = any({baseStands, victoryDecided()}),
         .keeps = true,
         .closesWithTheVictory = true},
        // Retaken by capture, of the wreck too, or by a repair that makes it whole, which hands it to the
        // repairer. It opens only once the bridge has fallen, or its attackers are gone; held by then, it is
        // retaken.
        {.id = 3, .accomplished = all({secondPhase, bridgeHeld}), .completes = bridgeHeld},
        // The gun that came (squad 1) gone from the computer: escaped, or destroyed, or lost aboard.
        {.id = 2, .accomplished = gunEscaped, .completes = lostFromSquadsAtLeast(1, 1, {gunSquad})},
        {.id = 6, .accomplished = wrecked(northernBridge), .completes = wrecked(northernBridge)},
        // The outpost cannot be attacked: it is won only by capture.
        {.id = 4, .accomplished = atLeast(1, 0, Units::X_BUILDING_HQ), .completes = heldOnceBy(0, outpost)},
        // Captured or destroyed: either way the computer no longer has it.
        {.id = 5,
         .accomplished = lostAtLeast(1, 1, Units::X_BUILDING_AIRFIELD),
         .completes = lostBy(1, airfield)},
    };
    return facts;
}

}  // namespace missions::tests
