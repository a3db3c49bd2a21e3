// Voltmeter analysis: ideal voltmeters and the multimeter on a voltage range
// draw no current; they read the potentials that the solves left in the
// records. A part that carries no current has one potential at both ends, so
// such parts become plain connections first.
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "app/state/bench_state.h"
#include "circuit_text/circuit_text.h"
#include "solver/analyses.h"

namespace quendral {

namespace {

// Parts for which this returns true are never joined end to end: the source, the multimeter, ideal
// meters by name prefix, switches, a resistance box at zero within kTolerance, and a lamp in state
// 4.
bool skippedAsResistive(const ComponentRecord& component) {
    if (component.name == "电源1" || component.name == "多用表1") return true;
    if (nameBeginsWith(component.name, "理想电压表") ||
        nameBeginsWith(component.name, "理想电流表") ||
        nameBeginsWith(component.name, "理想电流计")) {
        return true;
    }
    if (component.kind == "开关") return true;
    if (component.kind == "电阻箱" && std::fabs(component.resistance) <= kTolerance) return true;
    return component.kind == "电灯" && component.state == 4;
}

// 1-based number of the last node with an item equal to the token, 0 when none.
std::size_t lastNodeWith(const NodeList& nodes, const std::string& token) {
    // Walks backwards so the last matching node wins; being 1-based lets 0 mean that no node holds
    // the token.
    for (std::size_t i = nodes.size(); i > 0; --i) {
        if (nodeHoldsItem(nodes[i - 1], token)) return i;
    }
    return 0;
}

// Ideal voltmeters by name prefix, and the multimeter when its state is 12 to 16 inclusive.
bool isReadAsVoltmeter(const ComponentRecord& component) {
    if (nameBeginsWith(component.name, "理想电压表")) return true;
    return component.kind == "多用表" && component.state >= 12 && component.state <= 16;
}

// The potential of a terminal's node from the first record with a terminal
// there.
bool potentialInNode(const std::string& node, const ResultList& results, double& potential,
                     int32_t& fromOhmmeter) {
    // Records are tried in order and the first with a terminal in the node decides. The up
    // terminal is checked first, so a record with both ends in the node gives potentialA.
    for (const ResultRecord& record : results) {
        if (nodeHoldsItem(node, record.name + "∧")) {
            potential = record.potentialA;
        } else if (nodeHoldsItem(node, record.name + "∨")) {
            potential = record.potentialB;
        } else {
            continue;
        }
        fromOhmmeter = record.fromOhmmeter;
        return true;
    }
    return false;
}

}  // namespace

// Starts from a copy of the nodes. For each listed part that no result record names, the nodes of
// its two terminals are merged into one, so the part acts as a plain connection.
void analyseVoltmeters(const ResultList& results, const NodeList& nodes, NodeList& voltmeterNodes) {
    voltmeterNodes = nodes;
    std::vector<std::string> resistiveParts;
    for (const ComponentRecord& component : gComponents) {
        if (skippedAsResistive(component)) continue;
        // A rheostat is listed by its halves: only the right half at state 0, only the left at
        // state 80, and both halves otherwise.
        if (component.kind == "变阻器") {
            if (component.state == 0) {
                resistiveParts.push_back(component.name + "右");
            } else if (component.state == 80) {
                resistiveParts.push_back(component.name + "左");
            } else {
                resistiveParts.push_back(component.name + "左");
                resistiveParts.push_back(component.name + "右");
            }
        } else {
            resistiveParts.push_back(component.name);
        }
    }
    for (const std::string& part : resistiveParts) {
        bool named = false;
        for (const ResultRecord& record : results) {
            if (record.name == part) {
                named = true;
                break;
            }
        }
        if (named) continue;
        const std::string a = part + "∧";
        const std::string b = part + "∨";
        // Both lookups see the list as already merged by earlier parts, so a chain of such parts
        // ends up in one node.
        const std::size_t ia = lastNodeWith(voltmeterNodes, a);
        const std::size_t ib = lastNodeWith(voltmeterNodes, b);
        // Neither terminal is in any node, so a new node holding just the two terminals is added.
        if (ia == 0 && ib == 0) {
            voltmeterNodes.push_back(a + "|" + b + "|");
        } else if (ia > 0 && ib == 0) {
            voltmeterNodes[ia - 1] += b + "|";
        } else if (ia == 0 && ib > 0) {
            voltmeterNodes[ib - 1] += a + "|";
        } else if (ia != ib) {
            const std::size_t low = std::min(ia, ib);
            const std::size_t high = std::max(ia, ib);
            voltmeterNodes[low - 1] += voltmeterNodes[high - 1];
            voltmeterNodes.erase(voltmeterNodes.begin() + static_cast<std::ptrdiff_t>(high - 1));
        }
    }
}

namespace {

// Where the two solves' zero points are related: the last record pair (in
// record order, then node order) whose terminals share a node.
struct ScaleLink {
    // Set to 1 once any pair is found; 0 means no node joins parts of the two solves.
    int32_t linked = 0;
    // The shared node's potential in the source solve; ohm holds the same node's potential in the
    // ohmmeter solve.
    double source = 0.0;
    double ohm = 0.0;
};

// Where a voltmeter's terminals found their potentials.
struct MeterPotentials {
    bool foundA = false;
    bool foundB = false;
    double va = 0.0;
    double vb = 0.0;
    // fromOhmmeter of the record that supplied each potential, telling which solve it came from.
    int32_t flagA = 0;
    int32_t flagB = 0;
};

// Pairs every source-solve record (fromOhmmeter 0) with every ohmmeter-solve record (1) and tests
// every node. Each match overwrites the last, so the final pair and node win. Within one node the
// up-up case is tried first, then down-down, then the mixed cases.
ScaleLink linkBySearch(const NodeList& voltmeterNodes, const ResultList& results) {
    ScaleLink link;
    for (const ResultRecord& r1 : results) {
        if (r1.fromOhmmeter != 0) continue;
        for (const ResultRecord& r2 : results) {
            if (r2.fromOhmmeter != 1) continue;
            const std::string a1 = r1.name + "∧";
            const std::string b1 = r1.name + "∨";
            const std::string a2 = r2.name + "∧";
            const std::string b2 = r2.name + "∨";
            for (const std::string& node : voltmeterNodes) {
                if (nodeHoldsItem(node, a1) && nodeHoldsItem(node, a2)) {
                    link.source = r1.potentialA;
                    link.ohm = r2.potentialA;
                } else if (nodeHoldsItem(node, b1) && nodeHoldsItem(node, b2)) {
                    link.source = r1.potentialB;
                    link.ohm = r2.potentialB;
                } else if (nodeHoldsItem(node, a1) && nodeHoldsItem(node, b2)) {
                    link.source = r1.potentialA;
                    link.ohm = r2.potentialB;
                } else if (nodeHoldsItem(node, b1) && nodeHoldsItem(node, a2)) {
                    link.source = r1.potentialB;
                    link.ohm = r2.potentialA;
                } else {
                    continue;
                }
                link.linked = 1;
            }
        }
    }
    return link;
}

// Scans every item of every node. A later node holding the terminal and yielding a potential
// overwrites an earlier reading, and a found flag once set stays set.
MeterPotentials potentialsBySearch(const NodeList& voltmeterNodes, const ResultList& results,
                                   const std::string& up, const std::string& down) {
    MeterPotentials p;
    for (const std::string& node : voltmeterNodes) {
        for (const std::string& item : splitItems(node)) {
            if (item == up && potentialInNode(node, results, p.va, p.flagA)) p.foundA = true;
            if (item == down && potentialInNode(node, results, p.vb, p.flagB)) p.foundB = true;
        }
    }
    return p;
}

// The same readings through a table of which node holds each token, for node
// lists in which no token stands twice.
class NodeTable {
public:
    // The largest size_t, so it sorts after any real index.
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // False when some non-empty token stands twice.
    bool build(const NodeList& nodes, const ResultList& results) {
        // Splits each node on '|'. nodeOf_ keeps views into the node texts, so the list must
        // outlive the table and stay unchanged. A repeated token makes emplace fail, and the
        // caller then falls back to the searches.
        for (std::size_t k = 0; k < nodes.size(); ++k) {
            const std::string_view node = nodes[k];
            std::size_t start = 0;
            while (start < node.size()) {
                std::size_t end = node.find('|', start);
                if (end == std::string_view::npos) end = node.size();
                const std::string_view item = node.substr(start, end - start);
                if (!item.empty() && !nodeOf_.emplace(item, k).second) return false;
                start = end + 1;
            }
        }
        upNode_.resize(results.size());
        downNode_.resize(results.size());
        // firstRecord_ holds, for each node, the lowest record index with a terminal there, which
        // matches the first-record rule of potentialInNode.
        firstRecord_.assign(nodes.size(), kNone);
        for (std::size_t r = 0; r < results.size(); ++r) {
            upNode_[r] = nodeOf(results[r].name + "∧");
            downNode_[r] = nodeOf(results[r].name + "∨");
            for (std::size_t k : {upNode_[r], downNode_[r]}) {
                if (k != kNone && firstRecord_[k] == kNone) firstRecord_[k] = r;
            }
        }
        return true;
    }

    std::size_t nodeOf(const std::string& token) const {
        const auto found = nodeOf_.find(token);
        return found == nodeOf_.end() ? kNone : found->second;
    }

    // Gives what linkBySearch gives without scanning nodes, since a link can only sit in a node
    // holding a terminal of r1. Sorting the two node indices visits them in node order, so the
    // last match still wins. The repeat or kNone entry, which sorts second, is skipped.
    ScaleLink link(const ResultList& results) const {
        ScaleLink link;
        for (std::size_t i = 0; i < results.size(); ++i) {
            if (results[i].fromOhmmeter != 0) continue;
            for (std::size_t j = 0; j < results.size(); ++j) {
                if (results[j].fromOhmmeter != 1) continue;
                // Only a node holding a terminal of each can link them; in node order.
                std::size_t nodes[2] = {upNode_[i], downNode_[i]};
                if (nodes[0] > nodes[1]) std::swap(nodes[0], nodes[1]);
                for (std::size_t n = 0; n < 2; ++n) {
                    const std::size_t k = nodes[n];
                    if (k == kNone || (n == 1 && k == nodes[0])) continue;
                    const bool a1 = upNode_[i] == k;
                    const bool b1 = downNode_[i] == k;
                    const bool a2 = upNode_[j] == k;
                    const bool b2 = downNode_[j] == k;
                    const ResultRecord& r1 = results[i];
                    const ResultRecord& r2 = results[j];
                    if (a1 && a2) {
                        link.source = r1.potentialA;
                        link.ohm = r2.potentialA;
                    } else if (b1 && b2) {
                        link.source = r1.potentialB;
                        link.ohm = r2.potentialB;
                    } else if (a1 && b2) {
                        link.source = r1.potentialA;
                        link.ohm = r2.potentialB;
                    } else if (b1 && a2) {
                        link.source = r1.potentialB;
                        link.ohm = r2.potentialA;
                    } else {
                        continue;
                    }
                    link.linked = 1;
                }
            }
        }
        return link;
    }

    // The potential of a node from the first record with a terminal there.
    bool potentialAt(std::size_t k, const ResultList& results, double& potential,
                     int32_t& fromOhmmeter) const {
        if (k == kNone || firstRecord_[k] == kNone) return false;
        const std::size_t r = firstRecord_[k];
        // Up is checked first, matching potentialInNode when a record has both terminals in the
        // node.
        potential = upNode_[r] == k ? results[r].potentialA : results[r].potentialB;
        fromOhmmeter = results[r].fromOhmmeter;
        return true;
    }

    MeterPotentials potentials(const ResultList& results, const std::string& up,
                               const std::string& down) const {
        MeterPotentials p;
        // With every token in at most one node, the single node found here is the one the search's
        // last-node rule would pick.
        p.foundA = potentialAt(nodeOf(up), results, p.va, p.flagA);
        p.foundB = potentialAt(nodeOf(down), results, p.vb, p.flagB);
        return p;
    }

private:
    std::unordered_map<std::string_view, std::size_t> nodeOf_;
    std::vector<std::size_t> upNode_;
    std::vector<std::size_t> downNode_;
    std::vector<std::size_t> firstRecord_;
};

}  // namespace

void readVoltmeters(const NodeList& voltmeterNodes, const ResultList& results) {
    // The table is used only when build reports that no token stands twice; otherwise the slower
    // searches give the readings.
    NodeTable table;
    const bool tabled = table.build(voltmeterNodes, results);
    // Where a node joins parts of both solves, it relates their zero points.
    const ScaleLink link =
        tabled ? table.link(results) : linkBySearch(voltmeterNodes, results);

    for (ComponentRecord& meter : gComponents) {
        if (!isReadAsVoltmeter(meter)) continue;
        const std::string up = meter.name + "∧";
        const std::string down = meter.name + "∨";
        const MeterPotentials p = tabled ? table.potentials(results, up, down)
                                         : potentialsBySearch(voltmeterNodes, results, up, down);
        // A meter missing either potential is skipped and keeps its earlier inCircuit and voltage.
        if (!p.foundA || !p.foundB) continue;
        double voltage = 0.0;
        // Both potentials come from the same solve, so their plain difference is the reading.
        if (p.flagA == p.flagB) {
            meter.inCircuit = 1;
            voltage = p.va - p.vb;
        } else if (link.linked == 1) {
            meter.inCircuit = 1;
            voltage = p.flagA == 0 ? p.va - link.source + link.ohm - p.vb
                                   : p.va - link.ohm + link.source - p.vb;
        } else {
            meter.inCircuit = 0;
        }
        // A non-finite difference, such as one from infinite potentials, is stored as 0.
        meter.voltage = std::isfinite(voltage) ? voltage : 0.0;
    }
}

}  // namespace quendral
