/*
 * Unit tests for the circuit_text helpers. They cover terminal tokens, which end in a two-byte
 * mark, node lists, which are "|"-separated items, dash-joined chains, byte counting where a
 * Chinese character counts two and ASCII one, number formatting, and wire lookup. Most tests pass
 * literal text straight to one helper and compare the result. Only the last test touches shared
 * bench state: it appends to gWires and gHalfWires without clearing them.
 */
#include <gtest/gtest.h>

#include "app/state/bench_state.h"
#include "circuit_text/circuit_text.h"

namespace quendral {
namespace {

// terminalOwner drops the last two byte-units whatever they are. Anything before the mark, such as
// 左 in "变阻器1左∧", stays in the owner.
TEST(TerminalTokens, OwnerDropsTheMark) {
    EXPECT_EQ(terminalOwner("电灯2∨"), "电灯2");
    EXPECT_EQ(terminalOwner("变阻器1左∧"), "变阻器1左");
    EXPECT_EQ(terminalOwner("变阻器1◎"), "变阻器1");
    EXPECT_EQ(terminalOwner("拟电源1∧"), "拟电源1");
    EXPECT_EQ(terminalOwner("拟组件3∨"), "拟组件3");
    EXPECT_EQ(terminalOwner("变阻器1○"), "变阻器1");
    EXPECT_EQ(terminalOwner(""), "");
    // A mark counts two bytes: two ASCII characters go for one.
    EXPECT_EQ(terminalOwner("ab12"), "ab");
}

// Only a trailing ∧ or ∨ is flipped: "a∧b∧" keeps its inner ∧. A token ending in ○, ● or ◎, a mark
// at the front, a bare mark or empty text all give "※§※".
TEST(TerminalTokens, OppositeSwapsOnlyTheLastMark) {
    EXPECT_EQ(oppositeTerminal("电灯1∧"), "电灯1∨");
    EXPECT_EQ(oppositeTerminal("拟组件3∨"), "拟组件3∧");
    EXPECT_EQ(oppositeTerminal("变阻器1左∧"), "变阻器1左∨");
    EXPECT_EQ(oppositeTerminal("a∧b∧"), "a∧b∨");
    EXPECT_EQ(oppositeTerminal("变阻器1○"), "※§※");
    EXPECT_EQ(oppositeTerminal("○"), "※§※");
    EXPECT_EQ(oppositeTerminal("变阻器1●"), "※§※");
    EXPECT_EQ(oppositeTerminal("∧电灯1"), "※§※");
    EXPECT_EQ(oppositeTerminal(""), "※§※");
}

// Each case lists up to three old/new pairs. The result always ends in "|", empty items are
// dropped, and an item replaced by empty text disappears.
TEST(ReplaceListItems, Cases) {
    struct Case {
        const char* list;
        std::vector<std::string> pairs;
        const char* expected;
    };
    const Case cases[] = {
        {"a|b|c|", {"b", "X"}, "a|X|c|"},
        // Each item is replaced at most once: X does not go on to become Y.
        {"a|b|", {"a", "X", "X", "Y"}, "X|b|"},
        {"a|b|c|", {"a", "", "c", ""}, "b|"},
        {"a|b|", {"a", "", "b", ""}, ""},
        // An empty old text matches nothing, not even an empty item.
        {"a||b|", {"", "Z"}, "a|b|"},
        {"|a|", {}, "a|"},
        {"a|b", {"b", "B"}, "a|B|"},
        {"", {"a", "b"}, ""},
        {"电灯1∧|电阻1∨|", {"电阻1∨", "拟组件1∨", "电灯1∧", "拟组件1∧"}, "拟组件1∧|拟组件1∨|"},
        {"a|b|c|", {"c", "C", "b", "B", "a", "A"}, "A|B|C|"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> p = c.pairs;
        // Missing pairs are padded with empty strings. Because an empty old text matches nothing,
        // the padding never changes the list.
        p.resize(6);
        EXPECT_EQ(replaceListItems(c.list, p[0], p[1], p[2], p[3], p[4], p[5]), c.expected)
            << c.list;
    }
}

// A trailing separator adds no item, but an empty item in the middle is kept. "|" alone is one
// empty item, and empty text is none. The second argument swaps "|" for another separator.
TEST(SplitItems, SeparatorsAtTheEndAndInTheMiddle) {
    using V = std::vector<std::string>;
    EXPECT_EQ(splitItems("a|b|"), (V{"a", "b"}));
    EXPECT_EQ(splitItems("a||b|"), (V{"a", "", "b"}));
    EXPECT_EQ(splitItems("a|b"), (V{"a", "b"}));
    EXPECT_EQ(splitItems("|"), (V{""}));
    EXPECT_EQ(splitItems(""), V{});
    EXPECT_EQ(splitItems("电灯1∧-电阻1∨-电阻2∧", "-"), (V{"电灯1∧", "电阻1∨", "电阻2∧"}));
}

// With no dash, both helpers return the whole text.
TEST(Dashes, BeforeFirstAndAfterLast) {
    EXPECT_EQ(textBeforeDash("电灯1∧-电阻1∨-电阻2∧"), "电灯1∧");
    EXPECT_EQ(textAfterLastDash("电灯1∧-电阻1∨-电阻2∧"), "电阻2∧");
    EXPECT_EQ(textBeforeDash("电灯1∧"), "电灯1∧");
    EXPECT_EQ(textAfterLastDash("电灯1∧"), "电灯1∧");
}

// holds is a plain substring test, so "电灯1" is found inside "电灯12∧". itemPosition counts items
// from 1, empty ones included: "b" is third in "a||b|". It returns 0 when the item is absent.
TEST(Holds, SubstringAndWholeItems) {
    EXPECT_TRUE(holds("电灯12∧|电阻1∨|", "电灯1"));
    EXPECT_FALSE(nodeHoldsItem("电灯12∧|电阻1∨|", "电灯1∧"));
    EXPECT_TRUE(nodeHoldsItem("电灯12∧|电阻1∨|", "电阻1∨"));
    EXPECT_EQ(itemPosition("a||b|", "b"), 3);
    EXPECT_EQ(itemPosition("a|b|", "c"), 0);
    EXPECT_TRUE(nodeHoldsItem("a||b|", ""));
}

// nodeHoldsToken compares whole items. A token that is the tail of a longer name, such as 电流表1∨
// inside 理想电流表1∨, is not held. The last item counts even without its closing "|".
TEST(Holds, ATokenOnlyAsAWholeItemNeverInsideALongerName) {
    const struct {
        const char* node;
        const char* token;
        bool held;
    } cases[] = {
        {"理想电流表1∨|电灯1∧|", "电流表1∨", false},
        {"理想电流表1∨|电流表1∨|", "电流表1∨", true},
        {"电流表1∨|", "理想电流表1∨", false},
        {"电灯1∧|理想电压表2∧|", "电压表2∧", false},
        {"电灯1∧|电阻1∨|", "电阻1∨", true},
        {"电灯1∧|电阻1∨", "电阻1∨", true},
        {"电灯1∧|电阻1∨|", "电灯1", false},
        {"", "电灯1∧", false},
        // A search for nothing succeeds everywhere.
        {"电灯1∧|", "", true},
        {"", "", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nodeHoldsToken(c.node, c.token), c.held) << c.node << " / " << c.token;
    }
    // Both tokens must sit in one node. 电流表1∧ and 电流表1∨ appear only in different nodes, so the
    // first check fails. An empty list holds nothing, even for empty tokens.
    const NodeList nodes = {"理想电流表1∧|电流表1∨|", "电流表1∧|电灯1∧|"};
    EXPECT_FALSE(someNodeHoldsBoth(nodes, "电流表1∧", "电流表1∨"));
    EXPECT_TRUE(someNodeHoldsBoth(nodes, "电灯1∧", "电流表1∧"));
    EXPECT_TRUE(someNodeHoldsBoth(nodes, "理想电流表1∧", "电流表1∨"));
    EXPECT_FALSE(someNodeHoldsBoth({}, "", ""));
}

// A composite's number minus one indexes the list: 拟电源1 reads list[0] and 拟组件12 reads list[11].
// Non-composite names, number 0, numbers past the twelve entries, or no number all give 1.0.
TEST(BlockSizes, CompositesRealPartsAndMissingRecords) {
    VirtualComponentList list(12);
    list[0].width = 2.5f;
    list[0].height = 3.0f;
    list[11].width = 7.0f;
    list[11].height = 4.0f;
    EXPECT_EQ(blockWidth("拟电源1", list), 2.5f);
    EXPECT_EQ(blockHeight("拟电源1", list), 3.0f);
    EXPECT_EQ(blockWidth("拟组件12", list), 7.0f);
    EXPECT_EQ(blockHeight("拟组件12", list), 4.0f);
    EXPECT_EQ(blockWidth("电灯1", list), 1.0f);
    EXPECT_EQ(blockWidth("拟组件13", list), 1.0f);
    EXPECT_EQ(blockHeight("拟组件0", list), 1.0f);
    EXPECT_EQ(blockWidth("拟组件", list), 1.0f);
    EXPECT_EQ(maxFloat(1.0f, 2.0f), 2.0f);
    EXPECT_EQ(maxFloat(2.0f, 1.0f), 2.0f);
}

// "电灯1∧" is 2+2+1+2 = 7. gbkLeft never splits a character: with a limit of 2, "a电" keeps only "a",
// because 电 would need bytes 2 and 3.
TEST(GbkCounting, ChineseCountsTwoAsciiOne) {
    EXPECT_EQ(gbkLength("电灯1∧"), 7u);
    EXPECT_EQ(gbkLeft("理想电流表1", 10), "理想电流表");
    EXPECT_EQ(gbkLeft("拟组件3", 6), "拟组件");
    EXPECT_EQ(gbkLeft("a电", 2), "a");
}

// 1/3 shows thirteen 3s. Whole numbers lose the decimal point, and trailing zeros are not printed.
TEST(FormatNumber, ThirteenSignificantDigits) {
    EXPECT_EQ(formatNumber(0.3), "0.3");
    EXPECT_EQ(formatNumber(12.0), "12");
    EXPECT_EQ(formatNumber(1.0 / 3.0), "0.3333333333333");
    EXPECT_EQ(formatNumber(-2.5), "-2.5");
}

// A name counts as wired when it owns an end of a wire in gWires or of a half wire in gHalfWires,
// probes such as 多用表1 included. The half wire's empty second end is what makes "" report 1.
TEST(ComponentHasWire, WiresHalfWiresAndProbes) {
    gWires.push_back({"多用表1∧", "电灯1∧", "", 0});
    gHalfWires.push_back({"电阻1∧", "", "1|2┇", 0});
    EXPECT_EQ(componentHasWire("电灯1"), 1);
    EXPECT_EQ(componentHasWire("多用表1"), 1);
    EXPECT_EQ(componentHasWire("电阻1"), 1);
    EXPECT_EQ(componentHasWire("电阻2"), 0);
    EXPECT_EQ(componentHasWire(""), 1);  // a free end has no owner; no component is unnamed
}

}  // namespace
}  // namespace quendral
