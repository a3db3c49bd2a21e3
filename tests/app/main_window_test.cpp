// The main window, built offscreen: its controls, menus and bindings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

#include "app/main_window.h"
#include "app/state/bench_state.h"
#include "diagram/diagram_window.h"
#include "platform/qt/canvas_widget.h"
#include "platform/qt/image_canvas.h"
#include "platform/settings.h"
#include "platform/window.h"
#include "tests/support/testkit.h"
#include "views/property_panel.h"

namespace quendral {
namespace {

// Flattens every menu in the menu bar into one list of item texts, in menu order and then item
// order. Top-level actions without a submenu and separators are skipped, so the comparison cannot
// tell which menu an item sits in.
std::vector<std::string> menuItems(QMainWindow& window) {
    std::vector<std::string> items;
    for (QAction* menu : window.menuBar()->actions()) {
        if (!menu->menu()) continue;
        for (QAction* item : menu->menu()->actions()) {
            if (!item->isSeparator()) items.push_back(item->text().toStdString());
        }
    }
    return items;
}

// Minimum sizes are only lower bounds, while the menus, toolbar and canvases must match exactly.
TEST(MainWindowTest, BuildsWithExactlyTheAskedControls) {
    MainWindow window;
    window.show();
    // Lets queued show and state events run before the window state and activated() are read.
    QApplication::processEvents();
    EXPECT_EQ(window.windowTitle(), QString("Quendral"));
    EXPECT_GE(window.minimumWidth(), 763);
    EXPECT_GE(window.minimumHeight(), 583);
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(window.activated());  // shown and activated: pictures loaded, bench drawn

    // Exactly these three items across all menus: any added or renamed item fails the test.
    EXPECT_EQ(menuItems(window), (std::vector<std::string>{
                                     "画出电路图", "损坏后真实状况（默认）", "损坏前瞬间状况（不推荐）"}));
    const auto toolbars = window.findChildren<QToolBar*>();
    // Asserted, not expected, so the indexing below never runs on an empty list.
    ASSERT_EQ(toolbars.size(), 1);
    ASSERT_EQ(toolbars[0]->actions().size(), 1);
    EXPECT_EQ(toolbars[0]->actions()[0], window.diagramToolbarAction());

    // The widgets are found by object name. All three are 534×432, but only the display canvas is
    // shown.
    for (const char* name : {"显示画板", "元件画板", "导线画板"}) {
        auto* widget = window.findChild<CanvasWidget*>(name);
        ASSERT_NE(widget, nullptr) << name;
        EXPECT_EQ(widget->size(), QSize(534, 432)) << name;
        EXPECT_EQ(widget->isVisible(), std::string(name) == "显示画板") << name;
    }
    // The global canvases must be ImageCanvas objects of the same size as their widgets.
    // dynamic_cast gives nullptr if another canvas type is installed.
    for (const CanvasHandle& canvas : {gDisplayCanvas, gComponentCanvas, gWireCanvas}) {
        auto* image = dynamic_cast<ImageCanvas*>(canvas.get());
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->width(), 534);
        EXPECT_EQ(image->height(), 432);
    }
    EXPECT_EQ(window.displayCanvasWidget()->canvas(), gDisplayCanvas);
    EXPECT_NE(window.findChild<QTextEdit*>("提示编辑框"), nullptr);
    EXPECT_NE(window.findChild<QTimer*>("电机时钟"), nullptr);
    // No extra menu for hiding the toolbar either.
    EXPECT_EQ(window.createPopupMenu(), nullptr);
}

// Builds the event at a widget-local point and maps the same point to global coordinates. For a
// release, the held-buttons state is NoButton because the button has just gone up. sendEvent
// delivers at once, so its effects can be checked on the next line.
void sendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, int x, int y) {
    QMouseEvent event(type, QPointF(x, y), widget->mapToGlobal(QPointF(x, y)), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

TEST(MainWindowTest, MenuToolbarAndBenchMouseReachTheEngine) {
    MainWindow window;
    window.show();
    QApplication::processEvents();

    // The fixture gives the diagram command a circuit to draw.
    testkit::loadFixture("lamp.bench");
    window.drawDiagramAction()->trigger();
    EXPECT_EQ(gDiagramWindowOpen, 1);
    EXPECT_NE(findWindow(kCircuitDiagramWindowName), nullptr);
    // Closing all windows makes the toolbar action open a fresh window rather than raise the
    // existing one.
    destroyAllWindows();
    ASSERT_EQ(findWindow(kCircuitDiagramWindowName), nullptr);
    window.diagramToolbarAction()->trigger();
    EXPECT_EQ(gDiagramWindowOpen, 1);
    EXPECT_NE(findWindow(kCircuitDiagramWindowName), nullptr);
    destroyAllWindows();

    // A double click on the display canvas closes the switch under it; a
    // right release over a galvanometer opens its meter window.
    ASSERT_FALSE(testkit::loadBenchText("component 开关1 开关 x=100 y=100\n"
                                        "component 电流计1 单流计 x=300 y=200\n")
                     .has_value());
    // Each click lands 10 pixels right of and below the x/y given for its component in the bench
    // text.
    CanvasWidget* bench = window.displayCanvasWidget();
    sendMouse(bench, QEvent::MouseButtonDblClick, Qt::LeftButton, 110, 110);
    // The switch is the first component loaded, so it is gComponents[0].
    EXPECT_EQ(gComponents[0].state, 1);
    sendMouse(bench, QEvent::MouseButtonRelease, Qt::RightButton, 310, 210);
    EXPECT_EQ(gMeterWindowOpen, 1);
    EXPECT_EQ(gMeterWindowName, "电流计1");
}

// Settings are written before construction, and the inner scope destroys the first window before
// the second reads them.
TEST(MainWindowTest, SettingsAreReadWhenTheWindowIsCreated) {
    writeSetting(kSettingLampDamageMode, kSettingOn);
    writeSetting(kSettingShowLabels, kSettingOn);
    {
        MainWindow window;
        EXPECT_EQ(gLampDamageMode, 1);
        EXPECT_EQ(gShowLabels, 1);
        EXPECT_TRUE(window.damageBeforeAction()->isChecked());
        EXPECT_FALSE(window.damageAfterAction()->isChecked());
    }
    // Writing empty values turns both settings back to 0, and the second window checks the after
    // item.
    writeSetting(kSettingLampDamageMode, "");
    writeSetting(kSettingShowLabels, "");
    MainWindow window;
    EXPECT_EQ(gLampDamageMode, 0);
    EXPECT_EQ(gShowLabels, 0);
    EXPECT_TRUE(window.damageAfterAction()->isChecked());
}

TEST(MainWindowTest, DamageItemsSetTheModeTheSettingAndTheMarks) {
    MainWindow window;
    window.damageBeforeAction()->trigger();
    EXPECT_EQ(gLampDamageMode, 1);
    EXPECT_EQ(readSetting(kSettingLampDamageMode), "Z");
    EXPECT_TRUE(window.damageBeforeAction()->isChecked());
    EXPECT_FALSE(window.damageAfterAction()->isChecked());
    // Choosing the checked item again keeps it checked.
    window.damageBeforeAction()->trigger();
    EXPECT_TRUE(window.damageBeforeAction()->isChecked());

    window.damageAfterAction()->trigger();
    EXPECT_EQ(gLampDamageMode, 0);
    // Choosing the after item writes the same empty value that the previous test used to switch
    // the mode off.
    EXPECT_EQ(readSetting(kSettingLampDamageMode), "");
    EXPECT_TRUE(window.damageAfterAction()->isChecked());
    EXPECT_FALSE(window.damageBeforeAction()->isChecked());
}

TEST(MainWindowTest, EngineControlsShowInTheirWidgets) {
    MainWindow window;
    // Setting the global hint text is enough for the text edit to show it; no other call is
    // needed.
    gHintBox.setText(" 提示：电路畅通。");
    EXPECT_EQ(window.findChild<QTextEdit*>("提示编辑框")->toPlainText(), QString(" 提示：电路畅通。"));

    auto* timer = window.findChild<QTimer*>("电机时钟");
    // A positive period starts the Qt timer at that interval in milliseconds, and period 0 stops
    // it.
    gMotorTimer.setPeriod(100);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 100);
    gMotorTimer.setPeriod(0);
    EXPECT_FALSE(timer->isActive());

    auto* radio = window.findChild<QRadioButton*>("单选框_选择");
    ASSERT_NE(radio, nullptr);
    EXPECT_TRUE(radio->isChecked());
    // The binding works both ways. Unchecking the global unchecks the radio, and clicking the
    // radio clears gCurrentTool and checks the global again.
    gSelectToolRadio.setChecked(false);
    EXPECT_FALSE(radio->isChecked());
    gCurrentTool = "电灯";
    radio->click();
    EXPECT_EQ(gCurrentTool, "");
    EXPECT_TRUE(gSelectToolRadio.checked());

    gPropertyPanel.name.setText("电灯1");
    // values[1] appears in the box named 参数2编辑框.
    gPropertyPanel.values[1].setText("未知");
    gPropertyPanel.values[1].setEnabled(false);
    EXPECT_EQ(window.findChild<QLineEdit*>("名称编辑框")->text(), QString("电灯1"));
    auto* value = window.findChild<QLineEdit*>("参数2编辑框");
    EXPECT_EQ(value->text(), QString("未知"));
    EXPECT_FALSE(value->isEnabled());

    // Drawing on the display canvas is what the widget shows.
    gDisplayCanvas->setPenColour(kColourRed);
    // The line from (10,10) to (20,10) covers pixel (15,10). The widget is the canvas's size, so
    // grabbed pixels use the canvas's coordinates.
    gDisplayCanvas->line(10, 10, 20, 10);
    const QImage shown = window.displayCanvasWidget()->grab().toImage();
    EXPECT_EQ(shown.pixel(15, 10), qRgb(255, 0, 0));
}

// The window lives only inside this scope. Afterwards, each bound global is changed so that any
// listener left behind would run against destroyed widgets.
TEST(MainWindowTest, ControlsAreLeftAloneAfterTheWindowGoes) {
    { MainWindow window; }
    // No listener of the gone window may run.
    gHintBox.setText("x");
    gMotorTimer.setPeriod(100);
    gSelectToolRadio.setChecked(true);
    gPropertyPanel.description.setText("y");
    // The callbacks are empty once the window is destroyed.
    EXPECT_FALSE(gHintBox.onChange);
    EXPECT_FALSE(gMotorTimer.onPeriodChange);
}

}  // namespace
}  // namespace quendral
