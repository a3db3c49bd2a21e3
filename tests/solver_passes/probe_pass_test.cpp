/*
 * Runs the series, parallel, bridge and prune passes in layout mode through testkit::runProbePass.
 * Its text input gives the counter, the virtual-component records and the nodes. Its output adds
 * the return value and, for prune, the free-circuit entries. Record lines read name, description,
 * width, height and tag, as the bridge case's 4 by 3 record shows.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/probe_run.h"

namespace quendral {
namespace {

TEST(ProbePasses, RunInLayoutMode) {
    if (!std::getenv("QUENDRAL_PROBE")) GTEST_SKIP() << "run through CTest";
    struct Case {
        const char* pass;
        const char* input;
        const char* output;
    };
    // The bridge output keeps the two emptied inner nodes as bare node lines. Prune lists the
    // composite at its recorded 1.5 by 2.25 before the 1 by 1 电阻2∧.
    const Case cases[] = {
        {"series",
         "count 1\nvc 拟电源1 源 1 1 源\n"
         "node 拟电源1∧|电灯1∧|\nnode 电灯1∨|电阻1∧|\nnode 电阻1∨|拟电源1∨|\n",
         "result 1\ncount 2\nvc 拟电源1 源 1 1 源\nvc 拟组件2 电灯1∧-电阻1∧ 2 1 -\n"
         "node 拟电源1∧|拟组件2∧|\nnode 拟组件2∨|拟电源1∨|\n"},
        {"parallel",
         "count 2\nvc 拟电源1 源 1 1 源\nvc 拟组件2 x 2 1 -\n"
         "node 拟电源1∧|电阻1∧|拟组件2∧|\nnode 拟电源1∨|拟组件2∨|电阻1∨|\n",
         "result 1\ncount 3\nvc 拟电源1 源 1 1 源\nvc 拟组件2 x 2 1 -\n"
         "vc 拟组件3 拟组件2∧|电阻1∧| 2.5 2 |\n"
         "node 拟电源1∧|拟组件3∧|\nnode 拟电源1∨|拟组件3∨|\n"},
        {"bridge",
         "count 1\nvc 拟电源1 源 1 1 源\nnode 拟电源1∧|电阻1∧|电阻3∧|\n"
         "node 电阻1∨|电阻2∧|电阻5∧|\nnode 电阻3∨|电阻4∧|电阻5∨|\nnode 电阻2∨|电阻4∨|拟电源1∨|\n",
         "result 1\ncount 2\nvc 拟电源1 源 1 1 源\n"
         "vc 拟组件2 电阻1∧#电阻2∧#电阻5∧#电阻3∧#电阻4∧ 4 3 #\n"
         "node 拟电源1∧|拟组件2∧|\nnode \nnode \nnode 拟组件2∨|拟电源1∨|\n"},
        {"prune",
         "count 2\nvc 拟电源1 源 1 1 源\nvc 拟组件2 x 1.5 2.25 -\n"
         "node 拟电源1∧|电灯1∧|拟组件2∨|\nnode 电灯1∨|拟电源1∨|\nnode 电阻2∧|\n",
         "result 1\ncount 2\nvc 拟电源1 源 1 1 源\nvc 拟组件2 x 1.5 2.25 -\n"
         "node 拟电源1∧|电灯1∧|\nnode 电灯1∨|拟电源1∨|\n"
         "free 拟组件2∨ 1.5 2.25\nfree 电阻2∧ 1 1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pass);
        EXPECT_EQ(testkit::runProbePass(c.pass, c.input), c.output);
    }
}

}  // namespace
}  // namespace quendral
