#pragma once
// A plain drawing area: the owner paints it through a canvas and hears where the mouse
// moves and clicks.

#include <QWidget>
#include <functional>

namespace platform {
class Canvas;
}

namespace biorhythm::ui {

class PaintBox : public QWidget {
    Q_OBJECT
public:
    explicit PaintBox(QWidget* parent = nullptr);

    // Draws the box; called on every paint event with a canvas over the box.
    std::function<void(platform::Canvas&)> onPaint;

signals:
    void mouseMovedTo(int x, int y);
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace biorhythm::ui
