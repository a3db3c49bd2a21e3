/*
 * Provides UTF-8 string helpers that measure and cut text by a counted length, where a one-byte
 * UTF-8 character counts 1 and any longer character counts 2. characterStarts splits the text into
 * whole characters for the length and cut functions, so no result ever ends inside a character. It
 * also has helpers for '|'-separated node lists of terminal tokens ending in ∧ or ∨, and for
 * splitting text at dashes. blockSize looks up the width or height of a virtual component from its
 * name. formatNumber writes a double as short text.
 */
#include "circuit_text/circuit_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace quendral {

namespace {

// Byte length of the UTF-8 character that starts with `lead`.
std::size_t utf8Width(unsigned char lead) {
    // The lead byte's high bits give the UTF-8 length: 110xxxxx is 2 bytes, 1110xxxx is 3 (so "∧",
    // lead 0xE2, is 3) and 11110xxx is 4.
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray byte counts as one character
}

// Start offsets of the characters of a text.
std::vector<std::size_t> characterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size();) {
        starts.push_back(i);
        // A stray or truncated byte advances by one, so the loop always moves forward. A character
        // cut at the text's end still gets a start.
        i += utf8Width(static_cast<unsigned char>(text[i]));
    }
    return starts;
}

std::size_t codePageBytes(std::string_view text, std::size_t start) {
    // For example, "电源1" counts 2+2+1 = 5.
    return static_cast<unsigned char>(text[start]) < 0x80 ? 1 : 2;
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The digits after either prefix are a 1-based index into list, so "拟组件3" reads list[2]. The slice
// uses kComposite's length for both prefixes, which works because both prefixes are three
// characters of three bytes each.
float blockSize(std::string_view name, const VirtualComponentList& list, bool width) {
    static constexpr std::string_view kComposite = "拟组件";
    static constexpr std::string_view kSource = "拟电源";
    if (!startsWith(name, kComposite) && !startsWith(name, kSource)) return 1.0f;
    // Read the rest as a decimal number and truncate it, as the names were made.
    std::string rest(name.substr(kComposite.size()));
    const double number = std::strtod(rest.c_str(), nullptr);
    // The negated test also rejects NaN. It rejects a name with no digits as well, since strtod
    // returns 0 for it. An index of 0 or past the list's end gives the default size 1.
    if (!(number >= 1.0) || number > static_cast<double>(list.size())) return 1.0f;
    const auto& record = list[static_cast<std::size_t>(number) - 1];
    return width ? record.width : record.height;
}

}  // namespace

std::size_t gbkLength(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t start : characterStarts(text)) length += codePageBytes(text, start);
    return length;
}

// Takes whole characters from the left while they fit in `bytes`, stopping at the first one that
// does not. For "电源1" with 3 bytes, "电" counts 2 and "源" would bring it to 4, so the result is
// "电".
std::string gbkLeft(std::string_view text, std::size_t bytes) {
    std::size_t taken = 0;
    std::size_t end = 0;
    for (std::size_t start : characterStarts(text)) {
        const std::size_t width = codePageBytes(text, start);
        if (taken + width > bytes) break;
        taken += width;
        end = start + utf8Width(static_cast<unsigned char>(text[start]));
    }
    return std::string(text.substr(0, end));
}

// Drops whole characters from the right until at least `bytes` have been counted, so it can drop
// one more than asked. Dropping 1 from "电源" removes "源", which counts 2. With 0 bytes the text
// comes back whole.
std::string gbkDropRight(std::string_view text, std::size_t bytes) {
    const auto starts = characterStarts(text);
    std::size_t dropped = 0;
    std::size_t end = text.size();
    for (auto it = starts.rbegin(); it != starts.rend() && dropped < bytes; ++it) {
        dropped += codePageBytes(text, *it);
        end = *it;
    }
    return std::string(text.substr(0, end));
}

std::string lastCharacter(std::string_view text) {
    if (text.empty()) return {};
    const auto starts = characterStarts(text);
    return std::string(text.substr(starts.back()));
}

// The trailing ∧ or ∨ mark counts 2, so it is the only character removed: "电源1∧" gives "电源1".
std::string terminalOwner(std::string_view token) { return gbkDropRight(token, 2); }

std::string oppositeTerminal(std::string_view token) {
    static constexpr std::string_view kUp = "∧";
    static constexpr std::string_view kDown = "∨";
    if (endsWith(token, kUp)) {
        return std::string(token.substr(0, token.size() - kUp.size())) + std::string(kDown);
    }
    if (endsWith(token, kDown)) {
        return std::string(token.substr(0, token.size() - kDown.size())) + std::string(kUp);
    }
    // A token with neither mark gives kNoToken.
    return std::string(kNoToken);
}

// The first matching old value wins, and an empty old value never matches. A match replaced by an
// empty new value is dropped. Every item that stays is followed by '|', so a non-empty result ends
// with '|'.
std::string replaceListItems(std::string_view list, std::string_view old1, std::string_view new1,
                             std::string_view old2, std::string_view new2, std::string_view old3,
                             std::string_view new3) {
    std::string result;
    for (const std::string& item : splitItems(list)) {
        std::string_view kept = item;
        if (!old1.empty() && item == old1) {
            kept = new1;
        } else if (!old2.empty() && item == old2) {
            kept = new2;
        } else if (!old3.empty() && item == old3) {
            kept = new3;
        }
        if (kept.empty()) continue;
        result.append(kept);
        result.push_back('|');
    }
    return result;
}

std::string textBeforeDash(std::string_view text) {
    const auto dash = text.find('-');
    return std::string(dash == std::string_view::npos ? text : text.substr(0, dash));
}

std::string textAfterLastDash(std::string_view text) {
    const auto dash = text.rfind('-');
    return std::string(dash == std::string_view::npos ? text : text.substr(dash + 1));
}

// A trailing separator adds no empty last item, so "a|b|" gives two items. A leading or doubled
// separator does give an empty item.
std::vector<std::string> splitItems(std::string_view text, std::string_view separator) {
    std::vector<std::string> items;
    if (separator.empty()) {
        if (!text.empty()) items.emplace_back(text);
        return items;
    }
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find(separator, start);
        if (end == std::string_view::npos) {
            items.emplace_back(text.substr(start));
            break;
        }
        items.emplace_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    return items;
}

bool holds(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool nodeHoldsItem(std::string_view node, std::string_view token) {
    return itemPosition(node, token) != 0;
}

// Returns the 1-based position of the item equal to token, or 0 if there is none. In "a|b|", "b"
// is at 2.
int itemPosition(std::string_view node, std::string_view token) {
    int position = 0;
    std::size_t start = 0;
    while (start < node.size()) {
        ++position;
        auto end = node.find('|', start);
        if (end == std::string_view::npos) end = node.size();
        if (node.substr(start, end - start) == token) return position;
        start = end + 1;
    }
    return 0;
}

bool nodeHoldsToken(std::string_view node, std::string_view token) {
    // Unlike nodeHoldsItem, an empty token counts as held, so an empty a or b in someNodeHoldsBoth
    // matches any node.
    return token.empty() || itemPosition(node, token) != 0;
}

bool someNodeHoldsBoth(const NodeList& nodes, std::string_view a, std::string_view b) {
    for (const std::string& node : nodes) {
        if (nodeHoldsToken(node, a) && nodeHoldsToken(node, b)) return true;
    }
    return false;
}

float blockWidth(std::string_view name, const VirtualComponentList& virtualComponents) {
    return blockSize(name, virtualComponents, true);
}

float blockHeight(std::string_view name, const VirtualComponentList& virtualComponents) {
    return blockSize(name, virtualComponents, false);
}

float maxFloat(float a, float b) { return a >= b ? a : b; }

std::string formatNumber(double value) {
    if (std::isnan(value)) return "NaN";
    // This also catches -0.0, which compares equal to 0.0, so it prints as "0".
    if (value == 0.0) return "0";
    char buffer[64];
    // Gives 13 significant digits with an upper-case exponent: 1.0/3 becomes "0.3333333333333".
    std::snprintf(buffer, sizeof buffer, "%.13G", value);
    std::string text(buffer);
    // Drop trailing zeros of a fraction, keeping an exponent where there is one.
    const auto exponent = text.find('E');
    std::string mantissa = text.substr(0, exponent);
    const std::string tail = exponent == std::string::npos ? "" : text.substr(exponent);
    if (mantissa.find('.') != std::string::npos) {
        while (!mantissa.empty() && mantissa.back() == '0') mantissa.pop_back();
        if (!mantissa.empty() && mantissa.back() == '.') mantissa.pop_back();
    }
    return mantissa + tail;
}

}  // namespace quendral
