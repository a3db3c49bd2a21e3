// A meter face as the bench and MeterWindow show it: the face picture, the
// numbers of the meter's own scale and the needle.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "circuit_text/records.h"
#include "platform/canvas.h"

namespace quendral {

// A number printed on a face: its text, centred on the needle line `line` at
// `radius` from the pivot (face pixels).
struct ScaleNumber {
    double line;
    double radius;
    std::string text;
};

// The numbers a face prints for `meter` (a meter of `kind`, or null when no
// record is known): its range divided evenly along the ticks. A dual-range
// meter prints the scale of its chosen range, or both of its scales while no
// range is chosen; a meter without a range prints none.
std::vector<ScaleNumber> scaleNumbers(const std::string& kind, const ComponentRecord* meter);

// A scale value as printed: at most three significant digits.
std::string scaleText(double value);

// Paints `face` (the kind's face picture) at (x, y), enlarged `zoom` times,
// its scale numbers, and the needle at `position` (0 at rest; see
// needlePosition) in red, pen width 2·zoom.
void paintMeterFace(Canvas& canvas, const PictureHandle& face, const std::string& kind,
                    int32_t position, int x, int y, int zoom, const ComponentRecord* meter);

// The numbers of the multimeter's linear scale at a selector position, from
// rest to full scale: the position's volts, or its milliamperes; 0 to 10
// for the positions that have no linear scale of their own.
std::vector<std::string> multimeterScaleNumbers(int32_t selector);
// Prints them on the multimeter's face standing at (x, y).
void printMultimeterScale(Canvas& canvas, const ComponentRecord& multimeter, int x, int y);

// The picture slot of a meter kind's face; 0 for other kinds.
int meterFaceSlot(const std::string& kind);

}  // namespace quendral
