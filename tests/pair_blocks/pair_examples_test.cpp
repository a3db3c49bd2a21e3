/*
 * Checks the pair pass on hand-written node lists. check builds records 拟组件1 to 拟组件count, runs
 * findPairMatch and compares its pattern number, then runs reducePartPairs and compares the record
 * it appends and, optionally, the resulting node text. Rows with a composite element give that one
 * record its own size through sized, width and height, which changes the made record's width and
 * height. Two further tests check the other side: near misses must match no pattern in a family's
 * number range, and degenerate circuits must be taken by a lower-numbered pattern.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagram/pairs/pair_patterns.h"
#include "diagram/passes.h"
#include "tests/solver_passes/pass_table.h"
#include "tests/support/testkit.h"

namespace quendral {
namespace {

// Records 拟组件1 .. 拟组件n of real size, except `sized` = {number, width, height}.
VirtualComponentList recordsWith(int n, int sized = 0, float width = 1.0f, float height = 1.0f) {
    // Record k sits at index k-1, so check finds the new record at index count.
    VirtualComponentList records;
    for (int k = 1; k <= n; ++k) {
        VirtualComponent record;
        record.name = "拟组件" + std::to_string(k);
        // Only record number sized takes the given size. With sized = 0 no k matches, because k
        // starts at 1, so every record stays 1 by 1.
        record.width = k == sized ? width : 1.0f;
        record.height = k == sized ? height : 1.0f;
        records.push_back(record);
    }
    return records;
}

struct Example {
    const char* what;
    std::string nodes;
    // The new record is named after it: with count 4, as in the ┦ rows, the made record is 拟组件5.
    int count;  // on entry; the records 拟组件1 .. 拟组件count exist
    int pattern;
    std::string made;  // "description width height tag"
    // Empty skips the node-text and record-count checks. It is used for rows where only the made
    // record differs, such as turned elements and composites.
    std::string after;
    int sized = 0;  // a record with its own size
    float width = 1.0f;
    float height = 1.0f;
};

void check(const Example& e) {
    SCOPED_TRACE(e.what);
    // Nodes are given as " ; "-separated text, each node's items ending in "|".
    NodeList nodes = pass_table::nodesOf(e.nodes);
    VirtualComponentList records = recordsWith(e.count, e.sized, e.width, e.height);
    const auto match = findPairMatch(nodes, records);
    ASSERT_TRUE(match.has_value());
    EXPECT_EQ(match->pattern, e.pattern);
    // A local counter is passed, so the const Example is left as it is whatever reducePartPairs
    // does with it.
    int count = e.count;
    ASSERT_EQ(reducePartPairs(nodes, records, count), 1);
    ASSERT_GT(records.size(), static_cast<std::size_t>(e.count));
    // With count 3 the new record is at index 3 and must be named 拟组件4.
    const VirtualComponent& made = records[static_cast<std::size_t>(e.count)];
    EXPECT_EQ(made.name, "拟组件" + std::to_string(e.count + 1));
    EXPECT_EQ(made.description + " " + testkit::number(made.width) + " " + testkit::number(made.height) + " " +
                  made.tag,
              e.made);
    // Exactly one record must be added. Nodes whose items were all absorbed show as "()" in the
    // expected text.
    if (!e.after.empty()) {
        EXPECT_EQ(records.size(), static_cast<std::size_t>(e.count) + 1);
        EXPECT_EQ(pass_table::textOf(nodes), e.after);
    }
}

// Families whose rheostat ends are joined or cross over, at patterns 258, 298, 330 and 334. The
// second ㄍ row puts i◎ and j● in j◎'s node, so both made terminals end up in one node.
TEST(PairBlockExamples, EndsJoinedAndCrossedOver) {
    const std::vector<Example> examples = {
        {"ㄍ, its open nodes holding further items",
         "变阻器1○|电灯1∧| ; 电灯1∨|变阻器2◎|拟电源1∧| ; 变阻器1●|变阻器2○| ; 变阻器1◎|变阻器2●|拟电源1∨|", 3, 258,
         "变阻器1○ㄍ电灯1∨ㄍ变阻器2● 3.5 1.25 左+左", "() ; 拟组件4∧|拟电源1∧| ; () ; 拟组件4∨|拟电源1∨|"},
        {"ㄍ with both connections ending in one node",
         "变阻器1○|电灯1∧| ; 电灯1∨|变阻器2◎|变阻器1◎|变阻器2●| ; 变阻器1●|变阻器2○|", 3, 258,
         "变阻器1○ㄍ电灯1∨ㄍ变阻器2● 3.5 1.25 左+左", "() ; 拟组件4∧|拟组件4∨| ; ()"},
        {"ㄘ: one element between the joined ends",
         "变阻器1○|变阻器2◎|拟电源1∧| ; 变阻器1●|电灯1∧| ; 电灯1∨|变阻器2○| ; 变阻器1◎|电阻1∧| ; 电阻1∨|变阻器2●|拟电源1∨|",
         3, 298, "变阻器1○ㄘ电灯1∧ㄘ电阻1∧ㄘ变阻器2● 3.5 2.125 左+左", "拟组件4∧|拟电源1∧| ; () ; () ; () ; 拟组件4∨|拟电源1∨|"},
        {"ㄘ with the middle element turned",
         "变阻器1○|变阻器2◎|拟电源1∧| ; 变阻器1●|电灯1∨| ; 电灯1∧|变阻器2○| ; 变阻器1◎|电阻1∧| ; 电阻1∨|变阻器2●|拟电源1∨|",
         3, 298, "变阻器1○ㄘ电灯1∨ㄘ电阻1∧ㄘ变阻器2● 3.5 2.125 左+左", ""},
        {"ㄒ", "变阻器1○|变阻器2○| ; 变阻器1●|变阻器2●|开关1∧| ; 变阻器1◎|电灯1∧| ; 电灯1∨|变阻器2◎|拟电源1∧| ; 开关1∨|拟电源1∨|",
         3, 330, "变阻器1○ㄒ电灯1∨ㄒ变阻器2● 2.5 3.125 左+左", "() ; 拟组件4∨|开关1∧| ; () ; 拟组件4∧|拟电源1∧| ; 开关1∨|拟电源1∨|"},
        {"ㄖ", "变阻器1○|变阻器2○| ; 变阻器1◎|变阻器2◎|电灯5∧| ; 变阻器1●|电灯1∧| ; 电灯1∨|变阻器2●|拟电源1∧| ; 电灯5∨|拟电源1∨|",
         3, 334, "变阻器1○ㄖ电灯1∧ㄖ变阻器2● 2.75 2.25 左+左", "() ; 拟组件4∧|电灯5∧| ; () ; 拟组件4∨|拟电源1∧| ; 电灯5∨|拟电源1∨|"},
    };
    for (const Example& e : examples) check(e);
}

TEST(PairBlockExamples, TiedEndsAndAnElementBetweenThem) {
    // The ┍ composite row shows the size effect: a 2.5 by 1.25 拟组件7 in place of a lamp turns 3.5
    // by 4 into 5 by 4.25.
    const std::vector<Example> examples = {
        {"ㄙ, its open nodes holding further items",
         "变阻器1○|变阻器2○| ; 变阻器1◎|电灯1∧| ; 电灯1∨|变阻器2◎|拟电源1∧| ; 变阻器1●|电灯2∧| ; 电灯2∨|变阻器2●|拟电源1∨|", 3,
         338, "变阻器1○ㄙ电灯1∨ㄙ电灯2∧ㄙ变阻器2● 3.5 3.125 左+左", "() ; () ; 拟组件4∧|拟电源1∧| ; () ; 拟组件4∨|拟电源1∨|"},
        {"ㄡ",
         "变阻器1○|变阻器2○| ; 变阻器1◎|变阻器2◎|电灯5∧| ; 变阻器1●|电灯1∧| ; 变阻器2●|电灯2∧| ; 电灯1∨|电灯2∨|拟电源1∧| ; 电灯5∨|拟电源1∨|",
         3, 350, "变阻器1○ㄡ电灯1∧ㄡ电灯2∧ㄡ变阻器2● 2.75 2.25 左+左",
         "() ; 拟组件4∧|电灯5∧| ; () ; () ; 拟组件4∨|拟电源1∧| ; 电灯5∨|拟电源1∨|"},
        {"┍, the ● ends' node holding a further item",
         "变阻器1○|电灯1∧| ; 电灯1∨|变阻器2○| ; 变阻器1●|变阻器2●|开关2∧| ; 变阻器1◎|电灯2∧| ; 变阻器2◎|电灯3∧| ; 电灯2∨|电灯3∨| ; 开关2∨|",
         3, 378, "变阻器1○┍电灯1∧┍电灯2∨┍电灯3∨┍变阻器2● 3.5 4 左+左", "() ; () ; 拟组件4∨|开关2∧| ; () ; () ; 拟组件4∧| ; 开关2∨|"},
        {"┍, a further item in the meeting node",
         "变阻器1○|电灯1∧| ; 电灯1∨|变阻器2○| ; 变阻器1●|变阻器2●|开关2∧| ; 变阻器1◎|电灯2∧| ; 变阻器2◎|电灯3∧| ; 电灯2∨|电灯3∨|开关1∧| ; 开关2∨|",
         3, 378, "变阻器1○┍电灯1∧┍电灯2∨┍电灯3∨┍变阻器2● 3.5 4 左+左", "() ; () ; 拟组件4∨|开关2∧| ; () ; () ; 拟组件4∧|开关1∧| ; 开关2∨|"},
        {"┍ with a composite between the ends",
         "变阻器1○|拟组件7∧| ; 拟组件7∨|变阻器2○| ; 变阻器1●|变阻器2●|开关2∧| ; 变阻器1◎|电灯2∧| ; 变阻器2◎|电灯3∧| ; 电灯2∨|电灯3∨| ; 开关2∨|",
         7, 378, "变阻器1○┍拟组件7∧┍电灯2∨┍电灯3∨┍变阻器2● 5 4.25 左+左", "", 7, 2.5f, 1.25f},
    };
    for (const Example& e : examples) check(e);
}

TEST(PairBlockExamples, TwoThreeItemNodesJoinedByOneElement) {
    // Reversed-pair rows name 变阻器2 first and expect patterns 481 and 521 with tag 右+右. Exchanging
    // only j's ends gives 431 with tag 左+右. The ┤, ┴ and ┹ composites of 2.5 by 1.25 each add 1.5
    // to the width and 0.25 to the height of the plain row.
    const std::vector<Example> examples = {
        {"┐", "变阻器1○|变阻器2○|电灯1∧| ; 变阻器1●|变阻器2●|电灯1∨| ; 变阻器1◎|拟电源1∧| ; 变阻器2◎|拟电源1∨|", 3, 402,
         "变阻器1○┐电灯1∧┐变阻器2● 2 3.25 左+左", "() ; () ; 拟组件4∧|拟电源1∧| ; 拟组件4∨|拟电源1∨|"},
        {"┐ with the sliders in one node",
         "变阻器1○|变阻器2○|电灯1∧| ; 变阻器1●|变阻器2●|电灯1∨| ; 变阻器1◎|变阻器2◎|拟电源1∧| ; 拟电源1∨|", 3, 402,
         "变阻器1○┐电灯1∧┐变阻器2● 2 3.25 左+左", "() ; () ; 拟组件4∧|拟组件4∨|拟电源1∧| ; 拟电源1∨|"},
        {"┤", "变阻器1○|变阻器2○|电灯1∧| ; 电灯1∨|变阻器1●|变阻器2◎| ; 变阻器1◎|开关1∧| ; 变阻器2●|开关2∨| ; 开关1∨|拟电源1∧| ; 开关2∧|拟电源1∨|",
         3, 414, "变阻器1○┤电灯1∧┤变阻器2● 2.75 3.125 左+左",
         "() ; () ; 拟组件4∧|开关1∧| ; 拟组件4∨|开关2∨| ; 开关1∨|拟电源1∧| ; 开关2∧|拟电源1∨|"},
        {"┤ with a composite joining element",
         "变阻器1○|变阻器2○|拟组件7∧| ; 拟组件7∨|变阻器1●|变阻器2◎| ; 变阻器1◎|开关1∧| ; 变阻器2●|开关2∨| ; 开关1∨|拟电源1∧| ; 开关2∧|拟电源1∨|",
         7, 414, "变阻器1○┤拟组件7∧┤变阻器2● 4.25 3.375 左+左", "", 7, 2.5f, 1.25f},
        {"├", "变阻器1○|开关1∧| ; 开关1∨|变阻器2○|电灯1∧| ; 电灯1∨|变阻器1●|变阻器2◎| ; 变阻器1◎|拟电源1∧| ; 变阻器2●|拟电源1∨|", 3,
         418, "变阻器1○├电灯1∧├开关1∨├变阻器2● 3.75 3.125 左+左", "() ; () ; () ; 拟组件4∧|拟电源1∧| ; 拟组件4∨|拟电源1∨|"},
        {"┦", "变阻器1○|变阻器2○|电阻1∧| ; 变阻器1●|电阻1∨|电灯1∨| ; 变阻器2◎|电灯1∧| ; 变阻器1◎|拟电源1∧| ; 变阻器2●|拟电源1∨|", 4,
         430, "变阻器1○┦电阻1∧┦电灯1∨┦变阻器2● 3.75 3.125 左+左", "() ; () ; () ; 拟组件5∧|拟电源1∧| ; 拟组件5∨|拟电源1∨|"},
        {"┦ with j's ends exchanged",
         "变阻器1○|变阻器2●|电阻1∧| ; 变阻器1●|电阻1∨|电灯1∨| ; 变阻器2◎|电灯1∧| ; 变阻器1◎|拟电源1∧| ; 变阻器2○|拟电源1∨|", 4,
         431, "变阻器1○┦电阻1∧┦电灯1∨┦变阻器2○ 3.75 3.125 左+右", "() ; () ; () ; 拟组件5∧|拟电源1∧| ; 拟组件5∨|拟电源1∨|"},
        {"┦ with the joining element turned",
         "变阻器1○|变阻器2○|电阻1∨| ; 变阻器1●|电阻1∧|电灯1∨| ; 变阻器2◎|电灯1∧| ; 变阻器1◎|拟电源1∧| ; 变阻器2●|拟电源1∨|", 4,
         430, "变阻器1○┦电阻1∨┦电灯1∨┦变阻器2● 3.75 3.125 左+左", ""},
        {"┪ with a composite joining element",
         "变阻器1○|电灯1∧| ; 电灯1∨|变阻器2●|拟组件3∧| ; 变阻器1●|电灯2∧| ; 变阻器2◎|电灯3∧| ; 电灯2∨|电灯3∨|拟组件3∨| ; 变阻器1◎|拟电源1∧| ; 变阻器2○|拟电源1∨|",
         4, 463, "变阻器1○┪拟组件3∧┪电灯1∨┪电灯2∧┪电灯3∨┪变阻器2○ 6.75 4.625 左+右",
         "() ; () ; () ; () ; () ; 拟组件5∧|拟电源1∧| ; 拟组件5∨|拟电源1∨|", 3, 4.0f, 2.5f},
        {"┴", "变阻器1●|变阻器2○|电灯1∧| ; 变阻器1◎|变阻器2◎|电灯1∨| ; 变阻器1○|拟电源1∧| ; 变阻器2●|拟电源1∨|", 3, 478,
         "变阻器1○┴电灯1∨┴变阻器2● 3.5 2.125 左+左", "() ; () ; 拟组件4∧|拟电源1∧| ; 拟组件4∨|拟电源1∨|"},
        {"┴ from the reversed pair",
         "变阻器2●|拟电源1∨| ; 变阻器1●|变阻器2○|电灯1∧| ; 变阻器1◎|变阻器2◎|电灯1∨| ; 变阻器1○|拟电源1∧|", 3, 481,
         "变阻器2●┴电灯1∨┴变阻器1○ 3.5 2.125 右+右", "拟组件4∧|拟电源1∨| ; () ; () ; 拟组件4∨|拟电源1∧|"},
        {"┴ with a composite joining element",
         "变阻器1●|变阻器2○|拟组件2∧| ; 变阻器1◎|变阻器2◎|拟组件2∨| ; 变阻器1○|拟电源1∧| ; 变阻器2●|拟电源1∨|", 3, 478,
         "变阻器1○┴拟组件2∨┴变阻器2● 5 2.375 左+左", "", 2, 2.5f, 1.25f},
        {"┹", "变阻器1◎|变阻器2○|电灯1∧| ; 变阻器1●|变阻器2◎|电灯1∨| ; 变阻器1○|拟电源1∧| ; 变阻器2●|拟电源1∨|", 3, 518,
         "变阻器1○┹电灯1∧┹变阻器2● 3.5 3 左+左", "() ; () ; 拟组件4∧|拟电源1∧| ; 拟组件4∨|拟电源1∨|"},
        {"┹ from the reversed pair",
         "变阻器2●|拟电源1∨| ; 变阻器1◎|变阻器2○|电灯1∧| ; 变阻器1●|变阻器2◎|电灯1∨| ; 变阻器1○|拟电源1∧|", 3, 521,
         "变阻器2●┹电灯1∨┹变阻器1○ 3.5 3 右+右", "拟组件4∧|拟电源1∨| ; () ; () ; 拟组件4∨|拟电源1∧|"},
        {"┹ with a composite joining element",
         "变阻器1◎|变阻器2○|拟组件5∧| ; 变阻器1●|变阻器2◎|拟组件5∨| ; 变阻器1○|拟电源1∧| ; 变阻器2●|拟电源1∨|", 5, 518,
         "变阻器1○┹拟组件5∧┹变阻器2● 5 3.25 左+左", "", 5, 2.5f, 1.25f},
    };
    for (const Example& e : examples) check(e);
}

// The three-terminal case makes a component with ○, ● and ◎ terminals, each taking the rheostats'
// place in one junction node.
TEST(PairBlockExamples, ThreeJunctionsMakeAThreeTerminalComponent) {
    check({"〓", "变阻器1○|变阻器2○|电灯1∧| ; 变阻器1●|变阻器2◎|电阻1∨| ; 变阻器1◎|变阻器2●|开关1∧|", 3, 558,
           "变阻器1○〓变阻器2● 1.75 2.375 左+左", "拟组件4○|电灯1∧| ; 拟组件4●|电阻1∨| ; 拟组件4◎|开关1∧|"});
}

// Circuits that look like a block's but are not: no block of the family fires.
TEST(PairBlockExamples, NearMissesFireNoBlockOfTheFamily) {
    // first and last bound the family's pattern numbers, both included. Any match inside them
    // fails the case.
    struct NearMiss {
        const char* what;
        std::string nodes;
        int first;
        int last;
    };
    const std::vector<NearMiss> cases = {
        {"┐ with two different elements in the three-item nodes",
         "变阻器1○|变阻器2○|电灯1∧| ; 变阻器1●|变阻器2●|电阻1∨| ; 变阻器1◎|拟电源1∧| ; 变阻器2◎|拟电源1∨|", 402, 413},
        {"┤ with two different elements",
         "变阻器1○|变阻器2○|电灯1∧| ; 电灯2∨|变阻器1●|变阻器2◎| ; 变阻器1◎|开关1∧| ; 变阻器2●|开关2∨|", 414, 417},
        {"┤ with a four-item node",
         "变阻器1○|变阻器2○|电灯1∧|开关3∧| ; 电灯1∨|变阻器1●|变阻器2◎| ; 变阻器1◎|开关1∧| ; 变阻器2●|开关2∨|", 414, 417},
        {"〓 with one junction of exactly the two terminals",
         "变阻器1○|变阻器2○| ; 变阻器1●|变阻器2◎|电阻1∨| ; 变阻器1◎|变阻器2●|开关1∧|", 558, 561},
        {"ㄕ with a different element on each joined end",
         "变阻器1○|电灯1∧| ; 电灯1∨|变阻器2◎|拟电源1∧| ; 变阻器1●|电灯2∧| ; 电灯2∨|开关1∧| ; 开关1∨|变阻器2○| ; 变阻器1◎|变阻器2●|拟电源1∨|",
         294, 297},
        {"└ with two elements in series between the ○ ends",
         "变阻器1○|电灯1∧| ; 电灯1∨|电灯2∧| ; 电灯2∨|变阻器2○| ; 变阻器1●|变阻器2●|拟电源1∨| ; 变阻器1◎|电灯3∧| ; 电灯3∨|变阻器2◎|拟电源1∧|",
         366, 369},
    };
    for (const NearMiss& c : cases) {
        SCOPED_TRACE(c.what);
        const auto match = findPairMatch(pass_table::nodesOf(c.nodes), recordsWith(3));
        // No match counts as 0, which lies outside every range listed here.
        const int pattern = match ? match->pattern : 0;
        EXPECT_FALSE(pattern >= c.first && pattern <= c.last) << pattern;
    }
}

// Where a circuit of a block is also one of an explicit pattern, the explicit
// pattern is tried first and takes it; these degenerate circuits never reach
// the block.
TEST(PairBlockExamples, DegenerateCircuitsGoToTheEarlierPattern) {
    // pattern is the explicit pattern expected to take the circuit. Its numbers, 11 to 61, lie
    // below every block number used above.
    struct Taken {
        const char* what;
        std::string nodes;
        int pattern;
    };
    // Each case lacks the extra item that the block's guard leaves room for, or has one element
    // alone between the ends. This makes it fit a simpler explicit pattern.
    const std::vector<Taken> cases = {
        {"┍ with the ● ends in a node of their own",
         "变阻器1○|电灯1∧| ; 电灯1∨|变阻器2○| ; 变阻器1●|变阻器2●| ; 变阻器1◎|电灯2∧| ; 变阻器2◎|电灯3∧| ; 电灯2∨|电灯3∨|", 28},
        {"ㄍ with nothing more in its open nodes",
         "变阻器1○|电灯1∧| ; 电灯1∨|变阻器2◎| ; 变阻器1●|变阻器2○| ; 变阻器1◎|变阻器2●|", 12},
        {"ㄙ with nothing more in its open nodes",
         "变阻器1○|变阻器2○| ; 变阻器1◎|电灯1∧| ; 电灯1∨|变阻器2◎| ; 变阻器1●|电灯2∧| ; 电灯2∨|变阻器2●|", 18},
        {"ㄔ and ㄧ together: one element alone between i◎ and j●",
         "变阻器1○|电灯1∧| ; 电灯1∨|变阻器2◎|拟电源1∧| ; 变阻器1●|变阻器2○| ; 变阻器1◎|电灯2∧| ; 电灯2∨|变阻器2●|", 31},
        {"ㄔ and ㄛ together: one element alone between i○ and j◎",
         "变阻器1○|电灯1∧| ; 电灯1∨|变阻器2◎| ; 变阻器1●|变阻器2○| ; 变阻器1◎|电灯2∧| ; 电灯2∨|变阻器2●|拟电源1∨|", 33},
        {"ㄐ with i○ and j◎ in a node of their own",
         "变阻器1○|变阻器2◎| ; 变阻器1●|变阻器2○| ; 变阻器1◎|电灯1∧| ; 电灯1∨|变阻器2●|拟电源1∨|", 11},
        {"ㄕ with i◎ and j● in a node of their own",
         "变阻器1○|电灯1∧| ; 电灯1∨|变阻器2◎|拟电源1∧| ; 变阻器1●|电灯2∧| ; 电灯2∨|变阻器2○| ; 变阻器1◎|变阻器2●|", 40},
        {"ㄨ with one element alone between i○ and j◎",
         "变阻器1○|电灯1∧| ; 电灯1∨|变阻器2◎| ; 变阻器1●|电灯2∧| ; 电灯2∨|变阻器2○| ; 变阻器1◎|电灯3∧| ; 电灯3∨|变阻器2●|拟电源1∨|", 61},
    };
    for (const Taken& c : cases) {
        SCOPED_TRACE(c.what);
        const auto match = findPairMatch(pass_table::nodesOf(c.nodes), recordsWith(3));
        // A match must exist; ASSERT stops the case before the pattern number is read.
        ASSERT_TRUE(match.has_value());
        EXPECT_EQ(match->pattern, c.pattern);
    }
}

}  // namespace
}  // namespace quendral
