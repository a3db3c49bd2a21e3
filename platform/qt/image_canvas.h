// Canvases and pictures backed by QImage.
#pragma once

#include <QFont>
#include <QImage>
#include <functional>
#include <string>

#include "platform/canvas.h"
#include "platform/picture.h"

namespace quendral {

// A decoded picture.
class QtPicture : public Picture {
public:
    QtPicture(QImage image, std::string label) : image_(std::move(image)), label_(std::move(label)) {}
    int width() const override { return image_.width(); }
    int height() const override { return image_.height(); }
    std::string label() const override { return label_; }
    const QImage& image() const { return image_; }

private:
    QImage image_;
    std::string label_;
};

// Decodes BMP, PNG, GIF or JPEG bytes (JPEG through libjpeg, the others
// through Qt's readers) into an RGB32 image; null when they are no picture.
QImage decodePictureImage(const std::vector<uint8_t>& bytes);
// The picture decoder that the Qt platform installs.
PictureHandle decodeQtPicture(const std::vector<uint8_t>& bytes, const std::string& label);

// A canvas that paints a QImage (RGB32) with a white background. Lines are
// drawn without anti-aliasing, with round ends and joins; a font's point
// size is taken at 96 dots per inch.
class ImageCanvas : public Canvas {
public:
    explicit ImageCanvas(std::string label = "canvas", int width = 0, int height = 0);

    int width() const override { return image_.width(); }
    int height() const override { return image_.height(); }
    void resize(int width, int height) override;
    void clear() override;
    void clearRect(int x, int y, int width, int height) override;
    void setPenType(int type) override;
    void setPenWidth(int width) override;
    void setPenColour(int32_t colour) override;
    void setTextColour(int32_t colour) override;
    void setFont(const std::string& name, int pointSize) override;
    void line(int x1, int y1, int x2, int y2) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void text(int x, int y, const std::string& text) override;
    void picture(const PictureHandle& picture, int x, int y, int width, int height) override;
    void copyRect(const Canvas& source, int sx, int sy, int width, int height, int dx, int dy,
                  int mode) override;
    std::vector<uint8_t> toBmpBytes() const override;
    std::vector<uint8_t> toJpegBytes(int quality) const override;
    void setBackgroundPicture(const std::vector<uint8_t>& bytes) override;
    std::string label() const override { return label_; }

    const QImage& image() const { return image_; }
    // Colour of one pixel as 0x00BBGGRR; -1 outside the canvas.
    int32_t pixel(int x, int y) const;

    // Runs after every change of the picture or the size (a widget that
    // shows the canvas repaints).
    std::function<void()> onChanged;

private:
    void changed() {
        if (onChanged) onChanged();
    }

    std::string label_;
    QImage image_;
    int penType_ = 0;
    int penWidth_ = 0;
    QColor penColour_{Qt::black};
    QColor textColour_{Qt::black};
    QFont font_;
};

}  // namespace quendral
