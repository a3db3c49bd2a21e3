// The element drawer: finds the element, draws a real part as a leaf with its
// node numbers, and hands a composite to the template of its kind.
#include "diagram/drawer/drawer.h"

#include <algorithm>
#include <cmath>

#include "app/state/bench_state.h"
#include "circuit_text/circuit_text.h"
#include "diagram/drawer/templates.h"
#include "diagram/kinds.h"

namespace quendral {

CanvasHandle gDiagramCanvas;
DiagramElementObserver gDiagramElementObserver;

namespace {

constexpr std::string_view kRheostatPrefix = "变阻器";

int32_t floorCoordinate(double value) { return static_cast<int32_t>(std::floor(value)); }

// The one-terminal kinds: nothing outside the composite meets the right end
// or the bottom of its box.
bool isOneTerminalKind(std::string_view kind) {
    return kind == "&" || kind == "@" || kind == "^" || kind == "~" || kind == "∴" ||
           kind == "∵";
}

const VirtualComponent* findRecord(const VirtualComponentList& list, const std::string& name) {
    for (const VirtualComponent& record : list) {
        if (record.name == name) return &record;
    }
    return nullptr;
}

// A rheostat is drawn with its slider wire only when the diagram found all
// three of its terminals apart (connection code 0).
bool isThreeTerminalPart(const std::string& owner) {
    if (owner.compare(0, kRheostatPrefix.size(), kRheostatPrefix) != 0) return false;
    for (const RheostatConnection& connection : gRheostatConnections) {
        if (connection.name == owner) return connection.code == 0;
    }
    return false;
}

void silverPen(Canvas& canvas) {
    canvas.setPenWidth(0);
    canvas.setPenColour(kColourSilver);
    canvas.setTextColour(kColourSilver);
}

void blackPen(Canvas& canvas) {
    canvas.setPenColour(kColourBlack);
    canvas.setTextColour(kColourBlack);
}

// Writes the number of a node at the terminal of a two-terminal leaf.
// Returns whether a label was drawn.
bool numberTwoTerminal(Canvas& canvas, int32_t labelStyle, bool leftEnd, int32_t cx, int32_t cy,
                       float w, const std::string& number) {
    if (labelStyle == kLabelSilverTick) {
        silverPen(canvas);
        const double tx = leftEnd ? cx - 3.0 * w / 8.0 : cx + 3.0 * w / 8.0;
        canvas.line(floorCoordinate(tx), cy, floorCoordinate(tx), cy - 10);
        canvas.ellipse(floorCoordinate(tx - 2), cy - 13, floorCoordinate(tx + 3), cy - 8);
        canvas.text(floorCoordinate(tx - 2), cy - 24, number);
        blackPen(canvas);
        return true;
    }
    if (labelStyle == kLabelBlackCircle) {
        blackPen(canvas);
        canvas.setPenWidth(0);
        const double ex = leftEnd ? cx - w / 2.0 : cx + w / 2.0;
        canvas.ellipse(floorCoordinate(ex - 2), cy - 2, floorCoordinate(ex + 3), cy + 3);
        canvas.text(floorCoordinate(ex - 2), cy - 14, number);
        return true;
    }
    return false;
}

// Writes the number of a node at a terminal of a three-terminal leaf (always
// silver). Returns whether a label was drawn.
bool numberThreeTerminal(Canvas& canvas, const std::string& terminal, int32_t sliderDown,
                         const std::string& side, int32_t cx, int32_t cy, float w, float h,
                         const std::string& number) {
    if (terminal == "◎") {
        if (sliderDown != 0 && sliderDown != 1) return false;
        const int32_t sy = floorCoordinate(sliderDown == 0 ? cy - h / 3.0 : cy + h / 3.0);
        silverPen(canvas);
        canvas.line(cx, sy, cx + 10, sy);
        canvas.ellipse(cx + 8, sy - 2, cx + 13, sy + 3);
        canvas.text(cx + 15, sy, number);
        blackPen(canvas);
        return true;
    }
    const bool knownSide = side == "左" || side == "右";
    if (!knownSide) return false;
    const bool leftEnd = (terminal == "○") == (side == "左");
    silverPen(canvas);
    if (leftEnd) {
        const double tx = cx - 3.0 * w / 8.0;
        canvas.line(floorCoordinate(tx), cy, floorCoordinate(tx), cy + 10);
        canvas.ellipse(floorCoordinate(tx - 2), cy + 13, floorCoordinate(tx + 3), cy + 8);
        canvas.text(floorCoordinate(tx + 4), cy + 2, number);
    } else {
        const double tx = cx + 3.0 * w / 8.0;
        canvas.line(floorCoordinate(tx), cy, floorCoordinate(tx), cy - 10);
        canvas.ellipse(floorCoordinate(tx - 2), cy - 13, floorCoordinate(tx + 3), cy - 8);
        canvas.text(floorCoordinate(tx + 4), cy - 16, number);
    }
    blackPen(canvas);
    return true;
}

// Where the wires meet a leaf's symbol: its left and right ends and its slider.
struct LeafEnds {
    WiringNote left;
    WiringNote right;
    WiringNote slider;
};

// Tells the canvas which node number belongs to the terminal at `end`.
void noteNodeNumber(Canvas& canvas, const WiringNote& end, const std::string& number) {
    canvas.noteWiring({WiringNote::NodeNumber, end.x, end.y, number});
}

// Numbers every node of the list that holds a terminal of this leaf and has
// not been numbered yet; a numbered entry is emptied.
void numberLeafNodes(Canvas& canvas, const std::string& owner, const std::string& mark,
                     bool threeTerminal, std::vector<std::string>& nodesToNumber,
                     int32_t labelStyle, int32_t sliderDown, const std::string& side,
                     int32_t cx, int32_t cy, float w, float h, const LeafEnds& ends) {
    const std::string up = owner + "∧";
    const std::string down = owner + "∨";
    for (std::size_t i = 0; i < nodesToNumber.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        for (const std::string& token : splitItems(nodesToNumber[i], "|")) {
            bool drawn = false;
            if (threeTerminal) {
                if (token == owner + "◎" || token == owner + "○" || token == owner + "●") {
                    const std::string terminal = lastCharacter(token);
                    drawn = numberThreeTerminal(canvas, terminal, sliderDown, side, cx, cy, w, h,
                                                number);
                    if (drawn) {
                        const bool leftEnd = (terminal == "○") == (side == "左");
                        noteNodeNumber(canvas,
                                       terminal == "◎" ? ends.slider
                                                       : (leftEnd ? ends.left : ends.right),
                                       number);
                    }
                }
            } else if (token == up || token == down) {
                const bool leftEnd = lastCharacter(token) == mark;
                drawn = numberTwoTerminal(canvas, labelStyle, leftEnd, cx, cy, w, number);
                if (drawn) noteNodeNumber(canvas, leftEnd ? ends.left : ends.right, number);
            }
            if (drawn) {
                nodesToNumber[i].clear();
                break;
            }
        }
    }
}

void drawLeaf(Canvas& canvas, const std::string& elem, const std::string& owner,
              const std::string& mark, bool threeTerminal,
              std::vector<std::string>& nodesToNumber, int32_t x, int32_t y, float w, float h,
              int32_t labelStyle, int32_t sliderDown, const std::string& side,
              double rightEdge, double bottomEdge) {
    const int32_t cx = floorCoordinate(x + w / 2.0);
    const int32_t cy = floorCoordinate(y + h / 2.0);
    canvas.setPenColour(kColourBlack);
    canvas.setPenWidth(0);
    canvas.line(x, cy, cx - 15, cy);
    // The right wire runs one pixel past the box, and on to rightEdge when
    // that lies further.
    canvas.line(cx + 15, cy,
                std::max(truncateCoordinate(x + static_cast<double>(w) + 1.0),
                         truncateCoordinate(rightEdge)),
                cy);
    if (threeTerminal) {
        if (sliderDown == 0) {
            canvas.line(cx, y, cx, cy - 10);
        } else {
            canvas.line(cx,
                        std::max(truncateCoordinate(y + static_cast<double>(h)),
                                 truncateCoordinate(bottomEdge)),
                        cx, cy + 10);
        }
    }
    // The tokens at the ends: a two-terminal part has the one its mark names
    // at the left; a three-terminal part's ends follow its side, and stay
    // unnamed ("?") when the side is neither.
    LeafEnds ends{{WiringNote::Terminal, cx - 15, cy, elem},
                  {WiringNote::Terminal, cx + 15, cy, oppositeTerminal(elem)},
                  {WiringNote::Terminal, cx, sliderDown == 0 ? cy - 10 : cy + 10, owner + "◎"}};
    if (threeTerminal) {
        const bool known = side == "左" || side == "右";
        ends.left.name = owner + (known ? (side == "左" ? "○" : "●") : "?");
        ends.right.name = owner + (known ? (side == "左" ? "●" : "○") : "?");
    }
    canvas.noteWiring(ends.left);
    canvas.noteWiring(ends.right);
    if (threeTerminal) canvas.noteWiring(ends.slider);
    canvas.noteWiring({WiringNote::PartBegins, cx, cy, elem});
    drawComponentSymbol(elem, cx, cy, sliderDown);
    canvas.noteWiring({WiringNote::PartEnds, cx, cy, elem});
    numberLeafNodes(canvas, owner, mark, threeTerminal, nodesToNumber, labelStyle, sliderDown,
                    side, cx, cy, w, h, ends);
}

}  // namespace

void prepareTemplateContext(TemplateContext& context, const VirtualComponent& record,
                            std::string_view kind, int kindNumber, int32_t x, int32_t y, float w,
                            float h, int32_t labelStyle, int32_t sliderDown,
                            const std::string& side) {
    context.x = x;
    context.y = y;
    context.w = w;
    context.h = h;
    context.labelStyle = labelStyle;
    context.sliderDown = sliderDown;
    context.side = side;
    context.owner = terminalOwner(context.elem);
    context.mark = lastCharacter(context.elem);
    context.description = record.description;
    context.tag = record.tag;
    context.kind = std::string(kind);
    context.kindNumber = kindNumber;
    context.Wu = record.width;
    context.Hu = record.height;
    context.uw = w / record.width;
    context.uh = h / record.height;
    context.m = y + h / 2.0;
    context.rightEdge = x + static_cast<double>(w);
    context.bottomEdge = y + static_cast<double>(h);
    context.parts = splitItems(record.description, kind);
    context.pairHalves = splitItems(record.tag, "+");
}

int drawnKindNumber(std::string_view description) {
    for (std::size_t number = 0; number < kDiagramKinds.size(); ++number) {
        if (holds(description, kDiagramKinds[number])) return static_cast<int>(number);
    }
    return -1;
}

std::string toggleSide(const std::string& side) {
    if (side == "左") return "右";
    if (side == "右") return "左";
    return {};
}

void drawDiagramElement(const std::string& elem, std::vector<std::string>& nodesToNumber,
                        const VirtualComponentList& virtualComponents, int32_t x, int32_t y,
                        float w, float h, int32_t labelStyle, int32_t sliderDown,
                        const std::string& side) {
    drawElementInBox(elem, nodesToNumber, virtualComponents, x, y, w, h, labelStyle, sliderDown,
                     side, x + static_cast<double>(w), y + static_cast<double>(h));
}

void drawElementInBox(const std::string& elem, std::vector<std::string>& nodesToNumber,
                      const VirtualComponentList& virtualComponents, int32_t x, int32_t y,
                      float w, float h, int32_t labelStyle, int32_t sliderDown,
                      const std::string& side, double rightEdge, double bottomEdge) {
    if (!gDiagramCanvas) return;
    Canvas& canvas = *gDiagramCanvas;
    if (gDiagramElementObserver) {
        gDiagramElementObserver(elem, x, y, w, h, labelStyle, sliderDown, side);
    }
    const std::string owner = terminalOwner(elem);
    const std::string mark = lastCharacter(elem);
    const VirtualComponent* record = findRecord(virtualComponents, owner);
    if (record != nullptr && !(record->width > 0.0f && record->height > 0.0f)) {
        return;  // no pass makes an empty composite; there is nothing to lay out
    }
    if (record == nullptr) {
        drawLeaf(canvas, elem, owner, mark, isThreeTerminalPart(owner), nodesToNumber, x, y, w,
                 h, labelStyle, sliderDown, side, rightEdge, bottomEdge);
        return;
    }

    // A composite: the first kind in the drawer's order that its description
    // holds picks the template; nothing is drawn when that template is missing.
    const int number = drawnKindNumber(record->description);
    if (number < 0) return;
    const std::string_view kind = kDiagramKinds[static_cast<std::size_t>(number)];
    const TemplateFunction function = findTemplate(kind);
    if (function == nullptr) return;
    TemplateContext context(elem, nodesToNumber, virtualComponents, canvas);
    prepareTemplateContext(context, *record, kind, number, x, y, w, h, labelStyle, sliderDown,
                           side);
    if (!isOneTerminalKind(kind)) {
        context.rightEdge = std::max(context.rightEdge, rightEdge);
        context.bottomEdge = std::max(context.bottomEdge, bottomEdge);
    }
    function(context);
}

}  // namespace quendral
