#pragma once
// The answering window: asks the questions of one run (one or more tests, drawn in random
// order), records the answers and signals how the run ends; whoever started the run
// listens.

#include "psychology/TQATest.h"
#include "psychology/TestSession.h"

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

class TF_Psychotest : public QWidget {
    Q_OBJECT
public:
    static constexpr int HelpContext = 52;
    static constexpr int FormWidth = 523;
    static constexpr int FormHeight = 337;
    static constexpr int AnswerButtons = 6;
    static constexpr int MaxTests = 25;

    TF_Psychotest(core::ui::AnalysisHost& host, TestSession& session, std::vector<TQATest*> tests,
                  const QString& title, QWidget* parent = nullptr);
    ~TF_Psychotest() override;

    // The combined state of the run's tests.
    TestState RunState() const;
    const std::vector<TQATest*>& Tests() const { return tests_; }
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

signals:
    // The run ended with every question answered, whether the window was closed with
    // "Schliessen", "Abbrechen" or its close box.
    void finished();
    // The user confirmed abandoning the run under way, or the run was withdrawn before
    // every question was answered.
    void abandoned();
    // The window closed, after `finished` or `abandoned` when the run ended so; also when
    // it closed before the first answer, which ends the run with neither.
    void closed();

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
    // Signals `finished` or `abandoned` once, as the state of the run says.
    void ReportEnd();

    core::ui::AnalysisHost& host_;
    std::vector<TQATest*> tests_;
    TestSession::RunClaim claim_;
    TQATest* currentTest_ = nullptr;
    TFrage* currentQuestion_ = nullptr;
    bool finishedByButton_ = false;
    bool ended_ = false;  // `finished` or `abandoned` is signalled, or neither applies
    bool closed_ = false; // `closed` is signalled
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
