// quendral-probe pass rules3: the three-terminal rule pass on a node list.
#include "diagram/passes.h"
#include "tests/probe/probe.h"

namespace quendral::probe {
namespace {

const PassRegistrar kRules3("rules3", [](NodeList& nodes, VirtualComponentList& virtualComponents,
                                         int& count, std::ostream&) {
    return reduceThreeTerminalRules(nodes, virtualComponents, count);
});

}  // namespace
}  // namespace quendral::probe
