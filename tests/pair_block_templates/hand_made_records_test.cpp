// One composite of each family written by hand as the pair pass writes it
// (description, tag and size), drawn through the drawer's dispatch with
// real rheostats and lamps: every member is drawn with its side, the size
// is the one the template fills, and every node the composite joins gets
// its number once.
#include <gtest/gtest.h>

#include <memory>

#include "app/state/bench_state.h"
#include "diagram/drawer/drawer.h"
#include "platform/recording_canvas.h"
#include "tests/pair_block_templates/pair_block_testing.h"

namespace quendral {
namespace {

using namespace quendral::testing;

struct HandMade {
    std::string kind;
    std::string description;
    std::string tag;
    float width, height;
};

void PrintTo(const HandMade& r, std::ostream* out) { *out << r.description; }

class HandMadeRecord : public ::testing::TestWithParam<HandMade> {
protected:
    void SetUp() override {
        canvas_ = std::make_shared<RecordingCanvas>("电路图画板", 2000, 2000);
        gDiagramCanvas = canvas_;
        gRheostatConnections = {{"变阻器1", 0}, {"变阻器2", 0}};
        gDiagramElementObserver = [this](const std::string& elem, int32_t, int32_t, float, float,
                                         int32_t, int32_t sliderDown, const std::string& side) {
            calls_.push_back({elem, 0, 0, 0.0f, 0.0f, sliderDown, side});
        };
    }
    void TearDown() override {
        gDiagramElementObserver = nullptr;
        gDiagramCanvas.reset();
        gRheostatConnections.clear();
    }
    std::shared_ptr<RecordingCanvas> canvas_;
    std::vector<MemberCall> calls_;
};

TEST_P(HandMadeRecord, DrawsThroughTheDispatch) {
    const HandMade& r = GetParam();
    const TemplateInfo& info = pairInfo(r.kind);
    const std::vector<std::string> parts = splitItems(r.description, r.kind);
    ASSERT_EQ(parts.size(), static_cast<std::size_t>(info.parts));
    std::vector<float> sizes(parts.size(), 1.0f);
    float wu = 0.0f, hu = 0.0f;
    ASSERT_TRUE(templateBox(r.kind, sizes, sizes, wu, hu));
    EXPECT_EQ(wu, r.width);
    EXPECT_EQ(hu, r.height);

    PairComposite c;
    c.records = {{"拟电源1", "*电源1∧*", 0.0, 1.0f, 1.0f, "*"},
                 {"拟组件2", r.description, 0.0, r.width, r.height, r.tag}};
    c.name = "拟组件2";
    c.parts = parts;
    c.tag = r.tag;
    const std::vector<std::string> halves = splitItems(r.tag, "+");
    for (const std::string mark : {"∧", "∨"}) {
        SCOPED_TRACE(mark);
        calls_.clear();
        canvas_->forget();
        // The nodes the composite joins inside, as the pass saw them.
        std::vector<std::string> nodes;
        for (const auto& group : info.connections) {
            std::string node;
            for (const std::string& name : group)
                if (name != "L" && name != "R") node += connectionToken(c, name) + "|";
            nodes.push_back(node);
        }
        drawDiagramElement(c.name + mark, nodes, c.records, 30, 30, r.width * 96.0f, r.height * 48.0f);
        ASSERT_EQ(calls_.size(), parts.size() + 1);
        for (std::size_t i = 1; i < calls_.size(); ++i) {
            const std::string& elem = calls_[i].elem;
            if (terminalOwner(elem) == terminalOwner(parts.front())) {
                EXPECT_TRUE(calls_[i].side == halves[0] || calls_[i].side == toggleSide(halves[0]));
            } else if (terminalOwner(elem) == terminalOwner(parts.back())) {
                EXPECT_TRUE(calls_[i].side == halves[1] || calls_[i].side == toggleSide(halves[1]));
            }
        }
        for (const std::string& node : nodes) EXPECT_EQ(node, "") << "a node left unnumbered";
        // Each node's number is written once.
        std::set<std::string> numbers;
        for (const std::string& call : canvas_->callsNamed("text")) {
            const std::string number = call.substr(call.rfind(' ') + 1);
            if (!number.empty() && std::isdigit(static_cast<unsigned char>(number[0]))) {
                EXPECT_TRUE(numbers.insert(number).second) << call;
            }
        }
        EXPECT_EQ(numbers.size(), info.connections.size());
    }
}

// Written as the blocks write them: the rheostat whose "○" end lies left of
// the composite's "∧" end is written with "○" and has "左" in the tag.
INSTANTIATE_TEST_SUITE_P(
    OnePerFamily, HandMadeRecord,
    ::testing::Values(HandMade{"ㄍ", "变阻器1○ㄍ电灯1∨ㄍ变阻器2●", "左+左", 3.5f, 1.25f},
                      HandMade{"ㄕ", "变阻器1●ㄕ电灯1∧ㄕ电灯2∨ㄕ变阻器2○", "右+右", 4.5f, 1.25f},
                      HandMade{"ㄠ", "变阻器1○ㄠ电灯1∧ㄠ电灯2∧ㄠ电灯3∨ㄠ变阻器2●", "左+右", 5.5f, 1.25f},
                      HandMade{"ㄒ", "变阻器1●ㄒ电灯1∨ㄒ变阻器2●", "右+左", 2.5f, 3.125f},
                      HandMade{"└", "变阻器1○└电灯1∧└电灯2∧└变阻器2○", "左+右", 3.5f, 3.125f},
                      HandMade{"┐", "变阻器1○┐电灯1∧┐变阻器2●", "左+左", 2.0f, 3.25f},
                      HandMade{"├", "变阻器1○├电灯1∧├电灯2∨├变阻器2●", "左+右", 3.75f, 3.125f},
                      HandMade{"┠", "变阻器1●┠电灯1∧┠电灯2∧┠电灯3∧┠变阻器2●", "右+左", 4.75f, 3.125f},
                      HandMade{"┴", "变阻器1○┴电灯1∨┴变阻器2○", "左+右", 3.5f, 2.125f},
                      HandMade{"┹", "变阻器1○┹电灯1∧┹变阻器2●", "左+右", 3.5f, 3.0f}));

}  // namespace
}  // namespace quendral
