#pragma once
// The Vedic squares of every member of the current group side by side in a scrolling grid,
// each with its number and name below it; kind, order and fill as in the single window.

#include "VedicControls.h"
#include "core/ui/TSuperForm.h"
#include "numerology/TVedisch.h"
#include "persons/TPerson.h"

#include <memory>
#include <vector>

class QLabel;
class QScrollArea;

namespace core::ui {
class AnalysisHost;
}

namespace numerology::ui {

class TF_VedischGruppe : public core::ui::TSuperForm {
    Q_OBJECT
public:
    static constexpr int HelpContext = 42;
    static constexpr int FormWidth = 368;
    static constexpr int FormHeight = 450;
    static constexpr int MinimumSide = 368;
    // Each member's square, and the grid's step across and down.
    static constexpr int ImageSide = 120;
    static constexpr int ColumnStep = 136;
    static constexpr int RowStep = 144;

    // Shows the members of the host's current group (as they are now) with the number of
    // `kind` (1 … 7), forwards and filled.
    explicit TF_VedischGruppe(core::ui::AnalysisHost& host, int kind = TVedisch::FirstKind,
                              QWidget* parent = nullptr);
    ~TF_VedischGruppe() override;

    // Draws every member's square and label again as the controls say.
    void RedrawAll();

protected:
    void Print(printing::PrintJob& job, const printing::ReportRanges& ranges) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildGrid();
    void layoutControls();
    QSize openingSize() const;

    core::ui::AnalysisHost& host_;
    std::vector<persons::TPerson> members_;
    TVedisch vedic_;
    std::unique_ptr<VedicControls> controls_;
    QScrollArea* scrollBox_ = nullptr; // "ScrollBox1"
    std::vector<QLabel*> images_;      // "vedisch_" + i
    std::vector<QLabel*> labels_;      // "person_" + i
    bool drawn_ = false;
};

} // namespace numerology::ui
