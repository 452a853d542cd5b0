#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_X2_2Facts() { return {}; }

}  // namespace missions::tests
