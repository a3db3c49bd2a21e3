/*
 * Fills and serves gComponentPictures, whose 1-based slots each hold either the installed bytes
 * source's picture decoded by loadPicture or a placeholder sized by pictureSize. The source is
 * read only while loading, so setPictureBytesSource must run before loadComponentPictures for a
 * slot to get real pictures.
 */
#include "views/pictures.h"

#include "views/bench_events.h"

namespace quendral {

static_assert(kPictureSlotCount == kPictureCount);

namespace {
PictureBytesSource& bytesSource() {
    static PictureBytesSource installed;
    return installed;
}
}  // namespace

void setPictureBytesSource(PictureBytesSource source) { bytesSource() = std::move(source); }

std::string pictureLabel(int slot) { return "picture" + std::to_string(slot); }

PictureHandle loadComponentPicture(int slot, const std::string& label) {
    PictureHandle picture;
    if (bytesSource()) {
        // A null source result or a failed decode both leave picture empty, so the slot falls
        // through to the placeholder.
        if (auto bytes = bytesSource()(slot)) picture = loadPicture(*bytes, label);
    }
    if (!picture) {
        const PictureSize size = pictureSize(slot);
        picture = std::make_shared<PlaceholderPicture>(label, size.width, size.height);
    }
    return picture;
}

void loadComponentPictures() {
    // Slot 0 stays null so slot numbers index the vector directly; assign also drops pictures from
    // any earlier load.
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
