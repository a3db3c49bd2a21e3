#include "diagram/pairs/third_tokens.h"

#include <vector>

#include "circuit_text/circuit_text.h"
#include "diagram/diagram_functions.h"

namespace quendral {

namespace {

// A side of an entry: a terminal of one element, or the far end of the lone
// neighbour of that terminal.
struct EntrySide {
    char element;  // 'i' or 'j'
    int mark;      // 0 ○, 1 ●, 2 ◎
    bool farEnd;   // oe(nb(...))
};

constexpr const char* kMarks[3] = {"○", "●", "◎"};

struct Entry {
    EntrySide a;
    EntrySide b;
};

// The entries in table order.
std::array<Entry, kThirdTokenCount> makeEntries() {
    std::array<Entry, kThirdTokenCount> entries{};
    int k = 0;
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) entries[k++] = {{'i', x, false}, {'j', y, false}};
        for (int y = 0; y < 3; ++y) entries[k++] = {{'i', x, false}, {'j', y, true}};
        for (int y = 0; y < 3; ++y) entries[k++] = {{'j', y, false}, {'i', x, true}};
        for (int y = 0; y < 3; ++y) entries[k++] = {{'i', x, true}, {'j', y, true}};
    }
    return entries;
}

const std::array<Entry, kThirdTokenCount>& entries() {
    static const auto table = makeEntries();
    return table;
}

std::string sideName(const EntrySide& side) {
    std::string terminal = std::string(1, side.element) + kMarks[side.mark];
    return side.farEnd ? "oe(nb(" + terminal + "))" : terminal;
}

const std::array<std::string, kThirdTokenCount>& names() {
    static const auto table = [] {
        std::array<std::string, kThirdTokenCount> result;
        for (int k = 0; k < kThirdTokenCount; ++k)
            result[k] = "T(" + sideName(entries()[k].a) + "," + sideName(entries()[k].b) + ")";
        return result;
    }();
    return table;
}

// Index of a terminal in the lone-neighbour order i◎, i○, i●, j◎, j○, j●.
int neighbourIndex(const EntrySide& side) {
    static constexpr int kByMark[3] = {1, 2, 0};
    return (side.element == 'i' ? 0 : 3) + kByMark[side.mark];
}

}  // namespace

std::string_view thirdTokenName(int index) {
    if (index < 0 || index >= kThirdTokenCount) return {};
    return names()[index];
}

int thirdTokenIndex(std::string_view name) {
    std::string compact;
    for (char c : name)
        if (c != ' ') compact += c;
    for (int k = 0; k < kThirdTokenCount; ++k)
        if (names()[k] == compact) return k;
    return -1;
}

ThirdTokenTexts computeThirdTokens(const NodeList& nodes, const std::string& i,
                                   const std::string& j, const LoneNeighbourTexts& neighbours) {
    ThirdTokenTexts result;
    // The token a side stands for, or nothing when its lone neighbour is empty.
    auto sideText = [&](const EntrySide& side, std::string& text) {
        const std::string& name = side.element == 'i' ? i : j;
        if (!side.farEnd) {
            text = name + kMarks[side.mark];
            return true;
        }
        const std::string& neighbour = neighbours[neighbourIndex(side)];
        if (neighbour.empty()) return false;
        text = oppositeTerminal(neighbour);
        return true;
    };
    const int nodeCount = static_cast<int>(nodes.size());
    for (int k = 0; k < nodeCount; ++k) {
        const std::vector<std::string> items = splitItems(nodes[k]);
        if (items.size() != 3) continue;
        for (int e = 0; e < kThirdTokenCount; ++e) {
            const Entry& entry = entries()[e];
            // With two lone neighbours in the name, i's is tested first; an
            // entry's i side is `a` except in the third group of twelve.
            const EntrySide& first = entry.a.element == 'i' ? entry.a : entry.b;
            const EntrySide& second = entry.a.element == 'i' ? entry.b : entry.a;
            std::string firstText;
            std::string secondText;
            if (!sideText(first, firstText) || !sideText(second, secondText)) continue;
            const std::string& a = entry.a.element == 'i' ? firstText : secondText;
            const std::string& b = entry.a.element == 'i' ? secondText : firstText;
            std::string candidate = thirdOfTriple(a, b, items);
            if (candidate.empty() || terminalOwner(candidate) == "拟电源1" ||
                holds(candidate, "◎") || holds(candidate, "○") || holds(candidate, "●"))
                continue;
            result[e] = std::move(candidate);
        }
    }
    return result;
}

}  // namespace quendral
