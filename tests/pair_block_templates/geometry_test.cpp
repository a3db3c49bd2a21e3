// The templates of the pair-block kinds drawn as circuits: every kind in
// "∧" and "∨", with real members and with members of other sizes, stays in
// its box, leaves no wire end loose, puts every dot on a wire and joins
// exactly the terminals of its "connect" line.
#include <gtest/gtest.h>

#include <cstdint>

#include "diagram/drawer/templates.h"
#include "diagram/kinds.h"
#include "tests/pair_block_templates/pair_block_testing.h"
#include "tests/support/table_refusals.h"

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

// A pair-block template that loads; each case below changes one line of it.
const char* const kGoodBlockTemplate =
    "pair 79 ㄍ 3\n"
    "box W0 + W1 + W2 + 1 ; max(H0, H1, H2) + 0.25\n"
    "name qq = w'0 + uw\n"
    "∧ test gA : w'0 > 1e-7\n"
    "∧ frame (m, m)\n"
    "∧ child P0 (xL, y, w'0, h'0) side=S0\n"
    "∧ child P1 (xL + qq, y, w'1, h'1)\n"
    "∧ child P2 (xR − w'2, y, w'2, h'2) side=S1\n"
    "∧ wire (R0, m)-(X1, m)\n"
    "∧ when gA : dot (R0, m)\n"
    "∧ when w'0 ≤ 1e-7 : wire (R1, m)-(X2, m)\n"
    "∨ mirror P2, P1, P0\n"
    "connect L P0.L | P0.R P1.L | P1.R P2.L | P2.R R | P0.S P2.S\n";

TEST(PairBlockTable, BadLinesAreRefusedForTheirCause) {
    const testkit::LineChange changes[] = {
        {"pair 79 ㄍ 3", "pair 80 ㄍ 3", "\"ㄍ\" is not pair kind 80"},
        {"pair 79 ㄍ 3", "pair 79x ㄍ 3", "bad kind number \"79x\""},
        {"pair 79 ㄍ 3", "pair 79 ㄍ 3x", "bad number of parts \"3x\""},
        {"h'2) side=S1", "h'2) side=S0", "P2 is three-terminal"},
        {"h'2) side=S1", "h'2) side=S2", "a side is tag, S0 or S1"},
        {"h'1)\n", "h'1) side=S1\n", "P1 is two-terminal"},
        {"∧ child P1 (xL + qq, y, w'1, h'1)\n", "", "the \"∧\" layout draws P1 0 times"},
        {"∨ mirror P2, P1, P0", "∨ mirror P2, P0", "the mirror draws every part once: it names P1 0 times"},
        {"(R0, m)-(X1, m)", "(R0, q)-(X1, m)", "expected a value at \"q)"},
        {"∧ when gA :", "∧ when not w'0 < 1 :", "\"not\" goes with a test's name"},
        {"(R0, m)-(X1, m)", "(cx3, m)-(X1, m)", "no part 3"},
        {"∧ frame (m, m)", "∧ frame (y, y)-(y, m)", "frame (YL, YR)"},
        {"connect L P0.L | P0.R P1.L | P1.R P2.L | P2.R R | P0.S P2.S\n", "", "no connections"},
        {"box W0 + W1 + W2 + 1 ; max(H0, H1, H2) + 0.25\n", "", "no box line"},
        // The right side of a comparison is one number.
        {"gA : w'0 > 1e-7", "gA : w'0 > w'1", "a comparison's right side is a number at \"w'1\""},
        {"when w'0 ≤ 1e-7 :", "when w'0 > uw :", "a comparison's right side is a number at \"uw :"},
        {"when w'0 ≤ 1e-7 :", "when w'0 > 1e999 :", "bad number (a number is a finite decimal literal)"},
        // A condition's word standing alone is a test set above.
        {"∧ when gA :", "∧ when ok :", "\"ok\" is no test of this template"},
        {"∧ when gA :", "∧ when qq :", "\"qq\" is no test of this template"},
        {"name qq = w'0 + uw", "name gA = w'0 + uw", "\"gA\" is already a value"},
        // Every terminal of a connection is one of a part or of the box, named once.
        {"P2.R R |", "P2.R nonsense |", "\"nonsense\" is no terminal"},
        {"P0.S P2.S", "P0.S P7.Q", "\"P7.Q\" is no terminal"},
        {"P0.S P2.S", "P0.S P1.S", "\"P1.S\" is no terminal"},
        {"P0.S P2.S", "P0.S | P2.S", "a connection joins two terminals at least"},
        {"P2.R R |", "P2.R L |", "\"L\" is named twice"},
        // The box names are known only once the children are placed.
        {"name qq = w'0 + uw", "name qq = X1", "a template-wide name is worked out before the children are placed"},
        {"box W0 + W1 + W2 + 1 ;", "box R2 ;", "the box is worked out before the children are placed"},
        {"gA : w'0 > 1e-7", "gA : cx0 > 1e-7", "a test is worked out before the children are placed"},
        {"(xL + qq, y,", "(R0, y,", "a child's box is worked out before the children are placed"},
        {"name qq = w'0 + uw", "name X1 = w'0 + uw", "\"X1\" reads as a box name"},
    };
    const auto load = [](const std::string& text) { checkTemplates(text.c_str()); };
    testkit::expectRefusals(load, kGoodBlockTemplate, changes, "template table, line ");
    // A test may have any name that reads as no built-in value.
    std::string renamed = kGoodBlockTemplate;
    for (auto at = renamed.find("gA"); at != std::string::npos; at = renamed.find("gA")) renamed.replace(at, 2, "ok");
    EXPECT_NO_THROW(checkTemplates(renamed.c_str()));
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
