// Lets the window system handle pending events (the motor animation does
// this before each step). The windowing layer installs the handler.
#pragma once

#include <functional>

namespace quendral {

void processPendingEvents();
void setPendingEventsHandler(std::function<void()> handler);

}  // namespace quendral
