// The meters' needles and scales: one geometry shared by the renderer and the
// pictures, so that a needle always points at the mark its reading names.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "views/picture_layout.h"

namespace quendral {

// The 63 needle lines of a 177 x 165 meter face. Line k points at
// needleAngleDegrees(k) from the vertical (negative to the left), from the
// pivot out to kNeedleLength. A single-ended scale rests at line 2 and reaches
// full scale at line 62; the galvanometer's centre zero is line 32. Lines 1
// and 63 lie just beyond the ends of the scale (reversed, over range).
inline constexpr int kNeedleLineCount = 63;
inline constexpr int kNeedlePivotX = 88;
inline constexpr int kNeedlePivotY = 140;
inline constexpr int kNeedleLength = 100;
inline constexpr int kNeedleRestLine = 2;
inline constexpr int kNeedleFullScaleLine = 62;
inline constexpr int kNeedleCentreLine = 32;

inline double needleAngleDegrees(double line) { return -50.0 + (line - 1.0) * 100.0 / 62.0; }

// The point at `radius` from the pivot along the direction of `line`.
struct MeterPoint {
    double x;
    double y;
};
inline MeterPoint alongNeedle(double line, double radius, double pivotX = kNeedlePivotX,
                              double pivotY = kNeedlePivotY) {
    const double radians = needleAngleDegrees(line) * 3.14159265358979323846 / 180.0;
    return {pivotX + radius * std::sin(radians), pivotY - radius * std::cos(radians)};
}

// The dial behind the glass, where the scale is printed.
inline constexpr int kDialLeft = 8;
inline constexpr int kDialTop = 8;
inline constexpr int kDialWidth = 161;
inline constexpr int kDialHeight = 128;

// The two posts of a face: "∧" on the left, "∨" on the right.
inline constexpr int kMeterPostAX = 22;
inline constexpr int kMeterPostBX = 155;
inline constexpr int kMeterPostY = 150;

// The scales printed on a face. Every face has an outer arc of ticks; the
// dual-range faces have a second arc inside it. The single-range faces divide
// their sweep into 50 small divisions with a number every 10; the dual-range
// faces and each half of the galvanometer's into 30, with a number every 10.
// Numbers stand beyond the outer arc's long ticks and inside the inner arc.
inline constexpr double kScaleOuterRadius = 86.0;
inline constexpr double kScaleInnerRadius = 72.0;
inline constexpr double kScaleMajorTick = 9.0;
inline constexpr double kScaleOuterNumberRadius = kScaleOuterRadius + kScaleMajorTick + 7.0;
inline constexpr double kScaleInnerNumberRadius = kScaleInnerRadius - kScaleMajorTick;
inline constexpr int kSingleScaleDivisions = 50;
inline constexpr int kSingleScaleNumbers = 5;  // intervals between printed numbers
inline constexpr int kDualScaleDivisions = 30;
inline constexpr int kDualScaleNumbers = 3;

// The needle line at the fraction f of the single-ended sweep.
inline double scaleLine(double fraction) {
    return kNeedleRestLine + fraction * (kNeedleFullScaleLine - kNeedleRestLine);
}

// The point at `radius` from the multimeter's pivot in the direction its
// needle takes at `deflection` (0 rest, 1 full scale), relative to the
// multimeter's top left.
inline MeterPoint multimeterDialPoint(double deflection, double radius) {
    const double radians = (-45.0 + 90.0 * deflection) * 3.14159265358979323846 / 180.0;
    return {kMultimeterPivotX + radius * std::sin(radians),
            kMultimeterPivotY - radius * std::cos(radians)};
}

// One needle line: offsets from the face's top left.
struct NeedleLine {
    int16_t x1;
    int16_t y1;
    int16_t x2;
    int16_t y2;
};

// The 63 lines, 1-based in the sense that needleTable()[0] is line 1.
const std::array<NeedleLine, kNeedleLineCount>& needleTable();

}  // namespace quendral
