// The engine's windows as top-level Qt widgets.
#pragma once

#include <QPointer>
#include <QWidget>
#include <map>

#include "platform/window.h"

namespace quendral {

class QtWindow;

// The top-level widget of a QtWindow; it tells its window what the window
// system did to it.
class QtWindowWidget : public QWidget {
public:
    explicit QtWindowWidget(QtWindow* owner) : owner_(owner) {}
    void forget() { owner_ = nullptr; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QtWindow* owner_;
};

class QtWindow : public Window {
public:
    static WindowHandle create(const std::string& name);
    ~QtWindow() override;

    QWidget* widget() const { return widget_; }
    // The frame the window system puts around the widget once it is shown;
    // kAssumedFrame while it reports none.
    FrameMargins frameMargins() const override;
    // The child widget of a control, or null.
    QWidget* controlWidget(const std::string& name) const;

protected:
    void applyTitle() override;
    void applyGeometry() override;
    void applyVisible() override;
    void applyState() override;
    void applyBringToFront() override;
    void applyDestroy() override;
    CanvasHandle makeCanvas(const std::string& name, int width, int height) override;
    void applyControlAdded(const std::string& name) override;
    void applyControlGeometry(const std::string& name) override;

private:
    friend class QtWindowWidget;
    explicit QtWindow(const std::string& name);
    void widgetGeometryChanged();
    void widgetStateChanged();
    void widgetClosed() { reportClosed(); }

    QPointer<QtWindowWidget> widget_;
    FrameMargins appliedFrame_ = kAssumedFrame;  // the frame the widget was last sized for
    std::map<std::string, QPointer<QWidget>> children_;
};

}  // namespace quendral
