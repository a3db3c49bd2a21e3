// The pair families: pattern blocks of the pair pass that come in mirror
// images. A family is written as one row, its first block, in the rule
// language's row form
//
//   NUMBER KIND COPIES ; GUARD ; DESCRIPTION ; WIDTH ; HEIGHT ; TAG ; REWRITES
//
// where COPIES is the family's number of blocks, 4 or 2. The blocks that follow
// the first are its mirror images: block +1 exchanges j○ and j●, block +2
// exchanges i○ and i●, block +3 both (families of two blocks have only the
// first exchange). The exchange runs over every cell, inside table names too;
// ◎ and the new tokens N∧ N∨ N○ N◎ N● are never exchanged. The tag of every
// block follows from its description: a first member i○ gives "左", i● "右";
// a last member j● gives "左", j○ "右"; the halves are joined by "+".
#pragma once

#include <string>
#include <string_view>

namespace quendral {

// The family rows of blocks 258 to 561.
extern const char* const kPairFamilyTable;

// Expands family rows into one row per block, in the same form and order
// (each block keeps its family's COPIES). Throws rules::RuleTableError when
// the blocks are not numbered from 258 to 561 without gaps, a family does not
// have 2 or 4 blocks, a row's description does not start with an end of i and
// stop with an end of j, its tag is not the one those ends give, or a token
// other than i's becomes N○, N◎ or N●. The pair pass's loader checks the rest
// of every block (names, renames, tags) when it parses the rows.
std::string expandPairFamilies(std::string_view familyRows);

}  // namespace quendral
