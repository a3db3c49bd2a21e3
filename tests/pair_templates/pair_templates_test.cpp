// The templates of the pair kinds made by patterns 1 to 257: the table is
// read and covers the 62 kinds, every kind draws a sound circuit in both
// orientations for members of any size, the written coordinate examples hold,
// and each template joins what its producing pattern joined.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "circuit_text/circuit_text.h"
#include "diagram/drawer/rule_templates.h"
#include "diagram/kinds.h"
#include "diagram/pairs/pair_patterns.h"
#include "diagram/rules/rule_language.h"
#include "tests/hanging/template_geometry.h"
#include "tests/support/table_refusals.h"

namespace quendral {
namespace {

using namespace quendral::testing;

// The 62 pair kinds in template-table order; the coverage test compares position by position, so
// reordering either side fails it.
const char* const kPairKinds[] = {
    "θ", "μ", "ν", "σ", "ι", "ξ", "τ", "η", "λ", "ρ", "κ", "π", "ο", "υ", "а", "б",
    "в", "г", "д", "е", "ё", "ж", "з", "и", "й", "к", "л", "м", "н", "о", "п", "р",
    "с", "т", "у", "ф", "х", "ц", "ч", "ш", "щ", "ъ", "ы", "ь", "э", "ю", "я", "ㄅ",
    "ㄉ", "ˇ", "ˋ", "ㄓ", "ˊ", "˙", "ㄚ", "ㄞ", "ㄢ", "ㄦ", "ㄆ", "ㄊ", "ㄑ", "ω"};

// A function-local static: checkTemplates reads the table once and every test shares the list; if
// it throws, each test that calls pairInfo fails with that exception.
const std::vector<TemplateInfo>& pairInfo() {
    static const std::vector<TemplateInfo> info = checkTemplates(kPairTemplateTable);
    return info;
}

// Linear search by kind text; an unknown kind throws std::runtime_error, which gtest reports as a
// failure of the calling test.
const TemplateInfo& infoOf(const std::string& kind) {
    for (const TemplateInfo& i : pairInfo())
        if (i.kind == kind) return i;
    throw std::runtime_error("no template " + kind);
}

TEST(PairTemplateTable, CoversTheKindsOfPatternsOneTo257InOrder) {
    const auto& info = pairInfo();
    ASSERT_EQ(info.size(), std::size(kPairKinds));
    for (std::size_t i = 0; i < info.size(); ++i) {
        EXPECT_EQ(info[i].kind, kPairKinds[i]);
        // The stored number is the kind's own diagram number, not its place in this list: ω is
        // listed last but numbered 107, ㄑ is 88 and ㄊ 78.
        EXPECT_EQ(info[i].number, diagramKindNumber(kPairKinds[i]));
        EXPECT_NE(findTemplate(info[i].kind), nullptr) << info[i].kind;
    }
    EXPECT_EQ(infoOf("ω").number, 107);
    EXPECT_EQ(infoOf("ㄑ").number, 88);
    EXPECT_EQ(infoOf("ㄊ").number, 78);
}

// A pair template that loads; each case below changes one line of it.
const char* const kGoodPairTemplate =
    "pair 20 μ 3\n"
    "box W0 + W1 + W2 ; max(H0, H1, H2) + 0.125\n"
    "stubs first\n"
    "name qq = uw/2\n"
    "∧ test gA : w'0 > 1e-7\n"
    "∧ child P0 (xL, y, w'0, h'0) side=S0\n"
    "∧ child P1 (xL + w'0, y, w'1, h'1)\n"
    "∧ child P2 (xR − w'2, y + qq, w'2, h'2) side=S1\n"
    "∧ wire (R0, m)-(X1, m)\n"
    "∧ when gA : dot (R0, m)\n"
    "∨ mirror P2, P1, P0\n"
    "connect L P0.L | P0.R P1.L | P1.R P2.L | P2.R R\n";

// Each change names text in kGoodPairTemplate, its replacement, and the cause the refusal must
// give; as the template's comment says, each case changes one line of it.
TEST(PairTemplateTable, BadLinesAreRefusedForTheirCause) {
    const testkit::LineChange changes[] = {
        {"pair 20 μ 3", "pair 19 μ 3", "\"μ\" is not pair kind 19"},
        {"pair 20 μ 3", "pair 5 ☆ 3", "\"☆\" is not pair kind 5"},
        {"pair 20 μ 3", "pair 20x μ 3", "bad kind number \"20x\""},
        {"pair 20 μ 3", "pair 20 μ 3x", "bad number of parts \"3x\""},
        {"h'2) side=S1", "h'2) side=S0", "P2 is three-terminal"},
        {"∨ mirror P2, P1, P0", "∨ mirror P2, P1, opp(P0)", "the mirror turns the parts itself"},
        {"w'1, h'1)", "w'1, h'1) sliderDown=1", "P1 is two-terminal"},
        {"stubs first", "stubs sometimes", "unknown line at \"stubs sometimes\""},
        {"name qq =", "name q =", "\"q\" reads as a built-in value"},
        {"name qq =", "name hA =", "\"hA\" reads as a built-in value"},
        {"gA : w'0 > 1e-7", "gA : w'0 ≈ 1e-7", "expected a comparison"},
        {"gA : w'0 > 1e-7", "gA : w'0 > w'1", "a comparison's right side is a number at \"w'1\""},
        {"∧ when gA :", "∧ when w'0 > uw :", "a comparison's right side is a number at \"uw :"},
        {"∧ when gA :", "∧ when ok :", "\"ok\" is no test of this template"},
        {"P2.R R", "P2.R nonsense", "\"nonsense\" is no terminal"},
        {"| P2.R R", "| P7.Q R", "\"P7.Q\" is no terminal"},
        {"name qq = uw/2", "name qq = X1", "a template-wide name is worked out before the children are placed"},
    };
    // The result is dropped; only whether checkTemplates refuses the text matters.
    const auto load = [](const std::string& text) { checkTemplates(text.c_str()); };
    testkit::expectRefusals(load, kGoodPairTemplate, changes, "template table, line ");
}

// One block form for rule and pair kinds: each block takes the sides of its
// own family, and the "dots" step and a wire of the mirror's own are read in
// both.
TEST(PairTemplateTable, EachBlockTakesTheSidesOfItsFamily) {
    const auto load = [](const std::string& text) { checkTemplates(text.c_str()); };
    // Rule templates ("template ...") give three-terminal children side=tag, pair templates ("pair
    // ...") side=S0 or S1; each change gives a child the wrong family's form, or a side it cannot
    // take.
    const testkit::LineChange ruleChanges[] = {
        {"h) side=tag", "h) side=S0", "P0 is three-terminal"},
        {"(x, y, w'1, h)", "(x, y, w'1, h) side=tag", "P1 is two-terminal"},
        {"∨ mirror P1, P0\n", "", "a replaced wire needs the mirror"},
    };
    // The rule template also holds a "dots" step and a replaced "∨ wire 1 as" line; dropping the
    // "∨ mirror" line leaves that replaced wire with no mirror to replace.
    testkit::expectRefusals(load,
                            "template 0 α 2\nbox 1 ; 1\n∧ child P0 (x, y, w'0, h) side=tag\n∧ child P1 (x, y, w'1, h)\n"
                            "∧ wire (x, y)-(x, m)\n∧ dots\n∧ when w'0 > 1 : dot (x, m)\n∨ mirror P1, P0\n"
                            "∨ wire 1 as (x, y)-(x, m)\n",
                            ruleChanges);
    const testkit::LineChange pairChanges[] = {
        {"h) side=S0", "h) side=tag", "P0 is three-terminal"},
    };
    // The pair template reads "dots" too; only the side form is changed here.
    testkit::expectRefusals(load,
                            "pair 19 θ 2\nbox 1 ; 1\n∧ child P0 (x, y, w'0, h) side=S0\n∧ child P1 (x, y, w'1, h) side=S1\n"
                            "∧ dots\n∨ mirror P1, P0\nconnect L P0.L\n",
                            pairChanges);
}

// ---- The circuit each template draws ---------------------------------------

struct Members {
    // The source record, any member records, and the composite's own record last.
    VirtualComponentList records;
    std::string elem;  // the composite with its mark
    // The member tokens in description order; only the first and last are three-terminal.
    std::vector<std::string> parts;
    // The pair tag, two halves joined by "+", one for each three-terminal part.
    std::string tag;
};

// A composite of `kind` over parts of the given sizes (grid units), in the box
// its template fills. Real members (sizes left empty) are rheostats and lamps;
// otherwise the members are composites that draw nothing.
Members makeComposite(const std::string& kind, int n, const std::vector<float>& widths,
                      const std::vector<float>& heights, const std::string& tag, const std::string& mark,
                      float& boxWidth, float& boxHeight) {
    // Builds records from which drawWithTemplate can find the composite and its members by name,
    // and passes the box size back through boxWidth and boxHeight.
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
            // Real members are 1 × 1 units: rheostats 变阻器1 and 变阻器2 at the ends and lamps 电灯k in
            // between.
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
        // The first part enters by ○, the last by ●, middle parts by ∧.
        const std::string token = name + (three ? (k == 0 ? "○" : "●") : "∧");
        m.parts.push_back(token);
        // The kind text separates the tokens: three real parts of μ give "变阻器1○μ电灯1∧μ变阻器2●", the
        // form the pair pass writes.
        if (k > 0) description += kind;
        description += token;
    }
    // templateBox computes the box in units from the member sizes; a false return fails the check
    // but the composite is still built.
    EXPECT_TRUE(templateBox(kind, ws, hs, boxWidth, boxHeight));
    const std::string name = "拟组件" + std::to_string(m.records.size() + 1);
    // The composite's record carries the box size and the tag, which the drawing reads back.
    m.records.push_back({name, description, 0.0, boxWidth, boxHeight, tag});
    m.elem = name + mark;
    return m;
}

// The terminal named in a group of the table ("L", "P3.S", ...), as a token,
// for the "∧" layout and the pair tag.
std::string terminalNamed(const std::string& words, const Members& m) {
    const std::string owner = terminalOwner(m.elem);
    // L and R are the composite's own terminals, its ∧ and ∨ tokens.
    if (words == "L") return owner + "∧";
    if (words == "R") return owner + "∨";
    const std::size_t k = static_cast<std::size_t>(words[1] - '0');
    const std::string part = m.parts.at(k);
    // "S" is the slider, "L" the left end, anything else the right end.
    const std::string what = words.substr(3) == "S" ? "slider" : words.substr(3) == "L" ? "left end" : "right end";
    const bool three = k == 0 || k == m.parts.size() - 1;
    // For an end part the tag half at its position decides which mark lies left: "左" puts ○ left
    // and ● right, any other half the reverse. With "左+右", P0.L of 变阻器1 is 变阻器1○, and the last
    // part's L end is its ●.
    if (three) {
        const std::string side = splitItems(m.tag, "+").at(k == 0 ? 0 : 1);
        const std::string left = side == "左" ? "○" : "●";
        const std::string right = side == "左" ? "●" : "○";
        if (what == "slider") return terminalOwner(part) + "◎";
        return terminalOwner(part) + (what == "left end" ? left : right);
    }
    // A middle part is drawn by its own token in "∧", so its left end is that token and its right
    // end the opposite terminal.
    return what == "left end" ? part : oppositeTerminal(part);
}

// Each "connect" group becomes a set of tokens; every drawn terminal in no group is added alone,
// so the comparison also fails when such a terminal is wired to anything.
std::set<std::set<std::string>> expectedGroups(const TemplateInfo& info, const Members& m,
                                               const TemplateDrawing& d) {
    std::set<std::set<std::string>> groups;
    std::set<std::string> named;
    for (const std::vector<std::string>& terminals : info.connections) {
        std::set<std::string> group;
        for (const std::string& words : terminals) group.insert(terminalNamed(words, m));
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

// n + 6 sets: "real", all ones, one per part where that part alone is 3.5 × 2 units, and four
// random ones. std::mt19937 is fully specified by the standard, so a seed gives the same sizes on
// every platform.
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
            // random() % 6 picks one of the six sizes, width and height in turn.
            s.widths.push_back(choices[random() % 6]);
            s.heights.push_back(choices[random() % 6]);
        }
        sets.push_back(s);
    }
    return sets;
}

// Overlap in each direction is the smaller far edge minus the larger near edge; only more than one
// pixel in both counts, so boxes sharing an edge pass: x 54 w 96 against x 150 gives min(150, 246)
// − 150 = 0.
bool overlap(const MemberCall& a, const MemberCall& b) {
    const double across = std::min(a.x + a.w, b.x + b.w) - std::max<double>(a.x, b.x);
    const double down = std::min(a.y + a.h, b.y + b.h) - std::max<double>(a.y, b.y);
    return across > 1.0 && down > 1.0;
}

// Every kind in "∧" and "∨", with real members and members of other sizes,
// under the four pair tags: each part drawn once and turned as the layout
// says, the children inside the box and apart, every wire and dot inside the
// box, every dot on a wire, no loose wire end, and the terminal groups that
// the wires join equal the kind's "connect" groups.
TEST(PairTemplateGeometry, EveryKindDrawsItsCircuit) {
    // The tag cycles with the size set, so each kind meets all four tags.
    const char* const tags[] = {"左+右", "左+左", "右+左", "右+右"};
    // A different seed per kind gives each its own random sizes while runs stay repeatable.
    unsigned seed = 7;
    for (const TemplateInfo& info : pairInfo()) {
        ASSERT_FALSE(info.connections.empty()) << info.kind;
        int setIndex = 0;
        for (const SizeSet& sizes : sizeSets(info.parts, seed++)) {
            const std::string tag = tags[setIndex++ % 4];
            for (const std::string mark : {"∧", "∨"}) {
                SCOPED_TRACE(info.kind + mark + " " + sizes.label + " " + tag);
                float bw = 0, bh = 0;
                const Members m = makeComposite(info.kind, info.parts, sizes.widths, sizes.heights, tag, mark, bw, bh);
                // The box is drawn at (30, 30) at 192 pixels a unit across and 96 down.
                const TemplateDrawing d = drawWithTemplate(m.records, m.elem, 30, 30, bw * 192.0f, bh * 96.0f, 0, "", 2);
                ASSERT_EQ(d.members.size(), static_cast<std::size_t>(info.parts));
                std::set<std::string> owners;
                // Parts are told apart by owner, so a part drawn twice, under either terminal,
                // leaves the set smaller than the list.
                for (const MemberCall& c : d.members) owners.insert(terminalOwner(c.elem));
                EXPECT_EQ(owners.size(), d.members.size()) << "a part drawn twice";
                const auto halves = splitItems(tag, "+");
                for (const MemberCall& c : d.members) {
                    const auto at = std::find_if(m.parts.begin(), m.parts.end(), [&](const std::string& p) {
                        return terminalOwner(p) == terminalOwner(c.elem);
                    });
                    ASSERT_NE(at, m.parts.end()) << c.elem;
                    const std::size_t k = static_cast<std::size_t>(at - m.parts.begin());
                    // An end part takes its tag half in "∧" and the toggled half in "∨"; a middle
                    // part is drawn by its token in "∧" and by its opposite terminal in "∨", with
                    // no side and no sliderDown.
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
                // Expected groups come from the template's "connect" lines, actual ones from what
                // the drawn wires join; describe prints both when they differ.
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
    // Each pair holds a Greek and a Cyrillic letter of the same look; both take two bytes in
    // UTF-8, so only their bytes tell them apart.
    const std::pair<const char*, const char*> lookAlikes[] = {
        {"\u03BF", "\u043E"}, {"\u03C1", "\u0440"}, {"\u03C4", "\u0442"}, {"\u03BA", "\u043A"},
        {"\u03C5", "\u0443"}};
    EXPECT_EQ(diagramKindNumber("\u03BF"), 31);  // Greek omicron
    EXPECT_EQ(diagramKindNumber("\u043E"), 48);  // Cyrillic o
    for (const auto& [greek, cyrillic] : lookAlikes) {
        SCOPED_TRACE(std::string(greek) + " " + cyrillic);
        EXPECT_NE(std::string(greek), std::string(cyrillic));
        EXPECT_EQ(std::string_view(greek).size(), 2u);
        EXPECT_EQ(std::string_view(cyrillic).size(), 2u);
        // Greek kinds are numbered below 33 and Cyrillic ones from 44, so a kind mistaken for its
        // look-alike shows in the number.
        EXPECT_LT(diagramKindNumber(greek), 33);
        EXPECT_GE(diagramKindNumber(cyrillic), 44);
        EXPECT_NE(findTemplate(greek), nullptr);
        EXPECT_NE(findTemplate(cyrillic), nullptr);
    }
    // Drawn, "ο" (Greek) puts P0 at the top left behind uw/2; "о" (Cyrillic)
    // puts it in the lower row at the left bus.
    for (const char* kind : {"\u03BF", "\u043E"}) {
        float bw = 0, bh = 0;
        // Three 1 × 1 members, tag "左+右", mark "∧", drawn at 96 pixels a unit across and 48 down.
        const Members m = makeComposite(kind, 3, {1, 1, 1}, {1, 1, 1}, "左+右", "∧", bw, bh);
        const TemplateDrawing d = drawWithTemplate(m.records, m.elem, 30, 30, bw * 96, bh * 48, 0, "", 2);
        ASSERT_EQ(d.members.size(), 3u);
        EXPECT_EQ(d.members[0].elem, "拟组件2○");
        if (std::string(kind) == "\u03BF") {
            // 78 = 30 + 96/2, half a unit in from the box's left edge.
            EXPECT_EQ(d.members[0].x, 78);
            EXPECT_EQ(d.members[0].y, 36);
        } else {
            // 54 = 30 + 96/4, the left bus where the quarter-unit stub ends; 84 lies one 48-pixel
            // unit below the Greek drawing's 36.
            EXPECT_EQ(d.members[0].x, 54);
            EXPECT_EQ(d.members[0].y, 84);
        }
    }
}


// ---- Written coordinate examples (x = y = 30, uw = 96, uh = 48) -------------

TemplateDrawing drawExample(const std::string& kind, int n, const std::vector<float>& widths,
                            const std::vector<float>& heights, const std::string& mark,
                            const std::string& tag = "左+右") {
    // The scale of the written examples: box at (30, 30), 96 pixels a unit across and 48 down.
    float bw = 0, bh = 0;
    const Members m = makeComposite(kind, n, widths, heights, tag, mark, bw, bh);
    return drawWithTemplate(m.records, m.elem, 30, 30, bw * 96.0f, bh * 48.0f, 0, "", 2);
}

// Segments without direction, "x1,y1 x2,y2" with the smaller point first.
std::string segmentText(double x1, double y1, double x2, double y2) {
    // Coordinates are truncated to int and the smaller point by (x, y) comes first, so
    // (246,81)-(54,81) and (54,81)-(246,81) both read "54,81 246,81".
    std::pair<int, int> a{static_cast<int>(x1), static_cast<int>(y1)};
    std::pair<int, int> b{static_cast<int>(x2), static_cast<int>(y2)};
    if (b < a) std::swap(a, b);
    return std::to_string(a.first) + "," + std::to_string(a.second) + " " + std::to_string(b.first) + "," +
           std::to_string(b.second);
}

// A multiset, so a wire drawn twice counts twice against the written list.
std::multiset<std::string> drawnSegments(const TemplateDrawing& d) {
    std::multiset<std::string> result;
    for (const Segment& s : d.wires) result.insert(segmentText(s.a.x, s.a.y, s.b.x, s.b.y));
    return result;
}

// Polylines written "x,y x,y x,y; x,y x,y", one segment per neighbouring pair.
std::multiset<std::string> polylines(const std::string& text) {
    std::multiset<std::string> result;
    for (const std::string& line : splitItems(text, "; ")) {
        std::vector<std::pair<int, int>> points;
        for (const std::string& point : splitItems(line, " ")) {
            const auto xy = splitItems(point, ",");
            points.emplace_back(std::stoi(xy.at(0)), std::stoi(xy.at(1)));
        }
        for (std::size_t i = 1; i < points.size(); ++i)
            result.insert(segmentText(points[i - 1].first, points[i - 1].second, points[i].first, points[i].second));
    }
    return result;
}

// A set of truncated pixels: a dot drawn twice counts once.
std::set<std::string> drawnDots(const TemplateDrawing& d) {
    std::set<std::string> result;
    for (const Point& p : d.dots) result.insert(std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
    return result;
}

// The member boxes as "token x,y wxh side sd", in drawing order.
std::vector<std::string> memberBoxes(const TemplateDrawing& d) {
    std::vector<std::string> result;
    for (const MemberCall& c : d.members) {
        result.push_back(c.elem + " " + std::to_string(c.x) + "," + std::to_string(c.y) + " " +
                         std::to_string(int(c.w)) + "x" + std::to_string(int(c.h)) + " " + c.side +
                         (c.sliderDown ? " sd1" : ""));
    }
    return result;
}

// An empty members list, a null wires text or an empty dots set leaves that part of the drawing
// unchecked.
struct WrittenExample {
    const char* label;
    const char* kind;
    int parts;
    std::vector<float> widths, heights;
    const char* mark;
    std::vector<std::string> members;  // in drawing order
    const char* wires;                 // every wire of the template, the stubs included
    std::set<std::string> dots;
};

TEST(PairTemplateExamples, WrittenCoordinatesHold) {
    const std::vector<float> ones2{1, 1}, ones3{1, 1, 1}, ones4{1, 1, 1, 1};
    // In "м ones" the stubs run 24 pixels, a quarter unit, in from each side, 30 to 54 and 270 to
    // 246, so the box is 240 pixels (2.5 units) wide; the dots where they meet the buses sit at 81
    // = 30 + 102/2, the middle of a 102-pixel (2.125-unit) box.
    const WrittenExample examples[] = {
        {"м ones", "м", 2, ones2, ones2, "∧",
         {"拟组件2○ 54,84 96x48 左", "拟组件3● 150,36 96x48 右"},
         "30,81 54,81; 270,81 246,81; 54,36 54,108; 246,60 246,108 150,108; 102,84 102,60 150,60; "
         "54,36 198,36",
         {"54,81", "246,81"}},
        {"м ones", "м", 2, ones2, ones2, "∨",
         {"拟组件3● 54,36 96x48 左", "拟组件2○ 150,84 96x48 右"},
         "30,81 54,81; 270,81 246,81; 54,60 54,108; 246,36 246,108; 102,36 246,36; 150,60 198,60 198,84; "
         "54,108 150,108",
         {"54,81", "246,81"}},
        // Wu is 3.5 here (the column of P0 and P1 is two units wide), so the
        // right bus is at 342 and P0's right end reaches it by a wire.
        {"п W1 = H1 = 2", "п", 3, {1, 2, 1}, {1, 2, 1}, "∧",
         {"拟组件2○ 54,174 192x48 左", "拟组件4● 246,126 96x48 右", "拟组件3∧ 54,30 192x96 "},
         "30,126 54,126; 366,126 342,126; 54,78 54,198; 342,126 342,198; 246,198 342,198; "
         "246,150 150,150 150,174; 246,78 294,78 294,126",
         {"54,126", "342,150"}},
        {"т W2 = 3", "т", 4, {1, 1, 3, 1}, ones4, "∧",
         {"拟组件5● 342,78 96x48 右", "拟组件3∧ 54,126 96x48 ", "拟组件2○ 150,126 96x48 左",
          "拟组件4∧ 54,30 288x48 "},
         "30,102 54,102; 462,102 438,102; 54,54 54,150; 438,102 438,150; 246,150 438,150; "
         "342,102 198,102 198,126; 342,54 390,54 390,78",
         {"54,102", "438,102"}},
        {"т W2 = 3", "т", 4, {1, 1, 3, 1}, ones4, "∨",
         {"拟组件5● 54,78 96x48 左", "拟组件4∨ 150,30 288x48 ", "拟组件2○ 150,126 96x48 右",
          "拟组件3∨ 246,126 96x48 "},
         "30,102 54,102; 462,102 438,102; 54,102 54,150; 438,54 438,150; 150,54 102,54 102,78; "
         "150,102 198,102 198,126; 342,150 438,150; 54,150 150,150",
         {"54,102", "438,102"}},
        {"ц ones", "ц", 4, ones4, ones4, "∧", {}, nullptr, {"54,102", "342,102"}},
        {"ц H1 = 2", "ц", 4, ones4, {1, 2, 1, 1}, "∧", {}, nullptr, {"54,126", "342,150"}},
        {"ы W3 = 3", "ы", 6, {1, 1, 1, 3, 1, 1}, {1, 1, 1, 1, 1, 1}, "∧",
         {"拟组件3∧ 54,126 96x48 ", "拟组件2○ 150,126 96x48 左", "拟组件4∧ 342,126 192x48 ",
          "拟组件7● 342,78 96x48 右", "拟组件5∧ 54,30 288x48 ", "拟组件6∧ 438,78 96x48 "},
         nullptr, {}},
        {"ы W3 = 3", "ы", 6, {1, 1, 1, 3, 1, 1}, {1, 1, 1, 1, 1, 1}, "∨",
         {"拟组件4∨ 54,126 192x48 ", "拟组件6∨ 54,78 96x48 ", "拟组件7● 150,78 96x48 左",
          "拟组件5∨ 246,30 288x48 ", "拟组件2○ 246,126 96x48 右", "拟组件3∨ 342,126 96x48 "},
         nullptr, {}},
        {"ㄉ W1 = W4 = 2", "ㄉ", 5, {1, 2, 1, 1, 2}, {1, 1, 1, 1, 1}, "∧",
         {"拟组件4∧ 54,84 96x48 ", "拟组件2○ 150,84 96x48 左", "拟组件5∧ 246,84 384x48 ",
          "拟组件3∧ 246,36 192x48 ", "拟组件6● 438,36 192x48 右"},
         nullptr, {}},
        {"ㄊ ones", "ㄊ", 2, ones2, ones2, "∧",
         {"拟组件2○ 54,36 96x48 左 sd1", "拟组件3● 150,36 96x48 右"},
         "30,60 54,60; 270,60 246,60; 54,36 54,60; 246,84 246,60; 54,36 198,36; 102,84 246,84",
         {"54,60", "246,60"}},
        {"ㄑ ones", "ㄑ", 3, ones3, ones3, "∧",
         {"拟组件2○ 246,36 96x48 左", "拟组件3∧ 150,36 96x48 ", "拟组件4● 54,36 96x48 右 sd1"},
         "30,60 54,60; 366,60 342,60; 54,60 54,36 294,36; 342,60 342,84 102,84", {"54,60", "342,60"}},
        {"ㄑ ones", "ㄑ", 3, ones3, ones3, "∨",
         {"拟组件4● 246,36 96x48 左", "拟组件3∨ 150,36 96x48 ", "拟组件2○ 54,36 96x48 右 sd1"},
         "30,60 54,60; 366,60 342,60; 54,60 54,36 294,36; 342,60 342,84 102,84", {"54,60", "342,60"}},
    };
    // Only the fields an example writes out are checked.
    for (const WrittenExample& e : examples) {
        SCOPED_TRACE(std::string(e.label) + " " + e.mark);
        const TemplateDrawing d = drawExample(e.kind, e.parts, e.widths, e.heights, e.mark);
        if (!e.members.empty()) {
            EXPECT_EQ(memberBoxes(d), e.members);
        }
        if (e.wires != nullptr) {
            EXPECT_EQ(drawnSegments(d), polylines(e.wires));
        }
        if (!e.dots.empty()) {
            EXPECT_EQ(drawnDots(d), e.dots);
        }
    }
}

// Single wires of the examples above whose whole drawing is not written out.
TEST(PairTemplateExamples, WrittenWiresAreDrawn) {
    struct Case {
        const char* kind;
        int parts;
        std::vector<float> widths, heights;
        const char* mark;
        const char* wires;  // drawn among others
    };
    const Case cases[] = {
        {"ц", 4, {1, 1, 1, 1}, {1, 1, 1, 1}, "∧", "342,102 342,150"},
        {"ц", 4, {1, 1, 1, 1}, {1, 2, 1, 1}, "∧", "342,198 342,126"},
        {"ы", 6, {1, 1, 1, 3, 1, 1}, {1, 1, 1, 1, 1, 1}, "∧", "246,150 342,150; 198,126 198,102 342,102"},
        {"ы", 6, {1, 1, 1, 3, 1, 1}, {1, 1, 1, 1, 1, 1}, "∨", "438,150 534,150; 246,102 294,102 294,126"},
        {"ㄉ", 5, {1, 2, 1, 1, 2}, {1, 1, 1, 1, 1}, "∧", "54,36 534,36"},
        {"˙", 5, {1, 2, 1, 1, 1}, {1, 1, 1, 1, 1}, "∧", "150,54 390,54 390,78"},
        // "ㄦ" fills Wu = 6.5 (not 8.5): its gap wire ends at the right bus, 630.
        {"ㄦ", 6, {1, 1, 5, 1, 1, 1}, {1, 1, 1, 1, 1, 1}, "∧", "438,102 630,102"},
        {"ㄦ", 6, {1, 1, 5, 1, 1, 1}, {1, 1, 1, 1, 1, 1}, "∨", "342,102 582,102 582,126"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + c.mark + " " + c.wires);
        const auto drawn = drawnSegments(drawExample(c.kind, c.parts, c.widths, c.heights, c.mark));
        for (const std::string& segment : polylines(c.wires)) EXPECT_EQ(drawn.count(segment), 1u) << segment;
    }
    // "ㄉ" closes no gap: its middle row fills its column.
    const auto d = drawExample("ㄉ", 5, {1, 2, 1, 1, 2}, {1, 1, 1, 1, 1}, "∧");
    EXPECT_EQ(d.members[3].x, 246);
    EXPECT_EQ(d.members[4].x, 438);
    const auto wide = drawExample("ㄦ", 6, {1, 1, 5, 1, 1, 1}, {1, 1, 1, 1, 1, 1}, "∧");
    // 624 = 6.5 × 96; less the quarter-unit stub, the right bus sits at 30 + 624 − 24 = 630, where
    // the gap wire above ends.
    EXPECT_EQ(wide.w, 624.0f);
}

// The kinds that draw their two stubs before the mark is looked at.
const std::set<std::string> kStubsWhateverTheMark = {
    "м", "н", "о", "п", "р", "с", "т", "у", "ф", "х", "ц", "ч", "ш", "щ", "ъ", "ы",
    "ь", "э", "ю", "я", "ㄅ", "ㄉ", "ˇ", "ˋ", "ㄓ", "ˊ", "˙", "ㄚ", "ㄞ", "ㄢ", "ㄦ", "ㄆ"};

// The "∨" drawing of a kind given as the mirror is the "∧" drawing mirrored
// about the box's middle, wire by wire (to a pixel: the slider wires of "σ"
// start from the truncated x of the mirrored boxes); the stubs, drawn first,
// are each other's mirror image.
TEST(PairTemplateExamples, BackwardIsTheMirrorOfForward) {
    // Only templates whose "∨" form is the mirror of "∧". Widths come from the front of all and
    // heights from its back, so members differ in size and a wrong mirror shows.
    for (const TemplateInfo& info : pairInfo()) {
        if (!info.mirrored) continue;
        SCOPED_TRACE(info.kind);
        const std::vector<float> all = {1.0f, 2.5f, 1.0f, 1.5f, 1.0f, 1.0f, 2.0f};
        const std::vector<float> widths(all.begin(), all.begin() + info.parts);
        const std::vector<float> heights(all.rbegin(), all.rbegin() + info.parts);
        const auto forward = drawExample(info.kind, info.parts, widths, heights, "∧");
        const auto backward = drawExample(info.kind, info.parts, widths, heights, "∨");
        // Mirroring about the box's middle, 30 + w/2, maps x to 2·30 + w − x.
        const double axis = 2 * 30 + forward.w;
        ASSERT_EQ(forward.wires.size(), backward.wires.size());
        // Kinds that draw their two stubs first swap them in the mirror: backward wire 0 is
        // forward wire 1 and the reverse; later wires keep their index.
        const bool stubsFirst = kStubsWhateverTheMark.count(info.kind) || info.kind == "ㄑ" || info.kind == "ω";
        for (std::size_t i = 0; i < forward.wires.size(); ++i) {
            const Segment& f = forward.wires[stubsFirst && i < 2 ? 1 - i : i];
            // x may differ by one pixel through truncated box positions; y must match exactly.
            EXPECT_NEAR(backward.wires[i].a.x, axis - f.a.x, 1.0) << i;
            EXPECT_NEAR(backward.wires[i].b.x, axis - f.b.x, 1.0) << i;
            EXPECT_EQ(backward.wires[i].a.y, f.a.y) << i;
            EXPECT_EQ(backward.wires[i].b.y, f.b.y) << i;
        }
        ASSERT_EQ(forward.dots.size(), backward.dots.size());
        for (std::size_t i = 0; i < forward.dots.size(); ++i)
            EXPECT_NEAR(backward.dots[i].x, axis - forward.dots[i].x, 1.0);
    }
}

// "σ" with a unit of 37.2 pixels: in "∨" the wires that drop onto the two
// sliders start from the truncated x of the mirrored boxes (58 and 132), one
// pixel left of the plain mirror image of the "∧" wires (59 and 133).
TEST(PairTemplateExamples, SigmaSliderWiresFollowTheTruncatedBoxes) {
    // The box is 3.5 × 37.2 = 130.2 pixels wide and 80 tall at (31, 40), so a vertical unit is 40
    // pixels and the fractional width makes truncation visible.
    for (const std::string mark : {"∧", "∨"}) {
        SCOPED_TRACE(mark);
        float bw = 0, bh = 0;
        const Members m = makeComposite("σ", 4, {1, 1, 1, 1}, {1, 1, 1, 1}, "左+右", mark, bw, bh);
        ASSERT_EQ(bw, 3.5f);
        ASSERT_EQ(bh, 2.0f);
        const TemplateDrawing d = drawWithTemplate(m.records, m.elem, 31, 40, 3.5f * 37.2f, 80.0f, 0, "", 2);
        std::set<int> drops;  // vertical wires from P1's middle level (60) down to the lower row (80)
        for (const Segment& s : d.wires)
            if (s.a.x == s.b.x && std::min(s.a.y, s.b.y) == 60 && std::max(s.a.y, s.b.y) == 80)
                drops.insert(static_cast<int>(s.a.x));
        // Both marks must give drops at exactly 58 and 132.
        EXPECT_EQ(drops, (std::set<int>{58, 132}));
    }
}

// In "∨" both three-terminal parts take the other side: with "左+右" the
// "κ" drawing gives P0 "右" and P1 "左".
TEST(PairTemplateExamples, BackwardTogglesBothHalvesOfTheTag) {
    // In "∨" the parts trade places and each takes its own half toggled: the last part 拟组件3● comes
    // first with 右 turned to 左, and 拟组件2○ has 左 turned to 右.
    const auto d = drawExample("κ", 2, {1, 1}, {1, 1}, "∨", "左+右");
    ASSERT_EQ(d.members.size(), 2u);
    EXPECT_EQ(d.members[0].elem, "拟组件3●");
    EXPECT_EQ(d.members[0].side, "左");
    EXPECT_EQ(d.members[1].elem, "拟组件2○");
    EXPECT_EQ(d.members[1].side, "右");
}

// A mark other than "∧" and "∨": the kinds that draw their stubs whatever the
// mark draw those two lines and nothing else; the others draw nothing.
TEST(PairTemplateExamples, OtherMarkDrawsTheStubsOrNothing) {
    for (const TemplateInfo& info : pairInfo()) {
        SCOPED_TRACE(info.kind);
        const std::vector<float> ones(static_cast<std::size_t>(info.parts), 1.0f);
        // "◎" is neither "∧" nor "∨".
        const auto d = drawExample(info.kind, info.parts, ones, ones, "◎");
        EXPECT_TRUE(d.members.empty());
        EXPECT_TRUE(d.dots.empty());
        if (kStubsWhateverTheMark.count(info.kind)) {
            // The stubs lie at the box's middle height and run a quarter unit, 24 pixels at 96 a
            // unit, in from each side.
            const double m = 30 + d.h / 2.0;
            const double unit = 96.0;
            EXPECT_EQ(drawnSegments(d), (std::multiset<std::string>{
                                            segmentText(30, m, 30 + unit / 4, m),
                                            segmentText(30 + d.w, m, 30 + d.w - unit / 4, m)}));
        } else {
            EXPECT_TRUE(d.wires.empty());
        }
    }
}

// The box each template fills is the size the pair pass gives the composite:
// for every pattern and guard alternative, with members of assorted sizes
// (the lone neighbours made consistent with the guard's equalities), and its
// description puts the three-terminal parts first and last.
// A pair tag without its two halves gives the three-terminal parts no side
// to take: the composite draws nothing, whatever the mark.
TEST(PairTemplateExamples, ATagWithoutTwoHalvesDrawsNothing) {
    for (const std::string kind : {"θ", "σ", "м", "ω"}) {
        for (const std::string mark : {"∧", "∨", "○"}) {
            SCOPED_TRACE(kind + mark);
            float bw = 0, bh = 0;
            // Real members and a tag of one half only; marks "∧", "∨" and "○" alike must give
            // neither calls nor members.
            const Members m = makeComposite(kind, infoOf(kind).parts, {}, {}, "左", mark, bw, bh);
            const TemplateDrawing d = drawWithTemplate(m.records, m.elem, 30, 30, bw * 192.0f, bh * 96.0f, 0, "", 2);
            EXPECT_TRUE(d.calls.empty());
            EXPECT_TRUE(d.members.empty());
        }
    }
}

// For each of the first 257 patterns and each guard alternative, binds i and j to 拟组件2 and 拟组件3
// and the six lone neighbours to 拟组件4 to 拟组件9, evaluates width, height and description as the pair
// pass would, and requires templateBox to give exactly that size from the described parts.
TEST(PairTemplateBoxes, MatchThePairPassSizes) {
    const auto& vocabulary = pairVocabulary();
    // The position of a name in the pair vocabulary, which is its slot in context.tokens.
    const auto tokenIndex = [&](const std::string& name) {
        const auto at = std::find(vocabulary.tokens.begin(), vocabulary.tokens.end(), name);
        return static_cast<std::size_t>(at - vocabulary.tokens.begin());
    };
    const char* const terminals[] = {"i◎", "i○", "i●", "j◎", "j○", "j●"};
    // Width index (e + shift) % 8 and height index (e + 3·shift + 1) % 8 give members unequal
    // widths and heights, and each of the four shifts a different assignment.
    const float sizes[] = {1.0f, 2.5f, 1.5f, 3.0f, 2.125f, 1.25f, 4.0f, 1.75f};
    const auto& patterns = pairPatterns();
    ASSERT_GE(patterns.size(), 257u);
    for (std::size_t p = 0; p < 257; ++p) {
        const rules::Rule& rule = patterns[p];
        for (std::size_t a = 0; a < rule.alternatives.size(); ++a) {
            for (int shift = 0; shift < 4; ++shift) {
                SCOPED_TRACE("pattern " + std::to_string(rule.number) + " alternative " + std::to_string(a) +
                             " shift " + std::to_string(shift));
                VirtualComponentList records{{"拟电源1", "*电源1∧*", 0.0, 1.0f, 1.0f, "*"}};
                for (int e = 0; e < 8; ++e)
                    records.push_back({"拟组件" + std::to_string(e + 2), "无", 0.0, sizes[(e + shift) % 8],
                                       sizes[(e + 3 * shift + 1) % 8], "无"});
                rules::RuleContext context;
                context.tokens.assign(vocabulary.tokens.size(), std::string());
                context.elements = {"拟组件2", "拟组件3"};
                // Every terminal of i and j is bound, so any description can be evaluated.
                for (const char* mark : {"○", "◎", "●"}) {
                    context.tokens[tokenIndex(std::string("i") + mark)] = "拟组件2" + std::string(mark);
                    context.tokens[tokenIndex(std::string("j") + mark)] = "拟组件3" + std::string(mark);
                }
                // The lone neighbour of terminals[t] is 拟组件(t + 4)'s ∧ terminal: nb(i◎) is 拟组件4∧,
                // nb(j●) 拟组件9∧.
                for (int t = 0; t < 6; ++t)
                    context.tokens[tokenIndex("nb(" + std::string(terminals[t]) + ")")] =
                        "拟组件" + std::to_string(t + 4) + "∧";
                // nb(a) = oe(nb(b)): one member between a and b.
                for (const rules::GuardAtom& atom : rule.alternatives[a]) {
                    // Only equalities set tokens; the guard itself is not evaluated here.
                    if (atom.kind != rules::GuardAtom::Kind::Equal) continue;
                    // depth counts Opposite wrappers on both sides together: nb(a) = oe(nb(b)) has
                    // depth 1, so nb(b) gets the opposite terminal of nb(a)'s token, while an even
                    // depth copies the token.
                    int depth = 0;
                    const rules::TokenExpr* sides[2] = {&atom.arguments[0], &atom.arguments[1]};
                    for (auto& side : sides) {
                        while (side->kind == rules::TokenExpr::Kind::Opposite) {
                            side = &side->inner[0];
                            ++depth;
                        }
                    }
                    // The unwrapped second side takes the first side's token; atoms apply in
                    // order, so a later equality can overwrite an earlier one.
                    const std::string& from = context.tokens[static_cast<std::size_t>(sides[0]->variable)];
                    context.tokens[static_cast<std::size_t>(sides[1]->variable)] =
                        depth % 2 == 1 ? oppositeTerminal(from) : from;
                }
                context.virtualComponents = &records;
                const auto width = static_cast<float>(rules::evaluateSize(rule.width, context));
                const auto height = static_cast<float>(rules::evaluateSize(rule.height, context));
                // Splitting the description on the kind text gives the parts in order; their count
                // must equal the template's.
                const auto parts = splitItems(rules::evaluateDescription(rule, context), rule.kind);
                ASSERT_EQ(static_cast<int>(parts.size()), infoOf(rule.kind).parts);
                std::vector<float> ws, hs;
                for (std::size_t k = 0; k < parts.size(); ++k) {
                    const bool three = k == 0 || k + 1 == parts.size();
                    const std::string mark = lastCharacter(parts[k]);
                    // Only the two end parts may carry a three-terminal mark.
                    EXPECT_EQ(mark == "○" || mark == "◎" || mark == "●", three) << parts[k];
                    ws.push_back(blockWidth(terminalOwner(parts[k]), records));
                    hs.push_back(blockHeight(terminalOwner(parts[k]), records));
                }
                float tw = 0, th = 0;
                ASSERT_TRUE(templateBox(rule.kind, ws, hs, tw, th));
                // Exact float comparison: the template's box must reproduce the pass's size
                // formula.
                EXPECT_EQ(tw, width);
                EXPECT_EQ(th, height);
            }
        }
    }
}

// ---- What the producing patterns joined -------------------------------------

// A circuit of one pattern of each kind, reduced by the pair pass: the pass
// makes the composite written here (description, tag, size), and its
// template, drawn in that box, joins exactly the terminals that the nodes
// held together before the pass, and the composite's own terminals where the
// pass put them. The outer nodes also hold the source's tokens, as in a bench.
struct PatternCase {
    const char* label;
    const char* description;
    const char* tag;
    float width, height;  // the pattern's size formulas
    // A node's tokens before the pass, and the composite's tokens the pass must leave in that
    // node; an empty second text means none.
    std::vector<std::pair<const char*, const char*>> nodes;  // before | after
    // Records inserted after the source, so they take 拟组件2 onward and push the composite's number
    // up.
    std::vector<VirtualComponent> members = {};  // composite members (拟组件2, ...); the rest are real
};

// Each case must make reducePartPairs build exactly one composite with the written description,
// tag and size, put its terminals in the written nodes, and draw, in both marks, wires joining the
// same terminals the original nodes held together.
TEST(PairTemplateCircuits, JoinWhatTheirPatternsJoined) {
    const PatternCase cases[] = {
        {"η pattern 1, straight", "变阻器1◎η变阻器2◎", "左+右", 3.0f, 1.25f,
         {{"变阻器1○|变阻器2○|", ""}, {"变阻器1●|变阻器2●|", ""}, {"变阻器1◎|", "拟组件2∧|"},
          {"变阻器2◎|", "拟组件2∨|"}}},
        {"η pattern 1, crossed", "变阻器1◎η变阻器2◎", "左+左", 3.0f, 1.25f,
         {{"变阻器1○|变阻器2●|", ""}, {"变阻器1●|变阻器2○|", ""}, {"变阻器1◎|", "拟组件2∧|"},
          {"变阻器2◎|", "拟组件2∨|"}}},
        {"θ pattern 2", "变阻器1○θ变阻器2○", "左+右", 2.0f, 1.125f,
         {{"变阻器1◎|变阻器2◎|", ""}, {"变阻器1●|变阻器2●|", ""}, {"变阻器1○|", "拟组件2∧|"},
          {"变阻器2○|", "拟组件2∨|"}}},
        {"ι pattern 6", "变阻器1○ι变阻器2○", "左+右", 2.5f, 2.0f,
         {{"变阻器1◎|变阻器2●|", ""}, {"变阻器1●|变阻器2◎|", ""}, {"变阻器1○|", "拟组件2∧|"},
          {"变阻器2○|", "拟组件2∨|"}}},
        {"κ pattern 10", "变阻器1◎κ变阻器2○", "右+右", 2.75f, 2.125f,
         {{"变阻器1○|变阻器2◎|", ""}, {"变阻器1●|变阻器2●|", ""}, {"变阻器1◎|", "拟组件2∧|"},
          {"变阻器2○|", "拟组件2∨|"}}},
        {"μ pattern 14", "变阻器1●μ电灯1∧μ变阻器2●", "右+左", 3.0f, 1.125f,
         {{"变阻器1◎|变阻器2◎|", ""}, {"变阻器1○|电灯1∧|", ""}, {"电灯1∨|变阻器2○|", ""},
          {"变阻器1●|", "拟组件2∧|"}, {"变阻器2●|", "拟组件2∨|"}}},
        {"а pattern 98", "变阻器1○а电灯1∧а变阻器2●", "左+左", 2.5f, 2.0f,
         {{"变阻器1○|电灯1∨|", ""}, {"电灯1∧|变阻器2○|", "拟组件2∧|"}, {"变阻器1●|变阻器2●|", "拟组件2∨|"},
          {"变阻器1◎|变阻器2◎|", ""}}},
        {"м pattern 68", "变阻器1○м变阻器2●", "左+左", 2.5f, 2.125f,
         {{"变阻器1○|变阻器2◎|", "拟组件2∧|"}, {"变阻器1●|变阻器2●|", "拟组件2∨|"}, {"变阻器1◎|变阻器2○|", ""}}},
        {"ь pattern 82", "变阻器1○ь电灯1∧ь变阻器2●", "左+左", 3.5f, 2.125f,
         {{"变阻器1○|变阻器2◎|", "拟组件2∧|"}, {"变阻器1●|变阻器2●|", "拟组件2∨|"}, {"变阻器1◎|电灯1∧|", ""},
          {"电灯1∨|变阻器2○|", ""}}},
        {"ㄅ pattern 210", "变阻器1○ㄅ电灯1∧ㄅ电灯2∧ㄅ变阻器2●", "左+左", 4.5f, 2.125f,
         {{"变阻器1○|变阻器2◎|", "拟组件2∧|"}, {"变阻器1◎|电灯1∧|", ""}, {"电灯1∨|变阻器2○|", ""},
          {"变阻器2●|电灯2∧|", ""}, {"电灯2∨|变阻器1●|", "拟组件2∨|"}}},
        {"ㄊ pattern 76", "变阻器1○ㄊ变阻器2●", "左+左", 2.5f, 1.25f,
         {{"变阻器1○|变阻器2◎|", "拟组件2∧|"}, {"变阻器1◎|变阻器2●|", "拟组件2∨|"}, {"变阻器1●|变阻器2○|", ""}}},
        {"ㄑ pattern 90", "变阻器1◎ㄑ电灯1∨ㄑ变阻器2◎", "左+左", 3.5f, 1.25f,
         {{"变阻器1◎|变阻器2○|", "拟组件2∧|"}, {"变阻器1●|变阻器2◎|", "拟组件2∨|"}, {"变阻器1○|电灯1∧|", ""},
          {"电灯1∨|变阻器2●|", ""}}},
        {"ω pattern 94", "变阻器1◎ω电灯1∧ω变阻器2●", "左+左", 2.75f, 2.25f,
         {{"变阻器1◎|变阻器2◎|", "拟组件2∧|"}, {"变阻器1●|变阻器2●|", "拟组件2∨|"}, {"变阻器1○|电灯1∧|", ""},
          {"电灯1∨|变阻器2○|", ""}}},
        {"ν pattern 18", "变阻器1●ν电灯1∧ν变阻器2●", "右+左", 3.5f, 2.0f,
         {{"变阻器1○|变阻器2○|", ""}, {"变阻器1◎|电灯1∧|", ""}, {"电灯1∨|变阻器2◎|", ""},
          {"变阻器1●|", "拟组件2∧|"}, {"变阻器2●|", "拟组件2∨|"}}},
        {"π pattern 19", "变阻器2◎π电灯1∨π变阻器1●", "左+左", 3.75f, 2.125f,
         {{"变阻器1○|变阻器2○|", ""}, {"变阻器1◎|电灯1∧|", ""}, {"电灯1∨|变阻器2●|", ""},
          {"变阻器2◎|", "拟组件2∧|"}, {"变阻器1●|", "拟组件2∨|"}}},
        {"λ pattern 20", "变阻器1◎λ电灯1∧λ变阻器2◎", "右+左", 4.0f, 2.125f,
         {{"变阻器1○|变阻器2○|", ""}, {"变阻器1●|电灯1∧|", ""}, {"电灯1∨|变阻器2●|", ""},
          {"变阻器1◎|", "拟组件2∧|"}, {"变阻器2◎|", "拟组件2∨|"}}},
        {"ο pattern 34", "变阻器2◎ο电灯1∨ο变阻器1●", "右+左", 3.75f, 2.125f,
         {{"变阻器1◎|变阻器2○|", ""}, {"变阻器1○|电灯1∧|", ""}, {"电灯1∨|变阻器2●|", ""},
          {"变阻器2◎|", "拟组件2∧|"}, {"变阻器1●|", "拟组件2∨|"}}},
        {"ξ pattern 35", "变阻器1●ξ电灯1∧ξ变阻器2●", "右+左", 3.5f, 2.0f,
         {{"变阻器1◎|变阻器2○|", ""}, {"变阻器1○|电灯1∧|", ""}, {"电灯1∨|变阻器2◎|", ""},
          {"变阻器1●|", "拟组件2∧|"}, {"变阻器2●|", "拟组件2∨|"}}},
        {"σ pattern 50", "变阻器1●σ电灯1∧σ电灯2∧σ变阻器2●", "右+左", 3.5f, 2.0f,
         {{"变阻器1◎|电灯1∧|", ""}, {"电灯1∨|变阻器2◎|", ""}, {"变阻器1○|电灯2∧|", ""},
          {"电灯2∨|变阻器2○|", ""}, {"变阻器1●|", "拟组件2∧|"}, {"变阻器2●|", "拟组件2∨|"}}},
        {"τ pattern 54", "变阻器1●τ电灯2∧τ电灯1∧τ变阻器2●", "右+左", 3.5f, 2.0f,
         {{"变阻器1◎|电灯1∧|", ""}, {"电灯1∨|变阻器2○|", ""}, {"变阻器1○|电灯2∧|", ""},
          {"电灯2∨|变阻器2◎|", ""}, {"变阻器1●|", "拟组件2∧|"}, {"变阻器2●|", "拟组件2∨|"}}},
        {"ρ pattern 58", "变阻器1◎ρ电灯2∧ρ电灯1∧ρ变阻器2◎", "左+右", 4.0f, 2.125f,
         {{"变阻器1○|电灯1∧|", ""}, {"电灯1∨|变阻器2○|", ""}, {"变阻器1●|电灯2∧|", ""},
          {"电灯2∨|变阻器2●|", ""}, {"变阻器1◎|", "拟组件2∧|"}, {"变阻器2◎|", "拟组件2∨|"}}},
        {"υ pattern 60", "变阻器1◎υ电灯1∧υ电灯2∧υ变阻器2○", "右+右", 3.75f, 2.125f,
         {{"变阻器1○|电灯1∧|", ""}, {"电灯1∨|变阻器2◎|", ""}, {"变阻器1●|电灯2∧|", ""},
          {"电灯2∨|变阻器2●|", ""}, {"变阻器1◎|", "拟组件2∧|"}, {"变阻器2○|", "拟组件2∨|"}}},
        {"ё pattern 80", "变阻器1○ё电灯1∧ё变阻器2●", "左+左", 3.5f, 3.0f,
         {{"变阻器1◎|电灯1∧|", ""}, {"电灯1∨|变阻器2◎|", ""}, {"变阻器1○|变阻器2○|", "拟组件2∧|"},
          {"变阻器1●|变阻器2●|", "拟组件2∨|"}}},
        {"б pattern 102", "变阻器1○б电灯1∧б电灯2∧б变阻器2●", "左+左", 3.5f, 2.0f,
         {{"变阻器1◎|变阻器2◎|", ""}, {"变阻器1○|电灯1∨|", ""}, {"电灯1∧|变阻器2○|", "拟组件2∧|"},
          {"变阻器1●|电灯2∧|", ""}, {"电灯2∨|变阻器2●|", "拟组件2∨|"}}},
        {"в pattern 104", "变阻器1○в电灯1∧в电灯2∧в变阻器2●", "左+左", 2.5f, 2.0f,
         {{"变阻器1◎|变阻器2◎|", ""}, {"变阻器1○|电灯1∨|", ""}, {"变阻器2○|电灯2∨|", ""},
          {"电灯1∧|电灯2∧|", "拟组件2∧|"}, {"变阻器1●|变阻器2●|", "拟组件2∨|"}}},
        {"г pattern 108", "变阻器1○г电灯1∧г电灯2∧г变阻器2●", "左+左", 3.5f, 2.0f,
         {{"变阻器1◎|变阻器2◎|", ""}, {"变阻器1○|电灯1∨|", ""}, {"电灯1∧|变阻器2○|", "拟组件2∧|"},
          {"变阻器2●|电灯2∧|", ""}, {"变阻器1●|电灯2∨|", "拟组件2∨|"}}},
        {"д pattern 112", "变阻器1○д电灯1∧д电灯2∧д电灯3∧д变阻器2●", "左+左", 3.5f, 2.0f,
         {{"变阻器1◎|变阻器2◎|", ""}, {"变阻器1○|电灯1∨|", ""}, {"变阻器2○|电灯3∨|", ""},
          {"电灯1∧|电灯3∧|", "拟组件2∧|"}, {"变阻器1●|电灯2∧|", ""}, {"电灯2∨|变阻器2●|", "拟组件2∨|"}}},
        {"е pattern 116", "变阻器1○е电灯1∧е电灯2∧е电灯3∧е电灯4∧е变阻器2●", "左+左", 3.5f, 2.0f,
         {{"变阻器1◎|变阻器2◎|", ""}, {"变阻器1○|电灯1∨|", ""}, {"变阻器2○|电灯3∨|", ""},
          {"电灯1∧|电灯3∧|", "拟组件2∧|"}, {"变阻器1●|电灯2∧|", ""}, {"变阻器2●|电灯4∧|", ""},
          {"电灯2∨|电灯4∨|", "拟组件2∨|"}}},
        {"ж pattern 118", "变阻器1○ж电灯1∧ж电灯2∧ж变阻器2●", "左+左", 4.5f, 3.0f,
         {{"变阻器1◎|电灯1∧|", ""}, {"电灯1∨|变阻器2◎|", ""}, {"变阻器1○|电灯2∨|", ""},
          {"电灯2∧|变阻器2○|", "拟组件2∧|"}, {"变阻器1●|变阻器2●|", "拟组件2∨|"}}},
        {"з pattern 122", "变阻器1○з电灯1∧з电灯2∧з电灯3∧з变阻器2●", "左+左", 4.5f, 3.0f,
         {{"变阻器1◎|电灯1∧|", ""}, {"电灯1∨|变阻器2◎|", ""}, {"变阻器1○|电灯2∨|", ""},
          {"电灯2∧|变阻器2○|", "拟组件2∧|"}, {"变阻器1●|电灯3∧|", ""}, {"电灯3∨|变阻器2●|", "拟组件2∨|"}}},
        {"и pattern 124", "变阻器1○и电灯1∧и电灯2∧и电灯3∧и变阻器2●", "左+左", 4.5f, 3.0f,
         {{"变阻器1◎|电灯1∧|", ""}, {"电灯1∨|变阻器2◎|", ""}, {"变阻器1○|电灯2∨|", ""},
          {"变阻器2○|电灯3∨|", ""}, {"电灯2∧|电灯3∧|", "拟组件2∧|"}, {"变阻器1●|变阻器2●|", "拟组件2∨|"}}},
        // P3 three units wide, wider than P2 and P0 together: the pass makes
        // the box max(W0 + W2, W3) + W1 + W4 + 0.5 = 5.5 units wide.
        {"и pattern 124, wide P3", "变阻器1○и电灯1∧и电灯2∧и拟组件2∧и变阻器2●", "左+左", 5.5f, 3.0f,
         {{"变阻器1◎|电灯1∧|", ""}, {"电灯1∨|变阻器2◎|", ""}, {"变阻器1○|电灯2∨|", ""},
          {"变阻器2○|拟组件2∨|", ""}, {"电灯2∧|拟组件2∧|", "拟组件3∧|"}, {"变阻器1●|变阻器2●|", "拟组件3∨|"}},
         {{"拟组件2", "无", 0.0, 3.0f, 1.0f, "无"}}},
        {"й pattern 128", "变阻器1○й电灯1∧й电灯2∧й电灯3∧й变阻器2●", "左+左", 5.5f, 3.0f,
         {{"变阻器1◎|电灯1∧|", ""}, {"电灯1∨|变阻器2◎|", ""}, {"变阻器1○|电灯2∨|", ""},
          {"电灯2∧|变阻器2○|", "拟组件2∧|"}, {"变阻器2●|电灯3∧|", ""}, {"电灯3∨|变阻器1●|", "拟组件2∨|"}}},
        {"к pattern 132", "变阻器1○к电灯1∧к电灯2∧к电灯3∧к电灯4∧к变阻器2●", "左+左", 4.5f, 3.0f,
         {{"变阻器1◎|电灯1∧|", ""}, {"电灯1∨|变阻器2◎|", ""}, {"变阻器1○|电灯2∨|", ""},
          {"变阻器2○|电灯4∨|", ""}, {"电灯2∧|电灯4∧|", "拟组件2∧|"}, {"变阻器1●|电灯3∧|", ""},
          {"电灯3∨|变阻器2●|", "拟组件2∨|"}}},
        {"л pattern 136", "变阻器1○л电灯1∧л电灯2∧л电灯3∧л电灯4∧л电灯5∧л变阻器2●", "左+左", 5.5f, 3.0f,
         {{"变阻器1◎|电灯1∧|", ""}, {"电灯1∨|变阻器2◎|", ""}, {"变阻器1○|电灯2∨|", ""},
          {"变阻器2○|电灯4∨|", ""}, {"电灯2∧|电灯4∧|", "拟组件2∧|"}, {"变阻器1●|电灯3∧|", ""},
          {"变阻器2●|电灯5∧|", ""}, {"电灯3∨|电灯5∨|", "拟组件2∨|"}}},
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(c.label);
        VirtualComponentList records{{"拟电源1", "*电源1∧*", 0.0, 1.0f, 1.0f, "*"}};
        records.insert(records.end(), c.members.begin(), c.members.end());
        // The composite takes the next number: 拟组件2 with no extra members, 拟组件3 in the wide-P3
        // case.
        int count = static_cast<int>(records.size());
        const std::string composite = "拟组件" + std::to_string(count + 1);
        NodeList before, after;
        std::set<std::string> members;
        for (const auto& [b, a] : c.nodes) {
            std::string node = b;
            for (const std::string& token : splitItems(a)) {
                EXPECT_EQ(terminalOwner(token), composite) << token;
                // Each node reached by the composite's ∧ terminal gets 拟电源1∧, each reached by its
                // ∨ terminal 拟电源1∨.
                node += lastCharacter(token) == "∧" ? "拟电源1∧|" : "拟电源1∨|";
            }
            before.push_back(node);
            after.emplace_back(a);
            // members collects the original tokens only, not the added source tokens.
            for (const std::string& token : splitItems(b)) members.insert(token);
        }
        // The pass works on a copy, so before stays intact for the group comparison.
        NodeList reduced = before;
        ASSERT_EQ(reducePartPairs(reduced, records, count), 1);
        // The new composite is the last record.
        const VirtualComponent& made = records.back();
        EXPECT_EQ(made.name, composite);
        EXPECT_EQ(made.description, c.description);
        EXPECT_EQ(made.tag, c.tag);
        EXPECT_EQ(made.width, c.width);
        EXPECT_EQ(made.height, c.height);
        // The composite's terminals sit in the nodes written here.
        ASSERT_EQ(reduced.size(), before.size());
        for (std::size_t n = 0; n < before.size(); ++n) {
            std::set<std::string> placed;
            for (const std::string& token : splitItems(reduced[n]))
                if (terminalOwner(token) == composite) placed.insert(token);
            const auto written = splitItems(after[n]);
            // Compared as sets, so order within a node does not matter.
            EXPECT_EQ(placed, std::set<std::string>(written.begin(), written.end())) << "node " << n;
        }
        for (const std::string mark : {"∧", "∨"}) {
            SCOPED_TRACE(mark);
            const TemplateDrawing d =
                drawWithTemplate(records, composite + mark, 30, 30, c.width * 192.0f, c.height * 96.0f, 0, "", 2);
            for (const std::string& problem : geometryProblems(d)) ADD_FAILURE() << problem;
            // nodeGroups works out, from before and reduced, which terminals the nodes held
            // together, including the composite's two terminals.
            const auto expected = nodeGroups(before, reduced, members, {composite + "∧", composite + "∨"});
            const auto actual = joinedGroups(d, GeometryCheck{}, nullptr);
            if (actual != expected)
                ADD_FAILURE() << "joined: " << describe(actual) << "\nnodes:  " << describe(expected);
        }
    }
}

}  // namespace
}  // namespace quendral
