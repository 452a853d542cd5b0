// Win back the outpost, man the island's emplacements, and sink the carrier that lies off the island.
// The mission is lost with the outpost, or with the last emplacement on the island.
#include "foundation/mission_framework.h"
#include "mechanisms/Ledger.h"

namespace missions {
namespace {

// Objectives

namespace missionIds {
constexpr MissionId recaptureOutpost{1};
constexpr MissionId recaptureIsland{2};
constexpr MissionId destroyAC{3};
constexpr MissionId recaptureBunkers{4};
constexpr MissionId destroyBS{5};
}  // namespace missionIds

constexpr MissionRow missions[] = {
    {missionIds::recaptureOutpost, primary, Text::T_MISSION_CAP_OUTPOST, 100},
    {missionIds::recaptureIsland, primary, Text::T_CAMP_X1_3_PRIMARY2, 150},
    {missionIds::destroyAC, primary, Text::T_CAMP_X1_3_PRIMARY3, 125},
    {missionIds::recaptureBunkers, secondary, Text::T_CAMP_X1_3_SECONDARY1, 100},
    {missionIds::destroyBS, secondary, Text::T_CAMP_X1_3_SECONDARY2, 75},
};

constexpr int islandBunkersToMan = 3;
constexpr int mainlandBunkersToMan = 5;
constexpr int battleshipsToSink = 2;

// The map's own units

constexpr UnitId ACId{3};
constexpr UnitId depotId{7};
constexpr UnitId northernBSId{4}, southernBSId{0};
constexpr UnitId engineerId{22};
constexpr UnitId bridgeId{12};
constexpr UnitId fixedArtillery[] = {{44}};
constexpr UnitId ambushers[] = {{51}, {64}};

constexpr UnitFilter islandBunkers[] = {
    {anyPlayer, Units::X_ARTILLERY_COAST_SW, {16}},
    {anyPlayer, Units::N_EMPLACEMENT_BUNKERTOWER, {13}},
    {anyPlayer, Units::N_EMPLACEMENT_BUNKER, {8}},
};

constexpr Units emplacements[] = {Units::N_EMPLACEMENT_BUNKER, Units::N_EMPLACEMENT_BUNKERTOWER,
                                  Units::X_ARTILLERY_COAST_SE, Units::X_ARTILLERY_COAST_SW};

// Places

constexpr Tile outpost{21, 29};
constexpr Tile southernVillage{24, 10};
constexpr Tile island{10, 15};
constexpr Tile anchorage{4, 5};
constexpr Tile northernBSStation{4, 20}, southernBSStation{13, 5};

// The approach to the island is watched along a row and a column.
constexpr TileArea approachLines[] = {{{1, 25}, {18, 25}}, {{19, 1}, {19, 25}}};
constexpr TileArea islandDropZone{{0, 0}, {25, 19}};

constexpr Tile bridgehead{17, 23};
constexpr TileArea bridgeheadDropZone{{16, 22}, {18, 24}};
constexpr TileArea farBankDropZone{{14, 18}, {15, 18}};

// The enemy's forces

namespace enemySquadIds {
constexpr SquadId firstEncounter{1}, southernVillageDefenders1{2}, southernVillageDefenders2{3}, lonelyAA{4};
constexpr SquadId outpostDefenders{5}, northernVillageDefenders{6}, northernDefenders{7};
constexpr SquadId centralArtillery{8}, islandDefender{9};
constexpr SquadId easternArtillerybunker{10}, easternVillageArtilleryBunker{11}, easternVillageBunker{12};
constexpr SquadId northernBS{13}, southernBS{14};
constexpr SquadId easternRoadDefenders{15}, plane{16}, outpostGuard{17}, ac{18};
constexpr SquadId firstLandingCraft{19};  // each further one takes the next
}  // namespace enemySquadIds

constexpr OrderRow openingOrders[] = {
    {enemySquadIds::firstEncounter, AiOrder::DEFEND, {29, 17}, 2},
    {enemySquadIds::southernVillageDefenders1, AiOrder::DEFEND, {27, 11}, 2},
    {enemySquadIds::southernVillageDefenders2, AiOrder::DEFEND, {23, 12}, 2},
    {enemySquadIds::lonelyAA, AiOrder::DEFEND, {21, 17}, 5},
    {enemySquadIds::outpostDefenders, AiOrder::DEFEND, {20, 26}, 2},
    {enemySquadIds::northernVillageDefenders, AiOrder::DEFEND, {12, 29}, 2},
    {enemySquadIds::northernDefenders, AiOrder::DEFEND, {6, 30}, 2},
    {enemySquadIds::centralArtillery, AiOrder::DEFEND, {14, 19}, 6},
    {enemySquadIds::islandDefender, AiOrder::DEFEND, {10, 16}, 3},
    {enemySquadIds::easternArtillerybunker, AiOrder::DEFEND, {32, 14}, 6},
    {enemySquadIds::easternVillageArtilleryBunker, AiOrder::DEFEND, {25, 7}, 3},
    {enemySquadIds::easternVillageBunker, AiOrder::DEFEND, {21, 8}, 3},
    {enemySquadIds::northernBS, AiOrder::DEFEND, northernBSStation, 9},
    {enemySquadIds::southernBS, AiOrder::DEFEND, southernBSStation, 9},
    {enemySquadIds::easternRoadDefenders, AiOrder::DEFEND, {22, 20}, 2},
    {enemySquadIds::outpostGuard, AiOrder::DEFEND, outpost, 3},
    {enemySquadIds::ac, AiOrder::DEFEND, anchorage, 3},
};

constexpr Units landingCargo[] = {Units::L_INFANTRY_AT, Units::L_TANK_LIGHT, Units::L_INFANTRY_MG};
constexpr Tile landingTiles[] = {{9, 10}, {6, 15}};

class Map_X1_3 final : public CampaignMission {
public:
    explicit Map_X1_3(ScriptManager& game)
        : CampaignMission(game, {.objectives = missions,
                                 .templateToProtect = Units::X_BUILDING_HQ,
                                 .templateToTake = Units::X_BUILDING_HQ}) {}

private:
    Stored<int> remainingIslandBunkers{*this, "remainingIslandBunkers", islandBunkersToMan};
    Stored<int> remainingBunkers{*this, "remainingBunkers", mainlandBunkersToMan};
    Stored<bool> bridgeDestroyTrigger{*this, "bridgeDestroyTrigger", false};
    Stored<SquadId> lctSquad{*this, "lctSquad", enemySquadIds::firstLandingCraft};
    Stored<bool> islandShown{*this, "islandShown", false};
    Handover<Tile> bunkerTile{*this, "bunkerX", "bunkerY"};
    Handover<Tile> battleshipTile{*this, "BSX", "BSY"};
    Handover<Tile> defenderTile{*this, "defenderUnitX", "defenderUnitY"};
    Handover<Tile> attackerTile{*this, "attackerUnitX", "attackerUnitY"};
    Handover<Tile> islandReturnTile{*this, "islandReturnX", "islandReturnY"};
    // Whether the island's capture brought the battleships' briefing with it.
    Stored<bool> battleshipsToShow{*this, "battleshipsToShow", false};
    Ledger ledger{*this};
    // A crew lost where it sits, by any road, has left its emplacement.
    LossCount crewsLost{ledger, "crewsLost", PLAYER_ID, [this](Unit crew) { return isCounted(crew); },
                        [this](Unit crew) { crewLost(crew); }};
    // And a unit taken over where it sits mans its emplacement for the player from then on.
    HoldCount crewsTaken{ledger, "crewsTaken", PLAYER_ID, [](Unit unit) { return isInAnEmplacement(unit); },
                         [this](Unit crew) { crewTaken(crew); }};
    // A battleship sunk or otherwise gone from the enemy counts once.
    LossCount battleshipsLost{
        ledger, "battleshipsLost", AI_ID,
        [](Unit ship) { return ship.getId() == northernBSId || ship.getId() == southernBSId; },
        [this](Unit) { countBattleshipLost(); }};

    // Start-up

    void setTriggers() override {
        host.addOnUnitHasAttackedTrigger({AI_ID, Units::X_BUILDING_HQ}, BY_NAME(showAttackedWarning));
        host.addOnUnitHasAttackedTrigger({PLAYER_ID, Units::X_BUILDING_HQ}, BY_NAME(stopAttackingHint));
        for (const Units kind : emplacements) {
            host.addOnUnitHasAttackedTrigger({PLAYER_ID, kind}, BY_NAME(stopAttackingBunkerHint));
        }
        host.addOnUnitDestroyedTrigger({anyPlayer, Units::X_BUILDING_HQ}, BY_NAME(transitionToFail));
        host.addOnUnitCapturedTrigger({anyPlayer, Units::X_BUILDING_HQ}, BY_NAME(outpostCaptured));

        for (const UnitFilter& bunker : islandBunkers) {
            host.addOnUnitDestroyedTrigger(bunker, BY_NAME(islandBunkerDestroyed));
        }
        for (const TileArea line : approachLines) {
            watchTiles(line, {PLAYER_ID}, StopUnit::yes, BY_NAME(nearIsland));
        }
        host.addOnDropUnitTrigger(GlobalAbility::PARATROOPER, PLAYER_ID, BY_NAME(onParatrooperDropped));

        host.addOnTurnStartTrigger({AI_ID}, BY_NAME(onEnemyTurnStart));
        host.addOnTurnStartTrigger({.player = AI_ID, .round = 1}, BY_NAME(spawnAcPlane));
        host.addOnSquadDestroyedTrigger(enemySquadIds::plane, BY_NAME(acPlaneDestroyed));

        host.addOnUnitDestroyedTrigger({AI_ID, Units::L_SHIP_AC, ACId}, BY_NAME(ACDestroyed));
        host.addOnUnitHasAttackedTrigger({AI_ID, Units::L_SHIP_BS}, BY_NAME(BShasAttacked));
        host.addOnUnitHasAttackedTrigger({PLAYER_ID, Units::L_SHIP_BS}, BY_NAME(BSwasAttacked));
        for (const UnitId battleship : {northernBSId, southernBSId}) {
            host.addOnUnitDestroyedTrigger({AI_ID, Units::L_SHIP_BS, battleship}, BY_NAME(BSdestroyed));
        }

        host.addOnUnitOccupiedTrigger({anyPlayer}, BY_NAME(unitEnterdTransporter));
        host.addOnUnitUnloadedTrigger({anyPlayer}, BY_NAME(unitLeftTransporter));
        for (const Units kind : emplacements) {
            host.addOnUnitDestroyedTrigger({anyPlayer, kind}, BY_NAME(bunkerDestroyed));
            host.addOnBunkerClearedTrigger({anyPlayer, kind}, BY_NAME(bunkerBurntOut));
        }

        utils.addOnEnterAreaTrigger(bridgehead, 1, {PLAYER_ID}, StopUnit::yes, BY_NAME(destroyBridge));
        host.addOnUnitCreatedTrigger(PLAYER_ID, anyTemplate, BY_NAME(onUnitCreated));
        ledger.setTriggers();
    }

    void setUpBoard() override {
        giveOrders(openingOrders);
        utils.camouflageSquad(ambushers);
        host.gainGold(PLAYER_ID, 1000);
        utils.setIsAttackable(ACId, false);
        utils.setIsAttackable(depotId, false);
    }

    // Intro

    void playIntro() override {
        utils.startCutscene();
        startPanTo(southernVillage, 5, 0.5);
        host.displaySubtitle(Text::T_CAMP_X1_3_INTRO_FLAVOR1);
        host.wait(7);
        panTo(outpost, 5);
        utils.hideDialogue();

        liftFog(outpost, 1);
        host.showMarkerAt(outpost);
        host.displaySubtitle(Text::T_CAMP_X1_3_INTRO_FLAVOR2);
        host.wait(5);
        host.hideMarkerAt(outpost);
        restoreFog(outpost, 1);
        utils.hideDialogue();

        host.displaySubtitle(Text::T_CAMP_X1_3_INTRO_FLAVOR3);
        startPanTo({30, 27}, 3);
        host.wait(3);
        utils.hideDialogue();
        utils.endCutscene();
    }

    void startTheMission() override {
        openMission(missionIds::recaptureOutpost);
        openMission(missionIds::recaptureBunkers);
        utils.setMissionProgress(missionIds::recaptureBunkers, 0, mainlandBunkersToMan);
        utils.setMissionProgress(missionIds::recaptureIsland, 0, islandBunkersToMan);
        utils.setMissionProgress(missionIds::destroyBS, 0, battleshipsToSink);
        host.addOnUnitSelectedTrigger({AI_ID}, BY_NAME(showParameters));
    }

    // The outpost

    void outpostCaptured() {
        host.removeTrigger(BY_NAME(outpostCaptured));
        utils.setIsAttackable(depotId, true);
        accomplishInPlay({missionIds::recaptureOutpost});
        play(BY_NAME(outpostCapturedCutscene));
    }

    void outpostCapturedCutscene() {
        utils.startCutscene();
        say(Text::T_CAMP_X1_3_PRIMARY1_FLAVOUR1, 3);
        if (!isNotStarted(missionIds::recaptureIsland)) {
            utils.endCutscene();
            return;
        }
        startPanTo(island, 3, 0.5);
        say(Text::T_CAMP_X1_3_PRIMARY1_FLAVOUR2, 3);
        islandCutscene({21, 28});
    }

    // The island is shown once: after the outpost, or to the first unit that comes near it.

    void onParatrooperDropped(Tile /*target*/, Tile landing) {
        if (islandDropZone.contains(landing)) nearIsland(landing);
    }

    void nearIsland(Tile tile) {
        if (islandShown) return;
        islandReturnTile = tile;
        play(BY_NAME(playNearIslandCutscene));
    }

    void playNearIslandCutscene() {
        if (islandShown) return;
        utils.startCutscene();
        panTo(island, 5, 0.5);
        islandCutscene(islandReturnTile);
    }

    // Ends the cutscene that its caller has started.
    void islandCutscene(Tile returnTo) {
        liftFog(island, 3);
        host.displaySubtitle(Text::T_CAMP_X1_3_PRIMARY1_FLAVOUR3);
        host.wait(5);
        restoreFog(island, 3);
        utils.hideDialogue();
        startPanTo(returnTo, 5);
        say(Text::T_CAMP_X1_3_PRIMARY1_FLAVOUR4, 3);
        utils.endCutscene();

        islandShown = true;
        openMissionWithPause(missionIds::recaptureIsland);
        host.removeTrigger(BY_NAME(nearIsland));
        host.removeTrigger(BY_NAME(onParatrooperDropped));
    }

    // Manning the emplacements. Only the player's units count, and they count from the start. Each crew
    // counts from its entry until it leaves, or is burnt out or lost with its emplacement.

    static bool isOnTheIsland(UnitId id) {
        return std::ranges::count(islandBunkers, id, &UnitFilter::unitId) > 0;
    }
    static bool isOnTheIsland(Unit bunker) { return isOnTheIsland(bunker.getId()); }

    static bool isEmplacement(Unit unit) { return contains(emplacements, unit.getTemplateId()); }

    static bool isInAnEmplacement(Unit unit) {
        const auto emplacement = unit.getTransporterUnit();
        return emplacement && isEmplacement(*emplacement);
    }

    // Whether a crew is counted, and in which emplacement it sits, is stored under its id.
    static std::string crewKey(Unit crew) { return "crew" + toText(crew.getId()); }
    static std::string crewPlaceKey(Unit crew) { return "crewIn" + toText(crew.getId()); }

    bool isCounted(Unit crew) const { return host.getValue(crewKey(crew)) > 0; }

    void setCounted(Unit crew, bool counted) { host.storeValue(crewKey(crew), counted ? 1 : 0); }

    void unitEnterdTransporter(Unit transporter, Unit unit) {
        if (unit.getPlayerId() == PLAYER_ID && isEmplacement(transporter)) countIn(unit, transporter);
    }

    void crewTaken(Unit crew) {
        if (const auto emplacement = crew.getTransporterUnit()) countIn(crew, *emplacement);
    }

    void countIn(Unit crew, Unit emplacement) {
        if (isCounted(crew)) return;
        setCounted(crew, true);
        host.storeValue(crewPlaceKey(crew), toNumber(emplacement.getId()));
        adjustUnitsInBunker(emplacement, +1);
    }

    // A crew lost where it sits, destroyed or burnt out, leaves its emplacement standing, to be manned again,
    // as one that walks out does. One lost with its emplacement is counted off as the emplacement's loss
    // says, whichever of the two the game reports first.
    void crewLost(Unit crew) {
        setCounted(crew, false);
        const UnitId place{static_cast<int>(host.getValue(crewPlaceKey(crew)))};
        if (const auto emplacement = host.getUnitById(place)) {
            adjustUnitsInBunker(*emplacement, -1);
        } else if (isOnTheIsland(place)) {
            utils.decrementMissionProgress(missionIds::recaptureIsland);
        } else if (place != noUnit) {
            countLostWithItsEmplacement(1);
        }
    }

    void unitLeftTransporter(Unit transporter, Unit unit) {
        if (!isEmplacement(transporter) || !isCounted(unit)) return;
        setCounted(unit, false);
        adjustUnitsInBunker(transporter, -1);
    }

    // A crew that is burnt out leaves its emplacement as surely as one that walks out.
    void bunkerBurntOut(Unit /*flamethrower*/, Unit bunker) {
        for (int crew = crewsLostWith(bunker); crew > 0; --crew) adjustUnitsInBunker(bunker, -1);
    }

    int crewsLostWith(Unit bunker) {
        int lost = 0;
        for (const Unit crew : Utils::lostAboard(bunker)) {
            if (!isCounted(crew)) continue;
            setCounted(crew, false);
            ++lost;
        }
        return lost;
    }

    void adjustUnitsInBunker(Unit transporter, int step) {
        if (isOnTheIsland(transporter)) {
            countOnTheIsland(step);
        } else {
            countOnTheMainland(step);
        }
    }

    // Emplacements are to be burnt out and manned, not shot to pieces. The hint waits for what is on screen.
    void stopAttackingBunkerHint(const Attack& attack) {
        const Units weapon = attack.attacker.getTemplateId();
        if (weapon == Units::X_INFANTRY_FLAME || contains(emplacements, weapon)) return;
        if (!attack.defender || !host.getUnitAt(attack.defender->getTile())) return;
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareStopAttackingBunkerHint));
    }

    void prepareStopAttackingBunkerHint() { play(BY_NAME(showStopAttackingBunkerHint)); }

    void showStopAttackingBunkerHint() {
        utils.disablePlayerInteraction();
        say(Text::T_CAMP_X1_3_SECONDARY1_FLAVOR1, 2);
        utils.enablePlayerInteraction();
    }

    // The outpost is to be taken, not destroyed.
    void stopAttackingHint(const Attack& attack) { hintLaterNotToAttack(Units::X_BUILDING_HQ, attack); }

    // The mainland's emplacements must stay manned: a crew that leaves can open the objective again. Neither
    // change gives input back under what else is on screen.

    void countOnTheMainland(int step) {
        constexpr MissionId objective = missionIds::recaptureBunkers;
        utils.updateMissionProgress(objective, step);
        if (progressOf(objective) < remainingBunkers) {
            if (step < 0 && !isInProgress(objective)) reopenMission(objective);
            play(BY_NAME(recaptureBunkerProgressPopup));
        } else if (step > 0 && !isAccomplished(objective)) {
            accomplishInPlay({objective});
        }
    }

    void reopenMission(MissionId id) {
        if (!utils.mayChangeObjective(IN_PROGRESS)) return;
        utils.showStatus(id, IN_PROGRESS);
    }

    void bunkerDestroyed(Unit bunker) {
        if (!isOnTheIsland(bunker)) countLostWithItsEmplacement(crewsLostWith(bunker));
    }

    // A destroyed emplacement takes its crews off the count, and leaves the objective as it stands.
    void countLostWithItsEmplacement(int crews) {
        if (crews == 0) return;
        for (int crew = crews; crew > 0; --crew) utils.decrementMissionProgress(missionIds::recaptureBunkers);
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareRecaptureBunkerProgressPopup));
    }

    void prepareRecaptureBunkerProgressPopup() { play(BY_NAME(recaptureBunkerProgressPopup)); }

    void recaptureBunkerProgressPopup() {
        utils.disablePlayerInteraction();
        host.preparePopupText();
        host.addPopupTextParameter("occupiedBunkers", progressOf(missionIds::recaptureBunkers));
        host.addPopupTextParameter("remainingBunkers", remainingBunkers);
        say(Text::T_CAMP_X1_3_SECONDARY1_COUNTER, 2);
        utils.enablePlayerInteraction();
    }

    // The island is taken for good once every emplacement that still stands on it is manned: by the crew that
    // completes it, or by the loss of the last one left empty.

    bool isIslandManned() const {
        return progressOf(missionIds::recaptureIsland) >=
               host.getMaxMissionProgress(missionIds::recaptureIsland);
    }

    void countOnTheIsland(int step) {
        if (isAccomplished(missionIds::recaptureIsland)) return;
        utils.updateMissionProgress(missionIds::recaptureIsland, step);
        if (step > 0 && isIslandManned()) {
            takeTheIsland();
        } else {
            play(BY_NAME(islandRecaptureProgressPopup));
        }
    }

    void islandRecaptureProgressPopup() {
        utils.disablePlayerInteraction();
        host.preparePopupText();
        host.addPopupTextParameter("mannedBunkers", progressOf(missionIds::recaptureIsland));
        host.addPopupTextParameter("remainingIslandBunkers", remainingIslandBunkers);
        say(Text::T_CAMP_X1_3_PRIMARY2_COUNTER, 3);
        utils.enablePlayerInteraction();
    }

    void islandBunkerDestroyed(Unit bunker) {
        constexpr MissionId objective = missionIds::recaptureIsland;
        bunkerTile = bunker.getTile();
        --remainingIslandBunkers;
        host.setMaxMissionProgress(objective, host.getMaxMissionProgress(objective) - 1);
        for (int crew = crewsLostWith(bunker); crew > 0; --crew) utils.decrementMissionProgress(objective);
        if (remainingIslandBunkers <= 0) {
            loseTheIsland();
            return;
        }
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareislandBunkerDestroyedCutscene));
        if (!isAccomplished(objective) && isIslandManned()) takeTheIsland();
    }

    // The mission is lost with the island, and the island objective fails, also after it was taken.
    void loseTheIsland() {
        if (!setOffDefeat()) return;
        failMissionWithPause(missionIds::recaptureIsland);
        transitionToFail();
    }

    void prepareislandBunkerDestroyedCutscene() { play(BY_NAME(islandBunkerDestroyedCutscene)); }

    void islandBunkerDestroyedCutscene() {
        utils.startCutscene();
        panTo(bunkerTile, 1, 1);
        say(Text::T_CAMP_X1_3_PRIMARY2_FLAVOR5, 5);
        say(Text::T_CAMP_X1_3_PRIMARY2_FLAVOR6, 3);
        utils.endCutscene();
    }

    // With the island the carrier can be fought at once, and its objective and the battleships' are open;
    // the cutscene that tells of them only shows.
    void takeTheIsland() {
        utils.setIsAttackable(ACId, true);
        battleshipsToShow = isNotStarted(missionIds::destroyBS);
        openMission(missionIds::destroyAC);
        openMission(missionIds::destroyBS);
        play(BY_NAME(islandRecapturedCutscene));
        accomplishInPlay({missionIds::recaptureIsland});
    }

    void islandRecapturedCutscene() {
        utils.startCutscene();
        say(Text::T_CAMP_X1_3_PRIMARY2_FLAVOR1, 3);
        if (host.getUnitById(ACId)) exposeTheCarrier();
        if (battleshipsToShow && !areBothBattleshipsLost()) showBothBattleships();
        panTo({11, 15}, 2);
        utils.endCutscene();
    }

    void exposeTheCarrier() {
        startPanTo(anchorage, 1, 1);
        liftFog(anchorage, 2);
        host.showMarkerAt(anchorage);
        host.displaySubtitle(Text::T_CAMP_X1_3_PRIMARY2_FLAVOR2);
        host.wait(5);
        host.hideMarkerAt(anchorage);
        restoreFog(anchorage, 2);
        utils.hideDialogue();
    }

    void showBothBattleships() {
        panTo({8, 13}, 2, 0.3);
        liftFog(northernBSStation, 2);
        liftFog(southernBSStation, 2);
        host.showMarkerAt(northernBSStation);
        host.showMarkerAt(southernBSStation);
        say(Text::T_CAMP_X1_3_PRIMARY2_FLAVOR3, 5);
        host.displaySubtitle(Text::T_CAMP_X1_3_PRIMARY2_FLAVOR4);
        host.wait(5);
        host.removeAllMarkers();
        restoreFog(northernBSStation, 2);
        restoreFog(southernBSStation, 2);
        utils.hideDialogue();
    }

    // The enemy's turn: a landing craft once the island is taken, and a plane in the round after each loss

    void onEnemyTurnStart() {
        freeze(fixedArtillery);
        if (isAccomplished(missionIds::recaptureIsland)) sendLandingCraft();
    }

    void sendLandingCraft() {
        const Units cargo = drawFrom(landingCargo);
        const Tile landing = drawFrom(landingTiles);
        const SquadId squad = lctSquad;
        ++lctSquad;
        host.spawnUnitWithTransporter(AI_ID, Units::L_SHIP_LCT, cargo, {6, 8}, squad);
        order(squad, AiOrder::MOVE, landing, 1, {FLAG_MOVE_TO_COAST_AND_UNLOAD});
        order(squad, AiOrder::DEFEND, {10, 16}, 2);
    }

    void spawnAcPlane() {
        host.removeTrigger(BY_NAME(spawnAcPlane));
        host.spawnUnit(AI_ID, Units::L_PLANE_LIGHT, {5, 7}, enemySquadIds::plane);
        const Tile target = isAccomplished(missionIds::recaptureOutpost) ? outpost : southernVillage;
        order(enemySquadIds::plane, AiOrder::ATTACK, target, 3, {FLAG_KILL_ALL_AT_WAY});
        order(enemySquadIds::plane, AiOrder::DEFEND, target, 5);
    }

    void acPlaneDestroyed() { host.addOnTurnStartTrigger(turnIn(1, AI_ID), BY_NAME(spawnAcPlane)); }

    // The bridge is blown when the first ground unit comes near it, on foot or by parachute.

    void onUnitCreated(Unit unit) {
        const Tile tile = unit.getTile();
        if (!bridgeDestroyTrigger && (bridgeheadDropZone.contains(tile) || farBankDropZone.contains(tile))) {
            destroyBridge(tile, PLAYER_ID, unit.getTemplateId());
        }
    }

    void destroyBridge(Tile, PlayerId, Units kind) {
        if (isPlane(kind)) return;
        host.removeTrigger(BY_NAME(destroyBridge));
        bridgeDestroyTrigger = true;
        if (host.getUnitById(engineerId)) host.runForPlayer(PLAYER_ID, BY_NAME(prepareDestroyBridgeCutscene));
    }

    void prepareDestroyBridgeCutscene() { play(BY_NAME(destroyBridgeCutscene)); }

    void destroyBridgeCutscene() {
        host.wait(0.5);
        utils.startCutscene();
        panTo({16, 20}, 1);
        liftFog({16, 20}, 1);
        host.detonateBridge(engineerId, bridgeId);
        host.displaySubtitle(Text::T_CAMP_X1_3_INTRO_FLAVOR5);
        host.wait(3);
        restoreFog({16, 20}, 1);
        panTo(bridgehead, 1);
        utils.hideDialogue();
        utils.endCutscene();
    }

    // The battleships. The first fight with one, whoever begins it, brings the briefing.

    // An area attack has no defender: a battleship that it hit stands in, or else the attacker.
    static Tile targetTileOf(const Attack& attack) {
        if (attack.defender) return attack.defender->getTile();
        for (const Unit unit : attack.unitsHit) {
            if (unit.getTemplateId() == Units::L_SHIP_BS) return unit.getTile();
        }
        return attack.attacker.getTile();
    }

    void stopWatchingBattleships() {
        host.removeTrigger(BY_NAME(BShasAttacked));
        host.removeTrigger(BY_NAME(BSwasAttacked));
    }

    void BShasAttacked(const Attack& attack) {
        stopWatchingBattleships();
        battleshipTile = attack.attacker.getTile();
        defenderTile = targetTileOf(attack);
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareBShasAttackedCutscene));
    }

    void prepareBShasAttackedCutscene() { play(BY_NAME(BShasAttackedCutscene)); }

    void BShasAttackedCutscene() {
        utils.startCutscene();
        panTo(battleshipTile, 1);
        liftFog(battleshipTile, 2);
        host.showMarkerAt(battleshipTile);
        host.displaySubtitle(Text::T_CAMP_X1_3_SECONDARY2_FLAVOR1);
        host.wait(3);
        sendAfterTheBattleships(Text::T_CAMP_X1_3_SECONDARY2_FLAVOR2);
        endBattleshipCutscene(defenderTile, 2);
    }

    void BSwasAttacked(const Attack& attack) {
        stopWatchingBattleships();
        battleshipTile = targetTileOf(attack);
        attackerTile = attack.attacker.getTile();
        play(BY_NAME(BSwasAttackedCutscene));
    }

    void BSwasAttackedCutscene() {
        utils.startCutscene();
        host.displaySubtitle(Text::T_CAMP_X1_3_SECONDARY2_FLAVOR3);
        panTo(battleshipTile, 1, 1);
        liftFog(battleshipTile, 2);
        host.wait(3);
        host.showMarkerAt(battleshipTile);
        sendAfterTheBattleships(Text::T_CAMP_X1_3_SECONDARY2_FLAVOR4);
        endBattleshipCutscene(attackerTile, 1);
    }

    // Both may have gone down before the fight is shown, also once the victory has stopped the count.
    bool areBothBattleshipsLost() const { return battleshipsLost.lostSoFar() >= battleshipsToSink; }

    void sendAfterTheBattleships(TextKey text) {
        if (areBothBattleshipsLost()) return;
        host.displaySubtitle(text);
        host.wait(3);
    }

    void endBattleshipCutscene(Tile returnTo, double panSeconds) {
        host.hideMarkerAt(battleshipTile);
        restoreFog(battleshipTile, 2);
        panTo(returnTo, panSeconds);
        utils.hideDialogue();
        utils.endCutscene();
        openMissionWithPause(missionIds::destroyBS);
    }

    void BSdestroyed(Unit battleship) { battleshipsLost.heard(battleship); }

    // The second battleship closes the objective at its loss; the counter only shows the first.
    void countBattleshipLost() {
        utils.incrementMissionProgress(missionIds::destroyBS);
        if (progressOf(missionIds::destroyBS) >= battleshipsToSink) {
            accomplishInPlay({missionIds::destroyBS});
            return;
        }
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareBSprogressPopup));
    }

    void prepareBSprogressPopup() { play(BY_NAME(BSprogressPopup)); }

    void BSprogressPopup() {
        if (isAccomplished(missionIds::destroyBS)) return;
        utils.showMissionProgress(progressOf(missionIds::destroyBS), Text::T_CAMP_X1_3_SECONDARY2_COUNTER);
    }

    // Victory. Sinking the carrier wins, even with the outpost still in the enemy's hands. A ship is never
    // taken over: sinking is its one road.

    void ACDestroyed() {
        host.removeTrigger(BY_NAME(ACDestroyed));
        if (!decideVictory()) return;
        accomplishInPlay({missionIds::destroyAC});
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareAcMissionDone));
    }

    // The victory comes after what was queued before the carrier sank.
    void prepareAcMissionDone() { startVictoryCutscene(); }

    void playVictory() override {
        utils.startCutscene();
        host.displaySubtitle(Text::T_CAMP_X1_3_VICTORY_FLAVOR1);
        showBattleshipFleeing(northernBSId, Text::T_CAMP_X1_3_VICTORY_FLAVOR2, {0, 12});
        showBattleshipFleeing(southernBSId, Text::T_CAMP_X1_3_VICTORY_FLAVOR3, {11, 0});
        startPanTo({12, 15}, 2);
        say(Text::T_CAMP_X1_3_VICTORY_FLAVOR4, 3);
        utils.endCutscene();
    }

    void showBattleshipFleeing(UnitId id, TextKey text, Tile openSea) {
        const auto battleship = host.getUnitById(id);
        if (!battleship) return;
        const Tile station = battleship->getTile();
        panTo(station, 1, 1);
        liftFog(station, 3);
        host.displaySubtitle(text);
        host.moveUnitEx(id, openSea, Wait::no);
        host.wait(1);
        restoreFog(station, 3);
    }
};

}  // namespace

DEFINE_MAP(Map_X1_3)

}  // namespace missions
