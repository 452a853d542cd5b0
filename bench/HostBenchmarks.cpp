// What the headless host costs, with the trace off. The aims, against figures of the same run:
//   event            at most 4 times bareFiberSwitch
//   oneWait          at most 3 times bareFiberSwitch
//   eventAmong/10000 at most 1.5 times eventAmong/10
//   gamesInARow      no growth of the memory in use
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <boost/context/fiber.hpp>

#include "foundation/MapScript.h"
#include "playtest/Session.h"

namespace missions::bench {
namespace {

// The baseline for the ratios: each round resumes the inner fiber, which at once resumes the
// caller, so one iteration is a switch in and a switch back.
void bareFiberSwitch(benchmark::State& state) {
    using boost::context::fiber;
    fiber inside([](fiber&& outside) {
        while (true) outside = std::move(outside).resume();
        // The loop above never ends; this return gives the lambda the fiber result type that the
        // library asks for.
        return std::move(outside);
    });
    for ([[maybe_unused]] auto round : state) inside = std::move(inside).resume();
}

/// Hears one tile being picked, among registrations of the same kind that cannot match.
class Listener final : public MapScript {
public:
    static constexpr Tile heardTile{1, 1};

    Listener(ScriptManager& game, int otherTiles, long& counter)
        : MapScript(game), others(otherTiles), heard(counter) {}

private:
    void startGame() override {
        host.addOnControllerSelectedTileTrigger(heardTile, BY_NAME(hear));
        for (int i = 0; i < others; ++i) {
            // The first coordinate starts at 2, so no tile here can equal `heardTile`: i = 250
            // gives {52, 2}.
            host.addOnControllerSelectedTileTrigger({2 + i % 100, i / 100}, BY_NAME(hear));
        }
    }

    void hear(Tile) { ++heard; }

    int others;
    long& heard;
};

void measureEvents(benchmark::State& state, int others) {
    // Declared before the game, so that it outlives the listener, which keeps a reference to it.
    long heard = 0;
    headless::Game game([&](ScriptManager& host) { return std::make_unique<Listener>(host, others, heard); });
    game.trace.isOn = false;
    game.start();
    for ([[maybe_unused]] auto round : state) {
        game.events.moveCursor(Listener::heardTile);
        game.dispatcher.scheduler.resetPatience();
    }
    // More calls than rounds would mean that other tiles matched, fewer that events were lost; the
    // time would mean nothing in either case.
    if (heard != state.iterations()) state.SkipWithError("each event must run exactly one callback");
}

void event(benchmark::State& state) { measureEvents(state, 0); }

void eventAmong(benchmark::State& state) { measureEvents(state, static_cast<int>(state.range(0))); }

class Sleeper final : public MapScript {
public:
    using MapScript::MapScript;

private:
    void startGame() override {
        while (true) host.wait(1);
    }
};

void oneWait(benchmark::State& state) {
    // One wait takes 1 and a round advances by 1000, so a batch stands for 1000 waits and the time
    // reported is that of a single one.
    constexpr int batch = 1000;
    headless::Game game([](ScriptManager& host) { return std::make_unique<Sleeper>(host); });
    game.trace.isOn = false;
    game.start();
    while (state.KeepRunningBatch(batch)) game.advance(batch);
}

void gamesInARow(benchmark::State& state) {
    std::vector<playtest::Scenario> wins;
    for (const CatalogEntry& map : catalog()) {
        const auto file = std::filesystem::path(SCENARIO_DIR) / map.name / "win.play";
        if (std::filesystem::exists(file)) wins.push_back(playtest::readScenario(file));
    }
    // Each scenario is played once before the first reading, so that what is allocated on first
    // use and kept does not look like growth.
    for (const auto& win : wins) playtest::Session().play(win);

    // Converted to double because the difference may be negative, which an unsigned size would
    // turn into a huge number.
    const auto bytesInUse = [] { return static_cast<double>(mallinfo2().uordblks); };
    const double before = bytesInUse();
    std::size_t played = 0;
    for ([[maybe_unused]] auto round : state) playtest::Session().play(wins[played++ % wins.size()]);
    const double growth = bytesInUse() - before;
    state.counters["grownBytes"] = growth;
}

BENCHMARK(bareFiberSwitch);
BENCHMARK(event);
BENCHMARK(oneWait);
// The argument is the number of registrations that cannot match; the matching one comes on top.
BENCHMARK(eventAmong)->Arg(10)->Arg(10'000);
// The number of rounds is fixed, so that the growth adds up over the same number of games in every
// run.
BENCHMARK(gamesInARow)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace missions::bench
