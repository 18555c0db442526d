#pragma once
// Parts that analysis windows share: the large heading at the top and the row of the
// "Drucken" and "Schliessen" buttons.

class QLabel;
class QString;
class QWidget;

namespace core::ui {

class AnalysisHost;
class TSuperForm;

// The window's heading "Label1": Arial, bold, 24 pixels, centred across `width`.
QLabel* AddHeading(QWidget* window, const QString& text, int width);

// The "Drucken" and "Schliessen" buttons centred in a row at `top` of a window `width`
// wide; "Drucken" runs the print command for the window.
void AddPrintAndCloseButtons(TSuperForm& window, AnalysisHost& host, int top, int width);

} // namespace core::ui
