#pragma once
// The personal months of the current person: the twelve months of a chosen year with their
// numbers, the year spin, and the Vedic square and text of the selected month; printed as
// year blocks of twelve months.

#include "PeriodForm.h"

class QSpinBox;

namespace numerology::ui {

class TF_PersMonat : public PeriodForm {
    Q_OBJECT
public:
    static constexpr int HelpContext = 30;
    static constexpr int FormWidth = 536;
    static constexpr int FormHeight = 408;

    // Opens on the current year (kept between the birth year and 200 years after it).
    explicit TF_PersMonat(core::ui::AnalysisHost& host, QWidget* parent = nullptr);
    ~TF_PersMonat() override;

    void PreparePrintSettings(printing::ui::TF_DruckEinstellung& dialog) override;

    int Year() const;
    // The year spin moved: the grid shows that year and January is selected.
    void JahrChange();

protected:
    void Print(printing::PrintJob& job, const printing::ReportRanges& ranges) override;
    std::string cellText(int index) override;

private:
    void buildControls();
    void fillGrid();

    QSpinBox* jahr_ = nullptr;
};

} // namespace numerology::ui
