// Persönlichkeitstest 1 and 2 walked through as a user would, on the written tests as the
// build installs them in dat/psycho: the overviews opened through their commands, every
// question answered in the answering window, then the overall evaluation of
// Persönlichkeitstest 1 and the Charakter-Index over the forty tests of Persönlichkeitstest 2.

#include "FakeAnalysisHost.h"
#include "Fakes.h"
#include "TempDir.h"
#include "WindowShots.h"
#include "core/AppState.h"
#include "psychology/TestSession.h"
#include "psychology/ui/OverviewStatus.h"
#include "psychology/ui/OverviewWindows.h"
#include "psychology/ui/TF_Gesamtauswertung.h"
#include "psychology/ui/TF_PersQuot.h"
#include "psychology/ui/TF_PsychoAuswahl.h"
#include "psychology/ui/TF_Psychoauswertung.h"
#include "psychology/ui/TF_Psychotest.h"
#include "psychology/ui/TF_TestFragen1.h"
#include "psychology/ui/TF_TestFragen2.h"
#include "psychology/ui/TestRun.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace psychology;
using namespace psychology::ui;

namespace {

// The program folder of the build with its real tests and its own text key.
struct RealTestsWalk : ::testing::Test {
    fakes::Services services{KD_PROGRAM_DIR};
    core::AppState state{services.services};
    FakeAnalysisHost host{state};
    TestSession session;

    RealTestsWalk() {
        state.currentPerson = persons::TPerson("Anna", "Meier", 27468.5, "AME", persons::SexFemale);
        RegisterOverviewWindows(host, host, session);
    }
    // Open windows go before the session whose tests they hold.
    ~RealTestsWalk() override {
        for (QWidget* window : host.Children())
            delete window;
    }

    static void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    TF_Psychotest* OnlyRun() {
        Flush();
        const std::vector<TF_Psychotest*> runs = OpenRuns(host);
        return runs.size() == 1 ? runs[0] : nullptr;
    }
    QPushButton* Button(QWidget* w, const char* name) { return w->findChild<QPushButton*>(name); }

    // Answers the open run question by question with the option buttons: `pick(n, k)` is
    // the answer (0-based) to the k-th question asked, of n offered. After the last answer
    // the button reads "Schliessen" and one more click closes the run. Returns the number of
    // questions answered.
    template <typename Pick> int AnswerRun(TF_Psychotest& run, Pick pick) {
        auto* next = Button(&run, "NaechsteFrage");
        int asked = 0;
        while (run.RunState() != TestState::Complete && asked < 1000) {
            std::vector<QRadioButton*> shown;
            for (int i = 0; i < TF_Psychotest::AnswerButtons; ++i) {
                auto* b = run.findChild<QRadioButton*>(QString("antwort_%1").arg(i));
                if (b->isVisible())
                    shown.push_back(b);
            }
            if (shown.empty()) {
                ADD_FAILURE() << "keine Antworten bei Frage "
                              << run.findChild<QLineEdit*>("Fragenummer")->text().toStdString()
                              << " von "
                              << run.findChild<QLineEdit*>("Titel")->text().toStdString();
                break;
            }
            shown[static_cast<std::size_t>(pick(static_cast<int>(shown.size()), asked))]->click();
            next->click();
            ++asked;
        }
        Close(run);
        return asked;
    }
    // "Schliessen" on a run whose questions are all answered.
    void Close(TF_Psychotest& run) {
        QPointer<TF_Psychotest> guard(&run);
        auto* next = Button(&run, "NaechsteFrage");
        EXPECT_EQ(next->text(), "Schliessen");
        next->click();
        Flush();
        EXPECT_FALSE(guard);
    }
};

// Texts a finished evaluation may not show: none empty, no error marker.
void ExpectFinishedText(const QString& text, const std::string& where) {
    EXPECT_FALSE(text.trimmed().isEmpty()) << where;
    EXPECT_FALSE(text.contains("FEHLER")) << where << ": " << text.toStdString();
}

// The heading (first line, without its format mark) of a text of the shared folder of
// Persönlichkeitstest 2 as written in the sources.
QString Heading(const std::string& file) {
    std::string first = TempDir::read(KD_PSYCHO_SOURCES "/gros40te/sie/" + file);
    first = first.substr(0, first.find('\n'));
    if (first.rfind("\\t1", 0) == 0)
        first = first.substr(3);
    return QString::fromStdString(first).trimmed();
}

// Ctrl+Shift with F5 to F8 shows the quick-answer controls of the answering window.
void ShowQuickControls(QWidget& run) {
    for (Qt::Key key : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier | Qt::ShiftModifier);
        QCoreApplication::sendEvent(&run, &press);
    }
}

} // namespace

TEST_F(RealTestsWalk, Test1AnsweredWithMiddleAnswersGivesAFinishedOverallEvaluation) {
    ASSERT_EQ(host.commands.count("Testfragen11"), 1u) << "Tests fehlen in " KD_PROGRAM_DIR;
    host.commands.at("Testfragen11")();
    ASSERT_EQ(host.ChildrenOf<TF_TestFragen1>().size(), 1u);
    TF_TestFragen1* overview = host.ChildrenOf<TF_TestFragen1>()[0];
    EXPECT_FALSE(Button(overview, "Gesamtauswertung")->isEnabled());

    // The first test through the quick-answer controls (answer 2, counted from 0: the middle
    // of five, "teils, teils"), the other three with the middle option button of each
    // question.
    Button(overview, "Start1")->click();
    TF_Psychotest* run = OnlyRun();
    ASSERT_NE(run, nullptr);
    ShowQuickControls(*run);
    ASSERT_TRUE(Button(run, "Quicktest")->isVisible());
    run->findChild<QLineEdit*>("QuickAntwort")->setText("2");
    Button(run, "Quicktest")->click();
    Close(*run);
    EXPECT_TRUE(OpenRuns(host).empty());
    for (const char* start : {"Start2", "Start3", "Start4"}) {
        Button(overview, start)->click();
        run = OnlyRun();
        ASSERT_NE(run, nullptr) << start;
        EXPECT_GE(AnswerRun(*run, [](int n, int) { return (n - 1) / 2; }), 10) << start;
        EXPECT_TRUE(OpenRuns(host).empty()) << start;
    }
    EXPECT_TRUE(services.dialogs.shown.empty()) << services.dialogs.texts().front();
    for (const char* status : {"Status1", "Status2", "Status3", "Status4", "Status5"})
        EXPECT_EQ(overview->findChild<QLabel*>(status)->text(), StatusText(OverviewStatus::Done))
            << status;

    // The evaluation of each test: results in the grid and its text.
    for (int i = 1; i <= 4; ++i) {
        const std::string name = "Auswertung" + std::to_string(i);
        ASSERT_TRUE(Button(overview, name.c_str())->isEnabled()) << name;
        Button(overview, name.c_str())->click();
        auto* single = host.ChildrenOf<TF_Psychoauswertung>().back();
        auto* grid = single->findChild<QTableWidget*>("StringGrid1");
        ASSERT_GE(grid->rowCount(), 2) << name;
        for (int r = 1; r < grid->rowCount(); ++r)
            ExpectFinishedText(grid->item(r, 0)->text(), name);
        ExpectFinishedText(single->findChild<QTextEdit*>("Memo1")->toPlainText(), name);
        single->close();
    }

    // The overall evaluation: a named result of every test, then the average.
    ASSERT_TRUE(Button(overview, "Gesamtauswertung")->isEnabled());
    Button(overview, "Gesamtauswertung")->click();
    ASSERT_EQ(host.ChildrenOf<TF_Gesamtauswertung>().size(), 1u);
    auto* total = host.ChildrenOf<TF_Gesamtauswertung>()[0];
    auto* grid = total->findChild<QTableWidget*>("StringGrid1");
    ASSERT_GE(grid->rowCount(), 6); // header, at least one result per test, average
    std::set<QString> tests;
    for (int r = 1; r + 1 < grid->rowCount(); ++r) {
        for (int c = 0; c < 3; ++c)
            ExpectFinishedText(grid->item(r, c)->text(), "Zeile " + std::to_string(r));
        tests.insert(grid->item(r, 0)->text());
        bool number = false;
        grid->item(r, 2)->text().toInt(&number);
        EXPECT_TRUE(number) << grid->item(r, 2)->text().toStdString();
    }
    EXPECT_EQ(tests.size(), 4u);
    EXPECT_EQ(grid->item(grid->rowCount() - 1, 0)->text(), "Gesamtdurchschnitt");
    saveWindowShot(*total, "Walk_Gesamtauswertung");
}

TEST_F(RealTestsWalk, Test2RunThroughItsGroupWindowsGivesTheCharakterIndex) {
    ASSERT_EQ(host.commands.count("Testfragen21"), 1u) << "Tests fehlen in " KD_PROGRAM_DIR;
    host.commands.at("Testfragen21")();
    ASSERT_EQ(host.ChildrenOf<TF_TestFragen2>().size(), 1u);
    TF_TestFragen2* overview = host.ChildrenOf<TF_TestFragen2>()[0];

    int seed = 0;
    for (int row = 0; row < TF_TestFragen2::GroupCount; ++row) {
        const std::string where = "Gruppe " + std::to_string(row + 1);
        Button(overview, ("Oeffnen" + std::to_string(row + 1)).c_str())->click();
        ASSERT_EQ(overview->GroupWindows().size(), 1u) << where;
        TF_PsychoAuswahl* group = overview->GroupWindows()[0];
        auto* available = group->findChild<QListWidget*>("Verfuegbar");
        auto* done = group->findChild<QListWidget*>("DoneList");
        ASSERT_EQ(available->count(), 10) << where;
        Button(group, "AlleHinzu")->click();
        Button(group, "StartTests")->click();
        TF_Psychotest* run = OnlyRun();
        ASSERT_NE(run, nullptr) << where;
        ++seed;
        const int asked = AnswerRun(*run, [seed](int n, int k) { return (k * 7 + seed) % n; });
        EXPECT_GE(asked, 100) << where; // ten tests of at least ten questions
        EXPECT_TRUE(OpenRuns(host).empty()) << where;
        EXPECT_EQ(done->count(), 10) << where;
        EXPECT_EQ(available->count(), 0) << where;
        EXPECT_TRUE(Button(group, "GesamtDrucken")->isEnabled()) << where;

        // A done test shows its finished text.
        done->item(0)->setSelected(true);
        emit done->itemClicked(done->item(0));
        ExpectFinishedText(group->findChild<QTextEdit*>("Memo1")->toPlainText(), where);
        if (row == 0) {
            group->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
            saveWindowShot(*group, "Walk_PsychoAuswahl_Durchgefuehrt");
        }
        group->close();
        Flush();
    }
    EXPECT_TRUE(services.dialogs.shown.empty()) << services.dialogs.texts().front();

    ASSERT_TRUE(Button(overview, "CharakterIndex")->isEnabled());
    Button(overview, "CharakterIndex")->click();
    ASSERT_EQ(host.ChildrenOf<TF_PersQuot>().size(), 1u);
    auto* index = host.ChildrenOf<TF_PersQuot>()[0];
    for (const char* name : {"k1", "k2", "k3", "k4", "pq"}) {
        bool number = false;
        const int value = index->findChild<QLineEdit*>(name)->text().toInt(&number);
        EXPECT_TRUE(number) << name << ": "
                            << index->findChild<QLineEdit*>(name)->text().toStdString();
        if (std::string(name) == "pq") {
            EXPECT_GE(value, -30);
            EXPECT_LE(value, 30);
        }
    }
    const QString text = index->findChild<QTextEdit*>("Memo1")->toPlainText();
    ExpectFinishedText(text, "Charakter-Index");
    std::vector<std::string> files = index->Index().TextFiles();
    for (const std::string& file : files)
        EXPECT_TRUE(text.contains(Heading(file))) << file << " fehlt: " << text.toStdString();
    saveWindowShot(*index, "Walk_PersQuot");
}
