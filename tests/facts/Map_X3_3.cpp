#include "facts/Facts.h"

#include <algorithm>
#include <string>

#include "headless/Names.h"

namespace missions::tests {

namespace {

/// How far the board tells a crew burnt out in its emplacement, which it keeps aboard. Surely while the
/// clearing is heard and while the emplacement is nobody's; perhaps, once another side holds the emplacement:
/// it may have manned it again, or taken it whole with its crew.
enum class Reading { surely, perhaps };

bool isBurntOut(const headless::Piece& piece, Reading reading) {
    for (const headless::Piece* carrier = piece.carrier; carrier != nullptr; carrier = carrier->carrier) {
        if (carrier->owner == nobody || carrier->isBeingLost) return true;
        const bool isEmplacement = headless::nameOf(carrier->kind).find("_EMPLACEMENT_") != std::string::npos;
        if (reading == Reading::perhaps && isEmplacement && carrier->owner != piece.owner) return true;
    }
    return false;
}

/// No unit of the squad is left to the enemy: a captured unit has left it, a burnt-out one is lost.
Fact squadBeaten(int squad, Reading reading) {
    return {"squad " + std::to_string(squad) + " is beaten",
            [=](const headless::Game& game) {
                return std::ranges::none_of(game.board.units(), [&](const auto& entry) {
                    const headless::Piece& piece = *entry.second;
                    return piece.squad == SquadId{squad} && !piece.isBeingLost && !isBurntOut(piece, reading);
                });
            },
            {{.what = Aim::destroy, .squad = squad}}};
}

// The attackers count down only from the human's turn after the last scheduled waves (round 12), and the
// count reaches 0 when every wave unit has gone, whichever way: the northern and southern waves (squads up
// to 15, the two on the map at start included) and the centre waves over the repaired bridge, destroyed,
// taken, lost aboard or burnt out.
Fact attackersBeaten(Reading reading) {
    return all({
        roundAtLeast(13),
        squadBeaten(1, reading),
        squadBeaten(2, reading),
        squadBeaten(3, reading),
        squadBeaten(4, reading),
        squadBeaten(5, reading),
        squadBeaten(6, reading),
        squadBeaten(7, reading),
        squadBeaten(8, reading),
        squadBeaten(9, reading),
        squadBeaten(10, reading),
        squadBeaten(11, reading),
        squadBeaten(12, reading),
        squadBeaten(13, reading),
        squadBeaten(14, reading),
        squadBeaten(15, reading),
        squadBeaten(18, reading),
    });
}

}  // namespace

MissionFacts Map_X3_3Facts() {
    // The destroyed bridge that the enemy's engineers come to repair; it is the map's only bridge.
    constexpr int bridge = 0;
    // What holds when the attackers are beaten, and what must see them beaten: the board cannot tell a crew
    // burnt out in an emplacement that another side holds now.
    const Fact beaten = attackersBeaten(Reading::perhaps);
    const Fact beatenSurely = attackersBeaten(Reading::surely);
    return {
        .victory = beaten,
        // Lost when the human loses any HQ or tank factory of his, destroyed or taken by the enemy.
        .defeat =
            any({lostAtLeast(1, 0, Units::X_BUILDING_HQ), lostAtLeast(1, 0, Units::N_BUILDING_TANKFACTORY)}),
        .objectives =
            {
                {.id = 1, .accomplished = beaten, .completes = beatenSurely, .closesWithTheVictory = true},
                // The depot and the factory are declared kept at the victory.
                {.id = 2,
                 .accomplished = beaten,
                 .completes = beatenSurely,
                 .keeps = true,
                 .closesWithTheVictory = true},
                {.id = 3,
                 .accomplished = beaten,
                 .completes = beatenSurely,
                 .keeps = true,
                 .closesWithTheVictory = true},
                // Kept down until the victory; it fails when the bridge is whole again.
                {.id = 4,
                 .accomplished = all({beaten, no(whole(bridge))}),
                 .completes = all({beatenSurely, no(whole(bridge))}),
                 .failed = whole(bridge),
                 .keeps = true,
                 .closesWithTheVictory = true},
            },
        .winner0 = std::nullopt,
        .winner1 = std::nullopt,
        // The counter tells how many attackers are still to be beaten.
        .lines = {{.text = "T_CAMP_X3_3_PRIMARY_COUNTER", .stillToDo = no(beatenSurely)}},
    };
}

}  // namespace missions::tests
