/*
 * Runs the `playtest` command: it lists maps, prints the words that verbs take, or plays scenario
 * files and tells their story or trace. Results travel as an ExitStatus, in which a worse outcome
 * has the greater value, so std::max can combine them. A Failure ends only its own file; other
 * exceptions reach main(), which reports them and ends the run.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>

#include "catalog/Catalog.h"
#include "headless/Errors.h"
#include "playtest/Session.h"
#include "playtest/Verb.h"

namespace missions::playtest {
namespace {

constexpr std::string_view aboutScenarios =
    R"(A scenario has one command a line; a line that begins with # is a comment. After each command the
clock runs until nothing waits, unless the line ends in &. A unit U is its id, @X,Y, squad:N,
cargo:U or value:KEY. docs/playtest.md has the whole contract.

Exit status: 0 all held; 1 an expectation failed or a script misbehaved; 2 bad usage or a bad scenario.

)";

/// Where the words that the verbs take are listed.
std::string aboutWords() {
    std::vector<std::string_view> kinds;
    // Taken from wordLists(), so a kind added there appears in the help as well.
    for (const WordList& list : wordLists()) kinds.push_back(list.kind.many);
    return fmt::format(
        "The words that the verbs take are printed one a line by `playtest names KIND`, for the kinds\n"
        "{}; the maps by `playtest list`.\n\nVerbs:\n",
        fmt::join(kinds, ", "));
}

ExitStatus printWords(const std::string& kind) {
    std::vector<std::string_view> kinds;
    for (const WordList& list : wordLists()) {
        // Without a KIND the loop prints the kinds and runs to its end. That relies on each list
        // having a `many`: an empty one would equal the empty `kind` and stop the loop early.
        if (kind.empty()) std::cout << list.kind.many << '\n';
        if (list.kind.many == kind) {
            for (const std::string_view word : list.words) std::cout << word << '\n';
            return ExitStatus::allHeld;
        }
        kinds.push_back(list.kind.many);
    }
    if (kind.empty()) return ExitStatus::allHeld;
    // Thrown only to get the usual message with its hint. It is caught here because main() would
    // turn it into `failed` instead of `badScenario`.
    try {
        throwUnknown("kind of words", kind, kinds);
    } catch (const headless::BadRequest& error) {
        std::cerr << "playtest: " << error.what() << '\n';
    }
    return ExitStatus::badScenario;
}

ExitStatus playFile(const std::string& file, const SessionOptions& options) {
    try {
        // A new Session for each file, so nothing carries over from one scenario to the next.
        Session(options).play(file == "-" ? readScenario(std::cin, file) : readScenario(file));
        return ExitStatus::allHeld;
    } catch (const Failure& failure) {
        std::cerr << failure.what() << '\n';
        return failure.status;
    }
}

ExitStatus playFiles(const std::vector<std::string>& files, bool showTrace) {
    SessionOptions options;
    (showTrace ? options.trace : options.story) = &std::cout;

    ExitStatus worst = ExitStatus::allHeld;
    for (const std::string& file : files) {
        if (files.size() > 1 && !showTrace) std::cout << "== " << file << '\n';
        // The remaining files are still played after a failure. Statuses 0, 2 and 1 give 2.
        worst = std::max(worst, playFile(file, options));
    }
    return worst;
}

ExitStatus runCommandLine(int argc, char** argv) {
    CLI::App app("Plays the map scripts on a headless host, as scenario files tell it.", "playtest");
    // Exactly one subcommand is required, so below, if it is neither `names` nor `list`, it must
    // be `run`.
    app.require_subcommand(1);
    const CLI::App* list = app.add_subcommand("list", "Print the map names, one a line");
    CLI::App* names =
        app.add_subcommand("names", "Print the words of a kind, one a line; the kinds without one");
    CLI::App* run = app.add_subcommand("run", "Play scenarios and tell their story");
    bool showTrace = false;
    std::vector<std::string> files;
    std::string kind;
    names->add_option("KIND", kind, "templates, statuses, buttons ...");
    run->add_flag("--trace", showTrace, "Print every host operation instead of the story");
    run->add_option("FILE", files, "The scenarios; - reads one from standard input")->required();
    for (CLI::App* command : {&app, run}) {
        // Given as a function, so the text is put together only when help is printed.
        command->footer([] { return std::string(aboutScenarios) + aboutWords() + describeVerbs(); });
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports a request for help as a ParseError too, with exit code 0. Its other codes
        // are all turned into the one for bad usage; exit() also prints the message.
        return app.exit(error) == 0 ? ExitStatus::allHeld : ExitStatus::badScenario;
    }

    if (names->parsed()) return printWords(kind);
    if (!list->parsed()) return playFiles(files, showTrace);
    // Only the game's own maps: the examples in playableMaps() can be played but are not listed.
    for (const CatalogEntry& map : catalog()) std::cout << map.name << '\n';
    return ExitStatus::allHeld;
}

}  // namespace
}  // namespace missions::playtest

int main(int argc, char** argv) {
    using missions::playtest::ExitStatus;
    ExitStatus status = ExitStatus::failed;
    try {
        status = missions::playtest::runCommandLine(argc, argv);
        // Output may still be buffered, so a full disk might show only now; without this check the
        // run would end as a success.
        if (!std::cout.flush()) throw std::runtime_error("cannot write the output");
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        // Keeps a `badScenario` that was already found, and raises `allHeld` to `failed`.
        status = std::max(status, ExitStatus::failed);
    }
    return static_cast<int>(status);
}
