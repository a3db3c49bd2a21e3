#include "solver/recompute.h"

#include <cmath>

#include "app/state/bench_state.h"
#include "circuit_text/circuit_text.h"
#include "solver/analyses.h"
#include "solver/name_lookup.h"
#include "solver/pass_support.h"
#include "solver/passes.h"
#include "views/render.h"

namespace quendral {

namespace {

const std::string kSource = "电源1";
const std::string kSourceA = "电源1∧";
const std::string kSourceB = "电源1∨";

ResultList gLastResults;

bool isIdealCurrentMeter(const ComponentRecord& component) {
    return nameBeginsWith(component.name, "理想电流表") ||
           nameBeginsWith(component.name, "理想电流计") ||
           (component.kind == "多用表" && component.state >= 17 && component.state <= 20);
}

// Open in the source analysis: cut out of the nodes before every attempt.
bool isOpenElement(const ComponentRecord& component) {
    if (component.kind == "开关" && component.state == 0) return true;
    if (component.kind == "电灯" && component.state == 4 && gLampDamageMode == 0) return true;
    if (nameBeginsWith(component.name, "理想电压表")) return true;
    return component.kind == "多用表" && component.state <= 16;
}

// The groups of terminals that components join without resistance: list A
// holds them all, list B all but the ideal current meters'.
void collectShortGroups(bool hasAmmeter, NodeList& groupsA, NodeList& groupsB) {
    for (const ComponentRecord& component : gComponents) {
        const std::string& n = component.name;
        std::string group;
        bool alsoInB = true;
        if (component.kind == "变阻器") {
            if (component.state == 0) {
                group = n + "左∧|" + n + "左∨|" + n + "右∧|";
            } else if (component.state == 80) {
                group = n + "左∨|" + n + "右∧|" + n + "右∨|";
            } else if (component.state > 0 && component.state < 80) {
                group = n + "左∨|" + n + "右∧|";
            }
        } else if ((component.kind == "开关" && component.state == 1) ||
                   (component.kind == "电阻箱" && std::fabs(component.resistance) <= kTolerance)) {
            group = n + "∧|" + n + "∨|";
        } else if (isIdealCurrentMeter(component)) {
            group = n + "∧|" + n + "∨|";
            alsoInB = false;
        }
        if (group.empty()) continue;
        groupsA.push_back(group);
        if (alsoInB && hasAmmeter) groupsB.push_back(group);
    }
}

std::string removeAll(std::string text, const std::string& part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
        text.erase(at, part.size());
    }
    return text;
}

void setFailureHint(const char* text) {
    gStatusText = text;
    gHintBox.setText(gStatusText);
}

}  // namespace

const std::vector<ResultRecord>& lastSourceResults() { return gLastResults; }

bool sourceCurrent(double emf, double internalResistance, const std::string& elementName,
                   const VirtualComponentList& virtualComponents, double& drop,
                   double& totalCurrent) {
    const double resistance = resolveElement(elementName, virtualComponents).resistance;
    const double total = internalResistance + resistance;
    drop = 0.0;
    totalCurrent = 0.0;
    // Nothing limits the current: the source is shorted, not a division by zero.
    if (std::fabs(total) <= kTolerance || !std::isfinite(total)) return false;
    totalCurrent = emf / total;
    drop = totalCurrent * internalResistance;
    if (!std::isfinite(totalCurrent) || !std::isfinite(drop)) {
        drop = 0.0;
        totalCurrent = 0.0;
        return false;
    }
    return true;
}

void recomputeCircuit() {
    const NameLookupScope benchNames;
    gRecomputeBusy = 1;
    gHintBox.setText(std::string());
    gStatusText.clear();
    gMotorTimer.setPeriod(0);
    for (MotorAnimation& motor : gMotorAnimations) motor.period = 0;
    gLastResults.clear();

    bool hasSource = false;
    bool hasAmmeter = false;
    bool hasVoltmeter = false;
    bool hasOhmmeter = false;
    for (ComponentRecord& component : gComponents) {
        component.inCircuit = 0;
        component.current = 0.0;
        component.voltage = 0.0;
        component.resistanceReading = kNoValue;
        if (component.name == kSource) hasSource = true;
        if (isIdealCurrentMeter(component)) hasAmmeter = true;
        if (nameBeginsWith(component.name, "理想电压表") ||
            (component.kind == "多用表" && component.state >= 12 && component.state <= 16)) {
            hasVoltmeter = true;
        }
        if (component.kind == "多用表" && component.state >= 2 && component.state <= 6) {
            hasOhmmeter = true;
        }
    }

    if (gWires.empty()) {
        renderExperiment(1);
        gRecomputeBusy = 0;
        return;
    }

    bool sourceAWired = false;
    bool sourceBWired = false;
    bool probeAWired = false;
    bool probeBWired = false;
    for (const WireRecord& wire : gWires) {
        if (wire.endA == kSourceA || wire.endB == kSourceA) sourceAWired = true;
        if (wire.endA == kSourceB || wire.endB == kSourceB) sourceBWired = true;
        if (hasOhmmeter) {
            if (wire.endA == "多用表1∧" || wire.endB == "多用表1∧") probeAWired = true;
            if (wire.endA == "多用表1∨" || wire.endB == "多用表1∨") probeBWired = true;
        }
    }

    NodeList nodesA;
    NodeList nodesB;
    if ((probeAWired && probeBWired) || (sourceAWired && sourceBWired)) {
        collectShortGroups(hasAmmeter, nodesA, nodesB);
        buildNodes(gWires, nodesA);
        if (hasAmmeter) buildNodes(gWires, nodesB);
    }

    bool probesConnected = false;
    if (probeAWired && probeBWired) {
        if (ComponentRecord* multimeter = benchMultimeter()) {
            multimeter->inCircuit = 1;
            probesConnected = true;
        }
    }

    ResultList results;
    NodeList voltmeterNodes;
    auto readMeters = [&] {
        if (hasAmmeter) analyseAmmeters(nodesB, results);
        if (hasVoltmeter) {
            analyseVoltmeters(results, nodesA, voltmeterNodes);
            readVoltmeters(voltmeterNodes, results);
        }
    };
    // Without a source analysis only the ohmmeter can give the meters anything.
    auto meterBlock = [&] {
        if (!probesConnected) return;
        analyseOhmmeter(nodesA, results);
        applyResults(results);
        readMeters();
    };
    auto tail = [&] {
        if (probesConnected) {
            ResultList ohmResults;
            analyseOhmmeter(nodesA, ohmResults);
            results.insert(results.end(), ohmResults.begin(), ohmResults.end());
        }
        applyResults(results);
        readMeters();
    };
    auto finish = [&] {
        gLastResults = results;
        updateMotorTimer();
        renderExperiment(1);
        gRecomputeBusy = 0;
    };

    if (!hasSource) {
        meterBlock();
        finish();
        return;
    }
    if (!sourceAWired || !sourceBWired) {
        setFailureHint(kHintOpenSource);
        meterBlock();
        finish();
        return;
    }

    auto shortExit = [&] {
        setFailureHint(kHintShortedSource);
        const double current = std::fabs(gSourceResistance) <= kTolerance
                                    ? -kNoValue
                                    : (gSourceEmf / gSourceResistance) * -1.0;
        results.push_back(ResultRecord{kSource, 0.0, 0.0, current, 0});
        tail();
        finish();
    };

    VirtualComponentList virtualComponents;
    const NameLookupScope compositeNames(virtualComponents);
    int count = 0;
    for (;;) {
        results.clear();
        gStatusText.clear();
        NodeList work = nodesA;
        removeOpenElements(work, isOpenElement);

        const LoopOutcome reduction =
            reduceToOneElement(work, kModeSource, kSourceA, kSourceB, virtualComponents, count);
        if (reduction == LoopOutcome::kShorted) {
            shortExit();
            return;
        }
        if (reduction == LoopOutcome::kOpen) {
            setFailureHint(kHintOpenSource);
            results.push_back(ResultRecord{kSource, gSourceEmf, 0.0, 0.0, 0});
            tail();
            finish();
            return;
        }
        if (work.size() != 2) {
            setFailureHint(kHintTooComplex);
            gLastResults = results;
            updateMotorTimer();
            renderExperiment();
            gRecomputeBusy = 0;
            return;
        }

        const std::string elementName =
            terminalOwner(removeAll(removeAll(removeAll(work[0], kSourceA), kSourceB), "|"));
        double drop = 0.0;
        double totalCurrent = 0.0;
        if (!sourceCurrent(gSourceEmf, gSourceResistance, elementName, virtualComponents, drop,
                           totalCurrent)) {
            shortExit();
            return;
        }
        const double terminalVoltage = gSourceEmf - drop;
        results.push_back(ResultRecord{kSource, terminalVoltage, 0.0, -totalCurrent, 0});
        const std::string terminal = partnerInFinalNodes(work, kSourceA);
        const std::string mark = lastCharacter(terminal);
        if (mark == "∧") {
            distributePotentials(virtualComponents, elementName, terminalVoltage, 0.0, 0, results,
                                 totalCurrent);
        } else if (mark == "∨") {
            distributePotentials(virtualComponents, elementName, 0.0, terminalVoltage, 0, results,
                                 -totalCurrent);
        }

        if (gLampDamageMode == 0 && burnOverdrivenLamps(results)) continue;
        break;
    }

    gStatusText = kHintSolved;
    tail();
    finish();
}

}  // namespace quendral
