#include "MainWindowHarness.h"
#include "ModalHelper.h"
#include "core/ui/HelpWindow.h"
#include "core/ui/TF_Main.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdlib>
#include <gtest/gtest.h>

// The toolbar icons are compiled into the program and drawn by Qt's SVG support.
TEST(Icons, EveryToolbarIconCanBeDrawn) {
    core::ui::registerIcons();
    for (const char* name : {"open", "person", "print", "biorhythm", "exit"}) {
        const QString path = QString(":/icons/%1.svg").arg(name);
        EXPECT_TRUE(QFile::exists(path)) << name;
        EXPECT_FALSE(QIcon(path).pixmap(24, 24).isNull()) << name;
    }
}

// The program entry sets the program icon on the application; no window replaces it, so
// every title bar shows it.
TEST(Icons, EveryWindowAndDialogShowsTheProgramIcon) {
    const QIcon icon = core::ui::ProgramIcon();
    for (int size : {16, 32, 48, 256}) {
        const QImage image = icon.pixmap(size, size).toImage();
        ASSERT_EQ(image.width(), size);
        // Drawn edge to edge: the night blue tile below the ring.
        EXPECT_LT(QColor(image.pixel(size / 2, size * 7 / 8)).lightness(), 80) << size;
    }
    if (const char* dir = std::getenv("KD_SCREENSHOT_DIR"))
        icon.pixmap(256, 256).save(QString::fromLocal8Bit(dir) + "/ProgramIcon.png");

    const QIcon before = QApplication::windowIcon();
    QApplication::setWindowIcon(icon);
    const qint64 key = QApplication::windowIcon().cacheKey();
    {
        MainWindowHarness h;
        EXPECT_EQ(h.main.windowIcon().cacheKey(), key);
        core::ui::HelpWindow help(h.state.programDir(), &h.main);
        EXPECT_EQ(help.windowIcon().cacheKey(), key);
        qint64 dialogKey = 0;
        whenModalShown([&](QWidget* dialog) {
            dialogKey = dialog->windowIcon().cacheKey();
            qobject_cast<QDialog*>(dialog)->reject();
        });
        h.main.command("Darstellung1")->trigger();
        EXPECT_EQ(dialogKey, key);
    }
    QApplication::setWindowIcon(before);
}
