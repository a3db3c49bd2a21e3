// Free circuits: the parts that the prune pass took out of the diagram
// because they hang by one terminal. They are listed below the main drawing,
// numbered, and each number is written at the node where the part hung.
#pragma once

#include <vector>

#include "circuit_text/records.h"

namespace quendral {

// Appends copies of the entries of `source` to `target`, last entry first:
// the part pruned last becomes free circuit 1.
void reverseRecordList(const std::vector<FreeCircuitEntry>& source,
                       std::vector<FreeCircuitEntry>& target);

// Appends to `found`, for each entry in order, a copy of the first node of
// `nodes` that holds the real terminal behind the entry's token. An entry
// whose terminal is in no node adds nothing.
void mapRecordsToNodes(const std::vector<FreeCircuitEntry>& entries, const NodeList& nodes,
                       const VirtualComponentList& virtualComponents, NodeList& found);

// 1 when some node is exactly "拟电源1∧|" or "拟电源1∨|": a source terminal alone.
int hasBareSourceTerminal(const NodeList& nodes);

}  // namespace quendral
