#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_Tutorial1Facts() { return {}; }

}  // namespace missions::tests
