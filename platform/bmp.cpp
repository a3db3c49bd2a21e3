#include "platform/bmp.h"

#include <algorithm>

namespace quendral {

namespace {
void putLittleEndian(std::vector<uint8_t>& bytes, uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
}  // namespace

std::vector<uint8_t> encodeBmp(int width, int height,
                               const std::function<int32_t(int x, int y)>& colourAt) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    const uint32_t rowBytes = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
    const uint32_t imageBytes = rowBytes * static_cast<uint32_t>(height);
    std::vector<uint8_t> bytes;
    bytes.reserve(54 + imageBytes);
    bytes.push_back('B');
    bytes.push_back('M');
    putLittleEndian(bytes, 54 + imageBytes, 4);  // file size
    putLittleEndian(bytes, 0, 4);
    putLittleEndian(bytes, 54, 4);  // offset of the pixels
    putLittleEndian(bytes, 40, 4);  // size of the info header
    putLittleEndian(bytes, static_cast<uint32_t>(width), 4);
    putLittleEndian(bytes, static_cast<uint32_t>(height), 4);
    putLittleEndian(bytes, 1, 2);   // planes
    putLittleEndian(bytes, 24, 2);  // bits a pixel
    putLittleEndian(bytes, 0, 4);   // no compression
    putLittleEndian(bytes, imageBytes, 4);
    putLittleEndian(bytes, 3780, 4);  // 96 dpi
    putLittleEndian(bytes, 3780, 4);
    putLittleEndian(bytes, 0, 4);
    putLittleEndian(bytes, 0, 4);
    for (int y = height - 1; y >= 0; --y) {
        uint32_t written = 0;
        for (int x = 0; x < width; ++x, written += 3) {
            const int32_t colour = colourAt(x, y);
            bytes.push_back(static_cast<uint8_t>((colour >> 16) & 0xFF));
            bytes.push_back(static_cast<uint8_t>((colour >> 8) & 0xFF));
            bytes.push_back(static_cast<uint8_t>(colour & 0xFF));
        }
        for (; written < rowBytes; ++written) bytes.push_back(0);
    }
    return bytes;
}

std::vector<uint8_t> plainBmp(int width, int height, int32_t colour) {
    return encodeBmp(width, height, [colour](int, int) { return colour; });
}

}  // namespace quendral
