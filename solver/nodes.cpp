// The node builder: every set of terminals joined by wires, directly or
// through other wires, becomes one node text. The caller's starting groups
// join terminals without a wire (closed switches, ideal current meters ...).
//
// Order matters to the passes that follow: nodes keep the order in which they
// came into being, a merge keeps the earlier node in place with the later
// node's text at its end, and a node's tokens keep their order of arrival.
#include <algorithm>
#include <set>
#include <string_view>

#include "circuit_text/circuit_text.h"
#include "solver/pass_support.h"
#include "solver/passes.h"

namespace quendral {

namespace {

// Position (0-based) of the node holding an item equal to `token`, or -1.
int nodeOf(const NodeList& nodes, const std::string& token) {
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodeHoldsItem(nodes[i], token)) return static_cast<int>(i);
    }
    return -1;
}

// Joins every node holding `token` into the first of them.
void gather(NodeList& nodes, const std::string& token) {
    std::vector<std::size_t> holders;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodeHoldsItem(nodes[i], token)) holders.push_back(i);
    }
    // From the back, so that the positions still to be joined stay valid.
    for (std::size_t m = holders.size(); m-- > 1;) {
        nodes[holders[m - 1]] += nodes[holders[m]];
        nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(holders[m]));
    }
}

// Whether some token stands twice among the groups.
bool groupsRepeatAToken(const NodeList& nodes) {
    std::set<std::string> seen;
    for (const std::string& node : nodes) {
        for (const std::string& item : splitItems(node)) {
            if (item.empty()) continue;
            if (!seen.insert(item).second) return true;
        }
    }
    return false;
}

// Starting groups that repeat a token are brought into node form first: a
// token repeated within a group stands once, and groups sharing a token
// become one node, the earlier keeping its place.
void joinOverlappingGroups(NodeList& nodes) {
    NodeList joined;
    for (const std::string& group : nodes) {
        std::vector<std::string> items;
        for (const std::string& item : splitItems(group)) {
            if (!item.empty() && std::find(items.begin(), items.end(), item) == items.end()) {
                items.push_back(item);
            }
        }
        if (items.empty()) {
            joined.push_back(group);
            continue;
        }
        std::set<std::size_t> holders;
        for (const std::string& item : items) {
            for (std::size_t i = 0; i < joined.size(); ++i) {
                if (nodeHoldsItem(joined[i], item)) holders.insert(i);
            }
        }
        std::size_t target = joined.size();
        if (holders.empty()) {
            joined.emplace_back();
        } else {
            target = *holders.begin();
            for (auto it = std::next(holders.begin()); it != holders.end(); ++it) {
                joined[target] += joined[*it];
            }
            for (auto it = holders.rbegin(); *it != target; ++it) {
                joined.erase(joined.begin() + static_cast<std::ptrdiff_t>(*it));
            }
        }
        std::string& node = joined[target];
        for (const std::string& item : items) {
            if (!nodeHoldsItem(node, item)) node += item + "|";
        }
    }
    nodes = std::move(joined);
}

// Whether the starting groups are plain node texts ("" or items each followed
// by "|", none empty, no token twice) and every wire end is one non-empty
// token. Then every token stands in one node at most, all along the build.
bool plainStart(const NodeList& nodes, const std::vector<WireRecord>& wires) {
    for (const WireRecord& wire : wires) {
        for (const std::string* end : {&wire.endA, &wire.endB}) {
            if (end->empty() || end->find('|') != std::string::npos) return false;
        }
    }
    return pass_support::isPlainNodeList(nodes);
}

// The build for plain starting groups: each token's node is looked up in a
// table instead of searched for. Nodes only ever join an earlier node or come
// at the end, so the order of the nodes is the order in which they came.
void buildPlainNodes(const std::vector<WireRecord>& wires, NodeList& nodes) {
    const NodeList start = std::move(nodes);
    nodes.clear();
    NodeList texts = start;
    std::vector<std::size_t> joinedTo(texts.size());
    for (std::size_t n = 0; n < joinedTo.size(); ++n) joinedTo[n] = n;
    const auto nodeOf = [&joinedTo](std::size_t n) {
        while (joinedTo[n] != n) n = joinedTo[n] = joinedTo[joinedTo[n]];
        return n;
    };
    // Token -> a node it was put in (the node it stands in now is that one's root).
    thread_local pass_support::ViewTable placed;
    placed.reset(pass_support::itemBound(start) + 2 * wires.size());
    bool inserted = false;
    const auto place = [&](std::string_view token, std::size_t n) {
        placed.insert(token, n, inserted);
    };
    for (std::size_t n = 0; n < start.size(); ++n) {
        const std::string_view node = start[n];
        for (std::size_t at = 0; at < node.size();) {
            const std::size_t end = node.find('|', at);
            place(node.substr(at, end - at), n);
            at = end + 1;
        }
    }
    constexpr std::size_t kNowhere = pass_support::ViewTable::kAbsent;
    const auto find = [&](std::string_view token) {
        const std::size_t found = placed.find(token);
        return found == kNowhere ? kNowhere : nodeOf(found);
    };
    for (const WireRecord& wire : wires) {
        const std::string& a = wire.endA;
        const std::string& b = wire.endB;
        const std::size_t posA = find(a);
        const std::size_t posB = find(b);
        if (posA == kNowhere && posB == kNowhere) {
            const std::size_t fresh = texts.size();
            texts.push_back(a == b ? a + "|" : a + "|" + b + "|");
            joinedTo.push_back(fresh);
            place(a, fresh);
            place(b, fresh);
        } else if (posB == kNowhere) {
            texts[posA] += b + "|";
            place(b, posA);
        } else if (posA == kNowhere) {
            texts[posB] += a + "|";
            place(a, posB);
        } else if (posA != posB) {
            const std::size_t kept = std::min(posA, posB);
            const std::size_t gone = std::max(posA, posB);
            texts[kept] += texts[gone];
            texts[gone].clear();
            joinedTo[gone] = kept;
        }
    }
    for (std::size_t n = 0; n < texts.size(); ++n) {
        if (joinedTo[n] == n) nodes.push_back(std::move(texts[n]));
    }
}

}  // namespace

void buildNodes(const std::vector<WireRecord>& wires, NodeList& nodes) {
    if (plainStart(nodes, wires)) {
        buildPlainNodes(wires, nodes);
        return;
    }
    if (groupsRepeatAToken(nodes)) joinOverlappingGroups(nodes);
    const std::size_t wireCount = wires.size();
    for (std::size_t w = 0; w < wireCount; ++w) {
        const std::string& a = wires[w].endA;
        const std::string& b = wires[w].endB;
        const std::string fresh = a == b ? a + "|" : a + "|" + b + "|";
        if (nodes.empty()) {
            nodes.push_back(fresh);
            continue;
        }
        gather(nodes, a);
        gather(nodes, b);
        const int posA = nodeOf(nodes, a);
        const int posB = nodeOf(nodes, b);
        if (posA < 0 && posB < 0) {
            nodes.push_back(fresh);
        } else if (posB < 0) {
            nodes[static_cast<std::size_t>(posA)] += b + "|";
        } else if (posA < 0) {
            nodes[static_cast<std::size_t>(posB)] += a + "|";
        } else if (posA < posB) {
            nodes[static_cast<std::size_t>(posA)] += nodes[static_cast<std::size_t>(posB)];
            nodes.erase(nodes.begin() + posB);
        } else if (posA > posB) {
            nodes[static_cast<std::size_t>(posB)] += nodes[static_cast<std::size_t>(posA)];
            nodes.erase(nodes.begin() + posA);
        }
    }
}

}  // namespace quendral
