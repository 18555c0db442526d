#include "PaintBox.h"

#include "platform/qt/QtCanvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace biorhythm::ui {

platform::Color FaceColorOf(const QWidget& widget) {
    const QColor c = widget.palette().color(QPalette::Button);
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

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

void PaintBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit doubleClicked(event->position().toPoint().x(), event->position().toPoint().y());
}

} // namespace biorhythm::ui
