// The pair-pattern pass: two three-terminal elements (rheostats used with all
// three posts, or three-terminal composites) wired to each other, directly or
// through two-terminal parts wired alone between them, become one composite.
// For every ordered pair of three-terminal names the pass classifies how the
// pair is wired and tries the patterns in their numeric order; the first
// pattern whose guard holds fires, and the pass starts again from the first
// pair. The patterns are data in the shared rule language
// (diagram/rules/rule_language.h): the explicit rows of kPairPatternTable
// followed by the rows of pairBlockRowsText() (diagram/pairs/pair_blocks.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "circuit_text/records.h"
#include "diagram/pairs/third_tokens.h"
#include "diagram/rules/rule_language.h"

namespace quendral {

// The explicit pattern rows, one per pattern, in numeric order.
//
// Token variables: the terminals i○ i◎ i● j○ j◎ j● of the pair; nb(t), the
// two-terminal token wired alone to terminal t (the six lone neighbours);
// the 36 third tokens T(a,b) (third_tokens.h); N∧ N∨ (the new two-terminal
// component) and N○ N◎ N● (a new three-terminal one). Element variables: i,
// j. Flags: N(iX,jY) (iX and jY share a node), P(iX,jY) (a node of those two
// alone), and the 27 meet flags M(oe(nb(iX)),oe(nb(jY))), M(iX,oe(nb(jY))),
// M(oe(nb(iX)),jY). The head's third field is the number of blocks a row
// stands for (1 for an explicit row).
extern const char* const kPairPatternTable;

const rules::Vocabulary& pairVocabulary();

// Parses the explicit rows and the block rows as one list and checks it:
// numbered 1, 2, 3 ... without gaps, every kind a pair kind, members joined
// by the kind (a first member written as an element followed by its mark and
// the kind, a last one closed by its mark),
// the tags PairTags obeying the tag rule (the half of a first member written
// with ○ is 左, with ● 右; of a last member written with ● 左, with ○ 右; a ◎
// member's half is free), and each row renaming exactly one token to N∧ and one to N∨, or
// exactly one each to N○, N◎ and N●. Throws rules::RuleTableError naming the
// bad row.
std::vector<rules::Rule> loadPairPatterns(std::string_view explicitRows, std::string_view blockRows);

// The checked rows of kPairPatternTable and pairBlockRowsText().
const std::vector<rules::Rule>& pairPatterns();

// How one ordered pair (i, j) is wired in a node list: the values of the
// table's variables and flags, and the lone neighbours and third tokens they
// come from.
struct PairClassification {
    rules::RuleContext context;
    LoneNeighbourTexts neighbours;
    ThirdTokenTexts thirdTokens;
};
void classifyPair(const NodeList& nodes, const std::string& i, const std::string& j,
                  PairClassification& classification);

// Where the pass would fire first: the pair and the pattern.
struct PairMatch {
    std::string i;
    std::string j;
    int pattern = 0;
};
std::optional<PairMatch> findPairMatch(const NodeList& nodes,
                                       const VirtualComponentList& virtualComponents);

// The pass (declared with the diagram's passes in diagram/passes.h).
int reducePartPairs(NodeList& nodes, VirtualComponentList& virtualComponents, int& count);

}  // namespace quendral
