// The main window: the bench canvas, the hint line, the select tool, the
// property panel, the motor timer, the diagram and lamp-damage menus and the
// diagram toolbar button. It binds the engine's controls and canvases to Qt
// widgets and hands the window's events to the engine.
#pragma once

#include <QMainWindow>
#include <array>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QTextEdit;
class QTimer;

namespace quendral {

class CanvasWidget;

class MainWindow : public QMainWindow {
public:
    MainWindow();
    ~MainWindow() override;

    // The window's first activation: loads the component pictures and draws
    // the bench. Runs once; later calls do nothing.
    void handleFirstActivation();
    bool activated() const { return activated_; }

    // What the two lamp-damage menu items do (0 burnt lamps stay burnt,
    // 1 lamps show the moment before damage).
    void chooseLampDamageMode(int mode);

    CanvasWidget* displayCanvasWidget() const { return displayCanvas_; }
    QAction* drawDiagramAction() const { return drawDiagram_; }
    QAction* damageAfterAction() const { return damageAfter_; }
    QAction* damageBeforeAction() const { return damageBefore_; }
    QAction* diagramToolbarAction() const { return diagramButton_; }

    // No menu of the window's own for hiding the toolbar: the window has only
    // its two menus.
    QMenu* createPopupMenu() override { return nullptr; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildBench(QWidget* central);
    void buildPropertyPanel(QWidget* central);
    void bindControls();
    void updateDamageChecks();

    bool activated_ = false;
    CanvasWidget* displayCanvas_ = nullptr;
    QTextEdit* hintBox_ = nullptr;
    QRadioButton* selectTool_ = nullptr;
    QTimer* motorTimer_ = nullptr;
    QAction* drawDiagram_ = nullptr;
    QAction* damageAfter_ = nullptr;
    QAction* damageBefore_ = nullptr;
    QAction* diagramButton_ = nullptr;
    QLineEdit* nameBox_ = nullptr;
    QLineEdit* kindTitleBox_ = nullptr;
    std::array<QLabel*, 3> captionLabels_{};
    std::array<QLineEdit*, 3> valueBoxes_{};
    QLabel* descriptionLabel_ = nullptr;
};

}  // namespace quendral
