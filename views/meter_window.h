// MeterWindow: one meter's face, enlarged, with its needle.
#pragma once

#include <cstdint>

#include "platform/window.h"

namespace quendral {

inline constexpr int kMeterWindowScale = 2;

// Shows the meter at a 1-based index of gComponents in MeterWindow, opening
// the window or turning an open one to this meter.
void openMeterWindow(int32_t index);
// Destroys MeterWindow when it is open; its destroy handler unloads the dial
// and clears gMeterWindowOpen and gMeterWindowName.
void destroyMeterWindow();
// Redraws the open window's face and needle from its meter's record.
void refreshMeterWindow();
// The open MeterWindow, or null.
WindowHandle meterWindow();

}  // namespace quendral
