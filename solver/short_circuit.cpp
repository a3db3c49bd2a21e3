// The short-circuit pass: a two-terminal part whose two terminals lie in one
// node carries nothing and leaves the node. A short across the part that
// feeds the analysis (the source, or the probes in the ohmmeter analysis) is
// reported instead, and the caller ends its analysis.
#include <algorithm>
#include <functional>
#include <utility>

#include "circuit_text/circuit_text.h"
#include "solver/pass_support.h"
#include "solver/passes.h"

namespace quendral {

namespace {

// Nodes up to this many tokens are searched pair by pair; larger ones through
// their tokens sorted by text.
constexpr std::size_t kPairwiseLimit = 16;

// Whether a token ends in "∧" or "∨": its other end is then the text before
// the mark with the other mark, of the token's own length.
bool isMarked(std::string_view token) {
    constexpr std::size_t kMark = pass_support::kUp.size();
    static_assert(pass_support::kDown.size() == kMark);
    if (token.size() < kMark) return false;
    const std::string_view mark = token.substr(token.size() - kMark);
    return mark == pass_support::kUp || mark == pass_support::kDown;
}

// Whether a large node surely holds no part twice: every token is marked and
// no two tokens' texts before the mark hash alike. Such a node has no short
// to look for. `slots` is a table of the hashes seen (0 for a free slot; a
// hash of 0 is taken as 1, which can only make the answer more cautious).
bool surelyNoShort(const std::vector<std::string_view>& tokens, std::vector<std::size_t>& slots) {
    constexpr std::size_t kMark = pass_support::kUp.size();
    std::size_t capacity = 16;
    while (capacity < 2 * tokens.size()) capacity *= 2;
    slots.assign(capacity, 0);
    const std::size_t mask = capacity - 1;
    for (std::string_view token : tokens) {
        if (!isMarked(token)) return false;
        std::size_t hash = std::hash<std::string_view>()(token.substr(0, token.size() - kMark));
        if (hash == 0) hash = 1;
        for (std::size_t s = hash & mask;; s = (s + 1) & mask) {
            if (slots[s] == hash) return false;
            if (slots[s] == 0) {
                slots[s] = hash;
                break;
            }
        }
    }
    return true;
}

}  // namespace

int findShortedParts(NodeList& nodes, int mode, int multimeterIsAmmeter, int& changed) {
    // Buffers kept from call to call.
    thread_local std::vector<std::string_view> tokens;
    thread_local std::vector<std::pair<std::string_view, std::size_t>> sorted;
    thread_local std::vector<std::size_t> partners;
    thread_local std::vector<std::size_t> hashes;
    thread_local std::string opposite;
    for (std::string& node : nodes) {
        // The tokens are taken once, from the node as it comes; later pairs are
        // removed from the rewritten text, which is kept apart until the node is done.
        pass_support::splitViews(node, tokens);
        if (tokens.size() < 2) continue;
        const bool pairwise = tokens.size() <= kPairwiseLimit;
        if (!pairwise && surelyNoShort(tokens, hashes)) continue;
        if (!pairwise) {
            sorted.clear();
            for (std::size_t k = 0; k < tokens.size(); ++k) {
                if (!tokens[k].empty()) sorted.emplace_back(tokens[k], k);
            }
            std::sort(sorted.begin(), sorted.end());
        }
        std::string rewritten;
        bool isRewritten = false;
        const auto finishNode = [&] {
            if (isRewritten) node = std::move(rewritten);
        };
        for (std::size_t a = 0; a < tokens.size(); ++a) {
            const std::string_view first = tokens[a];
            if (first.empty()) continue;
            // The later tokens equal to the other end, in node order.
            partners.clear();
            if (pairwise) {
                // The other end of a marked token has its length, the text
                // before its mark and the other mark; that of any other token
                // is what oppositeInto makes of it.
                const bool marked = isMarked(first);
                if (!marked) pass_support::oppositeInto(first, opposite);
                const std::size_t stem = first.size() - pass_support::kUp.size();
                for (std::size_t b = a + 1; b < tokens.size(); ++b) {
                    const std::string_view second = tokens[b];
                    const bool isOpposite =
                        marked ? second.size() == first.size() && isMarked(second) &&
                                     second.back() != first.back() &&
                                     second.substr(0, stem) == first.substr(0, stem)
                               : second == opposite;
                    if (isOpposite) partners.push_back(b);
                }
            } else {
                pass_support::oppositeInto(first, opposite);
                const std::string_view key = opposite;
                auto at = std::lower_bound(sorted.begin(), sorted.end(),
                                           std::pair<std::string_view, std::size_t>(key, a + 1));
                for (; at != sorted.end() && at->first == key; ++at) partners.push_back(at->second);
            }
            for (std::size_t b : partners) {
                const std::string_view second = tokens[b];
                bool remove = false;
                switch (mode) {
                    case kModeSource:
                        if (first == "电源1∧" || first == "电源1∨") {
                            finishNode();
                            return 1;
                        }
                        remove = true;
                        break;
                    case kModeOhmmeter:
                        if (first == "多用表1∧" || first == "多用表1∨") {
                            finishNode();
                            return 1;
                        }
                        remove = true;
                        break;
                    case kModeAmmeter:
                        remove = isAmmeterLike(first, multimeterIsAmmeter);
                        break;
                    default:
                        break;
                }
                if (remove) {
                    rewritten = replaceListItems(isRewritten ? std::string_view(rewritten)
                                                             : std::string_view(node),
                                                 first, "", second, "");
                    isRewritten = true;
                    changed = 1;
                }
            }
        }
        finishNode();
    }
    return 0;
}

}  // namespace quendral
