// Ammeter analysis: ideal current meters have no resistance, so the solve
// treats them as plain connections; their readings follow afterwards from the
// currents of the parts around them. Meters wired straight to one another are
// first joined into groups whose current is then divided among the members.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "app/state/bench_state.h"
#include "circuit_text/circuit_text.h"
#include "solver/analyses.h"
#include "solver/name_lookup.h"
#include "solver/pass_support.h"
#include "solver/passes.h"

namespace quendral {

namespace {

// Components picked here lose both terminals before the reduction, so they carry no current: a
// "开关" in state 0, a "电灯" in state 4 while gLampDamageMode is 0, any name beginning "理想电压表", and a
// "多用表" in state 1 or 7 to 16.
bool isOpenForAmmeters(const ComponentRecord& component) {
    if (component.kind == "开关" && component.state == 0) return true;
    if (gLampDamageMode == 0 && component.kind == "电灯" && component.state == 4) return true;
    if (nameBeginsWith(component.name, "理想电压表")) return true;
    return component.kind == "多用表" &&
           (component.state == 1 || (component.state >= 7 && component.state <= 16));
}

// Only the prefix is tested, so a terminal token (a name followed by "∧" or "∨") matches as well;
// a "多用表" counts only when multimeterIsAmmeter is exactly 1.
bool isAmmeterLike(const std::string& token, int multimeterIsAmmeter) {
    return nameBeginsWith(token, "理想电流计") || nameBeginsWith(token, "理想电流表") ||
           nameBeginsWith(token, "拟组件") ||
           (multimeterIsAmmeter == 1 && nameBeginsWith(token, "多用表"));
}

// Unlike isAmmeterLike it leaves out "拟组件" names, so only real meters receive readings when the
// shares are written back.
bool isIdealCurrentMeterName(const std::string& name, bool multimeterOnCurrent) {
    return nameBeginsWith(name, "理想电流计") || nameBeginsWith(name, "理想电流表") ||
           (multimeterOnCurrent && nameBeginsWith(name, "多用表"));
}

// A current within kTolerance of kNoValue or its negation is passed on whole to parallel members
// instead of being divided.
bool isInfinite(double current) {
    return std::fabs(current - kNoValue) <= kTolerance ||
           std::fabs(current + kNoValue) <= kTolerance;
}

// The records whose terminals are a token, in record order, each with -1.0
// for its "∧" terminal and 1.0 for its "∨" terminal.
class TerminalRecords {
public:
    explicit TerminalRecords(const ResultList& results) : results_(results) {
        for (std::size_t r = 0; r < results.size(); ++r) {
            at_[results[r].name + "∧"].push_back({r, -1.0});
            at_[results[r].name + "∨"].push_back({r, 1.0});
        }
    }

    // Kirchhoff's law at the node of one of the meter's terminals: the currents
    // of the parts whose terminals lie there.
    bool sumAtNode(const std::string& node, double sign, double& sum) const {
        // With sign 1.0 a record's current is added when its "∨" terminal is in the node and
        // subtracted for "∧"; sign -1.0 flips both. Example: a node holding R1∨ (current 0.5) and
        // R2∧ (current 0.2) sums to 0.3. Items in no record are skipped; sum is reset to 0 even
        // when nothing is found.
        bool found = false;
        sum = 0.0;
        for (const std::string& item : splitItems(node)) {
            const auto records = at_.find(item);
            if (records == at_.end()) continue;
            for (const auto& [r, direction] : records->second) {
                if (direction < 0.0) {
                    sum -= sign * results_[r].current;
                } else {
                    sum += sign * results_[r].current;
                }
                found = true;
            }
        }
        return found;
    }

private:
    const ResultList& results_;
    std::unordered_map<std::string, std::vector<std::pair<std::size_t, double>>> at_;
};

// The joins and removals for plain nodes: each token's node is looked up in a
// table, and a node is the chain of the original nodes joined into it, so
// that no text is copied until the end.
void shortOthersInPlainNodes(const std::string& candidate, const NodeList& nodes,
                             const std::vector<std::string>& meterNames, NodeList& meterNodes) {
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    const std::size_t count = nodes.size();
    thread_local pass_support::ViewTable nodeOfToken;
    nodeOfToken.reset(pass_support::itemBound(nodes));
    bool inserted = false;
    for (std::size_t k = 0; k < count; ++k) {
        const std::string_view node = nodes[k];
        // The split expects every item, the last included, to end with '|', so that start moves
        // past the node's end after the last one.
        for (std::size_t start = 0; start < node.size();) {
            const std::size_t end = node.find('|', start);
            nodeOfToken.insert(node.substr(start, end - start), k, inserted);
            start = end + 1;
        }
    }
    // joinedTo is a union-find parent array whose root is always the lowest index of a joined set,
    // while next and last chain the original nodes of each set, so texts are concatenated only
    // once at the end.
    std::vector<std::size_t> joinedTo(count);
    std::vector<std::size_t> next(count, kNone);
    std::vector<std::size_t> last(count);
    for (std::size_t k = 0; k < count; ++k) joinedTo[k] = last[k] = k;
    const auto rootOf = [&joinedTo](std::size_t k) {
        while (joinedTo[k] != k) k = joinedTo[k] = joinedTo[joinedTo[k]];
        return k;
    };
    const auto nodeWith = [&](const std::string& token) {
        const std::size_t found = nodeOfToken.find(token);
        return found == pass_support::ViewTable::kAbsent ? kNone : rootOf(found);
    };
    bool anyOther = false;
    // The tokens taken out, held in place (the capacity is never exceeded)
    // for the table of views into them.
    std::vector<std::string> removedTokens;
    removedTokens.reserve(2 * meterNames.size());
    thread_local pass_support::ViewTable removed;
    removed.reset(2 * meterNames.size());
    for (const std::string& other : meterNames) {
        if (other == candidate) continue;
        anyOther = true;
        const std::string& up = removedTokens.emplace_back(other + "∧");
        const std::string& down = removedTokens.emplace_back(other + "∨");
        removed.insert(up, 0, inserted);
        removed.insert(down, 0, inserted);
        const std::size_t a = nodeWith(up);
        const std::size_t b = nodeWith(down);
        // Nothing is joined when a terminal lies in no node or both already lie in the same joined
        // node.
        if (a == kNone || b == kNone || a == b) continue;
        // The later node's text goes to the end of the earlier one.
        const std::size_t low = std::min(a, b);
        const std::size_t high = std::max(a, b);
        // Example: with four nodes, a meter between nodes 3 and 1 links 3 after 1 (chain 1→3, root
        // 1); a later meter between nodes 0 and 3 finds roots 0 and 1 and links that chain after
        // 0, giving 0→1→3.
        next[last[low]] = high;
        last[low] = last[high];
        joinedTo[high] = low;
    }
    NodeList joined;
    // Each joined node is emitted at the place of its lowest original node, keeping the input's
    // order; with no other meter every text is copied unchanged.
    for (std::size_t k = 0; k < count; ++k) {
        if (joinedTo[k] != k) continue;
        std::string text;
        for (std::size_t part = k; part != kNone; part = next[part]) {
            const std::string_view node = nodes[part];
            if (!anyOther) {
                text.append(node);
                continue;
            }
            for (std::size_t start = 0; start < node.size();) {
                const std::size_t end = node.find('|', start);
                const std::string_view item = node.substr(start, end - start);
                // Kept items are written back with their '|' ending; a node whose items were all
                // removed stays in the list as an empty string.
                if (removed.find(item) == pass_support::ViewTable::kAbsent) {
                    text.append(item);
                    text += '|';
                }
                start = end + 1;
            }
        }
        joined.push_back(std::move(text));
    }
    meterNodes = std::move(joined);
}

}  // namespace

void shortOtherAmmeters(const std::string& candidate, const NodeList& nodes,
                        const VirtualComponentList& virtualComponents, NodeList& meterNodes) {
    // Every other ideal current meter, "多用表" in state 17 to 20 and every composite is treated as a
    // wire: the nodes of its two terminals are joined and its terminal tokens removed. The
    // candidate's own terminals stay, so its current can be read from the parts at one of its
    // nodes.
    std::vector<std::string> meterNames;
    for (std::size_t i = 0; i < gComponents.size(); ++i) {
        const ComponentRecord& component = gComponents[i];
        if (nameBeginsWith(component.name, "理想电流计") ||
            nameBeginsWith(component.name, "理想电流表") ||
            (nameBeginsWith(component.name, "多用表") && component.state >= 17 &&
             component.state <= 20)) {
            meterNames.push_back(component.name);
        }
        // Composite names are interleaved with the bench components by index; those beyond the
        // bench's size are added by the next loop.
        if (i < virtualComponents.size()) meterNames.push_back(virtualComponents[i].name);
    }
    for (std::size_t i = gComponents.size(); i < virtualComponents.size(); ++i) {
        meterNames.push_back(virtualComponents[i].name);
    }
    if (pass_support::isPlainNodeList(nodes)) {
        shortOthersInPlainNodes(candidate, nodes, meterNames, meterNodes);
        return;
    }
    meterNodes = nodes;

    // Returns the 1-based position of the last node holding the token, so that 0 can mean none.
    auto lastNodeWith = [&meterNodes](const std::string& token) -> std::size_t {
        for (std::size_t i = meterNodes.size(); i > 0; --i) {
            if (nodeHoldsItem(meterNodes[i - 1], token)) return i;
        }
        return 0;
    };
    for (const std::string& other : meterNames) {
        if (other == candidate) continue;
        const std::size_t a = lastNodeWith(other + "∧");
        const std::size_t b = lastNodeWith(other + "∨");
        if (a == 0 || b == 0 || a == b) continue;
        const std::size_t low = std::min(a, b);
        const std::size_t high = std::max(a, b);
        // The higher node is appended to the lower one and erased, shifting later positions, which
        // is why each meter searches the list afresh.
        meterNodes[low - 1] += meterNodes[high - 1];
        meterNodes.erase(meterNodes.begin() + static_cast<std::ptrdiff_t>(high - 1));
    }
    // Terminals are removed only after all joins, since the joins search for them.
    for (const std::string& other : meterNames) {
        if (other == candidate) continue;
        for (std::string& node : meterNodes) {
            pass_support::rewriteItems(node, other + "∧", "", other + "∨", "");
        }
    }
}

namespace {

// Divides a current over a group among the first `visible` groups of the
// list: a group's members are meters or earlier groups (a bench part may bear
// a group's name).
void splitCurrentAmong(const std::string& name, double current,
                       const VirtualComponentList& virtualComponents, std::size_t visible,
                       std::vector<BranchCurrent>& branchCurrents) {
    const VirtualComponent* group = nullptr;
    std::size_t index = 0;
    // Only the first `visible` composites are searched, and each recursion passes the group's own
    // index, so members resolve to earlier composites or plain names and the recursion ends.
    for (; index < std::min(visible, virtualComponents.size()); ++index) {
        if (virtualComponents[index].name == name) {
            group = &virtualComponents[index];
            break;
        }
    }
    // A name that is no visible group is a leaf and receives the whole current.
    if (!group) {
        branchCurrents.push_back(BranchCurrent{name, current});
        return;
    }
    const std::string& description = group->description;
    const bool infinite = isInfinite(current);
    // "|" is checked first, so a description holding both separators is treated as parallel; one
    // with neither adds no share.
    if (holds(description, "|")) {
        // Ideal meters in parallel have no resistance to divide by: they share equally.
        const std::vector<std::string> members = splitItems(description, "|");
        // Example: a parallel group "A∧|B∨" carrying 3.0 gives A 1.5 and B -1.5. Members whose
        // last character is neither mark get no share but still count in n.
        const double n = static_cast<double>(members.size());
        for (const std::string& member : members) {
            const std::string mark = lastCharacter(member);
            const double share = infinite ? current : current / n;
            if (mark == "∧") {
                splitCurrentAmong(terminalOwner(member), share, virtualComponents, index,
                                  branchCurrents);
            } else if (mark == "∨") {
                splitCurrentAmong(terminalOwner(member), -share, virtualComponents, index,
                                  branchCurrents);
            }
        }
    } else if (holds(description, "-")) {
        // In series each member carries the full current, negated for a member listed by its "∨"
        // terminal.
        for (const std::string& member : splitItems(description, "-")) {
            const std::string mark = lastCharacter(member);
            if (mark == "∧") {
                splitCurrentAmong(terminalOwner(member), current, virtualComponents, index,
                                  branchCurrents);
            } else if (mark == "∨") {
                splitCurrentAmong(terminalOwner(member), -current, virtualComponents, index,
                                  branchCurrents);
            }
        }
    }
}

}  // namespace

void splitCurrent(const std::string& name, double current,
                  const VirtualComponentList& virtualComponents,
                  std::vector<BranchCurrent>& branchCurrents) {
    splitCurrentAmong(name, current, virtualComponents, virtualComponents.size(), branchCurrents);
}

void analyseAmmeters(const NodeList& nodesB, const ResultList& results) {
    if (results.empty()) return;
    const ComponentRecord* multimeter = benchMultimeter();
    // The multimeter counts as an ammeter only in states 17 to 20, the same range that
    // shortOtherAmmeters uses.
    const int multimeterIsAmmeter =
        multimeter && multimeter->state >= 17 && multimeter->state <= 20 ? 1 : 0;

    NodeList work = nodesB;
    VirtualComponentList virtualComponents;
    const NameLookupScope compositeNames(virtualComponents);
    int count = 0;
    for (const ComponentRecord& component : gComponents) {
        if (!isOpenForAmmeters(component)) continue;
        const std::string up = component.name + "∧";
        const std::string down = component.name + "∨";
        for (std::string& node : work) pass_support::rewriteItems(node, up, "", down, "");
    }

    // Rounds repeat until one changes nothing; pruning is tried only in a round where the other
    // three passes changed nothing. findShortedParts reports through its last argument, the others
    // by returning 1.
    int changed = 1;
    while (changed == 1) {
        changed = 0;
        findShortedParts(work, kModeAmmeter, multimeterIsAmmeter, changed);
        if (reduceSeries(work, kModeAmmeter, multimeterIsAmmeter, virtualComponents, count) == 1) {
            changed = 1;
        }
        if (reduceParallel(work, kModeAmmeter, multimeterIsAmmeter, virtualComponents, count) ==
            1) {
            changed = 1;
        }
        if (changed == 0 && pruneDanglingParts(work, kModeAmmeter, multimeterIsAmmeter,
                                               virtualComponents, count) == 1) {
            changed = 1;
        }
    }

    // Candidates are the owners of ammeter-like tokens in nodes of at least two items, kept once
    // each in first-seen order; a token alone in its node connects to nothing.
    std::vector<std::string> candidates;
    for (const std::string& node : work) {
        const std::vector<std::string> items = splitItems(node);
        if (items.size() < 2) continue;
        for (const std::string& item : items) {
            if (!isAmmeterLike(item, multimeterIsAmmeter)) continue;
            const std::string name = terminalOwner(item);
            if (std::find(candidates.begin(), candidates.end(), name) == candidates.end()) {
                candidates.push_back(name);
            }
        }
    }

    std::vector<BranchCurrent> branchCurrents;
    const TerminalRecords terminalRecords(results);
    for (const std::string& candidate : candidates) {
        NodeList meterNodes;
        shortOtherAmmeters(candidate, work, virtualComponents, meterNodes);
        double reading = 0.0;
        bool found = false;
        // The reading comes from the first node holding either terminal of the candidate, "∧"
        // preferred within a node; a node where no record has a terminal is passed over. A
        // candidate with no such node gets no reading.
        for (const std::string& node : meterNodes) {
            double sum = 0.0;
            if (nodeHoldsItem(node, candidate + "∧")) {
                found = terminalRecords.sumAtNode(node, 1.0, sum);
            } else if (nodeHoldsItem(node, candidate + "∨")) {
                found = terminalRecords.sumAtNode(node, -1.0, sum);
            } else {
                continue;
            }
            if (found) {
                reading = sum;
                break;
            }
        }
        // A composite candidate's reading is divided among its members; a plain meter name passes
        // through as one share.
        if (found) splitCurrent(candidate, reading, virtualComponents, branchCurrents);
    }

    // Each share goes to the first ideal current meter of that name; a later share of the same
    // name overwrites an earlier one, and a non-finite share reads 0.
    for (const BranchCurrent& share : branchCurrents) {
        for (ComponentRecord& component : gComponents) {
            if (component.name != share.name ||
                !isIdealCurrentMeterName(component.name, multimeterIsAmmeter == 1)) {
                continue;
            }
            component.current = std::isfinite(share.current) ? share.current : 0.0;
            component.inCircuit = 1;
            break;
        }
    }
}

}  // namespace quendral
