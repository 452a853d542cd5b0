/*
 * Reads a scenario, with the files it includes, into one flat list of steps. Reader.take handles
 * each line: blank and comment lines are dropped, an include reads the other file on the spot, so
 * its steps land where the include stands, and the rest is parsed by its verb. A BadRequest on the
 * way becomes a Failure that names the file and line.
 */
#include "playtest/Scenario.h"

#include <algorithm>
#include <fstream>

#include "headless/Errors.h"
#include "playtest/Verb.h"

namespace missions::playtest {
namespace {

namespace fs = std::filesystem;
using headless::BadRequest;

// So that neither an endless stream nor files that include each other many times over can hang the reader.
constexpr std::size_t longestLine = 10'000;
constexpr int mostLines = 200'000;
constexpr std::size_t deepestInclude = 50;

bool readLine(std::istream& text, std::string& line) {
    line.clear();
    for (char letter = 0; text.get(letter);) {
        if (letter == '\n') return true;
        // The cast lets bytes from 0x80 up, as in UTF-8 text, pass even where char is signed and
        // they would be negative.
        if (static_cast<unsigned char>(letter) < ' ' && letter != '\t' && letter != '\r') {
            throw BadRequest("this is not a text file: it has the byte " + playtest::quoted({&letter, 1}));
        }
        if (line.size() == longestLine) throw BadRequest("the line is too long");
        line += letter;
    }
    if (text.bad()) throw BadRequest("cannot read the file");
    // A last line without a newline still counts; an empty rest ends the file.
    return !line.empty();
}

class Reader {
public:
    void read(std::istream& text, const std::string& name) {
        std::error_code ignored;
        openFiles.push_back(fs::weakly_canonical(name, ignored));
        Location where{name, 1};
        try {
            for (std::string line; readLine(text, line); ++where.line) take(line, where);
        } catch (const BadRequest& error) {
            // A Failure from an included file is no BadRequest, so it passes through here and
            // keeps its location in the inner file.
            throw Failure(ExitStatus::badScenario, where, error.what());
        }
        openFiles.pop_back();
    }

    Scenario steps;

private:
    void take(const std::string& line, const Location& where) {
        // The count runs on across included files, and takes in blank lines and comments.
        if (++linesRead > mostLines) throw BadRequest("the scenario is too long");
        std::vector<std::string> words = splitAtBlanks(line);
        if (words.empty() || words.front().starts_with('#')) return;

        if (words.front() == "include") {
            Words arguments({words.begin() + 1, words.end()}, "include FILE");
            const auto file = arguments.read<std::string>();
            arguments.expectEnd();
            include(fs::path(where.file).parent_path() / file);
            return;
        }

        // A lone & is not taken off, so verbOf gets at least one word.
        const bool leavesClockAlone = words.size() > 1 && words.back() == "&";
        if (leavesClockAlone) words.pop_back();
        const Verb& verb = verbOf(words);
        if (leavesClockAlone && verb.isExpectation()) throw BadRequest("only a command can end in &");
        steps.push_back({where, line, &verb, leavesClockAlone, verb.parse(words)});
    }

    void include(const fs::path& file) {
        const std::string shown = playtest::quoted(file.filename().string());
        std::error_code error;
        std::ifstream text;
        if (fs::is_regular_file(file, error)) text.open(file);
        if (!text.is_open()) throw BadRequest("cannot include " + shown + ": no such file to read");
        // Canonical paths make two spellings of one file equal. Only files still being read are
        // listed, so including one twice in a row is allowed.
        if (std::ranges::count(openFiles, fs::weakly_canonical(file, error)) > 0) {
            throw BadRequest("circular include of " + shown);
        }
        // The list also holds the first file, so 50 nested includes pass and the 51st is refused.
        if (openFiles.size() > deepestInclude) throw BadRequest("the includes are nested too deeply");
        read(text, file.string());
    }

    std::vector<fs::path> openFiles;
    int linesRead = 0;
};

}  // namespace

Scenario readScenario(const fs::path& file) {
    std::ifstream text(file);
    if (!text) throw Failure(ExitStatus::badScenario, {file.string(), 1}, "cannot open the file");
    return readScenario(text, file.string());
}

Scenario readScenario(std::istream& text, const std::string& name) {
    Reader reader;
    reader.read(text, name);
    if (reader.steps.empty()) {
        throw Failure(ExitStatus::badScenario, {name, 1}, "the scenario has no command");
    }
    // A member is not moved implicitly on return; without std::move the steps would be copied.
    return std::move(reader.steps);
}

}  // namespace missions::playtest
