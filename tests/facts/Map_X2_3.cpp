#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_X2_3Facts() { return {}; }

}  // namespace missions::tests
