// quendral-probe solve FILE: loads a bench, solves it once and prints the results.
#include <ostream>

#include "app/state/bench_state.h"
#include "solver/recompute.h"
#include "tests/probe/probe.h"
#include "tests/probe/solve_report.h"
#include "tests/support/testkit.h"

namespace quendral::probe {

// Reads the globals as left by the recomputeCircuit call that both solve and solve-random make
// just before it. Every number goes through testkit::number so two builds' reports compare as
// text; changing the order or format changes both commands' output.
void printSolveReport(std::ostream& out) {
    using testkit::number;
    out << "hint: " << gHintBox.text() << '\n';
    out << "timer: " << gMotorTimer.period() << '\n';
    for (const ComponentRecord& c : gComponents) {
        out << "component " << c.name << " state=" << c.state << " current=" << number(c.current)
            << " voltage=" << number(c.voltage)
            << " resistanceReading=" << number(c.resistanceReading)
            << " inCircuit=" << c.inCircuit << " probeAY=" << c.probeAY
            << " probeBY=" << c.probeBY << '\n';
    }
    for (const MotorAnimation& motor : gMotorAnimations) {
        out << "motor " << motor.name << " forward=" << motor.forward
            << " period=" << motor.period << '\n';
    }
    for (const ResultRecord& record : lastSourceResults()) {
        out << "result " << record.name << " potentialA=" << number(record.potentialA)
            << " potentialB=" << number(record.potentialB) << " current=" << number(record.current)
            << " fromOhmmeter=" << record.fromOhmmeter << '\n';
    }
    // Only the counts of wires and halfwires are printed, not their ends.
    out << "wires " << gWires.size() << " halfwires " << gHalfWires.size() << '\n';
}

namespace {

// Takes exactly one argument; a bench that fails to load is reported by loadBenchOrReport and
// gives exit code 1.
int runSolve(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "usage: quendral-probe solve FILE\n";
        return kExitUsage;
    }
    if (!loadBenchOrReport(args[0], err)) return kExitBadInput;
    recomputeCircuit();
    printSolveReport(out);
    return kExitOk;
}

const ProbeCommandRegistrar solveCommand("solve", "solve FILE", runSolve);

}  // namespace

}  // namespace quendral::probe
