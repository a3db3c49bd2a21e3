// The bench renderer.
#pragma once

#include <cstdint>
#include <string>

#include "circuit_text/records.h"
#include "platform/canvas.h"

namespace quendral {

// Redraws the bench and composes it onto "显示画板"; with showReadings 1 it
// first adds the meters' messages to the hint text. Always ends by writing
// gStatusText into "提示编辑框".
void renderExperiment(int32_t showReadings = 0);

// Puts "提示：" in front of a non-empty status text that holds neither
// "提示：" nor "错误：".
void applyHintPrefix();

// Paints a meter face of the given kind at (x, y), 177 x 165, on "元件画板",
// with its needle at `position` (0 at rest). Other kinds paint nothing.
void drawMeter(const std::string& kind, int32_t position, int32_t x, int32_t y);

// Draws the multimeter's probes and their leads on `canvas`, over whatever
// lies below them.
void drawMultimeterProbes(Canvas& canvas);

// Lays the wires over the component pictures ("导线画板" onto "元件画板", AND)
// and shows the result ("元件画板" onto "显示画板", plain copy).
void composeBench();

}  // namespace quendral
