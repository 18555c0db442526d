#pragma once
// The group analysis: every pair of the current group rated by one number kind, in three
// matrices (private, business, both) with their averages and verbal ratings. A chosen pair
// shows its names; a double click opens its partner-combination text.

#include "core/ui/TSuperForm.h"
#include "numerology/GroupRating.h"

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;

namespace core::ui {
class AnalysisHost;
}
namespace persons {
class TPerson;
}

namespace numerology::ui {

class TF_GruppenNumero : public core::ui::TSuperForm {
    Q_OBJECT
public:
    static constexpr int HelpContext = 34;
    static constexpr int FormWidth = 597;
    static constexpr int FormHeight = 444;

    // Rates the current group of `host` by the first kind, the Lebenszahl.
    explicit TF_GruppenNumero(core::ui::AnalysisHost& host, QWidget* parent = nullptr);
    ~TF_GruppenNumero() override;

    // The kind 1 … 7 chosen in the list.
    int Kind() const;
    // Rates the group anew by the chosen kind: the three grids, the averages, the footnote.
    void Compute();
    // The cell (row, column) of a grid was chosen: off the diagonal (and off the short
    // signs) its pair becomes the selected pair, the column's member first.
    void GridCellSelected(int row, int column);
    // Opens the partner-combination text of the selected pair; nothing without one.
    void OpenDetail();
    const GroupRating& Rating() const { return rating_; }

protected:
    void Print(printing::PrintJob& job, const printing::ReportRanges& ranges) override;

private:
    void buildControls();
    QTableWidget* makeGrid(const char* name, const char* hint, QLabel*& footnote);
    void prepareGrid(QTableWidget* grid);
    void showAverage(QLineEdit* value, QLineEdit* rating, const std::optional<double>& average);

    core::ui::AnalysisHost& host_;
    std::vector<const persons::TPerson*> members_;
    GroupRating rating_;
    int first_ = -1; // the selected pair, by place in the group
    int second_ = -1;

    QComboBox* kind_ = nullptr;
    QLabel* pair_ = nullptr; // "Memo1"
    QTabWidget* notebook_ = nullptr;
    QTableWidget* privat_ = nullptr;
    QTableWidget* business_ = nullptr;
    QTableWidget* both_ = nullptr;
    std::vector<QLabel*> footnotes_;
    QLineEdit* privatValue_ = nullptr;
    QLineEdit* privatRating_ = nullptr;
    QLineEdit* businessValue_ = nullptr;
    QLineEdit* businessRating_ = nullptr;
    QLineEdit* bothValue_ = nullptr;
    QLineEdit* bothRating_ = nullptr;
};

} // namespace numerology::ui
