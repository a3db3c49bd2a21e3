/*
 * Defines the shared bench globals with their start values, and the lookups over them. The three
 * bench canvases start as recording canvases of the bench size, which the main window replaces
 * with painting ones. resetBenchState restores each global and recreates the canvases and
 * controls. It also checks the select radio again, since the current tool goes back to the empty
 * select tool. Component lookups go by name and use 1-based indices.
 */
#include "app/state/bench_state.h"

#include <memory>

#include "circuit_text/circuit_text.h"
#include "platform/recording_canvas.h"

namespace quendral {

std::vector<ComponentRecord> gComponents;
std::vector<WireRecord> gWires;
std::vector<WireRecord> gHalfWires;
std::vector<MotorAnimation> gMotorAnimations;
double gSourceEmf = 0.0;
double gSourceResistance = 0.0;
int32_t gLampDamageMode = 0;
int32_t gMultimeterIndex = 0;
std::string gStatusText;
int32_t gRecomputeBusy = 0;
int32_t gModified = 0;
std::string gCurrentTool;
int32_t gWireInProgress = 0;
int32_t gSelectedComponent = 0;
std::map<std::string, int32_t> gKindCounters;
int32_t gMeterWindowOpen = 0;
std::string gMeterWindowName;
int32_t gShowLabels = 0;
int32_t gHeightCorrection = 0;
int32_t gDiagramWindowOpen = 0;
std::vector<uint8_t> gDiagramPicture;
int32_t gDiagramMinimised = 0;
std::vector<RheostatConnection> gRheostatConnections;
std::vector<PictureHandle> gComponentPictures(kPictureCount + 1);

CanvasHandle gDisplayCanvas =
    std::make_shared<RecordingCanvas>("显示画板", kBenchWidth, kBenchHeight);
CanvasHandle gComponentCanvas =
    std::make_shared<RecordingCanvas>("元件画板", kBenchWidth, kBenchHeight);
CanvasHandle gWireCanvas = std::make_shared<RecordingCanvas>("导线画板", kBenchWidth, kBenchHeight);
TextControl gHintBox;
TimerControl gMotorTimer;
CheckControl gSelectToolRadio;

void resetBenchState() {
    gComponents.clear();
    gWires.clear();
    gHalfWires.clear();
    gMotorAnimations.clear();
    gSourceEmf = 0.0;
    gSourceResistance = 0.0;
    gLampDamageMode = 0;
    gMultimeterIndex = 0;
    gStatusText.clear();
    gRecomputeBusy = 0;
    gModified = 0;
    gCurrentTool.clear();
    gWireInProgress = 0;
    gSelectedComponent = 0;
    gKindCounters.clear();
    gMeterWindowOpen = 0;
    gMeterWindowName.clear();
    gShowLabels = 0;
    gHeightCorrection = 0;
    gDiagramWindowOpen = 0;
    gDiagramPicture.clear();
    gDiagramMinimised = 0;
    gRheostatConnections.clear();
    // assign both resizes the list to 32 slots and nulls each one, dropping any picture that was
    // loaded.
    gComponentPictures.assign(kPictureCount + 1, nullptr);
    gDisplayCanvas = std::make_shared<RecordingCanvas>("显示画板", kBenchWidth, kBenchHeight);
    gComponentCanvas = std::make_shared<RecordingCanvas>("元件画板", kBenchWidth, kBenchHeight);
    gWireCanvas = std::make_shared<RecordingCanvas>("导线画板", kBenchWidth, kBenchHeight);
    gHintBox = TextControl();
    gMotorTimer = TimerControl();
    gSelectToolRadio = CheckControl();
    gSelectToolRadio.setChecked(true);
}

int32_t componentHasWire(const std::string& name) {
    // Full wires and half wires both count, and a match on either end of a wire returns at once.
    for (const auto* list : {&gWires, &gHalfWires}) {
        for (const WireRecord& wire : *list) {
            if (terminalOwner(wire.endA) == name || terminalOwner(wire.endB) == name) return 1;
        }
    }
    return 0;
}

int32_t componentIndex(const std::string& name) {
    for (std::size_t i = 0; i < gComponents.size(); ++i) {
        // The first component with the name wins, so among duplicate names the later ones are
        // never found; position i is reported as index i + 1.
        if (gComponents[i].name == name) return static_cast<int32_t>(i + 1);
    }
    return 0;
}

ComponentRecord* componentAt(int32_t index) {
    // Index 0, negative indices and anything past the list size all give null; index 1 is
    // gComponents[0].
    if (index < 1 || static_cast<std::size_t>(index) > gComponents.size()) return nullptr;
    return &gComponents[static_cast<std::size_t>(index) - 1];
}

}  // namespace quendral
