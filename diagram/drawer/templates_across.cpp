// Templates of the across kinds and of the triple join. An across composite
// is a three-terminal part Q (P0) with two-terminal parts wired across pairs
// of its terminals: A across its two ends, B across its "○" end and slider,
// C across its slider and "●" end. The triple join "〓" is two three-terminal
// parts joined into one three-terminal composite.
//
// Each kind has one basic figure, for `side` "左" with the slider up. With
// `sliderDown` 1 the figure is flipped upside down about the middle of the
// box and Q gets its slider down; with `side` "右" the across kinds draw the
// figure of their partner kind with every two-terminal part reversed (B and
// C exchanging places) and Q turned, and the triple join draws the mirror
// image. Any other `side` or `sliderDown` draws only the two outer wires.
#include <string>

#include "circuit_text/circuit_text.h"
#include "diagram/drawer/drawer.h"
#include "diagram/drawer/templates.h"

namespace quendral {

namespace {

// A member as a figure places it: the token drawn and its size in grid units.
struct Member {
    std::string token;
    float W = 1.0f;
    float H = 1.0f;
    bool present() const { return !token.empty(); }
};

// The drawing of one across composite: Q and the members in the slots of the
// figure being drawn.
struct AcrossFigure {
    TemplateContext& c;
    Member q;
    std::string qSide;
    Member a, b, cSlot;

    double uw() const { return c.uw; }
    double uh() const { return c.uh; }
    float pw(const Member& m) const { return static_cast<float>(static_cast<double>(m.W) * c.uw); }
    float ph(const Member& m) const { return static_cast<float>(static_cast<double>(m.H) * c.uh); }

    void drawQ(double X, double Y) const {
        c.child(q.token, X, Y, pw(q), ph(q), c.flipped ? 1 : 0, qSide);
    }
    void drawMember(const Member& m, double X, double Y, float bw, float bh) const {
        c.child(m.token, X, Y, bw, bh);
    }

    // Q's slider led up to the level uh/4 below the top edge, across to the
    // middle and up to the composite's slider terminal (one pixel past the
    // box when the figure is flipped).
    void sliderRail(double cs, double qTop) const {
        const double level = c.y + uh() / 4.0;
        const double middle = c.x + static_cast<double>(c.w) / 2.0;
        const double edge = c.flipped ? c.y - 1.0 : static_cast<double>(c.y);
        c.wire(cs, level, cs, qTop);
        c.wire(cs, level, middle, level);
        c.wire(middle, level, middle, edge);
    }

    double left() const { return c.x + uw() / 4.0; }
    double right() const { return c.x + static_cast<double>(c.w) - uw() / 4.0; }
    double top() const { return c.y + 3.0 * uh() / 8.0; }

    // B across the "○" end and the slider: B above at the left, Q below it.
    void drawB() const {
        const double wb = pw(b);
        const double hb = ph(b);
        const double bLevel = top() + hb / 2.0;
        const double qTop = top() + hb;
        const double e0 = c.y + static_cast<double>(c.h) - ph(q) / 2.0;
        const double cs = left() + wb + pw(q) / 2.0;
        c.wire(left(), bLevel, left(), e0);
        c.wire(right(), e0, right(), c.m);
        drawMember(b, left(), top(), pw(b), ph(b));
        c.wire(left() + wb, bLevel, cs, bLevel);
        drawQ(left() + wb, qTop);
        c.wire(left(), e0, left() + wb, e0);
        sliderRail(cs, qTop);
        c.dots({{left(), c.m}, {cs, bLevel}});
    }

    // C across the slider and the "●" end: Q below at the left, C above it
    // at the right.
    void drawC() const {
        const double wq = pw(q);
        const double hc = ph(cSlot);
        const double cLevel = top() + hc / 2.0;
        const double qTop = top() + hc;
        const double e0 = c.y + static_cast<double>(c.h) - ph(q) / 2.0;
        const double cs = left() + wq / 2.0;
        c.wire(left(), e0, left(), c.m);
        c.wire(right(), cLevel, right(), e0);
        drawQ(left(), qTop);
        c.wire(left() + wq, e0, left() + wq + pw(cSlot), e0);
        drawMember(cSlot, left() + wq, top(), pw(cSlot), ph(cSlot));
        c.wire(cs, cLevel, left() + wq, cLevel);
        sliderRail(cs, qTop);
        c.dots({{right(), c.m}, {cs, cLevel}});
    }

    // A across the ends: Q above A, both as wide as the wider one, between
    // two buses; Q's slider is the composite's. A reaches down to the box's
    // bottom edge; it is drawn uh/16 inside its place at the top and at the
    // bottom (its middle stays), so that a wire of A along its own bottom
    // edge never meets a wire that the enclosing drawing runs along this
    // box's edge.
    void drawA() const {
        const float M = maxFloat(q.W, a.W);
        const float width = static_cast<float>(static_cast<double>(M) * uw());
        const double hq = ph(q);
        const double bottom = c.y + static_cast<double>(c.h) - ph(a) / 2.0;
        c.wire(left(), c.y + hq / 2.0, left(), bottom);
        c.wire(right(), c.y + hq / 2.0, right(), bottom);
        c.child(q.token, left(), c.y, width, ph(q), c.flipped ? 1 : 0, qSide);
        drawMember(a, left(), c.y + hq + uh() / 16.0, width,
                   static_cast<float>(ph(a) - uh() / 8.0));
        c.dots({{left(), c.m}, {right(), c.m}});
    }

    // A across the ends and B across the "○" end and slider: B and Q in a
    // row above A.
    void drawAB() const {
        const float R = maxFloat(a.W, q.W + b.W);
        const double rw = static_cast<double>(R) * uw();
        const double wb = pw(b);
        const double hb = ph(b);
        const double wq = pw(q);
        const double bLevel = top() + hb / 2.0;
        const double qTop = top() + hb;
        const double e0 = qTop + ph(q) / 2.0;
        const double cs = left() + wb + wq / 2.0;
        const double aLevel = c.y + static_cast<double>(c.h) - ph(a) / 2.0;
        const bool low = TemplateContext::greater(e0, c.m);
        c.wire(left(), bLevel, left(), aLevel);
        c.wire(right(), low ? c.m : e0, right(), aLevel);
        drawMember(b, left(), top(), pw(b), ph(b));
        drawQ(left() + wb, qTop);
        c.wire(left(), e0, left() + wb, e0);
        if (TemplateContext::less(wb + wq, rw)) c.wire(left() + wb + wq, e0, left() + rw, e0);
        drawMember(a, left(), qTop + ph(q), static_cast<float>(rw), ph(a));
        c.wire(left() + wb, bLevel, cs, bLevel);
        sliderRail(cs, qTop);
        c.dots({{left(), c.m}, {right(), low ? e0 : c.m}, {left(), e0}, {cs, bLevel}});
    }

    // A across the ends and C across the slider and "●" end: Q and C in a
    // row above A.
    void drawAC() const {
        const float R = maxFloat(a.W, q.W + cSlot.W);
        const double rw = static_cast<double>(R) * uw();
        const double wc = pw(cSlot);
        const double hc = ph(cSlot);
        const double wq = pw(q);
        const double cLevel = top() + hc / 2.0;
        const double qTop = top() + hc;
        const double e0 = qTop + ph(q) / 2.0;
        const double cs = left() + wq / 2.0;
        const double aLevel = c.y + static_cast<double>(c.h) - ph(a) / 2.0;
        const bool low = TemplateContext::greater(e0, c.m);
        c.wire(right(), cLevel, right(), aLevel);
        c.wire(left(), low ? c.m : e0, left(), aLevel);
        drawMember(cSlot, left() + wq, top(), pw(cSlot), ph(cSlot));
        if (TemplateContext::less(wc + wq, rw)) c.wire(left() + wc + wq, cLevel, left() + rw, cLevel);
        drawQ(left(), qTop);
        c.wire(left() + wq, e0, left() + rw, e0);
        drawMember(a, left(), qTop + ph(q), static_cast<float>(rw), ph(a));
        c.wire(cs, cLevel, left() + wq, cLevel);
        sliderRail(cs, qTop);
        c.dots({{right(), c.m}, {left(), low ? e0 : c.m}, {right(), e0}, {cs, cLevel}});
    }

    // B and C: B, C and the wire between them in a row above Q.
    void drawBC() const {
        const float U = maxFloat(b.H, cSlot.H);
        const double rowHeight = static_cast<double>(U) * uh();
        const float row = static_cast<float>(rowHeight);
        const double t = top() + rowHeight / 2.0;
        const double wb = pw(b);
        const double wq = pw(q);
        const double qTop = top() + rowHeight;
        const double e0 = c.y + static_cast<double>(c.h) - ph(q) / 2.0;
        const double cs = left() + wb + wq / 2.0;
        c.wire(left(), t, left(), e0);
        c.wire(right(), t, right(), e0);
        drawMember(b, left(), top(), pw(b), row);
        drawQ(left() + wb, qTop);
        drawMember(cSlot, left() + wb + wq, top(), pw(cSlot), row);
        c.wire(left() + wb, t, left() + wb + wq, t);
        c.wire(left(), e0, left() + wb, e0);
        c.wire(right(), e0, right() - pw(cSlot), e0);
        sliderRail(cs, qTop);
        c.dots({{left(), c.m}, {right(), c.m}, {cs, t}});
    }

    // All three: the row B, C above Q, and A under Q.
    void drawABC() const {
        const float U = maxFloat(b.H, cSlot.H);
        const double rowHeight = static_cast<double>(U) * uh();
        const float row = static_cast<float>(rowHeight);
        const double t = top() + rowHeight / 2.0;
        const float R = maxFloat(a.W, q.W + b.W + cSlot.W);
        const double rw = static_cast<double>(R) * uw();
        const double wb = pw(b);
        const double wq = pw(q);
        const double wc = pw(cSlot);
        const double qTop = top() + rowHeight;
        const double e0 = qTop + ph(q) / 2.0;
        const double cs = left() + wb + wq / 2.0;
        const double aLevel = c.y + static_cast<double>(c.h) - ph(a) / 2.0;
        c.wire(left(), t, left(), aLevel);
        c.wire(right(), t, right(), aLevel);
        drawMember(b, left(), top(), pw(b), row);
        drawQ(left() + wb, qTop);
        drawMember(cSlot, left() + wb + wq, top(), pw(cSlot), row);
        drawMember(a, left(), qTop + ph(q), static_cast<float>(rw), ph(a));
        c.wire(left() + wb, t, left() + wb + wq, t);
        if (TemplateContext::less(wb + wq + wc, rw)) c.wire(left() + wb + wq + wc, t, left() + rw, t);
        c.wire(left(), e0, left() + wb, e0);
        c.wire(left() + rw, e0, left() + wq + wb, e0);
        sliderRail(cs, qTop);
        c.dots({{left(), c.m}, {right(), c.m}, {cs, t}, {left(), e0}, {right(), e0}});
    }
};

void outerWires(const TemplateContext& c) {
    c.wire(c.x, c.m, c.x + c.uw / 4.0, c.m);
    c.wire(c.x + static_cast<double>(c.w), c.m, c.x + static_cast<double>(c.w) - c.uw / 4.0, c.m);
}

bool knownFigure(const TemplateContext& c) {
    return (c.sliderDown == 0 || c.sliderDown == 1) && (c.side == "左" || c.side == "右");
}

Member memberOf(const TemplateContext& c, std::size_t k, bool reversed) {
    if (k >= c.partCount()) return {};
    return Member{reversed ? c.partReversed(k) : c.part(k), c.W(k), c.H(k)};
}

// The slots that the kind's parts fill, in description order.
enum Slot { kSlotA, kSlotB, kSlotC };

template <std::size_t N>
void drawAcross(TemplateContext& c, const Slot (&slots)[N]) {
    outerWires(c);
    if (!knownFigure(c) || !c.hasParts(N + 1)) return;
    const bool turned = c.side == "右";
    c.flipped = c.sliderDown == 1;
    AcrossFigure figure{c, memberOf(c, 0, false), c.side, {}, {}, {}};
    bool hasA = false, hasB = false, hasC = false;
    for (std::size_t i = 0; i < N; ++i) {
        const Member member = memberOf(c, i + 1, turned);
        // Turned, the member across the "○" end and slider takes the place of
        // the one across the slider and "●" end, and the reverse.
        switch (slots[i]) {
            case kSlotA:
                figure.a = member;
                hasA = true;
                break;
            case kSlotB:
                (turned ? figure.cSlot : figure.b) = member;
                (turned ? hasC : hasB) = true;
                break;
            case kSlotC:
                (turned ? figure.b : figure.cSlot) = member;
                (turned ? hasB : hasC) = true;
                break;
        }
    }
    if (hasA && hasB && hasC) {
        figure.drawABC();
    } else if (hasA && hasB) {
        figure.drawAB();
    } else if (hasA && hasC) {
        figure.drawAC();
    } else if (hasB && hasC) {
        figure.drawBC();
    } else if (hasA) {
        figure.drawA();
    } else if (hasB) {
        figure.drawB();
    } else if (hasC) {
        figure.drawC();
    }
}

void drawAcrossEndAndSlider(TemplateContext& c) { drawAcross(c, {kSlotB}); }
void drawAcrossSliderAndOtherEnd(TemplateContext& c) { drawAcross(c, {kSlotC}); }
void drawAcrossEnds(TemplateContext& c) { drawAcross(c, {kSlotA}); }
void drawAcrossEndsAndEndSlider(TemplateContext& c) { drawAcross(c, {kSlotA, kSlotB}); }
void drawAcrossEndsAndSliderEnd(TemplateContext& c) { drawAcross(c, {kSlotA, kSlotC}); }
void drawAcrossBothSliderSides(TemplateContext& c) { drawAcross(c, {kSlotB, kSlotC}); }
void drawAcrossAll(TemplateContext& c) { drawAcross(c, {kSlotA, kSlotB, kSlotC}); }

// "〓": P0 above P1, P0 with its slider up and P1 with its slider down. The
// left bus joins their left ends; the right bus joins P0's right end and
// P1's slider; a wire down the parts' right edge leads P0's slider to P1's
// right end, crossing P0's right-end wire without a dot.
void drawTripleJoin(TemplateContext& c) {
    outerWires(c);
    if (!knownFigure(c) || !c.hasParts(2)) return;
    c.flipped = c.sliderDown == 1;
    c.mirrored = c.side == "右";
    const double uw = c.uw;
    const double uh = c.uh;
    const double x = c.x;
    const double y = c.y;
    const double w = c.w;
    const double h = c.h;
    const float M = maxFloat(c.W(0), c.W(1));
    const double width = static_cast<double>(M) * uw;
    const double h0 = c.ph(0);
    const double h1 = c.ph(1);
    const double p0 = y + uh / 4.0 + h0 / 2.0;
    const double p1 = y + uh / 4.0 + h0 + h1 / 2.0;
    const double r = x + uw / 4.0 + width;
    const double rightBus = x + w - uw / 4.0;
    c.wire(x + uw / 4.0, p0, x + uw / 4.0, p1);
    c.wire(rightBus, p0, rightBus, y + uh / 4.0 + h0 + h1);
    c.wire(x + w / 2.0, y, x + w / 2.0, y + uh / 4.0);
    c.wire(x + uw / 4.0 + width / 2.0, y + uh / 4.0, r, y + uh / 4.0);
    c.wire(r, p0, rightBus, p0);
    c.placePart(0, x + uw / 4.0, y + uh / 4.0, static_cast<float>(width), c.ph(0), 0,
                c.pairHalf(0));
    c.placePart(1, x + uw / 4.0, y + uh / 4.0 + h0, static_cast<float>(width), c.ph(1), 1,
                c.pairHalf(1));
    c.wire(x + uw / 4.0 + width / 2.0, y + h - uh / 8.0, rightBus, y + h - uh / 8.0);
    c.wire(r, y + uh / 4.0, r, p1);
    c.dots({{x + uw / 4.0, c.m}, {rightBus, c.m}, {x + w / 2.0, y + uh / 4.0}});
}

const TemplateRegistrar acrossEndAndSlider("┾", drawAcrossEndAndSlider);
const TemplateRegistrar acrossSliderAndOtherEnd("╆", drawAcrossSliderAndOtherEnd);
const TemplateRegistrar acrossEnds("┿", drawAcrossEnds);
const TemplateRegistrar acrossEndsAndEndSlider("╁", drawAcrossEndsAndEndSlider);
const TemplateRegistrar acrossEndsAndSliderEnd("╉", drawAcrossEndsAndSliderEnd);
const TemplateRegistrar acrossBothSliderSides("╀", drawAcrossBothSliderSides);
const TemplateRegistrar acrossAll("╂", drawAcrossAll);
const TemplateRegistrar tripleJoin("〓", drawTripleJoin);

}  // namespace

}  // namespace quendral
