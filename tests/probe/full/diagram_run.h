// What "quendral-probe diagram" prints of the last run of "画出电路图", shared
// by the commands that draw benches.
#pragma once

#include <ostream>

namespace quendral::probe {

// The refusal, or every record, the final nodes, the free circuits and the
// canvas size, in the lines of "quendral-probe diagram FILE".
void printDiagramRun(std::ostream& out);
// The drawing calls of the headless canvas, one a line (--calls).
void printDrawingCalls(std::ostream& out);
// The nets read back from the drawing, one a line (--netlist); nothing for a refusal.
void printDrawingNets(std::ostream& out);

}  // namespace quendral::probe
