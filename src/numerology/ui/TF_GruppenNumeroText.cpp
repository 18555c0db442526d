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
    : TTextForm(host.CurrentSettings(), {"PlusMemo1", "Button1", QSize(100, 25)}, parent) {
    setObjectName("F_GruppenNumeroText");
    setWindowTitle("Numerologische Partneranalyse Auswertungstext");
    setProperty("helpContext", HelpContext);
    names_ = new QLabel(ToQString(first.FullName() + " mit " + second.FullName()), this);
    names_->setObjectName("Label1");
    QFont bold = names_->font();
    bold.setBold(true);
    names_->setFont(bold);
    names_->setWordWrap(true);

    // The calculator lives only for the composition; the legend is left out by request,
    // the settings stay as they are.
    const core::Settings& settings = host.CurrentSettings();
    TNumerologie pair(settings, host.Services());
    pair.SetPerson(first);
    pair.SetPartner(second);
    textView().setComposedText(
        ComposePartnerCombination(pair, core::HeadingStyleOf(settings), false));

    resize(FormWidth, FormHeight);
    layoutControls();
}

// The names across the top; the memo 16 pixels narrower than the window and filling the
// room below the names but for the button's row; the button centred 8 pixels above the
// bottom. Sizes are those of the client area (the frame and caption are not counted).
void TF_GruppenNumeroText::layoutControls() {
    names_->setGeometry(8, 8, width() - 16, names_->heightForWidth(width() - 16));
    const int top = names_->y() + names_->height() + 8;
    const int buttonTop = height() - closeButton().height() - 8;
    textView().setGeometry(8, top, width() - 16, std::max(40, buttonTop - top - 8));
    placeCloseButton(buttonTop);
}

} // namespace numerology::ui
