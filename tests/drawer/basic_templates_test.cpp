// Layout of the series, parallel, bridge, self-loop, bundle and virtual
// source composites, in both marks.
#include <gmock/gmock.h>

#include <sstream>

#include "diagram/drawer/templates.h"
#include "diagram/kinds.h"
#include "tests/drawer/drawer_testing.h"

namespace quendral::drawertest {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// The fixture's SetUp puts the virtual source at record 1; each test appends the composites it
// draws after it.
class BasicTemplates : public DrawerTest {};

// Three units over 288 pixels give each member 96, at x 30, 126 and 222. The ∨ mark draws the
// members in reverse order with each member's mark flipped, and a mark other than ∧ or ∨ yields
// only the composite's own element line.
TEST_F(BasicTemplates, SeriesAbutsItsMembersAndMirrorsThemReversed) {
    components_.push_back(composite("拟组件2", "甲1∧-乙1∨-丙1∧", 3.0f, 1.0f, "-"));
    draw("拟组件2∧", 30, 30, 288.0f, 48.0f);
    EXPECT_THAT(record(), ElementsAre("element 拟组件2∧ 30 30 288 48 sd=0 side=",
                                      "element 甲1∧ 30 30 96 48 sd=0 side=",
                                      "element 乙1∨ 126 30 96 48 sd=0 side=",
                                      "element 丙1∧ 222 30 96 48 sd=0 side="));
    // Both recordings are cleared before each further draw: the events hold positions into the
    // canvas call list, so stale ones would be merged at the wrong places.
    events_.clear();
    canvas_->forget();
    draw("拟组件2∨", 30, 30, 288.0f, 48.0f);
    EXPECT_THAT(record(), ElementsAre("element 拟组件2∨ 30 30 288 48 sd=0 side=",
                                      "element 丙1∨ 30 30 96 48 sd=0 side=",
                                      "element 乙1∧ 126 30 96 48 sd=0 side=",
                                      "element 甲1∨ 222 30 96 48 sd=0 side="));
    events_.clear();
    canvas_->forget();
    draw("拟组件2○", 30, 30, 288.0f, 48.0f);
    EXPECT_THAT(record(), ElementsAre("element 拟组件2○ 30 30 288 48 sd=0 side="));
}

// 拟组件3 spreads three units over 300 pixels, 100 each; the nested 拟组件2 takes two of them, 200
// pixels, and splits them again into 100 for each of its members.
TEST_F(BasicTemplates, SeriesWidthsFollowTheMembers) {
    components_.push_back(composite("拟组件2", "甲1∧-乙1∧", 2.0f, 1.0f, "-"));
    components_.push_back(composite("拟组件3", "拟组件2∧-丙1∧", 3.0f, 1.0f, "-"));
    draw("拟组件3∧", 30, 30, 300.0f, 50.0f);
    EXPECT_THAT(record(), ElementsAre("element 拟组件3∧ 30 30 300 50 sd=0 side=",
                                      "element 拟组件2∧ 30 30 200 50 sd=0 side=",
                                      "element 甲1∧ 30 30 100 50 sd=0 side=",
                                      "element 乙1∧ 130 30 100 50 sd=0 side=",
                                      "element 丙1∧ 230 30 100 50 sd=0 side="));
}

TEST_F(BasicTemplates, ParallelStacksBranchesBetweenTwoBuses) {
    // Added first 甲1, then 乙1: 乙1 is the top branch.
    components_.push_back(composite("拟组件2", "乙1∧|甲1∧|", 2.0f, 2.0f, "|"));
    // The frame is the same for every mark: stubs from x 30 to 54 and from 198 to 223 at the
    // branch boundary y 78, buses at x 54 and 198 joining the branch centres 54 and 102, then two
    // junction dots drawn as zero-length lines under pen width 5.
    const std::vector<std::string> frame = {"line 30 78 54 78",   "line 198 78 223 78",
                                            "line 54 54 54 102",  "line 198 54 198 102",
                                            "penWidth 5",         "line 54 78 54 78",
                                            "line 198 78 198 78", "penWidth 0"};
    draw("拟组件2∧", 30, 30, 192.0f, 96.0f);
    // Each branch is inset by the 24-pixel stub on either side, so it is 144 wide, and the
    // 96-pixel height is split into two rows of 48.
    std::vector<std::string> expected = {"element 拟组件2∧ 30 30 192 96 sd=0 side=",
                                         "element 乙1∧ 54 30 144 48 sd=0 side=",
                                         "element 甲1∧ 54 78 144 48 sd=0 side="};
    expected.insert(expected.end(), frame.begin(), frame.end());
    EXPECT_THAT(record(), ElementsAreArray(expected));

    events_.clear();
    canvas_->forget();
    draw("拟组件2∨", 30, 30, 192.0f, 96.0f);
    // The mirror flips each branch's mark but keeps their top-to-bottom order.
    expected = {"element 拟组件2∨ 30 30 192 96 sd=0 side=",
                "element 乙1∨ 54 30 144 48 sd=0 side=", "element 甲1∨ 54 78 144 48 sd=0 side="};
    expected.insert(expected.end(), frame.begin(), frame.end());
    EXPECT_THAT(record(), ElementsAreArray(expected));

    // Another mark: only the stubs, buses and dots.
    events_.clear();
    canvas_->forget();
    draw("拟组件2◎", 30, 30, 192.0f, 96.0f);
    expected = {"element 拟组件2◎ 30 30 192 96 sd=0 side="};
    expected.insert(expected.end(), frame.begin(), frame.end());
    EXPECT_THAT(record(), ElementsAreArray(expected));
}

// Four by three units over 384 by 144 give a 96 by 48 cell. Corner members sit at x 54 and 294,
// joined by wires at y 54 and 150. The bridge member 丙1 takes the middle row at x 174; its ends
// rise to the top wire at x 174 and drop to the bottom wire at x 270. Stubs run at the middle
// height y 102, out to x 414, which is 30 + 384.
TEST_F(BasicTemplates, BridgeForward) {
    components_.push_back(composite("拟组件2", "甲1∧#乙1∧#丙1∧#丁1∧#戊1∧", 4.0f, 3.0f, "#"));
    draw("拟组件2∧", 30, 30, 384.0f, 144.0f);
    EXPECT_THAT(record(),
                ElementsAre("element 拟组件2∧ 30 30 384 144 sd=0 side=",
                            "element 甲1∧ 54 30 96 48 sd=0 side=",
                            "element 乙1∧ 294 30 96 48 sd=0 side=", "line 150 54 294 54",
                            "element 丙1∧ 174 78 96 48 sd=0 side=", "line 174 54 174 102",
                            "line 270 102 270 150", "element 丁1∧ 54 126 96 48 sd=0 side=",
                            "element 戊1∧ 294 126 96 48 sd=0 side=", "line 150 150 294 150",
                            "line 30 102 54 102", "line 390 102 414 102", "line 54 54 54 150",
                            "line 390 54 390 150", "penWidth 5", "line 54 102 54 102",
                            "line 390 102 390 102", "line 174 54 174 54", "line 270 150 270 150",
                            "penWidth 0"));
}

// In the mirror the columns swap: the one-unit 乙1 moves left to x 54 and the two-unit 拟组件2 right
// to 294, 192 wide, with its members reversed. The bottom row keeps those column widths, so 丁1 is
// 192 wide. Only the bridge member keeps its ∧ mark, and the right bus moves to x 486.
TEST_F(BasicTemplates, BridgeMirroredKeepsTheBridgeElementForward) {
    // P0 is two units wide: the left column of the mirror is P1's (one unit).
    components_.push_back(composite("拟组件2", "甲2∧-乙2∧", 2.0f, 1.0f, "-"));
    components_.push_back(
        composite("拟组件3", "拟组件2∧#乙1∧#丙1∧#丁1∧#戊1∧", 5.0f, 3.0f, "#"));
    draw("拟组件3∨", 30, 30, 480.0f, 144.0f);
    EXPECT_THAT(record(),
                ElementsAre("element 拟组件3∨ 30 30 480 144 sd=0 side=",
                            "element 乙1∨ 54 30 96 48 sd=0 side=",
                            "element 拟组件2∨ 294 30 192 48 sd=0 side=",
                            "element 乙2∨ 294 30 96 48 sd=0 side=",
                            "element 甲2∨ 390 30 96 48 sd=0 side=", "line 150 54 294 54",
                            "element 丙1∧ 174 78 96 48 sd=0 side=", "line 174 54 174 102",
                            "line 270 102 270 150", "element 戊1∨ 54 126 96 48 sd=0 side=",
                            "element 丁1∨ 294 126 192 48 sd=0 side=", "line 150 150 294 150",
                            "line 30 102 54 102", "line 486 102 510 102", "line 54 54 54 150",
                            "line 486 54 486 150", "penWidth 5", "line 54 102 54 102",
                            "line 486 102 486 102", "line 174 54 174 54", "line 270 150 270 150",
                            "penWidth 0"));
    // Another mark draws nothing.
    events_.clear();
    canvas_->forget();
    draw("拟组件3●", 30, 30, 480.0f, 144.0f);
    EXPECT_THAT(record(), ElementsAre("element 拟组件3● 30 30 480 144 sd=0 side="));
}

// A self-loop of 1.25 by 1.125 units over 120 by 54 keeps the member at 96 by 48, centred down to
// y 33, and wires a loop from its left end at y 57 down to y 82 and back up at its right end, x
// 150.
TEST_F(BasicTemplates, SelfLoopIsTheSameForEveryMark) {
    components_.push_back(composite("拟组件2", "甲1∧@", 1.25f, 1.125f, "@"));
    for (const char* mark : {"∧", "∨", "○"}) {
        events_.clear();
        canvas_->forget();
        draw(std::string("拟组件2") + mark, 30, 30, 120.0f, 54.0f);
        auto drawn = record();
        // The first line is the composite's own element call, which carries the mark and so
        // differs between iterations.
        drawn.erase(drawn.begin());
        EXPECT_THAT(drawn, ElementsAre("element 甲1∧ 54 33 96 48 sd=0 side=",
                                       "line 30 57 54 57", "line 54 57 54 82",
                                       "line 150 57 150 82", "line 54 82 150 82", "penWidth 5",
                                       "line 54 57 54 57", "penWidth 0"))
            << mark;
    }
}

// Both members hang one under the other at x 54, and the single bus at x 54 joins their centres 54
// and 102 with a dot at the stub height 78. With the ∨ mark only the stub, bus and dot are drawn,
// with no members.
TEST_F(BasicTemplates, BundleHangsItsMembersFromOneBus) {
    components_.push_back(composite("拟组件2", "甲1∧&乙1∨&", 1.25f, 2.0f, "&"));
    draw("拟组件2∧", 30, 30, 120.0f, 96.0f);
    EXPECT_THAT(record(),
                ElementsAre("element 拟组件2∧ 30 30 120 96 sd=0 side=",
                            "element 甲1∧ 54 30 96 48 sd=0 side=",
                            "element 乙1∨ 54 78 96 48 sd=0 side=", "line 30 78 54 78",
                            "line 54 54 54 102", "penWidth 5", "line 54 78 54 78", "penWidth 0"));
    events_.clear();
    canvas_->forget();
    draw("拟组件2∨", 30, 30, 120.0f, 96.0f);
    EXPECT_THAT(record(), ElementsAre("element 拟组件2∨ 30 30 120 96 sd=0 side=",
                                      "line 30 78 54 78", "line 54 54 54 102", "penWidth 5",
                                      "line 54 78 54 78", "penWidth 0"));
}

TEST_F(BasicTemplates, VirtualSourcePutsItsSwitchesBesideTheSource) {
    struct Case {
        const char* description;
        float width;
        std::vector<std::string> members;
    };
    const std::vector<Case> cases = {
        {"开关1∨*电源1∧*开关2∧", 3.0f,
         {"element 开关1∨ 30 98 96 48 sd=0 side=", "element 电源1∧ 126 98 96 48 sd=0 side=",
          "element 开关2∧ 222 98 96 48 sd=0 side="}},
        {"开关1∨*电源1∧*", 2.0f,
         {"element 开关1∨ 30 98 144 48 sd=0 side=", "element 电源1∧ 174 98 144 48 sd=0 side="}},
        {"*电源1∧*开关2∧", 2.0f,
         {"element 电源1∧ 30 98 144 48 sd=0 side=", "element 开关2∧ 174 98 144 48 sd=0 side="}},
        {"*电源1∧*", 1.0f, {"element 电源1∧ 30 98 288 48 sd=0 side="}},
    };
    // Record 1 is replaced rather than appended, so the fixture's virtual source takes each case's
    // description. The 288 pixels are shared equally among the members present: 96 each for three,
    // 144 each for two, all of them for the source alone.
    for (const Case& c : cases) {
        components_[0] = composite("拟电源1", c.description, c.width, 1.0f, "*");
        events_.clear();
        canvas_->forget();
        draw("拟电源1∧", 30, 98, 288.0f, 48.0f);
        std::vector<std::string> elements;
        for (const auto& line : record()) {
            if (line.rfind("element ", 0) == 0) elements.push_back(line);
        }
        // Drops the element line for 拟电源1∧ itself, keeping only its members.
        elements.erase(elements.begin());
        EXPECT_THAT(elements, ElementsAreArray(c.members)) << c.description;
    }
}

// Whatever size its producer gave it, a composite stays inside its box: no
// line leaves (x, y)-(x + w + 1, y + h).
TEST_F(BasicTemplates, CompositesStayInsideTheProducersBox) {
    components_.push_back(composite("拟组件2", "甲1∧-乙1∧-丙1∧", 3.0f, 1.0f, "-"));
    // Parallel of the series and two parts: width by the producer's rule.
    components_.push_back(composite("拟组件3", "丁1∧|拟组件2∧|戊1∧|", 4.0f, 3.0f, "|"));
    // A bridge whose bridge element is tall: the second height rule.
    components_.push_back(composite("拟组件4", "甲3∧|乙3∧|丙3∧|", 2.5f, 3.0f, "|"));
    components_.push_back(
        composite("拟组件5", "甲4∧#乙4∧#拟组件4∧#丁4∧#戊4∧", 5.5f, 5.0f, "#"));
    components_.push_back(composite("拟组件6", "拟组件3∧@", 4.25f, 3.125f, "@"));
    components_.push_back(composite("拟组件7", "拟组件2∧&甲5∧&", 3.25f, 2.0f, "&"));
    struct Case {
        const char* elem;
        float w;
        float h;
    };
    for (const Case& c : {Case{"拟组件3∧", 433.0f, 145.0f}, Case{"拟组件3∨", 433.0f, 145.0f},
                          Case{"拟组件5∧", 530.0f, 240.0f}, Case{"拟组件5∨", 530.0f, 240.0f},
                          Case{"拟组件6∧", 456.0f, 150.0f}, Case{"拟组件7∧", 312.0f, 96.0f}}) {
        // Only the canvas is reset here: the check reads the canvas's line calls directly and
        // never uses record().
        canvas_->forget();
        draw(c.elem, 30, 40, c.w, c.h);
        // Guards against a vacuous pass when a template draws no lines at all.
        ASSERT_FALSE(canvas_->callsNamed("line").empty()) << c.elem;
        for (const std::string& line : canvas_->callsNamed("line")) {
            // The first five characters are the "line " prefix; the rest are the four coordinates.
            std::istringstream in(line.substr(5));
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            in >> x1 >> y1 >> x2 >> y2;
            // The right edge allows one pixel past x + w, where the stubs end, as with the
            // parallel frame's 223 for 30 + 192.
            const int right = 30 + static_cast<int>(c.w) + 1;
            const int bottom = 40 + static_cast<int>(c.h);
            EXPECT_TRUE(x1 >= 30 && x2 >= 30 && x1 <= right && x2 <= right) << c.elem << ": " << line;
            EXPECT_TRUE(y1 >= 40 && y2 >= 40 && y1 <= bottom && y2 <= bottom) << c.elem << ": " << line;
        }
    }
}

TEST_F(BasicTemplates, DispatchTakesTheEarliestKindAndDrawsNothingWithoutOne) {
    // "-" comes before "|" in the drawer's order.
    components_.push_back(composite("拟组件2", "甲1∧-乙1∧|", 2.0f, 1.0f, "-"));
    // With both "-" and "|" in the description, the series template splits on "-" only, so the
    // second member keeps its trailing "|" in its name, 乙1∧|.
    draw("拟组件2∧", 30, 30, 192.0f, 48.0f);
    EXPECT_THAT(record(), ElementsAre("element 拟组件2∧ 30 30 192 48 sd=0 side=",
                                      "element 甲1∧ 30 30 96 48 sd=0 side=",
                                      "element 乙1∧| 126 30 96 48 sd=0 side="));
    // No kind symbol at all.
    components_.push_back(composite("拟组件3", "甲1∧乙1∧", 2.0f, 1.0f, "-"));
    events_.clear();
    canvas_->forget();
    draw("拟组件3∧", 30, 30, 192.0f, 48.0f);
    // Without any kind symbol the composite yields just its own element line.
    EXPECT_THAT(record(), ElementsAre("element 拟组件3∧ 30 30 192 48 sd=0 side="));
}

TEST_F(BasicTemplates, AKindWithoutItsTemplateDrawsNothing) {
    // The first kind in kDiagramKinds that findTemplate does not know is taken; when all are known
    // the test is skipped.
    std::string missing;
    for (std::string_view kind : kDiagramKinds) {
        if (findTemplate(kind) == nullptr) {
            missing = std::string(kind);
            break;
        }
    }
    if (missing.empty()) GTEST_SKIP() << "every kind has its template";
    // The missing kind comes first, so the series template is not used either.
    components_.push_back(
        composite("拟组件2", "甲1○" + missing + "乙1∧-丙1∧", 2.0f, 1.0f, "左"));
    draw("拟组件2∧", 30, 30, 192.0f, 48.0f);
    EXPECT_THAT(record(), ElementsAre("element 拟组件2∧ 30 30 192 48 sd=0 side="));
}

// Every kind from kFirstBasicKind on must resolve, and an unknown string such as "x" gives
// nullptr.
TEST(TemplateRegistry, KnowsEveryBasicKind) {
    for (std::size_t k = kFirstBasicKind; k < kDiagramKindCount; ++k) {
        EXPECT_NE(findTemplate(kDiagramKinds[k]), nullptr) << kDiagramKinds[k];
    }
    EXPECT_EQ(findTemplate("x"), nullptr);
}

TEST(TemplateRegistry, EveryKindHasItsTemplate) {
    // The count is pinned, so adding or removing a kind fails this test until it is checked again.
    ASSERT_EQ(kDiagramKindCount, 181u);
    for (std::string_view kind : kDiagramKinds) {
        EXPECT_NE(findTemplate(kind), nullptr) << kind;
    }
}

}  // namespace
}  // namespace quendral::drawertest
