// The hanging passes: two-terminal elements wired alone to a terminal of a
// three-terminal element, their other end free, are wrapped with it into a
// "!" (one on an end), "$" (one on the slider), "^" (one on each end) or "~"
// (one on the slider and one on an end) composite. The growing pass turns a
// "!" or "$" composite that later gains one more such element into "^" or "~".
#include <string>
#include <vector>

#include "circuit_text/circuit_text.h"
#include "diagram/diagram_functions.h"
#include "diagram/passes.h"

namespace quendral {

namespace {

// Tokens owned by this name belong to the virtual source, which hangingNeighbour never returns.
constexpr std::string_view kSourceName = "拟电源1";

// The layout size of a token's element, grid units.
float widthOf(const std::string& token, const VirtualComponentList& virtualComponents) {
    // Sizes come from the token's owner, so any terminal of the same element gives the same size.
    return blockWidth(terminalOwner(token), virtualComponents);
}

float heightOf(const std::string& token, const VirtualComponentList& virtualComponents) {
    return blockHeight(terminalOwner(token), virtualComponents);
}

// The element hanging on `terminal`: the other item of a node of exactly two
// items that holds the terminal, when that element's far end is free. A
// token of the virtual source ends the search in its node: the source never
// hangs.
std::string hangingNeighbour(const NodeList& nodes, const std::string& terminal) {
    // The search keeps going after a match, so when several nodes qualify the last one decides the
    // result.
    std::string neighbour;
    for (const std::string& node : nodes) {
        if (!nodeHoldsToken(node, terminal)) continue;
        const std::vector<std::string> items = splitItems(node);
        // The terminal must share its node with exactly one other item.
        if (items.size() != 2) continue;
        for (const std::string& item : items) {
            if (item == terminal) continue;
            if (terminalOwner(item) == kSourceName) break;
            // Only a neighbour that classifyTerminal reports as 1 is taken.
            if (classifyTerminal(nodes, item) == 1) {
                neighbour = item;
                break;
            }
        }
    }
    return neighbour;
}

// Replacing the token and its opposite terminal with "" takes the whole two-terminal element out
// of every node.
void removeWithFarEnd(NodeList& nodes, const std::string& token) {
    const std::string farEnd = oppositeTerminal(token);
    for (std::string& node : nodes) node = replaceListItems(node, token, "", farEnd, "");
}

// Tries one three-terminal element; returns whether it made a composite.
bool wrapHanging(const std::string& m, NodeList& nodes, VirtualComponentList& virtualComponents,
                 int& count) {
    // The three terminals of m, by mark: ○ the end, ◎ the slider, ● the other end.
    const std::string end = m + "○";
    const std::string slider = m + "◎";
    const std::string otherEnd = m + "●";
    const std::string onSlider = hangingNeighbour(nodes, slider);
    const std::string onEnd = hangingNeighbour(nodes, end);
    const std::string onOther = hangingNeighbour(nodes, otherEnd);
    const bool hasEnd = !onEnd.empty();
    const bool hasSlider = !onSlider.empty();
    const bool hasOther = !onOther.empty();

    const VirtualComponentList& vcs = virtualComponents;
    const float wm = blockWidth(m, vcs);
    const float hm = blockHeight(m, vcs);
    VirtualComponent record;
    // The marks that m's end, slider and other end take on the composite
    // ("" = the token is absorbed).
    std::string endMark, sliderMark, otherMark;
    std::vector<std::string> used;
    // The six branches cover the mixes of one or two hanging elements; none, or one on all three
    // terminals, makes no composite. For example, wm 1 with an end element 2 wide gives width
    // max(1, 2) + 1 = 3.
    if (hasEnd && !hasSlider && !hasOther) {
        record.description = m + "◎!" + onEnd;
        record.width = maxFloat(wm, widthOf(onEnd, vcs)) + 1.0f;
        record.height = hm + heightOf(onEnd, vcs) + 0.25f;
        record.tag = "左";
        sliderMark = "∧", otherMark = "∨";
        used = {onEnd};
    } else if (!hasEnd && !hasSlider && hasOther) {
        record.description = m + "◎!" + onOther;
        record.width = maxFloat(wm, widthOf(onOther, vcs)) + 1.0f;
        record.height = hm + heightOf(onOther, vcs) + 0.25f;
        record.tag = "右";
        sliderMark = "∧", endMark = "∨";
        used = {onOther};
    } else if (!hasEnd && hasSlider && !hasOther) {
        record.description = m + "○$" + onSlider;
        record.width = wm + widthOf(onSlider, vcs) + 0.75f;
        record.height = hm + heightOf(onSlider, vcs);
        record.tag = "左";
        endMark = "∧", otherMark = "∨";
        used = {onSlider};
    } else if (hasEnd && !hasSlider && hasOther) {
        record.description = m + "◎^" + onEnd + "^" + onOther;
        record.width = maxFloat(widthOf(onEnd, vcs), wm + widthOf(onOther, vcs)) + 0.5f;
        record.height = heightOf(onEnd, vcs) + maxFloat(heightOf(onOther, vcs), hm) + 0.125f;
        record.tag = "左";
        sliderMark = "∧";
        used = {onEnd, onOther};
    } else if (!hasEnd && hasSlider && hasOther) {
        record.description = m + "○~" + onSlider + "~" + onOther;
        record.width = maxFloat(widthOf(onSlider, vcs), widthOf(onOther, vcs)) + wm + 0.25f;
        record.height = heightOf(onSlider, vcs) + maxFloat(heightOf(onOther, vcs), hm);
        record.tag = "左";
        endMark = "∧";
        used = {onSlider, onOther};
    } else if (hasEnd && hasSlider && !hasOther) {
        record.description = m + "●~" + onSlider + "~" + onEnd;
        record.width = maxFloat(widthOf(onSlider, vcs), widthOf(onEnd, vcs)) + wm + 0.25f;
        record.height = heightOf(onSlider, vcs) + maxFloat(heightOf(onEnd, vcs), hm);
        record.tag = "右";
        otherMark = "∧";
        used = {onSlider, onEnd};
    } else {
        return false;
    }

    // The counter is shared with every other pass that names virtual components, so names stay
    // unique across the run.
    ++count;
    record.name = "拟组件" + std::to_string(count);
    // The name is copied before the record is moved into the list, because the moved-from record
    // cannot be read afterwards.
    const std::string name = record.name;
    virtualComponents.push_back(std::move(record));
    const auto renamed = [&name](const std::string& mark) {
        return mark.empty() ? std::string() : name + mark;
    };
    const std::string newSlider = renamed(sliderMark);
    const std::string newEnd = renamed(endMark);
    const std::string newOther = renamed(otherMark);
    for (std::string& node : nodes) {
        // In one call per node, m's three terminals become the composite's marked terminals, or
        // vanish where their mark is "".
        node = replaceListItems(node, slider, newSlider, end, newEnd, otherEnd, newOther);
    }
    // The absorbed elements leave the node list together with their far ends.
    for (const std::string& token : used) removeWithFarEnd(nodes, token);
    return true;
}

// Grows one "!" or "$" record; returns whether it changed.
bool growRecord(std::size_t index, NodeList& nodes, VirtualComponentList& virtualComponents) {
    // A copy, so the old description and tag stay readable while the grown record is built and
    // then stored over the original.
    const VirtualComponent current = virtualComponents[index];
    const std::string& name = current.name;
    const std::string up = name + "∧";
    const std::string down = name + "∨";
    const std::string a = hangingNeighbour(nodes, up);
    const std::string b = hangingNeighbour(nodes, down);
    // Growing needs exactly one free neighbour: on ∧ or on ∨, not on both and not on neither.
    if (a.empty() == b.empty()) return false;

    const bool bang = holds(current.description, "!");
    const std::string kind = bang ? "!" : "$";
    const std::vector<std::string> parts = splitItems(current.description, kind);
    // The description must split at its kind symbol into exactly two parts, m's token and the
    // hanging element; anything else is left as it is.
    if (parts.size() != 2) return false;
    const std::string& p0 = parts[0];
    const std::string& p1 = parts[1];
    const VirtualComponentList& vcs = virtualComponents;
    const float w0 = widthOf(p0, vcs), h0 = heightOf(p0, vcs);
    const float w1 = widthOf(p1, vcs), h1 = heightOf(p1, vcs);
    // p0 is a terminal of m; its owner is used to name the terminal that the grown "~" composite
    // keeps.
    const std::string owner = terminalOwner(p0);

    VirtualComponent grown = current;
    // A neighbour on ∨: a "!" record becomes "^" with the new element placed by its tag, and a "$"
    // record becomes "~". A "$" record not tagged "左" is left alone.
    if (!b.empty()) {
        const float wb = widthOf(b, vcs), hb = heightOf(b, vcs);
        if (bang && current.tag == "左") {
            grown.description = p0 + "^" + p1 + "^" + b;
            grown.width = maxFloat(w1, w0 + wb) + 0.5f;
            grown.height = h1 + maxFloat(hb, h0) + 0.125f;
        } else if (bang && current.tag == "右") {
            grown.description = p0 + "^" + b + "^" + p1;
            grown.width = maxFloat(wb, w0 + w1) + 0.5f;
            grown.height = hb + maxFloat(h1, h0) + 0.125f;
        } else if (!bang && current.tag == "左") {
            grown.description = p0 + "~" + p1 + "~" + b;
            grown.width = maxFloat(w1, wb) + w0 + 0.25f;
            grown.height = h1 + maxFloat(hb, h0);
        } else {
            return false;
        }
        grown.tag = "左";
    } else {
        // A neighbour on ∧ always gives a "~" composite, with the kept terminal and the tag chosen
        // by the old tag.
        const float wa = widthOf(a, vcs), ha = heightOf(a, vcs);
        if (bang && current.tag == "左") {
            grown.description = owner + "●~" + a + "~" + p1;
            grown.width = maxFloat(wa, w1) + w0 + 0.25f;
            grown.height = ha + maxFloat(h1, h0);
            grown.tag = "右";
        } else if (bang && current.tag == "右") {
            grown.description = owner + "○~" + a + "~" + p1;
            grown.width = maxFloat(wa, w1) + w0 + 0.25f;
            grown.height = ha + maxFloat(h1, h0);
            grown.tag = "左";
        } else if (!bang && current.tag == "左") {
            grown.description = owner + "●~" + p1 + "~" + a;
            grown.width = maxFloat(w1, wa) + w0 + 0.25f;
            grown.height = h1 + maxFloat(ha, h0);
            grown.tag = "右";
        } else {
            return false;
        }
    }
    virtualComponents[index] = grown;

    if (!b.empty()) {
        const std::string farEnd = oppositeTerminal(b);
        // The grown record's ∨ terminal is absorbed, and b leaves the node list with its far end.
        for (std::string& node : nodes) node = replaceListItems(node, down, "", b, "", farEnd, "");
    } else {
        const std::string farEnd = oppositeTerminal(a);
        for (std::string& node : nodes) node = replaceListItems(node, up, "", a, "", farEnd, "");
        // After ∧ is absorbed along with a, the record's remaining terminal ∨ is renamed ∧.
        for (std::string& node : nodes) node = replaceListItems(node, down, up);
    }
    return true;
}

}  // namespace

int reduceHangingOnThreeTerminal(NodeList& nodes, VirtualComponentList& virtualComponents,
                                 int& count) {
    int result = 0;
    for (;;) {
        std::vector<std::string> names;
        // Names are collected again after each composite because the wrap just changed the nodes;
        // the pass returns 1 if it made at least one composite.
        collectThreeTerminalNames(nodes, names);
        bool made = false;
        for (const std::string& m : names) {
            if (wrapHanging(m, nodes, virtualComponents, count)) {
                made = true;
                break;
            }
        }
        if (!made) return result;
        result = 1;
    }
}

int growHangingComponents(NodeList& nodes, VirtualComponentList& virtualComponents, int&) {
    int result = 0;
    for (;;) {
        bool changed = false;
        // The scan restarts from index 0 after each growth, and the pass ends at the first full
        // scan that grows nothing; the count argument is not used.
        for (std::size_t index = 0; index < virtualComponents.size(); ++index) {
            const std::string& description = virtualComponents[index].description;
            if (!holds(description, "!") && !holds(description, "$")) continue;
            if (growRecord(index, nodes, virtualComponents)) {
                changed = true;
                break;
            }
        }
        if (!changed) return result;
        result = 1;
    }
}

}  // namespace quendral
