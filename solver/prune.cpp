// The prune pass takes out the parts that cannot carry current: a part with
// a terminal alone in a node, and a part of which only one terminal is still
// in the node list. It also drops the empty nodes that the passes leave. In
// layout mode every part it takes out is listed as a free circuit.
#include <algorithm>

#include "circuit_text/circuit_text.h"
#include "solver/pass_support.h"
#include "solver/passes.h"

namespace quendral {

namespace {

using pass_support::startsWith;

// Whether a lone terminal goes (the lone-terminal stage; not in layout mode).
bool loneTerminalGoes(const std::string& token, int mode, int multimeterIsAmmeter) {
    switch (mode) {
        case kModeSource: return !startsWith(token, "电源1");
        case kModeOhmmeter: return !startsWith(token, "多用表");
        case kModeAmmeter: return isAmmeterLike(token, multimeterIsAmmeter);
        default: return false;
    }
}

// Whether a part may be taken out for a missing terminal.
bool partMayGo(const std::string& name, int mode, int multimeterIsAmmeter) {
    if (mode == kModeAmmeter) return isAmmeterLike(name, multimeterIsAmmeter);
    return name != pass_support::exemptName(mode);
}

bool listHoldsItem(const NodeList& nodes, const std::string& token) {
    return std::any_of(nodes.begin(), nodes.end(), [&](const std::string& node) {
        return !node.empty() && nodeHoldsItem(node, token);
    });
}

}  // namespace

void listPartNames(const NodeList& nodes, std::vector<std::string>& partNames) {
    partNames.clear();
    for (const std::string& node : nodes) {
        if (node.empty()) continue;
        for (const std::string& item : splitItems(node)) {
            if (item.empty()) continue;
            std::string name = terminalOwner(item);
            if (name.empty()) continue;
            if (std::find(partNames.begin(), partNames.end(), name) == partNames.end()) {
                partNames.push_back(std::move(name));
            }
        }
    }
}

int pruneDanglingParts(NodeList& nodes, int mode, int multimeterIsAmmeter,
                       VirtualComponentList& virtualComponents, int& /*count*/,
                       std::vector<FreeCircuitEntry>* freeCircuits) {
    int changed = 0;

    // Lone terminals; a node that loses a token further on is seen in the same walk.
    if (mode != kModeLayout) {
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i].empty()) continue;
            const std::vector<std::string> items = splitItems(nodes[i]);
            if (items.size() != 1) continue;
            const std::string lone = items[0];
            if (!loneTerminalGoes(lone, mode, multimeterIsAmmeter)) continue;
            const std::string other = oppositeTerminal(lone);
            for (std::string& node : nodes) node = replaceListItems(node, lone, "", other, "");
            changed = 1;
        }
    }

    // Parts of which one terminal is missing; no cascade within the stage.
    std::vector<std::string> names;
    listPartNames(nodes, names);
    for (const std::string& name : names) {
        if (!partMayGo(name, mode, multimeterIsAmmeter)) continue;
        const std::string up = name + "∧";
        const std::string down = name + "∨";
        const bool foundUp = listHoldsItem(nodes, up);
        const bool foundDown = listHoldsItem(nodes, down);
        if (foundUp == foundDown) continue;
        if (mode == kModeLayout && freeCircuits != nullptr) {
            freeCircuits->push_back({foundUp ? up : down, blockWidth(name, virtualComponents),
                                     blockHeight(name, virtualComponents)});
        }
        for (std::string& node : nodes) node = replaceListItems(node, up, "", down, "");
        changed = 1;
    }

    // Compaction.
    NodeList compact;
    compact.reserve(nodes.size());
    for (const std::string& node : nodes) {
        if (node.empty()) {
            changed = 1;
        } else {
            compact.push_back(node);
        }
    }
    nodes = std::move(compact);
    return changed;
}

}  // namespace quendral
