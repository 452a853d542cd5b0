// The escort: take the airfield intact, and bring three engineers and two supply trucks onto it.
// The mission is lost with the airfield, with all the engineers, or with all the trucks.
#include <algorithm>
#include <array>
#include <vector>

#include "foundation/mission_framework.h"
#include "mechanisms/SingleAirfieldPlaneWaves.h"

namespace missions {
namespace {

// Objectives. An escort's progress is the number of its units that are not lost, delivered ones included.

namespace missionIds {
constexpr MissionId escortEngi{1};
constexpr MissionId escortSupply{2};
constexpr MissionId capAirfield{3};
constexpr MissionId destroyArty{4};
}  // namespace missionIds

constexpr MissionRow missions[] = {
    {missionIds::escortEngi, primary, Text::T_CAMP_L5_1_PRIMARY1, 0},
    {missionIds::escortSupply, primary, Text::T_CAMP_L5_1_PRIMARY2, 0},
    {missionIds::capAirfield, primary, Text::T_MISSION_CAP_AIRFIELD, 100},
    {missionIds::destroyArty, secondary, Text::T_CAMP_L5_1_SECONDARY1, 50},
};

constexpr int engisToKeep = 3;
constexpr int trucksToKeep = 2;
constexpr int xpPerDelivery = 50;
constexpr int artysToDestroy = 5;
constexpr int planeWaveRespawnInterval = 3;  // rounds

// The map's own units

constexpr UnitId northBridgeId{0};
constexpr UnitId southBridgeId{1};
constexpr UnitId crateId{2};
constexpr UnitId airfieldId{4};
constexpr UnitId playerTransporterId{14};

constexpr Tile airfieldPos{5, 8};
constexpr Tile besideTheAirfield[] = {{4, 8}, {6, 8}, {4, 9}, {5, 9}, {4, 7}, {5, 7}};
constexpr Tile playerTransporterPos{3, 31};

// The player's forces

constexpr SquadId engineerSquad{0};

constexpr Units arrivalsHeard[] = {Units::L_INFANTRY_ENGINEER, Units::L_TRUCK_TRANSPORT,
                                   Units::L_TRUCK_SUPPLY};

// The enemy's forces

namespace enemySquadIds {
constexpr SquadId northBridge{1}, northVillage{2}, centralVillage{3}, supplyCrate{4}, southBridge{5},
    airfield{6};
constexpr SquadId coastBunker{7}, mountainBunker{8}, city{9};
constexpr SquadId northVillageArty{10}, crateArty{11}, cityArty{12};
constexpr SquadId centralVillageMortar{13}, airfieldMortar{14};
constexpr SquadId planeWave{15};
}  // namespace enemySquadIds

// A squad gets its rows whenever it has run out of orders.
constexpr OrderRow standingOrders[] = {
    {enemySquadIds::northBridge, AiOrder::DEFEND, northBridgeId, 3},
    {enemySquadIds::northBridge, AiOrder::DEFEND, {10, 29}, 3},
    {enemySquadIds::northVillage, AiOrder::DEFEND, {13, 29}, 3},
    {enemySquadIds::centralVillage, AiOrder::DEFEND, {12, 19}, 3},
    {enemySquadIds::supplyCrate, AiOrder::DEFEND, crateId, 3},
    {enemySquadIds::supplyCrate, AiOrder::DEFEND, {11, 15}, 3},
    {enemySquadIds::southBridge, AiOrder::DEFEND, southBridgeId, 3},
    {enemySquadIds::southBridge, AiOrder::DEFEND, {9, 10}, 3},
    {enemySquadIds::airfield, AiOrder::DEFEND, airfieldId, 3},
    {enemySquadIds::airfield, AiOrder::DEFEND, airfieldPos, 3},
    {enemySquadIds::coastBunker, AiOrder::DEFEND, {4, 12}, 3},
    {enemySquadIds::mountainBunker, AiOrder::DEFEND, {2, 9}, 3},
    {enemySquadIds::city, AiOrder::DEFEND, {3, 3}, 3},
    {enemySquadIds::northVillageArty, AiOrder::DEFEND, {13, 30}, 6},
    {enemySquadIds::crateArty, AiOrder::DEFEND, {10, 14}, 6},
    {enemySquadIds::cityArty, AiOrder::DEFEND, {3, 3}, 6},
    {enemySquadIds::centralVillageMortar, AiOrder::DEFEND, {12, 19}, 4},
    {enemySquadIds::airfieldMortar, AiOrder::DEFEND, {6, 8}, 4},
};

constexpr Units artillery[] = {Units::X_ARTILLERY_HOWITZER, Units::X_ARTILLERY_MORTAR};

constexpr ShortSpawnRow planeWave1[] = {{Units::X_PLANE_LIGHT, {4, 7}}, {Units::X_PLANE_LIGHT, {4, 8}}};
constexpr ShortSpawnRow planeWave2[] = {{Units::X_PLANE_HEAVY, {4, 7}}, {Units::X_PLANE_LIGHT, {4, 8}}};
constexpr ShortSpawnRow planeWave3[] = {{Units::X_PLANE_BOMBER, {4, 7}}};
constexpr Tile waypointTable[] = {{9, 8}, {11, 15}, {12, 21}, {13, 28}, {9, 28}, {5, 22}, {3, 6}};

constexpr AirPatrolSetup airPatrol{
    .squad = enemySquadIds::planeWave,
    .groups = {planeWave1, planeWave2, planeWave3},
    .waypoints = waypointTable,
    .respawnInterval = planeWaveRespawnInterval,
};

class Map_L5_1 final : public CampaignMission {
public:
    explicit Map_L5_1(ScriptManager& game) : CampaignMission(game, {.objectives = missions}) {}

private:
    // For each engineer, the unit that carries it, or itself on foot; `noUnit` once it is lost.
    // Not a `StoredList`, whose loading would end at a lost one.
    std::array<Stored<UnitId>, engisToKeep> engiIds{{{*this, "engiIds_1", playerTransporterId},
                                                     {*this, "engiIds_2", playerTransporterId},
                                                     {*this, "engiIds_3", playerTransporterId}}};
    Stored<int> engisSaved{*this, "engisSaved", 0};
    Stored<int> trucksSaved{*this, "trucksSaved", 0};
    /// The guns counted for the artillery objective, so that none counts twice.
    StoredSet<UnitId> gunsLost{*this, "gunsLost"};
    SingleAirfieldPlaneWaves planeWaves{*this, airPatrol};

    // Start-up

    void setTriggers() override {
        host.addOnGameResumeTrigger(BY_NAME(loadValues));
        host.addOnUnitHasAttackedTrigger({anyPlayer}, BY_NAME(showAttackedWarning));
        // An engineer may be lost in whatever carries it, and an escorted unit may be taken, too.
        host.addOnUnitDestroyedTrigger({anyPlayer}, BY_NAME(onPlayerUnitLost));
        host.addOnUnitCapturedTrigger({AI_ID}, BY_NAME(onPlayerUnitCaptured));
        constexpr UnitFilter engineers{anyPlayer, Units::L_INFANTRY_ENGINEER};
        host.addOnUnitOccupiedTrigger(engineers, BY_NAME(onEngiEntersTransporter));
        host.addOnUnitUnloadedTrigger(engineers, BY_NAME(onEngiLeavesTransporter));

        host.addOnUnitHasAttackedTrigger({PLAYER_ID, Units::X_BUILDING_AIRFIELD}, BY_NAME(stopAttackingHint));
        host.addOnUnitDestroyedTrigger({anyPlayer, Units::X_BUILDING_AIRFIELD}, BY_NAME(transitionToFail));
        host.addOnUnitCapturedTrigger({PLAYER_ID, Units::X_BUILDING_AIRFIELD}, BY_NAME(onAirfieldCaptured));

        for (const Units kind : artillery) {
            host.addOnUnitHasAttackedTrigger({anyPlayer, kind}, BY_NAME(onArtyAttacked));
        }
        for (const Units kind : artillery) {
            host.addOnUnitDestroyedTrigger({AI_ID, kind}, BY_NAME(onArtyDestroyed));
            host.addOnUnitCapturedTrigger({PLAYER_ID, kind}, BY_NAME(onArtyCaptured),
                                          BY_NAME(onArtyDestroyed));
        }

        planeWaves.setTriggers();
        host.addOnAiCalculationTrigger(true, BY_NAME(addAiOrders));
    }

    void setUpBoard() override {
        host.gainGold(PLAYER_ID, 1500);
        // On the transporter's tile, so they start aboard.
        for (int engineer = 0; engineer < engisToKeep; ++engineer) {
            spawn(PLAYER_ID, Units::L_INFANTRY_ENGINEER, playerTransporterPos, engineerSquad);
        }
        host.disableGlobalAbilityButton(GlobalAbility::PARATROOPER);
        host.enableGlobalAbilityButton(GlobalAbility::PARATROOPER_NO_ENGI);
    }

    void addAiOrders(SquadId squad, const CurrentOrder&, const SquadOrders& orders) {
        if (needsNewOrders(squad, orders)) giveNewOrders(squad, standingOrders);
    }

    // Intro

    void playIntro() override {
        utils.startCutscene();
        say(Text::T_CAMP_L5_1_INTRO_FLAVOR1, 3);
        say(Text::T_CAMP_L5_1_INTRO_FLAVOR2, 3);
        presentPlace(Text::T_CAMP_L5_1_INTRO_FLAVOR3, airfieldPos, 6);

        host.displaySubtitle(Text::T_CAMP_L5_1_INTRO_FLAVOR4);
        utils.markUnit(airfieldPos, 2, 3);
        host.wait(3);
        utils.hideDialogue();

        presentPlace(Text::T_CAMP_L5_1_INTRO_FLAVOR5, {13, 29}, 6);
        presentPlace(Text::T_SUBTITLE_INTRO_END_1, {4, 30}, 3);
        utils.endCutscene();
    }

    void presentPlace(TextKey text, Tile tile, double seconds) {
        sayWhilePanning(text, tile, seconds);
        utils.antiRush();
    }

    void startTheMission() override {
        openMission(missionIds::escortEngi);
        openMission(missionIds::escortSupply);
        openMission(missionIds::capAirfield);
        utils.setMissionProgress(missionIds::escortEngi, engisToKeep, engisToKeep);
        utils.setMissionProgress(missionIds::escortSupply, trucksToKeep, trucksToKeep);
        utils.setMissionProgress(missionIds::destroyArty, 0, artysToDestroy);
    }

    // The engineers are followed through their carriers, since no event tells of lost cargo

    void onEngiEntersTransporter(Unit transporter, Unit engineer) {
        changeIdInEngiTable(transporter.getId(), engineer.getId());
    }

    void onEngiLeavesTransporter(Unit transporter, Unit engineer) {
        changeIdInEngiTable(engineer.getId(), transporter.getId());
    }

    void changeIdInEngiTable(UnitId newId, UnitId oldId) {
        const auto slot = std::ranges::find(engiIds, oldId, &Stored<UnitId>::get);
        if (slot != engiIds.end()) *slot = newId;
        for (const UnitId id : engiIds) print(id);
    }

    bool holdsEscortedEngineer(UnitId id) const {
        return std::ranges::count(engiIds, id, &Stored<UnitId>::get) > 0;
    }

    // Attacks on the escort, and its losses

    void showAttackedWarning(const Attack& attack) override {
        if (!attack.defender) return;
        const Units kind = attack.defender->getTemplateId();
        if (isOneOf(kind, {Units::L_TRUCK_SUPPLY, Units::L_BUILDING_AIRFIELD})) {
            warnOfAttackOn(kind, attack);
        } else if (holdsEscortedEngineer(attack.defender->getId())) {
            warnOfAttackOn(kind == Units::L_TRUCK_TRANSPORT ? kind : Units::L_INFANTRY_ENGINEER, attack);
        }
    }

    // A lost unit takes whatever is aboard it along, whoever's carrier it was, and an objective that is
    // closed counts no more losses. What the losses decide is decided here; the counter only tells of it.
    void onPlayerUnitLost(Unit unit) { loseEscortedUnits(unit, unit.getPlayerId() == PLAYER_ID); }

    void onPlayerUnitCaptured(Unit /*capturer*/, Unit unit) { loseEscortedUnits(unit, true); }

    void loseEscortedUnits(Unit unit, bool wasHis) {
        int trucks = unit.getTemplateId() == Units::L_TRUCK_SUPPLY && wasHis ? 1 : 0;
        int engineers = strikeOffEngineersIn(unit.getId());
        for (const Unit cargo : Utils::lostAboard(unit)) {
            if (cargo.getTemplateId() == Units::L_TRUCK_SUPPLY && cargo.getPlayerId() == PLAYER_ID) ++trucks;
            engineers += strikeOffEngineersIn(cargo.getId());
        }
        if (trucks > 0 && !isClosed(missionIds::escortSupply)) {
            utils.updateMissionProgress(missionIds::escortSupply, -trucks);
            settleEscort(trucksSaved, missionIds::escortSupply, BY_NAME(prepareSupplyMissionProgress));
        }
        if (engineers > 0 && !isClosed(missionIds::escortEngi)) {
            utils.updateMissionProgress(missionIds::escortEngi, -engineers);
            settleEscort(engisSaved, missionIds::escortEngi, BY_NAME(prepareEngiMissionProgress));
        }
    }

    int strikeOffEngineersIn(UnitId carrier) {
        int lost = 0;
        for (Stored<UnitId>& slot : engiIds) {
            if (slot.get() != carrier) continue;
            slot = noUnit;
            ++lost;
        }
        return lost;
    }

    bool noneIsUnderWay(int unitsSaved, MissionId escort) const { return unitsSaved >= progressOf(escort); }

    // Lost units need not be delivered, but at least one unit must be.
    void settleEscort(int unitsSaved, MissionId escort, Callback<> prepareCounter) {
        if (!noneIsUnderWay(unitsSaved, escort)) {
            host.runForPlayer(PLAYER_ID, prepareCounter);
        } else if (unitsSaved > 0) {
            completeEscort(escort);
        } else if (setOffDefeat()) {
            failMission(escort);
            transitionToFail();
        }
    }

    void prepareSupplyMissionProgress() { play(BY_NAME(showSupplyMissionProgress)); }

    void prepareEngiMissionProgress() { play(BY_NAME(showEngiMissionProgress)); }

    void showSupplyMissionProgress() {
        showEscortMissionProgress(missionIds::escortSupply, Text::T_CAMP_L5_1_PRIMARY2_COUNTER1);
    }

    void showEngiMissionProgress() {
        showEscortMissionProgress(missionIds::escortEngi, Text::T_CAMP_L5_1_PRIMARY1_COUNTER1);
    }

    // The escorted units still in play.
    void showEscortMissionProgress(MissionId escort, TextKey counter) {
        if (!isClosed(escort)) utils.showMissionProgress(progressOf(escort), counter);
    }

    // The artillery. Its losses count from the start; its first fight brings the briefing.

    void onArtyAttacked() {
        host.removeTrigger(BY_NAME(onArtyAttacked));
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareArtyMissionCutscene));
    }

    void prepareArtyMissionCutscene() { play(BY_NAME(showArtyMissionCutscene)); }

    void showArtyMissionCutscene() {
        utils.startCutscene();
        say(Text::T_CAMP_L5_1_SECONDARY1_FLAVOR1, 5);
        utils.endCutscene();
        openMissionWithPause(missionIds::destroyArty);
    }

    // A gun counts once, however the computer loses it, and though it take it back.
    void onArtyDestroyed(Unit gun) {
        if (gunsLost.contains(gun.getId())) return;
        gunsLost.add(gun.getId());
        utils.incrementMissionProgress(missionIds::destroyArty);
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareArtyMissionProgress));
    }

    void onArtyCaptured(Unit /*capturer*/, Unit gun) { onArtyDestroyed(gun); }

    void prepareArtyMissionProgress() {
        playCounter(BY_NAME(showArtyMissionProgress), missionIds::destroyArty, artysToDestroy);
    }

    void showArtyMissionProgress() {
        const int destroyed = progressOf(missionIds::destroyArty);
        if (destroyed < artysToDestroy) {
            utils.showMissionProgress(destroyed, Text::T_CAMP_L5_1_SECONDARY1_COUNTER);
        } else if (!isAccomplished(missionIds::destroyArty)) {
            host.removeTrigger(BY_NAME(onArtyDestroyed));
            accomplishMissionWithPause(missionIds::destroyArty);
        }
    }

    // The airfield. Nothing is delivered before its capture.

    void onAirfieldCaptured() {
        host.removeTrigger(BY_NAME(onAirfieldCaptured));
        planeWaves.stopWavesAndPatrol();
        for (const Units kind : arrivalsHeard) {
            utils.addOnEnterAreaTrigger(airfieldPos, 1, {PLAYER_ID, kind}, StopUnit::yes,
                                        BY_NAME(onAirfieldReached));
        }
        accomplishMission(missionIds::capAirfield);
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareAirfieldTakenCutscene));
        // Those who wait beside it have arrived.
        for (const Tile tile : besideTheAirfield) checkAirfieldTile(tile);
    }

    void prepareAirfieldTakenCutscene() { play(BY_NAME(showAirfieldTakenCutscene)); }

    void showAirfieldTakenCutscene() {
        utils.startCutscene();
        say(Text::T_SUBTITLE_PRAISE_1, 3);
        say(Text::T_CAMP_L5_1_PRIMARY3_FLAVOR1, 6);
        utils.endCutscene();
    }

    // The airfield is to be taken, not destroyed. Once the game is decided, nothing is pointed out any more.
    void stopAttackingHint(const Attack& attack) {
        if (!isDecided()) hintNotToAttack(Units::X_BUILDING_AIRFIELD, attack);
    }

    void checkAirfieldTile(Tile tile) {
        if (const auto unit = host.getUnitAt(tile)) {
            onAirfieldReached(tile, PLAYER_ID, unit->getTemplateId(), unit->getId());
        }
    }

    void onAirfieldReached(Tile /*tile*/, PlayerId /*owner*/, Units kind, UnitId unit) {
        if (kind == Units::L_TRUCK_SUPPLY) {
            customCounter(trucksSaved, unit, missionIds::escortSupply,
                          BY_NAME(prepareSupplyDeliveryProgress));
        } else if (kind == Units::L_INFANTRY_ENGINEER) {
            customCounter(engisSaved, unit, missionIds::escortEngi, BY_NAME(prepareEngiDeliveryProgress));
        } else if (kind == Units::L_TRUCK_TRANSPORT && holdsEscortedEngineer(unit)) {
            // Its engineers count only once they have stepped out.
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareEngineersAboardReminder));
        }
    }

    void prepareEngineersAboardReminder() { play(BY_NAME(showEngineersAboardReminder)); }

    void showEngineersAboardReminder() { say(Text::T_CAMP_L5_1_PRIMARY1_FLAVOR1, 3); }

    // Each delivery raises the escort's reward, and takes the unit out of harm's way. An escort that is
    // closed takes no more.
    void customCounter(Stored<int>& unitsSaved, UnitId unit, MissionId escort, Callback<> prepareDisplay) {
        if (isClosed(escort) || isDecided()) return;
        ++unitsSaved;
        host.setMissionXp(escort, xpPerDelivery * unitsSaved);
        host.removeUnitEx(unit, true);
        if (noneIsUnderWay(unitsSaved, escort)) {
            completeEscort(escort);
        } else {
            host.runForPlayer(PLAYER_ID, prepareDisplay);
        }
    }

    void prepareSupplyDeliveryProgress() { play(BY_NAME(showSupplyDeliveryProgress)); }

    void prepareEngiDeliveryProgress() { play(BY_NAME(showEngiDeliveryProgress)); }

    void showSupplyDeliveryProgress() {
        showDeliveryProgress(trucksSaved, missionIds::escortSupply, Text::T_CAMP_L5_1_PRIMARY2_COUNTER2);
    }

    void showEngiDeliveryProgress() {
        showDeliveryProgress(engisSaved, missionIds::escortEngi, Text::T_CAMP_L5_1_PRIMARY1_COUNTER2);
    }

    // Delivered, and still in play.
    void showDeliveryProgress(int unitsSaved, MissionId escort, TextKey counter) {
        if (!isClosed(escort)) utils.showMissionProgressTwoVar(unitsSaved, progressOf(escort), counter);
    }

    // Victory: both escorts. The second decides it, before anything can still lose the game.

    void completeEscort(MissionId escort) {
        const MissionId other =
            escort == missionIds::escortEngi ? missionIds::escortSupply : missionIds::escortEngi;
        const bool winsTheGame = isAccomplished(other);
        if (winsTheGame && !decideVictory()) return;
        accomplishMission(escort);
        if (winsTheGame) host.runForPlayer(PLAYER_ID, BY_NAME(prepareVictoryCutscene));
    }

    void prepareVictoryCutscene() { queueVictory(); }

    void playVictory() override {
        utils.startCutscene();
        say(Text::T_CAMP_L5_1_VICTORY_FLAVOR1, 4);
        say(Text::T_CAMP_L5_1_VICTORY_FLAVOR2, 5);
        utils.endCutscene();
    }

    void closeObjectives() override {
        utils.missionCheckerAccomplish(missionIds::escortEngi);
        utils.missionCheckerAccomplish(missionIds::escortSupply);
    }
};

}  // namespace

DEFINE_MAP(Map_L5_1)

}  // namespace missions
