#include "facts/Facts.h"

namespace missions::tests {

MissionFacts PvP_1vs1_symFacts() { return {}; }

}  // namespace missions::tests
