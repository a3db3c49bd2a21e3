#include "views/pictures.h"

#include "views/bench_events.h"

namespace quendral {

namespace {
PictureBytesSource& bytesSource() {
    static PictureBytesSource installed;
    return installed;
}
}  // namespace

PictureSize pictureSize(int slot) {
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

void setPictureBytesSource(PictureBytesSource source) { bytesSource() = std::move(source); }

std::string pictureLabel(int slot) { return "picture" + std::to_string(slot); }

PictureHandle loadComponentPicture(int slot, const std::string& label) {
    PictureHandle picture;
    if (bytesSource()) {
        if (auto bytes = bytesSource()(slot)) picture = loadPicture(*bytes, label);
    }
    if (!picture) {
        const PictureSize size = pictureSize(slot);
        picture = std::make_shared<PlaceholderPicture>(label, size.width, size.height);
    }
    return picture;
}

void loadComponentPictures() {
    gComponentPictures.assign(kPictureCount + 1, nullptr);
    for (int slot = 1; slot <= kPictureCount; ++slot) {
        gComponentPictures[static_cast<std::size_t>(slot)] =
            loadComponentPicture(slot, pictureLabel(slot));
    }
}

PictureHandle componentPicture(int slot) {
    if (slot < 1 || static_cast<std::size_t>(slot) >= gComponentPictures.size()) return nullptr;
    return gComponentPictures[static_cast<std::size_t>(slot)];
}

}  // namespace quendral
