// "quendral-probe pass parallel3|hanging|grow|across|pairs" prints what a direct
// call of the pass makes of the same node list.
#include <gtest/gtest.h>

#include <cstdlib>

#include "diagram/passes.h"
#include "tests/hanging/pass_script.h"
#include "tests/support/probe_run.h"

namespace quendral {
namespace {

// Unless QUENDRAL_PROBE is set, the test is skipped rather than failed, and the skip message
// points at CTest.
TEST(ProbePasses, MatchDirectCalls) {
    if (!std::getenv("QUENDRAL_PROBE")) GTEST_SKIP() << "run through CTest";
    struct Case {
        const char* name;
        testing::DiagramPass pass;
        const char* input;
    };
    // There is one script per pass name the probe accepts. The scripts are written with \n escapes
    // and no leading blanks, and each one is built so that its pass changes something.
    const Case cases[] = {
        {"parallel3", reduceParallelThreeTerminals,
         "count 1\nvc 拟电源1 *电源1∧* 1 1 *\nnode 变阻器1◎|变阻器2◎|\n"
         "node 拟电源1∧|变阻器1○|变阻器2○|\nnode 变阻器1●|变阻器2●|拟电源1∨|\n"},
        {"hanging", reduceHangingOnThreeTerminal,
         "count 1\nvc 拟电源1 *电源1∧* 1 1 *\nnode 变阻器1○|电灯1∧|\nnode 电灯1∨|\n"
         "node 拟电源1∧|变阻器1◎|\nnode 变阻器1●|拟电源1∨|\n"},
        {"grow", growHangingComponents,
         "count 2\nvc 拟电源1 *电源1∧* 1 1 *\nvc 拟组件2 变阻器1◎!电灯1∧ 2 2.25 左\n"
         "node 拟电源1∧|拟组件2∧|\nnode 拟组件2∨|电灯2∧|\nnode 电灯2∨|\n"},
        {"across", reduceAcrossThreeTerminal,
         "count 1\nvc 拟电源1 *电源1∧* 1 1 *\nnode 拟电源1∧|变阻器1◎|\n"
         "node 变阻器1○|电灯1∧|电阻1∧|\nnode 电灯1∨|变阻器1●|\nnode 电阻1∨|拟电源1∨|\n"},
        {"pairs", reducePartPairs,
         "count 1\nvc 拟电源1 *电源1∧* 1 1 *\nnode 变阻器1◎|变阻器2◎|\nnode 变阻器1○|电灯1∧|\n"
         "node 电灯1∨|变阻器2○|\nnode 变阻器1●|拟电源1∧|\nnode 变阻器2●|拟电源1∨|\n"},
    };
    for (const Case& c : cases) {
        const std::string expected = testing::runPassScript(c.pass, c.input);
        // Requiring "result 1" first means the comparison below cannot pass on two outputs that
        // merely echo an untouched input.
        EXPECT_NE(expected.find("result 1"), std::string::npos) << c.name;
        // The probe gets the same pass name and script, and its printed text must equal the direct
        // call's text exactly.
        EXPECT_EQ(testkit::runProbePass(c.name, c.input), expected) << c.name;
    }
}

}  // namespace
}  // namespace quendral
