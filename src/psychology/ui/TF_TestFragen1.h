#pragma once
// "Persönlichkeitstest 1": the four factor tests with a coloured status each and the row
// "Alle Tests" that takes them together; each test starts alone or all four in one run,
// and shows its evaluation once done. One run at a time, and the window stays open while
// its run is open.

#include "TPsychoForm.h"

#include <array>
#include <vector>

class QLabel;
class QPushButton;

namespace core::ui {
class AnalysisHost;
}
namespace psychology {
class TQATest;
class TestSession;
} // namespace psychology

namespace psychology::ui {

class TF_TestFragen1 : public TPsychoForm {
    Q_OBJECT
public:
    static constexpr int HelpContext = 53;
    static constexpr int FormWidth = 525;
    static constexpr int FormHeight = 242;
    static constexpr int TestCount = 4;

    // The four tests must be loaded (OpenTestFragen1 loads them).
    TF_TestFragen1(core::ui::AnalysisHost& host, TestSession& session);
    ~TF_TestFragen1() override;

    // The statuses and evaluation buttons as the four tests stand now.
    void Refresh();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void StartClick(int i);
    void StartGesamtClick();
    // Warns and returns false when an answering window is open.
    bool NoRunOpen();
    void StartTests(const std::vector<TQATest*>& tests, const QString& title, QLabel* status);

    core::ui::AnalysisHost& host_;
    TestSession& session_;
    std::vector<TQATest*> tests_;
    std::array<QLabel*, TestCount + 1> names_{};
    std::array<QLabel*, TestCount + 1> statuses_{};
    std::array<QPushButton*, TestCount> evaluations_{};
    QPushButton* gesamtauswertung_ = nullptr;
};

// Loads the four tests that are not loaded yet (status line "Lade Psychotests...") and
// opens the window; a test that cannot be loaded is reported and no window opens.
TF_TestFragen1* OpenTestFragen1(core::ui::AnalysisHost& host, TestSession& session);

} // namespace psychology::ui
