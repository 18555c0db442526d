#pragma once
// The personal years of the current person in nine-year cycles from the birth year: the
// nine years of a cycle with their numbers, the cycle spin, and the Vedic square and text
// of the selected year; printed as single years or as cycle grids.

#include "PeriodForm.h"

#include <array>

class QSpinBox;

namespace numerology::ui {

class TF_PersJahr : public PeriodForm {
    Q_OBJECT
public:
    static constexpr int HelpContext = 29;
    static constexpr int FormWidth = 520;
    static constexpr int FormHeight = 393;

    explicit TF_PersJahr(core::ui::AnalysisHost& host, QWidget* parent = nullptr);
    ~TF_PersJahr() override;

    void PreparePrintSettings(printing::ui::TF_DruckEinstellung& dialog) override;

    // The absolute cycle shown, 1 … 18.
    int Cycle() const { return cycle_; }
    // The year of cell `index` (0 … 8).
    int YearOf(int index) const { return years_[static_cast<std::size_t>(index)]; }
    // The spin moved to `value`: the cycle follows, the grid is filled and its first year
    // is shown.
    void ZyklusChange(int value);

protected:
    void Print(printing::PrintJob& job, const printing::ReportRanges& ranges) override;
    std::string cellText(int index) override;

private:
    void buildControls();
    void fillGrid();

    QSpinBox* zyklus_ = nullptr;
    QLabel* caption_ = nullptr;   // "Label5"
    QLabel* lateCycle_ = nullptr; // "Label3"
    std::array<QLabel*, 9> yearBoxes_{};
    std::array<int, 9> years_{};
    int cycle_ = 1;
    int lastSpin_ = 1;
};

} // namespace numerology::ui
