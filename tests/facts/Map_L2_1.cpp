#include "facts/Facts.h"

#include <algorithm>

namespace missions::tests {
namespace {

/// A unit of the human's, not a scout plane, stands on one of the tiles, not as cargo.
Fact reachedBy(std::vector<Tile> tiles) {
    return {"a unit of player 0 that is no scout plane stands near the bridge",
            [=](const headless::Game& game) {
                return std::ranges::any_of(game.board.units(), [&](const auto& entry) {
                    const headless::Piece& unit = *entry.second;
                    return unit.owner == 0 && !unit.isBeingLost && unit.carrier == nullptr &&
                           unit.kind != Units::L_PLANE_SCOUT && std::ranges::count(tiles, unit.tile) > 0;
                });
            },
            {{.what = Aim::occupy, .owner = 0, .tile = tiles.front()}}};
}

/// A unit that came as the human's and was never the computer's, not a scout plane, stands on one of the
/// tiles, not as cargo: it has walked, landed or been unloaded there, not been taken over where it stood.
Fact reachedByOwnUnit(std::vector<Tile> tiles) {
    return {"a unit that player 0 came with, no scout plane, stands on the bridge's tiles",
            [=](const headless::Game& game) {
                return std::ranges::any_of(game.board.units(), [&](const auto& entry) {
                    const headless::Piece& unit = *entry.second;
                    return unit.owner == 0 && unit.firstOwner == 0 && !unit.hasBelongedTo(1) &&
                           !unit.isBeingLost && unit.carrier == nullptr &&
                           unit.kind != Units::L_PLANE_SCOUT && std::ranges::count(tiles, unit.tile) > 0;
                });
            },
            {{.what = Aim::occupy, .owner = 0, .tile = tiles.front()}}};
}

}  // namespace

MissionFacts Map_L2_1Facts() {
    constexpr int bridge = 0;
    constexpr int heavyTankOne = 7;
    constexpr int heavyTankTwo = 8;
    constexpr int bridgeDefense = 1;
    constexpr int ambush = 2;
    constexpr int riverGunOne = 3, riverGunTwo = 4;
    constexpr int finalSquad = 6;

    // Reaching the bridge is noticed anywhere in the box around its near end, but not of a scout plane.
    const Fact nearBridge =
        reachedBy({{8, 7}, {9, 7}, {10, 7}, {8, 8}, {9, 8}, {10, 8}, {8, 9}, {9, 9}, {10, 9}});
    // A unit that walks in is seen only on the hexagon of radius 1 around (9,8): the box's two other
    // corners count only for a unit that appears there.
    const Fact onBridge = reachedByOwnUnit({{9, 8}, {8, 8}, {10, 8}, {8, 7}, {9, 7}, {8, 9}, {9, 9}});
    const Fact defendersGone = all({squadGone(bridgeDefense), squadGone(ambush)});
    // The two guns that the first repair step brings across the river, however each was lost.
    const Fact riverGunsGone = lostFromSquadsAtLeast(2, 1, {riverGunOne, riverGunTwo});

    return {
        // The final squad comes only once the bridge is whole, and all five of it must be gone; the bridge
        // need not still stand by then.
        .victory = all({squadGone(bridgeDefense), lostFromSquadsAtLeast(5, 1, {finalSquad})}),
        // The HQ lost.
        .defeat = lostAtLeast(1, 0, Units::L_BUILDING_HQ),
        .objectives =
            {
                // Standing there is enough, as the unit is noticed the moment it comes.
                {.id = 1, .accomplished = nearBridge, .completes = onBridge},
                // Seven defenders, or eleven once the ambush is out: either way every one that has come,
                // however each was lost. The seventh lost before the ambush is out decides it, though its
                // counter be still to come.
                {.id = 2, .accomplished = defendersGone, .completes = defendersGone},
                // It opens only once the bridge has been blown.
                {.id = 3, .accomplished = whole(bridge), .completes = whole(bridge)},
                {.id = 7,
                 .accomplished = squadGone(finalSquad),
                 .completes = lostFromSquadsAtLeast(5, 1, {finalSquad}),
                 .mostProgress = 5},
                {.id = 4, .accomplished = riverGunsGone, .completes = riverGunsGone, .mostProgress = 2},
                // Kept to the end, which closes it: it has no condition of its own to close on.
                {.id = 5,
                 .accomplished = all({ownedBy(0, heavyTankOne), ownedBy(0, heavyTankTwo)}),
                 .failed = any({lostBy(0, heavyTankOne), lostBy(0, heavyTankTwo)}),
                 .keeps = true,
                 .closesWithTheVictory = true},
                // No whole condition: the radar's use is an act.
                {.id = 6, .accomplished = cannotSay("a radar use leaves nothing on the board")},
            },
        .winner0 = std::nullopt,
        .winner1 = std::nullopt,
        .lines =
            {
                // After the blast: the defenders are still to be cleared before the repair can begin. The
                // line that sends the player on to the bridge once they are cleared has no fact: the bridge
                // may be blown by another hand, and that it was reached the board cannot say.
                {.text = "T_CAMP_L2_1_PRIMARY3_FLAVOR2", .stillToDo = no(defendersGone)},
            },
    };
}

}  // namespace missions::tests
