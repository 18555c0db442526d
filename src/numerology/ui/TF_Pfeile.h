#pragma once
// The Pythagoras square of the current person: the reference square, the square of the
// first name and the birth date (the user ticks which of them count) with its arrows, the
// arrow list, the count lines, the texts of the arrows and digits, and the printout.

#include "core/ui/TSuperForm.h"
#include "numerology/ArrowAnalysis.h"
#include "numerology/ArrowReport.h"
#include "numerology/TNumerologie.h"

#include <memory>

class QCheckBox;
class QLabel;
class QPlainTextEdit;

namespace core::ui {
class AnalysisHost;
}
namespace widgets {
class RichTextView;
}

namespace numerology::ui {

class ArrowPaintBox;

class TF_Pfeile : public core::ui::TSuperForm {
    Q_OBJECT
public:
    static constexpr int HelpContext = 36;
    static constexpr int FormWidth = 598;
    static constexpr int FormHeight = 503;

    explicit TF_Pfeile(core::ui::AnalysisHost& host, QWidget* parent = nullptr);
    ~TF_Pfeile() override;

    ArrowAnalysis& Analysis() { return *analysis_; }
    ArrowSources Sources() const;
    // Counts from the ticked sources, the lists and texts into the memos (emptied when
    // nothing is ticked), and a new painting of the squares.
    void Refresh();

protected:
    void Print(printing::PrintJob& job, const printing::ReportRanges& ranges) override;

private:
    void buildControls();
    void paintSquares(platform::Canvas& canvas);

    core::ui::AnalysisHost& host_;
    std::unique_ptr<TNumerologie> numerology_;
    std::unique_ptr<ArrowAnalysis> analysis_;
    DigitTally counts_{};
    QLabel* name_ = nullptr;
    ArrowPaintBox* paintBox_ = nullptr;
    QCheckBox* useName_ = nullptr;
    QCheckBox* useBirthDate_ = nullptr;
    QPlainTextEdit* arrowList_ = nullptr;
    QPlainTextEdit* countLines_ = nullptr;
    widgets::RichTextView* texts_ = nullptr;
};

} // namespace numerology::ui
