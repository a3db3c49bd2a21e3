// The series pass: two-terminal elements joined end to end through nodes of
// exactly two terminals become one composite of the series kind "-". Each
// cycle starts from the first node that joins two different admitted
// elements, grows the chain at both ends in one walk over the other nodes,
// and replaces it by a composite; cycles go on until no such node is left.
#include "circuit_text/circuit_text.h"
#include "solver/pass_support.h"
#include "solver/passes.h"

namespace quendral {

namespace {

using pass_support::hasThreeTerminalMark;

// Whether a token may bring its element into a chain in this mode.
bool admitted(const std::string& token, int mode, int multimeterIsAmmeter) {
    switch (mode) {
        case kModeSource:
        case kModeOhmmeter:
        case kModeLayout:
            return terminalOwner(token) != pass_support::exemptName(mode);
        case kModeAmmeter:
            return isAmmeterLike(token, multimeterIsAmmeter);
        default:
            return false;
    }
}

// In layout mode a node holding a three-terminal token bounds every chain.
bool boundsChains(const std::string& node, int mode) {
    return mode == kModeLayout && hasThreeTerminalMark(node);
}

struct Chain {
    std::string description;
    float width = 0.0f;
    float height = 0.0f;
};

void addMemberSize(Chain& chain, const std::string& token, int mode,
                   const VirtualComponentList& virtualComponents) {
    if (mode != kModeLayout) return;
    const std::string owner = terminalOwner(token);
    chain.width = pass_support::addSizes(chain.width, blockWidth(owner, virtualComponents));
    chain.height = maxFloat(chain.height, blockHeight(owner, virtualComponents));
}

}  // namespace

int reduceSeries(NodeList& nodes, int mode, int multimeterIsAmmeter,
                 VirtualComponentList& virtualComponents, int& count) {
    int result = 0;
    for (;;) {
        Chain chain;
        // Seed: the first node joining two different admitted elements.
        std::size_t seed = nodes.size();
        std::vector<std::string> seedItems;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (boundsChains(nodes[i], mode)) continue;
            std::vector<std::string> items = splitItems(nodes[i]);
            if (items.size() != 2 || terminalOwner(items[0]) == terminalOwner(items[1])) continue;
            if (!admitted(items[0], mode, multimeterIsAmmeter) ||
                !admitted(items[1], mode, multimeterIsAmmeter)) {
                continue;
            }
            seed = i;
            seedItems = std::move(items);
            break;
        }
        if (seed == nodes.size()) return result;

        chain.description = oppositeTerminal(seedItems[0]) + "-" + seedItems[1];
        if (mode == kModeLayout) {
            const std::string first = terminalOwner(seedItems[0]);
            const std::string second = terminalOwner(seedItems[1]);
            chain.width = pass_support::addSizes(blockWidth(first, virtualComponents),
                                                 blockWidth(second, virtualComponents));
            chain.height = maxFloat(blockHeight(first, virtualComponents),
                                    blockHeight(second, virtualComponents));
        }
        nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(seed));

        // Extend: one walk; front and back are read afresh for every node.
        NodeList kept;
        for (const std::string& node : nodes) {
            if (boundsChains(node, mode)) {
                kept.push_back(node);
                continue;
            }
            const std::vector<std::string> items = splitItems(node);
            if (items.size() != 2) {
                kept.push_back(node);
                continue;
            }
            const std::string& t1 = items[0];
            const std::string& t2 = items[1];
            const std::string front = textBeforeDash(chain.description);
            const std::string back = oppositeTerminal(textAfterLastDash(chain.description));
            if (t1 == front && admitted(t2, mode, multimeterIsAmmeter)) {
                chain.description = oppositeTerminal(t2) + "-" + chain.description;
                addMemberSize(chain, t2, mode, virtualComponents);
            } else if (t2 == front && admitted(t1, mode, multimeterIsAmmeter)) {
                chain.description = oppositeTerminal(t1) + "-" + chain.description;
                addMemberSize(chain, t1, mode, virtualComponents);
            } else if (t1 == back && admitted(t2, mode, multimeterIsAmmeter)) {
                chain.description += "-" + t2;
                addMemberSize(chain, t2, mode, virtualComponents);
            } else if (t2 == back && admitted(t1, mode, multimeterIsAmmeter)) {
                chain.description += "-" + t1;
                addMemberSize(chain, t1, mode, virtualComponents);
            } else {
                kept.push_back(node);
            }
        }

        const std::string start = textBeforeDash(chain.description);
        const std::string end = oppositeTerminal(textAfterLastDash(chain.description));
        const std::string name = pass_support::appendComposite(
            virtualComponents, count, mode, chain.description, chain.width, chain.height, "-");
        for (std::string& node : kept) {
            node = replaceListItems(node, start, name + "∧", end, name + "∨");
        }
        nodes = std::move(kept);
        result = 1;
    }
}

}  // namespace quendral
