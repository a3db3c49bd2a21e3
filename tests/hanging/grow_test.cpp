// Growing "!" and "$" composites into "^" and "~": a composite that gains a
// second hanging element later ends up as the one made directly when both
// hang at once.
#include <gtest/gtest.h>

#include "diagram/passes.h"
#include "tests/hanging/pass_script.h"

namespace quendral {
namespace {

using testing::expectedOutput;
using testing::PassInput;
using testing::readPassInput;
using testing::runPassScript;

// Members of other sizes, so that every size formula is told apart: the
// three-terminal 拟组件2 (1.5 × 2), 拟组件3 (2 × 3) hanging first and
// 拟组件4 (3 × 1) hanging second.
constexpr const char* kRecords = R"(count 4
    vc 拟电源1 *电源1∧* 1 1 *
    vc 拟组件2 变阻器1○┿电灯9∧ 1.5 2 左
    vc 拟组件3 电灯5∧|电灯6∧| 2 3 |
    vc 拟组件4 电灯7∧|电灯8∧| 3 1 |
)";

struct GrowCase {
    const char* first;   // mark of 拟组件2 on which 拟组件3∧ hangs
    const char* second;  // mark on which 拟组件4∨ hangs
    const char* third;   // mark wired to the source
    const char* record;  // the record both ways give
};

void PrintTo(const GrowCase& c, std::ostream* out) { *out << c.record; }

// The node list with 拟组件4's far end free, or joined to a resistor chain
// that keeps it from hanging.
std::string script(const GrowCase& c, bool secondBlocked) {
    std::string text = kRecords;
    text += std::string("node 拟电源1∧|拟组件2") + c.third + "|\n";
    text += std::string("node 拟组件2") + c.first + "|拟组件3∧|\n";
    text += "node 拟组件3∨|\n";
    text += std::string("node 拟组件2") + c.second + "|拟组件4∨|\n";
    text += secondBlocked ? "node 拟组件4∧|电阻9∧|\nnode 电阻9∨|拟电源1∨|\n"
                          : "node 拟组件4∧|\nnode 拟电源1∨|\n";
    return text;
}

std::string describe(int result, const PassInput& state) {
    return testing::describePassState(result, state);
}

class GrowTable : public ::testing::TestWithParam<GrowCase> {};

TEST_P(GrowTable, GrownEqualsDirect) {
    const GrowCase& c = GetParam();
    const std::string expected = expectedOutput(std::string(R"(result 1
        count 5
        vc 拟电源1 *电源1∧* 1 1 *
        vc 拟组件2 变阻器1○┿电灯9∧ 1.5 2 左
        vc 拟组件3 电灯5∧|电灯6∧| 2 3 |
        vc 拟组件4 电灯7∧|电灯8∧| 3 1 |
        vc 拟组件5 )") + c.record + R"(
        node 拟电源1∧|拟组件5∧|
        node
        node
        node
        node
        node 拟电源1∨|)");

    // Both elements at once.
    EXPECT_EQ(runPassScript(reduceHangingOnThreeTerminal, script(c, false)), expected);

    // One element first; the second one's far end is freed afterwards.
    PassInput state = readPassInput(script(c, true));
    ASSERT_EQ(reduceHangingOnThreeTerminal(state.nodes, state.virtualComponents, state.count), 1);
    ASSERT_EQ(state.virtualComponents.size(), 5u);
    const std::string made = state.virtualComponents.back().description;
    EXPECT_TRUE(made.find('!') != std::string::npos || made.find('$') != std::string::npos)
        << made;
    state.nodes[4] = "拟组件4∧|";
    state.nodes[5] = "拟电源1∨|";
    const int result = growHangingComponents(state.nodes, state.virtualComponents, state.count);
    EXPECT_EQ(describe(result, state), expected);
}

const GrowCase kGrowCases[] = {
    {"○", "●", "◎", "拟组件2◎^拟组件3∧^拟组件4∨ 5 5.125 左"},
    {"●", "○", "◎", "拟组件2◎^拟组件4∨^拟组件3∧ 4 4.125 左"},
    {"◎", "●", "○", "拟组件2○~拟组件3∧~拟组件4∨ 4.75 5 左"},
    {"○", "◎", "●", "拟组件2●~拟组件4∨~拟组件3∧ 4.75 4 右"},
    {"●", "◎", "○", "拟组件2○~拟组件4∨~拟组件3∧ 4.75 4 左"},
    {"◎", "○", "●", "拟组件2●~拟组件3∧~拟组件4∨ 4.75 5 右"},
};

INSTANTIATE_TEST_SUITE_P(HangingComponents, GrowTable, ::testing::ValuesIn(kGrowCases));

TEST(GrowHangingComponents, LeavesComponentsThatCannotGrow) {
    const char* cases[] = {
        // Both terminals gain a hanging element at once.
        R"(count 2
           vc 拟电源1 *电源1∧* 1 1 *
           vc 拟组件2 变阻器1◎!电灯1∧ 2 2.25 左
           node 拟组件2∧|电灯2∧|
           node 电灯2∨|
           node 拟组件2∨|电灯3∧|
           node 电灯3∨|)",
        // A "$" turned the other way is never grown.
        R"(count 2
           vc 拟电源1 *电源1∧* 1 1 *
           vc 拟组件2 变阻器1○$电灯1∧ 2.75 2 右
           node 拟电源1∧|拟组件2∧|
           node 拟组件2∨|电灯2∧|
           node 电灯2∨|)",
        // Only "!" and "$" grow.
        R"(count 2
           vc 拟电源1 *电源1∧* 1 1 *
           vc 拟组件2 变阻器1○~电灯1∧~电灯2∨ 2.25 2 左
           node 拟组件2∧|电灯3∧|
           node 电灯3∨|)",
        // The source never hangs.
        R"(count 2
           vc 拟电源1 *电源1∧* 1 1 *
           vc 拟组件2 变阻器1◎!电灯1∧ 2 2.25 左
           node 拟组件2∧|拟电源1∧|
           node 拟组件2∨|电阻1∧|
           node 电阻1∨|拟电源1∨|)",
    };
    for (const char* input : cases) {
        const PassInput before = readPassInput(input);
        EXPECT_EQ(runPassScript(growHangingComponents, input), describe(0, before)) << input;
    }
}

TEST(GrowHangingComponents, KeepsGrowingUntilNothingChanges) {
    // Two "!" components, each gaining one element: both grow in one call,
    // and the counter stays.
    EXPECT_EQ(runPassScript(growHangingComponents, R"(count 3
        vc 拟电源1 *电源1∧* 1 1 *
        vc 拟组件2 变阻器1◎!电灯1∧ 2 2.25 左
        vc 拟组件3 变阻器2◎!电灯2∨ 2 2.25 右
        node 拟电源1∧|拟组件2∧|拟组件3∧|
        node 拟组件2∨|电灯3∧|
        node 电灯3∨|
        node 拟组件3∨|电灯4∨|
        node 电灯4∧|)"),
              expectedOutput(R"(result 1
        count 3
        vc 拟电源1 *电源1∧* 1 1 *
        vc 拟组件2 变阻器1◎^电灯1∧^电灯3∧ 2.5 2.125 左
        vc 拟组件3 变阻器2◎^电灯4∨^电灯2∨ 2.5 2.125 左
        node 拟电源1∧|拟组件2∧|拟组件3∧|
        node
        node
        node
        node)"));
}

}  // namespace
}  // namespace quendral
