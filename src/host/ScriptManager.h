// Everything that a map script may ask of the game.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "host/Callback.h"
#include "host/Triggers.h"
#include "host/Types.h"
#include "host/Unit.h"

namespace missions {

/// The game runs one callback at a time and switches between them only where one waits. It never runs a
/// callback inside a call that does not wait. An id that names no unit makes an operation do nothing.
/// Strings last only for the call.
///
/// A saved game keeps units with their settings, orders, objectives, stored values, registrations and
/// pending `runForPlayer` requests, and nothing of the module. It is never made while a callback waits.
class ScriptManager : public Triggers {
public:
    // Time, turns and endings

    /// Returns after that time. Only the caller is held up: the game and other callbacks go on.
    virtual void wait(double seconds) = 0;
    /// Runs the function as a callback of its own after that time; with 0, once the caller returns or waits.
    virtual void sleep(double seconds, Callback<> function) = 0;
    /// Runs the function as a callback of its own in that player's turn: this one, or else their next.
    virtual void runForPlayer(PlayerId player, Callback<> function) = 0;
    /// The round, from 0. Both players' turns of a round share it.
    virtual int getCurrentRound() const = 0;
    /// Ends the current turn as soon as the caller returns or waits.
    virtual void endTurn() = 0;
    /// Ends the game and does not return: every callback is unwound, and nothing more runs.
    virtual void endGame() = 0;
    /// As `endGame`, for a match between two humans.
    virtual void endMultiplayerGame(PlayerId winner) = 0;

    // Players, chance and the console

    /// Adds to the player's gold.
    virtual void gainGold(PlayerId player, int amount) = 0;
    /// The player who plays that side.
    virtual PlayerId getPlayerByFactionID(FactionId faction) const = 0;
    /// A whole number from `low` to `high`, both included, all equally likely.
    virtual int random(int low, int high) = 0;
    /// Writes a line to the developers' console.
    virtual void print(std::string_view line) = 0;

    // Objectives

    /// Makes an objective: NOT_STARTED, with progress 0.
    virtual void createMission(MissionId id, bool primary, TextKey title) = 0;
    /// Makes an objective that only that side's player has.
    virtual void createMissionForFaction(MissionId id, bool primary, TextKey title, FactionId faction) = 0;
    /// The experience that accomplishing the objective is worth.
    virtual void setMissionXp(MissionId id, int xp) = 0;
    virtual MissionStatus getMissionStatus(MissionId id) const = 0;
    /// Takes effect at once and shows the game's own popup. Any status may follow any other.
    virtual void setMissionStatus(MissionId id, MissionStatus status) = 0;
    virtual int getMissionProgress(MissionId id) const = 0;
    /// The progress is not bounded, and never changes the status by itself.
    virtual void setMissionProgress(MissionId id, int progress) = 0;
    /// 0 until it has been set.
    virtual int getMaxMissionProgress(MissionId id) const = 0;
    /// The target that the list of objectives shows beside the progress.
    virtual void setMaxMissionProgress(MissionId id, int maximum) = 0;

    // Stored values

    /// Keeps a number in the saved game, and returns it.
    virtual double storeValue(std::string_view key, double value) = 0;
    /// The number under that key; -1 if none was stored or it has been deleted.
    virtual double getValue(std::string_view key) const = 0;
    /// Forgets the key.
    virtual void deleteValue(std::string_view key) = 0;

    // Finding units

    /// The living unit of that id, cargo too.
    virtual std::optional<Unit> getUnitById(UnitId id) = 0;
    /// The unit that stands on the tile; never cargo or a bridge.
    virtual std::optional<Unit> getUnitAt(Tile tile) = 0;
    /// The squad's living units.
    virtual HostArray<Unit> getSquadUnits(SquadId squad) = 0;
    /// The id of the cargo in that slot, from 0, or `noUnit`.
    virtual UnitId getUnitIdFromTransporterByIndex(UnitId transporter, int slot) const = 0;
    /// Whether the player owns nothing but units of the ignored templates.
    virtual bool noUnitsLeftExt(PlayerId player, std::span<const Units> ignored) const = 0;
    /// Whether smoke lies on the tile.
    virtual bool hasSmoke(Tile tile) const = 0;

    // Making, changing and removing units. These act at once and fire no event.

    /// Makes a unit, also on a taken tile. A ground unit put on its own side's transporter is loaded into it.
    virtual Unit spawnUnit(PlayerId player, Units kind, Tile tile, SquadId squad) = 0;
    /// Makes `count` like units at the tile.
    virtual void spawnUnits(PlayerId player, Units kind, Tile tile, SquadId squad, int count) = 0;
    /// Makes a transporter with its cargo in slot 0, both in the squad, and returns the transporter.
    virtual Unit spawnUnitWithTransporter(PlayerId player, Units transporter, Units cargo, Tile tile,
                                          SquadId squad) = 0;
    /// Plays a global ability on the tile. `kind` is what it drops, or `noTemplate`; `id` is only a wish.
    virtual void runAbility(PlayerId player, Units kind, UnitId id, GlobalAbility ability, Tile tile,
                            SquadId squad) = 0;
    /// Takes the unit off the board. The flag is the game's own to interpret.
    virtual void removeUnitEx(UnitId id, bool flag) = 0;
    /// With true, leaves a bridge on the board destroyed and repairable.
    virtual void setInstantDestroyed(UnitId id, bool destroyed) = 0;
    /// Digs the unit in, or ends that.
    virtual void fortifyUnit(UnitId id, bool fortified) = 0;
    /// Puts the unit under camouflage.
    virtual void camouflageUnit(UnitId id) = 0;
    /// Turns the unit to face that way.
    virtual void rotateUnit(UnitId id, FaceDirection direction) = 0;
    /// Switches on one of the unit's abilities; `index` counts its components of that type, from 0.
    virtual void enableComponent(UnitId id, ComponentType type, int index) = 0;
    /// Switches it off.
    virtual void disableComponent(UnitId id, ComponentType type, int index) = 0;
    /// Adds a kind of unit to what the base sells.
    virtual void addReinforcementsToBase(UnitId base, Units kind) = 0;
    /// Takes a kind of unit off what the base sells.
    virtual void removeReinforcementsFromBase(UnitId base, Units kind) = 0;

    // Scripted actions. Each is played on screen and then fires the events of a player's like action. With
    // `Wait::yes` it returns after those events' callbacks have each returned or begun to wait. If one of
    // its units is gone by then, it has no effect.

    /// Moves the unit to the tile, whatever its action points.
    virtual void moveUnitEx(UnitId id, Tile tile, Wait wait = Wait::yes) = 0;
    /// An attack that uses none of the unit's attacks up. It destroys a target of health 1.
    virtual void attackUnitEx(UnitId attacker, UnitId target, Wait wait = Wait::yes) = 0;
    /// Shells the area around the tile. Does not wait.
    virtual void attackUnitAOE(UnitId attacker, Tile tile) = 0;
    /// The target passes to the unit's owner.
    virtual void captureUnitEx(UnitId id, UnitId target, Wait wait = Wait::yes) = 0;
    /// The same, never waiting. The tag is the game's own to interpret.
    virtual void captureUnit(UnitId id, UnitId target, std::string_view tag) = 0;
    /// The unit takes the transporter's first free slot.
    virtual void loadUnitIntoTransporterEx(UnitId transporter, UnitId id, Wait wait = Wait::yes) = 0;
    /// The cargo steps out onto the tile.
    virtual void unloadUnitFromTransporterEx(UnitId transporter, UnitId cargo, Tile tile,
                                             Wait wait = Wait::yes) = 0;
    /// Adds the supplier's load to the target's.
    virtual void supplyUnitEx(UnitId supplier, UnitId target, Wait wait = Wait::yes) = 0;
    /// One repair step.
    virtual void repairBridge(UnitId engineer, UnitId bridge, Wait wait = Wait::yes) = 0;
    /// Leaves the bridge destroyed; fires bridge-detonate but not unit-destroyed.
    virtual void detonateBridge(UnitId engineer, UnitId bridge, Wait wait = Wait::yes) = 0;
    /// The unit lays smoke on the tile.
    virtual void smokeTile(UnitId id, Tile tile, Wait wait = Wait::yes) = 0;
    /// Variant 0 makes infantry a manned rubber boat on the tile; 1 arms a truck where it stands.
    virtual void transformUnit(UnitId id, Tile tile, int variant, Wait wait = Wait::yes) = 0;

    // The computer's orders

    /// Appends an order to the squad's list, which it works through from the front.
    virtual OrderId addOrder(SquadId squad, OrderTarget target, int radius, AiOrder kind) = 0;
    /// Switches a flag of that order on.
    virtual void enableOrderFlag(OrderId order, AiOrderFlag flag) = 0;
    /// Switches a flag of that order off.
    virtual void disableOrderFlag(OrderId order, AiOrderFlag flag) = 0;
    /// Takes one order out of the squad's list.
    virtual void removeOrder(SquadId squad, OrderId order) = 0;
    /// Empties the squad's list.
    virtual void removeAllOrders(SquadId squad) = 0;
    /// How many orders the squad has left; 0 when it is idle.
    virtual int getSquadOrderCount(SquadId squad) const = 0;
    /// How strongly the computer goes for that unit; below 0 it avoids it.
    virtual void setAiAttackPriority(UnitId id, int priority) = 0;
    /// The same for every unit of a template.
    virtual void setAiAttackPriority(Units kind, int priority) = 0;
    /// The computer plans and does nothing by itself for the rest of the game.
    virtual void disableAICalculation() = 0;

    // Presentation

    /// Cutscene mode on: the game hides its controls.
    virtual void startCutscene() = 0;
    /// Cutscene mode off.
    virtual void stopCutscene() = 0;
    /// Pans to the tile in that time. A smaller zoom shows more of the map.
    virtual void moveCameraEx(Tile tile, double zoom, double seconds, Wait wait) = 0;
    /// The column that the camera shows.
    virtual int getCurrentCameraPositionX() const = 0;
    /// The row that the camera shows.
    virtual int getCurrentCameraPositionY() const = 0;
    /// Shows the text until it is dismissed or replaced.
    virtual void displaySubtitle(TextKey text) = 0;
    /// Shows a text that goes away by itself. Does not wait. The flag is the game's own to interpret.
    virtual void displaySubtitleAutoEx(TextKey text, bool flag) = 0;
    /// Takes the text off the screen.
    virtual void dismissSubtitle() = 0;
    /// Begins a fresh set of values for the placeholders of the next text.
    virtual void preparePopupText() = 0;
    /// Adds the value of one placeholder.
    virtual void addPopupTextParameter(std::string_view name, double value) = 0;
    /// Marks the tile until the marker is hidden or removed.
    virtual void showMarkerAt(Tile tile, std::optional<MarkerFlags> flags = {}) = 0;
    /// The same in another size; 1 fits an ordinary unit.
    virtual void showScaledMarkerAt(Tile tile, double scale, std::optional<MarkerFlags> flags = {}) = 0;
    /// Removes that tile's marker.
    virtual void hideMarkerAt(Tile tile) = 0;
    /// Removes every marker; the finger stays.
    virtual void removeAllMarkers() = 0;
    /// Lifts the fog of war around the tile with true, and puts it back with false.
    virtual void revealFogOfWar(Tile tile, int radius, bool lifted) = 0;

    // Input and guidance

    /// One switch, not a count: true blocks all of the player's input, false gives it back.
    virtual void blockUI(bool blocked) = 0;
    /// Only this tile can be picked; with (0, 0), none.
    virtual void disableAllTilesExcept(Tile tile) = 0;
    /// One more tile can be picked.
    virtual void enableAdditionalTile(Tile tile) = 0;
    /// Shows the pointing finger on the tile, taking that time to arrive. Does not wait.
    virtual void showFingerAtTile(Tile tile, double seconds) = 0;
    /// Moves the finger on to the tile. Does not wait.
    virtual void moveFingerToTile(Tile tile) = 0;
    /// The finger taps at that interval until it is hidden.
    virtual void loopFingerClicks(double seconds) = 0;
    /// Takes the finger off the screen.
    virtual void hideFinger() = 0;
    /// Whether a game pad is connected at this moment.
    virtual bool isControllerConnected() const = 0;
    /// Whether the pad can move its cursor.
    virtual void setControllerCursorEnabled(bool enabled) = 0;
    /// Puts the pad's cursor on the tile.
    virtual void setControllerCursorPosition(Tile tile) = 0;
    /// Draws a pad button on the tile, in place of the one drawn before.
    virtual void showControllerButtonAtTile(ControllerButton button, Tile tile, double scale) = 0;
    /// Takes the drawn pad button away.
    virtual void hideControllerButton() = 0;

    // Buttons. Each has two separate switches: a disabled button is not shown, a blocked one is shown but
    // cannot be used. A highlighted one draws the player's eye. All start enabled and not blocked.

    virtual void enableInteractionButton(ButtonId button) = 0;
    virtual void disableInteractionButton(ButtonId button) = 0;
    virtual void blockInteractionButton(ButtonId button) = 0;
    virtual void unblockInteractionButton(ButtonId button) = 0;
    virtual void startHighlightingInteractionButton(ButtonId button) = 0;
    virtual void stopHighlightingInteractionButton(ButtonId button) = 0;
    /// Disables every unit button, but neither the abilities nor the end-turn button.
    virtual void disableAllInteractionButtons() = 0;

    virtual void enableGlobalAbilityButton(GlobalAbility ability) = 0;
    virtual void disableGlobalAbilityButton(GlobalAbility ability) = 0;
    virtual void blockGlobalAbilityButton(GlobalAbility ability) = 0;
    virtual void unblockGlobalAbilityButton(GlobalAbility ability) = 0;
    virtual void startHighlightingGlobalAbilityButton(GlobalAbility ability) = 0;
    virtual void stopHighlightingGlobalAbilityButton(GlobalAbility ability) = 0;

    virtual void enableGlobalAbilityMenu() = 0;
    virtual void disableGlobalAbilityMenu() = 0;
    /// Unfolds the menu of abilities as if the player had.
    virtual void openGlobalAbilityMenu() = 0;
    /// Folds it up.
    virtual void closeGlobalAbilityMenu() = 0;
    /// The player can neither open nor close the menu; the abilities of an open one can still be used.
    virtual void blockGlobalAbilityMenu() = 0;
    virtual void startHighlightingGlobalAbilityMenu() = 0;
    virtual void stopHighlightingGlobalAbilityMenu() = 0;

    virtual void enableEndTurnButton() = 0;
    virtual void disableEndTurnButton() = 0;
    virtual void startHighlightingEndTurnButton() = 0;
    virtual void stopHighlightingEndTurnButton() = 0;

    /// The player cannot skip the replay of the enemy's turn.
    virtual void disableSkipReplayButton() = 0;
    /// The player cannot skip cutscenes.
    virtual void disableSkipCutsceneButton() = 0;

protected:
    ~ScriptManager() = default;
};

}  // namespace missions
