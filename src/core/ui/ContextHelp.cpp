#include "ContextHelp.h"

#include "HelpWindow.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabWidget>

namespace core::ui {
namespace {

int contextProperty(const QObject* object) {
    return object ? object->property("helpContext").toInt() : 0;
}

// Within a window, the part the user looks at may carry a more precise context than the
// window itself: the active analysis window of a frame, the open page of a notebook.
int visiblePartContext(const QWidget* window) {
    for (const QMdiArea* mdi : window->findChildren<QMdiArea*>()) {
        if (mdi->window() == window && mdi->activeSubWindow()) {
            if (const int context = contextProperty(mdi->activeSubWindow()->widget()); context > 0)
                return context;
        }
    }
    for (const QTabWidget* notebook : window->findChildren<QTabWidget*>()) {
        if (notebook->window() == window && notebook->isVisible()) {
            if (const int context = contextProperty(notebook->currentWidget()); context > 0)
                return context;
        }
    }
    return 0;
}

} // namespace

ContextHelp::ContextHelp(std::string programDir, QWidget* mainWindow)
    : QObject(mainWindow), programDir_(std::move(programDir)), mainWindow_(mainWindow) {
    qApp->installEventFilter(this);
}

ContextHelp::~ContextHelp() {
    qApp->removeEventFilter(this);
}

int ContextHelp::ContextOf(QWidget* widget) {
    if (auto* menu = qobject_cast<QMenu*>(widget)) {
        if (const int context = contextProperty(menu->activeAction()); context > 0)
            return context;
    }
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->isWindow()) {
            if (const int context = visiblePartContext(w); context > 0)
                return context;
        }
        if (const int context = contextProperty(w); context > 0)
            return context;
    }
    return 0;
}

void ContextHelp::Show(int context) {
    // While a modal dialog is open every other window is blocked, except the dialog's own.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner)
        owner = mainWindow_;
    if (!window_)
        window_ = new HelpWindow(programDir_, owner);
    else if (window_->parentWidget() != owner)
        window_->setParent(owner, window_->windowFlags());
    window_->showContext(context);
}

bool ContextHelp::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // The window system's key event reaches the window first and then the focus widget.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    const int context = ContextOf(widget);
    // An open menu closes, as a click elsewhere would close it.
    for (QWidget* popup = QApplication::activePopupWidget(); popup && popup->close();
         popup = QApplication::activePopupWidget()) {
    }
    Show(context);
    return true;
}

} // namespace core::ui
