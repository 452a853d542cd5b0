#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_L5_3Facts() { return {}; }

}  // namespace missions::tests
