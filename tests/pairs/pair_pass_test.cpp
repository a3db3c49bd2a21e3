// The pair-pattern pass on node lists: worked examples, every pattern on a
// circuit built from its own guard, and the mirror relations of the families.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <set>

#include "circuit_text/circuit_text.h"
#include "diagram/pairs/pair_patterns.h"
#include "diagram/passes.h"
#include "tests/support/testkit.h"

namespace quendral {
namespace {

using rules::Rule;

// Searching resumes just past the inserted text, so a replacement is never scanned again.
// Replacing "A" with "变阻器1" therefore finishes in one pass even if the new text could contain the
// old one.
std::string replaceAllIn(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// "A○|B○ ; A●|src∧" with A, B the rheostats 变阻器1, 变阻器2 and src the
// virtual source: one node per " ; ", items joined by "|".
NodeList nodesFrom(const std::string& text) {
    // Every ';' ends a node, so "x ; ; y" gives three nodes and the middle one is empty. Each node
    // is trimmed, then its short names are substituted and a trailing "|" is added.
    NodeList nodes;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(';', start);
        // The last segment has no ';' after it, so it is cut with npos and runs to the end of the
        // text.
        std::string node = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        while (!node.empty() && node.back() == ' ') node.pop_back();
        while (!node.empty() && node.front() == ' ') node.erase(0, 1);
        // None of the replacement strings contains "src", "A" or "B", so doing the substitutions
        // one after another cannot alter an earlier result.
        node = replaceAllIn(replaceAllIn(replaceAllIn(node, "src", "拟电源1"), "A", "变阻器1"), "B", "变阻器2");
        // An empty segment stays "" rather than "|". This matches the empty nodes the pass leaves
        // behind, as in the " ; ; 拟组件2∧|src∧" after-lists.
        nodes.push_back(node.empty() ? "" : node + "|");
        // A text with no ';' at all yields a single node.
        if (end == std::string::npos) return nodes;
        start = end + 1;
    }
}

// The fields are joined in the same order as the expected record strings: name, description,
// width, height, tag.
std::string recordText(const VirtualComponent& record) {
    return record.name + " " + record.description + " " + testkit::number(record.width) + " " +
           testkit::number(record.height) + " " + record.tag;
}

// Record 1 is always the virtual source. Records 2..count are placeholder parts, so count 1 gives
// the source alone and the pass names its new record 拟组件{count+1}.
VirtualComponentList recordsUpTo(int count) {
    VirtualComponentList records{{"拟电源1", "*电源1∧*", 0.0, 1.0f, 1.0f, "*"}};
    for (int n = 2; n <= count; ++n) records.push_back({"拟组件" + std::to_string(n), "无", 0.0, 1.0f, 1.0f, "无"});
    return records;
}

// Each case gives the pattern expected to fire, the starting record count, the node list, the new
// record with A and B still unsubstituted, and optionally the node list afterwards.
TEST(PairPass, WorkedExamples) {
    struct Case {
        int pattern;
        int count;
        const char* nodes;
        const char* record;  // with A, B for the rheostats
        const char* after;   // nullptr: not checked
    };
    const Case cases[] = {
        {1, 1, "A○|B○ ; A●|B● ; A◎|src∧ ; B◎|src∨", "拟组件2 A◎ηB◎ 3 1.25 左+右",
         " ; ; 拟组件2∧|src∧ ; 拟组件2∨|src∨"},
        {1, 1, "A○|B● ; A●|B○ ; A◎|src∧ ; B◎|src∨", "拟组件2 A◎ηB◎ 3 1.25 左+左", nullptr},
        {5, 1, "A◎|B◎ ; A○|B● ; A●|src∧ ; B○|src∨", "拟组件2 B○θA● 2 1.125 左+左", nullptr},
        {4, 1, "B◎|A◎ ; B●|A○ ; A●|src∧ ; B○|src∨", "拟组件2 B○θA● 2 1.125 左+左", nullptr},
        {10, 1, "A○|B◎ ; A●|B● ; A◎|src∧ ; B○|src∨", "拟组件2 A◎κB○ 2.75 2.125 右+右", nullptr},
        {12, 1, "B◎|A○ ; B●|A● ; A◎|src∧ ; B○|src∨", "拟组件2 A◎κB○ 2.75 2.125 右+右", nullptr},
        {14, 1, "A◎|B◎ ; A○|电灯1∧ ; 电灯1∨|B○ ; A●|src∧ ; B●|src∨", "拟组件2 A●μ电灯1∧μB● 3 1.125 右+左",
         " ; ; ; 拟组件2∧|src∧ ; 拟组件2∨|src∨"},
        {18, 1, "A○|B○ ; A◎|电阻1∧ ; 电阻1∨|B◎ ; A●|src∧ ; B●|src∨", "拟组件2 A●ν电阻1∧νB● 3.5 2 右+左",
         " ; ; ; 拟组件2∧|src∧ ; 拟组件2∨|src∨"},
        {20, 1, "A○|B○ ; A●|电阻1∧ ; 电阻1∨|B● ; A◎|src∧ ; B◎|src∨", "拟组件2 A◎λ电阻1∧λB◎ 4 2.125 右+左",
         nullptr},
        {19, 1, "A○|B○ ; A◎|电阻1∧ ; 电阻1∨|B● ; A●|src∧ ; B◎|src∨", "拟组件2 B◎π电阻1∨πA● 3.75 2.125 左+左",
         nullptr},
        {21, 1, "B○|A○ ; A◎|电阻1∧ ; 电阻1∨|B● ; A●|src∧ ; B◎|src∨", "拟组件2 B◎π电阻1∨πA● 3.75 2.125 左+左",
         nullptr},
        {34, 1, "A◎|B○ ; A○|电阻1∧ ; 电阻1∨|B● ; B◎|src∧ ; A●|src∨", "拟组件2 B◎ο电阻1∨οA● 3.75 2.125 右+左",
         " ; ; ; 拟组件2∧|src∧ ; 拟组件2∨|src∨"},
        {45, 1, "A○|B◎ ; A◎|电阻1∧ ; 电阻1∨|B○ ; B●|src∧ ; A●|src∨", "拟组件2 B●ξ电阻1∨ξA● 3.5 2 右+左",
         " ; ; ; 拟组件2∧|src∧ ; 拟组件2∨|src∨"},
        {35, 1, "B◎|A○ ; A◎|电阻1∧ ; 电阻1∨|B○ ; B●|src∧ ; A●|src∨", "拟组件2 B●ξ电阻1∨ξA● 3.5 2 右+左",
         " ; ; ; 拟组件2∧|src∧ ; 拟组件2∨|src∨"},
        {50, 1, "A◎|电阻1∧ ; 电阻1∨|B◎ ; A○|电阻2∧ ; 电阻2∨|B○ ; A●|src∧ ; B●|src∨",
         "拟组件2 A●σ电阻1∧σ电阻2∧σB● 3.5 2 右+左", " ; ; ; ; 拟组件2∧|src∧ ; 拟组件2∨|src∨"},
        {57, 1, "A◎|电阻1∧ ; 电阻1∨|B● ; A●|电阻2∧ ; 电阻2∨|B◎ ; A○|src∧ ; B○|src∨",
         "拟组件2 A○τ电阻2∧τ电阻1∧τB○ 3.5 2 左+右", nullptr},
        {58, 1, "A○|电阻1∧ ; 电阻1∨|B○ ; A●|电阻2∧ ; 电阻2∨|B● ; A◎|src∧ ; B◎|src∨",
         "拟组件2 A◎ρ电阻2∧ρ电阻1∧ρB◎ 4 2.125 左+右", nullptr},
        {59, 1, "A○|电阻1∧ ; 电阻1∨|B● ; A●|电阻2∧ ; 电阻2∨|B○ ; A◎|src∧ ; B◎|src∨",
         "拟组件2 A◎ρ电阻2∧ρ电阻1∧ρB◎ 4 2.125 左+左", nullptr},
        {60, 1, "A◎|src∧ ; A○|电阻1∧ ; 电阻1∨|B◎ ; A●|电阻2∧ ; 电阻2∨|B● ; B○|src∨",
         "拟组件2 A◎υ电阻1∧υ电阻2∧υB○ 3.75 2.125 右+右", "拟组件2∧|src∧ ; ; ; ; ; 拟组件2∨|src∨"},
        {68, 1, "A○|B◎|src∧ ; A●|B●|src∨ ; A◎|B○", "拟组件2 A○мB● 2.5 2.125 左+左",
         "拟组件2∧|src∧ ; 拟组件2∨|src∨ ; "},
        {72, 1, "B◎|A○|src∧ ; A●|B●|src∨ ; A◎|B○", "拟组件2 A○мB● 2.5 2.125 左+左", nullptr},
        {76, 1, "A○|B◎|src∧ ; A◎|B●|src∨ ; A●|B○", "拟组件2 A○ㄊB● 2.5 1.25 左+左", nullptr},
        {79, 1, "B◎|A○|src∧ ; A◎|B●|src∨ ; A●|B○", "拟组件2 B●ㄊA○ 2.5 1.25 右+右",
         "拟组件2∨|src∧ ; 拟组件2∧|src∨ ; "},
        {80, 1, "A○|B○|src∧ ; A●|B●|src∨ ; A◎|电阻1∧ ; 电阻1∨|B◎", "拟组件2 A○ё电阻1∧ёB● 3.5 3 左+左",
         "拟组件2∧|src∧ ; 拟组件2∨|src∨ ; ; "},
        {82, 1, "A○|B◎|src∧ ; A●|B●|src∨ ; A◎|电阻1∧ ; 电阻1∨|B○", "拟组件2 A○ь电阻1∧ьB● 3.5 2.125 左+左",
         "拟组件2∧|src∧ ; 拟组件2∨|src∨ ; ; "},
        {86, 1, "B◎|A○|src∧ ; A●|B●|src∨ ; A◎|电阻1∧ ; 电阻1∨|B○", "拟组件2 A○ь电阻1∧ьB● 3.5 2.125 左+左",
         nullptr},
        {90, 1, "A◎|B○|src∧ ; A●|B◎|src∨ ; A○|电阻1∧ ; 电阻1∨|B●", "拟组件2 A◎ㄑ电阻1∨ㄑB◎ 3.5 1.25 左+左",
         "拟组件2∧|src∧ ; 拟组件2∨|src∨ ; ; "},
        {94, 1, "A◎|B◎|src∧ ; A●|B●|src∨ ; A○|电阻1∧ ; 电阻1∨|B○", "拟组件2 A◎ω电阻1∧ωB● 2.75 2.25 左+左",
         "拟组件2∧|src∧ ; 拟组件2∨|src∨ ; ; "},
        {95, 1, "A◎|B◎|src∧ ; A○|B○|src∨ ; A●|电阻1∧ ; 电阻1∨|B●", "拟组件2 A◎ω电阻1∧ωB○ 2.75 2.25 右+右",
         nullptr},
        {97, 1, "A◎|B◎|src∧ ; A○|B●|src∨ ; A●|电阻1∧ ; 电阻1∨|B○", "拟组件2 A◎ω电阻1∧ωB● 2.75 2.25 右+左",
         nullptr},
        {96, 1, "B◎|A◎|src∧ ; A○|B●|src∨ ; A●|电阻1∧ ; 电阻1∨|B○", "拟组件2 B◎ω电阻1∨ωA○ 2.75 2.25 左+右",
         nullptr},
        {98, 1, "A◎|B◎ ; A○|电阻1∧ ; 电阻1∨|B○|src∧ ; A●|B●|src∨", "拟组件2 A○а电阻1∨аB● 2.5 2 左+左",
         " ; ; 拟组件2∧|src∧ ; 拟组件2∨|src∨"},
        {116, 1, "A◎|B◎ ; A○|电阻1∧ ; A●|电阻2∧ ; B○|电阻3∧ ; B●|电阻4∧ ; 电阻1∨|电阻3∨|src∧ ; 电阻2∨|电阻4∨|src∨",
         "拟组件2 A○е电阻1∨е电阻2∧е电阻3∨е电阻4∧еB● 3.5 2 左+左", nullptr},
        {118, 1, "A◎|电阻5∧ ; 电阻5∨|B◎ ; A○|电阻1∧ ; 电阻1∨|B○|src∧ ; A●|B●|src∨",
         "拟组件2 A○ж电阻5∧ж电阻1∨жB● 4.5 3 左+左", nullptr},
        {136, 1,
         "A◎|电阻5∧ ; 电阻5∨|B◎ ; A○|电阻1∧ ; A●|电阻2∧ ; B○|电阻3∧ ; B●|电阻4∧ ; 电阻1∨|电阻3∨|src∧ ; "
         "电阻2∨|电阻4∨|src∨",
         "拟组件2 A○л电阻5∧л电阻1∨л电阻2∧л电阻3∨л电阻4∧лB● 5.5 3 左+左", nullptr},
        {138, 3, "A◎|B○ ; A○|电阻1∧ ; 电阻1∨|B◎|src∧ ; A●|B●|src∨", "拟组件4 A○н电阻1∨нB● 3.5 2.125 左+左",
         " ; ; 拟组件4∧|src∧ ; 拟组件4∨|src∨"},
        // Pattern 144 would fire too; 138 comes first and ties both ends into one node.
        {138, 3, "A◎|B○ ; A○|电阻1∨ ; A●|B●|B◎|电阻1∧", "拟组件4 A○н电阻1∧нB● 3.5 2.125 左+左",
         " ; ; 拟组件4∨|拟组件4∧"},
        {158, 3, "A◎|B○ ; A○|电阻1∧ ; B◎|电阻2∧ ; 电阻1∨|电阻2∨|src∧ ; A●|B●|src∨",
         "拟组件4 A○т电阻1∨т电阻2∨тB● 3.5 3 左+左", nullptr},
        {158, 3, "A◎|B○ ; A○|电阻2∨ ; B◎|电阻1∨ ; A●|B●|电阻2∧|电阻1∧", "拟组件4 A○т电阻2∧т电阻1∧тB● 3.5 3 左+左",
         " ; ; ; 拟组件4∨|拟组件4∧"},
        {174, 3, "A◎|B○ ; B◎|电阻1∧ ; 电阻1∨|A○|src∧ ; B●|电阻2∧ ; 电阻2∨|A●|src∨",
         "拟组件4 A○ц电阻1∨ц电阻2∧цB● 3.5 3 左+左", " ; ; 拟组件4∧|src∧ ; ; 拟组件4∨|src∨"},
        {175, 3, "A◎|B● ; B◎|电阻1∧ ; 电阻1∨|A○|src∧ ; B○|电阻2∧ ; 电阻2∨|A●|src∨",
         "拟组件4 A○ц电阻1∨ц电阻2∧цB○ 3.5 3 左+右", nullptr},
        {206, 3, "A◎|电阻1∧ ; 电阻1∨|B○ ; B◎|电阻2∧ ; 电阻2∨|A○|src∧ ; A●|B●|src∨",
         "拟组件4 A○я电阻1∧я电阻2∨яB● 3.5 3 左+左", nullptr},
        {210, 1, "src∧|A○|B◎ ; A◎|电阻1∧ ; 电阻1∨|B○ ; B●|电阻2∧ ; 电阻2∨|A●|src∨",
         "拟组件2 A○ㄅ电阻1∧ㄅ电阻2∧ㄅB● 4.5 2.125 左+左", "src∧|拟组件2∧ ; ; ; ; 拟组件2∨|src∨"},
        {231, 1, "A◎|电阻1∧ ; 电阻1∨|B● ; A●|电阻2∧ ; B○|电阻3∧ ; 电阻2∨|电阻3∨|src∨ ; A○|B◎|src∧",
         "拟组件2 A○ˊ电阻1∧ˊ电阻2∧ˊ电阻3∧ˊB○ 4.5 2.125 左+右", nullptr},
        {235, 1, "A◎|电阻1∧ ; 电阻1∨|B● ; B◎|电阻2∧ ; 电阻2∨|A○|src∧ ; B○|电阻3∧ ; 电阻3∨|A●|src∨",
         "拟组件2 A○˙电阻1∧˙电阻2∨˙电阻3∧˙B○ 4.5 3 左+右", nullptr},
        {253, 1,
         "A◎|电阻1∧ ; 电阻1∨|B● ; B◎|电阻2∧ ; 电阻2∨|A●|src∧ ; A○|电阻3∧ ; B○|电阻4∧ ; 电阻3∨|电阻4∨|src∨",
         "拟组件2 A●ㄦ电阻1∧ㄦ电阻3∧ㄦ电阻2∨ㄦ电阻4∧ㄦB○ 4.5 3 右+右",
         " ; ; ; 拟组件2∧|src∧ ; ; ; 拟组件2∨|src∨"},
        {254, 1,
         "A◎|电阻1∧ ; 电阻1∨|B○ ; A○|电阻2∧ ; B◎|电阻3∧ ; 电阻2∨|电阻3∨|src∧ ; A●|电阻4∧ ; B●|电阻5∧ ; "
         "电阻4∨|电阻5∨|src∨",
         "拟组件2 A○ㄆ电阻1∧ㄆ电阻2∨ㄆ电阻4∧ㄆ电阻3∨ㄆ电阻5∧ㄆB● 5.5 3 左+左", nullptr},
    };
    // For each case, findPairMatch is checked first, then the full pass is run on the same lists.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pattern) + ": " + c.nodes);
        NodeList nodes = nodesFrom(c.nodes);
        VirtualComponentList records = recordsUpTo(c.count);
        // This only reports which pattern would fire. The nodes and records are still untouched
        // when reducePartPairs runs below.
        const auto match = findPairMatch(nodes, records);
        ASSERT_TRUE(match.has_value());
        EXPECT_EQ(match->pattern, c.pattern);
        int count = c.count;
        // Each list here holds one pair, so exactly one new record appears. For example, count 3
        // becomes 4, and the record is named 拟组件4 as in the pattern-138 rows.
        EXPECT_EQ(reducePartPairs(nodes, records, count), 1);
        ASSERT_EQ(count, c.count + 1);
        // The record list stays in step with count, one record per component number.
        ASSERT_EQ(records.size(), static_cast<std::size_t>(count));
        // A and B in the expected record are expanded only here, after recordText has produced the
        // actual string.
        EXPECT_EQ(recordText(records.back()),
                  replaceAllIn(replaceAllIn(c.record, "A", "变阻器1"), "B", "变阻器2"));
        // The folded record carries a resistance of zero.
        EXPECT_EQ(records.back().resistance, 0.0);
        // Cases with nullptr check only the match and the record, not the rewritten nodes.
        if (c.after) {
            EXPECT_EQ(nodes, nodesFrom(c.after));
        }
    }
}

// No pattern fires on these lists. They have no rheostat, a single rheostat, or two rheostats
// whose terminals share no node with each other.
TEST(PairPass, LeavesListsWithoutAPairAlone) {
    for (const char* text : {"电灯1∧|src∧ ; 电灯1∨|src∨", "A○|电灯1∧ ; A◎|src∧ ; A●|电灯1∨|src∨",
                             "A○|src∧|电灯1∧ ; A◎|电灯1∨|电灯2∧ ; A●|电灯2∨|src∨ ; B○|src∧|电灯3∧ ; "
                             "B◎|电灯3∨|电灯4∧ ; B●|电灯4∨|src∨"}) {
        SCOPED_TRACE(text);
        NodeList nodes = nodesFrom(text);
        const NodeList before = nodes;
        VirtualComponentList records = recordsUpTo(1);
        int count = 1;
        // A return of 0 comes with no change at all: nodes, count and records are all as they
        // were.
        EXPECT_EQ(reducePartPairs(nodes, records, count), 0);
        EXPECT_EQ(nodes, before);
        EXPECT_EQ(count, 1);
        EXPECT_EQ(records.size(), 1u);
    }
}

// Two pairs of rheostats, each joined end to end: one call folds both, the
// second after the names were collected afresh.
TEST(PairPass, FiresAgainAfterEachFiring) {
    // Two rheostat pairs joined end to end, with B◎ tied to 变阻器3◎ between them.
    NodeList nodes = nodesFrom(
        "A○|B○ ; A●|B● ; A◎|src∧ ; B◎|变阻器3◎ ; 变阻器3○|变阻器4○ ; 变阻器3●|变阻器4● ; 变阻器4◎|src∨");
    VirtualComponentList records = recordsUpTo(1);
    int count = 1;
    // One call folds both pairs, yet it returns 1. The return value is therefore not the number of
    // firings.
    EXPECT_EQ(reducePartPairs(nodes, records, count), 1);
    // Two firings from count 1: 拟组件2 for A and B, then 拟组件3 for 变阻器3 and 变阻器4.
    EXPECT_EQ(count, 3);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1].description, "变阻器1◎η变阻器2◎");
    EXPECT_EQ(records[2].description, "变阻器3◎η变阻器4◎");
    // The node that held B◎ and 变阻器3◎ now links the two new components, as 拟组件2∨|拟组件3∧.
    EXPECT_EQ(nodes, nodesFrom(" ; ; 拟组件2∧|src∧ ; 拟组件2∨|拟组件3∧ ; ; ; 拟组件3∨|src∨"));
}

// The lambda finds a flag by its vocabulary name, fails if the name is unknown, and reads
// context.flags at the same index.
TEST(PairPass, ClassifiesThePairsWiring) {
    auto flag = [](const PairClassification& c, const std::string& name) {
        const auto& flags = pairVocabulary().flags;
        const auto at = std::find(flags.begin(), flags.end(), name);
        EXPECT_NE(at, flags.end()) << name;
        // The distance between the iterators is the flag's index in the vocabulary, which is the
        // same index used in context.flags.
        return c.context.flags[static_cast<std::size_t>(at - flags.begin())] != 0;
    };
    PairClassification c;
    // A node of A○ and B○ alone; a node of A● and B● with a lamp.
    classifyPair(nodesFrom("A○|B○ ; A●|B●|电灯1∧ ; A◎|电灯1∨"), "变阻器1", "变阻器2", c);
    // From these expectations: N holds when the two terminals share a node. P holds only when that
    // node holds nothing else, which is why the lamp in the A●/B● node makes P false.
    EXPECT_TRUE(flag(c, "N(i○,j○)"));
    EXPECT_TRUE(flag(c, "P(i○,j○)"));
    EXPECT_TRUE(flag(c, "N(i●,j●)"));
    EXPECT_FALSE(flag(c, "P(i●,j●)"));
    // Index 0 is nb(i◎). 电灯1∨ is the only other item in A◎'s node, so it counts as a lone
    // neighbour.
    EXPECT_EQ(c.neighbours[0], "电灯1∨");  // nb(i◎)
    EXPECT_EQ(c.neighbours[1], "");        // i○ shares its node with j
    // No lone neighbour from the source, a three-terminal token or a node of three.
    classifyPair(nodesFrom("A○|src∨ ; A◎|拟组件5◎ ; A●|电灯1∧|电灯2∧ ; B○|电阻2∨ ; B●|电阻3∧ ; 电灯1∨|电阻2∧ ; "
                           "A◎|电阻3∨|电灯5∧"),
                 "变阻器1", "变阻器2", c);
    // Indices 0 to 2 are empty: one node holds the source, one holds a token with ○◎● ends, and
    // one holds three items.
    EXPECT_EQ(c.neighbours[0], "");
    EXPECT_EQ(c.neighbours[1], "");
    EXPECT_EQ(c.neighbours[2], "");
    // Indices 4 and 5 are j's ○ and ●, each sharing a node of two with one resistor end.
    EXPECT_EQ(c.neighbours[4], "电阻2∨");  // nb(j○)
    EXPECT_EQ(c.neighbours[5], "电阻3∧");  // nb(j●)
    // nb(j●) is 电阻3∧, and its other end 电阻3∨ shares a node with A◎. M therefore holds when the two
    // tokens sit in one node.
    EXPECT_TRUE(flag(c, "M(i◎,oe(nb(j●)))"));
    // M is false when an argument rests on an empty neighbour, even though other tokens would
    // meet.
    EXPECT_FALSE(flag(c, "M(oe(nb(i●)),oe(nb(j○)))"));  // nb(i●) is empty
    // Far ends meeting in a node with more items.
    classifyPair(nodesFrom("A○|电灯1∧ ; B○|电阻2∨ ; 电灯1∨|电阻2∧|src∧"), "变阻器1", "变阻器2", c);
    // M still holds when the shared node also carries the source, so its size does not matter.
    EXPECT_TRUE(flag(c, "M(oe(nb(i○)),oe(nb(j○)))"));
}

// ---------------------------------------------------------------------------
// Circuits built from a guard.

// The parts of a flag or token name: "M(oe(nb(i○)),j◎)" gives "M", and the
// arguments "oe(nb(i○))" and "j◎".
std::pair<std::string, std::vector<std::string>> callParts(const std::string& text) {
    // The name is everything before the first '('. The code expects a call form such as "M(...)"
    // or "nb(...)".
    const auto open = text.find('(');
    std::vector<std::string> arguments;
    int depth = 0;
    std::string current;
    // Stopping at size-1 drops the final ')' of the outer call.
    for (std::size_t k = open + 1; k + 1 < text.size(); ++k) {
        const char c = text[k];
        if (c == '(') ++depth;
        if (c == ')') --depth;
        // Only a comma at depth 0 splits arguments. The comma inside "M(oe(nb(i○)),j◎)" sits at
        // depth 0 once the nested parens close.
        if (c == ',' && depth == 0) {
            arguments.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    arguments.push_back(current);
    // For example, "P(i○,j○)" gives {"P", {"i○", "j○"}}.
    return {text.substr(0, open), arguments};
}

// A node list on which a guard alternative holds with as little as possible
// around it: nodes of two where the guard asks for P or a lone neighbour,
// every other node padded to three items with the source's tokens so that
// nothing else is alone.
class ShapeBuilder {
public:
    // The first name replaces "i" and the second replaces "j" in terminal names. The member names
    // are used, in order, as the parts wired alone to terminals.
    ShapeBuilder(std::string i, std::string j, std::vector<std::string> members)
        : names_{std::move(i), std::move(j)}, members_(std::move(members)) {}

    // Fails the test (and returns nothing) when the guard asks for something
    // the builder cannot make.
    std::optional<NodeList> build(const Rule& rule, int alternative) {
        // The union-find, node order, exact pairs, member map and named set are emptied at the
        // start of each build.
        parent_.clear();
        order_.clear();
        exact_.clear();
        memberOf_.clear();
        named_.clear();
        // The six terminal tokens are seeded first, so they lead order_ and their nodes come first
        // in the built list.
        for (const char* e : {"i", "j"})
            for (const char* m : {"○", "◎", "●"}) add(token(std::string(e) + m));
        const auto& vocabulary = pairVocabulary();
        // Only the chosen alternative's atoms shape the circuit.
        const auto& atoms = rule.alternatives[static_cast<std::size_t>(alternative)];
        // Members first: who is wired alone to what, the members that join
        // two terminals before the single ones.
        for (const auto& atom : atoms) {
            // An Equal atom says two neighbour expressions name the same token. With an odd total
            // of oe() wrappings, the two terminals must hold opposite ends of one member, which
            // link can make. Any other case is reported as unbuildable.
            if (atom.kind != rules::GuardAtom::Kind::Equal) continue;
            int depthA = 0;
            int depthB = 0;
            const std::string a = neighbourOf(atom.arguments[0], &depthA);
            const std::string b = neighbourOf(atom.arguments[1], &depthB);
            if ((depthA + depthB) % 2 != 1 || !link(a, b)) {
                ADD_FAILURE() << "cannot build " << rule.text;
                return std::nullopt;
            }
        }
        // A NotEmpty atom only needs the terminal to have some lone member. member() keeps one
        // that Equal atoms already placed.
        for (const auto& atom : atoms)
            if (atom.kind == rules::GuardAtom::Kind::NotEmpty) member(neighbourOf(atom.arguments[0]));
        // Each flag's two arguments are united into one node. P also records the pair as a node
        // that must stay at exactly two items.
        for (const auto& atom : atoms) {
            if (atom.kind != rules::GuardAtom::Kind::Flag) continue;
            const auto [flag, arguments] = callParts(vocabulary.flags[static_cast<std::size_t>(atom.flag)]);
            const std::string a = place(arguments[0]);
            const std::string b = place(arguments[1]);
            unite(a, b);
            if (flag == "P") exact_.push_back({a, b});
        }
        // Each member's near end is joined to its terminal in a node of exactly two, which makes
        // it that terminal's lone neighbour. Both of its ends are recorded so the check can
        // confirm they are gone after folding.
        for (const auto& [terminal, member] : memberOf_) {
            unite(token(terminal), near(terminal));
            exact_.push_back({token(terminal), near(terminal)});
            named_.insert(member.first + "∧");
            named_.insert(member.first + "∨");
        }
        return nodes(rule);
    }

    // These are the six terminal tokens plus both ends of every member. After a fold, none of them
    // should remain in any node.
    const std::set<std::string>& named() const { return named_; }
    // The member wired alone to a terminal ("i○"), "" when there is none.
    std::string memberAt(const std::string& terminal) const {
        // The second element of the map value records which end is near; only the member name is
        // returned.
        const auto found = memberOf_.find(terminal);
        return found == memberOf_.end() ? std::string() : found->second.first;
    }

private:
    // 'i' selects names_[0] and anything else selects names_[1]. The mark is kept, so "j◎" becomes
    // names_[1]+"◎".
    std::string token(const std::string& terminal) const {
        return names_[terminal[0] == 'i' ? 0 : 1] + terminal.substr(1);
    }

    // The terminal whose lone neighbour an expression names, and how many
    // oe() wrap it.
    std::string neighbourOf(const rules::TokenExpr& expr, int* depth = nullptr) {
        // Opposite wrappers are peeled off one by one, counting them, until the variable token is
        // reached.
        const rules::TokenExpr* e = &expr;
        int d = 0;
        while (e->kind == rules::TokenExpr::Kind::Opposite) {
            e = &e->inner[0];
            ++d;
        }
        if (depth) *depth = d;
        const std::string name = pairVocabulary().tokens[static_cast<std::size_t>(e->variable)];
        // The slice drops the 3-byte "nb(" and the closing ")", so "nb(i○)" gives "i○".
        return name.substr(3, name.size() - 4);  // nb(t) → t
    }

    // A terminal seen for the first time gets the next unused member, with its ∧ end near. Later
    // calls leave the assignment alone.
    void member(const std::string& terminal) {
        if (memberOf_.count(terminal)) return;
        memberOf_[terminal] = {members_[used_++], true};
    }

    // Terminals a and b carry the two ends of one member.
    bool link(const std::string& a, const std::string& b) {
        const bool hasA = memberOf_.count(a) > 0;
        const bool hasB = memberOf_.count(b) > 0;
        if (hasA && hasB)
            return memberOf_[a].first == memberOf_[b].first && memberOf_[a].second != memberOf_[b].second;
        // After this line a is always known, so the next line fills b whenever b was missing.
        if (!hasA && !hasB) member(a);
        if (!hasB) memberOf_[b] = {memberOf_[a].first, !memberOf_[a].second};
        // This runs only when b already had a member and a did not.
        if (!hasA) memberOf_[a] = {memberOf_[b].first, !memberOf_[b].second};
        return true;
    }

    // This is the member end wired to the terminal: the member name plus ∧ when the near flag is
    // set, ∨ otherwise.
    std::string near(const std::string& terminal) {
        const auto& m = memberOf_.at(terminal);
        return m.first + (m.second ? "∧" : "∨");
    }

    // A flag argument as a token: a terminal, or oe(nb(t)).
    std::string place(const std::string& argument) {
        // A plain terminal argument such as "j◎" is already a token name.
        if (!argument.starts_with("oe(")) return token(argument);
        // Cutting 6 bytes of "oe(nb(" and 2 of "))" leaves the terminal, so "oe(nb(j●))" gives
        // "j●".
        const std::string terminal = argument.substr(6, argument.size() - 8);
        member(terminal);
        // The flag refers to the member's far end, so a member is created if needed and its other
        // end is returned.
        return oppositeTerminal(near(terminal));
    }

    // A token is registered once. order_ keeps first-seen order, which fixes the order of the
    // output nodes.
    void add(const std::string& t) {
        if (parent_.count(t)) return;
        parent_[t] = t;
        order_.push_back(t);
    }
    // Unseen tokens become singletons. The parent chain is followed without path compression.
    std::string root(std::string t) {
        add(t);
        while (parent_[t] != t) t = parent_[t];
        return t;
    }
    // The second root is attached under the first, so a class is named by the root of its
    // earliest-united argument.
    void unite(const std::string& a, const std::string& b) {
        const std::string ra = root(a);
        const std::string rb = root(b);
        if (ra != rb) parent_[rb] = ra;
    }

    std::optional<NodeList> nodes(const Rule& rule) {
        // Far ends are added here so each gets a node of its own, unless a flag already united it
        // with something.
        for (const auto& [terminal, m] : memberOf_) add(oppositeTerminal(near(terminal)));
        std::map<std::string, std::vector<std::string>> classes;
        std::vector<std::string> roots;
        // Roots are listed in the first-seen order of their tokens, so the node list order is
        // stable from build to build.
        for (const std::string& t : order_) {
            const std::string r = root(t);
            if (!classes.count(r)) roots.push_back(r);
            classes[r].push_back(t);
        }
        std::set<std::string> exactRoots;
        for (const auto& [a, b] : exact_) {
            const auto& items = classes[root(a)];
            // A P pair or a lone-neighbour node that has picked up a third item means the guard
            // cannot hold as written, so the build is refused.
            if (items.size() != 2) {
                ADD_FAILURE() << "a node of two gets more items in " << rule.text;
                return std::nullopt;
            }
            exactRoots.insert(root(a));
        }
        NodeList list;
        for (const std::string& r : roots) {
            std::vector<std::string> items = classes[r];
            // Other classes are padded to three items with the source's ∧ then ∨. For example, a
            // lone far end "电阻1∨" becomes "电阻1∨|拟电源1∧|拟电源1∨|", so nothing in it is alone.
            if (!exactRoots.count(r)) {
                for (const char* pad : {"拟电源1∧", "拟电源1∨"})
                    if (items.size() < 3) items.push_back(pad);
            }
            std::string text;
            for (const auto& t : items) text += t + "|";
            list.push_back(text);
        }
        // The terminal names are added to named_ last; they were used from the start.
        for (const char* e : {"i", "j"})
            for (const char* m : {"○", "◎", "●"}) named_.insert(token(std::string(e) + m));
        return list;
    }

    std::string names_[2];
    std::vector<std::string> members_;
    std::size_t used_ = 0;
    std::map<std::string, std::string> parent_;
    std::vector<std::string> order_;
    std::vector<std::pair<std::string, std::string>> exact_;
    std::map<std::string, std::pair<std::string, bool>> memberOf_;  // terminal → (member, near is ∧)
    std::set<std::string> named_;
};

// These are the members ShapeBuilder consumes, in order, for each lone neighbour a guard asks for.
const std::vector<std::string> kRealMembers = {"电阻1", "电阻2", "电阻3", "电阻4", "电阻5", "电阻6"};

// The size of each kind when every member is a real part.
const std::map<std::string, std::pair<float, float>> kAllRealSizes = {
    {"η", {3, 1.25f}},    {"θ", {2, 1.125f}},   {"ι", {2.5f, 2}},     {"κ", {2.75f, 2.125f}},
    {"μ", {3, 1.125f}},   {"ν", {3.5f, 2}},     {"π", {3.75f, 2.125f}}, {"λ", {4, 2.125f}},
    {"ο", {3.75f, 2.125f}}, {"ξ", {3.5f, 2}},   {"σ", {3.5f, 2}},     {"τ", {3.5f, 2}},
    {"ρ", {4, 2.125f}},   {"υ", {3.75f, 2.125f}}, {"м", {2.5f, 2.125f}}, {"ㄊ", {2.5f, 1.25f}},
    {"ё", {3.5f, 3}},     {"ь", {3.5f, 2.125f}}, {"ㄑ", {3.5f, 1.25f}}, {"ω", {2.75f, 2.25f}},
    {"а", {2.5f, 2}},     {"б", {3.5f, 2}},     {"в", {2.5f, 2}},     {"г", {3.5f, 2}},
    {"д", {3.5f, 2}},     {"е", {3.5f, 2}},     {"ж", {4.5f, 3}},     {"з", {4.5f, 3}},
    {"и", {4.5f, 3}},     {"й", {5.5f, 3}},     {"к", {4.5f, 3}},     {"л", {5.5f, 3}},
    {"н", {3.5f, 2.125f}}, {"о", {2.5f, 2.125f}}, {"п", {2.5f, 3}},    {"р", {3.5f, 2.125f}},
    {"с", {3.5f, 2.125f}}, {"т", {3.5f, 3}},    {"у", {4.5f, 2.125f}}, {"ф", {2.5f, 3}},
    {"х", {3.5f, 2.125f}}, {"ц", {3.5f, 3}},    {"ч", {3.5f, 3}},     {"ш", {4.5f, 2.125f}},
    {"щ", {4.5f, 3}},     {"ъ", {3.5f, 3}},     {"ы", {4.5f, 3}},     {"э", {4.5f, 2.125f}},
    {"ю", {3.5f, 2.125f}}, {"я", {3.5f, 3}},    {"ㄅ", {4.5f, 2.125f}}, {"ㄉ", {4.5f, 2.125f}},
    {"ˇ", {4.5f, 3}},     {"ˋ", {5.5f, 2.125f}}, {"ㄓ", {3.5f, 3}},    {"ˊ", {4.5f, 2.125f}},
    {"˙", {4.5f, 3}},     {"ㄚ", {4.5f, 3}},    {"ㄞ", {5.5f, 2.125f}}, {"ㄢ", {5.5f, 3}},
    {"ㄦ", {4.5f, 3}},    {"ㄆ", {5.5f, 3}},
};

// Every pattern, on a circuit built from each alternative of its own guard,
// is the first that fires; afterwards the new component's two tokens sit in
// different nodes and none of the tokens the pattern named is left.
TEST(PairPass, EveryPatternFiresFirstOnItsOwnShape) {
    // The first 257 patterns are covered, each on every alternative of its guard.
    const auto& patterns = pairPatterns();
    ASSERT_GE(patterns.size(), 257u);
    for (std::size_t p = 0; p < 257; ++p) {
        const Rule& rule = patterns[p];
        for (std::size_t a = 0; a < rule.alternatives.size(); ++a) {
            SCOPED_TRACE("pattern " + std::to_string(rule.number) + " alternative " + std::to_string(a));
            ShapeBuilder builder("变阻器1", "变阻器2", kRealMembers);
            auto built = builder.build(rule, static_cast<int>(a));
            // build has already recorded a failure when it returns nothing, so skipping only
            // avoids using an empty list.
            if (!built) continue;
            NodeList nodes = *built;
            VirtualComponentList records = recordsUpTo(1);
            const auto match = findPairMatch(nodes, records);
            ASSERT_TRUE(match.has_value());
            // Matching this exact number shows that no earlier pattern fires on the minimal shape
            // of a later one.
            EXPECT_EQ(match->pattern, rule.number);
            EXPECT_EQ(match->i, "变阻器1");
            int count = 1;
            EXPECT_EQ(reducePartPairs(nodes, records, count), 1);
            // A rule has either one tag for all alternatives or one tag per alternative, indexed
            // by the alternative built.
            EXPECT_EQ(records.back().tag, rule.tags[rule.tags.size() == 1 ? 0 : a]);
            // Here every member is a real part with no record of its own, so the size must equal
            // the kind's all-real size.
            const auto size = kAllRealSizes.find(rule.kind);
            ASSERT_NE(size, kAllRealSizes.end()) << rule.kind;
            EXPECT_EQ(records.back().width, size->second.first);
            EXPECT_EQ(records.back().height, size->second.second);
            int withA = -1;
            int withB = -1;
            for (std::size_t n = 0; n < nodes.size(); ++n) {
                for (const std::string& item : splitItems(nodes[n])) {
                    // Any token the shape named that is still present after the fold is reported.
                    EXPECT_EQ(builder.named().count(item), 0u) << item;
                    if (item == "拟组件2∧") withA = static_cast<int>(n);
                    if (item == "拟组件2∨") withB = static_cast<int>(n);
                }
            }
            EXPECT_GE(withA, 0);
            EXPECT_GE(withB, 0);
            // withA and withB stay at -1 if a new end is missing. The ends must land in two
            // distinct nodes.
            EXPECT_NE(withA, withB);
        }
    }
}

// On a pattern's own shape, with one member (the part wired alone to the
// given terminal) a composite of the given size: the sizes nest.
TEST(PairPass, SizesNestThroughACompositeMember) {
    // Each case names the member terminal to turn into a composite, its size w×h, and the expected
    // size of the result.
    struct Case {
        int pattern;
        const char* terminal;
        float w, h;
        float width, height;
    };
    // Pattern 60 is of kind υ, which is 3.75×2.125 with real members. A 2.5×2 composite at i○
    // makes it 5.25×3.125, 1.5 wider and 1 taller.
    const Case cases[] = {
        {60, "i○", 2.5f, 2, 5.25f, 3.125f}, {62, "i○", 2.5f, 2, 4.25f, 3.125f},
        {80, "i◎", 2.5f, 2, 5, 4},          {82, "i◎", 2.5f, 2, 5, 3.125f},
        {90, "i○", 2.5f, 2, 5, 2.25f},      {94, "i○", 2.5f, 2, 4.25f, 3.25f},
        {104, "i○", 2.5f, 2, 4, 3},         {124, "j○", 3, 2, 5.5f, 4},
        {138, "i○", 2.5f, 2.125f, 5, 3.25f}, {146, "j◎", 2.5f, 3, 4, 5},
        {158, "j◎", 3.5f, 2.125f, 5, 4.125f}, {170, "i●", 2.5f, 2.125f, 4, 3.25f},
        {174, "j◎", 3.5f, 2.125f, 6, 4.125f}, {182, "i●", 2.5f, 2.125f, 5, 3.25f},
        {194, "j◎", 3.5f, 2.125f, 6, 4.125f}, {206, "i◎", 3.5f, 2.125f, 6, 4.125f},
        {207, "i◎", 3.5f, 2.125f, 6, 4.125f}, {212, "j●", 3, 2, 6.5f, 3.125f},
        {238, "j◎", 3, 2, 5.5f, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("pattern " + std::to_string(c.pattern));
        // Pattern number n is taken from index n-1 of the pattern list.
        const Rule& rule = pairPatterns()[static_cast<std::size_t>(c.pattern - 1)];
        ShapeBuilder builder("变阻器1", "变阻器2", kRealMembers);
        auto built = builder.build(rule, 0);
        ASSERT_TRUE(built.has_value());
        const std::string member = builder.memberAt(c.terminal);
        ASSERT_NE(member, "");
        NodeList nodes;
        // Both ends of the member are renamed. For example, 电阻1∧ and 电阻1∨ become 拟组件2∧ and 拟组件2∨.
        for (const auto& node : *built) nodes.push_back(replaceAllIn(node, member, "拟组件2"));
        VirtualComponentList records = recordsUpTo(1);
        // The composite needs a record so the size formula can read its w and h.
        records.push_back({"拟组件2", "无", 0.0, c.w, c.h, "无"});
        // count matches the two records, so the fold produces 拟组件3.
        int count = 2;
        ASSERT_EQ(reducePartPairs(nodes, records, count), 1);
        EXPECT_EQ(records.back().width, c.width);
        EXPECT_EQ(records.back().height, c.height);
    }
}

// ---------------------------------------------------------------------------
// Families: every row is its family's first row with j's ends exchanged (J),
// i's ends exchanged (I), and/or i and j exchanged (X, after I and J).

std::map<int, std::pair<int, std::string>> familyRelations() {
    std::map<int, std::pair<int, std::string>> relations;
    const std::vector<std::pair<int, std::vector<std::pair<int, const char*>>>> listed = {
        {2, {{3, "IJ"}, {4, "J"}, {5, "XJ"}}},
        {6, {{7, "IJ"}, {8, "J"}, {9, "XJ"}}},
        {10, {{11, "J"}, {12, "X"}, {13, "XJ"}}},
        {14, {{15, "J"}, {16, "I"}, {17, "IJ"}}},
        {18, {{22, "J"}, {26, "IJ"}, {30, "I"}}},
        {19, {{21, "X"}, {23, "J"}, {25, "XI"}, {27, "IJ"}, {29, "XIJ"}, {31, "I"}, {33, "XJ"}}},
        {20, {{24, "J"}, {28, "IJ"}, {32, "I"}}},
        {34, {{36, "I"}, {38, "J"}, {40, "IJ"}, {42, "XI"}, {43, "X"}, {46, "XIJ"}, {47, "XJ"}}},
        {35, {{37, "I"}, {39, "J"}, {41, "IJ"}, {44, "XI"}, {45, "X"}, {48, "XIJ"}, {49, "XJ"}}},
        {50, {{51, "IJ"}, {52, "J"}, {53, "I"}}},
        {54, {{55, "I"}, {56, "J"}, {57, "IJ"}}},
        {58, {{59, "J"}}},
        {60, {{61, "J"}, {62, "I"}, {63, "IJ"}, {64, "X"}, {65, "XJ"}, {66, "XI"}, {67, "XIJ"}}},
        {68, {{69, "J"}, {70, "IJ"}, {71, "I"}, {72, "X"}, {73, "XJ"}, {74, "XIJ"}, {75, "XI"}}},
        {76, {{77, "J"}, {78, "I"}, {79, "IJ"}}},
        {80, {{81, "J"}}},
        {82, {{83, "J"}, {84, "I"}, {85, "IJ"}, {86, "X"}, {87, "XJ"}, {88, "XI"}, {89, "XIJ"}}},
        {90, {{91, "J"}, {92, "I"}, {93, "IJ"}}},
        {94, {{95, "IJ"}, {96, "J"}, {97, "I"}}},
        {112, {{113, "IJ"}, {114, "J"}, {115, "I"}}},
    };
    for (const auto& [first, rows] : listed)
        for (const auto& [row, transform] : rows) relations[row] = {first, transform};
    // The other families run J, I, IJ after their first row (two-row families: J).
    const auto& patterns = pairPatterns();
    std::map<std::string, std::vector<int>> byKind;
    // Rows are grouped by kind in pattern-list order, so rows[0] is the earliest row of each kind.
    for (std::size_t p = 0; p < 257; ++p) byKind[patterns[p].kind].push_back(patterns[p].number);
    for (const auto& [kind, rows] : byKind) {
        // Checking the first or last row skips kinds already covered by the explicit table.
        if (relations.count(rows[0]) || relations.count(rows.back())) continue;
        bool listedFirst = false;
        // A listed first row never appears as a key in relations, so it is caught here instead.
        for (const auto& entry : listed) listedFirst |= entry.first == rows[0];
        if (listedFirst || rows.size() == 1) continue;
        const char* order[] = {"J", "I", "IJ"};
        for (std::size_t k = 1; k < rows.size() && k <= 3; ++k) relations[rows[k]] = {rows[0], order[k - 1]};
    }
    return relations;
}

// This is what one rule produces on one node list, so a row and its mirrored twin can be compared.
struct Outcome {
    std::string description;
    float width = 0;
    float height = 0;
    std::string tag;
    NodeList nodes;
};

// This applies one given rule directly, without the pass's pattern order. It returns nothing when
// no alternative of the guard holds.
std::optional<Outcome> evaluateRow(const Rule& rule, const NodeList& nodes, const std::string& i,
                                   const std::string& j, const VirtualComponentList& records, int count) {
    PairClassification c;
    classifyPair(nodes, i, j, c);
    // The records are attached so the size expressions can reach the composite members' sizes.
    c.context.virtualComponents = &records;
    const int alternative = rules::matchingAlternative(rule, c.context);
    if (alternative < 0) return std::nullopt;
    // The new component is named after count, so count 9 gives 拟组件10.
    const std::string name = "拟组件" + std::to_string(count + 1);
    auto& tokens = c.context.tokens;
    const auto& names = pairVocabulary().tokens;
    for (const char* mark : {"∧", "∨", "○", "◎", "●"}) {
        // This finds the vocabulary slot of each new-component token (N∧, N∨, N○, N◎, N●) and
        // binds it to the new name plus that mark.
        const auto at = std::find(names.begin(), names.end(), std::string("N") + mark) - names.begin();
        tokens[static_cast<std::size_t>(at)] = name + mark;
    }
    Outcome out;
    out.description = rules::evaluateDescription(rule, c.context);
    out.width = static_cast<float>(rules::evaluateSize(rule.width, c.context));
    out.height = static_cast<float>(rules::evaluateSize(rule.height, c.context));
    out.tag = rules::tagFor(rule, alternative);
    // The rewrites act on a copy, so the caller's node list stays as built.
    out.nodes = nodes;
    rules::applyRewrites(rule, c.context, out.nodes);
    return out;
}

std::string swapEnds(std::string text, const std::string& element) {
    // The placeholder stops the second step from turning the just-swapped ends back. "拟组件2○|拟组件2●"
    // becomes "拟组件2●|拟组件2○", and ◎ is untouched.
    text = replaceAllIn(text, element + "○", "\x01");
    text = replaceAllIn(text, element + "●", element + "○");
    return replaceAllIn(text, "\x01", element + "●");
}

TEST(PairPass, FamiliesMirrorTheirFirstRows) {
    // The parts are composites of unlike sizes, so that a size formula that
    // reads the wrong member shows.
    const std::string a = "拟组件2";
    const std::string b = "拟组件3";
    VirtualComponentList records{{"拟电源1", "*电源1∧*", 0.0, 1.0f, 1.0f, "*"}};
    // Record n takes sizes[n-2], so a is 2.5×2 and b is 3×2.125.
    const float sizes[][2] = {{2.5f, 2.0f}, {3.0f, 2.125f}, {1.5f, 1.25f}, {2.0f, 3.0f},
                              {1.25f, 1.75f}, {3.5f, 1.0f}, {2.75f, 2.5f}, {1.75f, 1.5f}};
    std::vector<std::string> members;
    for (int n = 2; n <= 9; ++n) {
        records.push_back({"拟组件" + std::to_string(n), "无", 0.0, sizes[n - 2][0], sizes[n - 2][1], "无"});
        // Members start at 拟组件4, so the pair's own names are never used as members.
        if (n >= 4) members.push_back("拟组件" + std::to_string(n));
    }
    const int count = 9;
    const auto& patterns = pairPatterns();
    const auto relations = familyRelations();
    // Each of the 257 rows except the 62 first rows has exactly one relation.
    EXPECT_EQ(relations.size(), 257u - 62u);  // every row but the 62 first rows
    for (const auto& [row, relation] : relations) {
        const auto& [first, transform] = relation;
        SCOPED_TRACE("pattern " + std::to_string(row) + " = " + transform + " of " + std::to_string(first));
        const Rule& base = patterns[static_cast<std::size_t>(first - 1)];
        const Rule& twin = patterns[static_cast<std::size_t>(row - 1)];
        EXPECT_EQ(twin.kind, base.kind);
        ShapeBuilder builder(a, b, members);
        // Only alternative 0 of the first row is built.
        const auto built = builder.build(base, 0);
        if (!built) continue;
        const auto expected = evaluateRow(base, *built, a, b, records, count);
        ASSERT_TRUE(expected.has_value());
        const bool swapI = transform.find('I') != std::string::npos;
        const bool swapJ = transform.find('J') != std::string::npos;
        const bool exchange = transform.find('X') != std::string::npos;
        auto mirror = [&](std::string text) {
            if (swapI) text = swapEnds(text, a);
            if (swapJ) text = swapEnds(text, b);
            return text;
        };
        NodeList mirrored;
        for (const auto& node : *built) mirrored.push_back(mirror(node));
        // With X, the twin sees b as i and a as j on the same mirrored circuit.
        const auto actual = exchange ? evaluateRow(twin, mirrored, b, a, records, count)
                                     : evaluateRow(twin, mirrored, a, b, records, count);
        ASSERT_TRUE(actual.has_value()) << "the guard fails on the mirrored circuit";
        // The description mirrors, but the size must match exactly: swapping ends does not change
        // which member a formula reads.
        EXPECT_EQ(actual->description, mirror(expected->description));
        EXPECT_EQ(actual->width, expected->width);
        EXPECT_EQ(actual->height, expected->height);
        NodeList expectedNodes;
        for (const auto& node : expected->nodes) expectedNodes.push_back(mirror(node));
        EXPECT_EQ(actual->nodes, expectedNodes);
        // A half of the tag flips with the ends of its member.
        const auto plus = expected->tag.find('+');
        std::string halves[2] = {expected->tag.substr(0, plus), expected->tag.substr(plus + 1)};
        // The first tag half belongs to the member named at the start of the description, and the
        // last half to the one at the end.
        const bool firstIsA = expected->description.starts_with(a);
        const std::string& d = expected->description;
        // The description ends in a member name followed by one 3-byte terminal mark. For example,
        // "拟组件2◎η拟组件3◎" ends with b, so lastIsA is false.
        const bool lastIsA = d.size() >= a.size() + 3 && d.compare(d.size() - a.size() - 3, a.size(), a) == 0;
        auto flip = [](std::string& half) { half = half == "左" ? "右" : "左"; };
        // A half flips 左↔右 only when its own member's ends were swapped.
        if (firstIsA ? swapI : swapJ) flip(halves[0]);
        if (lastIsA ? swapI : swapJ) flip(halves[1]);
        EXPECT_EQ(actual->tag, halves[0] + "+" + halves[1]);
    }
}

}  // namespace
}  // namespace quendral
