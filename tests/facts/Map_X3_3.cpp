#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_X3_3Facts() { return {}; }

}  // namespace missions::tests
