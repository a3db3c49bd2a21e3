// A real part drawn as a leaf: its wires, its symbol and the numbers of the
// nodes it touches.
#include <gmock/gmock.h>

#include "app/state/bench_state.h"
#include "tests/drawer/drawer_testing.h"

namespace quendral::drawertest {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Adds labels(), which cuts the call list down to the node-number labels that follow a part's
// symbol.
class Leaf : public DrawerTest {
protected:
    // The calls after the symbol: the node-number labels.
    std::vector<std::string> labels() const {
        const auto& all = calls();
        std::vector<std::string> after;
        std::size_t i = 0;
        // The symbol ends with its last stroke; labels start with the silver
        // or black pen change that follows the symbol's strokes.
        for (std::size_t k = 0; k < all.size(); ++k) {
            // Finds the last font call, made while setting up the symbol's text, and searches for
            // the label block only after it.
            if (all[k].rfind("font ", 0) == 0) i = k;
        }
        // Skip the symbol's strokes: they come before the first label call.
        for (std::size_t k = i + 1; k < all.size(); ++k) {
            // A label block starts either with the silver pen sequence or, in the black style,
            // with a black pen and text colour followed by a pen width reset. When neither appears
            // an empty list comes back, as with labelStyle 2.
            if (all[k] == "penWidth 0" && k + 1 < all.size() &&
                (all[k + 1] == "penColour 12632256")) {
                return {all.begin() + static_cast<long>(k), all.end()};
            }
            if (all[k] == "penColour 0" && k + 2 < all.size() && all[k + 1] == "textColour 0" &&
                all[k + 2] == "penWidth 0") {
                return {all.begin() + static_cast<long>(k), all.end()};
            }
        }
        return {};
    }
};

const std::vector<std::string> kSilverPen = {"penWidth 0", "penColour 12632256",
                                             "textColour 12632256"};
const std::vector<std::string> kBlack = {"penColour 0", "textColour 0"};

// Concatenates groups of expected calls in order.
std::vector<std::string> join(std::initializer_list<std::vector<std::string>> groups) {
    std::vector<std::string> all;
    for (const auto& group : groups) all.insert(all.end(), group.begin(), group.end());
    return all;
}

// For a 96-wide lamp at x 30 the symbol spans x 63 to 93 and the wires run to 127. Each node is
// numbered by its place in nodes_, 1 and 2, at 12 pixels inside each end, x 42 and 114, with the
// text 2 pixels left of its stalk.
TEST_F(Leaf, LampWithSilverNumbersAtBothEnds) {
    nodes_ = {"电灯1∧|电源1∧|", "电灯1∨|电源1∨|"};
    draw("电灯1∧", 30, 30, 96.0f, 48.0f);
    const std::vector<std::string> expected = join(
        {{"penColour 0", "penWidth 0", "line 30 54 63 54", "line 93 54 127 54"},
         {"penColour 0", "textColour 0", "font Arial 9", "penWidth 0", "text 63 30 电灯1",
          "line 63 54 70 54", "line 86 54 93 54", "ellipse 70 46 86 62", "line 74 57 82 49",
          "line 74 50 82 58"},
         kSilverPen,
         {"line 42 54 42 44", "ellipse 40 41 45 46", "text 40 30 1"},
         kBlack,
         kSilverPen,
         {"line 114 54 114 44", "ellipse 112 41 117 46", "text 112 30 2"},
         kBlack});
    EXPECT_THAT(calls(), ElementsAreArray(expected));
    // Drawing a node's number empties its entry, which keeps a node from being numbered twice.
    EXPECT_THAT(nodes_, ElementsAre("", ""));
}

TEST_F(Leaf, MirroredLampNumbersItsDownTerminalAtTheLeft) {
    nodes_ = {"电灯1∧|", "电灯1∨|"};
    // The ∨ mark puts the ∨ terminal at the left, so node 2's label moves to x 40 and node 1's to
    // 112.
    draw("电灯1∨", 30, 30, 96.0f, 48.0f);
    EXPECT_THAT(canvas_->callsNamed("text"),
                ElementsAre("text 63 30 电灯1", "text 112 30 1", "text 40 30 2"));
}

TEST_F(Leaf, BlackCircleStyleAndNoLabelStyle) {
    nodes_ = {"电灯1∧|"};
    // labelStyle 1 draws the number in black, as a dot on the left wire end with the text above at
    // y 40; labelStyle 2 draws no number and leaves every node entry as it was.
    draw("电灯1∧", 30, 30, 96.0f, 48.0f, 1);
    EXPECT_THAT(labels(), ElementsAre("penColour 0", "textColour 0", "penWidth 0",
                                      "ellipse 28 52 33 57", "text 28 40 1"));
    EXPECT_THAT(nodes_, ElementsAre(""));

    canvas_->forget();
    nodes_ = {"电灯1∧|", "电灯1∨|"};
    draw("电灯1∧", 30, 30, 96.0f, 48.0f, 2);
    EXPECT_THAT(labels(), ElementsAre());
    EXPECT_THAT(nodes_, ElementsAre("电灯1∧|", "电灯1∨|"));
}

TEST_F(Leaf, EveryNodeIsNumberedOnceAtTheFirstElementDrawn) {
    // The middle node is shared by both lamps; the last node holds both ends
    // of the second lamp and is numbered at its first token.
    nodes_ = {"电源1∧|电灯1∧|", "电灯1∨|电灯2∧|", "电灯2∨|电灯2∧|"};
    draw("电灯1∧", 30, 30, 96.0f, 48.0f);
    EXPECT_THAT(nodes_, ElementsAre("", "", "电灯2∨|电灯2∧|"));
    canvas_->forget();
    // Node 2 is already empty from the first draw, so 电灯2 numbers only node 3, at x 208 for a part
    // starting at 126.
    draw("电灯2∧", 126, 30, 96.0f, 48.0f);
    // Only node 3, at the "∨" end on the right.
    EXPECT_THAT(canvas_->callsNamed("text"), ElementsAre("text 159 30 电灯2", "text 208 30 3"));
    EXPECT_THAT(nodes_, ElementsAre("", "", ""));
}

TEST_F(Leaf, ThreeTerminalRheostatHasItsSliderWireAndSilverLabels) {
    gRheostatConnections = {{"变阻器1", 0}};
    nodes_ = {"变阻器1○|电灯1∧|", "变阻器1◎|", "变阻器1●|电灯1∨|"};
    // Drawn with labelStyle 2, yet every terminal is numbered, unlike the lamp with that style.
    // With the slider up, the slider wire drops from the top edge y 84 to y 98 at the centre x
    // 102. The first five calls are the pen, both side wires and that slider wire.
    draw("变阻器1○", 54, 84, 96.0f, 48.0f, 2, 0, "左");
    const auto& all = calls();
    ASSERT_GE(all.size(), 5u);
    EXPECT_THAT(std::vector<std::string>(all.begin(), all.begin() + 5),
                ElementsAre("penColour 0", "penWidth 0", "line 54 108 87 108",
                            "line 117 108 151 108", "line 102 84 102 98"));
    // Side "左" puts the ○ terminal at the left end, with its stalk hanging down from y 108, and
    // the ● terminal at the right, with its stalk rising. The slider label sits level at y 92, to
    // the right of the slider.
    EXPECT_THAT(labels(),
                ElementsAreArray(join({kSilverPen,
                                       {"line 66 108 66 118", "ellipse 64 121 69 116",
                                        "text 70 110 1"},
                                       kBlack,
                                       kSilverPen,
                                       {"line 102 92 112 92", "ellipse 110 90 115 95",
                                        "text 117 92 2"},
                                       kBlack,
                                       kSilverPen,
                                       {"line 138 108 138 98", "ellipse 136 95 141 100",
                                        "text 142 92 3"},
                                       kBlack})));
}

TEST_F(Leaf, RheostatTurnedAndSliderBelow) {
    gRheostatConnections = {{"变阻器1", 0}};
    nodes_ = {"变阻器1○|", "变阻器1◎|"};
    // sliderDown 1 runs the slider wire up from the bottom edge y 132, and side "右" puts the ○
    // terminal's label at the right, x 142, with the slider's label below at y 124.
    draw("变阻器1○", 54, 84, 96.0f, 48.0f, 0, 1, "右");
    EXPECT_EQ(calls()[4], "line 102 132 102 118");
    EXPECT_THAT(canvas_->callsNamed("text"),
                ElementsAre("text 87 84 变阻器1", "text 142 92 1", "text 117 124 2"));
}

TEST_F(Leaf, SliderLabelLevelIsFlooredFromTheExactThirdOfTheHeight) {
    // h = 50: cy = 109 and h/3 = 16.67, so the slider label sits at
    // floor(92.33) = 92 above and floor(125.67) = 125 below.
    gRheostatConnections = {{"变阻器1", 0}};
    struct Case {
        int32_t sliderDown;
        std::vector<std::string> label;
    };
    for (const Case& c :
         {Case{0, {"line 102 92 112 92", "ellipse 110 90 115 95", "text 117 92 1"}},
          Case{1, {"line 102 125 112 125", "ellipse 110 123 115 128", "text 117 125 1"}}}) {
        // Both the canvas and nodes_ are reset for each case, because each draw empties the
        // slider's node.
        canvas_->forget();
        nodes_ = {"变阻器1◎|"};
        draw("变阻器1○", 54, 84, 96.0f, 50.0f, 0, c.sliderDown, "左");
        EXPECT_THAT(labels(), ElementsAreArray(join({kSilverPen, c.label, kBlack})))
            << c.sliderDown;
    }
}

TEST_F(Leaf, RheostatWithoutSideNumbersOnlyItsSlider) {
    gRheostatConnections = {{"变阻器1", 0}};
    nodes_ = {"变阻器1○|", "变阻器1◎|", "变阻器1●|"};
    // Drawing the ◎ mark with no side numbers only the slider's node, by its index 2, and leaves
    // the two end nodes in place.
    draw("变阻器1◎", 54, 84, 96.0f, 48.0f);
    EXPECT_THAT(canvas_->callsNamed("text"), ElementsAre("text 56 84 变阻器1", "text 117 92 2"));
    EXPECT_THAT(nodes_, ElementsAre("变阻器1○|", "", "变阻器1●|"));
}

TEST_F(Leaf, RheostatUsedWithTwoTerminalsIsAnOrdinaryLeaf) {
    gRheostatConnections = {{"变阻器1", 2}};
    nodes_ = {"变阻器1∧|", "变阻器1∨|"};
    draw("变阻器1∧", 30, 30, 96.0f, 48.0f);
    // No slider wire: the two leaf wires, then the symbol.
    EXPECT_EQ(calls()[4], "penColour 0");
    EXPECT_THAT(canvas_->callsNamed("text"),
                ElementsAre("text 63 30 变阻器1", "text 40 30 1", "text 112 30 2"));
    // Without any record the rheostat is a two-terminal leaf too.
    gRheostatConnections.clear();
    canvas_->forget();
    // A rheostat with no entry in gRheostatConnections is drawn as a two-terminal leaf even under
    // the ○ mark.
    draw("变阻器2○", 30, 30, 96.0f, 48.0f);
    EXPECT_EQ(calls()[4], "penColour 0");
}

TEST_F(Leaf, UnknownNameDrawsWiresAndLabelsOnly) {
    nodes_ = {"拟组件9∧|"};
    draw("拟组件9∧", 30, 30, 96.0f, 48.0f);
    // An unknown name still gets its two wires, pen and font, but no symbol strokes before the
    // label.
    EXPECT_THAT(calls(), ElementsAreArray(join({{"penColour 0", "penWidth 0", "line 30 54 63 54",
                                                 "line 93 54 127 54", "penColour 0",
                                                 "textColour 0", "font Arial 9"},
                                                kSilverPen,
                                                {"line 42 54 42 44", "ellipse 40 41 45 46",
                                                 "text 40 30 1"},
                                                kBlack})));
}

TEST_F(Leaf, NothingIsDrawnWithoutACanvas) {
    gDiagramCanvas.reset();
    nodes_ = {"电灯1∧|"};
    draw("电灯1∧", 30, 30, 96.0f, 48.0f);
    // With no canvas nothing is drawn, no element event is raised and no node is emptied.
    EXPECT_THAT(nodes_, ElementsAre("电灯1∧|"));
    EXPECT_TRUE(events_.empty());
}

}  // namespace
}  // namespace quendral::drawertest
