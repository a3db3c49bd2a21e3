// Steps that the reduction passes share: the exempt element of each mode,
// the three-terminal marks of the diagram, and making a composite record.
#pragma once

#include <string>
#include <string_view>

#include "circuit_text/records.h"

namespace quendral::pass_support {

inline constexpr std::string_view kUp = "∧";
inline constexpr std::string_view kDown = "∨";
inline constexpr std::string_view kCompositePrefix = "拟组件";

bool startsWith(std::string_view text, std::string_view prefix);

// Whether a text holds one of the marks of a three-terminal element ("○", "◎", "●").
bool hasThreeTerminalMark(std::string_view text);

// The element that a mode never merges or prunes: "电源1", "多用表1", "拟电源1",
// or "" when the mode has none.
std::string_view exemptName(int mode);

// A sum of two layout sizes, formed in double precision and stored as a float.
float addSizes(double a, double b);

// Makes the next composite: raises `count`, names it "拟组件" + count, gives it
// the resistance of its description in the source and ohmmeter modes, and
// appends it. Returns its name.
std::string appendComposite(VirtualComponentList& virtualComponents, int& count, int mode,
                            const std::string& description, float width, float height,
                            std::string_view tag);

}  // namespace quendral::pass_support
