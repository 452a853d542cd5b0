// Hold two towns against waves from the north and the south, and keep the bridge between them down.
// The mission is lost with the depot or the tank factory.
#include <algorithm>

#include "foundation/mission_framework.h"
#include "mechanisms/Ledger.h"
#include "mechanisms/WaveDefence.h"

namespace missions {
namespace {

// Objectives

namespace missionIds {
constexpr MissionId defeatAttackers{1};
constexpr MissionId keepDepot{2};
constexpr MissionId keepFactory{3};
constexpr MissionId bridgeDown{4};  // its progress is the number of machine guns in the engineer's escort
}  // namespace missionIds

constexpr MissionRow missions[] = {
    {missionIds::defeatAttackers, primary, Text::T_CAMP_X3_3_PRIMARY1, 100},
    {missionIds::keepDepot, primary, Text::T_CAMP_X3_3_PRIMARY2, 100},
    {missionIds::keepFactory, primary, Text::T_CAMP_X3_3_PRIMARY3, 50},
    {missionIds::bridgeDown, secondary, Text::T_CAMP_X3_3_SECONDARY1, 50},
};

// Written by hand, not summed from the wave tables. startTheMission passes it as the upper bound
// of the defeatAttackers progress, so a change to the tables or to the round lists does not carry
// over to it.
constexpr int maxAttackers = 55;

// The map's own units

constexpr UnitId bridgeId{0};
[[maybe_unused]] constexpr UnitId factoryId{1}, airfieldId{2}, depotId{3};

namespace pCutsceneUnits {
constexpr UnitId firstBlood{35}, attackedMg{6}, secondBlood{36};
}

namespace eCutsceneUnits {
constexpr UnitId attackerMgN{23}, attackerTankN{25}, movingMgN{24}, attackerAtN{26};
constexpr UnitId attackerTankS{29}, attackerMgS{30}, movingMgS{31};
}  // namespace eCutsceneUnits

// The player's forces, with the tiles that they drive to

constexpr SquadId playerSquad{0};
// All five units of the intro are spawned on this one tile, so one has to be driven off before the
// next appears. None of the destinations may be this tile.
constexpr Tile arrivalTile{15, 14};
// The order of the rows matters: the destination columns run 12, 12, 13, 13, 14, from the farthest
// to the nearest, so that an early arrival does not stand in the way of a later one.
constexpr ShortSpawnRow playerIntroUnits[] = {
    {Units::X_INFANTRY_MG, {12, 13}},    {Units::X_TANK_MEDIUM, {12, 14}}, {Units::X_TRUCK_MG, {13, 14}},
    {Units::X_INFANTRY_FLAME, {13, 13}}, {Units::X_TRUCK_AA, {14, 14}},
};

// The enemy's waves

namespace enemySquadIds {
// The squads from 1 to 15 are waves: the odd ones northern, the even ones southern.
constexpr SquadId wave1N{1}, wave1S{2}, wave2N{3}, wave2S{4}, wave8N{15};
// These numbers must stay above wave8N. isFlankWave tells the flank waves by their range, and a
// squad that fell into it would be sent to a town by checkForOrders.
constexpr SquadId bridgeRepair{16}, repairDef{17}, waveC{18}, repairAa{19};
}  // namespace enemySquadIds

// The direction picks the orders in addWaveOrder. For centre, spawnWave also remembers one unit of
// the wave.
enum class Direction { north, south, centre };

constexpr Tile northernTown{12, 23};
constexpr Tile northernDetour{9, 19};
constexpr Tile southernTown{11, 7};

constexpr int southernWaveRounds[] = {0, 1, 2, 5, 7, 8, 9, 10, 12};
constexpr int northernWaveRounds[] = {0, 1, 3, 5, 6, 8, 9, 11, 12};
// Must be the last round in both lists above. onEnemyTurnStart removes its own trigger in this
// round, so a later entry in either list would bring no wave.
constexpr int lastWaveRound = 12;
constexpr int centreWaveInterval = 2;  // rounds
// Inclusive: a next wave that falls in round 14 still comes, one that falls in round 15 ends the
// series.
constexpr int lastCentreWaveRound = 14;

constexpr WaveChoice enemyWavesN = {
    Wave{{Units::L_INFANTRY_MG, {0, 26}},
         {Units::L_INFANTRY_MG, {0, 27}},
         {Units::L_INFANTRY_AT, {0, 25}},
         {Units::L_PLANE_LIGHT, {0, 24}}},
    Wave{{Units::L_TRUCK_MG, {0, 26}},
         {Units::L_TRUCK_AA, {0, 27}},
         {Units::L_INFANTRY_MORTAR, {0, 25}},
         {Units::L_PLANE_LIGHT, {0, 24}}},
    Wave{
        {Units::L_TANK_LIGHT, {0, 27}},
        {Units::L_INFANTRY_MG, {0, 25}},
        {Units::L_INFANTRY_SNIPER, {0, 26}},
    },
    Wave{{Units::L_INFANTRY_MG, {1, 26}}, {Units::L_INFANTRY_AT, {0, 27}}, {Units::L_TANK_MEDIUM, {0, 25}}},
};

constexpr WaveChoice enemyWavesS = {
    Wave{{Units::L_INFANTRY_MG, {0, 3}},
         {Units::L_TANK_LIGHT, {0, 1}},
         {Units::L_TRUCK_AA, {0, 2}},
         {Units::L_PLANE_LIGHT, {0, 4}}},
    Wave{{Units::L_TANK_MEDIUM, {0, 2}},
         {Units::L_INFANTRY_AT, {0, 3}},
         {Units::L_PLANE_LIGHT, {0, 4}},
         {Units::L_PLANE_HEAVY, {0, 1}}},
    Wave{{Units::L_TANK_MEDIUM, {0, 1}},
         {Units::L_TRUCK_AA, {0, 3}},
         {Units::L_INFANTRY_AT, {0, 2}},
         {Units::L_PLANE_LIGHT, {0, 4}}},
    Wave{{Units::L_TANK_LIGHT, {0, 3}}, {Units::L_TANK_DESTROYER, {0, 1}}, {Units::L_PLANE_HEAVY, {0, 2}}},
};

constexpr WaveChoice enemyWavesC = {
    Wave{{Units::L_TANK_LIGHT, {0, 18}}, {Units::L_INFANTRY_MG, {0, 17}}},
    Wave{{Units::L_INFANTRY_MORTAR, {0, 18}}, {Units::L_INFANTRY_FLAME, {0, 17}}},
    Wave{{Units::L_TRUCK_MG, {0, 18}}, {Units::L_INFANTRY_AT, {0, 17}}},
    Wave{{Units::L_TANK_DESTROYER, {0, 18}}, {Units::L_INFANTRY_SNIPER, {0, 17}}},
};

constexpr WaveDefenceSetup waveDefence{
    .defeatAttackers = missionIds::defeatAttackers,
    .counterText = Text::T_CAMP_X3_3_PRIMARY_COUNTER,
    .almostDone = {{{Text::T_CAMP_X3_3_PRIMARY1_FLAVOR1, 3}, {Text::T_CAMP_X3_3_PRIMARY1_FLAVOR2, 4}}},
};

// The enemy's engineers

constexpr int firstEngineerRound = 2;
// Inclusive, and tested when a replacement is due, not when the engineer is lost. An engineer due
// in round 12 still comes; one due in round 13 does not, and since he alone could lead to another,
// the chain stops there.
constexpr int lastEngineerRound = 12;
constexpr int engineerInterval = 2;  // rounds

// The engineer is stopped here by an enter-tile trigger, and aiRepairBridge looks for him on this
// tile. The smoke, the lifted fog and the crew of the nest use it too.
constexpr Tile repairTile{3, 15};
// The engineer's move order names this tile, not repairTile. It is the trigger on repairTile that
// halts him for the work.
constexpr Tile bridgehead{4, 14};
constexpr Tile nestTile{4, 16};
constexpr Tile bridgeDefSpawn[] = {{0, 19}, {0, 17}};
// Taken from the spawn table, so a third tile there would raise both the escort and the progress
// of bridgeDown to three.
constexpr int escortSize = std::size(bridgeDefSpawn);
constexpr int rowPastTheBridge = 12;  // a centre wave this far south no longer turns back

// The depot and the factory are kept only while they are the player's, however he loses one.
bool isKept(Unit unit) {
    // The airfield is left out on purpose of the rule: an attack on it brings a warning, but its
    // loss does not lead to the defeat from here.
    return unit.getTemplateId() == Units::X_BUILDING_HQ ||
           unit.getTemplateId() == Units::N_BUILDING_TANKFACTORY;
}

// The escort's progress counts its machine guns, not its mortar.
bool isEscortGun(Unit unit) {
    // The squad has to be tested as well as the kind, because the flank and centre waves bring
    // machine guns of their own. The mortar must be excluded by name, since spawnMortar puts it
    // into this same squad.
    return unit.getSquadId() == enemySquadIds::repairDef && unit.getTemplateId() != Units::L_INFANTRY_MORTAR;
}

// Triggers drive the mission. onEnemyTurnStart sends the flank waves and, in round 2, the first
// engineer. From there two chains run by re-registering themselves: a lost engineer brings a
// replacement, and a finished bridge starts the centre waves. Losses arrive through the LossCount
// members, which also hear units that were captured or lost aboard, so several handlers can be
// reached by two routes and must bear a second call.
class Map_X3_3 final : public CampaignMission {
public:
    explicit Map_X3_3(ScriptManager& game) : CampaignMission(game, {.objectives = missions}) {}

private:
    // Has to be declared before the LossCount members. Members are initialised in the order of
    // their declaration, and those take a reference to the ledger in their constructors.
    Ledger ledger{*this};
    // All waves of a direction join one squad.
    Stored<SquadId> nextSquadN{*this, "nextSquadN", enemySquadIds::wave2N};
    // Squad 4 is even, and its northern counterpart, squad 3, is odd. checkForOrders relies on
    // that parity to send an idle squad back to its own side.
    Stored<SquadId> nextSquadS{*this, "nextSquadS", enemySquadIds::wave2S};
    // Compared with zero alone: the first engineer comes with two machine guns, the later ones
    // with the mortar and the truck as well.
    Stored<int> destroyedEngineers{*this, "destroyedEngineers", 0};
    // noUnit means that no mortar is out. spawnNewEngineer reads it that way, so a mortar that
    // outlives its engineer is kept and not doubled.
    Stored<UnitId> mortarId{*this, "mortarId", noUnit};
    Stored<UnitId> aaId{*this, "aaId", noUnit};
    // Hears of losses through countLoss in onEnemyLost, and learns from endSchedule in round 12
    // that no further flank waves are coming.
    WaveDefence defence{*this, waveDefence, [this] { return decideVictory(); },
                        [this] { startVictoryCutscene(); }};
    // Written when an engineer is spawned, and read by the escort's order and by the two ways in
    // which he leaves once the bridge is whole. The crew that replaces him in the nest is not
    // entered here.
    Handover<UnitId> bridgeRepairId{*this, "bridgeRepairId"};
    // The unit whose position stands for the whole centre wave when the player captures the
    // bridge.
    Handover<UnitId> waveUnitC{*this, "waveUnitC"};
    /// While an engineer is on his way or at work, every engineer of the enemy's that he loses counts.
    Stored<bool> isRepairWatched{*this, "isRepairWatched", false};
    /// A centre wave is on the map, until its last unit is lost.
    Stored<bool> isCentreWaveOut{*this, "isCentreWaveOut", false};

    /// The depot and the factory are kept only while they are the player's.
    LossCount keptBuildingsLost{ledger, "keptBuildingsLost", PLAYER_ID, isKept,
                                [this](Unit) { transitionToFail(); }};
    /// The machine guns of the engineer's escort, each once, however they go.
    LossCount escortLost{ledger, "escortLost", AI_ID, isEscortGun, [this](Unit) { countEscortLoss(); }};
    // The filter takes in any engineer of the computer's, the crew of the nest too. Which losses
    // bring a replacement is settled in onEngineerLost by isRepairWatched.
    LossCount engineersLost{ledger, "engineersLost", AI_ID,
                            [](Unit unit) { return unit.getTemplateId() == Units::L_INFANTRY_ENGINEER; },
                            [this](Unit) { onEngineerLost(); }};
    /// Every loss of the computer's: the count knows its attackers, and the cover its mortar and truck.
    LossCount enemyLosses{ledger, "enemyLosses", AI_ID, [](Unit) { return true; },
                          [this](Unit unit) { onEnemyLost(unit); }};

    // Start-up

    void setTriggers() override {
        host.addOnGameResumeTrigger(BY_NAME(loadValues));
        host.addOnTurnStartTrigger({.player = PLAYER_ID, .round = 1}, BY_NAME(startSecondaryIntroCutscene));
        host.addOnUnitHasAttackedTrigger({AI_ID, Units::X_BUILDING_HQ}, BY_NAME(showAttackedWarning1));
        host.addOnUnitHasAttackedTrigger({AI_ID, Units::N_BUILDING_TANKFACTORY},
                                         BY_NAME(showAttackedWarning2));
        host.addOnUnitHasAttackedTrigger({AI_ID, Units::X_BUILDING_AIRFIELD}, BY_NAME(showAttackedWarning3));

        // Registered for both sides, because the player can repair the bridge as well. The handler
        // asks who the repairer was.
        host.addOnBridgeRepairTrigger({anyPlayer}, BY_NAME(onAiRepairedBridge));
        host.addOnUnitCapturedTrigger({.player = PLAYER_ID, .unitId = bridgeId},
                                      BY_NAME(onPlayerCapturedBridge));

        // A destroyed building reaches transitionToFail by this route and by keptBuildingsLost, so
        // a change to the defeat has to hold for both.
        host.addOnUnitDestroyedTrigger({PLAYER_ID, Units::X_BUILDING_HQ}, BY_NAME(transitionToFail));
        host.addOnUnitDestroyedTrigger({PLAYER_ID, Units::N_BUILDING_TANKFACTORY}, BY_NAME(transitionToFail));

        host.addOnTurnStartTrigger({AI_ID}, BY_NAME(onEnemyTurnStart));
        host.addOnUnitDestroyedTrigger({AI_ID}, BY_NAME(onEnemyDestroyed));
        host.addOnAiCalculationTrigger(true, BY_NAME(checkForOrders));
        ledger.setTriggers();
    }

    void setUpBoard() override {
        // The bridge begins the mission down. The centre waves are registered only after a repair,
        // so none is due before then.
        host.setInstantDestroyed(bridgeId, true);
        host.gainGold(PLAYER_ID, 1000);
    }

    // Intro

    void playIntro() override {
        utils.startCutscene();
        // The player's five units are created in this scene, not merely shown. Without it he would
        // start the mission lacking them.
        showTheArrival();
        showTheAttackInTheNorth();
        showTheAttackInTheSouth();
        utils.endCutscene();
    }

    void showTheArrival() {
        host.displaySubtitle(Text::T_CAMP_X3_3_INTRO_FLAVOR1);
        for (const auto& [kind, destination] : playerIntroUnits) {
            host.moveUnitEx(spawn(PLAYER_ID, kind, arrivalTile, playerSquad), destination);
            host.wait(0.5);
        }
        utils.hideDialogue();
    }

    void showTheAttackInTheNorth() {
        host.displaySubtitle(Text::T_CAMP_X3_3_INTRO_FLAVOR2);
        panTo({8, 25}, 4);
        moveAndAttack(eCutsceneUnits::attackerMgN, pCutsceneUnits::firstBlood, {8, 24});
        moveAndAttack(eCutsceneUnits::attackerTankN, pCutsceneUnits::firstBlood, {8, 26});
        panTo({8, 21}, 2);
        host.moveUnitEx(eCutsceneUnits::movingMgN, {7, 22});
        moveAndAttack(eCutsceneUnits::attackerAtN, pCutsceneUnits::attackedMg, {6, 20});
        utils.hideDialogue();
    }

    void showTheAttackInTheSouth() {
        sayWhilePanning(Text::T_CAMP_X3_3_INTRO_FLAVOR3, {6, 5}, 6);

        host.displaySubtitle(Text::T_CAMP_X3_3_INTRO_FLAVOR4);
        moveAndAttack(eCutsceneUnits::attackerTankS, pCutsceneUnits::secondBlood, {6, 6});
        moveAndAttack(eCutsceneUnits::attackerMgS, pCutsceneUnits::secondBlood, {6, 5});
        host.moveUnitEx(eCutsceneUnits::movingMgS, {5, 3});
        utils.hideDialogue();
    }

    // The tile is where the attacker drives to and strikes from, not where he starts. The waits
    // let the move and the attack be seen one after the other.
    void moveAndAttack(UnitId attacker, UnitId defender, Tile from) {
        host.moveUnitEx(attacker, from);
        host.wait(0.5);
        host.attackUnitEx(attacker, defender);
        host.wait(0.5);
    }

    // The attackers on the map at start are counted in as they stand when the intro is over, beside any
    // wave that has come meanwhile.
    void startTheMission() override {
        advanceOn(enemySquadIds::wave1N, northernTown);
        advanceOn(enemySquadIds::wave1S, southernTown);
        openMission(missionIds::defeatAttackers);
        // fillUpTheEscort reads this progress as the number of machine guns alive. Zero makes the
        // first engineer's escort spawn in full.
        utils.setMissionProgress(missionIds::bridgeDown, 0, -1);
        int attackersAtStart = 0;
        for (const SquadId squad : {enemySquadIds::wave1N, enemySquadIds::wave1S}) {
            for (const Unit attacker : host.getSquadUnits(squad)) {
                defence.enlist(attacker.getId());
                ++attackersAtStart;
            }
        }
        // The units of the two starting squads are added by hand, which relies on enlist not
        // raising attackersLeft() itself. With attackersLeft() at 4 and 7 units in the squads, the
        // progress starts at 11.
        utils.setMissionProgress(missionIds::defeatAttackers, defence.attackersLeft() + attackersAtStart,
                                 maxAttackers);
    }

    void startSecondaryIntroCutscene() {
        host.removeTrigger(BY_NAME(startSecondaryIntroCutscene));
        play(BY_NAME(showSecondaryIntroCutscene));
    }

    void showSecondaryIntroCutscene() {
        utils.startCutscene();
        say(Text::T_CAMP_X3_3_INTRO_FLAVOR5, 4);
        say(Text::T_CAMP_X3_3_INTRO_FLAVOR6, 4);
        utils.endCutscene();

        // The two objectives open here, in the player's first round, but the loss of either
        // building counts from the start, because its triggers do not ask whether the objective is
        // open.
        openMissionsWithPause({missionIds::keepDepot, missionIds::keepFactory});
    }

    // The waves

    void onEnemyTurnStart(PlayerId /*player*/, int /*turn*/, int round) {
        // The lists are independent of each other: round 2 brings a southern wave, round 3 a
        // northern one, round 5 both and round 4 none.
        if (contains(southernWaveRounds, round)) spawnWave(nextSquadS, Direction::south, enemyWavesS);
        if (contains(northernWaveRounds, round)) spawnWave(nextSquadN, Direction::north, enemyWavesN);

        // The objective can have failed before round 2 if the player has repaired the bridge
        // himself. Then there is nothing left for an engineer to do, and neither he nor the
        // cutscene comes.
        if (round == firstEngineerRound && !isFailed(missionIds::bridgeDown)) {
            spawnNewEngineer();
            host.runForPlayer(PLAYER_ID, BY_NAME(prepareBridgeCutscene));
        } else if (round == lastWaveRound) {
            // Both steps must follow the spawning above, since round 12 is in both lists and its
            // waves still belong to the schedule.
            host.removeTrigger(BY_NAME(onEnemyTurnStart));
            defence.endSchedule();
        }
    }

    void spawnWave(SquadId squad, Direction from, const WaveChoice& waves) {
        const std::vector<Unit> wave = defence.spawnWave(squad, waves);
        // back() needs a wave with at least one unit; the rows of enemyWavesC have two each.
        if (from == Direction::centre) waveUnitC = wave.back().getId();
        print(defence.attackersLeft());
        addWaveOrder(squad, from);
    }

    // The orders are given in the sequence in which they are to be carried out, with the town
    // last. A northern wave that draws 1 goes by {9, 19} to {12, 23}; one that draws 0 goes
    // straight there. A centre wave heads for the southern town, but first tries to take the
    // bridge back if the player owns it.
    void addWaveOrder(SquadId squad, Direction from) {
        if (from == Direction::north && host.random(0, 1) == 1) advanceOn(squad, northernDetour);
        if (from == Direction::centre && isOwnedBy(bridgeId, PLAYER_ID)) {
            order(squad, AiOrder::ATTACK, bridgeId, 3, {FLAG_CAPTURE});
        }
        advanceOn(squad, from == Direction::north ? northernTown : southernTown);
    }

    void advanceOn(SquadId squad, Tile tile) {
        order(squad, AiOrder::ATTACK, tile, 3, {FLAG_KILL_ALL_AT_WAY});
    }

    // Has to be asked before the parity of a squad means anything: waveC is 18 and would otherwise
    // pass for a southern wave.
    static bool isFlankWave(SquadId squad) {
        return isBetween(squad, enemySquadIds::wave1N, enemySquadIds::wave8N);
    }

    // The computer's losses are heard by the ledger.
    void onEnemyDestroyed() {}

    void onEnemyLost(Unit unit) {
        // The id is compared here because a mortar can be lost without being destroyed. If the
        // destroy trigger came first, the id is already noUnit and this does nothing.
        if (unit.getId() == mortarId.get()) mortarDestroyed();
        if (unit.getId() == aaId.get()) aaDestroyed();
        // The flag must be tested first. isWipedOut is true for an empty squad, so without it any
        // enemy loss before the first centre wave would look like the end of one.
        if (isCentreWaveOut && isWipedOut(enemySquadIds::waveC)) centerWaveDestroyed();
        defence.countLoss(unit);
    }

    // A unit burnt out in its emplacement stays aboard, lost all the same.
    bool isWipedOut(SquadId squad) const {
        const auto units = host.getSquadUnits(squad);
        // all_of is true for an empty range, which is wanted here: a wave whose units have all
        // left the squad is gone. Units still listed count as gone once the ledger has them as
        // lost.
        return std::ranges::all_of(units, [this](Unit unit) { return enemyLosses.hasLost(unit.getId()); });
    }

    void countEscortLoss() {
        // Once the objective is closed, its progress is left as it stands, though the escort may
        // go on losing guns.
        if (!isClosed(missionIds::bridgeDown)) utils.decrementMissionProgress(missionIds::bridgeDown);
    }

    void checkForOrders(SquadId squad) {
        // Fresh orders are for idle squads only; without this, the same orders would pile up on a
        // squad that is still busy.
        if (host.getSquadOrderCount(squad) != 0) return;
        print(squad, " has no orders!");
        if (isFlankWave(squad)) {
            addWaveOrder(squad, squad.value % 2 == 1 ? Direction::north : Direction::south);
        }
        if (squad == enemySquadIds::bridgeRepair) bridgeRepairOrder();
        if (squad == enemySquadIds::repairDef) bridgeDefOrder();
        if (squad == enemySquadIds::waveC) addWaveOrder(squad, Direction::centre);
    }

    // The engineers. Each one killed is replaced, and the later ones come with more cover.

    void spawnNewEngineer() {
        // The first engineer is spawned directly by onEnemyTurnStart, the later ones by this
        // trigger. It is removed before the round is tested, so that it is gone even when no
        // engineer follows.
        host.removeTrigger(BY_NAME(spawnNewEngineer));
        if (host.getCurrentRound() > lastEngineerRound) return;

        constexpr UnitFilter engineer{AI_ID, Units::L_INFANTRY_ENGINEER};
        bridgeRepairId = spawn(AI_ID, Units::L_INFANTRY_ENGINEER, {0, 17}, enemySquadIds::bridgeRepair);
        // The squad is shared by successive engineers, so whatever was ordered for the last one is
        // cleared before the new one gets his move.
        host.removeAllOrders(enemySquadIds::bridgeRepair);
        bridgeRepairOrder();
        host.addOnEnterTileTrigger(repairTile, engineer, StopUnit::yes, BY_NAME(startRepairing));
        host.addOnUnitDestroyedTrigger(engineer, BY_NAME(onEngineerDestroyed));
        // From here on the loss of an engineer brings the next; onEngineerLost and endTheRepair
        // switch this off again.
        isRepairWatched = true;

        fillUpTheEscort();
        if (destroyedEngineers == 0) return;
        if (mortarId.get() == noUnit) spawnMortar();
        if (aaId.get() == noUnit) spawnAaTruck();
    }

    void bridgeRepairOrder() { order(enemySquadIds::bridgeRepair, AiOrder::MOVE, bridgehead, 1); }

    void bridgeDefOrder() { order(enemySquadIds::repairDef, AiOrder::DEFEND, {2, 14}, 3); }

    void fillUpTheEscort() {
        // The progress serves as the count of guns alive. With one left, position 0 is skipped and
        // a single gun is spawned at {0, 17}; with none left, both tiles are used. The tile
        // depends on the count, not on which gun has fallen.
        const int alive = progressOf(missionIds::bridgeDown);
        for (int position = 0; position < escortSize; ++position) {
            if (position < alive) continue;
            escortLost.enlist(
                spawn(AI_ID, Units::L_INFANTRY_MG, bridgeDefSpawn[position], enemySquadIds::repairDef));
        }
        host.setMissionProgress(missionIds::bridgeDown, escortSize);
        host.removeAllOrders(enemySquadIds::repairDef);
        // Needs bridgeRepairId to name the new engineer already, which is why spawnNewEngineer
        // sets it before it calls this method.
        order(enemySquadIds::repairDef, AiOrder::DEFEND, bridgeRepairId.get(), 1);
        order(enemySquadIds::repairDef, AiOrder::DEFEND, bridgehead, 1);
    }

    void prepareBridgeCutscene() { play(BY_NAME(startBridgeCutscene)); }

    void startBridgeCutscene() {
        utils.startCutscene();
        sayWhilePanning(Text::T_CAMP_X3_3_SECONDARY1_FLAVOR1, repairTile, 4);

        host.displaySubtitle(Text::T_CAMP_X3_3_SECONDARY1_FLAVOR2);
        // Must be matched by restoreFog with the same tile and radius, or the player would keep
        // the view.
        liftFog(repairTile, 2);
        host.wait(4);
        restoreFog(repairTile, 2);
        utils.hideDialogue();

        sayWhilePanning(Text::T_CAMP_X3_3_SECONDARY1_FLAVOR3, {12, 6}, 5);
        utils.endCutscene();
        openMissionWithPause(missionIds::bridgeDown);
    }

    void startRepairing() {
        host.removeTrigger(BY_NAME(startRepairing));
        // Reaching the tile does not repair anything yet. The work is done at the start of the
        // enemy's turns and is repeated until the bridge is whole or the engineer is lost.
        host.addOnTurnStartTrigger({AI_ID}, BY_NAME(aiRepairBridge));
    }

    void aiRepairBridge() {
        // The tile is looked up afresh each time, since it may be empty or hold another unit by
        // now.
        const auto unit = host.getUnitAt(repairTile);
        if (unit && unit->getTemplateId() == Units::L_INFANTRY_ENGINEER) {
            host.repairBridge(unit->getId(), bridgeId);
        }
    }

    // The engineers lost are counted by the ledger.
    void onEngineerDestroyed() {}

    // Destroyed, taken or lost aboard, an engineer lost while the repair is watched brings the next one.
    void onEngineerLost() {
        if (!isRepairWatched) return;
        // Cleared before anything else, so that a second report cannot count the engineer twice or
        // call two replacements.
        isRepairWatched = false;
        ++destroyedEngineers;
        host.removeTrigger(BY_NAME(startRepairing));
        host.removeTrigger(BY_NAME(aiRepairBridge));
        host.removeTrigger(BY_NAME(onEngineerDestroyed));
        host.addOnTurnStartTrigger(turnIn(engineerInterval, AI_ID), BY_NAME(spawnNewEngineer));
    }

    // Their cover: a mortar that hides the work in smoke, and an anti-aircraft truck

    void spawnMortar() {
        // Joins the escort's squad and shares its orders, but is not enlisted in escortLost and
        // does not raise the progress.
        mortarId = spawn(AI_ID, Units::L_INFANTRY_MORTAR, {0, 16}, enemySquadIds::repairDef);
        host.addOnTurnEndTrigger({AI_ID}, BY_NAME(smokeScreenOnBridge));
        host.addOnUnitDestroyedTrigger({AI_ID, Units::L_INFANTRY_MORTAR, mortarId}, BY_NAME(mortarDestroyed));
    }

    void smokeScreenOnBridge() {
        if (mortarId.get() != noUnit) host.smokeTile(mortarId, repairTile);
    }

    void mortarDestroyed() {
        host.removeTrigger(BY_NAME(mortarDestroyed));
        host.removeTrigger(BY_NAME(smokeScreenOnBridge));
        // Lets the next engineer bring a new mortar.
        mortarId = noUnit;
    }

    void spawnAaTruck() {
        const UnitId truck = spawn(AI_ID, Units::L_TRUCK_AA, {0, 18}, enemySquadIds::repairAa);
        order(enemySquadIds::repairAa, AiOrder::DEFEND, {5, 16}, 1);
        aaId = truck;
        host.addOnUnitDestroyedTrigger({AI_ID, Units::L_TRUCK_AA, truck}, BY_NAME(aaDestroyed));
    }

    void aaDestroyed() {
        host.removeTrigger(BY_NAME(aaDestroyed));
        aaId = noUnit;
    }

    // The bridge is whole. Whoever has repaired it, the enemy will use it.

    void onAiRepairedBridge(Unit repairer, Unit bridge) {
        // A repair can be partial. Until the bridge has its full health, the triggers stay and the
        // engineer goes on in his next turn.
        if (bridge.getHealth() < bridgeMaxHp) return;
        // Must come before the engineer is removed further down: it ends the watch, so that his
        // going does not call for a replacement.
        endTheRepair();
        // The centre waves are due from now on, however long the engineer takes to get clear.
        host.addOnTurnStartTrigger({AI_ID}, BY_NAME(spawnWaveCenter));
        host.addOnSquadDestroyedTrigger(enemySquadIds::waveC, BY_NAME(centerWaveDestroyed));
        host.addOnUnitDestroyedTrigger({AI_ID, Units::N_BRIDGE_L}, BY_NAME(bridgeDestroyed));
        failInPlay({missionIds::bridgeDown});
        host.removeAllOrders(enemySquadIds::repairDef);
        order(enemySquadIds::repairDef, AiOrder::DEFEND, {5, 12}, 1);

        // Only an engineer of the enemy's who has done the work himself is dug in or sent away.
        // After a repair by the player, this step is passed over.
        if (repairer.getPlayerId() == AI_ID) {
            if (host.getUnitAt(nestTile)) {
                withdrawTheEngineer();
            } else {
                digTheEngineerIn();
            }
        }
    }

    void endTheRepair() {
        isRepairWatched = false;
        host.removeTrigger(BY_NAME(startRepairing));
        host.removeTrigger(BY_NAME(aiRepairBridge));
        // Removes the very trigger that led here, so the centre waves are set up and the objective
        // failed just once.
        host.removeTrigger(BY_NAME(onAiRepairedBridge));
        host.removeTrigger(BY_NAME(onEngineerDestroyed));
        host.removeTrigger(BY_NAME(smokeScreenOnBridge));
        host.removeTrigger(BY_NAME(mortarDestroyed));
        // The player may finish the bridge while a replacement is due.
        host.removeTrigger(BY_NAME(spawnNewEngineer));
    }

    void digTheEngineerIn() {
        const UnitId nest =
            spawn(nobody, Units::N_EMPLACEMENT_MG_NEST, nestTile, enemySquadIds::bridgeRepair);
        // The engineer goes first, because the crew is spawned on repairTile, where he has been
        // working. The crew is a new unit with a new id, and is then loaded into the nest.
        host.removeUnitEx(bridgeRepairId, true);
        const UnitId crew = spawn(AI_ID, Units::L_INFANTRY_ENGINEER, repairTile, enemySquadIds::bridgeRepair);
        host.loadUnitIntoTransporterEx(nest, crew);
        host.removeAllOrders(enemySquadIds::bridgeRepair);
        order(enemySquadIds::bridgeRepair, AiOrder::DEFEND, nestTile, 3);
    }

    void withdrawTheEngineer() {
        const auto engineer = host.getUnitById(bridgeRepairId);
        // The id may no longer name a unit on the map; then there is nobody to withdraw.
        if (!engineer) return;
        // Set before the move that is to spend these points.
        engineer->setActionPoints(4);
        host.moveUnitEx(engineer->getId(), {1, 18});
        host.removeUnitEx(engineer->getId(), true);
    }

    // The centre waves. Each lost wave brings the next, for as long as the bridge stands.

    void spawnWaveCenter() {
        // The first registration names no round, so left in place it would bring a centre wave in
        // every enemy turn.
        host.removeTrigger(BY_NAME(spawnWaveCenter));
        spawnWave(enemySquadIds::waveC, Direction::centre, enemyWavesC);
        isCentreWaveOut = true;
    }

    // Wiped out, taken or lost aboard: the next wave comes once, however the last unit went.
    void centerWaveDestroyed() {
        // Both the squad trigger and onEnemyLost can report the same wave. The flag lets the first
        // report through and turns the second away.
        if (!isCentreWaveOut) return;
        isCentreWaveOut = false;
        const TurnFilter next = turnIn(centreWaveInterval, AI_ID);
        if (next.round <= lastCentreWaveRound) {
            host.addOnTurnStartTrigger(next, BY_NAME(spawnWaveCenter));
        } else {
            endTheCentreWaves();
        }
    }

    void bridgeDestroyed() {
        // A wave may already be due at a coming turn start; this cancels it.
        host.removeTrigger(BY_NAME(spawnWaveCenter));
        endTheCentreWaves();
    }

    void endTheCentreWaves() {
        host.removeTrigger(BY_NAME(centerWaveDestroyed));
        host.removeTrigger(BY_NAME(bridgeDestroyed));
    }

    void onPlayerCapturedBridge() {
        const auto rearguard = host.getUnitById(waveUnitC);
        // With the rearguard in row 14 the wave turns back for the bridge; in row 12 or below it
        // carries on south. With the rearguard gone, the orders stay as they are.
        if (!rearguard || rearguard->getY() <= rowPastTheBridge) return;
        // The old orders must go first, or the march on the town would still stand ahead of the
        // attack on the bridge.
        host.removeAllOrders(enemySquadIds::waveC);
        addWaveOrder(enemySquadIds::waveC, Direction::centre);
    }

    // Warnings

    void showAttackedWarning1(const Attack& attack) { warnOfAttackOn(Units::X_BUILDING_HQ, attack); }
    void showAttackedWarning2(const Attack& attack) { warnOfAttackOn(Units::N_BUILDING_TANKFACTORY, attack); }
    void showAttackedWarning3(const Attack& attack) { warnOfAttackOn(Units::X_BUILDING_AIRFIELD, attack); }

    // Victory and defeat

    void playVictory() override {
        utils.startCutscene();
        say(Text::T_CAMP_X3_3_VICTORY_FLAVOR1, 4);
        say(Text::T_CAMP_X3_3_VICTORY_FLAVOR2, 7);
        say(Text::T_CAMP_X3_3_VICTORY_FLAVOR3, 5);
        utils.endCutscene();
    }

    void closeObjectives() override {
        // Keeping a building can be judged only at the end, so these two are accomplished with the
        // victory and not before.
        accomplishMission(missionIds::keepDepot);
        accomplishMission(missionIds::keepFactory);
        // Unlike the two above, this objective may have failed long before the victory, so it is
        // closed by a call of its own.
        utils.missionCheckerAccomplish(missionIds::bridgeDown);
    }
};

}  // namespace

DEFINE_MAP(Map_X3_3)

}  // namespace missions
