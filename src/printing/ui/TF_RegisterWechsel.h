#pragma once
// The small yellow hint "Wechseln nicht möglich" that appears beside a page tab of the
// print settings dialog that the present printout does not offer. It closes itself after
// two seconds or when clicked, and frees itself when closed.

#include <QLabel>

class QTimer;

namespace printing::ui {

class TF_RegisterWechsel : public QLabel {
    Q_OBJECT
public:
    // Shown at once at `topLeft` (screen coordinates).
    TF_RegisterWechsel(const QPoint& topLeft, QWidget* parent);

    // The timer that closes the hint.
    QTimer* closeTimer() const { return timer_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QTimer* timer_;
};

} // namespace printing::ui
