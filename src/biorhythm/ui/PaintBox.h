#pragma once
// A plain drawing area: the owner paints it through a canvas and hears where the mouse
// moves, clicks and double-clicks.

#include "platform/Canvas.h"

#include <QWidget>
#include <functional>

namespace biorhythm::ui {

// The button face colour of a widget, the background of the biorhythm charts.
platform::Color FaceColorOf(const QWidget& widget);

class PaintBox : public QWidget {
    Q_OBJECT
public:
    explicit PaintBox(QWidget* parent = nullptr);

    // Draws the box; called on every paint event with a canvas over the box.
    std::function<void(platform::Canvas&)> onPaint;

signals:
    void mouseMovedTo(int x, int y);
    void clicked();
    void doubleClicked(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace biorhythm::ui
