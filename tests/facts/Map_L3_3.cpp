#include "facts/Facts.h"

namespace missions::tests {
namespace {

/// The unit is gone, or no longer the player's.
Fact notHeldBy(PlayerId player, int unit) {
    return {"player " + std::to_string(player) + " does not hold unit " + std::to_string(unit),
            [=](const headless::Game& game) {
                const headless::Piece* piece = game.board.find(UnitId{unit});
                return piece == nullptr || piece->owner != player || piece->isBeingLost;
            },
            {{.what = Aim::destroy, .unit = unit}}};
}

/// The board keeps no track of where a unit has been: that the gun once reached the border is kept only by
/// its objective, whose own fact holds the board to the gun's standing there as it closed.
Fact reached(Tile border, int objective) {
    return {"the gun has once reached (" + std::to_string(border.x) + ", " + std::to_string(border.y) + ")",
            [=](const headless::Game& game) {
                return game.objectives.read(MissionId{objective}).status == MissionStatus::ACCOMPLISHED;
            },
            {{.what = Aim::occupy, .kind = Units::X_ARTILLERY_GUSTAF, .tile = border}}};
}

/// That all six were down at once, with the computer holding none, is kept only by their objective, which
/// it closed; its own fact holds the board to that.
Fact wereAllDown(const Fact& buildingsDown, int objective) {
    return any(
        {buildingsDown,
         {"objective " + std::to_string(objective) + " stands accomplished", [=](const headless::Game& game) {
              return game.objectives.read(MissionId{objective}).status == MissionStatus::ACCOMPLISHED;
          }}});
}

}  // namespace

MissionFacts Map_L3_3Facts() {
    constexpr int northernOutpost = 2, southernAirfield = 3, southernFactory = 4;
    constexpr int northernFactory = 5, northernAirfield = 6, southernOutpost = 7;
    constexpr int southernBridge = 1;
    constexpr Tile eastBorder{27, 11};

    // Taken or destroyed: either way the computer no longer has it. A building destroyed in the player's
    // hands was counted when he took it.
    const Fact buildingsTaken =
        all({lostBy(1, northernOutpost), lostBy(1, southernAirfield), lostBy(1, southernFactory),
             lostBy(1, northernFactory), lostBy(1, northernAirfield), lostBy(1, southernOutpost)});
    // A building that the computer takes back has to be taken again.
    const Fact buildingsDown =
        all({notHeldBy(1, northernOutpost), notHeldBy(1, southernAirfield), notHeldBy(1, southernFactory),
             notHeldBy(1, northernFactory), notHeldBy(1, northernAirfield), notHeldBy(1, southernOutpost)});
    const Fact gunKept = atLeast(1, 0, Units::X_ARTILLERY_GUSTAF);
    // The gun is stopped on the border as it enters it, and the entry closes the objective.
    const Fact gunAtTheBorder = standsOn(eastBorder, 0, Units::X_ARTILLERY_GUSTAF);

    MissionFacts facts;
    // The gun may have rolled on from the border by the time the last building falls, and a building may
    // have been taken back once all six were down.
    facts.victory = all({buildingsTaken, wereAllDown(buildingsDown, 1), gunKept, reached(eastBorder, 2)});
    // The gun is the human's from the intro on, and lost however it leaves him: destroyed, taken, or aboard.
    facts.defeat = lostAtLeast(1, 0, Units::X_ARTILLERY_GUSTAF);
    facts.objectives = {
        {.id = 1, .accomplished = buildingsTaken, .completes = buildingsDown, .closesWithTheVictory = true},
        {.id = 2, .accomplished = gunAtTheBorder, .completes = gunAtTheBorder, .closesWithTheVictory = true},
        // Kept to the victory, which the second of the buildings and the border brings, and which closes it.
        {.id = 4,
         .accomplished = gunKept,
         .completes = all({buildingsDown, gunAtTheBorder}),
         .keeps = true,
         .closesWithTheVictory = true},
        // Taken by either side, wreck or not, or repaired to whole by either. Of these roads the board shows
        // for good only that the human has held it.
        {.id = 3,
         .accomplished = any({lostBy(1, southernBridge), whole(southernBridge)}),
         .completes = heldOnceBy(0, southernBridge)},
    };
    // The buildings done, and the briefing that points out the border: the gun is still to get there.
    const Fact borderStillAhead = no(reached(eastBorder, 2));
    facts.lines = {
        {"T_CAMP_L3_3_PRIMARY1_FLAVOR1", borderStillAhead},
        {"T_CAMP_L3_3_PRIMARY1_FLAVOR2", borderStillAhead},
    };
    return facts;
}

}  // namespace missions::tests
