// The diagram's own reduction passes. Each rewrites the node list, appends
// its records to the list and raises the counter; it returns 1 when it made
// a record or otherwise changed the nodes.
#pragma once

#include "circuit_text/records.h"

namespace quendral {

int reduceParallelThreeTerminals(NodeList& nodes, VirtualComponentList& virtualComponents,
                                 int& count);
int reduceThreeTerminalRules(NodeList& nodes, VirtualComponentList& virtualComponents, int& count);
int reducePartPairs(NodeList& nodes, VirtualComponentList& virtualComponents, int& count);
int reduceSelfLoop(NodeList& nodes, VirtualComponentList& virtualComponents, int& count);
int reduceDanglingBundle(NodeList& nodes, VirtualComponentList& virtualComponents, int& count);
int reduceHangingOnThreeTerminal(NodeList& nodes, VirtualComponentList& virtualComponents,
                                 int& count);
int growHangingComponents(NodeList& nodes, VirtualComponentList& virtualComponents, int& count);
int reduceAcrossThreeTerminal(NodeList& nodes, VirtualComponentList& virtualComponents,
                              int& count);

}  // namespace quendral
