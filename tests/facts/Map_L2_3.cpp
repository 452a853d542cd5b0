#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_L2_3Facts() { return {}; }

}  // namespace missions::tests
