// Small maps of a test's own, and the means to play scenarios on them.
#pragma once

#include <gmock/gmock.h>

#include <sstream>
#include <string>
#include <vector>

#include "foundation/mission_framework.h"
#include "playtest/Session.h"

namespace missions::tests {

using Lines = std::vector<std::string>;

/// A map that does nothing.
struct TestMap : MapScript {
    using MapScript::MapScript;
    void startGame() override {}
};

/// How a scenario went.
struct Played {
    /// The arguments of every call of that operation.
    Lines callsOf(const std::string& operation, bool withTime = false) const {
        Lines calls;
        std::istringstream lines(trace);
        for (std::string line; std::getline(lines, line);) {
            const std::size_t afterTime = line.find(' ') + 1;
            if (!line.substr(afterTime).starts_with(operation + " ")) continue;
            calls.push_back(line.substr(0, withTime ? afterTime : 0) +
                            line.substr(afterTime + operation.size() + 1));
        }
        return calls;
    }
    Lines console() const { return callsOf("print"); }
    Lines timedConsole() const { return callsOf("print", true); }

    playtest::ExitStatus status = playtest::ExitStatus::allHeld;
    std::string error;
    std::string trace;
};

/// Plays the text, in which the map is called "Test", as the file "test".
template <class Map>
Played tryText(const std::string& text) {
    const CatalogEntry maps[] = {{"Test", [](ScriptManager& host) -> std::unique_ptr<MapModule> {
                                      return std::make_unique<Map>(host);
                                  }}};
    std::istringstream scenario(text);
    std::ostringstream trace;
    Played played;
    try {
        playtest::Session({.maps = maps, .trace = &trace}).play(playtest::readScenario(scenario, "test"));
    } catch (const playtest::Failure& failure) {
        played.status = failure.status;
        played.error = failure.what();
    }
    played.trace = trace.str();
    return played;
}

template <class Map>
Played tryToPlay(const std::string& commands) {
    return tryText<Map>("map Test\n" + commands);
}

/// Fails the test unless the scenario holds.
template <class Map>
Played play(const std::string& commands = "start") {
    Played played = tryToPlay<Map>(commands);
    EXPECT_EQ(played.error, "");
    return played;
}

}  // namespace missions::tests
