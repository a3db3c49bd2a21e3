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

std::array<TemplateFunction, kDiagramKindCount>& templateTable() {
    static std::array<TemplateFunction, kDiagramKindCount> table{};
    return table;
}

bool isThreeTerminalMark(std::string_view mark) {
    return mark == "○" || mark == "◎" || mark == "●";
}

}  // namespace

int32_t truncateCoordinate(double value) { return static_cast<int32_t>(std::trunc(value)); }

void registerTemplate(std::string_view kind, TemplateFunction function) {
    const int number = diagramKindNumber(kind);
    if (number < 0 || function == nullptr) {
        std::fprintf(stderr, "registerTemplate: \"%.*s\" is not a diagram kind\n",
                     static_cast<int>(kind.size()), kind.data());
        std::abort();
    }
    auto& slot = templateTable()[static_cast<std::size_t>(number)];
    if (slot != nullptr && slot != function) {
        std::fprintf(stderr, "registerTemplate: a second template for \"%.*s\"\n",
                     static_cast<int>(kind.size()), kind.data());
        std::abort();
    }
    slot = function;
}

TemplateFunction findTemplate(std::string_view kind) {
    const int number = diagramKindNumber(kind);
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
    return k < parts.size() && isThreeTerminalMark(lastCharacter(parts[k]));
}

float TemplateContext::W(std::size_t k) const {
    return k < parts.size() ? widthOf(terminalOwner(parts[k])) : 1.0f;
}

float TemplateContext::H(std::size_t k) const {
    return k < parts.size() ? heightOf(terminalOwner(parts[k])) : 1.0f;
}

float TemplateContext::pw(std::size_t k) const {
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
    // The member's right end is met where this layout puts it, X + bw; a
    // member that ends where this box ends is met where this box is. A
    // bundle's members hang by their left ends: nothing meets their right
    // ends.
    const int32_t memberX = truncateCoordinate(X);
    const double memberRight = X + static_cast<double>(bw);
    const double ownRight = x + static_cast<double>(w);
    double owed = memberRight;
    if (std::abs(memberRight - ownRight) <= kSameEdge) owed = std::max(memberRight, rightEdge);
    if (kind == kBundleKind) owed = memberX + static_cast<double>(bw);
    drawElementInBox(token, nodesToNumber, virtualComponents, memberX, truncateCoordinate(Y), bw,
                     bh, labelStyle, childSliderDown, childSide, owed);
}

void TemplateContext::child(const std::string& token, double X, double Y, float bw, float bh,
                            int32_t childSliderDown, const std::string& childSide) const {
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
    const double drawn = tx(X);
    const int32_t end = truncateCoordinate(drawn);
    if (drawn >= x + static_cast<double>(w) - kSameEdge) {
        return std::max(end, truncateCoordinate(rightEdge));
    }
    return end;
}

void TemplateContext::wire(double x1, double y1, double x2, double y2) const {
    canvas.line(wireX(x1), truncateCoordinate(ty(y1)), wireX(x2), truncateCoordinate(ty(y2)));
}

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
    if (points.empty()) return;
    canvas.setPenWidth(5);
    for (const WirePoint& point : points) {
        const int32_t px = truncateCoordinate(tx(point.x));
        const int32_t py = truncateCoordinate(ty(point.y));
        canvas.line(px, py, px, py);
    }
    canvas.setPenWidth(0);
}

}  // namespace quendral
