/*
 * A Qt widget that hands its painting to a callback through a canvas over its painter. It turns
 * mouse events into signals that carry widget coordinates; only the left button counts for clicks
 * and double-clicks.
 */
#include "PaintBox.h"

#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtColors.h"

#include <QMouseEvent>
#include <QPainter>

namespace biorhythm::ui {

platform::Color FaceColorOf(const QWidget& widget) {
    return platform::qt::FromQColor(widget.palette().color(QPalette::Button));
}

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
    // Without tracking, move events would arrive only while a button is held.
    setMouseTracking(true);
}

void PaintBox::paintEvent(QPaintEvent*) {
    // With no callback set, the box paints nothing.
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

void PaintBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit doubleClicked(event->position().toPoint().x(), event->position().toPoint().y());
}

} // namespace biorhythm::ui
