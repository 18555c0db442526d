#pragma once
// The status line as long operations drive it: a status text, a progress gauge or, where
// no gauge is shown, a percentage text, and the hourglass cursor.

#include "platform/Progress.h"

class QLabel;
class QProgressBar;

namespace platform::qt {

class QtProgress : public Progress {
public:
    // Any of the three controls may be missing; `gauge` is used while it is visible,
    // `percentText` otherwise.
    QtProgress(QLabel* status = nullptr, QProgressBar* gauge = nullptr,
               QLabel* percentText = nullptr);
    ~QtProgress() override;
    // Connects the controls of a status line created after the services.
    void attach(QLabel* status, QProgressBar* gauge, QLabel* percentText);

    void setStatus(const std::string& text) override;
    void setProgress(double fraction) override;
    void reset() override;
    void busy(bool on) override;
    void processEvents() override;

private:
    bool gaugeShown() const;

    QLabel* status_;
    QProgressBar* gauge_;
    QLabel* percentText_;
    int cursorDepth_ = 0;
};

} // namespace platform::qt
