#pragma once
// The answering window: asks the questions of one run (one or more tests, drawn in random
// order), records the answers and reports to the window that started the run when the
// run ends or is abandoned.

#include "TestRun.h"
#include "psychology/TQATest.h"
#include "psychology/TestSession.h"

#include <QPointer>
#include <QWidget>
#include <set>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace core::ui {
class AnalysisHost;
}

namespace psychology::ui {

class TPsychoForm;

class TF_Psychotest : public QWidget {
    Q_OBJECT
public:
    static constexpr int HelpContext = 52;
    static constexpr int FormWidth = 523;
    static constexpr int FormHeight = 337;
    static constexpr int AnswerButtons = 6;
    static constexpr int MaxTests = 25;

    TF_Psychotest(core::ui::AnalysisHost& host, TestSession& session, std::vector<TQATest*> tests,
                  const QString& title, TPsychoForm* owner, RunListener* group,
                  QWidget* parent = nullptr);
    ~TF_Psychotest() override;

    // The combined state of the run's tests.
    TestState RunState() const;
    const std::vector<TQATest*>& Tests() const { return tests_; }
    // Whether `starter` started this run (as its owner or as its group window).
    bool StartedBy(const QObject* starter) const;
    bool FinishedByButton() const { return finishedByButton_; }
    // Ends the run without asking, as finished when every answer is given and as abandoned
    // otherwise, and closes the window: another person became current, and the answers
    // given so far belong to the one who gave them.
    void Withdraw();

    // "nächste Frage" / "Schliessen": records the answer and shows the next question; the
    // click that answers the last question ends the run and closes the window.
    void NextClicked();
    // "Quicktest": answers every remaining question with the answer whose number stands in
    // the entry field, as long as the question offers that answer.
    void QuickAnswer();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void fitAnswerBox(int answersBottom);
    void ShowNextQuestion();
    // Records the checked answer of the current question; false (after an error box)
    // when none is checked.
    bool RecordAnswer();
    // Records the answer and shows the next question (none after the last answer); false
    // when no answer is chosen.
    bool RecordAndMoveOn();
    int Remaining() const;
    void ReportFinished();
    void ReportAbandoned();
    RunListener* Group() const;

    core::ui::AnalysisHost& host_;
    std::vector<TQATest*> tests_;
    TestSession::RunClaim claim_;
    QPointer<TPsychoForm> owner_;
    RunListener* group_ = nullptr;
    QPointer<QObject> groupGuard_; // set when the group listener is a QObject
    bool groupIsWindow_ = false;
    TQATest* currentTest_ = nullptr;
    TFrage* currentQuestion_ = nullptr;
    bool finishedByButton_ = false;
    bool reported_ = false;
    std::set<int> pressedKeys_;

    QLabel* titleLabel_ = nullptr;
    QLineEdit* titel_ = nullptr;
    QLabel* numberLabel_ = nullptr;
    QLineEdit* fragenummer_ = nullptr;
    QLineEdit* verbleibend_ = nullptr;
    QPlainTextEdit* fragefeld_ = nullptr;
    QGroupBox* answersBox_ = nullptr;
    std::vector<QRadioButton*> answerButtons_;
    QPushButton* next_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* quick_ = nullptr;
    QLineEdit* quickNumber_ = nullptr;
};

} // namespace psychology::ui
