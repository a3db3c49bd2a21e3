#include "views/bench_events.h"

#include "app/state/bench_state.h"
#include "platform/events.h"
#include "views/meter_window.h"
#include "views/pictures.h"
#include "views/render.h"

namespace quendral {

namespace {

// Set while a tick runs: the pending events that a tick lets through may
// bring the timer round again, and that tick must not start a second one.
bool gInMotorTick = false;

struct TickGuard {
    TickGuard() { gInMotorTick = true; }
    ~TickGuard() { gInMotorTick = false; }
    TickGuard(const TickGuard&) = delete;
    TickGuard& operator=(const TickGuard&) = delete;
};

int16_t nextFrame(int16_t frame, int32_t forward) {
    const int current = ((frame - 1) % 4 + 4) % 4;  // 0..3
    const int next = forward != 0 ? (current + 1) % 4 : (current + 3) % 4;
    return static_cast<int16_t>(next + 1);
}

}  // namespace

void onMainWindowMotorTimerTick() {
    if (gRecomputeBusy == 1 || gInMotorTick) return;
    TickGuard guard;
    processPendingEvents();
    bool stepped = false;
    for (std::size_t i = 0; i < gMotorAnimations.size(); ++i) {
        MotorAnimation& motor = gMotorAnimations[i];
        if (motor.period <= 0) continue;
        motor.tick = static_cast<int16_t>(motor.tick + 1);
        if (motor.tick != motor.period) continue;
        motor.tick = 0;
        motor.frame = nextFrame(motor.frame, motor.forward);
        gComponentCanvas->picture(componentPicture(kPictureMotorFrame1 + motor.frame - 1), motor.x,
                                  motor.y, kMotorSize.width, kMotorSize.height);
        stepped = true;
    }
    // A new frame covers whatever lay on the motor; the probes stay on top.
    if (stepped) drawMultimeterProbes(*gComponentCanvas);
    composeBench();
}

void onMainWindowDisplayCanvasRightRelease(int px, int py) {
    if (!gCurrentTool.empty() || gWireInProgress != 0) return;
    for (std::size_t i = 0; i < gComponents.size(); ++i) {
        const ComponentRecord& c = gComponents[i];
        if (c.kind != "单流计" && c.kind != "双流表" && c.kind != "双压表") continue;
        const int64_t left = c.x, top = c.y;
        if (px >= left && px <= left + kMeterFaceSize.width && py >= top &&
            py <= top + kMeterFaceSize.height) {
            openMeterWindow(static_cast<int32_t>(i + 1));
            return;
        }
    }
}

}  // namespace quendral
