// The first tutorial: select and move in the first turn; attack, capture the depot, supply and buy in the
// second. It is won when the bought truck has supplied the tank.
#include "tutorial/Tutorial.h"

namespace missions {
namespace {

// The player's units. Each list has them in this order.

enum PlayerUnit { mgInfantry1, mgInfantry2, atInfantry, tank };

// Indexed by PlayerUnit, like the two lists of four tiles below: playerUnitIds[tank] is {5}, and
// that unit starts on {3, 6} and is sent to {5, 7}. If the order of the enum changes, these lists
// must change with it.
constexpr UnitId playerUnitIds[] = {{2}, {3}, {4}, {5}};
constexpr Tile playerUnitsStart[] = {{3, 8}, {2, 5}, {2, 7}, {3, 6}};
// The second turn uses these tiles as well. It offers the tank on {5, 7} and the anti-tank
// infantry on {6, 6}, where the first turn has left them, so a new target here also moves those
// later selections.
constexpr Tile playerUnitsFirstMove[] = {{5, 8}, {5, 5}, {6, 6}, {5, 7}};
// Has entries for mgInfantry1 and mgInfantry2 alone, so atInfantry or tank as an index would run
// past the end. The first tile, {6, 9}, is also the tile of the enemy nest, and the tank's attack
// on the nest comes in an earlier step.
constexpr Tile playerUnitsAttackMove[] = {{6, 9}, {8, 4}};

// The enemy's units

enum EnemyUnit { enemyNest, enemyMgInfantry, enemyAtInfantry };

constexpr UnitId enemyUnitIds[] = {{1}, {6}, {7}};
// In the order of EnemyUnit, like the ids above. The attack steps offer these tiles as targets, so
// they must match where the enemy units really stand on the map.
constexpr Tile enemyDefenderPos[] = {{6, 9}, {8, 6}, {7, 7}};

// The depot

constexpr UnitId depot{0};
constexpr Tile depotPos{8, 7};
// No step sends the infantry here by name. captureDepot offers just the depot's tile, and
// depotInSupplyMode then expects the captor on this one, so it has to agree with where the capture
// leaves the unit.
constexpr Tile playerAtAfterCapture{7, 7};
constexpr Tile buyTile{8, 8};
constexpr ButtonId buySupplyTruck = InteractionButton::REINFORCEMENT + Units::TUT_L_TRUCK_SUPPLY;

// The lessons form a chain of steps. A step sets up what the player may do next and hands the name
// of the following step to a trigger, so control goes back to the game in between. Two steps,
// firstMoveInfantry and infantryToAttackPosition, are loops: they are entered again after a unit
// is done, and move on when their count of units reaches zero.
class Map_Tutorial1 final : public Tutorial {
public:
    explicit Map_Tutorial1(ScriptManager& game) : Tutorial(game, {.xp = 50, .padCursor = {2, 13}}) {}

private:
    // firstAttackInfantry runs for both MG infantry, and this flag keeps its hint to the first of
    // them, whichever that is.
    bool weaknessSubShown = false;

    // Start-up and intro

    void setUpUnits() override { utils.camouflageSquad(enemyUnitIds); }

    void playIntro() override {
        utils.startCutscene();
        say(Text::T_TUTORIAL1_INTRO_FLAVOR1, 6);
        host.displaySubtitle(Text::T_TUTORIAL1_INTRO_FLAVOR2);
        host.wait(1);
        panTo(depotPos, 4);
        host.displaySubtitle(Text::T_TUTORIAL1_INTRO_FLAVOR3);
        utils.markUnit(depotPos, 1, 2);
        panTo({3, 7}, 4);
        utils.hideDialogue();
        utils.endCutscene();
    }

    // First turn: the tank moves, led by the finger

    void firstExplanations() override {
        say(Text::T_TUTORIAL1_PRIMARY_FLAVOR1, 6);
        host.showMarkerAt(playerUnitsStart[tank]);
        host.disableAllTilesExcept(playerUnitsStart[tank]);
        host.displaySubtitle(Text::T_TUTORIAL1_PRIMARY_FLAVOR2_TOUCH);
        host.showFingerAtTile(playerUnitsStart[tank], 1.5);
        host.loopFingerClicks(1.5);
        awaitSelection(Units::TUT_L_TANK_HEAVY, BY_NAME(firstSelection));
    }

    void firstSelection() {
        constexpr Tile target = playerUnitsFirstMove[tank];
        host.hideFinger();
        openStep(BY_NAME(firstSelection), Clear::subtitleAndMarkers);
        host.displaySubtitle(Text::T_TUTORIAL1_PRIMARY_FLAVOR4);
        utils.tutorialAttackOrMovePreparation(target);
        panTo(target, 2, 0.8);
        dropMarkerOnTile(target);
        host.addOnTileDeselectedTrigger(target, PLAYER_ID, BY_NAME(removeMarkerFingerSubs));
        // The step ends on the arrival of a heavy tank of the player's, not on the click. The
        // deselection trigger above just clears the pointers and leads to no other step.
        host.addOnEnterTileTrigger(target, {PLAYER_ID, Units::TUT_L_TANK_HEAVY}, StopUnit::yes,
                                   BY_NAME(firstMoveDone));
    }

    void firstMoveDone() {
        removeMarkerFingerSubs();
        openStep(BY_NAME(firstMoveDone), Clear::subtitleAndMarkers);
        host.displaySubtitle(Text::T_TUTORIAL1_PRIMARY_FLAVOR6);
        // Called directly, since the player has nothing to do in between. The infantry's own
        // arrivals lead to the same method through a trigger.
        firstMoveInfantry();
    }

    // The infantry follows, in any order

    void firstMoveInfantry() {
        // Entered after the tank's move and again after each infantry's arrival. It counts afresh
        // every time: three units are left once the tank stands on {5, 7}, then two, one and none.
        openStep(BY_NAME(firstMoveInfantry), Clear::markers);
        // The reset must come before the loop, because enableMovement adds to the count that is
        // already there.
        setLeftToDo(0);
        for (const PlayerUnit unit : {mgInfantry1, mgInfantry2, atInfantry, tank}) {
            enableMovement(playerUnitIds[unit], playerUnitsFirstMove[unit],
                           BY_NAME(infantryFirstMoveSelected));
        }
        // Nobody was offered, so no selection trigger has been set that could continue the lesson.
        // The next step has to be called from here.
        if (leftToDo() == 0) {
            endOfFirstTurn();
            return;
        }
        lookAt({3, 6});
        freePadCursor();
    }

    /// Offers the unit and counts it, unless it stands on its target already.
    void enableMovement(UnitId id, Tile target, Callback<Unit> next) {
        const auto unit = host.getUnitById(id);
        // A unit that no longer exists is treated like one that has arrived: it gets no trigger
        // and is not counted, so the lesson does not wait for it.
        if (!unit || unit->getTile() == target) return;

        host.enableAdditionalTile(unit->getTile());
        host.showMarkerAt(unit->getTile());
        if (host.isControllerConnected()) {
            host.addOnControllerSelectedTileTrigger(unit->getTile(), BY_NAME(cursorOverUnitSinglePressEnable),
                                                    Utils::cursorOverUnit);
        }
        // The filter is the unit's id, and the callback receives the selected unit. One callback
        // can therefore serve several units and still tell them apart.
        host.addOnUnitSelectedTrigger({.player = PLAYER_ID, .unitId = id}, next);
        addOneToDo();
    }

    void cursorOverUnitSinglePressEnable(Tile tile) { utils.cursorOverUnitSinglePressDisable(tile, true); }

    void infantryFirstMoveSelected(Unit selected) {
        openStep(BY_NAME(infantryFirstMoveSelected), Clear::subtitleAndMarkers);
        // The count dates from the last run of firstMoveInfantry, before this unit has moved. It
        // is 3 for the first infantry selected and 2 for the second; the third, with 1, gets no
        // text.
        if (leftToDo() == 3) host.displaySubtitle(Text::T_TUTORIAL1_PRIMARY_FLAVOR3);
        if (leftToDo() == 2) host.displaySubtitle(Text::T_TUTORIAL1_PRIMARY_FLAVOR5);

        // Looks up the list index that belongs to the selected id, since the target tile is stored
        // by index. For id {3} that is mgInfantry2, with the target {5, 5}.
        for (const PlayerUnit unit : {mgInfantry1, mgInfantry2, atInfantry}) {
            if (playerUnitIds[unit] != selected.getId()) continue;
            const Tile target = playerUnitsFirstMove[unit];
            offerTarget(target);
            lookAt(target);
            dropMarkerOnTile(target);
            // The arrival leads back to firstMoveInfantry, which finds this unit on its target and
            // offers the ones that remain.
            host.addOnEnterTileTrigger(target, {.player = PLAYER_ID, .unitId = selected.getId()},
                                       StopUnit::yes, BY_NAME(firstMoveInfantry));
        }
    }

    void endOfFirstTurn() {
        utils.hideDialogue();
        utils.cleanupController();
        startPanTo({5, 7}, 3);
        host.displaySubtitle(Text::T_TUTORIAL1_PRIMARY_FLAVOR7_3);
        host.wait(2);
        offerEndTurnButton({3, 11}, BY_NAME(skipFirstEnemyTurn));
    }

    void skipFirstEnemyTurn() {
        host.endTurn();
        withdrawEndTurnButton();
        host.dismissSubtitle();
        host.runForPlayer(PLAYER_ID, BY_NAME(startSecondPlayerTurn));
    }

    // Second turn: the ambush, and the tank's answer

    void startSecondPlayerTurn() override {
        host.disableEndTurnButton();
        // These are the three units that playAmbush attacks. The second MG infantry is not among
        // its victims and keeps the number of attacks it has.
        for (const PlayerUnit unit : {mgInfantry1, atInfantry, tank}) {
            utils.setAttacksPerTurn(playerUnitIds[unit], 2);
        }
        playAmbush();
        host.displaySubtitle(Text::T_TUTORIAL1_PRIMARY_FLAVOR8);
        offerSelection(playerUnitsFirstMove[tank]);
        awaitSelection(Units::TUT_L_TANK_HEAVY, BY_NAME(tankReadyForAttack));
    }

    void playAmbush() {
        utils.startCutscene();
        host.displaySubtitle(Text::T_TUTORIAL1_PRIMARY_FLAVOR7_1);
        // The victim here has to stay the unit that checkSelectedInfantry sends through the
        // resupply lesson.
        host.attackUnitEx(enemyUnitIds[enemyNest], playerUnitIds[mgInfantry1]);
        host.wait(1);
        utils.hideDialogue();

        host.displaySubtitle(Text::T_TUTORIAL1_PRIMARY_FLAVOR7_2);
        host.wait(1);
        host.attackUnitEx(enemyUnitIds[enemyMgInfantry], playerUnitIds[atInfantry]);
        host.wait(1);
        host.attackUnitEx(enemyUnitIds[enemyAtInfantry], playerUnitIds[tank]);
        host.wait(1);
        utils.hideDialogue();
        utils.endCutscene();
    }

    void tankReadyForAttack() {
        openStep(BY_NAME(tankReadyForAttack), Clear::markers);
        // The target is given by tile, but the marker on the next line finds the nest by owner and
        // kind. Both must describe the same unit if the nest is moved or replaced.
        offerTarget(enemyDefenderPos[enemyNest]);
        dropMarkerOnUnit(AI_ID, Units::TUT_N_EMPLACEMENT_MG_NEST);
        awaitAttack(Units::TUT_L_TANK_HEAVY, BY_NAME(tankHasAttacked));
    }

    void tankHasAttacked() {
        openStep(BY_NAME(tankHasAttacked), Clear::subtitleAndMarkers);
        say(Text::T_TUTORIAL1_PRIMARY_FLAVOR9, 3);
        say(Text::T_TUTORIAL1_PRIMARY_FLAVOR10, 6);
        host.wait(1);
        host.displaySubtitle(Text::T_TUTORIAL1_PRIMARY_FLAVOR11);
        infantryToAttackPosition();
    }

    // Both MG infantry close in and attack, in either order. The one that the nest hit resupplies first.

    void infantryToAttackPosition() {
        // Entered after the tank's attack and again after each infantry's attack. An infantry that
        // stands on its attack tile is taken as done, so the count goes from two to one to none.
        openStep(BY_NAME(infantryToAttackPosition), Clear::markers);
        setLeftToDo(0);
        lookAt({5, 6});
        for (const PlayerUnit unit : {mgInfantry1, mgInfantry2}) {
            enableMovement(playerUnitIds[unit], playerUnitsAttackMove[unit], BY_NAME(checkSelectedInfantry));
        }
        // With both infantry in place, or gone, no trigger is pending, and the capture lesson must
        // be started directly.
        if (leftToDo() == 0) {
            selectInfantryToCapture();
            return;
        }
        freePadCursor();
    }

    void checkSelectedInfantry(Unit selected) {
        openStep(BY_NAME(checkSelectedInfantry), Clear::subtitleAndMarkers);
        // The second MG infantry needs no supplies and goes straight on to its target. The first
        // reaches the same method by way of infantryResupplied, after the supply button has been
        // released.
        if (selected.getId() != playerUnitIds[mgInfantry1]) {
            infantryIntoAttackRangeSelected(selected.getId(), playerUnitsAttackMove[mgInfantry2]);
            return;
        }
        say(Text::T_TUTORIAL1_PRIMARY_FLAVOR12, 7);
        host.displaySubtitle(Text::T_TUTORIAL1_PRIMARY_FLAVOR13);
        utils.tutorialEnableAndHighlightButton(InteractionButton::INSTANT_SUPPLY_SINGLE);
        awaitRelease(Units::TUT_L_INFANTRY_MG, InteractionButton::INSTANT_SUPPLY_SINGLE,
                     BY_NAME(infantryResupplied));
    }

    void infantryResupplied() {
        utils.tutorialDisableButton(InteractionButton::INSTANT_SUPPLY_SINGLE);
        openStep(BY_NAME(infantryResupplied), Clear::subtitleAndMarkers);
        host.wait(1);
        host.displaySubtitle(Text::T_TUTORIAL1_PRIMARY_FLAVOR14);
        // This callback is not given a unit, so the id comes from the list. That is correct
        // because checkSelectedInfantry lets no other unit into the resupply lesson.
        infantryIntoAttackRangeSelected(playerUnitIds[mgInfantry1], playerUnitsAttackMove[mgInfantry1]);
    }

    void infantryIntoAttackRangeSelected(UnitId id, Tile target) {
        openStep(BY_NAME(infantryIntoAttackRangeSelected), Clear::markers);
        offerTarget(target);
        lookAt(target);
        host.addOnTileSelectedTrigger(target, PLAYER_ID, BY_NAME(removeMarkerHideSubs),
                                      BY_NAME(removeMarker));
        // Bound to the id, so the other MG infantry does not set this step off by entering the
        // tile.
        host.addOnEnterTileTrigger(target, {.player = PLAYER_ID, .unitId = id}, StopUnit::yes,
                                   BY_NAME(firstAttackInfantry));
    }

    void firstAttackInfantry(Tile, PlayerId, Units, UnitId id) {
        // The trigger passes on who has arrived, and that decides the target. Id {2} on {6, 9}
        // gets the anti-tank infantry on {7, 7}; id {3} on {8, 4} gets the MG infantry on {8, 6}.
        const EnemyUnit victim = id == playerUnitIds[mgInfantry1] ? enemyAtInfantry : enemyMgInfantry;
        openStep(BY_NAME(firstAttackInfantry), Clear::markers);
        if (!weaknessSubShown) host.displaySubtitle(Text::T_TUTORIAL1_PRIMARY_FLAVOR15);
        weaknessSubShown = true;
        offerTarget(enemyDefenderPos[victim]);
        lookAt(enemyDefenderPos[victim]);
        host.addOnUnitSelectedTrigger({AI_ID}, BY_NAME(removeMarkerFingerSubs), BY_NAME(removeMarker));
        // Any kind of attacker will do, and the loop method then works out from the positions
        // whether the other infantry is still to come.
        awaitAttack(anyTemplate, BY_NAME(infantryToAttackPosition));
    }

    // The depot is captured, and supplies its captor

    void selectInfantryToCapture() {
        // Reached by a direct call from infantryToAttackPosition, so there is no trigger of its
        // own to name.
        openStep(noTrigger, Clear::markers);
        host.displaySubtitle(Text::T_TUTORIAL1_PRIMARY_FLAVOR16);
        offerSelection(playerUnitsFirstMove[atInfantry]);
        awaitSelection(Units::TUT_L_INFANTRY_AT, BY_NAME(captureDepot));
    }

    void captureDepot() {
        openStep(BY_NAME(captureDepot), Clear::subtitleAndMarkers);
        host.displaySubtitle(Text::T_TUTORIAL1_PRIMARY_FLAVOR17);
        utils.tutorialAttackOrMovePreparationScaleMarker(depotPos, buildingMarkerScale);
        lookAt(depotPos);
        dropMarkerOnUnit(AI_ID, Units::TUT_X_BUILDING_HQ);
        // The marker above looks for the depot among the enemy's units, while this trigger asks
        // for it under the player's id, as the capture changes its side.
        host.addOnUnitCapturedTrigger({PLAYER_ID, Units::TUT_X_BUILDING_HQ}, BY_NAME(depotCaptured));
    }

    void depotCaptured() {
        openStep(BY_NAME(depotCaptured), Clear::subtitle);
        host.displaySubtitle(Text::T_TUTORIAL1_PRIMARY_FLAVOR18);
        // The pad's cursor was held on the depot to pick it as the captor's target.
        offerBuildingSelection(depotPos, PadCursor::heldHere);
        awaitSelection(Units::TUT_X_BUILDING_HQ, BY_NAME(depotSelected));
    }

    void depotSelected() {
        openStep(BY_NAME(depotSelected), Clear::subtitleAndMarkers);
        // The depot sells nothing until the lesson on buying.
        host.disableComponent(depot, ComponentType::DEALER, 0);
        host.displaySubtitle(Text::T_TUTORIAL1_PRIMARY_FLAVOR19);
        utils.tutorialEnableAndHighlightButton(InteractionButton::SUPPLY);
        showPadButton(2, depotPos, PadCursor::heldHere);
        awaitPress(Units::TUT_X_BUILDING_HQ, InteractionButton::SUPPLY, BY_NAME(depotInSupplyMode));
    }

    void depotInSupplyMode() {
        openStep(BY_NAME(depotInSupplyMode));
        utils.tutorialBlockButton(InteractionButton::SUPPLY);
        offerTarget(playerAtAfterCapture);
        dropMarkerOnUnit(PLAYER_ID, Units::TUT_L_INFANTRY_AT);
        host.addOnUnitSuppliedTrigger({PLAYER_ID, Units::TUT_L_INFANTRY_AT}, BY_NAME(unitSupplied));
    }

    // A supply truck is bought, and supplies the tank

    void unitSupplied() {
        openStep(BY_NAME(unitSupplied), Clear::subtitle);
        say(Text::T_TUTORIAL1_PRIMARY_FLAVOR20, 5);
        say(Text::T_TUTORIAL1_PRIMARY_FLAVOR21, 4);
        host.displaySubtitle(Text::T_TUTORIAL1_PRIMARY_FLAVOR22);
        // Takes back what depotSelected switched off, so the component type and the index must be
        // the same in both places. The buy button is highlighted after that.
        host.enableComponent(depot, ComponentType::DEALER, 0);
        utils.tutorialEnableAndHighlightButton(buySupplyTruck);
        // The pad's cursor is held on the captor, which the depot has just supplied.
        showPadButton(1, depotPos, PadCursor::elsewhere);
        awaitPress(anyTemplate, buySupplyTruck, BY_NAME(selectBuyTile));
    }

    void selectBuyTile() {
        utils.tutorialDisableButton(buySupplyTruck);
        // This step does not go through openStep. It removes its own trigger, the pad's hints and
        // the markers one by one, and leaves the subtitle of the buying lesson alone.
        host.removeTrigger(BY_NAME(selectBuyTile));
        utils.cleanupController();
        utils.hideAllMarkers();
        offerSelection(buyTile);
        // The game lets go of the depot once the truck stands.
        host.addOnUnitDeselectedTrigger({PLAYER_ID, Units::TUT_X_BUILDING_HQ}, BY_NAME(supplyWithTruck));
    }

    void supplyWithTruck() {
        openStep(BY_NAME(supplyWithTruck), Clear::subtitleAndMarkers);
        say(Text::T_TUTORIAL1_PRIMARY_FLAVOR23, 4);
        lookAt(buyTile);
        host.displaySubtitle(Text::T_TUTORIAL1_PRIMARY_FLAVOR24);
        // The tank has been given no move since the first turn, so its first target, {5, 7}, is
        // still its tile. The truck starts from buyTile.
        offerTarget(playerUnitsFirstMove[tank]);
        dropMarkerOnUnit(PLAYER_ID, Units::TUT_L_TANK_HEAVY);
        host.addOnUnitSuppliedTrigger({PLAYER_ID, Units::TUT_L_TANK_HEAVY}, BY_NAME(startVictoryCutscene));
    }

    // Victory

    void closeTheLessons() override { openStep(noTrigger, Clear::subtitleAndMarkers); }

    void playVictory() override {
        utils.startCutscene();
        say(Text::T_TUTORIAL1_VICTORY_FLAVOR, 6);
        utils.endCutscene();
    }
};

}  // namespace

DEFINE_MAP(Map_Tutorial1)

}  // namespace missions
