#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_L3_3Facts() { return {}; }

}  // namespace missions::tests
