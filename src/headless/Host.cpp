/*
 * Carries out a script's calls for triggers, time, endings, objectives and stored values. A call
 * that changes something is first recorded in the trace and then passed to the part of the game
 * that keeps the state, while getters and random leave no record. Callback names become bindings
 * at the time of the call, and their functions run later as tasks.
 */
#include "headless/Host.h"

#include <utility>

namespace missions::headless {

// Triggers

void Host::addTrigger(const Trigger& trigger) {
    game.trace.record(trigger);
    game.dispatcher.triggers.add(trigger, game.dispatcher.bind(trigger.callbackName));
}

void Host::removeTrigger(TriggerName name) {
    game.trace.record(__func__, name.name);
    game.dispatcher.triggers.remove(name.name);
}

// Time, turns and endings

void Host::wait(double seconds) {
    game.trace.record(__func__, seconds);
    scheduler().wait(seconds);
}

void Host::sleep(double seconds, Callback<> function) {
    game.trace.record(__func__, seconds, function.name);
    const Binding& binding = game.dispatcher.bind(function.name);
    if (seconds > 0) {
        // The lambda may hold the binding by reference because bind keeps it good, even across a
        // load. With 0 seconds or less the function is made ready at once, but still not called
        // from here.
        scheduler().schedule(seconds, Wait::no, [this, &binding] { game.dispatcher.request(binding); });
    } else {
        game.dispatcher.request(binding);
    }
}

void Host::runForPlayer(PlayerId player, Callback<> function) {
    game.trace.record(__func__, player, function.name);
    game.turns.runFor(player, game.dispatcher.bind(function.name));
}

int Host::getCurrentRound() const { return game.turns.round(); }

void Host::endTurn() {
    game.trace.record(__func__);
    game.turns.endSoon();
}

void Host::endGame() {
    game.trace.record(__func__);
    finish(hasShownDefeat ? "defeat" : "victory");
}

void Host::endMultiplayerGame(PlayerId winner) {
    game.trace.record(__func__, winner);
    finish("winner " + std::to_string(winner));
}

void Host::finish(std::string outcome) {
    game.outcome = std::move(outcome);
    game.story.gameEnds(game.outcome);
    // Comes last, when outcome and story are complete; from then on the game counts as over.
    scheduler().stop();
}

// Players, chance and the console

void Host::gainGold(PlayerId player, int amount) { game.trace.record(__func__, player, amount); }

PlayerId Host::getPlayerByFactionID(FactionId faction) const {
    // With the default factions ALLIES gives 0 and AXIS gives 1; a faction that neither player has
    // gives nobody. If both share one, player 0 is found.
    if (faction == game.factions[0]) return 0;
    return faction == game.factions[1] ? 1 : nobody;
}

int Host::random(int low, int high) { return game.dice.roll(low, high); }

void Host::print(std::string_view line) {
    game.trace.record(__func__, line);
    game.story.console(line);
}

// Objectives

void Host::createMission(MissionId id, bool primary, TextKey title) {
    game.trace.record(__func__, id, primary, title);
    // The primary flag goes no further than the trace.
    game.objectives.create(id, title);
}

void Host::createMissionForFaction(MissionId id, bool primary, TextKey title, FactionId faction) {
    game.trace.record(__func__, id, primary, title, faction);
    game.objectives.create(id, title);
}

void Host::setMissionXp(MissionId id, int xp) { game.trace.record(__func__, id, xp); }

MissionStatus Host::getMissionStatus(MissionId id) const { return game.objectives.read(id).status; }

void Host::setMissionStatus(MissionId id, MissionStatus status) {
    game.trace.record(__func__, id, status);
    Objective& objective = game.objectives.change(id);
    // The exchange stores the new status and yields the old one, so setting the same status twice
    // tells the story once.
    if (std::exchange(objective.status, status) != status) {
        game.story.objectiveChanges(id, objective.title, status);
    }
}

int Host::getMissionProgress(MissionId id) const { return game.objectives.read(id).progress; }

void Host::setMissionProgress(MissionId id, int progress) {
    game.trace.record(__func__, id, progress);
    // Stored as given: progress is not held to the maximum.
    game.objectives.change(id).progress = progress;
}

int Host::getMaxMissionProgress(MissionId id) const { return game.objectives.read(id).maxProgress; }

void Host::setMaxMissionProgress(MissionId id, int maximum) {
    game.trace.record(__func__, id, maximum);
    game.objectives.change(id).maxProgress = maximum;
}

// Stored values

double Host::storeValue(std::string_view key, double value) {
    game.trace.record(__func__, key, value);
    // Writes over an earlier value under the same key, and hands the new one back.
    return game.values[std::string(key)] = value;
}

double Host::getValue(std::string_view key) const { return game.valueOf(key); }

void Host::deleteValue(std::string_view key) {
    game.trace.record(__func__, key);
    game.values.erase(std::string(key));
}

}  // namespace missions::headless
