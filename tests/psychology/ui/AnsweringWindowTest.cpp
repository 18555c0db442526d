/*
 * Drives the answering window through its widgets, found by object name, and through scripted
 * dialog answers. A run is started on one or more loaded tests for an owner and optionally a
 * group; each click on "nächste Frage" records the chosen answer and moves on, and closing the
 * window by button, close box or Escape reports "finished" or "abandoned" to the owner. The window
 * is deleted only later, so tests check its QPointer after flushDeletes. Quick answers, run lookup
 * by starter and group, and the hidden title are also checked.
 */
#include "RunWindowFixture.h"
#include "WindowShots.h"
#include "psychology/ui/TF_Psychotest.h"
#include "psychology/ui/TestRun.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

using namespace psychology;
using psychology::ui::TF_Psychotest;

namespace {

const char* const NoAnswer =
    "Es wurde noch keine Antwort gegeben.\r\nBitte eine Antwort auswählen.";

struct AnsweringWindowTest : RunWindowFixture {
    RecordingOwner owner;

    QPointer<TF_Psychotest> start(std::vector<TQATest*> tests, RecordingOwner* by = nullptr,
                                  QObject* group = nullptr) {
        // Without an explicit starter the fixture's owner starts the run; Follow hooks the
        // recording owner to the window so its reports are collected.
        RecordingOwner& starter = by ? *by : owner;
        TF_Psychotest* run =
            ui::StartRun(host, session, std::move(tests), "Lauf", {&starter, group});
        starter.Follow(*run);
        // A QPointer turns null when the window is deleted, which lets the tests see the deletion.
        return run;
    }
    static QString text(QWidget* w, const char* name) {
        return w->findChild<QLineEdit*>(name)->text();
    }
    static QPushButton* button(QWidget* w, const char* name) {
        return w->findChild<QPushButton*>(name);
    }
    static QRadioButton* answer(QWidget* w, int i) {
        return w->findChild<QRadioButton*>(QString("antwort_%1").arg(i));
    }
    // All six answer buttons exist; isVisibleTo counts those the window shows for the current
    // question even while the window itself is not on screen.
    static int visibleAnswers(QWidget* w) {
        int n = 0;
        for (int i = 0; i < 6; ++i)
            n += answer(w, i)->isVisibleTo(w) ? 1 : 0;
        return n;
    }
    // Chooses answer `i` and clicks "nächste Frage".
    static void answerWith(QWidget* w, int i) {
        answer(w, i)->setChecked(true);
        button(w, "NaechsteFrage")->click();
    }
    static void press(QWidget* w, int key, Qt::KeyboardModifiers mods) {
        // sendEvent delivers at once, so the key's effect is visible when press returns.
        QKeyEvent event(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(w, &event);
    }
    static void revealQuickAnswers(QWidget* w) {
        // The same four keys with Ctrl+Shift toggle the quick-answer controls, so a second call
        // hides them again.
        for (int key : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8})
            press(w, key, Qt::ControlModifier | Qt::ShiftModifier);
    }
};

} // namespace

TEST_F(AnsweringWindowTest, ACompleteRunThroughTheWindowReportsToItsOwnerOnce) {
    TQATest& test = loaded("eq1/eq1_6/test6");
    QPointer<TF_Psychotest> w = start({&test});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Lauf");
    EXPECT_EQ(w->size(), QSize(523, 337));
    EXPECT_EQ(text(w, "Titel"), "Umgang mit Zeitdruck");
    // The remaining count includes the current question: 3 at the start, 1 while the last of three
    // is shown.
    EXPECT_EQ(text(w, "verbleibend"), "3");
    EXPECT_EQ(visibleAnswers(w), 3);
    EXPECT_EQ(answer(w, 1)->text(), "Teils, teils");
    saveWindowShot(*w, "TF_Psychotest");

    // No answer chosen: the error box, the same question and counts.
    const QString question = w->findChild<QPlainTextEdit*>("Fragefeld")->toPlainText();
    button(w, "NaechsteFrage")->click();
    EXPECT_EQ(services.dialogs.texts(), std::vector<std::string>{NoAnswer});
    EXPECT_EQ(w->findChild<QPlainTextEdit*>("Fragefeld")->toPlainText(), question);
    EXPECT_EQ(text(w, "verbleibend"), "3");
    EXPECT_EQ(test.AnsweredCount(), 0);

    answerWith(w, 0);
    EXPECT_EQ(button(w, "NaechsteFrage")->text(), "nächste Frage");
    EXPECT_FALSE(answer(w, 0)->isChecked()); // a new question starts unanswered
    answerWith(w, 2);
    EXPECT_EQ(text(w, "verbleibend"), "1");
    EXPECT_EQ(button(w, "NaechsteFrage")->text(), "Schliessen");
    // One click on the last question records its answer and ends the run.
    answerWith(w, 1);
    EXPECT_EQ(test.State(), TestState::Complete);
    EXPECT_TRUE(w->FinishedByButton());
    EXPECT_EQ(owner.reports, std::vector<std::string>{"finished"});
    // The report is sent when the run ends; deleting the window afterwards adds no second one.
    flushDeletes();
    EXPECT_FALSE(w);
    EXPECT_EQ(owner.reports, std::vector<std::string>{"finished"});
    EXPECT_EQ(services.dialogs.shown.size(), 1u);
}

TEST_F(AnsweringWindowTest, AQuestionOfTheOtherTestFollowsWhenOneIsDone) {
    TQATest& test6 = loaded("eq1/eq1_6/test6");
    TQATest& test18 = loaded("eq1/eq1_18/test18");
    for (int i = 0; i < 2; ++i)
        test6.SetAnswer(test6.Question(i), 0);
    // Only unanswered questions are asked: one left of test6 and three of test18 make four
    // answers, the last given on the "Schliessen" button.
    QPointer<TF_Psychotest> w = start({&test6, &test18});
    for (int i = 0; i < 3; ++i)
        answerWith(w, 0);
    EXPECT_EQ(button(w, "NaechsteFrage")->text(), "Schliessen");
    answerWith(w, 0);
    EXPECT_EQ(test6.State(), TestState::Complete);
    EXPECT_EQ(test18.State(), TestState::Complete);
    EXPECT_EQ(test18.AnsweredCount(), 3);
    EXPECT_EQ(owner.reports, std::vector<std::string>{"finished"});
}

TEST_F(AnsweringWindowTest, TheCloseBoxAsksBeforeAbandoningARunUnderWay) {
    TQATest& test6 = loaded("eq1/eq1_6/test6");
    TQATest& test7 = loaded("eq1/eq1_7/test7");
    for (int i = 0; i < 3; ++i)
        test6.SetAnswer(test6.Question(i), 0);
    // One test complete, the other untouched: the run counts as under way.
    QPointer<TF_Psychotest> w = start({&test6, &test7});
    // Dialog answers are button indices: 1 picks "Nein", so the close is refused and nothing is
    // reported.
    services.dialogs.answers = {1}; // "Nein"
    EXPECT_FALSE(w->close());
    ASSERT_TRUE(w);
    EXPECT_EQ(services.dialogs.shown.back().buttons, (std::vector<std::string>{"Ja", "Nein"}));
    EXPECT_NE(services.dialogs.shown.back().text.find("Wollen Sie wirklich abbrechen?"),
              std::string::npos);
    EXPECT_TRUE(owner.reports.empty());

    services.dialogs.answers = {0}; // "Ja"
    // With "Ja" the cancel button abandons the run; the answers already given are kept.
    button(w, "Abbrechen")->click();
    flushDeletes();
    EXPECT_FALSE(w);
    EXPECT_EQ(owner.reports, std::vector<std::string>{"abandoned"});
    EXPECT_EQ(test6.State(), TestState::Complete); // keeps its answers until started again
}

TEST_F(AnsweringWindowTest, ACompleteRunClosedWithTheCloseBoxCountsAsFinished) {
    TQATest& test = loaded("eq1/eq1_18/test18");
    QPointer<TF_Psychotest> w = start({&test});
    for (int i = 0; i < 3; ++i)
        answerWith(w, 1);
    // A run whose tests are all complete closes without asking and counts as finished.
    EXPECT_TRUE(w->close());
    flushDeletes();
    EXPECT_EQ(owner.reports, std::vector<std::string>{"finished"});
    EXPECT_TRUE(services.dialogs.shown.empty());
    EXPECT_EQ(test.State(), TestState::Complete);

    // A run closed before its first answer reports nothing to a single-test window.
    test.Reset();
    owner.reports.clear();
    w = start({&test});
    // Escape closes like the close box; with nothing answered no question is asked.
    press(w, Qt::Key_Escape, Qt::NoModifier);
    flushDeletes();
    EXPECT_FALSE(w);
    EXPECT_TRUE(owner.reports.empty());
    EXPECT_TRUE(services.dialogs.shown.empty());
}

TEST_F(AnsweringWindowTest, AnOwnerThatHearsOfEveryCloseGetsAbandonedRunsReset) {
    // An owner made with true hears every close: after an answer, confirming the close reports
    // "abandoned" and then "finished", and the test's answers are cleared.
    RecordingOwner overview(true);
    TQATest& test = loaded("eq1/eq1_6/test6");
    QPointer<TF_Psychotest> w = start({&test}, &overview);
    answerWith(w, 0);
    services.dialogs.answers = {0};
    w->close();
    EXPECT_EQ(overview.reports, (std::vector<std::string>{"abandoned", "finished"}));
    EXPECT_EQ(test.AnsweredCount(), 0);

    overview.reports.clear();
    w = start({&test}, &overview);
    w->close(); // nothing answered: the status is refreshed all the same
    EXPECT_EQ(overview.reports, std::vector<std::string>{"finished"});
}

TEST_F(AnsweringWindowTest, QuickAnswersUseOnlyAnswersTheQuestionOffers) {
    TQATest& test = loaded("eq1/eq1_7/test7");    // three answers to question 1, two to 2
    services.clock.scriptedRandom = {0, 0, 0, 0}; // question 1 first
    QPointer<TF_Psychotest> w = start({&test});
    QPushButton* quick = button(w, "Quicktest");
    EXPECT_TRUE(quick->isHidden());
    // Ctrl+Alt does nothing (it switches consoles on Linux).
    for (int key : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8})
        press(w, key, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(quick->isHidden());
    revealQuickAnswers(w);
    EXPECT_FALSE(quick->isHidden());
    EXPECT_FALSE(w->findChild<QLineEdit*>("QuickAntwort")->isHidden());
    saveWindowShot(*w, "TF_Psychotest_Quicktest");

    // Answer 2 exists for the first question only: one answer, then a warning, no loop.
    w->findChild<QLineEdit*>("QuickAntwort")->setText("2");
    quick->click();
    EXPECT_EQ(test.AnsweredCount(), 1);
    ASSERT_EQ(services.dialogs.shown.size(), 1u);
    EXPECT_EQ(services.dialogs.shown[0].kind, platform::Box::Warning);
    EXPECT_EQ(services.dialogs.shown[0].text, "Die Frage 2 hat keine Antwort 2.");

    w->findChild<QLineEdit*>("QuickAntwort")->setText("1");
    // Index 1 fits the remaining question, which completes the test.
    quick->click();
    EXPECT_EQ(test.State(), TestState::Complete);
    ASSERT_TRUE(w); // the quick answers leave the window open
    EXPECT_EQ(button(w, "NaechsteFrage")->text(), "Schliessen");
    EXPECT_EQ(test.Questions()[1].Selected, std::optional<std::size_t>(1));

    revealQuickAnswers(w);
    EXPECT_TRUE(quick->isHidden());
}

TEST_F(AnsweringWindowTest, RunsSurviveTheirStartersAndHoldTheirTests) {
    struct Group : QObject {
        int finished = 0;
    };
    TQATest& test = loaded("eq1/eq1_18/test18");
    auto* owner2 = new RecordingOwner;
    auto* group = new Group;
    QPointer<TF_Psychotest> w = start({&test}, owner2, group);
    // The run's finished signal also reaches the group, which is deleted before the close below.
    QObject::connect(w, &TF_Psychotest::finished, group, [group] { ++group->finished; });
    // Runs are found both by their starter and by their group; the fixture's owner started none.
    EXPECT_EQ(ui::RunsOf(host, owner2).size(), 1u);
    EXPECT_EQ(ui::RunsOf(host, group).size(), 1u);
    EXPECT_TRUE(ui::RunsOf(host, &owner).empty());

    // Loading is refused while the run is open.
    EXPECT_THROW(loaded("eq1/eq1_18/test18"), platform::Error);

    for (int i = 0; i < 3; ++i)
        answerWith(w, 0);
    // Deleting the starter and the group while the run is open does not end it; the run holds its
    // test until it is closed.
    delete owner2;
    delete group;
    EXPECT_TRUE(w->close()); // reports to nobody, without a crash
    flushDeletes();
    // Once the closed run is deleted, the test can be loaded again.
    EXPECT_NO_THROW(loaded("eq1/eq1_18/test18"));
}

TEST_F(AnsweringWindowTest, AStarterClosesItsRunsOrStaysWhenOneIsKept) {
    TQATest& test = loaded("eq1/eq1_6/test6");
    QPointer<TF_Psychotest> w = start({&test});
    answerWith(w, 0);
    services.dialogs.answers = {1};
    // CloseRunsOf asks before closing a run under way and returns false when the user keeps it.
    EXPECT_FALSE(ui::CloseRunsOf(host, &owner));
    EXPECT_TRUE(w);
    services.dialogs.answers = {0};
    EXPECT_TRUE(ui::CloseRunsOf(host, &owner));
    flushDeletes();
    EXPECT_FALSE(w);
}

TEST_F(AnsweringWindowTest, TheTitleCanBeHidden) {
    // With the title hidden the window shows a general caption and hides the title and question
    // number, while the remaining count stays visible.
    state.settings.einstellungen.psycho_titelausblenden = true;
    TQATest& test = loaded("eq1/eq1_6/test6");
    QPointer<TF_Psychotest> w = start({&test});
    EXPECT_EQ(w->windowTitle(), "Psychologietest");
    EXPECT_TRUE(w->findChild<QLineEdit*>("Titel")->isHidden());
    EXPECT_TRUE(w->findChild<QLineEdit*>("Fragenummer")->isHidden());
    EXPECT_FALSE(w->findChild<QLineEdit*>("verbleibend")->isHidden());
}
