// Exact drawings of a few composites, the triple join "〓" from hand-made
// records, and what the templates draw for orientations they have no figure for.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/hanging/template_geometry.h"

namespace quendral {
namespace {

using namespace quendral::testing;

VirtualComponent record(const std::string& name, const std::string& description, float width,
                        float height, const std::string& tag) {
    VirtualComponent r;
    r.name = name;
    r.description = description;
    r.width = width;
    r.height = height;
    r.tag = tag;
    return r;
}

// The source record 拟电源1 always comes first, followed by the given records in order.
VirtualComponentList records(std::initializer_list<VirtualComponent> list) {
    VirtualComponentList all{record("拟电源1", "*电源1∧*", 1, 1, "*")};
    all.insert(all.end(), list);
    return all;
}

// Each member the template placed becomes one line: element text, box x, y, width and height, then
// the sliderDown and side it was drawn with. Comparing these strings checks placement and
// orientation together.
std::vector<std::string> memberLines(const TemplateDrawing& d) {
    std::vector<std::string> lines;
    for (const MemberCall& m : d.members) {
        std::ostringstream out;
        out << m.elem << ' ' << m.x << ' ' << m.y << ' ' << m.w << ' ' << m.h
            << " sd=" << m.sliderDown << " side=" << m.side;
        lines.push_back(out.str());
    }
    return lines;
}

using Lines = std::vector<std::string>;

// The 2.5 × 2.25 record is drawn at 96 px per width unit and 48 per height unit, giving 240 × 108
// at (30, 30). The stubs run 24 px in at y = 30 + 54 = 84. Members are 96 × 48 boxes stepped one
// box right and down from (54, 42), and the zero-length lines between "penWidth 5" and "penWidth
// 0" use the wide pen.
TEST(TemplateDrawings, ParallelGroupOfTwo) {
    const auto list = records({record("拟组件2", "变阻器1○≡变阻器2○", 2.5f, 2.25f, "≡")});
    const TemplateDrawing d = drawWithTemplate(list, "拟组件2○", 30, 30, 240, 108, 0, "左", 3);
    EXPECT_EQ(d.calls, (Lines{"line 30 84 54 84", "line 270 84 246 84", "line 150 30 150 42",
                              "line 102 42 198 42", "line 54 66 54 114", "line 246 66 246 114",
                              "line 102 42 102 42", "line 54 66 54 66", "line 150 66 246 66",
                              "line 198 90 198 42", "line 150 114 54 114",
                              "line 246 114 246 114", "penWidth 5", "line 150 42 150 42",
                              "line 54 84 54 84", "line 246 84 246 84", "penWidth 0"}));
    EXPECT_EQ(memberLines(d), (Lines{"变阻器1○ 54 42 96 48 sd=0 side=左",
                                     "变阻器2○ 150 90 96 48 sd=0 side=左"}));
}

// The middle member 变阻器2● is placed with side 右 and the others with 左, following each member's end
// mark. With three members the dot list holds six entries.
TEST(TemplateDrawings, ParallelGroupMiddlePartGetsJointDots) {
    const auto list =
        records({record("拟组件2", "变阻器1○≡变阻器2●≡变阻器3○", 3.5f, 3.25f, "≡")});
    const TemplateDrawing d = drawWithTemplate(list, "拟组件2○", 30, 30, 336, 156, 0, "左", 3);
    EXPECT_EQ(d.dots.size(), 6u);
    EXPECT_EQ(memberLines(d), (Lines{"变阻器1○ 54 42 96 48 sd=0 side=左",
                                     "变阻器2● 150 90 96 48 sd=0 side=右",
                                     "变阻器3○ 246 138 96 48 sd=0 side=左"}));
}

// The lamp is drawn uh/16 inside its place at the top and at the bottom, so
// that it keeps clear of the box's edge; its middle, where the buses end,
// stays.
TEST(TemplateDrawings, LampAcrossRheostatEnds) {
    // The 144 × 96 box is 1.5 × 2 units, so uh is 48 and uh/16 is 3. The lamp's place at y 78
    // shrinks to y 81 with height 42, and its middle stays at 102.
    const auto list = records({record("拟组件2", "变阻器1○┿电灯1∧", 1.5f, 2.0f, "左")});
    const TemplateDrawing d = drawWithTemplate(list, "拟组件2○", 30, 30, 144, 96, 0, "左", 3);
    EXPECT_EQ(d.calls, (Lines{"line 30 78 54 78", "line 174 78 150 78", "line 54 54 54 102",
                              "line 150 54 150 102", "penWidth 5", "line 54 78 54 78",
                              "line 150 78 150 78", "penWidth 0"}));
    EXPECT_EQ(memberLines(d),
              (Lines{"变阻器1○ 54 30 96 48 sd=0 side=左", "电灯1∧ 54 81 96 42 sd=0 side="}));
    // With sliderDown 1 the rows trade places: the rheostat drops to y 78 and the lamp rises to 30
    // + 3 = 33. Only the rheostat carries the flag.
    const TemplateDrawing flipped =
        drawWithTemplate(list, "拟组件2○", 30, 30, 144, 96, 1, "左", 3);
    EXPECT_EQ(memberLines(flipped),
              (Lines{"变阻器1○ 54 78 96 48 sd=1 side=左", "电灯1∧ 54 33 96 42 sd=0 side="}));
}

// The hanging part stays uh/8 above the box's bottom edge drawn "∧" and uh/16
// above it drawn "∨", where the feed wire from the rheostat's right end runs
// along its top edge to its left terminal.
TEST(TemplateDrawings, LampHangingOnEndKeepsClearOfTheBottomEdge) {
    // The box ends at 30 + 108 = 138. The forward lamp, at y 84 and 48 high, ends at 132, which is
    // 6 px (48/8) above the edge. The reversed lamp at y 87 ends at 135, which is 3 px (48/16)
    // above.
    const auto list = records({record("拟组件2", "变阻器1◎!电灯1∧", 2, 2.25f, "左")});
    const TemplateDrawing forward = drawWithTemplate(list, "拟组件2∧", 30, 30, 192, 108, 0, "", 2);
    EXPECT_EQ(memberLines(forward), (Lines{"变阻器1◎ 78 36 96 48 sd=0 side=左",
                                           "电灯1∧ 78 84 96 48 sd=0 side="}));
    const TemplateDrawing reversed =
        drawWithTemplate(list, "拟组件2∨", 30, 30, 192, 108, 0, "", 2);
    EXPECT_EQ(memberLines(reversed), (Lines{"变阻器1◎ 78 36 96 48 sd=0 side=右",
                                            "电灯1∧ 78 87 96 48 sd=0 side="}));
    // These segments are the feed wire. It runs down from the rheostat's right end (174, 60) to
    // the lamp's top at 87, left to x 78, then down to the lamp's middle at 111.
    EXPECT_THAT(reversed.calls, ::testing::IsSupersetOf({"line 174 60 174 87", "line 174 87 78 87",
                                                         "line 78 87 78 111"}));
}

// The triple join draws its two outer wires first; the wire that leads P0's
// slider down the parts' right edge to P1's right end crosses P0's right-end
// wire there without a dot.
TEST(TemplateDrawings, TripleJoin) {
    const auto list = records({record("拟组件2", "变阻器1○〓变阻器2●", 1.75f, 2.375f, "左+左")});
    // P0 fills (54, 42) 96 × 48, so its right-end wire is 150 66 → 174 66. The slider wire runs
    // down x = 150 from 42 to P1's middle at 114, crossing that wire at (150, 66). The wide-pen
    // points are 54 87, 174 87 and 114 42, and none is at the crossing.
    const TemplateDrawing d = drawWithTemplate(list, "拟组件2○", 30, 30, 168, 114, 0, "左", 3);
    EXPECT_EQ(d.calls, (Lines{"line 30 87 54 87", "line 198 87 174 87", "line 54 66 54 114",
                              "line 174 66 174 138", "line 114 30 114 42",
                              "line 102 42 150 42", "line 150 66 174 66",
                              "line 102 138 174 138", "line 150 42 150 114", "penWidth 5",
                              "line 54 87 54 87", "line 174 87 174 87", "line 114 42 114 42",
                              "penWidth 0"}));
    EXPECT_EQ(memberLines(d), (Lines{"变阻器1○ 54 42 96 48 sd=0 side=左",
                                     "变阻器2● 54 90 96 48 sd=1 side=左"}));
}

// Flipped, an across figure ends its slider wire one pixel past the bottom
// edge, the triple join at the edge itself.
TEST(TemplateDrawings, FlippedSliderWireEnd) {
    const auto list = records({record("拟组件2", "变阻器1○┾电灯1∧", 2.5f, 2.375f, "左"),
                               record("拟组件3", "变阻器1○〓变阻器2●", 1.75f, 2.375f, "左+左")});
    struct Case {
        const char* elem;
        float w;
        const char* slider;
    };
    for (const Case& c : {Case{"拟组件2○", 240, "line 150 132 150 145"},
                          Case{"拟组件3○", 168, "line 114 144 114 132"}}) {
        // The box is 114 high, so its bottom edge is y 144. The searched segments end at 145 for
        // 拟组件2 and at 144 for 拟组件3.
        const TemplateDrawing d = drawWithTemplate(list, c.elem, 30, 30, c.w, 114, 1, "左", 3);
        const Lines& calls = d.calls;
        const bool found = std::find(calls.begin(), calls.end(), c.slider) != calls.end();
        EXPECT_TRUE(found) << c.elem << " has no " << c.slider;
    }
}

// "┾" turned draws the figure of "╆" with its member reversed, and the
// reverse.
TEST(TemplateDrawings, TurnedAcrossDrawsPartnerFigure) {
    const auto list = records({record("拟组件2", "变阻器1○┾电灯1∧", 2.5f, 2.375f, "左"),
                               record("拟组件3", "变阻器1○╆电灯1∨", 2.5f, 2.375f, "左")});
    // For both flip states, drawing 拟组件2 (┾) with side 右 must give exactly the line calls of 拟组件3
    // (╆) with side 左.
    for (int sliderDown : {0, 1}) {
        const TemplateDrawing turned =
            drawWithTemplate(list, "拟组件2○", 30, 30, 240, 114, sliderDown, "右", 3);
        const TemplateDrawing partner =
            drawWithTemplate(list, "拟组件3○", 30, 30, 240, 114, sliderDown, "左", 3);
        EXPECT_EQ(turned.calls, partner.calls) << sliderDown;
        Lines expected = memberLines(partner);
        for (std::string& line : expected) {
            // Only the rheostat's line changes side, since the lamp's side is empty. "side=左" is 8
            // bytes in UTF-8 (5 + 3), which is the length replaced. rfind at position 0 tests that
            // the line starts with 变阻器1○.
            const auto at = line.find("side=左");
            if (line.rfind("变阻器1○", 0) == 0 && at != std::string::npos) line.replace(at, 8, "side=右");
        }
        EXPECT_EQ(memberLines(turned), expected) << sliderDown;
    }
}

// The four ways the pair pass joins two three-terminal parts into one, each
// with the nodes before and after; a member of another size in the last two.
struct TripleJoinCase {
    const char* description;
    const char* tag;
    float width, height;
    // Nodes holding the two parts' terminals before the join. The after list gives the same nodes
    // holding the composite's terminals instead.
    Lines before;
    Lines after;
};

void PrintTo(const TripleJoinCase& c, std::ostream* out) { *out << c.description << ' ' << c.tag; }

class TripleJoinCircuit : public ::testing::TestWithParam<TripleJoinCase> {};

TEST_P(TripleJoinCircuit, JoinsWhatTheNodesJoined) {
    const TripleJoinCase& c = GetParam();
    // 拟组件2 (2 × 3) and 拟组件3 (1.5 × 2) are the larger members used by the last two rows. 拟组件6 is
    // the joined record under test.
    const auto list = records({record("拟组件2", "甲", 2, 3, "x"), record("拟组件3", "乙", 1.5f, 2, "x"),
                               record("拟组件6", c.description, c.width, c.height, c.tag)});
    // All three terminals of each joined part are collected. Together with the composite's
    // terminals and both node lists, they go to nodeGroups to give the expected joins.
    std::set<std::string> members;
    for (const std::string& part : splitItems(c.description, "〓")) {
        const std::string owner = terminalOwner(part);
        members.insert({owner + "○", owner + "◎", owner + "●"});
    }
    const std::set<std::string> composite{"拟组件6○", "拟组件6◎", "拟组件6●"};
    const auto expected = nodeGroups(c.before, c.after, members, composite);
    for (int sliderDown : {0, 1}) {
        for (const char* side : {"左", "右"}) {
            SCOPED_TRACE(std::string(c.description) + " sd=" + std::to_string(sliderDown) +
                         " side=" + side);
            // This box uses 192 px per width unit and 96 per height unit, twice the scale of the
            // other drawings. The first row's 1.75 × 2.375 becomes 336 × 228.
            const TemplateDrawing d = drawWithTemplate(list, "拟组件6○", 30, 30, c.width * 192,
                                                       c.height * 96, sliderDown, side, 3);
            // ASSERT ends this orientation before members[0] is read if the template placed
            // anything other than two members.
            ASSERT_EQ(d.members.size(), 2u);
            // P0's end on the parts' edge, where the wire from P0's slider
            // down to P1 crosses P0's end wire.
            const MemberCall& top = d.members[0];
            GeometryCheck check;
            // With side 左 the allowed crossing is on P0's right edge, x + w; with 右 it is on the
            // left edge, x. Both are at P0's middle height, y + h/2.
            check.crossings.push_back(
                {std::string(side) == "左" ? top.x + static_cast<double>(top.w)
                                            : static_cast<double>(top.x),
                 top.y + static_cast<double>(top.h) / 2.0});
            // Each geometry problem is reported as its own failure, so one run lists all of them.
            for (const std::string& problem : geometryProblems(d, check)) ADD_FAILURE() << problem;
            const auto actual = joinedGroups(d, check, nullptr);
            // The groups joined by the drawing's wires must equal the groups the node lists
            // joined. On a mismatch both are printed.
            if (actual != expected) {
                ADD_FAILURE() << "joined: " << describe(actual) << "\nnodes:  " << describe(expected);
            }
        }
    }
}

// In each row, the before lists pair each part's terminals on shared nodes. The after lists put
// the composite's ○, ● and ◎ in the same nodes. The last two rows replace a rheostat with 拟组件3 or
// 拟组件2, giving 2.25 × 3.375 and 2.75 × 4.375.
const TripleJoinCase kTripleJoins[] = {
    {"变阻器1○〓变阻器2●", "左+左", 1.75f, 2.375f,
     {"变阻器1○|变阻器2○|电灯1∧|", "变阻器1●|变阻器2◎|电阻1∨|", "变阻器1◎|变阻器2●|开关1∧|"},
     {"拟组件6○|电灯1∧|", "拟组件6●|电阻1∨|", "拟组件6◎|开关1∧|"}},
    {"变阻器1○〓变阻器2○", "左+右", 1.75f, 2.375f,
     {"变阻器1○|变阻器2●|电灯1∧|", "变阻器1●|变阻器2◎|电阻1∨|", "变阻器1◎|变阻器2○|开关1∧|"},
     {"拟组件6○|电灯1∧|", "拟组件6●|电阻1∨|", "拟组件6◎|开关1∧|"}},
    {"拟组件3●〓变阻器2●", "右+左", 2.25f, 3.375f,
     {"拟组件3●|变阻器2○|电灯1∧|", "拟组件3○|变阻器2◎|电阻1∨|", "拟组件3◎|变阻器2●|开关1∧|"},
     {"拟组件6○|电灯1∧|", "拟组件6●|电阻1∨|", "拟组件6◎|开关1∧|"}},
    {"变阻器1●〓拟组件2○", "右+右", 2.75f, 4.375f,
     {"变阻器1●|拟组件2●|电灯1∧|", "变阻器1○|拟组件2◎|电阻1∨|", "变阻器1◎|拟组件2○|开关1∧|"},
     {"拟组件6○|电灯1∧|", "拟组件6●|电阻1∨|", "拟组件6◎|开关1∧|"}},
};

INSTANTIATE_TEST_SUITE_P(Blocks, TripleJoinCircuit, ::testing::ValuesIn(kTripleJoins));

// Orientations without a figure.
TEST(TemplateDrawings, ThreeTerminalKindsWithoutFigureDrawOnlyOuterWires) {
    const auto list = records({record("拟组件2", "变阻器1○┾电灯1∧", 2.5f, 2.375f, "左"),
                               record("拟组件3", "变阻器1○〓变阻器2●", 1.75f, 2.375f, "左+左")});
    // Both boxes are 96 pixels a unit: stubs of 24 pixels on either side.
    for (const auto& [name, width] : {std::pair{"拟组件2○", 240}, std::pair{"拟组件3○", 168}}) {
        for (const auto& [sliderDown, side] :
             {std::pair{0, ""}, std::pair{2, "左"}, std::pair{1, "上"}}) {
            const TemplateDrawing d = drawWithTemplate(list, name, 30, 30, width, 114, sliderDown,
                                                       side, 3);
            // At height 114 both stubs sit at y 87. The 240-wide box's right stub runs from 270 to
            // 246, and the 168-wide box's from 198 to 174.
            const std::string right = std::to_string(30 + width);
            const std::string inner = std::to_string(30 + width - 24);
            EXPECT_EQ(d.calls, (Lines{"line 30 87 54 87",
                                      "line " + right + " 87 " + inner + " 87"}))
                << name << " sd=" << sliderDown << " side=" << side;
            EXPECT_TRUE(d.members.empty());
        }
    }
    const auto group = records({record("拟组件2", "变阻器1○≡变阻器2○", 2.5f, 2.25f, "≡")});
    // A "≡" group with sliderDown 2 draws nothing at all, not even the stubs the other two kinds
    // keep.
    const TemplateDrawing d = drawWithTemplate(group, "拟组件2○", 30, 30, 240, 108, 2, "左", 3);
    EXPECT_TRUE(d.calls.empty());
    EXPECT_TRUE(d.members.empty());
}

TEST(TemplateDrawings, MarksWithoutFigure) {
    const auto list = records({
        record("拟组件2", "变阻器1◎!电灯1∧", 2, 2.25f, "左"),
        record("拟组件3", "变阻器1◎^电灯1∧^电灯2∧", 2.5f, 2.125f, "左"),
        record("拟组件4", "变阻器1○~电灯1∧~电灯2∨", 2.25f, 2, "左"),
        record("拟组件5", "变阻器1○∴变阻器2○", 2.5f, 2.25f, "右"),
        record("拟组件6", "变阻器1○∵变阻器2○", 2.75f, 2.375f, "左"),
        record("拟组件7", "变阻器1○/变阻器2○", 2.75f, 2.375f, "左"),
    });
    // Each element pairs a record with a mark it has no figure for. 拟组件2 is drawn from ○ and 拟组件7
    // from ◎, although the "!" record does draw from ∧ and ∨. Every such call must leave both
    // lists empty.
    for (const char* elem : {"拟组件2○", "拟组件3∨", "拟组件4∨", "拟组件5∨", "拟组件6∨", "拟组件7◎"}) {
        const TemplateDrawing d = drawWithTemplate(list, elem, 30, 30, 240, 108, 0, "", 2);
        EXPECT_TRUE(d.calls.empty()) << elem;
        EXPECT_TRUE(d.members.empty()) << elem;
    }
}

TEST(TemplateDrawings, HangingOnSliderWithOtherMarkLeavesOutTheRheostat) {
    const auto list = records({record("拟组件2", "变阻器1○$电灯1∧", 2.75f, 2, "左")});
    const TemplateDrawing forward = drawWithTemplate(list, "拟组件2∧", 30, 30, 264, 96, 0, "", 2);
    // Drawn from ◎, 拟组件2 gives the same lines as from ∧ but places only the lamp. From ∧ the
    // rheostat is placed at (54, 78), to the left of the lamp at (150, 30).
    const TemplateDrawing other = drawWithTemplate(list, "拟组件2◎", 30, 30, 264, 96, 0, "", 2);
    EXPECT_EQ(other.calls, forward.calls);
    EXPECT_EQ(memberLines(other), (Lines{"电灯1∧ 150 30 96 48 sd=0 side="}));
    EXPECT_EQ(memberLines(forward), (Lines{"变阻器1○ 54 78 96 48 sd=0 side=左",
                                           "电灯1∧ 150 30 96 48 sd=0 side="}));
}

}  // namespace
}  // namespace quendral
