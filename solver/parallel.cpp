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
#include <functional>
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
            return pass_support::ownerOf(token) != pass_support::exemptName(mode);
        case kModeAmmeter:
            return isAmmeterLike(token, multimeterIsAmmeter);
        case kModeLayout:
            return pass_support::ownerOf(token) != pass_support::exemptName(mode) &&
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
            pass_support::splitViews(node, scratch_);
            items_.insert(items_.end(), scratch_.begin(), scratch_.end());
            begin_.push_back(items_.size());
        }
        std::size_t capacity = 16;
        while (capacity < 2 * items_.size()) capacity *= 2;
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
    std::string_view item(std::size_t node, std::size_t k) const {
        return items_[begin_[node] + k];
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
    std::vector<std::string_view> scratch_;
    std::vector<int> slots_;
    std::vector<Place> places_;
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

// Finds the first pair of nodes with a group between them and reduces it.
bool reduceFirstGroup(NodeList& nodes, int mode, int multimeterIsAmmeter,
                      VirtualComponentList& virtualComponents, int& count, NodeIndex& index) {
    index.build(nodes);
    std::vector<std::string_view> candidates;
    std::vector<PartnerPlace> partners;
    std::string opposite;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const std::size_t size = index.size(i);
        if (size <= 2) continue;
        candidates.clear();
        partners.clear();
        for (std::size_t k = 0; k < size; ++k) {
            const std::string_view a = index.item(i, k);
            if (a.empty() || !admitted(a, mode, multimeterIsAmmeter)) continue;
            pass_support::oppositeInto(a, opposite);
            const int candidate = static_cast<int>(candidates.size());
            for (int p = index.first(opposite); p != NodeIndex::kNone; p = index.at(p).next) {
                const NodeIndex::Place& place = index.at(p);
                if (place.node > static_cast<int>(i) &&
                    index.size(static_cast<std::size_t>(place.node)) > 2) {
                    partners.push_back({place.node, candidate, place.item});
                }
            }
            candidates.push_back(a);
        }
        std::stable_sort(partners.begin(), partners.end(),
                         [](const PartnerPlace& x, const PartnerPlace& y) { return x.node < y.node; });
        for (std::size_t from = 0; from < partners.size();) {
            std::size_t to = from + 1;
            while (to < partners.size() && partners[to].node == partners[from].node) ++to;
            const std::vector<Member> members =
                groupBetween(candidates, partners.data() + from, partners.data() + to, index);
            if (members.size() >= 2) {
                reduceGroup(nodes, i, static_cast<std::size_t>(partners[from].node), members,
                            mode, virtualComponents, count);
                return true;
            }
            from = to;
        }
    }
    return false;
}

}  // namespace

int reduceParallel(NodeList& nodes, int mode, int multimeterIsAmmeter,
                   VirtualComponentList& virtualComponents, int& count) {
    int changed = 0;
    NodeIndex index;
    while (reduceFirstGroup(nodes, mode, multimeterIsAmmeter, virtualComponents, count, index)) {
        changed = 1;
    }
    return changed;
}

}  // namespace quendral
