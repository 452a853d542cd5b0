#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_X2_1Facts() { return {}; }

}  // namespace missions::tests
