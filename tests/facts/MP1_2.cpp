#include "facts/Facts.h"

namespace missions::tests {

MissionFacts MP1_2Facts() { return {}; }

}  // namespace missions::tests
