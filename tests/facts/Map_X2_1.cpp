#include "facts/Facts.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace missions::tests {
namespace {

/// The computer's squad has come onto the board, and has none of its units left: destroyed, taken or lost
/// aboard.
Fact wipedOut(int squad) {
    const Fact empty = squadGone(squad);
    return {fmt::format("squad {} has come and is wiped out", squad),
            [=](const headless::Game& game) {
                return empty.holds(game) &&
                       std::ranges::any_of(game.board.everyUnit(), [&](const headless::Piece& unit) {
                           return unit.firstOwner == 1 && unit.firstSquad == SquadId{squad};
                       });
            },
            {{.what = Aim::destroy, .squad = squad}}};
}

/// The airfield holds supplies enough to be in service. It starts empty, and nothing on the board draws on
/// its supplies, so an airfield that has come into service still holds them.
Fact holdsSuppliesToServe(int airfield) {
    constexpr double inService = 15;
    return {fmt::format("airfield {} holds {} supplies or more", airfield, inService),
            [=](const headless::Game& game) {
                const headless::Piece* piece = game.board.find(UnitId{airfield});
                return piece != nullptr && piece->supplyLoad >= inService;
            }};
}

/// The board does not count the patrols wiped out, nor tell which delivery brought an airfield into service:
/// that is kept only by the objective, whose own fact holds the board to it as it closes.
Fact hasBeenDone(int objective, const std::string& what) {
    return {what, [=](const headless::Game& game) {
                return game.objectives.read(MissionId{objective}).status == MissionStatus::ACCOMPLISHED;
            }};
}

}  // namespace

MissionFacts Map_X2_1Facts() {
    constexpr int scouts = 5;
    const auto scoutsShotDown = [] { return lostFromSquadsAtLeast(4, 1, {scouts}); };
    constexpr int headquarters = 0;
    constexpr int tankFactory = 6;
    constexpr int airfieldSouth = 1;
    constexpr int airfieldNorth = 2;
    constexpr int airfieldWest = 3;
    // The patrols' squads, two from the north and two from the south.
    constexpr int firstNorthernPatrol = 1;
    constexpr int secondNorthernPatrol = 2;
    constexpr int firstSouthernPatrol = 3;
    constexpr int secondSouthernPatrol = 4;
    constexpr int resupplyAirfields = 1;
    constexpr int protectOwnBuildings = 2;
    constexpr int destroyEnemyPatrols = 3;
    constexpr int destroyScouts = 4;
    // Destroying one of them loses the mission, whoever destroyed it.
    const auto buildingsStand = [] {
        return all({alive(headquarters), alive(tankFactory), alive(airfieldSouth), alive(airfieldNorth),
                    alive(airfieldWest)});
    };
    // Four patrols wiped out: the squad of the last is empty as it falls.
    const auto patrolsDestroyed = [] {
        return any({wipedOut(firstNorthernPatrol), wipedOut(secondNorthernPatrol),
                    wipedOut(firstSouthernPatrol), wipedOut(secondSouthernPatrol)});
    };
    // Brought into service by a delivery, which the board does not tell; it tells only the supplies held.
    const auto airfieldsInService = [] {
        return all({holdsSuppliesToServe(airfieldSouth), holdsSuppliesToServe(airfieldNorth),
                    holdsSuppliesToServe(airfieldWest),
                    cannotSay("whether a delivery brought the supplies")});
    };
    return {
        .victory = all({buildingsStand(), airfieldsInService(),
                        hasBeenDone(resupplyAirfields, "the airfields have been brought into service"),
                        hasBeenDone(destroyEnemyPatrols, "four patrols have been wiped out")}),
        .defeat = any({gone(headquarters), gone(tankFactory), gone(airfieldSouth), gone(airfieldNorth),
                       gone(airfieldWest)}),
        .objectives =
            {
                // An airfield comes into service as it is supplied, which the board does not tell.
                {.id = resupplyAirfields,
                 .accomplished = all(
                     {alive(airfieldSouth), alive(airfieldNorth), alive(airfieldWest), airfieldsInService()}),
                 .mostProgress = 3},
                // It closes with the victory, which waits for the airfields. Its progress counts the planes
                // shot down, up to the fifteenth, which ends the waves.
                {.id = protectOwnBuildings,
                 .accomplished = buildingsStand(),
                 .keeps = true,
                 .mostProgress = 15,
                 .closesWithTheVictory = true},
                // Each of the four patrols wiped out once is four wipe-outs, however the last unit went; a
                // second patrol wiped out twice counts twice, which the board does not tell.
                {.id = destroyEnemyPatrols,
                 .accomplished = patrolsDestroyed(),
                 .completes = all({wipedOut(firstNorthernPatrol), wipedOut(secondNorthernPatrol),
                                   wipedOut(firstSouthernPatrol), wipedOut(secondSouthernPatrol)}),
                 .mostProgress = 4},
                // The five scouts of squad 5, and no other plane of their kind; those shot down before the
                // objective opens count as well.
                {.id = destroyScouts,
                 .accomplished = scoutsShotDown(),
                 .completes = scoutsShotDown(),
                 .mostProgress = 4},
            },
        .winner0 = std::nullopt,
        .winner1 = std::nullopt,
        // The first scout seen brings the call to shoot them down, which those shot down before count toward.
        .lines = {{.text = "T_CAMP_X2_1_SECONDARY1_FLAVOR2", .stillToDo = no(scoutsShotDown())}},
    };
}

}  // namespace missions::tests
