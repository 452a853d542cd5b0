#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_X1_2Facts() { return {}; }

}  // namespace missions::tests
