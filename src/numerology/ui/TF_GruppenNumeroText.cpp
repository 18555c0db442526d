#include "TF_GruppenNumeroText.h"

#include "core/Settings.h"
#include "core/ui/AnalysisHost.h"
#include "numerology/PartnerCombination.h"
#include "numerology/TNumerologie.h"
#include "platform/qt/QtText.h"
#include "widgets/RichTextView.h"

#include <QLabel>
#include <QPushButton>

namespace numerology::ui {

using platform::qt::ToQString;

TF_GruppenNumeroText::TF_GruppenNumeroText(const core::ui::AnalysisHost& host,
                                           const persons::TPerson& first,
                                           const persons::TPerson& second, QWidget* parent)
    : TSuperForm(parent) {
    setObjectName("F_GruppenNumeroText");
    setWindowTitle("Numerologische Partneranalyse Auswertungstext");
    setProperty("helpContext", HelpContext);
    names_ = new QLabel(ToQString(first.FullName() + " mit " + second.FullName()), this);
    names_->setObjectName("Label1");
    QFont bold = names_->font();
    bold.setBold(true);
    names_->setFont(bold);
    names_->setWordWrap(true);
    memo_ = new widgets::RichTextView(this);
    memo_->setObjectName("PlusMemo1");
    const core::Settings& settings = host.CurrentSettings();
    memo_->setJustified(settings.einstellungen.memoalignment);
    close_ = new QPushButton("&Schliessen", this);
    close_->setObjectName("Button1");
    close_->setDefault(true);
    close_->resize(100, 25);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);

    // The calculator lives only for the composition; the legend is left out by request,
    // the settings stay as they are.
    TNumerologie pair(settings, host.Services());
    pair.SetPerson(first);
    pair.SetPartner(second);
    memo_->setComposedText(ComposePartnerCombination(pair, core::HeadingStyleOf(settings), false));

    resize(FormWidth, FormHeight);
    layoutControls();
}

void TF_GruppenNumeroText::resizeEvent(QResizeEvent* event) {
    TSuperForm::resizeEvent(event);
    layoutControls();
}

void TF_GruppenNumeroText::showEvent(QShowEvent* event) {
    TSuperForm::showEvent(event);
    layoutControls();
}

// The names across the top; the memo 16 pixels narrower than the window and filling the
// room below the names but for the button's row; the button centred 8 pixels above the
// bottom. Sizes are those of the client area (the frame and caption are not counted).
void TF_GruppenNumeroText::layoutControls() {
    names_->setGeometry(8, 8, width() - 16, names_->heightForWidth(width() - 16));
    const int top = names_->y() + names_->height() + 8;
    const int buttonTop = height() - close_->height() - 8;
    memo_->setGeometry(8, top, width() - 16, std::max(40, buttonTop - top - 8));
    close_->move((width() - close_->width()) / 2, buttonTop);
}

} // namespace numerology::ui
