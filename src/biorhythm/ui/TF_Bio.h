#pragma once
// The biorhythm chart window of one person: the five curves of a month, the values of the
// day under the mouse as bars, a click that shows the bio year of that day, and the
// printed report of a range of months.

#include "biorhythm/Curves.h"
#include "core/ui/TSuperForm.h"
#include "persons/TPerson.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace core::ui {
class AnalysisHost;
}

namespace biorhythm::ui {

class PaintBox;

class TF_Bio : public core::ui::TSuperForm {
    Q_OBJECT
public:
    static constexpr int HelpContext = 44;
    static constexpr int FormWidth = 466;
    static constexpr int FormHeight = 418;

    // The chart of `person` in the month of `date`; a click on a day shows the bio year of
    // that day through `host`.
    TF_Bio(core::ui::AnalysisHost& host, const persons::TPerson& person, double date,
           QWidget* parent = nullptr);

    void PreparePrintSettings(printing::ui::TF_DruckEinstellung& dialog) override;

    const persons::TPerson& person() const { return person_; }
    int month() const;
    int year() const;
    int days() const { return days_; }
    // 1 … days, or none (0 or more than days).
    int selectedDay() const { return selectedDay_; }
    CurveSet curveSet() const;
    // The mouse over the chart at x picks the day under it.
    void PaintBox1MouseMove(int x);
    // A click on the chart with a day selected shows the bio year of that day.
    void PaintBox1Click();

protected:
    void Print(printing::PrintJob& job, const printing::ReportRanges& ranges) override;

private:
    void buildControls();
    void yearChanged();
    void monthChanged();
    void paintChart(platform::Canvas& canvas);
    void paintValues(platform::Canvas& canvas);
    double selectedDate() const;

    core::ui::AnalysisHost& host_;
    persons::TPerson person_;
    int days_ = 31;
    int selectedDay_ = 1;
    QSpinBox* year_ = nullptr;
    QComboBox* month_ = nullptr;
    std::array<QCheckBox*, CurveCount> boxes_{};
    PaintBox* chart_ = nullptr;
    PaintBox* values_ = nullptr;
    QLabel* day_ = nullptr;
};

} // namespace biorhythm::ui
