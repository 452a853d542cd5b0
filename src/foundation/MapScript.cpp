/*
 * Marks a game as new before the map's own start code runs, and stores or loads each saved state
 * that the context lists.
 */
#include "foundation/MapScript.h"

namespace missions {

void MapScript::onGameStart() {
    context.isNewGame = true;
    startGame();
}

CallbackFunction MapScript::findCallback(std::string_view name) const { return context.findCallback(name); }

void MapScript::storeValues() {
    for (SavedState* state : context.savedState) state->store();
}

void MapScript::loadValues() {
    for (const SavedState* state : context.savedState) state->load();
}

}  // namespace missions
