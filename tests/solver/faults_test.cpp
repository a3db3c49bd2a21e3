// Benches that used to end in a division by zero, an unchecked multimeter
// index, a look-alike name or an ohmmeter reading that only looked valid.
#include <gtest/gtest.h>

#include <string>

#include "tests/solver/solver_support.h"

namespace quendral {
namespace {

using namespace solvertest;

TEST(SolverFaults, PartsWithoutResistanceNeverYieldNaN) {
    struct Case {
        const char* title;
        std::string bench;
        const char* hint;
        double sourceCurrent;  // of the source's record
    };
    const Case cases[] = {
        {"zero-ohm resistor across a source without internal resistance",
         "component 电源1 电源 emf=6\ncomponent 电阻1 电阻\n"
         "component 电灯1 电灯 resistance=10 ratedVoltage=2\n"
         "wire 电源1∧ 电阻1∧\nwire 电阻1∨ 电源1∨\nwire 电源1∧ 电灯1∧\nwire 电灯1∨ 电源1∨\n",
         kHintShortedSource, -kNoValue},
        {"zero-ohm resistor shorting a lamp, 1 ohm source",
         "component 电源1 电源 emf=6 resistance=1\ncomponent 电阻1 电阻\n"
         "component 电灯1 电灯 resistance=100 ratedVoltage=2\n"
         "component 电动机1 电动机 resistance=100 ratedVoltage=2\n"
         "wire 电源1∧ 电阻1∧\nwire 电阻1∨ 电源1∨\nwire 电源1∧ 电灯1∧\nwire 电灯1∨ 电动机1∧\n"
         "wire 电动机1∨ 电源1∨\n",
         nullptr, -6.0},
        {"bridge with two zero-ohm arms between two resistors",
         "component 电源1 电源 emf=6\ncomponent 电阻6 电阻 resistance=10\n"
         "component 电阻7 电阻 resistance=20\ncomponent 电阻1 电阻\ncomponent 电阻2 电阻\n"
         "component 电阻3 电阻 resistance=30\ncomponent 电阻4 电阻 resistance=20\n"
         "component 电阻5 电阻 resistance=10\n"
         "wire 电源1∧ 电阻6∧\nwire 电阻6∨ 电阻1∧\nwire 电阻6∨ 电阻4∧\nwire 电阻1∨ 电阻2∧\n"
         "wire 电阻1∨ 电阻3∧\nwire 电阻3∨ 电阻4∨\nwire 电阻3∨ 电阻5∧\nwire 电阻2∨ 电阻7∧\n"
         "wire 电阻5∨ 电阻7∧\nwire 电阻7∨ 电源1∨\n",
         nullptr, -0.2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.title);
        solveBench(test.bench);
        expectAllFinite();
        if (test.hint) {
            EXPECT_TRUE(hintStartsWith(test.hint)) << gHintBox.text();
        } else if (gHintBox.text() == kHintTooComplex) {
            continue;  // a network the reductions do not take is reported, not solved wrongly
        }
        const ResultRecord* source = result("电源1");
        ASSERT_NE(source, nullptr);
        EXPECT_NEAR(source->current, test.sourceCurrent, 1e-9);
        for (const ComponentRecord& c : gComponents) {
            if (c.kind == "电灯") {
                EXPECT_NE(c.state, 4) << c.name;
            }
        }
        for (const MotorAnimation& motor : gMotorAnimations) EXPECT_EQ(motor.period, 0);
    }
}

TEST(SolverFaults, SourceCurrentOfAnElementWithoutResistanceIsAShort) {
    double drop = 1.0;
    double current = 1.0;
    EXPECT_FALSE(sourceCurrent(6.0, 0.0, "无名1", {}, drop, current));
    EXPECT_EQ(drop, 0.0);
    EXPECT_EQ(current, 0.0);
    EXPECT_TRUE(sourceCurrent(6.0, 2.0, "无名1", {}, drop, current));
    EXPECT_EQ(current, 3.0);
    EXPECT_EQ(drop, 6.0);
}

TEST(SolverFaults, MultimeterIndexIsCheckedBeforeUse) {
    for (int32_t index : {0, 99, -3}) {
        SCOPED_TRACE(index);
        const auto error = testkit::loadBenchText(
            "component 电阻1 电阻 resistance=100\ncomponent 多用表1 多用表 state=4\n"
            "wire 多用表1∧ 电阻1∧\nwire 多用表1∨ 电阻1∨\n");
        ASSERT_FALSE(error);
        gMultimeterIndex = index;
        recomputeCircuit();
        EXPECT_EQ(component("多用表1").resistanceReading, kNoValue);
        EXPECT_EQ(component("多用表1").inCircuit, 0);
        EXPECT_EQ(gWires.size(), 2u);
        EXPECT_EQ(gRecomputeBusy, 0);
    }
    // An index that has come to point at another component: that component is
    // no multimeter, and nothing of a multimeter is written into it.
    {
        const auto stale = testkit::loadBenchText(
            "component 电灯1 电灯 state=3 resistance=10 ratedVoltage=6 probeAY=7\n"
            "component 电阻1 电阻 resistance=100\ncomponent 多用表1 多用表 state=4\n"
            "wire 多用表1∧ 电阻1∧\nwire 多用表1∨ 电阻1∨\n");
        ASSERT_FALSE(stale);
        gMultimeterIndex = 1;
        recomputeCircuit();
        EXPECT_EQ(component("电灯1").resistanceReading, kNoValue);
        EXPECT_EQ(component("电灯1").inCircuit, 0);
        EXPECT_EQ(component("电灯1").probeAY, 7);
        EXPECT_EQ(component("多用表1").inCircuit, 0);
    }
    // On a current range, a lost index means the multimeter is not read as an ammeter.
    const auto error = testkit::loadBenchText(
        "component 电源1 电源 emf=6\ncomponent 电灯1 电灯 resistance=10 ratedVoltage=6\n"
        "component 多用表1 多用表 state=18\n"
        "wire 电源1∧ 多用表1∧\nwire 多用表1∨ 电灯1∧\nwire 电灯1∨ 电源1∨\n");
    ASSERT_FALSE(error);
    gMultimeterIndex = 7;
    recomputeCircuit();
    EXPECT_TRUE(hintStartsWith(kHintSolved));
    EXPECT_EQ(component("多用表1").current, 0.0);
}

TEST(SolverFaults, LookAlikeNamesAreTerminalMatches) {
    // 电压表1 is a real voltmeter; the ideal one's tokens end in its name.
    solveBench(
        "component 电源1 电源 emf=6\ncomponent 电压表1 单压表 resistance=10\n"
        "component 电阻1 电阻 resistance=10\ncomponent 理想电压表1 单压表\n"
        "wire 电源1∧ 电压表1∧\nwire 电压表1∨ 电阻1∧\nwire 电阻1∨ 电源1∨\n"
        "wire 理想电压表1∧ 电阻1∧\nwire 理想电压表1∨ 电阻1∨\n");
    EXPECT_TRUE(hintStartsWith(kHintSolved));
    EXPECT_DOUBLE_EQ(component("理想电压表1").voltage, 3.0);
    EXPECT_DOUBLE_EQ(component("电压表1").voltage, 3.0);

    // An ideal ammeter beside a real one of the same number.
    solveBench(
        "component 电源1 电源 emf=6\ncomponent 电流表1 单流表 resistance=10\n"
        "component 电阻1 电阻 resistance=20\ncomponent 理想电流表1 单流表\n"
        "wire 电源1∧ 理想电流表1∧\nwire 理想电流表1∨ 电流表1∧\nwire 电流表1∨ 电阻1∧\n"
        "wire 电阻1∨ 电源1∨\n");
    EXPECT_DOUBLE_EQ(component("理想电流表1").current, 0.2);
    EXPECT_DOUBLE_EQ(component("电流表1").current, 0.2);
}

TEST(SolverFaults, OhmmeterBeyondCapabilityIsReportedNotReadAsInfinite) {
    // A bridge straight between the probes with a resistor across it too.
    const std::string network =
        "component 电阻1 电阻 resistance=10\ncomponent 电阻2 电阻 resistance=20\n"
        "component 电阻3 电阻 resistance=30\ncomponent 电阻4 电阻 resistance=20\n"
        "component 电阻5 电阻 resistance=10\ncomponent 电阻6 电阻 resistance=50\n"
        "component 多用表1 多用表 state=5\n"
        "wire 多用表1∧ 电阻1∧\nwire 电阻1∧ 电阻4∧\nwire 电阻4∧ 电阻6∧\n"
        "wire 多用表1∨ 电阻2∨\nwire 电阻2∨ 电阻5∨\nwire 电阻5∨ 电阻6∨\n"
        "wire 电阻1∨ 电阻2∧\nwire 电阻1∨ 电阻3∧\nwire 电阻3∨ 电阻4∨\nwire 电阻3∨ 电阻5∧\n";
    solveBench(network);
    EXPECT_TRUE(hintStartsWith(kHintTooComplex)) << gHintBox.text();
    EXPECT_EQ(component("多用表1").inCircuit, 0);
    EXPECT_EQ(component("多用表1").resistanceReading, kNoValue);
    EXPECT_TRUE(lastSourceResults().empty());

    // With a working source loop elsewhere, both reports stand on the hint line.
    solveBench(network +
               "component 电源1 电源 emf=6\ncomponent 电灯1 电灯 resistance=10 ratedVoltage=6\n"
               "wire 电源1∧ 电灯1∧\nwire 电灯1∨ 电源1∨\n");
    if (hintStartsWith(kHintSolved)) {
        EXPECT_TRUE(hintStartsWith((std::string(kHintSolved) + kHintTooComplex).c_str()))
            << gHintBox.text();
        EXPECT_EQ(component("电灯1").inCircuit, 1);
    } else {
        EXPECT_EQ(gHintBox.text(), kHintTooComplex);
    }
    EXPECT_EQ(component("多用表1").inCircuit, 0);
}

TEST(SolverFaults, BenchPartBearingACompositeNameIsAPartOfItsOwn) {
    // The second composite takes the name of a bench part that is one of its
    // members: the part is still read as the bench part, not as the composite.
    solveBench(
        "component 电源1 电源 emf=6\ncomponent 电阻1 电阻 resistance=100\n"
        "component 电阻2 电阻 resistance=100\ncomponent 拟组件2 电阻 resistance=50\n"
        "wire 电源1∧ 电阻1∧\nwire 电源1∧ 电阻2∧\nwire 电阻1∨ 电阻2∨\nwire 电阻2∨ 拟组件2∧\n"
        "wire 拟组件2∨ 电源1∨\n");
    EXPECT_TRUE(hintStartsWith(kHintSolved)) << gHintBox.text();
    const ResultRecord* part = result("拟组件2");
    ASSERT_NE(part, nullptr);
    EXPECT_DOUBLE_EQ(part->current, 0.06);
    EXPECT_DOUBLE_EQ(part->potentialA, 3.0);
    ASSERT_NE(result("电阻1"), nullptr);
    EXPECT_DOUBLE_EQ(result("电阻1")->current, 0.03);

    // The same behind two ideal ammeters in parallel: the ammeter analysis
    // takes the part for one of its groups by its name, and must still end.
    solveBench(
        "component 电源1 电源 emf=6\ncomponent 理想电流表1 单流表\ncomponent 理想电流表2 单流表\n"
        "component 拟组件2 电阻 resistance=100\n"
        "wire 电源1∧ 理想电流表1∧\nwire 电源1∧ 理想电流表2∧\nwire 理想电流表1∨ 理想电流表2∨\n"
        "wire 理想电流表2∨ 拟组件2∧\nwire 拟组件2∨ 电源1∨\n");
    EXPECT_TRUE(hintStartsWith(kHintSolved)) << gHintBox.text();
    ASSERT_NE(result("拟组件2"), nullptr);
    EXPECT_DOUBLE_EQ(result("拟组件2")->current, 0.06);
    expectAllFinite();
}

}  // namespace
}  // namespace quendral
