// Headless windows: synchronous handlers, destruction from inside a handler
// and liveness afterwards.
#include <gtest/gtest.h>

#include "platform/recording_canvas.h"
#include "platform/window.h"

namespace quendral {
namespace {

class WindowTest : public testing::Test {
protected:
    void TearDown() override { destroyAllWindows(); }
};

TEST_F(WindowTest, ResizeRunsTheHandlerBeforeSetSizeReturns) {
    WindowHandle window = createWindow("图窗");
    CanvasHandle canvas = window->addCanvas("画板", 4, 4, 432, 304);
    // The handler lays the canvas out from the window's size, as a diagram
    // window does; the caller relies on the canvas size right after setSize.
    int resized = 0;
    window->onResized = [&] {
        ++resized;
        window->setControlGeometry("画板", 4, 4, window->width() - 15, window->height() - 77);
    };
    window->setSize(215, 177);
    EXPECT_EQ(resized, 1);
    EXPECT_EQ(canvas->width(), 200);
    EXPECT_EQ(canvas->height(), 100);
    // The size is the whole window's; the client area lies inside the frame.
    EXPECT_EQ(window->clientWidth(), 215 - kAssumedFrame.left - kAssumedFrame.right);
    EXPECT_EQ(window->clientHeight(), 177 - kAssumedFrame.top - kAssumedFrame.bottom);

    window->setWidth(215);  // unchanged size: no event
    EXPECT_EQ(resized, 1);
    window->setHeight(200);
    EXPECT_EQ(resized, 2);
    EXPECT_EQ(canvas->height(), 123);

    int moved = 0;
    window->onMoved = [&] { ++moved; };
    window->setGeometry(50, 50, 215, 200);  // moved only
    EXPECT_EQ(resized, 2);
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(window->left(), 50);
    EXPECT_EQ(window->top(), 50);
}

TEST_F(WindowTest, StateChangesRaiseTheMovedEvent) {
    WindowHandle window = createWindow("图窗");
    std::vector<int> seen;
    window->onMoved = [&] { seen.push_back(window->state()); };
    window->setState(kWindowMinimised);
    window->setState(kWindowMinimised);  // no change, no event
    window->setState(kWindowMaximised);
    window->setState(7);                 // not a state
    auto* headless = dynamic_cast<HeadlessWindow*>(window.get());
    ASSERT_NE(headless, nullptr);
    headless->userSetState(kWindowNormal);
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 0}));
}

TEST_F(WindowTest, CreatedHandlerRunsOnceOnLoad) {
    WindowHandle window = createWindow("图窗");
    int created = 0;
    window->onCreated = [&] { ++created; };
    EXPECT_FALSE(window->visible());
    window->load();
    window->load();
    EXPECT_EQ(created, 1);
}

TEST_F(WindowTest, DestroyInsideOwnHandlersIsSafeAndLeavesADeadHandle) {
    // A global handle, as the program keeps one, dropped inside the handler.
    WindowHandle held = createWindow("图窗");
    WeakWindowHandle weak = held;
    std::vector<std::string> events;
    held->onDestroy = [&] {
        events.push_back("destroy");
        held->destroy();  // again from inside: nothing more happens
    };
    held->onCreated = [&] {
        events.push_back("created");
        held->destroy();
        held.reset();
        // The window is still usable until the handler returns.
        events.push_back(weak.lock() ? "still there" : "gone");
    };
    held = weak.lock();
    held->load();
    EXPECT_EQ(events, (std::vector<std::string>{"created", "destroy", "still there"}));
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(findWindow("图窗"), nullptr);
}

TEST_F(WindowTest, DestroyFromAButtonAndCallsAfterwardsDoNothing) {
    WindowHandle window = createWindow("图窗");
    int destroyed = 0;
    window->onDestroy = [&] { ++destroyed; };
    window->addButton("退出按钮", "退 出", 272, 316, 64, 27, [&] { window->destroy(); });
    EXPECT_EQ(window->buttonCaption("退出按钮"), "退 出");
    EXPECT_EQ(findWindow("图窗"), window);
    EXPECT_TRUE(window->clickButton("退出按钮"));
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(window->alive());
    EXPECT_EQ(findWindow("图窗"), nullptr);
    EXPECT_TRUE(openWindows().empty());

    int resized = 0;
    window->onResized = [&] { ++resized; };
    window->setSize(10, 10);
    window->bringToFront();
    window->destroy();
    EXPECT_FALSE(window->clickButton("退出按钮"));
    EXPECT_EQ(resized, 0);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(dynamic_cast<HeadlessWindow&>(*window).broughtToFront(), 0);
}

TEST_F(WindowTest, CanvasesRecordUnderTheirControlName) {
    WindowHandle window = createWindow("图窗");
    CanvasHandle canvas = window->addCanvas("电路图画板", 4, 4, 432, 304);
    auto* recording = dynamic_cast<RecordingCanvas*>(canvas.get());
    ASSERT_NE(recording, nullptr);
    EXPECT_EQ(recording->label(), "电路图画板");
    EXPECT_EQ(window->canvas("电路图画板"), canvas);
    EXPECT_EQ(window->canvas("无"), nullptr);
    canvas->resize(100, 50);  // a canvas resized by itself is what the window shows
    ControlGeometry geometry = window->controlGeometry("电路图画板");
    EXPECT_EQ(geometry.x, 4);
    EXPECT_EQ(geometry.width, 100);
    EXPECT_EQ(geometry.height, 50);
    EXPECT_FALSE(window->clickButton("电路图画板"));
}

TEST_F(WindowTest, UserClosingRunsTheDestroyHandler) {
    WindowHandle window = createWindow("图窗");
    bool destroyed = false;
    window->onDestroy = [&] { destroyed = true; };
    dynamic_cast<HeadlessWindow&>(*window).userClose();
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(window->alive());
}

}  // namespace
}  // namespace quendral
