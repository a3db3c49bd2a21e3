// Records shared by the bench, the solver and the diagram pipeline.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quendral {

// The value that stands for an infinite resistance or a missing value.
inline constexpr double kNoValue = 91929394959.0;
// Every comparison between decimal numbers allows this much difference.
inline constexpr double kTolerance = 1e-7;

// One component on the bench. The first sixteen fields are what an
// experiment file stores; the last four are the solver's results.
struct ComponentRecord {
    std::string name;
    std::string kind;
    int32_t state = 0;
    int32_t auxState = 0;
    int32_t x = 0;
    int32_t y = 0;
    double emf = 0.0;
    double resistance = 0.0;
    double ratedCurrent = 0.0;
    double ratedVoltage = 0.0;
    double ratedPower = 0.0;
    int32_t valuesHidden = 0;
    int32_t probeAX = 0;
    int32_t probeAY = 0;
    int32_t probeBX = 0;
    int32_t probeBY = 0;
    double current = 0.0;
    double voltage = 0.0;
    double resistanceReading = 0.0;
    int32_t inCircuit = 0;
};

// A wire: the terminal tokens of its ends ("" for a free end), its course
// as a point list ("" for a probe contact) and its colour (red in the low byte).
struct WireRecord {
    std::string endA;
    std::string endB;
    std::string path;
    int32_t colour = 0;
};

// The animation state of one motor on the bench.
struct MotorAnimation {
    std::string name;
    int32_t x = 0;
    int32_t y = 0;
    int32_t forward = 1;   // 1 frames step forwards, 0 backwards
    int16_t frame = 1;     // 1 to 4
    int16_t period = 0;    // ticks per frame step; 0 stopped
    int16_t tick = 0;
};

// A composite element made by a reduction pass.
struct VirtualComponent {
    std::string name;
    std::string description;
    double resistance = 0.0;
    float width = 0.0f;
    float height = 0.0f;
    std::string tag;
};

// The electrical result of one element.
struct ResultRecord {
    std::string name;
    double potentialA = 0.0;
    double potentialB = 0.0;
    double current = 0.0;
    int32_t fromOhmmeter = 0;
};

// A part that the prune pass removed in layout mode: drawn apart as a free circuit.
struct FreeCircuitEntry {
    std::string token;
    float width = 0.0f;
    float height = 0.0f;
};

// One share of a divided current (ammeter analysis).
struct BranchCurrent {
    std::string name;
    double current = 0.0;
};

// Per rheostat in the diagram: which of its terminals are wired, and together.
struct RheostatConnection {
    std::string name;
    int32_t code = 0;
};

using NodeList = std::vector<std::string>;
using VirtualComponentList = std::vector<VirtualComponent>;

}  // namespace quendral
