#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_L3_1Facts() { return {}; }

}  // namespace missions::tests
