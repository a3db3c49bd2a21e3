/*
 * Handles a double click on the bench by walking the components in order and acting on the first
 * whose box holds the point. It toggles a switch or restores a lamp in state 4 when lamp damage
 * mode is off. An unwired meter swaps between its single and dual kinds, and an unwired source
 * between the supply and four cells. Every action refreshes the property panel, and the switch and
 * lamp actions also recompute the circuit.
 */
#include "editing/double_click.h"

#include <string>

#include "app/state/bench_state.h"
#include "solver/recompute.h"
#include "views/meter_readings.h"
#include "views/meter_window.h"
#include "views/pictures.h"
#include "views/property_panel.h"
#include "views/render.h"

namespace quendral {

namespace {

constexpr const char* kIdeal = "理想";

// The closed box (x, y)-(x + width, y + height); both edges belong to it.
bool inBox(const ComponentRecord& c, int px, int py, int width, int height) {
    // Both corners are widened to 64 bits before the size is added.
    const int64_t left = c.x, top = c.y;
    return px >= left && px <= left + width && py >= top && py <= top + height;
}

// A meter turned between its single- and dual-range kinds: it becomes ideal,
// with no range chosen and the new kind's default range.
void swapMeter(int32_t index, const std::string& newKind) {
    // The index is 1-based, as the caller passes i + 1.
    ComponentRecord& meter = *componentAt(index);
    const std::string oldKind = meter.kind;
    meter.kind = newKind;
    meter.name = kIdeal + meterLabel(meter.name);
    meter.state = 0;
    meter.resistance = 0.0;
    // Each new kind gets its default range: 3.0 or 1.0 for the current kinds and 15.0 or 10.0 for
    // the voltage kinds.
    if (newKind == "双流表") meter.ratedCurrent = 3.0;
    if (newKind == "单流表") meter.ratedCurrent = 1.0;
    if (newKind == "双压表") meter.ratedVoltage = 15.0;
    if (newKind == "单压表") meter.ratedVoltage = 10.0;
    // "单压表" keeps its previous valuesHidden; every other kind resets it to 0.
    if (newKind != "单压表") meter.valuesHidden = 0;
    drawMeter(newKind, 0, meter.x, meter.y);
    composeBench();
    const bool leavingDual = oldKind == "双流表" || oldKind == "双压表";
    // The meter window is closed only when leaving a dual kind while it shows this meter, matched
    // by label.
    if (leavingDual && gMeterWindowOpen == 1 && gMeterWindowName == meterLabel(meter.name)) {
        gMeterWindowName.clear();
        gMeterWindowOpen = 0;
        destroyMeterWindow();
    }
    showPropertyPanel(index);
}

// The power source turned between the general supply and four dry cells.
void swapSource(int32_t index) {
    ComponentRecord& source = *componentAt(index);
    Canvas& canvas = *gComponentCanvas;
    // State 0 means the supply picture is drawn; otherwise the state is the number of cells, which
    // sets the width to clear.
    if (source.state == 0) {
        canvas.clearRect(source.x, source.y, kSupplySize.width, kSupplySize.height);
        canvas.picture(componentPicture(kPictureCells + 3), source.x, source.y,
                       4 * kCellSize.width, kCellSize.height);
        source.state = 4;
    } else {
        canvas.clearRect(source.x, source.y, kCellSize.width * source.state, kCellSize.height);
        canvas.picture(componentPicture(kPictureSupply), source.x, source.y, kSupplySize.width,
                       kSupplySize.height);
        source.state = 0;
    }
    composeBench();
    // Either way the emf returns to 6.0 and the resistance to 0, mirrored in the globals.
    source.auxState = 0;
    source.emf = 6.0;
    source.resistance = 0.0;
    gSourceEmf = 6.0;
    gSourceResistance = 0.0;
    showPropertyPanel(index);
}

}  // namespace

void onMainWindowDisplayCanvasDoubleClick(int px, int py, int /*unused*/) {
    if (!gCurrentTool.empty() || gWireInProgress != 0 || !gSelectToolRadio.checked()) return;
    for (std::size_t i = 0; i < gComponents.size(); ++i) {
        const auto index = static_cast<int32_t>(i + 1);
        ComponentRecord& c = gComponents[i];
        const std::string& kind = c.kind;
        const bool meterBox = inBox(c, px, py, kMeterFaceSize.width, kMeterFaceSize.height);
        if (kind == "开关" && inBox(c, px, py, kSwitchSize.width, kSwitchSize.height)) {
            // Any nonzero state becomes 0, and 0 becomes 1.
            c.state = c.state == 0 ? 1 : 0;
            showPropertyPanel(index);
            recomputeCircuit();
            return;
        }
        if (gLampDamageMode == 0 && kind == "电灯" && c.state == 4 &&
            inBox(c, px, py, kLampSize.width, kLampSize.height)) {
            c.state = 0;
            showPropertyPanel(index);
            recomputeCircuit();
            return;
        }
        static const struct {
            const char* from;
            const char* to;
        } kMeterSwaps[] = {
            {"单流表", "双流表"}, {"双流表", "单流表"}, {"单压表", "双压表"}, {"双压表", "单压表"}};
        for (const auto& swap : kMeterSwaps) {
            // Returning after a swap keeps the reverse row from matching the changed kind and
            // undoing it at once.
            if (kind == swap.from && componentHasWire(c.name) == 0 && meterBox) {
                swapMeter(index, swap.to);
                return;
            }
        }
        if (kind == "电源" && componentHasWire(c.name) == 0) {
            // The hit box follows the drawn picture: the supply size at state 0, or the cell width
            // times the cell count for 1 to 4.
            if (c.state == 0 && inBox(c, px, py, kSupplySize.width, kSupplySize.height)) {
                swapSource(index);
                return;
            }
            if (c.state >= 1 && c.state <= 4 &&
                inBox(c, px, py, kCellSize.width * c.state, kCellSize.height)) {
                swapSource(index);
                return;
            }
        }
    }
}

}  // namespace quendral
