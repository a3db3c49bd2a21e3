// The bench renderer.
#pragma once

#include <cstdint>

namespace quendral {

// Redraws the bench and composes it onto "显示画板"; with showReadings 1 it
// first adds the meters' messages to the hint text. Always ends by writing
// gStatusText into "提示编辑框".
void renderExperiment(int32_t showReadings = 0);

// Puts "提示：" in front of a non-empty status text that holds neither
// "提示：" nor "错误：".
void applyHintPrefix();

}  // namespace quendral
