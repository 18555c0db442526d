#include "ChildFrame.h"

#include "platform/ScopedFlag.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace core::ui {

ChildFrame::ChildFrame(QWidget* window) {
    setObjectName(window->objectName() + "Frame");
    setAttribute(Qt::WA_DeleteOnClose);
    needed_ = NeededWindowSize(*window);
    const QSize needed = needed_;
    // A window of a fixed design size grows too when its controls reach beyond it (the
    // fonts here are not those the sizes were once chosen for).
    if (window->minimumSize() == window->maximumSize())
        window->setFixedSize(needed);
    else
        window->setMaximumSize(window->maximumSize().expandedTo(needed));
    window->resize(needed);
    setWidget(window); // installs this frame as the window's event filter
    resize(needed);    // not smaller than the window until its margins are known
}

void ChildFrame::showEvent(QShowEvent* event) {
    // The frame's margins (title bar, border) are known once it is shown in the area.
    if (!sized_) {
        sized_ = true;
        resize(needed_.grownBy(contentsMargins()));
    }
    QMdiSubWindow::showEvent(event);
}

QSize ChildFrame::NeededWindowSize(const QWidget& window) {
    constexpr int Margin = 8; // right and below the outermost controls
    QSize size = window.testAttribute(Qt::WA_Resized) ? window.size() : window.sizeHint();
    size = size.expandedTo(window.minimumSizeHint()).expandedTo(window.minimumSize());
    // Controls placed by the window itself, not by a layout, may reach beyond its size.
    if (!window.layout()) {
        // Before the window is shown every control counts as hidden, except those hidden
        // on purpose, which are left out.
        QRect controls;
        for (const QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!control->isWindow() && !(control->testAttribute(Qt::WA_WState_ExplicitShowHide) &&
                                          control->testAttribute(Qt::WA_WState_Hidden)))
                controls |= control->geometry();
        if (controls.isValid())
            size = size.expandedTo(
                QSize(controls.right() + 1 + Margin, controls.bottom() + 1 + Margin));
    }
    return size;
}

bool ChildFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget() && event->type() == QEvent::Close && !closingFrame_) {
        // The window is being closed by itself: let it decide (it may refuse while it
        // prints or asks to save), then take the frame along.
        {
            const platform::ScopedFlag asking(closingFrame_);
            QCoreApplication::sendEvent(widget(), event);
        }
        if (event->isAccepted())
            close();
        return true;
    }
    return QMdiSubWindow::eventFilter(watched, event);
}

void ChildFrame::closeEvent(QCloseEvent* event) {
    // The frame's own close box, "Alle schliessen" and the program close the frame: the
    // window inside is asked by the frame, not through the filter above.
    const platform::ScopedFlag closing(closingFrame_);
    QMdiSubWindow::closeEvent(event);
}

} // namespace core::ui
