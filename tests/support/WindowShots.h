#pragma once
// Saves a picture of a window when KD_SCREENSHOT_DIR is set, so that windows can be
// looked at as a user sees them.

#include <QString>
#include <QWidget>
#include <cstdlib>

inline void saveWindowShot(QWidget& window, const QString& name) {
    const char* dir = std::getenv("KD_SCREENSHOT_DIR");
    if (dir)
        window.grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}
