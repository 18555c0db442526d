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
    : TSuperForm(parent), host_(host) {
    setObjectName("F_PartneranalyseTexte");
    setWindowTitle("Partneranalyse Haupttexte");
    setProperty("helpContext", HelpContext);
    const bool justified = host.CurrentSettings().einstellungen.memoalignment;
    for (int i = 1; i <= 2; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QString("Label%1").arg(i));
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        auto* memo = new widgets::RichTextView(this);
        memo->setObjectName(QString("Memo%1").arg(i));
        memo->setJustified(justified);
        (i == 1 ? label1_ : label2_) = label;
        (i == 1 ? memo1_ : memo2_) = memo;
    }
    button_ = new QPushButton("&Schliessen", this);
    button_->setObjectName("Schliessen");
    button_->setDefault(true);
    button_->resize(110, 28);
    connect(button_, &QPushButton::clicked, this, &QWidget::close);
    resize(628, 450);
    layoutControls();
}

void TF_PartneranalyseTexte::showTexts(TF_Partner& analysis, const ShownReport& person,
                                       const ShownReport& partner) {
    analysis_ = &analysis;
    const char separator = host_.CurrentSettings().dateSeparator;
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

void TF_PartneranalyseTexte::Print(printing::PrintJob& job, const printing::ReportRanges& ranges) {
    if (analysis_)
        analysis_->PrintReport(job, ranges);
}

void TF_PartneranalyseTexte::resizeEvent(QResizeEvent* event) {
    TSuperForm::resizeEvent(event);
    layoutControls();
}

void TF_PartneranalyseTexte::showEvent(QShowEvent* event) {
    TSuperForm::showEvent(event);
    layoutControls();
}

// Name, text, name, text from the top, each text half of what the labels and the button
// leave; the button centred below. Sizes are those of the client area.
void TF_PartneranalyseTexte::layoutControls() {
    const int labelHeight = label1_->sizeHint().height();
    const int memoWidth = width() - 24;
    const int buttonTop = height() - button_->height() - 8;
    const int memoHeight = std::max(0, (buttonTop - 8 - 2 * labelHeight - 5 - 8 - 5 - 8) / 2);
    int y = 8;
    label1_->setGeometry(12, y, memoWidth, labelHeight);
    y += labelHeight + 5;
    memo1_->setGeometry(12, y, memoWidth, memoHeight);
    y += memoHeight + 8;
    label2_->setGeometry(12, y, memoWidth, labelHeight);
    y += labelHeight + 5;
    memo2_->setGeometry(12, y, memoWidth, memoHeight);
    button_->move((width() - button_->width()) / 2, buttonTop);
}

} // namespace numerology::ui
