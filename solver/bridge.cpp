// The bridge pass: five two-terminal parts over four nodes of three tokens
// each (a Wheatstone bridge) become one composite of the bridge kind "#".
//
// Candidates are the part names in order of first appearance; five-tuples
// are tried in lexicographic order of their positions, the bridge element
// first, then the arms in description order, and the first match is reduced.
// The search rejects a partial tuple as soon as no node can complete it,
// which keeps the order of the tuples tried and so the first match.
#include <unordered_map>

#include "circuit_text/circuit_text.h"
#include "solver/pass_support.h"
#include "solver/passes.h"

namespace quendral {

namespace {

// The nodes of exactly three tokens, the only kind a bridge is made of,
// indexed for the search: which node holds a token, and which nodes hold a
// token that can stand for a given part as an arm.
class TripleNodes {
public:
    TripleNodes(const NodeList& nodes, const std::vector<std::string>& names, int mode) {
        std::unordered_map<std::string, int> position;
        for (std::size_t p = 0; p < names.size(); ++p) position.emplace(names[p], static_cast<int>(p));
        armNodes_.resize(names.size());
        for (const std::string& node : nodes) {
            std::vector<std::string> items = splitItems(node);
            if (items.size() != 3) continue;
            const int index = static_cast<int>(triples_.size());
            Triple triple;
            for (int k = 0; k < 3; ++k) {
                const std::string& item = items[static_cast<std::size_t>(k)];
                holders_[item].push_back(index);
                // In layout mode a three-terminal token is no arm.
                if (mode == kModeLayout && pass_support::hasThreeTerminalMark(item)) continue;
                const auto found = position.find(terminalOwner(item));
                if (found == position.end()) continue;
                triple.armOwner[k] = found->second;
                std::vector<int>& list = armNodes_[static_cast<std::size_t>(found->second)];
                if (list.empty() || list.back() != index) list.push_back(index);
            }
            triple.items = std::move(items);
            triples_.push_back(std::move(triple));
        }
    }

    // The nodes holding an item equal to `token`, in list order.
    const std::vector<int>& holding(const std::string& token) const {
        static const std::vector<int> none;
        const auto found = holders_.find(token);
        return found == holders_.end() ? none : found->second;
    }

    // The arm's token in the node: the last item that stands for it, or null.
    const std::string* armToken(int node, int arm) const {
        const Triple& triple = triples_[static_cast<std::size_t>(node)];
        const std::string* token = nullptr;
        for (int k = 0; k < 3; ++k) {
            if (triple.armOwner[k] == arm) token = &triple.items[static_cast<std::size_t>(k)];
        }
        return token;
    }

    // Whether one of the nodes holds both arms (the second may be left out).
    bool oneHolds(const std::vector<int>& nodes, int armA, int armB = -1) const {
        for (int node : nodes) {
            if (armToken(node, armA) == nullptr) continue;
            if (armB >= 0 && armToken(node, armB) == nullptr) continue;
            return true;
        }
        return false;
    }

    // Whether some node holds both arms.
    bool someNodeHolds(int armA, int armB) const {
        return oneHolds(armNodes_[static_cast<std::size_t>(armA)], armB);
    }

    // The arms' tokens in the last of the nodes that holds both.
    void tokensAt(const std::vector<int>& nodes, int armA, int armB, std::string& tokenA,
                  std::string& tokenB) const {
        for (int node : nodes) {
            const std::string* a = armToken(node, armA);
            const std::string* b = armToken(node, armB);
            if (a == nullptr || b == nullptr) continue;
            tokenA = *a;
            tokenB = *b;
        }
    }

private:
    struct Triple {
        std::vector<std::string> items;
        int armOwner[3] = {-1, -1, -1};  // position of the part each item stands for as an arm
    };
    std::vector<Triple> triples_;
    std::unordered_map<std::string, std::vector<int>> holders_;
    std::vector<std::vector<int>> armNodes_;
};

struct Match {
    std::string member[6];  // 1 to 5 in description order; member 3 is the bridge element
    std::string t1, t2, t4, t5;
};

// Tries the five-tuples of distinct candidates in lexicographic order of
// their positions: the bridge element, then members 1, 2, 4 and 5. A level
// goes on only while some node can still complete the tuple.
bool findBridge(const std::vector<std::string>& names, const TripleNodes& nodes, int mode,
                Match& match) {
    const std::string_view exempt = pass_support::exemptName(mode);
    const int k = static_cast<int>(names.size());
    auto skip = [&](int position) {
        return !exempt.empty() && names[static_cast<std::size_t>(position)] == exempt;
    };
    for (int p3 = 0; p3 < k; ++p3) {
        if (skip(p3)) continue;
        const std::string& bridge = names[static_cast<std::size_t>(p3)];
        const std::vector<int>& upNodes = nodes.holding(bridge + "∧");
        const std::vector<int>& downNodes = nodes.holding(bridge + "∨");
        if (upNodes.empty() || downNodes.empty()) continue;
        for (int p1 = 0; p1 < k; ++p1) {
            if (skip(p1) || p1 == p3 || !nodes.oneHolds(upNodes, p1)) continue;
            for (int p2 = 0; p2 < k; ++p2) {
                if (skip(p2) || p2 == p3 || p2 == p1 || !nodes.oneHolds(upNodes, p1, p2)) continue;
                for (int p4 = 0; p4 < k; ++p4) {
                    if (skip(p4) || p4 == p3 || p4 == p1 || p4 == p2) continue;
                    if (!nodes.oneHolds(downNodes, p4) || !nodes.someNodeHolds(p1, p4)) continue;
                    for (int p5 = 0; p5 < k; ++p5) {
                        if (skip(p5) || p5 == p3 || p5 == p1 || p5 == p2 || p5 == p4) continue;
                        if (!nodes.oneHolds(downNodes, p4, p5) || !nodes.someNodeHolds(p2, p5)) {
                            continue;
                        }
                        const int members[6] = {-1, p1, p2, p3, p4, p5};
                        for (int m = 1; m <= 5; ++m) {
                            match.member[m] = names[static_cast<std::size_t>(members[m])];
                        }
                        nodes.tokensAt(upNodes, p1, p2, match.t1, match.t2);
                        nodes.tokensAt(downNodes, p4, p5, match.t4, match.t5);
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

// Layout size of the bridge: the arms in two columns around the bridge element.
void bridgeSize(const Match& match, const VirtualComponentList& virtualComponents, float& width,
                float& height) {
    double w[6];
    double h[6];
    for (int m = 1; m <= 5; ++m) {
        w[m] = blockWidth(match.member[m], virtualComponents);
        h[m] = blockHeight(match.member[m], virtualComponents);
    }
    const auto larger = [](double a, double b) {
        return static_cast<double>(maxFloat(static_cast<float>(a), static_cast<float>(b)));
    };
    width = static_cast<float>(larger(w[1], w[4]) + w[3] + larger(w[2], w[5]) + 1.0);
    const double upper = larger(h[1], h[2]);
    const double lower = larger(h[4], h[5]);
    if ((upper + lower) / 2.0 - (h[3] + 1.0) < -kTolerance) {
        height = static_cast<float>(upper / 2.0 + h[3] + lower / 2.0 + 1.0);
    } else {
        height = static_cast<float>(upper + lower);
    }
}

}  // namespace

int reduceBridge(NodeList& nodes, int mode, int /*multimeterIsAmmeter*/,
                 VirtualComponentList& virtualComponents, int& count) {
    if (nodes.size() < 4) return 0;
    std::vector<std::string> names;
    listPartNames(nodes, names);
    int result = 0;
    Match match;
    while (findBridge(names, TripleNodes(nodes, names, mode), mode, match)) {
        const std::string description = oppositeTerminal(match.t1) + "#" + match.t2 + "#" +
                                        match.member[3] + "∧#" + oppositeTerminal(match.t4) +
                                        "#" + match.t5;
        float width = 0.0f;
        float height = 0.0f;
        if (mode == kModeLayout) bridgeSize(match, virtualComponents, width, height);
        const std::string name = pass_support::appendComposite(virtualComponents, count, mode,
                                                               description, width, height, "#");
        const std::string up = match.member[3] + "∧";
        const std::string down = match.member[3] + "∨";
        const std::string t1End = oppositeTerminal(match.t1);
        const std::string t2End = oppositeTerminal(match.t2);
        const std::string t4End = oppositeTerminal(match.t4);
        const std::string t5End = oppositeTerminal(match.t5);
        const std::string nameUp = name + "∧";
        const std::string nameDown = name + "∨";
        for (std::string& node : nodes) {
            pass_support::rewriteItems(node, t1End, nameUp, t2End, nameDown);
            pass_support::rewriteItems(node, match.t1, "", match.t2, "");
            pass_support::rewriteItems(node, match.t4, "", match.t5, "");
            pass_support::rewriteItems(node, t4End, "", t5End, "");
            pass_support::rewriteItems(node, up, "", down, "");
        }
        result = 1;
    }
    return result;
}

}  // namespace quendral
