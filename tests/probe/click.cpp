// quendral-probe click FILE X Y: solves a bench, double-clicks it once with
// the select tool at bench pixel (X, Y) and prints what "solve" prints.
#include <climits>
#include <ostream>

#include "app/state/bench_state.h"
#include "editing/double_click.h"
#include "solver/recompute.h"
#include "tests/probe/probe.h"
#include "tests/probe/solve_report.h"
#include "views/bench_events.h"

namespace quendral::probe {

namespace {

int runClick(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    long long x = 0, y = 0;
    if (args.size() != 3 || !readInteger(args[1], INT_MIN, INT_MAX, x) ||
        !readInteger(args[2], INT_MIN, INT_MAX, y)) {
        err << "usage: quendral-probe click FILE X Y\n";
        return kExitUsage;
    }
    if (!loadBenchOrReport(args[0], err)) return kExitBadInput;
    loadComponentPictures();
    // The bench as it stands on screen: solved once, the select tool chosen.
    recomputeCircuit();
    gCurrentTool.clear();
    gWireInProgress = 0;
    gSelectToolRadio.setChecked(true);
    onMainWindowDisplayCanvasDoubleClick(static_cast<int>(x), static_cast<int>(y), 0);
    printSolveReport(out);
    return kExitOk;
}

const ProbeCommandRegistrar clickCommand("click", "click FILE X Y", runClick);

}  // namespace

}  // namespace quendral::probe
