#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_L4_3Facts() { return {}; }

}  // namespace missions::tests
