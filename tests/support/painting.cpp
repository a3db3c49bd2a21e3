// The part of the test kit that paints for real, on the Qt platform.
#include "platform/qt/component_pictures.h"
#include "platform/qt/image_canvas.h"
#include "tests/support/testkit.h"
#include "views/bench_events.h"

namespace quendral::testkit {

std::shared_ptr<ImageCanvas> paintWithEmbeddedPictures() {
    setPictureDecoder(decodeQtPicture);
    installComponentPictureSource();
    auto display = std::make_shared<ImageCanvas>("显示画板", kBenchWidth, kBenchHeight);
    gDisplayCanvas = display;
    gComponentCanvas = std::make_shared<ImageCanvas>("元件画板", kBenchWidth, kBenchHeight);
    gWireCanvas = std::make_shared<ImageCanvas>("导线画板", kBenchWidth, kBenchHeight);
    loadComponentPictures();
    return display;
}

}  // namespace quendral::testkit
