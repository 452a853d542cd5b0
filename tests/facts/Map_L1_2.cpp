#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_L1_2Facts() { return {}; }

}  // namespace missions::tests
