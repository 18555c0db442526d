#include "TF_BioPartnerTexte.h"

#include "widgets/RichTextView.h"

#include <QPushButton>
#include <algorithm>

namespace biorhythm::ui {

TF_BioPartnerTexte::TF_BioPartnerTexte(const std::string& composed, bool justified, QWidget* parent)
    : TSuperForm(parent) {
    setObjectName("TF_BioPartnerTexte");
    setWindowTitle("Biopartner Auswertungstexte");
    setProperty("helpContext", HelpContext);
    memo_ = new widgets::RichTextView(this);
    memo_->setObjectName("PlusMemo1");
    memo_->setJustified(justified);
    memo_->setComposedText(composed);
    close_ = new QPushButton("&Schliessen", this);
    close_->setObjectName("Schliessen");
    close_->setDefault(true);
    close_->resize(100, 25);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    resize(FormWidth, FormHeight);
    layoutControls();
}

void TF_BioPartnerTexte::resizeEvent(QResizeEvent* event) {
    TSuperForm::resizeEvent(event);
    layoutControls();
}

// The view fills the window less 16 pixels in width and 72 in height; the button sits
// centred below it, its top 32 pixels above the bottom.
void TF_BioPartnerTexte::layoutControls() {
    memo_->setGeometry(8, 8, std::max(40, width() - 16), std::max(40, height() - 72));
    close_->move((width() - close_->width()) / 2, height() - 32);
}

} // namespace biorhythm::ui
