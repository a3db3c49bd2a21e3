#include "platform/bmp.h"

#include <algorithm>

namespace quendral {

namespace {
void putLittleEndian(std::vector<uint8_t>& bytes, uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// The file and info headers of a 24-bit picture; `rowBytes` is a row's size
// with its padding to four bytes.
std::vector<uint8_t> bmpHeaders(int& width, int& height, uint32_t& rowBytes) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    rowBytes = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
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
    return bytes;
}

void putPixel(std::vector<uint8_t>& bytes, int32_t colour) {
    bytes.push_back(static_cast<uint8_t>((colour >> 16) & 0xFF));
    bytes.push_back(static_cast<uint8_t>((colour >> 8) & 0xFF));
    bytes.push_back(static_cast<uint8_t>(colour & 0xFF));
}

}  // namespace

std::vector<uint8_t> encodeBmp(int width, int height,
                               const std::function<int32_t(int x, int y)>& colourAt) {
    uint32_t rowBytes = 0;
    std::vector<uint8_t> bytes = bmpHeaders(width, height, rowBytes);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) putPixel(bytes, colourAt(x, y));
        bytes.resize(bytes.size() + rowBytes - static_cast<uint32_t>(width) * 3, 0);
    }
    return bytes;
}

// Every row is the same: one is made, and copied for the others.
std::vector<uint8_t> plainBmp(int width, int height, int32_t colour) {
    uint32_t rowBytes = 0;
    std::vector<uint8_t> bytes = bmpHeaders(width, height, rowBytes);
    std::vector<uint8_t> row;
    row.reserve(rowBytes);
    for (int x = 0; x < width; ++x) putPixel(row, colour);
    row.resize(rowBytes, 0);
    for (int y = 0; y < height; ++y) bytes.insert(bytes.end(), row.begin(), row.end());
    return bytes;
}

}  // namespace quendral
