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

// The kinds of meters on the bench, and whether it holds the source.
struct BenchSurvey {
    bool hasSource = false;
    bool hasAmmeter = false;
    bool hasVoltmeter = false;
    bool hasOhmmeter = false;
};

// Clears what the last recompute left (hint, motor animations, readings)
// and notes what the bench holds.
BenchSurvey clearLastReadings() {
    gHintBox.setText(std::string());
    gStatusText.clear();
    gMotorTimer.setPeriod(0);
    for (MotorAnimation& motor : gMotorAnimations) motor.period = 0;
    gLastResults.clear();

    BenchSurvey bench;
    for (ComponentRecord& component : gComponents) {
        component.inCircuit = 0;
        component.current = 0.0;
        component.voltage = 0.0;
        component.resistanceReading = kNoValue;
        if (component.name == kSource) bench.hasSource = true;
        if (isIdealCurrentMeter(component)) bench.hasAmmeter = true;
        if (nameBeginsWith(component.name, "理想电压表") ||
            (component.kind == "多用表" && component.state >= 12 && component.state <= 16)) {
            bench.hasVoltmeter = true;
        }
        if (component.kind == "多用表" && component.state >= 2 && component.state <= 6) {
            bench.hasOhmmeter = true;
        }
    }
    return bench;
}

// What the wires join: the nodes, built only when the source or the
// ohmmeter's probes have both terminals wired.
struct Wiring {
    bool sourceWired = false;      // both of the source's terminals
    bool probesConnected = false;  // both probes of an ohmmeter, which then counts as in circuit
    NodeList nodesA;               // every zero-resistance group joined
    NodeList nodesB;               // the same but for the ideal current meters (with one only)
};

Wiring readWiring(const BenchSurvey& bench) {
    bool sourceAWired = false;
    bool sourceBWired = false;
    bool probeAWired = false;
    bool probeBWired = false;
    for (const WireRecord& wire : gWires) {
        if (wire.endA == kSourceA || wire.endB == kSourceA) sourceAWired = true;
        if (wire.endA == kSourceB || wire.endB == kSourceB) sourceBWired = true;
        if (bench.hasOhmmeter) {
            if (wire.endA == "多用表1∧" || wire.endB == "多用表1∧") probeAWired = true;
            if (wire.endA == "多用表1∨" || wire.endB == "多用表1∨") probeBWired = true;
        }
    }

    Wiring wiring;
    wiring.sourceWired = sourceAWired && sourceBWired;
    if ((probeAWired && probeBWired) || wiring.sourceWired) {
        collectShortGroups(bench.hasAmmeter, wiring.nodesA, wiring.nodesB);
        buildNodes(gWires, wiring.nodesA);
        if (bench.hasAmmeter) buildNodes(gWires, wiring.nodesB);
    }
    if (probeAWired && probeBWired) {
        if (ComponentRecord* multimeter = benchMultimeter()) {
            multimeter->inCircuit = 1;
            wiring.probesConnected = true;
        }
    }
    return wiring;
}

enum class Attempt { kSolved, kOpen, kShorted, kTooComplex };

// One attempt at the source's circuit: reduces it to one element across the
// source and hands the potentials down through it into `results`.
Attempt solveSourceCircuitOnce(const NodeList& nodes, VirtualComponentList& virtualComponents,
                               int& count, ResultList& results) {
    NodeList work = nodes;
    removeOpenElements(work, isOpenElement);
    const LoopOutcome reduction =
        reduceToOneElement(work, kModeSource, kSourceA, kSourceB, virtualComponents, count);
    if (reduction == LoopOutcome::kShorted) return Attempt::kShorted;
    if (reduction == LoopOutcome::kOpen) return Attempt::kOpen;
    if (work.size() != 2) return Attempt::kTooComplex;

    const std::string elementName =
        terminalOwner(removeAll(removeAll(removeAll(work[0], kSourceA), kSourceB), "|"));
    double drop = 0.0;
    double totalCurrent = 0.0;
    if (!sourceCurrent(gSourceEmf, gSourceResistance, elementName, virtualComponents, drop,
                       totalCurrent)) {
        return Attempt::kShorted;
    }
    const double terminalVoltage = gSourceEmf - drop;
    results.push_back(ResultRecord{kSource, terminalVoltage, 0.0, -totalCurrent, 0});
    const std::string mark = lastCharacter(partnerInFinalNodes(work, kSourceA));
    if (mark == "∧") {
        distributePotentials(virtualComponents, elementName, terminalVoltage, 0.0, 0, results,
                             totalCurrent);
    } else if (mark == "∨") {
        distributePotentials(virtualComponents, elementName, 0.0, terminalVoltage, 0, results,
                             -totalCurrent);
    }
    return Attempt::kSolved;
}

// The source's circuit, solved again while that burns a lamp (unless lamps
// cannot burn out). Sets the hint and leaves the source's record, then the
// parts', in `results`; false when the circuit is too complex to solve.
bool solveSourceCircuit(const NodeList& nodes, ResultList& results) {
    VirtualComponentList virtualComponents;
    const NameLookupScope compositeNames(virtualComponents);
    int count = 0;
    Attempt attempt = Attempt::kSolved;
    do {
        results.clear();
        gStatusText.clear();
        attempt = solveSourceCircuitOnce(nodes, virtualComponents, count, results);
    } while (attempt == Attempt::kSolved && gLampDamageMode == 0 &&
             burnOverdrivenLamps(results));

    switch (attempt) {
        case Attempt::kSolved:
            gStatusText = kHintSolved;
            break;
        case Attempt::kOpen:
            setFailureHint(kHintOpenSource);
            results.push_back(ResultRecord{kSource, gSourceEmf, 0.0, 0.0, 0});
            break;
        case Attempt::kShorted: {
            setFailureHint(kHintShortedSource);
            const double current = std::fabs(gSourceResistance) <= kTolerance
                                       ? -kNoValue
                                       : (gSourceEmf / gSourceResistance) * -1.0;
            results.push_back(ResultRecord{kSource, 0.0, 0.0, current, 0});
            break;
        }
        case Attempt::kTooComplex:
            setFailureHint(kHintTooComplex);
            break;
    }
    return attempt != Attempt::kTooComplex;
}

// Adds the ohmmeter's records to the source's, applies them all to the parts
// and reads the ideal meters from them.
void readMeters(const BenchSurvey& bench, const Wiring& wiring, ResultList& results) {
    if (wiring.probesConnected) {
        ResultList ohmResults;
        analyseOhmmeter(wiring.nodesA, ohmResults);
        results.insert(results.end(), ohmResults.begin(), ohmResults.end());
    }
    applyResults(results);
    if (bench.hasAmmeter) analyseAmmeters(wiring.nodesB, results);
    if (bench.hasVoltmeter) {
        NodeList voltmeterNodes;
        analyseVoltmeters(results, wiring.nodesA, voltmeterNodes);
        readVoltmeters(voltmeterNodes, results);
    }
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
    const BenchSurvey bench = clearLastReadings();
    ResultList results;
    bool showReadings = true;
    if (!gWires.empty()) {
        const Wiring wiring = readWiring(bench);
        const bool sourceAnalysed = bench.hasSource && wiring.sourceWired;
        if (bench.hasSource && !wiring.sourceWired) setFailureHint(kHintOpenSource);
        if (sourceAnalysed) showReadings = solveSourceCircuit(wiring.nodesA, results);
        // Without the source's analysis only the ohmmeter gives the meters anything.
        if (showReadings && (sourceAnalysed || wiring.probesConnected)) {
            readMeters(bench, wiring, results);
        }
    }
    gLastResults = results;
    updateMotorTimer();
    renderExperiment(showReadings ? 1 : 0);
    gRecomputeBusy = 0;
}

}  // namespace quendral
