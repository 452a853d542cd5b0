// The verbs of the scenario language. A verb is written as a function, and its parameters' types say what
// the line must hold.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "playtest/Session.h"
#include "playtest/Words.h"

namespace missions::playtest {

enum class Role {
    choosesMap,
    /// Before or during play.
    setsUp,
    /// During play.
    happens,
    /// During play; it says itself how far the clock runs.
    runsClock,
    expects,
    /// An expectation that goes on where the one before it matched.
    callInOrder,
};

struct Verb {
    using Action = std::function<void(Session&)>;

    /// `function` takes the Session or its Game, and then one parameter for each argument.
    template <class Function>
    Verb(Role verbRole, std::string_view verbName, std::string_view verbArguments, std::string_view verbHelp,
         Function function)
        : role(verbRole),
          name(verbName),
          arguments(verbArguments),
          help(verbHelp),
          bind(binderFor(+function)) {}

    bool isExpectation() const { return role == Role::expects || role == Role::callInOrder; }
    bool needsStart() const { return role == Role::happens || role == Role::runsClock; }
    std::string usage() const;
    /// From all the words of a line, the verb's own too.
    Action parse(std::span<const std::string> words) const;

    Role role;
    std::string_view name;
    std::string_view arguments;
    std::string_view help;

private:
    /// How a parameter is written in the line, and how that becomes its value when the line is played.
    template <class Value>
    struct Parameter {
        using Written = std::remove_cvref_t<Value>;
        static const Written& valueOf(const Written& written, Session&) { return written; }
    };

    template <class Subject, class... Values>
    static std::function<Action(Words&)> binderFor(void (*function)(Subject&, Values...));

    std::function<Action(Words&)> bind;
};

template <>
struct Verb::Parameter<headless::Piece&> {
    using Written = UnitRef;
    static headless::Piece& valueOf(const Written& unit, Session& session) { return session.require(unit); }
};

/// A unit that may be left out.
template <>
struct Verb::Parameter<headless::Piece*> {
    using Written = std::optional<UnitRef>;
    static headless::Piece* valueOf(const Written& unit, Session& session) {
        return unit ? &session.require(*unit) : nullptr;
    }
};

template <>
struct Verb::Parameter<const std::vector<headless::Piece*>&> {
    using Written = std::vector<UnitRef>;
    static std::vector<headless::Piece*> valueOf(const Written& units, Session& session) {
        std::vector<headless::Piece*> pieces;
        for (const UnitRef& unit : units) pieces.push_back(&session.require(unit));
        return pieces;
    }
};

template <class Subject, class... Values>
std::function<Verb::Action(Words&)> Verb::binderFor(void (*function)(Subject&, Values...)) {
    return [function]([[maybe_unused]] Words& words) -> Action {
        // Braces, so that the words are read from left to right.
        std::tuple<typename Parameter<Values>::Written...> line{
            words.read<typename Parameter<Values>::Written>()...};
        return [function, line](Session& session) {
            const auto call = [&](const auto&... written) {
                if constexpr (std::is_same_v<Subject, Session>) {
                    function(session, Parameter<Values>::valueOf(written, session)...);
                } else {
                    function(session.game(), Parameter<Values>::valueOf(written, session)...);
                }
            };
            std::apply(call, line);
        };
    };
}

using Owner = Bounded<nobody, 1>;

std::vector<Verb> setUpVerbs();
std::vector<Verb> eventVerbs();
std::vector<Verb> expectationVerbs();

/// The verb that the line begins with.
const Verb& verbOf(std::span<const std::string> words);
/// A line for each verb, for `--help`.
std::string describeVerbs();

}  // namespace missions::playtest
