#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_X4_2Facts() { return {}; }

}  // namespace missions::tests
