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
using pass_support::ownerOf;

// Whether a token may bring its element into a chain in this mode.
bool admitted(std::string_view token, int mode, int multimeterIsAmmeter) {
    switch (mode) {
        case kModeSource:
        case kModeOhmmeter:
        case kModeLayout:
            return !pass_support::isOwnedBy(token, pass_support::exemptName(mode));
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

// A chain as it grows: the pieces put in front of the seed pair (last one
// first in the description), the seed pair with what was added behind it,
// and the chain's two open terminals.
struct Chain {
    std::vector<std::string> heads;
    std::string body;
    std::string front;  // the text before the description's first "-"
    std::string back;   // the other end of the text after its last "-"
    float width = 0.0f;
    float height = 0.0f;

    // Every piece holds a "-" from the seed pair on, so a piece put in front
    // leaves the back as it was, and a piece put behind leaves the front.
    void putInFront(std::string_view token) {
        std::string piece = oppositeTerminal(token);
        front = textBeforeDash(piece);
        piece += '-';
        heads.push_back(std::move(piece));
    }
    void putBehind(std::string_view token) {
        body += '-';
        body.append(token);
        back = oppositeTerminal(textAfterLastDash(token));
    }
    std::string description() const {
        std::size_t length = body.size();
        for (const std::string& head : heads) length += head.size();
        std::string text;
        text.reserve(length);
        for (std::size_t k = heads.size(); k-- > 0;) text += heads[k];
        text += body;
        return text;
    }
};

void addMemberSize(Chain& chain, std::string_view token, int mode,
                   const VirtualComponentList& virtualComponents) {
    if (mode != kModeLayout) return;
    const std::string_view owner = ownerOf(token);
    chain.width = pass_support::addSizes(chain.width, blockWidth(owner, virtualComponents));
    chain.height = maxFloat(chain.height, blockHeight(owner, virtualComponents));
}

}  // namespace

int reduceSeries(NodeList& nodes, int mode, int multimeterIsAmmeter,
                 VirtualComponentList& virtualComponents, int& count) {
    int result = 0;
    std::string_view items[2];
    for (;;) {
        // Seed: the first node joining two different admitted elements.
        std::size_t seed = nodes.size();
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (boundsChains(nodes[i], mode)) continue;
            if (!pass_support::splitTwo(nodes[i], items[0], items[1]) ||
                ownerOf(items[0]) == ownerOf(items[1])) {
                continue;
            }
            if (!admitted(items[0], mode, multimeterIsAmmeter) ||
                !admitted(items[1], mode, multimeterIsAmmeter)) {
                continue;
            }
            seed = i;
            break;
        }
        if (seed == nodes.size()) return result;

        Chain chain;
        {
            const std::string opening = oppositeTerminal(items[0]);
            chain.front = textBeforeDash(opening);
            chain.back = oppositeTerminal(textAfterLastDash(items[1]));
            chain.body = opening;
            chain.body += '-';
            chain.body.append(items[1]);
        }
        if (mode == kModeLayout) {
            const std::string_view first = ownerOf(items[0]);
            const std::string_view second = ownerOf(items[1]);
            chain.width = pass_support::addSizes(blockWidth(first, virtualComponents),
                                                 blockWidth(second, virtualComponents));
            chain.height = maxFloat(blockHeight(first, virtualComponents),
                                    blockHeight(second, virtualComponents));
        }
        // Extend: one walk; front and back are taken afresh for every node.
        // The nodes that stay are moved up in place over the seed and the
        // nodes taken into the chain.
        std::size_t kept = 0;
        const auto keep = [&nodes, &kept](std::size_t n) {
            if (n != kept) nodes[kept] = std::move(nodes[n]);
            ++kept;
        };
        for (std::size_t n = 0; n < nodes.size(); ++n) {
            if (n == seed) continue;
            const std::string& node = nodes[n];
            if (boundsChains(node, mode) || !pass_support::splitTwo(node, items[0], items[1])) {
                keep(n);
                continue;
            }
            const std::string_view t1 = items[0];
            const std::string_view t2 = items[1];
            if (t1 == chain.front && admitted(t2, mode, multimeterIsAmmeter)) {
                chain.putInFront(t2);
                addMemberSize(chain, t2, mode, virtualComponents);
            } else if (t2 == chain.front && admitted(t1, mode, multimeterIsAmmeter)) {
                chain.putInFront(t1);
                addMemberSize(chain, t1, mode, virtualComponents);
            } else if (t1 == chain.back && admitted(t2, mode, multimeterIsAmmeter)) {
                chain.putBehind(t2);
                addMemberSize(chain, t2, mode, virtualComponents);
            } else if (t2 == chain.back && admitted(t1, mode, multimeterIsAmmeter)) {
                chain.putBehind(t1);
                addMemberSize(chain, t1, mode, virtualComponents);
            } else {
                keep(n);
            }
        }
        nodes.resize(kept);

        const std::string name = pass_support::appendComposite(
            virtualComponents, count, mode, chain.description(), chain.width, chain.height, "-");
        const std::string up = name + "∧";
        const std::string down = name + "∨";
        for (std::string& node : nodes) {
            pass_support::rewriteItems(node, chain.front, up, chain.back, down);
        }
        result = 1;
    }
}

}  // namespace quendral
