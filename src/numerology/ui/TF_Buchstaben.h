#pragma once
// The letter analysis of the current person: how often each letter occurs in the name, in a
// grid of two columns, and the text of the letter the user clicks (with the text of the
// first vowel before it when that letter opens the name). The window can be resized; the
// grid and the text grow with it.

#include "core/ui/TSuperForm.h"
#include "numerology/TNumerologie.h"

#include <memory>

class QLabel;
class QPushButton;
class QTableWidget;

namespace core::ui {
class AnalysisHost;
}
namespace widgets {
class RichTextView;
}

namespace numerology::ui {

class TF_Buchstaben : public core::ui::TSuperForm {
    Q_OBJECT
public:
    static constexpr int HelpContext = 32;
    static constexpr int FormWidth = 520;
    static constexpr int FormHeight = 320;
    // Width of each of the grid's two columns.
    static constexpr int ColumnWidth = 32;

    // Works on the current person of `host` with a calculator of its own, so the texts
    // follow the settings (text form, alignment) as they are when the window opens.
    explicit TF_Buchstaben(core::ui::AnalysisHost& host, QWidget* parent = nullptr);
    ~TF_Buchstaben() override;

    // Shows the text of the letter in grid row `row` (nothing for a row that does not exist).
    void StringGrid1Click(int row);

protected:
    void Print(printing::PrintJob& job, const printing::ReportRanges& ranges) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void fillGrid();
    void layoutControls();

    core::ui::AnalysisHost& host_;
    std::unique_ptr<TNumerologie> numerology_;
    QLabel* title_ = nullptr;     // "Label2"
    QLabel* name_ = nullptr;      // "Label3"
    QLabel* frequency_ = nullptr; // "Label1"
    QTableWidget* grid_ = nullptr;
    widgets::RichTextView* memo_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* close_ = nullptr;
};

} // namespace numerology::ui
