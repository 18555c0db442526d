#pragma once
// The main numerology analysis of the current person: the eight main numbers with a tick
// box each, the Vedic square of the ticked numbers, an introduction, and the report of the
// ticked numbers on screen (in TF_Haupttext windows) and on paper.

#include "core/ui/TSuperForm.h"
#include "numerology/TNumerologie.h"
#include "numerology/TVedisch.h"
#include "texts/Compose.h"

#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace core::ui {
class AnalysisHost;
}
namespace widgets {
class RichTextView;
}

namespace numerology::ui {

class TF_Haupttext;
class VedicSquareBox;

class TF_Hauptanalyse : public core::ui::TSuperForm {
    Q_OBJECT
public:
    static constexpr int HelpContext = 21;
    static constexpr int FormWidth = 592;
    static constexpr int FormHeight = 390;

    // Works on the current person of `host`, which also shows the texts windows and runs
    // the print command.
    explicit TF_Hauptanalyse(core::ui::AnalysisHost& host, QWidget* parent = nullptr);
    ~TF_Hauptanalyse() override;

    // The display texts of the ticked numbers joined together; empty when none is ticked.
    std::string NumberString() const;
    // The report of the ticked numbers as it was composed last.
    const std::string& ReportText() const;
    const TVedisch& Vedic() const { return vedic_; }

    // Any tick box: the Vedic square, the section switches and the report follow the
    // ticks, and every open texts window shows the new report (and prints this analysis).
    void zeigeTexte();
    // Opens a new texts window with the report (after a warning when nothing is ticked).
    void AnzeigenClick();

protected:
    void Print(printing::PrintJob& job, const printing::ReportRanges& ranges) override;

private:
    void buildControls();
    void placeNameAndDate();
    texts::HeadingStyle headingStyle() const;
    std::array<bool, MainNumberCount> ticks() const;

    core::ui::AnalysisHost& host_;
    std::unique_ptr<TNumerologie> numerology_;
    // The report of the ticked numbers as it was composed last.
    std::string report_;
    TVedisch vedic_;
    QLabel* heading_ = nullptr; // "Label1"
    QLabel* name_ = nullptr;
    QLabel* datum_ = nullptr;
    VedicSquareBox* paintBox_ = nullptr;
    std::array<QCheckBox*, MainNumberCount> boxes_{};
    std::array<QLineEdit*, MainNumberCount> fields_{};
    widgets::RichTextView* memo_ = nullptr;
};

} // namespace numerology::ui
