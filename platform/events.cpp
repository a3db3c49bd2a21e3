/*
 * Keeps one installed callback and runs it on each processPendingEvents call; with none installed
 * the call does nothing.
 */
#include "platform/events.h"

namespace quendral {

namespace {
std::function<void()>& handler() {
    static std::function<void()> installed;
    return installed;
}
}  // namespace

void processPendingEvents() {
    if (handler()) handler()();
}

void setPendingEventsHandler(std::function<void()> newHandler) { handler() = std::move(newHandler); }

}  // namespace quendral
