#include "facts/Facts.h"

namespace missions::tests {

MissionFacts Map_Tutorial2Facts() { return {}; }

}  // namespace missions::tests
