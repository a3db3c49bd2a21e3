// Small functions that the diagram's passes, the rule and pair passes and
// the drawer share: which elements of a node list have three terminals, the
// third item of a three-item node, which tokens may be absorbed, the largest of up to five sizes, and how
// one terminal of an element is wired.
#pragma once

#include <string>
#include <vector>

#include "circuit_text/records.h"

namespace quendral {

// Appends the owner of every token that carries "○", "●" or "◎" to `names`,
// each name once (names already in the list are not added again), in the
// order of the first token of each element in the node list.
void collectThreeTerminalNames(const NodeList& nodes, std::vector<std::string>& names);

// The last item that is neither `a` nor `b` nor empty, when items equal to
// `a` and to `b` are both present; otherwise "". For the three tokens of a
// three-token node and two of them, the third.
std::string thirdOfTriple(const std::string& a, const std::string& b,
                          const std::vector<std::string>& items);

// The largest of the values, compared exactly, ties keeping the earlier one.
// Values not given count as 0.0.
float maxOfFive(float a, float b, float c = 0.0f, float d = 0.0f, float e = 0.0f);

// A two-terminal token that a pass may absorb into a composite: not of the
// virtual source 拟电源1 and holding none of "◎", "○", "●".
bool absorbableToken(const std::string& token);

// How the element of `token` hangs:
//   3  the token belongs to a three-terminal element ("○", "◎" or "●");
//   1  the element's other terminal is free: alone in its node, or in no node;
//   2  the other terminal shares a node with something else.
// The first node that holds the other terminal decides.
int classifyTerminal(const NodeList& nodes, const std::string& token);

}  // namespace quendral
