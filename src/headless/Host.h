/*
 * Declares the object through which the scripts of a module reach the game. The module is made
 * with a reference to it as a ScriptManager, and its methods act on the parts of the one Game it
 * refers to. Scripts name units mostly by id and get handles back; Piece appears among the private
 * helpers only. Those helpers hold what several operations share: the scheduler, the end of the
 * game, and scripted actions that take effect later.
 */
#pragma once

#include <functional>
#include <string>

#include "headless/Game.h"
#include "host/ScriptManager.h"

namespace missions::headless {

/// The game as a script sees it. Each operation goes into the trace, and on to the part that it concerns;
/// those that no script can observe go into the trace only.
class Host final : public ScriptManager {
public:
    // Keeps the reference and touches nothing else: the game makes its host first, when its other
    // parts are not yet constructed.
    explicit Host(Game& played) : game(played) {}

    void addTrigger(const Trigger& trigger) override;
    void removeTrigger(TriggerName name) override;

    void wait(double seconds) override;
    // Unlike wait, this does not hold up the caller: the function runs as a task of its own after
    // that time, or as soon as it gets its turn if the time is 0 or less.
    void sleep(double seconds, Callback<> function) override;
    void runForPlayer(PlayerId player, Callback<> function) override;
    int getCurrentRound() const override;
    void endTurn() override;
    void endGame() override;
    // Player 1 as the winner gives the outcome "winner 1".
    void endMultiplayerGame(PlayerId winner) override;

    void gainGold(PlayerId player, int amount) override;
    PlayerId getPlayerByFactionID(FactionId faction) const override;
    int random(int low, int high) override;
    void print(std::string_view line) override;

    void createMission(MissionId id, bool primary, TextKey title) override;
    void createMissionForFaction(MissionId id, bool primary, TextKey title, FactionId faction) override;
    // Goes into the trace only; no method here reads the points back.
    void setMissionXp(MissionId id, int xp) override;
    MissionStatus getMissionStatus(MissionId id) const override;
    void setMissionStatus(MissionId id, MissionStatus status) override;
    int getMissionProgress(MissionId id) const override;
    void setMissionProgress(MissionId id, int progress) override;
    int getMaxMissionProgress(MissionId id) const override;
    void setMaxMissionProgress(MissionId id, int maximum) override;

    double storeValue(std::string_view key, double value) override;
    // A missing key reads as -1, which a script cannot tell from a stored -1.
    double getValue(std::string_view key) const override;
    void deleteValue(std::string_view key) override;

    // An empty optional stands for no unit, so the caller has to test the result before using the
    // handle; the look-up by tile works the same way.
    std::optional<Unit> getUnitById(UnitId id) override;
    std::optional<Unit> getUnitAt(Tile tile) override;
    HostArray<Unit> getSquadUnits(SquadId squad) override;
    UnitId getUnitIdFromTransporterByIndex(UnitId transporter, int slot) const override;
    bool noUnitsLeftExt(PlayerId player, std::span<const Units> ignored) const override;
    bool hasSmoke(Tile tile) const override;

    // Gives back a handle to the new unit, whereas spawnUnits returns nothing, so units made in
    // bulk have to be found by other means, such as their squad.
    Unit spawnUnit(PlayerId player, Units kind, Tile tile, SquadId squad) override;
    void spawnUnits(PlayerId player, Units kind, Tile tile, SquadId squad, int count) override;
    Unit spawnUnitWithTransporter(PlayerId player, Units transporter, Units cargo, Tile tile,
                                  SquadId squad) override;
    void runAbility(PlayerId player, Units kind, UnitId id, GlobalAbility ability, Tile tile,
                    SquadId squad) override;
    void removeUnitEx(UnitId id, bool flag) override;
    void setInstantDestroyed(UnitId id, bool destroyed) override;
    void fortifyUnit(UnitId id, bool fortified) override;
    void camouflageUnit(UnitId id) override;
    void rotateUnit(UnitId id, FaceDirection direction) override;
    void enableComponent(UnitId id, ComponentType type, int index) override;
    void disableComponent(UnitId id, ComponentType type, int index) override;
    void addReinforcementsToBase(UnitId base, Units kind) override;
    void removeReinforcementsFromBase(UnitId base, Units kind) override;

    // Where an action takes a Wait, the script chooses whether it is held up. With Wait::no it
    // goes on while the action is under way, so its next lines cannot count on the effect.
    void moveUnitEx(UnitId id, Tile tile, Wait wait) override;
    void attackUnitEx(UnitId attacker, UnitId target, Wait wait) override;
    void attackUnitAOE(UnitId attacker, Tile tile) override;
    void captureUnitEx(UnitId id, UnitId target, Wait wait) override;
    void captureUnit(UnitId id, UnitId target, std::string_view tag) override;
    void loadUnitIntoTransporterEx(UnitId transporter, UnitId id, Wait wait) override;
    void unloadUnitFromTransporterEx(UnitId transporter, UnitId cargo, Tile tile, Wait wait) override;
    void supplyUnitEx(UnitId supplier, UnitId target, Wait wait) override;
    void repairBridge(UnitId engineer, UnitId bridge, Wait wait) override;
    void detonateBridge(UnitId engineer, UnitId bridge, Wait wait) override;
    void smokeTile(UnitId id, Tile tile, Wait wait) override;
    void transformUnit(UnitId id, Tile tile, int variant, Wait wait) override;

    // The id returned is what the flag methods and removeOrder take, so a script that wants to
    // change the order later has to keep it.
    OrderId addOrder(SquadId squad, OrderTarget target, int radius, AiOrder kind) override;
    void enableOrderFlag(OrderId order, AiOrderFlag flag) override;
    void disableOrderFlag(OrderId order, AiOrderFlag flag) override;
    void removeOrder(SquadId squad, OrderId order) override;
    void removeAllOrders(SquadId squad) override;
    int getSquadOrderCount(SquadId squad) const override;
    // The two overloads are told apart by the type of the first argument: one unit's id, or a kind
    // of unit.
    void setAiAttackPriority(UnitId id, int priority) override;
    void setAiAttackPriority(Units kind, int priority) override;
    void disableAICalculation() override;

    void startCutscene() override;
    void stopCutscene() override;
    void moveCameraEx(Tile tile, double zoom, double seconds, Wait wait) override;
    int getCurrentCameraPositionX() const override;
    int getCurrentCameraPositionY() const override;
    void displaySubtitle(TextKey text) override;
    void displaySubtitleAutoEx(TextKey text, bool flag) override;
    void dismissSubtitle() override;
    void preparePopupText() override;
    void addPopupTextParameter(std::string_view name, double value) override;
    void showMarkerAt(Tile tile, std::optional<MarkerFlags> flags) override;
    void showScaledMarkerAt(Tile tile, double scale, std::optional<MarkerFlags> flags) override;
    void hideMarkerAt(Tile tile) override;
    void removeAllMarkers() override;
    void revealFogOfWar(Tile tile, int radius, bool lifted) override;

    void blockUI(bool blocked) override;
    void disableAllTilesExcept(Tile tile) override;
    void enableAdditionalTile(Tile tile) override;
    void showFingerAtTile(Tile tile, double seconds) override;
    void moveFingerToTile(Tile tile) override;
    void loopFingerClicks(double seconds) override;
    void hideFinger() override;
    bool isControllerConnected() const override;
    void setControllerCursorEnabled(bool enabled) override;
    void setControllerCursorPosition(Tile tile) override;
    void showControllerButtonAtTile(ControllerButton button, Tile tile, double scale) override;
    void hideControllerButton() override;

    void enableInteractionButton(ButtonId button) override;
    void disableInteractionButton(ButtonId button) override;
    void blockInteractionButton(ButtonId button) override;
    void unblockInteractionButton(ButtonId button) override;
    void startHighlightingInteractionButton(ButtonId button) override;
    void stopHighlightingInteractionButton(ButtonId button) override;
    void disableAllInteractionButtons() override;
    void enableGlobalAbilityButton(GlobalAbility ability) override;
    void disableGlobalAbilityButton(GlobalAbility ability) override;
    void blockGlobalAbilityButton(GlobalAbility ability) override;
    void unblockGlobalAbilityButton(GlobalAbility ability) override;
    void startHighlightingGlobalAbilityButton(GlobalAbility ability) override;
    void stopHighlightingGlobalAbilityButton(GlobalAbility ability) override;
    void enableGlobalAbilityMenu() override;
    void disableGlobalAbilityMenu() override;
    void openGlobalAbilityMenu() override;
    void closeGlobalAbilityMenu() override;
    void blockGlobalAbilityMenu() override;
    void startHighlightingGlobalAbilityMenu() override;
    void stopHighlightingGlobalAbilityMenu() override;
    void enableEndTurnButton() override;
    void disableEndTurnButton() override;
    void startHighlightingEndTurnButton() override;
    void stopHighlightingEndTurnButton() override;
    void disableSkipReplayButton() override;
    void disableSkipCutsceneButton() override;

private:
    // Looked up on each call instead of kept as a member, because the dispatcher does not exist
    // yet when the host is made.
    Scheduler& scheduler() { return game.dispatcher.scheduler; }
    // Both endings go through here: it sets the outcome, tells the story and stops the scheduler,
    // in this order.
    void finish(std::string outcome);
    Piece& spawn(PlayerId player, Units kind, Tile tile, SquadId squad);
    /// Plays a scripted action, which takes effect if its units are still there when it ends.
    void act(UnitId id, Wait wait, std::function<void(Piece&)> effect);
    // For actions between two units: both are given by id, and the effect receives both pieces. As
    // the effect runs when the action ends, it should not refer to locals of the method that
    // passes it.
    void act(UnitId id, UnitId other, Wait wait, std::function<void(Piece&, Piece&)> effect);
    void show(TextKey text);

    // Stays good for the host's whole life: the game owns the host, and can be neither copied nor
    // moved.
    Game& game;
    // Read by endGame, so it has to be set before the script ends the game for the outcome to be
    // "defeat"; otherwise it is "victory".
    bool hasShownDefeat = false;
};

}  // namespace missions::headless
