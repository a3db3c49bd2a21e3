// Preparing the diagram's node list before the reduction passes run: the
// rheostat posts get their diagram marks, only what is joined to the power
// source stays, and every rheostat is classified by how its posts are wired.
#pragma once

#include <vector>

#include "circuit_text/records.h"

namespace quendral {

// Rheostat posts "左∧", "左∨", "右∨" become "○", "◎", "●" in every node, so
// that the owner of a rheostat token is the rheostat's own name.
void abbreviateRheostatTerminals(NodeList& nodes);

// Keeps the nodes joined to "电源1" through wires and elements, in the order
// in which they were reached; empty when the source is not wired.
void keepSourceConnectedNodes(NodeList& nodes);

// Classifies every rheostat of the bench that the nodes mention (in bench
// order), appends its connection record and rewrites a rheostat that is not
// wired by three separate posts into a two- or one-terminal element.
void classifyRheostats(NodeList& nodes, std::vector<RheostatConnection>& connections);

}  // namespace quendral
