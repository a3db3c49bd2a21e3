/*
 * Checks solveBridge, which gives a five-member bridge's resistance and, for a given voltage, each
 * member's voltage. It is tested against hand values, against a nodal solution on random members,
 * and against the limit when members are zero. Members go in the order A–M1, M1–B, bridge element
 * M1–M2, A–M2, M2–B, as nodal's voltages show. The last test checks that equivalentResistance
 * reads a bridge description through solveBridge.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "solver/passes.h"
#include "tests/solver_passes/pass_table.h"

namespace quendral {
namespace {

struct Solution {
    double resistance;
    BridgeVoltages u;
};

Solution solve(double r1, double r2, double r3, double r4, double r5, double u) {
    Solution s{};
    s.resistance = solveBridge(r1, r2, r3, r4, r5, u, &s.u);
    return s;
}

// The tolerance is relative to the wanted value, and it falls back to an absolute 1e-12 near zero.
void expectNear(double got, double want) {
    EXPECT_NEAR(got, want, 1e-12 * (1.0 + std::fabs(want)));
}

void expectVoltages(const BridgeVoltages& got, const BridgeVoltages& want) {
    expectNear(got.u1, want.u1);
    expectNear(got.u2, want.u2);
    expectNear(got.u3, want.u3);
    expectNear(got.u4, want.u4);
    expectNear(got.u5, want.u5);
}

TEST(SolveBridge, HandValues) {
    struct Case {
        const char* label;
        double r[5];
        double u;
        double resistance;
        BridgeVoltages voltages;
    };
    // Unbalanced case: the first arm takes 30/13 V of 6 and the A–M2 arm takes 48/13 V, so the
    // current is 3/13 + 2.4/13 = 5.4/13 A and the resistance is 6 / (5.4/13) = 130/9. A shorted
    // bridge element merges M1 and M2, giving 10‖20 + 20‖10 = 40/3. A shorted first arm puts M1 at
    // A, giving (30‖20 + 10)‖20 = 220/21.
    const Case cases[] = {
        {"unbalanced", {10, 20, 30, 20, 10}, 6.0, 130.0 / 9.0,
         {30.0 / 13, 48.0 / 13, 18.0 / 13, 48.0 / 13, 30.0 / 13}},
        {"balanced", {10, 20, 30, 10, 20}, 6.0, 15.0, {2.0, 4.0, 0.0, 2.0, 4.0}},
        {"five equal members", {100, 100, 100, 100, 100}, 6.0, 100.0, {3.0, 3.0, 0.0, 3.0, 3.0}},
        {"no voltage given", {100, 100, 100, 100, 100}, 0.0, 100.0, {0, 0, 0, 0, 0}},
        {"reversed voltage", {10, 20, 30, 20, 10}, -6.0, 130.0 / 9.0,
         {-30.0 / 13, -48.0 / 13, -18.0 / 13, -48.0 / 13, -30.0 / 13}},
        // Members without resistance: the limit of the bridge as they go to zero.
        {"bridge element shorted", {10, 20, 0, 20, 10}, 6.0, 40.0 / 3.0, {3.0, 3.0, 0.0, 3.0, 3.0}},
        {"first arm shorted", {0, 20, 30, 20, 10}, 6.0, 220.0 / 21.0,
         {0.0, 6.0, 36.0 / 11, 36.0 / 11, 30.0 / 11}},
        {"upper path shorted", {0, 0, 30, 20, 10}, 6.0, 0.0, {0, 0, 0, 0, 0}},
        {"all members shorted", {0, 0, 0, 0, 0}, 6.0, 0.0, {0, 0, 0, 0, 0}},
        {"within the tolerance counts as shorted", {10, 20, 5e-8, 20, 10}, 6.0, 40.0 / 3.0,
         {3.0, 3.0, 0.0, 3.0, 3.0}},
        {"a negative member conducts like a connection", {10, 20, -1, 20, 10}, 6.0, 40.0 / 3.0,
         {3.0, 3.0, 0.0, 3.0, 3.0}},
        {"both inner nodes joined to one end", {0, 20, 30, 0, 10}, 6.0, 20.0 / 3.0,
         {0.0, 6.0, 0.0, 0.0, 6.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const Solution s = solve(c.r[0], c.r[1], c.r[2], c.r[3], c.r[4], c.u);
        expectNear(s.resistance, c.resistance);
        expectVoltages(s.u, c.voltages);
    }
    // The result without outputs is the same number.
    EXPECT_EQ(solveBridge(10, 20, 30, 20, 10), solve(10, 20, 30, 20, 10, 6.0).resistance);
}

// Node potentials of the bridge by plain Gaussian elimination, A at u and B at 0.
Solution nodal(const double r[5], double u) {
    // Unknowns: M1, M2.
    const double g1 = 1 / r[0], g2 = 1 / r[1], g3 = 1 / r[2], g4 = 1 / r[3], g5 = 1 / r[4];
    // These are Kirchhoff's current law at M1 and M2 as a 2 by 2 system, solved by Cramer's rule.
    // Every member must be nonzero, which is why the limit test passes 1e-6 in place of zeros.
    const double a11 = g1 + g2 + g3, a12 = -g3, a21 = -g3, a22 = g3 + g4 + g5;
    const double b1 = g1 * u, b2 = g4 * u;
    const double det = a11 * a22 - a12 * a21;
    const double m1 = (b1 * a22 - a12 * b2) / det;
    const double m2 = (a11 * b2 - a21 * b1) / det;
    Solution s{};
    // This is the current leaving A through the two arms at A; the voltages follow the member
    // order above.
    const double current = (u - m1) * g1 + (u - m2) * g4;
    s.resistance = u / current;
    s.u = {u - m1, m1, m1 - m2, u - m2, m2};
    return s;
}

TEST(SolveBridge, AgreesWithNodePotentials) {
    std::mt19937 random(20260512);
    std::uniform_real_distribution<double> exponent(-1.0, 4.0);
    // Members are drawn log-uniformly from 0.1 to 10000 ohms, so ratios up to 1e5 occur.
    for (int trial = 0; trial < 2000; ++trial) {
        double r[5];
        for (double& value : r) value = std::pow(10.0, exponent(random));
        const double u = 12.0;
        const Solution got = solve(r[0], r[1], r[2], r[3], r[4], u);
        const Solution want = nodal(r, u);
        SCOPED_TRACE(trial);
        EXPECT_NEAR(got.resistance, want.resistance, 1e-9 * want.resistance);
        const double scale = 1e-9 * u;
        EXPECT_NEAR(got.u.u1, want.u.u1, scale);
        EXPECT_NEAR(got.u.u2, want.u.u2, scale);
        EXPECT_NEAR(got.u.u3, want.u.u3, scale);
        EXPECT_NEAR(got.u.u4, want.u.u4, scale);
        EXPECT_NEAR(got.u.u5, want.u.u5, scale);
    }
}

// With any members at zero the result is finite and is the limit of the
// bridge whose members tend to zero. When they join the two ends, the bridge
// is a plain connection, across which the circuit puts no voltage.
TEST(SolveBridge, ShortedMembersGiveTheLimit) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> value(1.0, 100.0);
    // Each of the 31 nonzero five-bit patterns zeroes the members whose bits are set; nearly swaps
    // each zero for 1e-6 so nodal can divide.
    for (int pattern = 1; pattern < 32; ++pattern) {
        double r[5];
        double nearly[5];
        for (int m = 0; m < 5; ++m) {
            r[m] = (pattern >> m) & 1 ? 0.0 : value(random);
            nearly[m] = r[m] == 0.0 ? 1e-6 : r[m];
        }
        SCOPED_TRACE(pattern);
        const Solution got = solve(r[0], r[1], r[2], r[3], r[4], 6.0);
        const Solution limit = nodal(nearly, 6.0);
        EXPECT_TRUE(std::isfinite(got.resistance));
        EXPECT_NEAR(got.resistance, limit.resistance, 1e-4 * (1.0 + limit.resistance));
        // A zero resistance means the zeroed members join A to B, so every member voltage must
        // then be zero.
        if (got.resistance == 0.0) {
            expectVoltages(got.u, {0, 0, 0, 0, 0});
            continue;
        }
        EXPECT_NEAR(got.u.u1, limit.u.u1, 1e-4);
        EXPECT_NEAR(got.u.u2, limit.u.u2, 1e-4);
        EXPECT_NEAR(got.u.u3, limit.u.u3, 1e-4);
        EXPECT_NEAR(got.u.u4, limit.u.u4, 1e-4);
        EXPECT_NEAR(got.u.u5, limit.u.u5, 1e-4);
    }
}

TEST(SolveBridge, BridgeDescriptionUsesIt) {
    pass_table::placeParts({{"电阻1", 10.0}, {"电阻2", 20.0}, {"电阻3", 30.0}, {"电阻4", 20.0},
                            {"电阻5", 10.0}});
    const VirtualComponentList none;
    // The terminal marks in the tokens do not change the value: the ∨ tokens still give 130/9.
    EXPECT_NEAR(equivalentResistance(none, "电阻1∧#电阻2∨#电阻3∧#电阻4∧#电阻5∨"), 130.0 / 9.0,
                1e-12);
    // A member that names nothing counts as no resistance: here the bridge element.
    EXPECT_NEAR(equivalentResistance(none, "电阻1∧#电阻2∨#电阻9∧#电阻4∧#电阻5∨"), 40.0 / 3.0,
                1e-12);
    // Fewer than five members describe no bridge.
    EXPECT_EQ(equivalentResistance(none, "电阻1∧#电阻2∨#电阻3∧"), -1.0);
}

}  // namespace
}  // namespace quendral
