#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_X3_1Facts() { return {}; }

}  // namespace missions::tests
