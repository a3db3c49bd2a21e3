// A small language for tables of rewrite rules over a node list, and its
// interpreter. A pass that folds elements into a composite by fixed rules
// keeps its rules as text rows, one row per rule:
//
//   NUMBER KIND GROUP ; GUARD ; DESCRIPTION ; WIDTH ; HEIGHT ; TAG ; REWRITES
//
// Blank lines and lines starting with "#" are ignored. GROUP is a whole
// number whose meaning is the pass's (a section, or the number of blocks a
// row stands for). The cells:
//   GUARD        alternatives joined by " or "; an alternative is atoms
//                joined by " and " (so "and" binds tighter). An atom may be
//                preceded by "not " (it must then fail). Atoms:
//                  T ≠ ""          the token T is not empty;
//                  A = B           the tokens A and B are equal, byte for byte;
//                  F(...)          a flag of the pass, written out in full,
//                                  e.g. P(i○,j○) or M(oe(nb(i○)),j◎);
//                  name(T, ...)    a predicate of the pass over tokens.
//                Alternatives are tried left to right, atoms left to right;
//                the first atom that fails ends its alternative.
//   DESCRIPTION  pieces joined by " + ": a literal in double quotes, an
//                element variable or a token expression; concatenated.
//   WIDTH/HEIGHT terms joined by " + ": a number, w(e) or h(e) (the layout
//                size of an element expression e), max(a, b) of two sums,
//                or max(a, b, c[, d[, e]]) of three to five sums. Sums are
//                taken in double from left to right; max compares its
//                arguments as 32-bit floats (maxFloat for two; for more, the
//                largest of the values given, ties keeping the earlier one),
//                nested as written; the caller stores the result as a 32-bit
//                float. A number is a finite decimal literal: digits, a
//                fraction ".digits" and an exponent "e-digits" or "edigits"
//                if wanted (so no sign, "inf", "nan" or hexadecimal).
//   TAG          one word, or one word per guard alternative separated by
//                " / ": the first alternative that holds picks its tag.
//   REWRITES     groups separated by " | ", one replaceListItems call each
//                (at most three pairs); in a group "a, b → c" turns items
//                equal to a or to b into c, and pairs are separated by ", "
//                (the olds accumulate up to each arrow).
// A token expression is a token variable of the pass (its name may carry an
// argument list, e.g. nb(i○) or T(i○,oe(nb(j●))); spaces inside it are
// ignored), `oe(T)` (the opposite terminal of T), `own(T)∧` or `own(T)∨`
// (a terminal of the element that owns T) or `""` (the empty text).
// An element expression is an element variable or `own(T)`.
//
// The pass names its variables, flags and predicates in a Vocabulary; a row
// that uses an unknown name, or a cell that does not parse, is an error when
// the table is loaded, so no rule can be present that silently never fires.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "circuit_text/records.h"

namespace quendral::rules {

// The names a table may use.
struct Vocabulary {
    std::vector<std::string> tokens;      // token variables, e.g. "m○", "X", "nb(i○)", "N∧"
    std::vector<std::string> elements;    // element variables, e.g. "m", "p○", "i"
    std::vector<std::string> predicates;  // guard predicates, e.g. "holds", "R"
    std::vector<int> predicateArity;      // number of arguments of each predicate
    std::vector<std::string> flags;       // guard flags, written without spaces, e.g. "P(i○,j○)"
};

// A token expression.
struct TokenExpr {
    enum class Kind { Empty, Variable, Opposite, Owner } kind = Kind::Empty;
    int variable = -1;              // Variable
    std::string mark;               // Owner: "∧" or "∨"
    std::vector<TokenExpr> inner;   // Opposite, Owner: the operand
};

// An element: a variable (variable >= 0) or the owner of a token.
struct ElementExpr {
    int variable = -1;
    std::vector<TokenExpr> owner;  // one operand when variable < 0
};

struct GuardAtom {
    enum class Kind { NotEmpty, Equal, Flag, Predicate } kind = Kind::NotEmpty;
    bool negated = false;
    int predicate = -1;  // Predicate: index into the vocabulary's predicates
    int flag = -1;       // Flag: index into the vocabulary's flags
    std::vector<TokenExpr> arguments;
};
using GuardAlternative = std::vector<GuardAtom>;

struct DescriptionPiece {
    enum class Kind { Literal, Element, Token } kind = Kind::Literal;
    std::string literal;
    int element = -1;
    TokenExpr token;
};

struct SizeExpr {
    enum class Kind { Constant, Width, Height, Max, Sum } kind = Kind::Constant;
    double value = 0.0;
    ElementExpr element;
    std::vector<SizeExpr> operands;  // Max: two to five; Sum: the terms in order
};

struct RewritePair {
    TokenExpr from;
    TokenExpr to;
};
using RewriteGroup = std::vector<RewritePair>;

struct Rule {
    int number = 0;
    std::string kind;
    int group = 0;
    std::vector<GuardAlternative> alternatives;
    std::vector<DescriptionPiece> description;
    SizeExpr width;
    SizeExpr height;
    std::string tag;                // the cell as written
    std::vector<std::string> tags;  // one per alternative, or one for all
    std::vector<RewriteGroup> rewrites;
    std::vector<bool> usesToken;    // per token variable of the vocabulary
    std::vector<bool> usesElement;  // per element variable
    std::string text;               // the row as written
};

// The length of the decimal literal at the start of `text` (DIGITS [.DIGITS]
// [e[-]DIGITS]), 0 when it starts with none.
std::size_t decimalLength(std::string_view text);
// Reads `text` as one decimal literal whose value is finite and not lost to
// underflow; false for anything else.
bool readDecimal(std::string_view text, double& value);
// Reads `text` as a whole number: decimal digits only, within int.
bool readWholeNumber(std::string_view text, int& value);

// A malformed row: the message names the row's number (or line) and the cell.
class RuleTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses every row; throws RuleTableError at the first malformed one.
std::vector<Rule> parseRuleTable(std::string_view text, const Vocabulary& vocabulary);

// Runs `load` (which parses a pass's table) when the program starts, so that a
// bad row stops the program at once: the error is printed after `table`.
bool loadAtStartUp(const char* table, void (*load)());

// The values a rule is evaluated with: one text per token variable and per
// element variable of the vocabulary, one value per flag, the pass's
// predicates and the list of virtual components for the sizes.
struct RuleContext {
    std::vector<std::string> tokens;
    std::vector<std::string> elements;
    std::vector<std::uint8_t> flags;
    const VirtualComponentList* virtualComponents = nullptr;
    std::function<bool(int predicate, const std::vector<std::string>& arguments)> predicate;
};

std::string evaluateToken(const TokenExpr& expr, const RuleContext& context);
std::string evaluateElement(const ElementExpr& expr, const RuleContext& context);
// The index of the first guard alternative that holds, or -1.
int matchingAlternative(const Rule& rule, const RuleContext& context);
bool guardHolds(const Rule& rule, const RuleContext& context);
// The tag for the alternative that held.
const std::string& tagFor(const Rule& rule, int alternative);
std::string evaluateDescription(const Rule& rule, const RuleContext& context);
// The size in double; the caller stores it as a 32-bit float.
double evaluateSize(const SizeExpr& expr, const RuleContext& context);
// Applies the rule's rewrite groups, in order, to every node.
void applyRewrites(const Rule& rule, const RuleContext& context, NodeList& nodes);

// The body of a rule that fired: the counter rises by one and the component
// "拟组件" + counter is made. Its terminals, its name followed by each of
// `newMarks`, go to the token variables from `firstNewToken` on; then its
// width, height and description are worked out and `tag` is stored, the
// record is appended to the list and the rewrites are applied to every node.
void fireRule(const Rule& rule, RuleContext& context, int firstNewToken,
              std::span<const std::string_view> newMarks, const std::string& tag, NodeList& nodes,
              VirtualComponentList& virtualComponents, int& count);

}  // namespace quendral::rules
