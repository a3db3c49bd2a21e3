// The solver against an independent nodal analysis: random benches of
// series, parallel and embedded bridge connections with real and ideal meters,
// solved both ways; every part's potentials and current must agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/solver/solver_support.h"

namespace quendral {
namespace {

using namespace solvertest;

// A two-terminal resistive part as the oracle sees it (a rheostat half is one).
struct Part {
    // Part name as the solver's result records carry it, such as "电阻3" or a rheostat half "变阻器1左";
    // compareWithOracle looks up each part's result by this name.
    std::string name;
    int up = 0;    // node of its "∧" terminal
    int down = 0;  // node of its "∨" terminal
    double resistance = 0.0;
};

// An ideal current meter in front of a part: reading = the part's current
// from `partNode` onwards, signed by how the meter is turned.
struct CurrentMeter {
    std::string name;
    // Index into parts_ of the metered part, as returned by resistive(); compareWithOracle reads
    // that part's current through it.
    std::size_t part = 0;
    // The node between the meter and the part; the meter's other terminal sits on the node it was
    // placed from.
    int partNode = 0;
    bool forward = true;  // its "∧" terminal is on the far side of the part
};

// A voltmeter between two nodes; compareWithOracle expects its reading to be potential(up) minus
// potential(down).
struct VoltMeter {
    std::string name;
    int up = 0;
    int down = 0;
};

// Builds a random bench from a seed, writing its text (component and wire lines) and keeping the
// node-level picture of it (parts, meters, shorted node pairs) for NodalOracle. All randomness
// comes from random_, so one seed always gives the same text.
class BenchBuilder {
public:
    explicit BenchBuilder(unsigned seed) : random_(seed) {}

    // The network lies between node 0 (the source's "∧" terminal) and node 1
    // (its "∨" terminal, at potential 0).
    void build() {
        emf_ = uniform(1.0, 20.0);
        // Four benches in ten get an ideal source, which makes the oracle hold node 0 at the EMF
        // instead of solving for it.
        internal_ = chance(0.4) ? 0.0 : uniform(0.1, 5.0);
        nodeCount_ = 2;
        // The EMF and internal resistance go into the text through exact(), and the oracle reads
        // the same members emf_ and internal_.
        addComponent("电源1", "电源", "emf=" + exact(emf_) + " resistance=" + exact(internal_));
        terminal(0, "电源1∧");
        terminal(1, "电源1∨");
        finish();
    }

    // No source: the multimeter on a resistance range measures the network,
    // its battery driving current out of the "∨" probe.
    void buildForOhmmeter() {
        // Per range 0 to 4, the battery EMF and internal resistance the oracle uses for the
        // multimeter; the state written into the text is range + 2, so states 2 to 6.
        static const double kEmf[] = {9.0, 1.5, 1.5, 1.5, 1.5};
        static const double kInternal[] = {200000.0, 20000.0, 2000.0, 200.0, 20.0};
        const int range = static_cast<int>(random_() % 5);
        emf_ = kEmf[range];
        internal_ = kInternal[range];
        nodeCount_ = 2;
        // Setting multimeter_ here keeps finish() and leaf() from adding a second 多用表1 as a
        // voltmeter or current meter.
        multimeter_ = "ohm";
        addComponent("多用表1", "多用表", "state=" + std::to_string(range + 2));
        // Turned the other way from the source in build(): the meter's "∨" probe is on node 0, the
        // node the oracle drives, and its "∧" probe on node 1 at potential 0.
        terminal(0, "多用表1∨");
        terminal(1, "多用表1∧");
        finish();
    }

    // Fills the network between nodes 0 and 1, then adds zero to two voltmeters across random node
    // pairs (a pair may be one node twice), then writes the wires; it must run after the source or
    // meter has its terminals on nodes 0 and 1.
    void finish() {
        branch(0, 1, 0);
        const int voltmeters = static_cast<int>(random_() % 3);
        for (int i = 0; i < voltmeters; ++i) {
            const int a = static_cast<int>(random_() % nodeCount_);
            const int b = static_cast<int>(random_() % nodeCount_);
            // Only while no multimeter is in use, three voltmeters in ten become 多用表1 with
            // state=13 instead of an ideal voltmeter.
            if (multimeter_.empty() && chance(0.3)) {
                multimeter_ = "voltage";
                addComponent("多用表1", "多用表", "state=13");
                voltMeters_.push_back({"多用表1", a, b});
                terminal(a, "多用表1∧");
                terminal(b, "多用表1∨");
                continue;
            }
            // serial_ counts per name word, so names run 理想电压表1, 理想电压表2 and so on.
            const std::string name = "理想电压表" + std::to_string(++serial_["理想电压表"]);
            addComponent(name, "单压表", "");
            voltMeters_.push_back({name, a, b});
            terminal(a, name + "∧");
            terminal(b, name + "∨");
        }
        writeWires();
    }

    std::string text() const { return text_.str(); }
    double emf() const { return emf_; }
    const std::vector<Part>& parts() const { return parts_; }
    const std::vector<CurrentMeter>& currentMeters() const { return currentMeters_; }
    const std::vector<VoltMeter>& voltMeters() const { return voltMeters_; }
    // Node pairs joined by an ideal current meter or a closed switch; the oracle merges each pair
    // into one node.
    const std::vector<std::pair<int, int>>& shorts() const { return shorts_; }
    int nodeCount() const { return nodeCount_; }
    double internal() const { return internal_; }

private:
    double uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }
    // Uniform in log space, so each decade is equally likely: over 1 to 10000 each of the four
    // decades gets a quarter of the draws.
    double logUniform(double low, double high) {
        return std::exp(uniform(std::log(low), std::log(high)));
    }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
    static std::string exact(double value) { return testkit::number(value); }

    void addComponent(const std::string& name, const std::string& kind,
                      const std::string& fields) {
        text_ << "component " << name << ' ' << kind << ' ' << fields << '\n';
    }
    // Grows the list on demand because nodes are not visited in index order; writeWires later
    // joins all tokens of one node.
    void terminal(int node, const std::string& token) {
        if (static_cast<int>(terminals_.size()) <= node) terminals_.resize(node + 1);
        terminals_[node].push_back(token);
    }
    int newNode() { return nodeCount_++; }

    // Something between nodes a and b.
    void branch(int a, int b, int depth) {
        // r picks the shape: below 0.3 a leaf, up to 0.55 two branches in series through a new
        // node, up to 0.85 two branches in parallel, otherwise a bridge. At depth 4 only leaves
        // are made, which bounds the recursion.
        const double r = std::uniform_real_distribution<double>(0, 1)(random_);
        if (depth >= 4 || r < 0.3) {
            leaf(a, b);
        } else if (r < 0.55) {
            const int middle = newNode();
            branch(a, middle, depth + 1);
            branch(middle, b, depth + 1);
        } else if (r < 0.85) {
            branch(a, b, depth + 1);
            branch(a, b, depth + 1);
        } else {
            bridge(a, b, depth);
        }
    }

    // A bridge with a part on each side, so that each of its end nodes has
    // one terminal from outside.
    void bridge(int a, int b, int depth) {
        const int endA = newNode();
        const int endB = newNode();
        const int m1 = newNode();
        const int m2 = newNode();
        leaf(a, endA);
        // These five branches form a bridge: endA–m1 and m1–endB, endA–m2 and m2–endB, with m1–m2
        // across them, a shape that is not a series-parallel network. Depth goes up by 2, so
        // bridges reach the leaf-only depth sooner.
        branch(endA, m1, depth + 2);
        branch(m1, endB, depth + 2);
        branch(m1, m2, depth + 2);
        branch(endA, m2, depth + 2);
        branch(m2, endB, depth + 2);
        leaf(endB, b);
    }

    // A resistive part, now and then behind an ideal current meter or a closed switch.
    void leaf(int a, int b) {
        // About 12% of leaves get a current meter, 6% a closed switch, 10% a rheostat and the
        // remaining 72% a plain resistive part.
        const double r = std::uniform_real_distribution<double>(0, 1)(random_);
        if (r < 0.12) {
            const int middle = newNode();
            std::string name;
            // One meter in five becomes 多用表1 on state=18, but only while no multimeter is in use.
            if (multimeter_.empty() && chance(0.2)) {
                multimeter_ = "current";
                name = "多用表1";
                addComponent(name, "多用表", "state=18");
            } else {
                name = (chance(0.5) ? "理想电流表" : "理想电流计");
                name += std::to_string(++serial_[name]);
                addComponent(name, name.find("电流计") != std::string::npos ? "单流计" : "单流表",
                             "");
            }
            // The meter's orientation is random; forward is stored so compareWithOracle can flip
            // the expected reading.
            const bool forward = chance(0.5);
            terminal(forward ? a : middle, name + "∧");
            terminal(forward ? middle : a, name + "∨");
            // The oracle gives an ideal meter no resistance, so a and middle are shorted and
            // merged into one node.
            shorts_.push_back({a, middle});
            const std::size_t part = resistive(middle, b);
            currentMeters_.push_back({name, part, middle, forward});
            return;
        }
        if (r < 0.18) {
            const int middle = newNode();
            const std::string name = "开关" + std::to_string(++serial_["开关"]);
            // state=1 is written for every switch here, and its two nodes are recorded as shorted,
            // so the oracle treats it as closed.
            addComponent(name, "开关", "state=1");
            twoTerminal(name, a, middle);
            shorts_.push_back({a, middle});
            resistive(middle, b);
            return;
        }
        if (r < 0.28) {
            rheostat(a, b);
            return;
        }
        resistive(a, b);
    }

    void twoTerminal(const std::string& name, int a, int b) {
        const bool forward = chance(0.5);
        terminal(forward ? a : b, name + "∧");
        terminal(forward ? b : a, name + "∨");
    }

    // Picks one of seven kinds, draws a resistance log-uniformly within that kind's range, wires
    // it in a random orientation and returns the index of the new part; a part's up node is the
    // one holding its "∧" terminal.
    std::size_t resistive(int a, int b) {
        struct Kind {
            const char* word;
            const char* kind;
            double low, high;
        };
        static const Kind kinds[] = {
            {"电阻", "电阻", 1, 10000},     {"电灯", "电灯", 2, 500},     {"电动机", "电动机", 1, 100},
            {"电阻箱", "电阻箱", 1, 9999},  {"电流表", "单流表", 0.05, 5}, {"电压表", "单压表", 1e3, 1e6},
            {"电流计", "单流计", 10, 500},
        };
        const Kind& kind = kinds[random_() % std::size(kinds)];
        const std::string name = kind.word + std::to_string(++serial_[kind.word]);
        const double resistance = logUniform(kind.low, kind.high);
        std::string fields = "resistance=" + exact(resistance);
        // Lamps stay below their limit: no lamp sees more than the EMF.
        if (std::string(kind.kind) == "电灯") fields += " ratedVoltage=" + exact(emf_ * 2 + 1);
        // Motors get a random rated voltage from 1 to 20, unrelated to the EMF.
        if (std::string(kind.kind) == "电动机") fields += " ratedVoltage=" + exact(uniform(1, 20));
        addComponent(name, kind.kind, fields);
        const bool forward = chance(0.5);
        terminal(forward ? a : b, name + "∧");
        terminal(forward ? b : a, name + "∨");
        parts_.push_back({name, forward ? a : b, forward ? b : a, resistance});
        return parts_.size() - 1;
    }

    // A rheostat used through its whole coil or from one end to the slider.
    void rheostat(int a, int b) {
        const std::string name = "变阻器" + std::to_string(++serial_["变阻器"]);
        // state runs from 1 to 79, and the left half takes state/80 of the coil: state 20 on a
        // 80-ohm coil gives left 20 and right 60.
        const int state = 1 + static_cast<int>(random_() % 79);
        const double resistance = logUniform(5, 500);
        addComponent(name, "变阻器", "state=" + std::to_string(state) + " resistance=" +
                                         exact(resistance));
        const double left = resistance * state / 80.0;
        const double right = resistance * (1.0 - state / 80.0);
        const bool forward = chance(0.5);
        const int first = forward ? a : b;
        const int second = forward ? b : a;
        terminal(first, name + "左∧");
        // Half the time the slider is its own node and both halves are parts in series; otherwise
        // only the left half lies between the two nodes and the right half takes no part in the
        // oracle.
        if (chance(0.5)) {
            const int slider = newNode();
            terminal(slider, name + "左∨");  // the slider post, for meters to touch
            parts_.push_back({name + "左", first, slider, left});
            parts_.push_back({name + "右", slider, second, right});
            terminal(second, name + "右∨");
        } else {
            parts_.push_back({name + "左", first, second, left});
            terminal(second, name + "左∨");
        }
    }

    // For each node, shuffles its tokens and joins each one to a random earlier one, giving a tree
    // of n−1 wires that connects all n tokens. Wire directions and the overall wire order are
    // shuffled too, so the solver reads no fixed order.
    void writeWires() {
        std::vector<std::pair<std::string, std::string>> wires;
        // Covers every node index, including any high-numbered node that received no terminal.
        terminals_.resize(nodeCount_);
        for (auto& tokens : terminals_) {
            std::shuffle(tokens.begin(), tokens.end(), random_);
            for (std::size_t i = 1; i < tokens.size(); ++i) {
                // random_() % i picks among tokens 0 to i−1, all of which are already joined.
                const std::string& other = tokens[random_() % i];
                if (chance(0.5)) {
                    wires.push_back({tokens[i], other});
                } else {
                    wires.push_back({other, tokens[i]});
                }
            }
        }
        std::shuffle(wires.begin(), wires.end(), random_);
        for (const auto& [a, b] : wires) text_ << "wire " << a << ' ' << b << '\n';
    }

    std::mt19937 random_;
    std::ostringstream text_;
    double emf_ = 0.0;
    double internal_ = 0.0;
    int nodeCount_ = 0;
    // Per-word counters behind the numbered names.
    std::map<std::string, int> serial_;
    std::vector<std::vector<std::string>> terminals_;
    std::vector<Part> parts_;
    std::vector<CurrentMeter> currentMeters_;
    std::vector<VoltMeter> voltMeters_;
    std::vector<std::pair<int, int>> shorts_;
    // Empty, or the role the one 多用表1 took: "ohm", "voltage" or "current"; a bench has at most one
    // multimeter.
    std::string multimeter_;
};

// Dense nodal analysis: node potentials with the source's "∨" node at 0.
class NodalOracle {
public:
    // Merges each shorted pair with union-find, then solves, so the potentials are ready as soon
    // as the object is built.
    explicit NodalOracle(const BenchBuilder& bench) : bench_(bench), root_(bench.nodeCount()) {
        std::iota(root_.begin(), root_.end(), 0);
        for (const auto& [a, b] : bench.shorts()) root_[find(a)] = find(b);
        solve();
    }

    // Nodes merged by a short share the potential stored at their root.
    double potential(int node) const { return potentials_[find(node)]; }
    double sourceCurrent() const { return sourceCurrent_; }

private:
    // Follows parent links up to the root; there is no path compression, so the const lookups
    // leave root_ unchanged.
    int find(int node) const {
        while (root_[node] != node) node = root_[node];
        return node;
    }

    void solve() {
        const int n = bench_.nodeCount();
        const int ground = find(1);
        const int top = find(0);
        const bool fixedTop = bench_.internal() == 0.0;
        std::vector<int> index(n, -1);
        int unknowns = 0;
        for (int node = 0; node < n; ++node) {
            if (find(node) != node || node == ground || (fixedTop && node == top)) continue;
            index[node] = unknowns++;
        }
        std::vector<std::vector<double>> matrix(unknowns, std::vector<double>(unknowns + 1, 0.0));
        // A root without an index can only be ground or the fixed top, so its potential is 0 or
        // the EMF.
        auto known = [&](int node) { return node == ground ? 0.0 : bench_.emf(); };
        // Adds a conductance to the rows of both end nodes: on the diagonal, and against the other
        // node, or onto the right-hand side times a known potential. A part whose ends were merged
        // carries no current and is skipped.
        auto stamp = [&](int a, int b, double conductance) {
            a = find(a);
            b = find(b);
            if (a == b) return;
            for (auto [p, q] : {std::pair{a, b}, std::pair{b, a}}) {
                if (index[p] < 0) continue;
                matrix[index[p]][index[p]] += conductance;
                if (index[q] >= 0) {
                    matrix[index[p]][index[q]] -= conductance;
                } else {
                    matrix[index[p]][unknowns] += conductance * known(q);
                }
            }
        };
        for (const Part& part : bench_.parts()) stamp(part.up, part.down, 1.0 / part.resistance);
        if (!fixedTop) {
            // Norton form of the source with its internal resistance.
            matrix[index[top]][index[top]] += 1.0 / bench_.internal();
            // For example, EMF 6 and internal 2 add 0.5 to the top node's diagonal and inject 3 on
            // its right-hand side.
            matrix[index[top]][unknowns] += bench_.emf() / bench_.internal();
        }
        // Gauss-Jordan elimination with partial pivoting: each column is cleared in every other
        // row, leaving a diagonal matrix, so each unknown is its right-hand side divided by its
        // diagonal.
        for (int col = 0; col < unknowns; ++col) {
            int pivot = col;
            for (int row = col + 1; row < unknowns; ++row) {
                if (std::fabs(matrix[row][col]) > std::fabs(matrix[pivot][col])) pivot = row;
            }
            std::swap(matrix[col], matrix[pivot]);
            for (int row = 0; row < unknowns; ++row) {
                if (row == col || matrix[row][col] == 0.0) continue;
                const double factor = matrix[row][col] / matrix[col][col];
                for (int k = col; k <= unknowns; ++k) matrix[row][k] -= factor * matrix[col][k];
            }
        }
        // Entries of non-root nodes stay 0 because potential() reads through the root; ground
        // stays at 0.
        potentials_.assign(n, 0.0);
        for (int node = 0; node < n; ++node) {
            if (index[node] >= 0) {
                potentials_[node] = matrix[index[node]][unknowns] / matrix[index[node]][index[node]];
            } else if (node == top) {
                potentials_[node] = fixedTop ? bench_.emf() : 0.0;
            }
        }
        // Sums each part's current from up to down, taken as leaving the top node when up is top
        // and as entering it when down is top.
        sourceCurrent_ = 0.0;
        for (const Part& part : bench_.parts()) {
            const double current = (potential(part.up) - potential(part.down)) / part.resistance;
            if (find(part.up) == top) sourceCurrent_ += current;
            if (find(part.down) == top) sourceCurrent_ -= current;
        }
    }

    const BenchBuilder& bench_;
    std::vector<int> root_;
    std::vector<double> potentials_;
    double sourceCurrent_ = 0.0;
};

// Relative tolerance of 1e-9 with scale added, so near-zero values are judged against the scale:
// with volts = 10 an expected 0 allows an error of 1e-8.
bool close(double actual, double expected, double scale) {
    return std::fabs(actual - expected) <= 1e-9 * (std::fabs(expected) + scale);
}

// Compares one solved bench with the oracle. `fromOhmmeter` tells which
// solve drove the network: the source's or the multimeter's.
void compareWithOracle(const BenchBuilder& bench, int32_t fromOhmmeter) {
    const NodalOracle oracle(bench);
    const double volts = bench.emf();
    // The 1e-15 keeps the tolerance above zero when no current flows.
    const double amps = std::fabs(oracle.sourceCurrent()) + 1e-15;
    // In the source's solve, the source's potentialA is node 0 and its current is reported with
    // the opposite sign to the current the oracle sees leaving node 0.
    if (fromOhmmeter == 0) {
        const ResultRecord* source = result("电源1");
        ASSERT_NE(source, nullptr);
        EXPECT_TRUE(close(source->potentialA, oracle.potential(0), volts));
        EXPECT_TRUE(close(source->current, -oracle.sourceCurrent(), amps))
            << source->current << " vs " << -oracle.sourceCurrent();
    } else {
        // The meter's record from the ohmmeter solve: potentialA at node 1 is exactly 0 and
        // potentialB is node 0. Its reading must match V/I of the network, and with scale 0 that
        // comparison is purely relative.
        const ResultRecord* meter = result("多用表1", 1);
        ASSERT_NE(meter, nullptr);
        EXPECT_EQ(meter->potentialA, 0.0);
        EXPECT_TRUE(close(meter->potentialB, oracle.potential(0), volts));
        EXPECT_TRUE(close(meter->current, oracle.sourceCurrent(), amps));
        const double measured = oracle.potential(0) / oracle.sourceCurrent();
        EXPECT_TRUE(close(component("多用表1").resistanceReading, measured, 0.0))
            << component("多用表1").resistanceReading << " vs " << measured;
        EXPECT_EQ(component("多用表1").inCircuit, 1);
    }

    // Kept in the order of parts so the current meters below can index it by meter.part.
    std::vector<double> partCurrent;
    for (const Part& part : bench.parts()) {
        const double a = oracle.potential(part.up);
        const double b = oracle.potential(part.down);
        partCurrent.push_back((a - b) / part.resistance);
        const ResultRecord* record = result(part.name, fromOhmmeter);
        ASSERT_NE(record, nullptr) << part.name;
        EXPECT_TRUE(close(record->potentialA, a, volts))
            << part.name << " " << record->potentialA << " vs " << a;
        EXPECT_TRUE(close(record->potentialB, b, volts))
            << part.name << " " << record->potentialB << " vs " << b;
        EXPECT_TRUE(close(record->current, partCurrent.back(), amps))
            << part.name << " " << record->current << " vs " << partCurrent.back();
    }
    for (const CurrentMeter& meter : bench.currentMeters()) {
        const Part& part = bench.parts()[meter.part];
        // Positive if the meter sits at the part's up end, then negated when the meter is turned
        // backwards.
        double through =
            part.up == meter.partNode ? partCurrent[meter.part] : -partCurrent[meter.part];
        if (!meter.forward) through = -through;
        EXPECT_TRUE(close(component(meter.name).current, through, amps))
            << meter.name << " " << component(meter.name).current << " vs " << through;
        EXPECT_EQ(component(meter.name).inCircuit, 1) << meter.name;
    }
    for (const VoltMeter& meter : bench.voltMeters()) {
        const double expected = oracle.potential(meter.up) - oracle.potential(meter.down);
        EXPECT_TRUE(close(component(meter.name).voltage, expected, volts))
            << meter.name << " " << component(meter.name).voltage << " vs " << expected;
    }
    // Lamps were rated at 2·EMF + 1 volts, and none may end in state 4.
    for (const ComponentRecord& c : gComponents) {
        if (c.kind == "电灯") {
            EXPECT_NE(c.state, 4) << c.name;
        }
        // Non-ideal meters come from resistive(), and their names do not start with "理想" (an rfind
        // at 0 tests for the prefix); their readings must match their own result records.
        if (c.kind == "单流表" && c.name.rfind("理想", 0) != 0) {
            EXPECT_TRUE(close(c.current, result(c.name, fromOhmmeter)->current, amps)) << c.name;
        }
        if (c.kind == "单压表" && c.name.rfind("理想", 0) != 0) {
            const ResultRecord* record = result(c.name, fromOhmmeter);
            EXPECT_TRUE(close(c.voltage, record->potentialA - record->potentialB, volts));
        }
    }
}

TEST(Physics, SourceAnalysisAgreesWithNodalAnalysis) {
    int solved = 0;
    int tooComplex = 0;
    // Stops at the first failing seed, so the trace shows a single bench.
    for (unsigned seed = 1; seed <= 300 && !HasFailure(); ++seed) {
        testkit::prepareCleanBench();
        BenchBuilder bench(seed);
        bench.build();
        // On failure, prints the seed and the full bench text so the case can be rerun.
        SCOPED_TRACE("seed " + std::to_string(seed) + "\n" + bench.text());
        solveBench(bench.text());
        // Here the whole hint must equal the too-complex text; the ohmmeter test below only looks
        // for it anywhere in the hint.
        if (gHintBox.text() == kHintTooComplex) {
            ++tooComplex;  // refused as too complex: counted, not failed
            continue;
        }
        ASSERT_TRUE(hintStartsWith(kHintSolved)) << gHintBox.text();
        ++solved;
        expectAllFinite();
        compareWithOracle(bench, 0);
    }
    RecordProperty("solved", solved);
    RecordProperty("tooComplex", tooComplex);
    // At least 251 of the 300 benches must be solved.
    EXPECT_GT(solved, 250) << "too complex: " << tooComplex;
}

TEST(Physics, OhmmeterAgreesWithNodalAnalysis) {
    int measured = 0;
    int tooComplex = 0;
    for (unsigned seed = 1001; seed <= 1100 && !HasFailure(); ++seed) {
        testkit::prepareCleanBench();
        BenchBuilder bench(seed);
        bench.buildForOhmmeter();
        SCOPED_TRACE("seed " + std::to_string(seed) + "\n" + bench.text());
        solveBench(bench.text());
        // This test does not require a solved hint; any bench whose hint lacks the too-complex
        // text is compared.
        if (gHintBox.text().find(kHintTooComplex) != std::string::npos) {
            ++tooComplex;
            continue;
        }
        ++measured;
        expectAllFinite();
        compareWithOracle(bench, 1);
    }
    RecordProperty("measured", measured);
    RecordProperty("tooComplex", tooComplex);
    EXPECT_GT(measured, 80) << "too complex: " << tooComplex;
}

}  // namespace
}  // namespace quendral
