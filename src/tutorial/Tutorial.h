// The frame that every tutorial fills in. A tutorial is a chain of steps: each opens by locking the board,
// shows its text, offers the one thing that the player may do, and awaits it under the next step's name.
// The computer plans nothing; what the enemy does is played as a cutscene in the human's turn.
#pragma once

#include <optional>

#include "foundation/MapScript.h"

namespace missions {

struct TutorialSetup {
    /// What the one objective is worth.
    int xp;
    /// Where a game pad's cursor starts.
    Tile padCursor;
};

class Tutorial : public MapScript {
public:
    /// The state of the lessons is in plain members, which a save would lose.
    bool canBeSaved() const final { return false; }

protected:
    Tutorial(ScriptManager& game, const TutorialSetup& tutorial) : MapScript(game), setup(tutorial) {
        // Once the victory has begun, input is never given back.
        utils.ending = [this] { return isWon ? Utils::Ending::victory : Utils::Ending::none; };
    }

    // What a tutorial fills in, in the order in which it is called

    /// Prepares the global abilities, whose menu is disabled.
    virtual void setUpAbilities() {}
    /// Camouflage, health and the like. Nothing here waits.
    virtual void setUpUnits() {}
    /// The intro, from `utils.startCutscene()` to `utils.endCutscene()`.
    virtual void playIntro() = 0;
    /// The first step.
    virtual void firstExplanations() = 0;
    /// Asks for the function that begins the human's turn after that round.
    virtual void scheduleTurnAfter(int round);
    virtual void startSecondPlayerTurn() = 0;
    /// Locks the board and clears the screen for the victory.
    virtual void closeTheLessons();
    /// The victory cutscene, from `utils.startCutscene()` to `utils.endCutscene()`.
    virtual void playVictory() = 0;

    // A step's opening

    /// For a step that no trigger starts.
    static constexpr TriggerName noTrigger{};

    /// No tile can be picked any more, and the triggers that led to this step are gone.
    void openStep(TriggerName step, Clear clear = Clear::nothing);

    // What it shows and offers. An offered tile is marked and is the only one that can be picked, unless
    // others are "also" offered. With a pad a selection takes one press, and a target two. Once the pad's
    // cursor reaches the tile it is held there, switched off, and the last press leaves it off.

    static constexpr double buildingMarkerScale = 1.2;

    /// Where the pad's cursor stands when a step offers a tile.
    enum class PadCursor {
        /// Anywhere else, or nowhere in particular: the offer switches it on, so that it can go there.
        elsewhere,
        /// Held on that very tile by the act that led to the step: it stays held, and the player acts there.
        heldHere,
    };

    /// A short pan; returns when the camera has arrived.
    void lookAt(Tile tile);
    void offerSelection(Tile tile, PadCursor cursor = PadCursor::elsewhere);
    /// With the wide marker of a building.
    void offerBuildingSelection(Tile tile, PadCursor cursor = PadCursor::elsewhere);
    void offerTarget(Tile tile);
    void alsoOfferSelection(Tile tile);
    void alsoOfferTarget(Tile tile);
    /// With a pad: draws its select button on the tile for that many presses, which leave the cursor off.
    void showPadButton(int presses, Tile tile, PadCursor cursor);
    /// With a pad: switches its cursor on, so that the player can bring it to what the step offers.
    void freePadCursor();

    // What ends it: an act of the human's unit of that template. These register, and return at once.

    void awaitSelection(Units kind, Callback<Unit> next);
    /// The unit is not stopped on the tile. Being unloaded onto it counts too.
    void awaitArrival(Tile tile, Units kind, EnterTileCallback next);
    void awaitAttack(Units attacker, Callback<Attack> next);
    void awaitPress(Units kind, ButtonId button, Callback<ButtonId, std::optional<Unit>> next);
    /// For a button that needs no target: its mode is left again when the act is done.
    void awaitRelease(Units kind, ButtonId button, Callback<> next);

    // A move or an unloading from its offer to its end: the target, its marker and the arrival

    void offerMove(Tile tile, Units kind, EnterTileCallback next);
    /// With a pan to the target.
    void offerMoveAndLook(Tile tile, Units kind, EnterTileCallback next);

    // The marker goes as soon as the player has picked the target, before the act has been played.

    void dropMarkerOnTile(Tile tile);
    void dropMarkerOnUnit(PlayerId owner, Units kind);

    // Its callbacks. Whichever runs removes every trigger that is named after the first.

    void removeMarker();
    void removeMarkerHideSubs();
    void removeMarkerAndFinger();
    void removeMarkerFingerSubs();

    // The objective's progress, which the lessons use to count what is left to do

    int leftToDo() const;
    void setLeftToDo(int count);
    void addOneToDo();

    // The end of a turn, and of the game

    /// The step that asks the player to end the turn.
    void endOfTurn(TextKey text = Text::T_TUTORIAL_TURN_END);
    /// `skip` runs in the computer's turn, and must end it.
    void offerEndTurnButton(Tile padButtonTile, Callback<> skip);
    void withdrawEndTurnButton();
    /// The last step. It runs once, whichever of the events that end the last lesson comes first.
    void startVictoryCutscene();

    // Setting the stage

    /// The squad of every unit that a tutorial spawns, on either side.
    static constexpr SquadId tutorialSquad{0};

private:
    void startGame() final;
    void startIntroCutscene();
    void startTheMission();
    void skipEnemyTurn();
    void lockAllTiles();

    TutorialSetup setup;
    bool isWon = false;
};

}  // namespace missions
