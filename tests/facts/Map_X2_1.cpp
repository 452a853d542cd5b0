#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_X2_1Facts() {
    constexpr int headquarters = 0;
    constexpr int tankFactory = 6;
    constexpr int airfieldSouth = 1;
    constexpr int airfieldNorth = 2;
    constexpr int airfieldWest = 3;
    // The first northern and the first southern patrol.
    constexpr int firstNorthernPatrol = 1;
    constexpr int firstSouthernPatrol = 3;
    constexpr int resupplyAirfields = 1;
    constexpr int protectOwnBuildings = 2;
    constexpr int destroyEnemyPatrols = 3;
    constexpr int destroyScouts = 4;
    // Destroying one of them loses the mission, whoever destroyed it.
    const auto buildingsStand = [] {
        return all({alive(headquarters), alive(tankFactory), alive(airfieldSouth), alive(airfieldNorth),
                    alive(airfieldWest)});
    };
    // Four patrols wiped out. A second patrol can be wiped out twice, refilled, but only once its side's
    // first patrol is gone; so one of the first two is always among the four.
    const auto patrolsDestroyed = [] {
        return any({squadGone(firstNorthernPatrol), squadGone(firstSouthernPatrol)});
    };
    const auto airfieldsInService = [] { return cannotSay("how much supply each airfield has been given"); };
    return {
        .victory = all({buildingsStand(), patrolsDestroyed(), airfieldsInService()}),
        .defeat = any({gone(headquarters), gone(tankFactory), gone(airfieldSouth), gone(airfieldNorth),
                       gone(airfieldWest)}),
        .objectives =
            {
                {.id = resupplyAirfields,
                 .accomplished = all({alive(airfieldSouth), alive(airfieldNorth), alive(airfieldWest),
                                      airfieldsInService()})},
                {.id = protectOwnBuildings, .accomplished = buildingsStand(), .keeps = true},
                {.id = destroyEnemyPatrols, .accomplished = patrolsDestroyed()},
                // Scouts shot down before the objective opens count as well.
                {.id = destroyScouts, .accomplished = lostAtLeast(4, 1, Units::L_PLANE_SCOUT)},
            },
        .winner0 = std::nullopt,
        .winner1 = std::nullopt,
    };
}

}  // namespace missions::tests
