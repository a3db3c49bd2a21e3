// The bridge pass: five two-terminal parts over four nodes of three tokens
// each (a Wheatstone bridge) become one composite of the bridge kind "#".
//
// Candidates are the part names in order of first appearance; five-tuples
// are tried in lexicographic order of their positions, the bridge element
// first, then the arms in description order, and the first match is reduced.
// The search rejects a partial tuple as soon as no node can complete it,
// which keeps the order of the tuples tried and so the first match.
#include "circuit_text/circuit_text.h"
#include "solver/pass_support.h"
#include "solver/passes.h"

namespace quendral {

namespace {

// A node of exactly three tokens, the only kind a bridge is made of.
struct TripleNode {
    std::vector<std::string> items;
    std::vector<std::string> owners;
    std::vector<bool> canBeArm;  // in layout mode a three-terminal token is no arm
};

std::vector<TripleNode> tripleNodes(const NodeList& nodes, int mode) {
    std::vector<TripleNode> triples;
    for (const std::string& node : nodes) {
        std::vector<std::string> items = splitItems(node);
        if (items.size() != 3) continue;
        TripleNode triple;
        for (const std::string& item : items) {
            triple.owners.push_back(terminalOwner(item));
            triple.canBeArm.push_back(mode != kModeLayout ||
                                      !pass_support::hasThreeTerminalMark(item));
        }
        triple.items = std::move(items);
        triples.push_back(std::move(triple));
    }
    return triples;
}

// The arm's token in the node: the last item that it owns, or null.
const std::string* armToken(const TripleNode& node, const std::string& arm) {
    const std::string* token = nullptr;
    for (std::size_t k = 0; k < node.items.size(); ++k) {
        if (node.canBeArm[k] && node.owners[k] == arm) token = &node.items[k];
    }
    return token;
}

bool holdsItem(const TripleNode& node, const std::string& token) {
    for (const std::string& item : node.items) {
        if (item == token) return true;
    }
    return false;
}

// Whether some node holds `end` (when not empty) and each of the given arms.
bool someNodeHolds(const std::vector<TripleNode>& nodes, const std::string& end,
                   const std::string* armA, const std::string* armB) {
    for (const TripleNode& node : nodes) {
        if (!end.empty() && !holdsItem(node, end)) continue;
        if (armA != nullptr && armToken(node, *armA) == nullptr) continue;
        if (armB != nullptr && armToken(node, *armB) == nullptr) continue;
        return true;
    }
    return false;
}

// The arms' tokens in the last node holding `end` and both arms.
void tokensAt(const std::vector<TripleNode>& nodes, const std::string& end,
              const std::string& armA, const std::string& armB, std::string& tokenA,
              std::string& tokenB) {
    for (const TripleNode& node : nodes) {
        if (!holdsItem(node, end)) continue;
        const std::string* a = armToken(node, armA);
        const std::string* b = armToken(node, armB);
        if (a == nullptr || b == nullptr) continue;
        tokenA = *a;
        tokenB = *b;
    }
}

struct Match {
    std::string member[6];  // 1 to 5 in description order; member 3 is the bridge element
    std::string t1, t2, t4, t5;
};

bool findBridge(const std::vector<std::string>& names, const std::vector<TripleNode>& nodes,
                int mode, Match& match) {
    const std::string_view exempt = pass_support::exemptName(mode);
    const std::size_t k = names.size();
    auto skip = [&](std::size_t position) { return !exempt.empty() && names[position] == exempt; };
    for (std::size_t p3 = 0; p3 < k; ++p3) {
        if (skip(p3)) continue;
        const std::string up = names[p3] + "∧";
        const std::string down = names[p3] + "∨";
        if (!someNodeHolds(nodes, up, nullptr, nullptr) ||
            !someNodeHolds(nodes, down, nullptr, nullptr)) {
            continue;
        }
        for (std::size_t p1 = 0; p1 < k; ++p1) {
            if (skip(p1) || p1 == p3) continue;
            const std::string& m1 = names[p1];
            if (!someNodeHolds(nodes, up, &m1, nullptr)) continue;
            for (std::size_t p2 = 0; p2 < k; ++p2) {
                if (skip(p2) || p2 == p3 || p2 == p1) continue;
                const std::string& m2 = names[p2];
                if (!someNodeHolds(nodes, up, &m1, &m2)) continue;
                for (std::size_t p4 = 0; p4 < k; ++p4) {
                    if (skip(p4) || p4 == p3 || p4 == p1 || p4 == p2) continue;
                    const std::string& m4 = names[p4];
                    if (!someNodeHolds(nodes, down, &m4, nullptr) ||
                        !someNodeHolds(nodes, {}, &m1, &m4)) {
                        continue;
                    }
                    for (std::size_t p5 = 0; p5 < k; ++p5) {
                        if (skip(p5) || p5 == p3 || p5 == p1 || p5 == p2 || p5 == p4) continue;
                        const std::string& m5 = names[p5];
                        if (!someNodeHolds(nodes, down, &m4, &m5) ||
                            !someNodeHolds(nodes, {}, &m2, &m5)) {
                            continue;
                        }
                        match.member[1] = m1;
                        match.member[2] = m2;
                        match.member[3] = names[p3];
                        match.member[4] = m4;
                        match.member[5] = m5;
                        tokensAt(nodes, up, m1, m2, match.t1, match.t2);
                        tokensAt(nodes, down, m4, m5, match.t4, match.t5);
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
    while (findBridge(names, tripleNodes(nodes, mode), mode, match)) {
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
        for (std::string& node : nodes) {
            node = replaceListItems(node, oppositeTerminal(match.t1), name + "∧",
                                    oppositeTerminal(match.t2), name + "∨");
            node = replaceListItems(node, match.t1, "", match.t2, "");
            node = replaceListItems(node, match.t4, "", match.t5, "");
            node = replaceListItems(node, oppositeTerminal(match.t4), "",
                                    oppositeTerminal(match.t5), "");
            node = replaceListItems(node, up, "", down, "");
        }
        result = 1;
    }
    return result;
}

}  // namespace quendral
