#include "facts/Facts.h"

namespace missions::tests {

// The map only sends one computer squad on its way: it sets no objective and never ends the game, so no
// board is one that a won or lost game must show.
MissionFacts Map_AI_testFacts() { return {}; }

}  // namespace missions::tests
