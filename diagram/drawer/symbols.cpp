// Schematic symbols of the real components, centred on the wire level of a
// leaf, with the component's label above.
#include <string_view>

#include "app/state/bench_state.h"
#include "circuit_text/circuit_text.h"
#include "diagram/drawer/drawer.h"

namespace quendral {

namespace {

// The symbol family kindOf picks for an element. None makes drawComponentSymbol return without
// drawing anything.
enum class Kind {
    None,
    PowerSource,
    Switch,
    Lamp,
    Resistor,
    ResistanceBox,
    Rheostat,
    Motor,
    Galvanometer,
    Ammeter,
    Voltmeter,
    Multimeter,
};

bool startsWith(std::string_view text, std::string_view prefix) {
    // substr clamps to the text's length, so a text shorter than the prefix compares unequal. An
    // empty prefix matches any text.
    return text.substr(0, prefix.size()) == prefix;
}

Kind kindOf(std::string_view elem) {
    // The prefixes are tested in this order and the first match wins. The element still carries
    // its trailing mark here, which cannot disturb a prefix test.
    if (startsWith(elem, "电源")) return Kind::PowerSource;
    if (startsWith(elem, "开关")) return Kind::Switch;
    if (startsWith(elem, "电灯")) return Kind::Lamp;
    // The resistance-box prefix begins with the resistor prefix, so it has to be excluded
    // explicitly here. Without that exclusion, the test on the next line could never be reached.
    if (startsWith(elem, "电阻") && !startsWith(elem, "电阻箱")) return Kind::Resistor;
    if (startsWith(elem, "电阻箱")) return Kind::ResistanceBox;
    if (startsWith(elem, "变阻器")) return Kind::Rheostat;
    if (startsWith(elem, "电动机")) return Kind::Motor;
    if (startsWith(elem, "电流计") || startsWith(elem, "理想电流计")) return Kind::Galvanometer;
    if (startsWith(elem, "电流表") || startsWith(elem, "理想电流表")) return Kind::Ammeter;
    if (startsWith(elem, "电压表") || startsWith(elem, "理想电压表")) return Kind::Voltmeter;
    if (startsWith(elem, "多用表")) return Kind::Multimeter;
    return Kind::None;
}

// The state of the first component with this name, 0 when there is none.
int32_t componentState(const std::string& name) {
    // This is a linear scan in which later records with the same name are ignored. An unknown name
    // yields 0, so it draws as state 0 does.
    for (const ComponentRecord& component : gComponents) {
        if (component.name == name) return component.state;
    }
    return 0;
}

// The connection code of the first rheostat record with this name, 0 when none.
int32_t connectionCode(const std::string& name) {
    // A name with no record gives code 0, which drawRheostat lays out by sliderDown alone.
    for (const RheostatConnection& connection : gRheostatConnections) {
        if (connection.name == name) return connection.code;
    }
    return 0;
}

// A meter's label: its name without "理想".
std::string meterName(std::string name) {
    static constexpr std::string_view kIdeal = "理想";
    // The search restarts from the front after each erase, so every occurrence is removed, not
    // just the first.
    for (std::size_t at = name.find(kIdeal); at != std::string::npos; at = name.find(kIdeal)) {
        name.erase(at, kIdeal.size());
    }
    return name;
}

// Strokes given as offsets from the symbol's centre.
class Pen {
public:
    // The Pen keeps a reference to the canvas, so it must not outlive it. Negative y offsets point
    // up, which is why the label sits at -24.
    Pen(Canvas& canvas, int32_t cx, int32_t cy) : canvas_(canvas), cx_(cx), cy_(cy) {}

    // Example: with the centre at (100, 50), line(-15, 0, -8, 0) strokes from (85, 50) to (92,
    // 50).
    void line(int a, int b, int c, int d) { canvas_.line(cx_ + a, cy_ + b, cx_ + c, cy_ + d); }
    void ellipse(int a, int b, int c, int d) {
        canvas_.ellipse(cx_ + a, cy_ + b, cx_ + c, cy_ + d);
    }
    void rectangle(int a, int b, int c, int d) {
        canvas_.rectangle(cx_ + a, cy_ + b, cx_ + c, cy_ + d);
    }
    void text(int a, int b, const std::string& text) { canvas_.text(cx_ + a, cy_ + b, text); }
    // The width is canvas state and persists after the stroke, including into the next element's
    // drawing.
    void width(int penWidth) { canvas_.setPenWidth(penWidth); }
    void fontSize(int size) { canvas_.setFont("Arial", size); }

    // Pen width 0 and the label at (labelX, -24).
    void label(int labelX, const std::string& text) {
        // Each symbol calls label first, so the reset to width 0 keeps a width of 3 or 2 left by
        // an earlier element from thickening this one's first strokes.
        width(0);
        this->text(labelX, -24, text);
    }
    void leads() {
        // The stubs run from the terminals at ±15 to ±8, inside the body or ring outlines.
        line(-15, 0, -8, 0);
        line(8, 0, 15, 0);
    }
    void resistorBody() { rectangle(-10, -4, 10, 5); }
    void sliderArrowFromAbove() {
        // The tip meets the resistor body's top edge at y -4.
        line(0, -10, 0, -4);
        line(-2, -7, 0, -5);
        line(2, -7, 0, -5);
    }
    void meterRing() { ellipse(-8, -8, 8, 8); }
    // The "∧" terminal is the positive one.
    void polaritySigns(const std::string& mark) {
        // For "∧" the plus sign is on the left (the vertical stroke at x -15) and the minus on the
        // right. For "∨" they swap sides. Any other mark draws no signs.
        if (mark == "∧") {
            line(-17, -5, -13, -5);
            line(-15, -7, -15, -2);
            line(13, -5, 18, -5);
        } else if (mark == "∨") {
            line(-17, -5, -12, -5);
            line(13, -5, 17, -5);
            line(15, -7, 15, -2);
        }
    }
    void letterV() {
        line(-5, -4, 0, 5);
        line(0, 5, 4, -5);
    }
    void letterA() {
        line(-5, 4, 0, -6);
        line(0, -5, 4, 4);
        line(-2, 1, 2, 1);
    }

private:
    Canvas& canvas_;
    int32_t cx_;
    int32_t cy_;
};

// The cells of the power source. `direction` is 1 for the forward drawing and
// -1 for its mirror image about the centre.
void drawCells(Pen& pen, int32_t cells, int direction) {
    // Only x is negated, which mirrors the drawing about the vertical line through the centre.
    auto line = [&](int a, int b, int c, int d) { pen.line(direction * a, b, direction * c, d); };
    auto longPlate = [&](int at) { line(at, -10, at, 11); };
    auto shortPlate = [&](int at) { line(at, -5, at, 5); };
    // The cell count equals the component state. Counts other than 2..4 draw nothing.
    switch (cells) {
        // Only two cells need lead stubs. For three and four cells, the outermost plates at ±15
        // already stand on the terminals.
        case 2:
            line(-15, 0, -10, 0);
            line(10, 0, 15, 0);
            longPlate(-10);
            longPlate(2);
            // The width is raised only after the long plates are drawn, so they keep the width 0
            // that label set.
            pen.width(3);
            shortPlate(-4);
            shortPlate(8);
            break;
        case 3:
            longPlate(-15);
            longPlate(-3);
            longPlate(9);
            pen.width(3);
            shortPlate(-9);
            shortPlate(3);
            shortPlate(15);
            break;
        case 4:
            longPlate(-15);
            longPlate(-7);
            longPlate(1);
            longPlate(9);
            pen.width(2);
            shortPlate(-10);
            shortPlate(-2);
            shortPlate(6);
            shortPlate(14);
            break;
        default:
            break;
    }
}

void drawPowerSource(Pen& pen, const std::string& name, const std::string& mark) {
    pen.label(-15, name);
    const int32_t state = componentState(name);
    // States 0 and 1 draw a single cell. The mark only chooses the side of the long plate: left at
    // -4 for "∧", right at 4 for "∨". Any other mark leaves just the label.
    if (state == 0 || state == 1) {
        if (mark == "∧") {
            pen.line(-15, 0, -4, 0);
            pen.line(4, 0, 15, 0);
            pen.line(-4, -10, -4, 11);
            pen.width(3);
            pen.line(2, -5, 2, 5);
        } else if (mark == "∨") {
            pen.line(-15, 0, -4, 0);
            pen.line(4, 0, 15, 0);
            pen.line(4, -11, 4, 11);
            pen.width(3);
            pen.line(-2, -5, -2, 5);
        }
        return;
    }
    // States above 4 or below 0 draw only the label.
    if (state >= 2 && state <= 4) {
        // The pipeline hands the source over with "∧"; a battery reached with
        // "∨" is drawn as the mirror image, so that its leads still meet.
        if (mark == "∧") drawCells(pen, state, 1);
        if (mark == "∨") drawCells(pen, state, -1);
    }
}

void drawSwitch(Pen& pen, const std::string& name) {
    pen.label(-13, name);
    const int32_t state = componentState(name);
    // Any other state draws only the label.
    if (state != 0 && state != 1) return;
    pen.line(-15, 0, -8, 0);
    pen.ellipse(-10, -3, -4, 3);
    pen.line(9, 0, 15, 0);
    pen.ellipse(4, -3, 10, 3);
    pen.width(3);
    // The blade starts at the left contact. State 0 ends at (5, -10), well above the right
    // contact, while state 1 ends at (8, -6), over it.
    if (state == 0) {
        pen.line(-5, -3, 5, -10);
    } else {
        pen.line(-5, -2, 8, -6);
    }
    // This reset is needed because a switch's last stroke leaves the width at 3.
    pen.width(0);
}

void drawRheostat(Pen& pen, const std::string& name, const std::string& mark,
                  int32_t sliderDown) {
    const int32_t code = connectionCode(name);
    // A code outside 0..6 draws nothing, not even the label.
    if (code < 0 || code > 6) return;
    // Code 0, which includes a name with no record, is laid out by sliderDown. A value of 0 puts
    // the arrow above with the label far left at -46, and 1 puts it below. Any other value draws
    // nothing.
    if (code == 0) {
        if (sliderDown == 0) {
            pen.label(-46, name);
            pen.leads();
            pen.resistorBody();
            pen.sliderArrowFromAbove();
        } else if (sliderDown == 1) {
            pen.label(-15, name);
            pen.leads();
            pen.resistorBody();
            pen.line(0, 10, 0, 4);
            pen.line(-2, 7, 0, 5);
            pen.line(2, 7, 0, 5);
        }
        return;
    }
    pen.label(-15, name);
    // A mark other than "∧" or "∨" leaves both flags false. Codes 2, 3, 5 and 6 then draw only the
    // label.
    const bool up = mark == "∧";
    const bool down = mark == "∨";
    switch (code) {
        case 1:
            pen.leads();
            pen.resistorBody();
            pen.sliderArrowFromAbove();
            // Code 1 bridges the slider over the body to both ends.
            pen.line(-15, -10, 15, -10);
            pen.line(-15, -10, -15, 0);
            pen.line(15, -10, 15, 0);
            break;
        case 2:
            if (!up && !down) break;
            pen.leads();
            pen.resistorBody();
            pen.sliderArrowFromAbove();
            // Code 2 wires the slider to one end only: the left end for "∧", the right end for
            // "∨".
            pen.line(0, -10, up ? -15 : 15, -10);
            pen.line(up ? -15 : 15, -10, up ? -15 : 15, 0);
            break;
        case 3:
            // Code 3 draws an upright body. Its top and bottom are joined to the vertical wire at
            // x -15, which passes the left terminal at y 0, and the arrow-headed lead goes right.
            // "∨" is the mirror image.
            if (up) {
                pen.line(4, 0, 15, 0);
                pen.line(4, 0, 7, -3);
                pen.line(4, 0, 7, 3);
                pen.rectangle(-4, -7, 4, 7);
                pen.line(0, -10, 0, -7);
                pen.line(0, 10, 0, 6);
                pen.line(0, -10, -15, -10);
                pen.line(0, 10, -15, 10);
                pen.line(-15, -10, -15, 11);
            } else if (down) {
                pen.line(-15, 0, -4, 0);
                pen.line(-5, 0, -8, -3);
                pen.line(-5, 0, -8, 3);
                pen.rectangle(-4, -7, 4, 7);
                pen.line(0, -10, 0, -7);
                pen.line(0, 10, 0, 6);
                pen.line(0, -10, 15, -10);
                pen.line(0, 10, 15, 10);
                pen.line(15, -10, 15, 11);
            }
            break;
        case 4:
            // Code 4 is code 0 with sliderDown 0, except that the label sits at -15.
            pen.leads();
            pen.resistorBody();
            pen.sliderArrowFromAbove();
            break;
        case 5:
        case 6:
            // Codes 5 and 6 keep only one lead, and the slider is wired to the opposite terminal.
            // For "∧" the lead is on the right and the wire on the left; "∨" is the mirror image.
            if (up) {
                pen.line(8, 0, 15, 0);
                pen.resistorBody();
                pen.sliderArrowFromAbove();
                pen.line(0, -10, -15, -10);
                pen.line(-15, -10, -15, 1);
            } else if (down) {
                pen.line(-15, 0, -8, 0);
                pen.resistorBody();
                pen.sliderArrowFromAbove();
                pen.line(0, -10, 15, -10);
                pen.line(15, -10, 15, 1);
            }
            break;
        default:
            break;
    }
}

void drawMotor(Pen& pen, const std::string& name, const std::string& mark) {
    pen.label(-20, name);
    pen.polaritySigns(mark);
    // Each side draws its lead stub, then a pair of bars with short hooks at x ±6..9, which meet
    // the ring -7..8. The last four strokes form an M-shaped mark inside the ring.
    pen.line(-15, 0, -9, 0);
    pen.line(-9, 5, -9, -6);
    pen.line(-8, 5, -8, -6);
    pen.line(-7, -3, -7, -6);
    pen.line(-7, 3, -7, 6);
    pen.line(-6, -5, -7, -6);
    pen.line(-6, 5, -7, 6);
    pen.line(9, 0, 15, 0);
    pen.line(9, 5, 9, -6);
    pen.line(8, 5, 8, -6);
    pen.line(7, -3, 7, -6);
    pen.line(7, 3, 7, 6);
    pen.line(6, -5, 7, -6);
    pen.line(6, 5, 7, 6);
    pen.ellipse(-7, -7, 8, 8);
    pen.line(-3, -3, -3, 4);
    pen.line(3, -3, 3, 4);
    pen.line(-3, -3, 1, 1);
    pen.line(3, -3, -1, 1);
}

// The selector position of the bench's multimeter; 0 (no letter) when the
// index names no component.
int32_t multimeterSelector() {
    const ComponentRecord* multimeter = componentAt(gMultimeterIndex);
    // A null record yields 0, which matches none of the selector ranges, so the ring is drawn
    // empty.
    return multimeter != nullptr ? multimeter->state : 0;
}

}  // namespace

void drawComponentSymbol(const std::string& elem, int32_t cx, int32_t cy, int32_t sliderDown) {
    // With no diagram canvas nothing is drawn, not even the colours or font are set.
    if (!gDiagramCanvas) return;
    Canvas& canvas = *gDiagramCanvas;
    // kindOf still tests the whole element, because its prefixes are unaffected by the trailing
    // mark.
    const std::string name = terminalOwner(elem);
    const std::string mark = lastCharacter(elem);
    // Colours and font are canvas state that may persist from earlier drawing, so they are set
    // again for every element.
    canvas.setPenColour(kColourBlack);
    canvas.setTextColour(kColourBlack);
    // The font name is set for every element; its size is 9 except while a
    // meter's letter is written.
    canvas.setFont("Arial", 9);
    Pen pen(canvas, cx, cy);
    // Every case returns, and None returns after the colours and font have already been set.
    switch (kindOf(elem)) {
        case Kind::None:
            return;
        case Kind::PowerSource:
            drawPowerSource(pen, name, mark);
            return;
        case Kind::Switch:
            drawSwitch(pen, name);
            return;
        case Kind::Lamp:
            pen.label(-15, name);
            pen.leads();
            // The lamp is a ring crossed by two diagonals.
            pen.ellipse(-8, -8, 8, 8);
            pen.line(-4, 3, 4, -5);
            pen.line(-4, -4, 4, 4);
            return;
        case Kind::Resistor:
            pen.label(-15, name);
            pen.leads();
            pen.resistorBody();
            return;
        case Kind::ResistanceBox:
            pen.label(-15, name);
            pen.leads();
            pen.resistorBody();
            // A diagonal across the body ends in an arrowhead at its top-right corner.
            pen.line(-8, 8, 9, -9);
            pen.line(6, -8, 9, -8);
            pen.line(8, -6, 8, -9);
            return;
        case Kind::Rheostat:
            drawRheostat(pen, name, mark, sliderDown);
            return;
        case Kind::Motor:
            drawMotor(pen, name, mark);
            return;
        case Kind::Galvanometer:
            pen.label(-20, meterName(name));
            pen.polaritySigns(mark);
            pen.leads();
            pen.meterRing();
            // Size 10 stays set after this element returns. The next call puts it back to 9.
            pen.fontSize(10);
            pen.text(-5, -8, "G");
            return;
        case Kind::Ammeter:
            pen.label(-20, meterName(name));
            pen.polaritySigns(mark);
            pen.leads();
            pen.meterRing();
            pen.letterA();
            return;
        case Kind::Voltmeter:
            pen.label(-20, meterName(name));
            pen.polaritySigns(mark);
            pen.leads();
            pen.meterRing();
            pen.letterV();
            return;
        case Kind::Multimeter: {
            pen.label(-20, meterName(name));
            pen.polaritySigns(mark);
            pen.leads();
            pen.meterRing();
            const int32_t selector = multimeterSelector();
            // Selector positions 2..6 write Ω, 7..16 draw V, and 17..20 draw A. Any other
            // position, including 0 when there is no multimeter, leaves the ring empty.
            if (selector >= 2 && selector <= 6) {
                pen.fontSize(10);
                pen.text(-5, -8, "Ω");
            } else if (selector >= 7 && selector <= 16) {
                pen.letterV();
            } else if (selector >= 17 && selector <= 20) {
                pen.letterA();
            }
            return;
        }
    }
}

}  // namespace quendral
