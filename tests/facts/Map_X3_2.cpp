#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_X3_2Facts() { return {}; }

}  // namespace missions::tests
