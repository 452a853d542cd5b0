// Plays maps with random events, and prints a scenario for each one that breaks the Referee's rules, that
// leaves a game which can no longer be won, or that ends otherwise when its events overlap.
#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "../ScenarioFiles.h"
#include "Improviser.h"
#include "Lines.h"
#include "Overlap.h"
#include "Referee.h"
#include "Winner.h"

// A sanitizer's report ends in the same signal as a crash, so that it too is followed by its game.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" const char* __asan_default_options() { return "abort_on_error=1"; }
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1"; }
// NOLINTEND(bugprone-reserved-identifier)

namespace missions::tests {
namespace {

/// The game so far, as a scenario.
std::string transcript;

void printTranscriptAndDie(int signal) {
    [[maybe_unused]] const auto written = write(STDERR_FILENO, transcript.data(), transcript.size());
    _exit(128 + signal);
}

/// How far the winning player may go, and how often he tries.
constexpr int linesToWin = 400;
/// A random game's saved twin tries one in so many of the instants at which a save may fall, so that a
/// hundred games a map stay within the time of a test.
constexpr int savesOneIn = 8;
/// One try by each road, the last by all of them at random.
constexpr int triesToWin = 4;
const std::string cannotBeWon = "the game can no longer be won";

class RandomGames {
public:
    explicit RandomGames(std::string name)
        : map(std::move(name)), board(commandsOf(folderOf(map) / "board.inc")) {
        board.emplace_back("start");
        for (const auto& file : scenariosOf(map)) scenarios.push_back(commandsOf(file));
        const MissionFacts* facts = factsOf(map);
        // What the board cannot say, the winning player cannot aim at.
        canBeWon = facts != nullptr && facts->victory.has_value() && !facts->victory->hasBlindSpots();
        // A tutorial is won only as it leads the player, and only where the winning player wins from the
        // start does a state from which he cannot tell anything.
        if (canBeWon) {
            Referee referee(map);
            for (const std::string& line : board) referee.play(line);
            Lines tried;
            canBeWon = referee.game().dispatcher.module().canBeSaved() && !winnable(board, 0, tried);
            wonByWinner = 0;
        }
    }

    /// Whether the game kept the rules. A survey plays every game to its end, counts each rule that it broke,
    /// and prints only the first game that breaks the rule it looks for, if any.
    bool play(int seed, int events, bool survey = false) {
        headless::Dice dice;
        dice.seed(static_cast<std::uint64_t>(seed));
        Referee referee(map);
        Lines lines;
        std::optional<std::string> broken;
        transcript = fmt::format("# {}, seed {}\n", map, seed);
        const auto playLine = [&](const std::string& line) {
            transcript += line + '\n';
            broken = referee.play(line);
            lines.push_back(line);
        };
        const auto goesOn = [&] { return (survey || !broken) && !referee.game().isOver(); };

        try {
            for (const std::string& line : opening(dice, seed)) {
                if (survey || !broken) playLine(line);
            }
        } catch (const playtest::Failure&) {
            // With other random numbers the scenario has gone another way. Play on from here.
            transcript.insert(transcript.rfind('\n', transcript.size() - 2) + 1, "# ");
        }

        Improviser improviser(referee.game(), dice);
        for (int i = 0; i < events && goesOn(); ++i, ++eventsPlayed) playLine(improviser.nextLine());
        if (goesOn()) playLine("advance");
        ++outcomes[referee.game().outcome];
        std::vector<std::string> rules = referee.everyRuleBroken();
        if (!broken && !referee.game().isOver() && canBeWon && !referee.isLosing()) {
            Lines tried;
            broken = winnable(lines, seed, tried);
            if (broken) rules.push_back(*broken);
            if (broken && *broken != cannotBeWon) lines.insert(lines.end(), tried.begin(), tried.end());
        }
        // The same game, saved and resumed wherever the host allows, must end alike. Unless the game has
        // broken a rule already, the difference is printed as it is found.
        const bool printsTheTwin = !survey && !broken;
        if (referee.game().dispatcher.module().canBeSaved()) {
            Lines unsaved;
            std::ranges::copy_if(lines, std::back_inserter(unsaved),
                                 [](const std::string& line) { return !line.starts_with("resume"); });
            if (auto difference = differenceWithTwin(unsaved, Twin::saved, printsTheTwin, savesOneIn)) {
                if (printsTheTwin) fmt::print(stderr, "# {}, seed {}: saved, it ends otherwise\n", map, seed);
                rules.push_back(*difference);
                if (!broken) return false;
            }
        }

        if (!survey) {
            if (broken) {
                fmt::print(stderr, "# {}, seed {}: {}\n{}\n", map, seed, *broken,
                           fmt::join(shortened(lines, *broken, seed), "\n"));
            }
            return !broken;
        }
        for (const std::string& rule : rules) ++rulesBroken[rule];
        const auto wanted = std::ranges::find_if(rules, [this](const std::string& rule) {
            return !lookedFor.empty() && rule.find(lookedFor) != std::string::npos;
        });
        if (wanted != rules.end() && !hasShownWanted) {
            hasShownWanted = true;
            fmt::print(stderr, "# {}, seed {}: {}\n{}\n", map, seed, *wanted,
                       fmt::join(shortened(lines, *wanted, seed), "\n"));
        }
        return rules.empty();
    }

    /// In a survey, the first game that breaks a rule with this in it is printed, shrunk.
    std::string lookedFor;
    bool hasShownWanted = false;

    /// Nothing, if the winning player wins from where the lines leave the game, or if it cannot tell.
    std::optional<std::string> livenessAfter(const Lines& lines) {
        if (!canBeWon) return std::nullopt;
        Lines tried;
        auto broken = winnable(lines, 0, tried);
        // The last try, to see where the winning player got stuck.
        if (broken) fmt::print(stderr, "# the winning player's last try\n{}\n", fmt::join(tried, "\n"));
        return broken;
    }

    /// Whether the winning player wins from the board as it starts.
    bool winsFromTheStart() {
        const MissionFacts* facts = factsOf(map);
        if (facts == nullptr || !facts->victory) return true;
        Lines tried;
        const auto broken = winnable(board, 1, tried);
        fmt::print("{}: {}\n", map, broken.value_or("won from the start"));
        if (broken) fmt::print(stderr, "{}\n", fmt::join(tried, "\n"));
        return !broken;
    }

    void printSummary() const {
        std::string counts;
        for (const auto& [outcome, games] : outcomes) counts += fmt::format(", {} {}", games, outcome);
        if (canBeWon) {
            fmt::print("{}: {} events{}, {} won by the winning player\n", map, eventsPlayed, counts,
                       wonByWinner);
        } else {
            fmt::print(
                "{}: {} events{}; liveness not judged: the winning player cannot aim at the whole "
                "victory, or cannot win it from the start\n",
                map, eventsPlayed, counts);
        }
        for (const auto& [rule, games] : rulesBroken) fmt::print("  {} games: {}\n", games, rule);
    }

private:
    /// Half of the games start from the board, and half from somewhere in one of the map's scenarios.
    Lines opening(headless::Dice& dice, int seed) const {
        Lines lines = dice.roll(0, 1) == 0 ? board : pickFrom(scenarios, dice);
        // A file may play several games: the first is the opening.
        const auto secondGame = std::ranges::find_if(
            lines.begin() + 1, lines.end(), [](const std::string& line) { return line.starts_with("map "); });
        lines.erase(secondGame, lines.end());
        const auto start =
            std::ranges::find_if(lines, [](const std::string& line) { return line.starts_with("start"); });
        lines.erase(start + dice.roll(1, static_cast<int>(lines.end() - start)), lines.end());
        lines.insert(lines.begin() + 1, fmt::format("seed {}", seed));
        return lines;
    }

    /// Nothing, if the winning player wins from where the lines leave the game; else what went wrong,
    /// and the lines of the try in which it did.
    std::optional<std::string> winnable(const Lines& lines, int seed, Lines& tried) {
        headless::Dice dice;
        dice.seed(static_cast<std::uint64_t>(seed));
        for (int attempt = 0; attempt < triesToWin; ++attempt) {
            Referee referee(map);
            for (const std::string& line : lines) {
                if (referee.play(line)) return std::nullopt;
            }
            tried.clear();
            Winner winner(referee, dice, static_cast<Winner::Road>(attempt));
            // A game in which the human has lost something may have left him nothing to win with.
            if (winner.hasLostAnything()) return std::nullopt;
            if (auto broken = winner.playToWin(linesToWin, tried, attempt > 0)) return broken;
            if (referee.game().outcome == "victory") {
                ++wonByWinner;
                return std::nullopt;
            }
        }
        return cannotBeWon;
    }

    bool breaks(const Lines& lines, const std::string& rule, int seed) {
        Referee referee(map);
        try {
            for (const std::string& line : lines) referee.play(line);
        } catch (const playtest::Failure&) {
            // The line that was left out is needed by a later one.
            return false;
        }
        if (rule != cannotBeWon) {
            return std::ranges::find(referee.everyRuleBroken(), rule) != referee.everyRuleBroken().end();
        }
        if (!referee.everyRuleBroken().empty() || referee.game().isOver() || referee.isLosing()) return false;
        Lines tried;
        return winnable(lines, seed, tried) == cannotBeWon;
    }

    /// The game without the commands after `start` that the fault does not need.
    Lines shortened(Lines lines, const std::string& rule, int seed) {
        for (auto i = std::ssize(lines) - 2;
             i > 0 && !lines[static_cast<std::size_t>(i)].starts_with("start"); --i) {
            Lines without = lines;
            without.erase(without.begin() + i);
            if (breaks(without, rule, seed)) lines = std::move(without);
        }
        return lines;
    }

    std::string map;
    Lines board;
    std::vector<Lines> scenarios;
    bool canBeWon = false;
    long eventsPlayed = 0;
    int wonByWinner = 0;
    std::map<std::string, int> outcomes;
    std::map<std::string, int> rulesBroken;
};

/// Plays the commands of each scenario, without its expectations, under the referee.
int judgeScenarios(const std::vector<std::string>& files) {
    int failures = 0;
    for (const std::string& file : files) {
        const Lines lines = commandsOf(file, true);
        if (lines.empty() || !lines.front().starts_with("map ")) continue;
        Referee referee(playtest::splitAtBlanks(lines.front())[1]);
        std::optional<std::string> broken;
        try {
            // Every rule that the game breaks, for the first may hide the others.
            for (const std::string& line : lines) broken = referee.play(line);
            broken = referee.play("advance");
            // On to the end of the human's next turn, by which what the scenario has set off must have come.
            for (int turns = 0; turns < 4 && !referee.game().isOver(); ++turns) {
                broken = referee.play("end-turn");
            }
            if (broken) broken = fmt::format("{}", fmt::join(referee.everyRuleBroken(), "; "));
            const headless::Game& game = referee.game();
            if (!broken && !game.isOver() && !referee.isLosing() && game.dispatcher.module().canBeSaved()) {
                broken =
                    RandomGames(std::string(playtest::splitAtBlanks(lines.front())[1])).livenessAfter(lines);
            }
        } catch (const playtest::Failure& failure) {
            broken = std::string("bad scenario: ") + failure.what();
        }
        if (broken) ++failures;
        fmt::print("{}: {}\n", file, broken.value_or("kept the rules"));
    }
    return failures == 0 ? 0 : 1;
}

int runCommandLine(int argc, char** argv) {
    CLI::App app("Plays maps with random events.", "random_play");
    int games = 20;
    int events = 200;
    int firstSeed = 1;
    bool overlap = false;
    bool saves = false;
    bool survey = false;
    bool fromTheStart = false;
    std::vector<std::string> maps;
    std::vector<std::string> judged;
    app.option_defaults()->always_capture_default();
    app.add_option("--games", games, "Games for each map");
    app.add_option("--events", events, "Random events in a game, unless it ends before");
    app.add_option("--seed", firstSeed, "The first game's seed");
    app.add_flag("--overlap", overlap,
                 "Play each scenario again with every event fired while the one before it is still shown");
    app.add_flag(
        "--saves", saves,
        "Play each scenario again, saved and resumed at every quarter second where the host allows it");
    app.add_flag("--from-the-start", fromTheStart,
                 "Only let the winning player try from the board as it starts");
    app.add_flag("--survey", survey, "Play every game to its end, and only count the rules that they broke");
    std::string lookedFor;
    app.add_option("--rule", lookedFor,
                   "In a survey, print the first game that breaks a rule with this in it");
    app.add_option("--judge", judged,
                   "Only play these scenarios under the referee, without their expectations");
    app.add_option("MAP", maps, "The maps; all of them if none is given");
    CLI11_PARSE(app, argc, argv);
    const Twin twin = overlap ? Twin::overlapped : saves ? Twin::saved : Twin::plain;
    if (!judged.empty() && twin != Twin::plain) {
        return std::ranges::count_if(
                   judged, [twin](const std::string& file) { return !keepsToItsTiming(file, twin); }) == 0
                   ? 0
                   : 1;
    }
    if (!judged.empty()) return judgeScenarios(judged);
    if (maps.empty()) {
        for (const CatalogEntry& map : catalog()) maps.emplace_back(map.name);
    }

    int failures = 0;
    for (const std::string& map : maps) {
        if (twin != Twin::plain) {
            failures += playTwins(map, twin);
            continue;
        }
        RandomGames run(map);
        run.lookedFor = lookedFor;
        if (fromTheStart) {
            if (!run.winsFromTheStart()) ++failures;
            continue;
        }
        int played = 0;
        int kept = 0;
        for (; played < games && (survey || kept == played); ++played) {
            if (run.play(firstSeed + played, events, survey)) ++kept;
        }
        if (kept < played) ++failures;
        run.printSummary();
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace missions::tests

int main(int argc, char** argv) {
    using namespace missions::tests;
    std::signal(SIGABRT, printTranscriptAndDie);
#ifndef __SANITIZE_ADDRESS__
    std::signal(SIGSEGV, printTranscriptAndDie);
#endif
    try {
        return runCommandLine(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n' << transcript;
        return 2;
    }
}
