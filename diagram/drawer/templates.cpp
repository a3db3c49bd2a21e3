/*
 * Keeps the table that maps each diagram kind number to its template function, and implements the
 * TemplateContext helpers that templates call. TemplateRegistrar objects fill the table through
 * registerTemplate, and the drawer reads it back with findTemplate. A member is drawn through
 * placePart, then child, then drawAt: the first turns the part's terminals, the second mirrors or
 * flips its box, and the third truncates X and Y, works out the owed edges and calls
 * drawElementInBox. Wires and dots go through tx and ty and are truncated, and a wire end at the
 * box's far edge is drawn on to rightEdge or bottomEdge.
 */
#include "diagram/drawer/templates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "circuit_text/circuit_text.h"
#include "diagram/drawer/drawer.h"
#include "diagram/kinds.h"

namespace quendral {

namespace {

// The table is a function-local static, so it is zero-filled (every slot null) and built on first
// use. Registrars in other translation units can therefore call registerTemplate during static
// initialisation in any order.
std::array<TemplateFunction, kDiagramKindCount>& templateTable() {
    static std::array<TemplateFunction, kDiagramKindCount> table{};
    return table;
}

// Where a member's far edge (its box from `start`, `size` long) must be met:
// at start + size, or where this box's own far edge is met when the member's
// ends with it.
double owedEdge(double start, float size, int32_t ownStart, float ownSize, double ownOwed) {
    const double edge = start + static_cast<double>(size);
    const double ownEdge = ownStart + static_cast<double>(ownSize);
    return std::abs(edge - ownEdge) <= kSameEdge ? std::max(edge, ownOwed) : edge;
}

// The drawn coordinate of a wire's end at `drawn`; an end at or beyond the
// box's far edge reaches where that edge is met.
int32_t drawnEnd(double drawn, int32_t start, float size, double owed) {
    // Example with start 0 and size 30.5: a wire end at 30.4 lies below 30.499 and stays 30. An
    // end at 30.5 counts as the far edge, so with owed 31.2 it is drawn at 31. The max never pulls
    // the end back when owed truncates lower.
    const int32_t end = truncateCoordinate(drawn);
    if (drawn >= start + static_cast<double>(size) - kSameEdge) {
        return std::max(end, truncateCoordinate(owed));
    }
    return end;
}

bool isThreeTerminalMark(std::string_view mark) {
    // The two-terminal marks "∧" and "∨" are not in this set.
    return mark == "○" || mark == "◎" || mark == "●";
}

}  // namespace

// Truncation goes towards zero in both directions, so 2.7 becomes 2 and -2.7 becomes -2.
int32_t truncateCoordinate(double value) { return static_cast<int32_t>(std::trunc(value)); }

void registerTemplate(std::string_view kind, TemplateFunction function) {
    const int number = diagramKindNumber(kind);
    // A null function is rejected the same way as an unknown kind.
    if (number < 0 || function == nullptr) {
        std::fprintf(stderr, "registerTemplate: \"%.*s\" is not a diagram kind\n",
                     static_cast<int>(kind.size()), kind.data());
        std::abort();
    }
    auto& slot = templateTable()[static_cast<std::size_t>(number)];
    // Registering the same function twice for one kind is allowed and changes nothing. Only a
    // different function aborts.
    if (slot != nullptr && slot != function) {
        std::fprintf(stderr, "registerTemplate: a second template for \"%.*s\"\n",
                     static_cast<int>(kind.size()), kind.data());
        std::abort();
    }
    slot = function;
}

TemplateFunction findTemplate(std::string_view kind) {
    const int number = diagramKindNumber(kind);
    // An unknown kind gives null, and so does a known kind whose slot was never filled.
    if (number < 0) return nullptr;
    return templateTable()[static_cast<std::size_t>(number)];
}

std::string TemplateContext::part(std::size_t k) const {
    return k < parts.size() ? parts[k] : std::string();
}

std::string TemplateContext::partReversed(std::size_t k) const {
    return oppositeTerminal(part(k));
}

bool TemplateContext::partIsThreeTerminal(std::size_t k) const {
    // The bounds check comes first, so an absent part is never treated as three-terminal.
    return k < parts.size() && isThreeTerminalMark(lastCharacter(parts[k]));
}

float TemplateContext::W(std::size_t k) const {
    return k < parts.size() ? widthOf(terminalOwner(parts[k])) : 1.0f;
}

float TemplateContext::H(std::size_t k) const {
    return k < parts.size() ? heightOf(terminalOwner(parts[k])) : 1.0f;
}

float TemplateContext::pw(std::size_t k) const {
    // The product is worked in double and then narrowed to float. For example, W 2.0 and uw 13.5
    // give 27.0 pixels.
    return static_cast<float>(static_cast<double>(W(k)) * uw);
}

float TemplateContext::ph(std::size_t k) const {
    return static_cast<float>(static_cast<double>(H(k)) * uh);
}

std::string TemplateContext::pairHalf(std::size_t i) const {
    return i < pairHalves.size() ? pairHalves[i] : std::string();
}

float TemplateContext::widthOf(std::string_view name) const {
    return blockWidth(name, virtualComponents);
}

float TemplateContext::heightOf(std::string_view name) const {
    return blockHeight(name, virtualComponents);
}

void TemplateContext::drawAt(const std::string& token, double X, double Y, float bw, float bh,
                             int32_t childSliderDown, const std::string& childSide) const {
    // The member's right end and bottom are met where this layout puts them,
    // X + bw and Y + bh; a member that ends where this box ends is met where
    // this box is. A bundle's members hang by their left ends: nothing meets
    // their right ends or bottoms.
    const int32_t memberX = truncateCoordinate(X);
    const int32_t memberY = truncateCoordinate(Y);
    // For a bundle, the edge is measured from the truncated start. With X 10.7 and bw 5 the
    // member's owed right edge is then 15.0, not 15.7, so its wires are not drawn on past its own
    // box.
    const bool open = kind == kBundleKind;
    // Only a member whose edge coincides with this box's own x + w inherits rightEdge. Any other
    // member is owed just its own edge.
    const double owedRight = owedEdge(open ? memberX : X, bw, x, w, rightEdge);
    const double owedBottom = owedEdge(open ? memberY : Y, bh, y, h, bottomEdge);
    drawElementInBox(token, nodesToNumber, virtualComponents, memberX, memberY, bw, bh,
                     labelStyle, childSliderDown, childSide, owedRight, owedBottom);
}

void TemplateContext::child(const std::string& token, double X, double Y, float bw, float bh,
                            int32_t childSliderDown, const std::string& childSide) const {
    // Example: box x 0 and w 100 with a member at X 10 and bw 20 gives 70. The member then spans
    // 70..90, the mirror image of 10..30.
    const double boxX = mirrored ? 2.0 * x + w - X - bw : X;
    const double boxY = flipped ? 2.0 * y + h - Y - bh : Y;
    drawAt(token, boxX, boxY, bw, bh, childSliderDown, childSide);
}

void TemplateContext::placePart(std::size_t k, double X, double Y, float bw, float bh,
                                int32_t childSliderDown, const std::string& childSide) const {
    if (k >= parts.size()) return;
    std::string token = parts[k];
    std::string turnedSide = childSide;
    int32_t turnedSliderDown = childSliderDown;
    // A three-terminal token is never reversed. Mirroring toggles its side instead, and flipping
    // swaps sliderDown 0 and 1; any other sliderDown value passes through unchanged. A
    // two-terminal part is reversed by mirroring only, and flipping leaves its token alone.
    if (partIsThreeTerminal(k)) {
        if (mirrored) turnedSide = toggleSide(turnedSide);
        if (flipped && (turnedSliderDown == 0 || turnedSliderDown == 1)) {
            turnedSliderDown = 1 - turnedSliderDown;
        }
    } else if (mirrored) {
        token = oppositeTerminal(token);
    }
    child(token, X, Y, bw, bh, turnedSliderDown, turnedSide);
}

int32_t TemplateContext::wireX(double X) const {
    // The far-edge test runs on the transformed coordinate. Under mirroring, an X at this box's
    // left edge therefore becomes an end at the right edge and is drawn on to rightEdge.
    return drawnEnd(tx(X), x, w, rightEdge);
}

int32_t TemplateContext::wireY(double Y) const {
    return drawnEnd(ty(Y), y, h, bottomEdge);
}

void TemplateContext::wire(double x1, double y1, double x2, double y2) const {
    canvas.line(wireX(x1), wireY(y1), wireX(x2), wireY(y2));
}

// N points give N-1 separate lines, and zero or one point draws nothing. `previous` points into
// the list's backing array, which lives for the whole call.
void TemplateContext::wire(std::initializer_list<WirePoint> points) const {
    const WirePoint* previous = nullptr;
    for (const WirePoint& point : points) {
        if (previous != nullptr) wire(previous->x, previous->y, point.x, point.y);
        previous = &point;
    }
}

void TemplateContext::dot(double X, double Y) const { dots({WirePoint{X, Y}}); }

void TemplateContext::dots(std::initializer_list<WirePoint> points) const {
    dots(std::vector<WirePoint>(points));
}

void TemplateContext::dots(const std::vector<WirePoint>& points) const {
    // An empty list leaves the pen width untouched.
    if (points.empty()) return;
    // The width is set back to 0 afterwards, whatever it was before the call.
    canvas.setPenWidth(5);
    for (const WirePoint& point : points) {
        // Dots are transformed and truncated, but unlike wire ends they are not drawn on to
        // rightEdge or bottomEdge.
        const int32_t px = truncateCoordinate(tx(point.x));
        const int32_t py = truncateCoordinate(ty(point.y));
        canvas.line(px, py, px, py);
    }
    canvas.setPenWidth(0);
}

}  // namespace quendral
