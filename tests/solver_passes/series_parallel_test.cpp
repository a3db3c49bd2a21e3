/*
 * Table-driven tests of the series and parallel reduction passes and of equivalentResistance. Each
 * PassCase gives a mode, the multimeter flag, a starting composite list and a node text for
 * nodesOf to parse, in which nodes are split by " ; " and their tokens end in "|". It also gives
 * the value the pass must return, the records it must append and the node text it must leave
 * behind. runCases applies the same checks to every row. Fixtures place parts with the resistances
 * that the expected numbers are built from, and the EquivalentResistance tests call the function
 * directly on descriptions joined by "-" for series and "|" for parallel.
 */
#include <gtest/gtest.h>

#include <limits>

#include "solver/passes.h"
#include "tests/solver_passes/pass_table.h"

namespace quendral {
namespace {

using pass_table::expectRecords;
using pass_table::nodesOf;
using pass_table::Record;
using pass_table::textOf;

using Pass = int (*)(NodeList&, int, int, VirtualComponentList&, int&);

// One row of a pass table. label is shown on failure through SCOPED_TRACE, result is the pass's
// return value, made lists the records expected after those of before, and expected is the node
// text after the pass.
struct PassCase {
    const char* label;
    int mode;
    int multimeterIsAmmeter;
    VirtualComponentList before;  // the list (and so the counter) the pass starts from
    const char* nodes;
    int result;
    std::vector<Record> made;
    const char* expected;
};

// Each case works on its own copies of the nodes and the list, so no case affects the next. count
// starts at the list size and must still equal it afterwards, so the pass must raise the counter
// once for each record it appends. before.size() tells expectRecords where the appended records
// begin.
void runCases(Pass pass, const std::vector<PassCase>& cases) {
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.label);
        NodeList nodes = nodesOf(c.nodes);
        VirtualComponentList list = c.before;
        int count = static_cast<int>(list.size());
        EXPECT_EQ(pass(nodes, c.mode, c.multimeterIsAmmeter, list, count), c.result);
        EXPECT_EQ(count, static_cast<int>(list.size()));
        expectRecords(list, c.before.size(), c.made);
        EXPECT_EQ(textOf(nodes), c.expected);
    }
}

// Builds a starting composite that has only a name, a size and an optional resistance, so that a
// pass's counter must begin past it.
VirtualComponent sized(const std::string& name, float width, float height, double r = 0.0) {
    VirtualComponent record;
    record.name = name;
    record.width = width;
    record.height = height;
    record.resistance = r;
    return record;
}

class SeriesPass : public testing::Test {
protected:
    // A, B, C and D are 1, 2, 4 and 8 ohms, so each expected sum shows which parts a chain took
    // in: 14 is B+C+D and 15 is all four.
    void SetUp() override {
        pass_table::placeParts({{"电灯1", 10.0}, {"电阻1", 20.0}, {"A", 1.0}, {"B", 2.0},
                                {"C", 4.0}, {"D", 8.0}, {"电阻2", 100.0}});
    }
};

// When A∨|B∧ is listed before B∨|C∧, the expectations want B-C-D merged first (14) and then A
// added to it (1+14=15). The ring repeats B (2+1+2=5). In layout mode series widths add (1+1=2,
// 1+1.5=2.5) and the height is the larger one, max(1, 2.25)=2.25.
TEST_F(SeriesPass, JoinsChainsThroughTwoTokenNodes) {
    const VirtualComponentList layout = pass_table::withVirtualSource();
    // The extra 1.5 × 2.25 composite moves the counter on, so the new record must be named 拟组件3
    // and must take that size into its own.
    const VirtualComponentList layoutWithBlock = {layout[0], sized("拟组件2", 1.5f, 2.25f)};
    runCases(reduceSeries, {
        {"lamp and resistor across the source", 1, 0, {},
         "电源1∧|电灯1∧| ; 电灯1∨|电阻1∧| ; 电阻1∨|电源1∨|", 1,
         {{"拟组件1", "电灯1∧-电阻1∧", 30.0, 0, 0, "-"}},
         "电源1∧|拟组件1∧| ; 拟组件1∨|电源1∨|"},
        {"chain in favourable order", 1, 0, {},
         "C∨|D∧| ; B∨|C∧| ; A∨|B∧| ; x|y|A∧| ; D∨|x2|y2|", 1,
         {{"拟组件1", "A∧-B∧-C∧-D∧", 15.0, 0, 0, "-"}},
         "x|y|拟组件1∧| ; 拟组件1∨|x2|y2|"},
        {"chain nests when a node comes too early", 1, 0, {},
         "C∨|D∧| ; A∨|B∧| ; B∨|C∧| ; x|y|A∧| ; D∨|x2|y2|", 1,
         {{"拟组件1", "B∧-C∧-D∧", 14.0, 0, 0, "-"},
          {"拟组件2", "A∧-拟组件1∧", 15.0, 0, 0, "-"}},
         "x|y|拟组件2∧| ; 拟组件2∨|x2|y2|"},
        {"ring with no other connection leaves no node", 1, 0, {}, "A∨|B∧| ; B∨|A∧|", 1,
         {{"拟组件1", "B∧-A∧-B∧", 5.0, 0, 0, "-"}}, ""},
        {"two tokens of one part are no seed", 1, 0, {}, "A∧|A∨| ; x|y|z|", 0, {},
         "A∧|A∨| ; x|y|z|"},
        {"source may join in the ohmmeter analysis", 2, 0, {},
         "电源1∨|电阻2∧| ; 多用表1∧|电源1∧| ; 电阻2∨|多用表1∨|", 1,
         {{"拟组件1", "电源1∧-电阻2∧", 100.0, 0, 0, "-"}},
         "多用表1∧|拟组件1∧| ; 拟组件1∨|多用表1∨|"},
        {"ammeter analysis: lamp and resistor stay apart", 3, 0, {}, "电灯1∨|电阻1∧| ; x|y|z|", 0,
         {}, "电灯1∨|电阻1∧| ; x|y|z|"},
        {"ammeter analysis: meter and composite join", 3, 0, {},
         "理想电流表1∨|拟组件2∧| ; 理想电流表1∧|a|b| ; 拟组件2∨|c|d|", 1,
         {{"拟组件1", "理想电流表1∧-拟组件2∧", 0, 0, 0, "-"}},
         "拟组件1∧|a|b| ; 拟组件1∨|c|d|"},
        {"ammeter analysis: multimeter only on a current range", 3, 0, {}, "多用表1∨|拟组件2∧|",
         0, {}, "多用表1∨|拟组件2∧|"},
        {"ammeter analysis: multimeter on a current range", 3, 1, {},
         "多用表1∨|拟组件2∧| ; 多用表1∧|a|b| ; 拟组件2∨|c|d|", 1,
         {{"拟组件1", "多用表1∧-拟组件2∧", 0, 0, 0, "-"}},
         "拟组件1∧|a|b| ; 拟组件1∨|c|d|"},
        {"layout: two real parts", 4, 0, layout,
         "拟电源1∧|电灯1∧| ; 电灯1∨|电阻1∧| ; 电阻1∨|拟电源1∨|", 1,
         {{"拟组件2", "电灯1∧-电阻1∧", 0, 2.0f, 1.0f, "-"}},
         "拟电源1∧|拟组件2∧| ; 拟组件2∨|拟电源1∨|"},
        {"layout: a real part and a composite", 4, 0, layoutWithBlock,
         "拟电源1∧|电灯1∧| ; 电灯1∨|拟组件2∧| ; 拟组件2∨|拟电源1∨|", 1,
         {{"拟组件3", "电灯1∧-拟组件2∧", 0, 2.5f, 2.25f, "-"}},
         "拟电源1∧|拟组件3∧| ; 拟组件3∨|拟电源1∨|"},
        {"layout: a three-terminal node bounds the chain", 4, 0, layout,
         "变阻器1◎|电灯1∧| ; 电灯1∨|电阻1∧| ; 电阻1∨|拟电源1∨| ; 变阻器1○|拟电源1∧|", 1,
         {{"拟组件2", "电灯1∧-电阻1∧", 0, 2.0f, 1.0f, "-"}},
         "变阻器1◎|拟组件2∧| ; 拟组件2∨|拟电源1∨| ; 变阻器1○|拟电源1∧|"},
        {"layout: no chain through three-terminal nodes", 4, 0, layout,
         "变阻器1◎|电灯1∧| ; 电灯1∨|变阻器1●|", 0, {},
         "变阻器1◎|电灯1∧| ; 电灯1∨|变阻器1●|"},
        {"unknown mode merges nothing", 7, 0, {}, "电灯1∨|电阻1∧|", 0, {}, "电灯1∨|电阻1∧|"},
        {"empty list", 1, 0, {}, "", 0, {}, ""},
    });
}

class ParallelPass : public testing::Test {
protected:
    // Four 100 ohm resistors, so n of them in parallel give 100/n: 50 for two, 100/3 for three.
    void SetUp() override { pass_table::placeHundredOhmResistors(4); }
};

// Members are expected in the reverse of their order in the node, for example 电阻3∧|电阻2∧|电阻1∧|. A
// group of two parts that meet only each other, in two-token nodes, must not be merged.
TEST_F(ParallelPass, JoinsPartsBetweenTheSameTwoNodes) {
    const VirtualComponentList layout = pass_table::withVirtualSource();
    // The two wide-composite cases expect a width of 3.0 when the 2.0-wide composite comes first
    // in the node, and 2.5 when it comes second.
    const VirtualComponentList layoutWithBlock = {layout[0], sized("拟组件2", 2.0f, 1.0f)};
    runCases(reduceParallel, {
        {"two resistors across the source", 1, 0, {},
         "电源1∧|电阻1∧|电阻2∨| ; 电源1∨|电阻1∨|电阻2∧|", 1,
         {{"拟组件1", "电阻2∨|电阻1∧|", 50.0, 0, 0, "|"}},
         "电源1∧|拟组件1∧| ; 电源1∨|拟组件1∨|"},
        {"three at once", 1, 0, {}, "电源1∧|电阻1∧|电阻2∧|电阻3∧| ; 电源1∨|电阻1∨|电阻2∨|电阻3∨|", 1,
         {{"拟组件1", "电阻3∧|电阻2∧|电阻1∧|", 100.0 / 3.0, 0, 0, "|"}},
         "电源1∧|拟组件1∧| ; 电源1∨|拟组件1∨|"},
        {"two groups in one call", 1, 0, {},
         "电源1∧|电阻1∧|电阻2∧| ; 电阻1∨|电阻2∨|电阻3∧|电阻4∧| ; 电阻3∨|电阻4∨|电源1∨|", 1,
         {{"拟组件1", "电阻2∧|电阻1∧|", 50.0, 0, 0, "|"},
          {"拟组件2", "电阻4∧|电阻3∧|", 50.0, 0, 0, "|"}},
         "电源1∧|拟组件1∧| ; 拟组件1∨|拟组件2∧| ; 拟组件2∨|电源1∨|"},
        {"two-token nodes make no group", 1, 0, {}, "电阻1∧|电阻2∧| ; 电阻1∨|电阻2∨|", 0, {},
         "电阻1∧|电阻2∧| ; 电阻1∨|电阻2∨|"},
        {"the multimeter is no member in the ohmmeter analysis", 2, 0, {},
         "多用表1∧|电阻1∧|x| ; 多用表1∨|电阻1∨|y|", 0, {},
         "多用表1∧|电阻1∧|x| ; 多用表1∨|电阻1∨|y|"},
        {"ammeter analysis: only ideal meters", 3, 0, {},
         "电源1∧|理想电流表1∧|理想电流表2∧|电阻1∧| ; 电源1∨|理想电流表1∨|理想电流表2∨|电阻1∨|", 1,
         {{"拟组件1", "理想电流表2∧|理想电流表1∧|", 0, 0, 0, "|"}},
         "电源1∧|拟组件1∧|电阻1∧| ; 电源1∨|拟组件1∨|电阻1∨|"},
        {"ammeter analysis: multimeter without its current range", 3, 0, {},
         "a|理想电流表1∧|多用表1∧| ; b|理想电流表1∨|多用表1∨|", 0, {},
         "a|理想电流表1∧|多用表1∧| ; b|理想电流表1∨|多用表1∨|"},
        {"ammeter analysis: multimeter on a current range", 3, 1, {},
         "a|理想电流表1∧|多用表1∧| ; b|理想电流表1∨|多用表1∨|", 1,
         {{"拟组件1", "多用表1∧|理想电流表1∧|", 0, 0, 0, "|"}}, "a|拟组件1∧| ; b|拟组件1∨|"},
        {"layout: two resistors", 4, 0, layout,
         "拟电源1∧|电阻1∧|电阻2∧| ; 拟电源1∨|电阻1∨|电阻2∨|", 1,
         {{"拟组件2", "电阻2∧|电阻1∧|", 0, 2.0f, 2.0f, "|"}},
         "拟电源1∧|拟组件2∧| ; 拟电源1∨|拟组件2∨|"},
        {"layout: three resistors", 4, 0, layout,
         "拟电源1∧|电阻1∧|电阻2∧|电阻3∧| ; 拟电源1∨|电阻1∨|电阻2∨|电阻3∨|", 1,
         {{"拟组件2", "电阻3∧|电阻2∧|电阻1∧|", 0, 2.5f, 3.0f, "|"}},
         "拟电源1∧|拟组件2∧| ; 拟电源1∨|拟组件2∨|"},
        {"layout: wide composite first", 4, 0, layoutWithBlock,
         "拟电源1∧|拟组件2∧|电阻1∧| ; 拟电源1∨|拟组件2∨|电阻1∨|", 1,
         {{"拟组件3", "电阻1∧|拟组件2∧|", 0, 3.0f, 2.0f, "|"}},
         "拟电源1∧|拟组件3∧| ; 拟电源1∨|拟组件3∨|"},
        {"layout: wide composite second", 4, 0, layoutWithBlock,
         "拟电源1∧|电阻1∧|拟组件2∧| ; 拟电源1∨|拟组件2∨|电阻1∨|", 1,
         {{"拟组件3", "拟组件2∧|电阻1∧|", 0, 2.5f, 2.0f, "|"}},
         "拟电源1∧|拟组件3∧| ; 拟电源1∨|拟组件3∨|"},
        {"layout: three-terminal tokens never join", 4, 0, layout,
         "变阻器1○|变阻器2○|x| ; 变阻器1●|变阻器2●|y|", 0, {},
         "变阻器1○|变阻器2○|x| ; 变阻器1●|变阻器2●|y|"},
        {"empty list", 1, 0, {}, "", 0, {}, ""},
    });
}

// The rheostat is 50 ohms and its state is the slider. The expectations put its left side at 50 ×
// slider / 80 (25 at 40, 12.5 at 20, 0 at 0) and its right side at the rest (25 at 40, 37.5 at 20,
// 50 at 0), each added to 电阻1's 100.
TEST(EquivalentResistance, DescriptionsOfEachKind) {
    pass_table::placeHundredOhmResistors(2);
    ComponentRecord rheostat;
    rheostat.name = "变阻器1";
    rheostat.kind = "变阻器";
    rheostat.resistance = 50.0;
    rheostat.state = 40;
    gComponents.push_back(rheostat);
    // A composite member counts by its stored resistance: 拟组件1's 100 in parallel with 电阻1's 100
    // gives 50.
    const VirtualComponentList list = {sized("拟组件1", 0, 0, 100.0)};
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        const char* description;
        int slider;
        double expected;
    };
    // The unknown 电阻9 adds nothing in series or in parallel. A description without its closing
    // mark, one that mixes "-" and "|", and one using another separator all give -1.
    const Case cases[] = {
        {"电阻1∧-电阻2∨", 40, 200.0},
        {"电阻2∨|电阻1∧|", 40, 50.0},
        {"电阻1∧|", 40, 100.0},
        {"变阻器1左∧-电阻1∧", 40, 125.0},
        {"变阻器1右∨-电阻1∧", 40, 125.0},
        {"变阻器1左∨-电阻1∧", 20, 112.5},
        {"变阻器1右∧-电阻1∧", 20, 137.5},
        {"变阻器1右∧-电阻1∧", 0, 150.0},
        {"变阻器1左∧-电阻1∧", 0, 100.0},
        {"拟组件1∧|电阻1∨|", 40, 50.0},
        {"电阻1∧-电阻9∧", 40, 100.0},
        {"电阻1∧|电阻9∧|", 40, 100.0},
        {"电阻1∧", 40, -1.0},
        {"拟组件1∧-电阻1∨|", 40, -1.0},
        {"电阻1∧#电阻2∧", 40, -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        // back() is the rheostat pushed above, so each case sets only its slider.
        gComponents.back().state = c.slider;
        EXPECT_DOUBLE_EQ(equivalentResistance(list, c.description), c.expected);
    }
    // A parallel group of unknown parts must not come out as 1/0.
    EXPECT_NE(equivalentResistance(list, "电阻8∧|电阻9∧|"), infinity);
}

// A part without resistance conducts like a closed switch: it shorts what it
// is in parallel with, and a group of such parts is a plain connection.
TEST(EquivalentResistance, PartWithoutResistanceShortsItsParallelGroup) {
    // Zero, 5e-8, -3 and NaN all count as no resistance. With 100 in parallel each group gives
    // exactly 0, and in series 5e-8 adds exactly nothing, so the sum compares equal to 100.0.
    pass_table::placeParts({{"电阻1", 100.0}, {"电阻2", 0.0}, {"电阻3", 5e-8}, {"电阻4", -3.0},
                            {"电阻5", std::numeric_limits<double>::quiet_NaN()}});
    const VirtualComponentList none;
    EXPECT_EQ(equivalentResistance(none, "电阻2∧|电阻1∧|"), 0.0);
    EXPECT_EQ(equivalentResistance(none, "电阻1∧|电阻3∨|"), 0.0);
    EXPECT_EQ(equivalentResistance(none, "电阻1∧|电阻4∨|"), 0.0);
    EXPECT_EQ(equivalentResistance(none, "电阻1∧|电阻5∨|"), 0.0);
    EXPECT_EQ(equivalentResistance(none, "电阻2∧|电阻3∧|"), 0.0);
    // In series such a part adds nothing.
    EXPECT_EQ(equivalentResistance(none, "电阻2∧-电阻1∧-电阻3∨"), 100.0);
    // A group that holds no known part at all is open, never infinite.
    EXPECT_EQ(equivalentResistance(none, "电阻8∧|电阻9∧|"), kNoValue);

    // Through the pass: the group made with a shorting member has no resistance.
    NodeList nodes = nodesOf("电源1∧|电阻1∧|电阻2∧| ; 电源1∨|电阻1∨|电阻2∨|");
    VirtualComponentList list;
    int count = 0;
    // In the pass, the composite's stored resistance must be exactly 0, not a tiny or infinite
    // value.
    ASSERT_EQ(reduceParallel(nodes, kModeSource, 0, list, count), 1);
    EXPECT_EQ(list.at(0).resistance, 0.0);
}

}  // namespace
}  // namespace quendral
