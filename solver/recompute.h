// The recompute entry: solves the bench after every change.
#pragma once

#include <string>
#include <vector>

#include "circuit_text/records.h"

namespace quendral {

// Re-solves the whole bench: results into the components, the motor
// animations and timer, the hint line; ends with a redraw.
void recomputeCircuit();

// The current drawn from the source by the element across it, and the
// voltage lost on the internal resistance. Returns false when the source and
// the element together have no resistance (the source is shorted), with
// both outputs 0.
bool sourceCurrent(double emf, double internalResistance, const std::string& elementName,
                   const VirtualComponentList& virtualComponents, double& drop,
                   double& totalCurrent);

// The result records of the last recompute (the source's record first, then
// the parts', then the ohmmeter's), as they were when it finished.
const std::vector<ResultRecord>& lastSourceResults();

}  // namespace quendral
