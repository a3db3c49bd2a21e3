// Layout templates of the three-terminal rule kinds and of the pair kinds,
// kept as data (rule_templates_table.cpp, pair_templates_table.cpp,
// pair_block_templates_table.cpp) and drawn by one small engine.
//
// A template is a block of lines:
//
//   template NUMBER KIND PARTS        a rule kind: P0 is its three-terminal part
//   pair NUMBER KIND PARTS            a pair kind: P0 and the last part are
//                                     three-terminal
//   name NAME = E                     a value worked out once per call
//   box WU ; HU                       the box the layout fills, in grid units
//   stubs first                       the two stubs are drawn whatever the mark
//   pen 0                             the template sets pen width 0 first (before
//                                     the stubs of `stubs first`, else as a
//                                     layout starts)
//   ∧ name NAME = E                   a value of this variant
//   ∧ test NAME : E OP NUMBER         a named test (OP: < > ≤ ≥)
//   ∧ stubs                           the stubs (x, m)-(xL, m), (x + w, m)-(xR, m)
//   ∧ frame (YL, YR)                  the stubs and the risers (xL, YL)-(xL, m),
//                                     (xR, YR)-(xR, m)
//   ∧ child TOKEN (X, Y, W, H) [sliderDown=0|1] [side=SIDE]
//   ∧ [CHAIN] wire (X, Y)-(X, Y)-...  a polyline, drawn segment by segment
//   ∧ [CHAIN] dot (X, Y)              a junction dot
//   ∧ dots                            the dots so far drawn now
//   ∨ ...                             "∨" in full, or
//   ∨ mirror Pk, Pk, ...              the mirror of "∧" about the box's middle,
//                                     children in this order
//   ∨ wire N as (X, Y)-...            ...except that the mirror's N-th wire
//                                     (1-based, among the "∧" wires drawn without
//                                     a condition) is this one, drawn as written
//   connect T T ... | T T ...         the terminals the "∧" layout of a pair kind
//                                     joins, for checks: L and R (the box's),
//                                     Pk.L, Pk.R, Pk.S (S of a three-terminal
//                                     part), at least two to a group, each
//                                     named once
//
// NUMBER and PARTS are whole numbers; every template has one box line.
// TOKEN is Pk (part k of the description) or opp(Pk) (part k reversed). SIDE
// is the side of a three-terminal part: `tag` (a rule kind's tag) or its half
// of the pair tag, S0 for P0 and S1 for the last part, as it is in "∧" and
// toggled in a "∨" given in full (toggle(tag), toggle(S0), toggle(S1)).
//
// Expressions use x, y, w, h (the box), uw, uh (pixels per grid unit), m
// (y + h/2), xL = x + uw/4, xR = x + w − uw/4, w'k, h'k (part k's size in
// pixels), Wk, Hk (in grid units), the named values, +, −, /, `a·b` (the
// product stored as a 32-bit float), max of two to five values, ⌊a⌋
// (truncation), brackets, and the names of the variant's child boxes before
// truncation: Xk, Yk, Rk (right edge), cxk, cyk (centre) and Bk (bottom edge).
// They are worked out in double precision; max compares its arguments as
// 32-bit floats. A number is a finite decimal literal (digits, ".digits" and
// "e-digits" if wanted). The box names are read only where the children are
// placed already: in frames, wires, dots and the conditions of a chain (not
// in the box, a name, a test or a child's box). A NAME is not read
// as the start of a built-in value (it starts with none of x y w h m u W H)
// or as a box name, a lower-case one has two letters at least, and it names
// a value or a test, not both.
//
// CHAIN is `when COND :`, `otherwise when COND :` or `otherwise :` (drawn when
// no earlier step of the chain was); COND is ATOM { and ATOM } with ATOM the
// name of a test set above, `not` and such a name, or `E OP NUMBER`.
//
// A variant draws its steps in order and its dots (those not yet drawn by a
// `dots` step) last with one pen change. Under the mirror every horizontal
// position X becomes 2x + w − X, a child box moves to 2x + w − X − w',
// two-terminal parts are drawn reversed and three-terminal parts get the
// other side; it draws the stubs and frame, the children in its order, then
// the wires and dots. Any mark but "∧" and "∨" draws nothing (the stubs alone
// with `stubs first`), and so does a pair kind whose tag lacks its two halves.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quendral {

// The tables: the rule kinds; the pair kinds that patterns 1 to 257 make; those
// that blocks of two-terminal parts make.
extern const char* const kRuleTemplateTable;
extern const char* const kPairTemplateTable;
extern const char* const kPairBlockTemplateTable;

// Per-kind facts of a parsed template, for checks.
struct TemplateInfo {
    std::string kind;
    int number = 0;
    int parts = 0;
    bool mirrored = false;    // the "∨" layout is the mirror of "∧"
    bool stubsFirst = false;
    std::vector<std::vector<std::string>> connections;  // pair kinds: the groups "∧" joins
};

// Parses and checks a template table; throws std::runtime_error naming the
// table, the bad line and the text where reading stopped. Returns what it
// read, in order.
std::vector<TemplateInfo> checkTemplates(const char* text);

// The box a kind's template fills, for parts of the given sizes (grid units);
// rule and pair kinds alike. Returns false for a kind without a template here.
bool templateBox(std::string_view kind, const std::vector<float>& widths,
                 const std::vector<float>& heights, float& width, float& height);

}  // namespace quendral
