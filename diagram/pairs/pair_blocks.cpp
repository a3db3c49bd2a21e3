/*
 * Builds the block rows by expanding the family table.
 */
#include "diagram/pairs/pair_blocks.h"

#include "diagram/pairs/pair_families.h"

namespace quendral {

std::string pairBlockRowsText() { return expandPairFamilies(kPairFamilyTable); }

}  // namespace quendral
