// Templates of the hanging kinds: "$" and "!" (a three-terminal part whose
// two remaining terminals are the composite's, with one part hanging on its
// third terminal) and "^" and "~" (a three-terminal part with parts hanging
// on two of its terminals, the third being the composite's only terminal).
// The three-terminal part P0 is always drawn with its slider at the top and
// turned by the composite's tag; the hanging parts are never reversed, their
// far terminals stay open, and no junction dot is drawn.
#include <string>

#include "circuit_text/circuit_text.h"
#include "diagram/drawer/drawer.h"
#include "diagram/drawer/templates.h"

namespace quendral {

namespace {

// "$": P0 low at the left, its ends on two buses to the outer terminals, its
// slider led up and right to P1, which sits above and to the right of it.
// Both marks draw the same figure, the "∨" one with P0 turned the other way.
void drawHangingOnSlider(TemplateContext& c) {
    if (!c.hasParts(2)) return;
    const double uw = c.uw;
    const double uh = c.uh;
    const double x = c.x;
    const double y = c.y;
    const double w = c.w;
    const double top = y + static_cast<double>(c.H(1)) * uh;  // of P0
    const double x0 = truncateCoordinate(x + uw / 4.0);
    const double w0 = c.pw(0);
    const double h0 = c.ph(0);
    const double h1 = c.ph(1);
    const double ends = top + h0 / 2.0;
    c.wire(x, c.m, x + uw / 4.0, c.m);
    c.wire(x + w, c.m, x + w - uw / 4.0, c.m);
    c.wire(x + uw / 4.0, c.m, x + uw / 4.0, ends);
    c.wire(x + w - uw / 4.0, c.m, x + w - uw / 4.0, ends);
    // P0 is placed at x0, the x its call receives, where the wires below meet it.
    if (c.mark == "∧") {
        c.drawAt(c.part(0), x0, top, c.pw(0), c.ph(0), 0, c.tag);
    } else if (c.mark == "∨") {
        c.drawAt(c.part(0), x0, top, c.pw(0), c.ph(0), 0, toggleSide(c.tag));
    }
    c.wire({{x0 + w0 / 2.0, top}, {x0 + w0 / 2.0, y + h1 / 2.0}, {x0 + w0, y + h1 / 2.0}});
    const double rightEnd = truncateCoordinate(top) + h0 / 2.0;
    c.wire(x0 + w0, rightEnd, x + w - uw / 4.0, rightEnd);
    c.drawAt(c.part(1), x + uw / 4.0 + w0, y, c.pw(1), c.ph(1));
}

// "!": P0 at the top, its slider to one outer terminal and one end to the
// other; P1, as wide as P0, hangs under it from its remaining end.
void drawHangingOnEnd(TemplateContext& c) {
    if (!c.hasParts(2)) return;
    const bool forward = c.mark == "∧";
    if (!forward && c.mark != "∨") return;
    const double uw = c.uw;
    const double uh = c.uh;
    const double x = c.x;
    const double y = c.y;
    const double w = c.w;
    const float M = maxFloat(c.W(0), c.W(1));
    const double width = static_cast<double>(M) * uw;
    const float partWidth = static_cast<float>(width);
    const double h0 = c.ph(0);
    const double h1 = c.ph(1);
    const double ends = y + uh / 8.0 + h0 / 2.0;
    c.wire(x, c.m, x + uw / 4.0, c.m);
    c.wire(x + w, c.m, x + w - uw / 4.0, c.m);
    if (forward) {
        c.wire({{x + uw / 4.0, c.m}, {x + uw / 4.0, y + uh / 8.0},
                {x + uw / 2.0 + width / 2.0, y + uh / 8.0}});
        c.drawAt(c.part(0), x + uw / 2.0, y + uh / 8.0, partWidth, c.ph(0), 0, c.tag);
        c.wire({{x + uw / 2.0 + width, ends}, {x + w - uw / 4.0, ends}, {x + w - uw / 4.0, c.m}});
        c.drawAt(c.part(1), x + uw / 2.0, y + uh / 8.0 + h0, partWidth, c.ph(1));
        c.wire(x + uw / 2.0, ends, x + uw / 2.0, y + uh / 8.0 + h0 + h1 / 2.0);
    } else {
        c.wire({{x + uw / 4.0, c.m}, {x + uw / 4.0, ends}, {x + uw / 2.0, ends}});
        c.drawAt(c.part(0), x + uw / 2.0, y + uh / 8.0, partWidth, c.ph(0), 0, toggleSide(c.tag));
        c.wire({{x + uw / 2.0 + width / 2.0, y + uh / 8.0}, {x + w - uw / 4.0, y + uh / 8.0},
                {x + w - uw / 4.0, c.m}});
        // P1 stands uh/16 above this box's bottom edge, its top on the feed
        // wire, so that a wire of P1 along its own bottom edge never meets a
        // wire that the enclosing drawing runs along this box's bottom edge.
        const double under = y + 3.0 * uh / 16.0 + h0;
        c.drawAt(c.part(1), x + uw / 2.0, under, partWidth, c.ph(1));
        c.wire({{x + w - uw / 2.0, ends}, {x + w - uw / 2.0, under}, {x + uw / 2.0, under},
                {x + uw / 2.0, under + h1 / 2.0}});
    }
}

// "^": the terminal wired to P0's slider; P2 abuts P0's right end and P1
// hangs under both from P0's left end.
void drawHangingOnBothEnds(TemplateContext& c) {
    if (!c.hasParts(3) || c.mark != "∧") return;
    const double uw = c.uw;
    const double uh = c.uh;
    const double x = c.x;
    const double y = c.y;
    const float T = maxFloat(c.H(0), c.H(2));
    const float rowHeight = static_cast<float>(static_cast<double>(T) * uh);
    const float lowerWidth = maxFloat(c.pw(1), c.pw(0) + c.pw(2));
    const double w0 = c.pw(0);
    const double h1 = c.ph(1);
    c.wire({{x, c.m}, {x + uw / 4.0, c.m}, {x + uw / 4.0, y + uh / 8.0},
            {x + uw / 2.0 + w0 / 2.0, y + uh / 8.0}});
    c.drawAt(c.part(0), x + uw / 2.0, y + uh / 8.0, c.pw(0), rowHeight, 0, c.tag);
    c.drawAt(c.part(2), x + uw / 2.0 + w0, y + uh / 8.0, c.pw(2), rowHeight);
    const double row = static_cast<double>(T) * uh;
    c.wire(x + uw / 2.0, y + uh / 8.0 + row / 2.0, x + uw / 2.0, y + uh / 8.0 + row + h1 / 2.0);
    c.drawAt(c.part(1), x + uw / 2.0, y + uh / 8.0 + row, lowerWidth, c.ph(1));
}

// "~": the terminal wired to P0's left end; P0's slider led up to P1 above,
// P2 abutting P0's right end.
void drawHangingOnSliderAndEnd(TemplateContext& c) {
    if (!c.hasParts(3) || c.mark != "∧") return;
    const double uw = c.uw;
    const double uh = c.uh;
    const double x = c.x;
    const double y = c.y;
    const float T = maxFloat(c.H(0), c.H(2));
    const float V = maxFloat(c.W(1), c.W(2));
    const float rowHeight = static_cast<float>(static_cast<double>(T) * uh);
    const float columnWidth = static_cast<float>(static_cast<double>(V) * uw);
    const double row = static_cast<double>(T) * uh;
    const double w0 = c.pw(0);
    const double h1 = c.ph(1);
    c.wire({{x, c.m}, {x + uw / 4.0, c.m}, {x + uw / 4.0, y + h1 + row / 2.0}});
    c.drawAt(c.part(0), x + uw / 4.0, y + h1, c.pw(0), rowHeight, 0, c.tag);
    const double slider = x + uw / 4.0 + w0 / 2.0;
    c.wire(slider, y + h1 / 2.0, slider, y + h1);
    c.wire(slider, y + h1 / 2.0, x + uw / 4.0 + w0, y + h1 / 2.0);
    c.drawAt(c.part(1), x + uw / 4.0 + w0, y, columnWidth, c.ph(1));
    c.drawAt(c.part(2), x + uw / 4.0 + w0, y + h1, columnWidth, rowHeight);
}

const TemplateRegistrar hangingOnSlider("$", drawHangingOnSlider);
const TemplateRegistrar hangingOnEnd("!", drawHangingOnEnd);
const TemplateRegistrar hangingOnBothEnds("^", drawHangingOnBothEnds);
const TemplateRegistrar hangingOnSliderAndEnd("~", drawHangingOnSliderAndEnd);

}  // namespace

}  // namespace quendral
