#pragma once
// F1 everywhere: one filter on the application takes the F1 key wherever the keyboard
// focus is (the main window, an analysis window, a modal dialog, an open menu), finds the
// help context of that place and opens the help window on its page. Windows and dialogs
// only carry their number in the property "helpContext"; pages of a tabbed dialog carry
// their own.

#include "HelpWindow.h"

#include <QObject>
#include <QPointer>
#include <string>

class QWidget;

namespace core::ui {

class ContextHelp : public QObject {
    Q_OBJECT
public:
    // Installs itself on the application; `mainWindow` owns the help window while no
    // modal dialog is open.
    ContextHelp(std::string programDir, QWidget* mainWindow);
    ~ContextHelp() override;

    // The help context that applies where `widget` is: the highlighted entry of an open
    // menu; else the nearest widget, from `widget` outwards through its windows, that
    // carries a context, where a window answers with the context of its active analysis
    // window or of its open notebook page before its own. 0 when nothing carries one.
    static int ContextOf(QWidget* widget);

    // Opens the help window on the page of `context` (0: the contents). Opened from a
    // modal dialog, it belongs to that dialog, so that it can be read and scrolled while
    // the dialog stays open.
    void Show(int context);

    // The help window, once it was opened.
    HelpWindow* window() const { return window_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::string programDir_;
    QPointer<QWidget> mainWindow_;
    QPointer<HelpWindow> window_;
};

} // namespace core::ui
