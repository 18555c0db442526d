#pragma once
// The overall evaluation of Persönlichkeitstest 1: every result of its four factor tests
// that counts in the total, with the average of their scores; it prints their factor bands
// and the band of the average.

#include "core/ui/TSuperForm.h"

#include <vector>

class QPushButton;
class QTableWidget;

namespace core::ui {
class AnalysisHost;
}
namespace psychology {
class TQATest;
}

namespace psychology::ui {

class TF_Gesamtauswertung : public core::ui::TSuperForm {
    Q_OBJECT
public:
    static constexpr int HelpContext = 53;
    static constexpr int FormWidth = 462;
    static constexpr int FormHeight = 346;

    // The tests must outlive the window.
    TF_Gesamtauswertung(core::ui::AnalysisHost& host, std::vector<TQATest*> tests,
                        QWidget* parent = nullptr);
    ~TF_Gesamtauswertung() override;

protected:
    void Print(printing::PrintJob& job, const printing::ReportRanges& ranges) override;

private:
    core::ui::AnalysisHost& host_;
    std::vector<TQATest*> tests_;
    QTableWidget* grid_ = nullptr;
};

} // namespace psychology::ui
