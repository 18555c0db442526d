#pragma once
// The rhythm harmony of the current group: every pair's harmony per cycle and their mean
// in five triangular grids, every member's curve values of a chosen day, and the group
// averages. A pair opens its partner window, a member its chart; the bar charts of the
// group open in a window of their own.

#include "biorhythm/GroupHarmony.h"
#include "core/ui/TSuperForm.h"

#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class QTableWidget;
class QTabWidget;

namespace core::ui {
class AnalysisHost;
}
namespace persons {
class TPerson;
}
namespace widgets {
class DateEdit;
}

namespace biorhythm::ui {

class TF_HarmonieGruppen : public core::ui::TSuperForm {
    Q_OBJECT
public:
    static constexpr int HelpContext = 50;
    static constexpr int FormWidth = 600;
    static constexpr int FormHeight = 460;

    // The current group of `host` on today's date.
    explicit TF_HarmonieGruppen(core::ui::AnalysisHost& host, QWidget* parent = nullptr);
    ~TF_HarmonieGruppen() override;

    double date() const;
    void SetDate(double date);
    // Fills the grids and the averages anew for the date of the date field.
    void Compute();
    const GroupHarmony& Harmony() const { return harmony_; }

    // A cell of a harmony grid was chosen: off the diagonal (and off the short signs) its
    // pair becomes the selected pair, the column's member first.
    void GridCellSelected(int row, int column);
    // Opens the partner window of the selected pair; nothing without one.
    void OpenPair();
    // A row of "Einzel" was chosen: its member becomes the selected member.
    void MemberRowSelected(int row);
    // Opens the chart of the selected member; nothing without one.
    void OpenMember();
    // "Grafische Auswertung": the bar charts of the group on this window's date.
    void OpenCharts();

protected:
    void Print(printing::PrintJob& job, const printing::ReportRanges& ranges) override;

private:
    void buildControls();
    void buildAverages();
    QTableWidget* addGrid(const char* name, const char* tab, const char* hint);
    void prepareGrid(QTableWidget* grid, int columns);

    core::ui::AnalysisHost& host_;
    std::vector<const persons::TPerson*> members_;
    GroupHarmony harmony_;
    int first_ = -1; // the selected pair, by place in the group
    int second_ = -1;
    int member_ = -1; // the selected member of "Einzel"

    widgets::DateEdit* date_ = nullptr;
    QLabel* memo_ = nullptr; // "Memo1"
    QTabWidget* notebook_ = nullptr;
    std::array<QTableWidget*, CurveCount> grids_{}; // "KoerperGrid" … "alleGrid"
    QTableWidget* einzel_ = nullptr;
    std::array<QLineEdit*, CurveCount> averages_{}; // "Edit1" … "Edit5"
};

} // namespace biorhythm::ui
