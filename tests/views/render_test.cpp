// The bench renderer through the recording canvases: composition, wires,
// meter needles, lamps, labels and the hint line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "app/state/bench_state.h"
#include "platform/recording_canvas.h"
#include "tests/support/testkit.h"
#include "views/bench_events.h"
#include "views/meter_face.h"
#include "views/meter_geometry.h"
#include "views/meter_readings.h"
#include "views/render.h"

namespace quendral {
namespace {

// Every canvas here is expected to be a RecordingCanvas. The reference cast throws std::bad_cast
// otherwise, which fails the test.
RecordingCanvas& recorded(const CanvasHandle& canvas) {
    return dynamic_cast<RecordingCanvas&>(*canvas);
}

// An ASSERT inside a void helper returns only from the helper. A failed load still goes on to load
// pictures, and the calling test carries on.
void loadBench(const std::string& text) {
    ASSERT_FALSE(testkit::loadBenchText(text));
    loadComponentPictures();
}

TEST(Render, ComposesWiresOverComponentsThenShowsTheResult) {
    // A three-point path draws two segments. The wire with no path draws nothing. A one-point
    // half-wire path draws a zero-length line at its point.
    loadBench("component 电阻1 电阻 x=10 y=20\n"
              "wire 电阻1∧ 电阻1∨ path=10|20┇30|20┇30|50┇ colour=255\n"
              "wire 多用表1∧ 电阻1∧\n"
              "halfwire 电阻1∨ path=5|5┇ colour=65280\n");
    renderExperiment(1);
    const auto& wires = recorded(gWireCanvas).calls();
    ASSERT_FALSE(wires.empty());
    EXPECT_EQ(wires.front(), "clear");
    EXPECT_EQ(recorded(gWireCanvas).callsNamed("line"),
              (std::vector<std::string>{"line 10 20 30 20", "line 30 20 30 50", "line 5 5 5 5"}));
    // A pen colour is set only for the wires that draw something, so the pathless wire adds none.
    EXPECT_EQ(recorded(gWireCanvas).callsNamed("penColour"),
              (std::vector<std::string>{"penColour 255", "penColour 65280"}));
    const auto& components = recorded(gComponentCanvas).calls();
    EXPECT_EQ(components.front(), "clear");
    // The wire canvas is copied over the components last, so wires lie on top. The whole 534 by
    // 432 area is copied.
    EXPECT_EQ(components.back(), "copy 导线画板 0 0 534 432 0 0 5");
    EXPECT_EQ(recorded(gComponentCanvas).callsNamed("picture"),
              std::vector<std::string>{"picture picture10 10 20 120 50"});
    // The display canvas gets exactly one call: a copy of the finished component canvas.
    EXPECT_EQ(recorded(gDisplayCanvas).calls(),
              std::vector<std::string>{"copy 元件画板 0 0 534 432 0 0 1"});
}

// drawMeter's needle: rest, mid and full scale, and the galvanometer's centre zero.
TEST(Render, MeterNeedleAtRestMidAndFullScale) {
    loadComponentPictures();
    auto needleFor = [](const std::string& kind, int position) {
        // forget() clears the canvas's record, so each drawMeter call is inspected on its own.
        recorded(gComponentCanvas).forget();
        drawMeter(kind, position, 100, 50);
        auto& canvas = recorded(gComponentCanvas);
        EXPECT_EQ(canvas.penWidth(), 2);
        EXPECT_EQ(canvas.penColour(), 255);
        const auto lines = canvas.callsNamed("line");
        EXPECT_EQ(lines.size(), 1u);
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        EXPECT_EQ(std::sscanf(lines.at(0).c_str(), "line %d %d %d %d", &x1, &y1, &x2, &y2), 4);
        return std::array<int, 4>{x1, y1, x2, y2};
    };
    const auto rest = needleFor("单流表", 0);
    const auto mid = needleFor("单流表", 30);
    const auto full = needleFor("单流表", 60);
    // Needle coordinates are absolute, so the pivot is the meter's x of 100 plus the pivot offset.
    const int pivotX = 100 + kNeedlePivotX;
    // At rest the needle leans left, mid scale it stands upright, at full
    // scale it mirrors the rest position.
    EXPECT_LT(rest[2], pivotX - 60);
    EXPECT_EQ(mid[0], pivotX);
    EXPECT_EQ(mid[2], pivotX);
    EXPECT_LT(mid[3], rest[3]);
    // Full scale mirrors rest about the pivot's vertical: the tip is the same distance on the
    // other side and at the same height.
    EXPECT_EQ(full[2] - pivotX, pivotX - rest[2]);
    EXPECT_EQ(full[3], rest[3]);
    // The galvanometer rests upright; one step each way is one line.
    EXPECT_EQ(needleFor("单流计", 0), mid);
    EXPECT_EQ(needleFor("单流计", -30), rest);
    EXPECT_EQ(needleFor("单流计", 30), full);
    // Positions beyond the table stop at its ends.
    EXPECT_EQ(needleFor("单压表", 1000), needleFor("单压表", 61));
    EXPECT_EQ(needleFor("单压表", -1000), needleFor("单压表", -1));
    // Each needleFor call forgot the earlier record, so only the last 单压表 draw remains: one
    // picture at (100,50), 177 by 165.
    EXPECT_EQ(recorded(gComponentCanvas).callsNamed("picture"),
              std::vector<std::string>{"picture picture19 100 50 177 165"});
    // Other kinds draw nothing.
    recorded(gComponentCanvas).forget();
    // A kind that is not a meter draws nothing, not even a picture.
    drawMeter("电灯", 0, 0, 0);
    EXPECT_TRUE(recorded(gComponentCanvas).calls().empty());
}

// What one rendered meter face shows: its printed numbers and its needle.
struct ShownFace {
    struct Number {
        std::string text;
        double angle;  // degrees from the vertical through the pivot, seen from the pivot
    };
    std::vector<Number> numbers;
    double needleAngle = 0.0;
};

// Loads a bench holding one meter, renders it with showReadings 0, and measures every text call
// and the single line from the meter's pivot.
ShownFace renderFace(const std::string& meterLine) {
    ShownFace face;
    loadBench(meterLine + "\n");
    recorded(gComponentCanvas).forget();
    renderExperiment(0);
    const ComponentRecord& meter = gComponents.at(0);
    const double pivotX = meter.x + kNeedlePivotX, pivotY = meter.y + kNeedlePivotY;
    auto angle = [&](double x, double y) {
        // atan2(dx, -dy) gives 0 straight up, negative to the left and positive to the right,
        // because screen y grows downward. For example, a point 10 left of and 10 above the pivot
        // gives -45 degrees.
        return std::atan2(x - pivotX, pivotY - y) * 180.0 / 3.14159265358979323846;
    };
    for (const std::string& call : recorded(gComponentCanvas).callsNamed("text")) {
        int x = 0, y = 0;
        char text[32] = {};
        EXPECT_EQ(std::sscanf(call.c_str(), "text %d %d %31s", &x, &y, text), 3) << call;
        // The call gives the top left; a digit is about 6 pixels wide, 10 high.
        const double centreX = x + 3.0 * static_cast<double>(std::strlen(text));
        face.numbers.push_back({text, angle(centreX, y + 5.0)});
    }
    const auto lines = recorded(gComponentCanvas).callsNamed("line");
    EXPECT_EQ(lines.size(), 1u);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!lines.empty()) {
        EXPECT_EQ(std::sscanf(lines[0].c_str(), "line %d %d %d %d", &x1, &y1, &x2, &y2), 4);
    }
    // With no line drawn the tip is (0,0) and the angle means nothing, but the size check above
    // has already failed in that case.
    face.needleAngle = angle(x2, y2);
    return face;
}

// A face prints its own range's numbers (a dual-range meter those of the
// chosen range, or both while none is chosen), and the needle points at
// the number its reading names.
TEST(Render, FacesPrintTheirOwnScale) {
    struct Case {
        std::string meter;
        std::vector<std::string> numbers;
        std::string pointedAt;  // "" when the needle rests
    } cases[] = {
        {"component 电流表1 单流表 x=20 y=30 ratedCurrent=0.6 current=0.36 inCircuit=1",
         {"0", "0.12", "0.24", "0.36", "0.48", "0.6"}, "0.36"},
        {"component 电压表1 单压表 x=20 y=30 ratedVoltage=3 voltage=3 inCircuit=1",
         {"0", "0.6", "1.2", "1.8", "2.4", "3"}, "3"},
        {"component 电压表1 单压表 x=0 y=0 ratedVoltage=2.5", {"0", "0.5", "1", "1.5", "2", "2.5"},
         ""},
        {"component 电流表1 双流表 x=20 y=30 state=1 ratedCurrent=3 current=0.4 inCircuit=1",
         {"0", "0.2", "0.4", "0.6"}, "0.4"},
        {"component 电流表1 双流表 x=20 y=30 state=2 ratedCurrent=3 current=2 inCircuit=1",
         {"0", "1", "2", "3"}, "2"},
        {"component 电压表1 双压表 x=20 y=30 state=1 ratedVoltage=10 voltage=2 inCircuit=1",
         {"0", "0.667", "1.33", "2"}, "2"},
        {"component 电压表1 双压表 x=20 y=30 ratedVoltage=15",
         {"0", "5", "10", "15", "0", "1", "2", "3"}, ""},
        {"component 电流计1 单流计 x=20 y=30 ratedCurrent=0.003 current=0.002 inCircuit=1",
         {"0.001", "0.002", "0.003", "0", "0.001", "0.002", "0.003"}, "0.002"},
        {"component 电流表1 单流表 x=20 y=30 ratedCurrent=0", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meter);
        const ShownFace face = renderFace(c.meter);
        std::vector<std::string> printed;
        for (const auto& number : face.numbers) printed.push_back(number.text);
        EXPECT_EQ(printed, c.numbers);
        // A resting needle has no reading to match, so only the numbers are checked.
        if (c.pointedAt.empty()) continue;
        // The number nearest the needle's direction is the reading.
        const ShownFace::Number* nearest = nullptr;
        for (const auto& number : face.numbers) {
            if (!nearest || std::fabs(number.angle - face.needleAngle) <
                                std::fabs(nearest->angle - face.needleAngle)) {
                nearest = &number;
            }
        }
        ASSERT_NE(nearest, nullptr);
        EXPECT_EQ(nearest->text, c.pointedAt);
        EXPECT_NEAR(nearest->angle, face.needleAngle, 3.0);
    }
}

// The multimeter's linear scale follows the selector: volts, milliamperes,
// or 0 to 10 where the position has no linear scale; the needle points at
// the number its reading names.
TEST(Render, MultimeterScaleFollowsTheSelector) {
    struct Case {
        int selector;
        std::vector<std::string> numbers;
    } cases[] = {
        {15, {"0", "2", "4", "6", "8", "10"}},
        {16, {"0", "0.5", "1", "1.5", "2", "2.5"}},
        {12, {"0", "100", "200", "300", "400", "500"}},
        {17, {"0", "100", "200", "300", "400", "500"}},
        {20, {"0", "0.2", "0.4", "0.6", "0.8", "1"}},
        {8, {"0", "50", "100", "150", "200", "250"}},
        {4, {"0", "2", "4", "6", "8", "10"}},
        {1, {"0", "2", "4", "6", "8", "10"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(multimeterScaleNumbers(c.selector), c.numbers) << c.selector;
    }

    // Selector 16 gives the 0 to 2.5 scale, so a 1.5 V reading must point at its fourth number.
    loadBench("component 多用表1 多用表 x=30 y=40 state=16 voltage=1.5 inCircuit=1\n");
    renderExperiment(0);
    const double pivotX = 30 + kMultimeterPivotX, pivotY = 40 + kMultimeterPivotY;
    auto angle = [&](double x, double y) { return std::atan2(x - pivotX, pivotY - y); };
    const auto texts = recorded(gComponentCanvas).callsNamed("text");
    ASSERT_EQ(texts.size(), 6u);
    int x = 0, y = 0;
    // The literal 1.5 in the pattern makes sscanf stop short of 2 unless texts[3] is that number.
    ASSERT_EQ(std::sscanf(texts[3].c_str(), "text %d %d 1.5", &x, &y), 2);
    const auto lines = recorded(gComponentCanvas).callsNamed("line");
    ASSERT_GE(lines.size(), 2u);  // the selector's pointer, then the needle
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_EQ(std::sscanf(lines[1].c_str(), "line %d %d %d %d", &x1, &y1, &x2, &y2), 4);
    // These angles are in radians, so 0.06 is about 3.4 degrees. The number's centre is taken as 7
    // right of and 4 below its top left.
    EXPECT_NEAR(angle(x + 7.0, y + 4.0), angle(x2, y2), 0.06);
}

// The galvanometer's needle leans towards the post the current flows in at:
// "∧" is the left post, "∨" the right one.
TEST(Render, GalvanometerLeansTowardsTheInflowPost) {
    struct Case {
        const char* current;
        int post;
    } cases[] = {{"0.002", kMeterPostAX}, {"-0.002", kMeterPostBX}, {"0.5", kMeterPostAX},
                 {"-0.5", kMeterPostBX}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        const ShownFace face = renderFace(std::string("component 电流计1 单流计 x=20 y=30 "
                                                      "ratedCurrent=0.003 inCircuit=1 current=") +
                                          c.current);
        // A post left of the pivot needs an angle below -10 degrees. Otherwise the angle must be
        // above 10.
        const bool postOnLeft = c.post < kNeedlePivotX;
        EXPECT_EQ(face.needleAngle < -10.0, postOnLeft) << face.needleAngle;
        EXPECT_EQ(face.needleAngle > 10.0, !postOnLeft) << face.needleAngle;
    }
}

TEST(Render, ReadingToNeedlePosition) {
    struct Case {
        const char* kind;
        int state;
        double range;
        double reading;
        int inCircuit;
        int position;
    } cases[] = {
        {"单流表", 0, 0.6, 0.3, 1, 30},  {"单流表", 0, 0.6, 0.6, 1, 60},
        {"单流表", 0, 0.6, 0.0, 1, 0},   {"单流表", 0, 0.6, -0.2, 1, -1},
        {"单流表", 0, 0.6, 9.0, 1, 61},  {"单流表", 0, 0.6, 0.3, 0, 0},
        {"单压表", 0, 3.0, 1.5, 1, 30},  {"双压表", 0, 15.0, 6.0, 1, 0},
        {"双压表", 2, 15.0, 6.0, 1, 24}, {"双流表", 1, 3.0, 0.3, 1, 30},
        {"单流计", 0, 0.01, 0.005, 1, -15}, {"单流计", 0, 0.01, -0.01, 1, 30},
        {"单流计", 0, 0.01, 1.0, 1, -31},  {"单流计", 0, 0.01, -1.0, 1, 31},
    };
    for (const Case& c : cases) {
        ComponentRecord meter;
        meter.kind = c.kind;
        meter.state = c.state;
        meter.inCircuit = c.inCircuit;
        const bool voltmeter = meter.kind == "单压表" || meter.kind == "双压表";
        (voltmeter ? meter.ratedVoltage : meter.ratedCurrent) = c.range;
        (voltmeter ? meter.voltage : meter.current) = c.reading;
        EXPECT_EQ(needlePosition(meter), c.position) << c.kind << ' ' << c.reading;
    }
}

TEST(Render, LampLevelOnlyInACircuit) {
    struct Case {
        int inCircuit;
        int damageMode;
        int state;
        int after;
    } cases[] = {
        {1, 0, 3, 3}, {0, 0, 3, 0}, {0, 0, 4, 4}, {0, 1, 4, 0}, {1, 1, 4, 4}, {0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        loadBench("component 电灯1 电灯 x=7 y=8 state=" + std::to_string(c.state) +
                  " inCircuit=" + std::to_string(c.inCircuit) + "\n");
        gLampDamageMode = c.damageMode;
        recorded(gComponentCanvas).forget();
        renderExperiment(0);
        EXPECT_EQ(gComponents[0].state, c.after);
        // The picture slot is 5 plus the state after rendering, so state 3 draws picture8.
        EXPECT_EQ(recorded(gComponentCanvas).callsNamed("picture"),
                  std::vector<std::string>{"picture picture" + std::to_string(5 + c.after) +
                                           " 7 8 153 113"});
    }
}

TEST(Render, PicturesByKindAndState) {
    loadBench("component 电源1 电源 x=1 y=2 auxState=1\n"
              "component 电池 电源 state=2 x=3 y=4 auxState=1\n"
              "component 开关1 开关 state=1 x=5 y=6\n"
              "component 变阻器1 变阻器 state=40 x=10 y=20\n"
              "component 电动机1 电动机 x=30 y=40\n"
              "component 多用表1 多用表 x=50 y=60 state=1 probeAX=200 probeAY=300 "
              "probeBX=220 probeBY=310\n"
              "set showLabels=1\n");
    // Set after loading, because loading starts every animation at frame 1.
    gMotorAnimations[0].frame = 3;
    renderExperiment(0);
    const auto pictures = recorded(gComponentCanvas).callsNamed("picture");
    // The pictures come in bench order. An extra 20 by 34 picture at (100,22) comes between the
    // motor and the multimeter's body.
    EXPECT_EQ(pictures, (std::vector<std::string>{
                            "picture picture2 1 2 75 110", "picture picture27 3 4 144 34",
                            "picture picture4 5 6 153 80", "picture picture12 10 20 200 70",
                            "picture picture31 100 22 20 34", "picture picture15 30 40 110 90",
                            "picture picture30 50 60 130 180"}));
    const auto texts = recorded(gComponentCanvas).callsNamed("text");
    // The multimeter's scale (0 to 10 with the selector off), then the labels.
    ASSERT_EQ(texts.size(), 12u);
    EXPECT_EQ(texts[0].substr(texts[0].rfind(' ')), " 0");
    EXPECT_EQ(texts[5].substr(texts[5].rfind(' ')), " 10");
    // A label goes above its picture, or below it where the bench's top edge
    // leaves no room.
    EXPECT_EQ(texts[8], "text 5 88 开关1");
    EXPECT_EQ(texts[9], "text 10 5 变阻器1");
    EXPECT_EQ(texts[11], "text 50 45 多用表1");
    // Both probe tips are drawn where the record puts them.
    const auto lines = recorded(gComponentCanvas).callsNamed("line");
    // True when any recorded line ends at the given point, matched as a text suffix.
    auto endsAt = [&](int x, int y) {
        const std::string tail = " " + std::to_string(x) + " " + std::to_string(y);
        for (const auto& line : lines) {
            if (line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(),
                                                           tail) == 0) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(endsAt(200, 300));
    EXPECT_TRUE(endsAt(220, 310));
}

TEST(Render, FarOffCoordinatesStayDrawable) {
    loadBench("component 多用表1 多用表 x=2147483647 y=-2147483648 probeAX=2147483647 "
              "probeAY=-2147483648\n"
              "component 变阻器1 变阻器 state=80 x=2147483647 y=2147483647\n"
              "component 电流表1 单流表 x=2147483647 y=2147483647 ratedCurrent=1\n"
              "set showLabels=1\n");
    renderExperiment(1);
    // Four pictures: two from the multimeter and one from each other component, even at the int
    // limits.
    EXPECT_EQ(recorded(gComponentCanvas).callsNamed("picture").size(), 4u);
}

TEST(Render, HintLine) {
    struct Case {
        const char* bench;
        const char* status;
        int showReadings;
        const char* hint;
    } cases[] = {
        {"", "", 1, ""},
        {"component 电流表1 单流表 x=0 y=0 ratedCurrent=0.6 current=0.3\n", "", 1, ""},
        {"", "abc", 0, "提示：abc"},
        {"", " 错误：电源正负极短接！", 1, " 错误：电源正负极短接！"},
        {"component 电流表1 单流表 x=0 y=0 ratedCurrent=0.6 current=0.3 inCircuit=1\n",
         " 提示：电路畅通。", 1, " 提示：电路畅通。 电流表1：0.3A。"},
        {"component 电流表1 单流表 x=0 y=0 ratedCurrent=0.6 current=0.3 inCircuit=1\n",
         " 提示：电路结构超出程序目前的运算能力，计划以后升级支持更多的电路运算。", 0,
         " 提示：电路结构超出程序目前的运算能力，计划以后升级支持更多的电路运算。"},
        {"component 多用表1 多用表 x=0 y=0 state=4 resistanceReading=100 inCircuit=1\n", "", 1,
         "提示：多用表1：电阻100Ω。"},
        {"component 理想电压表1 单压表 x=0 y=0 ratedVoltage=3 voltage=2.5 inCircuit=1\n"
         "component 理想电流表2 双流表 x=0 y=0 ratedCurrent=3 current=0.5 inCircuit=1\n",
         " 提示：电路畅通。", 1, " 提示：电路畅通。 电压表1：2.5V。 电流表2：未选择量程。"},
    };
    for (const Case& c : cases) {
        loadBench(c.bench);
        gStatusText = c.status;
        renderExperiment(c.showReadings);
        // The hint is written back into gStatusText as well as into the hint box.
        EXPECT_EQ(gStatusText, c.hint);
        EXPECT_EQ(gHintBox.text(), c.hint);
    }
}

TEST(Render, MeterMessages) {
    struct Case {
        const char* kind;
        int state;
        double range;
        double reading;
        const char* message;
    } cases[] = {
        {"单流表", 0, 0.6, 0.5714285714, "电流表1：0.5714A。"},
        {"单流表", 0, 0.6, -0.2, "电流表1：正负接线柱接反了！"},
        {"单流表", 0, 0.6, 91929394959.0, "电流表1：超出量程！"},
        {"单流表", 0, 0.6, 1.23456e-308, "电流表1：1.235E-308A。"},
        {"单压表", 0, 3.0, 3.0, "电流表1：3V。"},
        {"单流计", 0, 0.01, -0.002, "电流表1：-0.002A。"},
        {"多用表", 2, 0, 91929394959.0, "电流表1：电阻无穷大。"},
        {"多用表", 6, 0, 15.25, "电流表1：电阻15.25Ω。"},
        {"多用表", 15, 0, 6.0, "电流表1：电压6V。"},
        {"多用表", 15, 0, -6.0, "电流表1：红黑表笔接反了！"},
        {"多用表", 16, 0, 6.0, "电流表1：超出量程！"},
        {"多用表", 17, 0, 0.3, "电流表1：电流300mA。"},
        {"多用表", 1, 0, 0.3, ""},
        {"多用表", 9, 0, 0.3, ""},
        {"电灯", 0, 0, 0.3, ""},
    };
    for (const Case& c : cases) {
        ComponentRecord meter;
        meter.name = "理想电流表1";
        meter.kind = c.kind;
        meter.state = c.state;
        meter.inCircuit = 1;
        meter.ratedCurrent = meter.ratedVoltage = c.range;
        // As the cases assume, function 1 reads resistanceReading, function 2 and the 单压表 read
        // voltage, and everything else reads current.
        const int function = static_cast<int>(multimeterFunction(c.state));
        if (meter.kind == "多用表" && function == 1) {
            meter.resistanceReading = c.reading;
        } else if (meter.kind == "单压表" || (meter.kind == "多用表" && function == 2)) {
            meter.voltage = c.reading;
        } else {
            meter.current = c.reading;
        }
        EXPECT_EQ(meterMessage(meter), c.message) << c.kind << ' ' << c.reading;
        // Out of circuit, every kind gives an empty message.
        meter.inCircuit = 0;
        EXPECT_EQ(meterMessage(meter), "");
    }
}

}  // namespace
}  // namespace quendral
