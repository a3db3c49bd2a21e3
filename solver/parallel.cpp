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
#include <string_view>
#include <unordered_map>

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

// Where each non-empty token stands in the node list: for a token, its places
// (node, item) in list order, chained from `first`.
class TokenPlaces {
public:
    static constexpr int kNone = -1;

    struct Place {
        int node = 0;
        int item = 0;
        int next = kNone;
    };

    explicit TokenPlaces(const std::vector<std::vector<std::string_view>>& items) {
        std::size_t total = 0;
        for (const auto& node : items) total += node.size();
        places_.reserve(total);
        first_.reserve(total);
        // From the back, so that each chain comes out in list order.
        for (std::size_t n = items.size(); n-- > 0;) {
            for (std::size_t k = items[n].size(); k-- > 0;) {
                const std::string_view token = items[n][k];
                if (token.empty()) continue;
                const int index = static_cast<int>(places_.size());
                auto [slot, added] = first_.try_emplace(token, index);
                places_.push_back({static_cast<int>(n), static_cast<int>(k),
                                   added ? kNone : slot->second});
                slot->second = index;
            }
        }
    }

    int first(std::string_view token) const {
        const auto found = first_.find(token);
        return found == first_.end() ? kNone : found->second;
    }
    const Place& at(int index) const { return places_[static_cast<std::size_t>(index)]; }

private:
    std::vector<Place> places_;
    std::unordered_map<std::string_view, int> first_;
};

// An admitted token of the earlier node, with its other end.
struct Candidate {
    std::string_view token;
    std::string opposite;
    int places = TokenPlaces::kNone;  // where the other end stands
};

// The members between node i and node j: every admitted token of node i (in
// its order) with every item of node j (in its order) that is its other end.
std::vector<Member> groupBetween(const std::vector<Candidate>& candidates,
                                 const std::vector<std::string_view>& second, int j,
                                 const TokenPlaces& places) {
    std::vector<Member> members;
    for (const Candidate& candidate : candidates) {
        for (int p = candidate.places; p != TokenPlaces::kNone; p = places.at(p).next) {
            const TokenPlaces::Place& place = places.at(p);
            if (place.node != j) continue;
            const std::string_view a = candidate.token;
            const std::string_view b = second[static_cast<std::size_t>(place.item)];
            // A token that stands twice in a node list (which the node builder never
            // makes) joins one member only, so that every group takes tokens away.
            bool repeated = false;
            for (const Member& earlier : members) {
                repeated = repeated || a == earlier.atFirst || a == earlier.atSecond ||
                           b == earlier.atFirst || b == earlier.atSecond;
            }
            if (!repeated) members.push_back({std::string(a), std::string(b)});
        }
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
            const std::string owner = terminalOwner(member.atFirst);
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
                      VirtualComponentList& virtualComponents, int& count) {
    std::vector<std::vector<std::string_view>> items(nodes.size());
    for (std::size_t n = 0; n < nodes.size(); ++n) pass_support::splitViews(nodes[n], items[n]);
    const TokenPlaces places(items);

    std::vector<Candidate> candidates;
    std::vector<int> partners;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const std::vector<std::string_view>& first = items[i];
        if (first.size() <= 2) continue;
        candidates.clear();
        partners.clear();
        for (std::string_view a : first) {
            if (a.empty() || !admitted(a, mode, multimeterIsAmmeter)) continue;
            Candidate candidate{a, std::string(), TokenPlaces::kNone};
            pass_support::oppositeInto(a, candidate.opposite);
            candidate.places = places.first(candidate.opposite);
            for (int p = candidate.places; p != TokenPlaces::kNone; p = places.at(p).next) {
                const int j = places.at(p).node;
                if (j > static_cast<int>(i) && items[static_cast<std::size_t>(j)].size() > 2) {
                    partners.push_back(j);
                }
            }
            candidates.push_back(std::move(candidate));
        }
        std::sort(partners.begin(), partners.end());
        partners.erase(std::unique(partners.begin(), partners.end()), partners.end());
        for (int j : partners) {
            const std::vector<Member> members =
                groupBetween(candidates, items[static_cast<std::size_t>(j)], j, places);
            if (members.size() < 2) continue;
            reduceGroup(nodes, i, static_cast<std::size_t>(j), members, mode, virtualComponents,
                        count);
            return true;
        }
    }
    return false;
}

}  // namespace

int reduceParallel(NodeList& nodes, int mode, int multimeterIsAmmeter,
                   VirtualComponentList& virtualComponents, int& count) {
    int changed = 0;
    while (reduceFirstGroup(nodes, mode, multimeterIsAmmeter, virtualComponents, count)) {
        changed = 1;
    }
    return changed;
}

}  // namespace quendral
