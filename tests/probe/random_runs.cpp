// "quendral-probe solve-random SEED COUNT": solves COUNT random benches made
// from SEED and prints each one's solve report; "quendral-probe pass-random
// SEED COUNT" runs the reduction passes, in every mode, on COUNT random node
// lists and prints the lists after each pass. Two builds that print the same
// for the same seed agree on every bench and node list made from it
// (scripts/compare-solver.sh runs this old build against new).
#include <algorithm>
#include <climits>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "circuit_text/circuit_text.h"
#include "solver/passes.h"
#include "solver/recompute.h"
#include "tests/probe/probe.h"
#include "tests/probe/solve_report.h"
#include "tests/support/testkit.h"

namespace quendral::probe {

namespace {

using Random = std::mt19937;

// Takes one engine output modulo bound, so below(random, 10) is 0 to 9; bound must be at least 1.
// Each call takes exactly one output, so the order of calls fixes every bench and node list made
// from a seed.
std::size_t below(Random& random, std::size_t bound) { return random() % bound; }

// One draw picks the index; values must not be empty.
template <typename T>
const T& pick(Random& random, const std::vector<T>& values) {
    return values[below(random, values.size())];
}

// prefix starts each part's name; kind is the word written after the name on its component line,
// so 理想电压表 parts are written as 单压表.
struct Kind {
    const char* prefix;
    const char* kind;
    std::vector<std::string> fieldChoices;  // one is drawn per part
};

// Parts a pupil puts on a bench, with values that reach every case the solver
// tells apart (no resistance, open, burnt, every meter range).
const std::vector<Kind>& kinds() {
    // Row and field-choice indices are drawn at random, so reordering, adding or removing rows or
    // choices changes every bench made from a seed.
    static const std::vector<Kind> table = {
        {"电阻", "电阻", {"resistance=10", "resistance=20", "resistance=5.5", "resistance=0",
                          "resistance=1e-9", "resistance=330", "resistance=100000"}},
        {"电灯", "电灯", {"resistance=10 ratedVoltage=6", "resistance=12 ratedVoltage=3",
                          "resistance=10 ratedVoltage=6 state=4", "resistance=5 ratedVoltage=1.5"}},
        {"电动机", "电动机", {"resistance=8 ratedVoltage=6", "resistance=2 ratedVoltage=3"}},
        {"开关", "开关", {"state=0", "state=1"}},
        {"变阻器", "变阻器", {"state=0 resistance=20", "state=30 resistance=20",
                              "state=80 resistance=50", "state=55 resistance=10"}},
        {"电阻箱", "电阻箱", {"resistance=0", "resistance=47"}},
        {"理想电流表", "单流表", {""}},
        {"理想电流计", "单流计", {""}},
        {"理想电压表", "单压表", {""}},
        {"电压表", "单压表", {"resistance=100000"}},
        {"电流表", "单流表", {"resistance=0.1"}},
    };
    return table;
}

std::string randomBench(Random& random) {
    std::ostringstream text;
    // With a source, its entry sits at index 0, which the node placement below depends on.
    std::vector<std::vector<std::string>> terminals;  // per part, the tokens that may be wired
    const bool withSource = below(random, 10) != 0;
    if (withSource) {
        // C++17 evaluates the operands of << left to right, so the emf is drawn before the
        // internal resistance.
        text << "component 电源1 电源 emf=" << pick(random, std::vector<std::string>{"1.5", "3", "6", "12"})
             << " resistance=" << pick(random, std::vector<std::string>{"0", "0.5", "1"}) << '\n';
        terminals.push_back({"电源1∧", "电源1∨"});
    }
    // One bench in three gets a multimeter, with its state drawn from ranges.
    if (below(random, 3) == 0) {
        static const std::vector<std::string> ranges = {"0",  "2",  "3",  "4",  "5",  "6",  "12",
                                                        "13", "14", "15", "16", "17", "18", "19", "20"};
        text << "component 多用表1 多用表 state=" << pick(random, ranges) << '\n';
        terminals.push_back({"多用表1∧", "多用表1∨"});
    }
    // Usually 1 to 10 parts; one bench in eight redraws this as 10 to 39, and then one in fifty as
    // 40 to 119, overriding the count before. The below(8) and below(50) draws are made every
    // time.
    std::size_t parts = 1 + below(random, 10);
    if (below(random, 8) == 0) parts = 10 + below(random, 30);
    if (below(random, 50) == 0) parts = 40 + below(random, 80);
    std::vector<int> numbers(kinds().size(), 0);
    for (std::size_t p = 0; p < parts; ++p) {
        const std::size_t k = below(random, kinds().size());
        const Kind& kind = kinds()[k];
        // Parts are numbered per kind from 1, so the second 电阻 drawn is 电阻2.
        const std::string name = kind.prefix + std::to_string(++numbers[k]);
        text << "component " << name << ' ' << kind.kind << ' ' << pick(random, kind.fieldChoices)
             << '\n';
        // A rheostat always offers 左∧ and 右∨, plus usually a third token, 左∨ or 右∧ at even odds,
        // which one time in four is dropped again. Both draws are made either way.
        if (std::string(kind.kind) == "变阻器") {
            std::vector<std::string> ends = {name + "左∧", name + "右∨"};
            ends.push_back(name + (below(random, 2) == 0 ? "左∨" : "右∧"));
            if (below(random, 4) == 0) ends.pop_back();
            terminals.push_back(ends);
        } else {
            terminals.push_back({name + "∧", name + "∨"});
        }
    }
    // Terminals go to random nodes; each node's terminals are joined by a chain
    // or a star of wires, in random order.
    const std::size_t nodeCount = 2 + below(random, std::max<std::size_t>(2, parts));
    std::vector<std::vector<std::string>> nodes(nodeCount);
    for (std::size_t p = 0; p < terminals.size(); ++p) {
        for (std::size_t t = 0; t < terminals[p].size(); ++t) {
            if (below(random, 25) == 0) continue;
            std::size_t node = below(random, nodeCount);
            // t is 0 or 1 for the source, so four times in five its first token goes to node 0 and
            // its second to node 1; the node drawn above is still taken from the engine.
            if (withSource && p == 0 && below(random, 5) != 0) node = t;  // the source mostly across nodes 0 and 1
            nodes[node].push_back(terminals[p][t]);
        }
    }
    std::vector<std::string> wires;
    for (std::vector<std::string>& node : nodes) {
        std::shuffle(node.begin(), node.end(), random);
        // A star joins every terminal to the node's first one; a chain joins each to the one
        // before. Either way a node with k terminals gets k − 1 wires, and one with 0 or 1 gets
        // none.
        const bool star = below(random, 2) == 0;
        for (std::size_t t = 1; t < node.size(); ++t) {
            wires.push_back("wire " + node[star ? 0 : t - 1] + ' ' + node[t]);
        }
        // The one-in-four draw is made only for single-terminal nodes, since && skips it
        // otherwise.
        if (node.size() == 1 && below(random, 4) == 0) wires.push_back("halfwire " + node[0]);
    }
    std::shuffle(wires.begin(), wires.end(), random);
    for (const std::string& wire : wires) text << wire << '\n';
    if (below(random, 3) == 0) text << "set lampDamageMode=1\n";
    return text.str();
}

// Prints "bench N" and then the solve report for each bench. The first bench that fails to load
// ends the run with exit code 1, after writing the error and the whole bench text to err.
int runSolveRandom(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    long long seed = 0;
    long long count = 0;
    if (!readSeedAndCount(args, seed, count)) {
        err << "usage: quendral-probe solve-random SEED COUNT\n";
        return kExitUsage;
    }
    Random random(static_cast<Random::result_type>(seed));
    for (long long n = 0; n < count; ++n) {
        const std::string bench = randomBench(random);
        out << "bench " << n << '\n';
        testkit::prepareCleanBench();
        if (auto error = testkit::loadBenchText(bench)) {
            err << "random bench " << n << ", line " << error->line << ": " << error->message
                << '\n'
                << bench;
            return kExitBadInput;
        }
        recomputeCircuit();
        printSolveReport(out);
    }
    return kExitOk;
}

// Node lists, well formed or not, over tokens of the parts on a fixed bench.
NodeList randomNodeList(Random& random) {
    static const std::vector<std::string> pieces = {
        "电源1∧", "电源1∨", "多用表1∧", "多用表1∨", "拟电源1∧", "拟电源1∨", "电阻1∧",
        "电阻1∨", "电阻2∧", "电阻2∨", "电阻3∧", "电阻3∨", "电阻4∧", "电阻4∨", "电灯1∧",
        "电灯1∨", "电灯2∧", "电灯2∨", "理想电流表1∧", "理想电流表1∨", "变阻器1左∧",
        "变阻器1左∨", "变阻器1右∧", "变阻器1右∨", "变阻器2○", "变阻器2◎", "变阻器2●",
        "拟组件1∧", "拟组件9∨", "x", "", "∧", "-", "#"};
    const bool wellFormed = below(random, 2) == 0;
    NodeList nodes(1 + below(random, 9));
    for (std::string& node : nodes) {
        const std::size_t items = (wellFormed ? 1 : 0) + below(random, 5);
        for (std::size_t k = 0; k < items; ++k) {
            const std::string& piece = pick(random, pieces);
            if (wellFormed && (piece.empty() || std::any_of(nodes.begin(), nodes.end(),
                                                             [&](const std::string& other) {
                                                                 return nodeHoldsItem(other, piece);
                                                             }))) {
                continue;
            }
            node += piece + "|";
        }
    }
    return nodes;
}

// A header line with the pass name, its 0/1 result and the running count, then one vc line per
// virtual component and one node line per node; numbers go through testkit::number so builds
// compare as text.
void printLists(std::ostream& out, const char* pass, int result, const NodeList& nodes,
                const VirtualComponentList& list, int count) {
    out << pass << ' ' << result << " count " << count << '\n';
    for (const VirtualComponent& record : list) {
        out << "vc " << record.name << ' ' << record.description << ' '
            << testkit::number(record.resistance) << ' ' << testkit::number(record.width) << ' '
            << testkit::number(record.height) << ' ' << record.tag << '\n';
    }
    for (const std::string& node : nodes) out << "node " << node << '\n';
}

// Loads one fixed bench for every list. The mode cycles with n: lists 0 to 3 use modes 1 to 4 and
// list 4 starts again at mode 1; meter is drawn as 0 or 1 per list.
int runPassRandom(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    long long seed = 0;
    long long count = 0;
    if (!readSeedAndCount(args, seed, count)) {
        err << "usage: quendral-probe pass-random SEED COUNT\n";
        return kExitUsage;
    }
    testkit::prepareCleanBench();
    if (auto error = testkit::loadBenchText(
            "component 电阻1 电阻 resistance=100\ncomponent 电阻2 电阻 resistance=0\n"
            "component 电阻3 电阻 resistance=-5\ncomponent 电阻4 电阻 resistance=33\n"
            "component 电灯1 电灯 resistance=10\ncomponent 电灯2 电灯 resistance=12\n"
            "component 变阻器1 变阻器 state=30 resistance=20\n")) {
        err << "pass-random bench, line " << error->line << ": " << error->message << '\n';
        return kExitBadInput;
    }
    Random random(static_cast<Random::result_type>(seed));
    for (long long n = 0; n < count; ++n) {
        NodeList nodes = randomNodeList(random);
        const int mode = 1 + static_cast<int>(n % 4);
        const int meter = static_cast<int>(below(random, 2));
        out << "list " << n << " mode " << mode << " meter " << meter << '\n';
        VirtualComponentList list;
        // In layout mode the list starts with a 1 by 1 "拟电源1" record, so made starts at 1 there
        // and at 0 in the other modes.
        if (mode == kModeLayout) {
            VirtualComponent source;
            source.name = "拟电源1";
            source.width = 1.0f;
            source.height = 1.0f;
            list.push_back(source);
        }
        int made = static_cast<int>(list.size());
        std::vector<FreeCircuitEntry> freeCircuits;
        // Each round runs series then parallel; bridge runs only if neither returned 1, and prune
        // only if bridge did not either. The loop ends after a round where no pass returned 1, or
        // after 200 rounds.
        for (int changed = 1, turns = 0; changed == 1 && turns < 200; ++turns) {
            changed = 0;
            if (mode != kModeLayout) {
                const int shorted = findShortedParts(nodes, mode, meter, changed);
                printLists(out, "short", shorted, nodes, list, made);
                // Outside layout mode a shorted result of 1 ends this list's passes at once,
                // before series runs.
                if (shorted == 1) break;
            }
            int result = reduceSeries(nodes, mode, meter, list, made);
            printLists(out, "series", result, nodes, list, made);
            if (result == 1) changed = 1;
            result = reduceParallel(nodes, mode, meter, list, made);
            printLists(out, "parallel", result, nodes, list, made);
            if (result == 1) changed = 1;
            if (changed == 0) {
                result = reduceBridge(nodes, mode, meter, list, made);
                printLists(out, "bridge", result, nodes, list, made);
                if (result == 1) changed = 1;
            }
            if (changed == 0) {
                result = pruneDanglingParts(nodes, mode, meter, list, made, &freeCircuits);
                printLists(out, "prune", result, nodes, list, made);
                if (result == 1) changed = 1;
            }
        }
        // The entries gathered by every prune round of this list are printed after its loop.
        for (const FreeCircuitEntry& entry : freeCircuits) {
            out << "free " << entry.token << ' ' << testkit::number(entry.width) << ' '
                << testkit::number(entry.height) << '\n';
        }
    }
    return kExitOk;
}

// These namespace-scope objects register their commands as they are constructed during static
// initialization.
const ProbeCommandRegistrar solveRandomCommand("solve-random", "solve-random SEED COUNT",
                                               runSolveRandom);
const ProbeCommandRegistrar passRandomCommand("pass-random", "pass-random SEED COUNT",
                                              runPassRandom);

}  // namespace

}  // namespace quendral::probe
