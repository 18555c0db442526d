/*
 * Builds the two-text window of a partner analysis on top of TTextForm: the base's own text view
 * becomes the upper text and a second view is added below it, each under a bold label. showTexts
 * fills both labels and both views and remembers the analysis window. Print settings and printing
 * then go through that window. Because it is held in a QPointer, both fall back once that window
 * has been destroyed.
 */
#include "TF_PartneranalyseTexte.h"

#include "TF_Partner.h"
#include "core/Settings.h"
#include "core/ui/AnalysisHost.h"
#include "numerology/TNumerologie.h"
#include "platform/DateTime.h"
#include "platform/qt/QtText.h"
#include "widgets/RichTextView.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace numerology::ui {

TF_PartneranalyseTexte::TF_PartneranalyseTexte(const core::ui::AnalysisHost& host, QWidget* parent)
    : TTextForm(host.CurrentSettings(), {"Memo1", "Schliessen", QSize(110, 28)}, parent),
      host_(host) {
    setObjectName("F_PartneranalyseTexte");
    setWindowTitle("Partneranalyse Haupttexte");
    setProperty("helpContext", HelpContext);
    for (int i = 1; i <= 2; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QString("Label%1").arg(i));
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        (i == 1 ? label1_ : label2_) = label;
    }
    // The upper text is the view the base created under the name "Memo1". Only the lower one is
    // added here.
    memo1_ = &textView();
    memo2_ = AddTextView("Memo2");
    // Tab goes through both texts before the button.
    setTabOrder(memo2_, &closeButton());
    resize(628, 450);
    layoutControls();
}

void TF_PartneranalyseTexte::showTexts(TF_Partner& analysis, const ShownReport& person,
                                       const ShownReport& partner) {
    // From here on, this analysis supplies the print settings and the printout, for as long as it
    // exists.
    analysis_ = &analysis;
    const char separator = host_.CurrentSettings().dateSeparator;
    // A missing person gives an empty caption. Otherwise the caption is the full name followed by
    // the birth date, written with the configured date separator.
    const auto caption = [separator](const persons::TPerson* p) {
        if (!p)
            return QString();
        return platform::qt::ToQString(
            p->FullName() + ", " + platform::datetime::formatDate(p->BirthDateTime(), separator));
    };
    label1_->setText(caption(person.person));
    label2_->setText(caption(partner.person));
    memo1_->setComposedText(person.text);
    memo2_->setComposedText(partner.text);
}

void TF_PartneranalyseTexte::PreparePrintSettings(printing::ui::TF_DruckEinstellung& dialog) {
    if (analysis_)
        analysis_->PreparePrintSettings(dialog);
    else
        TSuperForm::PreparePrintSettings(dialog);
}

// With no live analysis window, this window prints nothing.
void TF_PartneranalyseTexte::Print(printing::PrintJob& job, const printing::ReportRanges& ranges) {
    if (analysis_)
        analysis_->PrintReport(job, ranges);
}

// Name, text, name, text from the top, each text half of what the labels and the button
// leave; the button centred below. Sizes are those of the client area.
void TF_PartneranalyseTexte::layoutControls() {
    const int labelHeight = label1_->sizeHint().height();
    const int memoWidth = width() - 24;
    const int buttonTop = height() - closeButton().height() - 8;
    // The 34 pixels are the top margin plus the gaps under and between the blocks. The remainder
    // is split evenly, and clamped at zero for very small windows. Example at 628 by 450, with a
    // 28-high button and 16-high labels: buttonTop is 414, (414 - 34 - 32) / 2 gives 174, and the
    // second text ends at 406, 8 above the button.
    const int memoHeight = std::max(0, (buttonTop - 8 - 2 * labelHeight - 5 - 8 - 5 - 8) / 2);
    int y = 8;
    label1_->setGeometry(12, y, memoWidth, labelHeight);
    y += labelHeight + 5;
    memo1_->setGeometry(12, y, memoWidth, memoHeight);
    y += memoHeight + 8;
    label2_->setGeometry(12, y, memoWidth, labelHeight);
    y += labelHeight + 5;
    memo2_->setGeometry(12, y, memoWidth, memoHeight);
    placeCloseButton(buttonTop);
}

} // namespace numerology::ui
