// Templates of the basic kinds: series "-", parallel "|", bridge "#",
// self-loop "@", bundle "&" and the virtual source "*". Their members are
// two-terminal elements or one-terminal composites; no member is given a
// slider position or a side.
#include <string>

#include "circuit_text/circuit_text.h"
#include "diagram/drawer/templates.h"
#include "diagram/kinds.h"

namespace quendral {

namespace {

// Series: the members abut in one row, each the full height of the box. The
// "∨" drawing is the exact mirror: last member first, every member reversed.
void drawSeries(TemplateContext& c) {
    const std::size_t n = c.partCount();
    float acc = 0.0f;
    if (c.mark == "∧") {
        for (std::size_t k = 0; k < n; ++k) {
            c.drawAt(c.part(k), c.x + static_cast<double>(acc), c.y, c.pw(k), c.h);
            acc += c.pw(k);
        }
    } else if (c.mark == "∨") {
        for (std::size_t k = n; k-- > 0;) {
            c.drawAt(c.partReversed(k), c.x + static_cast<double>(acc), c.y, c.pw(k), c.h);
            acc += c.pw(k);
        }
    }
}

// Parallel: the branches stacked from the top, each as wide as the box less
// a quarter unit at either side, between two buses; the stubs, buses and dots
// are drawn whatever the mark.
void drawParallel(TemplateContext& c) {
    const std::size_t n = c.partCount();
    if (n == 0) return;
    const double quarter = c.uw / 4.0;
    const float branchWidth = static_cast<float>(c.w - c.uw / 2.0);
    float acc = 0.0f;
    for (std::size_t k = 0; k < n; ++k) {
        const double top = c.y + static_cast<double>(acc);
        if (c.mark == "∧") {
            c.drawAt(c.part(k), c.x + quarter, top, branchWidth, c.ph(k));
        } else if (c.mark == "∨") {
            c.drawAt(c.partReversed(k), c.x + quarter, top, branchWidth, c.ph(k));
        }
        acc += c.ph(k);
    }
    const double left = c.x + quarter;
    const double right = c.x + static_cast<double>(c.w) - quarter;
    const double firstMiddle = c.y + c.ph(0) / 2.0;
    const double lastMiddle = c.y + static_cast<double>(c.h) - c.ph(n - 1) / 2.0;
    c.wire(c.x, c.m, left, c.m);
    c.wire(right, c.m, c.x + static_cast<double>(c.w) + 1.0, c.m);
    c.wire(left, firstMiddle, left, lastMiddle);
    c.wire(right, firstMiddle, right, lastMiddle);
    c.dots({{left, c.m}, {right, c.m}});
}

// Bridge: two corner parts above, two below, the bridge element between the
// rows running from the top wire down to the bottom wire. In the "∨" drawing
// the corners are mirrored and reversed; the bridge element keeps its
// orientation.
void drawBridge(TemplateContext& c) {
    if (!c.hasParts(5)) return;
    const bool forward = c.mark == "∧";
    if (!forward && c.mark != "∨") return;

    const float A = maxFloat(c.W(0), c.W(3));
    const float B = maxFloat(c.W(1), c.W(4));
    const float T = maxFloat(c.H(0), c.H(1));
    const float D = maxFloat(c.H(3), c.H(4));
    const double uw = c.uw;
    const double uh = c.uh;
    // Column widths from left to right, and the parts in each corner.
    const float leftColumn = forward ? A : B;
    const float rightColumn = forward ? B : A;
    const std::size_t topLeft = forward ? 0 : 1;
    const std::size_t topRight = forward ? 1 : 0;
    const std::size_t bottomLeft = forward ? 3 : 4;
    const std::size_t bottomRight = forward ? 4 : 3;
    auto corner = [&](std::size_t k) { return forward ? c.part(k) : c.partReversed(k); };

    const double leftX = c.x + uw / 4.0;
    const double rightX = c.x + c.Wu * uw - uw / 4.0 - rightColumn * uw;
    const double topLevel = c.y + T * uh / 2.0;
    const double bottomY = c.y + c.Hu * uh - D * uh;
    const double bridgeX = c.x + uw / 2.0 + leftColumn * uw;
    const double bridgeY = c.y + T * uh / 2.0 + uh / 2.0;
    const float W2 = c.W(2);
    const float H2 = c.H(2);

    c.drawAt(corner(topLeft), leftX, c.y, static_cast<float>(leftColumn * uw),
             static_cast<float>(T * uh));
    c.drawAt(corner(topRight), rightX, c.y, static_cast<float>(rightColumn * uw),
             static_cast<float>(T * uh));
    c.wire(leftX + leftColumn * uw, topLevel, rightX, topLevel);

    c.drawAt(c.part(2), bridgeX, bridgeY, static_cast<float>(W2 * uw),
             static_cast<float>(H2 * uh));
    const double bridgeLevel = truncateCoordinate(bridgeY) + H2 * uh / 2.0;
    const double bridgeRight = bridgeX + W2 * uw;
    const double bottomLevel = c.y + c.Hu * uh - D * uh / 2.0;
    c.wire(bridgeX, topLevel, bridgeX, bridgeLevel);
    c.wire(bridgeRight, bridgeLevel, bridgeRight, bottomLevel);

    c.drawAt(corner(bottomLeft), leftX, bottomY, static_cast<float>(leftColumn * uw),
             static_cast<float>(D * uh));
    c.drawAt(corner(bottomRight), rightX, bottomY, static_cast<float>(rightColumn * uw),
             static_cast<float>(D * uh));
    const double bottomWireLevel = truncateCoordinate(bottomY) + D * uh / 2.0;
    c.wire(leftX + leftColumn * uw, bottomWireLevel, rightX, bottomWireLevel);

    const double rightBus = c.x + static_cast<double>(c.w) - uw / 4.0;
    const double busBottom = c.y + static_cast<double>(c.h) - D * uh / 2.0;
    c.wire(c.x, c.m, leftX, c.m);
    c.wire(rightBus, c.m, c.x + static_cast<double>(c.w), c.m);
    c.wire(leftX, topLevel, leftX, busBottom);
    c.wire(rightBus, topLevel, rightBus, busBottom);
    c.dots({{leftX, c.m}, {rightBus, c.m}, {bridgeX, topLevel}, {bridgeRight, bottomLevel}});
}

// Self-loop: the one member with a wire under it joining its two terminals;
// the same drawing for every mark.
void drawSelfLoop(TemplateContext& c) {
    const std::string member = c.description.substr(0, c.description.size() - 1);
    const double uw = c.uw;
    const double uh = c.uh;
    const double left = c.x + uw / 4.0;
    const double right = c.x + static_cast<double>(c.w);
    const double loop = c.y + static_cast<double>(c.h) - uh / 32.0;
    c.drawAt(member, left, c.y + uh / 16.0, static_cast<float>(c.w - uw / 4.0),
             static_cast<float>(c.h - uh / 8.0));
    c.wire(c.x, c.m, left, c.m);
    c.wire(left, c.m, left, loop);
    c.wire(right, c.m, right, loop);
    c.wire(left, loop, right, loop);
    c.dot(left, c.m);
}

// Bundle: dangling members hung from one bus by their left terminals; their
// right terminals stay open. Only "∧" draws the members.
void drawBundle(TemplateContext& c) {
    const std::size_t n = c.partCount();
    if (n == 0) return;
    const double left = c.x + c.uw / 4.0;
    const float memberWidth = static_cast<float>(c.w - c.uw / 4.0);
    float acc = 0.0f;
    for (std::size_t k = 0; k < n; ++k) {
        if (c.mark == "∧") {
            c.drawAt(c.part(k), left, c.y + static_cast<double>(acc), memberWidth, c.ph(k));
        }
        acc += c.ph(k);
    }
    c.wire(c.x, c.m, left, c.m);
    c.wire(left, c.y + c.ph(0) / 2.0, left, c.y + static_cast<double>(c.h) - c.ph(n - 1) / 2.0);
    c.dot(left, c.m);
}

// Virtual source: the source, "∧" at the left, with the switch wired alone to
// each of its terminals beside it; the boxes abut, one unit each.
void drawVirtualSource(TemplateContext& c) {
    static const std::string kSource = "电源1∧";
    const std::size_t first = c.description.find('*');
    const std::size_t last = c.description.rfind('*');
    const std::string before = c.description.substr(0, first);
    const std::string after = last == std::string::npos ? std::string()
                                                        : c.description.substr(last + 1);
    const float unit = c.uw;
    const float twoUnits = unit + unit;
    if (!before.empty() && !after.empty()) {
        c.drawAt(before, c.x, c.y, unit, c.h);
        c.drawAt(kSource, c.x + static_cast<double>(unit), c.y, unit, c.h);
        c.drawAt(after, c.x + static_cast<double>(twoUnits), c.y, unit, c.h);
    } else if (!before.empty()) {
        c.drawAt(before, c.x, c.y, unit, c.h);
        c.drawAt(kSource, c.x + static_cast<double>(unit), c.y, unit, c.h);
    } else if (!after.empty()) {
        c.drawAt(kSource, c.x, c.y, unit, c.h);
        c.drawAt(after, c.x + static_cast<double>(unit), c.y, unit, c.h);
    } else {
        c.drawAt(kSource, c.x, c.y, c.w, c.h);
    }
}

TemplateRegistrar seriesTemplate(kSeriesKind, drawSeries);
TemplateRegistrar parallelTemplate(kParallelKind, drawParallel);
TemplateRegistrar bridgeTemplate(kBridgeKind, drawBridge);
TemplateRegistrar selfLoopTemplate(kSelfLoopKind, drawSelfLoop);
TemplateRegistrar bundleTemplate(kBundleKind, drawBundle);
TemplateRegistrar virtualSourceTemplate(kVirtualSourceKind, drawVirtualSource);

}  // namespace

}  // namespace quendral
