// A saved and resumed game plays on exactly as one that was never saved.
#include <gtest/gtest.h>

#include "ScenarioFiles.h"
#include "playtest/Session.h"
#include "playtest/Verb.h"

namespace missions::tests {
namespace {

// True only between callbacks of a running game whose module lets itself be saved. Wherever it is
// false the step is simply followed by the next one, so a map whose canBeSaved() is false is
// compared without any resume.
bool canSaveNow(const headless::Game& game) {
    return game.hasStarted() && !game.isOver() && game.isAtRest() && game.dispatcher.module().canBeSaved();
}

/// What the resume callbacks themselves do stays out of the trace.
void resumeUnseen(headless::Game& game) {
    game.trace.isOn = false;
    game.resume();
    // Settling belongs inside the muted stretch, because callbacks that run here would otherwise
    // leave lines that the twin lacks.
    game.settle();
    game.trace.isOn = true;
}

std::vector<std::string> recentLines(playtest::Session& session) {
    std::vector<std::string> lines;
    for (const headless::TraceLine& line : session.recentTrace()) lines.push_back(line.withTime());
    return lines;
}

void compareWithResumedTwin(const std::filesystem::path& file) {
    playtest::Session plain;
    playtest::Session resumed;
    for (const playtest::Step& step : playtest::readScenario(file)) {
        if (step.verb->isExpectation()) continue;
        plain.play(step);
        resumed.play(step);
        // The comparison precedes the resume, so damage done by a resume shows at a later command.
        // A mismatch leaves only this function; the caller goes on with the next file.
        ASSERT_EQ(recentLines(resumed), recentLines(plain)) << step.where.file << ":" << step.where.line;
        if (canSaveNow(resumed.game())) resumeUnseen(resumed.game());
    }
}

class Resume : public testing::TestWithParam<std::string> {};

TEST_P(Resume, ChangesNothing) {
    const auto files = scenariosOf(GetParam());
    // Without this a map with no scenario would pass with nothing compared.
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) compareWithResumedTwin(file);
}

std::vector<std::string> mapNames() {
    std::vector<std::string> names;
    for (const CatalogEntry& map : playtest::playableMaps()) names.emplace_back(map.name);
    return names;
}

// The map name becomes part of the test name, so it must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(EveryMap, Resume, testing::ValuesIn(mapNames()),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace missions::tests
