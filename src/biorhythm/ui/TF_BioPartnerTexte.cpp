#include "TF_BioPartnerTexte.h"

#include "widgets/RichTextView.h"

#include <QPushButton>
#include <algorithm>

namespace biorhythm::ui {

TF_BioPartnerTexte::TF_BioPartnerTexte(const std::string& composed, const core::Settings& settings,
                                       QWidget* parent)
    : TTextForm(settings, {"PlusMemo1", "Schliessen", QSize(100, 25)}, parent) {
    setObjectName("TF_BioPartnerTexte");
    setWindowTitle("Biopartner Auswertungstexte");
    setProperty("helpContext", HelpContext);
    textView().setComposedText(composed);
    resize(FormWidth, FormHeight);
    layoutControls();
}

// The view fills the window less 16 pixels in width and 72 in height; the button sits
// centred below it, its top 32 pixels above the bottom.
void TF_BioPartnerTexte::layoutControls() {
    textView().setGeometry(8, 8, std::max(40, width() - 16), std::max(40, height() - 72));
    placeCloseButton(height() - 32);
}

} // namespace biorhythm::ui
