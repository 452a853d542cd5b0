#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_L2_1Facts() { return {}; }

}  // namespace missions::tests
