// The component pictures' layout: which slot of the picture list shows what,
// the size it is drawn at, and where its moving parts sit. Plain constants,
// shared by the renderer and the picture generator.
#pragma once

namespace quendral {

inline constexpr int kPictureSlotCount = 31;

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
// The multimeter's linear scale (volts and milliamperes): 50 small divisions
// from radius kMultimeterScaleRadius outwards, a number every 10 inside it.
// The needle and the scale sweep 90 degrees, from 45 degrees left of the
// vertical at rest to 45 degrees right at full scale.
inline constexpr int kMultimeterScaleRadius = 50;
inline constexpr int kMultimeterNumberRadius = 43;
inline constexpr int kMultimeterScaleDivisions = 50;
inline constexpr int kMultimeterScaleNumbers = 5;
// The dial window, where the scales are printed.
inline constexpr int kMultimeterDialLeft = 11;
inline constexpr int kMultimeterDialTop = 11;
inline constexpr int kMultimeterDialWidth = 108;
inline constexpr int kMultimeterDialHeight = 88;

// The size at which a picture slot is drawn.
inline PictureSize pictureSize(int slot) {
    if (slot == kPictureSupply || slot == kPictureSupply + 1) return kSupplySize;
    if (slot == kPictureSwitchOpen || slot == kPictureSwitchClosed) return kSwitchSize;
    if (slot >= kPictureLampDark && slot <= kPictureLampDark + 4) return kLampSize;
    if (slot == kPictureResistor) return kResistorSize;
    if (slot == kPictureResistanceBox) return kResistanceBoxSize;
    if (slot == kPictureRheostat) return kRheostatSize;
    if (slot >= kPictureMotorFrame1 && slot <= kPictureMotorFrame1 + 3) return kMotorSize;
    if (slot >= kPictureGalvanometer && slot <= kPictureDualVoltmeter) return kMeterFaceSize;
    if (slot >= kPictureCells && slot <= kPictureCells + 7) {
        const int cells = (slot - kPictureCells) % 4 + 1;
        return {kCellSize.width * cells, kCellSize.height};
    }
    if (slot == kPictureMultimeter) return kMultimeterSize;
    if (slot == kPictureRheostatSlider) return kRheostatSliderSize;
    return {0, 0};
}

}  // namespace quendral
