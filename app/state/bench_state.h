// The bench: the global state that the shell, the solver and the diagram
// share. Lists are kept 0-based in memory; "index" values stored in the
// globals (gMultimeterIndex, gSelectedComponent) are 1-based, 0 meaning none.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "circuit_text/records.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/picture.h"

namespace quendral {

inline constexpr int kBenchWidth = 534;
inline constexpr int kBenchHeight = 432;
inline constexpr int kPictureCount = 31;

extern std::vector<ComponentRecord> gComponents;
extern std::vector<WireRecord> gWires;
extern std::vector<WireRecord> gHalfWires;
extern std::vector<MotorAnimation> gMotorAnimations;

extern double gSourceEmf;
extern double gSourceResistance;
extern int32_t gLampDamageMode;     // 0 a burnt lamp stays burnt, 1 the moment before damage
extern int32_t gMultimeterIndex;    // 1-based index of "多用表1", 0 none
extern std::string gStatusText;
extern int32_t gRecomputeBusy;
extern int32_t gModified;
extern std::string gCurrentTool;    // "" is the select tool
extern int32_t gWireInProgress;
extern int32_t gSelectedComponent;  // 1-based, 0 none
extern std::map<std::string, int32_t> gKindCounters;
extern int32_t gMeterWindowOpen;
extern std::string gMeterWindowName;
extern int32_t gShowLabels;
extern int32_t gHeightCorrection;   // added to every height computed for the diagram window
extern int32_t gDiagramWindowOpen;
extern std::vector<uint8_t> gDiagramPicture;
extern int32_t gDiagramMinimised;
extern std::vector<RheostatConnection> gRheostatConnections;

// The 31 component pictures, 1-based: gComponentPictures[1] .. [31]; [0] unused.
extern std::vector<PictureHandle> gComponentPictures;

// The main window's controls that the engine writes.
extern CanvasHandle gDisplayCanvas;    // "显示画板"
extern CanvasHandle gComponentCanvas;  // "元件画板"
extern CanvasHandle gWireCanvas;       // "导线画板"
extern TextControl gHintBox;           // "提示编辑框"
extern TimerControl gMotorTimer;       // "电机时钟"
extern CheckControl gSelectToolRadio;  // "单选框_选择"

// Empties the bench and puts every global back to its value at start. The
// three bench canvases become fresh recording canvases of the bench size
// (the main window installs painting ones); the pictures are unloaded.
void resetBenchState();

// Whether a wire or probe contact ends on a terminal of the named component.
int32_t componentHasWire(const std::string& name);

// The 1-based index of the component with this name, 0 when there is none.
int32_t componentIndex(const std::string& name);

// Component at a 1-based index, or null when the index is 0 or out of range.
ComponentRecord* componentAt(int32_t index);

}  // namespace quendral
