// Pictures: decoded images that canvases draw. How they are decoded belongs
// to the platform implementation; the engine only holds handles.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quendral {

class Picture {
public:
    virtual ~Picture() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // A name that identifies the picture in recorded drawing calls.
    virtual std::string label() const = 0;
};

using PictureHandle = std::shared_ptr<const Picture>;

// Decodes picture bytes (BMP, PNG, GIF or JPEG) into a picture, or returns
// null when the bytes are not a picture. The platform installs the decoder;
// without one every load gives a picture that only knows its label.
PictureHandle loadPicture(const std::vector<uint8_t>& bytes, const std::string& label);
using PictureDecoder =
    std::function<PictureHandle(const std::vector<uint8_t>&, const std::string&)>;
void setPictureDecoder(PictureDecoder decoder);

// A picture without pixels, for tests and for drawing on recording canvases.
class PlaceholderPicture : public Picture {
public:
    PlaceholderPicture(std::string label, int width, int height)
        : label_(std::move(label)), width_(width), height_(height) {}
    int width() const override { return width_; }
    int height() const override { return height_; }
    std::string label() const override { return label_; }

private:
    std::string label_;
    int width_;
    int height_;
};

}  // namespace quendral
