#include "TF_Haupttext.h"

#include "TF_Hauptanalyse.h"
#include "core/ui/AnalysisHost.h"
#include "widgets/RichTextView.h"

#include <QPushButton>

namespace numerology::ui {

TF_Haupttext::TF_Haupttext(const core::ui::AnalysisHost& host, QWidget* parent)
    : TTextForm(host.CurrentSettings(), {"Memo1", "Button1", QSize(110, 28)}, parent) {
    setObjectName("F_Haupttext");
    setWindowTitle("Hauptanalyse Auswertungstexte");
    setProperty("helpContext", HelpContext);
    resize(520, 420);
    layoutControls();
}

void TF_Haupttext::showReport(TF_Hauptanalyse& analysis, const std::string& text) {
    analysis_ = &analysis;
    textView().setComposedText(text);
}

void TF_Haupttext::Print(printing::PrintJob& job, const printing::ReportRanges& ranges) {
    if (analysis_)
        analysis_->PrintReport(job, ranges);
}

// The memo fills the window but for a margin of 12 pixels at the sides; the button stands
// centred below it. Sizes are those of the client area (the frame is not counted).
void TF_Haupttext::layoutControls() {
    const int buttonHeight = closeButton().height();
    placeCloseButton(height() - buttonHeight - 8);
    textView().setGeometry(12, 8, width() - 24, height() - buttonHeight - 24);
}

} // namespace numerology::ui
