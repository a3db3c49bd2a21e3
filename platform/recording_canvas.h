// A canvas that paints nothing and records every call with its arguments,
// so that tests can check the exact geometry of a drawing.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"

namespace quendral {

class RecordingCanvas : public Canvas {
public:
    explicit RecordingCanvas(std::string label = "canvas", int width = 0, int height = 0)
        : label_(std::move(label)), width_(width), height_(height) {}

    int width() const override { return width_; }
    int height() const override { return height_; }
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
    void setBackgroundPicture(const std::vector<uint8_t>& bytes) override;
    std::string label() const override { return label_; }

    // Every call so far, one line each: the call's name and its arguments
    // separated by spaces ("line 10 20 30 20", "penWidth 2", "text 4 5 电灯1").
    const std::vector<std::string>& calls() const { return calls_; }
    // Only the calls whose name is `name`.
    std::vector<std::string> callsNamed(const std::string& name) const;
    void forget() {
        calls_.clear();
        notes_.clear();
    }

    // The wiring notes, each with the number of calls recorded before it.
    struct RecordedNote {
        WiringNote note;
        std::size_t callsBefore = 0;
    };
    void noteWiring(const WiringNote& note) override { notes_.push_back({note, calls_.size()}); }
    const std::vector<RecordedNote>& wiringNotes() const { return notes_; }

    // The pen and text state as the last calls left it.
    int penWidth() const { return penWidth_; }
    int32_t penColour() const { return penColour_; }

private:
    void record(std::string call) { calls_.push_back(std::move(call)); }

    std::string label_;
    int width_;
    int height_;
    int penWidth_ = 0;
    int32_t penColour_ = 0;
    std::vector<std::string> calls_;
    std::vector<RecordedNote> notes_;
};

}  // namespace quendral
