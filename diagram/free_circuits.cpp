/*
 * Helpers between the reduction passes and the free-circuit list: reverseRecordList and
 * mapRecordsToNodes append to their outputs without clearing them, and hasBareSourceTerminal tests
 * the reduced nodes for a source terminal left alone.
 */
#include "diagram/free_circuits.h"

#include "circuit_text/circuit_text.h"
#include "diagram/resolver.h"

namespace quendral {

void reverseRecordList(const std::vector<FreeCircuitEntry>& source,
                       std::vector<FreeCircuitEntry>& target) {
    for (auto entry = source.rbegin(); entry != source.rend(); ++entry) target.push_back(*entry);
}

void mapRecordsToNodes(const std::vector<FreeCircuitEntry>& entries, const NodeList& nodes,
                       const VirtualComponentList& virtualComponents, NodeList& found) {
    for (const FreeCircuitEntry& entry : entries) {
        // The entry's token may name a virtual component; it is resolved to a terminal that the
        // prepared nodes hold.
        const std::string terminal = resolveVirtualTerminal(entry.token, virtualComponents);
        // An empty terminal is held by every node that is not empty itself.
        for (const std::string& node : nodes) {
            // Only the first non-empty node that holds the terminal is taken, so each entry adds
            // at most one node.
            if (!node.empty() && nodeHoldsToken(node, terminal)) {
                found.push_back(node);
                break;
            }
        }
    }
}

int hasBareSourceTerminal(const NodeList& nodes) {
    for (const std::string& node : nodes) {
        if (node == "拟电源1∧|" || node == "拟电源1∨|") return 1;
    }
    return 0;
}

}  // namespace quendral
