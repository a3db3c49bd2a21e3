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
                    Add, Sub, Div, Max, Floor,
                    // Pair layouts: the buses, a template's named sizes, a factor
                    // written before a name (3uh/16).
                    LeftBus, RightBus, Named, Mul };
    Op op = Op::Number;
    double value = 0.0;
    int part = 0;
    std::vector<Expr> args;
};

struct Values {
    double x, y, w, h, uw, uh, m;
    std::vector<double> pw, ph, W, H;
    std::vector<double> named;  // a template's named sizes, single precision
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
        case Expr::Op::Named: return v.named[static_cast<std::size_t>(e.part)];
        case Expr::Op::Mul: return evaluate(e.args[0], v) * evaluate(e.args[1], v);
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
    Reader(std::string_view text, int line, int parts, const std::vector<std::string>* names = nullptr)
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
        if (names_ != nullptr) {
            for (std::size_t i = 0; i < names_->size(); ++i) {
                if (accept((*names_)[i])) {
                    e.op = Expr::Op::Named;
                    e.part = static_cast<int>(i);
                    return e;
                }
            }
        }
        for (auto [name, op] : {std::pair{"xL", Expr::Op::LeftBus}, {"xR", Expr::Op::RightBus}}) {
            if (accept(name)) {
                e.op = op;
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
        // A factor written before a name: 3uh/16 is 3 · uh / 16.
        if (!atEnd() && std::isalpha(static_cast<unsigned char>(text_[pos_]))) {
            Expr product;
            product.op = Expr::Op::Mul;
            product.args = {std::move(e), factor()};
            return product;
        }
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
    const std::vector<std::string>* names_;
    std::size_t pos_ = 0;
};

// ---- Templates -------------------------------------------------------------

// The side a three-terminal part gets: the tag of a rule kind, or a half of
// the pair tag (S0 for P0, S1 for the last part), as it is or toggled.
enum class Side { None, Tag, ToggledTag, FirstHalf, SecondHalf, ToggledFirstHalf, ToggledSecondHalf };

struct Child {
    int part = 0;
    bool reversed = false;
    Expr x, y, w, h;
    bool sliderDownGiven = false;
    int32_t sliderDown = 0;
    Side side = Side::None;
};

struct Condition {
    enum class Compare { Greater, AtMost, Less };
    bool present = false;
    Expr left;
    Compare compare = Compare::Greater;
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

// Which kinds a table holds: the rule kinds (one three-terminal part, P0) or
// the pair kinds (two: P0 and the last part).
enum class Family { Rule, Pair };

// Where a pair layout's stubs (x, m)-(xL, m) and (x + w, m)-(xR, m) come from:
// listed among its wires, drawn before the mark is looked at (whatever the
// mark), or drawn first by each of the two layouts.
enum class Stubs { Listed, Always, InLayout };

struct Template {
    Family family = Family::Rule;
    Stubs stubs = Stubs::Listed;
    std::vector<std::string> names;  // named sizes, worked out once per call
    std::vector<Expr> namedValues;
    std::vector<std::string> joins;  // terminal groups the "∧" layout joins (for checks)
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
    else if (r.accept(" sliderDown=1")) {
        c.sliderDownGiven = true;
        c.sliderDown = 1;
    }
    if (r.accept(" side=tag")) c.side = Side::Tag;
    else if (r.accept(" side=toggle(tag)")) c.side = Side::ToggledTag;
    else if (r.accept(" side=S0")) c.side = Side::FirstHalf;
    else if (r.accept(" side=S1")) c.side = Side::SecondHalf;
    else if (r.accept(" side=toggle(S0)")) c.side = Side::ToggledFirstHalf;
    else if (r.accept(" side=toggle(S1)")) c.side = Side::ToggledSecondHalf;
    if (!r.atEnd()) r.error("unexpected text");
    return c;
}

Step parseStep(Reader& r) {
    Step step;
    if (r.accept("when ")) {
        step.condition.present = true;
        step.condition.left = r.sum();
        using Compare = Condition::Compare;
        if (r.accept(" > ")) step.condition.compare = Compare::Greater;
        else if (r.accept(" ≤ ")) step.condition.compare = Compare::AtMost;
        else if (r.accept(" < ")) step.condition.compare = Compare::Less;
        else r.error("expected \" > \", \" ≤ \" or \" < \"");
        const bool negative = r.accept("−");
        step.condition.limit = r.factor().value * (negative ? -1.0 : 1.0);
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

bool isThreeTerminalPart(Family family, int part, int parts) {
    return part == 0 || (family == Family::Pair && part == parts - 1);
}

// The side a three-terminal part must get in the forward or backward layout.
Side expectedSide(Family family, int part, bool backward) {
    if (family == Family::Rule) return backward ? Side::ToggledTag : Side::Tag;
    if (part == 0) return backward ? Side::ToggledFirstHalf : Side::FirstHalf;
    return backward ? Side::ToggledSecondHalf : Side::SecondHalf;
}

void checkChildren(const Variant& variant, Family family, int parts, int line, bool backward) {
    std::vector<int> seen(static_cast<std::size_t>(parts), 0);
    for (const Child& c : variant.children) {
        ++seen[static_cast<std::size_t>(c.part)];
        const bool threeTerminal = isThreeTerminalPart(family, c.part, parts);
        if (threeTerminal && c.reversed) fail(line, "the three-terminal part is never reversed");
        if (!backward && c.reversed) fail(line, "the forward layout reverses no part");
        if (family == Family::Pair && !threeTerminal && backward != c.reversed)
            fail(line, "the backward layout reverses every two-terminal part");
        if (!threeTerminal && c.sliderDownGiven) fail(line, "a two-terminal part has no slider");
        const Side expected = !threeTerminal ? Side::None : expectedSide(family, c.part, backward);
        if (c.side != expected)
            fail(line, family == Family::Rule ? "P0 alone takes the side"
                                              : "the three-terminal parts take their halves of the tag");
    }
    for (int count : seen)
        if (count != 1) fail(line, "every part is drawn once");
}

std::vector<Template> parseTemplates(const char* text, Family family = Family::Rule) {
    std::vector<Template> result;
    Template* current = nullptr;
    int lineNumber = 0;
    int blockLine = 0;
    auto finish = [&]() {
        if (current == nullptr) return;
        checkChildren(current->forward, family, current->parts, blockLine, false);
        if (current->mirrored) {
            std::vector<int> seen(static_cast<std::size_t>(current->parts), 0);
            for (int k : current->mirrorOrder) ++seen[static_cast<std::size_t>(k)];
            for (int count : seen)
                if (count != 1) fail(blockLine, "the mirror draws every part once");
        } else {
            checkChildren(current->backward, family, current->parts, blockLine, true);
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
            current->family = family;
            blockLine = lineNumber;
            const auto words = splitItems(line.substr(9), " ");
            if (words.size() != 3) fail(lineNumber, "template NUMBER KIND PARTS");
            current->number = std::atoi(words[0].c_str());
            current->kind = words[1];
            current->parts = std::atoi(words[2].c_str());
            const bool inFamily = family == Family::Rule
                                      ? current->number < static_cast<int>(kFirstPairKind)
                                      : current->number >= static_cast<int>(kFirstPairKind) &&
                                            current->number < static_cast<int>(kFirstAcrossKind);
            if (diagramKindNumber(current->kind) != current->number || !inFamily)
                fail(lineNumber, "\"" + current->kind + "\" is not " +
                                     (family == Family::Rule ? "rule" : "pair") + " kind " + words[0]);
            if (current->parts < 2 || current->parts > 9) fail(lineNumber, "bad number of parts");
            continue;
        }
        if (current == nullptr) fail(lineNumber, "a line outside a template");
        Reader r(line, lineNumber, current->parts, &current->names);
        if (family == Family::Pair && r.accept("stubs ")) {
            if (r.accept("always")) current->stubs = Stubs::Always;
            else if (r.accept("in layout")) current->stubs = Stubs::InLayout;
            else r.error("expected \"always\" or \"in layout\"");
            if (!r.atEnd()) r.error("unexpected text");
        } else if (family == Family::Pair && r.accept("name ")) {
            std::size_t length = 0;
            while (length < r.rest().size() && std::isalnum(static_cast<unsigned char>(r.rest()[length])))
                ++length;
            const std::string name(r.rest().substr(0, length));
            // A name must not read as the start of a built-in value (x, xL, uw, w'0, ...).
            if (name.size() < 2 || std::string_view("xywhmuWH").find(name[0]) != std::string_view::npos)
                r.error("a name of two or more letters that starts like no built-in value");
            r.accept(name);
            r.expect(" = ");
            current->namedValues.push_back(r.sum());
            current->names.push_back(name);
            if (!r.atEnd()) r.error("unexpected text");
        } else if (family == Family::Pair && r.accept("joins ")) {
            current->joins.emplace_back(r.rest());
        } else if (r.accept("box ")) {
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
                if (isThreeTerminalPart(family, k, current->parts) == reversed)
                    r.error("the mirror reverses the two-terminal parts");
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

const std::vector<Template>& pairTemplates() {
    static const std::vector<Template> parsed = parseTemplates(kPairTemplateTable, Family::Pair);
    return parsed;
}

const Template* templateOf(std::string_view kind) {
    for (const Template& t : templates())
        if (t.kind == kind) return &t;
    for (const Template& t : pairTemplates())
        if (t.kind == kind) return &t;
    return nullptr;
}

// ---- Drawing ---------------------------------------------------------------

Values valuesOf(const TemplateContext& c, const Template& t) {
    Values v{static_cast<double>(c.x), static_cast<double>(c.y), c.w, c.h, c.uw, c.uh, c.m, {}, {}, {}, {}, {}};
    for (int k = 0; k < t.parts; ++k) {
        v.pw.push_back(c.pw(static_cast<std::size_t>(k)));
        v.ph.push_back(c.ph(static_cast<std::size_t>(k)));
        v.W.push_back(c.W(static_cast<std::size_t>(k)));
        v.H.push_back(c.H(static_cast<std::size_t>(k)));
    }
    // Named sizes are worked out once, before the mark is looked at, and kept
    // as single-precision floats.
    for (const Expr& value : t.namedValues) v.named.push_back(static_cast<float>(evaluate(value, v)));
    return v;
}

std::string sideOf(Side side, const TemplateContext& c) {
    switch (side) {
        case Side::None: return {};
        case Side::Tag: return c.tag;
        case Side::ToggledTag: return toggleSide(c.tag);
        case Side::FirstHalf: return c.pairHalf(0);
        case Side::SecondHalf: return c.pairHalf(1);
        case Side::ToggledFirstHalf: return toggleSide(c.pairHalf(0));
        case Side::ToggledSecondHalf: return toggleSide(c.pairHalf(1));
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
        c.child(token, X, Y, bw, bh, child.sliderDown, side);
    } else {
        c.placePart(static_cast<std::size_t>(child.part), X, Y, bw, bh, child.sliderDown, side);
    }
}

bool conditionHolds(const Condition& condition, const Values& v) {
    if (!condition.present) return true;
    const double left = evaluate(condition.left, v);
    switch (condition.compare) {
        case Condition::Compare::Greater: return left > condition.limit;
        case Condition::Compare::AtMost: return left <= condition.limit;
        case Condition::Compare::Less: return left < condition.limit;
    }
    return false;
}

void drawWire(const Step& step, const TemplateContext& c, const Values& v) {
    for (std::size_t i = 1; i < step.points.size(); ++i) {
        c.wire(evaluate(step.points[i - 1].first, v), evaluate(step.points[i - 1].second, v),
               evaluate(step.points[i].first, v), evaluate(step.points[i].second, v));
    }
}

// Children, then the wires, then the dots (sharing one pen change), then the
// steps drawn under a condition, in their order. A pair layout draws its
// conditional wires in their place among the wires and its conditional dots
// among the dots.
void drawSteps(const std::vector<Step>& steps, TemplateContext& c, const Values& v,
               const std::vector<std::pair<int, Step>>& replaced, bool conditionsInPlace = false) {
    int wireIndex = 0;
    for (const Step& step : steps) {
        if (conditionsInPlace && step.kind == Step::Kind::Wire && step.condition.present) {
            if (conditionHolds(step.condition, v)) drawWire(step, c, v);
            continue;
        }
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
        const bool drawn = conditionsInPlace ? conditionHolds(step.condition, v) : !step.condition.present;
        if (step.kind == Step::Kind::Dot && drawn)
            dots.push_back({evaluate(step.points[0].first, v), evaluate(step.points[0].second, v)});
    }
    c.dots(dots);
    if (conditionsInPlace) return;
    for (const Step& step : steps) {
        if (!step.condition.present || !conditionHolds(step.condition, v)) continue;
        if (step.kind == Step::Kind::Wire) {
            drawWire(step, c, v);
        } else {
            c.dot(evaluate(step.points[0].first, v), evaluate(step.points[0].second, v));
        }
    }
}

// The stubs from the outer terminals to the buses: (x, m)-(xL, m) and
// (x + w, m)-(xR, m).
void drawStubs(const TemplateContext& c) {
    const double x = c.x;
    c.wire(x, c.m, x + c.uw / 4.0, c.m);
    c.wire(x + c.w, c.m, x + c.w - c.uw / 4.0, c.m);
}

void drawRuleTemplate(TemplateContext& c) {
    const Template* t = templateOf(c.kind);
    if (t == nullptr || !c.hasParts(static_cast<std::size_t>(t->parts))) return;
    const Values v = valuesOf(c, *t);
    const bool pair = t->family == Family::Pair;
    if (t->stubs == Stubs::Always) drawStubs(c);
    if (c.mark != "∧" && c.mark != "∨") return;
    if (t->stubs == Stubs::InLayout) drawStubs(c);
    if (c.mark == "∧") {
        for (const Child& child : t->forward.children) drawChild(child, c, v, false);
        drawSteps(t->forward.steps, c, v, {}, pair);
        return;
    }
    if (!t->mirrored) {
        for (const Child& child : t->backward.children) drawChild(child, c, v, true);
        drawSteps(t->backward.steps, c, v, {}, pair);
        return;
    }
    c.mirrored = true;
    for (int k : t->mirrorOrder) {
        for (const Child& child : t->forward.children)
            if (child.part == k) drawChild(child, c, v, false);
    }
    drawSteps(t->forward.steps, c, v, t->mirrorWires, pair);
    c.mirrored = false;
}

// Reads the table and registers the templates when the program starts; a bad
// line stops the program at once.
const bool kRuleTemplatesRegistered = [] {
    try {
        for (const Template& t : templates()) registerTemplate(t.kind, drawRuleTemplate);
        for (const Template& t : pairTemplates()) registerTemplate(t.kind, drawRuleTemplate);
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
        info.push_back({t.kind, t.number, t.parts, t.mirrored, {}});
    return info;
}

std::vector<RuleTemplateInfo> checkPairTemplates(const char* text) {
    std::vector<RuleTemplateInfo> info;
    for (const Template& t : parseTemplates(text, Family::Pair))
        info.push_back({t.kind, t.number, t.parts, t.mirrored, t.joins});
    return info;
}

bool ruleTemplateBox(std::string_view kind, const std::vector<float>& widths,
                     const std::vector<float>& heights, float& width, float& height) {
    (void)kRuleTemplatesRegistered;
    const Template* t = templateOf(kind);
    if (t == nullptr || widths.size() < static_cast<std::size_t>(t->parts) ||
        heights.size() < static_cast<std::size_t>(t->parts))
        return false;
    Values v{0, 0, 0, 0, 0, 0, 0, {}, {}, {}, {}, {}};
    v.pw.assign(widths.size(), 0.0);
    v.ph.assign(heights.size(), 0.0);
    v.W.assign(widths.begin(), widths.end());
    v.H.assign(heights.begin(), heights.end());
    width = static_cast<float>(evaluate(t->boxWidth, v));
    height = static_cast<float>(evaluate(t->boxHeight, v));
    return true;
}

}  // namespace quendral
