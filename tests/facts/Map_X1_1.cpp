#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_X1_1Facts() { return {}; }

}  // namespace missions::tests
