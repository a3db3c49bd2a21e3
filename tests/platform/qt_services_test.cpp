// The Qt services: save-dialog filters, the settings store and the windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include "platform/dialogs.h"
#include "platform/qt/canvas_widget.h"
#include "platform/qt/image_canvas.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_settings.h"
#include "platform/qt/qt_window.h"
#include "platform/settings.h"

namespace quendral {
namespace {

// Each text|pattern pair becomes "text (patterns)", with ';' inside a pattern turned into spaces
// and pairs joined by ";;". An empty filter stays empty, and text with no pattern gets "(*)".
TEST(SaveDialogTest, FiltersBecomeQtFilters) {
    struct Case {
        std::string filter;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"图片文件(*.BMP)|*.BMP|支持的图象文件(JPG,BMP,GIF)|*.jpg;*.bmp;*.gif|所有文件(*.*)|*.*",
         "图片文件(*.BMP) (*.BMP);;支持的图象文件(JPG,BMP,GIF) (*.jpg *.bmp *.gif);;"
         "所有文件(*.*) (*.*)"},
        {"电路实验文件(*.aie)|*.aie", "电路实验文件(*.aie) (*.aie)"},
        {"", ""},
        {"无模式", "无模式 (*)"},
    };
    for (const Case& c : cases) EXPECT_EQ(toQtFilter(c.filter), c.expected) << c.filter;
}

// The extension is added only when the last path segment has no dot; the dot in the folder "a.b"
// does not count, and an empty extension leaves the name as it is.
TEST(SaveDialogTest, DefaultExtensionOnlyForNamesWithout) {
    EXPECT_EQ(withDefaultExtension("/tmp/电路", "BMP"), "/tmp/电路.BMP");
    EXPECT_EQ(withDefaultExtension("/tmp/电路.jpg", "BMP"), "/tmp/电路.jpg");
    EXPECT_EQ(withDefaultExtension("/tmp/a.b/电路", "BMP"), "/tmp/a.b/电路.BMP");
    EXPECT_EQ(withDefaultExtension("/tmp/电路", ""), "/tmp/电路");
}

TEST(SettingsTest, RoundTripThroughTheUserConfigurationFolder) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // User-scope native settings are pointed at the temporary folder, so the store under test
    // writes only there.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    setSettingsStore(qtSettingsStore());

    // A key never written reads as the empty string.
    EXPECT_EQ(readSetting(kSettingLampDamageMode), "");
    writeSetting(kSettingLampDamageMode, kSettingOn);
    writeSetting(kSettingShowLabels, "");
    // A fresh store (as at the next start) reads what was written.
    setSettingsStore(qtSettingsStore());
    // kSettingOn is stored and read back as "Z".
    EXPECT_EQ(readSetting(kSettingLampDamageMode), "Z");
    EXPECT_EQ(readSetting(kSettingShowLabels), "");
    writeSetting(kSettingLampDamageMode, "");
    EXPECT_EQ(readSetting(kSettingLampDamageMode), "");

    // The file opened under these names must lie in the temporary folder and already exist,
    // showing that the store wrote through the same path.
    QSettings file(QSettings::NativeFormat, QSettings::UserScope, "Velmorix", "qdrlabsys");
    EXPECT_TRUE(file.fileName().startsWith(folder.path())) << file.fileName().toStdString();
    EXPECT_TRUE(QFile::exists(file.fileName()));
    EXPECT_TRUE(file.contains("V3.76BMNHH"));
    // An empty store is installed again so that later tests do not use the Qt store.
    setSettingsStore({});
}

class QtWindowTest : public testing::Test {
protected:
    // Windows are global, so each test destroys them all to keep the next test's lookups and
    // handlers apart.
    void TearDown() override { destroyAllWindows(); }
};

TEST_F(QtWindowTest, SizesCanvasesAndButtonsFollowTheEngine) {
    WindowHandle window = QtWindow::create("电路图窗");
    auto* qt = static_cast<QtWindow*>(window.get());
    CanvasHandle canvas = window->addCanvas("电路图画板", 4, 4, 432, 304);
    ASSERT_NE(dynamic_cast<ImageCanvas*>(canvas.get()), nullptr);
    int clicks = 0;
    window->addButton("刷新按钮", "刷 新", 108, 316, 64, 27, [&] { ++clicks; });
    // The handler lays out the controls from the whole window size. For 215x177: the canvas is 215
    // - 15 = 200 by 177 - 77 = 100, and the button sits at 215 / 2 - 116 = -9 and 177 - 65 = 112.
    window->onResized = [&] {
        window->setControlGeometry("电路图画板", 4, 4, window->width() - 15, window->height() - 77);
        window->setControlGeometry("刷新按钮", window->width() / 2 - 116, window->height() - 65,
                                   64, 27);
    };
    window->setTitle("电路图");
    window->setGeometry(50, 50, 215, 177);
    EXPECT_EQ(canvas->width(), 200);
    EXPECT_EQ(canvas->height(), 100);
    EXPECT_EQ(qt->widget()->windowTitle(), QString("电路图"));
    // The engine's size is the whole window's: the widget's client area is
    // that less the frame, the assumed one while the window is not framed.
    const FrameMargins frame = window->frameMargins();
    EXPECT_EQ(frame, kAssumedFrame);
    EXPECT_EQ(qt->widget()->size(),
              QSize(215 - frame.left - frame.right, 177 - frame.top - frame.bottom));
    EXPECT_EQ(qt->widget()->pos(), QPoint(50, 50));
    QWidget* canvasWidget = qt->controlWidget("电路图画板");
    ASSERT_NE(canvasWidget, nullptr);
    EXPECT_EQ(canvasWidget->geometry(), QRect(4, 4, 200, 100));
    auto* button = dynamic_cast<QPushButton*>(qt->controlWidget("刷新按钮"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QString("刷 新"));
    EXPECT_EQ(button->geometry(), QRect(-9, 112, 64, 27));
    button->click();
    EXPECT_EQ(clicks, 1);

    // Showing the window must not shift the sizes set while it was hidden.
    window->setVisible(true);
    QApplication::processEvents();
    EXPECT_EQ(canvas->width(), 200);  // showing raises no stray resize
    EXPECT_EQ(window->width(), 215);
    EXPECT_EQ(window->height(), 177);
    const FrameMargins shown = window->frameMargins();
    EXPECT_EQ(qt->widget()->size(),
              QSize(215 - shown.left - shown.right, 177 - shown.top - shown.bottom));
    EXPECT_EQ(qt->widget()->frameGeometry(), QRect(50, 50, 215, 177));
    canvas->resize(120, 60);           // the widget follows its canvas
    EXPECT_EQ(canvasWidget->size(), QSize(120, 60));
}

// The click handler destroys the window and drops the last handle while the click is still
// running. onDestroy must run once, and processEvents lets the deferred widget deletion finish.
TEST_F(QtWindowTest, ButtonThatDestroysItsWindowAndTheCloseBox) {
    WindowHandle window = QtWindow::create("电路图窗");
    auto* qt = static_cast<QtWindow*>(window.get());
    int destroyed = 0;
    window->onDestroy = [&] { ++destroyed; };
    window->addButton("退出按钮", "退 出", 272, 316, 64, 27, [&] {
        window->destroy();
        window.reset();  // the last handle goes inside the click
    });
    window->setVisible(true);
    auto* button = dynamic_cast<QPushButton*>(qt->controlWidget("退出按钮"));
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(window, nullptr);
    QApplication::processEvents();  // the widget's deferred deletion

    WindowHandle second = QtWindow::create("电路图窗");
    second->onDestroy = [&] { ++destroyed; };
    second->setVisible(true);
    // Closing the widget directly, as the close box does, also runs onDestroy, and afterwards the
    // window reports not alive with no widget.
    static_cast<QtWindow*>(second.get())->widget()->close();
    EXPECT_EQ(destroyed, 2);
    EXPECT_FALSE(second->alive());
    EXPECT_EQ(static_cast<QtWindow*>(second.get())->widget(), nullptr);
}

TEST_F(QtWindowTest, StateChangesRaiseMoved) {
    WindowHandle window = QtWindow::create("电路图窗");
    std::vector<int> seen;
    window->onMoved = [&] { seen.push_back(window->state()); };
    window->setVisible(true);
    QApplication::processEvents();
    seen.clear();
    window->setState(kWindowMinimised);
    window->setState(kWindowNormal);
    // Qt may raise more than one move event per change, so only the count lower bound, the first
    // recorded state and the final state are checked.
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0], kWindowMinimised);
    EXPECT_EQ(window->state(), kWindowNormal);
}

}  // namespace
}  // namespace quendral
