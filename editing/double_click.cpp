#include "editing/double_click.h"

namespace quendral {

void onMainWindowDisplayCanvasDoubleClick(int, int, int) {}

}  // namespace quendral
