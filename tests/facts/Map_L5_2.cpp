#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_L5_2Facts() { return {}; }

}  // namespace missions::tests
