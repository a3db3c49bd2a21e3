// The templates of the pair-block kinds drawn as circuits: every kind in
// "∧" and "∨", with real members and with members of other sizes, stays in
// its box, leaves no wire end loose, puts every dot on a wire and joins
// exactly the terminals of its "connect" line.
#include <gtest/gtest.h>

#include <cstdint>

#include "diagram/drawer/templates.h"
#include "diagram/kinds.h"
#include "tests/pair_block_templates/pair_block_testing.h"

namespace quendral {
namespace {

using namespace quendral::testing;

const std::vector<TemplateInfo>& table() {
    static const std::vector<TemplateInfo> info = checkTemplates(kPairBlockTemplateTable);
    return info;
}

// The pair kinds whose templates belong with patterns 1 to 257.
const std::set<std::string> kOtherPairKinds = {"ㄊ", "ㄑ", "ω"};

TEST(PairBlockTable, HoldsTheSeventySevenKindsInTheDrawersOrder) {
    ASSERT_EQ(table().size(), 77u);
    std::size_t next = 0;
    for (std::size_t k = 78; k <= 157; ++k) {
        const std::string kind(kDiagramKinds[k]);
        if (kOtherPairKinds.count(kind)) continue;
        ASSERT_LT(next, table().size());
        const TemplateInfo& info = table()[next++];
        EXPECT_EQ(info.kind, kind);
        EXPECT_EQ(info.number, static_cast<int>(k));
        EXPECT_EQ(findTemplate(kind) != nullptr, true) << kind;
        // The kinds from ┢ on draw their stubs whatever the mark.
        EXPECT_EQ(info.stubsFirst, k >= 135) << kind;
        // Every connection group names terminals of the kind's own parts.
        std::set<std::string> seen;
        for (const auto& group : info.connections) {
            EXPECT_GE(group.size(), 2u) << kind;
            for (const std::string& name : group) {
                EXPECT_TRUE(seen.insert(name).second) << kind << " names " << name << " twice";
                if (name != "L" && name != "R") {
                    EXPECT_LT(std::stoi(name.substr(1)), info.parts) << kind;
                }
            }
        }
        EXPECT_TRUE(seen.count("L") && seen.count("R")) << kind;
    }
}

TEST(PairBlockTable, BadLinesAreRejected) {
    const char* bad[] = {
        "pair 80 ㄍ 3\n",  // wrong number for the kind
        "pair 79 ㄍ 3\nbox 1 ; 1\n∧ child P0 (x, y, w, h) side=S0\n∧ child P1 (x, y, w, h)\n"
        "∧ child P2 (x, y, w, h) side=S0\nconnect L P0.S\n",  // the last part takes S1
        "pair 79 ㄍ 3\nbox 1 ; 1\n∧ child P0 (x, y, w, h) side=S0\n∧ child P1 (x, y, w, h) side=S1\n"
        "∧ child P2 (x, y, w, h) side=S1\nconnect L P0.S\n",  // a two-terminal part with a side
        "pair 79 ㄍ 3\nbox 1 ; 1\n∧ child P0 (x, y, w, h) side=S0\n∧ child P2 (x, y, w, h) side=S1\n"
        "connect L P0.S\n",  // P1 never drawn
        "pair 79 ㄍ 3\nbox 1 ; 1\n∧ child P0 (x, y, w, h) side=S0\n∧ child P1 (x, y, w, h)\n"
        "∧ child P2 (x, y, w, h) side=S1\n∨ mirror P2, P0\nconnect L P0.S\n",  // mirror leaves out P1
        "pair 79 ㄍ 3\n∧ wire (xL, q)-(x, y)\n",           // unknown name
        "pair 79 ㄍ 3\n∧ when not w'0 < 1 : wire (x, y)-(x, m)\n",  // "not" without a test
        "pair 79 ㄍ 3\n∧ wire (cx3, y)-(x, y)\n",          // no part 3
        "pair 79 ㄍ 3\n∧ frame (y, y)-(y, m)\n",           // a frame takes two levels
        "pair 79 ㄍ 3\nbox 1 ; 1\n∧ child P0 (x, y, w, h) side=S0\n∧ child P1 (x, y, w, h)\n"
        "∧ child P2 (x, y, w, h) side=S1\n∨ mirror P2, P1, P0\n",  // no connections
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_THROW(checkTemplates(text), std::runtime_error);
    }
}

struct SizeCase {
    std::string label;
    std::vector<float> widths;
    std::vector<float> heights;
};

// All ones; each part in turn three units wide, then two units high; and a
// few mixed sizes from a fixed sequence.
std::vector<SizeCase> sizeCases(int n) {
    std::vector<SizeCase> cases;
    const auto count = static_cast<std::size_t>(n);
    cases.push_back({"ones", std::vector<float>(count, 1.0f), std::vector<float>(count, 1.0f)});
    for (std::size_t k = 0; k < count; ++k) {
        SizeCase wide{"W" + std::to_string(k) + "=3", std::vector<float>(count, 1.0f),
                      std::vector<float>(count, 1.0f)};
        wide.widths[k] = 3.0f;
        cases.push_back(wide);
        SizeCase high{"H" + std::to_string(k) + "=2", std::vector<float>(count, 1.0f),
                      std::vector<float>(count, 1.0f)};
        high.heights[k] = 2.0f;
        cases.push_back(high);
    }
    const float widths[] = {1.0f, 2.5f, 1.25f, 3.0f, 1.5f, 2.0f, 1.0f};
    const float heights[] = {1.0f, 1.125f, 2.0f, 1.25f, 3.0f, 1.5f, 2.25f};
    std::uint32_t state = 12345;
    for (int round = 0; round < 4; ++round) {
        SizeCase mixed{"mixed " + std::to_string(round), {}, {}};
        for (std::size_t k = 0; k < count; ++k) {
            state = state * 1103515245u + 12345u;
            mixed.widths.push_back(widths[(state >> 16) % 7]);
            state = state * 1103515245u + 12345u;
            mixed.heights.push_back(heights[(state >> 16) % 7]);
        }
        cases.push_back(mixed);
    }
    return cases;
}

void checkDrawing(const PairComposite& c, const TemplateInfo& info, const std::string& mark) {
    // Twice the grid unit, so that the pixel tolerance of the check stays
    // well below the smallest gap of a figure.
    const TemplateDrawing d = drawPair(c, mark, 192.0f, 96.0f);
    EXPECT_EQ(geometryProblems(d), std::vector<std::string>{});
    ASSERT_EQ(d.members.size(), static_cast<std::size_t>(info.parts));
    for (std::size_t k = 0; k < c.parts.size(); ++k) {
        const std::string owner = terminalOwner(c.parts[k]);
        const auto found = std::count_if(d.members.begin(), d.members.end(), [&](const MemberCall& m) {
            return terminalOwner(m.elem) == owner;
        });
        EXPECT_EQ(found, 1) << owner;
    }
    for (std::size_t i = 0; i < d.members.size(); ++i) {
        for (std::size_t j = i + 1; j < d.members.size(); ++j) {
            const MemberCall& a = d.members[i];
            const MemberCall& b = d.members[j];
            const double across = std::min(a.x + double(a.w), b.x + double(b.w)) - std::max(a.x, b.x);
            const double down = std::min(a.y + double(a.h), b.y + double(b.h)) - std::max(a.y, b.y);
            EXPECT_FALSE(across > 1.0 && down > 1.0) << a.elem << " overlaps " << b.elem;
        }
    }
    const std::string drawn = describe(joinedGroups(d, {}, nullptr));
    const std::string wanted = describe(expectedGroups(c, info));
    EXPECT_TRUE(drawn == wanted) << "joined " << drawn << "\nlisted " << wanted;
}

TEST(PairBlockGeometry, EveryKindInBothMarksJoinsItsConnections) {
    for (const TemplateInfo& info : table()) {
        bool turned = false;
        for (const SizeCase& sizes : sizeCases(info.parts)) {
            // The two halves of the tag take turns.
            const std::string tag = (turned = !turned) ? "左+右" : "右+左";
            const PairComposite c = makePairComposite(info.kind, sizes.widths, sizes.heights, tag, false);
            for (const std::string mark : {"∧", "∨"}) {
                SCOPED_TRACE(info.kind + mark + " " + sizes.label + " " + tag);
                checkDrawing(c, info, mark);
            }
        }
    }
}

TEST(PairBlockGeometry, EveryKindWithRealMembers) {
    for (const TemplateInfo& info : table()) {
        const std::vector<float> ones(static_cast<std::size_t>(info.parts), 1.0f);
        for (const std::string tag : {"左+左", "右+右"}) {
            const PairComposite c = makePairComposite(info.kind, ones, ones, tag, true);
            for (const std::string mark : {"∧", "∨"}) {
                SCOPED_TRACE(info.kind + mark + " real " + tag);
                checkDrawing(c, info, mark);
            }
        }
    }
}

// Sides and turning: "∧" passes the tag's halves and draws the two-terminal
// parts forward; "∨" toggles the sides and reverses them, except in the
// kinds whose "∨" keeps the children and swaps only the outer wires.
TEST(PairBlockGeometry, SidesAndTurningOfTheChildren) {
    const std::set<std::string> keepChildren = {"┐", "┙", "┑", "┛", "┓"};
    for (const TemplateInfo& info : table()) {
        const std::vector<float> ones(static_cast<std::size_t>(info.parts), 1.0f);
        const PairComposite c = makePairComposite(info.kind, ones, ones, "左+右", false);
        for (const std::string mark : {"∧", "∨"}) {
            SCOPED_TRACE(info.kind + mark);
            const bool turned = mark == "∨" && !keepChildren.count(info.kind);
            const TemplateDrawing d = drawPair(c, mark);
            for (const MemberCall& m : d.members) {
                const auto k = static_cast<std::size_t>(
                    std::find_if(c.parts.begin(), c.parts.end(),
                                 [&](const std::string& p) { return terminalOwner(p) == terminalOwner(m.elem); }) -
                    c.parts.begin());
                ASSERT_LT(k, c.parts.size());
                if (k == 0 || k + 1 == c.parts.size()) {
                    EXPECT_EQ(m.elem, c.parts[k]);
                    const std::string half = k == 0 ? "左" : "右";
                    EXPECT_EQ(m.side, turned ? toggleSide(half) : half) << m.elem;
                } else {
                    EXPECT_EQ(m.elem, turned ? oppositeTerminal(c.parts[k]) : c.parts[k]);
                    EXPECT_EQ(m.side, "");
                    EXPECT_EQ(m.sliderDown, 0);
                }
            }
        }
    }
}

// Any other mark draws nothing, or the two stubs alone from ┢ on; a
// description with too few parts or a tag without "+" draws nothing.
TEST(PairBlockGeometry, OtherMarksAndIncompleteRecords) {
    for (const TemplateInfo& info : table()) {
        SCOPED_TRACE(info.kind);
        const std::vector<float> ones(static_cast<std::size_t>(info.parts), 1.0f);
        const PairComposite c = makePairComposite(info.kind, ones, ones, "左+右", true);
        const TemplateDrawing d = drawPair(c, "◎");
        EXPECT_TRUE(d.members.empty());
        if (info.stubsFirst) {
            const int right = static_cast<int>(30 + c.Wu * 96.0f);
            const int middle = static_cast<int>(30 + c.Hu * 24.0f);
            const std::vector<std::string> stubs = {
                "penWidth 0", "line 30 " + std::to_string(middle) + " 54 " + std::to_string(middle),
                "line " + std::to_string(right) + " " + std::to_string(middle) + " " +
                    std::to_string(right - 24) + " " + std::to_string(middle)};
            EXPECT_EQ(d.calls, stubs);
        } else {
            EXPECT_EQ(d.calls, std::vector<std::string>{});
        }

        PairComposite fewer = c;
        std::string& description = fewer.records.back().description;
        description = description.substr(0, description.rfind(info.kind));
        EXPECT_TRUE(drawPair(fewer, "∧").calls.empty());
        PairComposite untagged = c;
        untagged.records.back().tag = "左";
        EXPECT_TRUE(drawPair(untagged, "∧").calls.empty());
    }
}

}  // namespace
}  // namespace quendral
