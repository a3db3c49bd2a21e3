/*
 * Table tests of three node-list passes. reduceBridge is checked on bridges in each orientation
 * and mode, both for the composite records it appends and for the node text it leaves.
 * pruneDanglingParts is checked for the tokens and empty nodes it takes out and, in layout mode,
 * for the free-circuit entries it lists. listPartNames is checked for the owners it collects. Node
 * lists go in and come back out as text through the pass_table helpers.
 */
#include <gtest/gtest.h>

#include "solver/passes.h"
#include "tests/solver_passes/pass_table.h"

namespace quendral {
namespace {

using pass_table::expectRecords;
using pass_table::nodesOf;
using pass_table::Record;
using pass_table::textOf;

// The bridge of the examples: 电阻1 and 电阻2 on the upper path through the
// second node, 电阻3 and 电阻4 on the lower path through the third, 电阻5
// between them.
constexpr const char* kBridge =
    "电源1∧|电阻1∧|电阻3∧| ; 电阻1∨|电阻2∧|电阻5∧| ; 电阻3∨|电阻4∧|电阻5∨| ; 电阻2∨|电阻4∨|电源1∨|";
constexpr const char* kBridgeReduced = "电源1∧|拟组件1∧| ; () ; () ; 拟组件1∨|电源1∨|";

// The next search starts after the inserted text, so a replacement that contains from is not
// scanned again. Without that, turning 电源1 into 拟电源1 would find 电源1 inside 拟电源1 and never end.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// One reduceBridge case: the starting list and node text, the expected return, the records
// expected after those of before, and the node text expected afterwards.
struct BridgeCase {
    const char* label;
    int mode;
    VirtualComponentList before;
    const char* nodes;
    int result;
    std::vector<Record> made;
    const char* expected;
};

class BridgePass : public testing::Test {
protected:
    void SetUp() override {
        // In the order of the first example's description: 10, 20, 30, 20, 10 ohms.
        pass_table::placeParts({{"电阻1", 10.0}, {"电阻2", 20.0}, {"电阻3", 20.0},
                                {"电阻4", 10.0}, {"电阻5", 30.0}});
    }
};

// Composite names follow the list: 拟组件1 on an empty list, 拟组件2 after the virtual source, and 拟组件3
// after the tall part as well. A description names the first arm by its end at the outer node and
// the second by its end at the inner node that holds the bridge element's ∧ end. Then comes the
// bridge element, then the other path in the same way. A reversed bridge element therefore swaps
// the paths, and reversed arms show ∨. The bench values give solveBridge(10, 20, 30, 20, 10) =
// 130/9.
TEST_F(BridgePass, ReducesTheFirstMatchingBridge) {
    VirtualComponentList layout = pass_table::withVirtualSource();
    VirtualComponent tall;
    tall.name = "拟组件2";
    // This 1.5 by 3 first arm, in place of 电阻1, makes the composite 4.5 by 4 rather than 4 by 3.
    // Layout records carry no resistance.
    tall.width = 1.5f;
    tall.height = 3.0f;
    const VirtualComponentList layoutWithTall = {layout[0], tall};
    const std::string layoutBridge = replaceAll(kBridge, "电源1", "拟电源1");
    const std::string tallBridge = replaceAll(layoutBridge, "电阻1", "拟组件2");
    // A reduction empties the two inner nodes but keeps them in the list. Two bridges in one list
    // are both reduced in a single call. A fourth token in a bridge node, a three-terminal arm,
    // fewer than four nodes, or only empty nodes change nothing and append no record.
    const BridgeCase cases[] = {
        {"the example bridge", 1, {}, kBridge, 1,
         {{"拟组件1", "电阻1∧#电阻2∧#电阻5∧#电阻3∧#电阻4∧", 130.0 / 9.0, 0, 0, "#"}},
         kBridgeReduced},
        {"bridge element reversed", 1, {},
         "电源1∧|电阻1∧|电阻3∧| ; 电阻1∨|电阻2∧|电阻5∨| ; 电阻3∨|电阻4∧|电阻5∧| ; "
         "电阻2∨|电阻4∨|电源1∨|",
         1, {{"拟组件1", "电阻3∧#电阻4∧#电阻5∧#电阻1∧#电阻2∧", 130.0 / 9.0, 0, 0, "#"}},
         kBridgeReduced},
        {"arms reversed", 1, {},
         "电源1∧|电阻1∨|电阻3∧| ; 电阻1∧|电阻2∨|电阻5∧| ; 电阻3∨|电阻4∧|电阻5∨| ; "
         "电阻2∧|电阻4∨|电源1∨|",
         1, {{"拟组件1", "电阻1∨#电阻2∨#电阻5∧#电阻3∧#电阻4∧", 130.0 / 9.0, 0, 0, "#"}},
         kBridgeReduced},
        {"the source is never a member in the ohmmeter analysis either", 2, {},
         "多用表1∧|电阻1∧|电阻3∧| ; 电阻1∨|电阻2∧|电阻5∧| ; 电阻3∨|电阻4∧|电阻5∨| ; "
         "电阻2∨|电阻4∨|多用表1∨|",
         1, {{"拟组件1", "电阻1∧#电阻2∧#电阻5∧#电阻3∧#电阻4∧", 130.0 / 9.0, 0, 0, "#"}},
         "多用表1∧|拟组件1∧| ; () ; () ; 拟组件1∨|多用表1∨|"},
        {"layout: real parts", 4, layout, layoutBridge.c_str(), 1,
         {{"拟组件2", "电阻1∧#电阻2∧#电阻5∧#电阻3∧#电阻4∧", 0, 4.0f, 3.0f, "#"}},
         "拟电源1∧|拟组件2∧| ; () ; () ; 拟组件2∨|拟电源1∨|"},
        {"layout: a tall first member", 4, layoutWithTall, tallBridge.c_str(), 1,
         {{"拟组件3", "拟组件2∧#电阻2∧#电阻5∧#电阻3∧#电阻4∧", 0, 4.5f, 4.0f, "#"}},
         "拟电源1∧|拟组件3∧| ; () ; () ; 拟组件3∨|拟电源1∨|"},
        {"two bridges joined by a lamp", 1, {},
         "电源1∧|电阻1∧|电阻3∧| ; 电阻1∨|电阻2∧|电阻5∧| ; 电阻3∨|电阻4∧|电阻5∨| ; "
         "电阻2∨|电阻4∨|电灯1∧| ; 电灯1∨|电阻6∧|电阻8∧| ; 电阻6∨|电阻7∧|电阻10∧| ; "
         "电阻8∨|电阻9∧|电阻10∨| ; 电阻7∨|电阻9∨|电源1∨|",
         1,
         {{"拟组件1", "电阻1∧#电阻2∧#电阻5∧#电阻3∧#电阻4∧", 130.0 / 9.0, 0, 0, "#"},
          {"拟组件2", "电阻6∧#电阻7∧#电阻10∧#电阻8∧#电阻9∧", 0.0, 0, 0, "#"}},
         "电源1∧|拟组件1∧| ; () ; () ; 拟组件1∨|电灯1∧| ; 电灯1∨|拟组件2∧| ; () ; () ; "
         "拟组件2∨|电源1∨|"},
        {"a fourth token at one end", 1, {},
         "电源1∧|电阻1∧|电阻3∧|电灯1∧| ; 电阻1∨|电阻2∧|电阻5∧| ; 电阻3∨|电阻4∧|电阻5∨| ; "
         "电阻2∨|电阻4∨|电源1∨|",
         0, {},
         "电源1∧|电阻1∧|电阻3∧|电灯1∧| ; 电阻1∨|电阻2∧|电阻5∧| ; 电阻3∨|电阻4∧|电阻5∨| ; "
         "电阻2∨|电阻4∨|电源1∨|"},
        {"layout: a three-terminal arm", 4, layout,
         "拟电源1∧|电阻1∧|变阻器1○| ; 电阻1∨|电阻2∧|电阻5∧| ; 变阻器1●|电阻4∧|电阻5∨| ; "
         "电阻2∨|电阻4∨|拟电源1∨|",
         0, {},
         "拟电源1∧|电阻1∧|变阻器1○| ; 电阻1∨|电阻2∧|电阻5∧| ; 变阻器1●|电阻4∧|电阻5∨| ; "
         "电阻2∨|电阻4∨|拟电源1∨|"},
        {"fewer than four nodes", 1, {}, "电源1∧|电阻1∧|电阻3∧| ; 电阻1∨|电阻3∨|电源1∨|", 0, {},
         "电源1∧|电阻1∧|电阻3∧| ; 电阻1∨|电阻3∨|电源1∨|"},
        {"empty nodes only", 1, {}, "() ; () ; () ; ()", 0, {}, "() ; () ; () ; ()"},
    };
    for (const BridgeCase& c : cases) {
        SCOPED_TRACE(c.label);
        NodeList nodes = nodesOf(c.nodes);
        VirtualComponentList list = c.before;
        int count = static_cast<int>(list.size());
        // count starts at the list's size and must match it again after any number of appended
        // records.
        EXPECT_EQ(reduceBridge(nodes, c.mode, 0, list, count), c.result);
        EXPECT_EQ(count, static_cast<int>(list.size()));
        // The second bridge's parts are not on the bench: they count as 0.0 ohms.
        expectRecords(list, c.before.size(), c.made);
        EXPECT_EQ(textOf(nodes), c.expected);
    }
}

struct PruneCase {
    const char* label;
    int mode;
    int multimeterIsAmmeter;
    const char* nodes;
    int result;
    const char* expected;
    std::vector<FreeCircuitEntry> free;
};

// Per the labels, mode 1 is the source analysis, 2 the ohmmeter, 3 the ammeter and 4 layout.
// Outside layout, a token alone in its node goes together with its part's other terminal, tokens
// left alone in later nodes go in the same call, and emptied nodes are dropped. In layout, a lone
// token whose partner is present stays. A part with a terminal in no node goes and is listed with
// its size: the record's size for a composite, 1 by 1 otherwise.
TEST(PrunePass, TakesOutDanglingPartsAndEmptyNodes) {
    const PruneCase cases[] = {
        {"lone terminals in one walk", 1, 0, "电灯1∧| ; 电灯1∨|开关1∧| ; 开关1∨|电源1∧| ; 电源1∨|",
         1, "电源1∧| ; 电源1∨|", {}},
        {"an earlier node left alone waits for the next call", 1, 0,
         "电阻2∧|电阻1∨| ; 电阻1∧| ; 电阻2∨|电源1∧|电源1∨|", 1,
         "电阻2∧| ; 电阻2∨|电源1∧|电源1∨|", {}},
        {"ammeter analysis keeps all but ammeter-like parts", 3, 0,
         "电源1∧|电灯1∧| ; 电灯1∨|电源1∨|理想电流表1∧| ; 电阻1∧|", 1,
         "电源1∧|电灯1∧| ; 电灯1∨|电源1∨| ; 电阻1∧|", {}},
        {"the same list in the source analysis", 1, 0,
         "电源1∧|电灯1∧| ; 电灯1∨|电源1∨|理想电流表1∧| ; 电阻1∧|", 1,
         "电源1∧|电灯1∧| ; 电灯1∨|电源1∨|", {}},
        {"ammeter analysis: multimeter off its current range stays", 3, 0, "多用表1∧| ; x∧|y∧|",
         0, "多用表1∧| ; x∧|y∧|", {}},
        {"ammeter analysis: multimeter on its current range goes", 3, 1, "多用表1∧| ; x∧|y∧|", 1,
         "x∧|y∧|", {}},
        {"ohmmeter analysis keeps the probes, not the source", 2, 0,
         "多用表1∧| ; 电源1∧| ; 电源1∨|多用表1∨|", 1, "多用表1∧| ; 多用表1∨|", {}},
        {"layout lists what it takes out", 4, 0,
         "拟电源1∧|电灯1∧|电阻1∧| ; 电灯1∨|拟电源1∨| ; 电阻2∧|", 1,
         "拟电源1∧|电灯1∧| ; 电灯1∨|拟电源1∨|", {{"电阻1∧", 1.0f, 1.0f}, {"电阻2∧", 1.0f, 1.0f}}},
        {"layout: hanging by the other end, a composite's size", 4, 0,
         "拟电源1∧|电灯1∧|拟组件2∨| ; 电灯1∨|拟电源1∨|", 1, "拟电源1∧|电灯1∧| ; 电灯1∨|拟电源1∨|",
         {{"拟组件2∨", 2.0f, 3.0f}}},
        {"layout: lone terminals and three-terminal parts stay", 4, 0,
         "拟电源1∧|变阻器1○| ; 电灯1∧| ; 电灯1∨|变阻器1●| ; 拟电源1∨|", 0,
         "拟电源1∧|变阻器1○| ; 电灯1∧| ; 电灯1∨|变阻器1●| ; 拟电源1∨|", {}},
        {"nothing to do", 1, 0, "电源1∧|电灯1∧| ; 电灯1∨|电源1∨|", 0,
         "电源1∧|电灯1∧| ; 电灯1∨|电源1∨|", {}},
        {"only an empty node", 1, 0, "电源1∧|电灯1∧| ; () ; 电灯1∨|电源1∨|", 1,
         "电源1∧|电灯1∧| ; 电灯1∨|电源1∨|", {}},
        {"empty list", 1, 0, "", 0, "", {}},
    };
    for (const PruneCase& c : cases) {
        SCOPED_TRACE(c.label);
        NodeList nodes = nodesOf(c.nodes);
        VirtualComponentList list = pass_table::withVirtualSource();
        VirtualComponent composite;
        composite.name = "拟组件2";
        composite.width = 2.0f;
        composite.height = 3.0f;
        list.push_back(composite);
        // Set apart from the list's size so the checks show the pass neither appends records nor
        // moves the counter.
        int count = 7;
        std::vector<FreeCircuitEntry> freeCircuits;
        EXPECT_EQ(pruneDanglingParts(nodes, c.mode, c.multimeterIsAmmeter, list, count,
                                     &freeCircuits),
                  c.result);
        EXPECT_EQ(textOf(nodes), c.expected);
        EXPECT_EQ(count, 7);
        EXPECT_EQ(list.size(), 2u);
        ASSERT_EQ(freeCircuits.size(), c.free.size());
        for (std::size_t k = 0; k < c.free.size(); ++k) {
            EXPECT_EQ(freeCircuits[k].token, c.free[k].token);
            EXPECT_EQ(freeCircuits[k].width, c.free[k].width);
            EXPECT_EQ(freeCircuits[k].height, c.free[k].height);
        }
    }
    // Outside layout mode no list is needed.
    NodeList nodes = nodesOf("电灯1∧| ; 电灯1∨|电源1∧| ; 电源1∨|");
    VirtualComponentList list;
    int count = 0;
    EXPECT_EQ(pruneDanglingParts(nodes, kModeSource, 0, list, count), 1);
    EXPECT_EQ(textOf(nodes), "电源1∧| ; 电源1∨|");
}

// The stale entry shows the vector is cleared first. Each owner appears once, in order of first
// appearance. The halves 变阻器1左 and 变阻器1右 are separate owners, the marks ○, ◎ and ● all belong to
// 变阻器1, and empty nodes add nothing.
TEST(ListPartNames, OwnersInOrderOfFirstAppearance) {
    std::vector<std::string> names = {"stale"};
    listPartNames(nodesOf("变阻器1左∨|变阻器1右∧| ; () ; 变阻器1左∧|电源1∨| ; 变阻器1右∨|电源1∧|"),
                  names);
    EXPECT_EQ(names, (std::vector<std::string>{"变阻器1左", "变阻器1右", "电源1"}));
    listPartNames(nodesOf("拟电源1∧|变阻器1○| ; 变阻器1◎|拟组件2∨| ; 变阻器1●|拟电源1∨|拟组件2∧|"),
                  names);
    EXPECT_EQ(names, (std::vector<std::string>{"拟电源1", "变阻器1", "拟组件2"}));
    listPartNames({}, names);
    EXPECT_TRUE(names.empty());
}

}  // namespace
}  // namespace quendral
