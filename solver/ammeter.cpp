// Ammeter analysis: ideal current meters have no resistance, so the solve
// treats them as plain connections; their readings follow afterwards from the
// currents of the parts around them. Meters wired straight to one another are
// first joined into groups whose current is then divided among the members.
#include <algorithm>
#include <cmath>

#include "app/state/bench_state.h"
#include "circuit_text/circuit_text.h"
#include "solver/analyses.h"
#include "solver/pass_support.h"
#include "solver/passes.h"

namespace quendral {

namespace {

bool isOpenForAmmeters(const ComponentRecord& component) {
    if (component.kind == "开关" && component.state == 0) return true;
    if (gLampDamageMode == 0 && component.kind == "电灯" && component.state == 4) return true;
    if (nameBeginsWith(component.name, "理想电压表")) return true;
    return component.kind == "多用表" &&
           (component.state == 1 || (component.state >= 7 && component.state <= 16));
}

bool isAmmeterLike(const std::string& token, int multimeterIsAmmeter) {
    return nameBeginsWith(token, "理想电流计") || nameBeginsWith(token, "理想电流表") ||
           nameBeginsWith(token, "拟组件") ||
           (multimeterIsAmmeter == 1 && nameBeginsWith(token, "多用表"));
}

bool isIdealCurrentMeterName(const std::string& name, bool multimeterOnCurrent) {
    return nameBeginsWith(name, "理想电流计") || nameBeginsWith(name, "理想电流表") ||
           (multimeterOnCurrent && nameBeginsWith(name, "多用表"));
}

bool isInfinite(double current) {
    return std::fabs(current - kNoValue) <= kTolerance ||
           std::fabs(current + kNoValue) <= kTolerance;
}

// Kirchhoff's law at the node of one of the meter's terminals: the currents
// of the parts whose terminals lie there.
bool sumAtNode(const std::string& node, const ResultList& results, double sign, double& sum) {
    bool found = false;
    sum = 0.0;
    for (const std::string& item : splitItems(node)) {
        for (const ResultRecord& record : results) {
            if (item == record.name + "∧") {
                sum -= sign * record.current;
                found = true;
            } else if (item == record.name + "∨") {
                sum += sign * record.current;
                found = true;
            }
        }
    }
    return found;
}

}  // namespace

void shortOtherAmmeters(const std::string& candidate, const NodeList& nodes,
                        const VirtualComponentList& virtualComponents, NodeList& meterNodes) {
    meterNodes = nodes;
    std::vector<std::string> meterNames;
    for (std::size_t i = 0; i < gComponents.size(); ++i) {
        const ComponentRecord& component = gComponents[i];
        if (nameBeginsWith(component.name, "理想电流计") ||
            nameBeginsWith(component.name, "理想电流表") ||
            (nameBeginsWith(component.name, "多用表") && component.state >= 17 &&
             component.state <= 20)) {
            meterNames.push_back(component.name);
        }
        if (i < virtualComponents.size()) meterNames.push_back(virtualComponents[i].name);
    }
    for (std::size_t i = gComponents.size(); i < virtualComponents.size(); ++i) {
        meterNames.push_back(virtualComponents[i].name);
    }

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
        meterNodes[low - 1] += meterNodes[high - 1];
        meterNodes.erase(meterNodes.begin() + static_cast<std::ptrdiff_t>(high - 1));
    }
    for (const std::string& other : meterNames) {
        if (other == candidate) continue;
        for (std::string& node : meterNodes) {
            pass_support::rewriteItems(node, other + "∧", "", other + "∨", "");
        }
    }
}

void splitCurrent(const std::string& name, double current,
                  const VirtualComponentList& virtualComponents,
                  std::vector<BranchCurrent>& branchCurrents) {
    const VirtualComponent* group = nullptr;
    for (const VirtualComponent& record : virtualComponents) {
        if (record.name == name) {
            group = &record;
            break;
        }
    }
    if (!group) {
        branchCurrents.push_back(BranchCurrent{name, current});
        return;
    }
    const std::string& description = group->description;
    const bool infinite = isInfinite(current);
    if (holds(description, "|")) {
        // Ideal meters in parallel have no resistance to divide by: they share equally.
        const std::vector<std::string> members = splitItems(description, "|");
        const double n = static_cast<double>(members.size());
        for (const std::string& member : members) {
            const std::string mark = lastCharacter(member);
            const double share = infinite ? current : current / n;
            if (mark == "∧") {
                splitCurrent(terminalOwner(member), share, virtualComponents, branchCurrents);
            } else if (mark == "∨") {
                splitCurrent(terminalOwner(member), -share, virtualComponents, branchCurrents);
            }
        }
    } else if (holds(description, "-")) {
        for (const std::string& member : splitItems(description, "-")) {
            const std::string mark = lastCharacter(member);
            if (mark == "∧") {
                splitCurrent(terminalOwner(member), current, virtualComponents, branchCurrents);
            } else if (mark == "∨") {
                splitCurrent(terminalOwner(member), -current, virtualComponents, branchCurrents);
            }
        }
    }
}

void analyseAmmeters(const NodeList& nodesB, const ResultList& results) {
    if (results.empty()) return;
    const ComponentRecord* multimeter = componentAt(gMultimeterIndex);
    const int multimeterIsAmmeter =
        multimeter && multimeter->state >= 17 && multimeter->state <= 20 ? 1 : 0;

    NodeList work = nodesB;
    VirtualComponentList virtualComponents;
    int count = 0;
    for (const ComponentRecord& component : gComponents) {
        if (!isOpenForAmmeters(component)) continue;
        const std::string up = component.name + "∧";
        const std::string down = component.name + "∨";
        for (std::string& node : work) pass_support::rewriteItems(node, up, "", down, "");
    }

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
    for (const std::string& candidate : candidates) {
        NodeList meterNodes;
        shortOtherAmmeters(candidate, work, virtualComponents, meterNodes);
        double reading = 0.0;
        bool found = false;
        for (const std::string& node : meterNodes) {
            double sum = 0.0;
            if (nodeHoldsItem(node, candidate + "∧")) {
                found = sumAtNode(node, results, 1.0, sum);
            } else if (nodeHoldsItem(node, candidate + "∨")) {
                found = sumAtNode(node, results, -1.0, sum);
            } else {
                continue;
            }
            if (found) {
                reading = sum;
                break;
            }
        }
        if (found) splitCurrent(candidate, reading, virtualComponents, branchCurrents);
    }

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
