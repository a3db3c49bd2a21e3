/*
 * Works out what a meter shows from its component record. meterRange picks the full scale from the
 * rated field and, for dual meters, from state. needlePosition turns the reading into needle steps
 * for paintMeterFace. The multimeter functions read the selector table through selectorPosition,
 * and multimeterDeflection maps a reading to 0..1. meterMessage builds the hint-line text from
 * meterLabel, the range and readingText.
 */
#include "views/meter_readings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "circuit_text/circuit_text.h"

namespace quendral {

namespace {

constexpr const char* kIdealPrefix = "理想";

bool isCurrentKind(const std::string& kind) {
    return kind == "单流计" || kind == "单流表" || kind == "双流表";
}
bool isVoltageKind(const std::string& kind) { return kind == "单压表" || kind == "双压表"; }
bool isDualKind(const std::string& kind) { return kind == "双流表" || kind == "双压表"; }

struct SelectorPosition {
    MultimeterFunction function;
    double scale;  // volts, amperes, or the ohm range's centre of scale
    const char* text;
};

// Positions 1 to 20 of the selector, clockwise from the top.
constexpr SelectorPosition kSelector[20] = {
    {MultimeterFunction::None, 0.0, "OFF"},
    {MultimeterFunction::Resistance, 200000.0, "Ω×10k"},
    {MultimeterFunction::Resistance, 20000.0, "Ω×1k"},
    {MultimeterFunction::Resistance, 2000.0, "Ω×100"},
    {MultimeterFunction::Resistance, 200.0, "Ω×10"},
    {MultimeterFunction::Resistance, 20.0, "Ω×1"},
    {MultimeterFunction::None, 500.0, "~500V"},
    {MultimeterFunction::None, 250.0, "~250V"},
    {MultimeterFunction::None, 50.0, "~50V"},
    {MultimeterFunction::None, 10.0, "~10V"},
    {MultimeterFunction::None, 2.5, "~2.5V"},
    {MultimeterFunction::Voltage, 500.0, "500V"},
    {MultimeterFunction::Voltage, 250.0, "250V"},
    {MultimeterFunction::Voltage, 50.0, "50V"},
    {MultimeterFunction::Voltage, 10.0, "10V"},
    {MultimeterFunction::Voltage, 2.5, "2.5V"},
    {MultimeterFunction::Current, 0.5, "500mA"},
    {MultimeterFunction::Current, 0.05, "50mA"},
    {MultimeterFunction::Current, 0.01, "10mA"},
    {MultimeterFunction::Current, 0.001, "1mA"},
};

const SelectorPosition* selectorPosition(int32_t selector) {
    // Outside 1..20 this gives null, which the lookups below turn into None, 0.0 and an empty
    // text.
    if (selector < 1 || selector > 20) return nullptr;
    return &kSelector[selector - 1];
}

}  // namespace

bool isMeterFaceKind(const std::string& kind) { return isCurrentKind(kind) || isVoltageKind(kind); }

std::string meterLabel(const std::string& name) {
    std::string label = name;
    const std::string prefix(kIdealPrefix);
    // The search resumes where the erased text began, so "理想理想" loses both copies.
    for (auto at = label.find(prefix); at != std::string::npos; at = label.find(prefix, at)) {
        label.erase(at, prefix.size());
    }
    return label;
}

std::optional<double> meterRange(const ComponentRecord& meter) {
    double field = 0.0;
    if (isCurrentKind(meter.kind)) {
        field = meter.ratedCurrent;
    } else if (isVoltageKind(meter.kind)) {
        field = meter.ratedVoltage;
    } else {
        return std::nullopt;
    }
    // Only dual kinds read state. 0 means no range and 1 the low scale (ratedVoltage 15 gives 3).
    // Any other value takes the whole field.
    if (isDualKind(meter.kind)) {
        if (meter.state == 0) return std::nullopt;
        if (meter.state == 1) field /= 5.0;
    }
    // The negated test also rejects NaN, zero and negative fields.
    if (!(field > kTolerance)) return std::nullopt;
    return field;
}

int needlePosition(const ComponentRecord& meter) {
    if (meter.inCircuit != 1) return 0;
    const auto range = meterRange(meter);
    if (!range) return 0;
    const double value = isCurrentKind(meter.kind) ? meter.current : meter.voltage;
    if (std::isnan(value)) return 0;
    if (meter.kind == "单流计") {
        // The needle leans towards the post where the current flows in: a
        // current in at the left "∧" post swings it to the left.
        return static_cast<int>(std::clamp(std::round(-30.0 * value / *range), -31.0, 31.0));
    }
    return static_cast<int>(std::clamp(std::round(60.0 * value / *range), -1.0, 61.0));
}

MultimeterFunction multimeterFunction(int32_t selector) {
    const SelectorPosition* position = selectorPosition(selector);
    return position ? position->function : MultimeterFunction::None;
}

double multimeterScale(int32_t selector) {
    const SelectorPosition* position = selectorPosition(selector);
    return position ? position->scale : 0.0;
}

std::string multimeterPositionText(int32_t selector) {
    const SelectorPosition* position = selectorPosition(selector);
    return position ? position->text : "";
}

double multimeterDeflection(const ComponentRecord& multimeter) {
    if (multimeter.inCircuit != 1) return 0.0;
    const double scale = multimeterScale(multimeter.state);
    double deflection = 0.0;
    switch (multimeterFunction(multimeter.state)) {
        case MultimeterFunction::None:
            return 0.0;
        case MultimeterFunction::Resistance: {
            const double reading = multimeter.resistanceReading;
            if (std::isnan(reading) || reading - kNoValue >= -kTolerance) return 0.0;
            // An ohm scale runs backwards: zero ohms gives 1 and the centre value gives 0.5. On
            // Ω×100 (2000), a reading of 6000 gives 2000/8000 = 0.25.
            deflection = reading < 0.0 ? 1.04 : scale / (scale + reading);
            break;
        }
        case MultimeterFunction::Voltage:
            deflection = multimeter.voltage / scale;
            break;
        case MultimeterFunction::Current:
            deflection = multimeter.current / scale;
            break;
    }
    // NaN is turned to rest here, because std::clamp would pass it through.
    if (std::isnan(deflection)) return 0.0;
    return std::clamp(deflection, -0.04, 1.04);
}

std::string readingText(double value) {
    if (value == 0.0 || !std::isfinite(value)) return formatNumber(value);
    // Scales the leading digit into the thousands. 0.012345 has exponent -2 and scale 1e5, so it
    // rounds to 1235 and gives 0.01235.
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const double scale = std::pow(10.0, 3 - exponent);
    if (!std::isfinite(scale)) {
        // Too small to scale up: let the formatter round it.
        char text[32];
        std::snprintf(text, sizeof text, "%.3E", value);
        return formatNumber(std::strtod(text, nullptr));
    }
    const double rounded = std::round(value * scale) / scale;
    return formatNumber(rounded == 0.0 ? 0.0 : rounded);
}

std::string meterMessage(const ComponentRecord& component) {
    if (component.inCircuit != 1) return {};
    const std::string label = meterLabel(component.name) + "：";
    double value = 0.0;
    std::string unit;
    std::string quantity;
    std::optional<double> range;
    bool reversible = true;
    const char* reversedText = "正负接线柱接反了！";
    if (isMeterFaceKind(component.kind)) {
        const bool current = isCurrentKind(component.kind);
        value = current ? component.current : component.voltage;
        unit = current ? "A" : "V";
        // A dual meter with no range chosen reports that before its value is read.
        if (isDualKind(component.kind) && component.state == 0) return label + "未选择量程。";
        range = meterRange(component);
        // The galvanometer reads both ways, so a negative value is no fault for it. quantity stays
        // empty for meter faces.
        reversible = component.kind != "单流计";
    } else if (component.kind == "多用表") {
        const MultimeterFunction function = multimeterFunction(component.state);
        if (function == MultimeterFunction::None) return {};
        // Resistance messages return here, before the polarity and range checks.
        if (function == MultimeterFunction::Resistance) {
            const double reading = component.resistanceReading;
            if (std::isnan(reading)) return label + "无法读数。";
            if (reading - kNoValue >= -kTolerance) return label + "电阻无穷大。";
            return label + "电阻" + readingText(reading) + "Ω。";
        }
        range = multimeterScale(component.state);
        reversedText = "红黑表笔接反了！";
        if (function == MultimeterFunction::Voltage) {
            value = component.voltage;
            quantity = "电压";
            unit = "V";
        } else {
            // Current is reported in milliamperes, so the range is scaled alike for the over-range
            // test.
            value = component.current * 1000.0;
            range = *range * 1000.0;
            quantity = "电流";
            unit = "mA";
        }
    } else {
        return {};
    }
    // The checks run in order: unreadable, reversed, over range, then the reading. A missing range
    // skips the over-range test.
    if (std::isnan(value)) return label + "无法读数。";
    if (reversible && value < -kTolerance) return label + reversedText;
    if (range && std::fabs(value) - *range > kTolerance) return label + "超出量程！";
    return label + quantity + readingText(value) + unit + "。";
}

}  // namespace quendral
