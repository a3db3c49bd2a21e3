// Stand-ins until the solver's passes land: nothing is reduced.
#include "solver/passes.h"

namespace quendral {

// Each body ignores its arguments: no nodes are built and nothing is merged or pruned. Every int
// pass returns 0, which findShortedParts and pruneDanglingParts use for no short and no change.
void buildNodes(const std::vector<WireRecord>&, NodeList&) {}
int findShortedParts(NodeList&, int, int, int&) { return 0; }
int reduceSeries(NodeList&, int, int, VirtualComponentList&, int&) { return 0; }
int reduceParallel(NodeList&, int, int, VirtualComponentList&, int&) { return 0; }
int reduceBridge(NodeList&, int, int, VirtualComponentList&, int&) { return 0; }
int pruneDanglingParts(NodeList&, int, int, VirtualComponentList&, int&,
                       std::vector<FreeCircuitEntry>*) {
    return 0;
}
void listPartNames(const NodeList&, std::vector<std::string>&) {}
// By passes.h, -1.0 is the value for a description of another kind. solveBridge's 0.0 is that of a
// plain connection.
double equivalentResistance(const VirtualComponentList&, const std::string&) { return -1.0; }
double solveBridge(double, double, double, double, double, double, BridgeVoltages*) { return 0.0; }

}  // namespace quendral
