// The stages after the reduction, one at a time: distribution over given
// composites, lamp levels and motor speeds, the current division among ideal
// meters, and the search for the source inside a composite.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/solver/solver_support.h"

namespace quendral {
namespace {

using namespace solvertest;

// Appends a bare component record straight into the global list, so the stage functions below find
// it by name. Only name, kind and resistance are set.
void addResistor(const std::string& name, double resistance, const std::string& kind = "电阻") {
    ComponentRecord record;
    record.name = name;
    record.kind = kind;
    record.resistance = resistance;
    gComponents.push_back(record);
}

// Builds a composite record by hand, as the reduction would. Its description holds member names
// with terminal marks, joined by '-' for series, '|' for parallel, or '#' for a bridge.
VirtualComponent composite(const std::string& name, const std::string& description,
                           double resistance) {
    VirtualComponent record;
    record.name = name;
    record.description = description;
    record.resistance = resistance;
    // Any '#' anywhere in the description makes the whole composite a bridge; every other
    // description is tagged "-".
    record.tag = description.find('#') != std::string::npos ? "#" : "-";
    return record;
}

struct Expected {
    std::string name;
    double potentialA, potentialB, current;
};

// Results must match in count and in order, with potentials and currents each within an absolute
// 1e-12.
void expectRecords(const ResultList& results, const std::vector<Expected>& expected) {
    ASSERT_EQ(results.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(results[i].name, expected[i].name);
        EXPECT_NEAR(results[i].potentialA, expected[i].potentialA, 1e-12);
        EXPECT_NEAR(results[i].potentialB, expected[i].potentialB, 1e-12);
        EXPECT_NEAR(results[i].current, expected[i].current, 1e-12);
    }
}

// All four parts must be in the global list first, because distribution looks up each member's
// resistance by name.
TEST(Distribution, CompositesHandPotentialsToTheirParts) {
    addResistor("电灯1", 10, "电灯");
    addResistor("电阻1", 20);
    addResistor("电阻2", 100);
    addResistor("电阻3", 100);
    ResultList results;

    // With no composites the name is a plain part, and it gets one record: 6 V over 10 ohms gives
    // 0.6 A.
    distributePotentials({}, "电灯1", 6.0, 0.0, 0, results);
    expectRecords(results, {{"电灯1", 6.0, 0.0, 0.6}});

    results.clear();
    // 30 ohms in series carry 6/30 = 0.2 A, and the lamp drops 2 V (6 → 4). 电阻1 is entered at its
    // ∨ terminal, so its record is reversed: pA 0, pB 4, current -0.2.
    const VirtualComponentList series = {composite("拟组件1", "电灯1∧-电阻1∨", 30)};
    distributePotentials(series, "拟组件1", 6.0, 0.0, 0, results);
    expectRecords(results, {{"电灯1", 6.0, 4.0, 0.2}, {"电阻1", 0.0, 4.0, -0.2}});

    results.clear();
    // With the potentials swapped the current flips, and the ohmmeter flag passed in is copied
    // onto every record made.
    distributePotentials(series, "拟组件1", 0.0, 6.0, 1, results);
    expectRecords(results, {{"电灯1", 0.0, 2.0, -0.2}, {"电阻1", 6.0, 2.0, 0.2}});
    for (const ResultRecord& record : results) EXPECT_EQ(record.fromOhmmeter, 1);

    // A parallel pair nested in a series chain.
    results.clear();
    // 100 || 100 = 50 ohms, plus 10 gives 60 ohms and 0.1 A. The lamp drops 1 V to 5 V, and each
    // parallel branch takes 0.05 A, with 电阻3 reversed by its ∨ mark.
    const VirtualComponentList nested = {composite("拟组件1", "电阻3∨|电阻2∧|", 50),
                                         composite("拟组件2", "电灯1∧-拟组件1∧", 60)};
    distributePotentials(nested, "拟组件2", 6.0, 0.0, 0, results);
    expectRecords(results,
                  {{"电灯1", 6.0, 5.0, 0.1}, {"电阻3", 0.0, 5.0, -0.05}, {"电阻2", 5.0, 0.0, 0.05}});

    // No kind symbol: nothing.
    results.clear();
    // A description with none of '-', '|' or '#' produces no records.
    distributePotentials({composite("拟组件1", "电阻2∧", 100)}, "拟组件1", 6.0, 0.0, 0, results);
    EXPECT_TRUE(results.empty());
}

TEST(Distribution, BridgeMembersGetTheNodalPotentials) {
    // Bridge members in description order: 1 and 4 from the top node, 2 and 5 to the bottom node,
    // 3 between the inner nodes.
    const double r[5] = {10, 20, 30, 20, 10};
    for (int i = 0; i < 5; ++i) addResistor("电阻" + std::to_string(i + 1), r[i]);
    const VirtualComponentList bridge = {
        composite("拟组件1", "电阻1∧#电阻2∧#电阻3∧#电阻4∧#电阻5∧", 130.0 / 9)};
    ResultList results;
    distributePotentials(bridge, "拟组件1", 6.0, 0.0, 0, results);
    // Inner node potentials for 6 V across the bridge. 电阻3 then carries (48/13 - 30/13)/30 = 3/65
    // A.
    const double v1 = 48.0 / 13;
    const double v2 = 30.0 / 13;
    expectRecords(results, {{"电阻1", 6.0, v1, (6.0 - v1) / 10},
                            {"电阻2", v1, 0.0, v1 / 20},
                            {"电阻3", v1, v2, 3.0 / 65},
                            {"电阻4", 6.0, v2, (6.0 - v2) / 20},
                            {"电阻5", v2, 0.0, v2 / 10}});
}

TEST(Distribution, PartsWithoutResistanceCarryTheCurrentHandedDown) {
    addResistor("电阻1", 0.0);
    addResistor("电阻2", 100);
    addResistor("电阻3", 50);
    // The last argument is a current handed down from above. It is used where a zero-ohm part
    // makes V/R useless.
    ResultList results;
    // A zero-ohm part across the element: it shorts its partner and takes all of the current.
    distributePotentials({composite("拟组件1", "电阻1∧|电阻2∨|", 0.0)}, "拟组件1", 0.0, 0.0, 0,
                         results, 2.0);
    expectRecords(results, {{"电阻1", 0.0, 0.0, 2.0}, {"电阻2", 0.0, 0.0, 0.0}});

    results.clear();
    // 电阻3 carries the handed-down 0.1 A from 5 V to 0 V. The zero-ohm 电阻1, entered at ∨, gets -0.1
    // at equal potentials.
    distributePotentials({composite("拟组件1", "电阻3∧-电阻1∨", 50.0)}, "拟组件1", 5.0, 0.0, 0,
                         results, 0.1);
    expectRecords(results, {{"电阻3", 5.0, 0.0, 0.1}, {"电阻1", 0.0, 0.0, -0.1}});

    // Without a current handed down, a lone zero-ohm part carries none.
    results.clear();
    // Without the current argument, the zero-ohm part's record shows no current.
    distributePotentials({}, "电阻1", 0.0, 0.0, 0, results);
    expectRecords(results, {{"电阻1", 0.0, 0.0, 0.0}});
}

TEST(ApplyResults, LampLevelsAndMotorSpeedsFollowTheVoltage) {
    struct LampCase {
        double d;
        int32_t before, mode, level;
    };
    // Each row is {voltage, state before, damage mode, expected level} for a 6 V rating. 1.5 +
    // 5e-8 still counts as level 0, but 1.5 + 2e-7 reaches 1. 7.2 (1.2 × 6) stays at 3, and just
    // above it burns. A burnt lamp (4) only relights in mode 1. NaN and infinity give 0.
    const LampCase lamps[] = {
        {1.5, 0, 0, 0},       {1.50000005, 0, 0, 0}, {1.5000002, 0, 0, 1}, {3.0, 0, 0, 1},
        {4.5, 0, 0, 2},       {7.2, 0, 0, 3},        {7.2000002, 0, 0, 4}, {3.0, 4, 0, 4},
        {3.0, 4, 1, 1},       {0.0, 4, 0, 4},        {0.0, 4, 1, 0},       {NAN, 2, 0, 0},
        {INFINITY, 2, 0, 0},
    };
    for (const LampCase& lamp : lamps) {
        // lampLevel reads the global damage mode, so it is set before each call.
        gLampDamageMode = lamp.mode;
        EXPECT_EQ(lampLevel(6.0, lamp.d, 0.0, lamp.before), lamp.level)
            << "d=" << lamp.d << " before=" << lamp.before << " mode=" << lamp.mode;
    }

    gMotorAnimations = {MotorAnimation{"电动机1", 0, 0, 1, 2, 0, 5}};
    struct MotorCase {
        double a, b;
        int32_t forward, period;
    };
    // Each row is {pA, pB, expected forward, expected period}. Up to 2 V the period is 6, above 2
    // V it is 3, and above 4 V it is 1. Swapping the potentials gives forward 0, and a near-zero,
    // NaN or infinite voltage stops the motor with period 0.
    const MotorCase motors[] = {
        {0.00000005, 0, 0, 0}, {2.0, 0, 1, 6},  {2.0000002, 0, 1, 3}, {4.0, 0, 1, 3},
        {4.0000002, 0, 1, 1},  {0.0, 6.0, 0, 1}, {NAN, 0, 0, 0},      {INFINITY, 0, 0, 0},
    };
    for (const MotorCase& m : motors) {
        // Each update must reset tick to 0 while keeping frame at 2, and set x from the first
        // coordinate.
        updateMotor("电动机1", 7, 8, 6.0, m.a, m.b);
        const MotorAnimation& motor = gMotorAnimations[0];
        EXPECT_EQ(motor.forward, m.forward) << m.a << " " << m.b;
        EXPECT_EQ(motor.period, m.period) << m.a << " " << m.b;
        EXPECT_EQ(motor.tick, 0);
        EXPECT_EQ(motor.frame, 2);
        EXPECT_EQ(motor.x, 7);
    }
    // After the last row (infinite voltage) no motor turns, so the shared timer stays at zero. One
    // turning motor sets it to 100.
    updateMotorTimer();
    EXPECT_EQ(gMotorTimer.period(), 0);
    updateMotor("电动机1", 7, 8, 6.0, 1.0, 0.0);
    updateMotorTimer();
    EXPECT_EQ(gMotorTimer.period(), 100);
}

TEST(ApplyResults, RecordsAreAppliedInTurnAndTheRestIsPutAtRest) {
    const auto error = testkit::loadBenchText(
        "component 电灯1 电灯 ratedVoltage=6\ncomponent 电灯2 电灯 state=3 ratedVoltage=6\n"
        "component 电压表1 单压表\ncomponent 电流表1 单流表 current=5\n"
        "component 理想电流表1 单流表 current=5\ncomponent 变阻器1 变阻器\n");
    ASSERT_FALSE(error);
    // An empty list returns before anything is reset, so 电灯2 keeps state 3.
    applyResults({});
    EXPECT_EQ(component("电灯2").state, 3);  // an empty list changes nothing

    // Records are applied in list order, and later ones overwrite earlier ones, whatever their
    // ohmmeter flag. 电灯1 ends at 3 V (level 1), and the voltmeter at 0 - 2.5.
    applyResults({{"电灯1", 7.0, 0.0, 0.7, 0},
                  {"电灯1", 3.0, 0.0, 0.3, 1},
                  {"电压表1", 1.0, 3.0, 0.0, 0},
                  {"电压表1", 0.0, 2.5, 0.0, 1},
                  {"变阻器1左", 1.0, 0.0, 1.0, 0}});
    EXPECT_EQ(component("电灯1").state, 1);
    EXPECT_EQ(component("电灯1").inCircuit, 1);
    EXPECT_EQ(component("电压表1").voltage, -2.5);
    // Parts with no record are put at rest: lamps go to 0, and real ammeters to 0 A. Ideal meters
    // keep their current, and a record for a rheostat half does not mark the rheostat in circuit.
    EXPECT_EQ(component("电灯2").state, 0);
    EXPECT_EQ(component("电流表1").current, 0.0);
    EXPECT_EQ(component("理想电流表1").current, 5.0);  // ideal meters are left alone
    EXPECT_EQ(component("变阻器1").inCircuit, 0);
}

TEST(Ammeters, GroupCurrentsAreDividedAmongTheirMeters) {
    const VirtualComponentList groups = {
        composite("拟组件1", "理想电流表2∧|理想电流表3∨|", 0),
        composite("拟组件2", "理想电流表1∧-拟组件1∨", 0),
        composite("拟组件3", "理想电流表4∧#理想电流表5∧", 0),
    };
    std::vector<BranchCurrent> shares;
    // In 拟组件2, 理想电流表1 takes the full 0.6 A in series. In the parallel 拟组件1 it is halved, and
    // 理想电流表2 gets -0.3 because it sits at its ∧ mark, while 理想电流表3 at ∨ gets +0.3.
    splitCurrent("拟组件2", 0.6, groups, shares);
    ASSERT_EQ(shares.size(), 3u);
    EXPECT_EQ(shares[0].name, "理想电流表1");
    EXPECT_DOUBLE_EQ(shares[0].current, 0.6);
    EXPECT_EQ(shares[1].name, "理想电流表2");
    EXPECT_DOUBLE_EQ(shares[1].current, -0.3);
    EXPECT_DOUBLE_EQ(shares[2].current, 0.3);

    shares.clear();
    splitCurrent("拟组件1", kNoValue, groups, shares);
    ASSERT_EQ(shares.size(), 2u);
    EXPECT_EQ(shares[0].current, kNoValue);  // an infinite current is not halved
    EXPECT_EQ(shares[1].current, -kNoValue);

    shares.clear();
    // A bridge composite yields no shares at all.
    splitCurrent("拟组件3", 1.0, groups, shares);
    EXPECT_TRUE(shares.empty());
}

TEST(Ohmmeter, CompositionHoldsTheSourceThroughAnyDepth) {
    const auto error = testkit::loadBenchText(
        "component 电源1 电源\ncomponent 电阻1 电阻\ncomponent 变阻器1 变阻器\n");
    ASSERT_FALSE(error);
    // 拟组件2 holds 电源1 two levels down through 拟组件1. 拟组件3 holds only a resistor and a rheostat half,
    // and an unknown name finds nothing.
    const VirtualComponentList list = {composite("拟组件1", "电阻1∧-电源1∨", 0),
                                       composite("拟组件2", "变阻器1左∧|拟组件1∨|", 0),
                                       composite("拟组件3", "电阻1∧-变阻器1右∨", 0)};
    struct Case {
        const char* name;
        int32_t found;
    };
    for (const Case& test : {Case{"拟组件2", 1}, Case{"拟组件1", 1}, Case{"拟组件3", 0},
                             Case{"电源1", 1}, Case{"电阻1", 0}, Case{"无名9", 0}}) {
        // found is reset before each call; the function only reports through this out-parameter.
        int32_t found = 0;
        compositionContainsSource(test.name, list, found);
        EXPECT_EQ(found, test.found) << test.name;
    }
}

}  // namespace
}  // namespace quendral
