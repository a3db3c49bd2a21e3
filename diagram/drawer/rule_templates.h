// Layout templates of the nineteen three-terminal rule kinds, kept as data
// (rule_templates_table.cpp) and drawn by one small engine.
//
// A template is a block of lines:
//
//   template NUMBER KIND PARTS          the kind's number in the drawer's order
//   box WU ; HU                         the box the layout fills, in grid units
//   ∧ child TOKEN (X, Y, W, H) [sliderDown=0] [side=tag]
//   ∧ wire (X, Y)-(X, Y)-...            a polyline, drawn segment by segment
//   ∧ dot (X, Y)                        a junction dot
//   ∧ when COND : wire ... | dot ...    a step drawn only when COND holds
//   ∨ mirror TOKEN, TOKEN, ...          "∨" is the mirror of "∧" about the box's
//                                       middle; the children in this call order
//   ∨ wire N as (X, Y)-...              ...except that the mirror's N-th wire
//                                       (1-based, among the "∧" wires) is this one
//   ∨ child / wire / dot ...            or "∨" given in full, like "∧"
//
// TOKEN is Pk (part k of the description) or opp(Pk) (part k reversed).
// Expressions use x, y, w, h (the box), uw, uh (pixels per grid unit), m
// (y + h/2), w'k, h'k (part k's size in pixels), Wk, Hk (in grid units), +, −,
// /, max(a, b[, c]), ⌊a⌋ (truncation) and brackets; they are worked out in
// double precision; max compares its arguments as 32-bit floats. COND is
// `E > number` or `E ≤ number`. Under the mirror every horizontal position X
// becomes 2x + w − X, a child box moves to 2x + w − X − w', two-terminal parts
// are drawn reversed and the three-terminal part gets the other side.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quendral {

// The template data.
extern const char* const kRuleTemplateTable;

// Per-kind facts of a parsed template, for checks.
struct RuleTemplateInfo {
    std::string kind;
    int number = 0;
    int parts = 0;
    bool mirrored = false;  // the "∨" layout is the mirror of "∧"
};

// Parses and checks a template table; throws std::runtime_error naming the
// bad line. Returns what it read, in order.
std::vector<RuleTemplateInfo> checkRuleTemplates(const char* text);

// The layouts of the pair kinds: two three-terminal parts with two-terminal
// parts between them, drawn by the same engine. A template is a block of lines:
//
//   pair NUMBER KIND PARTS            P0 and the last part are three-terminal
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
//   ∧ child TOKEN (X, Y, W, H) [sliderDown=1] [side=S0|S1|toggle(S0)|toggle(S1)]
//   ∧ [CHAIN] wire (X, Y)-(X, Y)-...
//   ∧ [CHAIN] dot (X, Y)
//   ∨ ...                             "∨" in full, or
//   ∨ mirror Pk, Pk, ...              the mirror of "∧", children in this order
//   connect T T ... | T T ...         the terminals the "∧" layout joins, for
//                                     checks: L and R (the box's), Pk.L, Pk.R, Pk.S
//
// A NAME is not read as the start of a built-in value (it starts with none of
// x y w h m u W H) and a lower-case one has two letters at least.
// CHAIN is `when COND :`, `otherwise when COND :` or `otherwise :` (drawn when
// no earlier step of the chain was); COND is ATOM { and ATOM } with ATOM a
// test name, `not` and a test name, or `E OP NUMBER`. Besides the names of the
// rule templates, expressions use xL = x + uw/4, xR = x + w − uw/4, the named
// values, max of up to five values, `a·b` (the product stored as a 32-bit
// float) and the names of the variant's child boxes before truncation: Xk,
// Yk, Rk (right edge), cxk, cyk (centre) and Bk (bottom edge). A variant
// draws its steps in order and its dots last with one pen change; the mirror
// draws the frame, the children in its order, the wires and the dots. Any
// mark but "∧" and "∨" draws nothing (the stubs alone with `stubs first`),
// and so does a tag without its two halves.
//
// The kinds that patterns 1 to 257 make (pair_templates_table.cpp) and those
// that blocks of two-terminal parts make (pair_block_templates_table.cpp).
extern const char* const kPairTemplateTable;
extern const char* const kPairBlockTemplateTable;

struct PairTemplateInfo {
    std::string kind;
    int number = 0;
    int parts = 0;
    bool mirrored = false;
    bool stubsFirst = false;
    std::vector<std::vector<std::string>> connections;
};

// Parses and checks a pair template table; throws std::runtime_error naming
// the bad line.
std::vector<PairTemplateInfo> checkPairTemplates(const char* text);

// The box a kind's template fills, for parts of the given sizes (grid units);
// rule and pair kinds alike. Returns false for a kind without a template here.
bool templateBox(std::string_view kind, const std::vector<float>& widths,
                 const std::vector<float>& heights, float& width, float& height);

}  // namespace quendral
