// Passes whose rules are not built yet: they never change anything. Each one
// leaves this file when its real implementation lands.
#include "diagram/passes.h"

namespace quendral {

int reducePartPairs(NodeList&, VirtualComponentList&, int&) { return 0; }

}  // namespace quendral
