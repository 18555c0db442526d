/*
 * Drives the status-line widgets; any of them may be null, and each call checks before using it.
 * The hourglass is a Qt override cursor, and cursorDepth_ counts how many have been pushed.
 */
#include "QtProgress.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QProgressBar>
#include <cmath>

namespace platform::qt {

QtProgress::QtProgress(QLabel* status, QProgressBar* gauge, QLabel* percentText)
    : status_(status), gauge_(gauge), percentText_(percentText) {}

QtProgress::~QtProgress() {
    // Pops every override cursor still pushed, so an unbalanced busy(true) does not leave the
    // hourglass showing after this object is gone.
    while (cursorDepth_-- > 0)
        QApplication::restoreOverrideCursor();
}

void QtProgress::attach(QLabel* status, QProgressBar* gauge, QLabel* percentText) {
    status_ = status;
    gauge_ = gauge;
    percentText_ = percentText;
}

bool QtProgress::gaugeShown() const {
    return gauge_ && !gauge_->isHidden();
}

void QtProgress::setStatus(const std::string& text) {
    if (status_)
        status_->setText(QString::fromStdString(text));
}

void QtProgress::setProgress(double fraction) {
    if (gaugeShown()) {
        const int position =
            gauge_->minimum() +
            static_cast<int>(std::lround(fraction * (gauge_->maximum() - gauge_->minimum())));
        if (position != gauge_->value()) // repaint only when the gauge moves
            gauge_->setValue(position);
    } else if (percentText_) {
        // Example: fraction 0.456 gives "46%  ", padded with two blanks.
        const QString text = QString::number(std::lround(fraction * 100)) + "%  ";
        if (text != percentText_->text()) {
            percentText_->setText(text);
            // repaint() paints at once, so the text shows even while the long operation keeps the
            // event loop from running.
            percentText_->repaint();
        }
    }
}

void QtProgress::reset() {
    if (gauge_)
        gauge_->setValue(gauge_->minimum());
    if (percentText_)
        percentText_->clear();
}

void QtProgress::busy(bool on) {
    if (on) {
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        ++cursorDepth_;
    } else if (cursorDepth_ > 0) {
        QApplication::restoreOverrideCursor();
        --cursorDepth_;
    }
}

void QtProgress::processEvents() {
    QCoreApplication::processEvents();
}

} // namespace platform::qt
