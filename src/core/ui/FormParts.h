#pragma once
// Parts that analysis windows share: the large heading at the top and the pair of the
// "Drucken" and "Schliessen" buttons.

class QLabel;
class QPushButton;
class QString;
class QWidget;

namespace core::ui {

class AnalysisHost;
class TSuperForm;

// The window's heading "Label1": Arial, bold, 24 pixels, centred across `width`.
QLabel* AddHeading(QWidget* window, const QString& text, int width);

// What differs between the windows' "Drucken" and "Schliessen" buttons: their object
// names, whether the captions carry the mnemonic ("&Drucken"), and whether "Schliessen"
// is the window's default button.
struct PrintCloseStyle {
    const char* printName = "Drucken";
    const char* closeName = "Schliessen";
    bool mnemonics = true;
    bool closeIsDefault = false;
};

struct PrintCloseButtons {
    QPushButton* print;
    QPushButton* close;
};

// Creates the "Drucken" button, which runs the print command for `window`, and after it
// the "Schliessen" button, which closes the window. The caller places them.
PrintCloseButtons AddPrintAndClose(TSuperForm& window, AnalysisHost& host,
                                   const PrintCloseStyle& style = {});

// Puts `middle`, a control made after the pair that stands between the two in the row,
// between them in the tab order too.
void TabBetween(const PrintCloseButtons& buttons, QWidget* middle);

// The pair without mnemonics, centred in a row at `top` of a window `width` wide.
void AddPrintAndCloseButtons(TSuperForm& window, AnalysisHost& host, int top, int width);

} // namespace core::ui
