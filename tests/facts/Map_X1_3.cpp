#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_X1_3Facts() { return {}; }

}  // namespace missions::tests
