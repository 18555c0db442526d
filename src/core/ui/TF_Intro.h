#pragma once
// The intro window shown while the program starts: the title picture "dat/title.bmp"
// without a frame, on top of everything, in the middle of the screen. Without the picture
// it stays hidden and the start goes on.

#include <QWidget>

namespace platform {
class Files;
}

namespace core::ui {

class TF_Intro : public QWidget {
public:
    explicit TF_Intro(const platform::Files& files, QWidget* parent = nullptr);

    bool hasPicture() const { return hasPicture_; }
    // Shows the window centred on the screen and paints it at once, before the event
    // loop runs; does nothing without a picture.
    void showAtOnce();

private:
    bool hasPicture_ = false;
};

} // namespace core::ui
