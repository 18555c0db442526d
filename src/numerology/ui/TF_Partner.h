#pragma once
// The numerological partner analysis: the eight main numbers of the current person and of
// the partner side by side with a tick box each, the Vedic square of each person's ticked
// numbers, the combination text of the two Lebenszahlen, both persons' main texts in
// TF_PartneranalyseTexte windows, and the printout of the pair.

#include "core/ui/TSuperForm.h"
#include "numerology/TNumerologie.h"
#include "numerology/TVedisch.h"
#include "texts/Compose.h"

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace core::ui {
class AnalysisHost;
}
namespace widgets {
class RichTextView;
}

namespace numerology::ui {

class TF_PartneranalyseTexte;

class TF_Partner : public core::ui::TSuperForm {
    Q_OBJECT
public:
    static constexpr int HelpContext = 33;
    static constexpr int FormWidth = 587;
    static constexpr int FormHeight = 465;

    // Works on the current person and the current partner of `host`, which also shows the
    // texts windows and runs the print command.
    explicit TF_Partner(core::ui::AnalysisHost& host, QWidget* parent = nullptr);
    ~TF_Partner() override;

    // What a double click on a square does with that square's person (the current person
    // left, the partner right): open the Vedic square window for that person. Without an
    // opener a double click does nothing.
    using VedicOpener = std::function<void(const persons::TPerson&)>;
    void SetVedicOpener(VedicOpener opener) { vedicOpener_ = std::move(opener); }

    // The calculator of the current person (with the partner set while the window is open)
    // and the partner's own.
    TNumerologie& PersonNumerology() { return *person_; }
    TNumerologie& PartnerNumerology() { return *partner_; }
    const TVedisch& PersonVedic() const { return personVedic_; }
    const TVedisch& PartnerVedic() const { return partnerVedic_; }
    // The combination text the window shows.
    const std::string& CombinationText() const { return combination_; }

    // Any tick box: both squares, the section switches of both calculators and the main
    // texts follow the ticks; every open texts window shows the new texts.
    void zeigeTexte();
    // Opens a new texts window with both main texts (after a warning when nothing is
    // ticked).
    void AuswertungClick();
    // Shows both persons' main texts, as composed last, in `window`.
    void showTexts(TF_PartneranalyseTexte& window);

    void PreparePrintSettings(printing::ui::TF_DruckEinstellung& dialog) override;

protected:
    void Print(printing::PrintJob& job, const printing::ReportRanges& ranges) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void fillPerson(int side, const TNumerologie& numerology);
    texts::HeadingStyle headingStyle() const;

    core::ui::AnalysisHost& host_;
    std::unique_ptr<TNumerologie> person_;
    std::unique_ptr<TNumerologie> partner_;
    TVedisch personVedic_;
    TVedisch partnerVedic_;
    std::string combination_;
    // The main analyses of the two persons as they were composed last.
    std::string personReport_;
    std::string partnerReport_;
    VedicOpener vedicOpener_;
    std::array<QLabel*, 2> names_{};
    std::array<QLabel*, 2> dates_{};
    std::array<QWidget*, 2> paintBoxes_{};
    std::array<QCheckBox*, MainNumberCount> boxes_{};
    // The fields of the person (index 0) and of the partner (index 1).
    std::array<std::array<QLineEdit*, MainNumberCount>, 2> fields_{};
    widgets::RichTextView* memo_ = nullptr;
};

} // namespace numerology::ui
