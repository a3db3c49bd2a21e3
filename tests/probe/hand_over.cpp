// How quendral-probe hands the command lines it has no command for over to
// quendral-probe-full.
#include <unistd.h>

#include <climits>
#include <iostream>
#include <string>

#include "tests/probe/probe.h"

namespace quendral::probe {

namespace {

int gArgc = 0;
char** gArgv = nullptr;

// The full probe's path: the same folder as this program's.
std::string fullProbePath() {
    char self[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return "quendral-probe-full";
    std::string path(self, static_cast<std::size_t>(length));
    return path.substr(0, path.rfind('/') + 1) + "quendral-probe-full";
}

}  // namespace

void rememberCommandLine(int argc, char** argv) {
    gArgc = argc;
    gArgv = argv;
}

void handOverToFullProbe() {
    if (gArgv == nullptr || gArgc < 1) return;
    const std::string path = fullProbePath();
    std::cout.flush();
    execv(path.c_str(), gArgv);
    std::cerr << "cannot run " << path << '\n';
}

std::shared_ptr<void> startGuiPlatform(int&, char**) {
    handOverToFullProbe();
    return nullptr;
}

}  // namespace quendral::probe
