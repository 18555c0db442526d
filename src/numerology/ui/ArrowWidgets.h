#pragma once
// What the two arrow windows share: the paint box that draws through a canvas, the
// decorative picture, and the screen drawing of a person's square with the birth date and
// the name letters above and beside it.

#include "numerology/ArrowReport.h"
#include "numerology/ArrowSquare.h"

#include <QLabel>
#include <QWidget>
#include <functional>
#include <string>

namespace persons {
class TPerson;
}

namespace numerology::ui {

// What the print command says when no source is ticked.
inline constexpr const char* NothingToPrintNote =
    "Bitte kreuzen Sie Name oder Geburtstag an; ohne beide gibt es nichts zu drucken.";

// A plain drawing area painted by its owner on a white-less window ground.
class ArrowPaintBox : public QWidget {
public:
    explicit ArrowPaintBox(QWidget* parent) : QWidget(parent) {}
    std::function<void(platform::Canvas&)> onPaint;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The title picture of the folder pythagor at `size`, white drawn transparent; an empty
// label when the picture is missing.
QLabel* DecorativePicture(QWidget* parent, const std::string& programDir, QSize size);

// A square on screen: 30-pixel cells at `topLeft`, cell texts in 7 point, arrows in colour.
SquareStyle ScreenSquare(platform::Point topLeft);
// The font of the screen's labels and name letters.
platform::Font ScreenLabelFont();

// The reference square (every digit once, no arrows) at `topLeft` with the row labels at
// x 0, each 8 pixels below its row's top.
void DrawReferenceSquare(platform::Canvas& canvas, platform::Point topLeft);

// Where a person's part of a window stands: the square's corner and the x of its labels.
struct ScreenPart {
    platform::Point square;
    int labelX = 0;
    // Whether the labels of a source stand only when it is ticked.
    bool labelsOnlyWhenTicked = false;
};
// "Geburtstag" and the birth date at labelX level with the square's top, the name letters
// 32 pixels below with their digits under them, ending 21 pixels left of the square; the
// square of `counts` with its arrows when a source is ticked.
void DrawScreenPart(platform::Canvas& canvas, const ScreenPart& part,
                    const persons::TPerson& person, char dateSeparator, ArrowSources sources,
                    const DigitTally& counts);

} // namespace numerology::ui
