/*
 * Checks the bench fixture format from start to finish. loadBenchText parses statements into the
 * global component, wire and half-wire lists and derives globals such as the source EMF, the
 * multimeter index and the motor animations. describeBench prints the bench back as fixture text,
 * and loading that text must give the same text again. number prints values in their shortest
 * exact form. The probe tool's bench command must print what describeBench prints for the same
 * file. Malformed input is refused as a whole with its 1-based line number, and the previous bench
 * stays loaded.
 */
#include <gtest/gtest.h>

#include "platform/files.h"
#include "tests/support/probe_run.h"
#include "tests/support/testkit.h"

namespace quendral {
namespace {

TEST(BenchFile, LoadsComponentsWiresAndDerivedGlobals) {
    // The multimeter sits at gComponents[2] but gMultimeterIndex is expected to be 3, so that
    // index counts from 1. The half wire names 电阻1, which is not on the bench, and it still loads.
    const char* text =
        "# a comment\n"
        "component 电源1 电源 state=0 emf=3 resistance=0.5 x=20 y=40\n"
        "component 电动机1 电动机 resistance=5 ratedVoltage=3 x=300 y=200\n"
        "component 多用表1 多用表 state=3 probeAY=120 probeBY=-7 ratedPower=0.25\n"
        "wire 电源1∧ 电动机1∧\n"
        "wire 电动机1∨ 电源1∨ path=10|20┇30|40┇ colour=255\n"
        "halfwire 电阻1∧ path=1|2┇\n"
        "set lampDamageMode=1\n";
    ASSERT_FALSE(testkit::loadBenchText(text).has_value());
    ASSERT_EQ(gComponents.size(), 3u);
    EXPECT_EQ(gComponents[2].probeBY, -7);
    EXPECT_EQ(gComponents[2].ratedPower, 0.25);
    // current is not named on the line, so it stays 0 like every other unnamed field.
    EXPECT_EQ(gComponents[1].current, 0.0);
    // Source EMF and internal resistance are copied out of the 电源 component's emf and resistance
    // fields.
    EXPECT_EQ(gSourceEmf, 3.0);
    EXPECT_EQ(gSourceResistance, 0.5);
    EXPECT_EQ(gMultimeterIndex, 3);
    EXPECT_EQ(gLampDamageMode, 1);
    // Each 电动机 component gets one animation with its name and position. It starts running forward
    // at frame 1 with period 0, and period 0 leaves it still on the timer tick.
    ASSERT_EQ(gMotorAnimations.size(), 1u);
    EXPECT_EQ(gMotorAnimations[0].name, "电动机1");
    EXPECT_EQ(gMotorAnimations[0].x, 300);
    EXPECT_EQ(gMotorAnimations[0].forward, 1);
    EXPECT_EQ(gMotorAnimations[0].frame, 1);
    EXPECT_EQ(gMotorAnimations[0].period, 0);
    ASSERT_EQ(gWires.size(), 2u);
    EXPECT_EQ(gWires[1].path, "10|20┇30|40┇");
    EXPECT_EQ(gWires[1].colour, 255);
    ASSERT_EQ(gHalfWires.size(), 1u);
    // A half wire carries only endA, so endB stays empty.
    EXPECT_EQ(gHalfWires[0].endB, "");
}

TEST(BenchFile, MalformedLinesAreRejectedWholeWithTheirLineNumber) {
    // This one-lamp bench is loaded first so that every failing case below can check that it was
    // left in place.
    ASSERT_FALSE(testkit::loadBenchText("component 电灯9 电灯 resistance=4\n").has_value());
    struct Case {
        const char* text;
        int line;
        const char* words;
    };
    // Each case gives the line the error must report and words its message must contain. Most
    // messages name the bad field or statement part; an out-of-range integer and a NaN are refused
    // as well.
    const Case cases[] = {
        {"component 电灯1 电灯\nbogus line\n", 2, "unknown statement"},
        {"component 电灯1 电灯 resistance=ten\n", 1, "resistance"},
        {"component 电灯1 电灯 voltage=1 colour=3\n", 1, "colour"},
        {"component 电灯1\n", 1, "name and a kind"},
        {"component 电灯1 电灯\ncomponent 电灯1 电灯\n", 2, "twice"},
        {"wire 电灯1∧\n", 1, "two ends"},
        {"wire a b colour=red\n", 1, "colour"},
        {"wire a b thickness=3\n", 1, "thickness"},
        {"halfwire\n", 1, "end"},
        // A missing kind or end is not taken from the field after it.
        {"component 电灯1 resistance=10\n", 1, "name and a kind"},
        {"wire 电源1∧ path=1|2┇\n", 1, "two ends"},
        {"halfwire colour=255\n", 1, "end"},
        {"set speed=3\n", 1, "speed"},
        {"component 电灯1 电灯 state=99999999999\n", 1, "state"},
        {"component 电灯1 电灯 emf=nan\n", 1, "emf"},
    };
    // These cases run in sequence against the same seeded bench, so a case that half-loaded would
    // also break the cases after it.
    for (const auto& c : cases) {
        auto error = testkit::loadBenchText(c.text);
        ASSERT_TRUE(error.has_value()) << c.text;
        EXPECT_EQ(error->line, c.line) << c.text;
        EXPECT_NE(error->message.find(c.words), std::string::npos) << error->message;
        // Never half-loaded: the earlier bench is still there.
        ASSERT_EQ(gComponents.size(), 1u);
        EXPECT_EQ(gComponents[0].name, "电灯9");
    }
}

TEST(BenchFile, DescribeBenchReadsBackToTheSameBench) {
    testkit::loadFixture("lamp.bench");
    const std::string first = testkit::describeBench();
    // Loading the printed text and printing it again must give the identical string. That makes
    // describeBench's output a fixed point of load-then-describe.
    ASSERT_FALSE(testkit::loadBenchText(first).has_value());
    EXPECT_EQ(testkit::describeBench(), first);
    // state and auxState are printed even when they are 0. This is a substring match, so more
    // fields may follow resistance.
    EXPECT_NE(first.find("component 电源1 电源 state=0 auxState=0 x=20 y=40 emf=3 resistance=0.5"),
              std::string::npos);
    EXPECT_NE(first.find("wire 电源1∧ 电灯1∧ path=95|60┇200|60┇ colour=255"), std::string::npos);
}

TEST(BenchFile, EveryStatementAndFieldIsPrintedBackAsWritten) {
    // The expected text is the raw file minus its first line. The fixture must therefore be
    // spelled and ordered exactly as describeBench prints every field.
    const auto bytes = readFileBytes(std::string(QUENDRAL_FIXTURES_DIR) + "/bench-every-field.bench");
    ASSERT_TRUE(bytes.has_value());
    std::string written(bytes->begin(), bytes->end());
    // If there is no newline, find returns npos and npos + 1 wraps to 0, so nothing is erased.
    written.erase(0, written.find('\n') + 1);  // the comment line
    testkit::loadFixture("bench-every-field.bench");
    // A negative setting loads as written.
    EXPECT_EQ(gHeightCorrection, -30);
    EXPECT_EQ(testkit::describeBench(), written);
}

TEST(BenchFile, NumbersPrintInTheirShortestExactForm) {
    EXPECT_EQ(testkit::number(0.1), "0.1");
    EXPECT_EQ(testkit::number(1.0 / 3.0), "0.3333333333333333");
    // Large whole-number doubles print without an exponent.
    EXPECT_EQ(testkit::number(91929394959.0), "91929394959");
    EXPECT_EQ(testkit::number(2.5f), "2.5");
}

TEST(ProbeTool, PrintsTheBenchAndRejectsBadCommandLines) {
    // Skipped unless QUENDRAL_PROBE is set in the environment.
    if (!std::getenv("QUENDRAL_PROBE")) GTEST_SKIP() << "run through CTest";
    const std::string fixture = std::string(QUENDRAL_FIXTURES_DIR) + "/lamp.bench";
    const testkit::ProbeRun lamp = testkit::runProbe("bench " + fixture);
    EXPECT_EQ(lamp.status, 0);
    testkit::loadFixture("lamp.bench");
    // The probe's output for the file must equal what describeBench prints after the same file is
    // loaded here.
    EXPECT_EQ(lamp.out, testkit::describeBench());
    // The settings of a fixture are printed too, so the output loads back to the same bench.
    const std::string everyField = std::string(QUENDRAL_FIXTURES_DIR) + "/bench-every-field.bench";
    const testkit::ProbeRun every = testkit::runProbe("bench " + everyField);
    EXPECT_EQ(every.status, 0);
    testkit::loadFixture("bench-every-field.bench");
    EXPECT_EQ(every.out, testkit::describeBench());
    // Settings print in the order lampDamageMode, showLabels, heightCorrection, one per line.
    EXPECT_NE(every.out.find("set lampDamageMode=1\nset showLabels=1\nset heightCorrection=-30\n"),
              std::string::npos);

    // Exit status is 2 for a bad command line, 1 for a bench file that cannot be read, and 0 for
    // success.
    EXPECT_EQ(testkit::runProbe("").status, 2);
    EXPECT_EQ(testkit::runProbe("frobnicate").status, 2);
    EXPECT_EQ(testkit::runProbe("bench").status, 2);
    EXPECT_EQ(testkit::runProbe("bench /nonexistent/file.bench").status, 1);
}

}  // namespace
}  // namespace quendral
