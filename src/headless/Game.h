// Our stand-in for the game. docs/playtest.md says how it behaves.
#pragma once

#include <array>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>

#include "headless/Board.h"
#include "headless/Controls.h"
#include "headless/Dice.h"
#include "headless/Dispatcher.h"
#include "headless/Events.h"
#include "headless/Objectives.h"
#include "headless/Orders.h"
#include "headless/Story.h"
#include "headless/Trace.h"
#include "headless/Turns.h"
#include "host/ScriptManager.h"

namespace missions::headless {

class Host;

using ModuleMaker = std::function<std::unique_ptr<MapModule>(ScriptManager&)>;

/// One game of one map: the host's parts, wired together.
class Game {
    // Made first and destroyed last: the module refers to it.
    std::unique_ptr<Host> host;

public:
    /// The story is told to `reader`, if there is one.
    explicit Game(ModuleMaker maker, std::ostream* reader = nullptr);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    /// Calls `onGameStart` and begins the first turn. Like an event, it leaves the clock alone.
    void start();
    /// Throws the module away, loads a fresh one, and fires game-resume.
    void resume();
    /// Runs the clock for that long.
    void advance(double seconds);
    /// Runs the clock until nothing is left waiting.
    void settle();

    bool hasStarted() const { return started; }
    bool isOver() const { return dispatcher.scheduler.isStopped(); }
    bool isAtRest() const { return dispatcher.scheduler.isIdle(); }
    /// The number under that key, or -1.
    double valueOf(std::string_view key) const;

    /// "running", "victory", "defeat" or "winner P".
    std::string outcome = "running";
    std::array<FactionId, 2> factions{FactionId::ALLIES, FactionId::AXIS};
    std::map<std::string, double, std::less<>> values;
    Tile camera{0, 0};
    Dice dice;
    Controls controls;
    Objectives objectives;
    Orders orders;
    Story story;
    Time clock = 0;
    Trace trace{clock};
    Board board{trace, orders};
    Dispatcher dispatcher{clock, trace, orders};
    Turns turns{dispatcher, board, orders, story};
    Events events{dispatcher, board, turns};

private:
    void runUntil(Time limit);

    ModuleMaker makeModule;
    bool started = false;
};

}  // namespace missions::headless
