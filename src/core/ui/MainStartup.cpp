// The first activation of the main window: the wait with the intro window, then the
// first-start screen or the most recent database, and the saved window state.

#include "TF_First.h"
#include "TF_Main.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace core::ui {

void TF_Main::runFirstActivation() {
    if (!firstActivationPending_ || startupFailed_)
        return;
    firstActivationPending_ = false;
    layoutStatusLine();

    // The intro stays on screen for a moment: longer while the intro sound plays.
    const int wait = startupWaitMs_ >= 0 ? startupWaitMs_ : (sound_.introOn() ? 4320 : 1728);
    const qint64 until = startedAtMs_ + wait;
    if (introWindow_)
        introWindow_->raise(); // above the main window that appeared after it
    while (QDateTime::currentMSecsSinceEpoch() < until)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    // Gone at once: a deferred deletion would wait for the dialogs that follow.
    delete introWindow_.data();

    if (!commandLineDatabase_.empty())
        OpenDatabaseFile(commandLineDatabase_);
    // Without a database from the command line (none named, or it could not be opened) the
    // start goes on as usual.
    if (!state_.currentDatabase) {
        if (state_.settings.general.first) {
            TF_First first(state_,
                           {[this] { command("Neu2")->trigger(); },
                            [this](const std::string& path) { OpenDatabaseFile(path); },
                            [this] { command("ffnen2")->trigger(); }},
                           this);
            first.exec();
        } else if (state_.settings.general.immer && state_.history.Count() > 0) {
            OpenDatabaseFile(state_.history.Entry(0));
        }
    }

    sound_.startBackground();
    const WindowState windowState = state_.settings.general.windowstate;
    if (windowState == WindowState::Maximised)
        showMaximized();
    else if (windowState == WindowState::Minimised)
        showMinimized();
}

} // namespace core::ui
