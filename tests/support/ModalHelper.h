#pragma once
// Answers the next modal dialog of a window test once it is shown: `handle` gets the
// dialog (the active modal widget) and may fill it in, click or close it.

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

inline void whenModalShown(std::function<void(QWidget*)> handle, int attempts = 200) {
    QTimer::singleShot(10, [handle = std::move(handle), attempts]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            if (attempts > 0)
                whenModalShown(std::move(handle), attempts - 1);
            return;
        }
        handle(modal);
    });
}

// Like whenModalShown, but waits for a modal dialog of class T, for example the file dialog
// that a dialog opens while it is itself shown.
template <typename T>
void whenModalOfClassShown(std::function<void(T*)> handle, int attempts = 200) {
    QTimer::singleShot(10, [handle = std::move(handle), attempts]() mutable {
        if (T* modal = qobject_cast<T*>(QApplication::activeModalWidget()))
            handle(modal);
        else if (attempts > 0)
            whenModalOfClassShown<T>(std::move(handle), attempts - 1);
    });
}

// Closes the next modal dialog with reject().
inline void rejectWhenShown() {
    whenModalShown([](QWidget* w) {
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
        else
            w->close();
    });
}
