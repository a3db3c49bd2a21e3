// The virtual source "拟电源1": the power source together with at most one
// switch wired alone to each of its terminals, made before any reduction so
// that the passes never absorb it and the diagram is drawn across it.
#pragma once

#include "circuit_text/records.h"

namespace quendral {

// Raises `count` (from 0 to 1 in a drawing run), appends the record "拟电源1"
// and gives the nodes its two outer terminals "拟电源1∧" and "拟电源1∨".
void makeVirtualSource(NodeList& nodes, VirtualComponentList& virtualComponents, int& count);

}  // namespace quendral
