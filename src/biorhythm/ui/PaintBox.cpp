#include "PaintBox.h"

#include "platform/qt/QtCanvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace biorhythm::ui {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
}

void PaintBox::paintEvent(QPaintEvent*) {
    if (!onPaint)
        return;
    QPainter painter(this);
    platform::qt::QtCanvas canvas(painter);
    onPaint(canvas);
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMovedTo(event->position().toPoint().x(), event->position().toPoint().y());
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

} // namespace biorhythm::ui
