#pragma once
// The bio year of one person: the bio day of a chosen date and its interpretation texts,
// printed for one day or as month grids with the texts of every bio day in them.

#include "core/ui/TSuperForm.h"
#include "persons/TPerson.h"

#include <memory>

class QLabel;

namespace core::ui {
class AnalysisHost;
}
namespace texts {
class TNumTexts;
}
namespace widgets {
class DateEdit;
class RichTextView;
} // namespace widgets

namespace biorhythm::ui {

class TF_Biojahr : public core::ui::TSuperForm {
    Q_OBJECT
public:
    static constexpr int HelpContext = 46;
    static constexpr int FormWidth = 445;
    static constexpr int FormHeight = 356;

    // Opens on the birth date of `person` (bio day 1) until a date is set.
    TF_Biojahr(core::ui::AnalysisHost& host, const persons::TPerson& person,
               QWidget* parent = nullptr);
    ~TF_Biojahr() override;

    void PreparePrintSettings(printing::ui::TF_DruckEinstellung& dialog) override;

    const persons::TPerson& person() const { return person_; }
    // Shows the date (moved to the birth date when it lies before it) with its texts.
    void SetDate(double date);
    double date() const;
    // Takes the date of the field: bio day and texts follow it.
    void DateUpdate();
    const std::string& ReportText() const { return buffer_; }

protected:
    void Print(printing::PrintJob& job, const printing::ReportRanges& ranges) override;

private:
    void buildControls();

    core::ui::AnalysisHost& host_;
    persons::TPerson person_;
    std::unique_ptr<texts::TNumTexts> texts_;
    std::string buffer_;
    QLabel* name_ = nullptr;
    QLabel* bioDay_ = nullptr;
    widgets::DateEdit* date_ = nullptr;
    widgets::RichTextView* memo_ = nullptr;
    bool updating_ = false;
};

} // namespace biorhythm::ui
