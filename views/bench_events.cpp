#include "views/bench_events.h"

namespace quendral {

void loadComponentPictures() {}
void onMainWindowMotorTimerTick() {}
void onMainWindowDisplayCanvasRightRelease(int, int) {}

}  // namespace quendral
