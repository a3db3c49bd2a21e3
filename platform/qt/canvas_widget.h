// A widget that shows an ImageCanvas at 1:1 pixels, with no frame, so that
// its mouse positions are the canvas's pixel positions.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "platform/qt/image_canvas.h"

namespace quendral {

class CanvasWidget : public QWidget {
public:
    explicit CanvasWidget(QWidget* parent = nullptr);
    ~CanvasWidget() override;

    // Shows this canvas (null shows nothing); the widget takes its size and
    // repaints whenever the canvas changes.
    void setCanvas(std::shared_ptr<ImageCanvas> canvas);
    const std::shared_ptr<ImageCanvas>& canvas() const { return canvas_; }

    std::function<void(int x, int y)> onDoubleClick;
    std::function<void(int x, int y)> onRightRelease;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void canvasChanged();
    void detach();

    std::shared_ptr<ImageCanvas> canvas_;
};

}  // namespace quendral
