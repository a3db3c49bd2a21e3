// Loading the component pictures into gComponentPictures.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/state/bench_state.h"
#include "views/picture_layout.h"

namespace quendral {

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
