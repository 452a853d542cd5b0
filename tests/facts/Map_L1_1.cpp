#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_L1_1Facts() { return {}; }

}  // namespace missions::tests
