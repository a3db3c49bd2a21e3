// "quendral-probe pass series|parallel|bridge|prune": the solver's passes in
// layout mode. The prune pass lists the parts it takes out after the nodes,
// one "free <token> <width> <height>" line each.
#include <ostream>

#include "solver/passes.h"
#include "tests/probe/probe.h"
#include "tests/support/testkit.h"

namespace quendral::probe {

namespace {

const PassRegistrar seriesPass("series", [](NodeList& nodes, VirtualComponentList& list,
                                            int& count, std::ostream&) {
    return reduceSeries(nodes, kModeLayout, 0, list, count);
});

const PassRegistrar parallelPass("parallel", [](NodeList& nodes, VirtualComponentList& list,
                                                int& count, std::ostream&) {
    return reduceParallel(nodes, kModeLayout, 0, list, count);
});

const PassRegistrar bridgePass("bridge", [](NodeList& nodes, VirtualComponentList& list,
                                            int& count, std::ostream&) {
    return reduceBridge(nodes, kModeLayout, 0, list, count);
});

const PassRegistrar prunePass("prune", [](NodeList& nodes, VirtualComponentList& list, int& count,
                                          std::ostream& extra) {
    std::vector<FreeCircuitEntry> freeCircuits;
    const int result = pruneDanglingParts(nodes, kModeLayout, 0, list, count, &freeCircuits);
    for (const FreeCircuitEntry& entry : freeCircuits) {
        extra << "free " << entry.token << ' ' << testkit::number(entry.width) << ' '
              << testkit::number(entry.height) << '\n';
    }
    return result;
});

}  // namespace

}  // namespace quendral::probe
