// Draws one composite with its own template and checks the drawing as a
// circuit: the template's wires and dots go to one recording canvas, its
// members to another, so that only the template's own lines are examined.
// The check joins wires that meet (an end on another wire or on a terminal;
// wires that merely cross stay apart) and compares the groups of terminals
// they join with the nodes that the producing pass saw. A junction dot joins
// the wires through it. The reading is the one of whole drawings
// (tests/support/drawn_nets.h), with the terminals at the members' box edges.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "circuit_text/circuit_text.h"
#include "diagram/drawer/drawer.h"
#include "diagram/drawer/templates.h"
#include "diagram/kinds.h"
#include "platform/recording_canvas.h"
#include "tests/support/drawn_nets.h"

namespace quendral::testing {

using testkit::distance;
using testkit::distanceToSegment;
using testkit::describe;
using Point = testkit::Point;
using Segment = testkit::Segment;
using Terminal = testkit::NamedPoint;

struct MemberCall {
    std::string elem;
    int x = 0;
    int y = 0;
    float w = 0.0f;
    float h = 0.0f;
    int sliderDown = 0;
    std::string side;
};

struct TemplateDrawing {
    std::vector<std::string> calls;  // the template's own canvas calls
    std::vector<Segment> wires;
    std::vector<Point> dots;
    std::vector<MemberCall> members;  // in drawing order
    std::vector<Terminal> terminals;  // the composite's and its members'
    int x = 0, y = 0;
    float w = 0.0f, h = 0.0f;
};

inline bool isThreeTerminalMark(const std::string& mark) {
    return mark == "○" || mark == "◎" || mark == "●";
}

// The terminals of an element drawn in a box, named by their tokens.
inline void addTerminals(std::vector<Terminal>& out, const std::string& elem, double x, double y,
                         double w, double h, int sliderDown, const std::string& side,
                         int terminalCount) {
    const std::string owner = terminalOwner(elem);
    const std::string mark = lastCharacter(elem);
    const double middle = y + h / 2.0;
    if (isThreeTerminalMark(mark)) {
        if (side == "左" || side == "右") {
            out.push_back({owner + (side == "左" ? "○" : "●"), {x, middle}});
            out.push_back({owner + (side == "左" ? "●" : "○"), {x + w, middle}});
        }
        out.push_back({owner + "◎", {x + w / 2.0, sliderDown == 0 ? y : y + h}});
        return;
    }
    out.push_back({elem, {x, middle}});
    if (terminalCount == 2) out.push_back({oppositeTerminal(elem), {x + w, middle}});
}

// Draws `elem` (a composite of `records`) in the box with its own template.
// `terminalCount` is the number of the composite's own terminals (1, 2, 3).
inline TemplateDrawing drawWithTemplate(const VirtualComponentList& records,
                                        const std::string& elem, int x, int y, float w, float h,
                                        int sliderDown, const std::string& side,
                                        int terminalCount) {
    TemplateDrawing drawing;
    drawing.x = x;
    drawing.y = y;
    drawing.w = w;
    drawing.h = h;
    const std::string owner = terminalOwner(elem);
    const VirtualComponent* record = nullptr;
    for (const auto& candidate : records) {
        if (candidate.name == owner) {
            record = &candidate;
            break;
        }
    }
    if (record == nullptr) {
        ADD_FAILURE() << "no record " << owner;
        return drawing;
    }
    const int number = drawnKindNumber(record->description);
    const std::string kind =
        number < 0 ? std::string() : std::string(kDiagramKinds[static_cast<std::size_t>(number)]);
    const TemplateFunction function = findTemplate(kind);
    if (function == nullptr) {
        ADD_FAILURE() << "no template for " << record->description;
        return drawing;
    }

    RecordingCanvas own("template");
    auto members = std::make_shared<RecordingCanvas>("members");
    const CanvasHandle previous = gDiagramCanvas;
    gDiagramCanvas = members;
    gDiagramElementObserver = [&drawing](const std::string& child, int32_t cx, int32_t cy,
                                         float cw, float ch, int32_t, int32_t childSliderDown,
                                         const std::string& childSide) {
        drawing.members.push_back({child, cx, cy, cw, ch, childSliderDown, childSide});
    };
    std::vector<std::string> nodesToNumber;
    TemplateContext context(elem, nodesToNumber, records, own);
    prepareTemplateContext(context, *record, kind, number, x, y, w, h, 0, sliderDown, side);
    function(context);
    gDiagramElementObserver = nullptr;
    gDiagramCanvas = previous;

    drawing.calls = own.calls();
    testkit::Wiring wiring = testkit::wiringOf(own);
    drawing.wires = std::move(wiring.wires);
    drawing.dots = std::move(wiring.dots);
    addTerminals(drawing.terminals, elem, x, y, w, h, sliderDown, side, terminalCount);
    for (const MemberCall& member : drawing.members) {
        // One-terminal members ("^", "~", "@", ...) have no "∨" terminal; no
        // template of these kinds takes one as a member, so every two-terminal
        // mark counts as two terminals here.
        addTerminals(drawing.terminals, member.elem, member.x, member.y, member.w, member.h,
                     member.sliderDown, member.side, 2);
    }
    return drawing;
}

// Points where a wire may end with nothing there (a stub that the kind
// draws by design), and points where the kind runs a wire straight across a
// terminal and the wire that ends there: a wire passing through such a point
// joins nothing at it, as two wires that cross without a dot.
using GeometryCheck = testkit::ReadBackRules;

// The groups of terminals that the drawing joins, each sorted; terminals
// that nothing joins form groups of one.
inline std::set<std::set<std::string>> joinedGroups(const TemplateDrawing& d,
                                                    const GeometryCheck& check,
                                                    std::vector<std::string>* problems) {
    return testkit::readNets({d.wires, d.dots, d.terminals, {}}, check, problems);
}

// Everything inside the box (the right and bottom edges may be passed by
// one pixel), no loose wire end, every dot on a wire.
inline std::vector<std::string> geometryProblems(const TemplateDrawing& d,
                                                 const GeometryCheck& check = {}) {
    std::vector<std::string> problems;
    const double left = d.x - 0.5;
    const double top = d.y - 0.5;
    const double right = d.x + static_cast<double>(d.w) + 1.5;
    const double bottom = d.y + static_cast<double>(d.h) + 1.5;
    auto inside = [&](const Point& p) {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    };
    for (const Segment& s : d.wires) {
        for (const Point& p : {s.a, s.b}) {
            if (!inside(p)) problems.push_back("wire end outside the box at " + describe(p));
        }
    }
    for (const MemberCall& m : d.members) {
        if (!inside({static_cast<double>(m.x), static_cast<double>(m.y)}) ||
            !inside({m.x + static_cast<double>(m.w), m.y + static_cast<double>(m.h)})) {
            problems.push_back("member " + m.elem + " outside the box");
        }
    }
    for (const Point& dot : d.dots) {
        bool onWire = false;
        for (const Segment& s : d.wires) onWire = onWire || distanceToSegment(dot, s) <= check.tolerance;
        if (!onWire) problems.push_back("dot off the wires at " + describe(dot));
    }
    joinedGroups(d, check, &problems);
    return problems;
}

// The groups of terminals that the nodes join: node k before the pass gives
// the member tokens it held, node k after it the composite's tokens.
inline std::set<std::set<std::string>> nodeGroups(const NodeList& before, const NodeList& after,
                                                  const std::set<std::string>& memberTokens,
                                                  const std::set<std::string>& compositeTokens) {
    std::set<std::set<std::string>> result;
    std::set<std::string> placed;
    for (std::size_t k = 0; k < before.size(); ++k) {
        std::set<std::string> group;
        for (const std::string& item : splitItems(before[k])) {
            if (memberTokens.count(item)) group.insert(item);
        }
        if (k < after.size()) {
            for (const std::string& item : splitItems(after[k])) {
                if (compositeTokens.count(item)) group.insert(item);
            }
        }
        if (!group.empty()) result.insert(group);
        placed.insert(group.begin(), group.end());
    }
    // Tokens that no node holds are open terminals.
    for (const auto& token : memberTokens) {
        if (!placed.count(token)) result.insert({token});
    }
    for (const auto& token : compositeTokens) {
        if (!placed.count(token)) result.insert({token});
    }
    return result;
}

inline std::string describe(const std::set<std::set<std::string>>& groups) {
    std::ostringstream out;
    for (const auto& group : groups) {
        out << '{';
        bool first = true;
        for (const auto& name : group) {
            out << (first ? "" : " ") << name;
            first = false;
        }
        out << "} ";
    }
    return out.str();
}

}  // namespace quendral::testing
