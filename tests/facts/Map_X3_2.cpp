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

/// Gone from the enemy at some moment, any way, burnt out included, though it may have been taken back since.
bool isLostOnce(const headless::Piece& piece, Reading reading) {
    return piece.isGone || piece.owner != 1 || piece.isBeingLost || piece.isWrecked ||
           piece.hasBelongedTo(0) || isBurntOut(piece, reading);
}

/// So many units that came in the enemy's squad have been lost by him once.
Fact lostOnceFromSquad(int count, int squad, Reading reading) {
    return {std::to_string(count) + " units of squad " + std::to_string(squad) + " have been lost once",
            [=](const headless::Game& game) {
                return std::ranges::count_if(game.board.everyUnit(), [&](const headless::Piece& piece) {
                           return piece.firstOwner == 1 && piece.firstSquad == SquadId{squad} &&
                                  isLostOnce(piece, reading);
                       }) >= count;
            },
            {{.what = Aim::destroy, .squad = squad}}};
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

/// So many of the enemy's units of that kind have been lost by him once.
Fact lostOnceAtLeast(int count, Units kind, Reading reading) {
    return {std::to_string(count) + " " + headless::nameOf(kind) + " have been lost once",
            [=](const headless::Game& game) {
                return std::ranges::count_if(game.board.everyUnit(), [&](const headless::Piece& piece) {
                           return piece.firstOwner == 1 && piece.kind == kind && isLostOnce(piece, reading);
                       }) >= count;
            },
            {{.what = Aim::destroy, .owner = 1, .kind = kind}}};
}

/// No more than so many units of that kind have ever been on the board, whoever had them.
Fact everAtMost(int count, Units kind) {
    return {
        "no more than " + std::to_string(count) + " " + headless::nameOf(kind) + " have been on the board",
        [=](const headless::Game& game) {
            return std::ranges::count_if(game.board.everyUnit(), [&](const headless::Piece& piece) {
                       return piece.kind == kind;
                   }) <= count;
        }};
}

}  // namespace

MissionFacts Map_X3_2Facts() {
    // The counter-attack: seven units spawned into this squad once the centre bridge is repaired, a second
    // engineer is lost or the countdown runs out.
    constexpr int counterAttack = 15;
    // The human's depot, an HQ.
    constexpr int headquarters = 3;
    // Each of its seven units has been destroyed, taken, lost aboard or burnt out once; one taken back since
    // still counts. Beside what holds when it is held, what must see it held: the board cannot tell a crew
    // burnt out in an emplacement that another side holds now.
    const auto attackersBeaten = [](Reading reading) {
        return all({squadBeaten(counterAttack, reading), lostOnceFromSquad(7, counterAttack, reading)});
    };
    const Fact outpostHeld = attackersBeaten(Reading::perhaps);
    const Fact outpostSurelyHeld = attackersBeaten(Reading::surely);
    // Three radio trucks destroyed, captured, burnt out or lost aboard, each of them once.
    const Fact radiosDone = lostOnceAtLeast(3, Units::L_TRUCK_RADIO, Reading::perhaps);
    const Fact radiosSurelyDone = lostOnceAtLeast(3, Units::L_TRUCK_RADIO, Reading::surely);
    return {
        .victory = all({outpostHeld, radiosDone}),
        // Lost when the human loses his HQ, destroyed or taken by the enemy.
        .defeat = lostBy(0, headquarters),
        .objectives =
            {
                // Caught up with at the first repair step that brings the warning, or when the attack comes
                // first. No whole condition: the repair step that brings the warning is an act that the board
                // cannot say.
                {.id = 1,
                 .accomplished =
                     cannotSay("the enemy's engineer has made a repair step on the centre bridge, or the "
                               "counter-attack has come")},
                // The victory needs both; the one that decides it closes with it.
                {.id = 2,
                 .accomplished = radiosDone,
                 .completes = radiosSurelyDone,
                 .closesWithTheVictory = true},
                {.id = 3,
                 .accomplished = outpostHeld,
                 .completes = outpostSurelyHeld,
                 .closesWithTheVictory = true},
                // The captured factory is the human's at that moment. Only a capture takes it: it cannot be
                // attacked.
                {.id = 4,
                 .accomplished = atLeast(1, 0, Units::N_BUILDING_TANKFACTORY),
                 .completes = takenOnceBy(0, Units::N_BUILDING_TANKFACTORY)},
                // Only a capture takes it. The count of three stops hearing captures; with no more than three
                // trucks, the first capture always comes before it stops.
                {.id = 5,
                 .accomplished = atLeast(1, 0, Units::L_TRUCK_RADIO),
                 .completes =
                     all({takenOnceBy(0, Units::L_TRUCK_RADIO), everAtMost(3, Units::L_TRUCK_RADIO)})},
            },
        .winner0 = std::nullopt,
        .winner1 = std::nullopt,
        // What sends the player after the radio trucks, and what tells him to hold the outpost: neither once
        // it is done.
        .lines =
            {
                {"T_CAMP_X3_2_PRIMARY2_FLAVOR1", no(radiosSurelyDone)},
                {"T_CAMP_X3_2_PRIMARY2_FLAVOR2", no(radiosSurelyDone)},
                {"T_CAMP_X3_2_PRIMARY3_FLAVOR7", no(radiosSurelyDone)},
                {"T_CAMP_X3_2_PRIMARY3_FLAVOR8", no(radiosSurelyDone)},
                {"T_CAMP_X3_2_PRIMARY2_FLAVOR4", no(outpostSurelyHeld)},
                {"T_CAMP_X3_2_PRIMARY3_FLAVOR1", no(outpostSurelyHeld)},
                {"T_CAMP_X3_2_PRIMARY3_FLAVOR4", no(outpostSurelyHeld)},
            },
    };
}

}  // namespace missions::tests
