#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_L3_2Facts() { return {}; }

}  // namespace missions::tests
