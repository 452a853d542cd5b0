#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_X4_1Facts() { return {}; }

}  // namespace missions::tests
