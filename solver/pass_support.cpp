/*
 * Helpers that the reduction passes use on the text form of node lists. A node is a string of
 * terminal tokens, each followed by "|", and a token is an owner name followed by a terminal mark.
 * splitViews, appendViews, splitTwo and ownerOf read items as views into the text without copying
 * it, and rewriteItems replaces items inside a node. ViewTable is an open-addressing hash from
 * string_view keys; a caller resets it and then fills it, as isPlainNodeList does to find
 * duplicates. The texts that its keys view must outlive every lookup.
 */
#include "solver/pass_support.h"

#include <optional>
#include <algorithm>
#include <functional>

#include "circuit_text/circuit_text.h"
#include "solver/passes.h"

namespace quendral {

namespace pass_support {

// substr clamps to the text, so a prefix longer than the text compares unequal.
bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The marks are searched as UTF-8 byte sequences. UTF-8 is self-synchronizing, so a match cannot
// begin inside another character.
bool hasThreeTerminalMark(std::string_view text) {
    return text.find("○") != std::string_view::npos || text.find("◎") != std::string_view::npos ||
           text.find("●") != std::string_view::npos;
}

// Only the source, ohmmeter and layout modes have an exempt part. kModeAmmeter and any other value
// give an empty view.
std::string_view exemptName(int mode) {
    switch (mode) {
        case kModeSource: return "电源1";
        case kModeOhmmeter: return "多用表1";
        case kModeLayout: return "拟电源1";
        default: return {};
    }
}

namespace {

// Byte length of the UTF-8 character that starts with `lead` (a stray byte is one).
std::size_t characterWidth(unsigned char lead) {
    // Lead patterns are 110xxxxx for 2 bytes, 1110xxxx for 3 and 11110xxx for 4. A continuation
    // byte 10xxxxxx or a byte from 0xF8 up counts as 1, so the walk always advances.
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

std::string_view ownerOf(std::string_view token) {
    // The mark is the token's last character when that one is not ASCII
    // ("∧", "○", ...), else its last two characters (a token of one ASCII
    // character is all mark). The characters are walked as UTF-8.
    constexpr std::size_t kNone = std::string_view::npos;
    std::size_t last = kNone;
    std::size_t beforeLast = kNone;
    // A truncated last character can step i past the end, which simply ends the loop. For "R1∧"
    // (bytes R, 1, then three for ∧), last is 2 and beforeLast is 1.
    for (std::size_t i = 0; i < token.size(); i += characterWidth(static_cast<unsigned char>(token[i]))) {
        beforeLast = last;
        last = i;
    }
    // An empty token has no characters and comes back as itself, empty.
    if (last == kNone) return token;
    // "R1∧" ends in a non-ASCII byte, giving "R1". "R1ab" gives "R1", and the one-character "x"
    // gives "".
    if (static_cast<unsigned char>(token[last]) >= 0x80 || beforeLast == kNone) {
        return token.substr(0, last);
    }
    return token.substr(0, beforeLast);
}

bool isOwnedBy(std::string_view token, std::string_view owner) {
    // The cheap prefix test comes first, so most tokens never reach the UTF-8 walk in ownerOf.
    return startsWith(token, owner) && ownerOf(token) == owner;
}

bool isHalfOf(std::string_view name, std::string_view component, std::string_view half) {
    // The size test comes first, which makes the two compares exact. For example, "变阻器1左" is the
    // half "左" of "变阻器1".
    return name.size() == component.size() + half.size() &&
           name.substr(0, component.size()) == component && name.substr(component.size()) == half;
}

// Only a trailing kUp or kDown is swapped: "R1∧" becomes "R1∨" and the reverse. A token with
// neither mark yields kNoToken.
void oppositeInto(std::string_view token, std::string& out) {
    if (endsWith(token, kUp)) {
        out.assign(token.substr(0, token.size() - kUp.size()));
        out.append(kDown);
    } else if (endsWith(token, kDown)) {
        out.assign(token.substr(0, token.size() - kDown.size()));
        out.append(kUp);
    } else {
        out.assign(kNoToken);
    }
}

void splitViews(std::string_view text, std::vector<std::string_view>& items) {
    items.clear();
    appendViews(text, items);
}

// A trailing separator adds no empty item, but a leading one or a doubled one does. "a|b|" gives
// "a", "b", while "|a||b" gives "", "a", "", "b". Empty text adds nothing.
void appendViews(std::string_view text, std::vector<std::string_view>& items, char separator) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            items.push_back(text.substr(start));
            break;
        }
        items.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

bool splitTwo(std::string_view text, std::string_view& first, std::string_view& second) {
    const std::size_t bar = text.find('|');
    // With "a|" nothing follows the bar, so the answer is false.
    if (bar == std::string_view::npos || bar + 1 >= text.size()) return false;
    const std::size_t end = text.find('|', bar + 1);
    // A third item is present, so the answer is false. "a|b|c" fails here, while "a|b|" and "a|b"
    // both pass.
    if (end != std::string_view::npos && end + 1 < text.size()) return false;
    first = text.substr(0, bar);
    second = text.substr(bar + 1, end == std::string_view::npos ? std::string_view::npos
                                                                  : end - bar - 1);
    return true;
}

void rewriteItems(std::string& node, std::string_view old1, std::string_view new1,
                  std::string_view old2, std::string_view new2, std::string_view old3,
                  std::string_view new3) {
    const std::string_view text = node;
    // In list form ("" or items each followed by "|", none empty) the items
    // are replaced where they stand, as replaceListItems would; one walk finds
    // both whether the node is in list form and its first item to replace.
    const auto replacement = [&](std::string_view item) -> std::optional<std::string_view> {
        if (!old1.empty() && item == old1) return new1;
        if (!old2.empty() && item == old2) return new2;
        if (!old3.empty() && item == old3) return new3;
        return std::nullopt;
    };
    std::size_t first = text.size();
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('|', start);
        // An empty item (a leading "|" or "||") or a final item without "|" means the node is not
        // in list form. In that case the general replaceListItems handles it.
        if (end == start || end == std::string_view::npos) {
            node = replaceListItems(node, old1, new1, old2, new2, old3, new3);
            return;
        }
        if (first == text.size() && replacement(text.substr(start, end - start))) first = start;
        start = end + 1;
    }
    // This covers an empty node and a node with no matching item; both stay untouched.
    if (first >= text.size()) return;
    std::string result(text.substr(0, first));
    for (std::size_t start = first; start < text.size();) {
        const std::size_t end = text.find('|', start);
        // In list form every item ends with "|", so end is never npos here.
        const std::string_view item = text.substr(start, end - start);
        const std::string_view kept = replacement(item).value_or(item);
        // A replacement that is empty drops the item. For "A∧|B∨|" with old1 "A∧" and new1 "", the
        // result is "B∨|".
        if (!kept.empty()) {
            result.append(kept);
            result.push_back('|');
        }
        start = end + 1;
    }
    // node is assigned only after the walk, because text views node's buffer.
    node = std::move(result);
}

float addSizes(double a, double b) { return static_cast<float>(a + b); }

std::string appendComposite(VirtualComponentList& virtualComponents, int& count, int mode,
                            const std::string& description, float width, float height,
                            std::string_view tag) {
    VirtualComponent record;
    // The resistance comes from the list as it was before this record.
    if (mode == kModeSource || mode == kModeOhmmeter) {
        // The resistance is computed before the push, so the description resolves against the
        // records already in the list.
        record.resistance = equivalentResistance(virtualComponents, description);
    }
    // The count is raised before naming: from 0, the first composite is "拟组件1".
    ++count;
    record.name = std::string(kCompositePrefix) + std::to_string(count);
    record.description = description;
    if (mode == kModeLayout) {
        record.width = width;
        record.height = height;
    }
    record.tag = std::string(tag);
    virtualComponents.push_back(record);
    return record.name;
}

void ViewTable::reset(std::size_t entries) {
    std::size_t capacity = 16;
    while (capacity < 2 * entries) capacity *= 2;
    slots_.assign(capacity, Slot{});
    used_ = 0;
}

std::size_t ViewTable::slotOf(std::string_view key) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t s = std::hash<std::string_view>()(key) & mask;
    while (slots_[s].value != kAbsent && slots_[s].key != key) s = (s + 1) & mask;
    return s;
}

std::size_t ViewTable::insert(std::string_view key, std::size_t value, bool& inserted) {
    // Kept at most half full, so that a probe always ends at a free slot.
    if (2 * (used_ + 1) > slots_.size()) {
        std::vector<Slot> old = std::move(slots_);
        // A table that was never reset grows to 16. Only occupied slots are rehashed into the
        // doubled table.
        slots_.assign(std::max<std::size_t>(16, old.size() * 2), Slot{});
        for (const Slot& slot : old) {
            if (slot.value != kAbsent) slots_[slotOf(slot.key)] = slot;
        }
    }
    Slot& slot = slots_[slotOf(key)];
    // A duplicate keeps its first value, which is returned. A value of kAbsent would read as a
    // free slot.
    inserted = slot.value == kAbsent;
    if (inserted) {
        slot = Slot{key, value};
        ++used_;
    }
    return slot.value;
}

std::size_t ViewTable::find(std::string_view key) const {
    if (slots_.empty()) return kAbsent;
    return slots_[slotOf(key)].value;
}

std::size_t itemBound(const NodeList& nodes) {
    std::size_t bound = 0;
    for (const std::string& node : nodes) {
        // "a|b|" counts 3 for 2 items, so this is an upper bound and never an undercount.
        bound += 1 + static_cast<std::size_t>(std::count(node.begin(), node.end(), '|'));
    }
    return bound;
}

bool isPlainNodeList(const NodeList& nodes) {
    // The table is reused per thread to avoid allocating. Its keys view these nodes, so they are
    // valid only during this call.
    thread_local ViewTable seen;
    seen.reset(itemBound(nodes));
    bool inserted = false;
    for (const std::string& node : nodes) {
        if (node.empty()) continue;
        if (node.back() != '|' || node.front() == '|' || node.find("||") != std::string::npos) {
            return false;
        }
        for (std::size_t start = 0; start < node.size();) {
            // Every non-empty node has passed the shape test and ends with "|", so end is found. A
            // token repeated in any two places returns false.
            const std::size_t end = node.find('|', start);
            seen.insert(std::string_view(node).substr(start, end - start), 0, inserted);
            if (!inserted) return false;
            start = end + 1;
        }
    }
    return true;
}

}  // namespace pass_support

bool isAmmeterLike(std::string_view token, int multimeterIsAmmeter) {
    using pass_support::startsWith;
    // These are prefix tests, so any numbered instance matches. The multimeter counts only when
    // the flag is exactly 1.
    return startsWith(token, "理想电流计") || startsWith(token, "理想电流表") ||
           startsWith(token, pass_support::kCompositePrefix) ||
           (multimeterIsAmmeter == 1 && startsWith(token, "多用表"));
}

}  // namespace quendral
