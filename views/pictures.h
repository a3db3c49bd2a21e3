// The component pictures: which slot of gComponentPictures shows what, at
// which size, and where the terminal posts and moving parts sit on them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/state/bench_state.h"

namespace quendral {

// Slots of gComponentPictures (1-based).
inline constexpr int kPictureSupply = 1;          // general DC supply, +1 for polarity 1
inline constexpr int kPictureSwitchOpen = 3;
inline constexpr int kPictureSwitchClosed = 4;
inline constexpr int kPictureLampDark = 5;        // lamp levels 0..4 are slots 5..9
inline constexpr int kPictureResistor = 10;
inline constexpr int kPictureResistanceBox = 11;
inline constexpr int kPictureRheostat = 12;       // the rheostat without its slider
inline constexpr int kPictureMotorFrame1 = 13;    // motor frames 1..4 are slots 13..16
inline constexpr int kPictureGalvanometer = 17;   // meter faces 17..21
inline constexpr int kPictureAmmeter = 18;
inline constexpr int kPictureVoltmeter = 19;
inline constexpr int kPictureDualAmmeter = 20;
inline constexpr int kPictureDualVoltmeter = 21;
inline constexpr int kPictureCells = 22;          // n cells: 21 + n, +4 for polarity 1
inline constexpr int kPictureMultimeter = 30;     // the multimeter's face
inline constexpr int kPictureRheostatSlider = 31;

struct PictureSize {
    int width;
    int height;
};

// The size at which a picture slot is drawn.
PictureSize pictureSize(int slot);

// Sizes of the bench pictures.
inline constexpr PictureSize kSupplySize{75, 110};
inline constexpr PictureSize kSwitchSize{153, 80};
inline constexpr PictureSize kLampSize{153, 113};
inline constexpr PictureSize kResistorSize{120, 50};
inline constexpr PictureSize kResistanceBoxSize{160, 100};
inline constexpr PictureSize kRheostatSize{200, 70};
inline constexpr PictureSize kRheostatSliderSize{20, 34};
inline constexpr PictureSize kMotorSize{110, 90};
inline constexpr PictureSize kMeterFaceSize{177, 165};
inline constexpr PictureSize kCellSize{72, 34};  // one cell; a pack of n is 72·n wide
inline constexpr PictureSize kMultimeterSize{130, 180};

// The rheostat's coil: the slider's left edge runs from kRheostatSliderLeft
// (slider position 0) to kRheostatSliderLeft + kRheostatCoilLength (80),
// its top at kRheostatSliderTop, all relative to the rheostat picture.
inline constexpr int kRheostatSliderLeft = 22;
inline constexpr int kRheostatCoilLength = 136;
inline constexpr int kRheostatSliderTop = 2;

// The multimeter: where the needle turns, how long it is, the selector
// knob's centre and radius, and where the two probe leads leave the body.
inline constexpr int kMultimeterPivotX = 65;
inline constexpr int kMultimeterPivotY = 92;
inline constexpr int kMultimeterNeedleLength = 62;
inline constexpr int kMultimeterKnobX = 65;
inline constexpr int kMultimeterKnobY = 135;
inline constexpr int kMultimeterKnobRadius = 22;
inline constexpr int kMultimeterSocketAX = 30;  // red lead, probe "多用表1∧"
inline constexpr int kMultimeterSocketBX = 100; // black lead, probe "多用表1∨"
inline constexpr int kMultimeterSocketY = 172;

// Where the picture bytes come from: the Qt layer installs a source that
// reads the embedded resources. Returns nothing for a slot it does not have.
using PictureBytesSource = std::function<std::optional<std::vector<uint8_t>>(int slot)>;
void setPictureBytesSource(PictureBytesSource source);

// The label of a slot's picture ("picture17"), as recorded drawing calls show it.
std::string pictureLabel(int slot);

// loadComponentPictures (views/bench_events.h) fills every slot through the
// installed source and the platform's decoder; without a source (or for a slot
// it lacks) the slot gets a placeholder of the right size carrying its label.

// Loads one slot's picture afresh (for a window that keeps a copy of its own).
PictureHandle loadComponentPicture(int slot, const std::string& label);

// The picture in a slot, or null.
PictureHandle componentPicture(int slot);

}  // namespace quendral
