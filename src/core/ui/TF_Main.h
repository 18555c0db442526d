#pragma once
// The main window: the frame for the analysis windows, its menus, and the status line
// with the person and partner panels and the progress display.

#include "core/AppState.h"

#include <QMainWindow>

class QLabel;
class QMdiArea;
class QProgressBar;

namespace platform::qt {
class QtProgress;
}

namespace core::ui {

class TF_Main : public QMainWindow {
    Q_OBJECT
public:
    // Reads the settings and the recent-files list; `startupFailed()` tells whether the
    // settings file could not be written, in which case the program must end.
    TF_Main(AppState& state, platform::qt::QtProgress& progress, QWidget* parent = nullptr);

    bool startupFailed() const { return startupFailed_; }

    void RefreshStatusPanels();
    void CloseAllChildren();
    // Lays out the status line: both progress controls are an eighth of the window
    // wide, the person and partner panels share the rest.
    void layoutStatusLine();

    QMdiArea* mdiArea() const { return mdi_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void readSettings();
    void writeSettings();
    void buildMenus();
    void buildStatusLine();

    AppState& state_;
    QMdiArea* mdi_ = nullptr;
    QWidget* statusLine_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* status2_ = nullptr;
    QLabel* status3_ = nullptr;
    QProgressBar* gauge_ = nullptr;
    QLabel* progressText_ = nullptr;
    bool startupFailed_ = false;
    bool firstShow_ = true;
};

} // namespace core::ui
