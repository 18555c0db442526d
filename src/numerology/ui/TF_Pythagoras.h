#pragma once
// The divine triangle of the current person: on the page "bis Alter 81" the figure with its
// three squares, on the page "ab Alter 81" the figure that continues to 144; "Auswertung"
// opens the texts of the page shown, by the window's procedure (small or large).

#include "core/ui/TSuperForm.h"
#include "numerology/DivineTriangle.h"
#include "numerology/TNumerologie.h"

#include <memory>

class QLabel;
class QPushButton;
class QTabWidget;

namespace core::ui {
class AnalysisHost;
}

namespace numerology::ui {

class TF_Pythagoras : public core::ui::TSuperForm {
    Q_OBJECT
public:
    static constexpr int HelpContextKlein = 38;
    static constexpr int HelpContextGross = 39;
    static constexpr int FormWidth = 534;
    static constexpr int FormHeight = 486;
    static constexpr const char* WindowTitle = "Das Göttliche Dreieck Pythagoras";

    // Works on the current person of `host`, whose first name must hold a letter A … Z
    // (HasTriangleLetters); the caller makes sure of that.
    explicit TF_Pythagoras(core::ui::AnalysisHost& host,
                           TriangleProcedure procedure = TriangleProcedure::Gross,
                           QWidget* parent = nullptr);
    ~TF_Pythagoras() override;

    // Sets the procedure, the window's titles and its help context.
    void SetProcedure(TriangleProcedure procedure);
    TriangleProcedure Procedure() const { return procedure_; }
    // The figure of the page shown.
    TriangleFigure ActiveFigure() const;
    void ShowFigure(TriangleFigure figure);
    const TriangleNumbers& Numbers() const { return numbers_; }

    // "Auswertung": opens a text window with the texts of the page shown.
    void Button2Click();

protected:
    void Print(printing::PrintJob& job, const printing::ReportRanges& ranges) override;

private:
    void buildControls();

    core::ui::AnalysisHost& host_;
    std::unique_ptr<TNumerologie> numerology_;
    TriangleNumbers numbers_;
    TriangleProcedure procedure_;
    QLabel* name_ = nullptr;
    QTabWidget* notebook_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
};

} // namespace numerology::ui
