// Steps that the reduction passes share: the exempt element of each mode,
// the three-terminal marks of the diagram, and making a composite record.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "circuit_text/records.h"

namespace quendral::pass_support {

inline constexpr std::string_view kUp = "∧";
inline constexpr std::string_view kDown = "∨";
inline constexpr std::string_view kCompositePrefix = "拟组件";

bool startsWith(std::string_view text, std::string_view prefix);

// Whether a text holds one of the marks of a three-terminal element ("○", "◎", "●").
bool hasThreeTerminalMark(std::string_view text);

// The element that a mode never merges or prunes: "电源1", "多用表1", "拟电源1",
// or "" when the mode has none.
std::string_view exemptName(int mode);

// A sum of two layout sizes, formed in double precision and stored as a float.
float addSizes(double a, double b);

// The owner of a terminal token, as terminalOwner gives it, as a view into the token.
std::string_view ownerOf(std::string_view token);

// Whether ownerOf(token) is `owner`; a token that does not begin with `owner`
// is passed over without walking its characters.
bool isOwnedBy(std::string_view token, std::string_view owner);

// Whether `name` is a component's name followed by `half` ("左" or "右" for
// the halves of a rheostat's coil), compared without building the text.
bool isHalfOf(std::string_view name, std::string_view component, std::string_view half);

// The other end of a token, as oppositeTerminal gives it, written into `out`.
void oppositeInto(std::string_view token, std::string& out);

// Whether every node is "" or items each followed by "|", none empty, and no
// token stands twice in the list: the shape for which token indexes are safe.
bool isPlainNodeList(const NodeList& nodes);

// The items of a node, as splitItems gives them, as views into the text.
void splitViews(std::string_view text, std::vector<std::string_view>& items);
// The same items, appended to `items`; with another separator, the pieces
// that splitItems(text, separator) gives.
void appendViews(std::string_view text, std::vector<std::string_view>& items,
                 char separator = '|');

// Whether splitViews would give exactly two items; they are then `first` and
// `second`. Reads no further than the third item's start.
bool splitTwo(std::string_view text, std::string_view& first, std::string_view& second);

// node = replaceListItems(node, ...), skipped when it would give the node back
// unchanged: a node in list form ("" or items each followed by "|", none
// empty) that holds none of the non-empty old items.
void rewriteItems(std::string& node, std::string_view old1 = {}, std::string_view new1 = {},
                  std::string_view old2 = {}, std::string_view new2 = {},
                  std::string_view old3 = {}, std::string_view new3 = {});

// A table from texts to numbers by open addressing, for the few dozen to few
// hundred tokens of a node list: no allocation per entry, unlike the
// standard hash tables. The texts are views that must outlive their use.
class ViewTable {
public:
    static constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);

    // Empties the table, sized for up to `entries` texts.
    void reset(std::size_t entries);
    // The number of `key`, after entering it with `value` when it was absent;
    // `inserted` tells which.
    std::size_t insert(std::string_view key, std::size_t value, bool& inserted);
    // The number of `key`, or kAbsent.
    std::size_t find(std::string_view key) const;

private:
    struct Slot {
        std::string_view key;
        std::size_t value = kAbsent;
    };
    std::size_t slotOf(std::string_view key) const;
    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

// How many items the texts hold at most: one more than their bars each.
std::size_t itemBound(const NodeList& nodes);

// Makes the next composite: raises `count`, names it "拟组件" + count, gives it
// the resistance of its description in the source and ohmmeter modes, and
// appends it. Returns its name.
std::string appendComposite(VirtualComponentList& virtualComponents, int& count, int mode,
                            const std::string& description, float width, float height,
                            std::string_view tag);

}  // namespace quendral::pass_support
