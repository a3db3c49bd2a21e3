/*
 * Parses line-based template tables into Template records made of expression trees and steps, and
 * checks each block as it closes. It then draws a diagram kind from its record. templates() reads
 * the three built-in tables once, on first use. At program start every parsed kind is registered
 * with drawTemplate, and a bad table line aborts the program. Drawing fills a Values record from
 * the TemplateContext and works out the template-wide names, then the chosen layout's names and
 * tests, then the children's boxes; only then does it walk the steps, so wires and dots can read
 * all of these. checkTemplates and templateBox let other code use the parser and the box
 * expressions without drawing.
 */
#include "diagram/drawer/rule_templates.h"

#include <algorithm>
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
#include "diagram/rules/rule_language.h"

namespace quendral {

namespace {

// ---- Expressions -----------------------------------------------------------

struct Expr {
    // Leaf ops read one field of Values; PartW, PartH, GridW, GridH, Name and the Box ops pick
    // their element by `part`. As the Reader builds them, Add, Sub, Div and Product32 always have
    // two args, Floor one, and Max two to five.
    enum class Op { Number, X, Y, W, H, UnitW, UnitH, Middle, PartW, PartH, GridW, GridH,
                    Add, Sub, Div, Max, Floor,
                    // The buses, named values, float32
                    // products of a grid size with uw or uh, and the corners and
                    // centres of a part's box in the variant being drawn.
                    LeftBus, RightBus, Name, Product32, BoxX, BoxY, BoxR, BoxCX, BoxCY, BoxB };
    Op op = Op::Number;
    double value = 0.0;
    // Part index for per-part ops, or index into the template's names for Name. The Reader has
    // already checked it against the part count or the names list, so evaluate indexes directly.
    int part = 0;
    std::vector<Expr> args;
};

// Everything an expression can read: the box's place and size, unit sizes, the middle height m,
// per-part sizes pw/ph, grid sizes W/H, named values by name index and placed boxes by part index.
struct Values {
    double x, y, w, h, uw, uh, m;
    std::vector<double> pw, ph, W, H;
    std::vector<double> names = {};
    // X, Y, width, height of each part's box in the variant being drawn.
    std::vector<std::array<double, 4>> boxes = {};
};

// Evaluates the tree recursively in double. Product32 and Max round through float, and Floor
// truncates toward zero, so ⌊7 / 2⌋ is 3 and ⌊−7 / 2⌋ is −3.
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
        // The buses lie a quarter unit inside each side. With x = 10, w = 40 and uw = 8 they are
        // 12 and 48, the same points the stubs reach.
        case Expr::Op::LeftBus: return v.x + v.uw / 4.0;
        case Expr::Op::RightBus: return v.x + v.w - v.uw / 4.0;
        case Expr::Op::Name: return v.names[static_cast<std::size_t>(e.part)];
        case Expr::Op::Product32:
            // The product is rounded to float and widened back, so a value such as uw·W1 carries
            // float precision rather than double.
            return static_cast<float>(evaluate(e.args[0], v) * evaluate(e.args[1], v));
        case Expr::Op::BoxX: case Expr::Op::BoxY: case Expr::Op::BoxR:
        case Expr::Op::BoxCX: case Expr::Op::BoxCY: case Expr::Op::BoxB: {
            // b holds X, Y, width and height as drawTemplate stores them. R and B are the right
            // and bottom edges, cx and cy the centre: a box (4, 6, 10, 2) gives R 14, cx 9, cy 7,
            // B 8.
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
            // Max compares in float through maxFloat and returns the float result widened to
            // double.
            float best = static_cast<float>(evaluate(e.args[0], v));
            for (std::size_t i = 1; i < e.args.size(); ++i)
                best = maxFloat(best, static_cast<float>(evaluate(e.args[i], v)));
            return best;
        }
    }
    // Reached only for an op outside the enum, since every listed op returns inside the switch.
    return 0.0;
}

// parseTemplates puts the table's name in front.
[[noreturn]] void fail(int line, const std::string& message) {
    // Each parse error ends here as a runtime_error whose message starts with the 1-based line
    // number within the table text.
    throw std::runtime_error("line " + std::to_string(line) + ": " + message);
}

// Reads expressions and the small phrases around them.
class Reader {
public:
    // `names` are the template's named values (read as they are added).
    Reader(std::string_view text, int line, int parts, const std::vector<std::string>& names)
        : text_(text), line_(line), parts_(parts), names_(names) {}

    // The cursor is a byte offset, so a multibyte sign such as − or · moves it by its full UTF-8
    // length.
    bool atEnd() { return pos_ >= text_.size(); }
    // A plain prefix match that consumes only on success. The order in which callers try
    // alternatives therefore decides which reading wins, e.g. w' is tried before w.
    bool accept(std::string_view s) {
        if (!text_.substr(pos_).starts_with(s)) return false;
        pos_ += s.size();
        return true;
    }
    void expect(std::string_view s) {
        if (!accept(s)) error("expected \"" + std::string(s) + "\"");
    }
    std::string_view rest() const { return text_.substr(pos_); }
    // Takes the run of digits at the cursor; the cursor moves only when rules::readWholeNumber
    // accepts them.
    int wholeNumber() {
        std::size_t end = pos_;
        while (end < text_.size() && std::isdigit(static_cast<unsigned char>(text_[end]))) ++end;
        int value = 0;
        if (!rules::readWholeNumber(text_.substr(pos_, end - pos_), value)) error("expected a whole number");
        pos_ = end;
        return value;
    }
    // A decimal literal: digits, then ".digits" and "e-digits" if wanted.
    double number() {
        // A zero length means no literal starts here. The cursor advances only after readDecimal
        // accepts the measured text.
        const std::size_t length = rules::decimalLength(rest());
        double value = 0.0;
        if (length == 0) error("expected a number");
        if (!rules::readDecimal(rest().substr(0, length), value))
            error("bad number (a number is a finite decimal literal)");
        pos_ += length;
        return value;
    }
    // The children's boxes are placed after the template-wide values, the box,
    // a variant's names and tests and the children's own boxes are worked out,
    // so those cannot read the box names; `what` names the one being read.
    void withoutBoxNames(std::string_view what) { withoutBoxes_ = what; }
    [[noreturn]] void error(const std::string& message) const {
        // The message quotes the unread rest of the line, which shows where parsing stopped.
        fail(line_, message + " at \"" + std::string(rest()) + "\"");
    }

    // sum := product { (" + " | " − ") product }
    Expr sum() {
        // Builds a left-leaning tree, so a − b − c is (a − b) − c. The operators need a space on
        // each side and minus is the Unicode sign, which keeps the ASCII hyphen free as the
        // separator between points.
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

    // product := factor { ("/" | "·") factor }
    Expr product() {
        // Both operators bind tighter than + and − and group left to right: a/b·c is (a/b)·c. The
        // middle dot builds the float-rounded Product32.
        Expr left = factor();
        while (true) {
            Expr::Op op = Expr::Op::Div;
            if (accept("·")) op = Expr::Op::Product32;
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
        // Arguments are full sums separated by ", ". The count is checked only after the closing
        // parenthesis, so max(a) fails there with max's own message.
        if (accept("max(")) {
            e.op = Expr::Op::Max;
            do {
                e.args.push_back(sum());
            } while (accept(", "));
            expect(")");
            if (e.args.size() < 2 || e.args.size() > 5) error("max takes two to five values");
            return e;
        }
        // The floor brackets hold one full sum.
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
        // Buses, box names and named values are tried before the built-in letters. newName keeps
        // names from starting with those letters, so a name never takes a built-in's text.
        if (boxOrName(e)) return e;
        // Per-part values need a one-digit part number right after them: w'2 reads part 2, and a
        // bare W or H is an error, not a value.
        for (auto [name, op] : {std::pair{"w'", Expr::Op::PartW}, {"h'", Expr::Op::PartH},
                                {"W", Expr::Op::GridW}, {"H", Expr::Op::GridH}}) {
            if (accept(name)) {
                e.op = op;
                e.part = partNumber();
                return e;
            }
        }
        // Tried after w' and h', so w'0 never reads as w followed by a stray quote. uw and uh
        // carry no part number.
        for (auto [name, op] : {std::pair{"uw", Expr::Op::UnitW}, {"uh", Expr::Op::UnitH},
                                {"x", Expr::Op::X}, {"y", Expr::Op::Y}, {"w", Expr::Op::W},
                                {"h", Expr::Op::H}, {"m", Expr::Op::Middle}}) {
            if (accept(name)) {
                e.op = op;
                return e;
            }
        }
        // A literal must start with a digit. There is no unary minus, so a negative constant has
        // to be written as a difference such as 0 − 3.
        if (atEnd() || !std::isdigit(static_cast<unsigned char>(text_[pos_]))) error("expected a value");
        e.value = number();
        return e;
    }

    // The buses xL and xR, the box names and the template's named values (the
    // longest that matches).
    bool boxOrName(Expr& e) {
        // These must come before factor's plain x, which would otherwise take the x of xL and
        // leave L unread.
        for (auto [name, op] : {std::pair{"xL", Expr::Op::LeftBus}, {"xR", Expr::Op::RightBus}}) {
            if (accept(name)) {
                e.op = op;
                return true;
            }
        }
        // A box letter counts only with a digit right after it. X1 reads part 1's left edge, while
        // Xa falls through to the names below.
        for (auto [name, op] : {std::pair{"cx", Expr::Op::BoxCX}, {"cy", Expr::Op::BoxCY},
                                {"X", Expr::Op::BoxX}, {"Y", Expr::Op::BoxY},
                                {"R", Expr::Op::BoxR}, {"B", Expr::Op::BoxB}}) {
            const std::string_view r = rest();
            if (r.starts_with(name) && r.size() > std::string_view(name).size() &&
                std::isdigit(static_cast<unsigned char>(r[std::string_view(name).size()]))) {
                // Box names are refused wherever withoutBoxNames was set, because those values are
                // evaluated while every box is still zero. The setting lasts for the rest of this
                // Reader's line.
                if (!withoutBoxes_.empty())
                    error(std::string(withoutBoxes_) +
                          " is worked out before the children are placed: it cannot read box names (X1, Y1, ...)");
                accept(name);
                e.op = op;
                e.part = partNumber();
                return true;
            }
        }
        // Longest match among the names: with names ab and abc, the text "abc + 1" picks abc, not
        // ab followed by c. On equal length the earlier name wins.
        int best = -1;
        for (std::size_t i = 0; i < names_.size(); ++i) {
            const std::string& name = names_[i];
            if (rest().starts_with(name) &&
                (best < 0 || name.size() > names_[static_cast<std::size_t>(best)].size()))
                best = static_cast<int>(i);
        }
        if (best < 0) return false;
        accept(names_[static_cast<std::size_t>(best)]);
        e.op = Expr::Op::Name;
        e.part = best;
        return true;
    }

    int partNumber() {
        if (atEnd() || !std::isdigit(static_cast<unsigned char>(text_[pos_]))) error("expected a part number");
        // Only one digit is read, which is why readHeader caps a template at nine parts. A second
        // digit stays in the text, so P12 reads part 1 and leaves a stray 2.
        const int k = text_[pos_++] - '0';
        if (k >= parts_) error("no part " + std::to_string(k));
        return k;
    }

    // (X, Y)-(X, Y)-...
    std::vector<std::pair<Expr, Expr>> points() {
        // Points are parenthesized pairs joined by an ASCII hyphen, e.g. (x, m)-(xL, m) gives two
        // points. At least one point is always read.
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
        // opp( marks a reversed part; the closing parenthesis is required only when it was opened.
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
    const std::vector<std::string>& names_;
    std::size_t pos_ = 0;
    // Non-empty while box names are forbidden; it holds the phrase that the error message names.
    std::string_view withoutBoxes_;
};

// ---- Templates -------------------------------------------------------------
//
// A rule kind's layout ("template" blocks: P0 is its three-terminal part) or
// a pair kind's ("pair" blocks: P0 and the last part). The layouts are
// two-terminal: "∧" and "∨" by the mark, drawn from the steps of a variant in
// order, the junction dots last with one pen change. See rule_templates.h for
// the lines.

struct Child {
    // Index of the part drawn and whether its reversed token is used; x, y, w, h are its box
    // expressions.
    int part = 0;
    bool reversed = false;
    Expr x, y, w, h;
};

// One term of a condition. It is either a test (test ≥ 0), true when that name's value is non-zero
// and flipped by negated, or a comparison of left with a constant limit.
struct Atom {
    int test = -1;          // a named test (index into the names), or
    bool negated = false;   // "not" before it
    Expr left;              // a comparison of left with limit
    std::string compare;    // "<", ">", "≤" or "≥"
    double limit = 0.0;
};

// Where a three-terminal part's side comes from: the tag of a rule kind or a
// half of the pair tag.
enum class SideSource { None, Tag, FirstHalf, SecondHalf };

// One line of a layout; kind decides which fields matter. Only parseDrawnStep sets chain and
// condition, and only for wires and dots, so the other kinds keep chain Always.
struct Step {
    enum class Kind { Name, Test, Stubs, Frame, Child, Wire, Dot, Dots } kind = Kind::Wire;
    // When starts a chain, and OtherwiseWhen and Otherwise continue the latest one; stepDrawn
    // carries the chain's state from step to step.
    enum class Chain { Always, When, OtherwiseWhen, Otherwise } chain = Chain::Always;
    std::vector<Atom> condition;              // all must hold
    int name = -1;                            // Name, Test: the value set
    Expr value;                               // Name, Test: its expression
    Atom test;                                // Test: the comparison
    std::vector<std::pair<Expr, Expr>> points;  // Frame: (x, YL), (x, YR); Wire, Dot
    Child child;                              // Child
    // 0 or 1, as written after a child's box and passed on to the context; checkChildren allows 1
    // only on a three-terminal part.
    int sliderDown = 0;
    SideSource side = SideSource::None;
    bool toggled = false;                     // the side toggled
};

// One parsed block. names and tests grow together, one entry per distinct name, and values and
// steps refer to names by that index.
struct Template {
    bool pair = false;                        // a "pair" block, else a "template" block
    std::string kind;
    // readHeader checks this number against diagramKindNumber(kind) and against the rule or pair
    // range.
    int number = 0;
    // From 2 to 9, because part numbers in expressions are single digits below it.
    int parts = 0;
    Expr boxWidth, boxHeight;
    bool hasBox = false;
    std::vector<std::string> names;           // every name the template uses
    std::vector<bool> tests;                  // per name: set by a "test" line
    std::vector<std::pair<int, Expr>> values; // the template-wide ones, in order
    bool stubsFirst = false;                  // the stubs are drawn whatever the mark
    bool penFirst = false;                    // the template sets pen width 0 first
    std::vector<Step> forward;
    std::vector<Step> backward;
    // With the mirror, "∨" reuses the forward steps drawn mirrored, places the children in
    // mirrorOrder, and backward must stay empty.
    bool mirrored = false;
    std::vector<int> mirrorOrder;
    std::vector<std::pair<int, Step>> mirrorWires;  // (index among the "∧" wires, wire)
    // Groups of terminal names from connect lines; each terminal appears in at most one group.
    std::vector<std::vector<std::string>> connections;

    // P0 is always three-terminal; in a pair block the last part is too, so with 4 parts that
    // means P0 and P3.
    bool threeTerminal(int k) const { return k == 0 || (pair && k == parts - 1); }
};

// TOKEN (X, Y, W, H)
Child parseChildBox(Reader& r) {
    // Four sums in parentheses follow the token, separated by ", ", e.g. P1 (x, y, W1, H1) or
    // opp(P2) (x + W1, y, W2, H2).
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

// "wire (X, Y)-(X, Y)-..." or "dot (X, Y)"; false when the text is neither.
bool parseWireOrDot(Reader& r, bool& dot, std::vector<std::pair<Expr, Expr>>& points) {
    // Each keyword includes its trailing space. A wire needs two points at least; a dot needs
    // exactly one.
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

// The next line of a table from `start` on (false at the end); `number`
// counts the lines read.
bool nextLine(std::string_view all, std::size_t& start, std::string_view& line, int& number) {
    // Each call counts the line before it is used, so the first line is 1. start moves past the
    // newline, so a text ending in '\n' yields no empty last line.
    if (start >= all.size()) return false;
    std::size_t end = all.find('\n', start);
    if (end == std::string_view::npos) end = all.size();
    line = all.substr(start, end - start);
    start = end + 1;
    ++number;
    return true;
}

// "template NUMBER KIND PARTS" or "pair NUMBER KIND PARTS".
void readHeader(std::string_view line, int lineNumber, Template& t) {
    // The keyword is skipped at the first space and the rest split at " ", so a header "pair
    // NUMBER KIND PARTS" gives three words.
    const auto words = splitItems(line.substr(line.find(' ') + 1), " ");
    if (words.size() != 3) fail(lineNumber, std::string(line.substr(0, line.find(' '))) + " NUMBER KIND PARTS");
    if (!rules::readWholeNumber(words[0], t.number)) fail(lineNumber, "bad kind number \"" + words[0] + "\"");
    t.kind = words[1];
    if (!rules::readWholeNumber(words[2], t.parts)) fail(lineNumber, "bad number of parts \"" + words[2] + "\"");
    // A rule kind's number lies below kFirstPairKind. A pair kind's lies from kFirstPairKind up
    // to, but not including, kFirstAcrossKind.
    const bool inFamily = t.pair ? t.number >= static_cast<int>(kFirstPairKind) &&
                                       t.number < static_cast<int>(kFirstAcrossKind)
                                 : t.number < static_cast<int>(kFirstPairKind);
    if (diagramKindNumber(t.kind) != t.number || !inFamily)
        fail(lineNumber, "\"" + t.kind + "\" is not " + (t.pair ? "pair" : "rule") + " kind " +
                             std::to_string(t.number));
    // More than nine parts could not be named, since part numbers are read as one digit.
    if (t.parts < 2 || t.parts > 9) fail(lineNumber, "bad number of parts");
}

// Linear search; returns -1 when the template has no such name yet.
int nameIndex(const Template& t, std::string_view name) {
    for (std::size_t i = 0; i < t.names.size(); ++i)
        if (t.names[i] == name) return static_cast<int>(i);
    return -1;
}

// Reads ASCII letters and digits one byte at a time and stops at the first other byte, such as a
// space.
std::string identifier(Reader& r) {
    std::string name;
    while (!r.atEnd() && std::isalnum(static_cast<unsigned char>(r.rest()[0]))) {
        name += r.rest()[0];
        r.accept(std::string_view(&name.back(), 1));
    }
    if (name.empty()) r.error("expected a name");
    return name;
}

// The name a "name" or "test" line sets (a test when `test`), and its index:
// it must not read as the start of a built-in value (x, xL, uw, w'0, W0, ...)
// or as a box name (X1, cx2, ...), a lower-case name has two letters at least,
// and a name is a value or a test, not both.
int newName(Reader& r, Template& t, bool test) {
    // Examples: "wd" fails because it starts with w, and "a" fails as a single lower-case letter.
    // "A" and "ab" pass; "X1a" fails as a box name, while "Xa" and "cx" pass.
    const std::string name = identifier(r);
    if (std::string_view("xywhmuWH").find(name[0]) != std::string_view::npos ||
        (name.size() == 1 && std::islower(static_cast<unsigned char>(name[0]))))
        r.error("\"" + name + "\" reads as a built-in value");
    const std::size_t letters = name.starts_with("cx") || name.starts_with("cy") ? 2
                                : std::string_view("XYRB").find(name[0]) != std::string_view::npos ? 1 : 0;
    if (letters > 0 && name.size() > letters && std::isdigit(static_cast<unsigned char>(name[letters])))
        r.error("\"" + name + "\" reads as a box name");
    // A repeated name of the same sort returns its old index, so both layouts can set one name.
    // Reusing a value as a test, or a test as a value, is an error.
    const int known = nameIndex(t, name);
    if (known >= 0) {
        if (t.tests[static_cast<std::size_t>(known)] != test)
            r.error("\"" + name + "\" is already a " + (test ? "value" : "test"));
        return known;
    }
    t.names.push_back(name);
    t.tests.push_back(test);
    return static_cast<int>(t.names.size()) - 1;
}

// E op NUMBER, with op one of < > ≤ ≥ and a number that may be negative.
Atom comparison(Reader& r) {
    // The operator is matched with its surrounding spaces and stored without them, so " ≤ "
    // becomes "≤".
    Atom atom;
    atom.left = r.sum();
    for (const char* op : {" < ", " > ", " ≤ ", " ≥ "}) {
        if (r.accept(op)) {
            atom.compare = std::string(op).substr(1, std::string(op).size() - 2);
            break;
        }
    }
    if (atom.compare.empty()) r.error("expected a comparison: <, >, ≤ or ≥ and a number");
    // The minus is the Unicode sign with no space after it, as in "w < −2"; it flips the sign of
    // the literal read next.
    const bool negative = r.accept("−");
    if (rules::decimalLength(r.rest()) == 0) r.error("a comparison's right side is a number");
    atom.limit = r.number() * (negative ? -1.0 : 1.0);
    return atom;
}

bool holds(const Atom& atom, const Values& v) {
    // A test reads its name's current value, which drawTemplate sets to 1 or 0; a test set to 0
    // with not before it holds.
    if (atom.test >= 0) return (v.names[static_cast<std::size_t>(atom.test)] != 0.0) != atom.negated;
    const double left = evaluate(atom.left, v);
    if (atom.compare == "<") return left < atom.limit;
    if (atom.compare == ">") return left > atom.limit;
    if (atom.compare == "≤") return left <= atom.limit;
    // Any other stored operator is ≥, the only one comparison can leave.
    return left >= atom.limit;
}

// [CHAIN] wire ... | [CHAIN] dot ...
void parseDrawnStep(Reader& r, Template& t, Step& step) {
    // An Otherwise step has an empty condition. The other chained forms need at least one atom
    // before " : ".
    if (r.accept("otherwise : ")) {
        step.chain = Step::Chain::Otherwise;
    } else {
        if (r.accept("otherwise when ")) step.chain = Step::Chain::OtherwiseWhen;
        else if (r.accept("when ")) step.chain = Step::Chain::When;
        if (step.chain != Step::Chain::Always) {
            do {
                Atom atom;
                const bool negated = r.accept("not ");
                // A word standing alone is a test's name; anything else a comparison.
                const std::string_view rest = r.rest();
                const std::string word(rest.substr(0, rest.find(' ')));
                const std::string_view after = rest.substr(word.size());
                // In "when wide and w > 2 : wire ..." the word wide is followed by " and", so it
                // is a test. w is followed by " > ", so it starts a comparison.
                if (after.starts_with(" : ") || after.starts_with(" and ") || after.empty()) {
                    const int index = nameIndex(t, word);
                    if (index < 0 || !t.tests[static_cast<std::size_t>(index)])
                        r.error("\"" + word + "\" is no test of this template (a \"test\" line above sets one)");
                    r.accept(word);
                    atom.test = index;
                    atom.negated = negated;
                } else {
                    if (negated) r.error("\"not\" goes with a test's name");
                    atom = comparison(r);
                }
                step.condition.push_back(std::move(atom));
            } while (r.accept(" and "));
            r.expect(" : ");
        }
    }
    bool dot = false;
    // This is the last alternative parseStep tries, hence the error listing every step keyword.
    if (!parseWireOrDot(r, dot, step.points)) r.error("expected name, test, stubs, frame, child, wire, dot or dots");
    step.kind = dot ? Step::Kind::Dot : Step::Kind::Wire;
}

// Dispatches on the keyword after "∧ " or "∨ "; anything unrecognised goes to parseDrawnStep, and
// the whole line must be consumed.
Step parseStep(Reader& r, Template& t) {
    Step step;
    if (r.accept("name ")) {
        step.kind = Step::Kind::Name;
        step.name = newName(r, t, false);
        r.expect(" = ");
        // Name and test values are worked out before the children's boxes, hence withoutBoxNames.
        r.withoutBoxNames("a variant's name");
        step.value = r.sum();
    } else if (r.accept("test ")) {
        step.kind = Step::Kind::Test;
        step.name = newName(r, t, true);
        r.expect(" : ");
        r.withoutBoxNames("a test");
        step.test = comparison(r);
    } else if (r.accept("stubs")) {
        step.kind = Step::Kind::Stubs;
    } else if (r.accept("dots")) {
        step.kind = Step::Kind::Dots;
    } else if (r.accept("frame ")) {
        step.kind = Step::Kind::Frame;
        step.points = r.points();
        if (step.points.size() != 1) r.error("frame (YL, YR)");
    } else if (r.accept("child ")) {
        step.kind = Step::Kind::Child;
        r.withoutBoxNames("a child's box");
        step.child = parseChildBox(r);
        // sliderDown=0 is accepted and changes nothing, since 0 is the default.
        if (r.accept(" sliderDown=1")) step.sliderDown = 1;
        else r.accept(" sliderDown=0");
        if (r.accept(" side=")) {
            // toggle( wraps the source, so side=toggle(tag) sets toggled and requires the closing
            // parenthesis.
            step.toggled = r.accept("toggle(");
            if (r.accept("tag")) {
                step.side = SideSource::Tag;
            } else if (r.accept("S0")) {
                step.side = SideSource::FirstHalf;
            } else if (r.accept("S1")) {
                step.side = SideSource::SecondHalf;
            } else {
                r.error("a side is tag, S0 or S1 (a pair tag has two halves)");
            }
            if (step.toggled) r.expect(")");
        }
    } else {
        parseDrawnStep(r, t, step);
    }
    if (!r.atEnd()) r.error("unexpected text");
    return step;
}

// Every part drawn once, none reversed in the "∧" layout; the three-terminal
// ones never reversed and with their side (the tag, toggled in the "∨"
// layout, or their own half of the pair tag); the two-terminal ones without
// side or sliderDown.
void checkChildren(const std::vector<Step>& steps, const Template& t, int line, bool backward) {
    // seen counts how often each part is drawn. partNumber has already kept k below parts, so the
    // indexing stays in range.
    std::vector<int> seen(static_cast<std::size_t>(t.parts), 0);
    for (const Step& s : steps) {
        if (s.kind != Step::Kind::Child) continue;
        const int k = s.child.part;
        ++seen[static_cast<std::size_t>(k)];
        if (!backward && s.child.reversed) fail(line, "the forward layout reverses no part");
        // The own side: a rule kind's P0 takes the tag. In a pair block, P0 takes the first half
        // and the last part the second.
        const SideSource own = !t.pair ? SideSource::Tag : k == 0 ? SideSource::FirstHalf : SideSource::SecondHalf;
        // For a rule kind the toggle must match the layout: untoggled in "∧", toggled in "∨". Pair
        // blocks are not checked for it.
        if (t.threeTerminal(k) && (s.child.reversed || s.side != own || (!t.pair && s.toggled != backward)))
            fail(line, "P" + std::to_string(k) + " is three-terminal: its own side, never reversed");
        if (!t.threeTerminal(k) && (s.side != SideSource::None || s.sliderDown != 0))
            fail(line, "P" + std::to_string(k) + " is two-terminal: no side, no sliderDown");
    }
    for (std::size_t k = 0; k < seen.size(); ++k)
        if (seen[k] != 1)
            fail(line, "every part is drawn once: the " + std::string(backward ? "\"∨\"" : "\"∧\"") +
                           " layout draws P" + std::to_string(k) + " " + std::to_string(seen[k]) + " times");
}

// Same count rule as checkChildren, applied to the order on the mirror line; a part listed twice
// or left out fails.
void checkMirrorOrder(const std::vector<int>& order, int parts, int line) {
    std::vector<int> seen(static_cast<std::size_t>(parts), 0);
    for (int k : order) ++seen[static_cast<std::size_t>(k)];
    for (std::size_t k = 0; k < seen.size(); ++k)
        if (seen[k] != 1)
            fail(line, "the mirror draws every part once: it names P" + std::to_string(k) + " " +
                           std::to_string(seen[k]) + " times");
}

// "connect T T ... | T T ...": groups of two terminals at least, each L or R
// (the box's) or Pk.L, Pk.R, Pk.S (S for a three-terminal part), each named
// once.
void readConnections(Reader& r, Template& t) {
    // named starts with every terminal of earlier connect lines, so the once-only rule spans all
    // connect lines of the block.
    std::vector<std::string> named;
    for (const auto& group : t.connections) named.insert(named.end(), group.begin(), group.end());
    for (const std::string& text : splitItems(std::string(r.rest()), " | ")) {
        std::vector<std::string> group = splitItems(text, " ");
        if (group.size() < 2) r.error("a connection joins two terminals at least: \"" + text + "\"");
        for (const std::string& terminal : group) {
            const bool box = terminal == "L" || terminal == "R";
            // A part terminal is exactly four characters (P, a digit, a dot and a letter), e.g.
            // P2.S. S is allowed only on a three-terminal part.
            const int k = terminal.size() == 4 && terminal[0] == 'P' && terminal[2] == '.' &&
                                  std::isdigit(static_cast<unsigned char>(terminal[1]))
                              ? terminal[1] - '0'
                              : -1;
            const bool part = k >= 0 && k < t.parts &&
                              (terminal[3] == 'L' || terminal[3] == 'R' || (terminal[3] == 'S' && t.threeTerminal(k)));
            if (!box && !part)
                r.error("\"" + terminal + "\" is no terminal: L, R or Pk.L, Pk.R, Pk.S of a part");
            if (std::find(named.begin(), named.end(), terminal) != named.end())
                r.error("\"" + terminal + "\" is named twice");
            named.push_back(terminal);
        }
        t.connections.push_back(std::move(group));
    }
}

// Reads blocks line by line. A header closes the previous block through finish, which reports its
// errors at the header's line.
std::vector<Template> readTemplates(const char* text) {
    std::vector<Template> result;
    Template* current = nullptr;
    int lineNumber = 0;
    int blockLine = 0;
    auto finish = [&]() {
        if (current == nullptr) return;
        if (!current->hasBox) fail(blockLine, "no box line");
        checkChildren(current->forward, *current, blockLine, false);
        if (current->mirrored) {
            checkMirrorOrder(current->mirrorOrder, current->parts, blockLine);
            // A mirrored block must not also give "∨" steps. Without the mirror, the "∨" steps
            // must draw every part, so they have to be given in full.
            if (!current->backward.empty()) fail(blockLine, "\"∨\" is the mirror or given in full");
        } else {
            checkChildren(current->backward, *current, blockLine, true);
        }
        if (current->pair && current->connections.empty()) fail(blockLine, "no connections");
    };
    std::size_t start = 0;
    std::string_view line;
    while (nextLine(text, start, line, lineNumber)) {
        // Blank and # lines are skipped but still counted, so error line numbers match the table
        // text.
        if (line.empty() || line.front() == '#') continue;
        if (line.starts_with("template ") || line.starts_with("pair ")) {
            // finish runs before emplace_back, while current still points at the previous block.
            // After the push, current is re-pointed at the new last element.
            finish();
            result.emplace_back();
            current = &result.back();
            current->pair = line.starts_with("pair ");
            blockLine = lineNumber;
            readHeader(line, lineNumber, *current);
            continue;
        }
        if (current == nullptr) fail(lineNumber, "a line outside a template");
        // The Reader holds current->names by reference, so a name added while this line is read is
        // matched at once.
        Reader r(line, lineNumber, current->parts, current->names);
        if (r.accept("box ")) {
            if (current->hasBox) r.error("a second box line");
            current->hasBox = true;
            r.withoutBoxNames("the box");
            current->boxWidth = r.sum();
            r.expect(" ; ");
            current->boxHeight = r.sum();
            if (!r.atEnd()) r.error("unexpected text");
        } else if (r.accept("name ")) {
            const int index = newName(r, *current, false);
            r.expect(" = ");
            r.withoutBoxNames("a template-wide name");
            current->values.emplace_back(index, r.sum());
            if (!r.atEnd()) r.error("unexpected text");
        } else if (r.accept("stubs first")) {
            current->stubsFirst = true;
            if (!r.atEnd()) r.error("unexpected text");
        } else if (r.accept("pen 0")) {
            current->penFirst = true;
            if (!r.atEnd()) r.error("unexpected text");
        } else if (r.accept("connect ")) {
            if (!current->pair) r.error("only a pair kind has connections");
            readConnections(r, *current);
        } else if (r.accept("∨ mirror ")) {
            current->mirrored = true;
            do {
                const auto [k, reversed] = r.partToken();
                if (reversed) r.error("the mirror turns the parts itself");
                current->mirrorOrder.push_back(k);
            } while (r.accept(", "));
            if (!r.atEnd()) r.error("unexpected text");
        } else if (line.starts_with("∨ wire ") && line.size() > 9 &&
                   std::isdigit(static_cast<unsigned char>(line[std::string_view("∨ wire ").size()]))) {
            // The digit right after "∨ wire " is what tells a replacement line from an ordinary "∨
            // wire (" step. Byte 9 is that digit, because ∨ takes three bytes.
            r.expect("∨ wire ");
            const int index = r.wholeNumber();
            r.expect(" as ");
            Step step;
            step.points = r.points();
            if (!r.atEnd()) r.error("unexpected text");
            int wires = 0;
            // Only forward wires already read are counted, so the line must come after the mirror
            // line and the wire it replaces. "∨ wire 2 as ..." replaces the second wire without a
            // condition and is stored at index 1.
            for (const Step& s : current->forward) wires += s.kind == Step::Kind::Wire && s.condition.empty();
            if (!current->mirrored || index < 1 || index > wires)
                fail(lineNumber, "a replaced wire needs the mirror and one of its wires");
            current->mirrorWires.emplace_back(index - 1, std::move(step));
        } else if (r.accept("∧ ")) {
            current->forward.push_back(parseStep(r, *current));
        } else if (r.accept("∨ ")) {
            current->backward.push_back(parseStep(r, *current));
        } else {
            r.error("unknown line");
        }
    }
    // The last block has no header after it, so it is closed here.
    finish();
    return result;
}

// The table's name for errors.
std::string tableName(const char* text) {
    // Compares pointers, not contents. Only the three built-in tables get their names; any other
    // text, as passed to checkTemplates, is called "template table".
    if (text == kRuleTemplateTable) return "rule templates";
    if (text == kPairTemplateTable) return "pair templates";
    if (text == kPairBlockTemplateTable) return "pair block templates";
    return "template table";
}

// Reads a table; an error names the table, the line and what is wrong there.
std::vector<Template> parseTemplates(const char* text) {
    try {
        return readTemplates(text);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(tableName(text) + ", " + error.what());
    }
}

// The kinds of the three tables, in the drawer's order within each.
const std::vector<Template>& templates() {
    // Built on first call. If a parse error escapes, the static stays unbuilt and the next call
    // parses again.
    static const std::vector<Template> parsed = [] {
        std::vector<Template> all;
        for (const char* table : {kRuleTemplateTable, kPairTemplateTable, kPairBlockTemplateTable})
            for (Template& t : parseTemplates(table)) all.push_back(std::move(t));
        return all;
    }();
    return parsed;
}

// Returns the first template whose kind matches, in the order templates() built them, or null.
const Template* templateOf(std::string_view kind) {
    for (const Template& t : templates())
        if (t.kind == kind) return &t;
    return nullptr;
}

// ---- Drawing ---------------------------------------------------------------

// The values of a box worked out from grid sizes alone.
Values gridValues(const std::vector<float>& widths, const std::vector<float>& heights) {
    // Only W and H are known here. Positions, units, m and the part sizes pw and ph stay zero, and
    // nameValues fills the names.
    Values v{0, 0, 0, 0, 0, 0, 0, {}, {}, {}, {}};
    v.pw.assign(widths.size(), 0.0);
    v.ph.assign(heights.size(), 0.0);
    v.W.assign(widths.begin(), widths.end());
    v.H.assign(heights.begin(), heights.end());
    return v;
}

// The template-wide named values.
void nameValues(const Template& t, Values& v) {
    // Values are set in table order, so a name can read one set above it; a name not yet set reads
    // 0.
    v.names.assign(t.names.size(), 0.0);
    for (const auto& [index, value] : t.values) v.names[static_cast<std::size_t>(index)] = evaluate(value, v);
}

Values valuesOf(const TemplateContext& c, const Template& t) {
    // Part sizes come from the context for the template's parts only. The boxes start at zero and
    // drawTemplate fills them before any step reads them.
    Values v{static_cast<double>(c.x), static_cast<double>(c.y), c.w, c.h, c.uw, c.uh, c.m, {}, {}, {}, {}};
    for (int k = 0; k < t.parts; ++k) {
        v.pw.push_back(c.pw(static_cast<std::size_t>(k)));
        v.ph.push_back(c.ph(static_cast<std::size_t>(k)));
        v.W.push_back(c.W(static_cast<std::size_t>(k)));
        v.H.push_back(c.H(static_cast<std::size_t>(k)));
    }
    nameValues(t, v);
    v.boxes.assign(static_cast<std::size_t>(t.parts), {0.0, 0.0, 0.0, 0.0});
    return v;
}

void drawStubs(const TemplateContext& c, const Values& v) {
    // Joins each side of the box at height m to its bus a quarter unit inside: x = 10, w = 40, uw
    // = 8 gives wires from 10 to 12 and from 50 to 48.
    c.wire(v.x, v.m, v.x + v.uw / 4.0, v.m);
    c.wire(v.x + v.w, v.m, v.x + v.w - v.uw / 4.0, v.m);
}

// Whether a step is drawn, following its chain of "when … / otherwise …".
bool stepDrawn(const Step& step, const Values& v, bool& chainTaken) {
    // Every atom is evaluated even after one fails; all ends as their conjunction.
    bool all = true;
    for (const Atom& atom : step.condition) all = all && holds(atom, v);
    switch (step.chain) {
        case Step::Chain::Always: return true;
        // A When step opens a new chain, so chainTaken is replaced by its own result.
        case Step::Chain::When: chainTaken = all; return all;
        // For "when A", "otherwise when B", "otherwise" with A false and B true, the second step
        // is drawn and sets chainTaken, so the third is skipped.
        case Step::Chain::OtherwiseWhen: {
            const bool drawn = !chainTaken && all;
            chainTaken = chainTaken || drawn;
            return drawn;
        }
        case Step::Chain::Otherwise: {
            const bool drawn = !chainTaken;
            chainTaken = true;
            return drawn;
        }
    }
    return false;
}

void drawChild(const Step& step, TemplateContext& c, const Values& v) {
    const Child& child = step.child;
    // Width and height go through float, the same rounding drawTemplate applies to the boxes that
    // box names read.
    const double X = evaluate(child.x, v);
    const double Y = evaluate(child.y, v);
    const auto bw = static_cast<float>(evaluate(child.w, v));
    const auto bh = static_cast<float>(evaluate(child.h, v));
    std::string side;
    switch (step.side) {
        case SideSource::None: break;
        case SideSource::Tag: side = c.tag; break;
        case SideSource::FirstHalf: side = c.pairHalf(0); break;
        case SideSource::SecondHalf: side = c.pairHalf(1); break;
    }
    if (step.toggled) side = toggleSide(side);
    // In the mirror the part is placed by index through placePart; otherwise its plain or reversed
    // token goes to c.child.
    if (c.mirrored) {
        c.placePart(static_cast<std::size_t>(child.part), X, Y, bw, bh, step.sliderDown, side);
    } else {
        const std::string token = child.reversed ? c.partReversed(static_cast<std::size_t>(child.part))
                                                 : c.part(static_cast<std::size_t>(child.part));
        c.child(token, X, Y, bw, bh, step.sliderDown, side);
    }
}

// Looks up the kind's template, fills the values, picks the layout by the mark and draws its
// steps; an unknown kind draws nothing.
void drawTemplate(TemplateContext& c) {
    const Template* t = templateOf(c.kind);
    // A description with too few parts or a pair tag without its two halves draws nothing.
    if (t == nullptr || !c.hasParts(static_cast<std::size_t>(t->parts)) || (t->pair && c.pairHalves.size() < 2))
        return;
    Values v = valuesOf(c, *t);
    if (t->stubsFirst) {
        // With stubs first, the stubs are drawn even when the mark is neither ∧ nor ∨, and the pen
        // width is set before them.
        if (t->penFirst) c.canvas.setPenWidth(0);
        drawStubs(c, v);
    }
    // Any other mark stops here, after the stubs at most.
    if (c.mark != "∧" && c.mark != "∨") return;
    if (t->penFirst && !t->stubsFirst) c.canvas.setPenWidth(0);
    // The mirror applies only to "∨" on a mirrored template, and it draws the forward steps.
    const bool mirror = c.mark == "∨" && t->mirrored;
    const std::vector<Step>& steps = c.mark == "∧" || mirror ? t->forward : t->backward;
    // Names and tests, then the boxes that the box names read.
    for (const Step& step : steps) {
        if (step.kind == Step::Kind::Name)
            v.names[static_cast<std::size_t>(step.name)] = evaluate(step.value, v);
        else if (step.kind == Step::Kind::Test)
            v.names[static_cast<std::size_t>(step.name)] = holds(step.test, v) ? 1.0 : 0.0;
    }
    // Boxes are stored after all names and tests, with w and h rounded as drawChild rounds them,
    // so X1, R1 and the rest give the edges actually drawn.
    for (const Step& step : steps) {
        if (step.kind != Step::Kind::Child) continue;
        v.boxes[static_cast<std::size_t>(step.child.part)] = {
            evaluate(step.child.x, v), evaluate(step.child.y, v),
            static_cast<float>(evaluate(step.child.w, v)), static_cast<float>(evaluate(step.child.h, v))};
    }
    // Set before any step is drawn, so stubs and frames are drawn under the same mirror setting as
    // the children.
    c.mirrored = mirror;
    auto drawFrame = [&](const Step& step) {
        // Without stubs first, each stubs or frame step draws the stubs itself.
        if (!t->stubsFirst) drawStubs(c, v);
        if (step.kind == Step::Kind::Frame) {
            // A frame adds a vertical wire on each bus from its given height to m: frame (YL, YR)
            // runs the left bus from YL and the right bus from YR.
            const double left = v.x + v.uw / 4.0;
            const double right = v.x + v.w - v.uw / 4.0;
            c.wire(left, evaluate(step.points[0].first, v), left, v.m);
            c.wire(right, evaluate(step.points[0].second, v), right, v.m);
        }
    };
    auto drawWire = [&](const Step& step) {
        for (std::size_t i = 1; i < step.points.size(); ++i) {
            c.wire(evaluate(step.points[i - 1].first, v), evaluate(step.points[i - 1].second, v),
                   evaluate(step.points[i].first, v), evaluate(step.points[i].second, v));
        }
    };
    // Dots are collected until a dots step or the end, so each batch goes to the context in one
    // call.
    std::vector<WirePoint> dots;
    bool chainTaken = false;
    // Counts the wires without a condition in step order, the same count readTemplates used for "∨
    // wire" indexes.
    int wireIndex = 0;
    auto drawStep = [&](const Step& step) {
        if (step.kind == Step::Kind::Child) {
            drawChild(step, c, v);
        } else if (step.kind == Step::Kind::Wire || step.kind == Step::Kind::Dot) {
            const Step* drawn = &step;
            if (mirror && step.kind == Step::Kind::Wire && step.condition.empty()) {
                for (const auto& [index, other] : t->mirrorWires)
                    if (index == wireIndex) drawn = &other;
                ++wireIndex;
            }
            // The index is advanced before this check, so a wire that is skipped still takes its
            // place in the count.
            if (!stepDrawn(step, v, chainTaken)) return;
            if (step.kind == Step::Kind::Dot) {
                dots.push_back({evaluate(step.points[0].first, v), evaluate(step.points[0].second, v)});
            } else {
                // A wire of its own in the mirror is drawn as written.
                c.mirrored = mirror && drawn == &step;
                drawWire(*drawn);
                // Restores the mirror setting after a replacement wire was drawn unmirrored.
                c.mirrored = mirror;
            }
        } else if (step.kind == Step::Kind::Dots) {
            c.dots(dots);
            dots.clear();
        } else if (step.kind == Step::Kind::Stubs || step.kind == Step::Kind::Frame) {
            drawFrame(step);
        }
    };
    if (mirror) {
        // The frame first, then the children in the mirror's order, then the
        // wires and the dots.
        for (const Step& step : steps)
            if (step.kind == Step::Kind::Stubs || step.kind == Step::Kind::Frame) drawStep(step);
        // checkMirrorOrder has made sure every part appears once in mirrorOrder, so each child is
        // drawn exactly once here.
        for (int k : t->mirrorOrder)
            for (const Step& step : steps)
                if (step.kind == Step::Kind::Child && step.child.part == k) drawStep(step);
        for (const Step& step : steps)
            if (step.kind == Step::Kind::Wire || step.kind == Step::Kind::Dot || step.kind == Step::Kind::Dots)
                drawStep(step);
    } else {
        for (const Step& step : steps) drawStep(step);
    }
    // Dots left after the last dots step are drawn here. mirrored is cleared so later drawing
    // through c is not mirrored.
    c.dots(dots);
    c.mirrored = false;
}

// Reads the tables and registers the templates when the program starts; a
// bad line stops the program at once.
const bool kTemplatesRegistered = [] {
    try {
        // The same drawTemplate serves every kind; it finds its template again through c.kind.
        for (const Template& t : templates()) registerTemplate(t.kind, drawTemplate);
    } catch (const std::runtime_error& error) {
        // The message already names the table and the line, as parseTemplates builds it.
        std::fprintf(stderr, "%s\n", error.what());
        std::abort();
    }
    return true;
}();

}  // namespace

// Parses text with all the checks the built-in tables get and returns a summary per block. An
// error comes as a runtime_error naming the table and the line.
std::vector<TemplateInfo> checkTemplates(const char* text) {
    std::vector<TemplateInfo> info;
    for (const Template& t : parseTemplates(text))
        info.push_back({t.kind, t.number, t.parts, t.mirrored, t.stubsFirst, t.connections});
    return info;
}

bool templateBox(std::string_view kind, const std::vector<float>& widths,
                 const std::vector<float>& heights, float& width, float& height) {
    (void)kTemplatesRegistered;
    const Template* t = templateOf(kind);
    if (t == nullptr || widths.size() < static_cast<std::size_t>(t->parts) ||
        heights.size() < static_cast<std::size_t>(t->parts))
        return false;
    // Returns false for an unknown kind or fewer sizes than parts. Otherwise it evaluates the box
    // line's two expressions with grid sizes and template-wide names only, and everything else at
    // zero.
    Values v = gridValues(widths, heights);
    nameValues(*t, v);
    width = static_cast<float>(evaluate(t->boxWidth, v));
    height = static_cast<float>(evaluate(t->boxHeight, v));
    return true;
}

}  // namespace quendral
