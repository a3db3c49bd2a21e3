// The virtual terminal resolver: which real terminal lies at a terminal of a
// composite made by the reduction passes.
#pragma once

#include <string>
#include <vector>

#include "circuit_text/records.h"

namespace quendral {

// For a token of a composite ("拟组件N" + mark), the token of a real element's
// terminal on the same node, descending through nested composites. Any other
// token comes back unchanged; a token that cannot be traced gives "".
std::string resolveVirtualTerminal(const std::string& token,
                                   const VirtualComponentList& virtualComponents);

// The kind symbols that the resolver tries, in order, for a token with this
// mark ("∧", "∨", "◎", "○" or "●"); empty for any other mark.
std::vector<std::string> resolverKindOrder(const std::string& mark);

// The token with its final "○" made "●" or its final "●" made "○"; "" for
// any other token.
std::string flipEndMark(const std::string& token);

}  // namespace quendral
