/*
 * Loads the script module and drives the game through its scheduler and turns: start runs
 * onGameStart to rest before the first turn begins, and advance and settle both go through
 * runUntil.
 */
#include "headless/Game.h"

#include <limits>

#include "headless/Errors.h"
#include "headless/Host.h"

namespace missions::headless {

Game::Game(ModuleMaker maker, std::ostream* reader)
    : host(std::make_unique<Host>(*this)), story(reader), makeModule(std::move(maker)) {
    dispatcher.load(makeModule(*host));
}

// Defaulted here, where Host is a complete type, as destroying the unique_ptr needs.
Game::~Game() = default;

void Game::start() {
    if (std::exchange(started, true)) throw BadRequest("the game has started already");
    story.turnBegins(turns.round(), turns.player());
    dispatcher.startGame();
    dispatcher.scheduler.runReady();
    turns.begin();
    dispatcher.scheduler.runReady();
}

void Game::resume() {
    if (!dispatcher.module().canBeSaved()) {
        throw BadRequest("this map cannot be saved, so it cannot be resumed");
    }
    if (dispatcher.scheduler.hasTasks()) throw BadRequest("the game cannot be saved while a callback waits");
    dispatcher.load(makeModule(*host));
    dispatcher.fire(TriggerKind::GameResume, {});
}

void Game::advance(double seconds) {
    const Time limit = clock + toTime(seconds);
    runUntil(limit);
    // If the game ends on the way, the clock is not pushed on to the limit.
    if (!isOver()) clock = limit;
}

void Game::settle() { runUntil(std::numeric_limits<Time>::max()); }

void Game::runUntil(Time limit) {
    Scheduler& scheduler = dispatcher.scheduler;
    // The next squad is planned only once the scheduler is idle; then tasks run again up to the
    // same limit.
    do {
        scheduler.runUntil(limit);
    } while (scheduler.isIdle() && turns.planNextSquad());
    scheduler.resetPatience();
}

double Game::valueOf(std::string_view key) const {
    const auto value = values.find(key);
    return value == values.end() ? -1 : value->second;
}

}  // namespace missions::headless
