/*
 * Records drawing calls as text lines instead of painting, so tests can compare them. Each method
 * formats its name and arguments into one line and appends it to calls_. Only resize and the pen
 * width and colour setters also keep state, which width(), height(), penWidth() and penColour()
 * report. toBmpBytes returns a plain white bitmap of the current size.
 */
#include "platform/recording_canvas.h"

#include "platform/bmp.h"

#include <algorithm>

namespace quendral {

namespace {

std::string join(const char* name, std::initializer_list<long long> numbers) {
    std::string call(name);
    for (long long n : numbers) {
        call.push_back(' ');
        call += std::to_string(n);
    }
    return call;
}

}  // namespace

void RecordingCanvas::resize(int width, int height) {
    width_ = width;
    height_ = height;
    record(join("resize", {width, height}));
}

void RecordingCanvas::clear() { record("clear"); }

void RecordingCanvas::clearRect(int x, int y, int width, int height) {
    record(join("clearRect", {x, y, width, height}));
}

void RecordingCanvas::setPenType(int type) { record(join("penType", {type})); }

void RecordingCanvas::setPenWidth(int width) {
    penWidth_ = width;
    record(join("penWidth", {width}));
}

void RecordingCanvas::setPenColour(int32_t colour) {
    penColour_ = colour;
    record(join("penColour", {colour}));
}

void RecordingCanvas::setTextColour(int32_t colour) { record(join("textColour", {colour})); }

void RecordingCanvas::setFont(const std::string& name, int pointSize) {
    record("font " + name + " " + std::to_string(pointSize));
}

void RecordingCanvas::line(int x1, int y1, int x2, int y2) {
    record(join("line", {x1, y1, x2, y2}));
}

void RecordingCanvas::ellipse(int x1, int y1, int x2, int y2) {
    record(join("ellipse", {x1, y1, x2, y2}));
}

void RecordingCanvas::rectangle(int x1, int y1, int x2, int y2) {
    record(join("rectangle", {x1, y1, x2, y2}));
}

void RecordingCanvas::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    record(join("arc", {x1, y1, x2, y2, x3, y3, x4, y4}));
}

void RecordingCanvas::text(int x, int y, const std::string& text) {
    // The text comes last and unquoted, so it may contain spaces of its own.
    record(join("text", {x, y}) + " " + text);
}

void RecordingCanvas::picture(const PictureHandle& picture, int x, int y, int width, int height) {
    // A null picture is recorded under the label "null".
    const std::string label = picture ? picture->label() : std::string("null");
    record("picture " + label + join("", {x, y, width, height}));
}

void RecordingCanvas::copyRect(const Canvas& source, int sx, int sy, int width, int height,
                               int dx, int dy, int mode) {
    record("copy " + source.label() + join("", {sx, sy, width, height, dx, dy, mode}));
}

std::vector<uint8_t> RecordingCanvas::toBmpBytes() const {
    return plainBmp(width_, height_, kColourWhite);
}

void RecordingCanvas::setBackgroundPicture(const std::vector<uint8_t>& bytes) {
    // Only the byte count is recorded, not the picture itself.
    record("background " + std::to_string(bytes.size()));
}

std::vector<std::string> RecordingCanvas::callsNamed(const std::string& name) const {
    std::vector<std::string> found;
    for (const auto& call : calls_) {
        if (call.compare(0, name.size(), name) == 0 &&
            (call.size() == name.size() || call[name.size()] == ' ')) {
            found.push_back(call);
        }
    }
    return found;
}

}  // namespace quendral
