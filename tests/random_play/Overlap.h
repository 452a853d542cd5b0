#pragma once

#include <string>

#include "Lines.h"

namespace missions::tests {

/// Plays each of the map's scenarios twice: as written, and with every event fired half a second after the
/// one before it, while what that one shows is still under way, as soon as the player could act. Where both
/// come to rest, and at the end, they must stand alike: objectives, units and their owners, the outcome.
/// Returns 1 if they do not.
int playOverlapped(const std::string& map);
/// The same for one scenario; prints the difference, if there is one, as a scenario.
bool keepsToItsTiming(const std::filesystem::path& file);

}  // namespace missions::tests
