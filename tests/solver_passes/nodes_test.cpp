/*
 * Table tests of buildNodes, which folds wires into a list of token groups, and of
 * findShortedParts, which takes out parts whose two terminals share a node. Each case is written
 * and checked as node text through the pass_table helpers.
 */
#include <gtest/gtest.h>

#include <map>

#include "solver/passes.h"
#include "tests/solver_passes/pass_table.h"

namespace quendral {
namespace {

using pass_table::nodesOf;
using pass_table::textOf;

// Every wire gets the same fixed remaining fields; only the two ends matter to these cases.
std::vector<WireRecord> wiresOf(const std::vector<std::pair<std::string, std::string>>& ends) {
    std::vector<WireRecord> wires;
    for (const auto& [a, b] : ends) wires.push_back({a, b, "1|2┇", 0});
    return wires;
}

TEST(BuildNodes, JoinsWiredTerminalsInTheirOrderOfArrival) {
    struct Case {
        const char* label;
        const char* groups;
        std::vector<std::pair<std::string, std::string>> wires;
        const char* expected;
    };
    const std::vector<std::pair<std::string, std::string>> lampLoop = {
        {"电源1∧", "开关1∧"}, {"开关1∨", "电灯1∧"}, {"电灯1∨", "电源1∨"}};
    // A wire with neither end placed starts a new node at the end of the list. With one end
    // placed, the other end is appended to that node. With its ends in two nodes, the later node's
    // tokens are appended to the earlier one, whichever way the wire runs, and the later node is
    // removed so the ones after it move up. Repeated wires add nothing, and a wire from a terminal
    // to itself makes a one-token node.
    const Case cases[] = {
        {"lamp loop", "", lampLoop, "电源1∧|开关1∧| ; 开关1∨|电灯1∧| ; 电灯1∨|电源1∨|"},
        {"closed switch group", "开关1∧|开关1∨|", lampLoop,
         "开关1∧|开关1∨|电源1∧|电灯1∧| ; 电灯1∨|电源1∨|"},
        {"third wire joins two nodes", "", {{"a", "b"}, {"c", "d"}, {"b", "c"}}, "a|b|c|d|"},
        {"join keeps the earlier node, later nodes move up", "",
         {{"a", "b"}, {"x", "y"}, {"c", "d"}, {"p", "q"}, {"d", "a"}},
         "a|b|c|d| ; x|y| ; p|q|"},
        {"join the other way round", "", {{"a", "b"}, {"c", "d"}, {"c", "b"}}, "a|b|c|d|"},
        {"same wire twice, either direction", "", {{"a", "b"}, {"a", "b"}, {"b", "a"}}, "a|b|"},
        {"both ends on one terminal", "", {{"a", "a"}}, "a|"},
        {"both ends on one terminal, later", "", {{"a", "b"}, {"c", "c"}}, "a|b| ; c|"},
        {"untouched group stays in front", "g1|g2|", {{"a", "b"}}, "g1|g2| ; a|b|"},
        {"group absorbs the far end", "g1|g2|", {{"x", "g2"}, {"g1", "y"}}, "g1|g2|x|y|"},
        {"two groups joined by a wire", "g1|g2| ; h1|h2|", {{"h2", "g1"}}, "g1|g2|h1|h2|"},
        {"no wires keeps the groups", "g1|g2| ; h1|h2|", {}, "g1|g2| ; h1|h2|"},
        {"nothing at all", "", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        NodeList nodes = nodesOf(c.groups);
        buildNodes(wiresOf(c.wires), nodes);
        EXPECT_EQ(textOf(nodes), c.expected);
    }
}

// Groups sharing a token, here c|d| and d|e| over d, end up as one node, and the repeated a
// appears only once.
TEST(BuildNodes, GroupsThatRepeatATokenStillGiveEachTokenOnce) {
    NodeList nodes = nodesOf("a|b|a| ; c|d| ; d|e| ; f|");
    buildNodes(wiresOf({{"e", "x"}, {"a", "f"}}), nodes);
    EXPECT_EQ(textOf(nodes), "a|b|f| ; c|d|e|x|");
    std::map<std::string, int> seen;
    for (const std::string& node : nodes) {
        for (const std::string& item : splitItems(node)) ++seen[item];
    }
    for (const auto& [token, times] : seen) EXPECT_EQ(times, 1) << token;
}

struct ShortCase {
    const char* label;
    int mode;
    int multimeterIsAmmeter;
    const char* nodes;
    const char* expected;
    int result;
    int changed;
};

TEST(FindShortedParts, RemovesShortedPartsAndReportsTheGuardedOne) {
    // Both terminals of one part in a node short it: its two tokens go, changed becomes 1, and a
    // node emptied this way stays as an empty node. A shorted source in analysis 1, or shorted
    // probes in the ohmmeter analysis, return 1 and stop the walk, so earlier shorts are already
    // gone and later ones stay. Only the ∧ and ∨ of one owner pair up, so slider halves and
    // three-terminal marks never do. The ammeter analysis removes only ammeter-like parts and
    // composites, and layout does nothing.
    const ShortCase cases[] = {
        {"closed switch beside a lamp", 1, 0, "开关1∧|开关1∨|电灯1∧|", "电灯1∧|", 0, 1},
        {"closed switch alone", 1, 0, "开关1∧|开关1∨|", "()", 0, 1},
        {"shorted source met first", 1, 0, "电源1∧|开关1∧|开关1∨|电源1∨|",
         "电源1∧|开关1∧|开关1∨|电源1∨|", 1, 0},
        {"switch removed before the source short", 1, 0, "开关1∧|开关1∨|电源1∧|电源1∨|",
         "电源1∧|电源1∨|", 1, 1},
        {"source short in either order", 1, 0, "电源1∨|电源1∧|", "电源1∨|电源1∧|", 1, 0},
        {"two shorted parts in one node", 1, 0, "A∧|B∧|A∨|B∨|", "()", 0, 1},
        {"shorts in several nodes", 1, 0, "x|A∧|A∨| ; B∨|y|B∧|", "x| ; y|", 0, 1},
        {"probes shorted in the ohmmeter analysis", 2, 0, "电源1∧|电源1∨|多用表1∨|多用表1∧|",
         "多用表1∨|多用表1∧|", 1, 1},
        {"source short stays a part in the ohmmeter analysis", 2, 0, "电源1∧|x|电源1∨|", "x|", 0,
         1},
        {"multimeter stays without its current range", 3, 0, "多用表1∧|多用表1∨|",
         "多用表1∧|多用表1∨|", 0, 0},
        {"multimeter goes on its current range", 3, 1, "多用表1∧|多用表1∨|", "()", 0, 1},
        {"lamp stays, composite goes in the ammeter analysis", 3, 0,
         "电灯1∧|电灯1∨|拟组件2∧|拟组件2∨|", "电灯1∧|电灯1∨|", 0, 1},
        {"ideal meters go in the ammeter analysis", 3, 0,
         "理想电流表1∧|理想电流表1∨|理想电流计1∨|理想电流计1∧|x|", "x|", 0, 1},
        {"source short is no report in the ammeter analysis", 3, 0, "电源1∧|电源1∨|",
         "电源1∧|电源1∨|", 0, 0},
        {"slider at one end shorts that half", 1, 0, "变阻器1左∧|变阻器1左∨|变阻器1右∧|",
         "变阻器1右∧|", 0, 1},
        {"halves never pair with each other", 1, 0, "变阻器1左∨|变阻器1右∧|",
         "变阻器1左∨|变阻器1右∧|", 0, 0},
        {"three-terminal marks never pair", 1, 0, "变阻器1○|变阻器1●|变阻器1◎|",
         "变阻器1○|变阻器1●|变阻器1◎|", 0, 0},
        {"no pass in layout mode", 4, 0, "A∧|A∨|", "A∧|A∨|", 0, 0},
        {"single tokens and an empty list", 1, 0, "A∧| ; ()", "A∧| ; ()", 0, 0},
        {"nothing at all", 1, 0, "", "", 0, 0},
    };
    for (const ShortCase& c : cases) {
        SCOPED_TRACE(c.label);
        NodeList nodes = nodesOf(c.nodes);
        int changed = 0;
        EXPECT_EQ(findShortedParts(nodes, c.mode, c.multimeterIsAmmeter, changed), c.result);
        EXPECT_EQ(textOf(nodes), c.expected);
        EXPECT_EQ(changed, c.changed);
    }
}

}  // namespace
}  // namespace quendral
