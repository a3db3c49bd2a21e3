// The third classification of a pair of three-terminal elements: for 36
// pairs of tokens (a, b), the two-terminal token that shares a node of
// exactly three items with them. The pair pass fills the table once per turn
// of a pair, after the shared-node flags and the lone neighbours.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "circuit_text/records.h"

namespace quendral {

// The lone neighbours of a pair, in the order i◎, i○, i●, j◎, j○, j●.
using LoneNeighbourTexts = std::array<std::string, 6>;

// The 36 entries T(a, b), in groups of twelve for i○, i●, i◎ (X below):
// T(iX,j○) T(iX,j●) T(iX,j◎), T(iX,oe(nb(j○))) T(iX,oe(nb(j●))) T(iX,oe(nb(j◎))),
// T(j○,oe(nb(iX))) T(j●,oe(nb(iX))) T(j◎,oe(nb(iX))),
// T(oe(nb(iX)),oe(nb(j○))) T(oe(nb(iX)),oe(nb(j●))) T(oe(nb(iX)),oe(nb(j◎))).
inline constexpr int kThirdTokenCount = 36;
using ThirdTokenTexts = std::array<std::string, kThirdTokenCount>;

// The entry's name as the tables write it, e.g. "T(i○,oe(nb(j●)))".
std::string_view thirdTokenName(int index);
// The index of an entry written as its name (spaces after commas allowed),
// or -1 when the text names none of the 36.
int thirdTokenIndex(std::string_view name);

// Works out the 36 entries for the pair (i, j) in the current nodes.
ThirdTokenTexts computeThirdTokens(const NodeList& nodes, const std::string& i,
                                   const std::string& j, const LoneNeighbourTexts& neighbours);

}  // namespace quendral
