#pragma once
// The window of one group of single tests: the tests still to take, chosen by moving them
// between two lists and started as one run, and the done tests with their results, which
// can be printed or reset.

#include "TPsychoForm.h"

#include <QPointer>
#include <string>
#include <vector>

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
class TF_Psychotest;

class TF_Einzeltest : public TPsychoForm {
    Q_OBJECT
public:
    static constexpr int HelpContext = 52;
    static constexpr int FormWidth = 694;
    static constexpr int FormHeight = 328;

    TF_Einzeltest(core::ui::AnalysisHost& host, TestSession& session, QWidget* parent = nullptr);

    // Shows the tests of the group `name`: done ones under "Durchgeführte Tests", the
    // others under "Verfügbare Tests".
    void Fill(const std::vector<TQATest*>& tests, const std::string& name);
    const std::string& GroupName() const { return groupName_; }

    // The buttons and clicks of the window.
    void AddSelected();    // ">"
    void AddAll();         // ">>"
    void RemoveSelected(); // "<"
    void RemoveAll();      // "<<"
    void StartTests();     // "Start &Tests"
    void ShowDoneTest();   // a click in "Durchgeführte Tests"
    void ResetDoneTests(); // "Ausgewählter Test zurücksetzen"

protected:
    void Print(printing::PrintJob& job, const printing::ReportRanges& ranges) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void updateStart();
    // The end of this window's run: its tests go to "Durchgeführte Tests", or back to
    // "Verfügbare Tests" when it was abandoned.
    void RunFinished();
    void RunAbandoned();
    void setDoneButtons(bool on);

    core::ui::AnalysisHost& host_;
    TestSession& session_;
    std::string groupName_;
    QPointer<TF_Psychotest> run_;

    QTabWidget* pages_ = nullptr;
    TestListBox* available_ = nullptr;
    TestListBox* chosen_ = nullptr;
    TestListBox* done_ = nullptr;
    widgets::RichTextView* memo_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* reset_ = nullptr;
};

} // namespace psychology::ui
