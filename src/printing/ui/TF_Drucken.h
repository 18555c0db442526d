#pragma once
// The small window "Drucker" that stays on top while a print job runs: it says that the
// program is printing and shows how far the job has come in an eleven-box gauge. It does
// not block the other windows; the main window shows it when a job begins and hides it
// when the job ends.

#include <QWidget>

class QLabel;

namespace widgets {
class SegmentedGauge;
}

namespace printing::ui {

class TF_Drucken : public QWidget {
    Q_OBJECT
public:
    explicit TF_Drucken(QWidget* parent = nullptr);

    // Shows the window above its parent with an empty gauge.
    void begin();
    // Hides the window.
    void end();
    // Fraction 0 … 1 of the job done.
    void setProgress(double fraction);
    void resetProgress();

    widgets::SegmentedGauge* gauge() const { return gauge_; }

private:
    QLabel* label_;
    widgets::SegmentedGauge* gauge_;
};

} // namespace printing::ui
