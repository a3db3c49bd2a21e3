// Double clicks with the select tool: what each one changes on the bench, and
// the clicks that must change nothing.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "app/state/bench_state.h"
#include "editing/double_click.h"
#include "platform/recording_canvas.h"
#include "platform/window.h"
#include "tests/support/testkit.h"
#include "views/bench_events.h"
#include "views/meter_window.h"
#include "views/property_panel.h"

// The case table leaves trailing fields at their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace quendral {
namespace {

// Splits the bench description into lines. The cases refer to these lines by index, components
// first, then wires.
std::vector<std::string> benchLines() {
    std::vector<std::string> lines;
    std::istringstream in(testkit::describeBench());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A reference dynamic_cast throws std::bad_cast when the canvas is not a RecordingCanvas, so a
// wrong canvas fails the test instead of being misread.
RecordingCanvas& recorded(const CanvasHandle& canvas) {
    return dynamic_cast<RecordingCanvas&>(*canvas);
}

// One double click: the bench text to load, the click point, and what must change afterwards.
struct ClickCase {
    std::string title;
    std::string bench;
    int x;
    int y;
    // Changes expected in the lines of describeBench: {line index, words that
    // the line must then hold}. Every other line stays as it was.
    std::vector<std::pair<int, std::vector<std::string>>> changed;
    // Checked on every case, so a case that selects nothing expects the value to stay 0 after
    // loading.
    int selected = 0;            // gSelectedComponent afterwards (0: untouched)
    std::string kindTitle;       // property panel title afterwards
    bool recomputes = false;     // the solver ran (and redrew the bench)
    // Compared only when non-empty, and only for a swap that does not run the solver.
    std::vector<std::string> componentCanvas;  // exact calls on "元件画板" when not recomputing
    // Runs after loading and before the snapshot, to set up a state that must block the click.
    std::function<void()> before;
    std::string hint;            // the hint line afterwards when the solver ran ("": not checked)
};

// A swap's component-canvas calls end with the composing copy from the wire canvas, and the
// display canvas then gets the single show copy. Both copies cover the whole 534 × 432 area.
constexpr const char* kComposeAnd = "copy 导线画板 0 0 534 432 0 0 5";
constexpr const char* kShowCopy = "copy 元件画板 0 0 534 432 0 0 1";

// The hits and misses give the boxes. A switch at (100, 100) is hit at (253, 180) but not at (254,
// 180) or (253, 181), so it spans x 100..253 and y 100..180 inclusive. A three-cell pack at (0, 0)
// is hit at x = 216 but not at 217. The dual-range ammeter at (40, 30) is hit at (217, 195), i.e.
// 40 + 177 and 30 + 165.
std::vector<ClickCase> clickCases() {
    const std::string switchAt100 = "component 开关1 开关 x=100 y=100\n";
    return {
        {"switch closes at its top left corner", switchAt100, 100, 100,
         {{0, {"state=1"}}}, 1, "开关", true},
        {"switch opens at its bottom right corner",
         "component 开关1 开关 state=1 x=100 y=100\n", 253, 180, {{0, {"state=0"}}}, 1, "开关",
         true},
        {"a switch in any other state opens", "component 开关1 开关 state=2 x=100 y=100\n", 150,
         150, {{0, {"state=0"}}}, 1, "开关", true},
        {"one pixel right of the switch", switchAt100, 254, 180, {}},
        {"one pixel below the switch", switchAt100, 253, 181, {}},
        {"empty bench", "", 10, 10, {}},
        {"another tool", switchAt100, 120, 120, {}, 0, "", false, {},
         [] { gCurrentTool = "电灯"; }},
        {"wire in progress", switchAt100, 120, 120, {}, 0, "", false, {},
         [] { gWireInProgress = 1; }},
        {"select radio not checked", switchAt100, 120, 120, {}, 0, "", false, {},
         [] { gSelectToolRadio.setChecked(false); }},
        {"burnt lamp repaired", "component 电灯1 电灯 state=4 x=0 y=0 ratedVoltage=6\n", 153,
         113, {{0, {"state=0"}}}, 1, "电灯", true},
        {"a repaired lamp that is still over-driven burns again",
         "component 电源1 电源 x=300 y=300 emf=10\n"
         "component 电灯1 电灯 state=4 x=0 y=0 ratedVoltage=6 resistance=10\n"
         "wire 电源1∧ 电灯1∧ path=1|1┇\nwire 电灯1∨ 电源1∨ path=1|1┇\n",
         5, 5, {{1, {"state=4"}}}, 2, "电灯", true, {}, {}, " 提示：电源没有形成回路。"},
        {"a repaired lamp within its rating lights",
         "component 电源1 电源 x=300 y=300 emf=6\n"
         "component 电灯1 电灯 state=4 x=0 y=0 ratedVoltage=6 resistance=10\n"
         "wire 电源1∧ 电灯1∧ path=1|1┇\nwire 电灯1∨ 电源1∨ path=1|1┇\n",
         5, 5, {{1, {"state=3"}}}, 2, "电灯", true, {}, {}, " 提示：电路畅通。"},
        {"burnt lamp kept while lamps show the moment before damage",
         "set lampDamageMode=1\ncomponent 电灯1 电灯 state=4 x=0 y=0\n", 10, 10, {}},
        {"unburnt lamp over a later switch: the switch toggles",
         "component 电灯1 电灯 state=0 x=0 y=0\ncomponent 开关1 开关 x=0 y=0\n", 20, 20,
         {{1, {"state=1"}}}, 2, "开关", true},
        {"two switches overlap: the earlier one toggles",
         "component 开关1 开关 x=0 y=0\ncomponent 开关2 开关 x=10 y=10\n", 20, 20,
         {{0, {"state=1"}}}, 1, "开关", true},
        {"general ammeter becomes an ideal dual-range ammeter",
         "component 电流表2 单流表 state=3 x=40 y=30 resistance=0.5 ratedCurrent=0.6 "
         "ratedVoltage=7 valuesHidden=1 current=0.25 inCircuit=1\n",
         217, 195,
         {{0,
           {"理想电流表2 双流表", "state=0", "resistance=0 ", "ratedCurrent=3 ", "ratedVoltage=7 ",
            "valuesHidden=0", "current=0.25 ", "inCircuit=1"}}},
         1, "双量程电流表", false,
         // The new face prints both of its scales, no range being chosen yet.
         {"picture picture20 40 30 177 165", "font DejaVu Sans 7", "textColour 2235934",
          "text 50 97 0", "text 97 67 1", "text 153 67 2", "text 201 97 3", "text 78 123 0",
          "text 103 104 0.2", "text 139 104 0.4", "text 168 123 0.6", "penType 0", "penWidth 2",
          "penColour 255", "line 137 178 53 104", kComposeAnd}},
        {"dual-range ammeter becomes a general one with range 1 A",
         "component 理想电流表1 双流表 x=0 y=0 ratedCurrent=3\n", 5, 5,
         {{0, {"理想电流表1 单流表", "ratedCurrent=1 "}}}, 1, "通用电流表"},
        {"general voltmeter becomes a dual-range voltmeter and shows its values",
         "component 电压表1 单压表 x=0 y=0 ratedVoltage=3 resistance=1000 valuesHidden=1\n", 5,
         5, {{0, {"理想电压表1 双压表", "ratedVoltage=15 ", "resistance=0 ", "valuesHidden=0"}}},
         1, "双量程电压表"},
        {"dual-range voltmeter with hidden values stays hidden",
         "component 电压表1 双压表 x=0 y=0 ratedVoltage=15 valuesHidden=1\n", 5, 5,
         {{0, {"理想电压表1 单压表", "ratedVoltage=10 ", "valuesHidden=1"}}}, 1, "通用电压表"},
        {"a probe on a meter's terminal keeps the meter",
         "component 电流表1 单流表 x=0 y=0\ncomponent 多用表1 多用表 x=300 y=0 state=12\n"
         "wire 多用表1∧ 电流表1∧\n",
         5, 5, {}},
        {"a half wire on a voltmeter keeps it",
         "component 电压表1 单压表 x=0 y=0\nhalfwire 电压表1∨ path=1|1┇\n", 5, 5, {}},
        {"a wired dual-range ammeter over a later switch: the switch toggles",
         "component 理想电流表1 双流表 x=0 y=0\ncomponent 开关1 开关 x=0 y=0\n"
         "component 电灯1 电灯 x=300 y=300\nwire 理想电流表1∧ 电灯1∧ path=1|1┇\n",
         30, 30, {{1, {"state=1"}}}, 2, "开关", true},
        {"supply becomes four cells with 6 V and no internal resistance",
         "component 电源1 电源 x=10 y=10 auxState=1 emf=12 resistance=1.5\n", 85, 120,
         {{0, {"state=4", "auxState=0", "emf=6 ", "resistance=0 "}}}, 1, "干电池", false,
         {"clearRect 10 10 75 110", "picture picture25 10 10 288 34", kComposeAnd}},
        {"three cells become the supply", "component 电源1 电源 state=3 x=0 y=0 emf=4.5\n", 216,
         34, {{0, {"state=0", "emf=6 "}}}, 1, "通用直流电源", false,
         {"clearRect 0 0 216 34", "picture picture1 0 0 75 110", kComposeAnd}},
        {"three cells: one pixel beyond the pack", "component 电源1 电源 state=3 x=0 y=0\n", 217,
         20, {}},
        {"a wired supply stays", "component 电源1 电源 x=0 y=0\nwire 电源1∧ 电源1∨ path=1|1┇\n",
         5, 5, {}},
        {"resistor, rheostat, motor, galvanometer and multimeter have no double click",
         "component 电阻1 电阻 x=0 y=0\ncomponent 变阻器1 变阻器 x=0 y=0\n"
         "component 电动机1 电动机 x=0 y=0\ncomponent 电流计1 单流计 x=0 y=0\n"
         "component 多用表1 多用表 x=0 y=0 state=4\n",
         5, 5, {}},
    };
}

// Runs each click case as its own test.
class DoubleClick : public testing::TestWithParam<ClickCase> {};

TEST_P(DoubleClick, ChangesOnlyWhatTheOperationOwns) {
    const ClickCase& c = GetParam();
    // loadBenchText returns false on success.
    ASSERT_FALSE(testkit::loadBenchText(c.bench)) << c.title;
    // Loads the component pictures, so a swap can paint the new face (the recorded picture calls).
    loadComponentPictures();
    if (c.before) c.before();
    // The markers set here let the checks tell a solver run from a plain swap. gModified must stay
    // 1, a recompute replaces the hint and zeroes the motor timer, and a swap leaves both alone.
    gModified = 1;
    gStatusText = "";
    gHintBox.setText("marker");
    gMotorTimer.setPeriod(100);
    // Snapshots taken after the case's setup, so its own changes are not counted as the click's.
    const std::vector<std::string> before = benchLines();
    const auto counters = gKindCounters;
    const std::string tool = gCurrentTool;

    onMainWindowDisplayCanvasDoubleClick(c.x, c.y, 0);

    std::vector<std::string> after = benchLines();
    // Equal line counts mean no record was added or removed.
    ASSERT_EQ(after.size(), before.size()) << c.title;
    for (std::size_t line = 0; line < after.size(); ++line) {
        const std::vector<std::string>* words = nullptr;
        for (const auto& [index, expected] : c.changed) {
            // If an index appears twice in changed, the later entry is used.
            if (static_cast<std::size_t>(index) == line) words = &expected;
        }
        if (!words) {
            // The solver writes its results afresh; the records' own fields stay.
            auto fields = [&](const std::string& text) {
                // When the solver ran, each line is cut before " current=" so its fresh results
                // are not compared. A line without that field has npos from find, and substr then
                // keeps the whole line.
                return c.recomputes ? text.substr(0, text.find(" current=")) : text;
            };
            EXPECT_EQ(fields(after[line]), fields(before[line])) << c.title;
            continue;
        }
        for (const std::string& word : *words) {
            // Words are matched as substrings, so a trailing space such as in "emf=6 " keeps it
            // from matching "emf=60".
            EXPECT_NE(after[line].find(word), std::string::npos)
                << c.title << ": '" << word << "' missing in " << after[line];
        }
    }
    EXPECT_EQ(gModified, 1) << c.title;
    EXPECT_EQ(gKindCounters, counters) << c.title;
    EXPECT_EQ(gCurrentTool, tool) << c.title;
    EXPECT_EQ(gSelectedComponent, c.selected) << c.title;
    // The panel title is read only when a component was selected.
    if (c.selected != 0) {
        EXPECT_EQ(gPropertyPanel.kindTitle.text(), c.kindTitle) << c.title;
    }
    // A solver run resets the motor timer and rewrites the hint; for the lamp cases it must also
    // print the exact expected hint.
    if (c.recomputes) {
        EXPECT_EQ(gMotorTimer.period(), 0) << c.title;
        EXPECT_NE(gHintBox.text(), "marker") << c.title;
        if (!c.hint.empty()) {
            EXPECT_EQ(gHintBox.text(), c.hint) << c.title;
        }
        return;
    }
    EXPECT_EQ(gMotorTimer.period(), 100) << c.title;
    EXPECT_EQ(gHintBox.text(), "marker") << c.title;
    const auto& display = recorded(gDisplayCanvas).calls();
    // A click that changes nothing must draw nothing on the component or display canvas.
    if (c.changed.empty()) {
        EXPECT_TRUE(recorded(gComponentCanvas).calls().empty()) << c.title;
        EXPECT_TRUE(display.empty()) << c.title;
        return;
    }
    // A swap repaints the component and recomposes, and nothing more.
    EXPECT_EQ(display, std::vector<std::string>{kShowCopy}) << c.title;
    EXPECT_TRUE(recorded(gWireCanvas).calls().empty()) << c.title;
    if (!c.componentCanvas.empty()) {
        EXPECT_EQ(recorded(gComponentCanvas).calls(), c.componentCanvas) << c.title;
    }
}

// Case titles contain spaces and Chinese text, which googletest does not allow in test names, so
// cases are named by index.
INSTANTIATE_TEST_SUITE_P(Cases, DoubleClick, testing::ValuesIn(clickCases()),
                         [](const testing::TestParamInfo<ClickCase>& info) {
                             return "case" + std::to_string(info.index);
                         });

// The source globals track the loaded record. The first swap turns the supply into four cells and
// sets them to 6 V with no internal resistance.
TEST(DoubleClickSource, SwapSetsTheSourceGlobals) {
    ASSERT_FALSE(testkit::loadBenchText("component 电源1 电源 x=0 y=0 emf=12 resistance=1.5\n"));
    EXPECT_EQ(gSourceEmf, 12.0);
    onMainWindowDisplayCanvasDoubleClick(5, 5);
    EXPECT_EQ(gSourceEmf, 6.0);
    EXPECT_EQ(gSourceResistance, 0.0);
    // And back: a supply of 6 V with no internal resistance.
    gComponents[0].emf = 9.0;
    gSourceEmf = 9.0;
    onMainWindowDisplayCanvasDoubleClick(5, 5);
    EXPECT_EQ(gComponents[0].state, 0);
    EXPECT_EQ(gComponents[0].emf, 6.0);
    EXPECT_EQ(gSourceEmf, 6.0);
}

// The window for 理想电流表1 is named without its 理想 prefix. The click at (177, 165) is the far corner
// of the meter at (0, 0).
TEST(DoubleClickMeterWindow, TheShownDualRangeAmmeterClosesItsWindow) {
    destroyAllWindows();
    ASSERT_FALSE(testkit::loadBenchText("component 理想电流表1 双流表 x=0 y=0 ratedCurrent=3\n"));
    openMeterWindow(1);
    ASSERT_EQ(gMeterWindowName, "电流表1");
    onMainWindowDisplayCanvasDoubleClick(177, 165);
    EXPECT_EQ(gComponents[0].kind, "单流表");
    EXPECT_EQ(gComponents[0].ratedCurrent, 1.0);
    EXPECT_EQ(gMeterWindowOpen, 0);
    EXPECT_EQ(gMeterWindowName, "");
    EXPECT_EQ(findWindow("MeterWindow"), nullptr);
    // Back to a dual-range ammeter: the window stays closed.
    onMainWindowDisplayCanvasDoubleClick(177, 165);
    EXPECT_EQ(gComponents[0].kind, "双流表");
    EXPECT_EQ(gComponents[0].ratedCurrent, 3.0);
    EXPECT_EQ(gMeterWindowOpen, 0);
    EXPECT_EQ(findWindow("MeterWindow"), nullptr);
}

// openMeterWindow takes a 1-based position: 2 opens the voltmeter. The clicks at (5, 5) and (205,
// 5) hit the ammeter at x = 0 and the voltmeter at x = 200.
TEST(DoubleClickMeterWindow, ClosesOnlyTheWindowOfTheSwappedMeter) {
    destroyAllWindows();
    ASSERT_FALSE(testkit::loadBenchText(
        "component 理想电流表1 双流表 x=0 y=0 ratedCurrent=3\n"
        "component 理想电压表1 双压表 x=200 y=0 ratedVoltage=15\n"));
    // The window shows the voltmeter: swapping the ammeter leaves it open.
    openMeterWindow(2);
    ASSERT_EQ(gMeterWindowOpen, 1);
    ASSERT_EQ(gMeterWindowName, "电压表1");
    onMainWindowDisplayCanvasDoubleClick(5, 5);
    EXPECT_EQ(gComponents[0].kind, "单流表");
    EXPECT_EQ(gMeterWindowOpen, 1);
    EXPECT_NE(meterWindow(), nullptr);
    // Swapping the voltmeter it shows closes it.
    onMainWindowDisplayCanvasDoubleClick(205, 5);
    EXPECT_EQ(gComponents[1].kind, "单压表");
    EXPECT_EQ(gMeterWindowOpen, 0);
    EXPECT_EQ(gMeterWindowName, "");
    EXPECT_EQ(meterWindow(), nullptr);
    EXPECT_EQ(findWindow("MeterWindow"), nullptr);
    // Turning it back into a dual-range meter does not open the window.
    onMainWindowDisplayCanvasDoubleClick(205, 5);
    EXPECT_EQ(gComponents[1].kind, "双压表");
    EXPECT_EQ(gMeterWindowOpen, 0);
    EXPECT_EQ(findWindow("MeterWindow"), nullptr);
}

}  // namespace
}  // namespace quendral
