// The parallel pass: two or more admitted two-terminal elements between the
// same two nodes become one composite of the parallel kind "|". The earlier
// node becomes the composite's "∧" end, the later its "∨" end; the first
// member's tokens turn into the composite's, the others leave the nodes.
// After every group the scan starts again from the first node.
//
// The scan looks for the first pair of nodes, in list order, between which
// at least two members lie. Rather than trying every later node against each
// node, it indexes where every token stands and only tries the later nodes
// that hold the other end of one of the node's admitted tokens: no other node
// can share a member with it.
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "circuit_text/circuit_text.h"
#include "solver/pass_support.h"
#include "solver/passes.h"

namespace quendral {

namespace {

bool admitted(std::string_view token, int mode, int multimeterIsAmmeter) {
    switch (mode) {
        case kModeSource:
        case kModeOhmmeter:
            return !pass_support::isOwnedBy(token, pass_support::exemptName(mode));
        case kModeAmmeter:
            return isAmmeterLike(token, multimeterIsAmmeter);
        case kModeLayout:
            return !pass_support::isOwnedBy(token, pass_support::exemptName(mode)) &&
                   !pass_support::hasThreeTerminalMark(token);
        default:
            return false;
    }
}

struct Member {
    std::string atFirst;   // its token in the earlier node
    std::string atSecond;  // its token in the later node
};

// The items of every node (as views into the node texts) and, for each
// non-empty token, its places (node, item) in list order. Rebuilt after
// every group; the buffers are kept from one build to the next.
class NodeIndex {
public:
    static constexpr int kNone = -1;

    struct Place {
        int node = 0;
        int item = 0;
        int next = kNone;
    };

    void build(const NodeList& nodes) {
        items_.clear();
        begin_.assign(1, 0);
        for (const std::string& node : nodes) {
            pass_support::appendViews(node, items_);
            begin_.push_back(items_.size());
        }
        std::size_t capacity = 16;
        while (capacity < 2 * items_.size()) capacity *= 2;
        slots_.assign(capacity, kNone);
        paired_ = pairEnds(nodes.size());
        if (paired_) return;
        slots_.assign(capacity, kNone);
        places_.clear();
        // From the back, so that each chain comes out in list order.
        for (std::size_t n = nodes.size(); n-- > 0;) {
            for (std::size_t k = begin_[n + 1]; k-- > begin_[n];) {
                const std::string_view token = items_[k];
                if (token.empty()) continue;
                int& slot = slotOf(token);
                places_.push_back({static_cast<int>(n), static_cast<int>(k - begin_[n]), slot});
                slot = static_cast<int>(places_.size()) - 1;
            }
        }
    }

    std::size_t size(std::size_t node) const { return begin_[node + 1] - begin_[node]; }

    // Whether a node may have a group with a later node: always, unless the
    // ends are paired and no later node of more than two items holds the
    // other ends of two of its items.
    bool mayHaveGroup(std::size_t node, std::vector<int>& scratch) const {
        if (!paired_) return true;
        scratch.clear();
        for (std::size_t f = begin_[node]; f < begin_[node + 1]; ++f) {
            const int other = otherEnd_[f];
            if (other == kNone) continue;
            const int otherNode = nodeOf_[static_cast<std::size_t>(other)];
            if (otherNode > static_cast<int>(node) &&
                size(static_cast<std::size_t>(otherNode)) > 2) {
                scratch.push_back(otherNode);
            }
        }
        if (scratch.size() < 2) return false;
        std::sort(scratch.begin(), scratch.end());
        return std::adjacent_find(scratch.begin(), scratch.end()) != scratch.end();
    }
    std::string_view item(std::size_t node, std::size_t k) const {
        return items_[begin_[node] + k];
    }

    // Calls visit(node, item) for every place of the other end of a node's
    // item k, in list order.
    template <typename Visit>
    void forEachOtherEnd(std::size_t node, std::size_t k, std::string& scratch,
                         Visit&& visit) const {
        if (paired_) {
            const int other = otherEnd_[begin_[node] + k];
            if (other == kNone) return;
            const int otherNode = nodeOf_[static_cast<std::size_t>(other)];
            visit(otherNode,
                  other - static_cast<int>(begin_[static_cast<std::size_t>(otherNode)]));
            return;
        }
        pass_support::oppositeInto(item(node, k), scratch);
        for (int p = first(scratch); p != kNone; p = at(p).next) visit(at(p).node, at(p).item);
    }

    // Whether every item ends in a mark and stands once (see pairEnds).
    bool paired() const { return paired_; }

    // Whether, with paired ends, some item is `stem` followed by a mark.
    bool holdsStem(std::string_view stem) const {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t s = std::hash<std::string_view>()(stem) & mask;; s = (s + 1) & mask) {
            if (slots_[s] == kNone) return false;
            if (stems_[static_cast<std::size_t>(slots_[s])] == stem) return true;
        }
    }

    // The first place of a token, or kNone.
    int first(std::string_view token) const {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t s = std::hash<std::string_view>()(token) & mask;; s = (s + 1) & mask) {
            const int head = slots_[s];
            if (head == kNone || tokenAt(head) == token) return head;
        }
    }
    const Place& at(int index) const { return places_[static_cast<std::size_t>(index)]; }

private:
    // When every item ends in "∧" or "∨" and no token stands twice (as in the
    // lists the node builder makes), pairs each item with the other end of its
    // part through the text before the mark, and returns true; the places of
    // the other end are then that one item, found without its text.
    bool pairEnds(std::size_t nodeCount) {
        constexpr std::size_t kMark = pass_support::kUp.size();
        static_assert(pass_support::kDown.size() == kMark);
        nodeOf_.resize(items_.size());
        for (std::size_t n = 0; n < nodeCount; ++n) {
            for (std::size_t f = begin_[n]; f < begin_[n + 1]; ++f) nodeOf_[f] = static_cast<int>(n);
        }
        stems_.clear();
        ends_.clear();
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t f = 0; f < items_.size(); ++f) {
            const std::string_view token = items_[f];
            if (token.size() < kMark) return false;
            const std::string_view mark = token.substr(token.size() - kMark);
            const int end = mark == pass_support::kUp ? 0 : mark == pass_support::kDown ? 1 : -1;
            if (end < 0) return false;
            const std::string_view stem = token.substr(0, token.size() - kMark);
            std::size_t s = std::hash<std::string_view>()(stem) & mask;
            while (slots_[s] != kNone && stems_[static_cast<std::size_t>(slots_[s])] != stem) {
                s = (s + 1) & mask;
            }
            if (slots_[s] == kNone) {
                slots_[s] = static_cast<int>(stems_.size());
                stems_.push_back(stem);
                ends_.push_back({kNone, kNone});
            }
            int& place = ends_[static_cast<std::size_t>(slots_[s])][static_cast<std::size_t>(end)];
            if (place != kNone) return false;
            place = static_cast<int>(f);
        }
        otherEnd_.assign(items_.size(), kNone);
        for (const std::array<int, 2>& pair : ends_) {
            if (pair[0] == kNone || pair[1] == kNone) continue;
            otherEnd_[static_cast<std::size_t>(pair[0])] = pair[1];
            otherEnd_[static_cast<std::size_t>(pair[1])] = pair[0];
        }
        return true;
    }

    std::string_view tokenAt(int place) const {
        const Place& p = at(place);
        return item(static_cast<std::size_t>(p.node), static_cast<std::size_t>(p.item));
    }

    // The slot that holds the token's chain, or the empty slot where it goes.
    int& slotOf(std::string_view token) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t s = std::hash<std::string_view>()(token) & mask;; s = (s + 1) & mask) {
            int& head = slots_[s];
            if (head == kNone || tokenAt(head) == token) return head;
        }
    }

    std::vector<std::string_view> items_;
    std::vector<std::size_t> begin_;
    std::vector<int> slots_;
    std::vector<Place> places_;
    bool paired_ = false;
    std::vector<int> nodeOf_;
    std::vector<std::string_view> stems_;
    std::vector<std::array<int, 2>> ends_;
    std::vector<int> otherEnd_;
};

// A place of the other end of one of the earlier node's admitted tokens, in
// a later node: the token's position among the candidates and the place.
struct PartnerPlace {
    int node = 0;
    int candidate = 0;
    int item = 0;
};

// The members between node i and one later node, from that node's partner
// places in candidate order (and, for each candidate, in list order).
std::vector<Member> groupBetween(const std::vector<std::string_view>& candidates,
                                 const PartnerPlace* first, const PartnerPlace* last,
                                 const NodeIndex& index) {
    std::vector<Member> members;
    for (const PartnerPlace* place = first; place != last; ++place) {
        const std::string_view a = candidates[static_cast<std::size_t>(place->candidate)];
        const std::string_view b = index.item(static_cast<std::size_t>(place->node),
                                              static_cast<std::size_t>(place->item));
        // A token that stands twice in a node list (which the node builder never
        // makes) joins one member only, so that every group takes tokens away.
        bool repeated = false;
        for (const Member& earlier : members) {
            repeated = repeated || a == earlier.atFirst || a == earlier.atSecond ||
                       b == earlier.atFirst || b == earlier.atSecond;
        }
        if (!repeated) members.push_back({std::string(a), std::string(b)});
    }
    return members;
}

void reduceGroup(NodeList& nodes, std::size_t i, std::size_t j, const std::vector<Member>& members,
                 int mode, VirtualComponentList& virtualComponents, int& count) {
    const std::string name = "拟组件" + std::to_string(count + 1);
    // The description lists the members last first, each followed by "|".
    std::string description;
    for (std::size_t k = members.size(); k-- > 0;) {
        description += members[k].atFirst;
        description += '|';
    }
    float width = 0.0f;
    float height = 0.0f;
    for (std::size_t k = 0; k < members.size(); ++k) {
        const Member& member = members[k];
        if (mode == kModeLayout) {
            const std::string_view owner = pass_support::ownerOf(member.atFirst);
            width = pass_support::addSizes(maxFloat(blockWidth(owner, virtualComponents), width),
                                           0.5);
            height = pass_support::addSizes(height, blockHeight(owner, virtualComponents));
        }
        const std::string up = k == 0 ? name + "∧" : std::string();
        const std::string down = k == 0 ? name + "∨" : std::string();
        pass_support::rewriteItems(nodes[i], member.atFirst, up, member.atSecond, down);
        pass_support::rewriteItems(nodes[j], member.atFirst, up, member.atSecond, down);
    }
    pass_support::appendComposite(virtualComponents, count, mode, description, width, height, "|");
}

struct Group {
    std::size_t first = 0;
    std::size_t second = 0;
    std::vector<Member> members;
};

// Calls onGroup(group) for every pair of nodes with a group between them, in
// the order of the scan (earlier node first, then the later node), until it
// returns false.
template <typename OnGroup>
void scanGroups(std::size_t nodeCount, int mode, int multimeterIsAmmeter, const NodeIndex& index,
                OnGroup&& onGroup) {
    std::vector<std::string_view> candidates;
    std::vector<PartnerPlace> partners;
    std::string opposite;
    std::vector<int> laterNodes;
    for (std::size_t i = 0; i < nodeCount; ++i) {
        const std::size_t size = index.size(i);
        if (size <= 2 || !index.mayHaveGroup(i, laterNodes)) continue;
        candidates.clear();
        partners.clear();
        for (std::size_t k = 0; k < size; ++k) {
            const std::string_view a = index.item(i, k);
            if (a.empty() || !admitted(a, mode, multimeterIsAmmeter)) continue;
            const int candidate = static_cast<int>(candidates.size());
            index.forEachOtherEnd(i, k, opposite, [&](int node, int item) {
                if (node > static_cast<int>(i) && index.size(static_cast<std::size_t>(node)) > 2) {
                    partners.push_back({node, candidate, item});
                }
            });
            candidates.push_back(a);
        }
        std::stable_sort(partners.begin(), partners.end(),
                         [](const PartnerPlace& x, const PartnerPlace& y) { return x.node < y.node; });
        for (std::size_t from = 0; from < partners.size();) {
            std::size_t to = from + 1;
            while (to < partners.size() && partners[to].node == partners[from].node) ++to;
            if (to - from < 2) {  // one place gives one member at most
                from = to;
                continue;
            }
            Group group{i, static_cast<std::size_t>(partners[from].node),
                        groupBetween(candidates, partners.data() + from, partners.data() + to,
                                     index)};
            if (group.members.size() >= 2 && !onGroup(std::move(group))) return;
            from = to;
        }
    }
}

enum class GroupOutcome { kNone, kReduced, kReducedLast };

// Finds the first pair of nodes with a group between them and reduces it.
//
// When the ends are paired, a reduction makes no new group: its members leave
// both nodes, except the first, whose ends become the composite's, alone
// between the two; and every node loses items only. Provided that no item
// bears the composite's name yet, the groups after the reduction are thus
// among those that the scan saw beyond the first; when there were none, the
// reduction was the last and the pass needs no new scan.
GroupOutcome reduceFirstGroup(NodeList& nodes, int mode, int multimeterIsAmmeter,
                              VirtualComponentList& virtualComponents, int& count,
                              NodeIndex& index) {
    index.build(nodes);
    std::optional<Group> first;
    bool more = false;
    scanGroups(nodes.size(), mode, multimeterIsAmmeter, index, [&](Group&& group) {
        if (first) {
            more = true;
            return false;
        }
        first = std::move(group);
        return index.paired();
    });
    if (!first) return GroupOutcome::kNone;
    const bool last = index.paired() && !more &&
                      !index.holdsStem(std::string(pass_support::kCompositePrefix) +
                                       std::to_string(count + 1));
    reduceGroup(nodes, first->first, first->second, first->members, mode, virtualComponents,
                count);
    return last ? GroupOutcome::kReducedLast : GroupOutcome::kReduced;
}

}  // namespace

int reduceParallel(NodeList& nodes, int mode, int multimeterIsAmmeter,
                   VirtualComponentList& virtualComponents, int& count) {
    int changed = 0;
    thread_local NodeIndex index;  // its buffers are kept from call to call
    for (;;) {
        const GroupOutcome outcome =
            reduceFirstGroup(nodes, mode, multimeterIsAmmeter, virtualComponents, count, index);
        if (outcome == GroupOutcome::kNone) return changed;
        changed = 1;
        if (outcome == GroupOutcome::kReducedLast) return changed;
    }
}

}  // namespace quendral
