#pragma once
// The main numerology analysis of the current person: the eight main numbers with a tick
// box each, the Vedic square of the ticked numbers, an introduction, and the report of the
// ticked numbers on screen (in TF_Haupttext windows) and on paper.

#include "core/texts/Compose.h"
#include "core/ui/TSuperForm.h"
#include "numerology/TNumerologie.h"
#include "numerology/TVedisch.h"

#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace core {
struct AppState;
}
namespace core::ui {
class TF_Main;
}
namespace widgets {
class RichTextView;
}

namespace numerology::ui {

class TF_Haupttext;

class TF_Hauptanalyse : public core::ui::TSuperForm {
    Q_OBJECT
public:
    static constexpr int HelpContext = 21;
    static constexpr int FormWidth = 592;
    static constexpr int FormHeight = 390;

    // Works on the current person of `state`. `main` shows the texts windows as its
    // children and runs the print command; without it (tests) they are shown on their own.
    TF_Hauptanalyse(core::AppState& state, core::ui::TF_Main* main, QWidget* parent = nullptr);
    ~TF_Hauptanalyse() override;

    // The main analysis opened last, or nullptr once it is closed.
    static TF_Hauptanalyse* LastOpened();

    void Print(printing::PrintJob& job, const printing::ReportRanges& ranges) override;

    // The display texts of the ticked numbers joined together; empty when none is ticked.
    std::string NumberString() const;
    // The report of the ticked numbers as it was composed last.
    const std::string& ReportText() const;
    const TVedisch& Vedic() const { return vedic_; }

    // Any tick box: the Vedic square, the section switches and the report follow the
    // ticks, and every open texts window shows the new report.
    void zeigeTexte();
    // Opens a new texts window with the report (after a warning when nothing is ticked).
    void AnzeigenClick();

private:
    void buildControls();
    void placeNameAndDate();
    texts::HeadingStyle headingStyle() const;
    std::array<bool, MainNumberCount> ticks() const;

    core::AppState& state_;
    core::ui::TF_Main* main_;
    std::unique_ptr<TNumerologie> numerology_;
    TVedisch vedic_;
    QLabel* label1_ = nullptr;
    QLabel* name_ = nullptr;
    QLabel* datum_ = nullptr;
    QWidget* paintBox_ = nullptr;
    std::array<QCheckBox*, MainNumberCount> boxes_{};
    std::array<QLineEdit*, MainNumberCount> fields_{};
    widgets::RichTextView* memo_ = nullptr;
};

} // namespace numerology::ui
