// Whole recomputes of small benches: what every exit leaves on the bench, the
// meters' readings and the lamps and motors, against values worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/solver/solver_support.h"

namespace quendral {
namespace {

using namespace solvertest;

// One expected value: a component field, a result record field, or a count.
struct Expect {
    // Selects what fieldValue reads: a bench count ("wires", "halfwires", "records", "timer"), a
    // "motor." or a "src."/"ohm." record field, or otherwise a field of the component record of
    // that name.
    std::string field;
    // Component or record name to look up; left empty for the bench-wide counts, where fieldValue
    // ignores it.
    std::string name;
    double value;
};

// One whole recompute: the bench text is loaded and solved, then the hint prefix and every Expect
// are checked against the global bench state it leaves.
struct Case {
    const char* title;
    std::string bench;
    const char* hint;  // the solver's text at the start of the hint line (meters' messages follow)
    std::vector<Expect> expects;
};

// A 6 V source with no internal resistance and a 10 ohm lamp, with no wires; cases append wires to
// it, and once it is looped the lamp carries 6/10 = 0.6 A.
const std::string kLoop6V =
    "component 电源1 电源 emf=6\n"
    "component 电灯1 电灯 resistance=10 ratedVoltage=6\n";

// Maps a field key to a reading of the current global state. ok goes false when a motor or record
// of that name is absent or the key is unknown, so checkCase can tell a missing value from a real
// zero.
double fieldValue(const std::string& field, const std::string& name, bool& ok) {
    ok = true;
    if (field == "wires") return static_cast<double>(gWires.size());
    if (field == "halfwires") return static_cast<double>(gHalfWires.size());
    if (field == "timer") return gMotorTimer.period();
    if (field == "records") return static_cast<double>(lastSourceResults().size());
    // Motor keys: "motor.period" gives the period, and any other "motor." key gives the forward
    // flag of the first animation with that name.
    if (field.rfind("motor.", 0) == 0) {
        for (const MotorAnimation& motor : gMotorAnimations) {
            if (motor.name != name) continue;
            return field == "motor.period" ? motor.period : motor.forward;
        }
        ok = false;
        return 0;
    }
    if (field.rfind("src.", 0) == 0 || field.rfind("ohm.", 0) == 0) {
        // A key starting with 'o' ("ohm.") selects the record made by the ohmmeter pass
        // (fromOhmmeter 1); "src." selects the source pass (0). The same part can have a record in
        // each pass.
        const ResultRecord* record = result(name, field[0] == 'o' ? 1 : 0);
        if (!record) {
            ok = false;
            return 0;
        }
        // After the four-character prefix, "pA" and "pB" pick the potentials and any other suffix,
        // such as "I", picks the current.
        const std::string what = field.substr(4);
        return what == "pA" ? record->potentialA : what == "pB" ? record->potentialB
                                                                : record->current;
    }
    // component() reports a test failure itself and hands back a default record when the name is
    // unknown, so ok stays true on this path.
    const ComponentRecord& c = component(name);
    if (field == "current") return c.current;
    if (field == "voltage") return c.voltage;
    if (field == "reading") return c.resistanceReading;
    if (field == "inCircuit") return c.inCircuit;
    if (field == "state") return c.state;
    if (field == "probeAY") return c.probeAY;
    if (field == "probeBY") return c.probeBY;
    ok = false;
    return 0;
}

// The order matters: the bench must be solved before the hint and fields are read, because every
// reading comes from globals that the recompute rewrites.
void checkCase(const Case& test) {
    SCOPED_TRACE(test.title);
    solveBench(test.bench);
    // hintStartsWith("") always holds, so cases with an empty hint check nothing about it. The
    // actual text is printed on failure.
    EXPECT_TRUE(hintStartsWith(test.hint)) << "hint: '" << gHintBox.text() << "'";
    // After each solve the recompute must have cleared its busy counter, whatever exit it took.
    EXPECT_EQ(gRecomputeBusy, 0);
    for (const Expect& expect : test.expects) {
        bool ok = false;
        const double actual = fieldValue(expect.field, expect.name, ok);
        // ASSERT leaves checkCase at once, skipping the remaining expects and the finite check for
        // this case. The test body's loop still goes on to the next case.
        ASSERT_TRUE(ok) << expect.field << " of " << expect.name << " not found";
        // Relative tolerance: 1e-12 for values up to 1 in size, scaled by |value| above that, so
        // kNoValue and 60/11 are both compared sensibly.
        EXPECT_NEAR(actual, expect.value, 1e-12 * std::max(1.0, std::fabs(expect.value)))
            << expect.field << " of " << expect.name;
    }
    expectAllFinite();
}

TEST(Recompute, ExitsOfTheSourceAnalysis) {
    // Loaded once on its own first: with nothing wired the solver leaves the hint line completely
    // empty.
    solveBench(kLoop6V);
    EXPECT_EQ(gHintBox.text(), "");
    // Hand values: 6 V behind 1 ohm into 10 ohms gives 6/11 A and 60/11 V at the lamp. Zero ohms
    // behind 0.5 ohm gives -6/0.5 = -12 A. The full 50 ohm coil plus the lamp gives 6/60 = 0.1 A.
    // The slider half gives 6/22.5 A, so that part of the coil counts 12.5 ohms.
    const std::vector<Case> cases = {
        {"no wires: nothing but the reset", kLoop6V, "",
         {{"reading", "电灯1", kNoValue}, {"inCircuit", "电源1", 0}, {"timer", "", 0},
          {"records", "", 0}}},
        {"source wired at one terminal only", kLoop6V + "wire 电源1∧ 电灯1∧\n", kHintOpenSource,
         {{"inCircuit", "电灯1", 0}, {"records", "", 0}}},
        {"lamp and closed switch in a loop",
         "component 电源1 电源 emf=6 resistance=1\ncomponent 开关1 开关 state=1\n"
         "component 电灯1 电灯 resistance=10 ratedVoltage=6\n"
         "wire 电源1∧ 开关1∧\nwire 开关1∨ 电灯1∧\nwire 电灯1∨ 电源1∨\n",
         kHintSolved,
         {{"src.pA", "电源1", 60.0 / 11}, {"src.I", "电源1", -6.0 / 11},
          {"src.pA", "电灯1", 60.0 / 11}, {"src.pB", "电灯1", 0}, {"src.I", "电灯1", 6.0 / 11},
          {"state", "电灯1", 3}, {"inCircuit", "电灯1", 1}, {"inCircuit", "开关1", 0}}},
        {"the same loop with the switch open",
         "component 电源1 电源 emf=6 resistance=1\ncomponent 开关1 开关 state=0\n"
         "component 电灯1 电灯 resistance=10 ratedVoltage=6\n"
         "wire 电源1∧ 开关1∧\nwire 开关1∨ 电灯1∧\nwire 电灯1∨ 电源1∨\n",
         kHintOpenSource,
         {{"src.pA", "电源1", 6}, {"src.pB", "电源1", 0}, {"src.I", "电源1", 0},
          {"records", "", 1}, {"inCircuit", "电灯1", 0}, {"state", "电灯1", 0}}},
        {"closed switch across the source, no internal resistance",
         "component 电源1 电源 emf=6\ncomponent 开关1 开关 state=1\n"
         "wire 电源1∧ 开关1∧\nwire 开关1∨ 电源1∨\n",
         kHintShortedSource, {{"src.pA", "电源1", 0}, {"src.I", "电源1", -kNoValue}}},
        {"zero-ohm resistance box across a 0.5 ohm source",
         "component 电源1 电源 emf=6 resistance=0.5\ncomponent 电阻箱1 电阻箱\n"
         "wire 电源1∧ 电阻箱1∧\nwire 电阻箱1∨ 电源1∨\n",
         kHintShortedSource, {{"src.I", "电源1", -12}}},
        {"rheostat coil in series with a lamp",
         "component 电源1 电源 emf=6\ncomponent 变阻器1 变阻器 state=40 resistance=50\n"
         "component 电灯1 电灯 resistance=10 ratedVoltage=6\n"
         "wire 电源1∧ 变阻器1左∧\nwire 变阻器1右∨ 电灯1∧\nwire 电灯1∨ 电源1∨\n",
         kHintSolved,
         {{"src.I", "电灯1", 0.1}, {"src.I", "变阻器1左", 0.1}, {"src.I", "变阻器1右", 0.1},
          {"src.pA", "电灯1", 1.0}, {"inCircuit", "变阻器1", 0}, {"state", "电灯1", 0}}},
        {"rheostat used from one end to its slider",
         "component 电源1 电源 emf=6\ncomponent 变阻器1 变阻器 state=20 resistance=50\n"
         "component 电灯1 电灯 resistance=10 ratedVoltage=6\n"
         "wire 电源1∧ 变阻器1左∧\nwire 变阻器1左∨ 电灯1∧\nwire 电灯1∨ 电源1∨\n",
         kHintSolved, {{"src.I", "电灯1", 6.0 / 22.5}, {"src.I", "变阻器1左", 6.0 / 22.5}}},
    };
    // Each case reloads its own bench through solveBench, so one case's results do not carry into
    // the next.
    for (const Case& test : cases) checkCase(test);
}

TEST(Recompute, TooComplexNetworkIsReportedWithoutReadings) {
    // A bridge straight across the source with a resistor across it as well.
    solveBench(
        "component 电源1 电源 emf=6\n"
        "component 电阻1 电阻 resistance=10\ncomponent 电阻2 电阻 resistance=20\n"
        "component 电阻3 电阻 resistance=30\ncomponent 电阻4 电阻 resistance=20\n"
        "component 电阻5 电阻 resistance=10\ncomponent 电阻6 电阻 resistance=50\n"
        "component 电动机1 电动机 resistance=10 ratedVoltage=6\n"
        "wire 电源1∧ 电阻1∧\nwire 电源1∧ 电阻4∧\nwire 电源1∧ 电阻6∧\n"
        "wire 电源1∨ 电阻2∨\nwire 电源1∨ 电阻5∨\nwire 电源1∨ 电阻6∨\n"
        "wire 电阻1∨ 电阻2∧\nwire 电阻1∨ 电阻3∧\nwire 电阻3∨ 电阻4∨\nwire 电阻3∨ 电阻5∧\n"
        "wire 电动机1∧ 电源1∧\nwire 电动机1∨ 电源1∨\n");
    // On this exit, no part may be marked in circuit, and the motor's period and the shared motor
    // timer must both stay at zero.
    EXPECT_EQ(gHintBox.text(), kHintTooComplex);
    for (const ComponentRecord& c : gComponents) EXPECT_EQ(c.inCircuit, 0) << c.name;
    EXPECT_EQ(gMotorAnimations.at(0).period, 0);
    EXPECT_EQ(gMotorTimer.period(), 0);
    EXPECT_EQ(gRecomputeBusy, 0);
}

TEST(Recompute, LampsBurnAboveTheirLimit) {
    // 10 V across a lamp rated 6 V is above 1.2 × 6 = 7.2 V, so it burns (state 4). The third case
    // puts 6 V on a 5 V lamp, exactly 1.2 × 5, which stays at 3.
    const std::string overdriven =
        "component 电源1 电源 emf=10\ncomponent 电灯1 电灯 resistance=10 ratedVoltage=6\n"
        "wire 电源1∧ 电灯1∧\nwire 电灯1∨ 电源1∨\n";
    // In damage mode 1 the burnt lamp still conducts 10/10 = 1 A. Otherwise the burn opens the
    // loop, and the source's record shows the open-circuit 10 V. A motor at its rated 6 V turns
    // with period 1, and the timer runs at 100.
    const std::vector<Case> cases = {
        {"burnt lamp opens the circuit", overdriven, kHintOpenSource,
         {{"state", "电灯1", 4}, {"src.pA", "电源1", 10}}},
        {"the moment before damage: the lamp still conducts",
         overdriven + "set lampDamageMode=1\n", kHintSolved,
         {{"state", "电灯1", 4}, {"src.I", "电灯1", 1.0}, {"inCircuit", "电灯1", 1}}},
        {"exactly 1.2 times the rating does not burn",
         "component 电源1 电源 emf=6\ncomponent 电灯1 电灯 resistance=10 ratedVoltage=5\n"
         "wire 电源1∧ 电灯1∧\nwire 电灯1∨ 电源1∨\n",
         kHintSolved, {{"state", "电灯1", 3}}},
        {"two overdriven lamps in parallel burn together",
         "component 电源1 电源 emf=10\ncomponent 电灯1 电灯 resistance=10 ratedVoltage=6\n"
         "component 电灯2 电灯 resistance=20 ratedVoltage=6\n"
         "wire 电源1∧ 电灯1∧\nwire 电灯1∨ 电源1∨\nwire 电源1∧ 电灯2∧\nwire 电灯2∨ 电源1∨\n",
         kHintOpenSource, {{"state", "电灯1", 4}, {"state", "电灯2", 4}}},
        {"a motor turns fast forwards",
         "component 电源1 电源 emf=6\ncomponent 电动机1 电动机 resistance=10 ratedVoltage=6\n"
         "wire 电源1∧ 电动机1∧\nwire 电动机1∨ 电源1∨\n",
         kHintSolved,
         {{"motor.period", "电动机1", 1}, {"motor.forward", "电动机1", 1}, {"timer", "", 100}}},
        {"a motor wired the other way turns backwards",
         "component 电源1 电源 emf=6\ncomponent 电动机1 电动机 resistance=10 ratedVoltage=6\n"
         "wire 电源1∧ 电动机1∨\nwire 电动机1∧ 电源1∨\n",
         kHintSolved,
         {{"motor.period", "电动机1", 1}, {"motor.forward", "电动机1", 0}, {"timer", "", 100}}},
    };
    for (const Case& test : cases) checkCase(test);
}

TEST(Recompute, IdealCurrentMetersReadByKirchhoff) {
    // Three ideal meters and a spare 100 ohm resistor are added to kLoop6V. A case only uses those
    // it wires, and the loop current is 6/10 = 0.6 A.
    const std::string parts = kLoop6V +
                              "component 理想电流表1 单流表\ncomponent 理想电流表2 单流表\n"
                              "component 理想电流表3 单流表\ncomponent 电阻1 电阻 resistance=100\n";
    // Meter readings are signed by which terminal faces the source. Meters in parallel split 0.6
    // into 0.3 each. A meter across the lamp leaves only the resistor, 6/100 = 0.06 A. On a
    // shorted 2 ohm source one meter reads 6/2 = 3 A and two read 1.5 each. Without internal
    // resistance the infinite current is not split, and each meter reads kNoValue.
    const std::vector<Case> cases = {
        {"series loop", parts + "wire 电源1∧ 理想电流表1∧\nwire 理想电流表1∨ 电灯1∧\nwire 电灯1∨ 电源1∨\n",
         kHintSolved, {{"current", "理想电流表1", 0.6}, {"inCircuit", "理想电流表1", 1}}},
        {"series loop, meter reversed",
         parts + "wire 电源1∧ 理想电流表1∨\nwire 理想电流表1∧ 电灯1∧\nwire 电灯1∨ 电源1∨\n",
         kHintSolved, {{"current", "理想电流表1", -0.6}}},
        {"two meters in parallel share equally",
         parts + "wire 电源1∧ 理想电流表1∧\nwire 电源1∧ 理想电流表2∧\n"
                 "wire 理想电流表1∨ 电灯1∧\nwire 理想电流表2∨ 电灯1∧\nwire 电灯1∨ 电源1∨\n",
         kHintSolved, {{"current", "理想电流表1", 0.3}, {"current", "理想电流表2", 0.3}}},
        {"two meters in series",
         parts + "wire 电源1∧ 理想电流表1∧\nwire 理想电流表1∨ 理想电流表2∧\n"
                 "wire 理想电流表2∨ 电灯1∧\nwire 电灯1∨ 电源1∨\n",
         kHintSolved,
         {{"current", "理想电流表1", 0.6}, {"current", "理想电流表2", 0.6},
          {"inCircuit", "理想电流表2", 1}}},
        {"two meters in series, the second reversed",
         parts + "wire 电源1∧ 理想电流表1∧\nwire 理想电流表1∨ 理想电流表2∨\n"
                 "wire 理想电流表2∧ 电灯1∧\nwire 电灯1∨ 电源1∨\n",
         kHintSolved, {{"current", "理想电流表1", 0.6}, {"current", "理想电流表2", -0.6}}},
        {"one meter in series with a parallel pair",
         parts + "wire 电源1∧ 理想电流表1∧\nwire 理想电流表1∨ 理想电流表2∧\n"
                 "wire 理想电流表1∨ 理想电流表3∧\nwire 理想电流表2∨ 电灯1∧\n"
                 "wire 理想电流表3∨ 电灯1∧\nwire 电灯1∨ 电源1∨\n",
         kHintSolved,
         {{"current", "理想电流表1", 0.6}, {"current", "理想电流表2", 0.3},
          {"current", "理想电流表3", 0.3}}},
        {"meter across the lamp, resistor in series",
         parts + "wire 电源1∧ 电阻1∧\nwire 电阻1∨ 电灯1∧\nwire 电灯1∧ 理想电流表1∧\n"
                 "wire 电灯1∨ 理想电流表1∨\nwire 理想电流表1∨ 电源1∨\n",
         kHintSolved, {{"current", "理想电流表1", 0.06}, {"inCircuit", "电灯1", 0}}},
        {"meter in parallel with the resistor",
         parts + "wire 电源1∧ 理想电流表1∧\nwire 电源1∧ 电阻1∧\nwire 理想电流表1∨ 电阻1∨\n"
                 "wire 电阻1∨ 电灯1∧\nwire 电灯1∨ 电源1∨\n",
         kHintSolved, {{"current", "理想电流表1", 0.6}}},
        {"meter straight across the source",
         parts + "wire 电源1∧ 理想电流表1∧\nwire 理想电流表1∨ 电源1∨\n", kHintShortedSource,
         {{"current", "理想电流表1", kNoValue}}},
        {"meter across a 2 ohm source",
         "component 电源1 电源 emf=6 resistance=2\ncomponent 理想电流表1 单流表\n"
         "wire 电源1∧ 理想电流表1∧\nwire 理想电流表1∨ 电源1∨\n",
         kHintShortedSource, {{"current", "理想电流表1", 3.0}, {"src.I", "电源1", -3.0}}},
        {"two meters across a 2 ohm source",
         "component 电源1 电源 emf=6 resistance=2\ncomponent 理想电流表1 单流表\n"
         "component 理想电流表2 单流表\n"
         "wire 电源1∧ 理想电流表1∧\nwire 理想电流表1∨ 电源1∨\n"
         "wire 电源1∧ 理想电流表2∧\nwire 理想电流表2∨ 电源1∨\n",
         kHintShortedSource, {{"current", "理想电流表1", 1.5}, {"current", "理想电流表2", 1.5}}},
        {"two meters across a source without internal resistance",
         "component 电源1 电源 emf=6\ncomponent 理想电流表1 单流表\ncomponent 理想电流表2 单流表\n"
         "wire 电源1∧ 理想电流表1∧\nwire 理想电流表1∨ 电源1∨\n"
         "wire 电源1∧ 理想电流表2∧\nwire 理想电流表2∨ 电源1∨\n",
         kHintShortedSource,
         {{"current", "理想电流表1", kNoValue}, {"current", "理想电流表2", kNoValue}}},
        {"open switch: meter next to the source reads zero",
         parts + "component 开关1 开关\n"
                 "wire 电源1∧ 理想电流表1∧\nwire 理想电流表1∨ 电灯1∧\nwire 电灯1∨ 开关1∧\n"
                 "wire 开关1∨ 电源1∨\n",
         kHintOpenSource, {{"current", "理想电流表1", 0}, {"inCircuit", "理想电流表1", 1}}},
        {"open switch: meter hanging by one terminal gets nothing",
         parts + "component 开关1 开关\n"
                 "wire 电源1∧ 电灯1∧\nwire 电灯1∨ 理想电流表1∧\nwire 理想电流表1∨ 开关1∧\n"
                 "wire 开关1∨ 电源1∨\n",
         kHintOpenSource, {{"current", "理想电流表1", 0}, {"inCircuit", "理想电流表1", 0}}},
        {"multimeter on a current range",
         kLoop6V + "component 多用表1 多用表 state=18\n"
                   "wire 电源1∧ 多用表1∧\nwire 多用表1∨ 电灯1∧\nwire 电灯1∨ 电源1∨\n",
         kHintSolved, {{"current", "多用表1", 0.6}, {"inCircuit", "多用表1", 1}}},
        {"a real ammeter is a resistor read from its own record",
         kLoop6V + "component 电流表1 单流表 resistance=2\n"
                   "wire 电源1∧ 电流表1∧\nwire 电流表1∨ 电灯1∧\nwire 电灯1∨ 电源1∨\n",
         kHintSolved, {{"current", "电流表1", 0.5}, {"inCircuit", "电流表1", 1}}},
    };
    for (const Case& test : cases) checkCase(test);
}

TEST(Recompute, VoltmetersReadPotentialDifferences) {
    // A 6 V source, an open switch and a lamp in a loop. Cases add voltmeter leads, and the full 6
    // V appears across the open switch because no current flows.
    const std::string openLoop =
        "component 电源1 电源 emf=6\ncomponent 开关1 开关 state=0\n"
        "component 电灯1 电灯 resistance=10 ratedVoltage=6\ncomponent 理想电压表1 单压表\n"
        "wire 电源1∧ 开关1∧\nwire 开关1∨ 电灯1∧\nwire 电灯1∨ 电源1∨\n";
    // A 10 ohm real voltmeter in parallel with the 10 ohm lamp makes 5 ohms. With the 10 ohm
    // series resistor that is 15 ohms, 0.4 A, and 0.4 × 5 = 2 V. A multimeter across a source with
    // 1 ohm behind a 10 ohm lamp reads 60/11.
    const std::vector<Case> cases = {
        {"across an open switch",
         openLoop + "wire 理想电压表1∧ 开关1∧\nwire 理想电压表1∨ 开关1∨\n", kHintOpenSource,
         {{"voltage", "理想电压表1", 6}, {"inCircuit", "理想电压表1", 1}}},
        {"across an open switch, leads swapped",
         openLoop + "wire 理想电压表1∨ 开关1∧\nwire 理想电压表1∧ 开关1∨\n", kHintOpenSource,
         {{"voltage", "理想电压表1", -6}}},
        {"one terminal without a wire", openLoop + "wire 理想电压表1∧ 开关1∧\n",
         kHintOpenSource, {{"voltage", "理想电压表1", 0}, {"inCircuit", "理想电压表1", 0}}},
        {"across a burnt lamp",
         "component 电源1 电源 emf=6\ncomponent 电灯1 电灯 state=4 resistance=10 ratedVoltage=6\n"
         "component 理想电压表1 单压表\nwire 电源1∧ 电灯1∧\nwire 电灯1∨ 电源1∨\n"
         "wire 理想电压表1∧ 电灯1∧\nwire 理想电压表1∨ 电灯1∨\n",
         kHintOpenSource, {{"voltage", "理想电压表1", 6}, {"state", "电灯1", 4}}},
        {"multimeter on a voltage range across a working source",
         "component 电源1 电源 emf=6 resistance=1\n"
         "component 电灯1 电灯 resistance=10 ratedVoltage=6\ncomponent 多用表1 多用表 state=12\n"
         "wire 电源1∧ 电灯1∧\nwire 电灯1∨ 电源1∨\nwire 多用表1∧ 电源1∧\nwire 多用表1∨ 电源1∨\n",
         kHintSolved, {{"voltage", "多用表1", 60.0 / 11}, {"inCircuit", "多用表1", 1}}},
        {"multimeter on a voltage range alone on the source",
         "component 电源1 电源 emf=6\ncomponent 多用表1 多用表 state=12\n"
         "wire 多用表1∧ 电源1∧\nwire 多用表1∨ 电源1∨\n",
         kHintOpenSource, {{"voltage", "多用表1", 6}, {"src.pA", "电源1", 6}}},
        {"across a shorted source",
         "component 电源1 电源 emf=6\ncomponent 开关1 开关 state=1\ncomponent 理想电压表1 单压表\n"
         "wire 电源1∧ 开关1∧\nwire 开关1∨ 电源1∨\n"
         "wire 理想电压表1∧ 电源1∧\nwire 理想电压表1∨ 电源1∨\n",
         kHintShortedSource, {{"voltage", "理想电压表1", 0}, {"inCircuit", "理想电压表1", 1}}},
        {"a real voltmeter is a resistor across the lamp",
         "component 电源1 电源 emf=6\ncomponent 电灯1 电灯 resistance=10 ratedVoltage=6\n"
         "component 电阻1 电阻 resistance=10\ncomponent 电压表1 单压表 resistance=10\n"
         "wire 电源1∧ 电阻1∧\nwire 电阻1∨ 电灯1∧\nwire 电灯1∨ 电源1∨\n"
         "wire 电压表1∧ 电灯1∧\nwire 电压表1∨ 电灯1∨\n",
         kHintSolved, {{"voltage", "电压表1", 2}, {"inCircuit", "电压表1", 1}}},
    };
    for (const Case& test : cases) checkCase(test);
}

TEST(Recompute, OhmmeterMeasuresBetweenItsProbes) {
    const std::string resistor =
        "component 多用表1 多用表 state=4 probeAY=100 probeBY=120\n"
        "component 电阻1 电阻 resistance=100\n";
    // On range 4 the meter drives 1.5 V through 2000 ohms of its own plus the 100 ohm resistor, so
    // I = 1.5/2100 and its pB is 1.5 - 2000·I.
    const double current = 1.5 / 2100;
    // Hand values: on range 6, probes joined give 1.5/0.075 = 20 ohms inside. Range 2 shows 9 V
    // open, and 9/4.5e-5 = 200000 ohms. On range 6 a 10 ohm lamp gets 1.5/30 × 10 = 0.5 V, above
    // 1.2 × 0.4 = 0.48, and burns. Refused probes are moved back by 25 (100→75, 120→95, 10→-15)
    // and their wires dropped, one of them kept as a half-wire.
    const std::vector<Case> cases = {
        {"a lone resistor", resistor + "wire 多用表1∧ 电阻1∧\nwire 多用表1∨ 电阻1∨\n", "",
         {{"reading", "多用表1", 100}, {"inCircuit", "多用表1", 1},
          {"ohm.I", "多用表1", current}, {"ohm.pB", "多用表1", 1.5 - current * 2000},
          {"ohm.pA", "电阻1", 0}, {"ohm.pB", "电阻1", 1.5 - current * 2000},
          {"ohm.I", "电阻1", -current}}},
        {"only one probe on the circuit: no measurement", resistor + "wire 多用表1∧ 电阻1∧\n", "",
         {{"reading", "多用表1", kNoValue}, {"inCircuit", "多用表1", 0}, {"records", "", 0}}},
        {"both probes on one terminal, range 6",
         "component 多用表1 多用表 state=6\ncomponent 电阻1 电阻 resistance=100\n"
         "wire 多用表1∧ 电阻1∧\nwire 多用表1∨ 电阻1∧\n",
         "", {{"reading", "多用表1", 0}, {"ohm.I", "多用表1", 0.075}}},
        {"probe tip on probe tip, range 2",
         "component 多用表1 多用表 state=2\nwire 多用表1∧ 多用表1∨\n", "",
         {{"reading", "多用表1", 0}, {"ohm.I", "多用表1", 4.5e-5}}},
        {"an open switch between the probes",
         "component 多用表1 多用表 state=4\ncomponent 开关1 开关\n"
         "wire 多用表1∧ 开关1∧\nwire 多用表1∨ 开关1∨\n",
         "", {{"reading", "多用表1", kNoValue}, {"ohm.pB", "多用表1", 1.5}, {"ohm.I", "多用表1", 0}}},
        {"an open switch between the probes, range 2",
         "component 多用表1 多用表 state=2\ncomponent 开关1 开关\n"
         "wire 多用表1∧ 开关1∧\nwire 多用表1∨ 开关1∨\n",
         "", {{"reading", "多用表1", kNoValue}, {"ohm.pB", "多用表1", 9}}},
        {"one half of a rheostat",
         "component 多用表1 多用表 state=4\ncomponent 变阻器1 变阻器 state=40 resistance=50\n"
         "wire 多用表1∧ 变阻器1左∧\nwire 多用表1∨ 变阻器1左∨\n",
         "", {{"reading", "多用表1", 25}}},
        {"a lamp overdriven by the ohmmeter burns",
         "component 多用表1 多用表 state=6\ncomponent 电灯1 电灯 resistance=10 ratedVoltage=0.4\n"
         "wire 多用表1∧ 电灯1∧\nwire 多用表1∨ 电灯1∨\n",
         "", {{"state", "电灯1", 4}, {"reading", "多用表1", kNoValue}}},
        {"the same lamp in the moment before damage",
         "component 多用表1 多用表 state=6\ncomponent 电灯1 电灯 resistance=10 ratedVoltage=0.4\n"
         "wire 多用表1∧ 电灯1∧\nwire 多用表1∨ 电灯1∨\nset lampDamageMode=1\n",
         "", {{"reading", "多用表1", 10}}},
        {"a separate working loop does not disturb the measurement",
         kLoop6V + resistor +
             "wire 电源1∧ 电灯1∧\nwire 电灯1∨ 电源1∨\nwire 多用表1∧ 电阻1∧\nwire 多用表1∨ 电阻1∨\n",
         kHintSolved, {{"reading", "多用表1", 100}, {"src.I", "电灯1", 0.6}}},
        {"probes across a lamp in the source's loop: refused and lifted",
         kLoop6V + "component 多用表1 多用表 state=4 probeAY=100 probeBY=120\n"
                   "wire 电源1∧ 电灯1∧\nwire 电灯1∨ 电源1∨\nwire 多用表1∧ 电灯1∧\n"
                   "wire 电灯1∨ 多用表1∨ path=10|20┇30|40┇\n",
         kHintSolved,
         {{"inCircuit", "多用表1", 0}, {"reading", "多用表1", kNoValue}, {"probeAY", "多用表1", 75},
          {"probeBY", "多用表1", 95}, {"wires", "", 2}, {"halfwires", "", 1},
          {"src.I", "电灯1", 0.6}}},
        {"probes across the source itself: refused",
         "component 电源1 电源 emf=6\ncomponent 多用表1 多用表 state=3 probeAY=10 probeBY=10\n"
         "wire 多用表1∧ 电源1∧\nwire 多用表1∨ 电源1∨\n",
         kHintOpenSource,
         {{"inCircuit", "多用表1", 0}, {"probeAY", "多用表1", -15}, {"wires", "", 0}}},
    };
    for (const Case& test : cases) checkCase(test);
}

// After a refused measurement, a probe wire that had a drawn path is kept as a half-wire. The lamp
// end, path and colour are kept and the probe end is emptied, while the bench is not flagged as
// modified.
TEST(Recompute, RefusedMeasurementFreesTheProbeEndOfAHalfWire) {
    solveBench(kLoop6V +
               "component 多用表1 多用表 state=4\n"
               "wire 电源1∧ 电灯1∧\nwire 电灯1∨ 电源1∨\nwire 多用表1∧ 电灯1∧\n"
               "wire 电灯1∨ 多用表1∨ path=10|20┇30|40┇ colour=255\n");
    ASSERT_EQ(gHalfWires.size(), 1u);
    EXPECT_EQ(gHalfWires[0].endA, "电灯1∨");
    EXPECT_EQ(gHalfWires[0].endB, "");
    EXPECT_EQ(gHalfWires[0].path, "10|20┇30|40┇");
    EXPECT_EQ(gHalfWires[0].colour, 255);
    EXPECT_EQ(gModified, 0);
}

}  // namespace
}  // namespace quendral
