// Benches whose rheostat the three-terminal rule pass folds, drawn through the
// main window's "画出电路图" and the diagram driver.
#include <gtest/gtest.h>

#include "circuit_text/circuit_text.h"
#include "diagram/diagram_commands.h"
#include "diagram/diagram_window.h"
#include "diagram/drawer/drawer.h"
#include "diagram/driver.h"
#include "platform/dialogs.h"
#include "platform/recording_canvas.h"
#include "platform/window.h"
#include "tests/support/testkit.h"

namespace quendral {
namespace {

// Each fixture goes through the whole drawing path. The record string is the second virtual
// component written as name, description, width, height and tag, so the partner case reads 拟组件2,
// 变阻器1◎α电阻1∧, 2.75 × 1.25, 右.
TEST(ThreeTerminalRuleBenches, EachSectionDrawsAWholeDiagram) {
    struct Case {
        const char* fixture;
        const char* record;
    };
    const Case cases[] = {
        {"rules3-partner.bench", "拟组件2 变阻器1◎α电阻1∧ 2.75 1.25 右"},
        {"rules3-slider.bench", "拟组件2 变阻器1○☆电阻1∨☆电阻2∧ 3.5 2 左"},
        {"rules3-slider-partner.bench", "拟组件2 变阻器1○★电阻3∨★电阻1∨★电阻2∧ 4.5 3 左"},
        {"rules3-end-o.bench", "拟组件2 变阻器1●≮电阻2∨≮电阻1∧ 2.5 2.125 右"},
        {"rules3-end-o-partner.bench", "拟组件2 变阻器1●≯电阻3∨≯电阻2∨≯电阻1∧ 3.5 3.125 右"},
        {"rules3-end-b.bench", "拟组件2 变阻器1○≮电阻2∨≮电阻1∧ 2.5 2.125 左"},
        {"rules3-end-b-partner.bench", "拟组件2 变阻器1○≯电阻3∨≯电阻2∨≯电阻1∧ 3.5 3.125 左"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        // The test counts an empty return from drawFixtureDiagram as success, and the run's own
        // message must also be empty.
        EXPECT_TRUE(testkit::drawFixtureDiagram(c.fixture).empty());
        const DiagramRunRecord& run = lastDiagramRun();
        EXPECT_EQ(run.message, "");
        // Exactly two records are allowed, and only the one at index 1 is compared with the case.
        ASSERT_EQ(run.virtualComponents.size(), 2u);
        const VirtualComponent& made = run.virtualComponents[1];
        EXPECT_EQ(made.name + " " + made.description + " " + testkit::number(made.width) + " " +
                      testkit::number(made.height) + " " + made.tag,
                  c.record);
        // Every member and the source appear on the canvas with their labels.
        auto* canvas = dynamic_cast<RecordingCanvas*>(gDiagramCanvas.get());
        ASSERT_NE(canvas, nullptr);
        std::string texts;
        for (const std::string& call : canvas->callsNamed("text")) texts += call + "\n";
        for (const char* label : {"变阻器1", "电阻1", "电阻2", "电阻3", "电源1"}) {
            // holds(label, "电源") is true only for 电源1, so the source label is required in every
            // case. 电阻3 is required only in the three fixtures whose description names it.
            if (holds(made.description, label) || holds(label, "电源")) {
                EXPECT_TRUE(holds(texts, label)) << label;
            }
        }
        destroyAllWindows();
    }
}

}  // namespace
}  // namespace quendral
