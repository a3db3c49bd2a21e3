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

// Whether a large node surely holds no part twice: every token ends in "∧" or
// "∨" (so that the other end of a token is the text before the mark with the
// other mark) and no two tokens' texts before the mark hash alike. Such a
// node has no short to look for.
bool surelyNoShort(const std::vector<std::string_view>& tokens, std::vector<std::size_t>& hashes) {
    constexpr std::size_t kMark = pass_support::kUp.size();
    static_assert(pass_support::kDown.size() == kMark);
    hashes.clear();
    for (std::string_view token : tokens) {
        if (token.size() < kMark) return false;
        const std::string_view mark = token.substr(token.size() - kMark);
        if (mark != pass_support::kUp && mark != pass_support::kDown) return false;
        hashes.push_back(std::hash<std::string_view>()(token.substr(0, token.size() - kMark)));
    }
    std::sort(hashes.begin(), hashes.end());
    return std::adjacent_find(hashes.begin(), hashes.end()) == hashes.end();
}

}  // namespace

int findShortedParts(NodeList& nodes, int mode, int multimeterIsAmmeter, int& changed) {
    std::vector<std::string_view> tokens;
    std::vector<std::pair<std::string_view, std::size_t>> sorted;
    std::vector<std::size_t> partners;
    std::vector<std::size_t> hashes;
    std::string opposite;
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
            pass_support::oppositeInto(first, opposite);
            // The later tokens equal to the other end, in node order.
            partners.clear();
            if (pairwise) {
                for (std::size_t b = a + 1; b < tokens.size(); ++b) {
                    if (tokens[b] == opposite) partners.push_back(b);
                }
            } else {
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
