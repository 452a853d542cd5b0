#include "facts/Facts.h"

#include <fmt/format.h>

#include <algorithm>

namespace missions::tests {

namespace {

constexpr Tile airfieldTile{5, 8};

// The board cannot tell a delivered unit from a lost one: delivered units are taken off it. So the
// deliveries are left to this: it holds whenever the rest does, and shows a winning player the way, to
// bring every engineer and supply truck that he still has onto the airfield.
Fact bringingTheEscortIn(const Fact& rest) {
    const Fact allBroughtIn(
        "player 0 has no engineer and no supply truck left to bring onto the airfield",
        [](const headless::Game& game) {
            return noneOf(0, Units::L_INFANTRY_ENGINEER).holds(game) &&
                   noneOf(0, Units::L_TRUCK_SUPPLY).holds(game);
        },
        {{.what = Aim::occupy, .owner = 0, .kind = Units::L_INFANTRY_ENGINEER, .tile = airfieldTile},
         {.what = Aim::occupy, .owner = 0, .kind = Units::L_TRUCK_SUPPLY, .tile = airfieldTile}});
    return any({all({rest, allBroughtIn}), rest});
}

// How sure a count of the computer's losses is: the board keeps who has owned a unit, not how often it
// changed hands, so a gun of the player's that is the computer's again may or may not have been lost in his
// hands.
enum class Taken { leftHim, mayHaveLeftHim };

// Howitzers and mortars that have gone from the computer, whichever way, once lost lost for good: five for
// the artillery objective. One that he took from the player counts when it is lost in his hands, but not when
// the player takes it back: it was the player's.
Fact gunsLost(int count, Taken taken = Taken::leftHim) {
    return {fmt::format("{} or more howitzers and mortars of the computer's have gone from it", count),
            [count, taken](const headless::Game& game) {
                return std::ranges::count_if(game.board.everyUnit(), [taken](const headless::Piece& unit) {
                           const bool isGun = unit.kind == Units::X_ARTILLERY_HOWITZER ||
                                              unit.kind == Units::X_ARTILLERY_MORTAR;
                           if (!isGun || !unit.hasBelongedTo(1)) return false;
                           const bool isGone = unit.isGone || unit.isBeingLost || burnsWithItsCarrier(unit);
                           if (unit.firstOwner != 1) {
                               return unit.owner == 1 && (isGone || taken == Taken::mayHaveLeftHim);
                           }
                           return isGone || unit.owner != 1 || unit.hasBelongedTo(0);
                       }) >= count;
            }};
}

// Nor can it tell a delivered unit from a lost one; what the map has stored as delivered can. An escort is
// complete when the units delivered are at least those not lost (its progress), and one at least.
Fact escortComplete(int escort, const char* deliveredKey) {
    return {fmt::format("{} is at least the progress of objective {}, and 1 or more", deliveredKey, escort),
            [escort, deliveredKey](const headless::Game& game) {
                const double delivered = game.valueOf(deliveredKey);
                return delivered > 0 && delivered >= game.objectives.read(MissionId{escort}).progress;
            }};
}

}  // namespace

MissionFacts Map_L5_1Facts() {
    constexpr int airfield = 4;
    // A delivered engineer or supply truck is taken off the board: the escort needs at least one delivered.
    // Wrapped so that no one is sent to destroy the human's own units to make it hold.
    const Fact engineerDelivered = no(no(lostAtLeast(1, 0, Units::L_INFANTRY_ENGINEER)));
    const Fact truckDelivered = no(no(lostAtLeast(1, 0, Units::L_TRUCK_SUPPLY)));
    // The deliveries begin with the capture; the computer may have taken the airfield back since.
    const Fact airfieldTaken = any({ownedBy(0, airfield), takenOnceBy(0, Units::X_BUILDING_AIRFIELD)});
    const Fact engineersComplete = escortComplete(1, "engisSaved");
    const Fact trucksComplete = escortComplete(2, "trucksSaved");
    MissionFacts facts;
    // A destroyed airfield loses the mission before any victory can come.
    facts.victory = bringingTheEscortIn(all({alive(airfield), airfieldTaken, engineerDelivered,
                                             truckDelivered, engineersComplete, trucksComplete}));
    // Whoever holds it.
    facts.defeat = gone(airfield);
    facts.objectives = {
        // No whole condition for the escorts: a delivered unit leaves the board as a lost one does.
        {.id = 1, .accomplished = all({engineerDelivered, engineersComplete}), .closesWithTheVictory = true},
        {.id = 2, .accomplished = all({truckDelivered, trucksComplete}), .closesWithTheVictory = true},
        // Any airfield that the human has taken, though the computer may have taken it back since.
        {.id = 3,
         .accomplished = ownedBy(0, airfield),
         .completes = takenOnceBy(0, Units::X_BUILDING_AIRFIELD)},
        // Destroying the guns means having them gone from the computer: taken, or lost aboard, as well. Once
        // the escorts have won the game, nothing more is decided.
        {.id = 4,
         .accomplished = gunsLost(5, Taken::mayHaveLeftHim),
         .completes = all({gunsLost(5), no(all({engineersComplete, trucksComplete}))})},
    };
    // The counters tell the player what is still to do: units left to bring in, guns left to destroy.
    facts.lines = {
        {.text = "T_CAMP_L5_1_PRIMARY1_COUNTER1", .stillToDo = no(engineersComplete)},
        {.text = "T_CAMP_L5_1_PRIMARY1_COUNTER2", .stillToDo = no(engineersComplete)},
        {.text = "T_CAMP_L5_1_PRIMARY2_COUNTER1", .stillToDo = no(trucksComplete)},
        {.text = "T_CAMP_L5_1_PRIMARY2_COUNTER2", .stillToDo = no(trucksComplete)},
        {.text = "T_CAMP_L5_1_SECONDARY1_COUNTER", .stillToDo = no(gunsLost(5))},
    };
    return facts;
}

}  // namespace missions::tests
