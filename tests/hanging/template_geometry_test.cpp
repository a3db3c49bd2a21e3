// The templates of the hanging, three-terminal parallel and across kinds
// drawn as circuits: each composite that a pass makes is drawn in exactly
// the box its size gives, in every orientation the drawer may ask for, and
// the wires must stay in the box, leave no loose end and join exactly the
// terminals that the nodes joined before the pass.
#include <gtest/gtest.h>

#include "diagram/passes.h"
#include "tests/hanging/pass_script.h"
#include "tests/hanging/template_geometry.h"

namespace quendral {
namespace {

using namespace quendral::testing;

// One case of the check: a script of records and nodes, the pass that must reduce it exactly once,
// and the terminal count that the drawing is asked to use for the composite that pass appends.
struct Scenario {
    const char* label;
    DiagramPass pass;
    int terminals;  // of the composite the pass makes last
    const char* script;
};

// Google Test calls this to print the parameter in failure output, so a failing case shows its
// label rather than the raw bytes of the struct.
void PrintTo(const Scenario& s, std::ostream* out) { *out << s.label; }

// The tokens of the members that a description names.
std::set<std::string> memberTokens(const VirtualComponent& record) {
    // The kind is the first entry of kDiagramKinds that the description holds, so when several
    // could match, the order of that table decides which one splits the description.
    std::string kind;
    for (std::string_view candidate : kDiagramKinds) {
        if (holds(record.description, candidate)) {
            kind = std::string(candidate);
            break;
        }
    }
    std::set<std::string> tokens;
    // A part whose last character is a three-terminal mark yields all three tokens of its owner;
    // for example, a part ending in ◎ with owner 变阻器1 gives 变阻器1○, 变阻器1◎ and 变阻器1●. Every other
    // part yields its owner's ∧ and ∨.
    for (const std::string& part : splitItems(record.description, kind)) {
        const std::string owner = terminalOwner(part);
        if (isThreeTerminalMark(lastCharacter(part))) {
            tokens.insert({owner + "○", owner + "◎", owner + "●"});
        } else {
            tokens.insert({owner + "∧", owner + "∨"});
        }
    }
    return tokens;
}

// The mark is appended to the composite's name to pick the terminal it is drawn from; sliderDown
// and side are passed on to the drawer unchanged.
struct Orientation {
    std::string mark;
    int sliderDown;
    std::string side;
};

// One-terminal composites are drawn from ∧ only, and two-terminal ones from either end.
// Three-terminal ones are drawn with the slider up and down on both sides: in addTerminals, 左 puts
// ○ at the left edge and 右 puts ● there.
std::vector<Orientation> orientations(int terminals) {
    if (terminals == 1) return {{"∧", 0, ""}};
    if (terminals == 2) return {{"∧", 0, ""}, {"∨", 0, ""}};
    return {{"○", 0, "左"}, {"○", 0, "右"}, {"○", 1, "左"}, {"○", 1, "右"}};
}

// The fixture has no state of its own; each instance takes one row of kScenarios.
class TemplateCircuit : public ::testing::TestWithParam<Scenario> {};

TEST_P(TemplateCircuit, JoinsWhatTheNodesJoined) {
    const Scenario& s = GetParam();
    // The nodes are copied before the pass because it rewrites state.nodes in place, and
    // nodeGroups needs the members' tokens from the old list and the composite's tokens from the
    // new one.
    PassInput state = readPassInput(s.script);
    const NodeList before = state.nodes;
    // The pass must report exactly one reduction, or the remaining checks are skipped. The
    // composite is then taken as the last record, so the pass must append it.
    ASSERT_EQ(s.pass(state.nodes, state.virtualComponents, state.count), 1);
    const VirtualComponent& made = state.virtualComponents.back();
    const std::set<std::string> members = memberTokens(made);

    // Each orientation redraws from scratch, and the trace tags any failure inside the loop with
    // the description and the orientation.
    for (const Orientation& o : orientations(s.terminals)) {
        SCOPED_TRACE(made.description + " drawn " + o.mark + " sd=" + std::to_string(o.sliderDown) +
                     " side=" + o.side);
        // Twice the grid unit, so that the pixel tolerance of the check
        // stays well below the smallest gap of a figure.
        const float w = made.width * 192.0f;
        // For example, a composite 2 wide and 1.5 high gets a 384 × 144 box with its corner at
        // (30, 30).
        const float h = made.height * 96.0f;
        const TemplateDrawing d = drawWithTemplate(state.virtualComponents, made.name + o.mark, 30,
                                                   30, w, h, o.sliderDown, o.side, s.terminals);
        // Default rules: no allowed stubs, no crossing points, and the default tolerance for dots
        // and wire ends.
        GeometryCheck check;
        const std::vector<std::string> problems = geometryProblems(d, check);
        // Each problem is a separate non-fatal failure, so one run lists every fault of every
        // orientation.
        for (const std::string& problem : problems) ADD_FAILURE() << problem;

        std::set<std::string> drawnMembers;
        std::set<std::string> composite;
        // Terminals owned by the composite's name are its own, and all the others come from the
        // members the observer recorded.
        for (std::size_t t = 0; t < d.terminals.size(); ++t) {
            (terminalOwner(d.terminals[t].name) == made.name ? composite : drawnMembers)
                .insert(d.terminals[t].name);
        }
        EXPECT_EQ(drawnMembers, members);
        // nodeGroups pairs node k before with node k after, so this comparison assumes the pass
        // keeps each node at its index.
        const auto expected = nodeGroups(before, state.nodes, members, composite);
        // Problems are not collected again here, since geometryProblems already read the same nets
        // and reported them.
        const auto actual = joinedGroups(d, check, nullptr);
        if (actual != expected) {
            // Both sides are printed as sorted groups, so a wrong join shows up as a group present
            // on only one line.
            ADD_FAILURE() << "joined: " << describe(actual) << "\nnodes:  " << describe(expected);
        }
    }
}

// Each script begins with SRC or SIZED, and a raw string literal is joined to it to add node
// lines. In those lines, tokens are separated by "|", and the raw string keeps the newlines that
// separate the lines.
#define SRC "count 1\nvc 拟电源1 *电源1∧* 1 1 *\n"
// Members of other sizes whose descriptions name no kind, so that they draw
// nothing themselves: 拟组件2 2 × 3, 拟组件3 1.5 × 2 (used as a three-
// terminal part), 拟组件4 3 × 1, 拟组件5 4 × 3.
#define SIZED                                 \
    "count 5\nvc 拟电源1 *电源1∧* 1 1 *\n"   \
    "vc 拟组件2 甲 2 3 x\n"                    \
    "vc 拟组件3 乙 1.5 2 x\n"                  \
    "vc 拟组件4 丙 3 1 x\n"                    \
    "vc 拟组件5 丁 4 3 x\n"

// Rows are grouped by pass. The terminals field is what the drawing uses for the composite. For
// example, in GroupStraight both rheostats share all three nodes and it is drawn with three
// terminals. In SlidersDangle the first node holds only the three sliders, and it is drawn with
// two.
const Scenario kScenarios[] = {
    // Hanging kinds.
    {"LampOnSlider", reduceHangingOnThreeTerminal, 2, SRC R"(
        node 拟电源1∧|变阻器1○|
        node 变阻器1◎|电灯1∧|
        node 电灯1∨|
        node 变阻器1●|拟电源1∨|)"},
    {"WideOnSlider", reduceHangingOnThreeTerminal, 2, SIZED R"(
        node 拟电源1∧|拟组件3○|
        node 拟组件3◎|拟组件2∧|
        node 拟组件2∨|
        node 拟组件3●|拟电源1∨|)"},
    {"LampOnEnd", reduceHangingOnThreeTerminal, 2, SRC R"(
        node 变阻器1○|电灯1∧|
        node 电灯1∨|
        node 拟电源1∧|变阻器1◎|
        node 变阻器1●|拟电源1∨|)"},
    {"TallOnEnd", reduceHangingOnThreeTerminal, 2, SIZED R"(
        node 拟组件3○|拟组件2∨|
        node 拟组件2∧|
        node 拟电源1∧|拟组件3◎|
        node 拟组件3●|拟电源1∨|)"},
    {"WideOnOtherEnd", reduceHangingOnThreeTerminal, 2, SIZED R"(
        node 拟电源1∧|拟组件3◎|
        node 拟组件3○|拟电源1∨|
        node 拟组件3●|拟组件4∨|
        node 拟组件4∧|)"},
    {"LampsOnBothEnds", reduceHangingOnThreeTerminal, 1, SRC R"(
        node 拟电源1∧|变阻器1◎|电阻1∧|
        node 变阻器1○|电灯1∧|
        node 电灯1∨|
        node 变阻器1●|电灯2∧|
        node 电灯2∨|
        node 电阻1∨|拟电源1∨|)"},
    {"SizedOnBothEnds", reduceHangingOnThreeTerminal, 1, SIZED R"(
        node 拟电源1∧|拟组件3◎|电阻1∧|
        node 拟组件3○|拟组件4∧|
        node 拟组件4∨|
        node 拟组件3●|拟组件2∨|
        node 拟组件2∧|
        node 电阻1∨|拟电源1∨|)"},
    {"LampsOnSliderAndOtherEnd", reduceHangingOnThreeTerminal, 1, SRC R"(
        node 拟电源1∧|变阻器1○|电阻1∧|
        node 变阻器1◎|电灯1∧|
        node 电灯1∨|
        node 变阻器1●|电灯2∨|
        node 电灯2∧|
        node 电阻1∨|拟电源1∨|)"},
    {"SizedOnSliderAndEnd", reduceHangingOnThreeTerminal, 1, SIZED R"(
        node 拟电源1∧|拟组件3●|电阻1∧|
        node 拟组件3◎|拟组件4∧|
        node 拟组件4∨|
        node 拟组件3○|拟组件2∧|
        node 拟组件2∨|
        node 电阻1∨|拟电源1∨|)"},
    // Three-terminal parallel kinds.
    {"GroupStraight", reduceParallelThreeTerminals, 3, SRC R"(
        node 拟电源1∧|变阻器1◎|变阻器2◎|
        node 变阻器1○|变阻器2○|电灯1∧|
        node 电灯1∨|变阻器1●|变阻器2●|拟电源1∨|)"},
    {"GroupOfThreeCrossed", reduceParallelThreeTerminals, 3, SRC R"(
        node 拟电源1∧|变阻器1◎|变阻器2◎|变阻器3◎|
        node 变阻器1○|变阻器2●|变阻器3○|电灯1∧|
        node 电灯1∨|变阻器1●|变阻器2○|变阻器3●|拟电源1∨|)"},
    {"GroupWithSizedMember", reduceParallelThreeTerminals, 3, SIZED R"(
        node 拟电源1∧|拟组件3◎|变阻器2◎|
        node 拟组件3○|变阻器2●|电灯1∧|
        node 电灯1∨|拟组件3●|变阻器2○|拟电源1∨|)"},
    {"SlidersDangle", reduceParallelThreeTerminals, 2, SRC R"(
        node 变阻器1◎|变阻器2◎|变阻器3◎|
        node 拟电源1∧|变阻器1○|变阻器2●|变阻器3○|
        node 变阻器1●|变阻器2○|变阻器3●|拟电源1∨|)"},
    {"EndDangles", reduceParallelThreeTerminals, 2, SRC R"(
        node 拟电源1∧|变阻器1◎|变阻器2◎|
        node 变阻器1○|变阻器2●|
        node 变阻器1●|变阻器2○|拟电源1∨|)"},
    {"OtherEndDangles", reduceParallelThreeTerminals, 2, SRC R"(
        node 拟电源1∧|变阻器1◎|变阻器2◎|变阻器3◎|
        node 变阻器1○|变阻器2○|变阻器3●|拟电源1∨|
        node 变阻器1●|变阻器2●|变阻器3○|)"},
    {"SlidersAndEndDangle", reduceParallelThreeTerminals, 1, SRC R"(
        node 变阻器1◎|变阻器2◎|
        node 变阻器1○|变阻器2●|
        node 变阻器1●|变阻器2○|拟电源1∨|)"},
    {"SlidersAndOtherEndDangle", reduceParallelThreeTerminals, 1, SRC R"(
        node 变阻器1◎|变阻器2◎|
        node 拟电源1∧|变阻器1○|变阻器2○|
        node 变阻器1●|变阻器2●|)"},
    {"BothEndsDangle", reduceParallelThreeTerminals, 1, SRC R"(
        node 拟电源1∧|变阻器1◎|变阻器2◎|变阻器3◎|
        node 变阻器1○|变阻器2●|变阻器3○|
        node 变阻器1●|变阻器2○|变阻器3●|)"},
    // Across kinds.
    {"LampAcrossEnds", reduceAcrossThreeTerminal, 3, SRC R"(
        node 拟电源1∧|变阻器1◎|
        node 变阻器1○|电灯1∧|电阻1∧|
        node 电灯1∨|变阻器1●|
        node 电阻1∨|拟电源1∨|)"},
    {"WideAcrossEnds", reduceAcrossThreeTerminal, 3, SIZED R"(
        node 拟电源1∧|拟组件3◎|
        node 拟组件3○|拟组件4∨|电阻1∧|
        node 拟组件4∧|拟组件3●|
        node 电阻1∨|拟电源1∨|)"},
    {"LampFromEndToSlider", reduceAcrossThreeTerminal, 3, SRC R"(
        node 拟电源1∧|变阻器1◎|电灯1∨|
        node 变阻器1○|电灯1∧|电阻1∧|
        node 变阻器1●|拟电源1∨|)"},
    {"TallFromEndToSlider", reduceAcrossThreeTerminal, 3, SIZED R"(
        node 拟电源1∧|拟组件3◎|拟组件2∧|
        node 拟组件3○|拟组件2∨|电阻1∧|
        node 拟组件3●|拟电源1∨|)"},
    {"LampFromSliderToOtherEnd", reduceAcrossThreeTerminal, 3, SRC R"(
        node 拟电源1∧|变阻器1◎|电灯1∧|
        node 变阻器1○|电阻1∧|
        node 变阻器1●|电灯1∨|拟电源1∨|)"},
    {"TallFromSliderToOtherEnd", reduceAcrossThreeTerminal, 3, SIZED R"(
        node 拟电源1∧|拟组件3◎|拟组件2∨|
        node 拟组件3○|电阻1∧|
        node 拟组件3●|拟组件2∧|拟电源1∨|)"},
    {"LampsBothSliderSides", reduceAcrossThreeTerminal, 3, SRC R"(
        node 拟电源1∧|变阻器1◎|电灯1∨|电灯2∧|
        node 变阻器1○|电灯1∧|
        node 变阻器1●|电灯2∨|拟电源1∨|)"},
    {"SizedBothSliderSides", reduceAcrossThreeTerminal, 3, SIZED R"(
        node 拟电源1∧|拟组件3◎|拟组件2∨|拟组件4∧|
        node 拟组件3○|拟组件2∧|
        node 拟组件3●|拟组件4∨|拟电源1∨|)"},
    {"LampsEndsAndEndSlider", reduceAcrossThreeTerminal, 3, SRC R"(
        node 拟电源1∧|变阻器1◎|电灯2∨|
        node 变阻器1○|电灯1∧|电灯2∧|
        node 变阻器1●|电灯1∨|拟电源1∨|)"},
    // A wider and taller than the row above it: extension wire, Q's ends
    // above the middle.
    {"BigAcrossEndsWithEndSlider", reduceAcrossThreeTerminal, 3, SIZED R"(
        node 拟电源1∧|变阻器1◎|电灯2∨|
        node 变阻器1○|拟组件5∧|电灯2∧|
        node 变阻器1●|拟组件5∨|拟电源1∨|)"},
    {"LampsEndsAndSliderEnd", reduceAcrossThreeTerminal, 3, SRC R"(
        node 拟电源1∧|变阻器1◎|电灯2∧|
        node 变阻器1○|电灯1∧|
        node 变阻器1●|电灯1∨|电灯2∨|拟电源1∨|)"},
    {"BigAcrossEndsWithSliderEnd", reduceAcrossThreeTerminal, 3, SIZED R"(
        node 拟电源1∧|变阻器1◎|电灯2∧|
        node 变阻器1○|拟组件5∧|
        node 变阻器1●|拟组件5∨|电灯2∨|拟电源1∨|)"},
    {"TallRowEndsWithSliderEnd", reduceAcrossThreeTerminal, 3, SIZED R"(
        node 拟电源1∧|拟组件3◎|拟组件2∧|
        node 拟组件3○|电灯1∧|
        node 拟组件3●|电灯1∨|拟组件2∨|拟电源1∨|)"},
    {"LampsOnAllPairs", reduceAcrossThreeTerminal, 3, SRC R"(
        node 拟电源1∧|变阻器1◎|电灯2∨|电灯3∧|
        node 变阻器1○|电灯1∧|电灯2∧|
        node 电灯1∨|电灯3∨|变阻器1●|拟电源1∨|)"},
    {"SizedOnAllPairs", reduceAcrossThreeTerminal, 3, SIZED R"(
        node 拟电源1∧|变阻器1◎|拟组件2∨|拟组件4∧|
        node 变阻器1○|拟组件5∧|拟组件2∧|
        node 拟组件5∨|拟组件4∨|变阻器1●|拟电源1∨|)"},
    {"WideAOnAllPairs", reduceAcrossThreeTerminal, 3, SIZED R"(
        node 拟电源1∧|变阻器1◎|电灯2∨|电灯3∧|
        node 变阻器1○|拟组件5∧|电灯2∧|
        node 拟组件5∨|电灯3∨|变阻器1●|拟电源1∨|)"},
};

// The generator names each instance Kinds/TemplateCircuit.JoinsWhatTheNodesJoined/<label>. Google
// Test requires these names to be unique and made only of letters, digits and underscores, so
// every label must follow that rule.
INSTANTIATE_TEST_SUITE_P(Kinds, TemplateCircuit, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace quendral
