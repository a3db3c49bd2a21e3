// The across pass: two-terminal elements wired across two terminals of a
// three-terminal element (its two ends, its "○" end and slider, or its slider
// and "●" end) are wrapped with it into a three-terminal composite of one of
// the across kinds, which takes the element's place in every node.
#include <string>
#include <vector>

#include "circuit_text/circuit_text.h"
#include "diagram/diagram_functions.h"
#include "diagram/passes.h"
#include "solver/passes.h"

namespace quendral {

namespace {

// The virtual source's name: its terminals are never wrapped into a composite, so the scan skips
// it just as it skips the element under test.
constexpr std::string_view kSourceName = "拟电源1";

float widthOf(const std::string& name, const VirtualComponentList& virtualComponents) {
    return blockWidth(name, virtualComponents);
}
float heightOf(const std::string& name, const VirtualComponentList& virtualComponents) {
    return blockHeight(name, virtualComponents);
}

// Tries one three-terminal element; returns whether it made a composite.
bool wrapAcross(const std::string& m, const std::vector<std::string>& parts, NodeList& nodes,
                VirtualComponentList& virtualComponents, int& count) {
    const std::string end = m + "○";
    const std::string slider = m + "◎";
    const std::string otherEnd = m + "●";
    std::string a, b, c;  // across the ends; the end and slider; the slider and other end
    // Each other part is tested through both of its tokens, and the first matching case of the
    // chain decides. A later part that matches the same case overwrites the slot, so each slot
    // keeps the last match.
    for (const std::string& e : parts) {
        if (e == kSourceName || e == m) continue;
        const std::string up = e + "∧";
        const std::string down = e + "∨";
        const bool endUp = someNodeHoldsBoth(nodes, end, up);
        const bool endDown = someNodeHoldsBoth(nodes, end, down);
        const bool otherUp = someNodeHoldsBoth(nodes, otherEnd, up);
        const bool otherDown = someNodeHoldsBoth(nodes, otherEnd, down);
        const bool sliderUp = someNodeHoldsBoth(nodes, slider, up);
        const bool sliderDown = someNodeHoldsBoth(nodes, slider, down);
        if (endUp && otherDown) {
            a = up;
        } else if (endDown && otherUp) {
            a = down;
        } else if (endUp && sliderDown) {
            b = up;
        } else if (endDown && sliderUp) {
            b = down;
        } else if (otherUp && sliderDown) {
            c = down;
        } else if (otherDown && sliderUp) {
            c = up;
        }
    }
    // Nothing is across this element: the nodes, the records and count are left unchanged.
    if (a.empty() && b.empty() && c.empty()) return false;

    const VirtualComponentList& vcs = virtualComponents;
    const float wm = widthOf(m, vcs), hm = heightOf(m, vcs);
    const float wa = a.empty() ? 0.0f : widthOf(terminalOwner(a), vcs);
    const float ha = a.empty() ? 0.0f : heightOf(terminalOwner(a), vcs);
    const float wb = b.empty() ? 0.0f : widthOf(terminalOwner(b), vcs);
    const float hb = b.empty() ? 0.0f : heightOf(terminalOwner(b), vcs);
    const float wc = c.empty() ? 0.0f : widthOf(terminalOwner(c), vcs);
    const float hc = c.empty() ? 0.0f : heightOf(terminalOwner(c), vcs);

    std::string kind;
    float width = 0.0f, height = 0.0f;
    // One kind for each set of filled slots. For example, with a only and both sizes 1.0, the
    // width is max(1,1)+0.5 = 1.5 and the height 2.0; with b only, the width is 2.5 and the height
    // 2.375.
    if (!a.empty() && b.empty() && c.empty()) {
        kind = "┿";
        width = maxFloat(wm, wa) + 0.5f;
        height = hm + ha;
    } else if (a.empty() && !b.empty() && c.empty()) {
        kind = "┾";
        width = wm + wb + 0.5f;
        height = hm + hb + 0.375f;
    } else if (a.empty() && b.empty() && !c.empty()) {
        kind = "╆";
        width = wm + wc + 0.5f;
        height = hm + hc + 0.375f;
    } else if (a.empty()) {
        kind = "╀";
        width = wm + wb + wc + 0.5f;
        height = hm + maxFloat(hb, hc) + 0.375f;
    } else if (c.empty()) {
        kind = "╁";
        width = maxFloat(wa, wm + wb) + 0.5f;
        height = hm + ha + hb + 0.375f;
    } else if (b.empty()) {
        kind = "╉";
        width = maxFloat(wa, wm + wc) + 0.5f;
        height = hm + ha + hc + 0.375f;
    } else {
        kind = "╂";
        width = maxFloat(wa, wm + wb + wc) + 0.5f;
        height = hm + ha + maxFloat(hb, hc) + 0.375f;
    }

    // The "○" token comes first, then the filled slots in a, b, c order, each preceded by the
    // kind; with b and c filled this gives m + "○╀" + b + "╀" + c.
    std::string description = end + kind;
    bool first = true;
    for (const std::string* slot : {&a, &b, &c}) {
        if (slot->empty()) continue;
        if (!first) description += kind;
        description += *slot;
        first = false;
    }

    // The caller's counter numbers the composites; the new name is 拟组件 followed by its incremented
    // value.
    ++count;
    VirtualComponent record;
    record.name = "拟组件" + std::to_string(count);
    record.description = description;
    record.width = width;
    record.height = height;
    record.tag = "左";
    const std::string name = record.name;
    virtualComponents.push_back(std::move(record));

    // The element's three terminals become the composite's, so the composite takes its place in
    // every node. Its tokens carry the same marks, so the next round treats it as a three-terminal
    // element too.
    for (std::string& node : nodes) {
        node = replaceListItems(node, end, name + "○", otherEnd, name + "●", slider, name + "◎");
    }
    for (const std::string* slot : {&a, &b, &c}) {
        if (slot->empty()) continue;
        const std::string farEnd = oppositeTerminal(*slot);
        // Both ends of each wrapped element become "", and replaceListItems drops empty items, so
        // the element leaves every node and remains only in the description.
        for (std::string& node : nodes) node = replaceListItems(node, *slot, "", farEnd, "");
    }
    return true;
}

}  // namespace

int reduceAcrossThreeTerminal(NodeList& nodes, VirtualComponentList& virtualComponents,
                              int& count) {
    int result = 0;
    // Each round collects the names and parts again, because the last composite changed the nodes;
    // the scan stops at the first success and starts over.
    for (;;) {
        std::vector<std::string> names;
        collectThreeTerminalNames(nodes, names);
        if (names.empty()) return result;
        std::vector<std::string> parts;
        listPartNames(nodes, parts);
        bool made = false;
        for (const std::string& m : names) {
            if (wrapAcross(m, parts, nodes, virtualComponents, count)) {
                made = true;
                break;
            }
        }
        // The result is 1 once any composite was made, and 0 when the first round made none.
        if (!made) return result;
        result = 1;
    }
}

}  // namespace quendral
