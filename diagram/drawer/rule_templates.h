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
// The pair kinds that patterns 1 to 257 make, in the same form with these
// additions:
//
//   stubs always | stubs in layout      the stubs (x, m)-(xL, m), (x + w, m)-(xR, m)
//                                       drawn before the mark is looked at
//                                       (whatever the mark), or first by each
//                                       layout (nothing for another mark); without
//                                       this line the layouts list them as wires
//   name cA = max(w'0, w'2)             a named size, worked out once per call and
//                                       kept as a single-precision float
//   joins box left, P0 left end, ...    a group of terminals that the "∧" layout
//                                       joins (read by the checks only)
//   ∧ child P0 (...) sliderDown=1 side=S0   the halves S0, S1 of the pair tag, as
//                                       they are or toggle(S0), toggle(S1)
//   ∧ when E < −1e-7 : wire | dot ...   a pair layout draws a conditional wire in
//                                       its place and a conditional dot among
//                                       the dots
//
// Expressions may also use xL = x + uw/4, xR = x + w − uw/4, the template's
// names, and a number written before a name (3uh/16). P0 and the last part
// are the three-terminal parts.
extern const char* const kPairTemplateTable;

// Per-kind facts of a parsed template, for checks.
struct RuleTemplateInfo {
    std::string kind;
    int number = 0;
    int parts = 0;
    bool mirrored = false;  // the "∨" layout is the mirror of "∧"
    std::vector<std::string> joins;  // pair kinds: the groups the "∧" layout joins
};

// Parses and checks a template table; throws std::runtime_error naming the
// bad line. Returns what it read, in order.
std::vector<RuleTemplateInfo> checkRuleTemplates(const char* text);
// The same for a table of pair kinds.
std::vector<RuleTemplateInfo> checkPairTemplates(const char* text);

// The box a kind's template fills, for parts of the given sizes (grid units);
// rule and pair kinds alike.
// Returns false for a kind without a template here.
bool ruleTemplateBox(std::string_view kind, const std::vector<float>& widths,
                     const std::vector<float>& heights, float& width, float& height);

}  // namespace quendral
