// Benches with a pair of rheostats that one of the pair families folds, drawn
// through the main window's "画出电路图" and the diagram driver.
#include <gtest/gtest.h>

#include "diagram/driver.h"
#include "platform/window.h"
#include "tests/solver_passes/pass_table.h"
#include "tests/support/testkit.h"

namespace quendral {
namespace {

// For each fixture, draws the bench and then reads the recorded run: the second virtual component
// must be the folded pair, and the final node text must match. An empty result from
// drawFixtureDiagram is expected.
TEST(PairBlockBenches, EachFamilyShapeDrawsAWholeDiagram) {
    struct Case {
        const char* fixture;
        const char* record;  // the pair's component, 拟组件2
        const char* finalNodes;
    };
    // Final nodes shared by most cases: each made terminal of 拟组件2 stands with one end of 拟电源1.
    const char* const kEnds = "拟组件2∧|拟电源1∧| ; 拟组件2∨|拟电源1∨|";
    // Only two cases differ in final nodes. The lamp-between-left-ends case swaps ∧ and ∨. The
    // triple join ends with 拟组件4, because its three-terminal 拟组件2 is folded again.
    const Case cases[] = {
        {"pairblocks-joined-ends.bench", "变阻器1○ㄍ电灯1∨ㄍ变阻器2● 3.5 1.25 左+左", kEnds},
        {"pairblocks-element-between-ends.bench", "变阻器1○ㄘ电灯1∧ㄘ电阻1∧ㄘ变阻器2● 3.5 2.125 左+左", kEnds},
        {"pairblocks-tied-ends.bench", "变阻器1○ㄙ电灯1∨ㄙ电灯2∧ㄙ变阻器2● 3.5 3.125 左+左", kEnds},
        {"pairblocks-lamp-between-left-ends.bench", "变阻器1○┍电灯1∧┍电灯2∨┍电灯3∨┍变阻器2● 3.5 4 左+左",
         "拟组件2∨|拟电源1∨| ; 拟组件2∧|拟电源1∧|"},
        {"pairblocks-side-by-side.bench", "变阻器1○┐电灯1∧┐变阻器2● 2 3.25 左+左", kEnds},
        {"pairblocks-slider-at-lamp.bench", "变阻器1○┤电灯1∧┤变阻器2● 2.75 3.125 左+左", kEnds},
        {"pairblocks-slider-through-lamp.bench", "变阻器1○┦电阻1∧┦电灯1∨┦变阻器2● 3.75 3.125 左+左", kEnds},
        {"pairblocks-sliders-together.bench", "变阻器1○┴电灯1∨┴变阻器2● 3.5 2.125 左+左", kEnds},
        {"pairblocks-sliders-crossed.bench", "变阻器1○┹电灯1∧┹变阻器2● 3.5 3 左+左", kEnds},
        // The three-terminal result is folded further with the parts around it.
        {"pairblocks-triple-join.bench", "变阻器1○〓变阻器2● 1.75 2.375 左+左",
         "拟组件4∨|拟电源1∧| ; 拟组件4∧|拟电源1∨|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        EXPECT_TRUE(testkit::drawFixtureDiagram(c.fixture).empty());
        const DiagramRunRecord& run = lastDiagramRun();
        EXPECT_EQ(run.message, "");
        ASSERT_GE(run.virtualComponents.size(), 2u);
        const VirtualComponent& made = run.virtualComponents[1];
        EXPECT_EQ(made.name, "拟组件2");
        EXPECT_EQ(made.description + " " + testkit::number(made.width) + " " + testkit::number(made.height) +
                      " " + made.tag,
                  c.record);
        EXPECT_EQ(pass_table::textOf(run.finalNodes), c.finalNodes);
        EXPECT_GT(run.width, 0);
        // Windows from this case are destroyed before the next fixture is drawn.
        destroyAllWindows();
    }
}

}  // namespace
}  // namespace quendral
