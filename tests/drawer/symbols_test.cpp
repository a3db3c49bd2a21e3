// Symbols of the real components and the side toggle.
#include <gmock/gmock.h>

#include "app/state/bench_state.h"
#include "diagram/kinds.h"
#include "tests/drawer/drawer_testing.h"

namespace quendral::drawertest {
namespace {

using testing::ElementsAreArray;

// Builds a bench record with only the name, kind and state set; every other field keeps its
// default, which the symbol drawer must tolerate.
ComponentRecord component(const std::string& name, const std::string& kind, int32_t state) {
    ComponentRecord record;
    record.name = name;
    record.kind = kind;
    record.state = state;
    return record;
}

// Every symbol drawing starts by setting a black pen, black text and a 9-point Arial font, so each
// case lists only the calls after these three.
const std::vector<std::string> kStart = {"penColour 0", "textColour 0", "font Arial 9"};

// One symbol check: elem is a terminal name with its mark, sliderDown is passed straight to
// drawComponentSymbol, and an empty expected list means nothing beyond the three start calls is
// drawn.
struct SymbolCase {
    std::string label;  // what the case shows
    std::string elem;
    int32_t sliderDown;
    std::vector<std::string> expected;  // after the colours and font
};

// The fixture's canvas_ records drawing calls: forget() empties the record and calls() returns
// what was recorded since.
class Symbols : public DrawerTest {};

// Each symbol is drawn centred on (100, 100), so its leads reach from x = 85 to 115. Most labels
// sit at (85, 76), 15 pixels left of and 24 above the centre. Meters and the motor put theirs at x
// = 80, switches at 87, and a three-terminal rheostat with its slider above at 54.
TEST_F(Symbols, DrawnAtTheCentreWithTheirLabels) {
    // The state of a source picks its symbol, as the cases show: 1 gives one cell, 2 two, 3 three
    // and 4 four, while 7 draws only the label. A switch in state 1 is drawn closed and in state 0
    // open, and a multimeter in state 4 shows Ω.
    gComponents = {component("电源1", "电源", 1), component("开关1", "开关", 1),
                   component("开关2", "开关", 0), component("电源2", "电源", 3),
                   component("多用表1", "多用表", 4), component("电源3", "电源", 7),
                   component("电源4", "电源", 4), component("电源5", "电源", 2)};
    // The multimeter index counts from 1: 5 names the fifth record, 多用表1.
    gMultimeterIndex = 5;
    // The connection code of each rheostat picks its drawing: 0 gives three terminals, 1 all
    // terminals joined, 2 the slider joined to an end, 3 the ends joined, 4 a free slider, 5 the
    // slider and one end, and 6 the slider alone. Code 9 draws nothing, and 变阻器5, which has no
    // entry, is drawn with three terminals.
    gRheostatConnections = {{"变阻器1", 3}, {"变阻器2", 0}, {"变阻器3", 6}, {"变阻器4", 9},
                            {"变阻器6", 1}, {"变阻器7", 2}, {"变阻器8", 4}, {"变阻器9", 5},
                            {"变阻器11", 3}};
    // A name with no bench record still draws: the source 电源9 gets one cell, the switch 开关9 is
    // open and the rheostat 变阻器5 has three terminals. A virtual component, rheostat code 9, or a
    // three-terminal rheostat with sliderDown 2 records only the start calls.
    const std::vector<SymbolCase> cases = {
        {"lamp", "电灯1∧", 0,
         {"penWidth 0", "text 85 76 电灯1", "line 85 100 92 100", "line 108 100 115 100",
          "ellipse 92 92 108 108", "line 96 103 104 95", "line 96 96 104 104"}},
        {"resistor", "电阻2∧", 0,
         {"penWidth 0", "text 85 76 电阻2", "line 85 100 92 100", "line 108 100 115 100",
          "rectangle 90 96 110 105"}},
        {"resistance box", "电阻箱1∧", 0,
         {"penWidth 0", "text 85 76 电阻箱1", "line 85 100 92 100", "line 108 100 115 100",
          "rectangle 90 96 110 105", "line 92 108 109 91", "line 106 92 109 92",
          "line 108 94 108 91"}},
        {"one cell mirrored", "电源1∨", 0,
         {"penWidth 0", "text 85 76 电源1", "line 85 100 96 100", "line 104 100 115 100",
          "line 104 89 104 111", "penWidth 3", "line 98 95 98 105"}},
        {"three cells", "电源2∧", 0,
         {"penWidth 0", "text 85 76 电源2", "line 85 90 85 111", "line 97 90 97 111",
          "line 109 90 109 111", "penWidth 3", "line 91 95 91 105", "line 103 95 103 105",
          "line 115 95 115 105"}},
        {"source in an unknown state", "电源3∧", 0, {"penWidth 0", "text 85 76 电源3"}},
        {"source without a record: one cell", "电源9∧", 0,
         {"penWidth 0", "text 85 76 电源9", "line 85 100 96 100", "line 104 100 115 100",
          "line 96 90 96 111", "penWidth 3", "line 102 95 102 105"}},
        {"closed switch", "开关1∧", 0,
         {"penWidth 0", "text 87 76 开关1", "line 85 100 92 100", "ellipse 90 97 96 103",
          "line 109 100 115 100", "ellipse 104 97 110 103", "penWidth 3", "line 95 98 108 94",
          "penWidth 0"}},
        {"open switch", "开关2∨", 0,
         {"penWidth 0", "text 87 76 开关2", "line 85 100 92 100", "ellipse 90 97 96 103",
          "line 109 100 115 100", "ellipse 104 97 110 103", "penWidth 3", "line 95 97 105 90",
          "penWidth 0"}},
        {"rheostat, ends joined", "变阻器1∧", 0,
         {"penWidth 0", "text 85 76 变阻器1", "line 104 100 115 100", "line 104 100 107 97",
          "line 104 100 107 103", "rectangle 96 93 104 107", "line 100 90 100 93",
          "line 100 110 100 106", "line 100 90 85 90", "line 100 110 85 110",
          "line 85 90 85 111"}},
        {"rheostat, three terminals, slider above", "变阻器2○", 0,
         {"penWidth 0", "text 54 76 变阻器2", "line 85 100 92 100", "line 108 100 115 100",
          "rectangle 90 96 110 105", "line 100 90 100 96", "line 98 93 100 95",
          "line 102 93 100 95"}},
        {"rheostat, three terminals, slider below", "变阻器2●", 1,
         {"penWidth 0", "text 85 76 变阻器2", "line 85 100 92 100", "line 108 100 115 100",
          "rectangle 90 96 110 105", "line 100 110 100 104", "line 98 107 100 105",
          "line 102 107 100 105"}},
        {"rheostat, three terminals, no slider position", "变阻器2○", 2, {}},
        {"rheostat, slider alone, mirrored", "变阻器3∨", 0,
         {"penWidth 0", "text 85 76 变阻器3", "line 85 100 92 100", "rectangle 90 96 110 105",
          "line 100 90 100 96", "line 98 93 100 95", "line 102 93 100 95",
          "line 100 90 115 90", "line 115 90 115 101"}},
        {"rheostat, unknown code", "变阻器4∧", 0, {}},
        {"ideal galvanometer", "理想电流计1∨", 0,
         {"penWidth 0", "text 80 76 电流计1", "line 83 95 88 95", "line 113 95 117 95",
          "line 115 93 115 98", "line 85 100 92 100", "line 108 100 115 100",
          "ellipse 92 92 108 108", "font Arial 10", "text 95 92 G"}},
        {"voltmeter", "电压表1∧", 0,
         {"penWidth 0", "text 80 76 电压表1", "line 83 95 87 95", "line 85 93 85 98",
          "line 113 95 118 95", "line 85 100 92 100", "line 108 100 115 100",
          "ellipse 92 92 108 108", "line 95 96 100 105", "line 100 105 104 95"}},
        {"multimeter on a resistance range", "多用表1∧", 0,
         {"penWidth 0", "text 80 76 多用表1", "line 83 95 87 95", "line 85 93 85 98",
          "line 113 95 118 95", "line 85 100 92 100", "line 108 100 115 100",
          "ellipse 92 92 108 108", "font Arial 10", "text 95 92 Ω"}},
        {"virtual component", "拟组件3∧", 0, {}},
        {"two cells", "电源5∧", 0,
         {"penWidth 0", "text 85 76 电源5", "line 85 100 90 100", "line 110 100 115 100",
          "line 90 90 90 111", "line 102 90 102 111", "penWidth 3", "line 96 95 96 105",
          "line 108 95 108 105"}},
        {"four cells", "电源4∧", 0,
         {"penWidth 0", "text 85 76 电源4", "line 85 90 85 111", "line 93 90 93 111",
          "line 101 90 101 111", "line 109 90 109 111", "penWidth 2", "line 90 95 90 105",
          "line 98 95 98 105", "line 106 95 106 105", "line 114 95 114 105"}},
        {"switch without a record: open", "开关9∧", 0,
         {"penWidth 0", "text 87 76 开关9", "line 85 100 92 100", "ellipse 90 97 96 103",
          "line 109 100 115 100", "ellipse 104 97 110 103", "penWidth 3", "line 95 97 105 90",
          "penWidth 0"}},
        {"rheostat without a record: three terminals", "变阻器5∧", 0,
         {"penWidth 0", "text 54 76 变阻器5", "line 85 100 92 100", "line 108 100 115 100",
          "rectangle 90 96 110 105", "line 100 90 100 96", "line 98 93 100 95",
          "line 102 93 100 95"}},
        {"rheostat, all terminals joined", "变阻器6∧", 0,
         {"penWidth 0", "text 85 76 变阻器6", "line 85 100 92 100", "line 108 100 115 100",
          "rectangle 90 96 110 105", "line 100 90 100 96", "line 98 93 100 95",
          "line 102 93 100 95", "line 85 90 115 90", "line 85 90 85 100",
          "line 115 90 115 100"}},
        {"rheostat, slider joined to an end", "变阻器7∧", 0,
         {"penWidth 0", "text 85 76 变阻器7", "line 85 100 92 100", "line 108 100 115 100",
          "rectangle 90 96 110 105", "line 100 90 100 96", "line 98 93 100 95",
          "line 102 93 100 95", "line 100 90 85 90", "line 85 90 85 100"}},
        {"rheostat, slider joined to an end, another mark", "变阻器7○", 0,
         {"penWidth 0", "text 85 76 变阻器7"}},
        {"rheostat, slider free", "变阻器8∨", 0,
         {"penWidth 0", "text 85 76 变阻器8", "line 85 100 92 100", "line 108 100 115 100",
          "rectangle 90 96 110 105", "line 100 90 100 96", "line 98 93 100 95",
          "line 102 93 100 95"}},
        {"rheostat, slider and one end", "变阻器9∧", 0,
         {"penWidth 0", "text 85 76 变阻器9", "line 108 100 115 100", "rectangle 90 96 110 105",
          "line 100 90 100 96", "line 98 93 100 95", "line 102 93 100 95",
          "line 100 90 85 90", "line 85 90 85 101"}},
        {"rheostat, ends joined, mirrored", "变阻器11∨", 0,
         {"penWidth 0", "text 85 76 变阻器11", "line 85 100 96 100", "line 95 100 92 97",
          "line 95 100 92 103", "rectangle 96 93 104 107", "line 100 90 100 93",
          "line 100 110 100 106", "line 100 90 115 90", "line 100 110 115 110",
          "line 115 90 115 111"}},
        {"motor, mirrored", "电动机1∨", 0,
         {"penWidth 0", "text 80 76 电动机1", "line 83 95 88 95", "line 113 95 117 95",
          "line 115 93 115 98", "line 85 100 91 100", "line 91 105 91 94", "line 92 105 92 94",
          "line 93 97 93 94", "line 93 103 93 106", "line 94 95 93 94", "line 94 105 93 106",
          "line 109 100 115 100", "line 109 105 109 94", "line 108 105 108 94",
          "line 107 97 107 94", "line 107 103 107 106", "line 106 95 107 94",
          "line 106 105 107 106", "ellipse 93 93 108 108", "line 97 97 97 104",
          "line 103 97 103 104", "line 97 97 101 101", "line 103 97 99 101"}},
        {"ideal ammeter", "理想电流表2∧", 0,
         {"penWidth 0", "text 80 76 电流表2", "line 83 95 87 95", "line 85 93 85 98",
          "line 113 95 118 95", "line 85 100 92 100", "line 108 100 115 100",
          "ellipse 92 92 108 108", "line 95 104 100 94", "line 100 95 104 104",
          "line 98 101 102 101"}},
    };
    // Forgetting before each draw keeps one case's calls from leaking into the next comparison.
    for (const SymbolCase& c : cases) {
        canvas_->forget();
        drawComponentSymbol(c.elem, 100, 100, c.sliderDown);
        // The expected list is the three start calls followed by the case's own calls, matched
        // exactly and in order.
        std::vector<std::string> expected = kStart;
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_THAT(calls(), ElementsAreArray(expected)) << c.label;
    }
}

// The multimeter's selector, held in its state, picks the letter. Selector 1 and 21 leave the ring
// alone, 4 adds Ω, 12 ends with the stroke that also closes the voltmeter's V, and 20 ends with
// the crossbar of the ammeter's A.
TEST_F(Symbols, MultimeterLetterFollowsTheSelector) {
    gComponents = {component("多用表1", "多用表", 1)};
    gMultimeterIndex = 1;
    struct Case {
        int32_t selector;
        std::string last;
    };
    for (const Case& c : {Case{1, "ellipse 92 92 108 108"}, Case{4, "text 95 92 Ω"},
                          Case{12, "line 100 105 104 95"}, Case{20, "line 98 101 102 101"},
                          Case{21, "ellipse 92 92 108 108"}}) {
        // The record is changed in place, so gMultimeterIndex = 1 keeps naming it on every pass.
        gComponents[0].state = c.selector;
        canvas_->forget();
        drawComponentSymbol("多用表1∧", 100, 100, 0);
        EXPECT_EQ(calls().back(), c.last) << c.selector;
    }
    // An index that names no component draws the ring alone.
    gMultimeterIndex = 7;
    canvas_->forget();
    drawComponentSymbol("多用表1∧", 100, 100, 0);
    EXPECT_EQ(calls().back(), "ellipse 92 92 108 108");
}

// The mirrored two-cell battery is the unmirrored one reflected about x = 100 (x becomes 200 − x).
// The thin plates at 90 and 102 move to 110 and 98, and the thick ones at 96 and 108 move to 104
// and 92.
TEST_F(Symbols, MirroredBatteryMeetsItsLeads) {
    gComponents = {component("电源1", "电源", 2)};
    drawComponentSymbol("电源1∨", 100, 100, 0);
    const std::vector<std::string> expected = {
        "penColour 0",          "textColour 0",         "font Arial 9",
        "penWidth 0",           "text 85 76 电源1",      "line 115 100 110 100",
        "line 90 100 85 100",   "line 110 90 110 111",  "line 98 90 98 111",
        "penWidth 3",           "line 104 95 104 105",  "line 92 95 92 105"};
    EXPECT_THAT(calls(), ElementsAreArray(expected));
}

// Every kind in every state and orientation draws without fault and leaves
// the pen black and thin (a source leaves it 3 or 2 wide).
TEST_F(Symbols, EveryKindDrawsInEveryState) {
    // Every record's kind is set to its own name, and the list ends with a virtual component and
    // an empty name.
    const std::vector<std::string> names = {"电源1",  "开关1",      "电灯1",      "电阻1",
                                            "电阻箱1", "变阻器1",    "电动机1",    "电流计1",
                                            "理想电流计1", "电流表1", "理想电流表1", "电压表1",
                                            "理想电压表1", "多用表1", "拟组件2",    ""};
    // "x" and the empty mark are not among the marks used in the cases above.
    const std::vector<std::string> marks = {"∧", "∨", "○", "◎", "●", "x", ""};
    // States from -1 to 21 cover every multimeter selector checked above, plus a negative state.
    for (int32_t state = -1; state <= 21; ++state) {
        gComponents.clear();
        for (const std::string& name : names) gComponents.push_back(component(name, name, state));
        // 14 is the 1-based position of 多用表1 in names. For negative states, 99 names no record.
        gMultimeterIndex = state < 0 ? 99 : 14;
        // Because C++ remainders keep the sign, state -1 gives connection code -1. The other
        // states cycle through codes 0 to 7.
        gRheostatConnections = {{"变阻器1", state % 8}};
        for (const std::string& name : names) {
            for (const std::string& mark : marks) {
                for (int32_t sliderDown = 0; sliderDown <= 2; ++sliderDown) {
                    canvas_->forget();
                    drawComponentSymbol(name + mark, 200, 200, sliderDown);
                    // Even an empty drawing records the three start calls.
                    ASSERT_GE(calls().size(), 3u);
                    EXPECT_EQ(canvas_->penColour(), 0);
                    const int width = canvas_->penWidth();
                    // Only a source may leave the pen wide: 3 after drawing its cells, or 2 in the
                    // four-cell case.
                    EXPECT_TRUE(width == 0 || (name == "电源1" && (width == 2 || width == 3)))
                        << name << mark << " state " << state;
                }
            }
        }
    }
}

// Only the two exact side words swap; any other text, a combined one included, gives an empty
// string.
TEST(ToggleSide, SwapsTheTwoSidesOnly) {
    EXPECT_EQ(toggleSide("左"), "右");
    EXPECT_EQ(toggleSide("右"), "左");
    EXPECT_EQ(toggleSide(""), "");
    EXPECT_EQ(toggleSide("左+右"), "");
}

TEST(DiagramKinds, OrderAndCodePoints) {
    // The kinds are distinct and every template number finds its kind.
    for (std::size_t i = 0; i < kDiagramKindCount; ++i) {
        // The round trip proves the kinds are distinct, since a duplicate would make the lookup
        // return another index for it.
        EXPECT_EQ(diagramKindNumber(kDiagramKinds[i]), static_cast<int>(i)) << kDiagramKinds[i];
    }
    // Look-alikes kept apart by code point (UTF-8 bytes).
    EXPECT_EQ(kDiagramKinds[31], "\u03BF");   // Greek omicron
    EXPECT_EQ(kDiagramKinds[48], "\u043E");   // Cyrillic o
    EXPECT_EQ(kDiagramKinds[28], "\u03C1");   // Greek rho
    EXPECT_EQ(kDiagramKinds[50], "\u0440");   // Cyrillic er
    EXPECT_EQ(kDiagramKinds[25], "\u03C4");   // Greek tau
    EXPECT_EQ(kDiagramKinds[52], "\u0442");   // Cyrillic te
    EXPECT_EQ(kDiagramKinds[29], "\u03BA");   // Greek kappa
    EXPECT_EQ(kDiagramKinds[44], "\u043A");   // Cyrillic ka
    EXPECT_EQ(kDiagramKinds[32], "\u03C5");   // Greek upsilon
    EXPECT_EQ(kDiagramKinds[53], "\u0443");   // Cyrillic u
    // The named start indices are checked against the kinds they must point at, so moving an entry
    // breaks this test.
    EXPECT_EQ(kDiagramKinds[kFirstPairKind], "\u03B8");
    EXPECT_EQ(kDiagramKinds[kFirstAcrossKind], "\u253E");
    EXPECT_EQ(kDiagramKinds[kTripleJoinKind], "\u3013");
    EXPECT_EQ(kDiagramKinds[kFirstParallelThreeKind], "\u2261");
    EXPECT_EQ(kDiagramKinds[kFirstHangingKind], "$");
    EXPECT_EQ(kDiagramKinds[kFirstBasicKind], "-");
    EXPECT_EQ(kDiagramKinds[167], "\\");
    EXPECT_EQ(kDiagramKinds[180], "*");
    // Text that is not a kind gives -1.
    EXPECT_EQ(diagramKindNumber("x"), -1);
}

}  // namespace
}  // namespace quendral::drawertest
