#pragma once
// The Pythagoras squares of the current person and the partner side by side: the reference
// square, each person's square from the sources ticked for that person with its arrows,
// each person's arrow list and count lines, the texts of both, and the printout of both.

#include "core/ui/TSuperForm.h"
#include "numerology/ArrowAnalysis.h"
#include "numerology/ArrowReport.h"
#include "numerology/TNumerologie.h"

#include <array>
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

class TF_Partnerpfeile : public core::ui::TSuperForm {
    Q_OBJECT
public:
    static constexpr int HelpContext = 37;
    static constexpr int FormWidth = 578;
    static constexpr int FormHeight = 475;

    // Works on the current person and the current partner of `host`.
    explicit TF_Partnerpfeile(core::ui::AnalysisHost& host, QWidget* parent = nullptr);
    ~TF_Partnerpfeile() override;

    // Side 0 is the person, side 1 the partner.
    ArrowAnalysis& Analysis(int side) { return *sides_[side].analysis; }
    ArrowSources Sources(int side) const;
    // Counts, lists and texts of both sides from their ticks, and a new painting.
    void Refresh();

protected:
    void Print(printing::PrintJob& job, const printing::ReportRanges& ranges) override;

private:
    struct Side {
        std::unique_ptr<TNumerologie> numerology;
        std::unique_ptr<ArrowAnalysis> analysis;
        DigitTally counts{};
        QCheckBox* name = nullptr;
        QCheckBox* birthDate = nullptr;
        QPlainTextEdit* arrowList = nullptr;
        QPlainTextEdit* countLines = nullptr;
    };
    void buildControls();
    void paintSquares(platform::Canvas& canvas);

    core::ui::AnalysisHost& host_;
    std::array<Side, 2> sides_;
    ArrowPaintBox* paintBox_ = nullptr;
    widgets::RichTextView* texts_ = nullptr;
};

} // namespace numerology::ui
