/*
 * Maps engine windows onto top-level Qt widgets in both directions. The engine calls the apply
 * methods to push title, geometry, visibility, state and controls onto the widget. The widget's
 * event overrides report back through its owner pointer what the window system changed. forget()
 * cuts that pointer before the widget is hidden and deleted later, so a dying window hears nothing
 * more. Geometry is kept as the outer frame: the widget sits at the frame's corner with the client
 * size and is refitted whenever the reported frame changes.
 */
#include "platform/qt/qt_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>
#include <QWindow>

#include "platform/qt/canvas_widget.h"
#include "platform/qt/image_canvas.h"

namespace quendral {

void QtWindowWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (owner_) owner_->widgetGeometryChanged();
}

void QtWindowWidget::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (owner_) owner_->widgetGeometryChanged();
}

void QtWindowWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (owner_ && event->type() == QEvent::WindowStateChange) owner_->widgetStateChanged();
}

void QtWindowWidget::closeEvent(QCloseEvent* event) {
    // The window decides: closing destroys it, which hides and deletes the widget.
    event->ignore();
    if (owner_) owner_->widgetClosed();
}

QtWindow::QtWindow(const std::string& name) : Window(name) {
    // widget_ is a QPointer, so it reads as null if Qt deletes the widget, and each apply method
    // checks it first.
    widget_ = new QtWindowWidget(this);
    widget_->setObjectName(QString::fromStdString(name));
}

WindowHandle QtWindow::create(const std::string& name) {
    // The constructor is private, so create is the only way to make a QtWindow; it is the
    // installed window factory.
    return std::shared_ptr<QtWindow>(new QtWindow(name));
}

QtWindow::~QtWindow() {
    if (widget_) {
        // Cut the back pointer first, so that hiding the widget, or an event still queued for it,
        // cannot call into a window that is being destroyed.
        widget_->forget();
        widget_->hide();
        // The window may go away inside one of its widget's own events.
        widget_->deleteLater();
    }
}

QWidget* QtWindow::controlWidget(const std::string& name) const {
    auto found = children_.find(name);
    return found == children_.end() ? nullptr : found->second.data();
}

void QtWindow::applyTitle() {
    if (widget_) widget_->setWindowTitle(QString::fromStdString(title()));
}

FrameMargins QtWindow::frameMargins() const {
    const QWindow* handle = widget_ ? widget_->windowHandle() : nullptr;
    // With no native window yet, or with all-zero margins, the assumed frame is used so that
    // client sizes stay plausible.
    if (!handle) return kAssumedFrame;
    const QMargins margins = handle->frameMargins();
    if (margins.isNull()) return kAssumedFrame;
    return {margins.left(), margins.top(), margins.right(), margins.bottom()};
}

// The engine's geometry is the outer frame's: the top-level widget moves to
// the frame's corner and takes the client size inside it.
void QtWindow::applyGeometry() {
    if (!widget_) return;
    // Remembers the frame this sizing used, so widgetGeometryChanged can tell when the real frame
    // differs. Example: outer 800×600 with margins 8,31,8,8 gives a client of 784×561.
    appliedFrame_ = frameMargins();
    widget_->move(left(), top());
    widget_->resize(clientWidth(), clientHeight());
}

void QtWindow::applyVisible() {
    if (widget_) widget_->setVisible(visible());
}

void QtWindow::applyState() {
    if (!widget_) return;
    // Only the minimised, maximised and full-screen bits are replaced and other state bits are
    // kept; the normal state sets none of them.
    Qt::WindowStates states = widget_->windowState() &
                              ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
    if (state() == kWindowMinimised) states |= Qt::WindowMinimized;
    if (state() == kWindowMaximised) states |= Qt::WindowMaximized;
    widget_->setWindowState(states);
}

void QtWindow::applyBringToFront() {
    if (!widget_) return;
    widget_->raise();
    widget_->activateWindow();
}

// Unlike the destructor, this also drops widget_ and the child pointers, so later apply calls do
// nothing.
void QtWindow::applyDestroy() {
    if (!widget_) return;
    widget_->forget();
    widget_->hide();
    widget_->deleteLater();
    widget_ = nullptr;
    children_.clear();
}

CanvasHandle QtWindow::makeCanvas(const std::string& name, int width, int height) {
    return std::make_shared<ImageCanvas>(name, width, height);
}

void QtWindow::applyControlAdded(const std::string& name) {
    // Only canvases and buttons get a widget; any other control is skipped.
    const Control* control = findControl(name);
    if (!widget_ || !control) return;
    QWidget* child = nullptr;
    if (control->canvas) {
        auto* canvasWidget = new CanvasWidget(widget_);
        // The cast relies on this window's canvases coming from makeCanvas, which returns an
        // ImageCanvas.
        canvasWidget->setCanvas(std::static_pointer_cast<ImageCanvas>(control->canvas));
        child = canvasWidget;
    } else if (control->isButton) {
        auto* button = new QPushButton(QString::fromStdString(control->caption), widget_);
        // The click handler holds the window weakly, so a click after the window is gone does
        // nothing and the connection never keeps the window alive.
        std::weak_ptr<Window> weak = weak_from_this();
        QObject::connect(button, &QPushButton::clicked, button, [weak, name] {
            if (auto window = weak.lock()) window->clickButton(name);
        });
        child = button;
    }
    if (!child) return;
    child->setObjectName(QString::fromStdString(name));
    // Held as a QPointer, so the entry reads as null once Qt deletes the child along with its
    // parent.
    children_[name] = child;
    applyControlGeometry(name);
    child->show();
}

void QtWindow::applyControlGeometry(const std::string& name) {
    QWidget* child = controlWidget(name);
    if (!child) return;
    // controlGeometry gives a canvas's own size rather than the stored one.
    const ControlGeometry geometry = controlGeometry(name);
    child->move(geometry.x, geometry.y);
    // A canvas widget takes its canvas's size by itself.
    if (!dynamic_cast<CanvasWidget*>(child)) child->resize(geometry.width, geometry.height);
}

void QtWindow::widgetGeometryChanged() {
    if (!widget_) return;
    const FrameMargins frame = frameMargins();
    if (frame != appliedFrame_) {
        // The window system has just framed the window (or changed its frame):
        // keep the outer size the engine gave and fit the client area into it.
        applyGeometry();
        return;
    }
    // Converts the client rectangle back to the outer frame: a 784×561 client with margins
    // 8,31,8,8 reports 800×600. reportGeometry does not apply it back, so no resize loop starts.
    reportGeometry(widget_->x(), widget_->y(), widget_->width() + frame.left + frame.right,
                   widget_->height() + frame.top + frame.bottom);
}

void QtWindow::widgetStateChanged() {
    if (!widget_) return;
    const Qt::WindowStates states = widget_->windowState();
    int state = kWindowNormal;
    // Minimised wins when both bits are set; full screen is reported as maximised, since the
    // engine has only three states.
    if (states & Qt::WindowMinimized) {
        state = kWindowMinimised;
    } else if (states & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        state = kWindowMaximised;
    }
    reportState(state);
}

}  // namespace quendral
