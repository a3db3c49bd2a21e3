// The prune pass takes out the parts that cannot carry current: a part with
// a terminal alone in a node, and a part of which only one terminal is still
// in the node list. It also drops the empty nodes that the passes leave. In
// layout mode every part it takes out is listed as a free circuit.
#include <algorithm>
#include <string_view>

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
bool partMayGo(std::string_view name, int mode, int multimeterIsAmmeter) {
    if (mode == kModeAmmeter) return isAmmeterLike(name, multimeterIsAmmeter);
    return name != pass_support::exemptName(mode);
}

}  // namespace

namespace {

// The owners of the node list's tokens as listPartNames gives them, as views
// into the node texts.
void listPartNameViews(const NodeList& nodes, std::vector<std::string_view>& names) {
    names.clear();
    thread_local pass_support::ViewTable seen;
    seen.reset(pass_support::itemBound(nodes));
    bool inserted = false;
    thread_local std::vector<std::string_view> items;
    for (const std::string& node : nodes) {
        if (node.empty()) continue;
        pass_support::splitViews(node, items);
        for (std::string_view item : items) {
            if (item.empty()) continue;
            const std::string_view name = pass_support::ownerOf(item);
            if (name.empty()) continue;
            seen.insert(name, 0, inserted);
            if (inserted) names.push_back(name);
        }
    }
}

}  // namespace

void listPartNames(const NodeList& nodes, std::vector<std::string>& partNames) {
    thread_local std::vector<std::string_view> names;
    listPartNameViews(nodes, names);
    partNames.assign(names.begin(), names.end());
}

int pruneDanglingParts(NodeList& nodes, int mode, int multimeterIsAmmeter,
                       VirtualComponentList& virtualComponents, int& /*count*/,
                       std::vector<FreeCircuitEntry>* freeCircuits) {
    int changed = 0;
    std::vector<std::string_view> items;

    // Lone terminals; a node that loses a token further on is seen in the same walk.
    if (mode != kModeLayout) {
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i].empty()) continue;
            pass_support::splitViews(nodes[i], items);
            if (items.size() != 1) continue;
            const std::string lone(items[0]);
            if (!loneTerminalGoes(lone, mode, multimeterIsAmmeter)) continue;
            const std::string other = oppositeTerminal(lone);
            for (std::string& node : nodes) pass_support::rewriteItems(node, lone, "", other, "");
            changed = 1;
        }
    }

    // Parts of which one terminal is missing; no cascade within the stage.
    // Taking a part's terminals out leaves every other part's terminals where
    // they are, so what each part still has is read once, before any goes.
    thread_local std::vector<std::string_view> names;
    listPartNameViews(nodes, names);
    thread_local pass_support::ViewTable present;
    present.reset(pass_support::itemBound(nodes));
    bool inserted = false;
    for (const std::string& node : nodes) {
        if (node.empty()) continue;
        pass_support::splitViews(node, items);
        for (std::string_view item : items) present.insert(item, 0, inserted);
    }
    const auto isPresent = [](std::string_view name, std::string_view mark) {
        thread_local std::string token;
        token.assign(name);
        token.append(mark);
        return present.find(token) != pass_support::ViewTable::kAbsent;
    };
    struct Missing {
        std::string name;
        bool foundUp;
    };
    std::vector<Missing> going;
    for (const std::string_view name : names) {
        if (!partMayGo(name, mode, multimeterIsAmmeter)) continue;
        const bool foundUp = isPresent(name, pass_support::kUp);
        const bool foundDown = isPresent(name, pass_support::kDown);
        if (foundUp != foundDown) going.push_back({std::string(name), foundUp});
    }
    for (const Missing& part : going) {
        const std::string& name = part.name;
        const std::string up = name + "∧";
        const std::string down = name + "∨";
        if (mode == kModeLayout && freeCircuits != nullptr) {
            freeCircuits->push_back({part.foundUp ? up : down, blockWidth(name, virtualComponents),
                                     blockHeight(name, virtualComponents)});
        }
        for (std::string& node : nodes) pass_support::rewriteItems(node, up, "", down, "");
        changed = 1;
    }

    // Compaction.
    const auto emptyNodes = std::remove_if(nodes.begin(), nodes.end(),
                                           [](const std::string& node) { return node.empty(); });
    if (emptyNodes != nodes.end()) {
        nodes.erase(emptyNodes, nodes.end());
        changed = 1;
    }
    return changed;
}

}  // namespace quendral
