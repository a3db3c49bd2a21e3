// Passes whose rules are not built yet: they never change anything. Each one
// leaves this file when its real implementation lands.
#include "diagram/passes.h"

namespace quendral {

int reduceParallelThreeTerminals(NodeList&, VirtualComponentList&, int&) { return 0; }
int reducePartPairs(NodeList&, VirtualComponentList&, int&) { return 0; }
int reduceHangingOnThreeTerminal(NodeList&, VirtualComponentList&, int&) { return 0; }
int growHangingComponents(NodeList&, VirtualComponentList&, int&) { return 0; }
int reduceAcrossThreeTerminal(NodeList&, VirtualComponentList&, int&) { return 0; }

}  // namespace quendral
