#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_L4_1Facts() { return {}; }

}  // namespace missions::tests
