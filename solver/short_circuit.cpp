// The short-circuit pass: a two-terminal part whose two terminals lie in one
// node carries nothing and leaves the node. A short across the part that
// feeds the analysis (the source, or the probes in the ohmmeter analysis) is
// reported instead, and the caller ends its analysis.
#include "circuit_text/circuit_text.h"
#include "solver/pass_support.h"
#include "solver/passes.h"

namespace quendral {

int findShortedParts(NodeList& nodes, int mode, int multimeterIsAmmeter, int& changed) {
    for (std::string& node : nodes) {
        // The tokens are taken once; later pairs are removed from the rewritten text.
        const std::vector<std::string> tokens = splitItems(node);
        if (tokens.size() < 2) continue;
        for (std::size_t a = 0; a < tokens.size(); ++a) {
            for (std::size_t b = a + 1; b < tokens.size(); ++b) {
                const std::string& first = tokens[a];
                const std::string& second = tokens[b];
                if (first.empty() || second.empty() || oppositeTerminal(first) != second) continue;
                bool remove = false;
                switch (mode) {
                    case kModeSource:
                        if (first == "电源1∧" || first == "电源1∨") return 1;
                        remove = true;
                        break;
                    case kModeOhmmeter:
                        if (first == "多用表1∧" || first == "多用表1∨") return 1;
                        remove = true;
                        break;
                    case kModeAmmeter:
                        remove = isAmmeterLike(first, multimeterIsAmmeter);
                        break;
                    default:
                        break;
                }
                if (remove) {
                    node = replaceListItems(node, first, "", second, "");
                    changed = 1;
                }
            }
        }
    }
    return 0;
}

}  // namespace quendral
