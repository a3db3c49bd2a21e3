// Voltmeter analysis: ideal voltmeters and the multimeter on a voltage range
// draw no current; they read the potentials that the solves left in the
// records. A part that carries no current has one potential at both ends, so
// such parts become plain connections first.
#include <cmath>

#include "app/state/bench_state.h"
#include "circuit_text/circuit_text.h"
#include "solver/analyses.h"

namespace quendral {

namespace {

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
    for (std::size_t i = nodes.size(); i > 0; --i) {
        if (nodeHoldsItem(nodes[i - 1], token)) return i;
    }
    return 0;
}

bool isReadAsVoltmeter(const ComponentRecord& component) {
    if (nameBeginsWith(component.name, "理想电压表")) return true;
    return component.kind == "多用表" && component.state >= 12 && component.state <= 16;
}

// The potential of a terminal's node from the first record with a terminal
// there.
bool potentialInNode(const std::string& node, const ResultList& results, double& potential,
                     int32_t& fromOhmmeter) {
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

void analyseVoltmeters(const ResultList& results, const NodeList& nodes, NodeList& voltmeterNodes) {
    voltmeterNodes = nodes;
    std::vector<std::string> resistiveParts;
    for (const ComponentRecord& component : gComponents) {
        if (skippedAsResistive(component)) continue;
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
        const std::size_t ia = lastNodeWith(voltmeterNodes, a);
        const std::size_t ib = lastNodeWith(voltmeterNodes, b);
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

void readVoltmeters(const NodeList& voltmeterNodes, const ResultList& results) {
    // Where a node joins parts of both solves, it relates their zero points.
    int32_t scalesLinked = 0;
    double linkPotentialSource = 0.0;
    double linkPotentialOhm = 0.0;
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
                    linkPotentialSource = r1.potentialA;
                    linkPotentialOhm = r2.potentialA;
                } else if (nodeHoldsItem(node, b1) && nodeHoldsItem(node, b2)) {
                    linkPotentialSource = r1.potentialB;
                    linkPotentialOhm = r2.potentialB;
                } else if (nodeHoldsItem(node, a1) && nodeHoldsItem(node, b2)) {
                    linkPotentialSource = r1.potentialA;
                    linkPotentialOhm = r2.potentialB;
                } else if (nodeHoldsItem(node, b1) && nodeHoldsItem(node, a2)) {
                    linkPotentialSource = r1.potentialB;
                    linkPotentialOhm = r2.potentialA;
                } else {
                    continue;
                }
                scalesLinked = 1;
            }
        }
    }

    for (ComponentRecord& meter : gComponents) {
        if (!isReadAsVoltmeter(meter)) continue;
        const std::string up = meter.name + "∧";
        const std::string down = meter.name + "∨";
        bool foundA = false;
        bool foundB = false;
        double va = 0.0;
        double vb = 0.0;
        int32_t flagA = 0;
        int32_t flagB = 0;
        for (const std::string& node : voltmeterNodes) {
            for (const std::string& item : splitItems(node)) {
                if (item == up && potentialInNode(node, results, va, flagA)) foundA = true;
                if (item == down && potentialInNode(node, results, vb, flagB)) foundB = true;
            }
        }
        if (!foundA || !foundB) continue;
        double voltage = 0.0;
        if (flagA == flagB) {
            meter.inCircuit = 1;
            voltage = va - vb;
        } else if (scalesLinked == 1) {
            meter.inCircuit = 1;
            voltage = flagA == 0 ? va - linkPotentialSource + linkPotentialOhm - vb
                                 : va - linkPotentialOhm + linkPotentialSource - vb;
        } else {
            meter.inCircuit = 0;
        }
        meter.voltage = std::isfinite(voltage) ? voltage : 0.0;
    }
}

}  // namespace quendral
