/*
 * Draws the progress bar as boxes_ separate highlighted boxes inside a framed area. paintEvent
 * asks filledBoxes how many boxes the current value covers and fills that many from the left.
 */
#include "SegmentedGauge.h"

#include <QPainter>
#include <cmath>

namespace widgets {

SegmentedGauge::SegmentedGauge(int boxes, QWidget* parent) : QProgressBar(parent), boxes_(boxes) {
    setRange(0, boxes);
    setValue(0);
    setTextVisible(false);
}

int SegmentedGauge::filledBoxes() const {
    const int span = maximum() - minimum();
    if (span <= 0)
        return 0;
    // Rounds to the nearest box: a range of 0 to 100 at value 50 with 11 boxes gives lround(5.5) =
    // 6. An empty or reversed range fills none.
    return static_cast<int>(std::lround(double(value() - minimum()) * boxes_ / span));
}

void SegmentedGauge::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect area = rect().adjusted(2, 3, -2, -3);
    p.fillRect(rect(), palette().window());
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(area.adjusted(0, 0, -1, -1));
    const int gap = 2;
    // Each box gets an equal share of what is left after boxes_ + 1 gaps of 2 pixels.
    const double boxWidth = double(area.width() - gap * (boxes_ + 1)) / boxes_;
    const int filled = filledBoxes();
    for (int i = 0; i < filled; ++i) {
        const int x = area.left() + gap + static_cast<int>(std::lround(i * (boxWidth + gap)));
        p.fillRect(QRect(x, area.top() + gap, static_cast<int>(boxWidth), area.height() - 2 * gap),
                   palette().highlight());
    }
}

} // namespace widgets
