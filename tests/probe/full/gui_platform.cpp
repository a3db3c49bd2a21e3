// The GUI platform of quendral-probe-full, which has nothing to hand over to.
#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/probe/probe.h"

namespace quendral::probe {

namespace {

// Qt keeps its runtime files in the session's folder and, on a machine without
// a desktop session (no XDG_RUNTIME_DIR), says so on standard error. The probe
// then gives it a private folder of its own, removed when the platform stops.
struct GuiPlatform {
    std::string ownRuntimeDir;
    std::unique_ptr<QApplication> application;

    GuiPlatform(int& argc, char** argv) {
        const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
        if (runtimeDir == nullptr || *runtimeDir == '\0') {
            char path[] = "/tmp/quendral-probe-runtime-XXXXXX";  // made with mode 0700
            if (mkdtemp(path) != nullptr) {
                ownRuntimeDir = path;
                setenv("XDG_RUNTIME_DIR", path, 1);
            }
        }
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        application = std::make_unique<QApplication>(argc, argv);
    }
    ~GuiPlatform() {
        application.reset();
        if (ownRuntimeDir.empty()) return;
        std::error_code ignored;
        std::filesystem::remove_all(ownRuntimeDir, ignored);
    }
    GuiPlatform(const GuiPlatform&) = delete;
    GuiPlatform& operator=(const GuiPlatform&) = delete;
};

}  // namespace

void rememberCommandLine(int, char**) {}

void handOverToFullProbe() {}

std::shared_ptr<void> startGuiPlatform(int& argc, char** argv) {
    return std::make_shared<GuiPlatform>(argc, argv);
}

}  // namespace quendral::probe
