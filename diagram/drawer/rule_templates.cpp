#include "diagram/drawer/rule_templates.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "circuit_text/circuit_text.h"
#include "diagram/drawer/drawer.h"
#include "diagram/drawer/templates.h"
#include "diagram/kinds.h"

namespace quendral {

namespace {

// ---- Expressions -----------------------------------------------------------

struct Expr {
    enum class Op { Number, X, Y, W, H, UnitW, UnitH, Middle, PartW, PartH, GridW, GridH,
                    Add, Sub, Div, Max, Floor,
                    // Pair templates: the buses, named values, float32
                    // products of a grid size with uw or uh, and the corners and
                    // centres of a part's box in the variant being drawn.
                    LeftBus, RightBus, Name, Product32, BoxX, BoxY, BoxR, BoxCX, BoxCY, BoxB };
    Op op = Op::Number;
    double value = 0.0;
    int part = 0;
    std::vector<Expr> args;
};

struct Values {
    double x, y, w, h, uw, uh, m;
    std::vector<double> pw, ph, W, H;
    std::vector<double> names = {};
    // X, Y, width, height of each part's box in the variant being drawn.
    std::vector<std::array<double, 4>> boxes = {};
};

double evaluate(const Expr& e, const Values& v) {
    switch (e.op) {
        case Expr::Op::Number: return e.value;
        case Expr::Op::X: return v.x;
        case Expr::Op::Y: return v.y;
        case Expr::Op::W: return v.w;
        case Expr::Op::H: return v.h;
        case Expr::Op::UnitW: return v.uw;
        case Expr::Op::UnitH: return v.uh;
        case Expr::Op::Middle: return v.m;
        case Expr::Op::PartW: return v.pw[static_cast<std::size_t>(e.part)];
        case Expr::Op::PartH: return v.ph[static_cast<std::size_t>(e.part)];
        case Expr::Op::GridW: return v.W[static_cast<std::size_t>(e.part)];
        case Expr::Op::GridH: return v.H[static_cast<std::size_t>(e.part)];
        case Expr::Op::Add: return evaluate(e.args[0], v) + evaluate(e.args[1], v);
        case Expr::Op::Sub: return evaluate(e.args[0], v) - evaluate(e.args[1], v);
        case Expr::Op::Div: return evaluate(e.args[0], v) / evaluate(e.args[1], v);
        case Expr::Op::Floor: return std::trunc(evaluate(e.args[0], v));
        case Expr::Op::LeftBus: return v.x + v.uw / 4.0;
        case Expr::Op::RightBus: return v.x + v.w - v.uw / 4.0;
        case Expr::Op::Name: return v.names[static_cast<std::size_t>(e.part)];
        case Expr::Op::Product32:
            return static_cast<float>(evaluate(e.args[0], v) * evaluate(e.args[1], v));
        case Expr::Op::BoxX: case Expr::Op::BoxY: case Expr::Op::BoxR:
        case Expr::Op::BoxCX: case Expr::Op::BoxCY: case Expr::Op::BoxB: {
            const auto& b = v.boxes[static_cast<std::size_t>(e.part)];
            switch (e.op) {
                case Expr::Op::BoxX: return b[0];
                case Expr::Op::BoxY: return b[1];
                case Expr::Op::BoxR: return b[0] + b[2];
                case Expr::Op::BoxCX: return b[0] + b[2] / 2.0;
                case Expr::Op::BoxCY: return b[1] + b[3] / 2.0;
                default: return b[1] + b[3];
            }
        }
        case Expr::Op::Max: {
            float best = static_cast<float>(evaluate(e.args[0], v));
            for (std::size_t i = 1; i < e.args.size(); ++i)
                best = maxFloat(best, static_cast<float>(evaluate(e.args[i], v)));
            return best;
        }
    }
    return 0.0;
}

[[noreturn]] void fail(int line, const std::string& message) {
    throw std::runtime_error("rule templates, line " + std::to_string(line) + ": " + message);
}

// Reads expressions and the small phrases around them.
class Reader {
public:
    Reader(std::string_view text, int line, int parts) : text_(text), line_(line), parts_(parts) {}
    // A reader for pair templates: it also knows the template's named
    // values and the box names Xk, Yk, Rk, cxk, cyk, Bk.
    Reader(std::string_view text, int line, int parts, const std::vector<std::string>* names)
        : text_(text), line_(line), parts_(parts), names_(names) {}

    bool atEnd() { return pos_ >= text_.size(); }
    bool accept(std::string_view s) {
        if (!text_.substr(pos_).starts_with(s)) return false;
        pos_ += s.size();
        return true;
    }
    void expect(std::string_view s) {
        if (!accept(s)) error("expected \"" + std::string(s) + "\"");
    }
    std::string_view rest() const { return text_.substr(pos_); }
    int integer() {
        int value = 0;
        while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) value = value * 10 + (text_[pos_++] - '0');
        return value;
    }
    [[noreturn]] void error(const std::string& message) const {
        fail(line_, message + " at \"" + std::string(rest()) + "\"");
    }

    // sum := product { (" + " | " − ") product }
    Expr sum() {
        Expr left = product();
        while (true) {
            Expr::Op op;
            if (accept(" + ")) op = Expr::Op::Add;
            else if (accept(" − ")) op = Expr::Op::Sub;
            else return left;
            Expr node;
            node.op = op;
            node.args = {std::move(left), product()};
            left = std::move(node);
        }
    }

    // product := factor { ("/" | "·") factor }; "·" only in pair templates
    Expr product() {
        Expr left = factor();
        while (true) {
            Expr::Op op = Expr::Op::Div;
            if (names_ != nullptr && accept("·")) op = Expr::Op::Product32;
            else if (!accept("/")) break;
            Expr node;
            node.op = op;
            node.args = {std::move(left), factor()};
            left = std::move(node);
        }
        return left;
    }

    Expr factor() {
        Expr e;
        if (accept("max(")) {
            e.op = Expr::Op::Max;
            do {
                e.args.push_back(sum());
            } while (accept(", "));
            expect(")");
            if (e.args.size() < 2 || e.args.size() > (names_ != nullptr ? 5u : 3u))
                error("max takes two or three values (five in pair templates)");
            return e;
        }
        if (accept("⌊")) {
            e.op = Expr::Op::Floor;
            e.args.push_back(sum());
            expect("⌋");
            return e;
        }
        if (accept("(")) {
            e = sum();
            expect(")");
            return e;
        }
        if (names_ != nullptr && pairName(e)) return e;
        for (auto [name, op] : {std::pair{"w'", Expr::Op::PartW}, {"h'", Expr::Op::PartH},
                                {"W", Expr::Op::GridW}, {"H", Expr::Op::GridH}}) {
            if (accept(name)) {
                e.op = op;
                e.part = partNumber();
                return e;
            }
        }
        for (auto [name, op] : {std::pair{"uw", Expr::Op::UnitW}, {"uh", Expr::Op::UnitH},
                                {"x", Expr::Op::X}, {"y", Expr::Op::Y}, {"w", Expr::Op::W},
                                {"h", Expr::Op::H}, {"m", Expr::Op::Middle}}) {
            if (accept(name)) {
                e.op = op;
                return e;
            }
        }
        // A number, possibly with an exponent.
        std::size_t end = pos_;
        while (end < text_.size() &&
               (std::isdigit(static_cast<unsigned char>(text_[end])) || text_[end] == '.' ||
                text_[end] == 'e' || (text_[end] == '-' && end > pos_ && text_[end - 1] == 'e')))
            ++end;
        if (end == pos_) error("expected a value");
        const std::string number(text_.substr(pos_, end - pos_));
        char* stop = nullptr;
        e.value = std::strtod(number.c_str(), &stop);
        if (stop != number.c_str() + number.size()) error("bad number");
        pos_ = end;
        return e;
    }

    // The names only pair templates use: the buses xL and xR, box names
    // and the template's named values (the longest that matches).
    bool pairName(Expr& e) {
        for (auto [name, op] : {std::pair{"xL", Expr::Op::LeftBus}, {"xR", Expr::Op::RightBus}}) {
            if (accept(name)) {
                e.op = op;
                return true;
            }
        }
        for (auto [name, op] : {std::pair{"cx", Expr::Op::BoxCX}, {"cy", Expr::Op::BoxCY},
                                {"X", Expr::Op::BoxX}, {"Y", Expr::Op::BoxY},
                                {"R", Expr::Op::BoxR}, {"B", Expr::Op::BoxB}}) {
            const std::string_view r = rest();
            if (r.starts_with(name) && r.size() > std::string_view(name).size() &&
                std::isdigit(static_cast<unsigned char>(r[std::string_view(name).size()]))) {
                accept(name);
                e.op = op;
                e.part = partNumber();
                return true;
            }
        }
        int best = -1;
        for (std::size_t i = 0; i < names_->size(); ++i) {
            const std::string& name = (*names_)[i];
            if (rest().starts_with(name) &&
                (best < 0 || name.size() > (*names_)[static_cast<std::size_t>(best)].size()))
                best = static_cast<int>(i);
        }
        if (best < 0) return false;
        accept((*names_)[static_cast<std::size_t>(best)]);
        e.op = Expr::Op::Name;
        e.part = best;
        return true;
    }

    int partNumber() {
        if (atEnd() || !std::isdigit(static_cast<unsigned char>(text_[pos_]))) error("expected a part number");
        const int k = text_[pos_++] - '0';
        if (k >= parts_) error("no part " + std::to_string(k));
        return k;
    }

    // (X, Y)-(X, Y)-...
    std::vector<std::pair<Expr, Expr>> points() {
        std::vector<std::pair<Expr, Expr>> result;
        do {
            expect("(");
            Expr px = sum();
            expect(", ");
            Expr py = sum();
            expect(")");
            result.emplace_back(std::move(px), std::move(py));
        } while (accept("-"));
        return result;
    }

    // Pk or opp(Pk): the part number and whether it is reversed.
    std::pair<int, bool> partToken() {
        const bool reversed = accept("opp(");
        expect("P");
        const int k = partNumber();
        if (reversed) expect(")");
        return {k, reversed};
    }

private:
    std::string_view text_;
    int line_;
    int parts_;
    const std::vector<std::string>* names_ = nullptr;
    std::size_t pos_ = 0;
};

// ---- Templates -------------------------------------------------------------

enum class Side { None, Tag, ToggledTag };

struct Child {
    int part = 0;
    bool reversed = false;
    Expr x, y, w, h;
    bool sliderDownGiven = false;
    Side side = Side::None;
};

struct Condition {
    bool present = false;
    Expr left;
    bool greater = true;  // left > limit, else left ≤ limit
    double limit = 0.0;
};

struct Step {
    enum class Kind { Wire, Dot } kind = Kind::Wire;
    std::vector<std::pair<Expr, Expr>> points;
    Condition condition;
};

struct Variant {
    std::vector<Child> children;
    std::vector<Step> steps;
};

struct Template {
    std::string kind;
    int number = 0;
    int parts = 0;
    Expr boxWidth, boxHeight;
    Variant forward;
    Variant backward;          // in full, when not mirrored
    bool mirrored = false;
    std::vector<int> mirrorOrder;          // children of the mirror, by part
    std::vector<std::pair<int, Step>> mirrorWires;  // (index among forward wires, wire)
};

// TOKEN (X, Y, W, H)
Child parseChildBox(Reader& r) {
    Child c;
    std::tie(c.part, c.reversed) = r.partToken();
    r.expect(" (");
    c.x = r.sum();
    r.expect(", ");
    c.y = r.sum();
    r.expect(", ");
    c.w = r.sum();
    r.expect(", ");
    c.h = r.sum();
    r.expect(")");
    return c;
}

Child parseChild(Reader& r) {
    Child c = parseChildBox(r);
    if (r.accept(" sliderDown=0")) c.sliderDownGiven = true;
    if (r.accept(" side=tag")) c.side = Side::Tag;
    else if (r.accept(" side=toggle(tag)")) c.side = Side::ToggledTag;
    if (!r.atEnd()) r.error("unexpected text");
    return c;
}

// "wire (X, Y)-(X, Y)-..." or "dot (X, Y)"; false when the text is neither.
bool parseWireOrDot(Reader& r, bool& dot, std::vector<std::pair<Expr, Expr>>& points) {
    if (r.accept("wire ")) {
        dot = false;
        points = r.points();
        if (points.size() < 2) r.error("a wire has two points at least");
    } else if (r.accept("dot ")) {
        dot = true;
        points = r.points();
        if (points.size() != 1) r.error("a dot has one point");
    } else {
        return false;
    }
    return true;
}

Step parseStep(Reader& r) {
    Step step;
    if (r.accept("when ")) {
        step.condition.present = true;
        step.condition.left = r.sum();
        if (r.accept(" > ")) step.condition.greater = true;
        else if (r.accept(" ≤ ")) step.condition.greater = false;
        else r.error("expected \" > \" or \" ≤ \"");
        step.condition.limit = r.factor().value;
        r.expect(" : ");
    }
    bool dot = false;
    if (!parseWireOrDot(r, dot, step.points)) r.error("expected child, wire, dot or when");
    step.kind = dot ? Step::Kind::Dot : Step::Kind::Wire;
    if (!r.atEnd()) r.error("unexpected text");
    return step;
}

void checkChildren(const Variant& variant, int parts, int line, bool backward) {
    std::vector<int> seen(static_cast<std::size_t>(parts), 0);
    for (const Child& c : variant.children) {
        ++seen[static_cast<std::size_t>(c.part)];
        const bool threeTerminal = c.part == 0;
        if (threeTerminal && c.reversed) fail(line, "the three-terminal part is never reversed");
        if (!backward && c.reversed) fail(line, "the forward layout reverses no part");
        const Side expected = !threeTerminal ? Side::None : backward ? Side::ToggledTag : Side::Tag;
        if (c.side != expected) fail(line, "P0 alone takes the side");
    }
    for (int count : seen)
        if (count != 1) fail(line, "every part is drawn once");
}

// The next line of a table from `start` on (false at the end); `number`
// counts the lines read.
bool nextLine(std::string_view all, std::size_t& start, std::string_view& line, int& number) {
    if (start >= all.size()) return false;
    std::size_t end = all.find('\n', start);
    if (end == std::string_view::npos) end = all.size();
    line = all.substr(start, end - start);
    start = end + 1;
    ++number;
    return true;
}

// "template NUMBER KIND PARTS" or "pair NUMBER KIND PARTS".
void readHeader(std::string_view line, int lineNumber, int& number, std::string& kind, int& parts) {
    const auto words = splitItems(line.substr(line.find(' ') + 1), " ");
    if (words.size() != 3) fail(lineNumber, std::string(line.substr(0, line.find(' '))) + " NUMBER KIND PARTS");
    number = std::atoi(words[0].c_str());
    kind = words[1];
    parts = std::atoi(words[2].c_str());
}

void checkMirrorOrder(const std::vector<int>& order, int parts, int line) {
    std::vector<int> seen(static_cast<std::size_t>(parts), 0);
    for (int k : order) ++seen[static_cast<std::size_t>(k)];
    for (int count : seen)
        if (count != 1) fail(line, "the mirror draws every part once");
}

std::vector<Template> parseTemplates(const char* text) {
    std::vector<Template> result;
    Template* current = nullptr;
    int lineNumber = 0;
    int blockLine = 0;
    auto finish = [&]() {
        if (current == nullptr) return;
        checkChildren(current->forward, current->parts, blockLine, false);
        if (current->mirrored) {
            checkMirrorOrder(current->mirrorOrder, current->parts, blockLine);
        } else {
            checkChildren(current->backward, current->parts, blockLine, true);
        }
    };
    std::size_t start = 0;
    std::string_view line;
    while (nextLine(text, start, line, lineNumber)) {
        if (line.empty() || line.front() == '#') continue;
        if (line.starts_with("template ")) {
            finish();
            result.emplace_back();
            current = &result.back();
            blockLine = lineNumber;
            readHeader(line, lineNumber, current->number, current->kind, current->parts);
            if (diagramKindNumber(current->kind) != current->number ||
                current->number >= static_cast<int>(kFirstPairKind))
                fail(lineNumber, "\"" + current->kind + "\" is not rule kind " + std::to_string(current->number));
            if (current->parts < 2 || current->parts > 9) fail(lineNumber, "bad number of parts");
            continue;
        }
        if (current == nullptr) fail(lineNumber, "a line outside a template");
        Reader r(line, lineNumber, current->parts);
        if (r.accept("box ")) {
            current->boxWidth = r.sum();
            r.expect(" ; ");
            current->boxHeight = r.sum();
            if (!r.atEnd()) r.error("unexpected text");
        } else if (r.accept("∧ child ")) {
            current->forward.children.push_back(parseChild(r));
        } else if (r.accept("∧ ")) {
            current->forward.steps.push_back(parseStep(r));
        } else if (r.accept("∨ mirror ")) {
            current->mirrored = true;
            do {
                const auto [k, reversed] = r.partToken();
                if ((k == 0) == reversed) r.error("the mirror reverses the two-terminal parts");
                current->mirrorOrder.push_back(k);
            } while (r.accept(", "));
            if (!r.atEnd()) r.error("unexpected text");
        } else if (line.starts_with("∨ wire ") && line.size() > 9 &&
                   std::isdigit(static_cast<unsigned char>(line[std::string_view("∨ wire ").size()]))) {
            r.expect("∨ wire ");
            const int index = r.integer();
            r.expect(" as ");
            Step step;
            step.points = r.points();
            if (!r.atEnd()) r.error("unexpected text");
            int wires = 0;
            for (const Step& s : current->forward.steps)
                wires += s.kind == Step::Kind::Wire && !s.condition.present;
            if (!current->mirrored || index < 1 || index > wires)
                fail(lineNumber, "a replaced wire needs the mirror and one of its wires");
            current->mirrorWires.emplace_back(index - 1, std::move(step));
        } else if (r.accept("∨ child ")) {
            current->backward.children.push_back(parseChild(r));
        } else if (r.accept("∨ ")) {
            current->backward.steps.push_back(parseStep(r));
        } else {
            r.error("unknown line");
        }
    }
    finish();
    return result;
}

const std::vector<Template>& templates() {
    static const std::vector<Template> parsed = parseTemplates(kRuleTemplateTable);
    return parsed;
}

// The template of a kind in a parsed table, null when it has none.
template <typename T>
const T* findKind(const std::vector<T>& table, std::string_view kind) {
    for (const T& t : table)
        if (t.kind == kind) return &t;
    return nullptr;
}

const Template* templateOf(std::string_view kind) { return findKind(templates(), kind); }

// ---- Drawing ---------------------------------------------------------------

Values valuesOf(const TemplateContext& c, int parts) {
    Values v{static_cast<double>(c.x), static_cast<double>(c.y), c.w, c.h, c.uw, c.uh, c.m, {}, {}, {}, {}};
    for (int k = 0; k < parts; ++k) {
        v.pw.push_back(c.pw(static_cast<std::size_t>(k)));
        v.ph.push_back(c.ph(static_cast<std::size_t>(k)));
        v.W.push_back(c.W(static_cast<std::size_t>(k)));
        v.H.push_back(c.H(static_cast<std::size_t>(k)));
    }
    return v;
}

std::string sideOf(Side side, const TemplateContext& c) {
    switch (side) {
        case Side::None: return {};
        case Side::Tag: return c.tag;
        case Side::ToggledTag: return toggleSide(c.tag);
    }
    return {};
}

void drawChild(const Child& child, TemplateContext& c, const Values& v, bool explicitToken) {
    const double X = evaluate(child.x, v);
    const double Y = evaluate(child.y, v);
    const auto bw = static_cast<float>(evaluate(child.w, v));
    const auto bh = static_cast<float>(evaluate(child.h, v));
    const std::string side = sideOf(child.side, c);
    if (explicitToken) {
        const std::string token = child.reversed ? c.partReversed(static_cast<std::size_t>(child.part))
                                                 : c.part(static_cast<std::size_t>(child.part));
        c.child(token, X, Y, bw, bh, 0, side);
    } else {
        c.placePart(static_cast<std::size_t>(child.part), X, Y, bw, bh, 0, side);
    }
}

bool conditionHolds(const Condition& condition, const Values& v) {
    if (!condition.present) return true;
    const double left = evaluate(condition.left, v);
    return condition.greater ? left > condition.limit : left <= condition.limit;
}

void drawWire(const Step& step, const TemplateContext& c, const Values& v) {
    for (std::size_t i = 1; i < step.points.size(); ++i) {
        c.wire(evaluate(step.points[i - 1].first, v), evaluate(step.points[i - 1].second, v),
               evaluate(step.points[i].first, v), evaluate(step.points[i].second, v));
    }
}

// Children, then the wires, then the dots (sharing one pen change), then the
// steps drawn under a condition, in their order.
void drawSteps(const std::vector<Step>& steps, TemplateContext& c, const Values& v,
               const std::vector<std::pair<int, Step>>& replaced) {
    int wireIndex = 0;
    for (const Step& step : steps) {
        if (step.kind != Step::Kind::Wire || step.condition.present) continue;
        const Step* drawn = &step;
        bool asWritten = false;
        for (const auto& [index, other] : replaced) {
            if (index == wireIndex) {
                drawn = &other;
                asWritten = true;
            }
        }
        ++wireIndex;
        const bool mirrored = c.mirrored;
        if (asWritten) c.mirrored = false;
        drawWire(*drawn, c, v);
        c.mirrored = mirrored;
    }
    std::vector<WirePoint> dots;
    for (const Step& step : steps) {
        if (step.kind == Step::Kind::Dot && !step.condition.present)
            dots.push_back({evaluate(step.points[0].first, v), evaluate(step.points[0].second, v)});
    }
    c.dots(dots);
    for (const Step& step : steps) {
        if (!step.condition.present || !conditionHolds(step.condition, v)) continue;
        if (step.kind == Step::Kind::Wire) {
            drawWire(step, c, v);
        } else {
            c.dot(evaluate(step.points[0].first, v), evaluate(step.points[0].second, v));
        }
    }
}

void drawRuleTemplate(TemplateContext& c) {
    const Template* t = templateOf(c.kind);
    if (t == nullptr || !c.hasParts(static_cast<std::size_t>(t->parts))) return;
    if (c.mark != "∧" && c.mark != "∨") return;
    const Values v = valuesOf(c, t->parts);
    if (c.mark == "∧") {
        for (const Child& child : t->forward.children) drawChild(child, c, v, false);
        drawSteps(t->forward.steps, c, v, {});
        return;
    }
    if (!t->mirrored) {
        for (const Child& child : t->backward.children) drawChild(child, c, v, true);
        drawSteps(t->backward.steps, c, v, {});
        return;
    }
    c.mirrored = true;
    for (int k : t->mirrorOrder) {
        for (const Child& child : t->forward.children)
            if (child.part == k) drawChild(child, c, v, false);
    }
    drawSteps(t->forward.steps, c, v, t->mirrorWires);
    c.mirrored = false;
}

// ---- Pair templates --------------------------------------------------------
//
// The kinds made around two three-terminal parts (P0 and the last part) and
// the two-terminal parts between them. Their layouts are two-terminal: "∧" and "∨"
// by the mark, drawn from the steps of a variant in order, the junction dots
// last with one pen change. See rule_templates.h for the lines.

struct PairAtom {
    int test = -1;          // a named test (index into the names), or
    bool negated = false;   // "not" before it
    Expr left;              // a comparison of left with limit
    std::string compare;    // "<", ">", "≤" or "≥"
    double limit = 0.0;
};

struct PairStep {
    enum class Kind { Name, Test, Stubs, Frame, Child, Wire, Dot } kind = Kind::Wire;
    enum class Chain { Always, When, OtherwiseWhen, Otherwise } chain = Chain::Always;
    std::vector<PairAtom> condition;          // all must hold
    int name = -1;                            // Name, Test: the value set
    Expr value;                               // Name, Test: its expression
    PairAtom test;                            // Test: the comparison
    std::vector<std::pair<Expr, Expr>> points;  // Frame: (x, YL), (x, YR); Wire, Dot
    Child child;                              // Child
    int sliderDown = 0;
    int half = -1;                            // side: S0 (0), S1 (1), none (-1)
    bool toggled = false;                     // side toggleSide(Sk)
};

struct PairTemplate {
    std::string kind;
    int number = 0;
    int parts = 0;
    Expr boxWidth, boxHeight;
    std::vector<std::string> names;           // every name the template uses
    std::vector<std::pair<int, Expr>> values; // the template-wide ones, in order
    bool stubsFirst = false;                  // the stubs are drawn whatever the mark
    bool penFirst = false;                    // the template sets pen width 0 first
    std::vector<PairStep> forward;
    std::vector<PairStep> backward;
    bool mirrored = false;
    std::vector<int> mirrorOrder;
    std::vector<std::vector<std::string>> connections;
};

int nameIndex(PairTemplate& t, const std::string& name) {
    for (std::size_t i = 0; i < t.names.size(); ++i)
        if (t.names[i] == name) return static_cast<int>(i);
    t.names.push_back(name);
    return static_cast<int>(t.names.size()) - 1;
}

std::string identifier(Reader& r) {
    std::string name;
    while (!r.atEnd() && std::isalnum(static_cast<unsigned char>(r.rest()[0]))) {
        name += r.rest()[0];
        r.accept(std::string_view(&name.back(), 1));
    }
    if (name.empty()) r.error("expected a name");
    return name;
}

// The name a "name" or "test" line sets: it must not read as the start of a
// built-in value (x, xL, uw, w'0, W0, ...), and a lower-case name has two
// letters at least.
std::string newName(Reader& r) {
    const std::string name = identifier(r);
    if (std::string_view("xywhmuWH").find(name[0]) != std::string_view::npos ||
        (name.size() == 1 && std::islower(static_cast<unsigned char>(name[0]))))
        r.error("\"" + name + "\" reads as a built-in value");
    return name;
}

// E op NUMBER, with op one of < > ≤ ≥ and a number that may be negative.
PairAtom comparison(Reader& r) {
    PairAtom atom;
    atom.left = r.sum();
    for (const char* op : {" < ", " > ", " ≤ ", " ≥ "}) {
        if (r.accept(op)) {
            atom.compare = std::string(op).substr(1, std::string(op).size() - 2);
            break;
        }
    }
    if (atom.compare.empty()) r.error("expected a comparison");
    const bool negative = r.accept("−");
    atom.limit = r.factor().value * (negative ? -1.0 : 1.0);
    return atom;
}

bool holds(const PairAtom& atom, const Values& v) {
    if (atom.test >= 0) return (v.names[static_cast<std::size_t>(atom.test)] != 0.0) != atom.negated;
    const double left = evaluate(atom.left, v);
    if (atom.compare == "<") return left < atom.limit;
    if (atom.compare == ">") return left > atom.limit;
    if (atom.compare == "≤") return left <= atom.limit;
    return left >= atom.limit;
}

PairStep parsePairStep(Reader& r, PairTemplate& t) {
    PairStep step;
    if (r.accept("name ")) {
        step.kind = PairStep::Kind::Name;
        step.name = nameIndex(t, newName(r));
        r.expect(" = ");
        step.value = r.sum();
    } else if (r.accept("test ")) {
        step.kind = PairStep::Kind::Test;
        step.name = nameIndex(t, newName(r));
        r.expect(" : ");
        step.test = comparison(r);
    } else if (r.accept("stubs")) {
        step.kind = PairStep::Kind::Stubs;
    } else if (r.accept("frame ")) {
        step.kind = PairStep::Kind::Frame;
        step.points = r.points();
        if (step.points.size() != 1) r.error("frame (YL, YR)");
    } else if (r.accept("child ")) {
        step.kind = PairStep::Kind::Child;
        step.child = parseChildBox(r);
        if (r.accept(" sliderDown=1")) step.sliderDown = 1;
        if (r.accept(" side=")) {
            step.toggled = r.accept("toggle(");
            r.expect("S");
            step.half = r.integer();
            if (step.half > 1) r.error("a pair tag has two halves");
            if (step.toggled) r.expect(")");
        }
    } else {
        if (r.accept("otherwise : ")) {
            step.chain = PairStep::Chain::Otherwise;
        } else {
            if (r.accept("otherwise when ")) step.chain = PairStep::Chain::OtherwiseWhen;
            else if (r.accept("when ")) step.chain = PairStep::Chain::When;
            if (step.chain != PairStep::Chain::Always) {
                do {
                    PairAtom atom;
                    const bool negated = r.accept("not ");
                    const std::string_view rest = r.rest();
                    const std::size_t end = rest.find_first_of(" ");
                    const std::string word(rest.substr(0, end));
                    bool named = false;
                    for (std::size_t i = 0; i < t.names.size(); ++i) {
                        if (t.names[i] == word && word.starts_with("g")) {
                            r.accept(word);
                            atom.test = static_cast<int>(i);
                            atom.negated = negated;
                            named = true;
                        }
                    }
                    if (!named) {
                        if (negated) r.error("\"not\" goes with a named test");
                        atom = comparison(r);
                    }
                    step.condition.push_back(std::move(atom));
                } while (r.accept(" and "));
                r.expect(" : ");
            }
        }
        bool dot = false;
        if (!parseWireOrDot(r, dot, step.points)) r.error("expected name, test, stubs, frame, child, wire or dot");
        step.kind = dot ? PairStep::Kind::Dot : PairStep::Kind::Wire;
    }
    if (!r.atEnd()) r.error("unexpected text");
    return step;
}

// Every part drawn once; the three-terminal ones (the first and the last)
// never reversed and with a side from their own half of the tag, the
// two-terminal ones without side or sliderDown.
void checkPairChildren(const std::vector<PairStep>& steps, const PairTemplate& t, int line) {
    std::vector<int> seen(static_cast<std::size_t>(t.parts), 0);
    for (const PairStep& s : steps) {
        if (s.kind != PairStep::Kind::Child) continue;
        const int k = s.child.part;
        ++seen[static_cast<std::size_t>(k)];
        const bool threeTerminal = k == 0 || k == t.parts - 1;
        if (threeTerminal && (s.child.reversed || s.half != (k == 0 ? 0 : 1)))
            fail(line, "P" + std::to_string(k) + " is three-terminal: its own side, never reversed");
        if (!threeTerminal && (s.half >= 0 || s.sliderDown != 0))
            fail(line, "P" + std::to_string(k) + " is two-terminal: no side, no sliderDown");
    }
    for (int count : seen)
        if (count != 1) fail(line, "every part is drawn once");
}

std::vector<PairTemplate> parsePairTemplates(const char* text) {
    std::vector<PairTemplate> result;
    PairTemplate* current = nullptr;
    int lineNumber = 0;
    int blockLine = 0;
    auto finish = [&]() {
        if (current == nullptr) return;
        checkPairChildren(current->forward, *current, blockLine);
        if (current->mirrored) {
            checkMirrorOrder(current->mirrorOrder, current->parts, blockLine);
            if (!current->backward.empty()) fail(blockLine, "\"∨\" is the mirror or given in full");
        } else {
            checkPairChildren(current->backward, *current, blockLine);
        }
        if (current->connections.empty()) fail(blockLine, "no connections");
    };
    std::size_t start = 0;
    std::string_view line;
    while (nextLine(text, start, line, lineNumber)) {
        if (line.empty() || line.front() == '#') continue;
        if (line.starts_with("pair ")) {
            finish();
            result.emplace_back();
            current = &result.back();
            blockLine = lineNumber;
            readHeader(line, lineNumber, current->number, current->kind, current->parts);
            if (diagramKindNumber(current->kind) != current->number ||
                current->number < static_cast<int>(kFirstPairKind) ||
                current->number >= static_cast<int>(kFirstAcrossKind))
                fail(lineNumber, "\"" + current->kind + "\" is not pair kind " + std::to_string(current->number));
            if (current->parts < 2 || current->parts > 9) fail(lineNumber, "bad number of parts");
            continue;
        }
        if (current == nullptr) fail(lineNumber, "a line outside a template");
        Reader r(line, lineNumber, current->parts, &current->names);
        if (r.accept("box ")) {
            current->boxWidth = r.sum();
            r.expect(" ; ");
            current->boxHeight = r.sum();
            if (!r.atEnd()) r.error("unexpected text");
        } else if (r.accept("name ")) {
            const int index = nameIndex(*current, newName(r));
            r.expect(" = ");
            current->values.emplace_back(index, r.sum());
            if (!r.atEnd()) r.error("unexpected text");
        } else if (r.accept("stubs first")) {
            current->stubsFirst = true;
            if (!r.atEnd()) r.error("unexpected text");
        } else if (r.accept("pen 0")) {
            current->penFirst = true;
            if (!r.atEnd()) r.error("unexpected text");
        } else if (r.accept("connect ")) {
            for (const std::string& group : splitItems(std::string(r.rest()), " | ")) {
                current->connections.push_back(splitItems(group, " "));
            }
        } else if (r.accept("∨ mirror ")) {
            current->mirrored = true;
            do {
                const auto [k, reversed] = r.partToken();
                if (reversed) r.error("the mirror turns the parts itself");
                current->mirrorOrder.push_back(k);
            } while (r.accept(", "));
            if (!r.atEnd()) r.error("unexpected text");
        } else if (r.accept("∧ ")) {
            current->forward.push_back(parsePairStep(r, *current));
            if (current->forward.back().child.reversed) fail(lineNumber, "the forward layout reverses no part");
        } else if (r.accept("∨ ")) {
            current->backward.push_back(parsePairStep(r, *current));
        } else {
            r.error("unknown line");
        }
    }
    finish();
    return result;
}

// The pair kinds of both tables, in the drawer's order within each.
const std::vector<PairTemplate>& pairTemplates() {
    static const std::vector<PairTemplate> parsed = [] {
        std::vector<PairTemplate> all = parsePairTemplates(kPairTemplateTable);
        for (PairTemplate& t : parsePairTemplates(kPairBlockTemplateTable)) all.push_back(std::move(t));
        return all;
    }();
    return parsed;
}

const PairTemplate* pairTemplateOf(std::string_view kind) { return findKind(pairTemplates(), kind); }

void drawPairStubs(const TemplateContext& c, const Values& v) {
    c.wire(v.x, v.m, v.x + v.uw / 4.0, v.m);
    c.wire(v.x + v.w, v.m, v.x + v.w - v.uw / 4.0, v.m);
}

// Whether a step is drawn, following its chain of "when … / otherwise …".
bool pairStepDrawn(const PairStep& step, const Values& v, bool& chainTaken) {
    bool all = true;
    for (const PairAtom& atom : step.condition) all = all && holds(atom, v);
    switch (step.chain) {
        case PairStep::Chain::Always: return true;
        case PairStep::Chain::When: chainTaken = all; return all;
        case PairStep::Chain::OtherwiseWhen: {
            const bool drawn = !chainTaken && all;
            chainTaken = chainTaken || drawn;
            return drawn;
        }
        case PairStep::Chain::Otherwise: {
            const bool drawn = !chainTaken;
            chainTaken = true;
            return drawn;
        }
    }
    return false;
}

void drawPairChild(const PairStep& step, TemplateContext& c, const Values& v) {
    const Child& child = step.child;
    const double X = evaluate(child.x, v);
    const double Y = evaluate(child.y, v);
    const auto bw = static_cast<float>(evaluate(child.w, v));
    const auto bh = static_cast<float>(evaluate(child.h, v));
    std::string side;
    if (step.half >= 0) {
        side = c.pairHalf(static_cast<std::size_t>(step.half));
        if (step.toggled) side = toggleSide(side);
    }
    if (c.mirrored) {
        c.placePart(static_cast<std::size_t>(child.part), X, Y, bw, bh, step.sliderDown, side);
    } else {
        const std::string token = child.reversed ? c.partReversed(static_cast<std::size_t>(child.part))
                                                 : c.part(static_cast<std::size_t>(child.part));
        c.child(token, X, Y, bw, bh, step.sliderDown, side);
    }
}

void drawPairTemplate(TemplateContext& c) {
    const PairTemplate* t = pairTemplateOf(c.kind);
    // A description with too few parts or a tag without its two halves draws nothing.
    if (t == nullptr || !c.hasParts(static_cast<std::size_t>(t->parts)) || c.pairHalves.size() < 2) return;
    Values v = valuesOf(c, t->parts);
    v.names.assign(t->names.size(), 0.0);
    v.boxes.assign(static_cast<std::size_t>(t->parts), {0.0, 0.0, 0.0, 0.0});
    for (const auto& [index, value] : t->values)
        v.names[static_cast<std::size_t>(index)] = evaluate(value, v);
    if (t->stubsFirst) {
        if (t->penFirst) c.canvas.setPenWidth(0);
        drawPairStubs(c, v);
    }
    if (c.mark != "∧" && c.mark != "∨") return;
    if (t->penFirst && !t->stubsFirst) c.canvas.setPenWidth(0);
    const bool mirror = c.mark == "∨" && t->mirrored;
    const std::vector<PairStep>& steps = c.mark == "∧" || mirror ? t->forward : t->backward;
    // Names and tests, then the boxes that the box names read.
    for (const PairStep& step : steps) {
        if (step.kind == PairStep::Kind::Name)
            v.names[static_cast<std::size_t>(step.name)] = evaluate(step.value, v);
        else if (step.kind == PairStep::Kind::Test)
            v.names[static_cast<std::size_t>(step.name)] = holds(step.test, v) ? 1.0 : 0.0;
    }
    for (const PairStep& step : steps) {
        if (step.kind != PairStep::Kind::Child) continue;
        v.boxes[static_cast<std::size_t>(step.child.part)] = {
            evaluate(step.child.x, v), evaluate(step.child.y, v),
            static_cast<float>(evaluate(step.child.w, v)), static_cast<float>(evaluate(step.child.h, v))};
    }
    c.mirrored = mirror;
    auto drawFrame = [&](const PairStep& step) {
        if (!t->stubsFirst) drawPairStubs(c, v);
        if (step.kind == PairStep::Kind::Frame) {
            const double left = v.x + v.uw / 4.0;
            const double right = v.x + v.w - v.uw / 4.0;
            c.wire(left, evaluate(step.points[0].first, v), left, v.m);
            c.wire(right, evaluate(step.points[0].second, v), right, v.m);
        }
    };
    auto drawWire = [&](const PairStep& step) {
        for (std::size_t i = 1; i < step.points.size(); ++i) {
            c.wire(evaluate(step.points[i - 1].first, v), evaluate(step.points[i - 1].second, v),
                   evaluate(step.points[i].first, v), evaluate(step.points[i].second, v));
        }
    };
    std::vector<WirePoint> dots;
    bool chainTaken = false;
    auto drawStep = [&](const PairStep& step) {
        if (step.kind == PairStep::Kind::Child) {
            drawPairChild(step, c, v);
        } else if (step.kind == PairStep::Kind::Wire || step.kind == PairStep::Kind::Dot) {
            if (!pairStepDrawn(step, v, chainTaken)) return;
            if (step.kind == PairStep::Kind::Wire) drawWire(step);
            else dots.push_back({evaluate(step.points[0].first, v), evaluate(step.points[0].second, v)});
        } else if (step.kind == PairStep::Kind::Stubs || step.kind == PairStep::Kind::Frame) {
            drawFrame(step);
        }
    };
    if (mirror) {
        // The frame first, then the children in the mirror's order, then the
        // wires and the dots.
        for (const PairStep& step : steps)
            if (step.kind == PairStep::Kind::Stubs || step.kind == PairStep::Kind::Frame) drawStep(step);
        for (int k : t->mirrorOrder)
            for (const PairStep& step : steps)
                if (step.kind == PairStep::Kind::Child && step.child.part == k) drawStep(step);
        for (const PairStep& step : steps)
            if (step.kind == PairStep::Kind::Wire || step.kind == PairStep::Kind::Dot) drawStep(step);
    } else {
        for (const PairStep& step : steps) drawStep(step);
    }
    c.dots(dots);
    c.mirrored = false;
}

// The values of a box worked out from grid sizes alone.
Values gridValues(const std::vector<float>& widths, const std::vector<float>& heights) {
    Values v{0, 0, 0, 0, 0, 0, 0, {}, {}, {}, {}};
    v.pw.assign(widths.size(), 0.0);
    v.ph.assign(heights.size(), 0.0);
    v.W.assign(widths.begin(), widths.end());
    v.H.assign(heights.begin(), heights.end());
    return v;
}

// Reads the tables and registers the templates when the program starts; a
// bad line stops the program at once.
const bool kTemplatesRegistered = [] {
    try {
        for (const Template& t : templates()) registerTemplate(t.kind, drawRuleTemplate);
        for (const PairTemplate& t : pairTemplates()) registerTemplate(t.kind, drawPairTemplate);
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        std::abort();
    }
    return true;
}();

}  // namespace

std::vector<RuleTemplateInfo> checkRuleTemplates(const char* text) {
    std::vector<RuleTemplateInfo> info;
    for (const Template& t : parseTemplates(text))
        info.push_back({t.kind, t.number, t.parts, t.mirrored});
    return info;
}

std::vector<PairTemplateInfo> checkPairTemplates(const char* text) {
    std::vector<PairTemplateInfo> info;
    for (const PairTemplate& t : parsePairTemplates(text))
        info.push_back({t.kind, t.number, t.parts, t.mirrored, t.stubsFirst, t.connections});
    return info;
}

bool templateBox(std::string_view kind, const std::vector<float>& widths,
                 const std::vector<float>& heights, float& width, float& height) {
    (void)kTemplatesRegistered;
    const Template* rule = templateOf(kind);
    const PairTemplate* pair = rule == nullptr ? pairTemplateOf(kind) : nullptr;
    const int parts = rule != nullptr ? rule->parts : pair != nullptr ? pair->parts : 0;
    if (parts == 0 || widths.size() < static_cast<std::size_t>(parts) ||
        heights.size() < static_cast<std::size_t>(parts))
        return false;
    Values v = gridValues(widths, heights);
    if (pair != nullptr) {
        v.names.assign(pair->names.size(), 0.0);
        for (const auto& [index, value] : pair->values)
            v.names[static_cast<std::size_t>(index)] = evaluate(value, v);
    }
    const Expr& boxWidth = rule != nullptr ? rule->boxWidth : pair->boxWidth;
    const Expr& boxHeight = rule != nullptr ? rule->boxHeight : pair->boxHeight;
    width = static_cast<float>(evaluate(boxWidth, v));
    height = static_cast<float>(evaluate(boxHeight, v));
    return true;
}

}  // namespace quendral
