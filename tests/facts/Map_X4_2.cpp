#include "facts/Facts.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "headless/Names.h"

namespace missions::tests {
namespace {

/// The enemy has surely lost a unit once: it is gone, no longer his, out of the squad it came in (a bunker
/// burnt out and manned again), or the human has held it, though it may have been taken back since.
bool isSurelyLostByTheEnemy(const headless::Piece& piece) {
    return piece.firstOwner == 1 &&
           (piece.isGone || piece.owner != 1 || piece.isBeingLost || piece.isWrecked ||
            piece.squad != piece.firstSquad || piece.hasBelongedTo(0));
}

/// The same, or it may have been: an emplacement may have been burnt out once, and the enemy may have moved
/// a crew into it again, which the board does not keep.
bool isLostOnceByTheEnemy(const headless::Piece& piece) {
    return isSurelyLostByTheEnemy(piece) ||
           (piece.firstOwner == 1 && headless::nameOf(piece.kind).find("EMPLACEMENT") != std::string::npos);
}

/// So many units that came in those squads of the enemy's have been lost by him once, or surely so.
Fact lostOnceFromSquads(int count, std::initializer_list<int> squads, bool surely = false) {
    const std::vector<int> counted(squads);
    const auto isLost = surely ? isSurelyLostByTheEnemy : isLostOnceByTheEnemy;
    return {std::to_string(count) + " units of the squads from " + std::to_string(counted.front()) +
                (surely ? " have surely been lost once" : " have been lost once"),
            [=](const headless::Game& game) {
                const auto lost =
                    std::ranges::count_if(game.board.everyUnit(), [&](const headless::Piece& piece) {
                        return std::ranges::count(counted, piece.firstSquad.value) > 0 && isLost(piece);
                    });
                return lost >= count;
            },
            {{.what = Aim::destroy, .squad = counted.front()}}};
}

/// So many units of that kind have been lost by the enemy once, or surely so: his from the start, or one that
/// he took and lost in his hands. One that its owner takes back from him was never his to lose; taken back
/// and taken again, he may have lost it in his hands before, which the board does not keep.
Fact lostOnceOfKind(int count, Units kind, bool surely = false) {
    return {std::to_string(count) + " units of one kind have " + (surely ? "surely " : "") + "been lost once",
            [=](const headless::Game& game) {
                const auto lost =
                    std::ranges::count_if(game.board.everyUnit(), [&](const headless::Piece& piece) {
                        if (piece.kind != kind) return false;
                        if (piece.firstOwner == 1) {
                            return surely ? isSurelyLostByTheEnemy(piece) : isLostOnceByTheEnemy(piece);
                        }
                        const bool isHis = piece.hasBelongedTo(1) && piece.owner == 1;
                        return isHis && (!surely || piece.isGone || piece.isBeingLost || piece.isWrecked);
                    });
                return lost >= count;
            },
            {{.what = Aim::destroy, .owner = 1, .kind = kind}}};
}

}  // namespace

MissionFacts Map_X4_2Facts() {
    // The five spy cars; they cannot be captured, only destroyed.
    constexpr int spyCars[] = {2, 3, 4, 5, 6};
    const Fact spyCarsDestroyed =
        all({gone(spyCars[0]), gone(spyCars[1]), gone(spyCars[2]), gone(spyCars[3]), gone(spyCars[4])});
    // A roadblock falls at the sixth loss of its squads, however the units go: destroyed, taken, burnt out of
    // their bunkers or lost aboard; one taken back later still counts.
    const Fact roadblocksCleared =
        all({lostOnceFromSquads(6, {3, 11, 12, 41}), lostOnceFromSquads(6, {4, 13, 14, 42})});
    // What surely clears them: a bunker counts as burnt out only while the board still shows it so.
    const Fact roadblocksSurelyCleared =
        all({lostOnceFromSquads(6, {3, 11, 12, 41}, true), lostOnceFromSquads(6, {4, 13, 14, 42}, true)});
    // Any howitzer of the enemy counts, not only the four placed ones, destroyed, taken or lost aboard.
    const Fact howitzersSilenced = lostOnceOfKind(4, Units::L_ARTILLERY_HOWITZER);
    const Fact howitzersSurelySilenced = lostOnceOfKind(4, Units::L_ARTILLERY_HOWITZER, true);
    return {
        .victory = all({spyCarsDestroyed, roadblocksCleared}),
        // The mission cannot be lost.
        .defeat = std::nullopt,
        .objectives =
            {
                // Lost aboard, a car is gone as surely as a destroyed one.
                {.id = 1,
                 .accomplished = spyCarsDestroyed,
                 .completes = spyCarsDestroyed,
                 .closesWithTheVictory = true},
                // Counted from the start, as the howitzers and the factory are: met before its briefing, it
                // is closed already.
                {.id = 2,
                 .accomplished = roadblocksCleared,
                 .completes = roadblocksSurelyCleared,
                 .closesWithTheVictory = true},
                {.id = 3, .accomplished = howitzersSilenced, .completes = howitzersSurelySilenced},
                // No whole condition: a detection is an act of the radar, which the board does not keep.
                {.id = 4, .accomplished = cannotSay("three spy cars detected by radar")},
                // Taken by the human or destroyed while the enemy holds it.
                {.id = 5,
                 .accomplished = any({atLeast(1, 0, Units::N_BUILDING_TANKFACTORY),
                                      lostAtLeast(1, 1, Units::N_BUILDING_TANKFACTORY)}),
                 .completes = any({takenOnceBy(0, Units::N_BUILDING_TANKFACTORY),
                                   lostAtLeast(1, 1, Units::N_BUILDING_TANKFACTORY)})},
            },
        .winner0 = std::nullopt,
        .winner1 = std::nullopt,
        .lines =
            {
                // The counters tell what is still to be destroyed, and so does the word on a car that was
                // not the last.
                {.text = "T_CAMP_X4_2_PRIMARY1_COUNTER", .stillToDo = no(spyCarsDestroyed)},
                {.text = "T_CAMP_X4_2_SPY_CAR_DESTROYED_FLAVOR2", .stillToDo = no(spyCarsDestroyed)},
                {.text = "T_CAMP_X4_2_PRIMARY2_COUNTER", .stillToDo = no(roadblocksSurelyCleared)},
                {.text = "T_CAMP_X4_2_SECONDARY1_COUNTER", .stillToDo = no(howitzersSurelySilenced)},
            },
    };
}

}  // namespace missions::tests
