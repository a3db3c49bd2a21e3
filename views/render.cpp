/*
 * Redraws the bench into three canvases: wires and half-wires on gWireCanvas, then pictures,
 * labels and multimeter probes on gComponentCanvas, and composeBench ANDs the wires onto the
 * pictures and copies the result to gDisplayCanvas. Drawing a lamp also settles its stored state,
 * so rendering writes to gComponents. Afterwards the status text gains meter messages when asked
 * and its prefix, goes to gHintBox, and the meter window is refreshed.
 */
#include "views/render.h"

#include <algorithm>
#include <cmath>

#include "app/state/bench_state.h"
#include "circuit_text/circuit_text.h"
#include "views/meter_face.h"
#include "views/meter_geometry.h"
#include "views/meter_readings.h"
#include "views/meter_window.h"
#include "views/pictures.h"

namespace quendral {

namespace {

constexpr int32_t kNeedleColour = kColourRed;
constexpr int32_t kLabelColour = 0x303030;
constexpr int kLabelHeight = 15;  // the label's line above a picture
constexpr int32_t kProbeAColour = 0x2020D0;   // red lead
constexpr int32_t kProbeBColour = 0x202020;   // black lead
constexpr int32_t kSelectorColour = 0xF0F0F0;

// Bench coordinates come from experiment files; pictures are placed within a
// range where adding their offsets cannot overflow.
int onBench(int64_t coordinate) {
    // Clamping leaves headroom in int for adding picture offsets; 5000000 is drawn at 1000000.
    return static_cast<int>(std::clamp<int64_t>(coordinate, -1000000, 1000000));
}

// Points of a wire's course: "x|y┇" each.
std::vector<std::pair<int, int>> pathPoints(const std::string& path) {
    std::vector<std::pair<int, int>> points;
    // An item without '|' or with a half that is not wholly a number is skipped rather than
    // failing the wire; stol throws on no digits or long overflow, and the used counts reject
    // trailing text such as "12|3a".
    for (const std::string& item : splitItems(path, "┇")) {
        const auto bar = item.find('|');
        if (bar == std::string::npos) continue;
        try {
            std::size_t usedX = 0, usedY = 0;
            const std::string xs = item.substr(0, bar), ys = item.substr(bar + 1);
            const long x = std::stol(xs, &usedX);
            const long y = std::stol(ys, &usedY);
            if (usedX != xs.size() || usedY != ys.size()) continue;
            // Coordinates are clamped to ±100000, so "250000|7" becomes (100000, 7).
            points.emplace_back(static_cast<int>(std::clamp(x, -100000L, 100000L)),
                                static_cast<int>(std::clamp(y, -100000L, 100000L)));
        } catch (const std::exception&) {
            continue;
        }
    }
    return points;
}

void drawWire(Canvas& canvas, const WireRecord& wire) {
    const auto points = pathPoints(wire.path);
    if (points.empty()) return;
    canvas.setPenType(0);
    canvas.setPenWidth(2);
    canvas.setPenColour(wire.colour);
    // A lone point is drawn as a line from itself to itself; longer paths are joined segment by
    // segment in order.
    if (points.size() == 1) {
        canvas.line(points[0].first, points[0].second, points[0].first, points[0].second);
        return;
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
        canvas.line(points[i - 1].first, points[i - 1].second, points[i].first, points[i].second);
    }
}

void drawPicture(Canvas& canvas, int slot, int x, int y, PictureSize size) {
    canvas.picture(componentPicture(slot), x, y, size.width, size.height);
}

const MotorAnimation* motorAnimation(const std::string& name) {
    for (const MotorAnimation& motor : gMotorAnimations) {
        if (motor.name == name) return &motor;
    }
    return nullptr;
}

// The lamp rule: only a lamp in a working circuit keeps its level; the others
// go dark, except a burnt lamp while burnt lamps stay burnt.
void settleLamp(ComponentRecord& lamp) {
    if (lamp.inCircuit == 1) return;
    if (gLampDamageMode == 0 && lamp.state == 4) return;
    // This writes the record, so the darkened level stays after the frame is drawn.
    lamp.state = 0;
}

void drawMultimeterFace(Canvas& canvas, const ComponentRecord& meter) {
    const int x = onBench(meter.x), y = onBench(meter.y);
    drawPicture(canvas, kPictureMultimeter, x, y, kMultimeterSize);
    // The selector's pointer: position 1 at the top, 18 degrees a step clockwise.
    const int selector = std::clamp(meter.state, 1, 20);
    const double turn = (selector - 1) * 18.0 * 3.14159265358979323846 / 180.0;
    const int cx = x + kMultimeterKnobX, cy = y + kMultimeterKnobY;
    const int r = kMultimeterKnobRadius - 4;
    canvas.setPenType(0);
    canvas.setPenWidth(3);
    canvas.setPenColour(kSelectorColour);
    canvas.line(cx, cy, cx + static_cast<int>(std::lround(r * std::sin(turn))),
                cy - static_cast<int>(std::lround(r * std::cos(turn))));
    printMultimeterScale(canvas, meter, x, y);
    const double deflection = multimeterDeflection(meter);
    // The needle runs from 14 to 62 units along its angle, leaving the pivot bare; dial points are
    // relative to the picture's corner, hence the x and y offsets.
    const MeterPoint tail = multimeterDialPoint(deflection, 14);
    const MeterPoint tip = multimeterDialPoint(deflection, kMultimeterNeedleLength);
    canvas.setPenType(0);
    canvas.setPenWidth(2);
    canvas.setPenColour(kNeedleColour);
    canvas.line(x + static_cast<int>(std::lround(tail.x)), y + static_cast<int>(std::lround(tail.y)),
                x + static_cast<int>(std::lround(tip.x)), y + static_cast<int>(std::lround(tip.y)));
}

// A probe: its lead from the multimeter's socket, its handle and its tip.
void drawProbe(Canvas& canvas, int socketX, int socketY, int32_t probeX, int32_t probeY,
               int32_t colour) {
    const int tipX = onBench(probeX), tipY = onBench(probeY);
    canvas.setPenType(0);
    canvas.setPenWidth(2);
    canvas.setPenColour(colour);
    // The lead sags 24 below the lower of the socket and the handle's top: socket 300, tip 400
    // gives 394. It drops 6 from the socket, runs to the sag at the midpoint's x, then to the
    // handle.
    const int sag = std::max(socketY, tipY - 30) + 24;
    const int midX = (socketX + tipX) / 2;
    canvas.line(socketX, socketY, socketX, socketY + 6);
    canvas.line(socketX, socketY + 6, midX, sag);
    canvas.line(midX, sag, tipX, tipY - 30);
    canvas.setPenWidth(6);
    // A 6-wide handle spans 30 to 8 above the tip, then a thin grey point finishes the last 8.
    canvas.line(tipX, tipY - 30, tipX, tipY - 8);
    canvas.setPenWidth(2);
    canvas.setPenColour(0x808080);
    canvas.line(tipX, tipY - 8, tipX, tipY);
}

// Draws a component's picture and returns the picture's height.
int drawComponent(Canvas& canvas, ComponentRecord& c) {
    const std::string& kind = c.kind;
    const int x = onBench(c.x), y = onBench(c.y);
    if (kind == "电源") {
        // auxState picks polarity, shifting the supply by one slot or cells by four; state 3 with
        // polarity 1 uses slot 22+2+4=28, 216 wide.
        const int polarity = c.auxState != 0 ? 1 : 0;
        if (c.state <= 0) {
            drawPicture(canvas, kPictureSupply + polarity, x, y, kSupplySize);
            return kSupplySize.height;
        }
        const int cells = std::min(c.state, 4);
        drawPicture(canvas, kPictureCells + cells - 1 + 4 * polarity, x, y,
                    {kCellSize.width * cells, kCellSize.height});
        return kCellSize.height;
    }
    if (kind == "开关") {
        drawPicture(canvas, c.state == 1 ? kPictureSwitchClosed : kPictureSwitchOpen, x, y,
                    kSwitchSize);
        return kSwitchSize.height;
    }
    if (kind == "电灯") {
        // Settling comes first so the picture matches the possibly reset state; levels 0..4 map to
        // slots 5..9.
        settleLamp(c);
        drawPicture(canvas, kPictureLampDark + std::clamp(c.state, 0, 4), x, y, kLampSize);
        return kLampSize.height;
    }
    if (kind == "电阻") {
        drawPicture(canvas, kPictureResistor, x, y, kResistorSize);
        return kResistorSize.height;
    }
    if (kind == "电阻箱") {
        drawPicture(canvas, kPictureResistanceBox, x, y, kResistanceBoxSize);
        return kResistanceBoxSize.height;
    }
    if (kind == "变阻器") {
        drawPicture(canvas, kPictureRheostat, x, y, kRheostatSize);
        // Positions 0..80 map onto the 136-pixel coil with integer division: position 40 gives 22
        // + 68 = 90.
        const int slider = kRheostatSliderLeft +
                           std::clamp(c.state, 0, 80) * kRheostatCoilLength / 80;
        drawPicture(canvas, kPictureRheostatSlider, x + slider, y + kRheostatSliderTop,
                    kRheostatSliderSize);
        return kRheostatSize.height;
    }
    if (kind == "电动机") {
        const MotorAnimation* motor = motorAnimation(c.name);
        const int frame = motor ? std::clamp<int>(motor->frame, 1, 4) : 1;
        drawPicture(canvas, kPictureMotorFrame1 + frame - 1, x, y, kMotorSize);
        return kMotorSize.height;
    }
    if (isMeterFaceKind(kind)) {
        paintMeterFace(canvas, componentPicture(meterFaceSlot(kind)), kind, needlePosition(c), x,
                       y, 1, &c);
        return kMeterFaceSize.height;
    }
    if (kind == "多用表") {
        drawMultimeterFace(canvas, c);
        return kMultimeterSize.height;
    }
    // An unknown kind draws nothing and reports height 0, so a label with no room above lands at
    // its top plus 2.
    return 0;
}

}  // namespace

// Built once: line k, at index k-1, holds the needle's tail at distance -12 and its tip at
// kNeedleLength, rounded to int16.
const std::array<NeedleLine, kNeedleLineCount>& needleTable() {
    static const std::array<NeedleLine, kNeedleLineCount> table = [] {
        std::array<NeedleLine, kNeedleLineCount> lines{};
        for (int k = 1; k <= kNeedleLineCount; ++k) {
            const MeterPoint tail = alongNeedle(k, -12.0);
            const MeterPoint tip = alongNeedle(k, kNeedleLength);
            lines[k - 1] = {static_cast<int16_t>(std::lround(tail.x)),
                            static_cast<int16_t>(std::lround(tail.y)),
                            static_cast<int16_t>(std::lround(tip.x)),
                            static_cast<int16_t>(std::lround(tip.y))};
        }
        return lines;
    }();
    return table;
}

void applyHintPrefix() {
    // A prefix found anywhere counts, so repeated renders never stack prefixes.
    if (!gStatusText.empty() && !holds(gStatusText, "提示：") && !holds(gStatusText, "错误：")) {
        gStatusText = "提示：" + gStatusText;
    }
}

void drawMeter(const std::string& kind, int32_t position, int32_t x, int32_t y) {
    const int slot = meterFaceSlot(kind);
    if (slot == 0) return;
    x = onBench(x);
    y = onBench(y);
    // The face prints the scale of the meter standing there.
    const ComponentRecord* meter = nullptr;
    // The first meter of this kind at the same clamped position supplies its record; with none,
    // null is passed.
    for (const ComponentRecord& component : gComponents) {
        if (component.kind == kind && onBench(component.x) == x && onBench(component.y) == y) {
            meter = &component;
            break;
        }
    }
    paintMeterFace(*gComponentCanvas, componentPicture(slot), kind, position, x, y, 1, meter);
}

void drawMultimeterProbes(Canvas& canvas) {
    for (const ComponentRecord& component : gComponents) {
        if (component.kind != "多用表") continue;
        const int x = onBench(component.x);
        const int socketY = onBench(component.y) + kMultimeterSocketY;
        drawProbe(canvas, x + kMultimeterSocketAX, socketY, component.probeAX,
                  component.probeAY, kProbeAColour);
        drawProbe(canvas, x + kMultimeterSocketBX, socketY, component.probeBX,
                  component.probeBY, kProbeBColour);
    }
}

void composeBench() {
    // The AND must precede the copy, so the display shows wires and pictures combined.
    gComponentCanvas->copyFrom(*gWireCanvas, kRasterAnd);
    gDisplayCanvas->copyFrom(*gComponentCanvas, kRasterCopy);
}

void renderExperiment(int32_t showReadings) {
    Canvas& wires = *gWireCanvas;
    wires.clear();
    for (const WireRecord& wire : gWires) drawWire(wires, wire);
    for (const WireRecord& wire : gHalfWires) drawWire(wires, wire);

    Canvas& components = *gComponentCanvas;
    components.clear();
    std::vector<int> heights;
    heights.reserve(gComponents.size());
    // The loop is non-const because drawComponent may reset lamp states; heights are kept per
    // component to place labels.
    for (ComponentRecord& component : gComponents) {
        heights.push_back(drawComponent(components, component));
    }
    if (gShowLabels != 0) {
        components.setFont("SimSun", 9);
        components.setTextColour(kLabelColour);
        for (std::size_t i = 0; i < gComponents.size(); ++i) {
            const ComponentRecord& component = gComponents[i];
            // Above the picture; below it when there is no room above.
            const int top = onBench(component.y);
            // At y=10 there is no 15-pixel room above, so a 113-high lamp's label sits at
            // 10+113+2=125; at y=40 it sits at 25.
            const int labelY = top >= kLabelHeight ? top - kLabelHeight : top + heights[i] + 2;
            components.text(onBench(component.x), labelY, component.name);
        }
    }
    drawMultimeterProbes(components);

    if (showReadings == 1) {
        for (const ComponentRecord& component : gComponents) {
            const std::string message = meterMessage(component);
            if (message.empty()) continue;
            if (!gStatusText.empty()) gStatusText += ' ';
            gStatusText += message;
        }
    }
    // The prefix is added after readings, so a status holding only readings also gets "提示：".
    applyHintPrefix();
    gHintBox.setText(gStatusText);
    composeBench();
    refreshMeterWindow();
}

}  // namespace quendral
