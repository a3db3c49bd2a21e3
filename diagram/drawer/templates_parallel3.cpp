// Templates of the three-terminal parallel kinds: "≡" (three-terminal parts
// joined slider to slider and end to end) and its collapsed forms "\" and "/"
// (two-terminal) and "∴" and "∵" (one-terminal). All of them draw a
// staircase: the parts stand one grid unit apart diagonally, each in a box of
// exactly one unit, joined by its slider to a slider bus and by its ends to a
// left and a right end bus.
#include <functional>
#include <string>
#include <vector>

#include "circuit_text/circuit_text.h"
#include "diagram/drawer/drawer.h"
#include "diagram/drawer/templates.h"

namespace quendral {

namespace {

// The side of a part from its mark ("○" or "●"); "" leaves the part with
// the side of the part before it.
using SideRule = std::function<std::string(const std::string& partMark)>;

bool isSide(const std::string& side) { return side == "左" || side == "右"; }

// The side rule by which a part with mark "○" takes `endSide` and a part
// with mark "●" the other side.
SideRule endSideRule(const std::string& endSide) {
    return [endSide](const std::string& partMark) -> std::string {
        if (!isSide(endSide)) return {};
        if (partMark == "○") return endSide;
        if (partMark == "●") return toggleSide(endSide);
        return {};
    };
}

struct Staircase {
    double a = 0.0;  // offset of P0 from the box's top left
    double b = 0.0;
    bool slidersDown = false;
    double sliderBus = 0.0;  // level of the slider bus
    double leftBus = 0.0;    // x of the end buses
    double rightBus = 0.0;
};

// The parts with their slider and end wires; the middle parts get dots at
// their three joints.
void drawSteps(TemplateContext& c, const Staircase& s, const SideRule& sideOf) {
    const double uw = c.uw;
    const double uh = c.uh;
    const std::size_t n = c.partCount();
    std::string side;
    for (std::size_t k = 0; k < n; ++k) {
        const double X = truncateCoordinate(c.x + s.a + static_cast<double>(k) * uw);
        const double Y = truncateCoordinate(c.y + s.b + static_cast<double>(k) * uh);
        const std::string worked = sideOf(lastCharacter(c.part(k)));
        if (!worked.empty() || k == 0) side = worked;
        c.drawAt(c.part(k), X, Y, c.uw, c.uh, s.slidersDown ? 1 : 0, side);
        const double slider = X + uw / 2.0;
        c.wire(slider, s.slidersDown ? Y + uh : Y, slider, s.sliderBus);
        const double ends = Y + uh / 2.0;
        c.wire(X, ends, s.leftBus, ends);
        c.wire(X + uw, ends, s.rightBus, ends);
        if (k > 0 && k + 1 < n) c.dots({{slider, s.sliderBus}, {s.leftBus, ends}, {s.rightBus, ends}});
    }
}

// The figure of "≡" with the sliders up or down; "\" and "∴" draw it with
// the sliders up and without the third terminal: their sliders join nothing
// outside the group, so no stub leads from the slider bus to the box's top
// edge, where it could meet a wire of a neighbour. "∴" also leaves out its
// right outer wire and that wire's dot.
void drawStaircase(TemplateContext& c, bool slidersDown, bool rightStub, bool sliderTerminal,
                   const SideRule& sideOf) {
    const std::size_t n = c.partCount();
    if (n == 0) return;
    const double uw = c.uw;
    const double uh = c.uh;
    const double x = c.x;
    const double y = c.y;
    const double w = c.w;
    const double h = c.h;
    Staircase s;
    s.a = uw / 4.0;
    s.b = slidersDown ? 0.0 : uh / 4.0;
    s.slidersDown = slidersDown;
    s.sliderBus = slidersDown ? y + h - uh / 4.0 : y + uh / 4.0;
    s.leftBus = x + uw / 4.0;
    s.rightBus = x + w - uw / 4.0;
    const double busTop = slidersDown ? y + uh / 2.0 : y + 3.0 * uh / 4.0;
    const double busBottom =
        slidersDown ? y + h - 3.0 * uh / 4.0 : y + static_cast<double>(n) * uh - uh / 4.0;

    c.wire(x, c.m, s.leftBus, c.m);
    if (rightStub) c.wire(x + w, c.m, s.rightBus, c.m);
    if (sliderTerminal && slidersDown) {
        c.wire(x + w / 2.0, y + h, x + w / 2.0, s.sliderBus);
    } else if (sliderTerminal) {
        c.wire(x + w / 2.0, y, x + w / 2.0, s.sliderBus);
    }
    c.wire(x + 3.0 * uw / 4.0, s.sliderBus, x + w - 3.0 * uw / 4.0, s.sliderBus);
    c.wire(s.leftBus, busTop, s.leftBus, busBottom);
    c.wire(s.rightBus, busTop, s.rightBus, busBottom);
    drawSteps(c, s, sideOf);
    std::vector<WirePoint> dots;
    if (sliderTerminal) dots.push_back({x + w / 2.0, s.sliderBus});
    dots.push_back({s.leftBus, c.m});
    if (rightStub) dots.push_back({s.rightBus, c.m});
    c.dots(dots);
}

// The figure of "/": the slider bus fed from the top by one outer terminal,
// the end bus on the other side joined to the other outer terminal, and the
// end bus near the fed terminal left unjoined. P0 stays at the top left.
// "∵" draws the "∧" figure without its right outer wire and that wire's dot.
void drawFedStaircase(TemplateContext& c, bool forward, bool rightStub, const SideRule& sideOf) {
    const std::size_t n = c.partCount();
    if (n == 0) return;
    const double uw = c.uw;
    const double uh = c.uh;
    const double x = c.x;
    const double y = c.y;
    const double w = c.w;
    const double count = static_cast<double>(n);
    Staircase s;
    s.a = forward ? uw / 2.0 : uw / 4.0;
    s.b = 3.0 * uh / 8.0;
    s.sliderBus = y + 3.0 * uh / 8.0;
    s.leftBus = forward ? x + uw / 2.0 : x + uw / 4.0;
    s.rightBus = forward ? x + w - uw / 4.0 : x + w - uw / 2.0;
    const double busTop = y + 7.0 * uh / 8.0;
    const double busBottom = y + count * uh - uh / 8.0;
    const double feed = forward ? x + uw * (count + 1.0) / 2.0 : x + uw / 4.0 + uw * count / 2.0;

    if (forward) {
        c.wire({{x, c.m}, {x + uw / 4.0, c.m}, {x + uw / 4.0, y + uh / 8.0},
                {feed, y + uh / 8.0}, {feed, s.sliderBus}});
        if (rightStub) c.wire(x + w, c.m, x + w - uw / 4.0, c.m);
        c.wire(x + uw, s.sliderBus, x + w - 3.0 * uw / 4.0, s.sliderBus);
    } else {
        c.wire(x, c.m, x + uw / 4.0, c.m);
        c.wire({{x + w, c.m}, {x + w - uw / 4.0, c.m}, {x + w - uw / 4.0, y + uh / 8.0},
                {feed, y + uh / 8.0}, {feed, s.sliderBus}});
        c.wire(x + 3.0 * uw / 4.0, s.sliderBus, x + w - uw, s.sliderBus);
    }
    c.wire(s.leftBus, busTop, s.leftBus, busBottom);
    c.wire(s.rightBus, busTop, s.rightBus, busBottom);
    drawSteps(c, s, sideOf);
    if (forward) {
        if (rightStub) {
            c.dots({{feed, s.sliderBus}, {x + w - uw / 4.0, c.m}});
        } else {
            c.dot(feed, s.sliderBus);
        }
    } else {
        c.dots({{feed, s.sliderBus}, {x + uw / 4.0, c.m}});
    }
}

// "≡": three-terminal; `sliderDown` chooses the figure, the parts are turned
// by `side`.
void drawParallelGroup(TemplateContext& c) {
    if (c.sliderDown != 0 && c.sliderDown != 1) return;
    drawStaircase(c, c.sliderDown == 1, true, true, endSideRule(c.side));
}

// "\": the group's sliders dangle; the "∨" drawing turns every part the
// other way instead of mirroring the figure.
void drawGroupWithoutSlider(TemplateContext& c) {
    const bool known = c.tag == "左" && (c.mark == "∧" || c.mark == "∨");
    const std::string endSide = c.mark == "∧" ? "左" : "右";
    const SideRule rule = [known, endSide](const std::string& partMark) -> std::string {
        if (!known) return {};
        return endSideRule(endSide)(partMark);
    };
    drawStaircase(c, false, true, false, rule);
}

// "/": one end of the group dangles.
void drawGroupWithOneEnd(TemplateContext& c) {
    if (c.mark == "∧") {
        drawFedStaircase(c, true, true, endSideRule(c.tag));
    } else if (c.mark == "∨") {
        drawFedStaircase(c, false, true, endSideRule(toggleSide(c.tag)));
    }
}

// "∴": the sliders and one end dangle; the other end is the terminal.
void drawGroupOnOneEnd(TemplateContext& c) {
    if (c.mark != "∧") return;
    drawStaircase(c, false, false, false, endSideRule(c.tag));
}

// "∵": both ends dangle; the sliders are the terminal.
void drawGroupOnSliders(TemplateContext& c) {
    if (c.mark != "∧") return;
    drawFedStaircase(c, true, false, endSideRule(c.tag));
}

const TemplateRegistrar parallelGroup("≡", drawParallelGroup);
const TemplateRegistrar groupWithoutSlider("\\", drawGroupWithoutSlider);
const TemplateRegistrar groupWithOneEnd("/", drawGroupWithOneEnd);
const TemplateRegistrar groupOnOneEnd("∴", drawGroupOnOneEnd);
const TemplateRegistrar groupOnSliders("∵", drawGroupOnSliders);

}  // namespace

}  // namespace quendral
