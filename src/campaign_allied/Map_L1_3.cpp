// The third Allied landing: on a coast cut in two by a river, take the HQ, the outpost and the river's guns.
// The mission is lost with the carrier, or if the enemy HQ is destroyed instead of captured.
#include <algorithm>

#include "foundation/mission_framework.h"
#include "mechanisms/Ledger.h"

namespace missions {
namespace {

// Objectives

namespace missionIds {
constexpr MissionId captureHQ{1};
constexpr MissionId captureDestroyOutpost{2};
constexpr MissionId destroyEmplacements{3};
constexpr MissionId destroyAntiAirs{4};
constexpr MissionId sendParatroopers{5};
}  // namespace missionIds

// Whether a row is primary or secondary is stated here, but isTheLastToWin reads primaries, which
// lists the three in an order of its own; a change to one list needs the other.
constexpr MissionRow missions[] = {
    {missionIds::captureHQ, primary, Text::T_MISSION_CAP_BASE, 100},
    {missionIds::captureDestroyOutpost, primary, Text::T_MISSION_CAP_DESTROY_OUTPOST, 100},
    {missionIds::destroyEmplacements, primary, Text::T_CAMP_L1_3_PRIMARY3, 100},
    {missionIds::destroyAntiAirs, secondary, Text::T_CAMP_L1_3_SECONDARY1, 50},
    {missionIds::sendParatroopers, secondary, Text::T_CAMP_L1_3_SECONDARY2, 50},
};

// The mission is won when these are accomplished.
constexpr MissionId primaries[] = {missionIds::captureHQ, missionIds::destroyEmplacements,
                                   missionIds::captureDestroyOutpost};

// riverGunsLost follows whole squads, so what was aboard an emplacement may be counted along with
// it. The count can therefore pass this number, and the code treats 5 or more as done.
constexpr int riverBunkersToDestroy = 5;
// antiAirsLost counts by template, so any X_ARTILLERY_AA of the enemy helps to make up the eight,
// whether it is listed in stationaryAAs or not.
constexpr int AAsToDestroy = 8;

// The map's own units

constexpr UnitId enemyHQId{1};
// The outpost is registered under the same template as the HQ, X_BUILDING_HQ, so each trigger on
// either building names the id as well. Without it, destroying the outpost, which is an accepted
// way to take it, would also match the HQ's transitionToFail.
constexpr UnitId enemyOutpostId{7};
constexpr UnitId suppliesLeft{12};
constexpr UnitId playerBalloon[] = {{80}};
// The river's guns are known in two ways: by unit id here, for sightings, and by squad in
// riverSquads, for attacks and for the ledger. A sixth emplacement needs both entries and a higher
// riverBunkersToDestroy.
constexpr UnitId riverEmplacements[] = {{65}, {14}, {51}, {62}, {67}};

constexpr UnitId stationaryAA1{19}, stationaryAA2{2}, stationaryAA3{6}, stationaryAA4{5}, stationaryAA5{4},
    stationaryAA6{8}, stationaryAA7{3}, stationaryAA8{52};
constexpr UnitId stationaryAAs[] = {stationaryAA1, stationaryAA2, stationaryAA3, stationaryAA4,
                                    stationaryAA5, stationaryAA6, stationaryAA7, stationaryAA8};
// Unit 42 is dug in with the guns but not frozen with them, since reduceAAactionPoints goes by
// stationaryAAs.
constexpr UnitId dugInUnits[] = {stationaryAA3, stationaryAA2, stationaryAA1, stationaryAA8, stationaryAA7,
                                 stationaryAA6, stationaryAA4, stationaryAA5, {42}};

// Templates alone are too wide a net: onRiverBunkerHasAttacked narrows them to riverSquads,
// because squads elsewhere may hold units of the same kinds.
constexpr Units emplacements[] = {Units::X_ARTILLERY_COAST_SE, Units::X_ARTILLERY_COAST_SW,
                                  Units::N_EMPLACEMENT_BUNKER, Units::N_EMPLACEMENT_BUNKERTOWER};

// The three zones: the passage at the left edge, the left end of the bridge, the way up the river

constexpr Tile leftTiles[] = {{1, 14}, {2, 14}};
constexpr Tile bridgeTiles[] = {{6, 40}, {5, 39}, {6, 38}, {5, 37}};
constexpr Tile rubberboatTiles[] = {{10, 17}, {11, 16}, {10, 15}, {11, 14}, {12, 4}, {12, 3}};

// These pass over a zone unnoticed.
constexpr Units alliedPlanes[] = {Units::L_PLANE_BOMBER, Units::L_PLANE_HEAVY, Units::L_PLANE_LIGHT,
                                  Units::L_PLANE_TRANSPORT};

// The player's forces, each unit in a landing craft of its own

constexpr ShortSpawnRow firstLanding[] = {
    {Units::L_INFANTRY_MG, {17, 4}},
    {Units::L_INFANTRY_MORTAR, {18, 5}},
    {Units::L_INFANTRY_ENGINEER, {20, 4}},
    {Units::L_INFANTRY_FLAME, {19, 7}},
};

constexpr ShortSpawnRow secondLanding[] = {
    {Units::L_INFANTRY_FLAME, {17, 3}},
    {Units::L_INFANTRY_MG, {16, 3}},
    {Units::L_INFANTRY_MORTAR, {18, 3}},
    {Units::L_INFANTRY_SNIPER, {19, 3}},
};

// The enemy's forces

namespace enemySquadIds {
constexpr SquadId attackSquadOne{1}, attackSquadTwo{2}, attackSquadThree{3};
constexpr SquadId enemiesBeachRight{6}, mgNestBeachRight{7}, enemiesBeachLeft{8};
constexpr SquadId bunkerBeach1{9}, bunkerBeach2{10}, bunkerBeach3{11}, bunkerBeach4{12}, bunkerBeach5{13};
constexpr SquadId enemiesLeftDown{14}, bunkerLeftDown{15}, enemiesLeftUp{16}, mgNestLeftUp{17};
constexpr SquadId enemiesRightUp{19}, enemiesHQ{20}, mgNestHQ{21}, enemiesRightDown{22};
constexpr SquadId bunkerNearBridge{23}, riverWoods{24}, patrollingAA{25}, outpostDefenders{26};
constexpr SquadId stationaryAntiAir1{30}, stationaryAntiAir2{31}, stationaryAntiAir3{32},
    stationaryAntiAir4{33}, stationaryAntiAir5{34}, stationaryAntiAir6{35}, stationaryAntiAir7{36},
    stationaryAntiAir8{37};
constexpr SquadId riverBunker1{40}, riverBunker2{41}, riverBunker3{42}, riverBunker4{43}, riverBunker5{44};
[[maybe_unused]] constexpr SquadId mines{50};
}  // namespace enemySquadIds

// Some targets name a unit beside the tile, as enemiesHQ does with enemyHQId. patrollingAA has no
// target, because checkWaypoints leads it along AApatrolTiles, and the three attack squads have no
// row, because they are ordered when they are spawned.
constexpr OrderRow openingOrders[] = {
    {enemySquadIds::stationaryAntiAir1, AiOrder::DEFEND, {4, 18}, 4},
    {enemySquadIds::stationaryAntiAir2, AiOrder::DEFEND, {2, 25}, 4},
    {enemySquadIds::stationaryAntiAir3, AiOrder::DEFEND, {4, 39}, 4},
    {enemySquadIds::stationaryAntiAir4, AiOrder::DEFEND, {10, 37}, 4},
    {enemySquadIds::stationaryAntiAir5, AiOrder::DEFEND, {18, 39}, 4},
    {enemySquadIds::stationaryAntiAir6, AiOrder::DEFEND, {17, 30}, 4},
    {enemySquadIds::stationaryAntiAir7, AiOrder::DEFEND, {13, 26}, 4},
    {enemySquadIds::stationaryAntiAir8, AiOrder::DEFEND, {18, 20}, 4},
    {enemySquadIds::riverBunker1, AiOrder::DEFEND, {6, 18}, 5},
    {enemySquadIds::riverBunker2, AiOrder::DEFEND, {11, 19}, 3},
    {enemySquadIds::riverBunker3, AiOrder::DEFEND, {10, 23}, 3},
    {enemySquadIds::riverBunker4, AiOrder::DEFEND, {9, 28}, 5},
    {enemySquadIds::riverBunker5, AiOrder::DEFEND, {5, 35}, 3},
    {enemySquadIds::enemiesBeachRight, AiOrder::DEFEND, {16, 21}, 4},
    {enemySquadIds::mgNestBeachRight, AiOrder::DEFEND, {14, 14}, 4},
    {enemySquadIds::enemiesBeachLeft, AiOrder::DEFEND, {3, 10}, 4},
    {enemySquadIds::bunkerBeach1, AiOrder::DEFEND, {3, 14}, 5},
    {enemySquadIds::bunkerBeach2, AiOrder::DEFEND, {4, 13}, 5},
    {enemySquadIds::bunkerBeach3, AiOrder::DEFEND, {15, 23}, 5},
    {enemySquadIds::bunkerBeach4, AiOrder::DEFEND, {19, 27}, 5},
    {enemySquadIds::bunkerBeach5, AiOrder::DEFEND, {20, 18}, 6},
    {enemySquadIds::enemiesLeftDown, AiOrder::DEFEND, {{2, 20}, suppliesLeft}, 2},
    {enemySquadIds::enemiesLeftUp, AiOrder::DEFEND, {3, 37}, 3},
    {enemySquadIds::enemiesRightDown, AiOrder::DEFEND, {{17, 30}, stationaryAA3}, 3},
    {enemySquadIds::enemiesRightUp, AiOrder::DEFEND, {10, 37}, 3},
    {enemySquadIds::bunkerLeftDown, AiOrder::DEFEND, {2, 24}, 3},
    {enemySquadIds::mgNestLeftUp, AiOrder::DEFEND, {1, 38}, 3},
    {enemySquadIds::bunkerNearBridge, AiOrder::DEFEND, {9, 40}, 3},
    {enemySquadIds::enemiesHQ, AiOrder::DEFEND, {{20, 40}, enemyHQId}, 3},
    {enemySquadIds::mgNestHQ, AiOrder::DEFEND, {16, 42}, 3},
    {enemySquadIds::riverWoods, AiOrder::DEFEND, {12, 29}, 3},
    {enemySquadIds::patrollingAA, AiOrder::DEFEND, noTarget, 3},
    {enemySquadIds::outpostDefenders, AiOrder::DEFEND, {{2, 40}, enemyOutpostId}, 2},
};

constexpr SquadId riverSquads[] = {enemySquadIds::riverBunker1, enemySquadIds::riverBunker2,
                                   enemySquadIds::riverBunker3, enemySquadIds::riverBunker4,
                                   enemySquadIds::riverBunker5};

constexpr SquadId attackSquads[] = {enemySquadIds::attackSquadOne, enemySquadIds::attackSquadTwo,
                                    enemySquadIds::attackSquadThree};

constexpr ShortSpawnRow attackSquadOne[] = {
    {Units::X_INFANTRY_MG, {16, 22}},
    {Units::X_INFANTRY_AT, {16, 23}},
    {Units::X_ARTILLERY_MORTAR, {12, 19}},
};

constexpr ShortSpawnRow attackSquadTwo[] = {
    {Units::X_INFANTRY_MG, {1, 20}},
    {Units::X_TANK_MEDIUM, {1, 21}},
    {Units::X_INFANTRY_MG, {1, 22}},
};

constexpr ShortSpawnRow attackSquadThree[] = {
    {Units::X_TANK_HEAVY, {14, 42}},
    {Units::X_INFANTRY_MG, {14, 41}},
    {Units::X_INFANTRY_FLAME, {15, 42}},
    {Units::X_ARTILLERY_MORTAR, {13, 42}},
};

constexpr Tile AApatrolTiles[] = {{3, 40}, {13, 40}, {20, 32}};

// Events reach the mission as triggers and as ledger counts. What they decide, such as an enemy
// attack, the closing of an objective or the victory, takes effect in the handler; what the player
// is shown is queued with host.runForPlayer, whose prepare method passes the scene to play. Scenes
// take no arguments, so a tile that one should pan to is left for it in a Handover field. A scene
// may run after the situation has changed, which is why several of them test their objective
// first.
class Map_L1_3 final : public CampaignMission {
public:
    explicit Map_L1_3(ScriptManager& game)
        : CampaignMission(game, {.objectives = missions, .templateToTake = Units::X_BUILDING_HQ}) {}

private:
    // Each zone has a flag beside its tile trigger, because a zone's event can also be set off
    // through onUnitCreated, which stays registered. Without the flag a unit created on a zone
    // tile would bring the same event a second time.
    Stored<bool> rubberboatTrigger{*this, "rubberboatTrigger", false};
    Stored<bool> leftLineTrigger{*this, "leftLineTrigger", false};
    Stored<bool> bridgeTrigger{*this, "bridgeTrigger", false};
    /// The last river emplacement has fallen; its objective closes with the words that tell of it.
    Stored<bool> riverIsCleared{*this, "riverIsCleared", false};
    // Written by onAAhasAttacked and read later by playAAcutscene. The sighted gun has a field of
    // its own, so each scene pans to the tile of the event that queued it.
    Handover<Tile> firingAATile{*this, "AAX", "AAY"};
    Handover<Tile> sightedAATile{*this, "discoveredUnitX", "discoveredUnitY"};
    Handover<Tile> bunkerTile{*this, "bunkerX", "bunkerY"};

    // Whatever leaves a side, by whichever road, is counted once: destroyed, taken over, burnt out, or lost
    // with what carried it.
    Ledger ledger{*this};
    LossCount carrierLost{ledger, "carrierLost", PLAYER_ID,
                          [](Unit unit) { return unit.getTemplateId() == Units::L_SHIP_AC; },
                          [this](Unit) { loseWithTheCarrier(); }};
    // No test is given; the river squads are enlisted in setUpBoard instead.
    LossCount riverGunsLost{ledger, "riverGunsLost", AI_ID, nullptr, [this](Unit) { countRiverGun(); }};
    LossCount antiAirsLost{ledger, "antiAirsDown", AI_ID,
                           [](Unit unit) { return unit.getTemplateId() == Units::X_ARTILLERY_AA; },
                           [this](Unit) { countAntiAir(); }};

    // Start-up

    void setTriggers() override {
        constexpr Units hq = Units::X_BUILDING_HQ;
        host.addOnGameResumeTrigger(BY_NAME(loadValues));
        host.addOnUnitHasAttackedTrigger({AI_ID, Units::L_SHIP_AC}, BY_NAME(showAttackedWarningAC));
        host.addOnUnitHasAttackedTrigger({PLAYER_ID, hq, enemyHQId}, BY_NAME(stopAttackingHint));
        host.addOnUnitDestroyedTrigger({PLAYER_ID, Units::L_SHIP_AC}, BY_NAME(transitionToFail));
        host.addOnUnitDestroyedTrigger({PLAYER_ID}, BY_NAME(checkForEnd));

        host.addOnUnitCapturedTrigger({PLAYER_ID, hq, enemyHQId}, BY_NAME(onEnemyHQCaptured));
        // Destruction of the HQ loses the mission while its capture accomplishes an objective, so
        // the two need handlers of their own. For the outpost below, capture and destruction share
        // one.
        host.addOnUnitDestroyedTrigger({AI_ID, hq, enemyHQId}, BY_NAME(transitionToFail));
        host.addOnUnitCapturedTrigger({PLAYER_ID, hq, enemyOutpostId}, BY_NAME(onEnemyOutpostCaptured));
        host.addOnUnitDestroyedTrigger({AI_ID, hq, enemyOutpostId}, BY_NAME(onEnemyOutpostCaptured));

        host.addOnUnitUnloadedTrigger({PLAYER_ID}, BY_NAME(onUnitunloaded));
        watchTiles(leftTiles, {PLAYER_ID}, StopUnit::no, BY_NAME(onLeftLineCrossed));
        watchTiles(bridgeTiles, {PLAYER_ID}, StopUnit::no, BY_NAME(onEnterBridge));
        // StopUnit::yes here, unlike the other two zones: this one queues a scene for the player,
        // while the others just send an enemy squad.
        watchTiles(rubberboatTiles, {PLAYER_ID}, StopUnit::yes, BY_NAME(playRubberboatCutscene));
        // Catches units that appear on a zone tile without moving onto it, which the tile watches
        // above do not report.
        host.addOnUnitCreatedTrigger(PLAYER_ID, anyTemplate, BY_NAME(onUnitCreated));

        for (const Units kind : emplacements) {
            host.addOnUnitHasAttackedTrigger({AI_ID, kind}, BY_NAME(onRiverBunkerHasAttacked));
        }
        // Covers enemy units of any kind until the river's guns are discovered; the handler does
        // the choosing by id.
        host.addOnUnitSightedTrigger({AI_ID}, true, BY_NAME(onRiverEmplacementSighted));

        host.addOnUnitSightedTrigger({AI_ID, Units::X_ARTILLERY_AA}, true, BY_NAME(onAAsighted));
        host.addOnUnitHasAttackedTrigger({AI_ID, Units::X_ARTILLERY_AA}, BY_NAME(onAAhasAttacked));
        host.addOnUnitDestroyedTrigger({AI_ID, Units::X_ARTILLERY_AA}, BY_NAME(onAAdestroyed));

        // Registered for enemy attacks in general, because the attack squads are spawned later and
        // are told apart by squad id in the handler.
        host.addOnUnitHasAttackedTrigger({AI_ID}, BY_NAME(onAttackerHasAttacked));
        host.addOnAiCalculationTrigger(true, BY_NAME(checkWaypoints));
        host.addOnTurnStartTrigger({AI_ID}, BY_NAME(reduceAAactionPoints));
        host.addOnGameResumeTrigger(BY_NAME(setBalloonTurns));
        ledger.setTriggers();
    }

    void setUpBoard() override {
        giveOrders(openingOrders);
        host.gainGold(PLAYER_ID, 1200);
        // The HQ has to be captured, since its destruction is bound to transitionToFail. It is
        // made unattackable here, before play begins.
        utils.setIsAttackable(enemyHQId, false);
        blockAbilities({GlobalAbility::BLIMB, GlobalAbility::PARATROOPER, GlobalAbility::RADAR,
                        GlobalAbility::SUPPLY_CRATE});
        spawnAllAboard(Units::L_SHIP_LCT, PLAYER_ID, noSquad, firstLanding);
        spawn(PLAYER_ID, Units::L_PLANE_LIGHT, {20, 1});
        fortifyAll(dugInUnits);
        setBalloonTurns();
        // The river's guns count from the start.
        for (const SquadId squad : riverSquads) riverGunsLost.enlistSquad(squad);
    }

    void loadValues() override {
        // The balloon is set up again before the base class does its part of the resume;
        // setUpBoard makes the same call for a new game.
        setBalloonTurns();
        CampaignMission::loadValues();
    }

    void setBalloonTurns() { keepBalloonsAloft(playerBalloon); }

    // Intro

    void playIntro() override {
        utils.startCutscene();
        say(Text::T_CAMP_L1_3_INTRO_FLAVOR1, 5);
        say(Text::T_CAMP_L1_3_INTRO_FLAVOR2, 6);

        constexpr Tile headquarters{20, 40};
        showTarget(headquarters);
        say(Text::T_CAMP_L1_3_INTRO_FLAVOR3, 4);
        say(Text::T_CAMP_L1_3_INTRO_FLAVOR4, 6);
        hideTarget(headquarters);

        constexpr Tile outpost{2, 40};
        showTarget(outpost);
        say(Text::T_CAMP_L1_3_INTRO_FLAVOR5, 3);
        say(Text::T_CAMP_L1_3_INTRO_FLAVOR6, 5);
        say(Text::T_CAMP_L1_3_INTRO_FLAVOR7, 5);
        hideTarget(outpost);

        panTo({18, 5}, 4);
        say(Text::T_CAMP_L1_3_INTRO_FLAVOR8, 3);
        utils.endCutscene();
    }

    // Opens a pair with hideTarget. Both must get the same tile, since the fog lifted here is
    // restored there with the same arguments; a missed call would leave the place uncovered and
    // its marker standing.
    void showTarget(Tile tile) {
        panTo(tile, 3);
        liftFog(tile, 1);
        host.showMarkerAt(tile);
        host.wait(1);
    }

    void hideTarget(Tile tile) {
        host.removeAllMarkers();
        host.wait(1);
        restoreFog(tile, 1);
    }

    void startTheMission() override {
        // The river and anti-aircraft objectives open when their guns are discovered, and the
        // paratroopers' objective after its briefing.
        openMission(missionIds::captureHQ);
        openMission(missionIds::captureDestroyOutpost);
    }

    // The first unit ashore draws a counter-attack, and brings the paratroopers' briefing.

    void onUnitunloaded() {
        host.removeTrigger(BY_NAME(onUnitunloaded));
        spawnAll(AI_ID, enemySquadIds::attackSquadOne, attackSquadOne);
        order(enemySquadIds::attackSquadOne, AiOrder::ATTACK, {17, 14}, 4, {FLAG_SEARCH_AREA_AFTER_ATTACK});
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareParatrooperCutscene));
    }

    void prepareParatrooperCutscene() { play(BY_NAME(playParatrooperBriefing)); }

    void playParatrooperBriefing() {
        // The order matters: the scene plays, the objective opens, and only then is the drop
        // listened for, so that onParatrooperDropped closes an objective that is open.
        playParatrooperCutscene();
        openMissionWithPause(missionIds::sendParatroopers);
        host.addOnDropUnitTrigger(GlobalAbility::PARATROOPER, PLAYER_ID, BY_NAME(onParatrooperDropped));
    }

    void playParatrooperCutscene() {
        utils.startCutscene();
        say(Text::T_CAMP_L1_3_SECONDARY2_FLAVOR1, 5);
        say(Text::T_CAMP_L1_3_SECONDARY2_FLAVOR2, 4);
        host.startHighlightingGlobalAbilityMenu();
        // Starts a chain that the player drives: opening the menu runs onGAmenuSelected, which
        // unblocks and highlights the paratrooper button, and pressing that runs
        // onParatrooperButtonSelected, which ends the highlight. Each link removes its own
        // trigger, and the first registers the second.
        host.addOnInteractionButtonSelectedTrigger({PLAYER_ID}, GlobalAbility::MENU,
                                                   BY_NAME(onGAmenuSelected));
        panTo({16, 26}, 2);
        host.displaySubtitle(Text::T_CAMP_L1_3_SECONDARY2_FLAVOR3);
        panTo({11, 23}, 3);
        host.wait(1);
        panTo({3, 19}, 3);
        host.wait(1);
        host.dismissSubtitle();
        panTo({18, 14}, 3);
        utils.endCutscene();
    }

    void onGAmenuSelected() {
        host.removeTrigger(BY_NAME(onGAmenuSelected));
        host.stopHighlightingGlobalAbilityMenu();
        host.wait(0.1);
        // setUpBoard blocked this ability. It becomes usable only once the menu has been opened
        // after the briefing starts, so a change that skips this handler would leave the objective
        // out of reach.
        host.unblockGlobalAbilityButton(GlobalAbility::PARATROOPER);
        host.startHighlightingGlobalAbilityButton(GlobalAbility::PARATROOPER);
        host.wait(0.1);
        host.addOnInteractionButtonSelectedTrigger({PLAYER_ID}, GlobalAbility::PARATROOPER,
                                                   BY_NAME(onParatrooperButtonSelected));
    }

    void onParatrooperButtonSelected() {
        host.removeTrigger(BY_NAME(onParatrooperButtonSelected));
        host.stopHighlightingGlobalAbilityButton(GlobalAbility::PARATROOPER);
    }

    // At once: what the drop sets off is shown after the objective's popup, not inside it.
    void onParatrooperDropped() {
        // One drop is enough. The objective is secondary, so the victory is not asked about.
        host.removeTrigger(BY_NAME(onParatrooperDropped));
        accomplishMission(missionIds::sendParatroopers);
    }

    // The three zones. Each has one event, for the first unit that gets there.

    // Paratroopers do not enter the tile that they land on.
    void onUnitCreated(Unit unit) {
        const Tile tile = unit.getTile();
        const Units kind = unit.getTemplateId();
        // The handlers are called as the tile trigger would call them, with the unit's kind passed
        // on so that a plane created over a zone is still ignored. They set the flag themselves,
        // so it is only tested here.
        if (contains(leftTiles, tile) && !leftLineTrigger) onLeftLineCrossed(tile, PLAYER_ID, kind);
        if (contains(rubberboatTiles, tile) && !rubberboatTrigger) {
            playRubberboatCutscene(tile, PLAYER_ID, kind);
        }
        if (contains(bridgeTiles, tile) && !bridgeTrigger) onEnterBridge(tile, PLAYER_ID, kind);
    }

    void playRubberboatCutscene(Tile, PlayerId, Units kind) {
        // The return comes before the trigger is removed and the flag set, so a plane flying over
        // leaves the event waiting for the first unit of another kind.
        if (contains(alliedPlanes, kind)) return;
        host.removeTrigger(BY_NAME(playRubberboatCutscene));
        rubberboatTrigger = true;
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareRubberboatCutscene));
    }

    void prepareRubberboatCutscene() { play(BY_NAME(playBoatLanding)); }

    void playBoatLanding() {
        utils.startCutscene();
        say(Text::T_CAMP_L1_3_PRIMARY1_FLAVOR1, 5);
        say(Text::T_CAMP_L1_3_PRIMARY1_FLAVOR2, 4);
        say(Text::T_CAMP_L1_3_PRIMARY1_FLAVOR3, 3);
        panTo({18, 5}, 3);
        // The landing is part of the scene, and the camera is moved to {18, 5} first; the units
        // come in close by, at {16, 3} to {19, 3}. The gold follows once the scene has ended.
        spawnAllAboard(Units::L_SHIP_LCT, PLAYER_ID, noSquad, secondLanding);
        utils.endCutscene();
        host.gainGold(PLAYER_ID, 150);
    }

    void onLeftLineCrossed(Tile, PlayerId, Units kind) {
        if (contains(alliedPlanes, kind)) return;
        host.removeTrigger(BY_NAME(onLeftLineCrossed));
        leftLineTrigger = true;

        // Unlike the boat landing, this is not queued for the player: the squad is spawned and
        // ordered at the moment of crossing. The player is told when it opens fire and
        // onAttackerHasAttacked hears it, unless another attack squad has raised the alarm before.
        spawnAll(AI_ID, enemySquadIds::attackSquadTwo, attackSquadTwo);
        order(enemySquadIds::attackSquadTwo, AiOrder::ATTACK, {2, 17}, 4, {FLAG_SEARCH_AREA_AFTER_ATTACK});
    }

    void onEnterBridge(Tile, PlayerId, Units kind) {
        if (contains(alliedPlanes, kind)) return;
        host.removeTrigger(BY_NAME(onEnterBridge));
        bridgeTrigger = true;

        spawnAll(AI_ID, enemySquadIds::attackSquadThree, attackSquadThree);
        order(enemySquadIds::attackSquadThree, AiOrder::ATTACK, {8, 38}, 4,
              {FLAG_ATTACK_ALL_IN_RANGE, FLAG_SEARCH_AREA_AFTER_ATTACK});
    }

    // The first counter-attack to open fire raises the alarm.

    void onAttackerHasAttacked(const Attack& attack) {
        // Shots by other enemy squads return before removeTrigger and keep the trigger alive.
        // After the first match, later counter-attacks raise no alarm.
        if (!contains(attackSquads, attack.attacker.getSquadId())) return;
        host.removeTrigger(BY_NAME(onAttackerHasAttacked));
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareAttackerCutscene));
    }

    void prepareAttackerCutscene() { play(BY_NAME(playAttackerCutscene)); }

    void playAttackerCutscene() {
        utils.startCutscene();
        say(Text::T_CAMP_L1_3_SECONDARY3_FLAVOR1, 4);
        say(Text::T_CAMP_L1_3_SECONDARY3_FLAVOR2, 4);
        utils.endCutscene();
    }

    // The river emplacements. They count from the start; the first to be seen or to fire opens the objective.

    void onRiverEmplacementSighted(Unit /*seer*/, Unit sighted) {
        if (contains(riverEmplacements, sighted.getId())) discoverRiverBunker(sighted);
    }

    void onRiverBunkerHasAttacked(const Attack& attack) {
        if (contains(riverSquads, attack.attacker.getSquadId())) discoverRiverBunker(attack.attacker);
    }

    void discoverRiverBunker(Unit bunker) {
        // Stored before the scene is queued, because playRiverBunkerCutscene gets no argument and
        // reads the tile from here.
        bunkerTile = bunker.getTile();
        stopWatchingTheRiver();
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareRiverBunkerCutscene));
    }

    // Both triggers go together: whether a gun is seen or fires first, the other event must not
    // queue the scene again.
    void stopWatchingTheRiver() {
        host.removeTrigger(BY_NAME(onRiverBunkerHasAttacked));
        host.removeTrigger(BY_NAME(onRiverEmplacementSighted));
    }

    void prepareRiverBunkerCutscene() { play(BY_NAME(playRiverBunkerCutscene)); }

    // Emplacements that fell before the river was pointed out count all the same: once it is cleared there is
    // nothing left to point out.
    void playRiverBunkerCutscene() {
        if (riverIsCleared) return;
        utils.startCutscene();
        panTo(bunkerTile, 2);
        say(Text::T_CAMP_L1_3_PRIMARY3_FLAVOR1, 6);
        say(Text::T_CAMP_L1_3_PRIMARY3_FLAVOR2, 5);
        panTo({9, 20}, 2);
        host.displaySubtitle(Text::T_CAMP_L1_3_PRIMARY3_FLAVOR3);
        panTo({9, 28}, 2);
        host.wait(2);
        panTo({5, 35}, 2);
        host.wait(2);
        host.dismissSubtitle();
        panTo({8, 19}, 3);
        utils.endCutscene();
        stopWatchingTheRiver();
        host.addOnUnitDestroyedTrigger({AI_ID}, BY_NAME(onRiverBunkerDestroyed));
        host.addOnBunkerClearedTrigger({AI_ID}, BY_NAME(onRiverBunkerCleared));
        openMissionWithPause(missionIds::destroyEmplacements);
    }

    // These registrations stay as saved games have them; the ledger counts the emplacements, however they
    // are lost.
    void onRiverBunkerDestroyed() {}

    void onRiverBunkerCleared() {}

    // What the count decides is decided as it changes, also before the objective is open; the counter only
    // shows it.
    void countRiverGun() {
        if (riverIsCleared) return;
        utils.incrementMissionProgress(missionIds::destroyEmplacements);
        // Compared after the increment: the fourth loss queues a popup, the fifth goes on to
        // clearTheRiver.
        if (progressOf(missionIds::destroyEmplacements) < riverBunkersToDestroy) {
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareRiverBunkerProgress));
            return;
        }
        // What was aboard the emplacement goes down with it, and is counted before this decides anything.
        host.sleep(0, BY_NAME(clearTheRiver));
    }

    // The river is cleared, and its objective closed, at the last emplacement's fall; the words that tell of
    // it, and the victory that this brings, come after.
    void clearTheRiver() {
        // This can be scheduled more than once: if the fifth and sixth losses are an emplacement
        // and what was aboard it, each gets past the test in countRiverGun before riverIsCleared
        // is set. The first run does the work and the second stops here.
        if (riverIsCleared) return;
        host.removeTrigger(BY_NAME(onRiverBunkerDestroyed));
        host.removeTrigger(BY_NAME(onRiverBunkerCleared));
        // Set before the victory is asked about and the objective closed. From this point
        // countRiverGun, playRiverBunkerCutscene and isTheLastToWin treat the river as done.
        riverIsCleared = true;
        const bool isWon = isTheLastToWin(missionIds::destroyEmplacements) && decideVictory();
        accomplishInPlay({missionIds::destroyEmplacements});
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareRiverClearedCutscene));
        if (isWon) host.runForPlayer(PLAYER_ID, BY_NAME(prepareVictory));
    }

    void prepareRiverBunkerProgress() { play(BY_NAME(showRiverBunkerProgress)); }

    void showRiverBunkerProgress() {
        // Read at the time of showing. Popups queued for the second and third loss may therefore
        // both show 3, and a fifth loss in the meantime suppresses them.
        const int takenOut = progressOf(missionIds::destroyEmplacements);
        if (isAccomplished(missionIds::destroyEmplacements) || takenOut >= riverBunkersToDestroy) return;
        utils.showMissionProgressTwoVar(takenOut, riverBunkersToDestroy, Text::T_CAMP_L1_3_PRIMARY3_COUNTER);
    }

    void prepareRiverClearedCutscene() { play(BY_NAME(playRiverClearedCutscene)); }

    void playRiverClearedCutscene() {
        utils.startCutscene();
        say(Text::T_CAMP_L1_3_PRIMARY3_FLAVOR4, 5);
        utils.endCutscene();
    }

    // The anti-aircraft guns count and are discovered in the same way. One patrols, the others stand fast.

    void checkWaypoints(SquadId squad, const CurrentOrder&, const SquadOrders& orders) {
        // Other squads are passed over: of the squads in openingOrders, only patrollingAA has a
        // route instead of a target.
        if (squad == enemySquadIds::patrollingAA) utils.checkWaypoints(squad, orders, AApatrolTiles);
    }

    // Runs at each start of the enemy's turn. The patrolling gun is left out of stationaryAAs, as
    // freezing it would work against its round.
    void reduceAAactionPoints() { freeze(stationaryAAs); }

    void onAAhasAttacked(const Attack& attack) {
        firingAATile = attack.attacker.getTile();
        stopWatchingForAAs();
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareAAcutscene));
    }

    void onAAsighted(Unit /*seer*/, Unit gun) {
        sightedAATile = gun.getTile();
        stopWatchingForAAs();
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareAASightedCutscene));
    }

    // Sighting and firing are two ways to the same scene, so the first of either ends both.
    void stopWatchingForAAs() {
        host.removeTrigger(BY_NAME(onAAsighted));
        host.removeTrigger(BY_NAME(onAAhasAttacked));
    }

    void prepareAAcutscene() { play(BY_NAME(playAAcutscene)); }

    void prepareAASightedCutscene() { play(BY_NAME(playAAsightedCutscene)); }

    void playAAcutscene() { showTheAA(firingAATile); }

    void playAAsightedCutscene() { showTheAA(sightedAATile); }

    // The guns count from the start: once the eighth has fallen there is nothing left to point out.
    void showTheAA(Tile tile) {
        if (isClosed(missionIds::destroyAntiAirs)) return;
        utils.startCutscene();
        panTo(tile, 2);
        liftFog(tile, 1);
        host.wait(0.5);
        host.showMarkerAt(tile);
        say(Text::T_CAMP_L1_3_SECONDARY1_FLAVOR1, 7);
        say(Text::T_CAMP_L1_3_SECONDARY1_FLAVOR2, 6);
        host.removeAllMarkers();
        host.wait(0.5);
        // Must match the liftFog above, tile and value alike, or the gun's surroundings would stay
        // uncovered after the scene.
        restoreFog(tile, 1);
        utils.endCutscene();
        openMissionWithPause(missionIds::destroyAntiAirs);
    }

    // The registration stays as saved games have it; the ledger counts the guns, however they are lost.
    void onAAdestroyed() {}

    // The guns are counted by the ledger: a gun that falls once the victory is decided, and before it is
    // shown, still completes the objective, though its progress stands still by then.
    void countAntiAir() {
        if (isAccomplished(missionIds::destroyAntiAirs)) return;
        utils.incrementMissionProgress(missionIds::destroyAntiAirs);
        if (antiAirsLost.lostSoFar() < AAsToDestroy) {
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareAAmissionProgress));
            return;
        }
        host.removeTrigger(BY_NAME(onAAdestroyed));
        // No victory test goes with this, as the objective is not among primaries.
        accomplishInPlay({missionIds::destroyAntiAirs});
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareAntiAirsDownCutscene));
    }

    void prepareAAmissionProgress() { play(BY_NAME(showAAmissionProgress)); }

    void showAAmissionProgress() {
        const int destroyed = progressOf(missionIds::destroyAntiAirs);
        // Both tests are needed: progress may have stopped at 7 once the victory was decided,
        // while the ledger's eighth loss has closed the objective.
        if (isAccomplished(missionIds::destroyAntiAirs) || destroyed >= AAsToDestroy) return;
        utils.showMissionProgressTwoVar(destroyed, AAsToDestroy, Text::T_CAMP_L1_3_SECONDARY1_COUNTER);
    }

    void prepareAntiAirsDownCutscene() { play(BY_NAME(playAntiAirsDownCutscene)); }

    void playAntiAirsDownCutscene() {
        utils.startCutscene();
        say(Text::T_CAMP_L1_3_SECONDARY1_FLAVOR3, 3);
        say(Text::T_SUBTITLE_PRAISE_1, 3);
        utils.endCutscene();
    }

    // The HQ and the outpost

    void onEnemyHQCaptured() {
        host.removeTrigger(BY_NAME(onEnemyHQCaptured));
        accomplishAndCheckForVictory(missionIds::captureHQ);
    }

    void onEnemyOutpostCaptured() {
        // One handler serves two triggers, capture and destruction, so whichever comes first
        // settles the objective and the handler is taken off.
        host.removeTrigger(BY_NAME(onEnemyOutpostCaptured));
        accomplishAndCheckForVictory(missionIds::captureDestroyOutpost);
    }

    // Victory and defeat

    bool isTheLastToWin(MissionId id) const {
        return std::ranges::all_of(primaries, [&](MissionId primary) {
            // The river counts as won from the moment the flag is set, even if its objective is
            // not yet marked accomplished. With riverIsCleared set and the outpost accomplished,
            // capturing the HQ is the last step and the answer is true.
            const bool isCleared = primary == missionIds::destroyEmplacements && riverIsCleared;
            return primary == id || isAccomplished(primary) || isCleared;
        });
    }

    // The victory is decided with the last of the three, so that no defeat can come after it; it is shown
    // in the player's turn, after what was queued before it.
    void accomplishAndCheckForVictory(MissionId id) {
        // Asked before accomplishMission, which works because id itself is taken as done. The
        // short-circuit keeps decideVictory from running while another primary is open: with the
        // HQ taken but the river still held, isWon is false and only the objective closes.
        const bool isWon = isTheLastToWin(id) && decideVictory();
        accomplishMission(id);
        if (isWon) host.runForPlayer(PLAYER_ID, BY_NAME(prepareVictory));
    }

    void prepareVictory() { queueVictory(); }

    void playVictory() override {
        utils.startCutscene();
        say(Text::T_CAMP_L1_3_VICTORY_FLAVOR1, 4);
        say(Text::T_CAMP_L1_3_VICTORY_FLAVOR2, 3);
        say(Text::T_CAMP_L1_3_VICTORY_FLAVOR3, 6);
        say(Text::T_SUBTITLE_PRAISE_2, 3);
        utils.endCutscene();
    }

    void showAttackedWarningAC(const Attack& attack) { warnOfAttackOn(Units::L_SHIP_AC, attack); }

    // The carrier is lost however it goes, sunk or taken.
    void loseWithTheCarrier() {
        // transitionToFail can also come straight from the carrier's destroyed trigger. This path
        // adds a carrier that changes hands, and does nothing when the outcome is already decided.
        if (!isDecided()) transitionToFail();
    }

    void checkForEnd() { failIfNoUnitsLeft({Units::N_MINE_LAND, Units::L_PLANE_SCOUT}); }
};

}  // namespace

DEFINE_MAP(Map_L1_3)

}  // namespace missions
