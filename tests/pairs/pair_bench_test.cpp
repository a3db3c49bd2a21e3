// Benches with two rheostats wired to each other, through the main window's
// "画出电路图" and the diagram driver: the pair pass folds them, so the
// diagram is no longer refused.
#include <gtest/gtest.h>

#include "diagram/driver.h"
#include "platform/window.h"
#include "tests/support/testkit.h"

namespace quendral {
namespace {

std::string recordText(const VirtualComponent& record) {
    return record.name + " " + record.description + " " + testkit::number(record.width) + " " +
           testkit::number(record.height) + " " + record.tag;
}

TEST(PairBenches, TwoRheostatsWiredToEachOtherAreFolded) {
    struct Case {
        const char* fixture;
        std::vector<std::string> records;  // after the virtual source
    };
    const Case cases[] = {
        {"pairs-series.bench",
         {"拟组件2 变阻器1●θ变阻器2● 2 1.125 右+左", "拟组件3 拟组件2∧-电灯1∧ 3 1.125 -"}},
        {"pairs-parallel.bench",
         {"拟组件2 变阻器1◎η变阻器2◎ 3 1.25 左+右", "拟组件3 拟组件2∧-电灯1∧ 4 1.25 -"}},
        {"pairs-slider-on-end.bench",
         {"拟组件2 变阻器1◎κ变阻器2○ 2.75 2.125 右+右", "拟组件3 拟组件2∧-电灯1∧ 3.75 2.125 -"}},
        {"pairs-two-between.bench", {"拟组件2 变阻器1●σ电灯1∧σ电阻1∧σ变阻器2● 3.5 2 右+左"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        EXPECT_EQ(testkit::drawFixtureDiagram(c.fixture), std::vector<std::string>{});
        const DiagramRunRecord& run = lastDiagramRun();
        EXPECT_EQ(run.message, "");
        ASSERT_EQ(run.virtualComponents.size(), c.records.size() + 1);
        for (std::size_t k = 0; k < c.records.size(); ++k)
            EXPECT_EQ(recordText(run.virtualComponents[k + 1]), c.records[k]);
        const std::string last = run.virtualComponents.back().name;
        EXPECT_EQ(run.finalNodes, (NodeList{"拟电源1∧|" + last + "∧|", last + "∨|拟电源1∨|"}));
        destroyAllWindows();
    }
}

}  // namespace
}  // namespace quendral
