// What a meter shows: its range, where its needle stands and the message it
// adds to the hint line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "circuit_text/records.h"

namespace quendral {

// Whether the kind is one of the five meters with a face of their own.
bool isMeterFaceKind(const std::string& kind);

// The meter's name as it is shown: the name with every "理想" removed.
std::string meterLabel(const std::string& name);

// Full scale of a meter face: an ammeter's or galvanometer's ratedCurrent, a
// voltmeter's ratedVoltage. A dual-range meter uses a fifth of its range field
// on its low scale (state 1) and the whole field otherwise; with state 0 it
// has no range chosen and gives nothing.
std::optional<double> meterRange(const ComponentRecord& meter);

// The needle position that drawMeter takes: -1..61 (rest 0, full scale 60) for
// single-ended meters, -31..31 (centre zero 0, full scale ±30) for the
// galvanometer, whose needle leans towards the post the current flows in at
// (negative for a current in at "∧", the left post). A meter that is in no
// circuit or has no range rests.
int needlePosition(const ComponentRecord& meter);

// The multimeter's selector: what a position measures and its full scale.
enum class MultimeterFunction { None, Resistance, Voltage, Current };
MultimeterFunction multimeterFunction(int32_t selector);
// Full scale in volts or amperes of a voltage or current position; the
// ohm ranges' centre-of-scale resistance for a resistance position.
double multimeterScale(int32_t selector);
// The text beside a selector position ("Ω×100", "10V", "50mA", "OFF").
std::string multimeterPositionText(int32_t selector);
// Where the multimeter's needle stands, 0 (rest) to 1 (full scale); beyond
// the ends it is clamped to -0.04 and 1.04.
double multimeterDeflection(const ComponentRecord& multimeter);

// The message a meter adds to the hint line, "" for none (a meter in no
// circuit, a component that is no meter, a selector that measures nothing).
std::string meterMessage(const ComponentRecord& component);

// A reading as the messages write it: four significant digits.
std::string readingText(double value);

}  // namespace quendral
