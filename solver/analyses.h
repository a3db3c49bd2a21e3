// The stages of one recompute after the reduction: the distribution of
// potentials and currents over the parts of a reduced element, the
// application of the results to the bench, and the ohmmeter, voltmeter and
// ammeter analyses.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "circuit_text/records.h"

namespace quendral {

using ResultList = std::vector<ResultRecord>;

// The hints that the solver writes on the hint line.
inline constexpr const char* kHintOpenSource = " 提示：电源没有形成回路。";
inline constexpr const char* kHintShortedSource = " 错误：电源正负极短接！";
inline constexpr const char* kHintTooComplex =
    " 提示：电路结构超出程序目前的运算能力，计划以后升级支持更多的电路运算。";
inline constexpr const char* kHintSolved = " 提示：电路畅通。";

// Resistance of an element by name: a composite's stored resistance, a
// rheostat half's share of its coil, or a component's resistance. `found`
// tells whether the name is known at all, `isVirtual` whether it is a
// composite (whose description is then written to `description` and whose
// place in the list to `index`). Only the first `visible` composites are
// looked at: a composite's members are real parts or earlier composites.
struct ResolvedElement {
    double resistance = 0.0;
    bool found = false;
    bool isVirtual = false;
    std::string description;
    std::size_t index = 0;
};
ResolvedElement resolveElement(const std::string& name,
                               const VirtualComponentList& virtualComponents,
                               std::size_t visible = static_cast<std::size_t>(-1));

// Hands the potentials of an element's two terminals down through its
// composition; every real part at the bottom gets one record, appended to
// `results` depth first.
void distributePotentials(const VirtualComponentList& virtualComponents, const std::string& name,
                          double potentialA, double potentialB, int32_t fromOhmmeter,
                          ResultList& results);
// The same, given the current through the element from its "∧" to its "∨"
// terminal, which parts without resistance carry.
void distributePotentials(const VirtualComponentList& virtualComponents, const std::string& name,
                          double potentialA, double potentialB, int32_t fromOhmmeter,
                          ResultList& results, double elementCurrentAToB);

// Lamp levels, motors and real meters from the records; components that no
// record names are put at rest.
void applyResults(const ResultList& results);
int32_t lampLevel(double ratedVoltage, double potentialA, double potentialB, int32_t level);
void updateMotor(const std::string& name, int32_t x, int32_t y, double ratedVoltage,
                 double potentialA, double potentialB);
// Burns every lamp that a record shows driven above 1.2 times its rating;
// true when one burnt.
bool burnOverdrivenLamps(const ResultList& results);
// Runs the motor timer at 100 ms while any motor turns, else stops it.
void updateMotorTimer();

// The multimeter on a resistance range: measures the element between its
// probes and appends the records of its own current (fromOhmmeter 1).
void analyseOhmmeter(const NodeList& nodes, ResultList& results);
void compositionContainsSource(const std::string& name,
                               const VirtualComponentList& virtualComponents, int32_t& found);

// Ideal voltmeters and the multimeter on a voltage range.
void analyseVoltmeters(const ResultList& results, const NodeList& nodes, NodeList& voltmeterNodes);
void readVoltmeters(const NodeList& voltmeterNodes, const ResultList& results);

// Ideal ammeters, galvanometers and the multimeter on a current range.
void analyseAmmeters(const NodeList& nodesB, const ResultList& results);
void shortOtherAmmeters(const std::string& candidate, const NodeList& nodes,
                        const VirtualComponentList& virtualComponents, NodeList& meterNodes);
void splitCurrent(const std::string& name, double current,
                  const VirtualComponentList& virtualComponents,
                  std::vector<BranchCurrent>& branchCurrents);

// The component at `gMultimeterIndex` when that index is in range and names a
// multimeter; null otherwise (there is then no multimeter to read or write).
ComponentRecord* benchMultimeter();

// Takes both terminals of every component that `isOpen` picks out of the nodes.
void removeOpenElements(NodeList& work, bool (*isOpen)(const ComponentRecord&));

// Runs the passes of a source-style analysis (short circuit, series and
// parallel; the bridge only when those changed nothing; pruning only when
// nothing else did) until they change nothing. The guarded terminals belong
// to the part that is never merged: the source, or the multimeter's probes.
enum class LoopOutcome { kReduced, kShorted, kOpen };
LoopOutcome reduceToOneElement(NodeList& work, int mode, const std::string& terminalA,
                               const std::string& terminalB,
                               VirtualComponentList& virtualComponents, int& count);
// The token that shares one of the first two nodes with `terminal`, as the
// first or second item, or "" when there is none.
std::string partnerInFinalNodes(const NodeList& nodes, const std::string& terminal);

// Whether the first bytes of a name are the given prefix.
bool nameBeginsWith(std::string_view name, std::string_view prefix);

}  // namespace quendral
