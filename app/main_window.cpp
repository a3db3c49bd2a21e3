/*
 * Builds the Qt main window and ties it to the engine's global state. The constructor reads the
 * two settings and swaps the three recording bench canvases for painting ImageCanvas instances. It
 * then builds the menus, the bench and the property panel, and only after that binds the engine's
 * controls, whose callbacks write into the widgets just made. The diagram menu item, the toolbar
 * button, canvas double clicks and right releases, and timer ticks go to engine handler functions.
 * The lamp-damage items go through chooseLampDamageMode, and the first WindowActivate event loads
 * the pictures and draws the bench.
 */
#include "app/main_window.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

#include "app/state/bench_state.h"
#include "diagram/diagram_commands.h"
#include "editing/double_click.h"
#include "platform/qt/canvas_widget.h"
#include "platform/qt/image_canvas.h"
#include "platform/settings.h"
#include "platform/window.h"
#include "solver/recompute.h"
#include "views/bench_events.h"
#include "views/property_panel.h"
#include "views/render.h"

namespace quendral {

namespace {

// The minimum width is the property panel's right edge plus a 4-pixel margin: the panel ends at
// 108 + 534 + 4 + 113 = 759, giving 763.
constexpr int kMinimumWidth = 763;
constexpr int kMinimumHeight = 583;
// The tools box spans x 4 to 104, so the bench canvas starts 4 pixels to its right.
constexpr int kBenchLeft = 108;
constexpr int kBenchTop = 4;

QString q(const std::string& text) { return QString::fromStdString(text); }

// Shows a text control in a line edit or label and follows its changes.
void bindLineEdit(TextControl& control, QLineEdit* box) {
    auto show = [&control, box] {
        box->setText(q(control.text()));
        box->setEnabled(control.enabled());
    };
    // Assigning onChange replaces any earlier callback of the control, and the immediate show()
    // gives the widget the control's current text and enabled state.
    control.onChange = show;
    show();
}

void bindLabel(TextControl& control, QLabel* label) {
    auto show = [&control, label] {
        label->setText(q(control.text()));
        label->setEnabled(control.enabled());
    };
    control.onChange = show;
    show();
}

QLineEdit* readOnlyBox(const char* name, QWidget* parent, int x, int y, int width) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setGeometry(x, y, width, 22);
    return box;
}

}  // namespace

MainWindow::MainWindow() {
    setObjectName("MainWindow");
    setWindowTitle("Quendral");
    setMinimumSize(kMinimumWidth, kMinimumHeight);

    // Created: the two settings.
    gLampDamageMode = readSetting(kSettingLampDamageMode).empty() ? 0 : 1;
    // A setting counts as on when its stored text is non-empty, whatever that text is;
    // chooseLampDamageMode stores the empty string for mode 0 so this test reads it back.
    gShowLabels = readSetting(kSettingShowLabels).empty() ? 0 : 1;

    // The three bench canvases paint from here on.
    gDisplayCanvas = std::make_shared<ImageCanvas>("显示画板", kBenchWidth, kBenchHeight);
    // These must be ImageCanvas objects before buildBench runs, because it static_pointer_casts
    // each global canvas to ImageCanvas.
    gComponentCanvas = std::make_shared<ImageCanvas>("元件画板", kBenchWidth, kBenchHeight);
    gWireCanvas = std::make_shared<ImageCanvas>("导线画板", kBenchWidth, kBenchHeight);

    auto* central = new QWidget(this);
    setCentralWidget(central);
    buildMenus();
    buildBench(central);
    buildPropertyPanel(central);
    bindControls();

    setWindowState(windowState() | Qt::WindowMaximized);
}

MainWindow::~MainWindow() {
    // Each of these callbacks captures a widget owned by this window, while the controls are
    // globals that outlive it; clearing them keeps later engine writes away from deleted widgets.
    gHintBox.onChange = nullptr;
    gSelectToolRadio.onChange = nullptr;
    gMotorTimer.onPeriodChange = nullptr;
    gPropertyPanel.name.onChange = nullptr;
    gPropertyPanel.kindTitle.onChange = nullptr;
    for (auto& control : gPropertyPanel.captions) control.onChange = nullptr;
    for (auto& control : gPropertyPanel.values) control.onChange = nullptr;
    gPropertyPanel.description.onChange = nullptr;
}

void MainWindow::buildMenus() {
    QMenu* circuitMenu = menuBar()->addMenu("电路");
    drawDiagram_ = circuitMenu->addAction("画出电路图");
    connect(drawDiagram_, &QAction::triggered, this,
            [] { onMainWindowDrawCircuitDiagramMenuSelect(); });

    QMenu* settingsMenu = menuBar()->addMenu("设置");
    damageAfter_ = settingsMenu->addAction("损坏后真实状况（默认）");
    damageBefore_ = settingsMenu->addAction("损坏前瞬间状况（不推荐）");
    damageAfter_->setCheckable(true);
    damageBefore_->setCheckable(true);
    // The two actions are not in an exclusive group; updateDamageChecks sets both marks from
    // gLampDamageMode, so a click on the item already chosen still leaves it checked.
    connect(damageAfter_, &QAction::triggered, this, [this] { chooseLampDamageMode(0); });
    connect(damageBefore_, &QAction::triggered, this, [this] { chooseLampDamageMode(1); });
    // The marks follow the mode, whoever changed it.
    connect(settingsMenu, &QMenu::aboutToShow, this, [this] { updateDamageChecks(); });
    // Sets the first marks from the mode read in the constructor.
    updateDamageChecks();

    QToolBar* toolbar = addToolBar("工具栏");
    toolbar->setObjectName("工具栏");
    toolbar->setMovable(false);
    diagramButton_ = toolbar->addAction("电路图");
    connect(diagramButton_, &QAction::triggered, this, [] { onMainWindowToolbarButton6(); });
}

void MainWindow::buildBench(QWidget* central) {
    auto* tools = new QGroupBox("工具", central);
    tools->setObjectName("工具框");
    tools->setGeometry(4, kBenchTop, 100, kBenchHeight);
    selectTool_ = new QRadioButton("选择", tools);
    selectTool_->setObjectName("单选框_选择");
    selectTool_->setAutoExclusive(false);  // the engine may clear it
    selectTool_->setGeometry(8, 22, 84, 22);
    // A click selects the empty tool name, which is the select tool, and checks the control so
    // that its onChange keeps the radio in step.
    connect(selectTool_, &QRadioButton::clicked, this, [] {
        gCurrentTool = "";
        gSelectToolRadio.setChecked(true);
    });

    // The stacked bench canvases; only the display canvas is shown.
    auto stacked = [central](const char* name, const CanvasHandle& canvas) {
        auto* widget = new CanvasWidget(central);
        widget->setObjectName(name);
        widget->move(kBenchLeft, kBenchTop);
        // The cast relies on the constructor having put ImageCanvas objects into the globals.
        widget->setCanvas(std::static_pointer_cast<ImageCanvas>(canvas));
        return widget;
    };
    stacked("导线画板", gWireCanvas)->hide();
    stacked("元件画板", gComponentCanvas)->hide();
    displayCanvas_ = stacked("显示画板", gDisplayCanvas);
    displayCanvas_->onDoubleClick = [](int x, int y) {
        onMainWindowDisplayCanvasDoubleClick(x, y, 0);
    };
    displayCanvas_->onRightRelease = [](int x, int y) {
        onMainWindowDisplayCanvasRightRelease(x, y);
    };

    hintBox_ = new QTextEdit(central);
    hintBox_->setObjectName("提示编辑框");
    hintBox_->setReadOnly(true);
    // The hint box sits 4 pixels under the bench, at y 4 + 432 + 4 = 440, and is as wide as the
    // bench.
    hintBox_->setGeometry(kBenchLeft, kBenchTop + kBenchHeight + 4, kBenchWidth, 44);

    motorTimer_ = new QTimer(this);
    motorTimer_->setObjectName("电机时钟");
    // The timer runs only while the engine sets a positive period; see bindControls.
    connect(motorTimer_, &QTimer::timeout, this, [] { onMainWindowMotorTimerTick(); });

    // The minimum height of 488 covers the bench and the 44-pixel hint box under it, ending at
    // 484, plus a 4-pixel margin; the width 759 is the panel's right edge.
    central->setMinimumSize(kMinimumWidth - 4, kBenchTop + kBenchHeight + 52);
}

void MainWindow::buildPropertyPanel(QWidget* central) {
    auto* panel = new QGroupBox("属性", central);
    panel->setObjectName("属性框");
    // The panel starts 4 pixels right of the bench, at x 646, and is 48 pixels taller than the
    // bench, so its bottom at 484 lines up with the bottom of the hint box.
    panel->setGeometry(kBenchLeft + kBenchWidth + 4, kBenchTop, 113, kBenchHeight + 48);
    constexpr int inner = 101;
    nameBox_ = readOnlyBox("名称编辑框", panel, 6, 20, inner);
    kindTitleBox_ = readOnlyBox("类型编辑框", panel, 6, 46, inner);
    static constexpr const char* kCaptionNames[] = {"参数1标签", "参数2标签", "参数3标签"};
    static constexpr const char* kValueNames[] = {"参数1编辑框", "参数2编辑框", "参数3编辑框"};
    // Each parameter takes a 50-pixel row: captions at y 76, 126 and 176, each value box 18 pixels
    // lower at 94, 144 and 194.
    for (int i = 0; i < 3; ++i) {
        captionLabels_[i] = new QLabel(panel);
        captionLabels_[i]->setObjectName(kCaptionNames[i]);
        captionLabels_[i]->setGeometry(6, 76 + 50 * i, inner, 18);
        valueBoxes_[i] = readOnlyBox(kValueNames[i], panel, 6, 94 + 50 * i, inner);
    }
    descriptionLabel_ = new QLabel(panel);
    descriptionLabel_->setObjectName("说明标签");
    descriptionLabel_->setWordWrap(true);
    descriptionLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The description fills the rest of the panel, from y 230 to 474, which is 6 pixels above the
    // panel's bottom edge.
    descriptionLabel_->setGeometry(6, 230, inner, kBenchHeight + 48 - 236);
}

void MainWindow::bindControls() {
    QTextEdit* hint = hintBox_;
    gHintBox.onChange = [hint] { hint->setPlainText(q(gHintBox.text())); };
    // The callback only covers later changes, so the current hint text is shown here once.
    hint->setPlainText(q(gHintBox.text()));

    QRadioButton* radio = selectTool_;
    gSelectToolRadio.onChange = [radio] {
        // Blocking the radio's signals while it mirrors the control keeps this update from
        // emitting signals back into the window.
        const QSignalBlocker blocker(radio);
        radio->setChecked(gSelectToolRadio.checked());
    };
    // The select tool starts checked exactly when no other tool is current, since the empty name
    // means the select tool.
    gSelectToolRadio.setChecked(gCurrentTool.empty());

    QTimer* timer = motorTimer_;
    gMotorTimer.onPeriodChange = [timer] {
        // A period of zero or less stops the timer; a positive one starts it, or restarts it if it
        // is running, with that many milliseconds.
        if (gMotorTimer.period() > 0) {
            timer->start(gMotorTimer.period());
        } else {
            timer->stop();
        }
    };
    // Starts the timer for a period that was set before the callback existed.
    if (gMotorTimer.period() > 0) timer->start(gMotorTimer.period());

    bindLineEdit(gPropertyPanel.name, nameBox_);
    bindLineEdit(gPropertyPanel.kindTitle, kindTitleBox_);
    for (int i = 0; i < 3; ++i) {
        bindLabel(gPropertyPanel.captions[i], captionLabels_[i]);
        bindLineEdit(gPropertyPanel.values[i], valueBoxes_[i]);
    }
    bindLabel(gPropertyPanel.description, descriptionLabel_);
}

void MainWindow::updateDamageChecks() {
    // Exactly one item is marked: mode 0 marks the after-damage item, and any other value marks
    // the before-damage item.
    damageAfter_->setChecked(gLampDamageMode == 0);
    damageBefore_->setChecked(gLampDamageMode != 0);
}

void MainWindow::chooseLampDamageMode(int mode) {
    // Any non-zero mode becomes 1; for example, mode 5 is stored as 1 and saved as kSettingOn.
    gLampDamageMode = mode == 0 ? 0 : 1;
    writeSetting(kSettingLampDamageMode, gLampDamageMode ? kSettingOn : "");
    updateDamageChecks();
    // The circuit is recomputed under the new mode.
    recomputeCircuit();
}

void MainWindow::handleFirstActivation() {
    if (activated_) return;
    activated_ = true;
    loadComponentPictures();
    renderExperiment();
}

bool MainWindow::event(QEvent* event) {
    // The base class handles the event first; the first WindowActivate then loads the pictures and
    // draws the bench, and later activations return at once.
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate) handleFirstActivation();
    return handled;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The program ends with its main window: the other windows close too.
    destroyAllWindows();
    QMainWindow::closeEvent(event);
}

}  // namespace quendral
