// "quendral-probe diagram FILE [--png OUT] [--calls]": runs the diagram driver
// on a bench and prints what it made:
//   message: <text>                                  a refusal, or
//   vc <name> <description> <width> <height> <tag>   every record, in order
//   node <text>                                      the final nodes
//   free <token> <width> <height> <attachment node>  every free circuit, by number
//   canvas <W>x<H>
// --calls prints the drawing calls of the headless canvas, one a line; --png
// draws the same bench again on a painting canvas and saves it as PNG.
// "quendral-probe pass selfloop|bundle" runs the diagram's own small passes.
#include <QImage>
#include <QString>
#include <memory>
#include <ostream>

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
#include "tests/probe/probe.h"
#include "tests/support/testkit.h"

namespace quendral::probe {

namespace {

// Opens the diagram window on the loaded bench; refusals answer at once.
void runDriver() {
    setMessageBoxHandler([](const std::string&, const std::string&, int) { return kAnswerOk; });
    destroyAllWindows();
    gDiagramWindowOpen = 0;
    onMainWindowDrawCircuitDiagramMenuSelect();
}

void printRun(std::ostream& out) {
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

int runDiagram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string file;
    std::string png;
    bool calls = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--png" && i + 1 < args.size()) {
            png = args[++i];
        } else if (args[i] == "--calls") {
            calls = true;
        } else if (file.empty() && args[i].rfind("--", 0) != 0) {
            file = args[i];
        } else {
            err << "usage: quendral-probe diagram FILE [--png OUT] [--calls]\n";
            return kExitUsage;
        }
    }
    if (file.empty()) {
        err << "usage: quendral-probe diagram FILE [--png OUT] [--calls]\n";
        return kExitUsage;
    }
    if (!loadBenchOrReport(file, err)) return kExitBadInput;

    runDriver();
    printRun(out);
    if (calls) {
        if (auto* recording = dynamic_cast<RecordingCanvas*>(gDiagramCanvas.get())) {
            for (const std::string& call : recording->calls()) out << call << '\n';
        }
    }
    if (!png.empty() && lastDiagramRun().message.empty()) {
        installQtPlatform();
        setSaveDialogHandler({});
        setOpenFileHandler({});
        runDriver();
        auto* painted = dynamic_cast<ImageCanvas*>(gDiagramCanvas.get());
        if (!painted || !painted->image().save(QString::fromStdString(png), "PNG")) {
            err << png << ": could not save the picture\n";
            return kExitBadInput;
        }
    }
    destroyAllWindows();
    return kExitOk;
}

const ProbeCommandRegistrar diagramCommand("diagram", "diagram FILE [--png OUT] [--calls]",
                                           runDiagram, Runs::kWithGuiPlatform);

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
