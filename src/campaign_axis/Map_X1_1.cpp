// The first Axis mission: hold the coast and its island against nine waves of landing craft.
// The mission is lost with the headquarters, or with the fourth of the seven coastal positions.
#include "foundation/mission_framework.h"

namespace missions {
namespace {

// Objectives

namespace missionIds {
constexpr MissionId holdLine{1};
constexpr MissionId destroyLCTs{2};
}  // namespace missionIds

// The last column is the reward. The zero for destroyLCTs stands only until rewardTheDefence sets
// the real amount from the number of craft sunk.
constexpr MissionRow missions[] = {
    {missionIds::holdLine, primary, Text::T_CAMP_X1_1_PRIMARY1, 200},
    {missionIds::destroyLCTs, secondary, Text::T_CAMP_X1_1_SECONDARY1, 0},  // paid by the craft
};

constexpr int coastalPositions = 7;
// The fewest positions that still make a line. isLineBroken tests for less than this, so the count
// may go 7, 6, 5, 4 and the mission continues, while 3 loses it.
constexpr int holdLineMin = 4;
// The goal shown for destroyLCTs, which has to agree with the tables: wave2 to wave10 hold 5, 5,
// 7, 3, 5, 5, 3, 4 and 4 rows, which makes 41, and launchTheFirstWave adds three. Paratroopers
// come by plane and do not count. Adding or removing a landing row means changing this number too.
constexpr int landingCraftInAll = 44;  // 3 in the intro, 41 in the waves
// Ten craft sunk pay 50, and all 44 pay 220.
constexpr int xpPerSunkCraft = 5;

// The map's own units

constexpr UnitId acId{4};
constexpr UnitId bs1Id{3};
constexpr UnitId bs2Id{2};
constexpr UnitId southernBridge{0};
constexpr UnitId northernBridge{8};

// setTriggers watches these kinds for loss and recapture. A unit of another kind is never marked
// lost, so it cannot move the progress of holdLine.
constexpr Units positionKinds[] = {Units::X_ARTILLERY_COAST_SE, Units::X_ARTILLERY_COAST_SW,
                                   Units::N_EMPLACEMENT_BUNKER, Units::N_EMPLACEMENT_BUNKERTOWER};

constexpr Tile headquarters{23, 29};
constexpr Tile island{12, 15};
constexpr Tile flightDeck{3, 5};

// The enemy's forces. A landing squad's id tells its sector.

namespace enemySquadIds {
// The ids form blocks: 1 to 17 for top, 18 to 29 for mid and 30 to 45 for bot. A new landing squad
// needs an id inside the block of its sector, because the orders it gets and its landing retry are
// both chosen by that id alone.
constexpr SquadId topWave1{1}, topWave22{3}, topWave21{4}, topWave31{5}, topWave42{6}, topWave43{7},
    topWave41{8}, topWave5{9}, topWave61{10}, topWave62{11}, topWave71{12}, topWave8{13}, topWave91{14},
    topWave92{15}, topWave101{16}, topWave102{17};
constexpr SquadId midWave1{18}, midWave21{19}, midWave31{20}, midWave32{21}, midWave33{22}, midWave41{23},
    midWave5{24}, midWave61{25}, midWave71{26}, midWave72{27}, midWave73{28}, midWave8{29};
constexpr SquadId botWave1{30}, botWave21{31}, botWave22{32}, botWave31{33}, botWave41{34}, botWave42{35},
    botWave43{36}, botWave5{37}, botWave61{38}, botWave62{39}, botWave71{40}, botWave8{41}, botWave91{42},
    botWave92{43}, botWave101{44}, botWave102{45};
// These ids and those of the ships lie above the landing blocks, so onAiCalculated leaves raiders,
// paratroopers and ships with the orders they have.
constexpr SquadId planeWave1{46}, planeWave2{47}, planeWave3{48}, planeWave4{49}, planeWave51{50},
    planeWave52{51}, planeWave53{52}, planeWave6{53}, planeWave7{54}, planeWave8{55}, planeWave9{56},
    planeWave10{57};
constexpr SquadId ac{58}, bs1{59}, bs2{60};

// Within a block the ids do not follow the names (topWave22 is 3, topWave21 is 4). What matters is
// that the two squads named here keep the lowest and the highest id of their block.
constexpr bool isTop(SquadId squad) { return isBetween(squad, topWave1, topWave102); }
constexpr bool isMid(SquadId squad) { return isBetween(squad, midWave1, midWave8); }
constexpr bool isBot(SquadId squad) { return isBetween(squad, botWave1, botWave102); }
}  // namespace enemySquadIds

constexpr OrderRow openingOrders[] = {
    {enemySquadIds::ac, AiOrder::DEFEND, {2, 3}, 2},
    {enemySquadIds::bs1, AiOrder::DEFEND, {2, 18}, 9},
    {enemySquadIds::bs2, AiOrder::DEFEND, {14, 3}, 9},
};

/// A unit that comes by landing craft or by transport plane, in a squad of its own.
struct Passage {
    Units cargo;
    Tile from;
    // Not to be shared between rows: furtherLandingOrders removes all orders of a squad and counts
    // its attempts by squad id, so a second craft under the same id would be rerouted along with
    // the first.
    SquadId squad;
    // The meaning depends on who reads the row. launch takes it as the landing, transportPlaneWave
    // as the drop point, and sailOnScreen as the tile where the craft stops during the intro, with
    // the landing ordered separately.
    Tile to;
};

// The first wave sails during the intro, so the tables begin with the second. wave2 belongs to
// round 0, wave3 to round 1, and so on: the number in the name is the round plus two.
constexpr Passage wave2[] = {
    {Units::L_INFANTRY_MG, {4, 6}, enemySquadIds::midWave21, {15, 11}},
    {Units::L_INFANTRY_MG, {3, 6}, enemySquadIds::topWave21, {9, 27}},
    {Units::L_INFANTRY_AT, {2, 5}, enemySquadIds::topWave22, {9, 27}},
    {Units::L_INFANTRY_MG, {4, 5}, enemySquadIds::botWave21, {21, 10}},
    {Units::L_INFANTRY_AT, {4, 4}, enemySquadIds::botWave22, {21, 10}},
};

constexpr Passage wave3[] = {
    {Units::L_INFANTRY_AT, {4, 6}, enemySquadIds::midWave31, {9, 15}},
    {Units::L_TRUCK_MG, {3, 6}, enemySquadIds::midWave32, {11, 11}},
    {Units::L_INFANTRY_FLAME, {4, 5}, enemySquadIds::midWave33, {9, 15}},
    {Units::L_INFANTRY_MG, {2, 5}, enemySquadIds::topWave31, {3, 29}},
    {Units::L_INFANTRY_MG, {4, 4}, enemySquadIds::botWave31, {23, 4}},
};

constexpr Passage wave4[] = {
    {Units::L_INFANTRY_MG, {4, 6}, enemySquadIds::midWave41, {15, 11}},
    {Units::L_TRUCK_MG, {3, 6}, enemySquadIds::topWave42, {6, 26}},
    {Units::L_INFANTRY_AT, {2, 5}, enemySquadIds::topWave43, {6, 26}},
    {Units::L_INFANTRY_SNIPER, {2, 4}, enemySquadIds::topWave41, {6, 26}},
    {Units::L_INFANTRY_MG, {4, 5}, enemySquadIds::botWave41, {23, 4}},
    {Units::L_INFANTRY_AT, {4, 4}, enemySquadIds::botWave42, {23, 4}},
    {Units::L_TANK_LIGHT, {3, 3}, enemySquadIds::botWave43, {23, 4}},
};

constexpr Passage wave5[] = {
    {Units::L_TANK_MEDIUM, {4, 6}, enemySquadIds::midWave5, {9, 15}},
    {Units::L_TANK_LIGHT, {3, 6}, enemySquadIds::topWave5, {9, 27}},
    {Units::L_TANK_LIGHT, {4, 5}, enemySquadIds::botWave5, {21, 10}},
};

constexpr Passage wave6[] = {
    {Units::L_INFANTRY_MG, {4, 6}, enemySquadIds::midWave61, {11, 11}},
    {Units::L_INFANTRY_FLAME, {3, 6}, enemySquadIds::topWave61, {9, 27}},
    {Units::L_INFANTRY_AT, {2, 5}, enemySquadIds::topWave62, {9, 27}},
    {Units::L_INFANTRY_MG, {4, 5}, enemySquadIds::botWave61, {21, 10}},
    {Units::L_INFANTRY_AT, {4, 4}, enemySquadIds::botWave62, {21, 10}},
};

constexpr Passage wave7[] = {
    {Units::L_INFANTRY_AT, {4, 6}, enemySquadIds::midWave71, {9, 15}},
    {Units::L_TANK_LIGHT, {3, 6}, enemySquadIds::midWave72, {15, 11}},
    {Units::L_INFANTRY_MG, {4, 5}, enemySquadIds::midWave73, {9, 15}},
    {Units::L_INFANTRY_MG, {2, 5}, enemySquadIds::topWave71, {3, 29}},
    {Units::L_INFANTRY_FLAME, {4, 4}, enemySquadIds::botWave71, {23, 4}},
};

constexpr Passage wave8[] = {
    {Units::L_TANK_LIGHT, {4, 6}, enemySquadIds::midWave8, {15, 11}},
    {Units::L_TANK_MEDIUM, {3, 6}, enemySquadIds::topWave8, {6, 26}},
    {Units::L_TANK_MEDIUM, {4, 5}, enemySquadIds::botWave8, {23, 4}},
};

constexpr Passage wave9[] = {
    {Units::L_INFANTRY_AT, {2, 5}, enemySquadIds::topWave91, {6, 26}},
    {Units::L_INFANTRY_FLAME, {3, 6}, enemySquadIds::topWave92, {6, 26}},
    {Units::L_INFANTRY_AT, {4, 4}, enemySquadIds::botWave91, {21, 10}},
    {Units::L_INFANTRY_FLAME, {4, 5}, enemySquadIds::botWave92, {21, 10}},
};

constexpr Passage wave10[] = {
    {Units::L_INFANTRY_AT, {2, 5}, enemySquadIds::topWave101, {6, 26}},
    {Units::L_INFANTRY_FLAME, {3, 6}, enemySquadIds::topWave102, {6, 26}},
    {Units::L_INFANTRY_AT, {4, 4}, enemySquadIds::botWave101, {21, 10}},
    {Units::L_INFANTRY_FLAME, {4, 5}, enemySquadIds::botWave102, {21, 10}},
};

// Sent along with wave5 in round 3, the one round without an air raid.
constexpr Passage paratroopers[] = {
    {Units::L_INFANTRY_MG, {3, 5}, enemySquadIds::planeWave51, {24, 20}},
    {Units::L_INFANTRY_MG, {3, 4}, enemySquadIds::planeWave52, {13, 16}},
    {Units::L_INFANTRY_AT, {2, 3}, enemySquadIds::planeWave53, {17, 30}},
};

struct AirRaid {
    Units plane;
    SquadId squad;
    Tile target;
};

struct Wave {
    // A view of one of the tables above, not a copy. Those tables have static storage, so the view
    // stays valid for as long as the program runs.
    std::span<const Passage> landingCraft;
    std::optional<AirRaid> airRaid;
    // Empty unless a wave names a table, and then the loop in launch simply does nothing.
    std::span<const Passage> airDrops{};
};

// One wave a round, from round 0. The round after the last brings the victory.
constexpr Wave waves[] = {
    {wave2, AirRaid{Units::L_PLANE_LIGHT, enemySquadIds::planeWave2, {8, 19}}},
    {wave3, AirRaid{Units::L_PLANE_LIGHT, enemySquadIds::planeWave3, {24, 7}}},
    {wave4, AirRaid{Units::L_PLANE_LIGHT, enemySquadIds::planeWave4, island}},
    {wave5, std::nullopt, paratroopers},
    {wave6, AirRaid{Units::L_PLANE_HEAVY, enemySquadIds::planeWave6, {8, 29}}},
    {wave7, AirRaid{Units::L_PLANE_HEAVY, enemySquadIds::planeWave7, {24, 7}}},
    {wave8, AirRaid{Units::L_PLANE_BOMBER, enemySquadIds::planeWave8, headquarters}},
    {wave9, AirRaid{Units::L_PLANE_HEAVY, enemySquadIds::planeWave9, headquarters}},
    {wave10, AirRaid{Units::L_PLANE_BOMBER, enemySquadIds::planeWave10, headquarters}},
};

// Where a squad tries next when one of these errors bars its way.
constexpr Tile furtherLandingsTop[] = {{10, 27}, {12, 25}, {16, 25}};
// The two lists may differ in length, since furtherLandingOrders wraps at the size of the list it
// is handed. Neither may be empty, because an element is read before the size is looked at.
constexpr Tile furtherLandingsBot[] = {{21, 14}, {20, 17}, {21, 20}};
// One of these among the errors of a MOVE order is enough to send the squad elsewhere. Any other
// code leaves its orders as they are.
constexpr OrderErrorCodes wayIsBarred[] = {OrderErrorCodes::NO_PATH_FOUND, OrderErrorCodes::PATH_EMPTY,
                                           OrderErrorCodes::CAN_NOT_UNLOAD,
                                           OrderErrorCodes::NO_NEW_POS_CALCULATED};

class Map_X1_1 final : public CampaignMission {
public:
    explicit Map_X1_1(ScriptManager& game)
        : CampaignMission(game, {.objectives = missions, .templateToProtect = Units::X_BUILDING_HQ}) {}

private:
    // Start-up

    void setTriggers() override {
        host.addOnUnitHasAttackedTrigger({AI_ID, Units::X_BUILDING_HQ}, BY_NAME(showAttackedWarning));
        host.addOnUnitDestroyedTrigger({PLAYER_ID, Units::X_BUILDING_HQ}, BY_NAME(transitionToFail));
        for (const Units kind : positionKinds) {
            host.addOnUnitDestroyedTrigger({PLAYER_ID, kind}, BY_NAME(bunkerDestroyed));
            host.addOnBunkerClearedTrigger({PLAYER_ID, kind}, BY_NAME(bunkerBurntOut));
            // In a captured trigger the player is the one who takes the unit, while in a destroyed
            // trigger it is the one who loses it. So AI_ID means a loss here, and PLAYER_ID on the
            // next line a gain.
            host.addOnUnitCapturedTrigger({AI_ID, kind}, BY_NAME(bunkerTaken));
            host.addOnUnitCapturedTrigger({PLAYER_ID, kind}, BY_NAME(bunkerRetaken));
        }
        // No kind is given, so this also fires when a truck or another transporter is boarded.
        // positionHeldAgain ignores those, as they were never marked lost.
        host.addOnUnitOccupiedTrigger({PLAYER_ID}, BY_NAME(bunkerManned));
        host.addOnUnitDestroyedTrigger({AI_ID, Units::L_SHIP_LCT}, BY_NAME(LCTDestroyed));
        host.addOnTurnStartTrigger({AI_ID}, BY_NAME(onEnemyTurnStart));
        host.addOnAiCalculationTrigger(false, BY_NAME(onAiCalculated));
    }

    void setUpBoard() override {
        host.gainGold(PLAYER_ID, 1250);
        // Nothing in this class lifts this again, so the three ships are not targets in this
        // mission.
        for (const UnitId ship : {acId, bs1Id, bs2Id}) utils.setIsAttackable(ship, false);
        giveOrders(openingOrders);
    }

    // Intro

    void playIntro() override {
        utils.startCutscene();
        host.displaySubtitle(Text::T_CAMP_X1_1_INTRO_FLAVOR1);
        liftFog({5, 9}, 8);
        panTo({7, 9}, 5, 0.5);
        utils.hideDialogue();

        host.displaySubtitle(Text::T_CAMP_X1_1_INTRO_FLAVOR2);
        launchTheFirstWave();
        utils.hideDialogue();

        host.displaySubtitle(Text::T_CAMP_X1_1_INTRO_FLAVOR3);
        // The three markers stand where launchTheFirstWave stops its craft: midWave1, topWave1 and
        // botWave1, in that order. If a stop is moved there, its marker has to move here.
        host.showMarkerAt({8, 9});
        host.showMarkerAt({3, 12});
        host.showMarkerAt({10, 5});
        host.wait(3);
        utils.hideDialogue();

        host.displaySubtitle(Text::T_CAMP_X1_1_INTRO_FLAVOR4);
        host.wait(5);
        utils.hideAllMarkers();
        utils.hideDialogue();

        host.displaySubtitle(Text::T_CAMP_X1_1_INTRO_FLAVOR5);
        panTo({10, 13}, 3);
        // Uses the same centre and radius as the liftFog call at the start, so that what was
        // uncovered for the scene is covered again.
        restoreFog({5, 9}, 8);
        utils.hideDialogue();
        utils.endCutscene();
    }

    void launchTheFirstWave() {
        using namespace enemySquadIds;
        // The craft stops at {8, 9} for the camera. Its landing at {9, 15} comes from the orders
        // that follow.
        sailOnScreen({Units::L_INFANTRY_MG, {4, 6}, midWave1, {8, 9}});
        midWaveOrders(midWave1, {9, 15});

        sailOnScreen({Units::L_INFANTRY_MG, {3, 6}, topWave1, {3, 12}});
        orderAshore(topWave1, {6, 27});
        // Unlike the top and bot squads of the later waves, this one and botWave1 hold ground near
        // their beach instead of marching on the headquarters, so topBotWaveOrders is not used for
        // them.
        order(topWave1, AiOrder::DEFEND, {6, 29}, 2);

        sailOnScreen({Units::L_INFANTRY_MG, {4, 5}, botWave1, {10, 5}});
        orderAshore(botWave1, {21, 7});
        order(botWave1, AiOrder::DEFEND, {23, 8}, 2);

        const UnitId plane = spawn(AI_ID, Units::L_PLANE_LIGHT, flightDeck, planeWave1);
        host.moveUnitEx(plane, {8, 15});
        order(planeWave1, AiOrder::MOVE, island, 1);
        order(planeWave1, AiOrder::DEFEND, island, 3);
    }

    // spawnWave returns the landing craft and not its passenger, so it is the craft that moves.
    void sailOnScreen(const Passage& craft) { host.moveUnitEx(spawnWave(craft).getId(), craft.to); }

    void startTheMission() override {
        openMission(missionIds::holdLine);
        openMission(missionIds::destroyLCTs);
        // The line starts full and counts down, the craft start at nought and count up.
        // isLineBroken reads this progress, so the start value must not be below holdLineMin.
        utils.setMissionProgress(missionIds::holdLine, coastalPositions, coastalPositions);
        utils.setMissionProgress(missionIds::destroyLCTs, 0, landingCraftInAll);
        host.addOnUnitSelectedTrigger({AI_ID}, BY_NAME(showParameters));
    }

    // The waves

    void onEnemyTurnStart() {
        // Rounds 0 to 8 launch waves[0] to waves[8]. Round 9 launches nothing and passes to the
        // human's side for the victory, and later rounds match neither test. std::ssize is signed,
        // so comparing it with an int mixes no signs.
        const int round = host.getCurrentRound();
        if (round < std::ssize(waves)) launch(waves[round]);
        if (round == std::ssize(waves)) host.runForPlayer(PLAYER_ID, BY_NAME(prepareVictoryCutscene));
    }

    void launch(const Wave& wave) {
        // The whole wave is put on the board before the first squad gets an order.
        for (const Passage& craft : wave.landingCraft) spawnWave(craft);
        for (const Passage& craft : wave.landingCraft) {
            if (enemySquadIds::isMid(craft.squad)) {
                midWaveOrders(craft.squad, craft.to);
            } else {
                topBotWaveOrders(craft.squad, craft.to);
            }
        }
        if (wave.airRaid) planeWave(*wave.airRaid);
        for (const Passage& drop : wave.airDrops) transportPlaneWave(drop);
    }

    Unit spawnWave(const Passage& craft) {
        return host.spawnUnitWithTransporter(AI_ID, Units::L_SHIP_LCT, craft.cargo, craft.from, craft.squad);
    }

    // This has to stay a MOVE order, because isBarredMove looks at no other type and the landing
    // retry would never start.
    void orderAshore(SquadId squad, Tile landing) {
        order(squad, AiOrder::MOVE, landing, 1, {FLAG_MOVE_TO_COAST_AND_UNLOAD});
    }

    // The orders queue up: go ashore, fight through to the headquarters, hold there.
    // furtherLandingOrders uses the same sequence with another landing, also for mid squads.
    void topBotWaveOrders(SquadId squad, Tile landing) {
        orderAshore(squad, landing);
        order(squad, AiOrder::ATTACK, headquarters, 2, {FLAG_KILL_ALL_AT_WAY});
        order(squad, AiOrder::DEFEND, headquarters, 2);
    }

    // A blown bridge belongs to nobody, and keeps the squad on the island.
    void midWaveOrders(SquadId squad, Tile landing) {
        orderAshore(squad, landing);
        // The bridges are looked at when the orders are given, not when the squad gets there. With
        // both standing it receives five orders: land, take the island, attack {17, 19}, move to
        // {23, 28}, hold the headquarters. With both blown it lands and is twice told to hold the
        // island.
        if (isOwnedBy(southernBridge, nobody)) {
            order(squad, AiOrder::DEFEND, island, 3);
        } else {
            order(squad, AiOrder::ATTACK, island, 4, {FLAG_CAPTURE});
        }
        if (isOwnedBy(northernBridge, nobody)) {
            order(squad, AiOrder::DEFEND, island, 3);
        } else {
            order(squad, AiOrder::ATTACK, {17, 19}, 3, {FLAG_CAPTURE});
            order(squad, AiOrder::MOVE, {23, 28}, 1, {FLAG_KILL_ALL_AT_WAY});
            order(squad, AiOrder::DEFEND, headquarters, 1);
        }
    }

    // For raids aimed at the headquarters, as in the last three waves, the first two attack orders
    // are the same.
    void planeWave(const AirRaid& raid) {
        host.spawnUnit(AI_ID, raid.plane, flightDeck, raid.squad);
        order(raid.squad, AiOrder::ATTACK, raid.target, 3, {FLAG_KILL_ALL_AT_WAY});
        order(raid.squad, AiOrder::ATTACK, headquarters, 3, {FLAG_KILL_ALL_AT_WAY});
        order(raid.squad, AiOrder::DEFEND, headquarters, 2);
    }

    void transportPlaneWave(const Passage& drop) {
        host.spawnUnitWithTransporter(AI_ID, Units::L_PLANE_TRANSPORT, drop.cargo, drop.from, drop.squad);
        order(drop.squad, AiOrder::MOVE, drop.to, 1, {FLAG_UNLOAD_AFTER_MOVEMENT});
    }

    // Each craft counts when it is sunk, whether its squad is still aboard or already ashore.
    void LCTDestroyed() { utils.incrementMissionProgress(missionIds::destroyLCTs); }

    // The landing retry. A barred squad tries its coast's further landings in turn, round and round.

    void onAiCalculated(SquadId squad, const CurrentOrder& current) {
        using namespace enemySquadIds;
        // There may be no current order, so this is tested before it is dereferenced.
        if (!current || !isBarredMove(*current)) return;

        // The island's squads are shared out between the two coasts.
        if (isTop(squad) || (isMid(squad) && squad.value % 2 == 0)) {
            // Mid squads with an even id come here, those with an odd id go to the other coast:
            // midWave31 (20) tries the top list, midWave32 (21) the bot list.
            furtherLandingOrders(squad, furtherLandingsTop);
        } else if (isMid(squad) || isBot(squad)) {
            furtherLandingOrders(squad, furtherLandingsBot);
        }
    }

    static bool isBarredMove(const OrderMessageData& current) {
        if (current.getOrderType() != AiOrder::MOVE) return false;
        for (int index = 0; index < current.getErrorCount(); ++index) {
            if (contains(wayIsBarred, current.getError(index))) return true;
        }
        return false;
    }

    // How many landings a squad has tried is stored under its id.
    void furtherLandingOrders(SquadId squad, std::span<const Tile> landings) {
        const std::string saveName = toText(squad);
        // A negative stored value must become 0 before the cast, or it would turn into an enormous
        // index.
        const auto tried = static_cast<std::size_t>(std::max(host.getValue(saveName), 0.0));
        // The barred order has to go first, or the new landing would queue behind it. A mid squad
        // also loses its island and bridge orders here and marches on the headquarters instead.
        host.removeAllOrders(squad);
        topBotWaveOrders(squad, landings[tried]);
        // With three landings the attempts use index 0, 1 and 2. After the first, 1 is stored,
        // after the second, 2. After the third, neverStored is written, and the next attempt
        // begins at the front of the list again.
        host.storeValue(saveName, tried + 1 < landings.size() ? toNumber(tried + 1) : neverStored);
    }

    // The line. A position is lost when it is destroyed, burnt out or taken, and held again when the player
    // mans or takes it back. The line breaks once, at the fourth position lost, and that loses the game.

    bool isLineBroken() const { return progressOf(missionIds::holdLine) < holdLineMin; }

    void bunkerDestroyed(Unit position) { positionLost(position); }

    void bunkerBurntOut(Unit /*flamethrower*/, Unit position) { positionLost(position); }

    void bunkerTaken(Unit /*capturer*/, Unit position) { positionLost(position); }

    void bunkerRetaken(Unit /*capturer*/, Unit position) { positionHeldAgain(position); }

    void bunkerManned(Unit transporter) {
        if (transporter.getPlayerId() == PLAYER_ID) positionHeldAgain(transporter);
    }

    void positionLost(Unit position) {
        // A bunker that is burnt out and later destroyed reports twice, but only the first report
        // lowers the count.
        if (isLost(position)) return;
        setLost(position, true);
        utils.decrementMissionProgress(missionIds::holdLine);
        // At once, for in the enemy's last turn the victory is already waiting.
        if (!isLineBroken() || isDecided()) return;
        failMission(missionIds::holdLine);
        transitionToFail();
    }

    void positionHeldAgain(Unit position) {
        // Manning a position that was never lost must not raise the count above its start value.
        if (!isLost(position)) return;
        setLost(position, false);
        utils.incrementMissionProgress(missionIds::holdLine);
    }

    // Each position counts once until it is held again. Whether it is lost is stored under its id.
    static std::string lostKey(Unit position) { return "lostPosition" + toText(position.getId()); }

    // The prefix in the key keeps positions apart from the landing counters, which are stored
    // under the bare squad id. Without it, unit 20 and squad 20 would share one value.
    bool isLost(Unit position) const { return host.getValue(lostKey(position)) > 0; }

    void setLost(Unit position, bool lost) { host.storeValue(lostKey(position), lost ? 1 : 0); }

    // Victory

    // The human's turn after the last waves completes the defence: from then on no loss can undo it, and
    // the line and the craft sunk are rewarded as they stand.
    void prepareVictoryCutscene() {
        // Decided before anything else: rewardTheDefence waits on screen, and positionLost checks
        // isDecided, so a loss from here on no longer fails the mission. If the outcome is already
        // settled, there is neither reward nor victory scene.
        if (!decideVictory()) return;
        rewardTheDefence();
        queueVictory();
    }

    void playVictory() override {
        utils.startCutscene();
        startPanTo(headquarters, 5);
        say(Text::T_CAMP_X1_1_VICTORY_FLAVOR1, 5);
        say(Text::T_CAMP_X1_1_VICTORY_FLAVOR2, 3);
        say(Text::T_CAMP_X1_1_VICTORY_FLAVOR3, 5);
        say(Text::T_CAMP_X1_1_VICTORY_FLAVOR4, 5);
        say(Text::T_CAMP_X1_1_VICTORY_FLAVOR5, 5);
        say(Text::T_CAMP_X1_1_VICTORY_FLAVOR6, 5);
        say(Text::T_CAMP_X1_1_VICTORY_FLAVOR7, 5);
        say(Text::T_CAMP_X1_1_VICTORY_FLAVOR8, 3);
        utils.endCutscene();
    }

    void rewardTheDefence() {
        utils.disablePlayerInteraction();
        accomplishMission(missionIds::holdLine);
        // With no craft sunk the objective is left unaccomplished and no experience is set.
        if (const int sunk = progressOf(missionIds::destroyLCTs); sunk > 0) {
            accomplishMissionWithPause(missionIds::destroyLCTs);
            host.setMissionXp(missionIds::destroyLCTs, xpPerSunkCraft * sunk);
        }
        host.wait(2);
        utils.enablePlayerInteraction();
    }
};

}  // namespace

DEFINE_MAP(Map_X1_1)

}  // namespace missions
