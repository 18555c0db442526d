#pragma once
// The paint box with the Vedic square of a window's number, drawn at the size of the box
// (never larger than the square can be drawn) on a white ground: filled or not as the Vedic
// display settings say, unless the window decides it. A double click runs what the window
// asks for, usually opening the Vedic square window.

#include <QWidget>
#include <functional>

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

    // Whether the figures are filled, asked at each drawing; without it the setting
    // [Einstellungen] vedisch_gefuellt decides.
    void SetFilledSource(std::function<bool()> filled) { filled_ = std::move(filled); }
    // Runs on a double click with the left mouse button.
    void SetOnDoubleClick(std::function<void()> open) { onDoubleClick_ = std::move(open); }
    // The side of the square drawn: the smaller of width and height, at most the largest
    // side the square draws.
    int SquareSide() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    const TVedisch& vedic_;
    const core::Settings& settings_;
    std::function<bool()> filled_;
    std::function<void()> onDoubleClick_;
};

} // namespace numerology::ui
