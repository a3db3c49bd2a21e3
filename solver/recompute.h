// The recompute entry: solves the bench after every change.
#pragma once

#include <vector>

#include "circuit_text/records.h"

namespace quendral {

void recomputeCircuit();

}  // namespace quendral
