/*
 * Tells the game to a reader as lines of plain text; with no reader nothing is written. Values
 * given to `addParameter` collect in one string, which the next subtitle prints and empties, so
 * they have to be added before it.
 */
#include "headless/Story.h"

#include <ostream>

#include "headless/Names.h"
#include "headless/Trace.h"

namespace missions::headless {

void Story::turnBegins(int round, PlayerId player) {
    if (out) *out << "Round " << round << ", player " << player << '\n';
}

void Story::addParameter(std::string_view name, double value) {
    // Each pair brings its own leading space, so a subtitle line reads `"key" gold=5`.
    if (out) parameters.append(" ").append(name).append("=").append(formatNumber(value));
}

void Story::subtitle(TextKey text) {
    if (out) *out << "  \"" << text.name << '"' << parameters << '\n';
    clearParameters();
}

void Story::objectiveChanges(MissionId id, std::string_view title, MissionStatus status) {
    if (out) *out << "  objective " << id.value << " (" << title << "): " << nameOf(status) << '\n';
}

void Story::console(std::string_view line) {
    if (out) *out << "  console: " << line << '\n';
}

void Story::gameEnds(std::string_view outcome) {
    if (out) *out << "The end: " << outcome << '\n';
}

}  // namespace missions::headless
