// Helpers for the circuit as text: terminal tokens, node lists and the
// layout sizes of composite elements.
//
// Texts are UTF-8. Where the circuit's own rules count bytes of the old
// double-byte code page, the gbk* helpers count a non-ASCII character as two
// and an ASCII character as one, and never split a character.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "circuit_text/records.h"

namespace quendral {

// The text that no node holds: the opposite of a token without a two-terminal mark.
inline constexpr std::string_view kNoToken = "※§※";

// Length in double-byte code-page bytes.
std::size_t gbkLength(std::string_view text);
// The first `bytes` code-page bytes (a character that would be split is left out).
std::string gbkLeft(std::string_view text, std::size_t bytes);
// The text without its last `bytes` code-page bytes (a split character goes too).
std::string gbkDropRight(std::string_view text, std::size_t bytes);
// The last character of a text, "" for "".
std::string lastCharacter(std::string_view text);

// The owner of a terminal token: the token without its mark (its last two bytes).
std::string terminalOwner(std::string_view token);
// The other end of a two-terminal token; kNoToken for any other text.
std::string oppositeTerminal(std::string_view token);

// Replaces items of a "|" list: an item equal to a non-empty old1 becomes new1,
// otherwise one equal to old2 becomes new2, otherwise one equal to old3 becomes
// new3 (each item at most once). Empty items are dropped; every remaining item
// is followed by "|", and the result is "" when none remains.
std::string replaceListItems(std::string_view list, std::string_view old1 = {},
                             std::string_view new1 = {}, std::string_view old2 = {},
                             std::string_view new2 = {}, std::string_view old3 = {},
                             std::string_view new3 = {});

// The part before the first "-" (the whole text when it has none).
std::string textBeforeDash(std::string_view text);
// The part after the last "-" (the whole text when it has none).
std::string textAfterLastDash(std::string_view text);

// Splits a node or description at a separator. A final separator gives no
// empty last item; an empty item between two separators stays.
std::vector<std::string> splitItems(std::string_view text, std::string_view separator = "|");

// Whether `text` contains `part` (the circuit's plain "holds" search).
bool holds(std::string_view text, std::string_view part);
// Whether one of the "|" items of a node equals `token` exactly.
bool nodeHoldsItem(std::string_view node, std::string_view token);
// 1-based position of the item equal to `token` among the node's items, 0 when none.
int itemPosition(std::string_view node, std::string_view token);

// Whether a node holds a terminal token as one of its whole items, never as
// a piece of a longer token ("电流表1∨" is not held by "理想电流表1∨|"). The
// empty token is held by every node, as a search for nothing always succeeds.
bool nodeHoldsToken(std::string_view node, std::string_view token);
// Whether one node of the list holds both tokens (by nodeHoldsToken).
bool someNodeHoldsBoth(const NodeList& nodes, std::string_view a, std::string_view b);

// Layout size of an element: a composite's stored size, 1.0 for a real part
// (and for a composite name whose number has no record).
float blockWidth(std::string_view name, const VirtualComponentList& virtualComponents);
float blockHeight(std::string_view name, const VirtualComponentList& virtualComponents);
// The larger of two sizes, compared exactly.
float maxFloat(float a, float b);

// A number as the program writes it in texts: up to 13 significant digits.
std::string formatNumber(double value);

}  // namespace quendral
