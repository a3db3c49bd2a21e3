// Passes for "quendral-probe pass NAME": the three-terminal parallel pass,
// the hanging passes and the across pass.
#include "diagram/passes.h"
#include "tests/probe/probe.h"

namespace quendral::probe {

namespace {

using PassFunction = int (*)(NodeList&, VirtualComponentList&, int&);

PassRunner runnerFor(PassFunction pass) {
    return [pass](NodeList& nodes, VirtualComponentList& virtualComponents, int& count,
                  std::ostream&) { return pass(nodes, virtualComponents, count); };
}

const PassRegistrar parallel3("parallel3", runnerFor(reduceParallelThreeTerminals));
const PassRegistrar hanging("hanging", runnerFor(reduceHangingOnThreeTerminal));
const PassRegistrar grow("grow", runnerFor(growHangingComponents));
const PassRegistrar across("across", runnerFor(reduceAcrossThreeTerminal));

}  // namespace

}  // namespace quendral::probe
