/*
 * Finds the verb that a line begins with and turns the rest of its words into an action to be run
 * later. Lookup and help share one table, joined from the three groups of verbs on first use. A
 * line goes to verbOf() first, and then whole to parse() of the verb found.
 */
#include "playtest/Verb.h"

#include <fmt/core.h>

#include <algorithm>

namespace missions::playtest {
namespace {

// The table never changes once built, so pointers to its verbs, such as Step::verb, stay good.
const std::vector<Verb>& allVerbs() {
    static const std::vector<Verb> verbs = [] {
        std::vector<Verb> all;
        for (const auto& group : {setUpVerbs(), eventVerbs(), expectationVerbs()}) {
            all.insert(all.end(), group.begin(), group.end());
        }
        return all;
    }();
    return verbs;
}

std::size_t wordCountOf(std::string_view name) {
    return static_cast<std::size_t>(std::ranges::count(name, ' ')) + 1;
}

}  // namespace

std::string Verb::usage() const {
    return fmt::format("{}{}{}", name, arguments.empty() ? "" : " ", arguments);
}

Verb::Action Verb::parse(std::span<const std::string> words) const {
    // The words must be those that verbOf() matched: subspan() does not check that the line is
    // long enough for the name.
    Words rest(words.subspan(wordCountOf(name)), usage());
    Action action = bind(rest);
    // This comes after bind(), which takes the words off `rest` one parameter at a time.
    rest.expectEnd();
    return action;
}

const Verb& verbOf(std::span<const std::string> words) {
    // "expect" and "expect no" are only the beginnings of verbs.
    std::string name = words.front();
    for (const std::string& word : words.subspan(1)) {
        if (name == "expect" || name == "expect no") name += " " + word;
    }

    // `include` has no Verb and would be refused here; it is listed so that `inclde` gets a useful
    // hint.
    std::vector<std::string_view> names{"include"};
    for (const Verb& verb : allVerbs()) {
        if (verb.name == name) return verb;
        names.push_back(verb.name);
    }
    throwUnknown("verb", name, names, "`playtest --help`");
}

std::string describeVerbs() {
    const auto line = [](std::string_view usage, std::string_view help) {
        return fmt::format("  {:<40} {}\n", usage, help);
    };
    std::string text = line("include FILE", "the lines of FILE, relative to this file");
    for (const Verb& verb : allVerbs()) text += line(verb.usage(), verb.help);
    return text;
}

}  // namespace missions::playtest
