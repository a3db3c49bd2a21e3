// The diagram's self-loop and bundle passes and the solver's passes in layout
// mode through the probe tool's pass format, and the probe's diagram command.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

#include "tests/support/probe_run.h"

namespace quendral {
namespace {

// The probe's standard output for the arguments.
std::string runProbe(const std::string& arguments) { return testkit::runProbe(arguments).out; }

// Builds the fixture path from QUENDRAL_FIXTURES_DIR, which must be defined when this file is
// compiled. The probe gets that path as an argument.
std::string fixture(const std::string& name) {
    return std::string(QUENDRAL_FIXTURES_DIR) + "/" + name;
}

// One pass case. `what` is printed when the case fails. `pass` names the probe pass. `input` is
// appended to kSource. `output` is the probe's whole expected standard output.
struct PassCase {
    const char* what;
    const char* pass;
    const char* input;
    const char* output;
};

// The prefix of every case's input: a record count of 1 and the source record. Cases that need
// more records follow it with their own vc lines and a later count line.
constexpr const char* kSource = "count 1\nvc 拟电源1 *电源1∧* 1 1 *\n";

const PassCase kCases[] = {
    {"a lamp shorted on itself", "selfloop",
     "node 拟电源1∧|电灯1∧|电灯1∨|电阻1∧|\nnode 电阻1∨|拟电源1∨|\n",
     "result 1\ncount 2\nvc 拟电源1 *电源1∧* 1 1 *\nvc 拟组件2 电灯1∧@ 1.25 1.125 @\n"
     "node 拟电源1∧|拟组件2∧|电阻1∧|\nnode 电阻1∨|拟电源1∨|\n"},
    {"the source is never wrapped", "selfloop", "node 拟电源1∧|拟电源1∨|\n",
     "result 0\ncount 1\nvc 拟电源1 *电源1∧* 1 1 *\nnode 拟电源1∧|拟电源1∨|\n"},
    {"two loops in one run; a composite keeps its size", "selfloop",
     "vc 拟组件2 电灯1∧|电灯2∧| 1.5 2 |\ncount 2\nnode 拟电源1∧|电阻1∧|电阻1∨|拟电源1∨|\n"
     "node 拟组件2∨|拟组件2∧|\n",
     "result 1\ncount 4\nvc 拟电源1 *电源1∧* 1 1 *\nvc 拟组件2 电灯1∧|电灯2∧| 1.5 2 |\n"
     "vc 拟组件3 电阻1∧@ 1.25 1.125 @\nvc 拟组件4 拟组件2∧@ 1.75 2.125 @\n"
     "node 拟电源1∧|拟组件3∧|拟电源1∨|\nnode 拟组件4∧|\n"},
    {"two parts hanging from one node", "bundle",
     "node 电灯1∧|电阻1∧|开关1∨|\nnode 电灯1∨|\nnode 电阻1∨|\nnode 开关1∧|拟电源1∨|拟电源1∧|\n",
     "result 1\ncount 2\nvc 拟电源1 *电源1∧* 1 1 *\nvc 拟组件2 电灯1∧&电阻1∧& 1.25 2 &\n"
     "node 拟组件2∧|开关1∨|\nnode \nnode \nnode 开关1∧|拟电源1∨|拟电源1∧|\n"},
    {"a node of two items gives no bundle", "bundle", "node 电灯1∧|电阻1∧|\n",
     "result 0\ncount 1\nvc 拟电源1 *电源1∧* 1 1 *\nnode 电灯1∧|电阻1∧|\n"},
    {"one dangling part gives no bundle", "bundle",
     "node 拟电源1∧|电灯1∧|电阻1∧|\nnode 电阻1∨|拟电源1∨|\n",
     "result 0\ncount 1\nvc 拟电源1 *电源1∧* 1 1 *\nnode 拟电源1∧|电灯1∧|电阻1∧|\n"
     "node 电阻1∨|拟电源1∨|\n"},
    {"one-terminal composites join; three-terminal parts and the source do not", "bundle",
     "vc 拟组件2 电灯3∧@ 1.25 1.125 @\ncount 2\n"
     "node 拟电源1∧|变阻器1○|拟组件2∧|电灯2∧|\nnode 变阻器1◎|变阻器1●|拟电源1∨|\n",
     "result 1\ncount 3\nvc 拟电源1 *电源1∧* 1 1 *\nvc 拟组件2 电灯3∧@ 1.25 1.125 @\n"
     "vc 拟组件3 拟组件2∧&电灯2∧& 1.5 2.125 &\n"
     "node 拟电源1∧|变阻器1○|拟组件3∧|\nnode 变阻器1◎|变阻器1●|拟电源1∨|\n"},
    {"a chain in series", "series",
     "vc 拟组件2 x 2 3 @\ncount 2\nnode 拟电源1∧|电灯1∧|\nnode 电灯1∨|拟组件2∧|\n"
     "node 拟组件2∨|电阻1∧|\nnode 电阻1∨|拟电源1∨|\n",
     "result 1\ncount 3\nvc 拟电源1 *电源1∧* 1 1 *\nvc 拟组件2 x 2 3 @\n"
     "vc 拟组件3 电灯1∧-拟组件2∧-电阻1∧ 4 3 -\nnode 拟电源1∧|拟组件3∧|\n"
     "node 拟组件3∨|拟电源1∨|\n"},
    {"three in parallel", "parallel",
     "node 拟电源1∧|电灯1∧|电灯2∧|电阻1∨|\nnode 电灯1∨|电灯2∨|电阻1∧|拟电源1∨|\n",
     "result 1\ncount 2\nvc 拟电源1 *电源1∧* 1 1 *\nvc 拟组件2 电阻1∨|电灯2∧|电灯1∧| 2.5 3 |\n"
     "node 拟电源1∧|拟组件2∧|\nnode 拟组件2∨|拟电源1∨|\n"},
    {"dangling parts pruned as free circuits", "prune",
     "node 拟电源1∧|电灯1∧|\nnode 电灯1∨|拟电源1∨|\nnode 电灯2∧|\nnode 电灯3∨|电阻1∧|\nnode \n",
     "result 1\ncount 1\nvc 拟电源1 *电源1∧* 1 1 *\nnode 拟电源1∧|电灯1∧|\n"
     "node 电灯1∨|拟电源1∨|\nfree 电灯2∧ 1 1\nfree 电灯3∨ 1 1\nfree 电阻1∧ 1 1\n"},
};

TEST(DiagramPasses, ThroughTheProbesPassFormat) {
    // Without the variable the test is skipped instead of failing, because only runs under CTest
    // set it.
    if (!std::getenv("QUENDRAL_PROBE")) GTEST_SKIP() << "run through CTest";
    for (const PassCase& c : kCases) {
        // Each case's lines go after the shared source prefix. The case label names the case that
        // failed.
        EXPECT_EQ(testkit::runProbePass(c.pass, std::string(kSource) + c.input), c.output) << c.what;
    }
}

TEST(DiagramProbe, PrintsTheRunAndSavesThePicture) {
    if (!std::getenv("QUENDRAL_PROBE")) GTEST_SKIP() << "run through CTest";
    // The diagram command prints the vc records, then the final nodes, then one free line per
    // listed circuit. Each free line carries the token, width, height and attachment node. The
    // free lines come in the listed order, 拟组件4 before 拟组件3. The canvas size 348x414 comes last.
    EXPECT_EQ(runProbe("diagram " + fixture("diagram-free.bench")),
              "vc 拟电源1 *电源1∧* 1 1 *\n"
              "vc 拟组件2 电灯3∧@ 1.25 1.125 @\n"
              "vc 拟组件3 电灯2∧&拟组件2∧& 1.5 2.125 &\n"
              "vc 拟组件4 电阻1∧&电阻2∧& 1.25 2 &\n"
              "node 拟电源1∧|电灯1∧|\n"
              "node 电灯1∨|拟电源1∨|\n"
              "free 拟组件4∧ 1.25 2 电灯1∨|电源1∨|电阻1∧|电阻2∧|\n"
              "free 拟组件3∧ 1.5 2.125 电源1∧|电灯1∧|电灯2∧|电灯3∧|电灯3∨|\n"
              "canvas 348x414\n");
    // A bench with no part wired to the source prints only the message line: no records and no
    // canvas.
    EXPECT_EQ(runProbe("diagram " + fixture("diagram-no-source.bench")),
              "message: 没有元件与电源相连，与电源相连的电路，程序才画出电路图。\n");

    // With --calls the canvas log follows, and the canvas size line comes directly before the
    // first clear.
    const std::string calls = runProbe("diagram " + fixture("diagram-lamp.bench") + " --calls");
    EXPECT_NE(calls.find("canvas 348x200\nclear\n"), std::string::npos);
    EXPECT_NE(calls.find("\nline 30 54 30 122\n"), std::string::npos);

    // The process id keeps concurrent test runs from writing to the same temporary file.
    const std::string png = testing::TempDir() + "diagram-" + std::to_string(::getpid()) + ".png";
    runProbe("diagram " + fixture("diagram-lamp.bench") + " --png " + png);
    std::ifstream file(png, std::ios::binary);
    // Reads only the first four bytes and compares them with the start of the PNG file signature.
    std::string magic(4, '\0');
    file.read(magic.data(), 4);
    EXPECT_EQ(magic, "\x89PNG");
    // Removes the temporary picture whether or not the check passed.
    std::remove(png.c_str());
}

TEST(DiagramProbe, PrintsTheNetsReadBackFromTheDrawing) {
    if (!std::getenv("QUENDRAL_PROBE")) GTEST_SKIP() << "run through CTest";
    const std::string plain = runProbe("diagram " + fixture("diagram-free.bench"));
    const std::string withNets = runProbe("diagram " + fixture("diagram-free.bench") + " --netlist");
    // compare(0, n, plain) == 0 means the --netlist output starts with the plain output byte for
    // byte, so the net lines are purely appended.
    ASSERT_EQ(withNets.compare(0, plain.size(), plain), 0) << withNets;
    // The free circuits join the nodes they hang from: lamp 2 the source's
    // "∧" terminal, the two resistors lamp 1's other end.
    EXPECT_EQ(withNets.substr(plain.size()),
              "net 电源1∧ 电灯1∧ 电灯2∧ 电灯3∧ 电灯3∨\n"
              "net 电源1∨ 电灯1∨ 电阻1∧ 电阻2∧\n"
              "net 电灯2∨\n"
              "net 电阻1∨\n"
              "net 电阻2∨\n");
    // --netlist adds nothing to a refused bench: the message line is still the only output.
    EXPECT_EQ(runProbe("diagram " + fixture("diagram-no-source.bench") + " --netlist"),
              "message: 没有元件与电源相连，与电源相连的电路，程序才画出电路图。\n");

    // rfind(prefix, 0) == 0 is the starts-with test. The summary must report 20 benches and zero
    // mismatches.
    const std::string summary = runProbe("wiringcheck 20 1");
    EXPECT_EQ(summary.rfind("benches 20\ndrawn ", 0), 0u) << summary;
    EXPECT_NE(summary.find("\nmismatches 0\n"), std::string::npos) << summary;
    EXPECT_NE(summary.find("\nkind * "), std::string::npos) << summary;
    // A count that is not a number exits with status 2, prints nothing on standard output and puts
    // the usage line on standard error.
    const testkit::ProbeRun bad = testkit::runProbe("wiringcheck twenty");
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err.rfind("usage: quendral-probe wiringcheck N [SEED]", 0), 0u) << bad.err;
}

// The random runs that compare two builds: the same seed prints the same,
// every bench is drawn (no name ends another), every pass runs on every list.
TEST(DiagramProbe, RandomDrawingsAndNodeListsForComparingBuilds) {
    // Both random commands must print the same text for the same arguments, so that two builds'
    // outputs can be compared line by line.
    if (!std::getenv("QUENDRAL_PROBE")) GTEST_SKIP() << "run through CTest";
    const std::string drawings = runProbe("diagram-random 7 30");
    EXPECT_EQ(runProbe("diagram-random 7 30"), drawings);
    EXPECT_EQ(drawings.rfind("bench 0\n", 0), 0u);
    EXPECT_NE(drawings.find("\nbench 29\n"), std::string::npos);
    // Bench numbers run from 0 to 29 for a count of 30, and the last line reports that none were
    // skipped.
    EXPECT_TRUE(drawings.ends_with("\nbenches 30 skipped 0\n")) << drawings.substr(drawings.size() - 80);
    for (const char* part : {"\nvc ", "\nnode ", "\nclear\n", "\nline ", "\nnet "}) {
        EXPECT_NE(drawings.find(part), std::string::npos) << part;
    }

    const std::string lists = runProbe("pass-lists-random 7 3");
    EXPECT_EQ(runProbe("pass-lists-random 7 3"), lists);
    // Every one of these twelve passes must appear with a result line somewhere in the random
    // lists.
    for (const char* pass : {"across", "bridge", "bundle", "grow", "hanging", "pairs", "parallel",
                             "parallel3", "prune", "rules3", "selfloop", "series"}) {
        EXPECT_NE(lists.find("\npass " + std::string(pass) + " result "), std::string::npos) << pass;
    }
    EXPECT_NE(lists.find("\nlist 2\n"), std::string::npos);

    // Each of these is rejected with status 2 and empty standard output: a missing count, a
    // negative count, a non-numeric first argument, a first argument one past the 32-bit unsigned
    // range, and a count with trailing letters.
    for (const char* bad : {"diagram-random 1", "diagram-random 1 -5", "diagram-random x 5",
                            "pass-lists-random 4294967296 1", "pass-lists-random 1 5x"}) {
        const testkit::ProbeRun run = testkit::runProbe(bad);
        EXPECT_EQ(run.status, 2) << bad;
        EXPECT_EQ(run.out, "") << bad;
    }
}

}  // namespace
}  // namespace quendral
