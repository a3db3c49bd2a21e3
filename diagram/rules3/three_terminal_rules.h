// The three-terminal rule pass: one three-terminal element (a rheostat used
// with all three posts, or a three-terminal composite) and the two-terminal
// parts wired around it become one two-terminal composite, by 57 rules tried
// in a fixed order. The rules are data (three_terminal_rule_table.cpp) in the
// row language of rule_language.h; this file gives the frame around them: the
// partner scan, the section heads and the firing steps.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "circuit_text/records.h"
#include "diagram/rules/rule_language.h"

namespace quendral {

// The rule rows as text (see rule_language.h). Token variables: m○ m◎ m●
// (the element's terminals), P○ P◎ P● (the partners wired alone to them),
// X Y (the two tokens of a section node), N∧ N∨ (the new component's
// tokens). Element variables: m, p○ p◎ p●, x y. Predicates: holds(t) (node j
// holds t) and R(A, t) (some node holds both oe(A) and t).
extern const char* const kThreeTerminalRuleTable;

// The vocabulary of the rule rows above.
const rules::Vocabulary& threeTerminalVocabulary();

// Parses and checks a table in that vocabulary: besides the row grammar, the
// rules are numbered 1, 2, 3, ... in order, groups are 0 (partner rules) to 6
// (sections) and never go back, a kind is one of the nineteen rule kinds, the
// description opens with m and a mark plus the kind and joins every further
// member with the kind alone, the tag is "左" or "右", and partner rules use no
// section token. Throws rules::RuleTableError naming the bad row.
std::vector<rules::Rule> loadThreeTerminalRules(const char* text);

// The parsed rules of kThreeTerminalRuleTable (checked once, at start-up).
const std::vector<rules::Rule>& threeTerminalRules();

// The item of a two-item list that is not `token`: items[0] unless it equals
// `token`, else items[1].
std::string otherOfPair(const std::string& token, const std::vector<std::string>& items);

// Where a rule would fire first: the element, the 0-based node and the rule.
struct ThreeTerminalMatch {
    std::string element;
    int node = 0;
    int rule = 0;
};
// The first match of the sweep (element, then node, then rule number), if any.
std::optional<ThreeTerminalMatch> findThreeTerminalMatch(const NodeList& nodes,
                                                         const VirtualComponentList& virtualComponents);

// The pass (declared with the diagram's passes in diagram/passes.h).
int reduceThreeTerminalRules(NodeList& nodes, VirtualComponentList& virtualComponents, int& count);

}  // namespace quendral
