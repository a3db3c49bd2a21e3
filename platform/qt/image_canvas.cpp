/*
 * Implements the Canvas drawing calls on an RGB32 QImage with a white background, and decodes
 * picture bytes into the same format. Each drawing method returns early on a null image, opens a
 * short-lived QPainter with the current pen, text colour or font, and then calls changed() so that
 * an onChanged listener such as a widget can repaint. Only pictures made by decodeQtPicture can be
 * drawn, and copyRect only accepts another ImageCanvas as its source.
 */
#include "platform/qt/image_canvas.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/bmp.h"
#include "platform/qt/jpeg_codec.h"

namespace quendral {

namespace {

QColor toQColor(int32_t colour) {
    // Colour ints keep red in the low byte: 255 gives QColor(255, 0, 0) and 0xC0C0C0 gives (192,
    // 192, 192).
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

int32_t fromQRgb(QRgb rgb) {
    return static_cast<int32_t>(qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16));
}

// Point size to pixels at 96 dots per inch.
int pointsToPixels(int points) {
    // Worked: 9 points is 9 × 96 / 72 = 12 pixels; anything that rounds below 1 is raised to 1 so
    // a tiny size still draws.
    return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0)));
}

QImage whiteImage(int width, int height) {
    QImage image(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Angle of the ray from the centre towards a point, in degrees counter-clockwise
// from the positive x axis with y growing upwards.
double rayAngle(double cx, double cy, int x, int y) {
    // Image y grows downwards, so cy - y flips it: a point straight above the centre gives 90
    // degrees.
    return std::atan2(cy - y, x - cx) * 180.0 / std::numbers::pi;
}

}  // namespace

QImage decodePictureImage(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return {};
    QImage image;
    // JPEG bytes go through libjpeg; anything else is left to Qt's readers, which pick the format
    // from the data.
    if (looksLikeJpeg(bytes)) {
        image = decodeJpeg(bytes);
    } else {
        image = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()));
    }
    if (image.isNull()) return {};
    // Transparent parts of a picture show white, as on the bench.
    if (image.hasAlphaChannel()) {
        // Drawing the picture over a white image blends its transparent pixels with white and
        // gives an opaque result.
        QImage opaque = whiteImage(image.width(), image.height());
        QPainter painter(&opaque);
        painter.drawImage(0, 0, image);
        painter.end();
        return opaque;
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

PictureHandle decodeQtPicture(const std::vector<uint8_t>& bytes, const std::string& label) {
    QImage image = decodePictureImage(bytes);
    if (image.isNull()) return nullptr;
    return std::make_shared<QtPicture>(std::move(image), label);
}

ImageCanvas::ImageCanvas(std::string label, int width, int height)
    : label_(std::move(label)), image_(whiteImage(width, height)) {
    font_.setPixelSize(pointsToPixels(9));
}

void ImageCanvas::resize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    // At the same size nothing is redrawn and onChanged does not run.
    if (width == image_.width() && height == image_.height()) return;
    QImage resized = whiteImage(width, height);
    if (!resized.isNull() && !image_.isNull()) {
        QPainter painter(&resized);
        // Source mode copies the old pixels exactly instead of blending them over the white.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, image_);
        painter.end();
    }
    image_ = std::move(resized);
    changed();
}

void ImageCanvas::clear() {
    image_.fill(Qt::white);
    changed();
}

void ImageCanvas::clearRect(int x, int y, int width, int height) {
    if (image_.isNull()) return;
    if (width <= 0 || height <= 0) return;
    QPainter painter(&image_);
    painter.fillRect(QRect(x, y, width, height), Qt::white);
    painter.end();
    changed();
}

void ImageCanvas::setPenType(int type) { penType_ = type; }
void ImageCanvas::setPenWidth(int width) { penWidth_ = std::max(width, 0); }
void ImageCanvas::setPenColour(int32_t colour) { penColour_ = toQColor(colour); }
void ImageCanvas::setTextColour(int32_t colour) { textColour_ = toQColor(colour); }

void ImageCanvas::setFont(const std::string& name, int pointSize) {
    font_ = QFont(QString::fromStdString(name));
    font_.setPixelSize(pointsToPixels(pointSize));
}

namespace {

QPen makePen(const QColor& colour, int width, int type) {
    // Width 0 is Qt's cosmetic one-pixel pen.
    QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (type == 1) pen.setStyle(Qt::DashLine);
    if (type == 2) pen.setStyle(Qt::DotLine);
    return pen;
}

}  // namespace

void ImageCanvas::line(int x1, int y1, int x2, int y2) {
    if (image_.isNull()) return;
    if (x1 == x2 && y1 == y2) {
        // A zero-length line leaves a round dot as wide as the pen: the pixels
        // whose centres lie within half the pen's width of the point.
        const int reach = std::max(penWidth_, 1) / 2;
        // Worked: width 3 gives reach 1 and radius squared 2.25, a full 3×3 block; width 4 gives
        // reach 2 and 4, a 13-pixel disc; width 0 or 1 sets only the one pixel.
        const double radiusSquared = std::max(penWidth_, 1) * std::max(penWidth_, 1) / 4.0;
        const QRgb colour = penColour_.rgb();
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                // valid() skips pixels beyond the image, so a dot at an edge is cut off.
                if (dx * dx + dy * dy <= radiusSquared && image_.valid(x1 + dx, y1 + dy)) {
                    image_.setPixel(x1 + dx, y1 + dy, colour);
                }
            }
        }
    } else {
        QPainter painter(&image_);
        painter.setPen(makePen(penColour_, penWidth_, penType_));
        painter.drawLine(x1, y1, x2, y2);
        painter.end();
    }
    changed();
}

void ImageCanvas::ellipse(int x1, int y1, int x2, int y2) {
    if (image_.isNull()) return;
    QPainter painter(&image_);
    painter.setPen(makePen(penColour_, penWidth_, penType_));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized());
    painter.end();
    changed();
}

void ImageCanvas::rectangle(int x1, int y1, int x2, int y2) {
    if (image_.isNull()) return;
    QPainter painter(&image_);
    painter.setPen(makePen(penColour_, penWidth_, penType_));
    painter.setBrush(Qt::NoBrush);
    // The corners may come in any order; the smaller coordinates give the top left.
    const int left = std::min(x1, x2), top = std::min(y1, y2);
    painter.drawRect(left, top, std::abs(x2 - x1), std::abs(y2 - y1));
    painter.end();
    changed();
}

void ImageCanvas::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    if (image_.isNull()) return;
    // The centre may be fractional, for example 1.5 for the box (0, 0)-(3, 3).
    const QRectF box = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    const double cx = box.center().x(), cy = box.center().y();
    const double start = rayAngle(cx, cy, x3, y3);
    double span = rayAngle(cx, cy, x4, y4) - start;
    while (span <= 0) span += 360.0;
    QPainter painter(&image_);
    painter.setPen(makePen(penColour_, penWidth_, penType_));
    // Qt measures arc angles in sixteenths of a degree: 90 degrees becomes 1440.
    painter.drawArc(box, static_cast<int>(std::lround(start * 16)),
                    static_cast<int>(std::lround(span * 16)));
    painter.end();
    changed();
}

void ImageCanvas::text(int x, int y, const std::string& text) {
    if (image_.isNull()) return;
    if (text.empty()) return;
    QPainter painter(&image_);
    painter.setFont(font_);
    painter.setPen(textColour_);
    painter.setBackgroundMode(Qt::TransparentMode);
    // drawText takes a baseline, so adding the font's ascent puts the top of the text at y.
    painter.drawText(x, y + painter.fontMetrics().ascent(), QString::fromStdString(text));
    painter.end();
    changed();
}

void ImageCanvas::picture(const PictureHandle& picture, int x, int y, int width, int height) {
    if (image_.isNull()) return;
    // Placeholder pictures and other kinds fail the cast and draw nothing.
    const auto* qtPicture = dynamic_cast<const QtPicture*>(picture.get());
    if (!qtPicture || qtPicture->image().isNull() || width <= 0 || height <= 0) return;
    QPainter painter(&image_);
    painter.drawImage(QRect(x, y, width, height), qtPicture->image());
    painter.end();
    changed();
}

void ImageCanvas::copyRect(const Canvas& source, int sx, int sy, int width, int height, int dx,
                           int dy, int mode) {
    const auto* from = dynamic_cast<const ImageCanvas*>(&source);
    // A source of any other class, or a mode outside 1..5, leaves the canvas unchanged.
    if (!from || mode < kRasterCopy || mode > kRasterAnd) return;
    // Clip to the source, then to this canvas.
    if (sx < 0) { width += sx; dx -= sx; sx = 0; }
    // A negative start shrinks the rectangle and shifts the other side by the same amount: sx -2
    // with width 10 becomes sx 0, width 8 and dx + 2.
    if (sy < 0) { height += sy; dy -= sy; sy = 0; }
    if (dx < 0) { width += dx; sx -= dx; dx = 0; }
    if (dy < 0) { height += dy; sy -= dy; dy = 0; }
    // The size is then cut to what remains in both canvases from the clipped starts.
    width = std::min({width, from->width() - sx, this->width() - dx});
    height = std::min({height, from->height() - sy, this->height() - dy});
    if (width <= 0 || height <= 0) return;
    // A copy within one canvas reads the source before writing.
    const QImage copy = from->image_.copy(sx, sy, width, height);
    for (int row = 0; row < height; ++row) {
        const auto* in = reinterpret_cast<const QRgb*>(copy.constScanLine(row));
        auto* out = reinterpret_cast<QRgb*>(image_.scanLine(dy + row)) + dx;
        for (int column = 0; column < width; ++column) {
            const QRgb s = in[column];
            QRgb& d = out[column];
            switch (mode) {
                case kRasterCopy: d = s; break;
                case kRasterInverted: d = ~s; break;
                case kRasterXor: d = s ^ d; break;
                case kRasterOr: d = s | d; break;
                case kRasterAnd: d = s & d; break;
                default: break;
            }
            // Inversion and the bitwise modes also change the alpha byte, so it is forced back to
            // opaque.
            d |= 0xFF000000u;
        }
    }
    changed();
}

std::vector<uint8_t> ImageCanvas::toBmpBytes() const {
    return encodeBmp(image_.width(), image_.height(), [this](int x, int y) {
        // RGB32 scan lines are arrays of QRgb words, so x indexes a pixel directly.
        const QRgb pixel = reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x];
        return static_cast<int32_t>(qRed(pixel) | (qGreen(pixel) << 8) | (qBlue(pixel) << 16));
    });
}

std::vector<uint8_t> ImageCanvas::toJpegBytes(int quality) const {
    return encodeJpeg(image_, quality);
}

void ImageCanvas::setBackgroundPicture(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) {
        clear();
        return;
    }
    const QImage picture = decodePictureImage(bytes);
    if (picture.isNull()) return;  // not a picture: the canvas keeps what it shows
    // The picture is drawn at the top left without scaling; any part beyond the canvas is cut off,
    // and area it does not cover stays white.
    image_.fill(Qt::white);
    if (image_.isNull()) return;
    QPainter painter(&image_);
    painter.drawImage(0, 0, picture);
    painter.end();
    changed();
}

int32_t ImageCanvas::pixel(int x, int y) const {
    // Real colours never use the top byte, so -1 cannot be mistaken for a pixel.
    if (!image_.valid(x, y)) return -1;
    return fromQRgb(image_.pixel(x, y));
}

}  // namespace quendral
