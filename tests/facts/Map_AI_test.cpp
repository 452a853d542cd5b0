#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_AI_testFacts() { return {}; }

}  // namespace missions::tests
