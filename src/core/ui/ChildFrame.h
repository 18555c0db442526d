#pragma once
// The frame of an analysis or test window in the main window's area. The window inside
// closes in many ways (its own "Schliessen" button, Esc, the program closing an older
// window of the same kind); whichever way it closes, the frame closes with it, so that no
// empty titled frame stays on the desktop and in the "Fenster" menu. The frame opens at
// the size its window needs, so that every control of it is visible.

#include <QMdiSubWindow>

namespace core::ui {

class ChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit ChildFrame(QWidget* window);

    // The outer size at which the frame shows all of `window`: its own size when it was
    // given one, else its size hint, never less than its layout's minimum or than the
    // extent of its controls.
    static QSize NeededWindowSize(const QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool closingFrame_ = false;
    bool sized_ = false;
    QSize needed_; // the window's size as it opens
};

} // namespace core::ui
