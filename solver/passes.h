// The node builder and the reduction passes. The recompute entry runs them in
// source-analysis mode, the meter analyses in their modes, and the diagram
// driver in layout mode on its own lists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "circuit_text/records.h"

namespace quendral {

enum ReductionMode : int {
    kModeSource = 1,     // "电源1" is never merged
    kModeOhmmeter = 2,   // the multimeter's probes act as the source
    kModeAmmeter = 3,    // only ammeter-like parts are merged
    kModeLayout = 4,     // diagram layout: sizes instead of resistances
};

// Builds electrical nodes from the wires' end tokens, starting from the
// groups already in `nodes`.
void buildNodes(const std::vector<WireRecord>& wires, NodeList& nodes);

// Takes shorted parts out of their nodes; sets `changed` when it removed one.
// Returns 1 when the mode's guarded part (the source or the probes) is shorted.
int findShortedParts(NodeList& nodes, int mode, int multimeterIsAmmeter, int& changed);

int reduceSeries(NodeList& nodes, int mode, int multimeterIsAmmeter,
                 VirtualComponentList& virtualComponents, int& count);
int reduceParallel(NodeList& nodes, int mode, int multimeterIsAmmeter,
                   VirtualComponentList& virtualComponents, int& count);
int reduceBridge(NodeList& nodes, int mode, int multimeterIsAmmeter,
                 VirtualComponentList& virtualComponents, int& count);
// `freeCircuits` is written in layout mode, where the caller must pass it.
int pruneDanglingParts(NodeList& nodes, int mode, int multimeterIsAmmeter,
                       VirtualComponentList& virtualComponents, int& count,
                       std::vector<FreeCircuitEntry>* freeCircuits = nullptr);

// Whether a token (or name) takes part in the ammeter analysis: an ideal
// ammeter or galvanometer, a composite, or the multimeter on a current range
// (`multimeterIsAmmeter` 1). Tests the token's leading characters.
bool isAmmeterLike(std::string_view token, int multimeterIsAmmeter);

// Whether a resistance is too small to count (not above the tolerance, or not
// a number): such a part conducts like a plain connection.
bool isConnectionResistance(double resistance);

// Every distinct owner name of the node list's tokens, in order of first appearance.
void listPartNames(const NodeList& nodes, std::vector<std::string>& partNames);

// Resistance of a series, parallel or bridge description; -1.0 for another kind.
// A member without resistance shorts a parallel group (the group gives 0.0).
double equivalentResistance(const VirtualComponentList& virtualComponents,
                            const std::string& description);

struct BridgeVoltages {
    double u1 = 0.0, u2 = 0.0, u3 = 0.0, u4 = 0.0, u5 = 0.0;
};
// Equivalent resistance of the five-resistor bridge; with a voltage `u`
// across it, the voltage over each of the five members. Members without
// resistance join their nodes, so the results are always finite (0.0 when
// the bridge is a plain connection).
double solveBridge(double r1, double r2, double r3, double r4, double r5, double u = 0.0,
                   BridgeVoltages* voltages = nullptr);

}  // namespace quendral
