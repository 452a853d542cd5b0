#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_Tutorial3Facts() { return {}; }

}  // namespace missions::tests
