// A drawing surface that keeps its picture across repaints.
//
// Colours are ints with red in the low byte, green in the next and blue in
// the third (255 is red, 0xC0C0C0 silver). Positions are integer pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/picture.h"

namespace quendral {

// Raster modes of a copy between canvases.
enum RasterMode : int {
    kRasterCopy = 1,      // plain copy
    kRasterInverted = 2,  // inverted copy
    kRasterXor = 3,
    kRasterOr = 4,
    kRasterAnd = 5,
};

inline constexpr int32_t kColourWhite = 0xFFFFFF;
inline constexpr int32_t kColourBlack = 0;
inline constexpr int32_t kColourRed = 255;

// A note on the wiring of a circuit drawing.
struct WiringNote {
    enum Kind {
        PartBegins,  // the calls up to PartEnds draw a part's symbol, not wiring
        PartEnds,
        Terminal,    // the terminal `name` (a token) meets the wiring at (x, y)
        NodeNumber,  // the node numbered `name` is the one at (x, y)
    };
    Kind kind = PartBegins;
    int x = 0;
    int y = 0;
    std::string name;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    // Keeps the old picture at the top left; new area is background.
    virtual void resize(int width, int height) = 0;

    virtual void clear() = 0;
    virtual void clearRect(int x, int y, int width, int height) = 0;

    // Pen type: 0 solid, 1 dash, 2 dot. Width 0 is a one-pixel pen.
    virtual void setPenType(int type) = 0;
    virtual void setPenWidth(int width) = 0;
    virtual void setPenColour(int32_t colour) = 0;
    virtual void setTextColour(int32_t colour) = 0;
    virtual void setFont(const std::string& name, int pointSize) = 0;

    // A zero-length line leaves a dot as wide as the pen.
    virtual void line(int x1, int y1, int x2, int y2) = 0;
    // Ellipse and rectangle in the box given by two corners.
    virtual void ellipse(int x1, int y1, int x2, int y2) = 0;
    virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
    // Arc of the ellipse in the box (x1, y1)-(x2, y2), counter-clockwise from
    // the ray towards (x3, y3) to the ray towards (x4, y4).
    virtual void arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
    // Text with its top left at (x, y), on a transparent background.
    virtual void text(int x, int y, const std::string& text) = 0;
    // A picture scaled to width x height; a null picture draws nothing.
    virtual void picture(const PictureHandle& picture, int x, int y, int width, int height) = 0;

    // Copies a rectangle of `source` to (dx, dy) with a raster mode.
    virtual void copyRect(const Canvas& source, int sx, int sy, int width, int height, int dx,
                          int dy, int mode) = 0;
    void copyFrom(const Canvas& source, int mode) {
        copyRect(source, 0, 0, source.width(), source.height(), 0, 0, mode);
    }

    // The picture as the bytes of a BMP file.
    virtual std::vector<uint8_t> toBmpBytes() const = 0;
    // The picture as the bytes of a JPEG file (quality 1..100); empty when
    // the canvas has no pixels to encode.
    virtual std::vector<uint8_t> toJpegBytes(int quality) const {
        (void)quality;
        return {};
    }
    // Makes a picture (BMP, PNG or JPEG bytes) the canvas's content.
    virtual void setBackgroundPicture(const std::vector<uint8_t>& bytes) = 0;

    // A short name that the recording canvas prints for a copy's source.
    virtual std::string label() const { return {}; }

    // What a circuit drawing says about its own wiring, for a canvas that
    // reads the circuit back from the lines it was given; painting canvases
    // ignore it.
    virtual void noteWiring(const WiringNote& note) { (void)note; }
};

using CanvasHandle = std::shared_ptr<Canvas>;

}  // namespace quendral
