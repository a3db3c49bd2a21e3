/*
 * Turns rule-table text into Rule records and evaluates those records against a RuleContext.
 * parseRuleTable cuts the text into lines and hands each row to parseRow, which splits it into
 * seven cells, reads the head, and has a RowParser fill the guard, description, sizes and
 * rewrites; along the way it marks which token and element variables the row uses. Each parse step
 * reads its cell through a Cursor that carries the row and cell, so any failure throws a
 * RuleTableError naming them. The evaluators read the context's token and element texts, the
 * predicate callback and the component list, and the nodes change only in applyRewrites.
 */
#include "diagram/rules3/rule_language.h"

#include <algorithm>
#include <cstdlib>

#include "circuit_text/circuit_text.h"

namespace quendral::rules {

namespace {

// Cells are split on this whole string, so a semicolon without a space on each side stays inside
// its cell.
constexpr std::string_view kCellSeparator = " ; ";
// A guard atom counts as a non-empty test only when its text ends with exactly this suffix.
constexpr std::string_view kNotEmpty = " ≠ \"\"";
constexpr std::string_view kArrow = " → ";

// Reads one cell left to right; every error names the row and the cell.
class Cursor {
public:
    // where_ is put in front of every error message, e.g. "rule 12 guard: …".
    Cursor(std::string_view text, std::string where) : text_(text), where_(std::move(where)) {}

    bool atEnd() const { return pos_ >= text_.size(); }
    bool startsWith(std::string_view s) const { return text_.substr(pos_).starts_with(s); }
    // On a mismatch the position is left unchanged, so callers can try the next alternative at the
    // same spot.
    bool accept(std::string_view s) {
        if (!startsWith(s)) return false;
        pos_ += s.size();
        return true;
    }
    void expect(std::string_view s) {
        if (!accept(s)) fail("expected \"" + std::string(s) + "\"");
    }
    // A name: everything up to a space, comma, bracket or the end.
    std::string_view name() {
        const auto start = pos_;
        while (pos_ < text_.size() && std::string_view(" ,()").find(text_[pos_]) == std::string_view::npos)
            ++pos_;
        return text_.substr(start, pos_ - start);
    }
    std::string_view rest() const { return text_.substr(pos_); }
    // The message quotes the unread rest of the cell, so the reader sees where parsing stopped.
    [[noreturn]] void fail(const std::string& message) const {
        throw RuleTableError(where_ + ": " + message + " at \"" + std::string(rest()) + "\"");
    }

private:
    std::string_view text_;
    std::string where_;
    std::size_t pos_ = 0;
};

// When a name appears twice in the list, the earlier index wins.
int indexOf(const std::vector<std::string>& names, std::string_view name) {
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

// This always yields at least one part: "" gives one empty part, and "a +  + b" split on " + "
// gives "a", " ", "b". The separator must not be empty, or it would be found at `start` forever.
std::vector<std::string_view> splitOn(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
}

class RowParser {
public:
    // Both flag vectors are sized to the vocabulary here, so token() and element() can mark any
    // index they find.
    RowParser(const Vocabulary& vocabulary, Rule& rule) : vocabulary_(vocabulary), rule_(rule) {
        rule_.usesToken.assign(vocabulary.tokens.size(), false);
        rule_.usesElement.assign(vocabulary.elements.size(), false);
    }

    // Each oe( layer recurses and then bumps the count on the inner expression, so oe(oe(X))
    // yields variable X with count 2.
    TokenExpr token(Cursor& c) {
        TokenExpr expr;
        if (c.accept("\"\"")) return expr;
        if (c.accept("oe(")) {
            expr = token(c);
            c.expect(")");
            ++expr.opposite;
            return expr;
        }
        const auto name = c.name();
        expr.variable = indexOf(vocabulary_.tokens, name);
        if (expr.variable < 0) c.fail("unknown token \"" + std::string(name) + "\"");
        // This mark records that the row reads this token variable.
        rule_.usesToken[static_cast<std::size_t>(expr.variable)] = true;
        return expr;
    }

    int element(Cursor& c) {
        const auto name = c.name();
        const int index = indexOf(vocabulary_.elements, name);
        if (index < 0) c.fail("unknown element \"" + std::string(name) + "\"");
        rule_.usesElement[static_cast<std::size_t>(index)] = true;
        return index;
    }

    // Atoms are stored in the order written, and guardHolds checks them in that same order.
    void guard(std::string_view cell, const std::string& where) {
        for (std::string_view text : splitOn(cell, " and ")) {
            Cursor c(text, where);
            GuardAtom atom;
            if (text.ends_with(kNotEmpty)) {
                // The inner cursor covers only the text before the suffix, so any extra text
                // between the token and " ≠" is caught by atEnd.
                Cursor inner(text.substr(0, text.size() - kNotEmpty.size()), where);
                atom.arguments.push_back(token(inner));
                if (!inner.atEnd()) inner.fail("unexpected text");
            } else {
                const auto name = c.name();
                atom.predicate = indexOf(vocabulary_.predicates, name);
                if (atom.predicate < 0) c.fail("unknown predicate \"" + std::string(name) + "\"");
                c.expect("(");
                // Arguments must be separated by ", " exactly: "R(a,b)" stops after "a" and then
                // fails at expect(")").
                do {
                    atom.arguments.push_back(token(c));
                } while (c.accept(", "));
                c.expect(")");
                if (!c.atEnd()) c.fail("unexpected text");
                // predicateArity is indexed like predicates, so the vocabulary needs one arity for
                // each predicate.
                const auto arity =
                    vocabulary_.predicateArity[static_cast<std::size_t>(atom.predicate)];
                if (static_cast<int>(atom.arguments.size()) != arity)
                    c.fail("predicate \"" + std::string(name) + "\" takes " + std::to_string(arity) +
                           " arguments");
            }
            rule_.guard.push_back(std::move(atom));
        }
    }

    void description(std::string_view cell, const std::string& where) {
        for (std::string_view text : splitOn(cell, " + ")) {
            Cursor c(text, where);
            DescriptionPiece piece;
            // A piece quoted at both ends is a literal. An empty literal, or one that contains a
            // quote, is rejected.
            if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
                piece.literal = std::string(text.substr(1, text.size() - 2));
                if (piece.literal.empty() || piece.literal.find('"') != std::string::npos)
                    c.fail("bad literal");
            } else if (indexOf(vocabulary_.elements, text) >= 0) {
                piece.kind = DescriptionPiece::Kind::Element;
                piece.element = element(c);
            } else {
                piece.kind = DescriptionPiece::Kind::Token;
                piece.token = token(c);
                if (!c.atEnd()) c.fail("unexpected text");
            }
            rule_.description.push_back(std::move(piece));
        }
    }

    // The result is a Sum even with a single term, and evaluateSize then returns that term
    // unchanged.
    SizeExpr sum(Cursor& c) {
        SizeExpr expr;
        expr.kind = SizeExpr::Kind::Sum;
        do {
            expr.operands.push_back(term(c));
        } while (c.accept(" + "));
        return expr;
    }

    SizeExpr term(Cursor& c) {
        SizeExpr expr;
        // max here takes exactly two sums, and either sum may itself contain a nested max.
        if (c.accept("max(")) {
            expr.kind = SizeExpr::Kind::Max;
            expr.operands.push_back(sum(c));
            c.expect(", ");
            expr.operands.push_back(sum(c));
            c.expect(")");
        } else if (c.accept("w(")) {
            expr.kind = SizeExpr::Kind::Width;
            expr.element = element(c);
            c.expect(")");
        } else if (c.accept("h(")) {
            expr.kind = SizeExpr::Kind::Height;
            expr.element = element(c);
            c.expect(")");
        } else {
            // The number is taken up to the next space, comma or bracket, and strtod must consume
            // all of it: "2.5" parses, but "2.5x" and an empty term fail.
            const std::string number(c.name());
            char* end = nullptr;
            expr.value = std::strtod(number.c_str(), &end);
            if (number.empty() || end != number.c_str() + number.size())
                c.fail("bad number \"" + number + "\"");
        }
        return expr;
    }

    SizeExpr size(std::string_view cell, const std::string& where) {
        Cursor c(cell, where);
        SizeExpr expr = sum(c);
        // Any text left after the last term, such as a stray ")", is an error.
        if (!c.atEnd()) c.fail("unexpected text");
        return expr;
    }

    // Olds collect until an arrow: "a, b → c, d → e" gives the pairs (a,c), (b,c) and (d,e) in one
    // group.
    void rewrites(std::string_view cell, const std::string& where) {
        for (std::string_view text : splitOn(cell, " | ")) {
            Cursor c(text, where);
            RewriteGroup group;
            while (true) {
                std::vector<TokenExpr> olds{token(c)};
                while (c.accept(", ")) olds.push_back(token(c));
                c.expect(kArrow);
                const TokenExpr to = token(c);
                for (const auto& from : olds) {
                    // Only an expression built on a variable can be an old item, so "" on the left
                    // is rejected but oe(X) is accepted.
                    if (from.variable < 0) c.fail("an empty token cannot be replaced");
                    group.push_back({from, to});
                }
                if (c.atEnd()) break;
                c.expect(", ");
            }
            // The limit matches the three slots that applyRewrites passes to replaceListItems.
            if (group.size() > 3) c.fail("a rewrite group replaces at most three items");
            rule_.rewrites.push_back(std::move(group));
        }
    }

private:
    const Vocabulary& vocabulary_;
    // The parser writes straight into the caller's Rule, so that Rule must outlive the parser.
    Rule& rule_;
};

Rule parseRow(std::string_view line, int lineNumber, const Vocabulary& vocabulary) {
    Rule rule;
    rule.text = std::string(line);
    const auto cells = splitOn(line, kCellSeparator);
    // Errors name the line until the head has been read, and after that they name the rule number.
    std::string where = "line " + std::to_string(lineNumber);
    if (cells.size() != 7)
        throw RuleTableError(where + ": a row has 7 cells separated by \" ; \", found " +
                             std::to_string(cells.size()));
    // Head: number, kind, group.
    const auto head = splitOn(cells[0], " ");
    if (head.size() != 3) throw RuleTableError(where + ": the head is NUMBER KIND GROUP");
    char* end = nullptr;
    const std::string number(head[0]);
    rule.number = static_cast<int>(std::strtol(number.c_str(), &end, 10));
    // The rule number must use all of its digits and be positive.
    if (number.empty() || end != number.c_str() + number.size() || rule.number <= 0)
        throw RuleTableError(where + ": bad rule number \"" + number + "\"");
    rule.kind = std::string(head[1]);
    const std::string group(head[2]);
    rule.group = static_cast<int>(std::strtol(group.c_str(), &end, 10));
    // The group is only checked to be whole, so strtol's signs are accepted and zero or a negative
    // group gets through.
    if (group.empty() || end != group.c_str() + group.size())
        throw RuleTableError(where + ": bad group \"" + group + "\"");
    where = "rule " + number;

    RowParser parser(vocabulary, rule);
    // The cells are parsed in this order, and the first bad cell stops the row.
    parser.guard(cells[1], where + " guard");
    parser.description(cells[2], where + " description");
    rule.width = parser.size(cells[3], where + " width");
    rule.height = parser.size(cells[4], where + " height");
    rule.tag = std::string(cells[5]);
    // The tag cell is kept as written and must be non-empty with no space in it.
    if (rule.tag.empty() || rule.tag.find(' ') != std::string::npos)
        throw RuleTableError(where + " tag: a tag is one word");
    parser.rewrites(cells[6], where + " rewrites");
    return rule;
}

}  // namespace

std::vector<Rule> parseRuleTable(std::string_view text, const Vocabulary& vocabulary) {
    std::vector<Rule> rules;
    int lineNumber = 0;
    // Every line is counted, blank and comment lines included, so the line numbers in errors match
    // the text. Empty text yields no rules.
    for (std::string_view line : splitOn(text, "\n")) {
        ++lineNumber;
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.remove_suffix(1);
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        if (line.empty() || line.front() == '#') continue;
        rules.push_back(parseRow(line, lineNumber, vocabulary));
    }
    return rules;
}

// An Empty expression starts from "" and still applies oppositeTerminal once per oe layer.
// context.tokens needs one entry per vocabulary token.
std::string evaluateToken(const TokenExpr& expr, const RuleContext& context) {
    std::string value =
        expr.variable < 0 ? std::string() : context.tokens[static_cast<std::size_t>(expr.variable)];
    for (int i = 0; i < expr.opposite; ++i) value = oppositeTerminal(value);
    return value;
}

// Every atom must hold, and the first failure returns at once, so later predicates are not called.
// A guard with no atoms holds.
bool guardHolds(const Rule& rule, const RuleContext& context) {
    std::vector<std::string> arguments;
    for (const GuardAtom& atom : rule.guard) {
        arguments.clear();
        for (const auto& argument : atom.arguments) arguments.push_back(evaluateToken(argument, context));
        const bool holdsNow =
            atom.predicate < 0 ? !arguments[0].empty() : context.predicate(atom.predicate, arguments);
        if (!holdsNow) return false;
    }
    return true;
}

// Pieces are appended in row order, and an element piece inserts its variable's text as it is.
std::string evaluateDescription(const Rule& rule, const RuleContext& context) {
    std::string text;
    for (const DescriptionPiece& piece : rule.description) {
        switch (piece.kind) {
            case DescriptionPiece::Kind::Literal: text += piece.literal; break;
            case DescriptionPiece::Kind::Element:
                text += context.elements[static_cast<std::size_t>(piece.element)];
                break;
            case DescriptionPiece::Kind::Token: text += evaluateToken(piece.token, context); break;
        }
    }
    return text;
}

double evaluateSize(const SizeExpr& expr, const RuleContext& context) {
    switch (expr.kind) {
        case SizeExpr::Kind::Constant: return expr.value;
        case SizeExpr::Kind::Width:
            // virtualComponents must be set whenever a size uses w or h.
            return blockWidth(context.elements[static_cast<std::size_t>(expr.element)],
                              *context.virtualComponents);
        case SizeExpr::Kind::Height:
            return blockHeight(context.elements[static_cast<std::size_t>(expr.element)],
                               *context.virtualComponents);
        case SizeExpr::Kind::Max:
            // Each side is narrowed to float before the comparison, so the result carries float
            // precision even though it is returned as a double.
            return maxFloat(static_cast<float>(evaluateSize(expr.operands[0], context)),
                            static_cast<float>(evaluateSize(expr.operands[1], context)));
        case SizeExpr::Kind::Sum: {
            double total = 0.0;
            bool first = true;
            for (const SizeExpr& operand : expr.operands) {
                const double value = evaluateSize(operand, context);
                // The first term is taken as it is rather than added to 0.0, so a lone -0.0 keeps
                // its sign. For example, w(p) + 2 with a width of 10 gives 12.
                total = first ? value : total + value;
                first = false;
            }
            return total;
        }
    }
    // Only a kind outside the enum reaches this line.
    return 0.0;
}

// All olds and news are evaluated from the context before any node changes, and unused slots stay
// as empty strings.
void applyRewrites(const Rule& rule, const RuleContext& context, NodeList& nodes) {
    struct Group {
        std::string olds[3];
        std::string news[3];
    };
    std::vector<Group> groups;
    for (const RewriteGroup& group : rule.rewrites) {
        Group g;
        for (std::size_t i = 0; i < group.size(); ++i) {
            g.olds[i] = evaluateToken(group[i].from, context);
            g.news[i] = evaluateToken(group[i].to, context);
        }
        groups.push_back(std::move(g));
    }
    // The groups run in order on each node, so a later group sees the earlier output: a→b followed
    // by b→c turns a into c.
    for (std::string& node : nodes) {
        for (const Group& g : groups)
            node = replaceListItems(node, g.olds[0], g.news[0], g.olds[1], g.news[1], g.olds[2],
                                    g.news[2]);
    }
}

}  // namespace quendral::rules
