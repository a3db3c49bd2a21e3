// Shared set-up of the drawer tests: a recording diagram canvas and a merged
// record of the drawing in which every element call appears as a line
//   element <elem> <x> <y> <w> <h> sd=<sliderDown> side=<side>
// in its place among the canvas calls. Members named with the stand-in
// prefix "甲", "乙", "丙", "丁" or "戊" have no symbol; their seven leaf calls
// (black pen, two wires, colours and font) are left out of the record so
// that a template's own wires and dots stand alone.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "diagram/drawer/drawer.h"
#include "platform/recording_canvas.h"
#include "tests/support/testkit.h"

namespace quendral::drawertest {

inline bool isStandIn(const std::string& elem) {
    for (const char* prefix : {"甲", "乙", "丙", "丁", "戊"}) {
        if (elem.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

// A composite record.
inline VirtualComponent composite(const std::string& name, const std::string& description,
                                  float width, float height, const std::string& tag = "") {
    VirtualComponent record;
    record.name = name;
    record.description = description;
    record.width = width;
    record.height = height;
    record.tag = tag;
    return record;
}

class DrawerTest : public testing::Test {
protected:
    void SetUp() override {
        canvas_ = std::make_shared<RecordingCanvas>("电路图画板", 1000, 800);
        gDiagramCanvas = canvas_;
        gDiagramElementObserver = [this](const std::string& elem, int32_t x, int32_t y, float w,
                                         float h, int32_t, int32_t sliderDown,
                                         const std::string& side) {
            events_.push_back({canvas_->calls().size(),
                               "element " + elem + " " + std::to_string(x) + " " +
                                   std::to_string(y) + " " + testkit::number(w) + " " +
                                   testkit::number(h) + " sd=" + std::to_string(sliderDown) +
                                   " side=" + side,
                               isStandIn(elem)});
        };
        // Record 1 is always the virtual source.
        components_.push_back(composite("拟电源1", "*电源1∧*", 1.0f, 1.0f, "*"));
    }
    void TearDown() override {
        gDiagramElementObserver = nullptr;
        gDiagramCanvas.reset();
    }

    void draw(const std::string& elem, int32_t x, int32_t y, float w, float h,
              int32_t labelStyle = 0, int32_t sliderDown = 0, const std::string& side = "") {
        drawDiagramElement(elem, nodes_, components_, x, y, w, h, labelStyle, sliderDown, side);
    }

    // The drawing as described above.
    std::vector<std::string> record() const {
        std::vector<std::string> merged;
        const auto& calls = canvas_->calls();
        std::size_t next = 0;
        std::size_t skip = 0;
        for (std::size_t i = 0; i <= calls.size(); ++i) {
            while (next < events_.size() && events_[next].position == i) {
                merged.push_back(events_[next].text);
                if (events_[next].standIn) skip = 7;
                ++next;
            }
            if (i == calls.size()) break;
            if (skip > 0) {
                --skip;
                continue;
            }
            merged.push_back(calls[i]);
        }
        return merged;
    }
    const std::vector<std::string>& calls() const { return canvas_->calls(); }

    struct Event {
        std::size_t position;
        std::string text;
        bool standIn;
    };
    std::shared_ptr<RecordingCanvas> canvas_;
    std::vector<Event> events_;
    std::vector<std::string> nodes_;
    VirtualComponentList components_;
};

}  // namespace quendral::drawertest
