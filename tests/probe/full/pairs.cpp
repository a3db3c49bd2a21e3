// quendral-probe pass pairs: the pair-pattern pass on a node list.
#include "diagram/passes.h"
#include "tests/probe/probe.h"

namespace quendral::probe {
namespace {

const PassRegistrar kPairs("pairs", [](NodeList& nodes, VirtualComponentList& virtualComponents,
                                       int& count, std::ostream&) {
    return reducePartPairs(nodes, virtualComponents, count);
});

}  // namespace
}  // namespace quendral::probe
