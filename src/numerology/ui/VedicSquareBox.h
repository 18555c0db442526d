#pragma once
// The paint box with the Vedic square of a window's number, drawn as the Vedic display
// settings say (filled or not) at the size of the box. A double click will open the Vedic
// square window once that window exists; until then it does nothing.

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
