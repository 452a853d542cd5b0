/*
 * Plays a scenario step by step on one headless game. The role of a step's verb decides whether
 * the game must have started, whether the step counts as a new command and how the clock runs
 * afterwards. Errors from a step become a Failure with the step's place: a BadRequest means a bad
 * scenario, a script fault or unmet expectation a failed one. The marks commandBegan, printed and
 * matchedSoFar belong to the current game's trace, so they start again whenever `map` replaces the
 * game.
 */
#include "playtest/Session.h"

#include <ostream>
#include <vector>

#include "headless/Errors.h"
#include "playtest/Verb.h"

namespace missions {
// Examples.inc is included twice: here MAP declares the make function, in playableMaps() it adds
// the catalog entry that points to it.
#define MAP(Map) std::unique_ptr<MapModule> make##Map(ScriptManager& host);
#include "Examples.inc"
#undef MAP
}  // namespace missions

namespace missions::playtest {

std::span<const CatalogEntry> playableMaps() {
    static const std::vector<CatalogEntry> maps = [] {
        std::vector<CatalogEntry> all(catalog().begin(), catalog().end());
#define MAP(Map) all.push_back({#Map, &make##Map});
#include "Examples.inc"
#undef MAP
        return all;
    }();
    return maps;
}

using headless::BadRequest;
using headless::Piece;

void Session::play(const Scenario& scenario) {
    for (const Step& step : scenario) play(step);
}

void Session::play(const Step& step) {
    // The trace is printed before the Failure is built, so that the lines leading up to the fault
    // are seen.
    const auto failure = [&](ExitStatus status, const std::exception& error) {
        printTrace();
        return Failure(status, step.where, error.what());
    };
    try {
        carryOut(step);
        printTrace();
    } catch (const BadRequest& error) {
        throw failure(ExitStatus::badScenario, error);
    } catch (const headless::ScriptFault& error) {
        throw failure(ExitStatus::failed, error);
    } catch (const Unmet& error) {
        throw failure(ExitStatus::failed, error);
    }
}

void Session::carryOut(const Step& step) {
    const Verb& verb = *step.verb;
    // A step of another role ends a run of ordered calls. A mark kept from an earlier command
    // could lie beyond the end of the next one's trace.
    if (verb.role != Role::callInOrder) matchedSoFar = 0;
    // These return before commandBegan moves, so several expectations in a row all look at the
    // trace of the same command.
    if (verb.role == Role::choosesMap || verb.isExpectation()) {
        step.act(*this);
        return;
    }

    commandBegan = game().trace.lines().size();
    // Once the game is over, commands do nothing. The mark above has moved all the same, so
    // recentTrace() is then empty.
    if (game().isOver()) return;
    if (verb.needsStart() && !game().hasStarted()) {
        throw BadRequest("`" + std::string(verb.name) + "` comes before `start`");
    }
    step.act(*this);
    if (step.leavesClockAlone || verb.role == Role::runsClock) {
        game().advance(0);
    } else {
        game().settle();
    }
}

void Session::printTrace() {
    if (!current || options.trace == nullptr) return;
    // `printed` outlives the call, so a line is written once even though this runs after each
    // step.
    for (const auto& lines = current->trace.lines(); printed < lines.size(); ++printed) {
        *options.trace << lines[printed].withTime() << '\n';
    }
}

headless::Game& Session::game() {
    if (!current) throw BadRequest("this comes before `map`");
    return *current;
}

void Session::loadMap(std::string_view name) {
    std::vector<std::string_view> names;
    for (const CatalogEntry& map : options.maps) {
        // Replacing the whole Session also resets the marks and isGuided. `map` refers to the
        // array behind options.maps, not into the Session, so it can still be used afterwards.
        if (map.name == name) {
            *this = Session(options);
            current = std::make_unique<headless::Game>(map.make, options.story);
            return;
        }
        names.push_back(map.name);
    }
    throwUnknown("map", name, names, "`playtest list`");
}

Piece* Session::find(const UnitRef& unit) {
    const headless::Board& board = game().board;
    Piece* piece = nullptr;
    switch (unit.by) {
        case UnitRef::By::id: piece = board.find(UnitId{unit.number}); break;
        case UnitRef::By::tile: piece = board.at(unit.tile); break;
        case UnitRef::By::storedId:
            piece = board.find(UnitId{static_cast<int>(game().valueOf(unit.key))});
            break;
        case UnitRef::By::squad: {
            const auto members = board.unitsOf(SquadId{unit.number});
            if (!members.empty()) piece = members.front();
        }
    }
    // For `cargo:cargo:5` the depth is 2: from unit 5 to its first passenger, then to that one's
    // first. A missing unit ends the walk with null.
    for (int depth = 0; depth < unit.cargoDepth && piece != nullptr; ++depth) piece = piece->cargoAt(0);
    return piece;
}

Piece& Session::require(const UnitRef& unit) {
    if (Piece* piece = find(unit)) return *piece;
    throw BadRequest("there is no unit " + unit.text);
}

void Session::requirePlayerCan(headless::Controls::Obstacle obstacle) {
    if (!isGuided) return;
    // This replaces an obstacle passed in, so the message names the turn first.
    if (game().turns.player() != 0) obstacle = "it is not player 0's turn";
    if (obstacle) throw Unmet("expected the player to be able to do this, but " + std::string(*obstacle));
}

std::span<const headless::TraceLine> Session::recentTrace() {
    return std::span(game().trace.lines()).subspan(commandBegan);
}

}  // namespace missions::playtest
