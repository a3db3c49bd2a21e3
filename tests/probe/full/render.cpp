// quendral-probe render FILE --png OUT: solves a bench, draws it with the
// embedded pictures on painting canvases and saves "显示画板" as a PNG file.
#include <QImage>
#include <QString>
#include <memory>
#include <ostream>

#include "app/state/bench_state.h"
#include "platform/qt/image_canvas.h"
#include "solver/recompute.h"
#include "tests/probe/probe.h"
#include "tests/support/testkit.h"

namespace quendral::probe {

namespace {

int runRender(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 3 || args[1] != "--png") {
        err << "usage: quendral-probe render FILE --png OUT\n";
        return kExitUsage;
    }
    if (!loadBenchOrReport(args[0], err)) return kExitBadInput;
    const auto display = testkit::paintWithEmbeddedPictures();
    recomputeCircuit();
    if (!display->image().save(QString::fromStdString(args[2]), "PNG")) {
        err << "cannot write " << args[2] << '\n';
        return kExitBadInput;
    }
    out << "hint: " << gHintBox.text() << '\n';
    return kExitOk;
}

const ProbeCommandRegistrar renderCommand("render", "render FILE --png OUT", runRender,
                                          Runs::kWithGuiPlatform);

}  // namespace

}  // namespace quendral::probe
