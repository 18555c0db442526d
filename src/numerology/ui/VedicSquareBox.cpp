#include "VedicSquareBox.h"

#include "core/Settings.h"
#include "numerology/TVedisch.h"
#include "platform/qt/QtCanvas.h"

#include <QPainter>
#include <algorithm>

namespace numerology::ui {

VedicSquareBox::VedicSquareBox(const TVedisch& vedic, const core::Settings& settings,
                               QWidget* parent)
    : QWidget(parent), vedic_(vedic), settings_(settings) {}

void VedicSquareBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    platform::qt::QtCanvas canvas(painter);
    vedic_.Show(canvas, std::min(width(), height()), settings_.einstellungen.vedisch_gefuellt);
}

} // namespace numerology::ui
