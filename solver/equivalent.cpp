// Resistance of the composites that the passes make, and the closed-form
// solution of the five-resistor bridge.
//
// A part whose resistance is not above the tolerance conducts like a plain
// connection: in a parallel group it shorts the group, and inside a bridge it
// joins its two nodes. The bridge is then solved on the joined nodes, so no
// division by zero reaches a resistance or a voltage.
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "app/state/bench_state.h"
#include "circuit_text/circuit_text.h"
#include "solver/name_lookup.h"
#include "solver/pass_support.h"
#include "solver/passes.h"

namespace quendral {

namespace {

// Resistance of a member name: a bench component, a rheostat half ("左" or
// "右" after a component's name), or a composite of the list; none when the
// name is unknown.
std::optional<double> memberResistance(const std::string& name,
                                       const VirtualComponentList& virtualComponents) {
    const BenchPart part = findBenchPart(name);
    if (part.component != nullptr) return benchPartResistance(part);
    const std::size_t at = findComposite(virtualComponents, name);
    if (at != kNoComposite) return virtualComponents[at].resistance;
    return std::nullopt;
}

std::string withoutMarks(std::string text) {
    for (std::string_view mark : {std::string_view("∧"), std::string_view("∨")}) {
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
            text.erase(at, mark.size());
        }
    }
    return text;
}

// The bridge solved by node potentials, for the cases the closed form cannot
// take: a member at (nearly) no resistance joins its two nodes into one, and
// a member of infinite resistance is left out.
// Nodes: 0 = A, 1 = M1, 2 = B, 3 = M2.
double solveShortedBridge(const double r[5], double u, BridgeVoltages* voltages) {
    static constexpr int kEnds[5][2] = {{0, 1}, {1, 2}, {1, 3}, {0, 3}, {3, 2}};
    int group[4] = {0, 1, 2, 3};
    const auto root = [&](int node) {
        while (group[node] != node) node = group[node];
        return node;
    };
    for (int m = 0; m < 5; ++m) {
        if (!isConnectionResistance(r[m])) continue;
        const int a = root(kEnds[m][0]);
        const int b = root(kEnds[m][1]);
        if (a != b) group[std::max(a, b)] = std::min(a, b);
    }
    BridgeVoltages out;
    const int groupA = root(0);
    const int groupB = root(2);
    if (groupA == groupB) {
        // The bridge is a plain connection: nothing lies across any member.
        if (voltages != nullptr) *voltages = out;
        return 0.0;
    }
    // Potentials for a unit voltage: A's group at 1, B's at 0, the inner
    // groups (at most two) unknown.
    double potential[4] = {0.0, 0.0, 0.0, 0.0};
    potential[groupA] = 1.0;
    int unknown[2] = {-1, -1};
    int unknownCount = 0;
    for (int node = 0; node < 4; ++node) {
        if (root(node) == node && node != groupA && node != groupB) unknown[unknownCount++] = node;
    }
    const auto indexOf = [&](int g) {
        for (int k = 0; k < unknownCount; ++k) {
            if (unknown[k] == g) return k;
        }
        return -1;
    };
    double matrix[2][2] = {{0.0, 0.0}, {0.0, 0.0}};
    double rhs[2] = {0.0, 0.0};
    for (int m = 0; m < 5; ++m) {
        if (isConnectionResistance(r[m]) || !std::isfinite(r[m])) continue;
        const double conductance = 1.0 / r[m];
        const int a = root(kEnds[m][0]);
        const int b = root(kEnds[m][1]);
        if (a == b) continue;
        for (const auto& [self, other] : {std::pair{a, b}, std::pair{b, a}}) {
            const int row = indexOf(self);
            if (row < 0) continue;
            matrix[row][row] += conductance;
            const int column = indexOf(other);
            if (column >= 0) {
                matrix[row][column] -= conductance;
            } else {
                rhs[row] += conductance * potential[other];
            }
        }
    }
    if (unknownCount == 1) {
        if (matrix[0][0] > 0.0) potential[unknown[0]] = rhs[0] / matrix[0][0];
    } else if (unknownCount == 2) {
        const double determinant = matrix[0][0] * matrix[1][1] - matrix[0][1] * matrix[1][0];
        if (determinant > 0.0) {
            potential[unknown[0]] = (rhs[0] * matrix[1][1] - matrix[0][1] * rhs[1]) / determinant;
            potential[unknown[1]] = (matrix[0][0] * rhs[1] - rhs[0] * matrix[1][0]) / determinant;
        }
    }
    // The current entering at A, for the unit voltage.
    double current = 0.0;
    for (int m = 0; m < 5; ++m) {
        if (isConnectionResistance(r[m]) || !std::isfinite(r[m])) continue;
        const int a = root(kEnds[m][0]);
        const int b = root(kEnds[m][1]);
        if (a == groupA && b != groupA) current += (1.0 - potential[b]) / r[m];
        if (b == groupA && a != groupA) current += (1.0 - potential[a]) / r[m];
    }
    const auto drop = [&](int from, int to) { return u * (potential[root(from)] - potential[root(to)]); };
    out.u1 = drop(0, 1);
    out.u2 = drop(1, 2);
    out.u3 = drop(1, 3);
    out.u4 = drop(0, 3);
    out.u5 = drop(3, 2);
    if (voltages != nullptr) *voltages = out;
    return current > 0.0 ? 1.0 / current : kNoValue;
}

}  // namespace

bool isConnectionResistance(double resistance) { return !(resistance > kTolerance); }

double equivalentResistance(const VirtualComponentList& virtualComponents,
                            const std::string& description) {
    const bool dash = holds(description, "-");
    const bool bar = holds(description, "|");
    const bool hash = holds(description, "#");
    std::string symbol;
    if (dash && !bar && !hash) {
        symbol = "-";
    } else if (bar && !dash && !hash) {
        symbol = "|";
    } else if (hash && !dash && !bar) {
        symbol = "#";
    } else {
        return -1.0;
    }
    const std::vector<std::string> members = splitItems(withoutMarks(description), symbol);

    if (symbol == "-") {
        // A member without resistance adds nothing.
        double sum = 0.0;
        for (const std::string& member : members) {
            const double r = memberResistance(member, virtualComponents).value_or(0.0);
            if (r > kTolerance) sum += r;
        }
        return sum;
    }
    if (symbol == "|") {
        // A member without resistance shorts the group; an unknown name is no member.
        double conductance = 0.0;
        for (const std::string& member : members) {
            const std::optional<double> r = memberResistance(member, virtualComponents);
            if (!r) continue;
            if (isConnectionResistance(*r)) return 0.0;
            conductance += 1.0 / *r;
        }
        return conductance > 0.0 ? 1.0 / conductance : kNoValue;
    }
    // A bridge description has five members; fewer describe no bridge.
    if (members.size() < 5) return -1.0;
    double r[5];
    for (int m = 0; m < 5; ++m) {
        r[m] = memberResistance(members[static_cast<std::size_t>(m)], virtualComponents)
                   .value_or(0.0);
    }
    return solveBridge(r[0], r[1], r[2], r[3], r[4]);
}

double solveBridge(double r1, double r2, double r3, double r4, double r5, double u,
                   BridgeVoltages* voltages) {
    const double r[5] = {r1, r2, r3, r4, r5};
    for (double value : r) {
        if (isConnectionResistance(value) || !std::isfinite(value)) {
            return solveShortedBridge(r, u, voltages);
        }
    }
    const double a = r4 * r4 * (r2 + r5 + r3) + r5 * r5 * (r4 + r3) + 2 * r4 * r5 * r3 +
                     r2 * r4 * r5;
    const double b = r5 * r5 * (r1 + r4 + r3) + r4 * r4 * (r5 + r3) + 2 * r4 * r5 * r3 +
                     r1 * r4 * r5;
    const double c = r4 * r4 * (r1 * r2 + r1 * r5 + r1 * r3 + r2 * r5 + r2 * r3) +
                     r5 * r5 * (r1 * r2 + r1 * r4 + r1 * r3 + r2 * r4 + r2 * r3) +
                     2 * (r1 * r2 * r4 * r5 + r2 * r3 * r4 * r5 + r1 * r3 * r4 * r5);
    const double e = r1 * r1 * (r5 + r2 + r3) + r2 * r2 * (r1 + r3) + 2 * r1 * r2 * r3 +
                     r1 * r2 * r5;
    const double f = r2 * r2 * (r4 + r1 + r3) + r1 * r1 * (r2 + r3) + 2 * r1 * r2 * r3 +
                     r1 * r2 * r4;
    const double g = r1 * r1 * (r4 * r5 + r2 * r4 + r3 * r4 + r2 * r5 + r3 * r5) +
                     r2 * r2 * (r4 * r5 + r1 * r4 + r3 * r4 + r1 * r5 + r3 * r5) +
                     2 * (r1 * r2 * r4 * r5 + r1 * r2 * r3 * r5 + r1 * r2 * r3 * r4);
    const double i1 = u * a / c;
    const double i2 = u * b / c;
    const double i4 = u * e / g;
    const double i5 = u * f / g;
    if (voltages != nullptr) {
        voltages->u1 = r1 * i1;
        voltages->u2 = r2 * i2;
        voltages->u3 = r3 * (i1 - i2);
        voltages->u4 = r4 * i4;
        voltages->u5 = r5 * i5;
    }
    const double result = 1.0 / (a / c + e / g);
    // Values so far apart that the expanded products overflow: solve by node potentials.
    if (!std::isfinite(result) || !std::isfinite(i1) || !std::isfinite(i2) ||
        !std::isfinite(i4) || !std::isfinite(i5)) {
        return solveShortedBridge(r, u, voltages);
    }
    return result;
}

}  // namespace quendral
