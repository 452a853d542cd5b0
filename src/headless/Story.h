#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "host/Types.h"

namespace missions::headless {

/// The game as a reader wants it told: turns, subtitles, objective changes, console lines, the ending.
class Story {
public:
    /// With no reader, nothing is told.
    explicit Story(std::ostream* reader) : out(reader) {}

    void turnBegins(int round, PlayerId player);
    void clearParameters() { parameters.clear(); }
    void addParameter(std::string_view name, double value);
    void subtitle(TextKey text);
    void objectiveChanges(MissionId id, std::string_view title, MissionStatus status);
    void console(std::string_view line);
    void gameEnds(std::string_view outcome);

private:
    std::ostream* out;
    std::string parameters;
};

}  // namespace missions::headless
