// The frame that every campaign mission fills in: start-up, intro, and one ending.
#pragma once

#include <initializer_list>
#include <span>

#include "foundation/MapScript.h"

namespace missions {

struct MissionSetup {
    std::span<const MissionRow> objectives;
    /// What `showAttackedWarning` looks for among the victims of an area attack.
    Units templateToProtect = noTemplate;
    /// What `stopAttackingHint` looks for there.
    Units templateToTake = noTemplate;
};

class CampaignMission : public MapScript {
protected:
    CampaignMission(ScriptManager& game, const MissionSetup& mission) : MapScript(game), setup(mission) {
        utils.ending = [this] { return ending(); };
    }

    // What a mission fills in, in the order in which it is called

    /// The registrations that stand from the start. The objectives exist; the stored values follow.
    virtual void setTriggers() = 0;
    /// Opening orders, gold, locked abilities, units. Nothing here waits.
    virtual void setUpBoard() = 0;
    /// The intro, from `utils.startCutscene()` to `utils.endCutscene()`.
    virtual void playIntro() = 0;
    /// Opens the first objectives. Input is blocked before it and released after it.
    virtual void startTheMission() = 0;
    /// The victory cutscene, from `utils.startCutscene()` to `utils.endCutscene()`.
    virtual void playVictory() = 0;
    /// Settles the objectives that last until the end, just before the victory is announced.
    virtual void closeObjectives() {}
    /// The same just before the defeat is announced.
    virtual void closeObjectivesInDefeat() {}

    // Endings. A game has one: whichever is set off first.

    /// For a victory check, the moment it has decided: from now on no defeat can be set off, and nothing
    /// but the ending's own presentations play. False if a defeat has been set off already.
    bool decideVictory();
    /// Plays the victory and ends the game, unless a defeat has been set off or an ending is being
    /// played; then it returns at once.
    void startVictoryCutscene();
    /// The same, through the queue.
    void queueVictory();
    /// Loses the game in the human's turn: this one, or else the next.
    virtual void transitionToFail();
    /// Loses the game now, unless an ending is being played; then it returns at once. What is being
    /// presented is played out first, so that the failure text stays on screen for its time.
    virtual void missionFailed();
    /// Rules the victory out from this moment, for a defeat that has something to show before
    /// `transitionToFail`. Returns false if that is too late because the victory has begun.
    bool setOffDefeat();
    /// Whether a defeat has been set off or the victory has begun.
    bool isDecided() const;
    /// Loses the game if the human has nothing left but such units.
    void failIfNoUnitsLeft(std::initializer_list<Units> ignored);

    // Callbacks for a mission to register

    /// For the computer's attacks on what the human must protect.
    virtual void showAttackedWarning(const Attack& attack);
    /// For the human's attacks on a building that is to be taken.
    void stopAttackingHint(const Attack& attack);
    /// The same two, for callbacks of a mission's own that look for a further template.
    void warnOfAttackOn(Units kind, const Attack& attack);
    void hintNotToAttack(Units kind, const Attack& attack);
    /// The hint, in the human's turn and through the queue, so that it waits for what is on screen.
    void hintLaterNotToAttack(Units kind, const Attack& attack);

    // The computer's idle squads

    /// For an AI-calculation callback: whether the squad has run out of orders. Says so on the console.
    bool needsNewOrders(SquadId squad, const SquadOrders& orders);
    /// Gives the squad its own rows of the table, if it has any, and says so on the console.
    void giveNewOrders(SquadId squad, std::span<const OrderRow> rows);

    // For debugging a mission

    /// Gives the human two units that can clear any map.
    void testing();
    /// Takes groups of units off the board.
    void removeSquads(std::initializer_list<std::span<const UnitId>> groups);
    /// For a unit-selected trigger: prints the unit's data.
    void showParameters(Unit selected);

private:
    void startGame() final;
    void startIntroCutscene();
    void victoryEndGame();
    void announceDefeat();
    void prepareStopAttackingHint();
    void showStopAttackingHint();
    void announceAndEndGame(TextKey outcome);
    Utils::Ending ending() const;

    enum class Ending { none, victory, defeat };

    MissionSetup setup;
    /// An ending plays through to the end of the game, so no save can fall inside one.
    Ending playing = Ending::none;
    /// Between a victory check's decision and its cutscene, which may wait for the human's turn: a save can
    /// fall in between.
    Handover<bool> victoryIsDecided{*this, "victoryIsDecided"};
    /// A defeat may wait for the human's turn, and a save can fall in between.
    Handover<bool> defeatIsSetOff{*this, "defeatIsSetOff"};
    Handover<UnitId> hintedBuilding{*this, "hintedBuilding"};
};

}  // namespace missions
