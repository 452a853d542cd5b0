#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>

#include "catalog/Catalog.h"
#include "playtest/Session.h"
#include "playtest/Verb.h"

namespace missions::playtest {
namespace {

constexpr std::string_view aboutScenarios =
    R"(A scenario has one command a line; a line that begins with # is a comment. After each command the
clock runs until nothing waits, unless the line ends in &. A unit U is its id, @X,Y, squad:N,
cargo:U or value:KEY. docs/playtest.md has the whole contract.

Exit status: 0 all held; 1 an expectation failed or a script misbehaved; 2 bad usage or a bad scenario.

Verbs:
)";

ExitStatus playFile(const std::string& file, const SessionOptions& options) {
    try {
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
        worst = std::max(worst, playFile(file, options));
    }
    return worst;
}

ExitStatus runCommandLine(int argc, char** argv) {
    CLI::App app("Plays the map scripts on a headless host, as scenario files tell it.", "playtest");
    app.require_subcommand(1);
    const CLI::App* list = app.add_subcommand("list", "Print the map names, one a line");
    CLI::App* run = app.add_subcommand("run", "Play scenarios and tell their story");
    bool showTrace = false;
    std::vector<std::string> files;
    run->add_flag("--trace", showTrace, "Print every host operation instead of the story");
    run->add_option("FILE", files, "The scenarios; - reads one from standard input")->required();
    for (CLI::App* command : {&app, run}) {
        command->footer([] { return std::string(aboutScenarios) + describeVerbs(); });
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? ExitStatus::allHeld : ExitStatus::badScenario;
    }

    if (!list->parsed()) return playFiles(files, showTrace);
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
        if (!std::cout.flush()) throw std::runtime_error("cannot write the output");
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        status = std::max(status, ExitStatus::failed);
    }
    return static_cast<int>(status);
}
