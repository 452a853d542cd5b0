#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <span>
#include <string_view>

#include "catalog/Catalog.h"
#include "headless/Game.h"
#include "playtest/Scenario.h"
#include "playtest/Words.h"

namespace missions::playtest {

/// The maps that a scenario may name: the game's, and the examples that the build makes of the docs, which no
/// game has.
std::span<const CatalogEntry> playableMaps();

struct SessionOptions {
    std::span<const CatalogEntry> maps = playableMaps();
    /// Where the story and the trace go, if anywhere.
    std::ostream* story = nullptr;
    std::ostream* trace = nullptr;
};

/// Plays the steps of one scenario. Whatever goes wrong is thrown as a Failure.
class Session {
public:
    explicit Session(const SessionOptions& chosen = {}) : options(chosen) {}

    void play(const Scenario& scenario);
    void play(const Step& step);

    headless::Game& game();

    // For the verbs

    void loadMap(std::string_view name);
    headless::Piece* find(const UnitRef& unit);
    /// Throws BadRequest if there is no such unit.
    headless::Piece& require(const UnitRef& unit);
    /// In a guided game, fails unless it is the human's turn and there is no obstacle.
    void requirePlayerCan(headless::Controls::Obstacle obstacle);
    /// The trace since the last command began.
    std::span<const headless::TraceLine> recentTrace();

    bool isGuided = false;
    /// How much of the recent trace the `expect call` lines in a row have passed.
    std::size_t matchedSoFar = 0;

private:
    void carryOut(const Step& step);
    void printTrace();

    SessionOptions options;
    std::unique_ptr<headless::Game> current;
    std::size_t commandBegan = 0;
    std::size_t printed = 0;
};

}  // namespace missions::playtest
