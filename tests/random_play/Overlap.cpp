#include "Overlap.h"

#include <fmt/format.h>

#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "../ScenarioFiles.h"
#include "playtest/Session.h"

namespace missions::tests {
namespace {

const std::set<std::string_view> events{
    "end-turn",      "move",       "attack",    "area-attack",    "destroy",   "capture",       "clear",
    "load",          "unload",     "supply",    "instant-supply", "sight",     "repair",        "detonate",
    "purchase",      "build",      "transform", "detect-mine",    "trip-mine", "disarm-mine",   "airstrike",
    "smoke",         "radar",      "drop",      "summon",         "select",    "deselect",      "select-tile",
    "deselect-tile", "press",      "release",   "cursor",         "pad",       "finish-orders", "fail-order",
    "ask-support",   "ask-retreat"};

const char* whenOf(Twin twin);

/// How a game stands, as far as timing and saves must not change it.
struct Standing {
    std::string outcome;
    /// Once the defeat is set off, what it drops may or may not have opened its objectives.
    bool isLost = false;
    std::map<int, std::pair<std::string, int>> objectives;
    std::map<int, std::pair<int, PlayerId>> units;
};

Standing standingOf(const headless::Game& game) {
    Standing standing{game.outcome, false, {}, {}};
    const auto defeat = game.values.find("defeatIsSetOff");
    standing.isLost = game.outcome == "defeat" || (defeat != game.values.end() && defeat->second > 0);
    for (const auto& [id, objective] : game.objectives.all()) {
        standing.objectives[id.value] = {headless::nameOf(objective.status), objective.progress};
    }
    for (const auto& [id, unit] : game.board.units()) {
        if (!unit->isBeingLost) standing.units[id.value] = {static_cast<int>(unit->kind), unit->owner};
    }
    return standing;
}

std::string differenceOf(const Standing& plain, const Standing& overlapped, Twin twin) {
    const char* when = whenOf(twin);
    if (plain.outcome != overlapped.outcome) {
        return fmt::format("the game ends in {}, and in {} {}", plain.outcome, overlapped.outcome, when);
    }
    for (const auto& [id, objective] : plain.objectives) {
        const auto other = overlapped.objectives.find(id);
        const auto otherObjective =
            other == overlapped.objectives.end() ? std::pair<std::string, int>{"missing", 0} : other->second;
        const std::set<std::string> unclosed{"NOT_STARTED", "IN_PROGRESS"};
        const bool isOpeningDropped = (plain.isLost || overlapped.isLost) &&
                                      unclosed.contains(objective.first) &&
                                      unclosed.contains(otherObjective.first);
        if (otherObjective != objective && !isOpeningDropped) {
            return fmt::format("objective {} stands {} at {}, and {} at {} {}", id, objective.first,
                               objective.second, otherObjective.first, otherObjective.second, when);
        }
    }
    for (const auto& [id, unit] : plain.units) {
        const auto other = overlapped.units.find(id);
        if (other == overlapped.units.end()) return fmt::format("unit {} is gone {}", id, when);
        if (other->second != unit) return fmt::format("unit {} has another owner {}", id, when);
    }
    for (const auto& [id, unit] : overlapped.units) {
        if (!plain.units.contains(id)) return fmt::format("unit {} is there only {}", id, when);
    }
    return {};
}

bool isEvent(const std::string& line) { return events.contains(line.substr(0, line.find(' '))); }

void playLine(playtest::Session& session, const std::string& line) {
    std::istringstream text(line);
    session.play(playtest::readScenario(text, "play"));
}

/// Whether the human can do nothing now: his events wait until he can.
bool isHumanHeldBack(const headless::Game& game) {
    return game.hasStarted() && !game.isAtRest() && game.turns.player() == 0 &&
           (game.controls.isInputBlocked || game.controls.isInCutscene);
}

struct Difference {
    std::string what;
    Lines twin;
};

struct Played {
    /// The lines as played, with the waits and saves that were put in.
    Lines lines;
    /// The standing after each line of the plain game, where the game was at rest, and at the end.
    std::map<std::size_t, Standing> standings;
};

/// Whether the host lets the game be saved now, in either player's turn: no callback waits, though the
/// clock may still have work before it.
bool canBeSavedNow(const headless::Game& game) {
    return game.hasStarted() && !game.isOver() && game.dispatcher.module().canBeSaved() &&
           !game.dispatcher.scheduler.hasTasks();
}

/// How long a line is played on in quarter seconds, saving wherever the host allows, before it is left to
/// come to rest by itself.
constexpr int quartersToSaveIn = 240;

/// The line, saved and resumed at every quarter second of its time at which the host allows it.
/// Which of the instants at which the host allows a save are tried: each, or one in so many at random.
struct Sampling {
    int oneIn = 1;
    headless::Dice dice;
    bool takes() { return oneIn <= 1 || dice.roll(1, oneIn) == 1; }
};

void playSavingInside(playtest::Session& session, Played& played, const std::string& line, bool started,
                      Sampling& sampling) {
    const auto playIt = [&](std::string text) {
        played.lines.push_back(std::move(text));
        playLine(session, played.lines.back());
    };
    const auto saveIfAllowed = [&] {
        if (canBeSavedNow(session.game()) && sampling.takes()) playIt("resume &");
    };
    const bool isTimed = line.starts_with("advance ");
    if (!started) return playIt(line);
    if (line.ends_with("&")) {
        playIt(line);
        return saveIfAllowed();
    }
    const headless::Game& game = session.game();
    if (isTimed) {
        // As long as the line says, in quarters, and what is left over.
        double seconds = std::stod(line.substr(line.find(' ') + 1));
        for (; seconds > 0 && !game.isOver(); seconds -= 0.25) {
            saveIfAllowed();
            playIt(seconds >= 0.25 ? "advance 0.25" : fmt::format("advance {}", seconds));
        }
        return;
    }
    playIt(line == "advance" ? line + " 0" : line + " &");
    for (int quarter = 0; quarter < quartersToSaveIn && !game.isAtRest() && !game.isOver(); ++quarter) {
        saveIfAllowed();
        playIt("advance 0.25");
    }
    if (!game.isAtRest() && !game.isOver()) playIt("advance");
}

/// The lines played as they are; overlapped, each event half a second after the one before, as soon as the
/// player could do it; or saved and resumed at every quarter second where the host allows it. Nothing if a
/// line fails.
std::optional<Played> play(const Lines& lines, Twin twin, int saveOneIn = 1) {
    Sampling sampling{saveOneIn, {}};
    sampling.dice.seed(lines.size());
    playtest::Session session;
    Played played;
    bool started = false;
    const bool overlap = twin == Twin::overlapped;
    try {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            if (twin == Twin::saved) {
                // A file may play several games, each from its own map line to its start.
                if (line.starts_with("map ")) started = false;
                playSavingInside(session, played, line, started, sampling);
                started = started || line.starts_with("start");
                if (!started) continue;
                const headless::Game& game = session.game();
                if (game.isAtRest() || game.isOver()) played.standings[i] = standingOf(game);
                if (game.isAtRest() && canBeSavedNow(game)) {
                    played.lines.emplace_back("resume");
                    playLine(session, played.lines.back());
                }
                continue;
            }
            const bool overlaps = overlap && started && isEvent(line) && !line.ends_with("&");
            for (int waits = 0; overlaps && waits < 400 && isHumanHeldBack(session.game()); ++waits) {
                played.lines.emplace_back("advance 0.25");
                playLine(session, played.lines.back());
            }
            played.lines.push_back(overlaps ? line + " &" : line);
            // A guided player presses only where he is let, so he waits until he is.
            for (int waits = 0;; ++waits) {
                try {
                    playLine(session, played.lines.back());
                    break;
                } catch (const playtest::Failure& failure) {
                    if (!overlaps || !session.isGuided || failure.status != playtest::ExitStatus::failed ||
                        waits == 400 || session.game().isAtRest()) {
                        throw;
                    }
                }
                played.lines.insert(played.lines.end() - 1, "advance 0.25");
                playLine(session, "advance 0.25");
            }
            if (overlaps) {
                played.lines.emplace_back("advance 0.5");
                playLine(session, played.lines.back());
            }
            started = started || line.starts_with("start");
            const headless::Game& game = session.game();
            if (game.isAtRest() || game.isOver()) played.standings[i] = standingOf(game);
        }
    } catch (const playtest::Failure&) {
        return std::nullopt;
    }
    return played;
}

/// What the two games show otherwise where they both come to rest, or at the end.
Difference compare(const Lines& lines, Twin twin, int saveOneIn) {
    const auto plain = play(lines, Twin::plain);
    const auto other = play(lines, twin, saveOneIn);
    if (!plain || !other) return {};
    for (const auto& [line, standing] : plain->standings) {
        const auto twinStanding = other->standings.find(line);
        if (twinStanding == other->standings.end()) continue;
        if (auto difference = differenceOf(standing, twinStanding->second, twin); !difference.empty()) {
            return {difference, other->lines};
        }
    }
    return {};
}

const char* whenOf(Twin twin) { return twin == Twin::overlapped ? "when events overlap" : "when saved"; }

}  // namespace

std::optional<std::string> differenceWithTwin(Lines lines, Twin twin, bool prints, int saveOneIn) {
    Difference difference = compare(lines, twin, saveOneIn);
    if (difference.what.empty()) return std::nullopt;
    // The game without the lines after `start` that the difference does not need.
    for (auto i = std::ssize(lines) - 2; i > 0 && !lines[static_cast<std::size_t>(i)].starts_with("start");
         --i) {
        Lines without = lines;
        without.erase(without.begin() + i);
        if (Difference shorter = compare(without, twin, saveOneIn); shorter.what == difference.what) {
            lines = std::move(without);
            difference = std::move(shorter);
        }
    }
    if (prints) {
        fmt::print(stderr, "# {}\n# {}\n{}\n", difference.what,
                   twin == Twin::overlapped
                       ? "the events overlapping, as far as the player could act"
                       : "saved and resumed at every quarter second where the host allows",
                   fmt::join(difference.twin, "\n"));
    }
    return difference.what;
}

bool keepsToItsTiming(const std::filesystem::path& file, Twin twin) {
    Lines lines;
    // A twin saves where it may; the plain game does not.
    for (std::string& line : commandsOf(file, true)) {
        if (!line.starts_with("resume")) lines.push_back(std::move(line));
    }
    lines.emplace_back("advance");
    if (!differenceWithTwin(lines, twin, false)) return true;
    fmt::print(stderr, "# {}:\n", file.string());
    differenceWithTwin(lines, twin, true);
    return false;
}

int playTwins(const std::string& map, Twin twin) {
    int differences = 0;
    for (const auto& file : scenariosOf(map)) {
        if (!keepsToItsTiming(file, twin)) ++differences;
    }
    fmt::print("{}: {} scenarios played {}, {} ended otherwise\n", map, scenariosOf(map).size(),
               twin == Twin::overlapped ? "overlapped" : "with saves", differences);
    return differences == 0 ? 0 : 1;
}

}  // namespace missions::tests
