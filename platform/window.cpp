/*
 * Carries the platform-neutral window behaviour. Public setters update fields, call the subclass's
 * apply hooks and fire the engine's handlers, while the report methods record what the window
 * system did without applying it back. A process-wide registry holds a handle to each window made
 * by createWindow, so windows live until destroy() removes them. createWindow uses the installed
 * factory or falls back to a headless window whose canvases record their calls. Once destroyed, a
 * window is no longer alive and its window-level setters do nothing.
 */
#include "platform/window.h"

#include <algorithm>

#include "platform/recording_canvas.h"

namespace quendral {

namespace {

WindowFactory& factory() {
    static WindowFactory installed;
    return installed;
}

// The windows that exist own themselves through this list, as windows of a
// window system do; destroy() takes a window out of it.
std::vector<WindowHandle>& registry() {
    static std::vector<WindowHandle> windows;
    return windows;
}

bool validState(int state) {
    return state == kWindowNormal || state == kWindowMinimised || state == kWindowMaximised;
}

}  // namespace

void Window::fire(const std::function<void()>& handler) {
    if (!alive_ || !handler) return;
    // Keeps the window (and the handler) alive while the handler runs, even
    // when the handler destroys the window and drops the last handle.
    const std::shared_ptr<Window> keep = weak_from_this().lock();
    // Running a copy keeps the handler intact even if it replaces the std::function it was stored
    // in.
    std::function<void()> copy = handler;
    copy();
}

void Window::load() {
    // onCreated fires at most once per window.
    if (!alive_ || loaded_) return;
    loaded_ = true;
    fire(onCreated);
}

void Window::setTitle(const std::string& title) {
    if (!alive_) return;
    title_ = title;
    applyTitle();
}

void Window::changeGeometry(int left, int top, int width, int height, bool apply) {
    if (!alive_) return;
    // Negative sizes become zero. Only what changed fires: a move alone fires onMoved, and a
    // resize fires onResized before onMoved.
    width = std::max(width, 0);
    height = std::max(height, 0);
    const bool moved = left != left_ || top != top_;
    const bool resized = width != width_ || height != height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    // apply is false for reports from the window system, so a size it chose is not pushed back to
    // it.
    if (apply && (moved || resized)) applyGeometry();
    if (resized) fire(onResized);
    if (moved) fire(onMoved);
}

void Window::setGeometry(int left, int top, int width, int height) {
    changeGeometry(left, top, width, height, true);
}

void Window::setPosition(int left, int top) { changeGeometry(left, top, width_, height_, true); }

void Window::setSize(int width, int height) { changeGeometry(left_, top_, width, height, true); }

void Window::reportGeometry(int left, int top, int width, int height) {
    changeGeometry(left, top, width, height, false);
}

int Window::clientWidth() const {
    const FrameMargins frame = frameMargins();
    // Example: width 800 with left and right margins of 8 gives 784; a frame wider than the window
    // gives 0.
    return std::max(width_ - frame.left - frame.right, 0);
}

int Window::clientHeight() const {
    const FrameMargins frame = frameMargins();
    return std::max(height_ - frame.top - frame.bottom, 0);
}

void Window::setVisible(bool visible) {
    if (!alive_ || visible == visible_) return;
    visible_ = visible;
    applyVisible();
}

void Window::setState(int state) {
    // Invalid or unchanged states are ignored; a real change fires onMoved, because there is no
    // separate state handler.
    if (!alive_ || !validState(state) || state == state_) return;
    state_ = state;
    applyState();
    fire(onMoved);
}

// Like setState but without applyState, for a change the window system has already made.
void Window::reportState(int state) {
    if (!alive_ || !validState(state) || state == state_) return;
    state_ = state;
    fire(onMoved);
}

void Window::bringToFront() {
    if (!alive_) return;
    applyBringToFront();
}

void Window::destroy() {
    // destroying_ stops onDestroy from destroying again; the window is still alive while onDestroy
    // runs, so the handler can still use it.
    if (!alive_ || destroying_) return;
    destroying_ = true;
    // keep holds the window through the registry erase below, which may drop its last other
    // handle.
    const std::shared_ptr<Window> keep = weak_from_this().lock();
    fire(onDestroy);
    alive_ = false;
    applyDestroy();
    auto& windows = registry();
    windows.erase(std::remove_if(windows.begin(), windows.end(),
                                 [this](const WindowHandle& w) { return w.get() == this; }),
                  windows.end());
}

Window::Control* Window::editableControl(const std::string& name) {
    for (auto& control : controls_) {
        if (control.name == name) return &control;
    }
    return nullptr;
}

const Window::Control* Window::findControl(const std::string& name) const {
    for (const auto& control : controls_) {
        if (control.name == name) return &control;
    }
    return nullptr;
}

CanvasHandle Window::addCanvas(const std::string& name, int x, int y, int width, int height) {
    // A duplicate name returns the existing control's canvas, which is null when that control is a
    // button.
    if (findControl(name)) return canvas(name);
    width = std::max(width, 0);
    height = std::max(height, 0);
    Control control;
    control.name = name;
    control.geometry = {x, y, width, height};
    control.canvas = makeCanvas(name, width, height);
    // Stored before applyControlAdded, because the subclass looks the control up by name.
    controls_.push_back(control);
    applyControlAdded(name);
    return control.canvas;
}

void Window::addButton(const std::string& name, const std::string& caption, int x, int y,
                       int width, int height, std::function<void()> onClick) {
    // A duplicate name is ignored and keeps the first control's caption and handler.
    if (findControl(name)) return;
    Control control;
    control.name = name;
    control.geometry = {x, y, std::max(width, 0), std::max(height, 0)};
    control.caption = caption;
    control.onClick = std::move(onClick);
    control.isButton = true;
    controls_.push_back(std::move(control));
    applyControlAdded(name);
}

void Window::setControlGeometry(const std::string& name, int x, int y, int width, int height) {
    Control* control = editableControl(name);
    if (!control) return;
    control->geometry = {x, y, std::max(width, 0), std::max(height, 0)};
    // The canvas is resized only when its size differs, so an unchanged size makes no resize call.
    if (control->canvas && (control->canvas->width() != control->geometry.width ||
                            control->canvas->height() != control->geometry.height)) {
        control->canvas->resize(control->geometry.width, control->geometry.height);
    }
    applyControlGeometry(name);
}

ControlGeometry Window::controlGeometry(const std::string& name) const {
    const Control* control = findControl(name);
    if (!control) return {};
    ControlGeometry geometry = control->geometry;
    if (control->canvas) {
        geometry.width = control->canvas->width();
        geometry.height = control->canvas->height();
    }
    return geometry;
}

CanvasHandle Window::canvas(const std::string& name) const {
    const Control* control = findControl(name);
    return control ? control->canvas : nullptr;
}

std::string Window::buttonCaption(const std::string& name) const {
    const Control* control = findControl(name);
    return control && control->isButton ? control->caption : std::string();
}

bool Window::clickButton(const std::string& name) {
    if (!alive_) return false;
    const Control* control = findControl(name);
    // False for a dead window, an unknown name or a canvas; true even when the button has no
    // handler.
    if (!control || !control->isButton) return false;
    fire(control->onClick);
    return true;
}

CanvasHandle HeadlessWindow::makeCanvas(const std::string& name, int width, int height) {
    return std::make_shared<RecordingCanvas>(name, width, height);
}

WindowHandle createWindow(const std::string& name) {
    WindowHandle window;
    // A factory that returns null also leads to the headless window.
    if (factory()) window = factory()(name);
    if (!window) window = std::make_shared<HeadlessWindow>(name);
    registry().push_back(window);
    return window;
}

void setWindowFactory(WindowFactory newFactory) { factory() = std::move(newFactory); }

std::vector<WindowHandle> openWindows() { return registry(); }

WindowHandle findWindow(const std::string& name) {
    const auto& windows = registry();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        // Searches newest first, so a reused name finds the most recent live window.
        if ((*it)->name() == name && (*it)->alive()) return *it;
    }
    return nullptr;
}

void destroyAllWindows() {
    // Destroying may open or close other windows; work on a copy.
    const std::vector<WindowHandle> windows = registry();
    for (const auto& window : windows) window->destroy();
    // Drops whatever is left, including windows opened during the loop, without destroying them.
    registry().clear();
}

}  // namespace quendral
