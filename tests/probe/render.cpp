// quendral-probe render FILE --png OUT: solves a bench, draws it with the
// embedded pictures on painting canvases and saves "显示画板" as a PNG file.
#include <QImage>
#include <QString>
#include <memory>
#include <ostream>

#include "app/state/bench_state.h"
#include "platform/qt/component_pictures.h"
#include "platform/qt/image_canvas.h"
#include "solver/recompute.h"
#include "tests/probe/probe.h"
#include "views/bench_events.h"

namespace quendral::probe {

namespace {

// Needs exactly FILE --png OUT. The picture decoder, the picture source and the three global
// canvases are set up after the bench loads and before the pictures load and the circuit is
// recomputed; display is held here so its image can be read afterwards.
int runRender(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 3 || args[1] != "--png") {
        err << "usage: quendral-probe render FILE --png OUT\n";
        return kExitUsage;
    }
    if (!loadBenchOrReport(args[0], err)) return kExitBadInput;
    setPictureDecoder(decodeQtPicture);
    installComponentPictureSource();
    auto display = std::make_shared<ImageCanvas>("显示画板", kBenchWidth, kBenchHeight);
    gDisplayCanvas = display;
    gComponentCanvas = std::make_shared<ImageCanvas>("元件画板", kBenchWidth, kBenchHeight);
    gWireCanvas = std::make_shared<ImageCanvas>("导线画板", kBenchWidth, kBenchHeight);
    loadComponentPictures();
    recomputeCircuit();
    // A PNG that cannot be written ends with exit code 1, as bad input does.
    if (!display->image().save(QString::fromStdString(args[2]), "PNG")) {
        err << "cannot write " << args[2] << '\n';
        return kExitBadInput;
    }
    // The hint box's text is printed only once the PNG has been saved.
    out << "hint: " << gHintBox.text() << '\n';
    return kExitOk;
}

const ProbeCommandRegistrar renderCommand("render", "render FILE --png OUT", runRender);

}  // namespace

}  // namespace quendral::probe
