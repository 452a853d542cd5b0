#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_L5_1Facts() { return {}; }

}  // namespace missions::tests
