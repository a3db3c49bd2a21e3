// The motor animation timer, MeterWindow and the property panel.
#include <gtest/gtest.h>

#include "app/state/bench_state.h"
#include "platform/events.h"
#include "platform/recording_canvas.h"
#include "platform/window.h"
#include "tests/support/testkit.h"
#include "views/bench_events.h"
#include "views/meter_window.h"
#include "views/property_panel.h"
#include "views/render.h"

namespace quendral {
namespace {

// Every canvas in these tests is expected to be a RecordingCanvas. A dynamic_cast to a reference
// throws std::bad_cast otherwise, which fails the test.
RecordingCanvas& recorded(const CanvasHandle& canvas) {
    return dynamic_cast<RecordingCanvas&>(*canvas);
}

// Two motors with their pictures loaded, so that each tick has motor frames to draw.
class MotorTick : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(testkit::loadBenchText("component 电动机1 电动机 x=40 y=50\n"
                                            "component 电动机2 电动机 x=200 y=50\n"));
        loadComponentPictures();
    }
    // Clears the pending-events handler, so a lambda that captured a finished test's locals is
    // never called later.
    void TearDown() override { setPendingEventsHandler({}); }
    // The current frame of each motor animation, in bench order.
    std::vector<int> frames() {
        std::vector<int> found;
        for (const MotorAnimation& motor : gMotorAnimations) found.push_back(motor.frame);
        return found;
    }
};

TEST_F(MotorTick, FramesStepForwardAndBackwardAtEachPeriod) {
    // Motor 0 steps forward on every tick. Motor 1 steps backward on every third tick.
    gMotorAnimations[0].period = 1;
    gMotorAnimations[1].period = 3;
    gMotorAnimations[1].forward = 0;
    std::vector<std::vector<int>> seen;
    for (int tick = 0; tick < 6; ++tick) {
        onMainWindowMotorTimerTick();
        seen.push_back(frames());
    }
    // Frames run 1 to 4 and wrap: forward from 4 goes to 1, and backward from 1 goes to 4. Motor 0
    // goes 2,3,4,1,2,3. Motor 1 steps only on ticks 3 and 6, from 1 to 4 and then from 4 to 3.
    EXPECT_EQ(seen, (std::vector<std::vector<int>>{
                        {2, 1}, {3, 1}, {4, 4}, {1, 4}, {2, 4}, {3, 3}}));
    // Motor 1 has just stepped on the sixth tick, so its tick counter is back at 0.
    EXPECT_EQ(gMotorAnimations[1].tick, 0);
    // Each step draws the new frame; each tick recomposes the bench.
    const auto pictures = recorded(gComponentCanvas).callsNamed("picture");
    // 8 pictures: motor 0 stepped on all 6 ticks and motor 1 on 2 of them. The first is motor 0 at
    // frame 2, and the fourth is motor 1's first step, drawn right after motor 0's third.
    ASSERT_EQ(pictures.size(), 8u);
    EXPECT_EQ(pictures[0], "picture picture14 40 50 110 90");
    EXPECT_EQ(pictures[3], "picture picture16 200 50 110 90");
    // Each tick adds one copy onto the component canvas and one call on the display canvas, 6 of
    // each.
    EXPECT_EQ(recorded(gComponentCanvas).callsNamed("copy").size(), 6u);
    EXPECT_EQ(recorded(gDisplayCanvas).calls().size(), 6u);
}

TEST_F(MotorTick, StoppedMotorsStayAndABusyRecomputeBlocksTheTick) {
    gMotorAnimations[0].period = 0;
    gMotorAnimations[1].period = 1;
    // While gRecomputeBusy is set the tick does nothing at all. It handles no pending events,
    // advances no counter and draws nothing.
    gRecomputeBusy = 1;
    bool pendingHandled = false;
    setPendingEventsHandler([&] { pendingHandled = true; });
    onMainWindowMotorTimerTick();
    EXPECT_FALSE(pendingHandled);
    EXPECT_EQ(frames(), (std::vector<int>{1, 1}));
    EXPECT_EQ(gMotorAnimations[1].tick, 0);
    EXPECT_TRUE(recorded(gComponentCanvas).calls().empty());
    EXPECT_TRUE(recorded(gDisplayCanvas).calls().empty());
    gRecomputeBusy = 0;
    // Once the flag is cleared, pending events are handled. Motor 1, with period 1, steps to frame
    // 2, and motor 0, with period 0, stays at 1.
    onMainWindowMotorTimerTick();
    EXPECT_TRUE(pendingHandled);
    EXPECT_EQ(frames(), (std::vector<int>{1, 2}));
}

TEST_F(MotorTick, PendingEventsCannotReenterTheTick) {
    gMotorAnimations[0].period = 1;
    int nested = 0;
    // The handler re-enters the tick from inside a tick. If that inner call handled pending events
    // again it would recurse without end.
    setPendingEventsHandler([&] {
        ++nested;
        onMainWindowMotorTimerTick();
    });
    onMainWindowMotorTimerTick();
    // The handler ran once and motor 0 moved one frame, so the nested tick did no work.
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(frames(), (std::vector<int>{2, 1}));
    // A later outer tick works normally, so the guard is released when the first tick ends.
    onMainWindowMotorTimerTick();
    EXPECT_EQ(frames(), (std::vector<int>{3, 1}));
}

TEST(MeterWindowTest, ShowsThePlainMeterNotTheIdealOneOfTheSameNumber) {
    destroyAllWindows();
    // The two meters have the same number and differ in name only by the 理想 prefix, and they show
    // different readings. Opening the second one must not find the first.
    ASSERT_FALSE(testkit::loadBenchText(
        "component 理想电流计1 单流计 x=0 y=0 ratedCurrent=0.01 current=0.01 inCircuit=1\n"
        "component 电流计1 单流计 x=300 y=200 ratedCurrent=0.01 resistance=1 current=-0.005 "
        "inCircuit=1\n"));
    loadComponentPictures();
    // The last line drawn on the enlarged dial is taken as the needle. The result is empty if no
    // line was drawn.
    auto needle = [] {
        auto& dial = dynamic_cast<RecordingCanvas&>(*meterWindow()->canvas("表盘画板"));
        const auto lines = dial.callsNamed("line");
        return lines.empty() ? std::string() : lines.back();
    };
    // (10,10) lies inside the first meter's 177 by 165 picture at (0,0). (310,210) lies inside the
    // second meter's picture at (300,200).
    onMainWindowDisplayCanvasRightRelease(10, 10);
    ASSERT_NE(meterWindow(), nullptr);
    const std::string ideal = needle();
    onMainWindowDisplayCanvasRightRelease(310, 210);
    EXPECT_EQ(gMeterWindowName, "电流计1");
    const std::string plain = needle();
    // The readings 0.01 and -0.005 put the needle in different places. An equal line would mean
    // the window still showed the first meter.
    EXPECT_NE(plain, ideal);
    // A redraw keeps the plain meter's needle.
    renderExperiment(0);
    EXPECT_EQ(needle(), plain);
    destroyAllWindows();
}

TEST(MeterWindowTest, RightReleaseOpensTheEnlargedFace) {
    destroyAllWindows();
    ASSERT_FALSE(testkit::loadBenchText(
        "component 电流表1 单流表 x=0 y=0 ratedCurrent=0.6\n"
        "component 理想电流表2 双流表 x=0 y=0 state=2 ratedCurrent=3 current=1.5 inCircuit=1\n"
        "component 电流计1 单流计 x=300 y=200 ratedCurrent=0.01\n"));
    loadComponentPictures();
    // (600,400) is outside every meter's picture, so no window opens.
    onMainWindowDisplayCanvasRightRelease(600, 400);
    EXPECT_EQ(meterWindow(), nullptr);
    // Both meters at (0,0) cover this point. The window opens on the second one, 理想电流表2, and its
    // name and title are shown without the 理想 prefix.
    onMainWindowDisplayCanvasRightRelease(177, 165);
    WindowHandle window = meterWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(gMeterWindowOpen, 1);
    EXPECT_EQ(gMeterWindowName, "电流表2");
    EXPECT_EQ(window->title(), "电流表2");
    // The dial fills the client area inside the window's frame.
    EXPECT_EQ(window->clientWidth(), 354);
    EXPECT_EQ(window->clientHeight(), 330);
    auto& dial = dynamic_cast<RecordingCanvas&>(*window->canvas("表盘画板"));
    EXPECT_EQ(dial.callsNamed("picture"), std::vector<std::string>{"picture dial20 0 0 354 330"});
    // Half of full scale: the needle stands upright, drawn twice as large.
    const auto needle = dial.callsNamed("line");
    ASSERT_EQ(needle.size(), 1u);
    // The needle line starts at x 176 on the doubled face. A reading of 1.5 on the 0 to 3 range is
    // half of full scale.
    EXPECT_EQ(needle[0].substr(0, 9), "line 176 ");
    // The enlarged face prints the scale of the chosen range, twice as large.
    std::vector<std::string> numbers;
    for (const std::string& call : dial.callsNamed("text")) {
        numbers.push_back(call.substr(call.rfind(' ') + 1));
    }
    // state=2 selects the 0 to 3 range of this 双流表. These are the same numbers the render test
    // expects for that range.
    EXPECT_EQ(numbers, (std::vector<std::string>{"0", "1", "2", "3"}));
    EXPECT_EQ(dial.callsNamed("font"), std::vector<std::string>{"font DejaVu Sans 14"});
    // A redraw of the bench moves the enlarged needle with the reading.
    gComponents[1].current = 0.0;
    renderExperiment(0);
    const auto rest = dial.callsNamed("line");
    // The redraw adds to the dial's record instead of clearing it, so the new needle is the second
    // line.
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_NE(rest[1], needle[0]);
    // Another meter turns the same window to itself.
    onMainWindowDisplayCanvasRightRelease(310, 210);
    EXPECT_EQ(meterWindow(), window);
    EXPECT_EQ(gMeterWindowName, "电流计1");
    // Closing it runs its destroy handler.
    dynamic_cast<HeadlessWindow&>(*window).userClose();
    EXPECT_EQ(gMeterWindowOpen, 0);
    EXPECT_EQ(gMeterWindowName, "");
    EXPECT_EQ(meterWindow(), nullptr);
    // Not with another tool.
    gCurrentTool = "电灯";
    // With 电灯 as the current tool, a right release on a meter opens nothing.
    onMainWindowDisplayCanvasRightRelease(310, 210);
    EXPECT_EQ(meterWindow(), nullptr);
}

TEST(PropertyPanelTest, ShowsNameTitleValuesAndHidesThem) {
    ASSERT_FALSE(testkit::loadBenchText(
        "component 电灯1 电灯 ratedVoltage=2.5 resistance=8.3\n"
        "component 电源1 电源 state=2 emf=3 valuesHidden=1\n"));
    // showPropertyPanel takes a 1-based component number. 0 clears both the selection and the
    // panel.
    showPropertyPanel(1);
    EXPECT_EQ(gSelectedComponent, 1);
    EXPECT_EQ(gPropertyPanel.name.text(), "电灯1");
    EXPECT_EQ(gPropertyPanel.kindTitle.text(), "电灯");
    EXPECT_EQ(gPropertyPanel.captions[0].text(), "额定电压(V)");
    EXPECT_EQ(gPropertyPanel.values[0].text(), "2.5");
    EXPECT_EQ(gPropertyPanel.values[1].text(), "8.3");
    EXPECT_TRUE(gPropertyPanel.values[0].enabled());
    // A lamp has two values, so the third caption is blank and the third box is disabled.
    EXPECT_EQ(gPropertyPanel.captions[2].text(), "");
    EXPECT_FALSE(gPropertyPanel.values[2].enabled());
    EXPECT_EQ(gPropertyPanel.description.text(), "用选择工具双击可修复已损坏的电灯。");
    showPropertyPanel(2);
    EXPECT_EQ(gPropertyPanel.kindTitle.text(), "干电池");
    // valuesHidden=1 shows 未知 in place of each value and disables editing.
    EXPECT_EQ(gPropertyPanel.values[0].text(), "未知");
    EXPECT_FALSE(gPropertyPanel.values[0].enabled());
    EXPECT_EQ(gPropertyPanel.values[1].text(), "未知");
    showPropertyPanel(0);
    EXPECT_EQ(gSelectedComponent, 0);
    EXPECT_EQ(gPropertyPanel.name.text(), "");
    EXPECT_EQ(gPropertyPanel.kindTitle.text(), "");
}

}  // namespace
}  // namespace quendral
