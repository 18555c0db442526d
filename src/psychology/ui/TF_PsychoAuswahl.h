#pragma once
// "Psychotests <Gruppe>": the ten tests of one group of Persönlichkeitstest 2 on two pages.
// "Bevorstehende Tests" puts a run together (moving tests between "Verfügbare Tests" and
// "Ausgewählte Tests" with the buttons, double clicks or drag and drop) and starts it;
// "Durchgeführte Tests" shows, prints and resets the done tests and prints the profile of
// the whole group. The window hears of the end of its runs; it closes its open run first
// when it closes.

#include "core/ui/TSuperForm.h"

#include <QPointer>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;
class QTabWidget;

namespace core::ui {
class AnalysisHost;
}
namespace widgets {
class RichTextView;
}
namespace psychology {
class TQATest;
class TestSession;
} // namespace psychology

namespace psychology::ui {

class TestListBox;
class TF_TestFragen2;

class TF_PsychoAuswahl : public core::ui::TSuperForm {
    Q_OBJECT
public:
    static constexpr int HelpContext = 52;
    static constexpr int FormWidth = 694;
    static constexpr int FormHeight = 328;

    // A window for the group `groupIndex` (0–3, catalogue order) named `groupName` with its
    // ten loaded `tests`; its runs count as started by `overview` too, which refreshes its
    // statuses when one of them finishes.
    TF_PsychoAuswahl(core::ui::AnalysisHost& host, TestSession& session, TF_TestFragen2* overview,
                     int groupIndex, const std::string& groupName, std::vector<TQATest*> tests);
    ~TF_PsychoAuswahl() override;

    int GroupIndex() const { return groupIndex_; }
    const std::string& GroupName() const { return groupName_; }

    void PreparePrintSettings(printing::ui::TF_DruckEinstellung& dialog) override;

protected:
    void Print(printing::PrintJob& job, const printing::ReportRanges& ranges) override;
    void closeEvent(QCloseEvent* event) override;

private:
    enum class PrintMode { SingleTest, GroupProfile };

    // Moves tests between the lists (see MoveTests) and updates "Start &Tests".
    void Move(QListWidget* from, QListWidget* to, bool selectedOnly, bool toTop);
    void StartTestsClick();
    void DoneClick();
    void ResetClick();
    void PrintClick(PrintMode mode);
    // The run's tests go to the top of `to`, in the order of the run.
    void MoveRunTestsTo(QListWidget* to);
    // "Start &Tests" ready when tests are chosen and no run of this window is open.
    void UpdateStartButton();
    // The end of this window's run: its tests go to "Durchgeführte Tests", or back to
    // "Verfügbare Tests" when it was abandoned.
    void GroupRunFinished();
    void GroupRunAbandoned();

    core::ui::AnalysisHost& host_;
    TestSession& session_;
    QPointer<TF_TestFragen2> overview_;
    int groupIndex_;
    std::string groupName_;
    std::vector<TQATest*> tests_;
    PrintMode printMode_ = PrintMode::SingleTest;
    std::vector<TQATest*> runTests_; // the tests of the open run
    bool runOpen_ = false;

    QTabWidget* pages_;
    TestListBox* available_;
    TestListBox* chosen_;
    TestListBox* done_;
    QPushButton* startTests_;
    QPushButton* printTest_;
    QPushButton* resetTest_;
    QPushButton* printGroup_;
    widgets::RichTextView* text_;
};

} // namespace psychology::ui
