// The second Allied landing: clear the beach, break through the barricades, take the airfield.
// The mission is lost with the carrier.
#include <algorithm>

#include "foundation/mission_framework.h"
#include "mechanisms/Ledger.h"

namespace missions {
namespace {

// Objectives

namespace missionIds {
// The numbers do not follow the order of the table below: breakTwoBarricades has 3 but stands in
// the last row. The class names an objective by its id, not by its place in the table.
constexpr MissionId clearBeach{1};
constexpr MissionId breakOneBarricade{2};
constexpr MissionId breakTwoBarricades{3};
constexpr MissionId captureAirfield{4};
constexpr MissionId RecaptureSupplies{5};
}  // namespace missionIds

// A row marked primary does not by itself hold back the victory: isTheLastToWin asks only about
// the ids in primaries, so the two lists have to be changed together.
constexpr MissionRow missions[] = {
    {missionIds::clearBeach, primary, Text::T_CAMP_L1_2_PRIMARY1, 100},
    {missionIds::breakOneBarricade, primary, Text::T_CAMP_L1_2_PRIMARY2, 50},
    {missionIds::captureAirfield, primary, Text::T_MISSION_CAP_DESTROY_AIRFIELD, 75},
    {missionIds::RecaptureSupplies, secondary, Text::T_CAMP_L1_2_SECONDARY1, 50},
    {missionIds::breakTwoBarricades, secondary, Text::T_CAMP_L1_2_SECONDARY2, 50},
};

// The mission is won when these are accomplished.
constexpr MissionId primaries[] = {missionIds::clearBeach, missionIds::breakOneBarricade,
                                   missionIds::captureAirfield};

// The marks for tanks and infantry must not lie above this one, because countDefender stops
// looking once the objective is accomplished: a mark of 11 would not be reached.
constexpr int defendersToKill = 10;
constexpr int sixDefendersKilled = 6;    // brings the tanks
constexpr int eightDefendersKilled = 8;  // brings the infantry
constexpr int suppliesToRecapture = 2;
constexpr int planeWaveRespawnInterval = 2;  // rounds

// The map's own units

constexpr UnitId enemyAirfield{13};
constexpr UnitId enemyHQId{98};
constexpr UnitId artilleryBeachLeft{73}, artilleryBeachRight{72};
constexpr UnitId beachArtillery[] = {artilleryBeachLeft, artilleryBeachRight};
constexpr UnitId dugInUnits[] = {{131}, artilleryBeachRight, artilleryBeachLeft};
constexpr UnitId playerBalloons[] = {{128}, {129}, {133}, {134}, {135}};

// The order carries meaning: 1 to 3 bar the left breach and 4 to 6 the right. Losing barricade1 or
// barricade4 brings the enemy's reserve, and sighting barricade3 or barricade6 brings the briefing
// on the breaches.
constexpr UnitId barricade1{60}, barricade2{5}, barricade3{2}, barricade4{51}, barricade5{87}, barricade6{8};
// The lengths of these two lists are the starting values of the totals that countBarricade takes
// down, here 3 and 3, so an id added to a list raises the number that must fall before that side
// is open.
constexpr UnitId BarricadesLeftIds[] = {barricade1, barricade2, barricade3};
constexpr UnitId BarricadesRightIds[] = {barricade4, barricade5, barricade6};

constexpr Units metal = Units::N_EMPLACEMENT_METAL, wire = Units::N_EMPLACEMENT_WIRE;
constexpr UnitFilter barricades[] = {
    {AI_ID, metal, barricade1}, {AI_ID, wire, barricade2},  {AI_ID, metal, barricade3},
    {AI_ID, metal, barricade4}, {AI_ID, metal, barricade5}, {AI_ID, wire, barricade6},
};

// The player's forces

constexpr ShortSpawnRow firstLanding[] = {
    {Units::L_INFANTRY_MG, {7, 4}},  {Units::L_INFANTRY_MG, {4, 3}},   {Units::L_INFANTRY_MORTAR, {18, 3}},
    {Units::L_INFANTRY_AT, {13, 5}}, {Units::L_TRUCK_SUPPLY, {11, 6}}, {Units::L_INFANTRY_MG, {22, 2}},
};

constexpr ShortSpawnRow airCover[] = {{Units::L_PLANE_LIGHT, {10, 3}}, {Units::L_PLANE_HEAVY, {11, 3}}};

constexpr ShortSpawnRow infantryFromTheWest[] = {
    {Units::L_INFANTRY_MORTAR, {1, 16}},
    {Units::L_INFANTRY_MG, {1, 17}},
    {Units::L_INFANTRY_SNIPER, {1, 18}},
};

// The enemy's forces

namespace enemySquadIds {
constexpr SquadId defendersLeft{1}, defendersMiddle{2}, defendersRight{3}, defendersRightUp{4};
constexpr SquadId defendersAirfield{5}, defendersDepot{6}, defendersLeftBreach{7}, defendersRightBreach{8};
constexpr SquadId mgNestLeft{9}, mgNestRight{10};
[[maybe_unused]] constexpr SquadId barricadesLeft{15}, barricadesRight{16}, mines{19};
constexpr SquadId planewave{17}, bomber{18};
constexpr SquadId tankAtCrossingSupplies{20};
// On the coast
constexpr SquadId bunker1{21}, bunker2{22}, bunker3{23}, bunker4{24}, bunker5{25}, bunker6{26}, bunker7{27},
    bunker8{28};
// On the beach
constexpr SquadId bunker9{29}, bunker10{30}, bunker11{31}, bunker12{32}, bunker13{33}, bunker14{34},
    bunker15{35}, bunker16{36};
constexpr SquadId defenseSquad{37};
constexpr SquadId AA1{40}, AA2{41}, AA3{42}, AA4{43}, AA5{44}, AA6{45}, AA7{46}, AA8{47};
constexpr SquadId artilleryRightBreach{50};
}  // namespace enemySquadIds

constexpr OrderRow openingOrders[] = {
    {enemySquadIds::defendersLeft, AiOrder::DEFEND, {3, 23}, 4},
    {enemySquadIds::defendersMiddle, AiOrder::DEFEND, {10, 25}, 4},
    {enemySquadIds::defendersRight, AiOrder::DEFEND, {18, 23}, 4},
    {enemySquadIds::defendersRightUp, AiOrder::DEFEND, {23, 27}, 4},
    {enemySquadIds::defendersAirfield, AiOrder::DEFEND, {22, 38}, 3},
    {enemySquadIds::defendersDepot, AiOrder::DEFEND, {6, 38}, 2},
    {enemySquadIds::defendersLeftBreach, AiOrder::DEFEND, {7, 31}, 3},
    {enemySquadIds::defendersRightBreach, AiOrder::DEFEND, {17, 33}, 3},
    {enemySquadIds::mgNestLeft, AiOrder::DEFEND, {3, 26}, 3},
    {enemySquadIds::mgNestRight, AiOrder::DEFEND, {21, 26}, 3},
    {enemySquadIds::tankAtCrossingSupplies, AiOrder::DEFEND, {10, 37}, 3},
    {enemySquadIds::artilleryRightBreach, AiOrder::DEFEND, {17, 35}, 5},
    {enemySquadIds::AA1, AiOrder::DEFEND, {4, 17}, 4},
    {enemySquadIds::AA2, AiOrder::DEFEND, {3, 29}, 4},
    {enemySquadIds::AA3, AiOrder::DEFEND, {7, 35}, 4},
    {enemySquadIds::AA4, AiOrder::DEFEND, {11, 25}, 4},
    {enemySquadIds::AA5, AiOrder::DEFEND, {16, 33}, 4},
    {enemySquadIds::AA6, AiOrder::DEFEND, {19, 17}, 4},
    {enemySquadIds::AA7, AiOrder::DEFEND, {21, 38}, 4},
    {enemySquadIds::AA8, AiOrder::DEFEND, {24, 38}, 4},
    {enemySquadIds::bunker1, AiOrder::DEFEND, {4, 29}, 6},
    {enemySquadIds::bunker2, AiOrder::DEFEND, {8, 29}, 6},
    {enemySquadIds::bunker3, AiOrder::DEFEND, {10, 31}, 6},
    {enemySquadIds::bunker4, AiOrder::DEFEND, {13, 29}, 6},
    {enemySquadIds::bunker5, AiOrder::DEFEND, {16, 28}, 6},
    {enemySquadIds::bunker6, AiOrder::DEFEND, {16, 32}, 6},
    {enemySquadIds::bunker7, AiOrder::DEFEND, {20, 32}, 6},
    {enemySquadIds::bunker8, AiOrder::DEFEND, {21, 29}, 6},
    {enemySquadIds::bunker9, AiOrder::DEFEND, {3, 18}, 6},
    {enemySquadIds::bunker10, AiOrder::DEFEND, {5, 16}, 6},
    {enemySquadIds::bunker11, AiOrder::DEFEND, {5, 17}, 6},
    {enemySquadIds::bunker12, AiOrder::DEFEND, {12, 14}, 6},
    {enemySquadIds::bunker13, AiOrder::DEFEND, {12, 19}, 6},
    {enemySquadIds::bunker14, AiOrder::DEFEND, {18, 17}, 6},
    {enemySquadIds::bunker15, AiOrder::DEFEND, {19, 15}, 6},
    {enemySquadIds::bunker16, AiOrder::DEFEND, {24, 17}, 6},
};

// Only losses from these four squads count toward the ten. The bunker, mgNest and AA squads do
// not, since setUpBoard enlists just these.
constexpr SquadId beachDefenders[] = {enemySquadIds::defendersLeft, enemySquadIds::defendersMiddle,
                                      enemySquadIds::defendersRight, enemySquadIds::defendersRightUp};

constexpr ShortSpawnRow defenseSquad[] = {
    {Units::X_TANK_HEAVY, {4, 37}},
    {Units::X_INFANTRY_MG, {5, 36}},
    {Units::X_INFANTRY_AT, {6, 36}},
};

// A wave is one of these planes.
constexpr Tile runway{22, 39};
constexpr SpawnRow planeWaveUnits[] = {
    {AI_ID, Units::X_PLANE_LIGHT, runway, enemySquadIds::planewave},
    {AI_ID, Units::X_PLANE_HEAVY, runway, enemySquadIds::planewave},
    {AI_ID, Units::X_PLANE_BOMBER, runway, enemySquadIds::bomber},
};
// A wave plane may stand in either squad, so whatever concerns a wave covers both: the orders, the
// waypoints, the triggers and the test whether the wave is over. A new row in planeWaveUnits with
// another squad has to add that squad here.
constexpr SquadId waveSquads[] = {enemySquadIds::planewave, enemySquadIds::bomber};
constexpr Tile waypointTablePlane[] = {{18, 29}, {6, 27}, {3, 21}, {12, 18}, {20, 14}, {12, 5}};

// Triggers and the ledger's counts are the two ways in. A count's callback changes objectives at
// once, through countDefender, countBarricade, takeAirfield or countCrates, while scenes and
// popups go through host.runForPlayer to a prepare method, which hands a show or play method to
// play. Between those steps the state may move on, so several of the methods at the end test it
// again. Handlers are bound with BY_NAME and removed by the same name, so renaming one touches its
// registration and its removal.
class Map_L1_2 final : public CampaignMission {
public:
    explicit Map_L1_2(ScriptManager& game) : CampaignMission(game, {.objectives = missions}) {}

private:
    Stored<int> barricadesLeftTotal{*this, "barricadesLeftTotal", std::ssize(BarricadesLeftIds)};
    Stored<int> barricadesRightTotal{*this, "barricadesRightTotal", std::ssize(BarricadesRightIds)};
    // Says whether a lost wave may bring another. It starts false, is set when a wave is spawned
    // while captureAirfield is not yet accomplished, and is cleared by takeAirfield.
    Stored<bool> spawnPlaneWaves{*this, "spawnPlaneWaves", false};
    // This flag and the two after it are set before the event they guard is queued or spawned, and
    // nothing here resets them, because the conditions stay true or can come true twice: with 7
    // defenders down, the test for 6 still holds.
    Stored<bool> tanksCalled{*this, "tanksCalled", false};
    Stored<bool> infantryCalled{*this, "infantryCalled", false};
    Stored<bool> defenceSquadCalled{*this, "defenceSquadCalled", false};

    // Whatever leaves a side, by whichever road, is counted once: destroyed, taken over, burnt out, or lost
    // with what carried it; and whatever comes into the player's hands, each time it does.
    Ledger ledger{*this};
    LossCount carrierLost{ledger, "carrierLost", PLAYER_ID,
                          [](Unit unit) { return unit.getTemplateId() == Units::L_SHIP_AC; },
                          [this](Unit) { loseWithTheCarrier(); }};
    LossCount defendersLost{ledger, "defendersLost", AI_ID, nullptr, [this](Unit) { countDefender(); }};
    // Matches by id, not by template, so only the six units of the two breaches count, even though
    // the sighting triggers cover the enemy's metal and wire emplacements in general. The name
    // given to the ledger is barricadesDown, unlike the field's.
    LossCount barricadesLost{ledger, "barricadesDown", AI_ID,
                             [](Unit unit) { return isBarricade(unit.getId()); },
                             [this](Unit barricade) { countBarricade(barricade); }};
    // Any X_BUILDING_AIRFIELD the enemy loses counts, whereas the sighting trigger asks for
    // enemyAirfield by id.
    LossCount airfieldsLost{ledger, "airfieldsLost", AI_ID,
                            [](Unit unit) { return unit.getTemplateId() == Units::X_BUILDING_AIRFIELD; },
                            [this](Unit) { takeAirfield(); }};
    LossCount wavePlanesLost{ledger, "wavePlanesLost", AI_ID, nullptr, [this](Unit) { onWavePlaneLost(); }};
    HoldCount cratesTaken{ledger, "cratesTaken", PLAYER_ID,
                          [](Unit unit) { return unit.getTemplateId() == Units::N_BUILDING_CRATES; },
                          [this](Unit) { countCrates(); }};

    // Start-up

    void setTriggers() override {
        host.addOnGameResumeTrigger(BY_NAME(loadValues));
        host.addOnUnitHasAttackedTrigger({AI_ID, Units::L_SHIP_AC}, BY_NAME(showAttackedWarning));
        // The sinking of the carrier is heard twice, here and through carrierLost. The ledger's
        // path also covers a carrier that is taken, and loseWithTheCarrier does nothing once the
        // outcome is decided.
        host.addOnUnitDestroyedTrigger({PLAYER_ID, Units::L_SHIP_AC}, BY_NAME(transitionToFail));
        host.addOnUnitDestroyedTrigger({PLAYER_ID}, BY_NAME(checkForEnd));

        host.addOnUnitDestroyedTrigger({AI_ID}, BY_NAME(onDefenderKilled));
        host.addOnUnitCapturedTrigger({PLAYER_ID, Units::N_BUILDING_CRATES}, BY_NAME(onCratesRecaptured));

        constexpr Units airfield = Units::X_BUILDING_AIRFIELD;
        host.addOnUnitSightedTrigger({AI_ID, airfield, enemyAirfield}, true, BY_NAME(playAirfieldCutscene));
        // This trigger and the next fire for metal and wire emplacements in general. The handler
        // picks out the two that matter by id, and sighting another one leaves the triggers in
        // place.
        host.addOnUnitSightedTrigger({AI_ID, metal}, true, BY_NAME(onBreachBarricadeSighted));
        host.addOnUnitSightedTrigger({AI_ID, wire}, true, BY_NAME(onBreachBarricadeSighted));
        host.addOnUnitCapturedTrigger({PLAYER_ID, airfield}, BY_NAME(onAirfieldCapturedDestroyed));
        host.addOnUnitDestroyedTrigger({AI_ID, airfield}, BY_NAME(onAirfieldCapturedDestroyed));

        schedulePlaneWave();
        host.addOnAiCalculationTrigger(true, BY_NAME(checkWaypoints));
        for (const SquadId squad : waveSquads) {
            host.addOnSquadDestroyedTrigger(squad, BY_NAME(waveSquadPlaneDestroyed));
        }

        host.addOnUnitDestroyedTrigger({AI_ID, metal, barricade4}, BY_NAME(onLastBarrierDestroyed));
        host.addOnUnitDestroyedTrigger({AI_ID, metal, barricade1}, BY_NAME(onLastBarrierDestroyed));
        host.addOnTurnStartTrigger({AI_ID}, BY_NAME(reduceAAactionPoints));
        host.addOnGameResumeTrigger(BY_NAME(setBalloonTurns));
        ledger.setTriggers();
    }

    void setUpBoard() override {
        giveOrders(openingOrders);
        host.gainGold(PLAYER_ID, 1500);
        blockAbilities({GlobalAbility::BLIMB, GlobalAbility::PARATROOPER, GlobalAbility::RADAR,
                        GlobalAbility::SUPPLY_CRATE});
        spawnAllAboard(Units::L_SHIP_LCT, PLAYER_ID, noSquad, firstLanding);
        spawnAll(PLAYER_ID, noSquad, airCover);
        fortifyAll(dugInUnits);
        setBalloonTurns();
        // defendersLost is declared without a test of its own, so it depends on this step for the
        // units to follow; without it clearBeach could not advance.
        for (const SquadId squad : beachDefenders) defendersLost.enlistSquad(squad);
    }

    void loadValues() override {
        setBalloonTurns();
        CampaignMission::loadValues();
    }

    void setBalloonTurns() { keepBalloonsAloft(playerBalloons); }

    // Intro

    void playIntro() override {
        utils.startCutscene();
        say(Text::T_CAMP_L1_2_INTRO_FLAVOR1, 5);
        say(Text::T_CAMP_L1_2_INTRO_FLAVOR2, 7);
        say(Text::T_CAMP_L1_2_INTRO_FLAVOR3, 7);
        showTheBeach();
        showTheFleet();
        utils.endCutscene();
    }

    void showTheBeach() {
        panTo({12, 15}, 2, 0.5);
        say(Text::T_CAMP_L1_2_INTRO_FLAVOR4, 7);
        say(Text::T_CAMP_L1_2_INTRO_FLAVOR5, 5);

        host.displaySubtitle(Text::T_CAMP_L1_2_INTRO_FLAVOR6);
        panTo({3, 23}, 2);
        host.wait(2);
        panTo({10, 27}, 2);
        host.wait(2);
        panTo({24, 26}, 2);
        host.wait(2);
        host.dismissSubtitle();
    }

    void showTheFleet() {
        panTo({12, 3}, 3);
        say(Text::T_CAMP_L1_2_INTRO_FLAVOR7, 6);
        panTo({4, 6}, 2);
        say(Text::T_CAMP_L1_2_INTRO_FLAVOR8, 6);
        panTo({4, 12}, 2);
        say(Text::T_CAMP_L1_2_INTRO_FLAVOR9, 8);
        panTo({12, 3}, 2);
        say(Text::T_SUBTITLE_INTRO_END_1, 3);
    }

    void startTheMission() override {
        // Only these two objectives are open from the start. breakOneBarricade opens with the
        // briefing on the breaches, breakTwoBarricades with the first breakthrough, and
        // captureAirfield with the airfield's cutscene.
        openMission(missionIds::clearBeach);
        openMission(missionIds::RecaptureSupplies);
        utils.setIsAttackable(enemyHQId, false);
    }

    // The beach. As its defenders fall, tanks and then infantry join the player.

    void reduceAAactionPoints() { freeze(beachArtillery); }

    // The registration stays as saved games have it; the ledger counts the defenders, however they are lost.
    void onDefenderKilled() {}

    // What the count decides is decided as it changes: the reinforcements, each once even if the count went
    // past its mark at one go, and the objective. The counter only shows it.
    void countDefender() {
        if (isAccomplished(missionIds::clearBeach)) return;
        // The count is raised first and then read back, so the defender just lost is included: the
        // sixth loss gives 6 and calls the tanks.
        utils.incrementMissionProgress(missionIds::clearBeach);
        const int killed = progressOf(missionIds::clearBeach);
        callReinforcements(killed);
        if (killed < defendersToKill) {
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareDefenderMissionProgress));
            return;
        }
        host.removeTrigger(BY_NAME(onDefenderKilled));
        // isTheLastToWin takes clearBeach as done already, so it can be asked before the objective
        // is closed. decideVictory runs only if the other two primaries are accomplished, because
        // && stops at a false left side, and the victory is decided before accomplishInPlay runs.
        const bool isWon = isTheLastToWin(missionIds::clearBeach) && decideVictory();
        accomplishInPlay({missionIds::clearBeach});
        // The praise comes before the victory that this brings.
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareBeachClearedPraise));
        if (isWon) host.runForPlayer(PLAYER_ID, BY_NAME(prepareVictory));
    }

    void prepareDefenderMissionProgress() { play(BY_NAME(showDefenderMissionProgress)); }

    // The count is read when the popup is shown, not when it was queued. If the third and fourth
    // defenders fall before the player sees anything, both popups say 4 of 10; if the tenth has
    // fallen by then, nothing is shown.
    void showDefenderMissionProgress() {
        const int killed = progressOf(missionIds::clearBeach);
        if (isAccomplished(missionIds::clearBeach) || killed >= defendersToKill) return;
        utils.showMissionProgressTwoVar(killed, defendersToKill, Text::T_CAMP_L1_2_PRIMARY1_COUNTER);
    }

    void prepareBeachClearedPraise() {
        // By the time this runs, countDefender may have decided the victory with the same loss.
        // The praise then goes through playEnding instead of play.
        if (utils.ending() == Utils::Ending::victory) return playEnding(BY_NAME(showBeachClearedPraise));
        play(BY_NAME(showBeachClearedPraise));
    }

    void showBeachClearedPraise() { say(Text::T_SUBTITLE_PRAISE_2, 3); }

    // The two tests are independent, not an else-if, so a count first seen at 8 with neither flag
    // set calls both, tanks first. Each flag is set before its cutscene is queued; without
    // tanksCalled the seventh defender would call the tanks again.
    void callReinforcements(int killed) {
        if (killed >= sixDefendersKilled && !tanksCalled) {
            tanksCalled = true;
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareTankCutscene));
        }
        if (killed >= eightDefendersKilled && !infantryCalled) {
            infantryCalled = true;
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareReinforcementCutscene));
        }
    }

    void prepareTankCutscene() { play(BY_NAME(playTankCutscene)); }

    void playTankCutscene() {
        utils.startCutscene();
        host.displaySubtitle(Text::T_CAMP_L1_2_PRIMARY2_FLAVOR2);
        panTo({8, 3}, 3);
        host.wait(1);
        sailInTwoTanks(Units::L_TANK_LIGHT, {8, 4}, Units::L_TANK_MEDIUM, {9, 4});
        sailInTwoTanks(Units::L_TANK_LIGHT, {8, 3}, Units::L_TANK_HEAVY, {8, 2});
        host.wait(2);
        host.dismissSubtitle();
        say(Text::T_CAMP_L1_2_PRIMARY2_FLAVOR3, 5);
        utils.endCutscene();
        // Leads on to the briefing about the breaches unless that objective has been opened or won
        // already. It is queued rather than called, so it is played as a cutscene of its own and
        // not inside this one.
        if (isNotStarted(missionIds::breakOneBarricade)) {
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareBreachBarricadeCutscene));
        }
    }

    // Both calls launch from the tiles {8, 1} and {7, 1}. Each pair is sent off to its berths
    // before the next call launches on the same tiles, so launching and moving should stay
    // together here.
    void sailInTwoTanks(Units first, Tile firstBerth, Units second, Tile secondBerth) {
        const UnitId firstCraft = launchLandingCraft(first, {8, 1});
        const UnitId secondCraft = launchLandingCraft(second, {7, 1});
        host.moveUnitEx(firstCraft, firstBerth);
        host.moveUnitEx(secondCraft, secondBerth);
    }

    UnitId launchLandingCraft(Units tank, Tile tile) {
        return host.spawnUnitWithTransporter(PLAYER_ID, Units::L_SHIP_LCT, tank, tile, noSquad).getId();
    }

    void prepareReinforcementCutscene() { play(BY_NAME(playReinforcementCutscene)); }

    void playReinforcementCutscene() {
        utils.startCutscene();
        say(Text::T_CAMP_L1_2_PRIMARY2_FLAVOR6, 4);
        say(Text::T_CAMP_L1_2_PRIMARY2_FLAVOR7, 4);
        say(Text::T_CAMP_L1_2_PRIMARY2_FLAVOR8, 4);
        panTo({3, 18}, 3);
        spawnAll(PLAYER_ID, noSquad, infantryFromTheWest);
        host.wait(2);
        utils.endCutscene();
    }

    // The two breaches. Their barricades count from the start, whether or not they have been shown, and
    // whether they are destroyed, burnt out or taken over.

    void onBreachBarricadeSighted(Unit /*seer*/, Unit sighted) {
        // The trigger is kept when another barricade is sighted, because this return comes before
        // removeTrigger.
        if (!isOneOf(sighted.getId(), {barricade3, barricade6})) return;
        // The end of playTankCutscene may have led to the briefing first; then there is nothing to
        // announce.
        if (!isNotStarted(missionIds::breakOneBarricade)) return;
        host.removeTrigger(BY_NAME(onBreachBarricadeSighted));
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareBreachBarricadeCutscene));
    }

    void prepareBreachBarricadeCutscene() { play(BY_NAME(playBreachBarricadeCutscene)); }

    void playBreachBarricadeCutscene() {
        // Two paths queue this cutscene, a sighted barricade and the end of playTankCutscene.
        // Whichever plays first opens the objective, and the second ends here. A breach that is
        // already open ends it too.
        if (!isNotStarted(missionIds::breakOneBarricade)) return;
        utils.startCutscene();
        panTo({7, 28}, 2);
        // A breach may fall as they are shown: the words that send the player at them are said only while
        // neither is open.
        if (isNotStarted(missionIds::breakOneBarricade)) {
            host.displaySubtitle(Text::T_CAMP_L1_2_PRIMARY2_FLAVOR4);
        }
        host.wait(2);
        panTo({19, 30}, 2);
        host.wait(2);
        host.dismissSubtitle();
        if (isNotStarted(missionIds::breakOneBarricade)) say(Text::T_CAMP_L1_2_PRIMARY2_FLAVOR5, 4);
        utils.endCutscene();
        openMission(missionIds::breakOneBarricade);
        for (const UnitFilter& barricade : barricades) {
            host.addOnUnitDestroyedTrigger(barricade, BY_NAME(onBarricadeDestroyed));
        }
    }

    static bool isBarricade(UnitId id) {
        return contains(BarricadesLeftIds, id) || contains(BarricadesRightIds, id);
    }

    // These registrations stay as saved games have them; the ledger counts the barricades.
    void onBarricadeDestroyed() {}

    void onLastBarrierDestroyed() {}

    // What a fallen barricade decides is decided at once; what it shows waits its turn.
    void countBarricade(Unit barricade) {
        if (isOneOf(barricade.getId(), {barricade1, barricade4})) callDefenceSquad(barricade);

        // The ledger's test lets through only ids from the two lists, so whatever is not on the
        // left is on the right.
        const bool isLeft = contains(BarricadesLeftIds, barricade.getId());
        const int standing = isLeft ? --barricadesLeftTotal : --barricadesRightTotal;
        print(isLeft ? "barricadesLeftTotal: " : "barricadesRightTotal: ", standing);

        // After the first breakthrough the side that fell has nothing left to lose, so the
        // barricades that still come are from the other side. They close the secondary objective
        // when the last is gone and bring no progress popup before that.
        if (isAccomplished(missionIds::breakOneBarricade)) {
            if (standing <= 0) accomplishMission(missionIds::breakTwoBarricades);
        } else if (standing <= 0) {
            breakThrough();
        } else {
            // Progress adds up both sides, so it does not measure how near a breach is: two lost
            // on the left and two on the right give 4 with neither side open, and the fifth opens
            // one.
            utils.incrementMissionProgress(missionIds::breakOneBarricade);
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareBarricadeProgress));
        }
    }

    void prepareBarricadeProgress() { play(BY_NAME(showBarricadeProgress)); }

    void showBarricadeProgress() {
        if (isAccomplished(missionIds::breakOneBarricade)) return;
        utils.showMissionProgress(progressOf(missionIds::breakOneBarricade),
                                  Text::T_CAMP_L1_2_PRIMARY2_COUNTER);
    }

    void breakThrough() {
        accomplishAndCheckForVictory(missionIds::breakOneBarricade);
        openMission(missionIds::breakTwoBarricades);
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareBreakThroughCutscene));
    }

    void prepareBreakThroughCutscene() { play(BY_NAME(showBreakThrough)); }

    // The objectives' popups came with the breakthrough itself, so nothing more holds the player here. The
    // call to break the second breach is made only while it stands.
    void showBreakThrough() {
        if (!isAccomplished(missionIds::breakTwoBarricades)) say(Text::T_CAMP_L1_2_SECONDARY2_FLAVOR1, 6);
        // Called directly, as showBreakThrough is itself what play is running. It returns at once
        // if the airfield's objective was opened or won earlier.
        startAirfieldCutscene();
    }

    // The enemy has one reserve, for whichever breach loses its rearmost barricade first.
    void callDefenceSquad(Unit barricade) {
        if (defenceSquadCalled) return;
        defenceSquadCalled = true;
        host.removeTrigger(BY_NAME(onLastBarrierDestroyed));
        spawnAll(AI_ID, enemySquadIds::defenseSquad, defenseSquad);
        // The squad makes for the tile of the barricade that fell, so its target depends on which
        // side loses barricade1 or barricade4 first. The order comes after the spawn because it
        // addresses the squad by id.
        order(enemySquadIds::defenseSquad, AiOrder::ATTACK, barricade.getTile(), 3,
              {FLAG_KILL_ALL_AT_WAY, FLAG_SEARCH_AREA_AFTER_ATTACK});
    }

    // The airfield, shown when it is sighted or the first breach is open

    void playAirfieldCutscene() {
        host.removeTrigger(BY_NAME(playAirfieldCutscene));
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareAirfieldCutscene));
    }

    void prepareAirfieldCutscene() { play(BY_NAME(startAirfieldCutscene)); }

    void startAirfieldCutscene() {
        // Covers the later arrival of the two paths, by sighting and by breakthrough, and an
        // airfield that fell before it was shown.
        if (!isNotStarted(missionIds::captureAirfield)) return;
        host.removeTrigger(BY_NAME(playAirfieldCutscene));
        utils.startCutscene();
        panTo({22, 37}, 3);
        // Asked again after the pan, as the airfield may have fallen meanwhile, and the call to
        // take it would then come too late.
        if (isNotStarted(missionIds::captureAirfield)) say(Text::T_CAMP_L1_2_PRIMARY4_FLAVOR1, 3);
        utils.endCutscene();
        openMission(missionIds::captureAirfield);
        utils.enablePlayerInteraction();
    }

    // The registrations stay as saved games have them; the ledger hears the airfield lost by any road.
    void onAirfieldCapturedDestroyed() {}

    // The first airfield that the enemy loses, captured or destroyed.
    void takeAirfield() {
        if (isAccomplished(missionIds::captureAirfield)) return;
        host.removeTrigger(BY_NAME(onAirfieldCapturedDestroyed));
        // Cleared first, so that a wave plane lost from now on does not schedule a successor. A
        // wave that is already scheduled still comes, but it is the last.
        spawnPlaneWaves = false;
        accomplishAndCheckForVictory(missionIds::captureAirfield);
    }

    // Plane waves. Each lost wave brings the next, for as long as the enemy has the airfield.

    void schedulePlaneWave() {
        host.addOnTurnStartTrigger(turnIn(planeWaveRespawnInterval, AI_ID), BY_NAME(spawnPlaneWave));
    }

    void spawnPlaneWave() {
        // A wave scheduled before the airfield fell is spawned even so, but the flag then becomes
        // false and its loss brings no other.
        spawnPlaneWaves = !isAccomplished(missionIds::captureAirfield);
        // The trigger serves one wave. schedulePlaneWave registers it afresh when that wave is
        // gone.
        host.removeTrigger(BY_NAME(spawnPlaneWave));
        // Enlisting the plane is what ties its loss to onWavePlaneLost; without it the chain of
        // waves would end here.
        wavePlanesLost.enlist(utils.spawnUnitFromTable(drawFrom(planeWaveUnits, 0)));
        for (const SquadId squad : waveSquads) {
            order(squad, AiOrder::ATTACK, noTarget, 3, {FLAG_KILL_ALL_AT_WAY});
        }
    }

    void checkWaypoints(SquadId squad, const CurrentOrder&, const SquadOrders& orders) {
        // The trigger is not bound to a squad, so the route is applied only after checking that
        // the squad is planewave or bomber.
        if (contains(waveSquads, squad)) utils.checkWaypoints(squad, orders, waypointTablePlane);
    }

    // A wave is over when it has no plane left, shot down or taken.
    void onWavePlaneLost() {
        // Both squads have to be empty, since the draw puts a light or heavy plane in one and a
        // bomber in the other.
        const bool isOver = std::ranges::all_of(
            waveSquads, [this](SquadId squad) { return host.getSquadUnits(squad).count() == 0; });
        if (isOver && spawnPlaneWaves) schedulePlaneWave();
    }

    // The registrations stay as saved games have them; the ledger hears every road.
    void waveSquadPlaneDestroyed() {}

    // Supply crates. Every capture counts, also that of crates which the enemy had taken back.

    // The registration stays as saved games have it; the ledger hears each capture.
    void onCratesRecaptured() {}

    void countCrates() {
        if (isAccomplished(missionIds::RecaptureSupplies)) return;
        utils.incrementMissionProgress(missionIds::RecaptureSupplies);
        if (progressOf(missionIds::RecaptureSupplies) < suppliesToRecapture) {
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareSuppliesRecapturedProgress));
            return;
        }
        host.removeTrigger(BY_NAME(onCratesRecaptured));
        // A secondary objective takes no part in the victory, so there is no isTheLastToWin test
        // as in countDefender.
        accomplishInPlay({missionIds::RecaptureSupplies});
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareSuppliesRecaptured));
    }

    void prepareSuppliesRecapturedProgress() { play(BY_NAME(showSuppliesRecapturedProgress)); }

    void showSuppliesRecapturedProgress() {
        if (isAccomplished(missionIds::RecaptureSupplies)) return;
        utils.showMissionProgressTwoVar(progressOf(missionIds::RecaptureSupplies), suppliesToRecapture,
                                        Text::T_CAMP_L1_2_SECONDARY1_COUNTER);
    }

    void prepareSuppliesRecaptured() { play(BY_NAME(showSuppliesRecaptured)); }

    void showSuppliesRecaptured() { say(Text::T_CAMP_L1_2_SECONDARY1_FLAVOR1, 4); }

    // Victory and defeat

    bool isTheLastToWin(MissionId id) const {
        // The objective asked about is taken as accomplished, because callers ask before closing
        // it. With clearBeach and captureAirfield accomplished, the answer for breakOneBarricade
        // is true; with only one of them, it is false.
        return std::ranges::all_of(
            primaries, [&](MissionId primary) { return primary == id || isAccomplished(primary); });
    }

    // The victory is decided with the last of the three, so that no defeat can come after it; it is shown
    // in the player's turn, after what was queued before it.
    void accomplishAndCheckForVictory(MissionId id) {
        const bool isWon = isTheLastToWin(id) && decideVictory();
        accomplishMission(id);
        if (isWon) host.runForPlayer(PLAYER_ID, BY_NAME(prepareVictory));
    }

    void prepareVictory() { queueVictory(); }

    void playVictory() override {
        utils.startCutscene();
        say(Text::T_CAMP_L1_2_VICTORY_FLAVOR1, 4);
        say(Text::T_CAMP_L1_2_VICTORY_FLAVOR2, 4);
        say(Text::T_SUBTITLE_PRAISE_2, 3);
        utils.endCutscene();
    }

    // The carrier is lost however it goes, sunk or taken.
    void loseWithTheCarrier() {
        if (!isDecided()) transitionToFail();
    }

    void checkForEnd() { failIfNoUnitsLeft({Units::N_MINE_LAND, Units::L_PLANE_SCOUT, Units::L_SHIP_BS}); }
};

}  // namespace

DEFINE_MAP(Map_L1_2)

}  // namespace missions
