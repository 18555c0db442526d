/*
 * A frameless, always-on-top splash window that shows the title picture. The picture is looked up
 * through Files; if it is not found, the plain path is used, and a failed load leaves hasPicture_
 * false. In that case the window stays at zero size and showAtOnce does nothing. showAtOnce
 * centres the window on the primary screen and forces a paint, then processes pending non-input
 * events so the picture appears before the event loop starts.
 */
#include "TF_Intro.h"

#include "platform/Files.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

namespace core::ui {

TF_Intro::TF_Intro(const platform::Files& files, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("TF_Intro");
    setWindowTitle("Start");
    const std::string wanted = files.programDir() + "dat/title.bmp";
    const QPixmap picture(QString::fromStdString(files.find(wanted).value_or(wanted)));
    hasPicture_ = !picture.isNull();
    if (!hasPicture_) {
        resize(0, 0);
        return;
    }
    // The window is 4 pixels narrower and lower than the picture; the picture's outer two
    // pixels on each side fall outside it.
    setFixedSize(picture.width() - 4, picture.height() - 4);
    auto* image = new QLabel(this);
    image->setObjectName("Image1");
    image->setPixmap(picture);
    // The offset of -2 in both directions crops the picture's two-pixel margin that the smaller
    // window leaves out.
    image->setGeometry(-2, -2, picture.width(), picture.height());
}

void TF_Intro::showAtOnce() {
    if (!hasPicture_)
        return;
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    raise();
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace core::ui
