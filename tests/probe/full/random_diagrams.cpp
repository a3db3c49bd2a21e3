// "quendral-probe diagram-random SEED COUNT" draws COUNT random benches made
// from SEED through "画出电路图" and prints for each "bench N", then what
// "quendral-probe diagram FILE --calls --netlist" prints of it (records,
// nodes, free circuits, canvas, drawing calls, nets). A bench on which one
// part's name ends another's (电流表1 and 理想电流表1) is not drawn: it prints
// "bench N skipped" instead. The last line counts them:
// "benches COUNT skipped S".
// "quendral-probe pass-lists-random SEED COUNT" runs every pass registered
// for "quendral-probe pass NAME" on COUNT random node lists made from SEED
// and prints "list N" with the list, then for each pass in name order
// "pass NAME result R count C" and the lists after it, as "pass NAME" does.
// Two builds that print the same for the same seed agree on every bench and
// node list made from it (scripts/compare-diagram.sh runs an old build
// against a new one).
#include <algorithm>
#include <map>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/state/bench_state.h"
#include "platform/window.h"
#include "tests/probe/full/diagram_run.h"
#include "tests/probe/probe.h"
#include "tests/support/drawn_nets.h"
#include "tests/support/testkit.h"

namespace quendral::probe {

namespace {

using Random = std::mt19937;

// Portable draws: the standard distributions differ between libraries.
std::size_t below(Random& random, std::size_t bound) { return random() % bound; }

template <typename Items>
void shuffle(Random& random, Items& items) {
    for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[below(random, i)]);
}

struct PartKind {
    const char* prefix;  // the name without its number
    const char* kind;
    const char* fields;
};

// The parts of the random benches: rheostats in two settings, and of each
// meter family one form, ideal or plain, drawn per bench so that no name
// ends another.
std::vector<PartKind> partKinds(Random& random) {
    static const PartKind meters[3][2] = {
        {{"理想电流表", "单流表", ""}, {"电流表", "单流表", "resistance=0.1"}},
        {{"理想电压表", "单压表", ""}, {"电压表", "单压表", "resistance=100000"}},
        {{"理想电流计", "单流计", ""}, {"电流计", "单流计", "resistance=1"}},
    };
    std::vector<PartKind> kinds = {
        {"变阻器", "变阻器", "resistance=20 state=30"},
        {"变阻器", "变阻器", "resistance=50"},
        {"电阻", "电阻", "resistance=10"},
        {"电灯", "电灯", "resistance=10 ratedVoltage=6"},
        {"电动机", "电动机", "resistance=8 ratedVoltage=6"},
        {"开关", "开关", "state=1"},
        {"电阻箱", "电阻箱", "resistance=47"},
    };
    for (const auto& family : meters) kinds.push_back(family[below(random, 2)]);
    return kinds;
}

// A bench of a power source (mostly), up to a multimeter and one to nine
// parts, their terminals wired at random into a few nodes.
std::string randomDiagramBench(Random& random) {
    std::ostringstream text;
    std::vector<std::vector<std::string>> terminals;
    const bool withSource = below(random, 20) != 0;
    if (withSource) {
        text << "component 电源1 电源 emf=6 resistance=0.5\n";
        terminals.push_back({"电源1∧", "电源1∨"});
    }
    if (below(random, 6) == 0) {
        text << "component 多用表1 多用表 state=" << (below(random, 2) == 0 ? "2" : "14") << '\n';
        terminals.push_back({"多用表1∧", "多用表1∨"});
    }
    const std::vector<PartKind> kinds = partKinds(random);
    std::map<std::string, int> numbers;  // by name prefix
    const std::size_t parts = 1 + below(random, 9);
    for (std::size_t p = 0; p < parts; ++p) {
        // A rheostat one part in three (the first two kinds), so that the
        // three-terminal passes have work.
        const PartKind& kind = kinds[below(random, 3) == 0 ? below(random, 2) : below(random, kinds.size())];
        const std::string name = kind.prefix + std::to_string(++numbers[kind.prefix]);
        text << "component " << name << ' ' << kind.kind << ' ' << kind.fields << '\n';
        if (std::string(kind.kind) == "变阻器") {
            std::vector<std::string> posts = {name + "左∧", name + "左∨", name + "右∨"};
            if (below(random, 5) == 0) posts.erase(posts.begin() + static_cast<long>(below(random, 3)));
            terminals.push_back(posts);
        } else {
            terminals.push_back({name + "∧", name + "∨"});
        }
    }
    const std::size_t nodeCount = 2 + below(random, std::max<std::size_t>(2, parts));
    std::vector<std::vector<std::string>> nodes(nodeCount);
    for (std::size_t p = 0; p < terminals.size(); ++p) {
        for (std::size_t t = 0; t < terminals[p].size(); ++t) {
            if (below(random, 12) == 0) continue;
            std::size_t node = below(random, nodeCount);
            if (withSource && p == 0) node = t;  // the source across nodes 0 and 1
            nodes[node].push_back(terminals[p][t]);
        }
    }
    for (std::vector<std::string>& node : nodes) {
        shuffle(random, node);
        const bool star = below(random, 2) == 0;
        for (std::size_t t = 1; t < node.size(); ++t) {
            text << "wire " << node[star ? 0 : t - 1] << ' ' << node[t] << '\n';
        }
    }
    return text.str();
}

// Whether the name of one part of the loaded bench ends the name of another.
bool someNameEndsAnother() {
    for (const ComponentRecord& a : gComponents) {
        for (const ComponentRecord& b : gComponents) {
            if (a.name.size() < b.name.size() && b.name.ends_with(a.name)) return true;
        }
    }
    return false;
}

// SEED and COUNT of a random command's line; a usage line on `err` for
// anything else.
bool readSeedAndCount(const std::vector<std::string>& args, const char* command,
                      Random::result_type& seed, long long& count, std::ostream& err) {
    long long readSeed = 0;
    if (!probe::readSeedAndCount(args, readSeed, count)) {
        err << "usage: quendral-probe " << command << " SEED COUNT\n";
        return false;
    }
    seed = static_cast<Random::result_type>(readSeed);
    return true;
}

int runDiagramRandom(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Random::result_type seed = 0;
    long long count = 0;
    if (!readSeedAndCount(args, "diagram-random", seed, count, err)) return kExitUsage;
    Random random(seed);
    long long skipped = 0;
    for (long long n = 0; n < count; ++n) {
        const std::string bench = randomDiagramBench(random);
        testkit::prepareCleanBench();
        if (auto error = testkit::loadBenchText(bench)) {
            err << "random bench " << n << ", line " << error->line << ": " << error->message
                << '\n'
                << bench;
            return kExitBadInput;
        }
        if (someNameEndsAnother()) {
            out << "bench " << n << " skipped\n";
            ++skipped;
            continue;
        }
        out << "bench " << n << '\n';
        testkit::drawLoadedBench();
        printDiagramRun(out);
        printDrawingCalls(out);
        printDrawingNets(out);
        destroyAllWindows();
    }
    out << "benches " << count << " skipped " << skipped << '\n';
    return kExitOk;
}

// Well-formed node lists (each token in one node at most) over the tokens of
// real and composite parts, two- and three-terminal, with a few records for
// the composites. No name ends another.
NodeList randomPassList(Random& random, VirtualComponentList& records) {
    static const std::vector<std::string> tokens = {
        "拟电源1∧", "拟电源1∨", "电阻1∧", "电阻1∨", "电阻2∧", "电阻2∨", "电灯1∧", "电灯1∨",
        "电灯2∧", "电灯2∨", "开关1∧", "开关1∨", "理想电流表1∧", "理想电流表1∨", "电压表1∧",
        "电压表1∨", "变阻器1○", "变阻器1◎", "变阻器1●", "变阻器2○", "变阻器2◎", "变阻器2●",
        "变阻器3○", "变阻器3◎", "变阻器3●", "拟组件1∧", "拟组件1∨", "拟组件2○", "拟组件2◎",
        "拟组件2●", "拟组件3∧", "拟组件3∨"};
    static const VirtualComponent kRecords[] = {
        {"拟组件1", "电阻1∧-电灯1∨", 0.0, 2.0f, 1.0f, "-"},
        {"拟组件2", "变阻器1○≡变阻器2●", 0.0, 2.5f, 2.25f, "≡"},
        {"拟组件3", "变阻器3◎!电灯2∧", 0.0, 2.0f, 2.25f, "左"},
    };
    records.clear();
    if (below(random, 2) == 0) records.assign(std::begin(kRecords), std::end(kRecords));
    std::vector<std::string> chosen;
    for (const std::string& token : tokens) {
        if (below(random, 3) != 0) chosen.push_back(token);
    }
    shuffle(random, chosen);
    NodeList nodes(1 + below(random, 7));
    for (const std::string& token : chosen) nodes[below(random, nodes.size())] += token + "|";
    if (below(random, 4) == 0) nodes.push_back(std::string());
    return nodes;
}

void printLists(std::ostream& out, const NodeList& nodes, const VirtualComponentList& records) {
    for (const VirtualComponent& record : records) {
        out << "vc " << record.name << ' ' << record.description << ' '
            << testkit::number(record.width) << ' ' << testkit::number(record.height) << ' '
            << record.tag << '\n';
    }
    for (const std::string& node : nodes) out << "node " << node << '\n';
}

int runPassListsRandom(const std::vector<std::string>& args, std::ostream& out,
                       std::ostream& err) {
    Random::result_type seed = 0;
    long long count = 0;
    if (!readSeedAndCount(args, "pass-lists-random", seed, count, err)) return kExitUsage;
    Random random(seed);
    for (long long n = 0; n < count; ++n) {
        VirtualComponentList records;
        const NodeList nodes = randomPassList(random, records);
        // The composite names of the lists are taken whether or not their
        // records come along.
        constexpr int kNamesTaken = 3;
        out << "list " << n << '\n';
        printLists(out, nodes, records);
        for (const auto& [name, runner] : registeredPasses()) {
            NodeList after = nodes;
            VirtualComponentList list = records;
            int made = kNamesTaken;
            std::ostringstream extra;
            const int result = runner(after, list, made, extra);
            out << "pass " << name << " result " << result << " count " << made << '\n';
            printLists(out, after, list);
            out << extra.str();
        }
    }
    return kExitOk;
}

const ProbeCommandRegistrar diagramRandomCommand(
    "diagram-random",
    "diagram-random SEED COUNT   (records, nodes, calls and nets of COUNT random drawings)",
    runDiagramRandom, Runs::kWithGuiPlatform);
const ProbeCommandRegistrar passListsRandomCommand(
    "pass-lists-random",
    "pass-lists-random SEED COUNT   (every registered pass on COUNT random node lists)",
    runPassListsRandom);

}  // namespace

}  // namespace quendral::probe
