/*
 * Reduces a node list toward one element between two terminals. removeOpenElements strips both
 * terminal tokens of every part the predicate calls open, leaving it unconnected.
 * reduceToOneElement then repeats the short, series and parallel passes until a round changes
 * nothing; it tries the bridge and pruning passes only in rounds where the others found nothing.
 * partnerInFinalNodes reads off what is left joined to a terminal, and benchMultimeter looks up
 * the bench's multimeter by index.
 */
#include "circuit_text/circuit_text.h"
#include "solver/analyses.h"
#include "solver/passes.h"
#include "solver/pass_support.h"
#include "app/state/bench_state.h"

namespace quendral {

// Null when the index names no record, or when the record there is not of the multimeter kind.
ComponentRecord* benchMultimeter() {
    ComponentRecord* multimeter = componentAt(gMultimeterIndex);
    return multimeter != nullptr && multimeter->kind == "多用表" ? multimeter : nullptr;
}

void removeOpenElements(NodeList& work, bool (*isOpen)(const ComponentRecord&)) {
    for (const ComponentRecord& component : gComponents) {
        if (!isOpen(component)) continue;
        const std::string up = component.name + "∧";
        const std::string down = component.name + "∨";
        for (std::string& node : work) pass_support::rewriteItems(node, up, "", down, "");
    }
}

// kShorted as soon as the short pass reports a short across a feeding part. kOpen when a node
// holds only a terminal and its separator, so nothing connects that terminal. kReduced once a full
// round changes nothing. findShortedParts can also set changed when it removes parts.
LoopOutcome reduceToOneElement(NodeList& work, int mode, const std::string& terminalA,
                               const std::string& terminalB,
                               VirtualComponentList& virtualComponents, int& count) {
    const std::string aloneA = terminalA + "|";
    const std::string aloneB = terminalB + "|";
    int changed = 1;
    while (changed == 1) {
        changed = 0;
        if (findShortedParts(work, mode, 0, changed) == 1) return LoopOutcome::kShorted;
        if (reduceSeries(work, mode, 0, virtualComponents, count) == 1) changed = 1;
        if (reduceParallel(work, mode, 0, virtualComponents, count) == 1) changed = 1;
        // The bridge pass runs only when series and parallel made no change this round, and
        // pruning only when the bridge made none either.
        if (changed == 0 && reduceBridge(work, mode, 0, virtualComponents, count) == 1) {
            changed = 1;
        }
        if (changed == 0 && pruneDanglingParts(work, mode, 0, virtualComponents, count) == 1) {
            changed = 1;
        }
        for (const std::string& node : work) {
            if (node == aloneA || node == aloneB) return LoopOutcome::kOpen;
        }
    }
    return LoopOutcome::kReduced;
}

// Looks only at the first two nodes. In each, if either of the first two items is the terminal,
// the other item is returned; the result is empty when neither node matches.
std::string partnerInFinalNodes(const NodeList& nodes, const std::string& terminal) {
    for (std::size_t n = 0; n < 2 && n < nodes.size(); ++n) {
        const std::vector<std::string> items = splitItems(nodes[n]);
        auto item = [&items](std::size_t index) {
            return index < items.size() ? items[index] : std::string();
        };
        if (item(0) == terminal) return item(1);
        if (item(1) == terminal) return item(0);
    }
    return {};
}

}  // namespace quendral
