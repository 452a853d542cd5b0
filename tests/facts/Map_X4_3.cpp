#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_X4_3Facts() { return {}; }

}  // namespace missions::tests
