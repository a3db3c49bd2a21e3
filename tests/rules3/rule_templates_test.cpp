#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "circuit_text/circuit_text.h"
#include "diagram/drawer/drawer.h"
#include "diagram/drawer/rule_templates.h"
#include "diagram/kinds.h"
#include "diagram/rules3/three_terminal_rules.h"
#include "platform/recording_canvas.h"
#include "tests/support/table_refusals.h"
#include "tests/support/testkit.h"

namespace quendral {
namespace {

struct Box {
    std::string elem;
    double x, y, w, h;
    int sliderDown;
    std::string side;
};

struct Segment {
    int x1, y1, x2, y2;
};

class RuleTemplateDrawing : public testing::Test {
protected:
    void SetUp() override {
        canvas_ = std::make_shared<RecordingCanvas>("电路图画板", 2000, 2000);
        gDiagramCanvas = canvas_;
        gDiagramElementObserver = [this](const std::string& elem, int32_t x, int32_t y, float w,
                                         float h, int32_t, int32_t sliderDown,
                                         const std::string& side) {
            boxes_.push_back({elem, double(x), double(y), double(w), double(h), sliderDown, side});
        };
    }
    void TearDown() override {
        gDiagramElementObserver = nullptr;
        gDiagramCanvas.reset();
    }

    // Draws kind `kind` with members of the given sizes (grid units); the
    // members are composites that draw nothing, so every line is the template's.
    void draw(const std::string& kind, const std::string& mark, const std::vector<float>& widths,
              const std::vector<float>& heights, const std::string& tag) {
        boxes_.clear();
        canvas_->forget();
        VirtualComponentList records{{"拟电源1", "*电源1∧*", 0.0, 1.0f, 1.0f, "*"}};
        std::string description;
        for (std::size_t k = 0; k < widths.size(); ++k) {
            const std::string name = "拟组件" + std::to_string(records.size() + 1);
            records.push_back({name, "无", 0.0, widths[k], heights[k], "无"});
            description += k == 0 ? name + "●" : kind + name + "∧";
        }
        float wu = 0;
        float hu = 0;
        ASSERT_TRUE(templateBox(kind, widths, heights, wu, hu));
        const std::string name = "拟组件" + std::to_string(records.size() + 1);
        records.push_back({name, description, 0.0, wu, hu, tag});
        std::vector<std::string> nodes;
        box_ = {name + mark, 30, 40, double(wu * 96.0f), double(hu * 48.0f), 0, ""};
        drawDiagramElement(name + mark, nodes, records, 30, 40, wu * 96.0f, hu * 48.0f);
        parts_ = splitItems(description, kind);
    }

    std::vector<Segment> lines(bool dots) const {
        std::vector<Segment> result;
        for (const std::string& call : canvas_->callsNamed("line")) {
            Segment s{};
            std::sscanf(call.c_str(), "line %d %d %d %d", &s.x1, &s.y1, &s.x2, &s.y2);
            const bool dot = s.x1 == s.x2 && s.y1 == s.y2;
            if (dot == dots) result.push_back(s);
        }
        return result;
    }

    std::shared_ptr<RecordingCanvas> canvas_;
    std::vector<Box> boxes_;
    Box box_;
    std::vector<std::string> parts_;
};

bool onSegment(double px, double py, const Segment& s, double tolerance) {
    const double minX = std::min(s.x1, s.x2) - tolerance, maxX = std::max(s.x1, s.x2) + tolerance;
    const double minY = std::min(s.y1, s.y2) - tolerance, maxY = std::max(s.y1, s.y2) + tolerance;
    if (px < minX || px > maxX || py < minY || py > maxY) return false;
    // Wires run straight across or down.
    return s.x1 == s.x2 || s.y1 == s.y2;
}

const char* const kRuleKinds[] = {"α", "ε", "γ", "ζ", "β", "☆", "△", "◇", "★", "▲",
                                  "◆", "≮", "∪", "∝", "≌", "≯", "∩", "∞", "∽"};

TEST_F(RuleTemplateDrawing, TableIsReadAndCoversTheNineteenKinds) {
    const auto info = checkTemplates(kRuleTemplateTable);
    ASSERT_EQ(info.size(), 19u);
    for (std::size_t i = 0; i < info.size(); ++i) {
        EXPECT_EQ(info[i].kind, kRuleKinds[i]);
        EXPECT_EQ(info[i].number, static_cast<int>(i));
        // Only the three kinds with a hanging middle part give "∨" in full.
        EXPECT_EQ(info[i].mirrored, info[i].kind != "★" && info[i].kind != "▲" && info[i].kind != "◆");
    }
}

// A rule template that loads; each case below changes one line of it.
const char* const kGoodRuleTemplate =
    "template 0 α 2\n"
    "box W0 + W1 + 0.75 ; max(H0, H1) + 0.25\n"
    "name qq = uw/4\n"
    "∧ test gA : w'0 − w'1 ≥ −1e-7\n"
    "∧ child P0 (x + qq, y, w'0, h'0) side=tag\n"
    "∧ child P1 (xR − w'1, y, w'1, h'1)\n"
    "∧ wire (R0, m)-(X1, m)\n"
    "∧ when gA : dot (R0, m)\n"
    "∨ mirror P1, P0\n";

TEST(RuleTemplateTable, BadLinesAreRefusedForTheirCause) {
    const testkit::LineChange changes[] = {
        {"template 0 α 2", "template 0 β 2", "\"β\" is not rule kind 0"},
        {"template 0 α 2", "template 0x α 2", "bad kind number \"0x\""},
        {"template 0 α 2", "template 0 α 2x", "bad number of parts \"2x\""},
        {"∧ child P1", "∧ child P2", "no part 2"},
        {"(R0, m)-(X1, m)", "(x, q)-(X1, m)", "expected a value at \"q)"},
        {"∨ mirror P1, P0", "∨ mirror P1", "the mirror draws every part once: it names P0 0 times"},
        {"∨ mirror P1, P0", "∨ mirror P1, opp(P0)", "the mirror turns the parts itself"},
        {"h'0) side=tag", "h'0)", "P0 is three-terminal"},
        {"dot (R0, m)", "dot (R0, m)-(x, m)", "a dot has one point"},
        {"∨ mirror P1, P0\n", "∨ mirror P1, P0\nconnect L P0.L\n", "only a pair kind has connections"},
        {"gA : w'0 − w'1 ≥ −1e-7", "gA : w'0 ≥ −w'1", "a comparison's right side is a number at \"w'1\""},
        {"∧ when gA :", "∧ when w'0 > uw :", "a comparison's right side is a number at \"uw :"},
        {"∧ when gA :", "∧ when ok :", "\"ok\" is no test of this template"},
        {"name qq = uw/4", "name qq = X1", "a template-wide name is worked out before the children are placed"},
        {"name qq = uw/4", "name qq = 0x10", "unexpected text at \"x10\""},
    };
    const auto load = [](const std::string& text) { checkTemplates(text.c_str()); };
    testkit::expectRefusals(load, kGoodRuleTemplate, changes, "template table, line ");
}

// Every kind in "∧" and "∨", with equal members and with one member of
// another size: each part is drawn once, in the box, no two children
// overlap, every wire and dot lies in the box, and every terminal of every
// child and of the box meets a wire or another terminal.
TEST_F(RuleTemplateDrawing, GeometryOfEveryKind) {
    const std::map<std::string, int> partsOf = {
        {"α", 2}, {"ε", 2}, {"γ", 2}, {"ζ", 3}, {"β", 3}, {"☆", 3}, {"△", 4}, {"◇", 5}, {"★", 4}, {"▲", 5},
        {"◆", 6}, {"≮", 3}, {"∪", 4}, {"∝", 4}, {"≌", 5}, {"≯", 4}, {"∩", 5}, {"∞", 5}, {"∽", 6}};
    for (const char* kind : kRuleKinds) {
        const int n = partsOf.at(kind);
        for (int big = -1; big < n; ++big) {
            std::vector<float> widths(static_cast<std::size_t>(n), 1.0f);
            std::vector<float> heights(static_cast<std::size_t>(n), 1.0f);
            if (big >= 0) {
                widths[static_cast<std::size_t>(big)] = 2.5f;
                heights[static_cast<std::size_t>(big)] = 2.0f;
            }
            for (const std::string mark : {"∧", "∨"}) {
                SCOPED_TRACE(std::string(kind) + mark + " big part " + std::to_string(big));
                draw(kind, mark, widths, heights, "左");
                ASSERT_EQ(boxes_.size(), static_cast<std::size_t>(n) + 1);
                const double x0 = box_.x, y0 = box_.y;
                const double x1 = box_.x + box_.w, y1 = box_.y + box_.h;
                std::vector<Box> children(boxes_.begin() + 1, boxes_.end());
                // Each part once, turned as the variant says.
                for (int k = 0; k < n; ++k) {
                    const std::string owner = terminalOwner(parts_[static_cast<std::size_t>(k)]);
                    const auto found = std::count_if(children.begin(), children.end(), [&](const Box& b) {
                        return terminalOwner(b.elem) == owner;
                    });
                    EXPECT_EQ(found, 1) << owner;
                }
                for (const Box& c : children) {
                    const std::string mk = lastCharacter(c.elem);
                    if (mk == "●") {
                        EXPECT_EQ(c.side, mark == "∧" ? "左" : "右");
                        EXPECT_EQ(c.sliderDown, 0);
                    } else {
                        const bool hangingMiddle = (std::string(kind) == "★" || std::string(kind) == "▲" ||
                                                    std::string(kind) == "◆") &&
                                                   terminalOwner(c.elem) == terminalOwner(parts_[1]);
                        EXPECT_EQ(mk, mark == "∧" || hangingMiddle ? "∧" : "∨") << c.elem;
                        EXPECT_EQ(c.side, "");
                    }
                    EXPECT_GE(c.x, x0 - 1e-9);
                    EXPECT_GE(c.y, y0 - 1e-9);
                    EXPECT_LE(c.x + c.w, x1 + 1.0) << c.elem;
                    EXPECT_LE(c.y + c.h, y1 + 1.0) << c.elem;
                }
                for (std::size_t i = 0; i < children.size(); ++i) {
                    for (std::size_t j = i + 1; j < children.size(); ++j) {
                        const Box& a = children[i];
                        const Box& b = children[j];
                        const double across = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
                        const double down = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
                        EXPECT_FALSE(across > 1.0 && down > 1.0) << a.elem << " overlaps " << b.elem;
                    }
                }
                const auto wires = lines(false);
                const auto dots = lines(true);
                EXPECT_FALSE(wires.empty());
                for (const Segment& s : wires) {
                    for (auto [px, py] : {std::pair{s.x1, s.y1}, std::pair{s.x2, s.y2}}) {
                        EXPECT_GE(px, std::trunc(x0));
                        EXPECT_LE(px, x1);
                        EXPECT_GE(py, std::trunc(y0));
                        EXPECT_LE(py, y1);
                    }
                    EXPECT_TRUE(s.x1 == s.x2 || s.y1 == s.y2);
                }
                for (const Segment& d : dots) {
                    EXPECT_TRUE(std::any_of(wires.begin(), wires.end(),
                                            [&](const Segment& s) { return onSegment(d.x1, d.y1, s, 1.0); }))
                        << "dot " << d.x1 << "," << d.y1;
                }
                // Terminals: the box's two, the ends of every child, P0's slider.
                std::vector<std::pair<double, double>> terminals = {{x0, y0 + box_.h / 2}, {x1, y0 + box_.h / 2}};
                for (const Box& c : children) {
                    terminals.push_back({c.x, c.y + c.h / 2});
                    terminals.push_back({c.x + c.w, c.y + c.h / 2});
                    if (lastCharacter(c.elem) == "●") terminals.push_back({c.x + c.w / 2, c.y});
                }
                for (std::size_t t = 0; t < terminals.size(); ++t) {
                    const auto [px, py] = terminals[t];
                    bool met = std::any_of(wires.begin(), wires.end(),
                                           [&](const Segment& s) { return onSegment(px, py, s, 1.5); });
                    for (std::size_t u = 0; u < terminals.size() && !met; ++u) {
                        if (u == t) continue;
                        met = std::abs(terminals[u].first - px) <= 1.5 && std::abs(terminals[u].second - py) <= 1.5;
                    }
                    EXPECT_TRUE(met) << "terminal " << t << " at " << px << "," << py;
                }
            }
        }
    }
}

// The "∨" drawing of a mirrored kind is the "∧" drawing mirrored about the
// box's middle: every wire's x becomes 2x + w − X (to a pixel).
TEST_F(RuleTemplateDrawing, BackwardIsTheMirrorOfForward) {
    for (const char* kind : {"ε", "γ", "☆", "△", "◇", "≮", "∪", "∝", "≌", "≯", "∩", "∞", "∽"}) {
        SCOPED_TRACE(kind);
        const std::vector<float> widths = {1.0f, 2.5f, 1.0f, 1.5f, 1.0f, 1.0f};
        const std::vector<float> heights = {2.0f, 1.0f, 1.5f, 1.0f, 2.0f, 1.0f};
        draw(kind, "∧", widths, heights, "右");
        const auto forward = lines(false);
        const double axis = 2 * box_.x + box_.w;
        draw(kind, "∨", widths, heights, "右");
        const auto backward = lines(false);
        ASSERT_EQ(forward.size(), backward.size());
        for (std::size_t i = 0; i < forward.size(); ++i) {
            EXPECT_NEAR(backward[i].x1, axis - forward[i].x1, 1.0);
            EXPECT_NEAR(backward[i].x2, axis - forward[i].x2, 1.0);
            EXPECT_EQ(backward[i].y1, forward[i].y1);
            EXPECT_EQ(backward[i].y2, forward[i].y2);
        }
    }
}

// "γ" has no left stub: P0's box starts at the left edge in "∧" and ends at
// the right edge in "∨"; "α" turns P0 the other way round in "∨".
TEST_F(RuleTemplateDrawing, GammaAndAlphaBoxes) {
    draw("γ", "∧", {1.0f, 1.0f}, {1.0f, 1.0f}, "左");
    ASSERT_EQ(boxes_.size(), 3u);
    EXPECT_EQ(boxes_[1].x, 30);
    EXPECT_EQ(boxes_[1].y, 46);  // y + uh/8
    draw("γ", "∨", {1.0f, 1.0f}, {1.0f, 1.0f}, "左");
    ASSERT_EQ(boxes_.size(), 3u);
    EXPECT_EQ(boxes_[2].elem.substr(boxes_[2].elem.size() - 3), "●");
    EXPECT_NEAR(boxes_[2].x + boxes_[2].w, 30 + 2.25 * 96, 1.0);
    draw("α", "∨", {1.0f, 1.0f}, {1.0f, 1.0f}, "右");
    ASSERT_EQ(boxes_.size(), 3u);
    EXPECT_EQ(boxes_[1].elem.substr(boxes_[1].elem.size() - 3), "∨");  // opp(P1) first
    EXPECT_EQ(boxes_[2].side, "左");
}

// The slider wire of "α" with a unit of 37.2 pixels: "∧" truncates x + w'0/2 +
// uw/2 as a whole (one pixel right of ⌊x + uw/2⌋ + w'0/2), "∨" adds w'0/2 to the
// truncated x of P0's mirrored box (one pixel left of the plain mirror image).
TEST_F(RuleTemplateDrawing, AlphaSliderWireTruncation) {
    VirtualComponentList records{{"拟电源1", "*电源1∧*", 0.0, 1.0f, 1.0f, "*"},
                                 {"拟组件2", "无", 0.0, 1.0f, 1.0f, "无"},
                                 {"拟组件3", "无", 0.0, 1.0f, 1.0f, "无"},
                                 {"拟组件4", "拟组件2●α拟组件3∧", 0.0, 2.75f, 1.25f, "右"}};
    const float w = 2.75f * 37.2f;
    // The wire that drops onto P0's slider, from y + uh/16 to y + uh/8 (uh = 40).
    auto sliderX = [&]() {
        std::vector<int> found;
        for (const Segment& s : lines(false))
            if (s.x1 == s.x2 && s.y1 == 42 && s.y2 == 45) found.push_back(s.x1);
        return found;
    };
    std::vector<std::string> nodes;
    canvas_->forget();
    drawDiagramElement("拟组件4∧", nodes, records, 31, 40, w, 50.0f);
    EXPECT_EQ(sliderX(), std::vector<int>{68});  // 31 + 18.6 + 18.6
    canvas_->forget();
    drawDiagramElement("拟组件4∨", nodes, records, 31, 40, w, 50.0f);
    EXPECT_EQ(sliderX(), std::vector<int>{95});  // ⌊31 + 37.2 + 9.3⌋ + 18.6
}

// "∝" joins the left bus at the lower of m and P0's middle: with P0's middle
// exactly at m the dot is at m; with P0's middle below m the dot moves there.
TEST_F(RuleTemplateDrawing, ProportionalLevelTest) {
    draw("∝", "∧", {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, "左");
    // Box 2.5 x 3 units at (30, 40): m = 40 + 72, left bus at 30 + 24.
    auto dots = lines(true);
    ASSERT_EQ(dots.size(), 3u);
    EXPECT_EQ(dots[2].x1, 54);
    EXPECT_EQ(dots[2].y1, 112);
    draw("∝", "∧", {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 2.0f, 1.0f, 1.0f}, "左");
    // Box 2.5 x 4 units: m = 40 + 96; P0's middle at 40 + 96 + 24.
    dots = lines(true);
    ASSERT_EQ(dots.size(), 3u);
    EXPECT_EQ(dots[2].x1, 54);
    EXPECT_EQ(dots[2].y1, 160);
    draw("∝", "∨", {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 2.0f, 1.0f, 1.0f}, "左");
    dots = lines(true);
    ASSERT_EQ(dots.size(), 3u);
    EXPECT_EQ(dots[2].x1, 30 + 240 - 24);
    EXPECT_EQ(dots[2].y1, 160);
}

// "≌" with P0's row straddling m and its middle above m: the left bus starts
// at P0's middle, so P1's left end is joined, and the dot is at m.
TEST_F(RuleTemplateDrawing, CongruentLevelTest) {
    draw("≌", "∧", {1.0f, 1.0f, 1.0f, 1.0f, 1.0f}, {2.0f, 1.0f, 1.0f, 2.0f, 1.0f}, "左");
    // Box 3.5 x 5 units at (30, 40): m = 160, P0's middle at 40 + 48 + 48.
    const auto wires = lines(false);
    EXPECT_TRUE(std::any_of(wires.begin(), wires.end(), [](const Segment& s) {
        return s.x1 == 54 && s.y1 == 136 && s.x2 == 54 && s.y2 == 232;
    }));
    const auto dots = lines(true);
    EXPECT_TRUE(std::any_of(dots.begin(), dots.end(), [](const Segment& d) { return d.x1 == 54 && d.y1 == 160; }));
}

// The box a template fills is exactly the size the rule gave the record, for
// members of any size.
TEST(RuleTemplateBoxes, MatchTheRuleSizes) {
    const float sizes[] = {1.0f, 2.5f, 1.5f, 3.0f, 2.125f, 1.25f};
    for (const rules::Rule& rule : threeTerminalRules()) {
        SCOPED_TRACE("rule " + std::to_string(rule.number));
        for (int shift = 0; shift < 6; ++shift) {
            // Elements m, p○, p◎, p●, x, y as composites of assorted sizes.
            VirtualComponentList records{{"拟电源1", "*电源1∧*", 0.0, 1.0f, 1.0f, "*"}};
            rules::RuleContext context;
            const std::vector<std::string> tokens = {"拟组件2○", "拟组件2◎", "拟组件2●", "拟组件3∧",
                                                     "拟组件4∧", "拟组件5∧", "拟组件6∧", "拟组件7∧", "", ""};
            context.tokens = tokens;
            context.elements = {"拟组件2", "拟组件3", "拟组件4", "拟组件5", "拟组件6", "拟组件7"};
            for (int e = 0; e < 6; ++e) {
                records.push_back({"拟组件" + std::to_string(e + 2), "无", 0.0, sizes[(e + shift) % 6],
                                   sizes[(e + 2 * shift + 1) % 6], "无"});
            }
            context.virtualComponents = &records;
            const auto width = static_cast<float>(rules::evaluateSize(rule.width, context));
            const auto height = static_cast<float>(rules::evaluateSize(rule.height, context));
            const std::string description = rules::evaluateDescription(rule, context);
            std::vector<float> ws;
            std::vector<float> hs;
            for (const std::string& part : splitItems(description, rule.kind)) {
                ws.push_back(blockWidth(terminalOwner(part), records));
                hs.push_back(blockHeight(terminalOwner(part), records));
            }
            float tw = 0;
            float th = 0;
            ASSERT_TRUE(templateBox(rule.kind, ws, hs, tw, th));
            EXPECT_EQ(tw, width);
            EXPECT_EQ(th, height);
        }
    }
}

}  // namespace
}  // namespace quendral
