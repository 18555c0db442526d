#include "core/ui/TF_Main.h"

#include <QFile>
#include <QIcon>
#include <QPixmap>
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
