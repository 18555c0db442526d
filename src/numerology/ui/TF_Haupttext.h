#pragma once
// The resizable window with the composed texts of the main analysis. Its printout is that
// of the main analysis whose report it shows.

#include "core/ui/TTextForm.h"

#include <QPointer>
#include <string>

namespace core::ui {
class AnalysisHost;
}

namespace numerology::ui {

class TF_Hauptanalyse;

class TF_Haupttext : public core::ui::TTextForm {
    Q_OBJECT
public:
    static constexpr int HelpContext = 21;

    explicit TF_Haupttext(const core::ui::AnalysisHost& host, QWidget* parent = nullptr);

    // Shows the composed report of `analysis`, which the window prints from then on.
    void showReport(TF_Hauptanalyse& analysis, const std::string& text);

protected:
    // Prints the main analysis of the report it shows, while that window is open.
    void Print(printing::PrintJob& job, const printing::ReportRanges& ranges) override;
    void layoutControls() override;

private:
    QPointer<TF_Hauptanalyse> analysis_;
};

} // namespace numerology::ui
