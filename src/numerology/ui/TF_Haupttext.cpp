#include "TF_Haupttext.h"

#include "TF_Hauptanalyse.h"
#include "core/Settings.h"
#include "core/ui/AnalysisHost.h"
#include "widgets/RichTextView.h"

#include <QPushButton>

namespace numerology::ui {

TF_Haupttext::TF_Haupttext(const core::ui::AnalysisHost& host, QWidget* parent)
    : TSuperForm(parent) {
    setObjectName("F_Haupttext");
    setWindowTitle("Hauptanalyse Auswertungstexte");
    setProperty("helpContext", HelpContext);
    memo_ = new widgets::RichTextView(this);
    memo_->setObjectName("Memo1");
    memo_->setJustified(host.CurrentSettings().einstellungen.memoalignment);
    button_ = new QPushButton("&Schliessen", this);
    button_->setObjectName("Button1");
    button_->setDefault(true);
    button_->resize(110, 28);
    connect(button_, &QPushButton::clicked, this, &QWidget::close);
    resize(520, 420);
    layoutControls();
}

void TF_Haupttext::showReport(TF_Hauptanalyse& analysis, const std::string& text) {
    analysis_ = &analysis;
    memo_->setComposedText(text);
}

void TF_Haupttext::Print(printing::PrintJob& job, const printing::ReportRanges& ranges) {
    if (analysis_)
        analysis_->PrintReport(job, ranges);
}

void TF_Haupttext::resizeEvent(QResizeEvent* event) {
    TSuperForm::resizeEvent(event);
    layoutControls();
}

void TF_Haupttext::showEvent(QShowEvent* event) {
    TSuperForm::showEvent(event);
    layoutControls();
}

// The memo fills the window but for a margin of 12 pixels at the sides; the button stands
// centred below it. Sizes are those of the client area (the frame is not counted).
void TF_Haupttext::layoutControls() {
    button_->move((width() - button_->width()) / 2, height() - button_->height() - 8);
    memo_->setGeometry(12, 8, width() - 24, height() - button_->height() - 24);
}

} // namespace numerology::ui
