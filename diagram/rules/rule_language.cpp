/*
 * Parses a line-based rule table into Rule values and evaluates them against a RuleContext. Each
 * non-blank line not starting with # holds seven cells separated by " ; ": a head, then guard,
 * description, width, height, tag and rewrites. RowParser turns the cells into expression trees
 * whose variables index the Vocabulary's lists. A parse error throws RuleTableError naming the
 * place, and loadAtStartUp reports it and aborts. At run time matchingAlternative and tagFor
 * choose the alternative and tag, and fireRule appends a new 拟组件 record and applies the rewrites.
 */
#include "diagram/rules/rule_language.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "circuit_text/circuit_text.h"
#include "diagram/diagram_functions.h"

namespace quendral::rules {

namespace {

// These separators are matched together with their single surrounding spaces, so a row written as
// "a;b" is not split.
constexpr std::string_view kCellSeparator = " ; ";
constexpr std::string_view kNotEmpty = " ≠ \"\"";
constexpr std::string_view kArrow = " → ";

// Reads one cell left to right; every error names the row and the cell.
class Cursor {
public:
    // where is put in front of every error message. pos_ advances only through accept, name and
    // nameWithArguments.
    Cursor(std::string_view text, std::string where) : text_(text), where_(std::move(where)) {}

    bool atEnd() const { return pos_ >= text_.size(); }
    bool startsWith(std::string_view s) const { return text_.substr(pos_).starts_with(s); }
    // Consumes s only when it comes next; otherwise the position stays put, so callers can try
    // alternatives one after another.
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
        // The result is empty when the cursor already stands on a space, comma or bracket.
        const auto start = pos_;
        while (pos_ < text_.size() && std::string_view(" ,()").find(text_[pos_]) == std::string_view::npos)
            ++pos_;
        return text_.substr(start, pos_ - start);
    }
    // A name and, when an argument list follows it, the list up to its
    // closing bracket: "nb(i○)", "M(oe(nb(i○)),j◎)".
    std::string_view nameWithArguments() {
        const auto start = pos_;
        name();
        if (pos_ < text_.size() && text_[pos_] == '(') {
            // Depth rises at each "(" and falls at each ")", and the loop stops once it is back at
            // zero. For example, at "nb(i○)),j◎" this consumes "nb(i○)" and leaves "),j◎".
            int depth = 0;
            do {
                if (text_[pos_] == '(') ++depth;
                if (text_[pos_] == ')') --depth;
                ++pos_;
            } while (depth > 0 && pos_ < text_.size());
            if (depth > 0) fail("unbalanced brackets");
        }
        return text_.substr(start, pos_ - start);
    }
    std::string_view rest() const { return text_.substr(pos_); }
    // The message quotes the unread text, so it shows where parsing stopped.
    [[noreturn]] void fail(const std::string& message) const {
        throw RuleTableError(where_ + ": " + message + " at \"" + std::string(rest()) + "\"");
    }

private:
    std::string_view text_;
    std::string where_;
    std::size_t pos_ = 0;
};

// Returns -1 when name is absent; the parsers treat a negative index as an unknown name.
int indexOf(const std::vector<std::string>& names, std::string_view name) {
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

// Always returns at least one part: "" gives [""], and "a ; " split on " ; " gives ["a", ""].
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

// The text of a name with its argument list, if any: "nb(i○)" or
// "T(i○, oe(nb(j●)))" as a whole, spaces removed.
std::string compact(std::string_view text) {
    // Removes every space, including spaces inside a name.
    std::string result;
    for (char c : text)
        if (c != ' ') result += c;
    return result;
}

class RowParser {
public:
    // The usage flags are sized to the vocabulary, so every index that indexOf returns can be
    // marked.
    RowParser(const Vocabulary& vocabulary, Rule& rule) : vocabulary_(vocabulary), rule_(rule) {
        rule_.usesToken.assign(vocabulary.tokens.size(), false);
        rule_.usesElement.assign(vocabulary.elements.size(), false);
    }

    // "" is the empty token, oe(t) is the opposite terminal of t, and own(t) followed by ∧ or ∨ is
    // a terminal of t's owner. Anything else is a vocabulary token name. Text beginning with oe(
    // or own( is always read as one of these expressions and never looked up whole.
    TokenExpr token(Cursor& c) {
        TokenExpr expr;
        if (c.accept("\"\"")) return expr;
        if (c.accept("oe(")) {
            expr.kind = TokenExpr::Kind::Opposite;
            expr.inner.push_back(token(c));
            c.expect(")");
            return expr;
        }
        if (c.accept("own(")) {
            expr.kind = TokenExpr::Kind::Owner;
            expr.inner.push_back(token(c));
            c.expect(")");
            if (c.accept("∧")) {
                expr.mark = "∧";
            } else if (c.accept("∨")) {
                expr.mark = "∨";
            } else {
                c.fail("own(...) as a token ends in ∧ or ∨");
            }
            return expr;
        }
        // Spaces are removed before the lookup, so "T(i○, oe(nb(j●)))" matches a vocabulary entry
        // written without spaces.
        const std::string name = compact(c.nameWithArguments());
        expr.kind = TokenExpr::Kind::Variable;
        expr.variable = indexOf(vocabulary_.tokens, name);
        if (expr.variable < 0) c.fail("unknown token \"" + name + "\"");
        rule_.usesToken[static_cast<std::size_t>(expr.variable)] = true;
        return expr;
    }

    int elementVariable(Cursor& c) {
        const auto name = c.name();
        const int index = indexOf(vocabulary_.elements, name);
        if (index < 0) c.fail("unknown element \"" + std::string(name) + "\"");
        rule_.usesElement[static_cast<std::size_t>(index)] = true;
        return index;
    }

    ElementExpr element(Cursor& c) {
        // own(t) leaves variable at its default, and evaluateElement then uses the owner of t
        // instead.
        ElementExpr expr;
        if (c.accept("own(")) {
            expr.owner.push_back(token(c));
            c.expect(")");
            return expr;
        }
        expr.variable = elementVariable(c);
        return expr;
    }

    GuardAtom atom(std::string_view text, const std::string& where) {
        // The forms are tried in this order: a leading "not ", then t ≠ "", any other ≠
        // (rejected), a = b, a flag with its arguments, and finally a predicate call.
        GuardAtom atom;
        if (text.starts_with("not ")) {
            atom.negated = true;
            text.remove_prefix(4);
        }
        if (text.ends_with(kNotEmpty)) {
            Cursor inner(text.substr(0, text.size() - kNotEmpty.size()), where);
            atom.arguments.push_back(token(inner));
            if (!inner.atEnd()) inner.fail("unexpected text");
            return atom;
        }
        if (text.find(" ≠ ") != std::string_view::npos)
            Cursor(text, where).fail("≠ compares with \"\" only");
        if (const auto equals = text.find(" = "); equals != std::string_view::npos) {
            atom.kind = GuardAtom::Kind::Equal;
            for (std::string_view side : {text.substr(0, equals), text.substr(equals + 3)}) {
                Cursor c(side, where);
                atom.arguments.push_back(token(c));
                if (!c.atEnd()) c.fail("unexpected text");
            }
            return atom;
        }
        Cursor c(text, where);
        // A separate cursor peeks at the whole text, so c is still at the start if the text is not
        // a flag. Flags are tried before predicates.
        const std::string whole = compact(Cursor(text, where).nameWithArguments());
        if (const int flag = indexOf(vocabulary_.flags, whole); flag >= 0) {
            atom.kind = GuardAtom::Kind::Flag;
            atom.flag = flag;
            c.nameWithArguments();
            if (!c.atEnd()) c.fail("unexpected text");
            return atom;
        }
        const auto name = c.name();
        atom.kind = GuardAtom::Kind::Predicate;
        atom.predicate = indexOf(vocabulary_.predicates, name);
        if (atom.predicate < 0) c.fail("unknown predicate or flag \"" + whole + "\"");
        c.expect("(");
        do {
            atom.arguments.push_back(token(c));
        } while (c.accept(", "));
        c.expect(")");
        if (!c.atEnd()) c.fail("unexpected text");
        // The argument count is checked after the closing bracket is read; a predicate of arity 2
        // written with three arguments is rejected here.
        const auto arity = vocabulary_.predicateArity[static_cast<std::size_t>(atom.predicate)];
        if (static_cast<int>(atom.arguments.size()) != arity)
            c.fail("predicate \"" + std::string(name) + "\" takes " + std::to_string(arity) +
                   " arguments");
        return atom;
    }

    void guard(std::string_view cell, const std::string& where) {
        // The cell is split on " or " before " and ", so "A and B or C" means (A and B) or C, with
        // no grouping by brackets. Each alternative has at least one atom because splitOn never
        // returns an empty list.
        for (std::string_view alternative : splitOn(cell, " or ")) {
            GuardAlternative atoms;
            for (std::string_view text : splitOn(alternative, " and ")) atoms.push_back(atom(text, where));
            rule_.alternatives.push_back(std::move(atoms));
        }
    }

    void description(std::string_view cell, const std::string& where) {
        // Element names are tried before tokens, so a name found in both lists counts as an
        // element.
        for (std::string_view text : splitOn(cell, " + ")) {
            Cursor c(text, where);
            DescriptionPiece piece;
            // A literal must be non-empty and contain no further quote, so "\"∧\"" is accepted and
            // "\"\"" is rejected.
            if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
                piece.literal = std::string(text.substr(1, text.size() - 2));
                if (piece.literal.empty() || piece.literal.find('"') != std::string::npos)
                    c.fail("bad literal");
            } else if (indexOf(vocabulary_.elements, text) >= 0) {
                piece.kind = DescriptionPiece::Kind::Element;
                piece.element = elementVariable(c);
            } else {
                piece.kind = DescriptionPiece::Kind::Token;
                piece.token = token(c);
                if (!c.atEnd()) c.fail("unexpected text");
            }
            rule_.description.push_back(std::move(piece));
        }
    }

    // A sum is one or more terms joined by " + ". The arguments of max are sums themselves, so
    // "max(w(e) + 1, 2)" is allowed.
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
        if (c.accept("max(")) {
            expr.kind = SizeExpr::Kind::Max;
            expr.operands.push_back(sum(c));
            while (c.accept(", ")) expr.operands.push_back(sum(c));
            c.expect(")");
            // The count is checked after the closing bracket, so both max(a) and a max with six
            // arguments fail here.
            if (expr.operands.size() < 2 || expr.operands.size() > 5)
                c.fail("max takes two to five arguments");
        } else if (c.accept("w(")) {
            expr.kind = SizeExpr::Kind::Width;
            expr.element = element(c);
            c.expect(")");
        } else if (c.accept("h(")) {
            expr.kind = SizeExpr::Kind::Height;
            expr.element = element(c);
            c.expect(")");
        } else {
            // A plain number is read up to a space, comma or bracket and must be a whole finite
            // decimal such as "0.5" or "2e-1". No sign is accepted, so "-1" fails.
            const std::string number(c.name());
            if (!readDecimal(number, expr.value))
                c.fail("bad number \"" + number + "\" (a number is a finite decimal literal)");
        }
        return expr;
    }

    SizeExpr size(std::string_view cell, const std::string& where) {
        Cursor c(cell, where);
        SizeExpr expr = sum(c);
        if (!c.atEnd()) c.fail("unexpected text");
        return expr;
    }

    void tags(std::string_view cell, const std::string& where) {
        // tag keeps the cell as written and tags holds its words; for example, "左 / 右" gives tags
        // ["左", "右"].
        rule_.tag = std::string(cell);
        for (std::string_view tag : splitOn(cell, " / ")) {
            if (tag.empty() || tag.find(' ') != std::string_view::npos)
                throw RuleTableError(where + ": a tag is one word");
            rule_.tags.emplace_back(tag);
        }
        // The count is compared with the guard's alternatives, so the guard must be parsed before
        // the tags. A cell with two tags needs exactly two alternatives.
        if (rule_.tags.size() != 1 && rule_.tags.size() != rule_.alternatives.size())
            throw RuleTableError(where + ": one tag, or one tag per guard alternative");
    }

    void rewrites(std::string_view cell, const std::string& where) {
        // Groups are separated by " | ". Inside a group each arrow maps one or more
        // comma-separated tokens to one target, and a comma after a target starts the next source
        // list. For example, "a, b → c, d → e" gives a→c, b→c and d→e.
        for (std::string_view text : splitOn(cell, " | ")) {
            Cursor c(text, where);
            RewriteGroup group;
            while (true) {
                std::vector<TokenExpr> olds{token(c)};
                while (c.accept(", ")) olds.push_back(token(c));
                c.expect(kArrow);
                const TokenExpr to = token(c);
                for (auto& from : olds) {
                    // An empty token is allowed as a target; only an empty source is rejected.
                    if (from.kind == TokenExpr::Kind::Empty) c.fail("an empty token cannot be replaced");
                    group.push_back({std::move(from), to});
                }
                if (c.atEnd()) break;
                c.expect(", ");
            }
            // At most three pairs fit, since applyRewrites passes three slots per group to
            // replaceListItems.
            if (group.size() > 3) c.fail("a rewrite group replaces at most three items");
            rule_.rewrites.push_back(std::move(group));
        }
    }

private:
    const Vocabulary& vocabulary_;
    Rule& rule_;
};

Rule parseRow(std::string_view line, int lineNumber, const Vocabulary& vocabulary) {
    Rule rule;
    rule.text = std::string(line);
    const auto cells = splitOn(line, kCellSeparator);
    // Errors say "line N" until the head has been read, and "rule N" plus the cell's name after
    // that.
    std::string where = "line " + std::to_string(lineNumber);
    if (cells.size() != 7)
        throw RuleTableError(where + ": a row has 7 cells separated by \" ; \", found " +
                             std::to_string(cells.size()));
    // Head: number, kind, group.
    const auto head = splitOn(cells[0], " ");
    // The head's words are split on single spaces, so a double space produces an extra empty word
    // and the row fails.
    if (head.size() != 3) throw RuleTableError(where + ": the head is NUMBER KIND GROUP");
    const std::string number(head[0]);
    // Rule numbers start at 1, while a group may be 0.
    if (!readWholeNumber(number, rule.number) || rule.number <= 0)
        throw RuleTableError(where + ": bad rule number \"" + number + "\"");
    rule.kind = std::string(head[1]);
    const std::string group(head[2]);
    if (!readWholeNumber(group, rule.group)) throw RuleTableError(where + ": bad group \"" + group + "\"");
    where = "rule " + number;

    RowParser parser(vocabulary, rule);
    parser.guard(cells[1], where + " guard");
    parser.description(cells[2], where + " description");
    rule.width = parser.size(cells[3], where + " width");
    rule.height = parser.size(cells[4], where + " height");
    parser.tags(cells[5], where + " tag");
    parser.rewrites(cells[6], where + " rewrites");
    return rule;
}

}  // namespace

// Returns the length of the longest prefix of the form digits[.digits][e[-]digits]. A point or an
// e without a following digit is left out. For example, "12.5e-3" gives 7, "12." gives 2, "3e"
// gives 1 and ".5" gives 0.
std::size_t decimalLength(std::string_view text) {
    auto digits = [&](std::size_t from) {
        std::size_t end = from;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        return end;
    };
    std::size_t end = digits(0);
    if (end == 0) return 0;
    if (end < text.size() && text[end] == '.' && digits(end + 1) > end + 1) end = digits(end + 1);
    if (end < text.size() && text[end] == 'e') {
        const std::size_t sign = end + 1 < text.size() && text[end + 1] == '-' ? end + 2 : end + 1;
        if (digits(sign) > sign) end = digits(sign);
    }
    return end;
}

bool readDecimal(std::string_view text, double& value) {
    // The grammar check comes first, so text such as "inf" or "+1" is refused. An exponent out of
    // range, such as "1e999", makes from_chars report an error, and value is then left unchanged.
    if (text.empty() || decimalLength(text) != text.size()) return false;
    double read = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(read)) return false;
    value = read;
    return true;
}

bool readWholeNumber(std::string_view text, int& value) {
    // Only unsigned digit strings are accepted. One that does not fit in an int, such as
    // "99999999999", fails through from_chars' range error.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

std::vector<Rule> parseRuleTable(std::string_view text, const Vocabulary& vocabulary) {
    std::vector<Rule> rules;
    // Every line is counted, skipped ones included, so errors give the line's position in the
    // text, starting at 1.
    int lineNumber = 0;
    for (std::string_view line : splitOn(text, "\n")) {
        ++lineNumber;
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.remove_suffix(1);
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        // After trimming, a line is skipped when it is empty or starts with "#".
        if (line.empty() || line.front() == '#') continue;
        rules.push_back(parseRow(line, lineNumber, vocabulary));
    }
    return rules;
}

std::string evaluateToken(const TokenExpr& expr, const RuleContext& context) {
    // Opposite and Owner evaluate their single inner expression first. A variable reads the
    // context's token at its index.
    switch (expr.kind) {
        case TokenExpr::Kind::Empty: return {};
        case TokenExpr::Kind::Variable: return context.tokens[static_cast<std::size_t>(expr.variable)];
        case TokenExpr::Kind::Opposite: return oppositeTerminal(evaluateToken(expr.inner[0], context));
        case TokenExpr::Kind::Owner:
            return terminalOwner(evaluateToken(expr.inner[0], context)) + expr.mark;
    }
    return {};
}

std::string evaluateElement(const ElementExpr& expr, const RuleContext& context) {
    if (expr.variable >= 0) return context.elements[static_cast<std::size_t>(expr.variable)];
    return terminalOwner(evaluateToken(expr.owner[0], context));
}

namespace {

// A token's text without a copy when it is a variable.
const std::string& tokenText(const TokenExpr& expr, const RuleContext& context, std::string& scratch) {
    // The result may refer to scratch, so each argument needs its own scratch string. atomHolds
    // passes first and second so that both sides of an equality survive.
    if (expr.kind == TokenExpr::Kind::Variable)
        return context.tokens[static_cast<std::size_t>(expr.variable)];
    scratch = evaluateToken(expr, context);
    return scratch;
}

// Returns the atom's raw truth; the caller applies the negation.
bool atomHolds(const GuardAtom& atom, const RuleContext& context) {
    std::string first;
    std::string second;
    switch (atom.kind) {
        case GuardAtom::Kind::NotEmpty: return !tokenText(atom.arguments[0], context, first).empty();
        case GuardAtom::Kind::Equal:
            return tokenText(atom.arguments[0], context, first) ==
                   tokenText(atom.arguments[1], context, second);
        case GuardAtom::Kind::Flag: return context.flags[static_cast<std::size_t>(atom.flag)] != 0;
        case GuardAtom::Kind::Predicate: {
            std::vector<std::string> arguments;
            for (const auto& argument : atom.arguments) arguments.push_back(evaluateToken(argument, context));
            return context.predicate(atom.predicate, arguments);
        }
    }
    return false;
}

}  // namespace

int matchingAlternative(const Rule& rule, const RuleContext& context) {
    for (std::size_t a = 0; a < rule.alternatives.size(); ++a) {
        // An atom counts as true when its raw result differs from negated, so "not" flips it. The
        // first alternative whose atoms all count decides, and -1 means none held.
        const bool holdsAll = std::all_of(
            rule.alternatives[a].begin(), rule.alternatives[a].end(),
            [&](const GuardAtom& atom) { return atomHolds(atom, context) != atom.negated; });
        if (holdsAll) return static_cast<int>(a);
    }
    return -1;
}

bool guardHolds(const Rule& rule, const RuleContext& context) { return matchingAlternative(rule, context) >= 0; }

const std::string& tagFor(const Rule& rule, int alternative) {
    // The first tag serves a one-tag rule and a call with no matching alternative (-1). Parsing
    // always leaves at least one tag.
    if (rule.tags.size() == 1 || alternative < 0) return rule.tags.front();
    return rule.tags[static_cast<std::size_t>(alternative)];
}

std::string evaluateDescription(const Rule& rule, const RuleContext& context) {
    std::string text;
    // The pieces are joined with nothing between them.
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
            return blockWidth(evaluateElement(expr.element, context), *context.virtualComponents);
        case SizeExpr::Kind::Height:
            return blockHeight(evaluateElement(expr.element, context), *context.virtualComponents);
        case SizeExpr::Kind::Max: {
            // The operands are narrowed to float before they are compared, so the result has float
            // precision even though it is returned as a double.
            const auto first = static_cast<float>(evaluateSize(expr.operands[0], context));
            const auto second = static_cast<float>(evaluateSize(expr.operands[1], context));
            if (expr.operands.size() == 2) return maxFloat(first, second);
            // The largest of the values given, ties keeping the earlier one.
            float largest = second > first ? second : first;
            for (std::size_t k = 2; k < expr.operands.size(); ++k) {
                const auto value = static_cast<float>(evaluateSize(expr.operands[k], context));
                if (value > largest) largest = value;
            }
            return largest;
        }
        case SizeExpr::Kind::Sum: {
            // The first operand's value starts the total. For example, 2 + w(e) + 0.5 with w(e) =
            // 10 gives 12.5.
            double total = 0.0;
            bool first = true;
            for (const SizeExpr& operand : expr.operands) {
                const double value = evaluateSize(operand, context);
                total = first ? value : total + value;
                first = false;
            }
            return total;
        }
    }
    return 0.0;
}

void applyRewrites(const Rule& rule, const RuleContext& context, NodeList& nodes) {
    struct Group {
        std::string olds[3];
        std::string news[3];
    };
    // All old and new tokens are evaluated before any node changes, so every group sees the same
    // context. Slots beyond a group's size stay empty strings.
    std::vector<Group> groups;
    for (const RewriteGroup& group : rule.rewrites) {
        Group g;
        for (std::size_t i = 0; i < group.size(); ++i) {
            g.olds[i] = evaluateToken(group[i].from, context);
            g.news[i] = evaluateToken(group[i].to, context);
        }
        groups.push_back(std::move(g));
    }
    // Each node receives every group, in table order.
    for (std::string& node : nodes) {
        for (const Group& g : groups)
            node = replaceListItems(node, g.olds[0], g.news[0], g.olds[1], g.news[1], g.olds[2],
                                    g.news[2]);
    }
}

// A RuleTableError from load is printed to stderr with the table's name, and the program ends.
// Whenever this function returns, it returns true.
bool loadAtStartUp(const char* table, void (*load)()) {
    try {
        load();
    } catch (const RuleTableError& error) {
        std::fprintf(stderr, "%s: %s\n", table, error.what());
        std::abort();
    }
    return true;
}

// The counter is raised before naming, so with count 4 the record is "拟组件5". The new terminal
// tokens (name plus each mark) are stored from firstNewToken on before the sizes, description and
// rewrites are evaluated, so all of these can refer to them.
void fireRule(const Rule& rule, RuleContext& context, int firstNewToken,
              std::span<const std::string_view> newMarks, const std::string& tag, NodeList& nodes,
              VirtualComponentList& virtualComponents, int& count) {
    count += 1;
    VirtualComponent work;
    work.name = "拟组件" + std::to_string(count);
    for (std::size_t m = 0; m < newMarks.size(); ++m) {
        context.tokens[firstNewToken + m] = work.name + std::string(newMarks[m]);
    }
    // Sizes are computed as double and stored as float.
    work.width = static_cast<float>(evaluateSize(rule.width, context));
    work.height = static_cast<float>(evaluateSize(rule.height, context));
    work.description = evaluateDescription(rule, context);
    work.tag = tag;
    // The record is appended before the rewrites run on the nodes.
    virtualComponents.push_back(std::move(work));
    applyRewrites(rule, context, nodes);
}

}  // namespace quendral::rules
