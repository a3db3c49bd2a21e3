// The probe's solve command: its exact report and its exit codes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/probe_run.h"

namespace {

using quendral::testkit::ProbeRun;
using quendral::testkit::runProbe;

// Runs the probe's solve command on a fixture bench, checking its full report. Skipped unless
// QUENDRAL_PROBE is set.
TEST(ProbeSolve, PrintsTheReportOfOneRecompute) {
    if (!std::getenv("QUENDRAL_PROBE")) GTEST_SKIP() << "QUENDRAL_PROBE is not set";
    // The fixture directory comes from the QUENDRAL_FIXTURES_DIR macro.
    const ProbeRun run = runProbe("solve " + std::string(QUENDRAL_FIXTURES_DIR) + "/solve-meters.bench");
    ASSERT_EQ(run.status, 0);
    // The hint line starts with the solver's text; the meters' messages follow it.
    ASSERT_EQ(run.out.rfind("hint:  提示：电路畅通。", 0), 0u) << run.out;
    // Everything after the hint line is compared exactly: the timer, the component states and
    // readings, the motor, the result records with their fromOhmmeter flag, and the wire counts.
    const std::string rest = run.out.substr(run.out.find('\n') + 1);
    EXPECT_EQ(rest,
              "timer: 100\n"
              "component 电源1 state=0 current=0 voltage=0 resistanceReading=91929394959 "
              "inCircuit=1 probeAY=0 probeBY=0\n"
              "component 理想电流表1 state=0 current=0.3 voltage=0 resistanceReading=91929394959 "
              "inCircuit=1 probeAY=0 probeBY=0\n"
              "component 电灯1 state=1 current=0 voltage=0 resistanceReading=91929394959 "
              "inCircuit=1 probeAY=0 probeBY=0\n"
              "component 电动机1 state=0 current=0 voltage=0 resistanceReading=91929394959 "
              "inCircuit=1 probeAY=0 probeBY=0\n"
              "component 理想电压表1 state=0 current=0 voltage=3 resistanceReading=91929394959 "
              "inCircuit=1 probeAY=0 probeBY=0\n"
              "component 电阻1 state=0 current=0 voltage=0 resistanceReading=91929394959 "
              "inCircuit=1 probeAY=0 probeBY=0\n"
              "component 多用表1 state=4 current=0 voltage=0 resistanceReading=100 inCircuit=1 "
              "probeAY=200 probeBY=210\n"
              "motor 电动机1 forward=1 period=3\n"
              "result 电源1 potentialA=5.7 potentialB=0 current=-0.3 fromOhmmeter=0\n"
              "result 电灯1 potentialA=5.7 potentialB=2.7 current=0.3 fromOhmmeter=0\n"
              "result 电动机1 potentialA=2.7 potentialB=0 current=0.30000000000000004 "
              "fromOhmmeter=0\n"
              "result 多用表1 potentialA=0 potentialB=0.0714285714285714 "
              "current=0.0007142857142857143 fromOhmmeter=1\n"
              "result 电阻1 potentialA=0 potentialB=0.0714285714285714 "
              "current=-0.000714285714285714 fromOhmmeter=1\n"
              "wires 8 halfwires 0\n");
}

TEST(ProbeSolve, ExitCodes) {
    if (!std::getenv("QUENDRAL_PROBE")) GTEST_SKIP() << "QUENDRAL_PROBE is not set";
    // No argument or two arguments give status 2, and a file that cannot be read gives status 1.
    EXPECT_EQ(runProbe("solve").status, 2);
    EXPECT_EQ(runProbe("solve a b").status, 2);
    EXPECT_EQ(runProbe("solve /nonexistent/solve.bench").status, 1);
}

// The random runs that scripts/compare-solver.sh compares between two builds:
// the same seed gives the same runs, every one of them reported.
TEST(ProbeSolve, RandomRunsFollowTheSeed) {
    if (!std::getenv("QUENDRAL_PROBE")) GTEST_SKIP() << "QUENDRAL_PROBE is not set";
    // For both commands, seed 7 with 40 runs must print the same output twice, while seed 8 must
    // print different output.
    for (const char* command : {"solve-random", "pass-random"}) {
        SCOPED_TRACE(command);
        const ProbeRun first = runProbe(std::string(command) + " 7 40");
        ASSERT_EQ(first.status, 0);
        EXPECT_EQ(runProbe(std::string(command) + " 7 40").out, first.out);
        EXPECT_NE(runProbe(std::string(command) + " 8 40").out, first.out);
        // The zero-based index 39 must appear, which shows the last of the 40 runs was reported.
        const char* head = std::string(command) == "solve-random" ? "bench 39\n" : "list 39 ";
        EXPECT_NE(first.out.find(head), std::string::npos);
    }
    // A seed given without a count is rejected with status 2.
    EXPECT_EQ(runProbe("solve-random 7").status, 2);
}

}  // namespace
