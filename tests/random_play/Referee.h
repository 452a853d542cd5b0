#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "playtest/Session.h"

namespace missions::tests {

/// Plays one game line by line, and holds it to the rules that every map must keep whatever happens.
class Referee {
public:
    explicit Referee(std::string_view mapName) : map(mapName) {}

    /// The rule that the line has led the map to break, if any. A line that makes no sense in this game
    /// is thrown as a playtest::Failure.
    std::optional<std::string> play(const std::string& line);

    headless::Game& game() { return session.game(); }

private:
    std::optional<std::string> judgeCall(const std::string& call);
    std::optional<std::string> judgeState();

    std::string_view map;
    playtest::Session session;
    std::size_t judged = 0;
    std::set<int> closedObjectives;
    int endings = 0;
};

}  // namespace missions::tests
