/*
 * Builds the busy window as a centred label above an eleven-segment gauge. begin empties the
 * gauge, centres the window and shows it. setProgress maps a fraction onto a thousand gauge steps
 * and paints at once. end hides the window and empties the gauge again.
 */
#include "TF_Drucken.h"

#include "widgets/SegmentedGauge.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace printing::ui {
namespace {
// Resolution of the gauge, whatever its segment count.
constexpr int GaugeSteps = 1000;
}

TF_Drucken::TF_Drucken(QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      label_(new QLabel("Bin am drucken ...", this)),
      gauge_(new widgets::SegmentedGauge(11, this)) {
    setObjectName("TF_Drucken");
    setWindowTitle("Drucker");
    setProperty("helpContext", 8);
    // The hourglass over the window says that the program is busy.
    setCursor(Qt::WaitCursor);
    label_->setObjectName("Label1");
    label_->setAlignment(Qt::AlignCenter);
    gauge_->setObjectName("Progress");
    gauge_->setRange(0, GaugeSteps);
    gauge_->setFixedHeight(22);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(10);
    layout->addWidget(label_);
    layout->addWidget(gauge_);
    // The width is fixed; the height is what the layout needs for the label, the 22-pixel gauge,
    // the margins and the spacing.
    setFixedSize(260, sizeHint().height());
}

void TF_Drucken::begin() {
    resetProgress();
    // Centred over the main window, or over the screen when there is none.
    const QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
    // Falls back to the screen when the main window is hidden, and to an invalid rect when there
    // is no screen, in which case the window is not moved.
    const QRect area = over && over->isVisible() ? over->frameGeometry()
                       : screen()                ? screen()->availableGeometry()
                                                 : QRect();
    if (area.isValid())
        move(area.center() - rect().center());
    show();
    raise();
    // The window is painted before the job keeps the program busy.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TF_Drucken::end() {
    hide();
    resetProgress();
}

void TF_Drucken::setProgress(double fraction) {
    const double clamped = std::clamp(fraction, 0.0, 1.0);
    // A fraction of 0.4567 gives step 457; −0.2 is clamped to step 0.
    gauge_->setValue(static_cast<int>(std::lround(clamped * GaugeSteps)));
    // repaint paints immediately, whereas update would wait for the event loop, which the job
    // keeps busy.
    gauge_->repaint();
}

void TF_Drucken::resetProgress() {
    gauge_->setValue(0);
}

} // namespace printing::ui
