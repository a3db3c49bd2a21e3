#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "circuit_text/circuit_text.h"
#include "diagram/pairs/pair_families.h"
#include "diagram/pairs/pair_patterns.h"
#include "diagram/passes.h"
#include "tests/support/testkit.h"

namespace quendral {
namespace {

const std::string kI = "变阻器1";
const std::string kJ = "变阻器2";
constexpr std::string_view kFiller = "拟电源1∧";

std::vector<std::string> splitText(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + separator.size();
    }
}

// The two arguments of "X(a,b)" (a and b may hold brackets and commas of their own).
std::pair<std::string, std::string> arguments(const std::string& call) {
    const std::size_t open = call.find('(');
    int depth = 0;
    for (std::size_t k = open + 1; k + 1 < call.size(); ++k) {
        if (call[k] == '(') ++depth;
        if (call[k] == ')') --depth;
        if (call[k] == ',' && depth == 0)
            return {call.substr(open + 1, k - open - 1), call.substr(k + 1, call.size() - k - 2)};
    }
    return {};
}

// Builds, from a block's guard alone, a node list in which that guard holds:
// pairs of terminals that P joins form a node of their own, every lone
// neighbour that the guard names is a lamp wired alone to its terminal, every
// T entry is a terminal of a resistor in a node of exactly three items, and
// every other node gets one more item of the source so that it is neither a
// two-item node nor a three-item node with a usable third.
class GuardCircuit {
public:
    explicit GuardCircuit(const std::string& guard) {
        std::vector<std::string> atoms = splitText(guard, " and ");
        // Equalities first: they fix which element two names share.
        std::stable_partition(atoms.begin(), atoms.end(),
                              [](const std::string& a) { return a.find(" = ") != std::string::npos; });
        for (const std::string& atom : atoms) apply(atom);
        for (const std::string& element : {kI, kJ})
            for (const char* mark : {"○", "◎", "●"}) find(element + mark);
    }

    NodeList nodes() {
        std::map<std::string, std::vector<std::string>> classes;
        for (const std::string& point : order_) classes[find(point)].push_back(point);
        std::vector<std::vector<std::string>> result;
        for (const std::string& point : order_) {
            const std::string root = find(point);
            if (root != point) continue;
            std::vector<std::string> items = classes[root];
            const int exact = exact_.count(root) ? exact_[root] : 0;
            if (exact != 0 && static_cast<int>(items.size()) != exact)
                ADD_FAILURE() << "the guard asks for a node of " << exact << " items: " << items.front();
            if (exact == 0) items.emplace_back(kFiller);
            result.push_back(items);
        }
        // i's terminals first, so that the pass meets the pair (i, j) first.
        std::stable_partition(result.begin(), result.end(), [](const std::vector<std::string>& items) {
            return std::any_of(items.begin(), items.end(),
                               [](const std::string& item) { return item.starts_with(kI); });
        });
        NodeList list;
        for (const auto& items : result) {
            std::string node;
            for (const std::string& item : items) node += item + "|";
            list.push_back(node);
        }
        return list;
    }

    // The text a token expression of the rows stands for in this circuit.
    std::string value(const std::string& expression) {
        if (expression.starts_with("oe(") && expression.ends_with(")"))
            return oppositeTerminal(value(expression.substr(3, expression.size() - 4)));
        if (expression.starts_with("nb(")) return lone(expression.substr(3, expression.size() - 4)).first;
        if (expression.starts_with("T(")) return third_.at(expression);
        return terminal(expression);
    }

    std::string description(const std::string& cell) {
        std::string text;
        for (const std::string& piece : splitText(cell, " + "))
            text += piece.starts_with('"') ? piece.substr(1, piece.size() - 2) : value(piece);
        return text;
    }

private:
    static std::string terminal(const std::string& name) {
        return (name[0] == 'i' ? kI : kJ) + name.substr(1);
    }

    // The lamp wired alone to a terminal: its token there and its far token.
    std::pair<std::string, std::string> lone(const std::string& t) {
        auto found = lone_.find(t);
        if (found != lone_.end()) return found->second;
        const std::string lamp = "电灯" + std::to_string(++elements_);
        lone_[t] = {lamp + "∧", lamp + "∨"};
        join({terminal(t), lamp + "∧"}, 2);
        return lone_[t];
    }

    std::string point(const std::string& expression) {
        if (expression.starts_with("oe(nb(")) return lone(expression.substr(6, expression.size() - 8)).second;
        return terminal(expression);
    }

    void apply(const std::string& atom) {
        if (atom.starts_with("P(")) {
            const auto [a, b] = arguments(atom);
            join({point(a), point(b)}, 2);
        } else if (atom.starts_with("N(") || atom.starts_with("M(")) {
            const auto [a, b] = arguments(atom);
            join({point(a), point(b)}, 0);
        } else if (atom.starts_with("not P(")) {
            // A node of N with a further item: the filler gives it.
        } else if (atom.starts_with("nb(") && atom.find(" = ") != std::string::npos) {
            // nb(a) = oe(nb(b)): one lamp alone between a and b.
            const auto sides = splitText(atom, " = ");
            const std::string a = sides[0].substr(3, sides[0].size() - 4);
            const std::string b = sides[1].substr(6, sides[1].size() - 8);
            const std::string lamp = "电灯" + std::to_string(++elements_);
            lone_[a] = {lamp + "∧", lamp + "∨"};
            lone_[b] = {lamp + "∨", lamp + "∧"};
            join({terminal(a), lamp + "∧"}, 2);
            join({terminal(b), lamp + "∨"}, 2);
        } else if (atom.starts_with("nb(")) {
            lone(atom.substr(3, atom.find(')') - 3));
        } else if (atom.starts_with("oe(T(")) {
            // oe(T(p)) = T(q): the other terminal of T(p)'s resistor stands with q's tokens.
            const auto sides = splitText(atom, " = ");
            const std::string first = sides[0].substr(3, sides[0].size() - 4);
            third(first);
            third_[sides[1]] = oppositeTerminal(third_[first]);
            const auto [c, d] = arguments(sides[1]);
            join({point(c), point(d), third_[sides[1]]}, 3);
        } else if (atom.starts_with("T(")) {
            third(atom.substr(0, atom.find(" ≠ ")));
        } else {
            ADD_FAILURE() << "unknown atom " << atom;
        }
    }

    void third(const std::string& name) {
        if (third_.count(name)) return;
        third_[name] = "电阻" + std::to_string(++elements_) + "∧";
        const auto [a, b] = arguments(name);
        join({point(a), point(b), third_[name]}, 3);
    }

    std::string find(const std::string& point) {
        if (!parent_.count(point)) {
            parent_[point] = point;
            order_.push_back(point);
        }
        std::string root = point;
        while (parent_[root] != root) root = parent_[root];
        return root;
    }

    void join(const std::vector<std::string>& points, int exact) {
        std::string root = find(points.front());
        for (const std::string& point : points) {
            const std::string other = find(point);
            if (other == root) continue;
            const int otherExact = exact_.count(other) ? exact_[other] : 0;
            parent_[other] = root;
            if (otherExact != 0) exact_[root] = otherExact;
        }
        if (exact != 0) exact_[root] = exact;
    }

    std::map<std::string, std::string> parent_;
    std::vector<std::string> order_;
    std::map<std::string, int> exact_;
    std::map<std::string, std::pair<std::string, std::string>> lone_;
    std::map<std::string, std::string> third_;
    int elements_ = 0;
};

struct Block {
    int number;
    std::string kind;
    std::vector<std::string> cells;  // guard, description, width, height, tag, rewrites
};

const std::vector<Block>& blocks() {
    static const std::vector<Block> all = [] {
        std::vector<Block> result;
        for (const std::string& row : splitText(expandPairFamilies(kPairFamilyTable), "\n")) {
            if (row.empty()) continue;
            auto cells = splitText(row, " ; ");
            const auto head = splitText(cells[0], " ");
            cells.erase(cells.begin());
            result.push_back({std::stoi(head[0]), head[1], cells});
        }
        return result;
    }();
    return all;
}

// Width and height of each kind over real elements only.
const std::map<std::string, std::pair<double, double>>& realSizes() {
    static const std::map<std::string, std::pair<double, double>> sizes = {
        {"ㄍ", {3.5, 1.25}},  {"ㄐ", {2.5, 2.125}}, {"ㄔ", {3.5, 2.125}}, {"ㄗ", {3.5, 2.125}},
        {"ㄧ", {4.5, 1.25}},  {"ㄛ", {2.5, 3}},     {"ㄣ", {3.5, 3}},     {"ㄇ", {4.5, 2.125}},
        {"ㄋ", {4.5, 3}},     {"ㄕ", {4.5, 1.25}},  {"ㄘ", {3.5, 2.125}}, {"ㄨ", {4.5, 2.125}},
        {"ㄜ", {4.5, 2.125}}, {"ㄠ", {5.5, 1.25}},  {"ㄤ", {3.5, 3}},     {"ㄈ", {4.5, 3}},
        {"ㄌ", {5.5, 2.125}}, {"ㄏ", {5.5, 3}},     {"ㄒ", {2.5, 3.125}}, {"ㄖ", {2.75, 2.25}},
        {"ㄙ", {3.5, 3.125}}, {"ㄩ", {2.5, 4}},     {"ㄝ", {3.5, 3.125}}, {"ㄡ", {2.75, 2.25}},
        {"ㄥ", {3.5, 4}},     {"φ", {3.5, 3.125}},  {"ψ", {3.5, 4}},      {"└", {3.5, 3.125}},
        {"┌", {3.75, 2.25}},  {"┕", {4.5, 3.125}},  {"┍", {3.5, 4}},      {"┖", {4.5, 3.125}},
        {"┎", {3.75, 2.25}},  {"┗", {4.5, 4}},      {"┏", {4.5, 3.125}},  {"┘", {4.5, 4}},
        {"┐", {2, 3.25}},     {"┙", {3, 3.25}},     {"┑", {4, 3.25}},     {"┛", {4, 3.25}},
        {"┓", {4, 3.25}},     {"┤", {2.75, 3.125}}, {"├", {3.75, 3.125}}, {"┥", {3.75, 3.125}},
        {"┝", {2.75, 3.125}}, {"┦", {3.75, 3.125}}, {"┞", {4.75, 3.125}}, {"┧", {3.75, 3.125}},
        {"┟", {4.75, 3.125}}, {"┨", {3.75, 3.125}}, {"┠", {4.75, 3.125}}, {"┩", {3.75, 3.125}},
        {"┡", {4.75, 3.125}}, {"┪", {5.75, 3.125}}, {"┢", {4.75, 3.125}}, {"┫", {4.75, 3.125}},
        {"┣", {5.75, 3.125}}, {"┴", {3.5, 2.125}},  {"┬", {4.5, 2.125}},  {"┵", {4.5, 3}},
        {"┭", {4.5, 3}},      {"┶", {5.5, 3}},      {"┮", {5.5, 2.125}},  {"┷", {5.5, 3}},
        {"┯", {5.5, 3}},      {"┸", {5.5, 3}},      {"┰", {5.5, 3}},      {"┹", {3.5, 3}},
        {"┱", {3.5, 3}},      {"┺", {4.5, 3}},      {"┲", {4.5, 3}},      {"┻", {3.5, 3}},
        {"┳", {4.5, 3}},      {"╄", {5.5, 3}},      {"┼", {4.5, 3}},      {"╅", {5.5, 3}},
        {"┽", {5.5, 3}},      {"〓", {1.75, 2.375}},
    };
    return sizes;
}

int occurrences(const NodeList& nodes, const std::string& item) {
    int count = 0;
    for (const std::string& node : nodes)
        for (const std::string& it : splitItems(node)) count += it == item;
    return count;
}

// For every block, the circuit its own guard describes makes that block fire
// first: no earlier pattern and no earlier block takes it. No block needs an
// exception here; the circuits that explicit patterns take first are the
// degenerate ones (a node of exactly two where the guard only asks for a
// shared node), see pair_examples_test.cpp.
TEST(PairBlocks, EveryBlockFiresOnTheCircuitOfItsOwnGuard) {
    ASSERT_EQ(blocks().size(), 304u);
    for (const Block& block : blocks()) {
        SCOPED_TRACE("block " + std::to_string(block.number));
        GuardCircuit circuit(block.cells[0]);
        NodeList nodes = circuit.nodes();
        const NodeList before = nodes;
        VirtualComponentList records;
        const auto match = findPairMatch(nodes, records);
        ASSERT_TRUE(match.has_value());
        EXPECT_EQ(match->pattern, block.number);
        EXPECT_EQ(match->i, kI);
        int count = 3;
        ASSERT_EQ(reducePartPairs(nodes, records, count), 1);
        ASSERT_EQ(records.size(), 1u);
        const VirtualComponent& made = records[0];
        EXPECT_EQ(made.name, "拟组件4");
        EXPECT_EQ(made.description, circuit.description(block.cells[1]));
        EXPECT_EQ(made.tag, block.cells[4]);
        EXPECT_EQ(made.resistance, 0.0);
        const auto size = realSizes().at(block.kind);
        EXPECT_EQ(made.width, static_cast<float>(size.first));
        EXPECT_EQ(made.height, static_cast<float>(size.second));
        // Every element of the circuit is absorbed; the new terminals stand once each.
        for (const std::string& node : nodes)
            for (const std::string& item : splitItems(node))
                EXPECT_TRUE(item.starts_with("拟组件4") || item == kFiller) << item;
        const bool threeTerminal = block.kind == "〓";
        for (const char* mark : {"∧", "∨", "○", "◎", "●"}) {
            const bool made2 = std::string_view(mark) == "∧" || std::string_view(mark) == "∨";
            EXPECT_EQ(occurrences(nodes, "拟组件4" + std::string(mark)), made2 != threeTerminal ? 1 : 0) << mark;
        }
        ASSERT_EQ(nodes.size(), before.size());
        // Each renamed token's node holds the new terminal in its place.
        for (const std::string& call : splitText(block.cells[5], " | "))
            for (const std::string& pair : splitText(call, ", ")) {
                const auto sides = splitText(pair, " → ");
                if (sides[1] == "\"\"") continue;
                const std::string old = circuit.value(sides[0]);
                const std::string renamed = "拟组件4" + sides[1].substr(1);
                for (std::size_t k = 0; k < before.size(); ++k) {
                    if (occurrences({before[k]}, old) == 1) {
                        EXPECT_EQ(occurrences({nodes[k]}, renamed), 1) << pair;
                    }
                }
            }
    }
}

}  // namespace
}  // namespace quendral
