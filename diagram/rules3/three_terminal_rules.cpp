/*
 * Finds and applies the three-terminal rewrite rules of the table, trying them in the table's
 * order. A Sweep keeps one RuleContext. startElement fills in the element m, its terminals and its
 * partners. firstRuleAt then tries the rules at one node, working out a section's head (X and Y)
 * each time the rule group changes. sweep goes through every element name and then every node, and
 * returns the first rule that holds. reduceThreeTerminalRules repeats fresh sweeps and fires each
 * rule found until none holds.
 */
#include "diagram/rules3/three_terminal_rules.h"

#include <algorithm>

#include "circuit_text/circuit_text.h"
#include "diagram/diagram_functions.h"
#include "diagram/kinds.h"
#include "diagram/passes.h"

namespace quendral {

namespace {

using rules::Rule;
using rules::RuleContext;

// Indices of the variables in threeTerminalVocabulary().
enum Token { kEndO, kSlider, kEndB, kPartnerO, kPartnerS, kPartnerB, kX, kY, kNewA, kNewB };
// The order matches the element names of threeTerminalVocabulary(). kPartnerOwnerO + t picks p○,
// p◎ or p● for the same t used with kMarks.
enum Element { kM, kPartnerOwnerO, kPartnerOwnerS, kPartnerOwnerB, kOwnerX, kOwnerY };
// These indices match the vocabulary's predicate order "holds", "R", and the RuleContext predicate
// callback receives them.
enum Predicate { kHolds, kReach };

// Index t follows kEndO, kSlider, kEndB, so kEndO + t and kPartnerO + t select the terminal and
// partner for mark t.
constexpr std::string_view kMarks[3] = {"○", "◎", "●"};

// The values of the rule variables for one element and one node.
class Sweep {
public:
    // The vectors are sized from the vocabulary so every enum index is valid. The predicate lambda
    // captures this, so the context works only while this Sweep exists and is not copied.
    Sweep(const NodeList& nodes, const VirtualComponentList& virtualComponents)
        : nodes_(nodes) {
        context_.tokens.assign(threeTerminalVocabulary().tokens.size(), std::string());
        context_.elements.assign(threeTerminalVocabulary().elements.size(), std::string());
        context_.virtualComponents = &virtualComponents;
        context_.predicate = [this](int predicate, const std::vector<std::string>& arguments) {
            // holds looks only at the node last chosen by firstRuleAt. R looks at the whole node
            // list.
            if (predicate == kHolds) return nodeHoldsToken(nodes_[node_], arguments[0]);
            // R(A, t): some node holds both oe(A) and t.
            return someNodeHoldsBoth(nodes_, oppositeTerminal(arguments[0]), arguments[1]);
        };
    }

    // Sets m, its terminals and its partners (the partner scan).
    void startElement(const std::string& m) {
        context_.elements[kM] = m;
        // For m = "Q1" this gives "Q1○", "Q1◎" and "Q1●" in kEndO, kSlider and kEndB.
        for (int t = 0; t < 3; ++t) context_.tokens[kEndO + t] = m + std::string(kMarks[t]);
        std::string partner[3];
        // The slider first, then the two ends, as the scan has always gone.
        constexpr int kScanOrder[3] = {1, 0, 2};
        // Only a node with exactly two items that holds a terminal of m counts, and its other item
        // must be absorbable. A later node overwrites an earlier partner. A terminal without a
        // partner keeps an empty text, so guards like P○ ≠ "" fail.
        for (const std::string& node : nodes_) {
            for (int t : kScanOrder) {
                const std::string token = m + std::string(kMarks[t]);
                if (!nodeHoldsToken(node, token)) continue;
                const auto items = splitItems(node);
                if (items.size() != 2) continue;
                std::string other = otherOfPair(token, items);
                if (absorbableToken(other)) partner[t] = std::move(other);
            }
        }
        for (int t = 0; t < 3; ++t) {
            context_.tokens[kPartnerO + t] = partner[t];
            context_.elements[kPartnerOwnerO + t] = terminalOwner(partner[t]);
        }
    }

    // The first rule that holds at node j, or null.
    const Rule* firstRuleAt(std::size_t j) {
        // Section 0 (the partner rules) has no head, so it starts as passed with X and Y cleared.
        node_ = j;
        int section = 0;
        bool headPassed = true;
        setSectionTokens("", "");
        for (const Rule& rule : threeTerminalRules()) {
            // The head is worked out once per change of group. Rules of a section whose head fails
            // are skipped without checking their guards.
            if (rule.group != section) {
                section = rule.group;
                headPassed = sectionHead(section);
            }
            // Table order is priority: the earliest rule that holds wins.
            if (headPassed && rules::guardHolds(rule, context_)) return &rule;
        }
        return nullptr;
    }

    RuleContext& context() { return context_; }

private:
    void setSectionTokens(std::string x, std::string y) {
        context_.elements[kOwnerX] = terminalOwner(x);
        context_.elements[kOwnerY] = terminalOwner(y);
        context_.tokens[kX] = std::move(x);
        context_.tokens[kY] = std::move(y);
    }

    // The head of a section at the current node: the node holds the section
    // token and two more items, both absorbable, which become X and Y.
    bool sectionHead(int section) {
        // Clearing first means a section whose head fails leaves X, Y, x and y empty.
        setSectionTokens("", "");
        // Sections 1, 3, 5 sit on the slider, the ○ end and the ● end; 2, 4, 6
        // on the far terminal of the partner wired alone there.
        static constexpr int kTerminalOfSection[7] = {0, kSlider, kSlider, kEndO, kEndO, kEndB, kEndB};
        std::string sectionToken;
        if (section % 2 == 1) {
            sectionToken = context_.tokens[static_cast<std::size_t>(kTerminalOfSection[section])];
        } else {
            const std::string& partner =
                context_.tokens[static_cast<std::size_t>(kTerminalOfSection[section] + kPartnerO)];
            // Without a partner on that terminal, an even section cannot have a head.
            if (partner.empty()) return false;
            sectionToken = oppositeTerminal(partner);
        }
        const std::string& node = nodes_[node_];
        if (!nodeHoldsToken(node, sectionToken)) return false;
        auto items = splitItems(node);
        // After the head token is removed, the remaining two items, in node order, become X and Y.
        if (items.size() != 3) return false;
        const auto own = std::find(items.begin(), items.end(), sectionToken);
        if (own != items.end()) items.erase(own);
        const std::string& x = items[0];
        const std::string& y = items[1];
        // Both must be non-empty and absorbable, or the section is skipped at this node.
        if (x.empty() || y.empty() || !absorbableToken(x) || !absorbableToken(y)) return false;
        setSectionTokens(x, y);
        return true;
    }

    const NodeList& nodes_;
    std::size_t node_ = 0;
    RuleContext context_;
};

// rule points into the static table from threeTerminalRules(), which lives as long as the program.
struct Found {
    ThreeTerminalMatch match;
    const Rule* rule = nullptr;
};

// The element names form the outer loop, so any match for an earlier name beats every match for a
// later name, whatever its rule number.
std::optional<Found> sweep(Sweep& state, const NodeList& nodes) {
    std::vector<std::string> names;
    collectThreeTerminalNames(nodes, names);
    for (const std::string& m : names) {
        state.startElement(m);
        for (std::size_t j = 0; j < nodes.size(); ++j) {
            if (const Rule* rule = state.firstRuleAt(j))
                return Found{ThreeTerminalMatch{m, static_cast<int>(j), rule->number}, rule};
        }
    }
    return std::nullopt;
}

void check(bool condition, const Rule& rule, const std::string& message) {
    if (!condition)
        throw rules::RuleTableError("rule " + std::to_string(rule.number) + ": " + message);
}

// Rule numbers must run 1, 2, 3 and so on in table order. Sections must be 0 to 6 and never
// decrease, which firstRuleAt relies on to compute each head once. The kind must lie in the range
// of kDiagramKinds between kFirstRuleKind and kFirstPairKind.
void checkRule(const Rule& rule, int expectedNumber, int previousGroup) {
    check(rule.number == expectedNumber, rule, "expected rule " + std::to_string(expectedNumber));
    check(rule.group >= 0 && rule.group <= 6, rule, "the section is 0 to 6");
    check(rule.group >= previousGroup, rule, "sections come in order");
    const auto first = kDiagramKinds.begin() + kFirstRuleKind;
    const auto last = kDiagramKinds.begin() + kFirstPairKind;
    check(std::find(first, last, rule.kind) != last, rule, "unknown kind \"" + rule.kind + "\"");
    check(rule.tag == "左" || rule.tag == "右", rule, "the tag is 左 or 右");

    // m, then mark + kind, then members joined by the kind alone.
    using Piece = rules::DescriptionPiece;
    const auto& pieces = rule.description;
    // Row 7 shows the shape: m + "◎β" + oe(P○) + "β" + P● gives five pieces. That is m, then mark
    // plus kind, then tokens that alternate with the kind literal.
    check(pieces.size() >= 3 && pieces.size() % 2 == 1, rule, "a description is m, mark + kind and members");
    check(pieces[0].kind == Piece::Kind::Element && pieces[0].element == kM, rule,
          "a description opens with m");
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        if (i % 2 == 0) {
            check(pieces[i].kind == Piece::Kind::Token, rule, "members are tokens");
            continue;
        }
        check(pieces[i].kind == Piece::Kind::Literal, rule, "members are joined by literals");
        if (i == 1) {
            const std::string& literal = pieces[i].literal;
            const bool markFirst = std::any_of(std::begin(kMarks), std::end(kMarks), [&](auto mark) {
                return literal == std::string(mark) + rule.kind;
            });
            check(markFirst, rule, "the first literal is a mark and the kind");
        } else {
            check(pieces[i].literal == rule.kind, rule, "members are joined by the kind");
        }
    }

    // Section 0 runs with X and Y cleared, so a partner rule using them or x and y could never
    // mean anything.
    if (rule.group == 0) {
        check(!rule.usesToken[kX] && !rule.usesToken[kY] && !rule.usesElement[kOwnerX] &&
                  !rule.usesElement[kOwnerY],
              rule, "a partner rule has no section tokens");
    }
    // Every rule removes all three terminals of m.
    for (int t = kEndO; t <= kEndB; ++t) {
        bool replaced = false;
        for (const auto& group : rule.rewrites)
            for (const auto& pair : group)
                replaced |= pair.from.kind == rules::TokenExpr::Kind::Variable && pair.from.variable == t;
        check(replaced, rule, "every terminal of m is rewritten");
    }
}

// Loads the table when the program starts, so that a bad row stops it at once.
const bool kRulesCheckedAtStartUp =
    rules::loadAtStartUp("three-terminal rule table", [] { threeTerminalRules(); });

}  // namespace

// The order of each list defines the Token, Element and Predicate enum values above, so reordering
// a list breaks those indices. The arities are 1 for holds and 2 for R.
const rules::Vocabulary& threeTerminalVocabulary() {
    static const rules::Vocabulary vocabulary{
        {"m○", "m◎", "m●", "P○", "P◎", "P●", "X", "Y", "N∧", "N∨"},
        {"m", "p○", "p◎", "p●", "x", "y"},
        {"holds", "R"},
        {1, 2},
        {},
    };
    return vocabulary;
}

std::vector<rules::Rule> loadThreeTerminalRules(const char* text) {
    std::vector<Rule> table = rules::parseRuleTable(text, threeTerminalVocabulary());
    // Starting at 0 lets the first row be in any section, as long as later rows do not go back.
    int previousGroup = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        checkRule(table[i], static_cast<int>(i) + 1, previousGroup);
        previousGroup = table[i].group;
    }
    return table;
}

const std::vector<rules::Rule>& threeTerminalRules() {
    // The table is parsed and checked once, on first use. A RuleTableError thrown here reaches
    // whoever made that first call.
    static const std::vector<Rule> table = loadThreeTerminalRules(kThreeTerminalRuleTable);
    return table;
}

// Returns the item that differs from token. If items[0] equals token, it returns items[1] without
// comparing. items must hold at least two entries.
std::string otherOfPair(const std::string& token, const std::vector<std::string>& items) {
    return items[0] != token ? items[0] : items[1];
}

// Runs the same search as the reduction but leaves nodes unchanged, reporting the element, node
// index and rule number.
std::optional<ThreeTerminalMatch> findThreeTerminalMatch(
    const NodeList& nodes, const VirtualComponentList& virtualComponents) {
    Sweep state(nodes, virtualComponents);
    auto found = sweep(state, nodes);
    if (!found) return std::nullopt;
    return found->match;
}

// Each round builds a new Sweep because fireRule changes nodes, and the old partners and context
// would be stale. The result is 1 if any rule fired and 0 otherwise. count is passed through to
// fireRule.
int reduceThreeTerminalRules(NodeList& nodes, VirtualComponentList& virtualComponents, int& count) {
    (void)kRulesCheckedAtStartUp;
    static constexpr std::string_view kNewMarks[] = {"∧", "∨"};
    // fireRule receives kNewA and the two marks, which assumes N∧ and N∨ are next to each other in
    // the vocabulary.
    static_assert(kNewB == kNewA + 1);
    int result = 0;
    while (true) {
        Sweep state(nodes, virtualComponents);
        const auto found = sweep(state, nodes);
        if (!found) return result;
        rules::fireRule(*found->rule, state.context(), kNewA, kNewMarks, found->rule->tag, nodes,
                        virtualComponents, count);
        result = 1;
    }
}

}  // namespace quendral
