// The third tutorial: repair the bridge and strike across the river; in the second turn, fall back over it.
// It is won when the bridge has been blown.
#include <array>
#include <iterator>
#include <optional>

#include "tutorial/Tutorial.h"

namespace missions {
namespace {

// The bridge

constexpr UnitId bridgeId{5};
// The first entry of bridgeTiles, and also where the intro's camera goes and what bridgeSelection
// marks.
constexpr Tile bridgeCentre{4, 7};
constexpr Tile bridgeTiles[] = {bridgeCentre, {4, 6}, {5, 8}};

// The player's units. Each list has them in this order.

enum PlayerUnit { mortar, tank, engineer, mgInfantry1, mgInfantry2 };

// The ids do not follow the enum's order: mortar is index 0 but id 2, and mgInfantry1 is index 3
// but id 0. Go through the enum and never use an enumerator as an id.
constexpr UnitId playerStartIds[] = {{2}, {3}, {4}, {0}, {1}};
// The lessons look for the mortar, the tank and the engineer on these tiles, so a changed start
// position must be changed here too.
constexpr Tile playerUnitStartPos[] = {{4, 6}, {3, 5}, {4, 5}, {4, 9}, {5, 11}};

// The player's reinforcements. The infantry comes last, on the planes' landing tiles, and so is loaded.

enum Reinforcement { plane1, plane2, destroyer, airborneMg, airborneFlame };

// A row's place is its Reinforcement value, which spawnReinforcement also uses as the index into
// playerReinforcementIds. Reorder the enum and the rows together.
constexpr ShortSpawnRow playerReinforcements[] = {
    {Units::TUT_L_PLANE_TRANSPORT, {2, 0}}, {Units::TUT_L_PLANE_TRANSPORT, {6, 0}},
    {Units::TUT_L_TANK_DESTROYER, {4, 0}},  {Units::TUT_L_INFANTRY_MG, {2, 6}},
    {Units::TUT_L_INFANTRY_FLAME, {6, 6}},
};
// Only the planes and the destroyer have an entry here and in fallbackPos. Indexing either with
// airborneMg or airborneFlame would read past the end.
constexpr Tile playerReinforcementMove[] = {{2, 6}, {6, 6}, {3, 4}};
constexpr Tile fallbackPos[] = {{1, 3}, {6, 2}, {3, 2}};

// The player's attack

namespace counterAttackMove {
// Some of these tiles matter again later. The mortar is still looked for on {5, 8} in the second
// turn, and plane2's tile decides where the flame infantry gets out. The destroyer's {4, 6} is the
// mortar's start tile, so the mortar has to leave first.
constexpr Tile plane1{3, 10}, plane2{7, 8}, mortar{5, 8}, tank{4, 9}, destroyer{4, 6};
}

constexpr Tile aoeTile{5, 10};
constexpr Tile airstrikeTile{5, 11};

// The player's retreat

constexpr Tile retreatInfantryPos{7, 9};

namespace rubberBoatTiles {
// The infantry changes into the boat at launch, the boat sails to landing, and the infantry steps
// out onto bank, the tile next to landing with y one less.
constexpr Tile launch{6, 7}, landing{5, 5}, bank{5, 4};
}

namespace mortarSmokeTile {
// The stand is the tank's start tile, which the tank leaves in the first turn.
constexpr Tile stand{3, 5}, target{5, 9};
}

// The enemy's units

enum EnemyUnit { enemyHeavyTank, enemyMediumTank, enemyMg1, enemyMg2 };

// The two machine guns are the wrong way round by number: enemyMg1 has id 9 and enemyMg2 has id 8.
constexpr UnitId enemyStartIds[] = {{6}, {7}, {9}, {8}};
// There is no entry for enemyMg2, which fires from where it stands. The tanks' entries are used
// again as the targets of attackWithTank and attackWithDestroyer, so moving a tank here moves its
// lesson as well.
constexpr Tile enemyUnitsIntroMove[] = {{6, 10}, {4, 11}, {4, 10}};

// The enemy's reinforcements. They share one tile, so each drives off before the next comes.

enum EnemyReinforcement { freshHeavyTank1, freshHeavyTank2, freshMediumTank, freshAtInfantry };

constexpr ShortSpawnRow enemyReinforcements[] = {
    {Units::TUT_X_TANK_HEAVY, {5, 16}},
    {Units::TUT_X_TANK_HEAVY, {5, 16}},
    {Units::TUT_X_TANK_MEDIUM, {5, 16}},
    {Units::TUT_X_INFANTRY_AT, {5, 16}},
};
// Indexed by EnemyReinforcement, like the spawn rows. All four tiles differ, so the units do not
// end up on top of each other.
constexpr Tile enemyReinforcementMove[] = {{5, 12}, {4, 13}, {5, 13}, {3, 13}};
constexpr Tile enemyMg2Move{6, 11};

// A chain of steps, each of which opens itself, offers a tile or a button, and sets a trigger
// naming the step that follows. The base class enters the chain at firstExplanations and again at
// startSecondPlayerTurn. The first turn leaves it through endOfTurn, the second through the
// trigger that calls startVictoryCutscene. A step that sets no trigger and calls no other step
// would leave the player stuck, because the tiles and buttons stay locked except for what a step
// offers.
class Map_Tutorial3 final : public Tutorial {
public:
    explicit Map_Tutorial3(ScriptManager& game) : Tutorial(game, {.xp = 125, .padCursor = {10, 12}}) {}

private:
    // Filled by spawnReinforcement during the first turn's cutscene and indexed by Reinforcement.
    // The second turn moves and attacks units by these ids, so it depends on that cutscene having
    // run.
    std::array<UnitId, std::size(playerReinforcements)> playerReinforcementIds{};

    // Start-up and intro

    void setUpAbilities() override {
        // The tutorial's own air strike stands in for the ordinary one.
        host.disableGlobalAbilityButton(GlobalAbility::AIRSTRIKE);
        host.enableGlobalAbilityButton(GlobalAbility::AIRSTRIKE_TUT);
        // Of these, only AIRSTRIKE_TUT is unblocked later, by gaIntroduction; the other four stay
        // blocked throughout the lessons.
        blockAbilities({GlobalAbility::AIRSTRIKE_TUT, GlobalAbility::BLIMB, GlobalAbility::PARATROOPER,
                        GlobalAbility::RADAR, GlobalAbility::SUPPLY_CRATE});
    }

    void setUpUnits() override {
        weaken(playerStartIds[mgInfantry2], 0.3);
        weaken(enemyStartIds[enemyMg1], 0.75);
        host.fortifyUnit(enemyStartIds[enemyHeavyTank], true);
    }

    // Scales the unit's present health, so calls add up: 0.5 applied twice leaves a quarter. If no
    // unit has the id, nothing happens.
    void weaken(UnitId id, double shareLeft) {
        if (const auto unit = host.getUnitById(id)) unit->setHealth(unit->getHealth() * shareLeft);
    }

    // Runs before the base class locks the tiles and opens the mission. Each half shows a
    // subtitle, plays its attacks under it, and then hides it.
    void playIntro() override {
        utils.startCutscene();
        host.displaySubtitle(Text::T_TUTORIAL3_INTRO_FLAVOR1);
        host.attackUnitEx(enemyStartIds[enemyMg2], playerStartIds[mgInfantry2]);
        attackMove(enemyMg1, playerStartIds[mgInfantry1]);
        utils.hideDialogue();

        host.displaySubtitle(Text::T_TUTORIAL3_INTRO_FLAVOR2);
        attackMove(enemyMediumTank, playerStartIds[mgInfantry1]);
        startPanTo(bridgeCentre, 2);
        // The bridge is a unit with an id of its own, so it can be attacked like any other. This
        // attack sets up the repair that the first lesson asks for.
        attackMove(enemyHeavyTank, bridgeId);
        utils.hideDialogue();
        utils.endCutscene();
    }

    // The enumerator picks both the id and the destination, so it must be one of the first three;
    // enemyMg2 has no destination.
    void attackMove(EnemyUnit enemy, UnitId defender) {
        host.moveUnitEx(enemyStartIds[enemy], enemyUnitsIntroMove[enemy]);
        host.attackUnitEx(enemyStartIds[enemy], defender);
    }

    // First turn: the bridge. One repair brings the reinforcements, whether or not it is whole again.

    void firstExplanations() override {
        say(Text::T_TUTORIAL3_PRIMARY_FLAVOR1, 5);
        say(Text::T_TUTORIAL3_PRIMARY_FLAVOR2, 5);
        host.displaySubtitle(Text::T_TUTORIAL3_PRIMARY_FLAVOR3);
        offerSelection(playerUnitStartPos[engineer]);
        // The offer names a tile and the trigger names a kind of unit. The two have to fit the
        // same unit, or selecting what is offered would not lead on.
        awaitSelection(Units::TUT_L_INFANTRY_ENGINEER, BY_NAME(enterRepairMode));
    }

    void enterRepairMode() {
        // A step passes openStep its own name, the same one its trigger was registered under.
        openStep(BY_NAME(enterRepairMode), Clear::subtitleAndMarkers);
        host.displaySubtitle(Text::T_TUTORIAL3_PRIMARY_FLAVOR4);
        utils.tutorialEnableAndHighlightButton(InteractionButton::REPAIR_BRIDGE);
        awaitPress(Units::TUT_L_INFANTRY_ENGINEER, InteractionButton::REPAIR_BRIDGE, BY_NAME(repairBridge));
    }

    void repairBridge() {
        openStep(BY_NAME(repairBridge), Clear::subtitleAndMarkers);
        // Buttons work in pairs of steps: one enables and highlights the button, and the step
        // reached by pressing it blocks it again. A new button lesson needs both halves.
        utils.tutorialBlockButton(InteractionButton::REPAIR_BRIDGE);
        bridgeSelection();
        host.addOnBridgeRepairTrigger({PLAYER_ID}, BY_NAME(reinforcementCutscene));
    }

    // Used for both the repair and the detonation. All three tiles are enabled, so the bridge can
    // be picked by any of them. None of this goes through offerSelection, so the pad's cursor has
    // to be freed here.
    void bridgeSelection() {
        markLandmark(bridgeCentre);
        for (const Tile tile : bridgeTiles) host.enableAdditionalTile(tile);
        freePadCursor();
        dropMarkerOnUnit(PLAYER_ID, Units::N_BRIDGE_L);
    }

    void reinforcementCutscene() {
        openStep(BY_NAME(reinforcementCutscene), Clear::subtitle);
        host.disableAllInteractionButtons();
        playReinforcements();
        host.displaySubtitle(Text::T_TUTORIAL3_PRIMARY_FLAVOR6);
        // The mortar has not moved yet, so its start tile is still the right one to offer.
        offerSelection(playerUnitStartPos[mortar]);
        awaitSelection(Units::TUT_L_INFANTRY_MORTAR, BY_NAME(moveMortar));
    }

    void playReinforcements() {
        utils.startCutscene();
        host.displaySubtitle(Text::T_TUTORIAL3_PRIMARY_FLAVOR5);
        startPanTo({3, 5}, 3);
        // Each of these is spawned and sent off before the next one. They are the units with an
        // entry in playerReinforcementMove.
        for (const Reinforcement unit : {plane1, plane2, destroyer}) {
            spawnReinforcement(unit);
            host.moveUnitEx(playerReinforcementIds[unit], playerReinforcementMove[unit]);
        }
        // This has to stay below the loop: by now plane1 has been sent to {2, 6} and plane2 to {6,
        // 6}, the tiles where these two appear.
        spawnReinforcement(airborneMg);
        spawnReinforcement(airborneFlame);
        utils.endCutscene();
    }

    // Keeps the new unit's id under the same index as its row. Spawning the same entry twice would
    // lose the first id.
    void spawnReinforcement(Reinforcement unit) {
        playerReinforcementIds[unit] =
            utils.spawnUnitFromShortTable(PLAYER_ID, tutorialSquad, playerReinforcements[unit]);
    }

    // The mortar crosses, and shells an area

    void moveMortar() {
        openStep(BY_NAME(moveMortar), Clear::subtitleAndMarkers);
        host.displaySubtitle(Text::T_TUTORIAL3_PRIMARY_FLAVOR7);
        offerMoveAndLook(counterAttackMove::mortar, Units::TUT_L_INFANTRY_MORTAR, BY_NAME(aoeMode));
    }

    void aoeMode() {
        openStep(BY_NAME(aoeMode), Clear::subtitle);
        host.displaySubtitle(Text::T_TUTORIAL3_PRIMARY_FLAVOR8);
        utils.tutorialEnableAndHighlightButton(InteractionButton::ATTACK);
        awaitPress(Units::TUT_L_INFANTRY_MORTAR, InteractionButton::ATTACK, BY_NAME(attackWithMortar));
    }

    void attackWithMortar() {
        openStep(BY_NAME(attackWithMortar), Clear::subtitle);
        utils.tutorialBlockButton(InteractionButton::ATTACK);
        host.displaySubtitle(Text::T_TUTORIAL3_PRIMARY_FLAVOR9);
        offerTarget(aoeTile);
        lookAt(aoeTile);
        dropMarkerOnTile(aoeTile);
        // The trigger knows the attacker but not the target. It is the offer of aoeTile that
        // steers the shot, and the lesson goes on after the attack whatever it hit.
        awaitAttack(Units::TUT_L_INFANTRY_MORTAR, BY_NAME(selectTank));
    }

    // The tank and the tank destroyer take on the enemy's tanks

    void selectTank() {
        openStep(BY_NAME(selectTank), Clear::subtitle);
        host.disableAllInteractionButtons();
        host.displaySubtitle(Text::T_TUTORIAL3_PRIMARY_FLAVOR10);
        offerSelection(playerUnitStartPos[tank]);
        lookAt(playerUnitStartPos[tank]);
        awaitSelection(Units::TUT_L_TANK_MEDIUM, BY_NAME(moveTank));
    }

    void moveTank() {
        openStep(BY_NAME(moveTank), Clear::subtitleAndMarkers);
        offerTarget(counterAttackMove::tank);
        lookAt(counterAttackMove::tank);
        dropMarkerOnTile(counterAttackMove::tank);
        // Set by hand because offerMoveAndLook registers its arrival with StopUnit::no, while here
        // the tank is to halt on the tile from which it attacks next.
        host.addOnEnterTileTrigger(counterAttackMove::tank, {PLAYER_ID, Units::TUT_L_TANK_MEDIUM},
                                   StopUnit::yes, BY_NAME(attackWithTank));
    }

    void attackWithTank() {
        openStep(BY_NAME(attackWithTank));
        // The medium tank is still where the intro drove it, at {4, 11}.
        offerTarget(enemyUnitsIntroMove[enemyMediumTank]);
        dropMarkerOnUnit(AI_ID, Units::TUT_X_TANK_MEDIUM);
        awaitAttack(Units::TUT_L_TANK_MEDIUM, BY_NAME(selectDestroyer));
    }

    void selectDestroyer() {
        openStep(BY_NAME(selectDestroyer));
        host.displaySubtitle(Text::T_TUTORIAL3_PRIMARY_FLAVOR11);
        // The destroyer is offered at {3, 4}, where the cutscene sent it, and not at its spawn
        // tile {4, 0}.
        offerSelection(playerReinforcementMove[destroyer]);
        lookAt(playerReinforcementMove[destroyer]);
        awaitSelection(Units::TUT_L_TANK_DESTROYER, BY_NAME(moveDestroyer));
    }

    void moveDestroyer() {
        openStep(BY_NAME(moveDestroyer), Clear::subtitleAndMarkers);
        host.displaySubtitle(Text::T_TUTORIAL3_PRIMARY_FLAVOR12);
        offerMove(counterAttackMove::destroyer, Units::TUT_L_TANK_DESTROYER, BY_NAME(attackWithDestroyer));
    }

    void attackWithDestroyer() {
        openStep(BY_NAME(attackWithDestroyer), Clear::subtitle);
        host.displaySubtitle(Text::T_TUTORIAL3_PRIMARY_FLAVOR13);
        offerTarget(enemyUnitsIntroMove[enemyHeavyTank]);
        lookAt(enemyUnitsIntroMove[enemyHeavyTank]);
        dropMarkerOnUnit(AI_ID, Units::TUT_X_TANK_HEAVY);
        awaitAttack(Units::TUT_L_TANK_DESTROYER, BY_NAME(gaIntroduction));
    }

    // The air strike, from a menu that is held open

    void gaIntroduction() {
        openStep(BY_NAME(gaIntroduction), Clear::subtitle);
        say(Text::T_TUTORIAL3_PRIMARY_FLAVOR14, 3);
        // The base class disabled the menu at the start, so it is enabled first. The block comes
        // after the opening, and keeps the menu as it is until transportPlanes closes it.
        host.enableGlobalAbilityMenu();
        host.openGlobalAbilityMenu();
        host.blockGlobalAbilityMenu();
        host.displaySubtitle(Text::T_TUTORIAL3_PRIMARY_FLAVOR15);
        host.wait(2);
        // Released only after the wait, so that the player has time to read the subtitle before
        // the button can be pressed.
        host.unblockGlobalAbilityButton(GlobalAbility::AIRSTRIKE_TUT);
        host.startHighlightingGlobalAbilityButton(GlobalAbility::AIRSTRIKE_TUT);
        // A global ability is not pressed on a selected unit, so the trigger accepts any template.
        awaitPress(anyTemplate, GlobalAbility::AIRSTRIKE_TUT, BY_NAME(selectAirstrikeTarget));
    }

    void selectAirstrikeTarget() {
        openStep(BY_NAME(selectAirstrikeTarget), Clear::subtitle);
        host.stopHighlightingGlobalAbilityButton(GlobalAbility::AIRSTRIKE_TUT);
        host.blockGlobalAbilityButton(GlobalAbility::AIRSTRIKE_TUT);
        host.displaySubtitle(Text::T_TUTORIAL3_PRIMARY_FLAVOR16);
        offerTarget(airstrikeTile);
        dropMarkerOnTile(airstrikeTile);
        host.addOnAirstrikeTrigger(GlobalAbility::AIRSTRIKE_TUT, PLAYER_ID, airstrikeTile,
                                   BY_NAME(transportPlanes));
    }

    // The planes fly to the front and unload, in either order

    void transportPlanes() {
        // Holds what must happen once, closing the menu and showing the subtitle. selectPlanes is
        // separate because it runs again after each unloading.
        openStep(BY_NAME(transportPlanes), Clear::subtitle);
        host.closeGlobalAbilityMenu();
        host.blockGlobalAbilityMenu();
        host.displaySubtitle(Text::T_TUTORIAL3_PRIMARY_FLAVOR17);
        selectPlanes();
    }

    // Counts afresh the planes still waiting on their landing tiles. On the first pass both are
    // there and the count is 2; after one has flown and unloaded it is 1; after the other it is 0,
    // and the turn ends.
    void selectPlanes() {
        openStep(BY_NAME(selectPlanes));
        utils.tutorialDisableButton(InteractionButton::TRANSPORT_UNLOAD_1);
        setLeftToDo(0);
        for (const Reinforcement plane : {plane1, plane2}) {
            // Asks only whether the tile is occupied, not by whom. Any other unit left there would
            // be counted as a waiting plane.
            if (!host.getUnitAt(playerReinforcementMove[plane])) continue;
            alsoOfferSelection(playerReinforcementMove[plane]);
            addOneToDo();
        }
        if (leftToDo() == 0) {
            endOfTurn();
            return;
        }
        // Halfway between the two landing tiles, {2, 6} and {6, 6}.
        lookAt({4, 6});
        awaitSelection(Units::TUT_L_PLANE_TRANSPORT, BY_NAME(movePlanes));
    }

    // The trigger hands over the plane that was selected, and its id decides the destination. Any
    // plane other than plane1 is taken to be plane2.
    void movePlanes(Unit plane) {
        const bool isPlane1 = plane.getId() == playerReinforcementIds[plane1];
        openStep(BY_NAME(movePlanes), Clear::subtitleAndMarkers);
        // The subtitle depends on how many planes were waiting, not on which was chosen: the first
        // to go gets FLAVOR18 and the second FLAVOR19.
        host.displaySubtitle(leftToDo() == 2 ? Text::T_TUTORIAL3_PRIMARY_FLAVOR18
                                             : Text::T_TUTORIAL3_PRIMARY_FLAVOR19);
        offerMoveAndLook(isPlane1 ? counterAttackMove::plane1 : counterAttackMove::plane2,
                         Units::TUT_L_PLANE_TRANSPORT, BY_NAME(enterUnloadMode));
    }

    void enterUnloadMode() {
        openStep(BY_NAME(enterUnloadMode));
        utils.tutorialEnableAndHighlightButton(InteractionButton::TRANSPORT_UNLOAD_1);
        awaitPress(Units::TUT_L_PLANE_TRANSPORT, InteractionButton::TRANSPORT_UNLOAD_1, BY_NAME(unloadUnit));
    }

    // The unit gets out on the tile with y one greater than the plane's. From {3, 10} that is {3,
    // 11}; from {7, 8} it is {7, 9}, which is retreatInfantryPos, where the second turn looks for
    // the flame infantry. Change the one and the other must follow. Without a plane the step does
    // not open and nothing changes.
    void unloadUnit(ButtonId, std::optional<Unit> plane) {
        if (!plane) return;
        const Tile below{plane->getX(), plane->getY() + 1};
        openStep(BY_NAME(unloadUnit), Clear::subtitle);
        utils.tutorialBlockButton(InteractionButton::TRANSPORT_UNLOAD_1);
        // One plane carries the machine gun and the other the flame infantry, so any kind may
        // arrive. Arrival goes back to selectPlanes for the next count.
        offerMove(below, anyTemplate, BY_NAME(selectPlanes));
    }

    // Second turn: the enemy's counter-attack

    void startSecondPlayerTurn() override {
        // This step is started by the change of turn and not by a trigger, so it has no trigger
        // name to pass.
        openStep(noTrigger, Clear::subtitleAndMarkers);
        withdrawEndTurnButton();
        utils.startCutscene();
        playCounterAttack();
        playFallingBack();
        utils.endCutscene();
        host.displaySubtitle(Text::T_TUTORIAL3_PRIMARY_FLAVOR23);
        offerSelection(retreatInfantryPos);
        awaitSelection(Units::TUT_L_INFANTRY_FLAME, BY_NAME(enterRubberboatMode));
    }

    void playCounterAttack() {
        host.displaySubtitle(Text::T_TUTORIAL3_PRIMARY_FLAVOR20);
        startPanTo({4, 11}, 2);
        // bringUp is an argument, so the tank has been spawned and moved before killUnit starts.
        // The second heavy tank does the same to the airborne machine gun.
        utils.killUnit(bringUp(freshHeavyTank1), playerStartIds[tank]);
        utils.hideDialogue();
        utils.killUnit(bringUp(freshHeavyTank2), playerReinforcementIds[airborneMg]);
        utils.hideDialogue();

        bringUp(freshMediumTank);
        host.displaySubtitle(Text::T_TUTORIAL3_PRIMARY_FLAVOR21);
        bringUp(freshAtInfantry);
        host.moveUnitEx(enemyStartIds[enemyMg2], enemyMg2Move);
        // An ordinary attack and not killUnit: the flame infantry is needed alive, since the
        // player's next step is to select it.
        host.attackUnitEx(enemyStartIds[enemyMg2], playerReinforcementIds[airborneFlame]);
        utils.hideDialogue();
    }

    // Spawns the enemy, sends it to its own tile and returns its id, which callers may ignore if
    // the unit does nothing more.
    UnitId bringUp(EnemyReinforcement enemy) {
        const UnitId id = utils.spawnUnitFromShortTable(AI_ID, tutorialSquad, enemyReinforcements[enemy]);
        host.moveUnitEx(id, enemyReinforcementMove[enemy]);
        return id;
    }

    void playFallingBack() {
        host.displaySubtitle(Text::T_TUTORIAL3_PRIMARY_FLAVOR22);
        startPanTo({5, 8}, 2);
        // Only these three are moved by the script. The flame infantry and the mortar are left for
        // the player to bring back.
        for (const Reinforcement unit : {plane1, plane2, destroyer}) {
            host.moveUnitEx(playerReinforcementIds[unit], fallbackPos[unit]);
        }
        utils.hideDialogue();
    }

    // The flame infantry crosses the river in a rubber boat

    void enterRubberboatMode() {
        openStep(BY_NAME(enterRubberboatMode), Clear::subtitleAndMarkers);
        utils.tutorialEnableAndHighlightButton(InteractionButton::TRANSFORM);
        awaitPress(Units::TUT_L_INFANTRY_FLAME, InteractionButton::TRANSFORM, BY_NAME(enterBoat));
    }

    void enterBoat() {
        openStep(BY_NAME(enterBoat));
        utils.tutorialBlockButton(InteractionButton::TRANSFORM);
        host.displaySubtitle(Text::T_TUTORIAL3_PRIMARY_FLAVOR24);
        offerTarget(rubberBoatTiles::launch);
        dropMarkerOnTile(rubberBoatTiles::launch);
        // The trigger names the kind the unit has after the change. While it is afloat the steps
        // must ask for the rubber boat; from unloadFlame on they ask for the infantry again.
        host.addOnTransformedTrigger({PLAYER_ID, Units::TUT_L_SHIP_RUBBERBOAT}, BY_NAME(crossRiver));
    }

    void crossRiver() {
        openStep(BY_NAME(crossRiver), Clear::subtitle);
        host.disableInteractionButton(InteractionButton::TRANSFORM);
        offerMoveAndLook(rubberBoatTiles::landing, Units::TUT_L_SHIP_RUBBERBOAT, BY_NAME(enterUnloadBoat));
    }

    void enterUnloadBoat() {
        openStep(BY_NAME(enterUnloadBoat));
        utils.tutorialEnableAndHighlightButton(InteractionButton::TRANSPORT_UNLOAD_1);
        awaitPress(Units::TUT_L_SHIP_RUBBERBOAT, InteractionButton::TRANSPORT_UNLOAD_1, BY_NAME(unloadFlame));
    }

    void unloadFlame() {
        openStep(BY_NAME(unloadFlame));
        utils.tutorialBlockButton(InteractionButton::TRANSPORT_UNLOAD_1);
        offerMove(rubberBoatTiles::bank, Units::TUT_L_INFANTRY_FLAME, BY_NAME(selectMortar));
    }

    // The mortar falls back, and lays smoke

    void selectMortar() {
        openStep(BY_NAME(selectMortar));
        host.displaySubtitle(Text::T_TUTORIAL3_PRIMARY_FLAVOR25);
        // The mortar has stood here since it crossed in the first turn.
        offerSelection(counterAttackMove::mortar);
        lookAt(counterAttackMove::mortar);
        awaitSelection(Units::TUT_L_INFANTRY_MORTAR, BY_NAME(mortarFallBack));
    }

    void mortarFallBack() {
        openStep(BY_NAME(mortarFallBack), Clear::subtitleAndMarkers);
        host.displaySubtitle(Text::T_TUTORIAL3_PRIMARY_FLAVOR26);
        offerMoveAndLook(mortarSmokeTile::stand, Units::TUT_L_INFANTRY_MORTAR, BY_NAME(enterSmokeMode));
    }

    void enterSmokeMode() {
        openStep(BY_NAME(enterSmokeMode), Clear::subtitle);
        utils.tutorialEnableAndHighlightButton(InteractionButton::SMOKEMORTAR);
        awaitPress(Units::TUT_L_INFANTRY_MORTAR, InteractionButton::SMOKEMORTAR, BY_NAME(shootSmoke));
    }

    void shootSmoke() {
        openStep(BY_NAME(shootSmoke), Clear::subtitle);
        utils.tutorialBlockButton(InteractionButton::SMOKEMORTAR);
        offerTarget(mortarSmokeTile::target);
        lookAt(mortarSmokeTile::target);
        dropMarkerOnTile(mortarSmokeTile::target);
        // This trigger is given the target tile as well as the shooter, unlike the one for the
        // mortar's ordinary attack.
        host.addOnSmokeTrigger({PLAYER_ID, Units::TUT_L_INFANTRY_MORTAR}, mortarSmokeTile::target,
                               BY_NAME(selectEngineer));
    }

    // The engineer blows the bridge

    void selectEngineer() {
        openStep(BY_NAME(selectEngineer));
        host.displaySubtitle(Text::T_TUTORIAL3_PRIMARY_FLAVOR27);
        // No step has moved the engineer, so it is still offered on its start tile.
        offerSelection(playerUnitStartPos[engineer]);
        lookAt(playerUnitStartPos[engineer]);
        awaitSelection(Units::TUT_L_INFANTRY_ENGINEER, BY_NAME(enterDetonateMode));
    }

    void enterDetonateMode() {
        openStep(BY_NAME(enterDetonateMode), Clear::subtitleAndMarkers);
        host.displaySubtitle(Text::T_TUTORIAL3_PRIMARY_FLAVOR28);
        utils.tutorialEnableAndHighlightButton(InteractionButton::DETONATE_BRIDGE);
        awaitPress(Units::TUT_L_INFANTRY_ENGINEER, InteractionButton::DETONATE_BRIDGE,
                   BY_NAME(detonateBridge));
    }

    void detonateBridge() {
        openStep(BY_NAME(detonateBridge), Clear::subtitle);
        utils.tutorialBlockButton(InteractionButton::DETONATE_BRIDGE);
        bridgeSelection();
        // Leads out of this class into the base class's victory sequence, which calls playVictory
        // in its turn.
        host.addOnBridgeDetonateTrigger({anyPlayer, Units::N_BRIDGE_L}, BY_NAME(startVictoryCutscene));
    }

    // Victory

    void playVictory() override {
        utils.startCutscene();
        say(Text::T_TUTORIAL3_VICTORY_FLAVOR1, 6);
        say(Text::T_TUTORIAL3_VICTORY_FLAVOR2, 5);
        utils.endCutscene();
    }
};

}  // namespace

DEFINE_MAP(Map_Tutorial3)

}  // namespace missions
