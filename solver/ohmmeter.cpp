// Ohmmeter analysis: the multimeter on a resistance range solves the bench a
// second time with its own battery between the probes.
#include <cmath>

#include "app/state/bench_state.h"
#include "circuit_text/circuit_text.h"
#include "solver/analyses.h"
#include "solver/name_lookup.h"
#include "solver/pass_support.h"
#include "solver/passes.h"

namespace quendral {

namespace {

// The probe tokens are the meter's name followed by the "∧" and "∨" end marks; the passes reduce
// the network down to the element that lies between these two.
const std::string kProbeA = "多用表1∧";
const std::string kProbeB = "多用表1∨";
const std::string kMultimeter = "多用表1";

// The battery behind the probes: the current through a measured resistance R is emf /
// (internalResistance + R).
struct OhmRange {
    double emf;
    double internalResistance;
};

// Battery voltage and internal resistance (the centre of the scale) per selector position.
bool ohmRange(int32_t selector, OhmRange& range) {
    // Selectors outside 2..6 are not resistance ranges, and analyseOhmmeter then leaves the meter
    // untouched. On selector 4, a 2000 Ω part draws 1.5 / 4000 = 0.375 mA, half of the 0.75 mA
    // drawn with shorted probes.
    switch (selector) {
        case 2: range = {9.0, 200000.0}; return true;
        case 3: range = {1.5, 20000.0}; return true;
        case 4: range = {1.5, 2000.0}; return true;
        case 5: range = {1.5, 200.0}; return true;
        case 6: range = {1.5, 20.0}; return true;
        default: return false;
    }
}

// Switches with state 0, lamps in state 4 while gLampDamageMode is 0, and parts whose name starts
// with this prefix carry no current for the ohmmeter, so removeOpenElements takes them out.
bool isOpenForOhmmeter(const ComponentRecord& component) {
    if (component.kind == "开关" && component.state == 0) return true;
    if (gLampDamageMode == 0 && component.kind == "电灯" && component.state == 4) return true;
    return nameBeginsWith(component.name, "理想电压表");
}

std::string removeAll(std::string text, const std::string& part) {
    // The search resumes at the erased position because erasing shifts the rest of the text left
    // onto it.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
        text.erase(at, part.size());
    }
    return text;
}

// The measurement is refused: the probes are lifted off the circuit.
void liftProbes(ComponentRecord& meter) {
    meter.inCircuit = 0;
    meter.resistanceReading = kNoValue;
    // Both probes move up by 25, off the terminals they touched.
    meter.probeAY -= 25;
    meter.probeBY -= 25;
    std::vector<WireRecord> kept;
    for (WireRecord& wire : gWires) {
        const bool probeA = wire.endA == kProbeA || wire.endA == kProbeB;
        const bool probeB = wire.endB == kProbeA || wire.endB == kProbeB;
        if (!probeA && !probeB) {
            kept.push_back(wire);
            continue;
        }
        // Wires with a path are kept as half wires whose probe end is cleared, while probe
        // contacts without a path vanish.
        if (wire.path.empty()) continue;  // a probe contact
        WireRecord half = wire;
        if (probeA) half.endA.clear();
        if (probeB) half.endB.clear();
        gHalfWires.push_back(half);
    }
    gWires = std::move(kept);
}

// The network between the probes is one the passes cannot reduce. The
// reading must not look like a measured infinity: the multimeter shows none,
// and the hint line says why.
void reportBeyondCapability(ComponentRecord& meter) {
    meter.inCircuit = 0;
    meter.resistanceReading = kNoValue;
    // The hint is appended only once, however many times the measurement is refused.
    if (!holds(gStatusText, kHintTooComplex)) gStatusText += kHintTooComplex;
    gHintBox.setText(gStatusText);
}

}  // namespace

void compositionContainsSource(const std::string& name,
                               const VirtualComponentList& virtualComponents, int32_t& found) {
    // Once a source is found the whole recursion stops early.
    if (found != 0) return;
    for (const ComponentRecord& component : gComponents) {
        if (name == component.name || name == component.name + "左" ||
            name == component.name + "右") {
            if (name == "电源1") found = 1;
            return;
        }
    }
    for (const VirtualComponent& record : virtualComponents) {
        if (record.name != name) continue;
        const std::string& description = record.description;
        std::vector<std::string> parts;
        // A composite's members are split by the first separator it holds, tried in the order "|",
        // "-", "#". A description holding none of them adds nothing.
        if (holds(description, "|")) {
            parts = splitItems(description, "|");
        } else if (holds(description, "-")) {
            parts = splitItems(description, "-");
        } else if (holds(description, "#")) {
            parts = splitItems(description, "#");
        }
        for (const std::string& part : parts) {
            compositionContainsSource(terminalOwner(part), virtualComponents, found);
        }
    }
}

void analyseOhmmeter(const NodeList& nodes, ResultList& results) {
    ComponentRecord* meter = benchMultimeter();
    if (!meter) return;
    OhmRange range{};
    if (!ohmRange(meter->state, range)) return;
    meter->resistanceReading = kNoValue;
    meter->inCircuit = 1;

    VirtualComponentList virtualComponents;
    // virtualComponents is never cleared across passes and only grows, as the scope requires.
    const NameLookupScope compositeNames(virtualComponents);
    int count = 0;
    for (;;) {
        results.clear();
        // Every pass starts again from the caller's nodes, so a lamp changed by
        // burnOverdrivenLamps is judged afresh by isOpenForOhmmeter.
        NodeList work = nodes;
        removeOpenElements(work, isOpenForOhmmeter);

        const LoopOutcome outcome =
            reduceToOneElement(work, kModeOhmmeter, kProbeA, kProbeB, virtualComponents, count);
        if (outcome == LoopOutcome::kShorted) {
            meter->resistanceReading = 0.0;
            results.push_back(
                ResultRecord{kMultimeter, 0.0, 0.0, range.emf / range.internalResistance, 1});
            return;
        }
        if (outcome == LoopOutcome::kOpen) {
            meter->resistanceReading = kNoValue;
            results.push_back(ResultRecord{kMultimeter, 0.0, range.emf, 0.0, 1});
            return;
        }
        if (work.size() != 2) {
            reportBeyondCapability(*meter);
            return;
        }

        // Stripping both probe tokens and the "|" separators from the first node leaves the other
        // terminal token there, and terminalOwner turns it into the measured element's name.
        const std::string measured =
            terminalOwner(removeAll(removeAll(removeAll(work[0], kProbeA), kProbeB), "|"));
        int32_t found = 0;
        compositionContainsSource(measured, virtualComponents, found);
        if (found == 1) {
            // A source within the measured network refuses the reading.
            liftProbes(*meter);
            return;
        }

        const double resistance = resolveElement(measured, virtualComponents).resistance;
        if (!std::isfinite(resistance) || range.internalResistance + resistance <= kTolerance) {
            reportBeyondCapability(*meter);
            return;
        }
        meter->inCircuit = 1;
        meter->resistanceReading = resistance;
        // On selector 3 (1.5 V, 20000 Ω) with R = 10000 Ω, the current is 1.5 / 30000 = 50 µA, the
        // internal drop 1.0 V, and the output across R 0.5 V.
        const double current = range.emf / (range.internalResistance + resistance);
        const double drop = current * range.internalResistance;
        const double output = range.emf - drop;
        results.push_back(ResultRecord{kMultimeter, 0.0, output, current, 1});

        const std::string terminal = partnerInFinalNodes(work, kProbeB);
        const std::string mark = lastCharacter(terminal);
        // The current's sign follows which end of the measured element pairs with probe B: "∧"
        // puts the output on that end, "∨" on the other end.
        if (mark == "∧") {
            distributePotentials(virtualComponents, measured, output, 0.0, 1, results, current);
        } else if (mark == "∨") {
            distributePotentials(virtualComponents, measured, 0.0, output, 1, results, -current);
        }

        if (gLampDamageMode != 0) return;
        // The loop repeats only while lamp damage mode is 0 and burnOverdrivenLamps reports a
        // change.
        if (!burnOverdrivenLamps(results)) return;
    }
}

}  // namespace quendral
