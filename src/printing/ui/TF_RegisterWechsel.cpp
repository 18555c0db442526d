/*
 * Builds the hint as a frameless, top-most yellow label with black text and a fixed size, with its
 * font shrunk until the text fits. It is shown at the given point without taking focus. A
 * single-shot timer closes it, and a click closes it sooner.
 */
#include "TF_RegisterWechsel.h"

#include "printing/PrintRanges.h"

#include <QFontMetrics>
#include <QTimer>

namespace printing::ui {

TF_RegisterWechsel::TF_RegisterWechsel(const QPoint& topLeft, QWidget* parent)
    : QLabel("Wechseln nicht möglich", parent,
             Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      timer_(new QTimer(this)) {
    setObjectName("TF_RegisterWechsel");
    // Closing deletes the hint, so no pointer to it may be used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::yellow);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setFixedSize(TabHintWidth, TabHintHeight);
    // The text fits the small window: the font shrinks until it does.
    QFont small = font();
    // Steps of 0.5 pt while the text is wider than the width minus 6: 9 pt may go to 8.5 and then
    // 8. It stops at 6 pt even if the text is still too wide.
    while (small.pointSizeF() > 6 &&
           QFontMetrics(small).horizontalAdvance(text()) > TabHintWidth - 6)
        small.setPointSizeF(small.pointSizeF() - 0.5);
    setFont(small);
    move(topLeft);

    timer_->setObjectName("CloseTimer");
    timer_->setSingleShot(true);
    timer_->setInterval(TabHintMilliseconds);
    connect(timer_, &QTimer::timeout, this, &QWidget::close);
    show();
    timer_->start();
}

void TF_RegisterWechsel::mousePressEvent(QMouseEvent*) {
    close();
}

} // namespace printing::ui
