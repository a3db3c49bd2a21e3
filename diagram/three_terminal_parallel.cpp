// The three-terminal parallel pass: two three-terminal elements whose sliders
// share a node and whose ends share the two other nodes (end to end, or
// crossed) become one three-terminal "≡" composite. Afterwards each "≡" made
// in the same call that has one or two terminals hanging alone in a node
// collapses into a two-terminal ("\", "/") or one-terminal ("∴", "∵") composite.
#include "diagram/three_terminal_parallel.h"

#include <string>
#include <vector>

#include "circuit_text/circuit_text.h"
#include "diagram/diagram_functions.h"
#include "diagram/passes.h"

namespace quendral {

namespace {

// Composite names are this prefix followed by the counter; parallelGroupRecord reads that number
// back as a 1-based index into the records.
constexpr std::string_view kVirtualPrefix = "拟组件";
constexpr std::string_view kGroupKind = "≡";

// The "≡" record that a name stands for, or null when the name is a real
// element, names no record, or names a composite of another kind. A
// composite of another three-terminal kind is a single member of the group:
// it is written by its name and takes one step of the staircase, so that no
// description ever holds two kind symbols.
const VirtualComponent* parallelGroupRecord(const std::string& name,
                                            const VirtualComponentList& virtualComponents) {
    if (!holds(name, kVirtualPrefix)) return nullptr;
    const std::size_t at = name.find(kVirtualPrefix);
    const std::string digits = name.substr(at + kVirtualPrefix.size());
    // At most nine digits keeps std::stoul within range; the later name check rejects a record
    // whose name does not match.
    if (digits.empty() || digits.size() > 9) return nullptr;
    for (char c : digits) {
        if (c < '0' || c > '9') return nullptr;
    }
    const std::size_t number = std::stoul(digits);
    if (number < 1 || number > virtualComponents.size()) return nullptr;
    const VirtualComponent& record = virtualComponents[number - 1];
    if (record.name != name || record.tag != kGroupKind) return nullptr;
    return &record;
}

// The search resumes past the inserted text, so a `to` that contains `from` cannot loop forever;
// an empty `from` returns the text unchanged.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

// Pairs two elements when they match; returns whether a "≡" was made.
bool joinPair(const std::string& i, const std::string& j, NodeList& nodes,
              VirtualComponentList& virtualComponents, int& count, std::vector<std::string>& made) {
    // The sliders must share a node first; then the ends must pair either straight (○ with ○ and ●
    // with ●) or crossed (○ with ● and ● with ○).
    const bool slidersJoined = someNodeHoldsBoth(nodes, i + "◎", j + "◎");
    if (!slidersJoined) return false;
    const bool oo = someNodeHoldsBoth(nodes, i + "○", j + "○");
    const bool bb = someNodeHoldsBoth(nodes, i + "●", j + "●");
    const bool ob = someNodeHoldsBoth(nodes, i + "○", j + "●");
    const bool bo = someNodeHoldsBoth(nodes, i + "●", j + "○");
    if (!((oo && bb) || (ob && bo))) return false;

    ++count;
    const std::string name = std::string(kVirtualPrefix) + std::to_string(count);
    // Straight is read from the ○–○ test alone.
    const bool straight = oo;
    const VirtualComponent* groupI = parallelGroupRecord(i, virtualComponents);
    const VirtualComponent* groupJ = parallelGroupRecord(j, virtualComponents);

    VirtualComponent record;
    record.name = name;
    record.tag = std::string(kGroupKind);
    // The left member is written from its ○ end, and the right member from the end joined to it:
    // "R1○≡R2●" when R1 and R2 are crossed. An existing "≡" is inlined as its description, turned
    // with swapEndMarks when crossed.
    const std::string left = groupI ? groupI->description : i + "○";
    std::string right;
    if (groupJ) {
        right = straight ? groupJ->description : swapEndMarks(groupJ->description);
    } else {
        right = j + (straight ? "○" : "●");
    }
    record.description = left + std::string(kGroupKind) + right;
    // Two plain elements give 2.5×2.25. One group grows by 1 each way, and two groups of 2.5×2.25
    // give 4.5×4.25.
    if (groupI && groupJ) {
        record.width = groupI->width + groupJ->width - 0.5f;
        record.height = groupI->height + groupJ->height - 0.25f;
    } else if (groupI) {
        record.width = groupI->width + 1.0f;
        record.height = groupI->height + 1.0f;
    } else if (groupJ) {
        record.width = groupJ->width + 1.0f;
        record.height = groupJ->height + 1.0f;
    } else {
        record.width = 2.5f;
        record.height = 2.25f;
    }
    virtualComponents.push_back(record);
    made.push_back(name);

    // In each node i's terminal is renamed to the group's and j's is removed. Since the joined
    // terminals share nodes, every node that held them keeps exactly one group token.
    for (std::string& node : nodes) {
        node = replaceListItems(node, i + "◎", name + "◎", j + "◎", "");
        node = replaceListItems(node, i + "○", name + "○", j + "○", "");
        node = replaceListItems(node, i + "●", name + "●", j + "●", "");
    }
    return true;
}

// Turns a freshly made "≡" whose terminals hang alone into a collapsed kind.
void collapseDangling(const std::string& name, NodeList& nodes,
                      VirtualComponentList& virtualComponents) {
    // For each terminal, this records the index of its node and whether that node holds the token
    // alone, written as the token followed by "|".
    const std::string slider = name + "◎";
    const std::string end = name + "○";
    const std::string otherEnd = name + "●";
    std::size_t pSlider = 0, pEnd = 0, pOther = 0;
    bool dSlider = false, dEnd = false, dOther = false;
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        const std::string& node = nodes[k];
        if (nodeHoldsToken(node, slider)) {
            pSlider = k;
            if (node == slider + "|") dSlider = true;
        }
        if (nodeHoldsToken(node, end)) {
            pEnd = k;
            if (node == end + "|") dEnd = true;
        }
        if (nodeHoldsToken(node, otherEnd)) {
            pOther = k;
            if (node == otherEnd + "|") dOther = true;
        }
    }

    // With the slider alone the result is "\", whose ends become ∧ and ∨. With one end alone it is
    // "/", tagged 左 for ○ and 右 for ●. Slider plus one end gives "∴" and both ends give "∵". With
    // none or all three alone the "≡" stays.
    std::string kind;
    std::string tag;
    float growWidth = 0.0f;
    float growHeight = 0.0f;
    std::vector<std::size_t> emptied;
    // (node index, old token, new token)
    struct Rename {
        std::size_t node;
        std::string from;
        std::string to;
    };
    std::vector<Rename> renames;
    const std::string up = name + "∧";
    const std::string down = name + "∨";
    if (dSlider && !dEnd && !dOther) {
        kind = "\\";
        tag = "左";
        emptied = {pSlider};
        renames = {{pEnd, end, up}, {pOther, otherEnd, down}};
    } else if (!dSlider && dEnd && !dOther) {
        kind = "/";
        tag = "左";
        growWidth = 0.25f;
        growHeight = 0.125f;
        emptied = {pEnd};
        renames = {{pSlider, slider, up}, {pOther, otherEnd, down}};
    } else if (!dSlider && !dEnd && dOther) {
        kind = "/";
        tag = "右";
        growWidth = 0.25f;
        growHeight = 0.125f;
        emptied = {pOther};
        renames = {{pSlider, slider, up}, {pEnd, end, down}};
    } else if (dSlider && dEnd && !dOther) {
        kind = "∴";
        tag = "右";
        emptied = {pEnd, pSlider};
        renames = {{pOther, otherEnd, up}};
    } else if (dSlider && !dEnd && dOther) {
        kind = "∴";
        tag = "左";
        emptied = {pOther, pSlider};
        renames = {{pEnd, end, up}};
    } else if (!dSlider && dEnd && dOther) {
        kind = "∵";
        tag = "左";
        growWidth = 0.25f;
        growHeight = 0.125f;
        emptied = {pEnd, pOther};
        renames = {{pSlider, slider, up}};
    } else {
        return;
    }

    // Every "≡" in the description changes, including those of inlined inner groups, e.g.
    // "A○≡B○≡C○" becomes "A○\B○\C○".
    for (VirtualComponent& record : virtualComponents) {
        if (record.name != name) continue;
        record.description = replaceAll(record.description, std::string(kGroupKind), kind);
        record.tag = tag;
        record.width += growWidth;
        record.height += growHeight;
        break;
    }
    // Nodes are cleared, not erased, so the node indices kept in `renames` stay valid.
    for (std::size_t k : emptied) nodes[k].clear();
    for (const Rename& rename : renames) {
        nodes[rename.node] = replaceListItems(nodes[rename.node], rename.from, rename.to);
    }
}

}  // namespace

// Each mark is swapped as a whole multi-byte string, and other bytes are copied as they are, so
// "A○≡B●" becomes "A●≡B○".
std::string swapEndMarks(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    static const std::string kEnd = "○";
    static const std::string kOtherEnd = "●";
    std::size_t at = 0;
    while (at < text.size()) {
        if (text.compare(at, kEnd.size(), kEnd) == 0) {
            result += kOtherEnd;
            at += kEnd.size();
        } else if (text.compare(at, kOtherEnd.size(), kOtherEnd) == 0) {
            result += kEnd;
            at += kOtherEnd.size();
        } else {
            result += text[at];
            ++at;
        }
    }
    return result;
}

int reduceParallelThreeTerminals(NodeList& nodes, VirtualComponentList& virtualComponents,
                                 int& count) {
    std::vector<std::string> made;
    // Names are collected again after every join, because the new "≡" can itself pair with another
    // element. The loop ends when fewer than two remain or no pair matches.
    for (;;) {
        std::vector<std::string> names;
        collectThreeTerminalNames(nodes, names);
        if (names.size() < 2) break;
        bool joined = false;
        for (std::size_t i = 0; i < names.size() && !joined; ++i) {
            for (std::size_t j = i + 1; j < names.size() && !joined; ++j) {
                joined = joinPair(names[i], names[j], nodes, virtualComponents, count, made);
            }
        }
        if (!joined) break;
    }
    if (made.empty()) return 0;
    // Collapsing waits until all joins are done. A group later absorbed into a bigger one no
    // longer appears in any node, so all its flags are false and it is left unchanged.
    for (const std::string& name : made) collapseDangling(name, nodes, virtualComponents);
    return 1;
}

}  // namespace quendral
