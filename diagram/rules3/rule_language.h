// A small language for tables of rewrite rules over a node list, and its
// interpreter. A pass that folds elements into a composite by fixed rules
// keeps its rules as text rows, one row per rule:
//
//   NUMBER KIND GROUP ; GUARD ; DESCRIPTION ; WIDTH ; HEIGHT ; TAG ; REWRITES
//
// Blank lines and lines starting with "#" are ignored. The cells:
//   GUARD        atoms joined by " and "; an atom is `T ≠ ""` (the token is
//                not empty) or a predicate of the pass, `name(T, T, ...)`.
//   DESCRIPTION  pieces joined by " + ": a literal in double quotes, an
//                element variable or a token expression; concatenated.
//   WIDTH/HEIGHT terms joined by " + ": a number, w(e) or h(e) (the layout
//                size of element variable e), or max(a, b) of two sums.
//                Sums are taken in double from left to right; max compares
//                its arguments as 32-bit floats; the result is stored as a
//                32-bit float.
//   TAG          a literal text, written without quotes.
//   REWRITES     groups separated by "|", one replaceListItems call each
//                (at most three pairs); in a group "a, b → c" turns items
//                equal to a or to b into c, and pairs are separated by ", ".
// A token expression is a token variable, `oe(T)` (the opposite terminal of
// T) or `""` (the empty text).
//
// The pass names its variables and predicates in a Vocabulary; a row that
// uses an unknown name, or a cell that does not parse, is an error when the
// table is loaded, so no rule can be present that silently never fires.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "circuit_text/records.h"

namespace quendral::rules {

// The names a table may use.
struct Vocabulary {
    std::vector<std::string> tokens;      // token variables, e.g. "m○", "X", "N∧"
    std::vector<std::string> elements;    // element variables, e.g. "m", "p○", "x"
    std::vector<std::string> predicates;  // guard predicates, e.g. "holds", "R"
    std::vector<int> predicateArity;      // number of arguments of each predicate
};

// A token: variable `variable` (-1 for the empty text), taken `opposite`
// times through oppositeTerminal.
struct TokenExpr {
    int variable = -1;
    int opposite = 0;
};

struct GuardAtom {
    int predicate = -1;  // -1: the argument is not empty
    std::vector<TokenExpr> arguments;
};

struct DescriptionPiece {
    enum class Kind { Literal, Element, Token } kind = Kind::Literal;
    std::string literal;
    int element = -1;
    TokenExpr token;
};

struct SizeExpr {
    enum class Kind { Constant, Width, Height, Max, Sum } kind = Kind::Constant;
    double value = 0.0;
    int element = -1;
    std::vector<SizeExpr> operands;  // Max: two; Sum: the terms in order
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
    std::vector<GuardAtom> guard;
    std::vector<DescriptionPiece> description;
    SizeExpr width;
    SizeExpr height;
    std::string tag;
    std::vector<RewriteGroup> rewrites;
    std::vector<bool> usesToken;    // per token variable of the vocabulary
    std::vector<bool> usesElement;  // per element variable
    std::string text;               // the row as written
};

// A malformed row: the message names the row's number (or line) and the cell.
class RuleTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses every row; throws RuleTableError at the first malformed one.
std::vector<Rule> parseRuleTable(std::string_view text, const Vocabulary& vocabulary);

// The values a rule is evaluated with: one text per token variable and per
// element variable of the vocabulary, the pass's predicates and the list of
// virtual components for the sizes.
struct RuleContext {
    std::vector<std::string> tokens;
    std::vector<std::string> elements;
    const VirtualComponentList* virtualComponents = nullptr;
    std::function<bool(int predicate, const std::vector<std::string>& arguments)> predicate;
};

std::string evaluateToken(const TokenExpr& expr, const RuleContext& context);
bool guardHolds(const Rule& rule, const RuleContext& context);
std::string evaluateDescription(const Rule& rule, const RuleContext& context);
// The size in double; the caller stores it as a 32-bit float.
double evaluateSize(const SizeExpr& expr, const RuleContext& context);
// Applies the rule's rewrite groups, in order, to every node.
void applyRewrites(const Rule& rule, const RuleContext& context, NodeList& nodes);

}  // namespace quendral::rules
