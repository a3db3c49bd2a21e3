/*
 * Cross-checks reduceBridge against a literal bridge search on 300 random four-node circuits.
 * firstBridgeByBruteForce picks the bridge the search should take first and writes its description
 * in the pass's order. The test builds each circuit from a fixed bridge plus an optional extra
 * part and shuffles it. The pass must reduce exactly when the literal search finds a match, and
 * its first record must carry the same description.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "solver/passes.h"
#include "tests/solver_passes/pass_table.h"

namespace quendral {
namespace {

// The bridge search tried literally: every ordered five-tuple of distinct
// candidates in lexicographic order of positions, every three-token node
// looked at for each. Returns the first match's description, or "".
std::string firstBridgeByBruteForce(const NodeList& nodes, const std::string& exempt) {
    std::vector<std::string> names;
    listPartNames(nodes, names);
    // Only nodes of exactly three tokens can be bridge nodes; each one keeps its tokens and their
    // owners side by side.
    struct Triple {
        std::vector<std::string> items, owners;
    };
    std::vector<Triple> triples;
    for (const std::string& node : nodes) {
        Triple triple;
        triple.items = splitItems(node);
        if (triple.items.size() != 3) continue;
        for (const std::string& item : triple.items) triple.owners.push_back(terminalOwner(item));
        triples.push_back(triple);
    }
    const int k = static_cast<int>(names.size());
    // Returns the owner's token in this node (the last one if the owner appears twice), or null if
    // the owner is absent.
    const auto armIn = [](const Triple& triple, const std::string& arm) {
        const std::string* token = nullptr;
        for (std::size_t k = 0; k < 3; ++k) {
            if (triple.owners[k] == arm) token = &triple.items[k];
        }
        return token;
    };
    const auto has = [](const Triple& triple, const std::string& token) {
        for (const std::string& item : triple.items) {
            if (item == token) return true;
        }
        return false;
    };
    int p[5];
    // This runs k to the fifth tuples, which is 16807 for seven names. p[0] is the bridge element,
    // so earlier bridge elements are tried first, then earlier first arms, and so on. Tuples with
    // a repeat or with the exempt name are skipped.
    for (p[0] = 0; p[0] < k; ++p[0])
        for (p[1] = 0; p[1] < k; ++p[1])
            for (p[2] = 0; p[2] < k; ++p[2])
                for (p[3] = 0; p[3] < k; ++p[3])
                    for (p[4] = 0; p[4] < k; ++p[4]) {
                        bool distinct = true;
                        for (int a = 0; a < 5; ++a) {
                            if (names[p[a]] == exempt) distinct = false;
                            for (int b = 0; b < a; ++b) distinct = distinct && p[a] != p[b];
                        }
                        if (!distinct) continue;
                        const std::string& m3 = names[p[0]];
                        const std::string& m1 = names[p[1]];
                        const std::string& m2 = names[p[2]];
                        const std::string& m4 = names[p[3]];
                        const std::string& m5 = names[p[4]];
                        bool isM1 = false, isM2 = false, isA = false, isB = false;
                        std::string t1, t2, t4, t5;
                        for (const Triple& items : triples) {
                            const std::string* a1 = armIn(items, m1);
                            const std::string* a2 = armIn(items, m2);
                            const std::string* a4 = armIn(items, m4);
                            const std::string* a5 = armIn(items, m5);
                            // The bridge element's ∧ end must share a node with arms 1 and 2, and
                            // its ∨ end with arms 4 and 5. Arms 1 and 4 must meet in some node,
                            // and arms 2 and 5 in another. The last node found for each role
                            // supplies its tokens.
                            if (has(items, m3 + "∧") && a1 && a2) {
                                isM1 = true;
                                t1 = *a1;
                                t2 = *a2;
                            }
                            if (has(items, m3 + "∨") && a4 && a5) {
                                isM2 = true;
                                t4 = *a4;
                                t5 = *a5;
                            }
                            isA = isA || (a1 && a4);
                            isB = isB || (a2 && a5);
                        }
                        if (isM1 && isM2 && isA && isB) {
                            // Arms 1 and 4 are named by their other end, arms 2 and 5 by their end
                            // at the inner node, all joined with #.
                            return oppositeTerminal(t1) + "#" + t2 + "#" + m3 + "∧#" +
                                   oppositeTerminal(t4) + "#" + t5;
                        }
                    }
    return "";
}

// Random bridges across the source, wired either way round, with their nodes,
// tokens and names shuffled and sometimes a further part anywhere: the pass
// reduces the same bridge as the literal search.
TEST(BridgeSearch, FindsTheSameFirstMatchAsTheLiteralSearch) {
    std::mt19937 random(1234);
    const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    int matched = 0;
    for (int trial = 0; trial < 300; ++trial) {
        // Nodes 0 = A, 1 = M1, 2 = M2, 3 = B; member roles 1, 2, 3 (bridge element), 4, 5.
        std::vector<std::pair<int, int>> ends = {{0, 3}, {0, 1}, {1, 3}, {1, 2}, {0, 2}, {2, 3}};
        // Half the trials add a seventh part between two different nodes. Both of those nodes then
        // hold four tokens, which leaves only two three-token nodes, so the literal search finds
        // nothing.
        if (below(2) == 1) {
            const int a = below(4);
            ends.push_back({a, (a + 1 + below(3)) % 4});
        }
        // Resistor numbers are shuffled, so any role may carry any name, and that changes which
        // tuple comes first.
        std::vector<int> numbers(ends.size() - 1);
        for (std::size_t n = 0; n < numbers.size(); ++n) numbers[n] = static_cast<int>(n) + 1;
        std::shuffle(numbers.begin(), numbers.end(), random);
        std::vector<std::vector<std::string>> tokens(4);
        for (std::size_t part = 0; part < ends.size(); ++part) {
            const std::string name =
                part == 0 ? "电源1" : "电阻" + std::to_string(numbers[part - 1]);
            const bool turned = below(2) == 1;
            tokens[static_cast<std::size_t>(ends[part].first)].push_back(name + (turned ? "∨" : "∧"));
            tokens[static_cast<std::size_t>(ends[part].second)].push_back(name + (turned ? "∧" : "∨"));
        }
        std::shuffle(tokens.begin(), tokens.end(), random);
        NodeList nodes;
        for (auto& node : tokens) {
            std::shuffle(node.begin(), node.end(), random);
            std::string text;
            for (const std::string& token : node) text += token + "|";
            nodes.push_back(text);
        }
        const std::string expected = firstBridgeByBruteForce(nodes, "电源1");
        VirtualComponentList list;
        int count = 0;
        const NodeList before = nodes;
        const int result = reduceBridge(nodes, kModeSource, 0, list, count);
        SCOPED_TRACE(pass_table::textOf(before));
        if (expected.empty()) {
            EXPECT_EQ(result, 0);
            EXPECT_TRUE(list.empty());
        } else {
            ++matched;
            EXPECT_EQ(result, 1);
            ASSERT_FALSE(list.empty());
            EXPECT_EQ(list[0].description, expected);
        }
    }
    // Without the extra part the circuit is a bridge, so roughly half of the trials should match;
    // more than 100 shows the matching path was exercised.
    EXPECT_GT(matched, 100);
}

}  // namespace
}  // namespace quendral
