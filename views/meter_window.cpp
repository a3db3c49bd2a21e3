#include "views/meter_window.h"

#include <algorithm>

#include "app/state/bench_state.h"
#include "views/meter_face.h"
#include "views/meter_readings.h"
#include "views/pictures.h"

namespace quendral {

namespace {

constexpr const char* kWindowName = "MeterWindow";
constexpr const char* kDialCanvas = "表盘画板";

struct MeterWindowState {
    WindowHandle window;
    PictureHandle dial;
    int dialSlot = 0;
    // The full name of the meter shown: an ideal and a plain meter of one
    // number share the window's name (理想电流表1 and 电流表1 are both "电流表1").
    std::string meterName;
};

MeterWindowState& state() {
    static MeterWindowState current;
    return current;
}

// The meter the window was opened on; when it has been renamed since, the
// first meter of the window's name.
const ComponentRecord* shownMeter() {
    const ComponentRecord* sameLabel = nullptr;
    for (const ComponentRecord& component : gComponents) {
        if (!isMeterFaceKind(component.kind) || meterLabel(component.name) != gMeterWindowName) {
            continue;
        }
        if (component.name == state().meterName) return &component;
        if (sameLabel == nullptr) sameLabel = &component;
    }
    return sameLabel;
}

void onMeterWindowDestroy() {
    state().dial.reset();
    state().dialSlot = 0;
    state().window.reset();
    state().meterName.clear();
    gMeterWindowOpen = 0;
    gMeterWindowName.clear();
}

}  // namespace

WindowHandle meterWindow() {
    const WindowHandle& window = state().window;
    return window && window->alive() ? window : nullptr;
}

void openMeterWindow(int32_t index) {
    const ComponentRecord* meter = componentAt(index);
    if (!meter || meterFaceSlot(meter->kind) == 0) return;
    WindowHandle window = meterWindow();
    const int width = kMeterFaceSize.width * kMeterWindowScale;
    const int height = kMeterFaceSize.height * kMeterWindowScale;
    if (!window) {
        window = createWindow(kWindowName);
        state().window = window;
        // The window's size takes in its frame; the dial fills the client area.
        const FrameMargins frame = window->frameMargins();
        window->setGeometry(600, 80, width + frame.left + frame.right,
                            height + frame.top + frame.bottom);
        window->addCanvas(kDialCanvas, 0, 0, width, height);
        window->onDestroy = onMeterWindowDestroy;
        window->load();
    }
    gMeterWindowOpen = 1;
    gMeterWindowName = meterLabel(meter->name);
    state().meterName = meter->name;
    window->setTitle(gMeterWindowName);
    refreshMeterWindow();
    window->setVisible(true);
    window->bringToFront();
}

void destroyMeterWindow() {
    if (WindowHandle window = meterWindow()) window->destroy();
}

void refreshMeterWindow() {
    WindowHandle window = meterWindow();
    if (!window) return;
    const ComponentRecord* meter = shownMeter();
    if (!meter) return;
    const int slot = meterFaceSlot(meter->kind);
    MeterWindowState& current = state();
    if (current.dialSlot != slot || !current.dial) {
        current.dial = loadComponentPicture(slot, "dial" + std::to_string(slot));
        current.dialSlot = slot;
    }
    CanvasHandle canvas = window->canvas(kDialCanvas);
    if (!canvas) return;
    canvas->clear();
    paintMeterFace(*canvas, current.dial, meter->kind, needlePosition(*meter), 0, 0,
                   kMeterWindowScale, meter);
}

}  // namespace quendral
