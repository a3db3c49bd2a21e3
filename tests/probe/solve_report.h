// The report that `quendral-probe solve` prints after one recompute.
#pragma once

#include <iosfwd>

namespace quendral::probe {

// Prints the hint line, the timer, every component's results, the motors,
// the last solve's result records and the wire counts.
void printSolveReport(std::ostream& out);

}  // namespace quendral::probe
