#pragma once

#include <optional>
#include <string>

#include "Lines.h"

namespace missions::tests {

/// How a scenario's twin is played: as written, with every event fired half a second after the one before
/// it while what that one shows is still under way (as soon as the player could act), or saved and resumed
/// at every quarter second where the host allows it, inside holds and the computer's turn too.
enum class Twin { plain, overlapped, saved };

/// Plays each of the map's scenarios twice: as written, and as the twin. Where both come to rest, and at
/// the end, they must stand alike: objectives, units and their owners, the outcome. Returns 1 if they do
/// not.
int playTwins(const std::string& map, Twin twin);
/// The same for one scenario; prints the difference, if there is one, as a scenario.
bool keepsToItsTiming(const std::filesystem::path& file, Twin twin);
/// How the twin of these lines ends otherwise, shrunk to the lines that it needs; printed if asked. A saved
/// twin tries one in so many of the instants at which the host allows a save, picked at random.
std::optional<std::string> differenceWithTwin(Lines lines, Twin twin, bool prints, int saveOneIn = 1);

}  // namespace missions::tests
