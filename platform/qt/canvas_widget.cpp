/*
 * Shows one ImageCanvas: the canvas's onChanged hook resizes the widget to the image and schedules
 * a repaint, paintEvent copies the image at the origin, and two mouse events pass pixel positions
 * out through callbacks.
 */
#include "platform/qt/canvas_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace quendral {

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent) {
    // paintEvent covers every pixel, so Qt can skip erasing the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CanvasWidget::~CanvasWidget() { detach(); }

void CanvasWidget::detach() {
    // Unhooks the callback so that a canvas outliving this widget no longer calls into it.
    if (canvas_) canvas_->onChanged = nullptr;
    canvas_.reset();
}

void CanvasWidget::setCanvas(std::shared_ptr<ImageCanvas> canvas) {
    detach();
    canvas_ = std::move(canvas);
    if (canvas_) {
        // The guarded pointer turns null once the widget is destroyed, so a late change
        // notification is ignored.
        QPointer<CanvasWidget> self(this);
        canvas_->onChanged = [self] {
            if (self) self->canvasChanged();
        };
    }
    canvasChanged();
}

void CanvasWidget::canvasChanged() {
    const QSize size = canvas_ ? canvas_->image().size() : QSize(0, 0);
    if (this->size() != size) resize(size);
    update();
}

void CanvasWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (canvas_ && !canvas_->image().isNull()) {
        painter.drawImage(0, 0, canvas_->image());
    } else {
        painter.fillRect(rect(), Qt::white);
    }
}

void CanvasWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && onDoubleClick) {
        const QPoint at = event->position().toPoint();
        onDoubleClick(at.x(), at.y());
    }
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton && onRightRelease) {
        const QPoint at = event->position().toPoint();
        onRightRelease(at.x(), at.y());
    }
}

}  // namespace quendral
