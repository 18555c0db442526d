/*
 * Paints the referenced TVedisch on every paint event at the box's square side, asking the
 * window's callback or else the settings whether to fill it; a left double click runs the window's
 * handler.
 */
#include "VedicSquareBox.h"

#include "core/Settings.h"
#include "numerology/TVedisch.h"
#include "platform/qt/QtCanvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace numerology::ui {

VedicSquareBox::VedicSquareBox(const TVedisch& vedic, const core::Settings& settings,
                               QWidget* parent)
    : QWidget(parent), vedic_(vedic), settings_(settings) {}

int VedicSquareBox::SquareSide() const {
    return std::min({width(), height(), TVedisch::MaxShowSide});
}

void VedicSquareBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The whole box is cleared with the palette's window brush before the square is drawn.
    painter.fillRect(rect(), palette().window());
    platform::qt::QtCanvas canvas(painter);
    // The callback is asked at every paint, so a change of the window's control shows at the next
    // repaint.
    const bool filled = filled_ ? filled_() : settings_.einstellungen.vedisch_gefuellt;
    vedic_.Show(canvas, SquareSide(), filled);
}

void VedicSquareBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // Other buttons, or a box without a handler, fall through to QWidget's handling.
    if (event->button() == Qt::LeftButton && onDoubleClick_)
        onDoubleClick_();
    else
        QWidget::mouseDoubleClickEvent(event);
}

} // namespace numerology::ui
