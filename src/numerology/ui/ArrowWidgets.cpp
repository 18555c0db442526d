/*
 * The Qt side of the arrow screens. It provides a paint box that clears to the window colour and
 * hands a canvas to its onPaint callback, a decorative picture loaded from the program folder, and
 * the screen drawing of digit squares. DrawScreenPart draws one part: the birth date and name
 * labels as the ticked sources allow, the digit square of the given counts, and, only when some
 * source is ticked, the arrows found in those counts.
 */
#include "ArrowWidgets.h"

#include "persons/TPerson.h"
#include "platform/DateTime.h"
#include "platform/qt/QtCanvas.h"

#include <QBitmap>
#include <QPainter>
#include <QPixmap>

namespace numerology::ui {
namespace {

constexpr int ScreenCell = 30;
constexpr int LetterAdvance = 7;
constexpr int LineHeight = 12;
constexpr int NameGap = 21;
// The name letters stand this far below the top of the square.
constexpr int NameTop = 32;
constexpr int RowLabelOffset = 8;

} // namespace

void ArrowPaintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Clears the whole box first, so a repaint leaves nothing of an earlier drawing; without a
    // callback the box stays an empty background.
    painter.fillRect(rect(), palette().window());
    platform::qt::QtCanvas canvas(painter);
    canvas.setFont(ScreenLabelFont());
    if (onPaint)
        onPaint(canvas);
}

QLabel* DecorativePicture(QWidget* parent, const std::string& programDir, QSize size) {
    auto* label = new QLabel(parent);
    label->setObjectName("LrsBmp1");
    QPixmap picture(QString::fromStdString(programDir + "dat/pythagor/pythagor.bmp"));
    // A missing or unreadable file leaves the label without a picture but still sized; otherwise
    // white pixels become transparent through the mask.
    if (!picture.isNull()) {
        picture.setMask(picture.createMaskFromColor(Qt::white));
        label->setPixmap(picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    label->resize(size);
    return label;
}

SquareStyle ScreenSquare(platform::Point topLeft) {
    platform::Font cellFont;
    cellFont.points = 7;
    return {topLeft, ScreenCell, cellFont, true, 1};
}

platform::Font ScreenLabelFont() {
    platform::Font font;
    font.points = 7;
    return font;
}

void DrawReferenceSquare(platform::Canvas& canvas, platform::Point topLeft) {
    DigitTally everyDigit;
    // Every entry of the tally is set to 1, so the reference square is drawn as if each digit
    // occurred once.
    everyDigit.fill(1);
    DrawDigitSquare(canvas, everyDigit, ScreenSquare(topLeft));
    DrawRowLabels(canvas, 0, topLeft.y, ScreenCell, RowLabelOffset);
}

void DrawScreenPart(platform::Canvas& canvas, const ScreenPart& part,
                    const persons::TPerson& person, char dateSeparator, ArrowSources sources,
                    const DigitTally& counts) {
    const int top = part.square.y;
    // With labelsOnlyWhenTicked, a label appears only for its ticked source; without it, both
    // labels always appear.
    if (sources.birthDate || !part.labelsOnlyWhenTicked) {
        canvas.text(part.labelX, top, "Geburtstag");
        canvas.text(part.labelX, top + LineHeight,
                    platform::datetime::formatDate(person.BirthDateTime(), dateSeparator));
    }
    if (sources.name || !part.labelsOnlyWhenTicked)
        DrawNameLines(canvas, NameLines(person.FirstName()), part.square.x - NameGap, top + NameTop,
                      LetterAdvance, LineHeight);
    const SquareStyle style = ScreenSquare(part.square);
    DrawDigitSquare(canvas, counts, style);
    // Arrows need at least one ticked source, while the square itself is drawn in every case.
    if (sources.Any())
        for (int arrow : FindArrows(counts))
            DrawArrowLine(canvas, arrow, style);
}

} // namespace numerology::ui
