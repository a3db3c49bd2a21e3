// quendral-probe click FILE X Y: solves a bench, double-clicks it once with
// the select tool at bench pixel (X, Y) and prints what "solve" prints.
#include <charconv>
#include <ostream>

#include "app/state/bench_state.h"
#include "editing/double_click.h"
#include "solver/recompute.h"
#include "tests/probe/probe.h"
#include "tests/probe/solve_report.h"
#include "views/bench_events.h"

namespace quendral::probe {

namespace {

bool readInt(const std::string& text, int& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

int runClick(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    int x = 0, y = 0;
    if (args.size() != 3 || !readInt(args[1], x) || !readInt(args[2], y)) {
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
    onMainWindowDisplayCanvasDoubleClick(x, y, 0);
    printSolveReport(out);
    return kExitOk;
}

const ProbeCommandRegistrar clickCommand("click", "click FILE X Y", runClick);

}  // namespace

}  // namespace quendral::probe
