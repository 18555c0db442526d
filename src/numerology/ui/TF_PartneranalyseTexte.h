#pragma once
// The resizable window with the main texts of both persons of a partner analysis, one
// above the other, each under its person's name and birth date. Its printout is that of
// the partner analysis whose texts it shows.

#include "core/ui/TTextForm.h"

#include <QPointer>
#include <string>

class QLabel;

namespace core::ui {
class AnalysisHost;
}
namespace widgets {
class RichTextView;
}

namespace persons {
class TPerson;
}

namespace numerology::ui {

class TF_Partner;

class TF_PartneranalyseTexte : public core::ui::TTextForm {
    Q_OBJECT
public:
    static constexpr int HelpContext = 33;

    explicit TF_PartneranalyseTexte(const core::ui::AnalysisHost& host, QWidget* parent = nullptr);

    // A person (or none) with the composed text of its main analysis.
    struct ShownReport {
        const persons::TPerson* person = nullptr;
        const std::string& text;
    };
    // Shows the composed main texts of the person and the partner of `analysis`, which the
    // window prints from then on.
    void showTexts(TF_Partner& analysis, const ShownReport& person, const ShownReport& partner);

    void PreparePrintSettings(printing::ui::TF_DruckEinstellung& dialog) override;

protected:
    // Prints the partner analysis of the texts it shows, while that window is open.
    void Print(printing::PrintJob& job, const printing::ReportRanges& ranges) override;
    void layoutControls() override;

private:
    const core::ui::AnalysisHost& host_;
    QPointer<TF_Partner> analysis_;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    widgets::RichTextView* memo1_ = nullptr; // the text view of the base
    widgets::RichTextView* memo2_ = nullptr;
};

} // namespace numerology::ui
