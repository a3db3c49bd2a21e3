#include "diagram/pairs/pair_blocks.h"

namespace quendral {

std::string pairBlockRowsText() { return ""; }

}  // namespace quendral
