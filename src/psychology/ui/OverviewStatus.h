#pragma once
// The coloured status labels of the test overviews: what a test or a group of tests has
// reached, in words and in colour (green done, yellow open or running, red not done).

#include "psychology/TQATest.h"

#include <QColor>
#include <QString>
#include <vector>

class QLabel;
class QWidget;

namespace psychology::ui {

enum class OverviewStatus { Done, Open, Running, NotDone };

QString StatusText(OverviewStatus status); // "durchgeführt", "geöffnet", …
QColor StatusColour(OverviewStatus status);
// Complete: done; InProgress: open; else not done.
OverviewStatus StatusOfState(TestState state);

// A status label: its text on a field of its colour.
QLabel* AddStatusLabel(QWidget* parent, const QString& objectName, int x, int y, int width);
// The width of a status label that holds the longest status text in `parent`'s font.
int StatusLabelWidth(const QWidget& parent);
// A title in a label of fixed width: cut with "…" when it does not fit, the whole title
// then under the mouse.
void ShowTitle(QLabel& label, const QString& title);
// The width of a column of titles that holds the longest of `titles` in `parent`'s font,
// but not more than `most` (longer titles are then cut as ShowTitle cuts them).
int TitleColumnWidth(const QWidget& parent, const std::vector<QString>& titles, int most);
void ShowStatus(QLabel& label, OverviewStatus status);
// The colour a status label shows.
QColor ShownColour(const QLabel& label);
bool Shows(const QLabel& label, OverviewStatus status);

} // namespace psychology::ui
