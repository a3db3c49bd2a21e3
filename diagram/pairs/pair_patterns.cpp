/*
 * Finds two three-terminal names wired to each other and merges them using table-driven patterns.
 * pairVocabulary fixes the order of token variables and flags. classifyPair fills a RuleContext in
 * exactly that order for one ordered pair, so the index constants and the vocabulary must stay in
 * step. pairPatterns parses and checks the explicit rows and the expanded block rows once. sweep
 * tries every ordered pair against every pattern in table order; reducePartPairs fires the first
 * match and sweeps again until nothing matches, and findPairMatch only reports that first match.
 */
#include "diagram/pairs/pair_patterns.h"

#include <algorithm>
#include <array>

#include "circuit_text/circuit_text.h"
#include "diagram/diagram_functions.h"
#include "diagram/kinds.h"
#include "diagram/pairs/pair_blocks.h"
#include "diagram/passes.h"
#include "diagram/rules3/three_terminal_rules.h"

namespace quendral {

namespace {

using rules::Rule;
using rules::RuleContext;

// Marks in the order of the shared-node flags: slider, ○ end, ● end.
constexpr std::array<std::string_view, 3> kFlagMarks = {"◎", "○", "●"};
// Marks in the order of the meet flags: ○ end, ● end, slider.
constexpr std::array<std::string_view, 3> kMeetMarks = {"○", "●", "◎"};

// Token variables: terminals (i○ i◎ i● j○ j◎ j●), lone neighbours in the order
// of LoneNeighbourTexts, third tokens, new tokens.
constexpr int kTerminals = 0;
// Token indices: terminals take 0 to 5 as e*3 + mark in kTerminalMarks order, neighbours 6 to 11
// in kFlagMarks order, then the third tokens, then the five new tokens; pairVocabulary pushes
// names in this same order.
constexpr int kNeighbours = 6;
constexpr int kThird = 12;
constexpr int kNew = kThird + kThirdTokenCount;  // N∧ N∨ N○ N◎ N●
// The terminal order ○ ◎ ● differs from kFlagMarks; memberMark indexes this array with variable %
// 3, so variable 4 (j◎) gives ◎.
constexpr std::array<std::string_view, 3> kTerminalMarks = {"○", "◎", "●"};
constexpr std::array<std::string_view, 5> kNewMarks = {"∧", "∨", "○", "◎", "●"};
// Flags: nine N, nine P, 27 M.
constexpr int kSharedFlags = 0;
// N(iX,jY) sits at x*3 + y and P at 9 + x*3 + y, with x and y in kFlagMarks order; the 27 meet
// flags start at 18, in three groups of nine, with x and y in kMeetMarks order; 9 + 9 + 27 = 45.
constexpr int kPairFlags = 9;
constexpr int kMeetFlags = 18;
constexpr int kFlagCount = 45;

// Index of terminal eX in LoneNeighbourTexts (i◎ i○ i● j◎ j○ j●).
int neighbourIndex(int element, int flagMark) { return element * 3 + flagMark; }

// Spells a neighbour's far end as it appears in the meet flag names, for example oe(nb(i○)).
std::string farEnd(const std::string& neighbour) { return "oe(nb(" + neighbour + "))"; }

}  // namespace

// Built once; the order of the names pushed here gives each variable and flag its index, so
// reordering these loops reassigns every index that classifyPair writes.
const rules::Vocabulary& pairVocabulary() {
    static const rules::Vocabulary vocabulary = [] {
        rules::Vocabulary v;
        for (const char* e : {"i", "j"})
            for (auto mark : kTerminalMarks) v.tokens.push_back(e + std::string(mark));
        for (const char* e : {"i", "j"})
            for (auto mark : kFlagMarks) v.tokens.push_back("nb(" + std::string(e) + std::string(mark) + ")");
        for (int k = 0; k < kThirdTokenCount; ++k) v.tokens.emplace_back(thirdTokenName(k));
        for (auto mark : kNewMarks) v.tokens.push_back("N" + std::string(mark));
        v.elements = {"i", "j"};
        for (const char* flag : {"N", "P"})
            for (auto x : kFlagMarks)
                for (auto y : kFlagMarks)
                    v.flags.push_back(std::string(flag) + "(i" + std::string(x) + ",j" + std::string(y) + ")");
        // Group 0 pairs far end with far end, group 1 pairs i's terminal with j's far end, and
        // group 2 pairs i's far end with j's terminal, matching the offsets +0, +9 and +18 in
        // classifyPair's second loop.
        for (int group = 0; group < 3; ++group)
            for (auto x : kMeetMarks)
                for (auto y : kMeetMarks) {
                    const std::string ix = "i" + std::string(x);
                    const std::string jy = "j" + std::string(y);
                    const std::string a = group == 1 ? ix : farEnd(ix);
                    const std::string b = group == 2 ? jy : farEnd(jy);
                    v.flags.push_back("M(" + a + "," + b + ")");
                }
        return v;
    }();
    return vocabulary;
}

void classifyPair(const NodeList& nodes, const std::string& i, const std::string& j,
                  PairClassification& classification) {
    RuleContext& context = classification.context;
    // Every token, element and flag is rewritten because sweep reuses one classification for all
    // pairs; slots with no value, such as an absent neighbour or the new tokens, stay empty
    // strings.
    context.tokens.assign(pairVocabulary().tokens.size(), std::string());
    context.elements = {i, j};
    context.flags.assign(kFlagCount, 0);
    const std::string* names[2] = {&i, &j};
    // Terminals by element and flag mark (◎ ○ ●).
    std::string terminal[2][3];
    // terminal[e][m] uses the flag order ◎ ○ ●, not the token order ○ ◎ ●.
    for (int e = 0; e < 2; ++e)
        for (int m = 0; m < 3; ++m) terminal[e][m] = *names[e] + std::string(kFlagMarks[m]);

    // First loop: shared nodes, nodes of two, lone neighbours.
    LoneNeighbourTexts& nb = classification.neighbours;
    nb.fill(std::string());
    std::vector<std::string> items;
    for (const std::string& node : nodes) {
        for (int x = 0; x < 3; ++x) {
            for (int y = 0; y < 3; ++y) {
                // A node can hold several terminal pairs, so each matching (x, y) gets its own N
                // flag; a P flag also needs the node to hold those two items alone.
                if (!nodeHoldsToken(node, terminal[0][x]) || !nodeHoldsToken(node, terminal[1][y])) continue;
                context.flags[kSharedFlags + x * 3 + y] = 1;
                items = splitItems(node);
                if (items.size() == 2) context.flags[kPairFlags + x * 3 + y] = 1;
            }
        }
        // i◎ j◎ i○ j○ i● j●.
        for (int m = 0; m < 3; ++m) {
            for (int e = 0; e < 2; ++e) {
                const std::string& t = terminal[e][m];
                const int o = 1 - e;
                // A lone neighbour needs a node of exactly two items, one of them t and neither a
                // terminal of the other element, and the other item must pass absorbableToken; a
                // later such node for the same terminal replaces an earlier one.
                if (!nodeHoldsToken(node, t) || nodeHoldsToken(node, terminal[o][0]) || nodeHoldsToken(node, terminal[o][1]) ||
                    nodeHoldsToken(node, terminal[o][2]))
                    continue;
                items = splitItems(node);
                if (items.size() != 2) continue;
                std::string candidate = otherOfPair(t, items);
                if (absorbableToken(candidate))
                    nb[static_cast<std::size_t>(neighbourIndex(e, m))] = std::move(candidate);
            }
        }
    }

    // Second loop: where the far ends of the lone neighbours meet.
    auto flagMarkOf = [](std::string_view mark) {
        return static_cast<int>(std::find(kFlagMarks.begin(), kFlagMarks.end(), mark) - kFlagMarks.begin());
    };
    std::string far[2][3];
    for (int e = 0; e < 2; ++e)
        for (int m = 0; m < 3; ++m) {
            const std::string& n = nb[static_cast<std::size_t>(neighbourIndex(e, m))];
            // far[e][m] is the opposite terminal of that neighbour, and stays empty when there is
            // no neighbour.
            if (!n.empty()) far[e][m] = oppositeTerminal(n);
        }
    for (const std::string& node : nodes) {
        for (int x = 0; x < 3; ++x) {
            // x and y run in meet order; flagMarkOf maps each mark back to its index in the
            // flag-ordered arrays, so x = 0 (○) reads terminal[0][1], which is i○.
            const int ix = flagMarkOf(kMeetMarks[static_cast<std::size_t>(x)]);
            for (int y = 0; y < 3; ++y) {
                const int jy = flagMarkOf(kMeetMarks[static_cast<std::size_t>(y)]);
                const int k = x * 3 + y;
                const bool nbI = !far[0][ix].empty();
                const bool nbJ = !far[1][jy].empty();
                // Each group is set only when its neighbour exists, so an empty far-end string is
                // never looked up in a node.
                if (nbI && nbJ && nodeHoldsToken(node, far[0][ix]) && nodeHoldsToken(node, far[1][jy]))
                    context.flags[kMeetFlags + k] = 1;
                if (nbJ && nodeHoldsToken(node, terminal[0][ix]) && nodeHoldsToken(node, far[1][jy]))
                    context.flags[kMeetFlags + 9 + k] = 1;
                if (nbI && nodeHoldsToken(node, far[0][ix]) && nodeHoldsToken(node, terminal[1][jy]))
                    context.flags[kMeetFlags + 18 + k] = 1;
            }
        }
    }

    // Third loop: the third items of the nodes of three.
    classification.thirdTokens = computeThirdTokens(nodes, i, j, nb);

    // Terminals are written in token order ○ ◎ ●, so e*3 + m here matches the vocabulary, unlike
    // terminal[][] above.
    for (int e = 0; e < 2; ++e)
        for (int m = 0; m < 3; ++m)
            context.tokens[static_cast<std::size_t>(kTerminals + e * 3 + m)] =
                *names[e] + std::string(kTerminalMarks[static_cast<std::size_t>(m)]);
    // Neighbours are copied in flag order, which is also their vocabulary order.
    for (std::size_t k = 0; k < nb.size(); ++k) context.tokens[kNeighbours + k] = nb[k];
    for (std::size_t k = 0; k < classification.thirdTokens.size(); ++k)
        context.tokens[kThird + k] = classification.thirdTokens[k];
}

namespace {

// Reports a failed load check under the pattern's number.
void check(bool condition, const Rule& rule, const std::string& message) {
    if (!condition)
        throw rules::RuleTableError("pattern " + std::to_string(rule.number) + ": " + message);
}

// A pair kind lies in kDiagramKinds from kFirstPairKind up to, but not including,
// kFirstAcrossKind, or is the triple-join kind.
bool isPairKind(std::string_view kind) {
    const auto first = kDiagramKinds.begin() + kFirstPairKind;
    const auto last = kDiagramKinds.begin() + kFirstAcrossKind;
    return std::find(first, last, kind) != last || kind == kDiagramKinds[kTripleJoinKind];
}

// The mark with which a description writes its first or last member, when
// that member is a terminal of i or j: `i + "○K"` / `j + "◎"` or a token
// piece such as `i○`. Empty when the member is something else.
std::string memberMark(const Rule& rule, bool first) {
    using Piece = rules::DescriptionPiece;
    // Example: an Element piece followed by the Literal "○K" gives ○; a token variable below
    // kNeighbours gives kTerminalMarks[variable % 3]; a neighbour, third or new token gives an
    // empty mark, which leaves that tag half free.
    const auto& pieces = rule.description;
    auto terminalMark = [](const Piece& piece) -> std::string {
        if (piece.kind != Piece::Kind::Token || piece.token.kind != rules::TokenExpr::Kind::Variable ||
            piece.token.variable >= kNeighbours)
            return {};
        return std::string(kTerminalMarks[static_cast<std::size_t>(piece.token.variable % 3)]);
    };
    auto literalMark = [](const std::string& literal, bool atStart) -> std::string {
        for (auto mark : kTerminalMarks)
            if (atStart ? literal.starts_with(mark) : literal == mark) return std::string(mark);
        return {};
    };
    if (pieces.empty()) return {};
    if (first) {
        if (pieces[0].kind == Piece::Kind::Element)
            return pieces.size() > 1 && pieces[1].kind == Piece::Kind::Literal
                       ? literalMark(pieces[1].literal, true)
                       : std::string();
        return terminalMark(pieces[0]);
    }
    const Piece& last = pieces.back();
    // A closing literal counts only when it comes right after an element, and then it must be
    // exactly a mark.
    if (last.kind == Piece::Kind::Literal && pieces.size() > 1 &&
        pieces[pieces.size() - 2].kind == Piece::Kind::Element)
        return literalMark(last.literal, false);
    return terminalMark(last);
}

void checkTags(const Rule& rule) {
    const std::string firstMark = memberMark(rule, true);
    const std::string lastMark = memberMark(rule, false);
    // Each tag must be two halves, each 左 or 右, joined at its first '+'; a ○ or ● mark then fixes
    // its half, so a first ○ with a last ● admits only 左+左, while ◎ or an empty mark leaves that
    // half free.
    for (const std::string& tag : rule.tags) {
        const auto plus = tag.find('+');
        check(plus != std::string::npos, rule, "the tag \"" + tag + "\" is not a pair tag");
        const std::string before = tag.substr(0, plus);
        const std::string after = tag.substr(plus + 1);
        check((before == "左" || before == "右") && (after == "左" || after == "右"), rule,
              "the tag \"" + tag + "\" is not a pair tag");
        if (firstMark == "○") check(before == "左", rule, "a first member written with ○ takes 左");
        if (firstMark == "●") check(before == "右", rule, "a first member written with ● takes 右");
        if (lastMark == "●") check(after == "左", rule, "a last member written with ● takes 左");
        if (lastMark == "○") check(after == "右", rule, "a last member written with ○ takes 右");
    }
}

void checkRenaming(const Rule& rule) {
    // Counts the renames onto each new token, indexed in kNewMarks order ∧ ∨ ○ ◎ ●; two renames
    // onto N∧, or none at all, fail.
    int renamed[kNewMarks.size()] = {};
    for (const auto& group : rule.rewrites)
        for (const auto& pair : group)
            if (pair.to.kind == rules::TokenExpr::Kind::Variable && pair.to.variable >= kNew)
                ++renamed[pair.to.variable - kNew];
    const bool twoTerminal =
        renamed[0] == 1 && renamed[1] == 1 && renamed[2] == 0 && renamed[3] == 0 && renamed[4] == 0;
    const bool threeTerminal =
        renamed[0] == 0 && renamed[1] == 0 && renamed[2] == 1 && renamed[3] == 1 && renamed[4] == 1;
    check(twoTerminal || threeTerminal, rule,
          "a row renames exactly one token to N∧ and one to N∨, or one each to N○, N◎ and N●");
}

// Members are joined by the kind; a first member written as an element is
// followed by its mark and the kind, and a last one closed by its mark.
void checkDescriptionLiterals(const Rule& rule) {
    using Piece = rules::DescriptionPiece;
    const auto& pieces = rule.description;
    auto isMark = [](const std::string& text) {
        return std::find(kTerminalMarks.begin(), kTerminalMarks.end(), text) != kTerminalMarks.end();
    };
    // Example with kind K: Element i, "○K", Token, "K", Element j, "●" passes, but "●" between two
    // tokens fails; when the second piece is also the last, the first-place rule applies.
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        if (pieces[k].kind != Piece::Kind::Literal) continue;
        const std::string& literal = pieces[k].literal;
        const bool afterElement = k > 0 && pieces[k - 1].kind == Piece::Kind::Element;
        bool known = false;
        if (afterElement && k == 1) {
            known = literal.ends_with(rule.kind) && isMark(literal.substr(0, literal.size() - rule.kind.size()));
        } else if (afterElement && k + 1 == pieces.size()) {
            known = isMark(literal);
        } else {
            known = literal == rule.kind;
        }
        check(known, rule, "the description literal \"" + literal + "\" is not in its place");
    }
}

void checkRule(const Rule& rule, int expectedNumber) {
    // expectedNumber is the row's position plus one across the explicit and block rows, so the
    // explicit table must end just before the first block.
    check(rule.number == expectedNumber, rule, "expected pattern " + std::to_string(expectedNumber));
    check(rule.group >= 1, rule, "a row stands for at least one block");
    check(isPairKind(rule.kind), rule, "unknown pair kind \"" + rule.kind + "\"");
    checkDescriptionLiterals(rule);
    checkTags(rule);
    checkRenaming(rule);
}

// Loads the table when the program starts, so that a bad row stops it at once.
const bool kPatternsCheckedAtStartUp =
    rules::loadAtStartUp("pair-pattern table", [] { pairPatterns(); });

// rule points into the static table from pairPatterns(); alternative is the index of the guard
// alternative that held.
struct Found {
    PairMatch match;
    const Rule* rule = nullptr;
    int alternative = -1;
};

// The first pair and pattern of a sweep, with the classification of that pair
// left in `classification`.
std::optional<Found> sweep(const NodeList& nodes, const VirtualComponentList& virtualComponents,
                           PairClassification& classification) {
    std::vector<std::string> names;
    collectThreeTerminalNames(nodes, names);
    // Candidates come from collectThreeTerminalNames; with fewer than two names there is no pair.
    if (names.size() < 2) return std::nullopt;
    // classifyPair never resets this pointer, so setting it once serves every pair.
    classification.context.virtualComponents = &virtualComponents;
    // Both orders of each pair are tried, in names order, with patterns in table order; on return
    // classification holds the matching pair's context, which reducePartPairs fires on.
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = 0; j < names.size(); ++j) {
            if (j == i) continue;
            classifyPair(nodes, names[i], names[j], classification);
            for (const Rule& rule : pairPatterns()) {
                const int alternative = rules::matchingAlternative(rule, classification.context);
                if (alternative >= 0) return Found{PairMatch{names[i], names[j], rule.number}, &rule, alternative};
            }
        }
    }
    return std::nullopt;
}

}  // namespace

// Both parts use pairVocabulary, so their variable indices agree; the blocks are appended after
// the explicit rows before the numbering is checked.
std::vector<rules::Rule> loadPairPatterns(std::string_view explicitRows, std::string_view blockRows) {
    std::vector<Rule> table = rules::parseRuleTable(explicitRows, pairVocabulary());
    std::vector<Rule> blocks = rules::parseRuleTable(blockRows, pairVocabulary());
    table.insert(table.end(), std::make_move_iterator(blocks.begin()), std::make_move_iterator(blocks.end()));
    for (std::size_t k = 0; k < table.size(); ++k) checkRule(table[k], static_cast<int>(k) + 1);
    return table;
}

const std::vector<rules::Rule>& pairPatterns() {
    // A function-local static, parsed and checked on the first call; the start-up load above makes
    // that call.
    static const std::vector<Rule> table = loadPairPatterns(kPairPatternTable, pairBlockRowsText());
    return table;
}

// Runs the same sweep as the pass but fires nothing, so nodes are left unchanged.
std::optional<PairMatch> findPairMatch(const NodeList& nodes, const VirtualComponentList& virtualComponents) {
    PairClassification classification;
    auto found = sweep(nodes, virtualComponents, classification);
    if (!found) return std::nullopt;
    return found->match;
}

int reducePartPairs(NodeList& nodes, VirtualComponentList& virtualComponents, int& count) {
    (void)kPatternsCheckedAtStartUp;
    int result = 0;
    PairClassification classification;
    // After each firing the sweep starts again from the first pair, since the merge changes the
    // nodes; the result is 1 once any pattern has fired and 0 otherwise.
    while (const auto found = sweep(nodes, virtualComponents, classification)) {
        const Rule& rule = *found->rule;
        // kNew and kNewMarks give fireRule the first new-token variable and the marks in index
        // order; the tag comes from the alternative that matched.
        rules::fireRule(rule, classification.context, kNew, kNewMarks,
                        rules::tagFor(rule, found->alternative), nodes, virtualComponents, count);
        result = 1;
    }
    return result;
}

}  // namespace quendral
