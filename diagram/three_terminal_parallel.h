// Three-terminal elements joined slider to slider and end to end.
#pragma once

#include <string>

namespace quendral {

// The text with every "○" and "●" exchanged, so that a turned member list
// names the other end of each member.
std::string swapEndMarks(const std::string& text);

}  // namespace quendral
