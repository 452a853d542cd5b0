/*
 * Checks what a scenario expects against the state of the game or the trace of calls since the
 * last command. Most checks write both sides as text and let expectSame compare them, so the
 * message shows exactly what was compared. An expectation that does not hold throws Unmet, while a
 * line that makes no sense is refused as a mistake in the scenario. The two call checks share
 * CallPattern; expectCall also moves session.matchedSoFar forward, so successive lines must find
 * their calls in order.
 */
#include <fmt/format.h>

#include <algorithm>

#include "headless/Errors.h"
#include "playtest/Verb.h"

namespace missions::playtest {
namespace {

using headless::BadRequest;
using headless::Game;
using headless::nameOf;
using headless::Piece;
using headless::TraceLine;
using Strings = std::vector<std::string>;
using Count = Bounded<0, 1'000'000>;

void expectSame(const std::string& what, const std::string& expected, const std::string& found) {
    if (expected != found) throw Unmet(fmt::format("expected {} {}, found {}", what, expected, found));
}

const headless::Objective& objectiveOf(const Game& game, MissionId id) {
    // Asked before the read, so that a missing objective counts as an unmet expectation with a
    // message of its own.
    if (!game.objectives.exists(id)) {
        throw Unmet(fmt::format("expected an objective {}, found none", id.value));
    }
    return game.objectives.read(id);
}

void expectObjective(Game& game, MissionId id, MissionStatus status) {
    expectSame(fmt::format("objective {}", id.value), nameOf(status), nameOf(objectiveOf(game, id).status));
}

void expectProgress(Game& game, MissionId id, int progress) {
    expectSame(fmt::format("objective {} at progress", id.value), fmt::to_string(progress),
               fmt::to_string(objectiveOf(game, id).progress));
}

void expectValue(Game& game, const std::string& key, double value) {
    // Twelve significant digits hide rounding noise, so 0.1 + 0.2 equals 0.3, and whole numbers
    // print without a fraction: 3.0 reads 3.
    const auto text = [](double number) { return fmt::format("{:.12g}", number); };
    expectSame(fmt::format("value {} to read", playtest::quoted(key)), text(value), text(game.valueOf(key)));
}

std::string describe(Units kind, PlayerId owner, std::optional<Tile> tile) {
    return fmt::format("{} of player {}", nameOf(kind), owner) +
           (tile ? fmt::format(" at {} {}", tile->x, tile->y) : "");
}

// Without a tile in the scenario both descriptions leave it out, so the unit may stand anywhere.
// With one, a unit of the right kind and owner on another tile fails.
void expectUnit(Session& session, const UnitRef& unit, Units kind, Owner owner, std::optional<Tile> tile) {
    const Piece* found = session.find(unit);
    expectSame(
        "unit " + unit.text + " to be", describe(kind, owner.value, tile),
        found ? describe(found->kind, found->owner, tile ? std::optional(found->tile) : tile) : "none");
}

void expectNoUnit(Session& session, const UnitRef& unit) {
    const Piece* found = session.find(unit);
    if (found == nullptr) return;
    throw Unmet(fmt::format("expected no unit {}, found {}", unit.text,
                            describe(found->kind, found->owner, found->tile)));
}

void expectInput(Game& game, const std::string& state) {
    constexpr std::string_view states[] = {"free", "blocked"};
    if (std::ranges::count(states, state) == 0) throwUnknown("state of input", state, states);
    expectSame("input", state, game.controls.isInputBlocked ? "blocked" : "free");
}

void expectGame(Game& game, const std::string& state, std::optional<Bounded<0, 1>> winner) {
    constexpr std::string_view states[] = {"running", "victory", "defeat", "winner"};
    if (std::ranges::count(states, state) == 0) throwUnknown("state of the game", state, states);
    // Refuses both `winner` without a player and a player after another state, as in `victory 1`.
    if ((state == "winner") != winner.has_value()) {
        throw BadRequest("a player goes with `winner`, and only with it");
    }
    expectSame("game", winner ? fmt::format("winner {}", winner->value) : state, game.outcome);
}

/// What an `expect call` or `expect calls` line looks for.
struct CallPattern {
    bool hasOperationOf(const TraceLine& line) const {
        // In a line without a blank, find gives npos and the whole line is the operation.
        return std::string_view(line.text).substr(0, line.text.find(' ')) == operation;
    }

    bool operator()(const TraceLine& line) const {
        if (!hasOperationOf(line)) return false;
        const Strings words = splitAtBlanks(line.text);
        const auto fits = [](const std::string& wanted, const std::string& word) {
            return wanted == "_" || wanted == word;
        };
        // The list of words also holds the operation, hence the strict comparison, which keeps
        // std::equal within the line. Further words in the trace are ignored: `spawn _ 4` fits
        // `spawn 7 4 9` (2 < 4), but `spawn 7 4 9 1` does not (4 < 4 is false).
        return arguments.size() < words.size() &&
               std::equal(arguments.begin(), arguments.end(), words.begin() + 1, fits);
    }

    std::string text() const {
        return fmt::format("`{}{}{}`", operation, arguments.empty() ? "" : " ", fmt::join(arguments, " "));
    }

    /// The calls of this operation; if there are none, how the trace ends.
    std::string nearestIn(std::span<const TraceLine> lines) const {
        constexpr std::size_t mostShown = 12;
        std::vector<TraceLine> shown;
        std::ranges::copy_if(lines, std::back_inserter(shown),
                             [this](const auto& line) { return hasOperationOf(line); });
        std::string heading = "calls of " + operation;
        if (shown.empty()) {
            const auto last = lines.last(std::min(lines.size(), mostShown));
            shown.assign(last.begin(), last.end());
            heading = "last calls";
        }
        if (shown.empty()) return "; the last command made no call at all";

        // Of too many, those that share the longest beginning with what was looked for.
        const std::string wanted = text().substr(1);
        if (shown.size() > mostShown) {
            // The iterator in2 marks where the two texts part, so the difference is the length of
            // the shared beginning, sorted longest first. The stable sort keeps calls of equal
            // length in the order of the trace.
            std::ranges::stable_sort(shown, std::greater{}, [&](const TraceLine& line) {
                return std::ranges::mismatch(line.text, wanted).in2 - wanted.begin();
            });
            shown.resize(mostShown);
            heading = "nearest " + heading;
        }
        std::string listing = fmt::format("; the {} since the last command:", heading);
        for (const TraceLine& line : shown) listing += "\n    " + line.withTime();
        return listing;
    }

    // These are references, so a pattern must not outlive the operation and arguments it was made
    // from.
    const std::string& operation;
    const Strings& arguments;
};

void expectCall(Session& session, const std::string& operation, const Strings& arguments) {
    const CallPattern pattern{operation, arguments};
    const auto lines = session.recentTrace();
    const auto rest = lines.subspan(session.matchedSoFar);
    const auto match = std::ranges::find_if(rest, pattern);
    if (match == rest.end()) {
        const std::string after = session.matchedSoFar > 0
                                      ? fmt::format(" after `{}`", lines[session.matchedSoFar - 1].withTime())
                                      : "";
        // The hint is drawn from the whole trace, not just the rest, so a call that came too early
        // can show up in the message.
        throw Unmet(fmt::format("expected a call {}{}, found none{}", pattern.text(), after,
                                pattern.nearestIn(lines)));
    }
    // The match is relative to rest, so its distance is added: with 2 lines passed and a match at
    // index 1 of rest, the count becomes 2 + 1 + 1 = 4. The next search starts at lines[4], behind
    // the matched call.
    session.matchedSoFar += static_cast<std::size_t>(match - rest.begin()) + 1;
}

// Counts over the whole trace since the last command, whatever `expect call` has already matched,
// and leaves matchedSoFar alone. A count of 0 demands that no such call was made.
void expectCalls(Session& session, Count count, const std::string& operation, const Strings& arguments) {
    const CallPattern pattern{operation, arguments};
    const auto lines = session.recentTrace();
    const auto found = std::ranges::count_if(lines, pattern);
    if (found == count.value) return;
    throw Unmet(fmt::format("expected {} calls {}, found {}{}", count.value, pattern.text(), found,
                            pattern.nearestIn(lines)));
}

}  // namespace

std::vector<Verb> expectationVerbs() {
    using enum Role;
    return {
        {expects, "expect objective", "ID STATUS", "the objective has that status", expectObjective},
        {expects, "expect progress", "ID N", "the objective has that progress", expectProgress},
        {expects, "expect value", "KEY N", "the stored value reads N", expectValue},
        {expects, "expect unit", "U TEMPLATE PLAYER [X Y]", "there is such a unit", expectUnit},
        {expects, "expect no unit", "U", "there is no such unit", expectNoUnit},
        {expects, "expect input", "free|blocked", "the input switch stands so", expectInput},
        {expects, "expect game", "running|victory|defeat|winner P", "the game stands so", expectGame},
        {callInOrder, "expect call", "OP [ARG...]", "the last command led to this call; _ is any word",
         expectCall},
        {expects, "expect calls", "N OP [ARG...]", "it led to exactly N such calls", expectCalls},
    };
}

}  // namespace missions::playtest
