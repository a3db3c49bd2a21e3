// Coordinates of the pair-block templates worked out by hand, at x = y = 30
// with 96 × 48 pixels a grid unit. Wires are compared segment by segment
// in the direction each template draws them.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/pair_block_templates/pair_block_testing.h"

namespace quendral {
namespace {

using namespace quendral::testing;

std::string text(const Segment& s) {
    std::ostringstream out;
    out << s.a.x << ' ' << s.a.y << ' ' << s.b.x << ' ' << s.b.y;
    return out.str();
}

std::vector<std::string> wiresOf(const TemplateDrawing& d) {
    std::vector<std::string> result;
    for (const Segment& s : d.wires) result.push_back(text(s));
    return result;
}

std::set<std::string> dotsOf(const TemplateDrawing& d) {
    std::set<std::string> result;
    for (const Point& p : d.dots) result.insert(describe(p));
    return result;
}

void expectWires(const TemplateDrawing& d, const std::vector<std::string>& wanted) {
    const std::vector<std::string> drawn = wiresOf(d);
    for (const std::string& w : wanted)
        EXPECT_TRUE(std::count(drawn.begin(), drawn.end(), w) == 1) << "wire " << w;
}

void expectNoWire(const TemplateDrawing& d, const std::string& unwanted) {
    const std::vector<std::string> drawn = wiresOf(d);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), unwanted), 0) << "wire " << unwanted;
}

// A member call: the token as drawn, its box corner, and for three-terminal
// members sliderDown and side.
struct Call {
    Call(std::string elem, int x, int y, float w = 96.0f, int sliderDown = 0, std::string side = "")
        : elem(std::move(elem)), x(x), y(y), w(w), sliderDown(sliderDown), side(std::move(side)) {}
    std::string elem;
    int x, y;
    float w;
    int sliderDown;
    std::string side;
};

void expectMembers(const TemplateDrawing& d, const std::vector<Call>& wanted) {
    ASSERT_EQ(d.members.size(), wanted.size());
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const MemberCall& m = d.members[i];
        const Call& c = wanted[i];
        SCOPED_TRACE("member " + std::to_string(i) + " " + c.elem);
        EXPECT_EQ(m.elem, c.elem);
        EXPECT_EQ(m.x, c.x);
        EXPECT_EQ(m.y, c.y);
        EXPECT_EQ(m.w, c.w);
        EXPECT_EQ(m.sliderDown, c.sliderDown);
        EXPECT_EQ(m.side, c.side);
    }
}

std::vector<float> ones(int n) { return std::vector<float>(static_cast<std::size_t>(n), 1.0f); }

std::vector<float> onesWith(int n, int k, float value) {
    std::vector<float> sizes = ones(n);
    sizes[static_cast<std::size_t>(k)] = value;
    return sizes;
}

// Parts of the all-real composites: 变阻器1 (P0, "○" with S0 = 左),
// 电灯k between, 变阻器2 (last, "●" with S1 = 右).
PairComposite real(const std::string& kind, int n) {
    return makePairComposite(kind, ones(n), ones(n), "左+右", true);
}

TEST(PairBlockExamples, ThreeRowsChooseTheirBusesByTheMiddleRowsLevel) {
    // ㄛ, all ones: the middle row's level 102 equals m.
    TemplateDrawing d = drawPair(real("ㄛ", 4), "∧");
    expectWires(d, {"54 54 54 102", "246 150 246 102"});
    EXPECT_EQ(dotsOf(d), (std::set<std::string>{"(54,102)", "(246,102)"}));
    // P0's slider leaves the bottom of its box.
    EXPECT_EQ(d.members[1].elem, "变阻器1○");
    EXPECT_EQ(d.members[1].sliderDown, 1);
    // With H1 = 2 (m = 126) the middle row lies above m.
    d = drawPair(makePairComposite("ㄛ", ones(4), onesWith(4, 1, 2.0f), "左+右", false), "∧");
    expectWires(d, {"54 54 54 126", "246 174 246 102"});
    EXPECT_EQ(dotsOf(d), (std::set<std::string>{"(54,102)", "(246,126)"}));

    // With every size 1 the level test holds at equality: the left bus ends
    // at the middle row's level, the right bus at m, both dots at m.
    for (const auto& [kind, n] : {std::pair{"ㄤ", 5}, {"ㄈ", 6}, {"ㄏ", 7}}) {
        SCOPED_TRACE(kind);
        d = drawPair(makePairComposite(kind, ones(n), ones(n), "左+右", false), "∧");
        expectWires(d, {"54 54 54 102"});
        EXPECT_EQ(d.dots.size(), 2u);
        for (const Point& p : d.dots) EXPECT_EQ(p.y, 102);
    }
}

TEST(PairBlockExamples, MirroredRowsNarrowerThanTheirColumns) {
    // ㄈ with W4 = 3, mark "∨": the row P0, P2 stays at its column's left edge.
    PairComposite c = makePairComposite("ㄈ", onesWith(6, 4, 3.0f), ones(6), "左+右", false);
    EXPECT_EQ(c.Wu, 5.5f);
    EXPECT_EQ(c.Hu, 3.0f);
    TemplateDrawing d = drawPair(c, "∨");
    const auto& p = c.parts;
    expectMembers(d, {{p[5], 54, 78, 96, 0, "左"},
                      {oppositeTerminal(p[1]), 150, 78},
                      {oppositeTerminal(p[3]), 54, 126, 192},
                      {oppositeTerminal(p[4]), 246, 30, 288},
                      {p[0], 246, 78, 96, 1, "右"},
                      {oppositeTerminal(p[2]), 342, 78}});
    // The two slider wires in the direction the template draws them.
    expectWires(d, {"438 102 534 102", "534 54 534 102", "54 150 54 102", "246 150 294 150",
                    "294 150 294 126", "102 78 102 54", "102 54 246 54"});
    EXPECT_EQ(dotsOf(d), (std::set<std::string>{"(534,102)", "(54,102)"}));

    // ㄤ with W2 = 3, mark "∨": the row P4, P1 reversed is 192 wide in a
    // column 288 wide; P4's slider wire reaches P3 reversed at the column's
    // right edge, and the gap wire the same edge at the row's level.
    c = makePairComposite("ㄤ", onesWith(5, 2, 3.0f), ones(5), "左+右", false);
    d = drawPair(c, "∨");
    EXPECT_EQ(d.members[3].elem, oppositeTerminal(c.parts[3]));
    EXPECT_EQ(d.members[3].x, 342);
    expectWires(d, {"102 78 102 54", "102 54 342 54", "246 102 342 102"});

    // ㄋ with W3 = 3, mark "∧".
    c = makePairComposite("ㄋ", onesWith(6, 3, 3.0f), ones(6), "左+右", false);
    d = drawPair(c, "∧");
    expectMembers(d, {{c.parts[3], 54, 30, 288},
                      {c.parts[1], 54, 78},
                      {c.parts[0], 150, 78, 96, 1, "左"},
                      {c.parts[5], 342, 78, 96, 0, "右"},
                      {c.parts[4], 438, 78},
                      {c.parts[2], 342, 126, 192}});
    expectWires(d, {"246 102 342 102", "54 54 54 102", "534 150 534 102"});
    EXPECT_EQ(dotsOf(d), (std::set<std::string>{"(54,102)", "(534,102)"}));

    // ㄘ with W2 = 3, mark "∨" (w = 432, h = 102, m = 81).
    c = makePairComposite("ㄘ", onesWith(4, 2, 3.0f), ones(4), "左+右", false);
    d = drawPair(c, "∨");
    expectMembers(d, {{c.parts[3], 54, 36, 96, 0, "左"},
                      {oppositeTerminal(c.parts[1]), 150, 36},
                      {oppositeTerminal(c.parts[2]), 54, 84, 288},
                      {c.parts[0], 342, 36, 96, 1, "右"}});
    expectWires(d, {"246 60 342 60", "102 36 438 36", "438 36 438 81"});
    EXPECT_EQ(dotsOf(d), (std::set<std::string>{"(54,81)", "(438,60)"}));

    // ├ with W1 = 3, mark "∨": the gap wire from P2's right end to the bus.
    c = makePairComposite("├", onesWith(4, 1, 3.0f), ones(4), "左+右", false);
    d = drawPair(c, "∨");
    EXPECT_EQ(d.members[1].x, 150);  // P0 right of P3's column
    EXPECT_EQ(d.members[2].x, 246);  // P2 reversed
    expectWires(d, {"342 60 438 60"});
    // With W1 = 2 the top row fills its column: no gap wire.
    c = makePairComposite("├", onesWith(4, 1, 2.0f), ones(4), "左+右", false);
    d = drawPair(c, "∨");
    expectNoWire(d, "342 60 342 60");
    EXPECT_EQ(d.wires.size(), drawPair(c, "∧").wires.size());

    // ┪ with W1 = 4 > W0 + W2 + W3, mark "∨": the top row starts at
    // R4 = x + uw/4 + (W4 + W5)·uw and its gap is closed.
    c = makePairComposite("┪", onesWith(6, 1, 4.0f), ones(6), "左+右", false);
    d = drawPair(c, "∨");
    const auto top = std::find_if(d.members.begin(), d.members.end(), [&](const MemberCall& m) {
        return m.elem == oppositeTerminal(c.parts[3]);
    });
    ASSERT_NE(top, d.members.end());
    EXPECT_EQ(top->x, 246);
    expectWires(d, {"534 60 630 60"});
}

TEST(PairBlockExamples, GapWiresOnlyWhenTheRowIsNarrower) {
    // ┟ "∧": with W0 + W2 = W1 no wire (R0, cy0)-(R1, cy0); with W1 = 3 it is drawn.
    TemplateDrawing d = drawPair(makePairComposite("┟", onesWith(5, 1, 2.0f), ones(5), "左+右", false), "∧");
    expectNoWire(d, "270 60 270 60");
    const std::size_t filled = d.wires.size();
    d = drawPair(makePairComposite("┟", onesWith(5, 1, 3.0f), ones(5), "左+右", false), "∧");
    expectWires(d, {"270 60 366 60", "366 60 366 108"});
    EXPECT_EQ(d.wires.size(), filled + 1);
    // ┫ "∧": the gap wire from P2's right end only when w'0 + w'2 < M·uw.
    d = drawPair(makePairComposite("┫", ones(6), ones(6), "左+右", false), "∧");
    const std::size_t equal = d.wires.size();
    d = drawPair(makePairComposite("┫", onesWith(6, 3, 3.0f), ones(6), "左+右", false), "∧");
    expectWires(d, {"270 60 366 60"});
    EXPECT_EQ(d.wires.size(), equal + 1);
}

TEST(PairBlockExamples, ColumnsOfTwoThreeTerminalParts) {
    // ㄒ, all ones (Wu 2.5, Hu 3.125, m = 105): P0's level 102 lies above m.
    TemplateDrawing d = drawPair(real("ㄒ", 3), "∧");
    expectMembers(d, {{"电灯1∧", 54, 30}, {"变阻器1○", 150, 78, 96, 0, "左"}, {"变阻器2●", 150, 126, 96, 1, "右"}});
    expectWires(d, {"54 54 54 174", "54 174 198 174", "246 102 246 150"});
    EXPECT_EQ(dotsOf(d), (std::set<std::string>{"(54,105)", "(246,105)"}));

    // └, all ones (Wu 3.5, Hu 3.125, m = 105).
    d = drawPair(real("└", 4), "∧");
    expectMembers(d, {{"电灯2∨", 54, 30}, {"电灯1∧", 150, 126}, {"变阻器1○", 246, 78, 96, 0, "左"},
                      {"变阻器2●", 246, 126, 96, 1, "右"}});
    expectWires(d, {"342 102 342 150"});
    EXPECT_EQ(dotsOf(d).count("(342,105)"), 1u);

    // ┍, all ones (Hu 4, m = 126): the ends lie on either side of m.
    d = drawPair(real("┍", 5), "∧");
    expectWires(d, {"342 102 342 150"});
    EXPECT_EQ(dotsOf(d), (std::set<std::string>{"(54,126)", "(342,126)"}));

    // ㄩ: the right bus at 246 meets the levels of P0's and P3's right ends and m.
    const struct {
        int part;
        float height;
        const char* bus;
        const char* dot;
    } buses[] = {{-1, 1.0f, "246 102 246 150", "(246,126)"},
                 {1, 3.0f, "246 174 246 246", "(246,198)"},
                 {2, 3.0f, "246 102 246 174", "(246,150)"},
                 {1, 2.0f, "246 150 246 198", "(246,150)"}};
    for (const auto& b : buses) {
        SCOPED_TRACE(b.bus);
        const auto heights = b.part < 0 ? ones(4) : onesWith(4, b.part, b.height);
        d = drawPair(makePairComposite("ㄩ", ones(4), heights, "左+右", false), "∧");
        expectWires(d, {b.bus});
        const auto dots = dotsOf(d);
        EXPECT_EQ(std::count_if(dots.begin(), dots.end(), [](const std::string& s) { return s.starts_with("(246,"); }), 1);
        EXPECT_EQ(dots.count(b.dot), 1u);
    }
}

TEST(PairBlockExamples, SlidersOnlyColumnKeepsItsChildrenInBothMarks) {
    // ┐, all ones (Wu 2, Hu 3.25, w = 192, h = 156, m = 108).
    const PairComposite c = real("┐", 3);
    TemplateDrawing d = drawPair(c, "∧");
    const std::vector<Call> children = {
        {"变阻器1○", 78, 36, 96, 0, "左"}, {"电灯1∧", 78, 84}, {"变阻器2●", 78, 132, 96, 1, "右"}};
    expectMembers(d, children);
    EXPECT_EQ(wiresOf(d), (std::vector<std::string>{"30 108 54 108", "222 108 198 108", "54 108 54 36",
                                                    "54 36 126 36", "198 108 198 180", "198 180 126 180",
                                                    "78 60 78 156", "174 60 174 156"}));
    EXPECT_EQ(dotsOf(d), (std::set<std::string>{"(78,108)", "(174,108)"}));
    d = drawPair(c, "∨");
    expectMembers(d, children);
    EXPECT_EQ(wiresOf(d), (std::vector<std::string>{"30 108 54 108", "222 108 198 108", "54 108 54 180",
                                                    "54 180 126 180", "198 108 198 36", "198 36 126 36",
                                                    "78 60 78 156", "174 60 174 156"}));
    EXPECT_EQ(dotsOf(d), (std::set<std::string>{"(78,108)", "(174,108)"}));

    // The whole family keeps its children, with other sizes too.
    for (const auto& [kind, n] : {std::pair{"┐", 3}, {"┙", 4}, {"┑", 5}, {"┛", 6}, {"┓", 7}}) {
        SCOPED_TRACE(kind);
        const PairComposite mixed = makePairComposite(kind, onesWith(n, 1, 2.0f), onesWith(n, 0, 2.0f), "右+左", false);
        const TemplateDrawing forward = drawPair(mixed, "∧");
        const TemplateDrawing backward = drawPair(mixed, "∨");
        ASSERT_EQ(forward.members.size(), backward.members.size());
        for (std::size_t i = 0; i < forward.members.size(); ++i) {
            EXPECT_EQ(backward.members[i].elem, forward.members[i].elem);
            EXPECT_EQ(backward.members[i].x, forward.members[i].x);
            EXPECT_EQ(backward.members[i].y, forward.members[i].y);
            EXPECT_EQ(backward.members[i].side, forward.members[i].side);
        }
        EXPECT_EQ(dotsOf(backward), dotsOf(forward));
    }
}

TEST(PairBlockExamples, BottomRowAndCornerFamilies) {
    // ┴, all ones (w = 336, h = 102, m = 81).
    TemplateDrawing d = drawPair(real("┴", 3), "∧");
    expectMembers(d, {{"变阻器1○", 54, 84, 96, 0, "左"}, {"变阻器2●", 246, 84, 96, 0, "右"}, {"电灯1∧", 150, 36}});
    EXPECT_EQ(wiresOf(d), (std::vector<std::string>{"30 81 54 81", "366 81 342 81", "54 108 54 81",
                                                    "342 108 342 81", "102 36 102 84", "294 36 294 84",
                                                    "150 36 150 60", "246 108 246 60", "102 36 294 36",
                                                    "150 108 246 108"}));
    EXPECT_EQ(dotsOf(d), (std::set<std::string>{"(150,36)", "(246,108)"}));
    // "∨": P2 first at the left, then P0 at the right, then P1 reversed.
    d = drawPair(real("┴", 3), "∨");
    expectMembers(d, {{"变阻器2●", 54, 84, 96, 0, "左"}, {"变阻器1○", 246, 84, 96, 0, "右"}, {"电灯1∨", 150, 36}});

    // ┵, all ones: the upper row starts at y and the slider wire runs at cy2 = y + uh/2.
    d = drawPair(real("┵", 4), "∧");
    EXPECT_EQ(d.members[0].y, 30);
    expectWires(d, {"102 54 102 126"});

    // ┭ draws P1 last in "∧" and second in "∨".
    const PairComposite c = real("┭", 5);
    d = drawPair(c, "∧");
    EXPECT_EQ(d.members.back().elem, c.parts[1]);
    d = drawPair(c, "∨");
    EXPECT_EQ(d.members[1].elem, oppositeTerminal(c.parts[1]));

    // ┹, all ones (w = 336, h = 144, m = 102): P0 with its slider down.
    d = drawPair(real("┹", 3), "∧");
    expectMembers(d, {{"变阻器1○", 54, 30, 96, 1, "左"}, {"电灯1∧", 150, 78}, {"变阻器2●", 246, 126, 96, 0, "右"}});
    const std::vector<std::string> frame = {"30 102 54 102", "366 102 342 102", "54 54 54 102", "342 150 342 102"};
    const std::vector<std::string> drawn = wiresOf(d);
    ASSERT_GE(drawn.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(drawn.begin(), drawn.begin() + 4), frame);
    expectWires(d, {"102 78 102 150", "150 54 294 54", "102 102 150 102", "246 102 294 102",
                    "294 54 294 126", "102 150 246 150"});
    EXPECT_EQ(d.wires.size(), 10u);
    EXPECT_EQ(dotsOf(d), (std::set<std::string>{"(102,102)", "(294,102)"}));
    d = drawPair(real("┹", 3), "∨");
    expectMembers(d, {{"变阻器2●", 54, 126, 96, 0, "左"}, {"电灯1∨", 150, 78}, {"变阻器1○", 246, 30, 96, 1, "右"}});

    // ┼ with W1 = 3: P2, P1 and P4 share a column three units wide.
    const PairComposite wide = makePairComposite("┼", onesWith(6, 1, 3.0f), ones(6), "左+右", false);
    EXPECT_EQ(wide.Wu, 6.5f);
    d = drawPair(wide, "∧");
    for (int k : {1, 2, 4}) {
        const auto m = std::find_if(d.members.begin(), d.members.end(), [&](const MemberCall& call) {
            return call.elem == wide.parts[static_cast<std::size_t>(k)];
        });
        ASSERT_NE(m, d.members.end());
        EXPECT_EQ(m->w, 288.0f) << "P" << k;
    }
}

// The order of the children decides which element numbers a shared node.
TEST(PairBlockExamples, DrawingOrderOfTheChildren) {
    PairComposite c = real("ㄕ", 4);
    EXPECT_EQ(drawPair(c, "∧").members.front().elem, c.parts[2]);
    EXPECT_EQ(drawPair(c, "∨").members.back().elem, oppositeTerminal(c.parts[2]));
    c = real("├", 4);
    std::vector<std::string> order;
    for (const MemberCall& m : drawPair(c, "∧").members) order.push_back(m.elem);
    EXPECT_EQ(order, (std::vector<std::string>{c.parts[2], c.parts[0], c.parts[1], c.parts[3]}));
    c = real("┩", 5);
    order.clear();
    for (const MemberCall& m : drawPair(c, "∨").members) order.push_back(terminalOwner(m.elem));
    EXPECT_EQ(order, (std::vector<std::string>{terminalOwner(c.parts[4]), terminalOwner(c.parts[2]),
                                               terminalOwner(c.parts[3]), terminalOwner(c.parts[0]),
                                               terminalOwner(c.parts[1])}));
}

// "∨" is the mirror of "∧" about x + w/2: always for the templates stated as
// the mirror, and for those given in full when every row fills its column.
TEST(PairBlockExamples, MirrorWhenEveryRowFillsItsColumn) {
    struct Filled {
        std::string kind;
        int parts;
        std::vector<std::pair<int, float>> widths;
    };
    std::vector<Filled> cases = {{"ㄤ", 5, {{2, 2.0f}}},           {"ㄈ", 6, {{4, 2.0f}, {3, 2.0f}}},
                                 {"ㄌ", 6, {{3, 3.0f}}},           {"ㄏ", 7, {{4, 2.0f}, {3, 3.0f}}},
                                 {"ㄋ", 6, {{3, 2.0f}, {2, 2.0f}}}, {"ㄘ", 4, {{2, 2.0f}}},
                                 {"ㄨ", 5, {{3, 2.0f}}},           {"ㄜ", 5, {{3, 2.0f}}},
                                 {"├", 4, {{1, 2.0f}}},            {"┝", 4, {{1, 3.0f}}}};
    for (const TemplateInfo& info : checkTemplates(kPairBlockTemplateTable)) {
        if (info.mirrored) cases.push_back({info.kind, info.parts, {{info.parts / 2, 2.0f}}});
    }
    auto undirected = [](const Segment& s, double mirrorAbout) {
        Segment t = s;
        if (mirrorAbout > 0) {
            t.a.x = mirrorAbout - t.a.x;
            t.b.x = mirrorAbout - t.b.x;
        }
        std::pair<double, double> p{t.a.x, t.a.y}, q{t.b.x, t.b.y};
        if (q < p) std::swap(p, q);
        std::ostringstream out;
        out << p.first << ' ' << p.second << ' ' << q.first << ' ' << q.second;
        return out.str();
    };
    for (const Filled& f : cases) {
        SCOPED_TRACE(f.kind);
        std::vector<float> widths = ones(f.parts);
        for (auto [k, wk] : f.widths) widths[static_cast<std::size_t>(k)] = wk;
        const PairComposite c = makePairComposite(f.kind, widths, ones(f.parts), "左+右", false);
        const TemplateDrawing forward = drawPair(c, "∧");
        const TemplateDrawing backward = drawPair(c, "∨");
        const double about = 2.0 * 30 + c.Wu * 96.0;
        std::multiset<std::string> mirrored, drawn;
        for (const Segment& s : forward.wires) mirrored.insert(undirected(s, about));
        for (const Segment& s : backward.wires) drawn.insert(undirected(s, 0));
        EXPECT_TRUE(mirrored == drawn);
        std::set<std::string> mirroredDots;
        for (const Point& p : forward.dots) mirroredDots.insert(describe(Point{about - p.x, p.y}));
        EXPECT_EQ(dotsOf(backward), mirroredDots);
        ASSERT_EQ(forward.members.size(), backward.members.size());
        for (const MemberCall& m : forward.members) {
            const auto other = std::find_if(backward.members.begin(), backward.members.end(),
                                            [&](const MemberCall& b) { return terminalOwner(b.elem) == terminalOwner(m.elem); });
            ASSERT_NE(other, backward.members.end());
            EXPECT_EQ(other->x, about - m.x - m.w) << m.elem;
            EXPECT_EQ(other->y, m.y) << m.elem;
            EXPECT_EQ(other->sliderDown, m.sliderDown) << m.elem;
        }
    }
}

}  // namespace
}  // namespace quendral
