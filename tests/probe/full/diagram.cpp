// "quendral-probe diagram FILE [--png OUT] [--calls]": runs the diagram driver
// on a bench and prints what it made:
//   message: <text>                                  a refusal, or
//   vc <name> <description> <width> <height> <tag>   every record, in order
//   node <text>                                      the final nodes
//   free <token> <width> <height> <attachment node>  every free circuit, by number
//   canvas <W>x<H>
// --calls prints the drawing calls of the headless canvas, one a line; --png
// draws the same bench again on a painting canvas and saves it as PNG.
// --netlist reads the nets back from the drawing and prints them after the
// rest, one a line: "net" and the net's terminal tokens, sorted bytewise,
// the lines sorted bytewise too. A terminal that nothing joins is a net of
// its own; a free circuit joins the node whose number it carries.
// "quendral-probe wiringcheck N [SEED] [--save DIR]" draws N random benches
// of every kind of part the diagram draws, mostly with two to four rheostats
// (seeds SEED .. SEED + N - 1, SEED 1 when absent), compares the nets of each
// drawing with the nodes that the bench's own wiring makes and prints a
// summary: "benches", "drawn", "refused", "without-template" (benches that
// made a kind with no template yet, not compared) and "mismatches" with their
// counts, "kind K B" for every kind drawn (B the benches that drew it),
// "no-template K B" for every kind without a template, and
// "mismatch seed S: ..." for every difference. --save writes every bench
// with a difference to DIR as random-S.bench.
// "quendral-probe pass selfloop|bundle" runs the diagram's own small passes.
#include <QImage>
#include <QString>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include "app/state/bench_state.h"
#include "diagram/diagram_commands.h"
#include "diagram/diagram_window.h"
#include "diagram/drawer/drawer.h"
#include "diagram/driver.h"
#include "diagram/passes.h"
#include "platform/dialogs.h"
#include "platform/qt/image_canvas.h"
#include "platform/qt/qt_platform.h"
#include "platform/recording_canvas.h"
#include "platform/window.h"
#include "tests/probe/full/diagram_run.h"
#include "tests/probe/probe.h"
#include "tests/support/drawn_nets.h"
#include "tests/support/testkit.h"

namespace quendral::probe {

void printDiagramRun(std::ostream& out) {
    const DiagramRunRecord& run = lastDiagramRun();
    if (!run.message.empty()) {
        out << "message: " << run.message << '\n';
        return;
    }
    for (const VirtualComponent& record : run.virtualComponents) {
        out << "vc " << record.name << ' ' << record.description << ' '
            << testkit::number(record.width) << ' ' << testkit::number(record.height) << ' '
            << record.tag << '\n';
    }
    for (const std::string& node : run.finalNodes) out << "node " << node << '\n';
    for (std::size_t i = 0; i < run.listedFreeCircuits.size(); ++i) {
        const FreeCircuitEntry& entry = run.listedFreeCircuits[i];
        out << "free " << entry.token << ' ' << testkit::number(entry.width) << ' '
            << testkit::number(entry.height) << ' '
            << (i < run.attachmentNodes.size() ? run.attachmentNodes[i] : std::string()) << '\n';
    }
    const CanvasHandle canvas = gDiagramCanvas;
    out << "canvas " << (canvas ? canvas->width() : run.width) << 'x'
        << (canvas ? canvas->height() : run.height) << '\n';
}

void printDrawingCalls(std::ostream& out) {
    if (auto* recording = dynamic_cast<RecordingCanvas*>(gDiagramCanvas.get())) {
        for (const std::string& call : recording->calls()) out << call << '\n';
    }
}

void printDrawingNets(std::ostream& out) {
    if (!lastDiagramRun().message.empty()) return;
    if (auto* recording = dynamic_cast<RecordingCanvas*>(gDiagramCanvas.get())) {
        const testkit::Nets nets = testkit::lastDrawingNets(*recording);
        for (const std::string& line : testkit::netLines(nets)) out << line << '\n';
    }
}

namespace {

int runDiagram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string file;
    std::string png;
    bool calls = false;
    bool netlist = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--png" && i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
            png = args[++i];
        } else if (args[i] == "--calls") {
            calls = true;
        } else if (args[i] == "--netlist") {
            netlist = true;
        } else if (file.empty() && args[i].rfind("--", 0) != 0) {
            file = args[i];
        } else {
            err << "usage: quendral-probe diagram FILE [--png OUT] [--calls] [--netlist]\n";
            return kExitUsage;
        }
    }
    if (file.empty()) {
        err << "usage: quendral-probe diagram FILE [--png OUT] [--calls] [--netlist]\n";
        return kExitUsage;
    }
    if (!loadBenchOrReport(file, err)) return kExitBadInput;

    testkit::drawLoadedBench();
    printDiagramRun(out);
    if (calls) printDrawingCalls(out);
    if (netlist) printDrawingNets(out);
    if (!png.empty() && lastDiagramRun().message.empty()) {
        installQtPlatform();
        setSaveDialogHandler({});
        setOpenFileHandler({});
        testkit::drawLoadedBench();
        auto* painted = dynamic_cast<ImageCanvas*>(gDiagramCanvas.get());
        if (!painted || !painted->image().save(QString::fromStdString(png), "PNG")) {
            err << png << ": could not save the picture\n";
            return kExitBadInput;
        }
    }
    destroyAllWindows();
    return kExitOk;
}

const ProbeCommandRegistrar diagramCommand("diagram",
                                           "diagram FILE [--png OUT] [--calls] [--netlist]"
                                           "   (--netlist: \"net\" and its tokens, one net a "
                                           "line, tokens and lines sorted bytewise)",
                                           runDiagram, Runs::kWithGuiPlatform);

int runWiringCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const char* usage = "usage: quendral-probe wiringcheck N [SEED] [--save DIR] [--save-kinds DIR]\n";
    std::vector<std::string> numbers;
    std::string saveDir;
    std::string kindsDir;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--save" && i + 1 < args.size()) {
            saveDir = args[++i];
        } else if (args[i] == "--save-kinds" && i + 1 < args.size()) {
            kindsDir = args[++i];
        } else {
            numbers.push_back(args[i]);
        }
    }
    long long count = 0;
    long long seed = 1;
    try {
        if (numbers.empty() || numbers.size() > 2) throw std::invalid_argument("arguments");
        std::size_t used = 0;
        count = std::stoll(numbers[0], &used);
        if (used != numbers[0].size() || count < 0 || count > 100000000) {
            throw std::invalid_argument(numbers[0]);
        }
        if (numbers.size() == 2) {
            seed = std::stoll(numbers[1], &used);
            if (used != numbers[1].size() || seed < 0 || seed > 0xFFFFFFFFLL) {
                throw std::invalid_argument(numbers[1]);
            }
        }
    } catch (const std::exception&) {
        err << usage;
        return kExitUsage;
    }
    const testkit::RandomWiringSummary summary =
        testkit::checkRandomBenches(static_cast<uint32_t>(seed), static_cast<int>(count));
    out << "benches " << summary.benches << '\n'
        << "drawn " << summary.drawn << '\n'
        << "refused " << summary.refused << '\n'
        << "without-template " << summary.withoutTemplate << '\n'
        << "mismatches " << summary.mismatches.size() << '\n';
    for (const auto& [kind, benches] : summary.kindsDrawn) {
        out << "kind " << kind << ' ' << benches << '\n';
    }
    for (const auto& [kind, benches] : summary.kindsWithoutTemplate) {
        out << "no-template " << kind << ' ' << benches << '\n';
    }
    for (const std::string& mismatch : summary.mismatches) out << "mismatch " << mismatch << '\n';
    // Writes the bench of `seed` to DIR/random-SEED.bench, headed by the
    // command that draws it again and a note.
    auto saveBench = [&](const std::string& dir, uint32_t seed, const std::string& note) {
        const std::string path = dir + "/random-" + std::to_string(seed) + ".bench";
        std::ofstream file(path);
        file << "# quendral-probe wiringcheck 1 " << seed << note << '\n'
             << testkit::randomRheostatBench(seed);
        if (!file) err << path << ": could not write the bench\n";
        return static_cast<bool>(file);
    };
    if (!saveDir.empty()) {
        for (const uint32_t mismatched : summary.mismatchedSeeds) {
            if (!saveBench(saveDir, mismatched, "")) return kExitBadInput;
        }
    }
    if (!kindsDir.empty()) {
        std::map<uint32_t, std::string> kindsOfSeed;
        for (const auto& [kind, seed] : summary.firstSeedOfKind) kindsOfSeed[seed] += " " + kind;
        for (const auto& [seed, kinds] : kindsOfSeed) {
            if (!saveBench(kindsDir, seed, " (first to draw" + kinds + ")")) return kExitBadInput;
        }
    }
    return kExitOk;
}

const ProbeCommandRegistrar wiringCheckCommand("wiringcheck",
                                               "wiringcheck N [SEED] [--save DIR] [--save-kinds DIR]"
                                               "   (N random benches from SEED, 1 when absent; "
                                               "--save: the mismatched benches, --save-kinds: "
                                               "the first bench that draws each kind)",
                                               runWiringCheck, Runs::kWithGuiPlatform);

const PassRegistrar selfLoopPass("selfloop", [](NodeList& nodes, VirtualComponentList& list,
                                                int& count, std::ostream&) {
    return reduceSelfLoop(nodes, list, count);
});

const PassRegistrar bundlePass("bundle", [](NodeList& nodes, VirtualComponentList& list,
                                            int& count, std::ostream&) {
    return reduceDanglingBundle(nodes, list, count);
});

}  // namespace

}  // namespace quendral::probe
