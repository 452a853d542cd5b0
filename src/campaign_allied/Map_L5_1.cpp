// The escort: take the airfield intact, and bring three engineers and two supply trucks onto it.
// The mission is lost with the airfield, with all the engineers, or with all the trucks.
#include <algorithm>
#include <array>
#include <vector>

#include "foundation/mission_framework.h"
#include "mechanisms/Ledger.h"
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

// What an escorted engineer or truck may be lost in, or as.
constexpr Units carriersOfTheEscort[] = {Units::N_EMPLACEMENT_MG_NEST, Units::L_SHIP_RUBBERBOAT,
                                         Units::L_INFANTRY_ENGINEER, Units::L_TRUCK_TRANSPORT,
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
    Ledger ledger{*this};
    // For each engineer, the unit that carries it, or itself on foot; `noUnit` once it is lost.
    // Not a `StoredList`, whose loading would end at a lost one.
    std::array<Stored<UnitId>, engisToKeep> engiIds{{{*this, "engiIds_1", playerTransporterId},
                                                     {*this, "engiIds_2", playerTransporterId},
                                                     {*this, "engiIds_3", playerTransporterId}}};
    Stored<int> engisSaved{*this, "engisSaved", 0};
    Stored<int> trucksSaved{*this, "trucksSaved", 0};
    /// The engineers and the supply trucks that the player sets out with: the escort. A truck that he buys
    /// later is none of it.
    StoredSet<UnitId> escortedEngineers{*this, "escortedEngineers"};
    StoredSet<UnitId> escortedTrucks{*this, "escortedTrucks"};
    /// What carries escorted engineers, or is one, while it is the player's: lost, it takes them along;
    /// taken back, it brings them back.
    HoldCount engineerCarriers{ledger,
                               "engineerCarriers",
                               PLAYER_ID,
                               [this](Unit unit) { return carriesEscortedEngineers(unit); },
                               [this](Unit unit) { onEngineersTakenBack(unit); },
                               [this](Unit unit) { onEngineersLost(unit); }};
    HoldCount trucksHeld{ledger,
                         "trucksHeld",
                         PLAYER_ID,
                         [this](Unit unit) { return escortedTrucks.contains(unit.getId()); },
                         [this](Unit) { changeEscort(missionIds::escortSupply, 1); },
                         [this](Unit) { changeEscort(missionIds::escortSupply, -1); }};
    /// The guns that the computer has lost, each once, whether destroyed, taken, or with what carried it.
    LossCount gunsLost{ledger, "gunsLost", AI_ID,
                       [](Unit unit) { return contains(artillery, unit.getTemplateId()); },
                       [this](Unit) { onGunLost(); }};
    SingleAirfieldPlaneWaves planeWaves{*this, airPatrol};

    // Start-up

    void setTriggers() override {
        host.addOnGameResumeTrigger(BY_NAME(loadValues));
        ledger.setTriggers();
        host.addOnUnitHasAttackedTrigger({anyPlayer}, BY_NAME(showAttackedWarning));
        for (const Units kind : carriersOfTheEscort) {
            host.addOnUnitDestroyedTrigger({PLAYER_ID, kind}, BY_NAME(onPlayerUnitLost));
        }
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
        }

        planeWaves.setTriggers();
        host.addOnAiCalculationTrigger(true, BY_NAME(addAiOrders));
    }

    void setUpBoard() override {
        host.gainGold(PLAYER_ID, 1500);
        // On the transporter's tile, so they start aboard.
        UnitId firstSpawned = noUnit;
        for (int engineer = 0; engineer < engisToKeep; ++engineer) {
            const UnitId id =
                spawn(PLAYER_ID, Units::L_INFANTRY_ENGINEER, playerTransporterPos, engineerSquad);
            if (firstSpawned == noUnit) firstSpawned = id;
            escortedEngineers.add(id);
        }
        // The trucks to escort stand on the map; its own units have lower ids than any that comes later.
        for (int id = 0; id < firstSpawned.value; ++id) {
            const auto unit = host.getUnitById(UnitId{id});
            if (unit && unit->getPlayerId() == PLAYER_ID && unit->getTemplateId() == Units::L_TRUCK_SUPPLY) {
                escortedTrucks.add(unit->getId());
            }
        }
        trucksHeld.takeStock(escortedTrucks.get());
        engineerCarriers.takeStock(std::vector{playerTransporterId});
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
        if (slot != engiIds.end()) {
            *slot = newId;
            engineerCarriers.takeStock(std::vector{newId});
        }
        for (const UnitId id : engiIds) print(id);
    }

    bool holdsEscortedEngineer(UnitId id) const {
        return std::ranges::count(engiIds, id, &Stored<UnitId>::get) > 0;
    }

    /// The escorted engineers that the unit is, or has aboard at any depth.
    int escortedEngineersIn(Unit unit) const {
        std::vector<Unit> aboard = Utils::lostAboard(unit);
        aboard.push_back(unit);
        return static_cast<int>(std::ranges::count_if(
            aboard, [this](Unit each) { return escortedEngineers.contains(each.getId()); }));
    }

    bool carriesEscortedEngineers(Unit unit) const {
        return holdsEscortedEngineer(unit.getId()) || escortedEngineersIn(unit) > 0;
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

    // The ledger hears every road by which the escort is lost, and by which it comes back.
    void onPlayerUnitLost() {}

    // A lost carrier takes the engineers aboard along.
    void onEngineersLost(Unit carrier) {
        int lost = 0;
        for (Stored<UnitId>& slot : engiIds) {
            if (slot.get() != carrier.getId()) continue;
            slot = noUnit;
            ++lost;
        }
        if (lost > 0) changeEscort(missionIds::escortEngi, -lost);
    }

    // Taken back, the engineers aboard are under way again, in the slots of those that were lost.
    void onEngineersTakenBack(Unit carrier) {
        const int aboard = escortedEngineersIn(carrier);
        int back = 0;
        for (Stored<UnitId>& slot : engiIds) {
            if (back == aboard) break;
            if (slot.get() != noUnit) continue;
            slot = carrier.getId();
            ++back;
        }
        if (back > 0) changeEscort(missionIds::escortEngi, back);
    }

    // An objective that is closed counts no more. What a loss decides is decided here; the counter only
    // tells of it.
    void changeEscort(MissionId escort, int change) {
        if (isClosed(escort) || isDecided()) return;
        utils.updateMissionProgress(escort, change);
        if (change > 0) return;
        if (escort == missionIds::escortSupply) {
            settleEscort(trucksSaved, escort, BY_NAME(prepareSupplyMissionProgress));
        } else {
            settleEscort(engisSaved, escort, BY_NAME(prepareEngiMissionProgress));
        }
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
            utils.holdPopupApart();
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
        if (openMission(missionIds::destroyArty)) utils.holdPopupApart();
    }

    void prepareArtyMissionCutscene() { play(BY_NAME(showArtyMissionCutscene)); }

    void showArtyMissionCutscene() {
        utils.startCutscene();
        say(Text::T_CAMP_L5_1_SECONDARY1_FLAVOR1, 5);
        utils.endCutscene();
    }

    // The ledger hears every road by which a gun is lost.
    void onArtyDestroyed() {}

    // The fifth gun closes the objective; further losses are no longer told of, nor any once the game is
    // decided.
    void onGunLost() {
        if (isClosed(missionIds::destroyArty) || isDecided()) return;
        utils.incrementMissionProgress(missionIds::destroyArty);
        if (progressOf(missionIds::destroyArty) < artysToDestroy) {
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareArtyMissionProgress));
            return;
        }
        host.removeTrigger(BY_NAME(onArtyDestroyed));
        accomplishMission(missionIds::destroyArty);
        utils.holdPopupApart();
    }

    void prepareArtyMissionProgress() { play(BY_NAME(showArtyMissionProgress)); }

    // Once the game is decided, nothing is left to do.
    void showArtyMissionProgress() {
        if (!isClosed(missionIds::destroyArty) && !isDecided()) {
            utils.showMissionProgress(progressOf(missionIds::destroyArty),
                                      Text::T_CAMP_L5_1_SECONDARY1_COUNTER);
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
        // Those of the player's who wait beside it have arrived.
        for (const Tile tile : besideTheAirfield) checkAirfieldTile(tile);
        utils.holdPopupApart();
    }

    void prepareAirfieldTakenCutscene() { play(BY_NAME(showAirfieldTakenCutscene)); }

    void showAirfieldTakenCutscene() {
        utils.startCutscene();
        say(Text::T_SUBTITLE_PRAISE_1, 3);
        say(Text::T_CAMP_L5_1_PRIMARY3_FLAVOR1, 6);
        utils.endCutscene();
    }

    // The airfield is to be taken, not destroyed. The hint waits for the human's turn and for what is on
    // screen, so that the defeat that an attack may set off drops it.
    void stopAttackingHint(const Attack& attack) { hintLaterNotToAttack(Units::X_BUILDING_AIRFIELD, attack); }

    void checkAirfieldTile(Tile tile) {
        const auto unit = host.getUnitAt(tile);
        if (unit && unit->getPlayerId() == PLAYER_ID) deliver(unit->getTemplateId(), unit->getId());
    }

    void onAirfieldReached(Tile /*tile*/, PlayerId /*owner*/, Units kind, UnitId unit) {
        if (deliver(kind, unit)) utils.holdPopupApart();
    }

    // Returns whether the delivery closed its escort.
    bool deliver(Units kind, UnitId unit) {
        if (kind == Units::L_TRUCK_SUPPLY && trucksHeld.holds(unit)) {
            return customCounter(trucksSaved, unit, missionIds::escortSupply,
                                 BY_NAME(prepareSupplyDeliveryProgress));
        }
        if (kind == Units::L_INFANTRY_ENGINEER) {
            return customCounter(engisSaved, unit, missionIds::escortEngi,
                                 BY_NAME(prepareEngiDeliveryProgress));
        }
        if (kind == Units::L_TRUCK_TRANSPORT && holdsEscortedEngineer(unit)) {
            // Its engineers count only once they have stepped out.
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareEngineersAboardReminder));
        }
        return false;
    }

    void prepareEngineersAboardReminder() { play(BY_NAME(showEngineersAboardReminder)); }

    void showEngineersAboardReminder() { say(Text::T_CAMP_L5_1_PRIMARY1_FLAVOR1, 3); }

    // Each delivery raises the escort's reward, and takes the unit out of harm's way. An escort that is
    // closed takes no more. Returns whether it closed the escort.
    bool customCounter(Stored<int>& unitsSaved, UnitId unit, MissionId escort, Callback<> prepareDisplay) {
        if (isClosed(escort) || isDecided()) return false;
        ++unitsSaved;
        host.setMissionXp(escort, xpPerDelivery * unitsSaved);
        host.removeUnitEx(unit, true);
        if (!noneIsUnderWay(unitsSaved, escort)) {
            host.runForPlayer(PLAYER_ID, prepareDisplay);
            return false;
        }
        completeEscort(escort);
        return true;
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
