// The GUI platform of quendral-probe-full, which has nothing to hand over to.
#include <QApplication>
#include <cstdlib>

#include "tests/probe/probe.h"

namespace quendral::probe {

void rememberCommandLine(int, char**) {}

void handOverToFullProbe() {}

std::shared_ptr<void> startGuiPlatform(int& argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return std::make_shared<QApplication>(argc, argv);
}

}  // namespace quendral::probe
