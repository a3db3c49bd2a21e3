// The self-loop pass wraps an element whose two terminals share a node into
// a one-terminal "@" component; the bundle pass gathers two or more elements
// hanging from one node with their other ends free into one "&" component.
#include <string>
#include <vector>

#include "circuit_text/circuit_text.h"
#include "diagram/diagram_functions.h"
#include "diagram/passes.h"
#include "solver/passes.h"

namespace quendral {

namespace {

// The virtual source's name; neither pass in this file touches it: the self-loop pass skips this
// element, and the bundle pass skips any token it owns.
constexpr std::string_view kVirtualSource = "拟电源1";

// Raises the counter and appends a record named after it; returns the name.
std::string appendComponent(VirtualComponentList& virtualComponents, int& count,
                            std::string description, float width, float height,
                            std::string tag) {
    // The shared counter is raised before naming, so with count at 3 the record is "拟组件4" and the
    // caller's count is left at 4.
    ++count;
    VirtualComponent record;
    record.name = "拟组件" + std::to_string(count);
    record.description = std::move(description);
    record.width = width;
    record.height = height;
    record.tag = std::move(tag);
    virtualComponents.push_back(record);
    return record.name;
}

// A token with any of the three marks belongs to a three-terminal element, and the bundle pass
// never takes such a token into an "&".
bool isThreeTerminalToken(const std::string& token) {
    return holds(token, "○") || holds(token, "●") || holds(token, "◎");
}

}  // namespace

// Returns 1 if any element was wrapped in this call, else 0; `count` rises once for each wrapper.
int reduceSelfLoop(NodeList& nodes, VirtualComponentList& virtualComponents, int& count) {
    std::vector<std::string> names;
    // The names are read once, so wrappers made during the loop are not visited again in this
    // call.
    listPartNames(nodes, names);
    int result = 0;
    for (const std::string& element : names) {
        if (element == kVirtualSource) continue;
        const std::string up = element + "∧";
        const std::string down = element + "∨";
        if (!someNodeHoldsBoth(nodes, up, down)) continue;
        // The description is the "∧" token plus "@", e.g. "R1∧@", and the wrapper is 0.25 wider
        // and 0.125 taller than the element.
        const std::string name =
            appendComponent(virtualComponents, count, up + "@",
                            blockWidth(element, virtualComponents) + 0.25f,
                            blockHeight(element, virtualComponents) + 0.125f, "@");
        // In every node the "∧" token becomes the wrapper's "∧" and the "∨" token is dropped, so
        // the shared node keeps one token for the wrapper.
        for (std::string& node : nodes) node = replaceListItems(node, up, name + "∧", down, "");
        result = 1;
    }
    return result;
}

int reduceDanglingBundle(NodeList& nodes, VirtualComponentList& virtualComponents, int& count) {
    int result = 0;
    bool made = true;
    // Each bundle rewrites the nodes, so the sweep starts again from node 0 and ends only after a
    // full sweep makes nothing.
    while (made) {
        made = false;
        for (std::size_t n = 0; n < nodes.size() && !made; ++n) {
            const std::vector<std::string> items = splitItems(nodes[n]);
            // A node needs at least three items, so a node of exactly two qualifying tokens is
            // never bundled.
            if (items.size() <= 2) continue;
            std::vector<std::string> bundle;
            for (const std::string& token : items) {
                // Only tokens for which classifyTerminal(...) returns 1 join the bundle; empty
                // items, the virtual source's and three-terminal tokens are passed over.
                if (token.empty() || terminalOwner(token) == kVirtualSource ||
                    isThreeTerminalToken(token) || classifyTerminal(nodes, token) != 1) {
                    continue;
                }
                bundle.push_back(token);
            }
            if (bundle.size() < 2) continue;

            std::string description;
            float width = 0.0f;
            float height = 0.0f;
            // Members are stacked: the width is the widest member plus 0.25 and the height is the
            // sum. Members 1.0×1.0 and 1.5×1.0 give 1.75×2.0, with a description such as "A∧&B∨&".
            for (const std::string& token : bundle) {
                description += token + "&";
                const std::string owner = terminalOwner(token);
                const float memberWidth = blockWidth(owner, virtualComponents);
                if (memberWidth > width) width = memberWidth;
                height += blockHeight(owner, virtualComponents);
            }
            const std::string name = appendComponent(virtualComponents, count, description,
                                                     width + 0.25f, height, "&");
            for (std::size_t k = 0; k < bundle.size(); ++k) {
                const std::string& token = bundle[k];
                // The first member's token becomes the bundle's "∧" and the others are deleted;
                // for each member its opposite terminal is removed from every node.
                const std::string newToken = k == 0 ? name + "∧" : std::string();
                for (std::string& node : nodes) {
                    node = replaceListItems(node, token, newToken, oppositeTerminal(token), "");
                }
            }
            result = 1;
            made = true;
        }
    }
    return result;
}

}  // namespace quendral
