// Double click on the bench with the select tool.
#pragma once

namespace quendral {

// Double click on "显示画板" at bench pixel (px, py); the third value is unused.
void onMainWindowDisplayCanvasDoubleClick(int px, int py, int unused = 0);

}  // namespace quendral
