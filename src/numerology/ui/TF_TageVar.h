#pragma once
// The day analysis of the current person: the day number of a chosen day with its Vedic
// square and text, printed as month calendars of day numbers with the texts of all nine.

#include "core/ui/TSuperForm.h"
#include "numerology/TNumerologie.h"
#include "numerology/TVedisch.h"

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

namespace numerology::ui {

class TF_TageVar : public core::ui::TSuperForm {
    Q_OBJECT
public:
    static constexpr int HelpContext = 31;
    static constexpr int FormWidth = 515;
    static constexpr int FormHeight = 400;

    // Works on the current person of `host` and opens on today.
    explicit TF_TageVar(core::ui::AnalysisHost& host, QWidget* parent = nullptr);
    ~TF_TageVar() override;

    // The chosen day as a stored date value.
    double date() const;
    // Shows `date` with its day number and text.
    void SetDate(double date);
    // Takes the day of the date field: day number, square and text follow it.
    void DateUpdate();
    // The day number shown; 0 without a person.
    unsigned DayNumberShown() const { return dayNumber_; }
    const TVedisch& Vedic() const { return vedic_; }

    // The "Tage/Rhythmus" page with both months at the chosen month, the years limited
    // from the birth year to the birth year + 200, and "Zyklen ausdrucken" disabled.
    void PreparePrintSettings(printing::ui::TF_DruckEinstellung& dialog) override;

protected:
    void Print(printing::PrintJob& job, const printing::ReportRanges& ranges) override;

private:
    void buildControls();
    void placeNameAndDate(const persons::TPerson& person);

    core::ui::AnalysisHost& host_;
    std::unique_ptr<TNumerologie> numerology_;
    std::unique_ptr<texts::TNumTexts> texts_;
    TVedisch vedic_;
    unsigned dayNumber_ = 0;
    QLabel* heading_ = nullptr; // "Label3"
    QLabel* name_ = nullptr;
    QLabel* datum_ = nullptr;
    QLabel* value_ = nullptr; // "Label4"
    QWidget* paintBox_ = nullptr;
    widgets::DateEdit* date_ = nullptr;
    widgets::RichTextView* memo_ = nullptr;
};

} // namespace numerology::ui
