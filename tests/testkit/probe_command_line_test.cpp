// The probe tool's command lines: a wrong one gets a usage line and exit code
// 2 whatever the command, and a normal run writes nothing on standard error.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "tests/support/probe_run.h"

namespace quendral {
namespace {

using testkit::ProbeRun;
using testkit::runProbe;

// The command line with every "FILE" replaced by a fixture's path.
std::string withFixture(std::string arguments) {
    // Every FILE placeholder becomes the path of diagram-free.bench, a real fixture. A case then
    // fails only because of its other arguments.
    const std::string path = std::string(QUENDRAL_FIXTURES_DIR) + "/diagram-free.bench";
    // The next search starts after the inserted path, so a path that itself contained FILE would
    // not be replaced again. For example, "bench FILE FILE" becomes the path twice.
    for (std::size_t at = arguments.find("FILE"); at != std::string::npos;
         at = arguments.find("FILE", at + path.size())) {
        // 4 is the length of "FILE".
        arguments.replace(at, 4, path);
    }
    return arguments;
}

// One command line that must be refused, paired with the start of the usage text expected on
// standard error.
struct BadCommandLine {
    const char* arguments;
    const char* usage;  // the start of the usage line on standard error
};

TEST(ProbeCommandLine, EveryBadArgumentGetsAUsageLineAndExitCode2) {
    // Skipped unless QUENDRAL_PROBE is set in the environment.
    if (!std::getenv("QUENDRAL_PROBE")) GTEST_SKIP() << "run through CTest";
    // The cases cover missing and extra arguments, wholly and partly non-numeric numbers, negative
    // values, 4294967296 and longer numbers, exponent notation and unknown options. An empty or
    // unknown command, a bare "bench" or "pass", and "pass" with two names get the bare "usage:"
    // line. The other commands get their own usage line.
    const BadCommandLine cases[] = {
        {"", "usage:\n"},
        {"nonsense FILE", "usage:\n"},
        {"bench", "usage:\n"},
        {"bench FILE FILE", "usage:\n"},
        {"solve", "usage: quendral-probe solve FILE\n"},
        {"solve FILE FILE", "usage: quendral-probe solve FILE\n"},
        {"click FILE 10", "usage: quendral-probe click FILE X Y\n"},
        {"click FILE ten 10", "usage: quendral-probe click FILE X Y\n"},
        {"click FILE 10 99999999999", "usage: quendral-probe click FILE X Y\n"},
        {"click FILE 10 10 10", "usage: quendral-probe click FILE X Y\n"},
        {"solve-random x 5", "usage: quendral-probe solve-random SEED COUNT\n"},
        {"solve-random 1 five", "usage: quendral-probe solve-random SEED COUNT\n"},
        {"solve-random 1 5x", "usage: quendral-probe solve-random SEED COUNT\n"},
        {"solve-random 1 -5", "usage: quendral-probe solve-random SEED COUNT\n"},
        {"solve-random -1 5", "usage: quendral-probe solve-random SEED COUNT\n"},
        {"solve-random 4294967296 5", "usage: quendral-probe solve-random SEED COUNT\n"},
        {"solve-random 1 99999999999999999999", "usage: quendral-probe solve-random SEED COUNT\n"},
        {"solve-random 1", "usage: quendral-probe solve-random SEED COUNT\n"},
        {"pass-random x 5", "usage: quendral-probe pass-random SEED COUNT\n"},
        {"pass-random 1 1e3", "usage: quendral-probe pass-random SEED COUNT\n"},
        {"pass-random 1 5 6", "usage: quendral-probe pass-random SEED COUNT\n"},
        {"pass", "usage:\n"},
        {"pass series parallel", "usage:\n"},
        {"pass nonsense", "usage: quendral-probe pass NAME\n"},
        {"diagram", "usage: quendral-probe diagram FILE"},
        {"diagram FILE FILE", "usage: quendral-probe diagram FILE"},
        {"diagram FILE --png", "usage: quendral-probe diagram FILE"},
        {"diagram FILE --png --calls", "usage: quendral-probe diagram FILE"},
        {"diagram FILE --pictures", "usage: quendral-probe diagram FILE"},
        {"wiringcheck", "usage: quendral-probe wiringcheck N"},
        {"wiringcheck -1", "usage: quendral-probe wiringcheck N"},
        {"wiringcheck 5 1 2", "usage: quendral-probe wiringcheck N"},
        {"wiringcheck 5 4294967296", "usage: quendral-probe wiringcheck N"},
        {"wiringcheck 5 --save", "usage: quendral-probe wiringcheck N"},
        {"render FILE", "usage: quendral-probe render FILE --png OUT\n"},
        {"render FILE --png", "usage: quendral-probe render FILE --png OUT\n"},
        {"render FILE --jpg out.jpg", "usage: quendral-probe render FILE --png OUT\n"},
    };
    for (const BadCommandLine& bad : cases) {
        SCOPED_TRACE(bad.arguments);
        // SCOPED_TRACE tags any failure with the raw arguments before FILE is substituted.
        const ProbeRun run = runProbe(withFixture(bad.arguments));
        EXPECT_EQ(run.status, 2);
        // A refused command writes nothing on standard output.
        EXPECT_EQ(run.out, "");
        // This is a substring match, so the expected usage line may sit among other lines of
        // standard error.
        EXPECT_NE(run.err.find(bad.usage), std::string::npos) << run.err;
    }
}

// Checks that read the probe's standard error for sanitizer reports need not
// filter anything out, also on a machine without a desktop session.
TEST(ProbeCommandLine, NormalRunsWriteNothingOnStandardError) {
    if (!std::getenv("QUENDRAL_PROBE")) GTEST_SKIP() << "run through CTest";
    // Removed from this process's environment, so the probe runs started below see no such
    // variable.
    unsetenv("XDG_RUNTIME_DIR");
    // The process id keeps concurrent runs of this test from writing the same picture file.
    const std::string picture = "/tmp/quendral-probe-quiet-" + std::to_string(getpid()) + ".png";
    // Each of these must exit 0, print something and write nothing on standard error. The diagram
    // and render runs write the same picture path, and the later run overwrites the earlier one.
    const std::string normal[] = {
        "bench FILE",
        "solve FILE",
        "click FILE 10 10",
        "solve-random 3 5",
        "diagram FILE --calls --netlist",
        "diagram FILE --png " + picture,
        "render FILE --png " + picture,
        "wiringcheck 2 5",
    };
    for (const std::string& arguments : normal) {
        SCOPED_TRACE(arguments);
        const ProbeRun run = runProbe(withFixture(arguments));
        EXPECT_EQ(run.status, 0);
        EXPECT_NE(run.out, "");
        EXPECT_EQ(run.err, "");
    }
    // pass is given a node line as its input text. Its output is not checked here, only its status
    // and standard error.
    const ProbeRun pass = runProbe("pass series", "node 电阻1∨|电阻2∧|\n");
    EXPECT_EQ(pass.status, 0);
    EXPECT_EQ(pass.err, "");
    // Removes the picture written by the diagram and render runs. No ASSERT above can end the test
    // before this line.
    std::remove(picture.c_str());
}

}  // namespace
}  // namespace quendral
