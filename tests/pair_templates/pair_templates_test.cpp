// The templates of the pair kinds made by patterns 1 to 257: the table is
// read and covers the 62 kinds, every kind draws a sound circuit in both
// orientations for members of any size, the written coordinate examples hold,
// and each template joins what its producing pattern joined.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "circuit_text/circuit_text.h"
#include "diagram/drawer/drawer.h"
#include "diagram/drawer/rule_templates.h"
#include "diagram/kinds.h"
#include "platform/recording_canvas.h"
#include "tests/hanging/template_geometry.h"

namespace quendral {
namespace {

using namespace quendral::testing;

const char* const kPairKinds[] = {
    "θ", "μ", "ν", "σ", "ι", "ξ", "τ", "η", "λ", "ρ", "κ", "π", "ο", "υ", "а", "б",
    "в", "г", "д", "е", "ё", "ж", "з", "и", "й", "к", "л", "м", "н", "о", "п", "р",
    "с", "т", "у", "ф", "х", "ц", "ч", "ш", "щ", "ъ", "ы", "ь", "э", "ю", "я", "ㄅ",
    "ㄉ", "ˇ", "ˋ", "ㄓ", "ˊ", "˙", "ㄚ", "ㄞ", "ㄢ", "ㄦ", "ㄆ", "ㄊ", "ㄑ", "ω"};

const std::vector<RuleTemplateInfo>& pairInfo() {
    static const std::vector<RuleTemplateInfo> info = checkPairTemplates(kPairTemplateTable);
    return info;
}

const RuleTemplateInfo& infoOf(const std::string& kind) {
    for (const RuleTemplateInfo& i : pairInfo())
        if (i.kind == kind) return i;
    throw std::runtime_error("no template " + kind);
}

TEST(PairTemplateTable, CoversTheKindsOfPatternsOneTo257InOrder) {
    const auto& info = pairInfo();
    ASSERT_EQ(info.size(), std::size(kPairKinds));
    for (std::size_t i = 0; i < info.size(); ++i) {
        EXPECT_EQ(info[i].kind, kPairKinds[i]);
        EXPECT_EQ(info[i].number, diagramKindNumber(kPairKinds[i]));
        EXPECT_NE(findTemplate(info[i].kind), nullptr) << info[i].kind;
    }
    EXPECT_EQ(infoOf("ω").number, 107);
    EXPECT_EQ(infoOf("ㄑ").number, 88);
    EXPECT_EQ(infoOf("ㄊ").number, 78);
}

TEST(PairTemplateTable, BadLinesAreRejected) {
    const char* bad[] = {
        "template 19 μ 2\n",                                                   // wrong number
        "template 5 ☆ 3\n",                                                    // a rule kind
        "template 19 θ 2\n∧ child P0 (x, y, w'0, h) side=S0\n∧ child P1 (x, y, w'1, h) side=S0\n",
        "template 19 θ 2\n∧ child P0 (x, y, w'0, h) side=S0\n∧ child P1 (x, y, w'1, h) side=S1\n"
        "∨ mirror P1, opp(P0)\n",                                              // a turned three-terminal part
        "template 20 μ 3\n∧ child P1 (x, y, w'1, h) sliderDown=1\n",           // a two-terminal slider
        "template 46 м 2\nstubs sometimes\n",
        "template 46 м 2\nname q = w'0\n",                                      // a one-letter name
        "template 46 м 2\n∧ when w'0 ≈ 1e-7 : wire (x, y)-(x, m)\n",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_THROW(checkPairTemplates(text), std::runtime_error);
    }
}

// ---- The circuit each template draws ---------------------------------------

struct Members {
    VirtualComponentList records;
    std::string elem;  // the composite with its mark
    std::vector<std::string> parts;
    std::string tag;
};

// A composite of `kind` over parts of the given sizes (grid units), in the box
// its template fills. Real members (sizes left empty) are rheostats and lamps;
// otherwise the members are composites that draw nothing.
Members makeComposite(const std::string& kind, int n, const std::vector<float>& widths,
                      const std::vector<float>& heights, const std::string& tag, const std::string& mark,
                      float& boxWidth, float& boxHeight) {
    Members m;
    m.tag = tag;
    // A composite's size is read from the record its number names.
    m.records.push_back({"拟电源1", "*电源1∧*", 0.0, 1.0f, 1.0f, "*"});
    const bool real = widths.empty();
    std::string description;
    std::vector<float> ws, hs;
    for (int k = 0; k < n; ++k) {
        const bool three = k == 0 || k == n - 1;
        std::string name;
        if (real) {
            name = three ? (k == 0 ? "变阻器1" : "变阻器2") : "电灯" + std::to_string(k);
            ws.push_back(1.0f);
            hs.push_back(1.0f);
        } else {
            name = "拟组件" + std::to_string(k + 2);
            m.records.push_back({name, "无", 0.0, widths[static_cast<std::size_t>(k)],
                                 heights[static_cast<std::size_t>(k)], "无"});
            ws.push_back(widths[static_cast<std::size_t>(k)]);
            hs.push_back(heights[static_cast<std::size_t>(k)]);
        }
        const std::string token = name + (three ? (k == 0 ? "○" : "●") : "∧");
        m.parts.push_back(token);
        if (k > 0) description += kind;
        description += token;
    }
    EXPECT_TRUE(ruleTemplateBox(kind, ws, hs, boxWidth, boxHeight));
    const std::string name = "拟组件" + std::to_string(m.records.size() + 1);
    m.records.push_back({name, description, 0.0, boxWidth, boxHeight, tag});
    m.elem = name + mark;
    return m;
}

// The terminal named in a group of the table ("box left", "P3 slider", ...),
// as a token, for the "∧" layout and the pair tag.
std::string terminalNamed(const std::string& words, const Members& m) {
    const std::string owner = terminalOwner(m.elem);
    if (words == "box left") return owner + "∧";
    if (words == "box right") return owner + "∨";
    const std::size_t k = static_cast<std::size_t>(words[1] - '0');
    const std::string part = m.parts.at(k);
    const std::string what = words.substr(3);
    const bool three = k == 0 || k == m.parts.size() - 1;
    if (three) {
        const std::string side = splitItems(m.tag, "+").at(k == 0 ? 0 : 1);
        const std::string left = side == "左" ? "○" : "●";
        const std::string right = side == "左" ? "●" : "○";
        if (what == "slider") return terminalOwner(part) + "◎";
        return terminalOwner(part) + (what == "left end" ? left : right);
    }
    return what == "left end" ? part : oppositeTerminal(part);
}

std::set<std::set<std::string>> expectedGroups(const RuleTemplateInfo& info, const Members& m,
                                               const TemplateDrawing& d) {
    std::set<std::set<std::string>> groups;
    std::set<std::string> named;
    for (const std::string& line : info.joins) {
        std::set<std::string> group;
        for (const std::string& words : splitItems(line, ", ")) group.insert(terminalNamed(words, m));
        named.insert(group.begin(), group.end());
        groups.insert(group);
    }
    for (const Terminal& t : d.terminals)
        if (!named.count(t.name)) groups.insert({t.name});
    return groups;
}

struct SizeSet {
    std::string label;
    std::vector<float> widths, heights;  // empty: real members
};

std::vector<SizeSet> sizeSets(int n, unsigned seed) {
    std::vector<SizeSet> sets{{"real", {}, {}},
                              {"ones", std::vector<float>(static_cast<std::size_t>(n), 1.0f),
                               std::vector<float>(static_cast<std::size_t>(n), 1.0f)}};
    for (int big = 0; big < n; ++big) {
        SizeSet s{"P" + std::to_string(big) + " big", std::vector<float>(static_cast<std::size_t>(n), 1.0f),
                  std::vector<float>(static_cast<std::size_t>(n), 1.0f)};
        s.widths[static_cast<std::size_t>(big)] = 3.5f;
        s.heights[static_cast<std::size_t>(big)] = 2.0f;
        sets.push_back(s);
    }
    std::mt19937 random(seed);
    const float choices[] = {1.0f, 1.25f, 1.5f, 2.0f, 2.75f, 4.0f};
    for (int r = 0; r < 4; ++r) {
        SizeSet s{"random " + std::to_string(r), {}, {}};
        for (int k = 0; k < n; ++k) {
            s.widths.push_back(choices[random() % 6]);
            s.heights.push_back(choices[random() % 6]);
        }
        sets.push_back(s);
    }
    return sets;
}

bool overlap(const MemberCall& a, const MemberCall& b) {
    const double across = std::min(a.x + a.w, b.x + b.w) - std::max<double>(a.x, b.x);
    const double down = std::min(a.y + a.h, b.y + b.h) - std::max<double>(a.y, b.y);
    return across > 1.0 && down > 1.0;
}

// Every kind in "∧" and "∨", with real members and members of other sizes,
// under the four pair tags: each part drawn once and turned as the layout
// says, the children inside the box and apart, every wire and dot inside the
// box, every dot on a wire, no loose wire end, and the terminal groups that
// the wires join equal the kind's "joins" groups.
TEST(PairTemplateGeometry, EveryKindDrawsItsCircuit) {
    const char* const tags[] = {"左+右", "左+左", "右+左", "右+右"};
    unsigned seed = 7;
    for (const RuleTemplateInfo& info : pairInfo()) {
        ASSERT_FALSE(info.joins.empty()) << info.kind;
        int setIndex = 0;
        for (const SizeSet& sizes : sizeSets(info.parts, seed++)) {
            const std::string tag = tags[setIndex++ % 4];
            for (const std::string mark : {"∧", "∨"}) {
                SCOPED_TRACE(info.kind + mark + " " + sizes.label + " " + tag);
                float bw = 0, bh = 0;
                const Members m = makeComposite(info.kind, info.parts, sizes.widths, sizes.heights, tag, mark, bw, bh);
                const TemplateDrawing d = drawWithTemplate(m.records, m.elem, 30, 30, bw * 192.0f, bh * 96.0f, 0, "", 2);
                ASSERT_EQ(d.members.size(), static_cast<std::size_t>(info.parts));
                const auto halves = splitItems(tag, "+");
                for (const MemberCall& c : d.members) {
                    const auto at = std::find_if(m.parts.begin(), m.parts.end(), [&](const std::string& p) {
                        return terminalOwner(p) == terminalOwner(c.elem);
                    });
                    ASSERT_NE(at, m.parts.end()) << c.elem;
                    const std::size_t k = static_cast<std::size_t>(at - m.parts.begin());
                    if (k == 0 || k + 1 == m.parts.size()) {
                        const std::string half = halves[k == 0 ? 0 : 1];
                        EXPECT_EQ(c.side, mark == "∧" ? half : toggleSide(half)) << c.elem;
                    } else {
                        EXPECT_EQ(c.elem, mark == "∧" ? *at : oppositeTerminal(*at));
                        EXPECT_EQ(c.side, "");
                        EXPECT_EQ(c.sliderDown, 0);
                    }
                }
                for (std::size_t i = 0; i < d.members.size(); ++i)
                    for (std::size_t j = i + 1; j < d.members.size(); ++j)
                        EXPECT_FALSE(overlap(d.members[i], d.members[j]))
                            << d.members[i].elem << " overlaps " << d.members[j].elem;
                const auto problems = geometryProblems(d);
                for (const std::string& problem : problems) ADD_FAILURE() << problem;
                const auto expected = expectedGroups(info, m, d);
                const auto actual = joinedGroups(d, GeometryCheck{}, nullptr);
                if (actual != expected)
                    ADD_FAILURE() << "joined: " << describe(actual) << "\nlisted: " << describe(expected);
            }
        }
    }
}

// Greek and Cyrillic letters that look alike are different kinds, told apart
// by code point, each drawn by its own template.
TEST(PairTemplateTable, LookAlikeKindsKeepTheirOwnTemplates) {
    const std::pair<const char*, const char*> lookAlikes[] = {
        {"ο", "о"}, {"ρ", "р"}, {"τ", "т"}, {"κ", "к"}, {"υ", "у"}};
    for (const auto& [greek, cyrillic] : lookAlikes) {
        SCOPED_TRACE(std::string(greek) + " " + cyrillic);
        EXPECT_NE(std::string(greek), std::string(cyrillic));
        EXPECT_EQ(std::string_view(greek).size(), 2u);
        EXPECT_EQ(std::string_view(cyrillic).size(), 2u);
        EXPECT_LT(diagramKindNumber(greek), 33);
        EXPECT_GE(diagramKindNumber(cyrillic), 44);
        EXPECT_NE(findTemplate(greek), nullptr);
        EXPECT_NE(findTemplate(cyrillic), nullptr);
    }
    // Drawn, "ο" (Greek) puts P0 at the top left behind uw/2; "о" (Cyrillic)
    // puts it in the lower row at the left bus.
    for (const char* kind : {"ο", "о"}) {
        float bw = 0, bh = 0;
        const Members m = makeComposite(kind, 3, {1, 1, 1}, {1, 1, 1}, "左+右", "∧", bw, bh);
        const TemplateDrawing d = drawWithTemplate(m.records, m.elem, 30, 30, bw * 96, bh * 48, 0, "", 2);
        ASSERT_EQ(d.members.size(), 3u);
        EXPECT_EQ(d.members[0].elem, "拟组件2○");
        if (std::string(kind) == "ο") {
            EXPECT_EQ(d.members[0].x, 78);
            EXPECT_EQ(d.members[0].y, 36);
        } else {
            EXPECT_EQ(d.members[0].x, 54);
            EXPECT_EQ(d.members[0].y, 84);
        }
    }
}

}  // namespace
}  // namespace quendral
