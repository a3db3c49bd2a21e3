// Layout templates of the element drawer: one per kind symbol of
// diagram/kinds.h. A template lays a composite out in its box: it places the
// members (drawn by drawDiagramElement again), draws the wires between them
// and the junction dots.
//
// A template lives in a .cpp of its own and registers itself there:
//
//     static TemplateRegistrar seriesTemplate("-", drawSeries);
//
// The drawer tries the kinds in their fixed order; the first kind that the
// description holds picks the template. A kind without a registered template
// draws nothing.
//
// The box is the one the producer of the composite computed: Wu and Hu are
// the size in its record, and uw, uh follow from them. A template lays its
// rows and buses out from that size and must stay inside the box with every
// wire joined, also where its own idea of the size differs from the
// producer's (a wider or taller box stretches members or lengthens wires; it
// never moves a bus away from the parts it joins).
//
// Coordinates: positions are worked out in double precision from the box and
// truncated towards zero when drawn or passed to a member; sizes are single
// precision. The helpers below take untruncated positions and truncate them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "circuit_text/records.h"
#include "platform/canvas.h"

namespace quendral {

// A point of a wire, untruncated.
struct WirePoint {
    double x = 0.0;
    double y = 0.0;
};

// Everything a template needs to lay out one composite.
struct TemplateContext {
    // ---- The call as the drawer received it.
    const std::string& elem;                     // name + mark
    std::vector<std::string>& nodesToNumber;     // passed on to every member unchanged
    const VirtualComponentList& virtualComponents;
    int32_t x = 0;                               // box, canvas pixels
    int32_t y = 0;
    float w = 0.0f;
    float h = 0.0f;
    int32_t labelStyle = 0;                      // passed on to every member unchanged
    int32_t sliderDown = 0;                      // of a three-terminal composite
    std::string side;                            // of a three-terminal composite
    // Where the right end and the bottom of the box must be met: x + w and
    // y + h, or further when the box was laid out at an untruncated x or y
    // (see drawElementInBox).
    double rightEdge = 0.0;
    double bottomEdge = 0.0;

    // ---- The composite.
    std::string owner;        // its name (elem without its mark)
    std::string mark;         // the last character of elem: "∧", "∨", "○", "◎" or "●"
    std::string description;  // of its record
    std::string tag;          // of its record
    std::string kind;         // the kind symbol that chose the template
    int kindNumber = -1;      // the template number (position in kDiagramKinds)
    float Wu = 1.0f;          // its size in grid units
    float Hu = 1.0f;
    float uw = 0.0f;          // pixels per grid unit: w / Wu and h / Hu
    float uh = 0.0f;
    double m = 0.0;           // y + h/2, the level of the two outer terminals
    std::vector<std::string> parts;       // description split at the kind (no trailing empty part)
    std::vector<std::string> pairHalves;  // tag split at "+" (S0, S1)

    Canvas& canvas;

    // ---- Orientation of the drawing helpers (both off when a template starts).
    // mirrored: every X becomes 2x + w - X, a member box (X, Y, w', h') becomes
    // (2x + w - X - w', Y, w', h'); part() draws two-terminal members reversed
    // and gives three-terminal members toggleSide of their side.
    // flipped: every Y becomes 2y + h - Y, a member box becomes
    // (X, 2y + h - Y - h', w', h'); part() gives three-terminal members the
    // other sliderDown (0 and 1 exchanged).
    bool mirrored = false;
    bool flipped = false;

    TemplateContext(const std::string& elem, std::vector<std::string>& nodesToNumber,
                    const VirtualComponentList& virtualComponents, Canvas& canvas)
        : elem(elem), nodesToNumber(nodesToNumber), virtualComponents(virtualComponents),
          canvas(canvas) {}

    // ---- Parts. An index past the last part gives "" / 1.0 (callers check
    // hasParts first: a description with too few parts draws nothing).
    std::size_t partCount() const { return parts.size(); }
    bool hasParts(std::size_t count) const { return parts.size() >= count; }
    std::string part(std::size_t k) const;
    // oppositeTerminal of part k ("※§※" for a three-terminal or absent part).
    std::string partReversed(std::size_t k) const;
    // Whether part k is written with a three-terminal mark ("○", "◎", "●").
    bool partIsThreeTerminal(std::size_t k) const;
    // Wk, Hk: blockWidth / blockHeight of the part's owner, grid units.
    float W(std::size_t k) const;
    float H(std::size_t k) const;
    // w'k = Wk·uw and h'k = Hk·uh, pixels, single precision.
    float pw(std::size_t k) const;
    float ph(std::size_t k) const;
    // S0, S1: the halves of a pair tag ("" when absent).
    std::string pairHalf(std::size_t i) const;
    // Size of any element by name (1.0 for a real part), grid units.
    float widthOf(std::string_view name) const;
    float heightOf(std::string_view name) const;

    // ---- Orientation transforms (identity while neither flag is set).
    double tx(double X) const { return mirrored ? 2.0 * x + w - X : X; }
    double ty(double Y) const { return flipped ? 2.0 * y + h - Y : Y; }

    // ---- Members.
    // Draws `token` in the box (X, Y, bw, bh), the box transformed by the
    // orientation; the token, sliderDown and side are passed as given.
    void child(const std::string& token, double X, double Y, float bw, float bh,
               int32_t childSliderDown = 0, const std::string& childSide = "") const;
    // Draws part k in the box (X, Y, bw, bh) stated for the forward layout;
    // under the orientation flags the box is transformed and the part turned
    // as described above.
    void placePart(std::size_t k, double X, double Y, float bw, float bh,
                   int32_t childSliderDown = 0, const std::string& childSide = "") const;
    // Draws `token` at an exact box: no transform, no truncation of anything
    // but X and Y (for templates that state their "∨" layout in full).
    void drawAt(const std::string& token, double X, double Y, float bw, float bh,
                int32_t childSliderDown = 0, const std::string& childSide = "") const;

    // ---- Wires and junction dots (pen width 0, black, set by the caller's
    // leaf; these draw only). Points are transformed by the orientation. A
    // wire's end at or beyond the right edge of the box reaches rightEdge,
    // one at or below its bottom edge reaches bottomEdge.
    void wire(double x1, double y1, double x2, double y2) const;
    // The drawn x and y of a wire's end.
    int32_t wireX(double X) const;
    int32_t wireY(double Y) const;
    // A polyline drawn as separate straight lines, each from its first point to its second.
    void wire(std::initializer_list<WirePoint> points) const;
    // One junction dot: pen width 5, a zero-length line, pen width 0 again.
    void dot(double X, double Y) const;
    // Consecutive dots sharing one pen change.
    void dots(std::initializer_list<WirePoint> points) const;
    void dots(const std::vector<WirePoint>& points) const;

    // ---- Comparisons with the diagram's tolerance of 1e-7.
    static bool atLeast(double a, double b) { return a - b >= -kTolerance; }
    static bool atMost(double a, double b) { return a - b <= kTolerance; }
    static bool nearlyEqual(double a, double b) { return a - b <= kTolerance && b - a <= kTolerance; }
    static bool greater(double a, double b) { return a - b > kTolerance; }
    static bool less(double a, double b) { return a - b < -kTolerance; }
};

// Truncates a worked-out position towards zero, as every drawn or passed
// coordinate is.
int32_t truncateCoordinate(double value);

// Two box edges closer than this are one edge (single-precision sizes summed
// in a different order differ by far less).
inline constexpr double kSameEdge = 1e-3;

// drawDiagramElement for a member of a composite, told where the right end
// and the bottom of its box must be met. A member's box loses the fractions of
// its x and y to truncation but keeps its size, so its right end and bottom
// lie left of and above where its parent laid them out; a member that ends at
// its parent's right end or bottom inherits the parent's loss, and over a few
// levels the loss grows past the pixel that a leaf's wire reaches beyond its
// box. With `rightEdge` (at least x + w) and `bottomEdge` (at least y + h),
// the wires that end there are drawn on to them: the leaf's right wire and
// lower slider wire, and the template wires that end at or beyond x + w or
// y + h.
void drawElementInBox(const std::string& elem, std::vector<std::string>& nodesToNumber,
                      const VirtualComponentList& virtualComponents, int32_t x, int32_t y,
                      float w, float h, int32_t labelStyle, int32_t sliderDown,
                      const std::string& side, double rightEdge, double bottomEdge);

using TemplateFunction = void (*)(TemplateContext& context);

// Fills the context of a composite drawn in the box (x, y, w, h) by the
// template of `kind`, the kindNumber-th of kDiagramKinds.
void prepareTemplateContext(TemplateContext& context, const VirtualComponent& record,
                            std::string_view kind, int kindNumber, int32_t x, int32_t y, float w,
                            float h, int32_t labelStyle, int32_t sliderDown,
                            const std::string& side);

// Registers the template of a kind symbol of kDiagramKinds. An unknown kind
// or a second template for one kind is a programming error: the program
// stops with a message.
void registerTemplate(std::string_view kind, TemplateFunction function);
// The registered template of a kind, null when there is none.
TemplateFunction findTemplate(std::string_view kind);

struct TemplateRegistrar {
    TemplateRegistrar(std::string_view kind, TemplateFunction function) {
        registerTemplate(kind, function);
    }
};

}  // namespace quendral
