/*
 * Drives the single-test windows (TF_Einzeltest) of the group "Selbstbewusstsein" through the
 * host's registered commands. The fixture completes the group's test files on disk, then connects
 * the test session and registers the windows. Each test moves tests between ListBox1 (available),
 * ListBox2 (chosen) and ListBox3 (done), starts a run (TF_Psychotest) and answers, abandons or
 * closes it. Between steps, flushDeletes lets closed windows be deleted before counts are checked.
 * One session is shared by every window, so done tests outlive a window until the person changes.
 */
#include "PdfFiles.h"
#include "PdfPictures.h"
#include "PrinterPdf.h"
#include "RunWindowFixture.h"
#include "WindowShots.h"
#include "persons/TPerson.h"
#include "platform/DateTime.h"
#include "printing/PrintJob.h"
#include "printing/PrintRanges.h"
#include "psychology/ui/SingleTestWindows.h"
#include "psychology/ui/TF_Einzelauswahl.h"
#include "psychology/ui/TF_Einzeltest.h"
#include "psychology/ui/TF_Psychotest.h"
#include "psychology/ui/TestListBox.h"
#include "psychology/ui/TestSessionUi.h"
#include "widgets/RichTextView.h"

#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace psychology;
using psychology::ui::TF_Einzeltest;
using psychology::ui::TF_Psychotest;

namespace {

struct SingleTestWindowTest : RunWindowFixture {
    // The copies are made before the windows are registered, because registration leaves out a
    // group whose files are missing, as the first test shows for "Selbstmanagement1".
    SingleTestWindowTest() {
        // The group "Selbstbewusstsein" complete: its last three tests are copies of the
        // fixtures of its first two.
        for (const auto& [from, to] :
             {std::pair{"eq1_6/test6", "eq1_8/test8"}, std::pair{"eq1_7/test7", "eq1_9/test9"},
              std::pair{"eq1_6/test6", "eq1_10/test10"}})
            copyTest(from, to);
        ui::ConnectTestSession(host, host, session);
        ui::RegisterSingleTestWindows(host, host, session);
    }
    // Copies one test's files into another test's folder, renaming them as it goes. For
    // "eq1_6/test6" to "eq1_8/test8", dat/psycho/eq1/eq1_6/test6.ini becomes eq1_8/test8.ini.
    // Every file of eq1_6/sie goes to eq1_8/sie, and test6.txt is renamed test8.txt while the
    // others keep their names.
    void copyTest(const std::string& from, const std::string& to) {
        const auto slash = [](const std::string& p) { return p.find('/'); };
        const std::string fromDir = "dat/psycho/eq1/" + from.substr(0, slash(from)) + "/";
        const std::string toDir = "dat/psycho/eq1/" + to.substr(0, slash(to)) + "/";
        const std::string fromBase = from.substr(slash(from) + 1);
        const std::string toBase = to.substr(slash(to) + 1);
        // The source is read relative to the temporary directory's root, where the installed test
        // data lies.
        dir.write(toDir + toBase + ".ini",
                  TempDir::read((dir.path() / (fromDir + fromBase + ".ini")).string()));
        for (const auto& entry :
             std::filesystem::directory_iterator(dir.path() / (fromDir + "sie"))) {
            std::string name = entry.path().filename().string();
            const std::string target = name == fromBase + ".txt" ? toBase + ".txt" : name;
            dir.write(toDir + "sie/" + target, TempDir::read(entry.path().string()));
        }
    }

    // A QPointer turns null once the window is deleted, which lets later checks see that a window
    // is gone.
    QPointer<TF_Einzeltest> open() {
        return ui::OpenEinzeltests(host, session, "Selbstbewusstsein");
    }
    static ui::TestListBox* list(QWidget* w, const char* name) {
        return w->findChild<ui::TestListBox*>(name);
    }
    static QPushButton* button(QWidget* w, const char* name) {
        return w->findChild<QPushButton*>(name);
    }
    // Item texts in row order, looked up again for each row.
    static QStringList titles(QWidget* w, const char* name) {
        QStringList t;
        for (int i = 0; i < list(w, name)->count(); ++i)
            t << list(w, name)->item(i)->text();
        return t;
    }
    // Adds to the current selection and clears nothing, so earlier selections stay.
    static void select(QWidget* w, const char* name, std::initializer_list<int> rows) {
        for (int row : rows)
            list(w, name)->item(row)->setSelected(true);
    }
    // Prints `window` into the PDF file `name`.pdf as the print command does; the number of
    // pages (0: nothing was printed, no file).
    int printToPdf(TF_Einzeltest& window, const std::string& name) {
        // The printer writes the PDF only when the report produces a page.
        const std::string pdf = dir.file(name + ".pdf");
        kdtest::PrintThroughPrinter(pdf, [&](platform::Canvas& canvas) {
            printing::PrintJob job(canvas, state.settings, services);
            window.PrintReport(job, printing::ReportRanges{});
        });
        // No file means the report printed nothing, which counts as zero pages.
        if (!std::filesystem::exists(pdf))
            return 0;
        kdtest::SavePdfPictures(pdf, name);
        return kdtest::PdfPages(pdf);
    }
    // Answers every question of the open run with answer 0; the last answer closes it.
    void finishRun() {
        // Needs exactly one open run; at(0) throws if there is none. Each loop step checks the
        // first answer and moves to the next question until the run reports Complete.
        TF_Psychotest* run = ui::OpenRuns(host).at(0);
        while (run->RunState() != TestState::Complete) {
            run->findChild<QRadioButton*>("antwort_0")->setChecked(true);
            run->NextClicked();
        }
        // Lets the finished run's deferred deletion happen, so the list of open runs can be empty.
        flushDeletes();
        EXPECT_TRUE(ui::OpenRuns(host).empty());
    }
};

} // namespace

TEST_F(SingleTestWindowTest, TheCommandsOfInstalledGroupsAreRegistered) {
    EXPECT_TRUE(host.commands.count("Selbstbewusstsein1"));
    EXPECT_TRUE(host.commands.count("SpeedButton6"));
    EXPECT_FALSE(host.commands.count("Selbstmanagement1")); // files missing: stays disabled
    EXPECT_EQ(host.unavailableHints["Selbstmanagement1"],
              "Die Testdateien dieser Gruppe sind noch nicht installiert.");
    EXPECT_FALSE(host.unavailableHints.count("Selbstbewusstsein1"));
    // Calls the registered command directly, as a menu click would.
    host.commands["Selbstbewusstsein1"]();
    ASSERT_EQ(host.ChildrenOf<TF_Einzeltest>().size(), 1u);
    TF_Einzeltest* w = host.ChildrenOf<TF_Einzeltest>()[0];
    EXPECT_EQ(w->windowTitle(), "Einzeltests Selbstbewusstsein");
    EXPECT_EQ(w->size(), QSize(694, 328));
    EXPECT_EQ(list(w, "ListBox1")->count(), 5);
    EXPECT_FALSE(button(w, "StartTests")->isEnabled());
    // The first progress status is the loading message, and every busy section opened while
    // loading was closed again.
    EXPECT_EQ(services.progress.statuses.front(), "Lade Psychotests...");
    EXPECT_EQ(services.progress.busyDepth, 0);

    // Open already: a warning and no second window.
    host.commands["Selbstbewusstsein1"]();
    EXPECT_EQ(host.ChildrenOf<TF_Einzeltest>().size(), 1u);
    EXPECT_EQ(services.dialogs.texts().back(),
              "Die Einzeltests sind bereits in einem anderen Fenster geöffnet!\r\n"
              "Beenden Sie zuerst diese und öffnen dann neu.");
}

TEST_F(SingleTestWindowTest, TestsMoveBetweenTheListsInTheirOrder) {
    QPointer<TF_Einzeltest> w = open();
    const QStringList all = titles(w, "ListBox1");
    select(w, "ListBox1", {1, 3});
    // Rows 1 and 3 are moved bottom-up, so ListBox2 becomes all[3], all[1].
    w->AddSelected(); // bottom-up: the fourth, then the second
    EXPECT_EQ(titles(w, "ListBox2"), (QStringList{all[3], all[1]}));
    EXPECT_TRUE(button(w, "StartTests")->isEnabled());
    // The remaining rows 0, 2 and 4 go above the two already chosen, keeping their order.
    w->AddAll(); // the rest on top, in their order
    EXPECT_EQ(titles(w, "ListBox2"), (QStringList{all[0], all[2], all[4], all[3], all[1]}));
    // Everything returns in ListBox2's order, not the original one.
    w->RemoveAll();
    EXPECT_EQ(titles(w, "ListBox1"), (QStringList{all[0], all[2], all[4], all[3], all[1]}));
    EXPECT_FALSE(button(w, "StartTests")->isEnabled());
}

TEST_F(SingleTestWindowTest, ARunOfTheChosenTestsEndsUnderDoneTests) {
    QPointer<TF_Einzeltest> w = open();
    select(w, "ListBox1", {0, 1});
    w->AddSelected();
    button(w, "StartTests")->click();
    ASSERT_EQ(ui::OpenRuns(host).size(), 1u);
    EXPECT_EQ(ui::OpenRuns(host)[0]->windowTitle(), "Selbstbewusstsein");
    EXPECT_FALSE(button(w, "StartTests")->isEnabled()); // while its run is open
    saveWindowShot(*w, "TF_Einzeltest");

    // Finishing the run moves both chosen tests to ListBox3 and empties ListBox2.
    finishRun();
    EXPECT_TRUE(ui::OpenRuns(host).empty());
    EXPECT_EQ(list(w, "ListBox2")->count(), 0);
    EXPECT_EQ(list(w, "ListBox3")->count(), 2);
    EXPECT_FALSE(button(w, "StartTests")->isEnabled());

    // The done-tests page must be current before ShowDoneTest fills Memo1.
    w->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
    w->ShowDoneTest();
    EXPECT_FALSE(w->findChild<widgets::RichTextView*>("Memo1")->toPlainText().isEmpty());
    EXPECT_TRUE(button(w, "DruckenTest")->isEnabled());
    saveWindowShot(*w, "TF_Einzeltest_Durchgefuehrt");
    button(w, "DruckenTest")->click();
    // Printing goes through the host, which records the window type it was asked to print.
    EXPECT_EQ(host.calls.back(), "Print psychology::ui::TF_Einzeltest");

    // Reset: back to the available tests, without answers.
    select(w, "ListBox3", {0});
    // The pointer is taken before the reset because the reset moves the row to another list.
    TQATest* test = list(w, "ListBox3")->testAt(0);
    w->ResetDoneTests();
    EXPECT_EQ(test->State(), TestState::NotStarted);
    // A reset test is appended at the bottom of the available list.
    EXPECT_EQ(list(w, "ListBox1")->testAt(list(w, "ListBox1")->count() - 1), test);
    EXPECT_TRUE(w->findChild<widgets::RichTextView*>("Memo1")->toPlainText().isEmpty());
    EXPECT_FALSE(button(w, "ResetTest")->isEnabled());

    // Reopened, the done test stays done; another person resets everything.
    w->close();
    // The window must really be deleted before it is reopened, or the command would find it still
    // open.
    flushDeletes();
    w = open();
    // The done state lives in the shared session, so it survives a new window.
    EXPECT_EQ(list(w, "ListBox3")->count(), 1);
    w->close();
    flushDeletes();
    // Changing the person clears the done tests, and a new window opens on its first page.
    host.ChangePerson();
    w = open();
    EXPECT_EQ(list(w, "ListBox3")->count(), 0);
    EXPECT_EQ(list(w, "ListBox1")->count(), 5);
    EXPECT_EQ(w->findChild<QTabWidget*>("PageControl1")->currentIndex(), 0);
}

TEST_F(SingleTestWindowTest, AnotherPersonEndsTheOpenRunWithoutAskingAndResetsItsTests) {
    QPointer<TF_Einzeltest> w = open();
    w->AddAll();
    button(w, "StartTests")->click();
    TF_Psychotest* run = ui::OpenRuns(host)[0];
    run->findChild<QRadioButton*>("antwort_0")->setChecked(true);
    run->NextClicked();
    // Dialogs are counted before the change so any question asked during it would show up.
    const auto shownBefore = services.dialogs.shown.size();
    host.ChangePerson();
    flushDeletes();
    EXPECT_TRUE(ui::OpenRuns(host).empty());
    EXPECT_EQ(services.dialogs.shown.size(), shownBefore); // no question asked
    EXPECT_EQ(list(w, "ListBox1")->count(), 5);            // abandoned: back to available
    // Every test of the session is checked, not only the ones listed, to show no answer is kept.
    for (int i = 0; i < static_cast<int>(session.Tests().Size()); ++i)
        EXPECT_EQ(session.Tests().At(static_cast<std::size_t>(i)).AnsweredCount(), 0);
}

TEST_F(SingleTestWindowTest, AbandonedAndUntouchedRunsReturnTheirTests) {
    QPointer<TF_Einzeltest> w = open();
    w->AddAll();
    // Closed before any answer: the tests stay chosen and can start again.
    button(w, "StartTests")->click();
    // A run closed without an answer returns its tests to ListBox2, so they can start again.
    ui::OpenRuns(host)[0]->close();
    flushDeletes();
    EXPECT_EQ(list(w, "ListBox2")->count(), 5);
    EXPECT_TRUE(button(w, "StartTests")->isEnabled());

    // Abandoned with one answer: back on top of the available tests.
    button(w, "StartTests")->click();
    TF_Psychotest* run = ui::OpenRuns(host)[0];
    run->findChild<QRadioButton*>("antwort_0")->setChecked(true);
    run->NextClicked();
    // The prepared answer 0 confirms abandoning the run when its close asks.
    services.dialogs.answers = {0};
    run->close();
    flushDeletes();
    EXPECT_EQ(list(w, "ListBox1")->count(), 5);
    EXPECT_EQ(list(w, "ListBox2")->count(), 0);
    EXPECT_FALSE(button(w, "StartTests")->isEnabled());
}

TEST_F(SingleTestWindowTest, TheWindowClosesItsRunFirst) {
    QPointer<TF_Einzeltest> w = open();
    w->AddAll();
    button(w, "StartTests")->click();
    TF_Psychotest* run = ui::OpenRuns(host)[0];
    run->findChild<QRadioButton*>("antwort_0")->setChecked(true);
    run->NextClicked();
    // Answer 1 keeps the run, so the window refuses to close and both stay open.
    services.dialogs.answers = {1}; // keep the run
    EXPECT_FALSE(w->close());
    EXPECT_EQ(ui::OpenRuns(host).size(), 1u);
    // Answer 0 abandons the run, which lets the window close; after deletion both pointers are
    // gone.
    services.dialogs.answers = {0};
    EXPECT_TRUE(w->close());
    flushDeletes();
    EXPECT_TRUE(ui::OpenRuns(host).empty());
    EXPECT_FALSE(w);
}

TEST_F(SingleTestWindowTest, TheChooserOffersTheInstalledGroups) {
    host.commands["SpeedButton6"]();
    ASSERT_EQ(host.ChildrenOf<ui::TF_Einzelauswahl>().size(), 1u);
    QPointer<ui::TF_Einzelauswahl> chooser = host.ChildrenOf<ui::TF_Einzelauswahl>()[0];
    EXPECT_EQ(chooser->windowTitle(), "Einzeltest Auswahl");
    auto* first = chooser->findChild<QRadioButton*>("RadioButton1");
    auto* second = chooser->findChild<QRadioButton*>("RadioButton2");
    EXPECT_EQ(first->text(), "Selbstbewusstsein");
    EXPECT_TRUE(first->isChecked());
    // The second group is disabled and has a tooltip, because its files are not installed here.
    EXPECT_FALSE(second->isEnabled());
    EXPECT_FALSE(second->toolTip().isEmpty());
    EXPECT_EQ(chooser->findChild<QRadioButton*>("RadioButton5")->text(), "Engagement mit Menschen");
    saveWindowShot(*chooser, "TF_Einzelauswahl");
    // Opening closes the chooser and opens the chosen group's single-test window.
    chooser->findChild<QPushButton*>("Oeffnen")->click();
    flushDeletes();
    EXPECT_FALSE(chooser);
    EXPECT_EQ(host.ChildrenOf<TF_Einzeltest>().size(), 1u);
}

TEST_F(SingleTestWindowTest, PrintsTheChosenDoneTestAndNothingWithoutOne) {
    // A named current person is set so the printed report has someone to print for.
    state.currentPerson =
        persons::TPerson("Anna", "Meier", platform::datetime::encodeDate(1975, 3, 14) + 0.5, "AME",
                         persons::SexFemale);
    QPointer<TF_Einzeltest> w = open();
    // With no done test nothing is printed, so no PDF file is written.
    EXPECT_EQ(printToPdf(*w, "Einzeltest-leer"), 0); // no done test: nothing at all

    select(w, "ListBox1", {0});
    w->AddSelected();
    button(w, "StartTests")->click();
    finishRun();
    EXPECT_GE(printToPdf(*w, "Einzeltest-Druck"), 1);
    // Printing asks no question and shows no message.
    EXPECT_TRUE(services.dialogs.shown.empty());
}
