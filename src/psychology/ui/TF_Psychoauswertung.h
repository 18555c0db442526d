#pragma once
// The evaluation of one done test: its results with their scores in a grid and their
// texts below; it prints the factor scales, the table and the texts.

#include "core/ui/TSuperForm.h"
#include "psychology/Evaluation.h"

#include <string>

class QPushButton;
class QTableWidget;

namespace core::ui {
class AnalysisHost;
}
namespace widgets {
class RichTextView;
}
namespace psychology {
class TQATest;
}

namespace psychology::ui {

class TF_Psychoauswertung : public core::ui::TSuperForm {
    Q_OBJECT
public:
    static constexpr int HelpContext = 53;
    static constexpr int FormWidth = 450;
    static constexpr int FormHeight = 450;

    // Evaluates `test` (which must outlive the window) and shows its results.
    TF_Psychoauswertung(core::ui::AnalysisHost& host, TQATest& test, const std::string& caption,
                        QWidget* parent = nullptr);
    ~TF_Psychoauswertung() override;

    void PreparePrintSettings(printing::ui::TF_DruckEinstellung& dialog) override;

protected:
    void Print(printing::PrintJob& job, const printing::ReportRanges& ranges) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutControls();

    core::ui::AnalysisHost& host_;
    TQATest& test_;
    TAuswertungen results_;
    QTableWidget* grid_ = nullptr;
    widgets::RichTextView* memo_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* close_ = nullptr;
};

} // namespace psychology::ui
