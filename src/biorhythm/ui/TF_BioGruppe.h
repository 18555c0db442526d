#pragma once
// The bar charts of a group: for each of the four cycles the values of the first ten
// members on a chosen day, each in the member's colour; the member under the mouse is
// named below, and a double click on its bar opens the member's chart.

#include "core/ui/TSuperForm.h"
#include "persons/TPerson.h"

#include <array>
#include <vector>

class QLabel;

namespace core::ui {
class AnalysisHost;
}
namespace widgets {
class DateEdit;
}

namespace biorhythm::ui {

class PaintBox;

class TF_BioGruppe : public core::ui::TSuperForm {
    Q_OBJECT
public:
    static constexpr int HelpContext = 50;
    static constexpr int FormWidth = 573;
    static constexpr int FormHeight = 451;
    static constexpr int ChartWidth = 275;
    static constexpr int ChartHeight = 145;

    // The charts of `members` (only the first ten are shown) on `date`.
    TF_BioGruppe(core::ui::AnalysisHost& host, std::vector<persons::TPerson> members, double date,
                 QWidget* parent = nullptr);

    bool isPrintable() const override { return false; }

    double date() const;
    void SetDate(double date);
    int shownMembers() const;
    // The member under the mouse, -1 for none.
    int selectedMember() const { return selected_; }
    // The mouse over a chart at x picks the member whose bar lies there.
    void PaintBoxMouseMove(int x);
    // A double click on a chart at x opens the chart of the member whose bar lies there;
    // beside the bars nothing happens.
    void PaintBoxDoubleClick(int x);

private:
    void buildControls();
    std::vector<int> valuesOf(int curve) const;

    core::ui::AnalysisHost& host_;
    std::vector<persons::TPerson> members_;
    int selected_ = -1;
    widgets::DateEdit* date_ = nullptr;
    std::array<PaintBox*, 4> charts_{};
    QLabel* memo_ = nullptr; // "Memo1"
};

} // namespace biorhythm::ui
