// The second tutorial: two turns to prepare a position, with nests, guns and a mine; in the third the enemy
// attacks it. It is won when the planes and then the five defenders have struck back.
#include <array>
#include <vector>

#include "tutorial/Tutorial.h"

namespace missions {
namespace {

// The player's units. Each list has them in this order.

enum PlayerUnit { tank, mgInfantry, atInfantry, nestCrew };

// Indexed by PlayerUnit. The first three values also index unitDefStatus, which has three entries,
// so nestCrew must stay the last in the enum.
constexpr UnitId playerUnitIds[] = {{3}, {4}, {5}, {2}};
// The tank and the anti-tank infantry are not moved before the final attacks, and canStrike looks
// for them on these same tiles in the third turn.
constexpr Tile playerUnitStartPos[] = {{5, 7}, {7, 4}, {5, 4}, {6, 6}};

enum MgNest { firstNest, builtNest };

constexpr Tile mgNestPos{6, 5};

namespace buildingPositions {
[[maybe_unused]] constexpr Tile depot{5, 6};
constexpr Tile airfield{3, 3};
}  // namespace buildingPositions

// The reinforcements. The truck comes first, so that the others are loaded into it.

enum Reinforcement { truck, engineer, gun1, gun2 };

// In the order of Reinforcement, which spawnTheLoadedTruck relies on to find the ids again:
// ids[gun1] is the third unit spawned.
constexpr Units playerReinforcements[] = {Units::TUT_L_TRUCK_TRANSPORT, Units::TUT_L_INFANTRY_ENGINEER,
                                          Units::TUT_L_ARTILLERY_AA, Units::TUT_L_ARTILLERY_AA};

namespace playerReinforcementsPos {
// The route in the order it is driven. The script moves the truck from spawn to firstStop; the
// player drives it to gunStop, where the guns get off, and on to lastStop.
constexpr Tile spawn{0, 11}, firstStop{2, 11}, gunStop{3, 7}, lastStop{4, 5};
}

namespace transportUnloadPos {
constexpr Tile guns[] = {{4, 7}, {4, 6}};
constexpr Tile engineer{5, 5};
}  // namespace transportUnloadPos

// The slots follow the order of loading: the engineer is spawned right after the truck, and the
// two guns after him. Another order in playerReinforcements would put other units behind these
// buttons.
constexpr ButtonId engineersSlot = InteractionButton::TRANSPORT_UNLOAD_1;
constexpr ButtonId gunSlots[] = {InteractionButton::TRANSPORT_UNLOAD_2,
                                 InteractionButton::TRANSPORT_UNLOAD_3};
constexpr ButtonId armTheTruck = InteractionButton::TRANSFORM + 1;

// The engineer's works

namespace engineerPositions {
// The mine's tile, {7, 7}, is also the tile to which attackerMovePos sends the enemy's tank. The
// two must be changed together, or the assault misses the mine.
constexpr Tile stand{7, 6}, mine{7, 7}, nest{6, 7};
}

constexpr ButtonId buildNest = InteractionButton::BUILDER + Units::TUT_N_EMPLACEMENT_MG_NEST;
constexpr ButtonId buildButtons[] = {buildNest, InteractionButton::BUILDER + Units::TUT_N_EMPLACEMENT_METAL,
                                     InteractionButton::BUILDER + Units::TUT_N_EMPLACEMENT_WIRE};

// The assault. The second infantry of each kind takes the place where the first has fallen.

enum Attacker { enemyTank, enemyMg1, enemyMg2, enemyAt1, enemyPlane1, enemyPlane2, enemyAt2 };

// Indexed by Attacker, like the tiles below. A row is used twice: to spawn the unit, and later for
// its kind, when offerAttackOn marks it as a target.
constexpr ShortSpawnRow enemyAttackers[] = {
    {Units::TUT_X_TANK_MEDIUM, {10, 4}}, {Units::TUT_X_INFANTRY_MG, {10, 5}},
    {Units::TUT_X_INFANTRY_MG, {11, 6}}, {Units::TUT_X_INFANTRY_AT, {11, 4}},
    {Units::TUT_X_PLANE_LIGHT, {11, 5}}, {Units::TUT_X_PLANE_LIGHT, {10, 3}},
    {Units::TUT_X_INFANTRY_AT, {11, 7}},
};
// Two tiles appear twice: {8, 6} for both MG infantry and {8, 7} for both anti-tank infantry. The
// first of each pair has to be gone before the second advances, which sets the order of the moves
// and shots in playGroundAssault.
constexpr Tile attackerMovePos[] = {{7, 7}, {8, 6}, {8, 6}, {8, 7}, {6, 8}, {7, 3}, {8, 7}};

// The player's planes

constexpr UnitId scoutPlaneId{7};

namespace airfieldTiles {
// The scout plane lands on the light fighter's tile in the intro and is offered there again in the
// third turn. The other tile is where the bought heavy fighter is placed.
constexpr Tile heavyFighter{3, 2}, lightFighter{4, 2};
}

constexpr Tile planeDiscoverTile{4, 3};
constexpr Tile lightFighterMove{6, 4};
constexpr Tile heavyFighterMove{6, 2};
constexpr ButtonId buyHeavyPlane = InteractionButton::REINFORCEMENT + Units::TUT_L_PLANE_HEAVY;

// The final attacks. The count of what is left to do has a digit for each kind of defender.

namespace playerUnitAttackMove {
// Both tiles were used earlier and are free by now: the engineer stood on {7, 6} before he manned
// his nest, and the nest crew started on {6, 6}.
constexpr Tile mgTruck{7, 6}, atInfantry{6, 6};
}

constexpr int tankAttack = 1000, atInfantryAttack = 100, mgTruckAttack = 10, mgNestAttack = 1;
// Comes to 1000 + 100 + 10 + 2 = 1112. After the attacks of the tank and one nest, 111 is left:
// one attack each for the anti-tank infantry, the truck and the other nest.
constexpr int allFinalAttacks = tankAttack + atInfantryAttack + mgTruckAttack + 2 * mgNestAttack;

// As in the first tutorial, a step names its successor in a trigger and returns to the game. The
// ids collected on the way tie the turns together: the guns and the built nest are stored when
// they appear, and the scripted assault of the third turn gives them orders. The fortifying,
// unloading, camouflage and final attack lessons are loops that their own last trigger enters
// again.
class Map_Tutorial2 final : public Tutorial {
public:
    explicit Map_Tutorial2(ScriptManager& game) : Tutorial(game, {.xp = 75, .padCursor = {10, 12}}) {}

private:
    // The flag is set when the gun is selected for camouflage, before the button is released, so
    // it records that the lesson was given.
    struct Gun {
        UnitId id;
        bool isCamouflaged = false;
    };

    /// How many units are fortified; later, how many guns are camouflaged.
    int unitsToDef = 0;
    /// Whether the tank, the MG infantry and the anti-tank infantry are fortified.
    std::array<bool, 3> unitDefStatus{};
    // Counts the runs of unloadAa, not the guns: it is 1 when the truck has arrived and 3 when
    // both guns are out.
    int unloadedAas = 0;
    std::array<Gun, 2> aaGunIds{};
    // The first nest is on the map from the start. The second place holds noUnit until enterMgNest
    // stores the id of the nest that was built.
    std::array<UnitId, 2> mgNestIds{UnitId{6}, noUnit};
    // Filled by playAssault in the order of enemyAttackers, so an Attacker is a valid index from
    // then on. Before that the list is empty and must not be indexed.
    std::vector<UnitId> enemyAttackerIds;

    // Intro

    void playIntro() override {
        utils.startCutscene();
        say(Text::T_TUTORIAL2_INTRO_FLAVOR1, 5);
        say(Text::T_TUTORIAL2_INTRO_FLAVOR2, 4);
        host.displaySubtitle(Text::T_TUTORIAL2_INTRO_FLAVOR3);
        host.wait(1);
        host.moveUnitEx(scoutPlaneId, airfieldTiles::lightFighter);
        utils.hideDialogue();
        say(Text::T_TUTORIAL2_INTRO_FLAVOR4, 5);
        say(Text::T_TUTORIAL2_INTRO_FLAVOR5, 5);
        utils.endCutscene();
    }

    // First turn: the nest is manned

    void firstExplanations() override {
        host.displaySubtitle(Text::T_TUTORIAL2_PRIMARY_FLAVOR1);
        offerSelection(playerUnitStartPos[nestCrew]);
        awaitSelection(Units::TUT_L_INFANTRY_MG, BY_NAME(occupyMgNest));
    }

    void occupyMgNest() {
        openStep(BY_NAME(occupyMgNest), Clear::markers);
        offerTarget(mgNestPos);
        dropMarkerOnUnit(anyPlayer, Units::TUT_N_EMPLACEMENT_MG_NEST);
        // The trigger names the kind that enters, not the nest. The engineer's nest in the second
        // turn is awaited in the same way.
        host.addOnUnitOccupiedTrigger({PLAYER_ID, Units::TUT_L_INFANTRY_MG}, BY_NAME(mgNestEntered));
    }

    void mgNestEntered() {
        openStep(BY_NAME(mgNestEntered), Clear::subtitle);
        prepareFortify();
    }

    // The other three dig in, in any order. Each counts from the moment that it is selected.

    void prepareFortify() {
        openStep(BY_NAME(prepareFortify), Clear::subtitle);
        host.disableAllInteractionButtons();
        // Counted from the flags on each entry: 0 after the nest is manned, then 1, 2 and 3 as the
        // fortify button is released. The texts belong to 0 and 1, and at 3 nobody has been
        // offered, so the next lesson is called directly.
        unitsToDef = checkDefense();
        if (unitsToDef == 0) host.displaySubtitle(Text::T_TUTORIAL2_PRIMARY_FLAVOR4);
        if (unitsToDef == 1) host.displaySubtitle(Text::T_TUTORIAL2_PRIMARY_FLAVOR5);
        if (unitsToDef == 3) incomingReinforcements();
    }

    /// Offers the units that are not fortified yet, and returns how many are.
    int checkDefense() {
        int fortified = 0;
        for (const PlayerUnit unit : {tank, mgInfantry, atInfantry}) {
            if (unitDefStatus[unit]) {
                ++fortified;
                continue;
            }
            alsoOfferSelection(playerUnitStartPos[unit]);
            host.addOnUnitSelectedTrigger({.player = PLAYER_ID, .unitId = playerUnitIds[unit]},
                                          BY_NAME(fortifyUnit));
        }
        return fortified;
    }

    void fortifyUnit(Unit selected) {
        openStep(BY_NAME(fortifyUnit), Clear::subtitleAndMarkers);
        // The kind is enough to tell the three apart. The nest crew is MG infantry too, but
        // checkDefense sets no trigger for its id.
        if (selected.getTemplateId() == Units::TUT_L_TANK_MEDIUM) unitDefStatus[tank] = true;
        if (selected.getTemplateId() == Units::TUT_L_INFANTRY_MG) unitDefStatus[mgInfantry] = true;
        if (selected.getTemplateId() == Units::TUT_L_INFANTRY_AT) unitDefStatus[atInfantry] = true;
        // unitsToDef still has the value from prepareFortify and does not include this unit, so
        // the explanation appears for the first unit only.
        if (unitsToDef == 0) host.displaySubtitle(Text::T_TUTORIAL2_PRIMARY_FLAVOR6);
        utils.tutorialEnableAndHighlightButton(InteractionButton::FORTIFY);
        awaitRelease(anyTemplate, InteractionButton::FORTIFY, BY_NAME(prepareFortify));
    }

    // A truck brings two guns

    void incomingReinforcements() {
        say(Text::T_TUTORIAL2_PRIMARY_FLAVOR7, 2);
        host.displaySubtitle(Text::T_TUTORIAL2_PRIMARY_FLAVOR8);
        startPanTo({1, 11}, 2);
        host.wait(1);
        const UnitId truckId = spawnTheLoadedTruck();
        host.moveUnitEx(truckId, playerReinforcementsPos::firstStop);
        utils.hideDialogue();

        host.displaySubtitle(Text::T_TUTORIAL2_PRIMARY_FLAVOR10);
        offerSelection(playerReinforcementsPos::firstStop);
        awaitSelection(Units::TUT_L_TRUCK_TRANSPORT, BY_NAME(transporterSelected));
    }

    UnitId spawnTheLoadedTruck() {
        std::vector<UnitId> ids;
        for (const Units kind : playerReinforcements) {
            ids.push_back(spawn(PLAYER_ID, kind, playerReinforcementsPos::spawn, tutorialSquad));
        }
        // The ids of the guns are kept because both are of one kind and must be told apart later.
        // The engineer's id is not needed: the later steps find him by kind and tile.
        aaGunIds = {Gun{ids[gun1]}, Gun{ids[gun2]}};
        return ids[truck];
    }

    void transporterSelected() {
        openStep(BY_NAME(transporterSelected), Clear::markers);
        offerTarget(playerReinforcementsPos::gunStop);
        panTo(playerReinforcementsPos::gunStop, 2);
        dropMarkerOnTile(playerReinforcementsPos::gunStop);
        awaitArrival(playerReinforcementsPos::gunStop, Units::TUT_L_TRUCK_TRANSPORT, BY_NAME(unloadAa));
    }

    /// Runs three times: for the truck's arrival, and for each gun.
    void unloadAa() {
        openStep(BY_NAME(unloadAa), Clear::subtitleAndMarkers);
        host.wait(0.25);
        // The count goes up before it is compared. The second gun's arrival thus makes it 3 and
        // sends the truck on, with no unloading offered again.
        if (++unloadedAas == 3) {
            moveTransporterFurther();
            return;
        }
        host.wait(0.25);
        // The engineer's slot is blocked and stays so until finalPos, so the wait for any button
        // below is meant for one of the two gun slots.
        utils.tutorialEnableAndBlockButton(engineersSlot);
        for (const ButtonId slot : gunSlots) utils.tutorialEnableAndHighlightButton(slot);
        awaitPress(Units::TUT_L_TRUCK_TRANSPORT, anyButton, BY_NAME(unloadModeActive));
    }

    void unloadModeActive() {
        openStep(BY_NAME(unloadModeActive));
        for (const ButtonId slot : gunSlots) utils.tutorialBlockButton(slot);
        for (const Tile tile : transportUnloadPos::guns) {
            // On the second pass one tile is taken by the first gun, and just the free one is
            // offered. The player may fill the two in either order.
            if (host.getUnitAt(tile)) continue;
            alsoOfferTarget(tile);
            dropMarkerOnTile(tile);
            awaitArrival(tile, Units::TUT_L_ARTILLERY_AA, BY_NAME(unloadAa));
        }
    }

    // It drives on, drops the engineer and gets a machine gun

    void moveTransporterFurther() {
        openStep(noTrigger);
        host.displaySubtitle(Text::T_TUTORIAL2_PRIMARY_FLAVOR11);
        lookAt(playerReinforcementsPos::lastStop);
        offerMove(playerReinforcementsPos::lastStop, Units::TUT_L_TRUCK_TRANSPORT, BY_NAME(finalPos));
    }

    void finalPos() {
        openStep(BY_NAME(finalPos), Clear::subtitle);
        // The slot that unloadAa had blocked is opened here, now that the truck has reached its
        // last stop.
        utils.tutorialEnableAndHighlightButton(engineersSlot);
        awaitPress(Units::TUT_L_TRUCK_TRANSPORT, anyButton, BY_NAME(unloadEngineer));
    }

    void unloadEngineer() {
        openStep(BY_NAME(unloadEngineer));
        utils.tutorialBlockButton(engineersSlot);
        offerMove(transportUnloadPos::engineer, Units::TUT_L_INFANTRY_ENGINEER, BY_NAME(readyToUpgrade));
    }

    void readyToUpgrade() {
        openStep(BY_NAME(readyToUpgrade), Clear::subtitle);
        utils.tutorialEnableAndBlockButton(InteractionButton::TRANSFORM);
        host.enableInteractionButton(armTheTruck);
        host.displaySubtitle(Text::T_TUTORIAL2_PRIMARY_FLAVOR12);
        host.startHighlightingInteractionButton(armTheTruck);
        // Waits for the truck under its new kind. From here on it has to be looked up as
        // TUT_L_TRUCK_MG, as canTheTruckStrike does.
        host.addOnTransformedTrigger({PLAYER_ID, Units::TUT_L_TRUCK_MG}, BY_NAME(mgTruckReady));
    }

    void mgTruckReady() {
        openStep(BY_NAME(mgTruckReady), Clear::subtitle);
        host.disableAllInteractionButtons();
        // The fortifying lesson left the counter at 3. It now counts guns, and prepareCamouflage
        // shows its first text only at 0.
        unitsToDef = 0;
        prepareCamouflage();
    }

    // The guns are camouflaged, in either order

    void prepareCamouflage() {
        openStep(BY_NAME(prepareCamouflage), Clear::subtitle);
        host.disableAllInteractionButtons();
        bool isAnyGunLeft = false;
        for (const Gun& gun : aaGunIds) {
            const auto unit = host.getUnitById(gun.id);
            // A gun that no longer exists is passed over like one already camouflaged. If both are
            // done or gone, the turn ends without waiting for a selection.
            if (!unit || gun.isCamouflaged) continue;
            alsoOfferSelection(unit->getTile());
            awaitSelection(Units::TUT_L_ARTILLERY_AA, BY_NAME(camouflageUnit));
            isAnyGunLeft = true;
        }
        if (!isAnyGunLeft) {
            say(Text::T_TUTORIAL2_PRIMARY_FLAVOR16, 5);
            endOfTurn();
        } else if (unitsToDef == 0) {
            host.displaySubtitle(Text::T_TUTORIAL2_PRIMARY_FLAVOR15);
        }
    }

    void camouflageUnit(Unit selected) {
        openStep(BY_NAME(camouflageUnit), Clear::subtitleAndMarkers);
        // The counter is read before it goes up below: 0 for the first gun gives the one text, 1
        // for the second gives the other.
        host.displaySubtitle(unitsToDef == 0 ? Text::T_TUTORIAL2_PRIMARY_FLAVOR18
                                             : Text::T_TUTORIAL2_PRIMARY_FLAVOR17);
        for (Gun& gun : aaGunIds) {
            if (gun.id == selected.getId()) gun.isCamouflaged = true;
        }
        ++unitsToDef;
        utils.tutorialEnableAndHighlightButton(InteractionButton::CAMOUFLAGE);
        awaitRelease(anyTemplate, InteractionButton::CAMOUFLAGE, BY_NAME(prepareCamouflage));
    }

    void scheduleTurnAfter(int round) override {
        // The base class does its own scheduling first, and this map adds a third turn after round
        // 1. Nothing else in the class starts startThirdPlayerTurn, so without this line the
        // assault would not be played.
        Tutorial::scheduleTurnAfter(round);
        if (round == 1) host.runForPlayer(PLAYER_ID, BY_NAME(startThirdPlayerTurn));
    }

    // Second turn: the engineer lays a mine

    void startSecondPlayerTurn() override {
        openStep(noTrigger);
        withdrawEndTurnButton();
        host.wait(1);
        host.displaySubtitle(Text::T_TUTORIAL2_PRIMARY_FLAVOR19);
        offerSelection(transportUnloadPos::engineer);
        awaitSelection(Units::TUT_L_INFANTRY_ENGINEER, BY_NAME(engineerExplanation));
    }

    void engineerExplanation() {
        openStep(BY_NAME(engineerExplanation), Clear::subtitleAndMarkers);
        say(Text::T_TUTORIAL2_PRIMARY_FLAVOR20, 5);
        host.displaySubtitle(Text::T_TUTORIAL2_PRIMARY_FLAVOR21);
        offerMoveAndLook(engineerPositions::stand, Units::TUT_L_INFANTRY_ENGINEER, BY_NAME(mineLayMode));
    }

    void mineLayMode() {
        openStep(BY_NAME(mineLayMode), Clear::subtitle);
        host.displaySubtitle(Text::T_TUTORIAL2_PRIMARY_FLAVOR22);
        utils.tutorialEnableAndHighlightButton(InteractionButton::LAY_MINES);
        utils.tutorialEnableAndBlockButton(InteractionButton::DETECT_MINES);
        utils.tutorialEnableAndBlockButton(InteractionButton::DISARM_MINE);
        awaitPress(Units::TUT_L_INFANTRY_ENGINEER, InteractionButton::LAY_MINES, BY_NAME(setLandMine));
    }

    void setLandMine() {
        openStep(BY_NAME(setLandMine));
        utils.tutorialBlockButton(InteractionButton::LAY_MINES);
        offerSelection(engineerPositions::mine);
        // The lesson goes on when the mine exists, not when the tile is clicked.
        host.addOnUnitCreatedTrigger(PLAYER_ID, Units::TUT_N_MINE_LAND, BY_NAME(buildMgNest));
    }

    // He builds a second nest, and mans it

    void buildMgNest() {
        openStep(BY_NAME(buildMgNest), Clear::markers);
        host.wait(0.5);
        host.disableAllInteractionButtons();
        // All three building buttons appear blocked while the text is spoken. The nest's button is
        // opened after it, and the other two remain blocked.
        for (const ButtonId button : buildButtons) utils.tutorialEnableAndBlockButton(button);
        say(Text::T_TUTORIAL2_PRIMARY_FLAVOR23, 4);
        host.displaySubtitle(Text::T_TUTORIAL2_PRIMARY_FLAVOR24);
        utils.tutorialEnableAndHighlightButton(buildNest);
        awaitPress(anyTemplate, buildNest, BY_NAME(selectMgNestSpot));
    }

    void selectMgNestSpot() {
        openStep(BY_NAME(selectMgNestSpot));
        utils.tutorialBlockButton(buildNest);
        offerSelection(engineerPositions::nest);
        dropMarkerOnTile(engineerPositions::nest);
        host.addOnUnitCreatedTrigger(anyPlayer, Units::TUT_N_EMPLACEMENT_MG_NEST, BY_NAME(enterMgNest));
    }

    void enterMgNest(Unit nest) {
        openStep(BY_NAME(enterMgNest), Clear::subtitleAndMarkers);
        // The new nest's id is known only now. playGroundAssault needs it to let this nest fire,
        // and nestsReadyToFire to offer it in the final attacks.
        mgNestIds[builtNest] = nest.getId();
        host.displaySubtitle(Text::T_TUTORIAL2_PRIMARY_FLAVOR25);
        // The pad's cursor was held on the spot to pick it for the nest.
        offerSelection(engineerPositions::nest, PadCursor::heldHere);
        dropMarkerOnUnit(anyPlayer, Units::TUT_N_EMPLACEMENT_MG_NEST);
        host.addOnUnitOccupiedTrigger({PLAYER_ID, Units::TUT_L_INFANTRY_ENGINEER}, BY_NAME(readyForAssault));
    }

    void readyForAssault() {
        openStep(BY_NAME(readyForAssault), Clear::subtitle);
        endOfTurn(Text::T_TUTORIAL2_PRIMARY_FLAVOR27);
    }

    // Third turn: the assault

    void startThirdPlayerTurn() {
        openStep(noTrigger, Clear::subtitle);
        withdrawEndTurnButton();
        playAssault();
        say(Text::T_TUTORIAL2_PRIMARY_FLAVOR29, 3);
        host.displaySubtitle(Text::T_TUTORIAL2_PRIMARY_FLAVOR30);
        offerSelection(airfieldTiles::lightFighter);
        panTo(airfieldTiles::lightFighter, 2);
        awaitSelection(Units::TUT_L_PLANE_LIGHT, BY_NAME(planeSelected));
    }

    void playAssault() {
        host.startCutscene();
        host.displaySubtitle(Text::T_TUTORIAL2_PRIMARY_FLAVOR28);
        // All seven are spawned before the first one moves, since the methods called below pick
        // their units from the finished list by index.
        for (const ShortSpawnRow& row : enemyAttackers) {
            enemyAttackerIds.push_back(utils.spawnUnitFromShortTable(AI_ID, tutorialSquad, row));
        }
        panTo({8, 6}, 2);
        playGroundAssault();
        playAirRaid();
        utils.endCutscene();
    }

    void playGroundAssault() {
        advance(enemyMg1);
        host.dismissSubtitle();
        digInAndAttack(enemyMg1, mgInfantry);
        // Set after the attack, so the infantry goes on with 140 whatever damage it took. The
        // tank's 350 in playAirRaid is fixed in the same way.
        utils.setHealth(playerUnitIds[mgInfantry], 140);
        // The manned nest answers the first MG infantry, whose tile, {8, 6}, is needed by the
        // second one further down.
        host.attackUnitEx(mgNestIds[firstNest], enemyAttackerIds[enemyMg1]);

        // The enemy's tank runs onto the mine, and never fires.
        utils.setAttacksPerTurn(enemyAttackerIds[enemyTank], 0);
        advance(enemyTank);

        enemyAttackMove(enemyAt1, tank);
        // The built nest fires between the two anti-tank attacks, because the second infantry
        // advances to the tile of the first, {8, 7}.
        host.attackUnitEx(mgNestIds[builtNest], enemyAttackerIds[enemyAt1]);
        enemyAttackMove(enemyAt2, tank);
        utils.setAttacksPerTurn(playerUnitIds[tank], 1);

        advance(enemyMg2);
        digInAndAttack(enemyMg2, mgInfantry);
    }

    void playAirRaid() {
        enemyAttackMove(enemyPlane1, tank);
        utils.setHealth(playerUnitIds[tank], 350);
        // Both guns fire at the first plane. The second comes after them and is not shot at, so
        // that it is there for the player's own planes to attack.
        for (const Gun& gun : aaGunIds) host.attackUnitEx(gun.id, enemyAttackerIds[enemyPlane1]);
        enemyAttackMove(enemyPlane2, mgInfantry);
    }

    void advance(Attacker attacker) {
        host.moveUnitEx(enemyAttackerIds[attacker], attackerMovePos[attacker]);
    }

    void digInAndAttack(Attacker attacker, PlayerUnit victim) {
        host.fortifyUnit(enemyAttackerIds[attacker], true);
        host.attackUnitEx(enemyAttackerIds[attacker], playerUnitIds[victim]);
    }

    void enemyAttackMove(Attacker attacker, PlayerUnit victim) {
        advance(attacker);
        host.attackUnitEx(enemyAttackerIds[attacker], playerUnitIds[victim]);
    }

    // The light plane finds the enemy, and attacks the plane that is left

    void planeSelected() {
        openStep(BY_NAME(planeSelected), Clear::subtitleAndMarkers);
        host.displaySubtitle(Text::T_TUTORIAL2_PRIMARY_FLAVOR31);
        offerTarget(lightFighterMove);
        dropMarkerOnTile(lightFighterMove);
        // The offered target is {6, 4}, but the trigger sits on {4, 3}, which the plane passes on
        // its way from {4, 2}. That is how the next step starts in mid-flight.
        awaitArrival(planeDiscoverTile, Units::TUT_L_PLANE_LIGHT, BY_NAME(enemyDiscovered));
    }

    /// The plane is still on its way.
    void enemyDiscovered() {
        openStep(BY_NAME(enemyDiscovered), Clear::subtitle);
        host.displaySubtitle(Text::T_TUTORIAL2_PRIMARY_FLAVOR32);
        // Offers the same target once more, this time waiting for the arrival there.
        offerMove(lightFighterMove, Units::TUT_L_PLANE_LIGHT, BY_NAME(planeAttack));
    }

    void planeAttack() {
        openStep(BY_NAME(planeAttack), Clear::subtitle);
        offerAttackOn(enemyPlane2);
        awaitAttack(Units::TUT_L_PLANE_LIGHT, BY_NAME(selectAirfield));
    }

    void offerAttackOn(Attacker enemy) {
        // Uses the tile that the attacker was sent to in the assault, not its spawn tile in
        // enemyAttackers. The method is therefore of use only after playAssault.
        offerTarget(attackerMovePos[enemy]);
        dropMarkerOnUnit(AI_ID, enemyAttackers[enemy].kind);
    }

    // A heavy fighter is bought, and finishes it

    void selectAirfield() {
        openStep(BY_NAME(selectAirfield));
        host.displaySubtitle(Text::T_TUTORIAL2_PRIMARY_FLAVOR33);
        offerBuildingSelection(buildingPositions::airfield);
        lookAt(buildingPositions::airfield);
        awaitSelection(Units::TUT_L_BUILDING_AIRFIELD, BY_NAME(buyHeavyFighter));
    }

    void buyHeavyFighter() {
        openStep(BY_NAME(buyHeavyFighter), Clear::subtitleAndMarkers);
        utils.tutorialEnableAndHighlightButton(buyHeavyPlane);
        awaitPress(anyTemplate, buyHeavyPlane, BY_NAME(selectHeavyFighterTile));
    }

    void selectHeavyFighterTile() {
        openStep(BY_NAME(selectHeavyFighterTile));
        utils.tutorialBlockButton(buyHeavyPlane);
        offerSelection(airfieldTiles::heavyFighter);
        // The game lets go of the airfield once the plane stands, and selects the plane.
        host.addOnUnitDeselectedTrigger({PLAYER_ID, Units::TUT_L_BUILDING_AIRFIELD},
                                        BY_NAME(moveHeavyFighter));
    }

    void moveHeavyFighter() {
        openStep(BY_NAME(moveHeavyFighter), Clear::subtitleAndMarkers);
        host.disableAllInteractionButtons();
        offerMoveAndLook(heavyFighterMove, anyTemplate, BY_NAME(attackPlane));
    }

    void attackPlane() {
        openStep(BY_NAME(attackPlane));
        // Must be set before the trigger below can fire, as finalAttacks reads its digits from
        // this count.
        setLeftToDo(allFinalAttacks);
        offerAttackOn(enemyPlane2);
        // Waits for the plane's destruction, not just for an attack on it. The kind is enough, as
        // this is the light plane that the raid left over.
        host.addOnUnitDestroyedTrigger({AI_ID, Units::TUT_X_PLANE_LIGHT}, BY_NAME(finalAttacks));
    }

    // Each of the five defenders attacks once, in any order. A lesson whose defender or target is gone is
    // skipped: a missing unit must not hold the victory up.

    void finalAttacks() {
        openStep(BY_NAME(finalAttacks));
        const int left = leftToDo();
        // Each test reads one digit by cutting off the higher ones. With 112 left, the tank's test
        // fails, 112 % 1000 = 112 still has the infantry's hundred, 112 % 100 = 12 the truck's
        // ten, and 112 % 10 = 2 both nests. The unit and its target are checked as well.
        const bool tankOffered = left >= tankAttack && canStrike(tank, enemyTank);
        const bool atOffered = left % tankAttack >= atInfantryAttack && canStrike(atInfantry, enemyTank);
        const bool truckOffered = left % atInfantryAttack >= mgTruckAttack && canTheTruckStrike();
        const bool nestsOffered =
            left % mgTruckAttack > 0 && isThereAnEnemyOn(enemyMg2) && !nestsReadyToFire().empty();
        // Reached when the digits are used up, or when those left belong to units or targets that
        // are gone. With nothing offered no trigger would lead back here, so the victory is
        // started directly.
        if (!tankOffered && !atOffered && !truckOffered && !nestsOffered) {
            startVictoryCutscene();
            return;
        }
        lookAt({6, 6});
        // The full count means that no attack has been made yet, so the text is shown on the first
        // pass only.
        if (left == allFinalAttacks) host.displaySubtitle(Text::T_TUTORIAL2_PRIMARY_FLAVOR34);
        if (tankOffered) tankSelection();
        if (atOffered) atInfantrySelection();
        if (truckOffered) mgTruckSelection();
        if (nestsOffered) mgNestSelection();
    }

    /// One that the last attack has left without health is on its way out.
    bool isThereAnEnemyOn(Attacker target) const {
        // Asks for the tile and not for the id from the assault, so any enemy unit that stands
        // there with health left counts as the target.
        const auto unit = host.getUnitAt(attackerMovePos[target]);
        return unit && unit->getPlayerId() == AI_ID && unit->getHealth() > 0;
    }

    bool stands(Tile tile, Units kind) const {
        const auto unit = host.getUnitAt(tile);
        return unit && unit->getPlayerId() == PLAYER_ID && unit->getTemplateId() == kind;
    }

    bool canStrike(PlayerUnit defender, Attacker target) const {
        // Made for the tank and the anti-tank infantry alone. Any other PlayerUnit would be looked
        // up as anti-tank infantry and not be found under its own kind.
        const Units kind = defender == tank ? Units::TUT_L_TANK_MEDIUM : Units::TUT_L_INFANTRY_AT;
        return stands(playerUnitStartPos[defender], kind) && isThereAnEnemyOn(target);
    }

    bool canTheTruckStrike() const {
        return stands(playerReinforcementsPos::lastStop, Units::TUT_L_TRUCK_MG) && isThereAnEnemyOn(enemyAt2);
    }

    // Called in the attack step, before the attack is made, so finalAttacks finds the lower count
    // when the attack brings it back. Taking a digit off twice would borrow from the next one and
    // spoil the tests there.
    void tickOff(int attack) { setLeftToDo(leftToDo() - attack); }

    void tankSelection() {
        alsoOfferSelection(playerUnitStartPos[tank]);
        awaitSelection(Units::TUT_L_TANK_MEDIUM, BY_NAME(attackWithTank));
    }

    void attackWithTank() {
        openStep(BY_NAME(attackWithTank), Clear::subtitleAndMarkers);
        tickOff(tankAttack);
        offerAttackOn(enemyTank);
        awaitAttack(Units::TUT_L_TANK_MEDIUM, BY_NAME(finalAttacks));
    }

    void atInfantrySelection() {
        alsoOfferSelection(playerUnitStartPos[atInfantry]);
        awaitSelection(Units::TUT_L_INFANTRY_AT, BY_NAME(moveAtInfantry));
    }

    void moveAtInfantry() {
        openStep(BY_NAME(moveAtInfantry), Clear::subtitleAndMarkers);
        // Once it has moved, the infantry no longer stands where canStrike looks for it. That does
        // no harm, because attackWithAt takes its digit off before finalAttacks runs again.
        offerMove(playerUnitAttackMove::atInfantry, Units::TUT_L_INFANTRY_AT, BY_NAME(attackWithAt));
    }

    void attackWithAt() {
        openStep(BY_NAME(attackWithAt), Clear::subtitleAndMarkers);
        tickOff(atInfantryAttack);
        offerAttackOn(enemyTank);
        awaitAttack(Units::TUT_L_INFANTRY_AT, BY_NAME(finalAttacks));
    }

    void mgTruckSelection() {
        alsoOfferSelection(playerReinforcementsPos::lastStop);
        awaitSelection(Units::TUT_L_TRUCK_MG, BY_NAME(moveMgTruck));
    }

    void moveMgTruck() {
        openStep(BY_NAME(moveMgTruck), Clear::subtitleAndMarkers);
        offerMove(playerUnitAttackMove::mgTruck, Units::TUT_L_TRUCK_MG, BY_NAME(attackWithMgTruck));
    }

    void attackWithMgTruck() {
        openStep(BY_NAME(attackWithMgTruck));
        tickOff(mgTruckAttack);
        offerAttackOn(enemyAt2);
        // Unlike the tank's, the infantry's and the nests' attacks, this one counts as finished
        // when the target is destroyed.
        host.addOnUnitDestroyedTrigger({AI_ID, Units::TUT_X_INFANTRY_AT}, BY_NAME(finalAttacks));
    }

    std::vector<Unit> nestsReadyToFire() {
        std::vector<Unit> nests;
        for (const UnitId id : mgNestIds) {
            const auto nest = host.getUnitById(id);
            // A nest that has fired has no attacks left and drops out, so the next pass offers
            // just the other one. A nest that was lost is left out too.
            if (nest && nest->hasAttacksLeft()) nests.push_back(*nest);
        }
        return nests;
    }

    void mgNestSelection() {
        for (const Unit nest : nestsReadyToFire()) {
            alsoOfferSelection(nest.getTile());
            awaitSelection(Units::TUT_N_EMPLACEMENT_MG_NEST, BY_NAME(attackWithMgNest));
        }
    }

    void attackWithMgNest() {
        openStep(BY_NAME(attackWithMgNest), Clear::subtitleAndMarkers);
        // Serves both nests, whichever is selected first: the last digit goes from 2 to 1, and on
        // the second run to 0.
        tickOff(mgNestAttack);
        offerAttackOn(enemyMg2);
        awaitAttack(Units::TUT_N_EMPLACEMENT_MG_NEST, BY_NAME(finalAttacks));
    }

    // Victory

    void playVictory() override {
        utils.startCutscene();
        say(Text::T_TUTORIAL2_VICTORY_FLAVOR1, 10);
        utils.endCutscene();
    }
};

}  // namespace

DEFINE_MAP(Map_Tutorial2)

}  // namespace missions
