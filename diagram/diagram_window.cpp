/*
 * Builds and manages the one diagram window. A static weak handle tracks it, and
 * circuitDiagramWindow returns it only while it is alive. Loading destroys any old window, lays
 * out the canvas and three buttons, and sets the handlers before load, so the created event draws
 * at once. The resize handler keeps the controls in proportion, the move handler restores the
 * canvas picture after minimising, and destroying clears the open flag and the shared canvas.
 */
#include "diagram/diagram_window.h"

#include <algorithm>
#include <cctype>

#include "app/state/bench_state.h"
#include "diagram/driver.h"
#include "diagram/drawer/drawer.h"
#include "platform/dialogs.h"
#include "platform/files.h"

namespace quendral {

namespace {

// A weak handle, so this module never keeps a closed window in existence; an expired handle locks
// to null.
WeakWindowHandle& currentWindow() {
    static WeakWindowHandle window;
    return window;
}

// The three buttons, left to right: name, caption, left edge in the window
// definition, and offset of the left edge from the middle once laid out.
struct ButtonPlace {
    const char* name;
    const char* caption;
    int left;
    int offsetFromMiddle;
    void (*onClick)();
};

// With 64-pixel buttons, the offsets -116, -32 and 52 leave 20-pixel gaps and centre the middle
// button: -116+64 = -52 and -32+64 = 32.
constexpr ButtonPlace kButtons[] = {
    {"刷新按钮", "刷 新", 108, -116, onCircuitDiagramWindowRefreshButtonClick},
    {"保存按钮", "保 存", 190, -32, onCircuitDiagramWindowSaveButtonClick},
    {"退出按钮", "退 出", 272, 52, onCircuitDiagramWindowExitButtonClick},
};
constexpr int kButtonWidth = 64;
constexpr int kButtonHeight = 27;

// A byte-wise suffix test that ignores ASCII case, so ".JPG" matches ".jpg".
bool endsWithNoCase(const std::string& text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<long>(suffix.size()),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

// Runs the driver for the window's created event and its refresh button.
void drawIntoWindow() { gDiagramWindowOpen = drawCircuitDiagram() == 0 ? 1 : 0; }

}  // namespace

WindowHandle circuitDiagramWindow() {
    WindowHandle window = currentWindow().lock();
    // A window object can still be locked after it is destroyed, so alive() is checked too.
    return window && window->alive() ? window : nullptr;
}

void loadCircuitDiagramWindow() {
    // The old window is destroyed first, which keeps at most one in existence.
    if (WindowHandle old = circuitDiagramWindow()) old->destroy();
    WindowHandle window = createWindow(kCircuitDiagramWindowName);
    currentWindow() = window;
    window->setTitle("电路图");
    window->setGeometry(50, 50, 447, 381);
    gDiagramCanvas = window->addCanvas(kDiagramCanvasName, 4, 4, 432, 304);
    for (const ButtonPlace& button : kButtons) {
        window->addButton(button.name, button.caption, button.left, 316, kButtonWidth,
                          kButtonHeight, button.onClick);
    }
    window->onCreated = onCircuitDiagramWindowCreated;
    window->onResized = onCircuitDiagramWindowResized;
    window->onMoved = onCircuitDiagramWindowMoved;
    window->onDestroy = onCircuitDiagramWindowDestroying;
    window->load();
}

// Both the created event and the refresh button run the driver: a result of 0 sets the open flag
// to 1, and any other result clears it, so the next command loads a fresh window.
void onCircuitDiagramWindowCreated() { drawIntoWindow(); }

void onCircuitDiagramWindowRefreshButtonClick() { drawIntoWindow(); }

void onCircuitDiagramWindowSaveButtonClick() {
    const SaveDialogRequest request{kSaveDiagramTitle, kSaveDiagramFilter, "BMP"};
    const std::optional<std::string> chosen = saveFileDialog(request);
    if (!chosen || chosen->empty()) return;
    const std::string path = withDefaultExtension(*chosen, "BMP");
    // When the canvas is already gone, nothing is written and no message is shown.
    if (!gDiagramCanvas) return;
    // A JPEG name gets JPEG bytes; every other name gets a BMP picture.
    const bool jpeg = endsWithNoCase(path, ".jpg") || endsWithNoCase(path, ".jpeg");
    const std::vector<uint8_t> bytes =
        jpeg ? gDiagramCanvas->toJpegBytes(90) : gDiagramCanvas->toBmpBytes();
    // An empty picture and a failed write are reported the same way, and the question to view the
    // file is then skipped.
    if (bytes.empty() || !writeFileBytes(path, bytes)) {
        messageBox(kSaveDiagramFailed, "提示", kMbIconInformation);
        return;
    }
    const int answer =
        messageBox(kSavedDiagramQuestion, "", kMbYesNo | kMbIconQuestion | kMbDefaultButton3);
    if (answer == kAnswerYes) openWithAssociatedProgram(path);
}

void onCircuitDiagramWindowExitButtonClick() {
    gDiagramWindowOpen = 0;
    if (WindowHandle window = circuitDiagramWindow()) window->destroy();
}

void onCircuitDiagramWindowResized() {
    WindowHandle window = circuitDiagramWindow();
    if (!window) return;
    // The window's own size, frame included, as the driver sets it.
    const int width = window->width();
    const int height = window->height();
    const ControlGeometry canvas = window->controlGeometry(kDiagramCanvasName);
    // The canvas keeps its origin and follows the window size. At the initial 447×381 with a
    // correction of 0, this gives 432×304 and a button top of 316, the same as the values set at
    // load.
    window->setControlGeometry(kDiagramCanvasName, canvas.x, canvas.y, width - 15,
                               height - 77 - gHeightCorrection);
    const int top = height - 65 - gHeightCorrection;
    for (const ButtonPlace& button : kButtons) {
        // The left edge is truncated: at width 447, 223.5-116 gives 107 for the refresh button.
        const int left = static_cast<int>(width / 2.0 + button.offsetFromMiddle);
        window->setControlGeometry(button.name, left, top, kButtonWidth, kButtonHeight);
    }
}

void onCircuitDiagramWindowMoved() {
    WindowHandle window = circuitDiagramWindow();
    if (!window) return;
    // Leaving the minimised state puts the stored picture back as the canvas background; becoming
    // minimised only sets the flag.
    if (gDiagramMinimised == 1 && window->state() == kWindowNormal) {
        if (gDiagramCanvas) gDiagramCanvas->setBackgroundPicture(gDiagramPicture);
        gDiagramMinimised = 0;
    } else if (window->state() == kWindowMinimised) {
        gDiagramMinimised = 1;
    }
}

void onCircuitDiagramWindowDestroying() {
    gDiagramWindowOpen = 0;
    // Clearing the shared canvas makes the save handler stop at its null check.
    gDiagramCanvas.reset();
}

}  // namespace quendral
