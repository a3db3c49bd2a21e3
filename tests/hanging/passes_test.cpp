// The three-terminal parallel pass, the hanging passes and the across pass on
// hand-made node lists: records made (description, size, tag) and nodes rewritten.
#include <gtest/gtest.h>

#include "diagram/passes.h"
#include "diagram/three_terminal_parallel.h"
#include "tests/hanging/pass_script.h"

namespace quendral {
namespace {

using testing::DiagramPass;
using testing::expectedOutput;
using testing::runPassScript;

// One table row: a label, the pass to run, the script it reads and the whole printed state
// expected afterwards. The parallel, hanging and across tables all use this type.
struct PassCase {
    const char* label;
    // Any of the diagram passes. It gets the node list, the record list and the count by
    // reference, and it returns 1 or 0.
    DiagramPass pass;
    // Written in pass_script's format. Leading blanks on each line are dropped, so the raw strings
    // can be indented freely.
    const char* input;
    const char* output;  // "" = the pass returns 0 and changes nothing
};

// Failure messages and parameter listings show the label instead of the raw bytes of the struct.
void PrintTo(const PassCase& c, std::ostream* out) { *out << c.label; }

// One parameterized fixture serves all three tables. Each table is instantiated under its own
// suite prefix, so cases from different tables never share a name.
class PassTable : public ::testing::TestWithParam<PassCase> {};

// The actual text is the direct call's result, count, records and nodes in the probe's print
// format. A case therefore fails on any difference in any of them.
TEST_P(PassTable, RewritesAsExpected) {
    const PassCase& c = GetParam();
    const std::string actual = runPassScript(c.pass, c.input);
    // An empty output means the input must come back untouched. The script is reread and printed
    // with result 0, which checks the 0 return and also that the count, every record and every
    // node are exactly as read.
    if (std::string(c.output).empty()) {
        const testing::PassInput before = testing::readPassInput(c.input);
        EXPECT_EQ(actual, testing::describePassState(0, before));
    } else {
        // expectedOutput normalises the indented raw string. A bare "node" line becomes "node "
        // with a trailing blank, matching how describePassState prints an empty node.
        EXPECT_EQ(actual, expectedOutput(c.output));
    }
}

// SOURCE opens a script with count 1 and the source record. SOURCE_OUT is only the record, because
// each expected text writes its own count line before it. Adjacent literals, raw or not,
// concatenate into one string, which lets these macros sit between raw strings.
#define SOURCE "count 1\nvc 拟电源1 *电源1∧* 1 1 *\n"
#define SOURCE_OUT "vc 拟电源1 *电源1∧* 1 1 *\n"

// Three-terminal parts whose sliders and ends pairwise share nodes become one "≡" record listing
// each member with its end mark on the composite's ○ node; in CrossedPair 变阻器2● sits where 变阻器1○
// does. Two members give 2.5 × 2.25, three give 3.5 × 3.25 and four give 4.5 × 4.25. A chain keeps
// the earlier record and appends a wider one, so count rises once per join.
const PassCase kParallelCases[] = {
    {"StraightPair", reduceParallelThreeTerminals,
     SOURCE R"(
        node 拟电源1∧|变阻器1◎|变阻器2◎|
        node 变阻器1○|变阻器2○|电灯1∧|
        node 电灯1∨|变阻器1●|变阻器2●|拟电源1∨|)",
     R"(result 1
        count 2
        )" SOURCE_OUT R"(
        vc 拟组件2 变阻器1○≡变阻器2○ 2.5 2.25 ≡
        node 拟电源1∧|拟组件2◎|
        node 拟组件2○|电灯1∧|
        node 电灯1∨|拟组件2●|拟电源1∨|)"},
    {"CrossedPair", reduceParallelThreeTerminals,
     SOURCE R"(
        node 拟电源1∧|变阻器1◎|变阻器2◎|
        node 变阻器1○|变阻器2●|电灯1∧|
        node 电灯1∨|变阻器1●|变阻器2○|拟电源1∨|)",
     R"(result 1
        count 2
        )" SOURCE_OUT R"(
        vc 拟组件2 变阻器1○≡变阻器2● 2.5 2.25 ≡
        node 拟电源1∧|拟组件2◎|
        node 拟组件2○|电灯1∧|
        node 电灯1∨|拟组件2●|拟电源1∨|)"},
    {"SlidersApart", reduceParallelThreeTerminals,
     SOURCE R"(
        node 拟电源1∧|变阻器1◎|电灯2∧|
        node 变阻器1○|变阻器2○|电灯1∧|
        node 电灯1∨|变阻器1●|变阻器2●|拟电源1∨|
        node 电灯2∨|变阻器2◎|)",
     ""},
    {"ThreeRheostatsChain", reduceParallelThreeTerminals,
     SOURCE R"(
        node 拟电源1∧|变阻器1◎|变阻器2◎|变阻器3◎|
        node 变阻器1○|变阻器2○|变阻器3○|电灯1∧|
        node 电灯1∨|变阻器1●|变阻器2●|变阻器3●|拟电源1∨|)",
     R"(result 1
        count 3
        )" SOURCE_OUT R"(
        vc 拟组件2 变阻器1○≡变阻器2○ 2.5 2.25 ≡
        vc 拟组件3 变阻器1○≡变阻器2○≡变阻器3○ 3.5 3.25 ≡
        node 拟电源1∧|拟组件3◎|
        node 拟组件3○|电灯1∧|
        node 电灯1∨|拟组件3●|拟电源1∨|)"},
    {"RealBeforeTurnedGroup", reduceParallelThreeTerminals,
     R"(count 2
        vc 拟电源1 *电源1∧* 1 1 *
        vc 拟组件2 变阻器1○≡变阻器2● 2.5 2.25 ≡
        node 拟电源1∧|变阻器3◎|拟组件2◎|
        node 变阻器3○|拟组件2●|电灯1∧|
        node 电灯1∨|变阻器3●|拟组件2○|拟电源1∨|)",
     R"(result 1
        count 3
        )" SOURCE_OUT R"(
        vc 拟组件2 变阻器1○≡变阻器2● 2.5 2.25 ≡
        vc 拟组件3 变阻器3○≡变阻器1●≡变阻器2○ 3.5 3.25 ≡
        node 拟电源1∧|拟组件3◎|
        node 拟组件3○|电灯1∧|
        node 电灯1∨|拟组件3●|拟电源1∨|)"},
    {"TurnedGroupBeforeReal", reduceParallelThreeTerminals,
     R"(count 2
        vc 拟电源1 *电源1∧* 1 1 *
        vc 拟组件2 变阻器1○≡变阻器2● 2.5 2.25 ≡
        node 拟电源1∧|拟组件2◎|变阻器3◎|
        node 拟组件2●|变阻器3○|电灯1∧|
        node 电灯1∨|拟组件2○|变阻器3●|拟电源1∨|)",
     R"(result 1
        count 3
        )" SOURCE_OUT R"(
        vc 拟组件2 变阻器1○≡变阻器2● 2.5 2.25 ≡
        vc 拟组件3 变阻器1○≡变阻器2●≡变阻器3● 3.5 3.25 ≡
        node 拟电源1∧|拟组件3◎|
        node 拟组件3●|电灯1∧|
        node 电灯1∨|拟组件3○|拟电源1∨|)"},
    {"TwoGroupsStraight", reduceParallelThreeTerminals,
     R"(count 3
        vc 拟电源1 *电源1∧* 1 1 *
        vc 拟组件2 变阻器1○≡变阻器2○ 2.5 2.25 ≡
        vc 拟组件3 变阻器3○≡变阻器4● 2.5 2.25 ≡
        node 拟电源1∧|拟组件2◎|拟组件3◎|
        node 拟组件2○|拟组件3○|电灯1∧|
        node 电灯1∨|拟组件2●|拟组件3●|拟电源1∨|)",
     R"(result 1
        count 4
        )" SOURCE_OUT R"(
        vc 拟组件2 变阻器1○≡变阻器2○ 2.5 2.25 ≡
        vc 拟组件3 变阻器3○≡变阻器4● 2.5 2.25 ≡
        vc 拟组件4 变阻器1○≡变阻器2○≡变阻器3○≡变阻器4● 4.5 4.25 ≡
        node 拟电源1∧|拟组件4◎|
        node 拟组件4○|电灯1∧|
        node 电灯1∨|拟组件4●|拟电源1∨|)"},
    {"TwoGroupsCrossed", reduceParallelThreeTerminals,
     R"(count 3
        vc 拟电源1 *电源1∧* 1 1 *
        vc 拟组件2 变阻器1○≡变阻器2○ 2.5 2.25 ≡
        vc 拟组件3 变阻器3○≡变阻器4● 2.5 2.25 ≡
        node 拟电源1∧|拟组件2◎|拟组件3◎|
        node 拟组件2○|拟组件3●|电灯1∧|
        node 电灯1∨|拟组件2●|拟组件3○|拟电源1∨|)",
     R"(result 1
        count 4
        )" SOURCE_OUT R"(
        vc 拟组件2 变阻器1○≡变阻器2○ 2.5 2.25 ≡
        vc 拟组件3 变阻器3○≡变阻器4● 2.5 2.25 ≡
        vc 拟组件4 变阻器1○≡变阻器2○≡变阻器3●≡变阻器4○ 4.5 4.25 ≡
        node 拟电源1∧|拟组件4◎|
        node 拟组件4○|电灯1∧|
        node 电灯1∨|拟组件4●|拟电源1∨|)"},
    // A composite of another three-terminal kind joins as one member.
    {"AcrossCompositeIsOneMember", reduceParallelThreeTerminals,
     R"(count 2
        vc 拟电源1 *电源1∧* 1 1 *
        vc 拟组件2 变阻器1○┿电灯1∧ 1.5 2 左
        node 拟电源1∧|拟组件2◎|变阻器2◎|
        node 拟组件2○|变阻器2○|电灯2∧|
        node 电灯2∨|拟组件2●|变阻器2●|拟电源1∨|)",
     R"(result 1
        count 3
        )" SOURCE_OUT R"(
        vc 拟组件2 变阻器1○┿电灯1∧ 1.5 2 左
        vc 拟组件3 拟组件2○≡变阻器2○ 2.5 2.25 ≡
        node 拟电源1∧|拟组件3◎|
        node 拟组件3○|电灯2∧|
        node 电灯2∨|拟组件3●|拟电源1∨|)"},
    // Collapses of a group made in the same call.
    {"SliderDanglesBackslash", reduceParallelThreeTerminals,
     SOURCE R"(
        node 变阻器1◎|变阻器2◎|
        node 拟电源1∧|变阻器1○|变阻器2○|
        node 变阻器1●|变阻器2●|拟电源1∨|)",
     R"(result 1
        count 2
        )" SOURCE_OUT R"(
        vc 拟组件2 变阻器1○\变阻器2○ 2.5 2.25 左
        node
        node 拟电源1∧|拟组件2∧|
        node 拟组件2∨|拟电源1∨|)"},
    {"EndDanglesSlash", reduceParallelThreeTerminals,
     SOURCE R"(
        node 拟电源1∧|变阻器1◎|变阻器2◎|
        node 变阻器1○|变阻器2○|
        node 变阻器1●|变阻器2●|拟电源1∨|)",
     R"(result 1
        count 2
        )" SOURCE_OUT R"(
        vc 拟组件2 变阻器1○/变阻器2○ 2.75 2.375 左
        node 拟电源1∧|拟组件2∧|
        node
        node 拟组件2∨|拟电源1∨|)"},
    {"OtherEndDanglesSlash", reduceParallelThreeTerminals,
     SOURCE R"(
        node 拟电源1∧|变阻器1◎|变阻器2◎|
        node 变阻器1○|变阻器2●|拟电源1∨|
        node 变阻器1●|变阻器2○|)",
     R"(result 1
        count 2
        )" SOURCE_OUT R"(
        vc 拟组件2 变阻器1○/变阻器2● 2.75 2.375 右
        node 拟电源1∧|拟组件2∧|
        node 拟组件2∨|拟电源1∨|
        node)"},
    {"SliderAndEndDangle", reduceParallelThreeTerminals,
     SOURCE R"(
        node 变阻器1◎|变阻器2◎|
        node 变阻器1○|变阻器2○|
        node 变阻器1●|变阻器2●|拟电源1∨|)",
     R"(result 1
        count 2
        )" SOURCE_OUT R"(
        vc 拟组件2 变阻器1○∴变阻器2○ 2.5 2.25 右
        node
        node
        node 拟组件2∧|拟电源1∨|)"},
    {"SliderAndOtherEndDangle", reduceParallelThreeTerminals,
     SOURCE R"(
        node 变阻器1◎|变阻器2◎|
        node 拟电源1∧|变阻器1○|变阻器2○|
        node 变阻器1●|变阻器2●|)",
     R"(result 1
        count 2
        )" SOURCE_OUT R"(
        vc 拟组件2 变阻器1○∴变阻器2○ 2.5 2.25 左
        node
        node 拟电源1∧|拟组件2∧|
        node)"},
    {"BothEndsDangle", reduceParallelThreeTerminals,
     SOURCE R"(
        node 拟电源1∧|变阻器1◎|变阻器2◎|
        node 变阻器1○|变阻器2○|
        node 变阻器1●|变阻器2●|)",
     R"(result 1
        count 2
        )" SOURCE_OUT R"(
        vc 拟组件2 变阻器1○∵变阻器2○ 2.75 2.375 左
        node 拟电源1∧|拟组件2∧|
        node
        node)"},
    {"AllThreeDangleStaysThreeTerminal", reduceParallelThreeTerminals,
     SOURCE R"(
        node 变阻器1◎|变阻器2◎|
        node 变阻器1○|变阻器2○|
        node 变阻器1●|变阻器2●|)",
     R"(result 1
        count 2
        )" SOURCE_OUT R"(
        vc 拟组件2 变阻器1○≡变阻器2○ 2.5 2.25 ≡
        node 拟组件2◎|
        node 拟组件2○|
        node 拟组件2●|)"},
    // A group made by an earlier call is never collapsed.
    {"EarlierGroupNotCollapsed", reduceParallelThreeTerminals,
     R"(count 2
        vc 拟电源1 *电源1∧* 1 1 *
        vc 拟组件2 变阻器1○≡变阻器2○ 2.5 2.25 ≡
        node 拟组件2◎|
        node 拟电源1∧|拟组件2○|
        node 拟组件2●|拟电源1∨|)",
     ""},
};

// A group made in the same call collapses when terminals dangle. A free slider gives "\", a free
// end gives "/", slider plus an end gives "∴" and both ends give "∵". Dangling nodes are emptied
// and the kept terminals become ∧, then ∨, with tag 左 or 右. With all three free it stays "≡".
// Labels become test names, so each must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(ParallelThreeTerminals, PassTable, ::testing::ValuesIn(kParallelCases),
                         [](const auto& info) { return std::string(info.param.label); });

// A lamp or composite with one end alone beside a rheostat terminal and its other end alone on a
// node is folded in. On an end it gives "!" (2 × 2.25); on the slider it gives "$" (2.75 × 2). On
// both ends it gives "^" (2.5 × 2.125); on slider and an end it gives "~" (2.25 × 2). Both nodes
// of the hanging element are emptied, and the rheostat's kept terminals become ∧, then ∨.
const PassCase kHangingCases[] = {
    {"LampOnEnd", reduceHangingOnThreeTerminal,
     SOURCE R"(
        node 变阻器1○|电灯1∧|
        node 电灯1∨|
        node 拟电源1∧|变阻器1◎|
        node 变阻器1●|拟电源1∨|)",
     R"(result 1
        count 2
        )" SOURCE_OUT R"(
        vc 拟组件2 变阻器1◎!电灯1∧ 2 2.25 左
        node
        node
        node 拟电源1∧|拟组件2∧|
        node 拟组件2∨|拟电源1∨|)"},
    {"LampOnOtherEnd", reduceHangingOnThreeTerminal,
     SOURCE R"(
        node 拟电源1∧|变阻器1◎|
        node 变阻器1○|拟电源1∨|
        node 变阻器1●|电灯1∨|
        node 电灯1∧|)",
     R"(result 1
        count 2
        )" SOURCE_OUT R"(
        vc 拟组件2 变阻器1◎!电灯1∨ 2 2.25 右
        node 拟电源1∧|拟组件2∧|
        node 拟组件2∨|拟电源1∨|
        node
        node)"},
    {"LampOnSlider", reduceHangingOnThreeTerminal,
     SOURCE R"(
        node 拟电源1∧|变阻器1○|
        node 变阻器1◎|电灯1∧|
        node 电灯1∨|
        node 变阻器1●|拟电源1∨|)",
     R"(result 1
        count 2
        )" SOURCE_OUT R"(
        vc 拟组件2 变阻器1○$电灯1∧ 2.75 2 左
        node 拟电源1∧|拟组件2∧|
        node
        node
        node 拟组件2∨|拟电源1∨|)"},
    {"LampsOnBothEnds", reduceHangingOnThreeTerminal,
     SOURCE R"(
        node 拟电源1∧|变阻器1◎|电阻1∧|
        node 变阻器1○|电灯1∧|
        node 电灯1∨|
        node 变阻器1●|电灯2∧|
        node 电灯2∨|
        node 电阻1∨|拟电源1∨|)",
     R"(result 1
        count 2
        )" SOURCE_OUT R"(
        vc 拟组件2 变阻器1◎^电灯1∧^电灯2∧ 2.5 2.125 左
        node 拟电源1∧|拟组件2∧|电阻1∧|
        node
        node
        node
        node
        node 电阻1∨|拟电源1∨|)"},
    {"LampsOnSliderAndOtherEnd", reduceHangingOnThreeTerminal,
     SOURCE R"(
        node 拟电源1∧|变阻器1○|电阻1∧|
        node 变阻器1◎|电灯1∧|
        node 电灯1∨|
        node 变阻器1●|电灯2∨|
        node 电灯2∧|
        node 电阻1∨|拟电源1∨|)",
     R"(result 1
        count 2
        )" SOURCE_OUT R"(
        vc 拟组件2 变阻器1○~电灯1∧~电灯2∨ 2.25 2 左
        node 拟电源1∧|拟组件2∧|电阻1∧|
        node
        node
        node
        node
        node 电阻1∨|拟电源1∨|)"},
    {"LampsOnSliderAndEnd", reduceHangingOnThreeTerminal,
     SOURCE R"(
        node 拟电源1∧|变阻器1●|电阻1∧|
        node 变阻器1◎|电灯1∧|
        node 电灯1∨|
        node 变阻器1○|电灯2∧|
        node 电灯2∨|
        node 电阻1∨|拟电源1∨|)",
     R"(result 1
        count 2
        )" SOURCE_OUT R"(
        vc 拟组件2 变阻器1●~电灯1∧~电灯2∧ 2.25 2 右
        node 拟电源1∧|拟组件2∧|电阻1∧|
        node
        node
        node
        node
        node 电阻1∨|拟电源1∨|)"},
    // Sizes come from the members' records.
    {"CompositesHangOnComposite", reduceHangingOnThreeTerminal,
     R"(count 3
        vc 拟电源1 *电源1∧* 1 1 *
        vc 拟组件2 电灯5∧|电灯6∧| 2 3 |
        vc 拟组件3 变阻器1○┿电灯7∧ 1.5 2 左
        node 拟组件3○|拟组件2∧|
        node 拟组件2∨|
        node 拟电源1∧|拟组件3◎|
        node 拟组件3●|拟电源1∨|)",
     R"(result 1
        count 4
        vc 拟电源1 *电源1∧* 1 1 *
        vc 拟组件2 电灯5∧|电灯6∧| 2 3 |
        vc 拟组件3 变阻器1○┿电灯7∧ 1.5 2 左
        vc 拟组件4 拟组件3◎!拟组件2∧ 3 5.25 左
        node
        node
        node 拟电源1∧|拟组件4∧|
        node 拟组件4∨|拟电源1∨|)"},
    // Restarts after each composite: two rheostats each with a hanging lamp.
    {"TwoRheostats", reduceHangingOnThreeTerminal,
     SOURCE R"(
        node 拟电源1∧|变阻器1◎|
        node 变阻器1○|电灯1∧|
        node 电灯1∨|
        node 变阻器1●|变阻器2◎|
        node 变阻器2●|电灯2∨|
        node 电灯2∧|
        node 变阻器2○|拟电源1∨|)",
     R"(result 1
        count 3
        )" SOURCE_OUT R"(
        vc 拟组件2 变阻器1◎!电灯1∧ 2 2.25 左
        vc 拟组件3 变阻器2◎!电灯2∨ 2 2.25 右
        node 拟电源1∧|拟组件2∧|
        node
        node
        node 拟组件2∨|拟组件3∧|
        node
        node
        node 拟组件3∨|拟电源1∨|)"},
    {"ThreeItemNodeGivesNoNeighbour", reduceHangingOnThreeTerminal,
     SOURCE R"(
        node 变阻器1○|电灯1∧|电灯2∧|
        node 电灯1∨|
        node 电灯2∨|
        node 拟电源1∧|变阻器1◎|
        node 变阻器1●|拟电源1∨|)",
     ""},
    {"ConnectedFarEndGivesNoNeighbour", reduceHangingOnThreeTerminal,
     SOURCE R"(
        node 变阻器1○|电灯1∧|
        node 电灯1∨|电阻1∧|
        node 电阻1∨|变阻器1●|
        node 拟电源1∧|变阻器1◎|电阻2∧|
        node 电阻2∨|拟电源1∨|)",
     ""},
    {"SourceNeverHangs", reduceHangingOnThreeTerminal,
     SOURCE R"(
        node 变阻器1○|拟电源1∧|
        node 变阻器1◎|电阻1∧|电阻2∧|
        node 变阻器1●|拟电源1∨|
        node 电阻1∨|电阻2∨|)",
     ""},
    {"AllThreeHangingGivesNothing", reduceHangingOnThreeTerminal,
     SOURCE R"(
        node 变阻器1○|电灯1∧|
        node 电灯1∨|
        node 变阻器1◎|电灯2∧|
        node 电灯2∨|
        node 变阻器1●|电灯3∧|
        node 电灯3∨|)",
     ""},
    {"OtherThreeTerminalDoesNotHang", reduceHangingOnThreeTerminal,
     SOURCE R"(
        node 变阻器1○|变阻器2○|
        node 拟电源1∧|变阻器1◎|变阻器2◎|
        node 变阻器1●|变阻器2●|拟电源1∨|)",
     ""},
};

// Each rejected case above breaks one condition: a rheostat node holding three items, a far end
// wired back, the source in the element's place, all three terminals hanging, or another rheostat
// where the element would be. In TwoRheostats one call makes two records, raising count from 1 to
// 3.
INSTANTIATE_TEST_SUITE_P(HangingOnThreeTerminal, PassTable, ::testing::ValuesIn(kHangingCases),
                         [](const auto& info) { return std::string(info.param.label); });

// An element whose two ends sit on two different terminals of one rheostat is folded in. Across
// the ends it gives "┿" (1.5 × 2); between an end and the slider it gives "┾" or "╆" (2.5 ×
// 2.375); one element per pair gives "╂" (3.5 × 3.375). The record keeps the rheostat's three
// marks and the element leaves every node. A node left holding only the composite's ● stays as
// that single item.
const PassCase kAcrossCases[] = {
    {"LampAcrossEnds", reduceAcrossThreeTerminal,
     SOURCE R"(
        node 拟电源1∧|变阻器1◎|
        node 变阻器1○|电灯1∧|电阻1∧|
        node 电灯1∨|变阻器1●|
        node 电阻1∨|拟电源1∨|)",
     R"(result 1
        count 2
        )" SOURCE_OUT R"(
        vc 拟组件2 变阻器1○┿电灯1∧ 1.5 2 左
        node 拟电源1∧|拟组件2◎|
        node 拟组件2○|电阻1∧|
        node 拟组件2●|
        node 电阻1∨|拟电源1∨|)"},
    {"TurnedLampAcrossEnds", reduceAcrossThreeTerminal,
     SOURCE R"(
        node 拟电源1∧|变阻器1◎|
        node 变阻器1○|电灯1∨|电阻1∧|
        node 电灯1∧|变阻器1●|
        node 电阻1∨|拟电源1∨|)",
     R"(result 1
        count 2
        )" SOURCE_OUT R"(
        vc 拟组件2 变阻器1○┿电灯1∨ 1.5 2 左
        node 拟电源1∧|拟组件2◎|
        node 拟组件2○|电阻1∧|
        node 拟组件2●|
        node 电阻1∨|拟电源1∨|)"},
    {"LampFromEndToSlider", reduceAcrossThreeTerminal,
     SOURCE R"(
        node 拟电源1∧|变阻器1◎|电灯1∨|
        node 变阻器1○|电灯1∧|电阻1∧|
        node 变阻器1●|拟电源1∨|
        node 电阻1∨|电阻2∧|)",
     R"(result 1
        count 2
        )" SOURCE_OUT R"(
        vc 拟组件2 变阻器1○┾电灯1∧ 2.5 2.375 左
        node 拟电源1∧|拟组件2◎|
        node 拟组件2○|电阻1∧|
        node 拟组件2●|拟电源1∨|
        node 电阻1∨|电阻2∧|)"},
    {"LampFromSliderToOtherEnd", reduceAcrossThreeTerminal,
     SOURCE R"(
        node 拟电源1∧|变阻器1◎|电灯1∧|
        node 变阻器1○|电阻1∧|
        node 变阻器1●|电灯1∨|拟电源1∨|)",
     R"(result 1
        count 2
        )" SOURCE_OUT R"(
        vc 拟组件2 变阻器1○╆电灯1∧ 2.5 2.375 左
        node 拟电源1∧|拟组件2◎|
        node 拟组件2○|电阻1∧|
        node 拟组件2●|拟电源1∨|)"},
    // The later element takes the slot; the restart wraps the other around the result.
    {"TwoLampsAcrossEnds", reduceAcrossThreeTerminal,
     SOURCE R"(
        node 拟电源1∧|变阻器1◎|
        node 变阻器1○|电灯1∧|电灯2∧|
        node 电灯1∨|电灯2∨|变阻器1●|拟电源1∨|)",
     R"(result 1
        count 3
        )" SOURCE_OUT R"(
        vc 拟组件2 变阻器1○┿电灯2∧ 1.5 2 左
        vc 拟组件3 拟组件2○┿电灯1∧ 2 3 左
        node 拟电源1∧|拟组件3◎|
        node 拟组件3○|
        node 拟组件3●|拟电源1∨|)"},
    {"OnePerPair", reduceAcrossThreeTerminal,
     SOURCE R"(
        node 拟电源1∧|变阻器1◎|电灯2∨|电灯3∧|
        node 变阻器1○|电灯1∧|电灯2∧|
        node 电灯1∨|电灯3∨|变阻器1●|拟电源1∨|)",
     R"(result 1
        count 2
        )" SOURCE_OUT R"(
        vc 拟组件2 变阻器1○╂电灯1∧╂电灯2∧╂电灯3∧ 3.5 3.375 左
        node 拟电源1∧|拟组件2◎|
        node 拟组件2○|
        node 拟组件2●|拟电源1∨|)"},
    // Sizes of the two-slot kinds, with composites of other sizes as members.
    {"SliderSidesWithComposites", reduceAcrossThreeTerminal,
     R"(count 3
        vc 拟电源1 *电源1∧* 1 1 *
        vc 拟组件2 电灯5∧|电灯6∧| 2 3 |
        vc 拟组件3 电灯7∧|电灯8∧| 3 1 |
        node 拟电源1∧|变阻器1◎|拟组件2∨|拟组件3∧|
        node 变阻器1○|拟组件2∧|
        node 变阻器1●|拟组件3∨|拟电源1∨|)",
     R"(result 1
        count 4
        vc 拟电源1 *电源1∧* 1 1 *
        vc 拟组件2 电灯5∧|电灯6∧| 2 3 |
        vc 拟组件3 电灯7∧|电灯8∧| 3 1 |
        vc 拟组件4 变阻器1○╀拟组件2∧╀拟组件3∧ 6.5 4.375 左
        node 拟电源1∧|拟组件4◎|
        node 拟组件4○|
        node 拟组件4●|拟电源1∨|)"},
    {"EndsAndEndSliderWithComposites", reduceAcrossThreeTerminal,
     R"(count 3
        vc 拟电源1 *电源1∧* 1 1 *
        vc 拟组件2 电灯5∧|电灯6∧| 2 3 |
        vc 拟组件3 电灯7∧|电灯8∧| 3 1 |
        node 拟电源1∧|变阻器1◎|拟组件3∨|
        node 变阻器1○|拟组件2∧|拟组件3∧|
        node 变阻器1●|拟组件2∨|拟电源1∨|)",
     R"(result 1
        count 4
        vc 拟电源1 *电源1∧* 1 1 *
        vc 拟组件2 电灯5∧|电灯6∧| 2 3 |
        vc 拟组件3 电灯7∧|电灯8∧| 3 1 |
        vc 拟组件4 变阻器1○╁拟组件2∧╁拟组件3∧ 4.5 5.375 左
        node 拟电源1∧|拟组件4◎|
        node 拟组件4○|
        node 拟组件4●|拟电源1∨|)"},
    {"EndsAndSliderOtherEndWithComposites", reduceAcrossThreeTerminal,
     R"(count 3
        vc 拟电源1 *电源1∧* 1 1 *
        vc 拟组件2 电灯5∧|电灯6∧| 2 3 |
        vc 拟组件3 电灯7∧|电灯8∧| 3 1 |
        node 拟电源1∧|变阻器1◎|拟组件2∧|
        node 变阻器1○|拟组件3∧|
        node 变阻器1●|拟组件2∨|拟组件3∨|拟电源1∨|)",
     R"(result 1
        count 4
        vc 拟电源1 *电源1∧* 1 1 *
        vc 拟组件2 电灯5∧|电灯6∧| 2 3 |
        vc 拟组件3 电灯7∧|电灯8∧| 3 1 |
        vc 拟组件4 变阻器1○╉拟组件3∧╉拟组件2∧ 3.5 5.375 左
        node 拟电源1∧|拟组件4◎|
        node 拟组件4○|
        node 拟组件4●|拟电源1∨|)"},
    {"SourceIsNeverAcross", reduceAcrossThreeTerminal,
     SOURCE R"(
        node 拟电源1∧|变阻器1○|
        node 变阻器1◎|电阻1∧|
        node 变阻器1●|拟电源1∨|
        node 电阻1∨|电阻2∧|)",
     ""},
    {"BothEndsOnOneTerminalIsNotAcross", reduceAcrossThreeTerminal,
     SOURCE R"(
        node 拟电源1∧|变阻器1○|电灯1∧|电灯1∨|
        node 变阻器1◎|电阻1∧|
        node 变阻器1●|拟电源1∨|)",
     ""},
};

// In the two-slot kinds, the member across the two ends is written before the other. In "╁", 拟组件2
// joins ○ and ● and precedes 拟组件3. In "╉", 拟组件3 joins ○ and ● and precedes 拟组件2. The last two
// cases reject the source as the element and an element with both ends on one terminal.
INSTANTIATE_TEST_SUITE_P(AcrossThreeTerminal, PassTable, ::testing::ValuesIn(kAcrossCases),
                         [](const auto& info) { return std::string(info.param.label); });

// ○ and ● trade places in every part of a joined description while ◎ is kept. A lone slider mark
// therefore comes back unchanged, and so does the empty string.
TEST(SwapEndMarks, ExchangesBothEndMarksOnly) {
    EXPECT_EQ(swapEndMarks("变阻器1○≡变阻器2●≡变阻器3○"), "变阻器1●≡变阻器2○≡变阻器3●");
    EXPECT_EQ(swapEndMarks("变阻器1◎"), "变阻器1◎");
    EXPECT_EQ(swapEndMarks(""), "");
}

}  // namespace
}  // namespace quendral
