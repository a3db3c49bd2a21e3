// JPEG encoding and decoding with libjpeg.
#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

namespace quendral {

// Whether the bytes start like a JPEG file.
bool looksLikeJpeg(const std::vector<uint8_t>& bytes);

// The image as the bytes of a baseline JPEG file; quality is clamped to
// 1..100. Empty for an empty image or when encoding fails.
std::vector<uint8_t> encodeJpeg(const QImage& image, int quality);

// The picture in JPEG bytes as an RGB32 image; a null image when the bytes
// are not a JPEG picture this program can read.
QImage decodeJpeg(const std::vector<uint8_t>& bytes);

}  // namespace quendral
