// What the main window hands to the views: first activation, the motor
// timer and the display canvas's right-button release.
#pragma once

namespace quendral {

// Loads the component pictures into gComponentPictures.
void loadComponentPictures();
// The motor animation timer's tick.
void onMainWindowMotorTimerTick();
// Right-button release on "显示画板" at bench pixel (px, py).
void onMainWindowDisplayCanvasRightRelease(int px, int py);

}  // namespace quendral
