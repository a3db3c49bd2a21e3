#include "diagram/drawer/rule_templates.h"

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
                    Add, Sub, Div, Max, Floor };
    Op op = Op::Number;
    double value = 0.0;
    int part = 0;
    std::vector<Expr> args;
};

struct Values {
    double x, y, w, h, uw, uh, m;
    std::vector<double> pw, ph, W, H;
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

    // product := factor { "/" factor }
    Expr product() {
        Expr left = factor();
        while (accept("/")) {
            Expr node;
            node.op = Expr::Op::Div;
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
            if (e.args.size() < 2 || e.args.size() > 3) error("max takes two or three values");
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

Child parseChild(Reader& r) {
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
    if (r.accept(" sliderDown=0")) c.sliderDownGiven = true;
    if (r.accept(" side=tag")) c.side = Side::Tag;
    else if (r.accept(" side=toggle(tag)")) c.side = Side::ToggledTag;
    if (!r.atEnd()) r.error("unexpected text");
    return c;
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
    if (r.accept("wire ")) {
        step.kind = Step::Kind::Wire;
        step.points = r.points();
        if (step.points.size() < 2) r.error("a wire has two points at least");
    } else if (r.accept("dot ")) {
        step.kind = Step::Kind::Dot;
        step.points = r.points();
        if (step.points.size() != 1) r.error("a dot has one point");
    } else {
        r.error("expected child, wire, dot or when");
    }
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

std::vector<Template> parseTemplates(const char* text) {
    std::vector<Template> result;
    Template* current = nullptr;
    int lineNumber = 0;
    int blockLine = 0;
    auto finish = [&]() {
        if (current == nullptr) return;
        checkChildren(current->forward, current->parts, blockLine, false);
        if (current->mirrored) {
            std::vector<int> seen(static_cast<std::size_t>(current->parts), 0);
            for (int k : current->mirrorOrder) ++seen[static_cast<std::size_t>(k)];
            for (int count : seen)
                if (count != 1) fail(blockLine, "the mirror draws every part once");
        } else {
            checkChildren(current->backward, current->parts, blockLine, true);
        }
    };
    std::string_view all(text);
    std::size_t start = 0;
    while (start < all.size()) {
        std::size_t end = all.find('\n', start);
        if (end == std::string_view::npos) end = all.size();
        std::string_view line = all.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        if (line.starts_with("template ")) {
            finish();
            result.emplace_back();
            current = &result.back();
            blockLine = lineNumber;
            const auto words = splitItems(line.substr(9), " ");
            if (words.size() != 3) fail(lineNumber, "template NUMBER KIND PARTS");
            current->number = std::atoi(words[0].c_str());
            current->kind = words[1];
            current->parts = std::atoi(words[2].c_str());
            if (diagramKindNumber(current->kind) != current->number ||
                current->number >= static_cast<int>(kFirstPairKind))
                fail(lineNumber, "\"" + current->kind + "\" is not rule kind " + words[0]);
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

const Template* templateOf(std::string_view kind) {
    for (const Template& t : templates())
        if (t.kind == kind) return &t;
    return nullptr;
}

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

// Reads the table and registers the templates when the program starts; a bad
// line stops the program at once.
const bool kRuleTemplatesRegistered = [] {
    try {
        for (const Template& t : templates()) registerTemplate(t.kind, drawRuleTemplate);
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

bool ruleTemplateBox(std::string_view kind, const std::vector<float>& widths,
                     const std::vector<float>& heights, float& width, float& height) {
    (void)kRuleTemplatesRegistered;
    const Template* t = templateOf(kind);
    if (t == nullptr || widths.size() < static_cast<std::size_t>(t->parts) ||
        heights.size() < static_cast<std::size_t>(t->parts))
        return false;
    Values v{0, 0, 0, 0, 0, 0, 0, {}, {}, {}, {}};
    v.pw.assign(widths.size(), 0.0);
    v.ph.assign(heights.size(), 0.0);
    v.W.assign(widths.begin(), widths.end());
    v.H.assign(heights.begin(), heights.end());
    width = static_cast<float>(evaluate(t->boxWidth, v));
    height = static_cast<float>(evaluate(t->boxHeight, v));
    return true;
}

}  // namespace quendral
