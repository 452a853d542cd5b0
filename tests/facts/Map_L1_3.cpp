#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_L1_3Facts() { return {}; }

}  // namespace missions::tests
