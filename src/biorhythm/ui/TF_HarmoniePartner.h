#pragma once
// The rhythm harmony of two persons: the harmony of each cycle and their mean, the five
// values of both persons and of their mean on a chosen day as bar charts, the texts of
// the harmonies in a window of their own, and the printed partner report.

#include "biorhythm/HarmonyBars.h"
#include "core/ui/TSuperForm.h"
#include "persons/TPerson.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace core::ui {
class AnalysisHost;
}
namespace widgets {
class DateEdit;
}

namespace biorhythm::ui {

class PaintBox;

class TF_HarmoniePartner : public core::ui::TSuperForm {
    Q_OBJECT
public:
    static constexpr int HelpContext = 49;
    static constexpr int FormWidth = 600;
    static constexpr int FormHeight = 402;

    // Person A (`a`) and person B (`b`) with the bars of `date`.
    TF_HarmoniePartner(core::ui::AnalysisHost& host, const persons::TPerson& a,
                       const persons::TPerson& b, double date, QWidget* parent = nullptr);

    void PreparePrintSettings(printing::ui::TF_DruckEinstellung& dialog) override;

    const persons::TPerson& personA() const { return a_; }
    const persons::TPerson& personB() const { return b_; }
    double date() const;
    void SetDate(double date);
    // The values the three charts show for the date: A, B and their mean.
    DayValues valuesA() const;
    DayValues valuesB() const;
    DayValues valuesMean() const;

    // Opens the texts of the pair's harmonies in a new text window.
    void AuswertungClick();
    // Opens the chart window of A (chart 1) or B (chart 2) on the window's date.
    void OpenChartOf(int chart);

protected:
    void Print(printing::PrintJob& job, const printing::ReportRanges& ranges) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildControls();
    void fillHarmonies();
    void refreshSettings();
    void repaintCharts();

    core::ui::AnalysisHost& host_;
    persons::TPerson a_;
    persons::TPerson b_;
    widgets::DateEdit* date_ = nullptr;  // "DateEdit1"
    std::array<QLineEdit*, 5> fields_{}; // "KWert" … "DWert"
    std::array<PaintBox*, 3> charts_{};  // "PaintBox1" … "PaintBox3"
    QPushButton* auswertung_ = nullptr;  // "Auswertung"
};

} // namespace biorhythm::ui
