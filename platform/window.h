// Top-level windows that the engine opens beside the main window (the
// circuit diagram, a meter face), in plain C++.
//
// A window is made hidden by createWindow(name). The caller sets its title
// and geometry, adds its child controls and handlers, and then calls load(),
// which runs the created handler once. Positions and sizes are those of the
// whole window, frame and title bar included, as the engine sets them; the
// client area, where the controls sit, is that less the frame's margins.
//
// Handlers run synchronously:
// - onResized whenever the width or height changes (also from setSize and
//   setGeometry, before they return);
// - onMoved whenever the position or the state changes;
// - onDestroy once, when destroy() is called or the user closes the window.
// A handler may destroy its own window. The window object stays valid while
// any handle to it exists; after destroy() alive() is false and every other
// call does nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace quendral {

// Window states.
inline constexpr int kWindowNormal = 0;
inline constexpr int kWindowMinimised = 2;
inline constexpr int kWindowMaximised = 3;

// The frame around a window's client area, in pixels.
struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const FrameMargins&) const = default;
};

// The frame that the engine's window sizes are made for: a sizing border of
// 4 pixels and a title bar of 19. A window without a frame of its own (a
// headless one, or one on a platform that reports none) counts with it.
inline constexpr FrameMargins kAssumedFrame{4, 23, 4, 4};

struct ControlGeometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Window : public std::enable_shared_from_this<Window> {
public:
    virtual ~Window() = default;

    const std::string& name() const { return name_; }
    bool alive() const { return alive_; }

    // Runs the created handler (once; later calls do nothing).
    void load();

    std::string title() const { return title_; }
    void setTitle(const std::string& title);

    void setGeometry(int left, int top, int width, int height);
    void setPosition(int left, int top);
    void setSize(int width, int height);
    void setWidth(int width) { setSize(width, height_); }
    void setHeight(int height) { setSize(width_, height); }
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The frame's margins; kAssumedFrame unless the platform reports its own.
    virtual FrameMargins frameMargins() const { return kAssumedFrame; }
    int clientWidth() const;
    int clientHeight() const;

    void setVisible(bool visible);
    bool visible() const { return visible_; }

    // 0 normal, 2 minimised, 3 maximised; other values are ignored.
    int state() const { return state_; }
    void setState(int state);

    void bringToFront();

    // Fires onDestroy, then closes the window. Safe inside the window's own
    // handlers; a second call does nothing.
    void destroy();

    // A canvas child control; the window shows the canvas's picture at
    // (x, y). Resizing the canvas (or the control) resizes what is shown.
    CanvasHandle addCanvas(const std::string& name, int x, int y, int width, int height);
    // A push button; onClick runs when it is clicked.
    void addButton(const std::string& name, const std::string& caption, int x, int y, int width,
                   int height, std::function<void()> onClick);
    // Moves and sizes a child control; a canvas is resized to match.
    void setControlGeometry(const std::string& name, int x, int y, int width, int height);
    // The child control's place and size; zeros for an unknown name.
    ControlGeometry controlGeometry(const std::string& name) const;
    // The canvas added under this name, or null.
    CanvasHandle canvas(const std::string& name) const;
    // The caption of a button, "" for an unknown name.
    std::string buttonCaption(const std::string& name) const;
    // Runs a button's click as if it had been pressed; false when the window
    // is gone or has no such button.
    bool clickButton(const std::string& name);

    std::function<void()> onCreated;
    std::function<void()> onResized;
    std::function<void()> onMoved;
    std::function<void()> onDestroy;

protected:
    explicit Window(std::string name) : name_(std::move(name)) {}

    // What an implementation does to show the changes. The base class keeps
    // the values and runs the handlers.
    virtual void applyTitle() {}
    virtual void applyGeometry() {}
    virtual void applyVisible() {}
    virtual void applyState() {}
    virtual void applyBringToFront() {}
    virtual void applyDestroy() {}
    virtual CanvasHandle makeCanvas(const std::string& name, int width, int height) = 0;
    virtual void applyControlAdded(const std::string& name) { (void)name; }
    virtual void applyControlGeometry(const std::string& name) { (void)name; }

    // For implementations that learn of changes from the window system (the
    // user moved, resized, minimised or closed the window).
    void reportGeometry(int left, int top, int width, int height);
    void reportState(int state);
    void reportClosed() { destroy(); }

    struct Control {
        std::string name;
        ControlGeometry geometry;
        CanvasHandle canvas;          // set for a canvas
        std::string caption;          // for a button
        std::function<void()> onClick;
        bool isButton = false;
    };
    const std::vector<Control>& controls() const { return controls_; }
    const Control* findControl(const std::string& name) const;

private:
    void fire(const std::function<void()>& handler);
    Control* editableControl(const std::string& name);
    void changeGeometry(int left, int top, int width, int height, bool apply);

    std::string name_;
    std::string title_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    int state_ = kWindowNormal;
    bool visible_ = false;
    bool alive_ = true;
    bool destroying_ = false;
    bool loaded_ = false;
    std::vector<Control> controls_;
};

using WindowHandle = std::shared_ptr<Window>;
using WeakWindowHandle = std::weak_ptr<Window>;

// Makes a hidden window. Until a platform installs its own factory, windows
// are headless: they keep their geometry and state, run the handlers, and
// their canvases are RecordingCanvas objects labelled with the control name.
WindowHandle createWindow(const std::string& name);

using WindowFactory = std::function<WindowHandle(const std::string&)>;
// Installs a factory; an empty one restores the headless windows.
void setWindowFactory(WindowFactory factory);

// The windows that exist (made and not yet destroyed), oldest first.
std::vector<WindowHandle> openWindows();
// The newest window of this name that exists, or null.
WindowHandle findWindow(const std::string& name);
// Destroys every window that exists (each runs its onDestroy).
void destroyAllWindows();

// A window without a window system, for the engine's tests.
class HeadlessWindow : public Window {
public:
    explicit HeadlessWindow(std::string name) : Window(std::move(name)) {}

    // Scripts what a person would do with the window.
    void userResize(int width, int height) { reportGeometry(left(), top(), width, height); }
    void userMove(int left, int top) { reportGeometry(left, top, width(), height()); }
    void userSetState(int state) { reportState(state); }
    void userClose() { reportClosed(); }
    // How often bringToFront() was called on the live window.
    int broughtToFront() const { return broughtToFront_; }

protected:
    CanvasHandle makeCanvas(const std::string& name, int width, int height) override;
    void applyBringToFront() override { ++broughtToFront_; }

private:
    int broughtToFront_ = 0;
};

}  // namespace quendral
