#pragma once
// The Charakter-Index window: the four character counters and the index computed once from
// the forty tests of Persönlichkeitstest 2 when the window opens, with the texts of the
// four categories and of the index; it prints the index with its chart, table and texts.

#include "core/ui/TSuperForm.h"
#include "psychology/CharakterIndex.h"

#include <functional>

class QLineEdit;
class QPushButton;

namespace core::ui {
class AnalysisHost;
}
namespace widgets {
class RichTextView;
}

namespace psychology {
class TestSet;
}

namespace psychology::ui {

class TF_PersQuot : public core::ui::TSuperForm {
    Q_OBJECT
public:
    static constexpr int HelpContext = 52;
    static constexpr int FormWidth = 450;
    static constexpr int FormHeight = 390;

    // Computes the index of `tests` (which must outlive the window); an error while
    // computing is thrown after the cursor, progress and status line are restored.
    // `closed` runs when the window is destroyed.
    TF_PersQuot(core::ui::AnalysisHost& host, TestSet& tests, std::function<void()> closed = {},
                QWidget* parent = nullptr);
    ~TF_PersQuot() override;

    const CharakterIndex& Index() const { return index_; }
    void PreparePrintSettings(printing::ui::TF_DruckEinstellung& dialog) override;

protected:
    void Print(printing::PrintJob& job, const printing::ReportRanges& ranges) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void compute();
    void layoutControls();

    core::ui::AnalysisHost& host_;
    TestSet& tests_;
    std::function<void()> closed_;
    CharakterIndex index_;
    QLineEdit* fields_[5] = {}; // k1 … k4, pq
    widgets::RichTextView* memo_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* close_ = nullptr;
};

} // namespace psychology::ui
