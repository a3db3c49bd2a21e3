// BMP file bytes (24 bits a pixel, rows bottom-up).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace quendral {

// `colourAt(x, y)` gives each pixel as a colour int (red in the low byte).
std::vector<uint8_t> encodeBmp(int width, int height,
                               const std::function<int32_t(int x, int y)>& colourAt);

// A picture of one colour.
std::vector<uint8_t> plainBmp(int width, int height, int32_t colour);

}  // namespace quendral
