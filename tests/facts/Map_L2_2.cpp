#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_L2_2Facts() { return {}; }

}  // namespace missions::tests
