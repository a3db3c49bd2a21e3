// The probe's solve command: its exact report and its exit codes.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace {

struct ProbeRun {
    std::string out;
    int status = -1;
};

ProbeRun runProbe(const std::string& arguments) {
    const char* probe = std::getenv("QUENDRAL_PROBE");
    ProbeRun run;
    if (!probe) return run;
    const std::string command = std::string(probe) + " " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    std::size_t got = 0;
    while ((got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), got);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(ProbeSolve, PrintsTheReportOfOneRecompute) {
    if (!std::getenv("QUENDRAL_PROBE")) GTEST_SKIP() << "QUENDRAL_PROBE is not set";
    const ProbeRun run = runProbe("solve " + std::string(QUENDRAL_FIXTURES_DIR) + "/solve-meters.bench");
    ASSERT_EQ(run.status, 0);
    // The hint line starts with the solver's text; the meters' messages follow it.
    ASSERT_EQ(run.out.rfind("hint:  提示：电路畅通。", 0), 0u) << run.out;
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
    EXPECT_EQ(runProbe("solve").status, 2);
    EXPECT_EQ(runProbe("solve a b").status, 2);
    EXPECT_EQ(runProbe("solve /nonexistent/solve.bench").status, 1);
}

}  // namespace
