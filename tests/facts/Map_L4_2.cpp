#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_L4_2Facts() { return {}; }

}  // namespace missions::tests
