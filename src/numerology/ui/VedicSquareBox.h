#pragma once
// The paint box of the numerology windows that shows a Vedic square: it draws the square
// of its TVedisch as large as the box allows, filled or not as the Vedic display settings
// say, and follows the square whenever the window asks it to repaint. A double click will
// open the Vedic square window once that window exists; until then it does nothing.

#include <QWidget>

namespace core {
struct Settings;
}

namespace numerology {
class TVedisch;
}

namespace numerology::ui {

class VedicSquareBox : public QWidget {
public:
    // `vedic` and `settings` must outlive the box.
    VedicSquareBox(const TVedisch& vedic, const core::Settings& settings, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TVedisch& vedic_;
    const core::Settings& settings_;
};

} // namespace numerology::ui
