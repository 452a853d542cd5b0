#include "facts/Facts.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace missions::tests {
namespace {

/// At least that many of the computer's guns and bunkers of those kinds, less the ones named, taken out.
Fact takenOutAtLeast(int count, std::vector<Units> kinds, std::vector<int> except) {
    return {fmt::format("{} or more guns and bunkers behind the beach have been taken out", count),
            [=](const headless::Game& game) {
                return std::ranges::count_if(game.board.everyUnit(), [&](const headless::Piece& piece) {
                           return piece.firstOwner == 1 && std::ranges::count(kinds, piece.kind) > 0 &&
                                  std::ranges::count(except, piece.id.value) == 0 &&
                                  isTakenOut(game, piece.id.value);
                       }) >= count;
            },
            {{.what = Aim::destroy, .owner = 1, .kind = Units::X_ARTILLERY_COAST_SE},
             {.what = Aim::destroy, .owner = 1, .kind = Units::X_ARTILLERY_COAST_SW},
             {.what = Aim::destroy, .owner = 1, .kind = Units::N_EMPLACEMENT_BUNKER},
             {.what = Aim::destroy, .owner = 1, .kind = Units::N_EMPLACEMENT_BUNKERTOWER}}};
}

/// The squad has come onto the board, and none of it is left, but those that go down now with what they are
/// aboard, at any depth: the crew of an emplacement that is being burnt out.
Fact squadBeaten(int squad) {
    return {fmt::format("squad {} has come and is gone", squad),
            [=](const headless::Game& game) {
                const bool hasCome = std::ranges::any_of(
                    game.board.everyUnit(),
                    [&](const headless::Piece& unit) { return unit.firstSquad == SquadId{squad}; });
                return hasCome && std::ranges::none_of(game.board.units(), [&](const auto& entry) {
                           const headless::Piece& unit = *entry.second;
                           if (unit.squad != SquadId{squad}) return false;
                           for (const headless::Piece* at = &unit; at != nullptr; at = at->carrier) {
                               if (at->isBeingLost) return false;
                           }
                           return true;
                       });
            },
            {{.what = Aim::destroy, .squad = squad}}};
}

}  // namespace

MissionFacts Map_L1_1Facts() {
    constexpr int beachCannon = 32;
    constexpr int beachBunker = 59;
    constexpr int attackSquadOne = 1;
    constexpr int attackSquadTwo = 2;

    // The gun and the tower on the beach each count once, destroyed, captured or burnt out.
    const Fact beachTakenOut = all({takenOut(beachCannon), takenOut(beachBunker)});
    // The counter-attack is six men in two squads, and every one of them must fall once they have come.
    const Fact counterAttackBeaten = all({squadBeaten(attackSquadOne), squadBeaten(attackSquadTwo)});
    const Fact landed = cannotSay("units are counted ashore as they leave their landing craft");
    // Guns and bunkers of four kinds count together, less the two on the beach.
    const Fact bunkersTakenOut =
        takenOutAtLeast(7,
                        {Units::X_ARTILLERY_COAST_SE, Units::X_ARTILLERY_COAST_SW,
                         Units::N_EMPLACEMENT_BUNKER, Units::N_EMPLACEMENT_BUNKERTOWER},
                        {beachCannon, beachBunker});

    return {
        .victory = all({landed, beachTakenOut, bunkersTakenOut, counterAttackBeaten}),
        // The carrier sunk; ships are not taken over.
        .defeat = lostAtLeast(1, 0, Units::L_SHIP_AC),
        .objectives =
            {
                // Six ashore; the count stops with the objective. The four primaries are what the victory
                // needs, so none of them is left under way in a won game.
                {.id = 1, .accomplished = landed, .mostProgress = 6, .closesWithTheVictory = true},
                {.id = 2,
                 .accomplished = beachTakenOut,
                 .completes = beachTakenOut,
                 .mostProgress = 2,
                 .closesWithTheVictory = true},
                // Seven guns and bunkers; the count stops with the objective.
                {.id = 3,
                 .accomplished = bunkersTakenOut,
                 .completes = bunkersTakenOut,
                 .mostProgress = 7,
                 .closesWithTheVictory = true},
                // The squads come onto the board before the objective opens, so while it is under way an
                // empty squad is one that has been beaten.
                {.id = 4,
                 .accomplished = counterAttackBeaten,
                 .completes = counterAttackBeaten,
                 .mostProgress = 6,
                 .closesWithTheVictory = true},
                // A disarmed mine leaves the board. No whole condition: a mine set off leaves it too, and
                // only disarming counts.
                {.id = 5, .accomplished = lostAtLeast(6, 1, Units::N_MINE_LAND), .mostProgress = 6},
                {.id = 6, .accomplished = cannotSay("an airstrike called leaves nothing on the board")},
            },
        .winner0 = std::nullopt,
        .winner1 = std::nullopt,
        // The counters, and the lines that send the player on to the guns and bunkers behind the beach.
        .lines =
            {
                {.text = "T_CAMP_L1_1_PRIMARY2_COUNTER", .stillToDo = no(beachTakenOut)},
                {.text = "T_CAMP_L1_1_PRIMARY3_COUNTER", .stillToDo = no(bunkersTakenOut)},
                {.text = "T_CAMP_L1_1_PRIMARY2_FLAVOR2", .stillToDo = no(bunkersTakenOut)},
                {.text = "T_CAMP_L1_1_PRIMARY4_FLAVOR3", .stillToDo = no(bunkersTakenOut)},
            },
    };
}

}  // namespace missions::tests
