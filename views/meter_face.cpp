/*
 * Paints a meter face: the face picture, the numbers of the meter's own scale and a red needle.
 * scaleNumbers turns a record's range into ScaleNumber entries. It spreads each row evenly over
 * needle lines through addRow. paintMeterFace prints them with printNumber, which centres each by
 * an estimated width and keeps it inside the dial, then draws the needle from needleTable. The
 * multimeter follows its own path: multimeterScaleNumbers gives texts for a selector and
 * printMultimeterScale sets them along multimeterDialPoint.
 */
#include "views/meter_face.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "circuit_text/circuit_text.h"
#include "views/meter_geometry.h"
#include "views/meter_readings.h"
#include "views/picture_layout.h"

namespace quendral {

namespace {

constexpr int32_t kNeedleColour = kColourRed;
constexpr int32_t kScaleInk = 0x221E1E;  // the ink of the face pictures' ticks
constexpr const char* kScaleFont = "DejaVu Sans";
constexpr int kScaleFontPoints = 7;      // 9 pixels

constexpr int kMultimeterFontPoints = 5;  // 7 pixels

// Rough advance of a number in the scale font, to centre it on its tick:
// two thirds of the pixel size a digit, a third for a point.
int textWidth(const std::string& text, int pixels) {
    int width = 0;
    for (char c : text) width += c == '.' ? pixels / 3 : pixels * 2 / 3;
    return width;
}

// Prints `text` centred at `at` (face pixels, the face's top left at (x, y),
// enlarged `zoom` times), pulled inside [left, right] horizontally.
void printNumber(Canvas& canvas, int x, int y, MeterPoint at, const std::string& text, int zoom,
                 int pixels, int left, int right) {
    const int width = textWidth(text, pixels);
    // The right bound is applied first and the left bound last, so a number wider than [left,
    // right] starts at left. The sums are in unzoomed face pixels and are multiplied by zoom only
    // when printed.
    const int textLeft =
        std::max(std::min(static_cast<int>(std::lround(at.x)) - width / 2, right - width), left);
    canvas.text(x + textLeft * zoom,
                y + static_cast<int>(std::lround(at.y * zoom)) - pixels * zoom / 2 - zoom,
                text);
}

// Pushes count + 1 numbers reading full·i/count, evenly spaced in needle lines from fromLine to
// toLine. With count 3 and full 3 they read 0, 1, 2 and 3.
void addRow(std::vector<ScaleNumber>& numbers, double full, int count, double fromLine,
            double toLine, double radius) {
    for (int i = 0; i <= count; ++i) {
        const double fraction = static_cast<double>(i) / count;
        numbers.push_back({fromLine + fraction * (toLine - fromLine), radius,
                           scaleText(full * fraction)});
    }
}

}  // namespace

int meterFaceSlot(const std::string& kind) {
    if (kind == "单流计") return kPictureGalvanometer;
    if (kind == "单流表") return kPictureAmmeter;
    if (kind == "单压表") return kPictureVoltmeter;
    if (kind == "双流表") return kPictureDualAmmeter;
    if (kind == "双压表") return kPictureDualVoltmeter;
    return 0;
}

std::string scaleText(double value) {
    // "%.2e" keeps three significant digits. 0.12345 prints as "1.23e-01" and reaches formatNumber
    // as 0.123. Zero and non-finite values skip the round trip.
    if (value == 0.0 || !std::isfinite(value)) return formatNumber(value);
    char text[32];
    std::snprintf(text, sizeof text, "%.2e", value);
    return formatNumber(std::strtod(text, nullptr));
}

std::vector<ScaleNumber> scaleNumbers(const std::string& kind, const ComponentRecord* meter) {
    std::vector<ScaleNumber> numbers;
    // A null record, a record of another kind than the face's, or a kind without a face slot
    // prints no numbers.
    if (!meter || meter->kind != kind || meterFaceSlot(kind) == 0) return numbers;
    const double start = scaleLine(0.0), end = scaleLine(1.0);
    if (kind == "单流计") {
        const auto range = meterRange(*meter);
        if (!range) return numbers;
        addRow(numbers, *range, kDualScaleNumbers, kNeedleCentreLine, start,
               kScaleOuterNumberRadius);
        numbers.erase(numbers.begin());  // the centre zero once
        addRow(numbers, *range, kDualScaleNumbers, kNeedleCentreLine, end,
               kScaleOuterNumberRadius);
        return numbers;
    }
    if (kind == "双流表" || kind == "双压表") {
        if (meter->state == 0) {
            // No range chosen: both scales, the high one outside.
            ComponentRecord high = *meter, low = *meter;
            // State 2 makes meterRange take the whole field and state 1 a fifth of it. So
            // ratedCurrent 3 prints 0, 1, 2, 3 outside and 0, 0.2, 0.4, 0.6 inside.
            high.state = 2;
            low.state = 1;
            const auto highRange = meterRange(high), lowRange = meterRange(low);
            if (highRange) {
                addRow(numbers, *highRange, kDualScaleNumbers, start, end,
                       kScaleOuterNumberRadius);
            }
            if (lowRange) {
                addRow(numbers, *lowRange, kDualScaleNumbers, start, end,
                       kScaleInnerNumberRadius);
            }
            return numbers;
        }
        if (const auto range = meterRange(*meter)) {
            addRow(numbers, *range, kDualScaleNumbers, start, end, kScaleOuterNumberRadius);
        }
        return numbers;
    }
    if (const auto range = meterRange(*meter)) {
        addRow(numbers, *range, kSingleScaleNumbers, start, end, kScaleOuterNumberRadius);
    }
    return numbers;
}

std::vector<std::string> multimeterScaleNumbers(int32_t selector) {
    // With selector 18 (0.05 A), the current branch below makes full 50.
    double full = multimeterScale(selector);
    // Current positions read in milliamperes; positions without a linear
    // scale of their own show the plain 0 to 10.
    if (multimeterFunction(selector) == MultimeterFunction::Current) full *= 1000.0;
    // The negated test also catches a zero scale (OFF, or a selector outside 1..20). A None
    // position that carries a scale keeps its volts.
    if (multimeterFunction(selector) == MultimeterFunction::Resistance || !(full > 0.0)) {
        full = 10.0;
    }
    std::vector<std::string> numbers;
    for (int i = 0; i <= kMultimeterScaleNumbers; ++i) {
        numbers.push_back(scaleText(full * i / kMultimeterScaleNumbers));
    }
    return numbers;
}

void printMultimeterScale(Canvas& canvas, const ComponentRecord& multimeter, int x, int y) {
    const std::vector<std::string> numbers = multimeterScaleNumbers(multimeter.state);
    canvas.setFont(kScaleFont, kMultimeterFontPoints);
    canvas.setTextColour(kScaleInk);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // Number i sits at deflection i/kMultimeterScaleNumbers, the needle's own sweep. It is
        // printed unzoomed at 7 pixels and kept 2 pixels inside the multimeter dial.
        const double deflection = static_cast<double>(i) / kMultimeterScaleNumbers;
        printNumber(canvas, x, y, multimeterDialPoint(deflection, kMultimeterNumberRadius),
                    numbers[i], 1, 7, kMultimeterDialLeft + 2,
                    kMultimeterDialLeft + kMultimeterDialWidth - 2);
    }
}

void paintMeterFace(Canvas& canvas, const PictureHandle& face, const std::string& kind,
                    int32_t position, int x, int y, int zoom, const ComponentRecord* meter) {
    canvas.picture(face, x, y, kMeterFaceSize.width * zoom, kMeterFaceSize.height * zoom);
    const std::vector<ScaleNumber> numbers = scaleNumbers(kind, meter);
    if (!numbers.empty()) {
        canvas.setFont(kScaleFont, kScaleFontPoints * zoom);
        canvas.setTextColour(kScaleInk);
        for (const ScaleNumber& number : numbers) {
            // Centred on its tick, but kept inside the dial at the scale's ends.
            printNumber(canvas, x, y, alongNeedle(number.line, number.radius), number.text, zoom,
                        9, kDialLeft + 2, kDialLeft + kDialWidth - 2);
        }
    }
    const int64_t wanted =
        static_cast<int64_t>(position) + (kind == "单流计" ? kNeedleCentreLine : kNeedleRestLine);
    const auto line = static_cast<int>(std::clamp<int64_t>(wanted, 1, kNeedleLineCount));
    const NeedleLine& needle = needleTable()[static_cast<std::size_t>(line - 1)];
    canvas.setPenType(0);
    canvas.setPenWidth(2 * zoom);
    canvas.setPenColour(kNeedleColour);
    canvas.line(x + needle.x1 * zoom, y + needle.y1 * zoom, x + needle.x2 * zoom,
                y + needle.y2 * zoom);
}

}  // namespace quendral
