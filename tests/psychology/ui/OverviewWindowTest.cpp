// The overviews of Persönlichkeitstest 1 and 2 and the group window on the fixture tests:
// status colours, starting with the checks for an open run, the saved test state with
// windows open and closed, and the runs of group windows finishing and abandoned.

#include "PdfFiles.h"
#include "PdfPictures.h"
#include "PrinterPdf.h"
#include "PsychoFixture.h"
#include "ReadableTexts.h"
#include "RecordingCanvas.h"
#include "RunWindowFixture.h"
#include "WindowShots.h"
#include "printing/PrintJob.h"
#include "printing/PrintRanges.h"
#include "psychology/TestSession.h"
#include "psychology/ui/OverviewStatus.h"
#include "psychology/ui/OverviewWindows.h"
#include "psychology/ui/TF_PsychoAuswahl.h"
#include "psychology/ui/TF_Psychotest.h"
#include "psychology/ui/TF_TestFragen1.h"
#include "psychology/ui/TF_TestFragen2.h"
#include "psychology/ui/TestRun.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <filesystem>

using namespace psychology;
using namespace psychology::ui;

namespace {

// Answers every question of `test` with its first answer.
void Answer(TQATest& test) {
    for (int i = 0; i < test.Count(); ++i)
        test.SetAnswer(test.Question(i), 0);
}

// Completes the fixture's pending deletions so that windows already closed are gone before a test
// counts runs or checks a QPointer; the tests call it after closing runs or windows.
void Flush() {
    RunWindowFixture::flushDeletes();
}

// Installs both sets of test copies before RegisterOverviewWindows, because the overview commands
// are registered only when the files of their tests exist, as the last test of this file shows;
// the host then offers Testfragen11 and Testfragen21.
struct OverviewFixture : RunWindowFixture {
    OverviewFixture() {
        kdtest::InstallTest1Copies(dir);
        kdtest::InstallTest2Copies(dir);
        state.currentPerson = persons::TPerson("Anna", "Meier", 27468.5, "AME", persons::SexFemale);
        RegisterOverviewWindows(host, host, session);
    }

    // Runs the registered command (commands.at throws std::out_of_range for an unregistered name)
    // and returns the newest open child window of type W, or nullptr when none is open.
    template <class W> W* Open(const char* command) {
        host.commands.at(command)();
        auto open = host.ChildrenOf<W>();
        return open.empty() ? nullptr : open.back();
    }
    std::vector<TF_Psychotest*> Runs() {
        // Flushes first, so a run window that was already closed is not listed.
        Flush();
        return OpenRuns(host);
    }
    // Answers the open run completely through the quick answers (which leave the window
    // open) and closes it with "Schliessen".
    void FinishRun(TF_Psychotest& run) {
        run.QuickAnswer();
        run.NextClicked();
        // The flush lets the closed run be destroyed before the caller checks the lists and
        // statuses it changed.
        Flush();
    }
    QLabel* Label(QWidget* w, const char* name) { return w->findChild<QLabel*>(name); }
    QPushButton* Button(QWidget* w, const char* name) { return w->findChild<QPushButton*>(name); }
    // Every text the fake dialogs have shown, in order; tests count them and read the newest with
    // back().
    std::vector<std::string> Texts() { return services.dialogs.texts(); }
};

// A title longer than any column of the overviews and lists.
const char* const LongTitle =
    "Belastbarkeit unter Zeitdruck und in schwierigen Lebenslagen mit vielen Unbekannten";

// Gives the `index`-th test of each group of `kind` the long title: its question file as
// installed, with the first line replaced.
void InstallLongTitle(const TempDir& dir, CatalogueKind kind, std::size_t index) {
    // Each group of `kind` gets its own file, but all of them are made from one fixture source per
    // kind: the first line is replaced by LongTitle, and the text from the first line break onward
    // is kept.
    for (const CatalogueGroup& group : TestCatalogue()) {
        if (group.kind != kind)
            continue;
        const CatalogueTest& test = group.tests.at(index);
        // The folder's first four characters are dropped here and "dat/" is put back in front when
        // writing, so the file goes into that folder's sie subfolder under the test's base name
        // with .txt.
        const std::string relative = test.folder.substr(4) + "sie/" + test.base + ".txt";
        const std::string source = TempDir::read(
            std::string(KD_PSYCHO_FIXTURES) + (kind == CatalogueKind::Persoenlichkeitstest1
                                                   ? "/psycho/rational/sie/rationa1.txt"
                                                   : "/psycho/sichanst/abhangig/sie/abhangig.txt"));
        dir.write("dat/" + relative,
                  texts::BuildDataFile(relative, LongTitle + source.substr(source.find('\n')),
                                       relative, kdtest::FixtureKey));
    }
}

// Every status text fits its field, in the field's font, and reads on its colour.
void ExpectStatusesFit(QWidget& window, int rows) {
    // Row numbers start at 1, as in the label names. Each label shows all four statuses in turn,
    // and after each one its text width in the label's font must fit the label's contents
    // rectangle and the whole window must pass ExpectReadableTexts; ASSERT_NE ends the function at
    // the first missing label.
    for (int row = 1; row <= rows; ++row) {
        auto* label = window.findChild<QLabel*>("Status" + QString::number(row));
        ASSERT_NE(label, nullptr) << row;
        for (OverviewStatus status : {OverviewStatus::Done, OverviewStatus::Open,
                                      OverviewStatus::Running, OverviewStatus::NotDone}) {
            ShowStatus(*label, status);
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()),
                      label->contentsRect().width())
                << label->text().toStdString();
            ExpectReadableTexts(window);
        }
    }
}

// Checks both the text and the colour the label shows against the mappings for `status`, naming
// the label in any failure; a missing label stops the check.
void ExpectStatus(QLabel* label, OverviewStatus status) {
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), StatusText(status)) << label->objectName().toStdString();
    EXPECT_EQ(ShownColour(*label), StatusColour(status)) << label->objectName().toStdString();
}

} // namespace

using Test1Window = OverviewFixture;

// Rows 1 to 4 are the four tests and row 5 is the total row Alle Tests. Answering tests[1] alone
// turns Status2 and its evaluation button on while row 5 stays not done; row 5 and
// Gesamtauswertung follow only once all four tests are answered.
TEST_F(Test1Window, StatusColoursFollowTheTestsAndTheTotalRow) {
    auto* w = Open<TF_TestFragen1>("Testfragen11");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Persönlichkeitstest 1"));
    EXPECT_EQ(w->size(), QSize(525, 242));
    EXPECT_EQ(Label(w, "Testname1")->text(), "Belastbarkeit");
    EXPECT_EQ(Label(w, "Testname5")->text(), "Alle Tests");
    for (const char* status : {"Status1", "Status2", "Status3", "Status4", "Status5"})
        ExpectStatus(Label(w, status), OverviewStatus::NotDone);
    EXPECT_FALSE(Button(w, "Auswertung2")->isEnabled());

    std::vector<TQATest*> tests = session.TestsOf(TestCatalogue()[0]);
    Answer(*tests[1]);
    // Answers set directly on the session's tests appear only after Refresh reads their states
    // again.
    w->Refresh();
    ExpectStatus(Label(w, "Status2"), OverviewStatus::Done);
    EXPECT_TRUE(Button(w, "Auswertung2")->isEnabled());
    ExpectStatus(Label(w, "Status5"), OverviewStatus::NotDone);
    EXPECT_FALSE(Button(w, "Gesamtauswertung")->isEnabled());
    for (TQATest* test : tests)
        Answer(*test);
    w->Refresh();
    ExpectStatus(Label(w, "Status5"), OverviewStatus::Done);
    EXPECT_TRUE(Button(w, "Gesamtauswertung")->isEnabled());
    saveWindowShot(*w, "TF_TestFragen1");

    // The command does nothing while the window is open.
    host.commands.at("Testfragen11")();
    EXPECT_EQ(host.ChildrenOf<TF_TestFragen1>().size(), 1u);
}

TEST_F(Test1Window, StartChecksForAnOpenRunBeforeItAsksAndRefreshesAfterAReset) {
    auto* w = Open<TF_TestFragen1>("Testfragen11");
    std::vector<TQATest*> tests = session.TestsOf(TestCatalogue()[0]);
    for (TQATest* test : tests)
        Answer(*test);
    w->Refresh();

    // Restarting test 1: "Ja" resets it, the total row follows at once, the run starts.
    services.dialogs.answers = {0};
    // The fake dialog answers with index 0, which is Ja; exactly one question is shown, the one
    // about repeating the done test.
    Button(w, "Start1")->click();
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0], "Der Test Belastbarkeit wurde bereits durchgeführt.\r\nWollen Sie "
                          "den Test nochmals machen?");
    EXPECT_EQ(tests[0]->AnsweredCount(), 0);
    ExpectStatus(Label(w, "Status1"), OverviewStatus::Running);
    ExpectStatus(Label(w, "Status5"), OverviewStatus::NotDone);
    ASSERT_EQ(Runs().size(), 1u);

    // With the run open, a done test is neither asked about nor reset.
    Button(w, "Start2")->click();
    // Only the refusal is added to the texts, so no reset question was shown, and tests[1] keeps
    // its Complete state.
    ASSERT_EQ(Texts().size(), 2u);
    EXPECT_EQ(Texts()[1], "Es läuft bereits ein anderer Test.\r\nBeenden Sie diesen zuerst und "
                          "beginnen dann einen neuen.");
    EXPECT_EQ(tests[1]->State(), TestState::Complete);
    // StartGesamt is refused the same way: one more text and still a single run.
    Button(w, "StartGesamt")->click();
    EXPECT_EQ(Texts().size(), 3u);
    EXPECT_EQ(Runs().size(), 1u);

    // The window stays open while its run is open.
    EXPECT_FALSE(w->close());
    // The refused close shows this message. Once FinishRun has closed the run, both the test's row
    // and the total row read Done and the close goes through.
    EXPECT_EQ(Texts().back(), "Es ist noch ein Test am Laufen.\r\nBitte diesen Test zuerst "
                              "beenden.");
    FinishRun(*Runs()[0]);
    ExpectStatus(Label(w, "Status1"), OverviewStatus::Done);
    ExpectStatus(Label(w, "Status5"), OverviewStatus::Done);
    EXPECT_TRUE(w->close());
}

// Test 3 is answered through the run window itself, by clicking answer 0 and the next button once
// per question; the run must close itself on the last click without any dialog.
TEST_F(Test1Window, TheClickOnTheLastQuestionFinishesTheTest) {
    auto* w = Open<TF_TestFragen1>("Testfragen11");
    Button(w, "Start3")->click();
    ASSERT_EQ(Runs().size(), 1u);
    QPointer<TF_Psychotest> run = Runs()[0];
    const TQATest& test = *run->Tests().at(0);
    int clicks = 0;
    // Each question answered once, with one click each, as on screen.
    while (run && clicks < test.Count()) {
        // verbleibend shows the questions left, counting the current one; at 1 the next button
        // reads Schliessen instead of nächste Frage.
        const bool last = run->findChild<QLineEdit*>("verbleibend")->text() == "1";
        EXPECT_EQ(Button(run, "NaechsteFrage")->text(),
                  last ? QString("Schliessen") : QString::fromUtf8("nächste Frage"));
        if (last)
            saveWindowShot(*run, "TF_Psychotest_letzte_Frage");
        run->findChild<QRadioButton*>("antwort_0")->click();
        Button(run, "NaechsteFrage")->click();
        ++clicks;
        // After the flush the QPointer becomes null once the run window has been deleted, which
        // ends the loop; the click limit ends it if the window stays open.
        Flush();
    }
    EXPECT_EQ(clicks, test.Count());
    EXPECT_FALSE(run) << "the run ends with the last answer";
    EXPECT_EQ(test.State(), TestState::Complete);
    ExpectStatus(Label(w, "Status3"), OverviewStatus::Done);
    EXPECT_TRUE(Button(w, "Auswertung3")->isEnabled());
    EXPECT_TRUE(Texts().empty());
    saveWindowShot(*w, "TF_TestFragen1_nach_dem_Test");
}

// Index 1 gives the second test the long title. Testname2 must therefore be shortened with a
// trailing ellipsis (U+2026) that fits the label, and it must carry the full title as its tooltip,
// while the short Testname1 has no tooltip.
TEST_F(Test1Window, EveryStatusFitsAndReadsAndALongTitleEndsWithItsTooltip) {
    InstallLongTitle(dir, CatalogueKind::Persoenlichkeitstest1, 1);
    auto* w = Open<TF_TestFragen1>("Testfragen11");
    ASSERT_NE(w, nullptr);
    QLabel* title = Label(w, "Testname2");
    EXPECT_EQ(title->toolTip(), LongTitle);
    EXPECT_TRUE(title->text().endsWith(QChar(0x2026))) << title->text().toStdString();
    EXPECT_LE(title->fontMetrics().horizontalAdvance(title->text()), title->contentsRect().width());
    EXPECT_EQ(Label(w, "Testname1")->toolTip(), "") << "a title that fits needs none";
    // The count is the TestCount rows of tests plus the total row.
    ExpectStatusesFit(*w, TF_TestFragen1::TestCount + 1);
    ShowStatus(*Label(w, "Status1"), OverviewStatus::Running);
    ShowStatus(*Label(w, "Status2"), OverviewStatus::Done);
    ShowStatus(*Label(w, "Status3"), OverviewStatus::Open);
    saveWindowShot(*w, "TF_TestFragen1_Status");
}

// With one test done, StartGesamt asks first. Answer 1 (Nein) starts nothing and keeps that test;
// answer 0 (Ja) resets it and starts one run holding all four tests, shown as Running in the total
// row.
TEST_F(Test1Window, StartGesamttestAsksAboutDoneTestsAndResetsAllFour) {
    auto* w = Open<TF_TestFragen1>("Testfragen11");
    std::vector<TQATest*> tests = session.TestsOf(TestCatalogue()[0]);
    Answer(*tests[2]);
    w->Refresh();
    services.dialogs.answers = {1}; // "Nein"
    Button(w, "StartGesamt")->click();
    EXPECT_EQ(Texts().back(), "Einer oder mehrere der Tests wurden bereits durchgeführt.\r\n"
                              "Wollen Sie den Gesamttest doch durchführen?");
    EXPECT_TRUE(Runs().empty());
    EXPECT_EQ(tests[2]->State(), TestState::Complete);
    services.dialogs.answers = {0};
    Button(w, "StartGesamt")->click();
    EXPECT_EQ(tests[2]->AnsweredCount(), 0);
    ASSERT_EQ(Runs().size(), 1u);
    EXPECT_EQ(Runs()[0]->Tests().size(), 4u);
    ExpectStatus(Label(w, "Status5"), OverviewStatus::Running);
}

using Test2Window = OverviewFixture;

// Rows and groups run in opposite order: group 0 is Sicherheit und Angst in row 4 and group 3 is
// Aggression und Depression in row 1. Three of ten tests answered in a group reads Open; all forty
// answered makes every row Done and enables CharakterIndex.
TEST_F(Test2Window, GroupStatusesAndTheCharakterIndexButton) {
    auto* w = Open<TF_TestFragen2>("Testfragen21");
    ASSERT_NE(w, nullptr);
    // As wide as the longest group name needs beside the status fields.
    EXPECT_GE(w->width(), 465);
    EXPECT_EQ(w->height(), 207);
    EXPECT_EQ(Label(w, "Gruppe1")->text(), "Aggression und Depression");
    EXPECT_EQ(Label(w, "Gruppe3")->text(), "Minderwertigkeit und Selbstbewusstsein");
    EXPECT_TRUE(Label(w, "Gruppe3")->toolTip().isEmpty());
    EXPECT_EQ(Label(w, "Gruppe4")->text(), "Sicherheit und Angst");
    for (const char* status : {"Status1", "Status2", "Status3", "Status4"})
        ExpectStatus(Label(w, status), OverviewStatus::NotDone);
    EXPECT_FALSE(Button(w, "CharakterIndex")->isEnabled());

    // "Sicherheit und Angst" (the last row): some tests done, the others untouched.
    for (int i = 0; i < 3; ++i)
        Answer(session.Tests().Test2(0, i));
    // This window re-reads its rows through RefreshStatuses.
    w->RefreshStatuses();
    ExpectStatus(Label(w, "Status4"), OverviewStatus::Open);
    for (int g = 0; g < 4; ++g)
        for (int i = 0; i < 10; ++i)
            Answer(session.Tests().Test2(g, i));
    w->RefreshStatuses();
    for (const char* status : {"Status1", "Status2", "Status3", "Status4"})
        ExpectStatus(Label(w, status), OverviewStatus::Done);
    EXPECT_TRUE(Button(w, "CharakterIndex")->isEnabled());
    saveWindowShot(*w, "TF_TestFragen2");
}

// Save and load go through stubbed file questions, so no file dialog opens; the stubs check the
// titles and filters the window passes.
TEST_F(Test2Window, SavesAndLoadsTheStateAndRefusesToLoadUnderOpenWindows) {
    auto* w = Open<TF_TestFragen2>("Testfragen21");
    const std::string path = dir.file("anna.psy");
    for (int i = 0; i < 10; ++i)
        Answer(session.Tests().Test2(3, i)); // "Aggression und Depression"
    w->setSaveFileQuestion([&](const QString& title, const QString& filter, const QString&) {
        EXPECT_EQ(title, "Psychotests speichern");
        EXPECT_EQ(filter, "Psychotests (*.psy)");
        return QString::fromStdString(path);
    });
    w->SpeichernClick();
    ASSERT_TRUE(std::filesystem::exists(path));
    const std::string saved = TempDir::read(path);

    // A failed write is reported and leaves the old file as it was.
    session.Tests().Test2(3, 0).Reset();
    // The reset just before makes the current state differ from `saved`, so an unchanged file
    // shows that the failed write left it alone.
    services.files.failWrites = true;
    w->SpeichernClick();
    EXPECT_NE(Texts().back().find("kann nicht gespeichert werden"), std::string::npos);
    EXPECT_EQ(TempDir::read(path), saved);
    services.files.failWrites = false;

    // Under an open group window "Laden" refuses before asking for a file.
    int asked = 0;
    std::vector<QString> answers;
    w->setOpenFileQuestion([&](const QString& title, const QString&, const QString&) {
        EXPECT_EQ(title, "Psychotests laden");
        // Each question consumes the next entry of `answers`; a question beyond the list throws
        // std::out_of_range from at().
        return answers.at(asked++);
    });
    // OeffnenClick(1) opens the group of row 2. With that window open, Laden must refuse before
    // its stub is called, leaving asked at 0.
    w->OeffnenClick(1);
    ASSERT_EQ(w->GroupWindows().size(), 1u);
    w->LadenClick();
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(Texts().back(),
              "Solange eine Testgruppe oder ein Test des Persönlichkeitstests 2 offen ist, kann "
              "kein Zwischenstand geladen werden.\r\nBitte schliessen Sie diese Fenster zuerst.");
    w->GroupWindows()[0]->close();
    Flush();

    // A wrong extension asks again; the file then restores every answer.
    for (int g = 0; g < 4; ++g)
        for (int i = 0; i < 10; ++i)
            session.Tests().Test2(g, i).Reset();
    w->RefreshStatuses();
    ExpectStatus(Label(w, "Status1"), OverviewStatus::NotDone);
    // The first answer has the wrong extension and is refused with a message; the second is
    // loaded. Exactly one text is added, so loading the right file shows no message.
    answers = {QString::fromStdString(dir.file("anna.txt")), QString::fromStdString(path)};
    const std::size_t before = Texts().size();
    w->LadenClick();
    EXPECT_EQ(asked, 2);
    ASSERT_EQ(Texts().size(), before + 1);
    EXPECT_EQ(Texts().back(), "Datei mit ungültiger Endung ausgewählt!");
    EXPECT_EQ(session.Tests().Test2(3, 0).State(), TestState::Complete);
    ExpectStatus(Label(w, "Status1"), OverviewStatus::Done);

    // A damaged file changes nothing.
    dir.write("kaputt.psy", saved.substr(0, saved.size() / 2));
    // The damaged file is the first half of the saved one; loading it reports a mismatch, and the
    // answers restored just before stay as they were.
    answers = {QString::fromStdString(dir.file("kaputt.psy"))};
    asked = 0;
    w->LadenClick();
    EXPECT_NE(Texts().back().find("passt nicht zu den geladenen Tests"), std::string::npos);
    EXPECT_EQ(session.Tests().Test2(3, 9).State(), TestState::Complete);
}

// Loading a saved state moves the progress bar record by record: the positions recorded
// rise in many steps (one per test of the file), reach 1 only when the file was read
// whole, and the bar is reset afterwards; a damaged file stops on the way and resets too.
TEST_F(Test2Window, LoadingShowsItsProgressInStepsAndResetsIt) {
    auto* w = Open<TF_TestFragen2>("Testfragen21");
    const std::string path = dir.file("anna.psy");
    for (int i = 0; i < 10; ++i)
        Answer(session.Tests().Test2(1, i));
    w->setSaveFileQuestion([&](const QString&, const QString&, const QString&) {
        return QString::fromStdString(path);
    });
    w->SpeichernClick();
    const std::string saved = TempDir::read(path);
    dir.write("kaputt.psy", saved.substr(0, saved.size() / 2));
    QString chosen;
    w->setOpenFileQuestion([&](const QString&, const QString&, const QString&) { return chosen; });

    // Each case names a file and whether it is read whole; the saved file must end its progress at
    // exactly 1.0, and the half file must never reach it.
    struct Case {
        const char* file;
        bool whole;
    };
    for (const Case& c : {Case{"anna.psy", true}, Case{"kaputt.psy", false}}) {
        chosen = QString::fromStdString(dir.file(c.file));
        services.progress.fractions.clear();
        // resets is a running counter, so it is compared with its value before this load, while
        // fractions is cleared for each case.
        const int resets = services.progress.resets;
        w->LadenClick();
        const std::vector<double>& f = services.progress.fractions;
        ASSERT_GE(f.size(), 10u) << c.file;
        for (std::size_t i = 1; i < f.size(); ++i)
            EXPECT_GT(f[i], f[i - 1]) << c.file << " Schritt " << i;
        EXPECT_GT(f.front(), 0.0) << c.file;
        // Comparing the test f.back() == 1.0 with c.whole covers both cases in one check.
        EXPECT_EQ(f.back() == 1.0, c.whole) << c.file << ": " << f.back();
        EXPECT_GT(services.progress.resets, resets) << c.file;
        // busyDepth 0 means every busy section the load opened was closed again, including on the
        // damaged file.
        EXPECT_EQ(services.progress.busyDepth, 0) << c.file;
    }
    EXPECT_EQ(session.Tests().Test2(1, 9).State(), TestState::Complete); // kept from the file
}

TEST_F(Test2Window, EveryStatusFitsAndReadsAndLongTitlesInTheListsEndWithTheirTooltip) {
    InstallLongTitle(dir, CatalogueKind::Persoenlichkeitstest2, 0);
    auto* w = Open<TF_TestFragen2>("Testfragen21");
    ASSERT_NE(w, nullptr);
    // The row count comes from the window itself: every label whose name is Status followed only
    // by digits.
    ExpectStatusesFit(
        *w, static_cast<int>(w->findChildren<QLabel*>(QRegularExpression("^Status\\d+$")).size()));
    ShowStatus(*Label(w, "Status1"), OverviewStatus::Open);
    ShowStatus(*Label(w, "Status2"), OverviewStatus::Running);
    saveWindowShot(*w, "TF_TestFragen2_Status");

    // Every group got the long title on its test 0, so the first group window opened lists it,
    // whichever group that is.
    w->OeffnenClick(0);
    auto* group = w->GroupWindows().at(0);
    auto* list = group->findChild<QListWidget*>("Verfuegbar");
    ASSERT_NE(list, nullptr);
    bool found = false;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        // Inside the list: no entry runs out of it, none needs scrolling sideways.
        EXPECT_LE(list->visualItemRect(item).right(), list->viewport()->width())
            << item->text().toStdString();
        if (item->text() == LongTitle) {
            found = true;
            EXPECT_EQ(item->toolTip(), LongTitle);
        }
    }
    EXPECT_TRUE(found);
    // A horizontal scroll range of 0 means no entry, the long one included, is wider than the
    // list.
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
    saveWindowShot(*group, "TF_PsychoAuswahl_langer_Titel");
}

// With a run of the group started, Laden must refuse before the open-file stub is reached.
TEST_F(Test2Window, LoadingIsRefusedWhileARunOfTheGroupIsOpen) {
    auto* w = Open<TF_TestFragen2>("Testfragen21");
    w->OeffnenClick(0);
    auto* group = w->GroupWindows().at(0);
    Button(group, "AlleHinzu")->click();
    Button(group, "StartTests")->click();
    ASSERT_EQ(Runs().size(), 1u);
    bool asked = false;
    w->setOpenFileQuestion([&](const QString&, const QString&, const QString&) {
        asked = true;
        return QString();
    });
    w->LadenClick();
    EXPECT_FALSE(asked);
}

using GroupWindow = OverviewFixture;

// Opening a group window already turns its row to Open. Selecting items 1 and 3 and adding them
// gives two chosen tests, and the run starts with Test2(0, 3), the item at index 3.
TEST_F(GroupWindow, ARunFinishedMovesItsTestsToTheDoneList) {
    auto* w = Open<TF_TestFragen2>("Testfragen21");
    w->OeffnenClick(3); // "Sicherheit und Angst"
    auto* g = w->GroupWindows().at(0);
    EXPECT_EQ(g->windowTitle(), "Psychotests Sicherheit und Angst");
    EXPECT_EQ(g->size(), QSize(694, 328));
    ExpectStatus(Label(w, "Status4"), OverviewStatus::Open);
    auto* available = g->findChild<QListWidget*>("Verfuegbar");
    auto* chosen = g->findChild<QListWidget*>("Ausgewaehlt");
    auto* done = g->findChild<QListWidget*>("DoneList");
    EXPECT_EQ(available->count(), 10);
    EXPECT_FALSE(Button(g, "StartTests")->isEnabled());
    EXPECT_FALSE(Button(g, "GesamtDrucken")->isEnabled());
    saveWindowShot(*g, "TF_PsychoAuswahl");

    available->item(1)->setSelected(true);
    available->item(3)->setSelected(true);
    Button(g, "Hinzu")->click();
    ASSERT_EQ(chosen->count(), 2);
    EXPECT_TRUE(Button(g, "StartTests")->isEnabled());
    Button(g, "StartTests")->click();
    EXPECT_FALSE(Button(g, "StartTests")->isEnabled());
    ASSERT_EQ(Runs().size(), 1u);
    // The fourth test was appended first.
    EXPECT_EQ(Runs()[0]->Tests()[0], &session.Tests().Test2(0, 3));
    // Finishing moves both tests to DoneList, empties Ausgewaehlt and leaves 8 of the 10 tests
    // available.
    FinishRun(*Runs()[0]);
    EXPECT_EQ(chosen->count(), 0);
    ASSERT_EQ(done->count(), 2);
    EXPECT_EQ(available->count(), 8);
    EXPECT_EQ(session.Tests().Test2(0, 3).State(), TestState::Complete);

    done->item(0)->setSelected(true);
    // setSelected does not emit itemClicked, so the signal is emitted here by hand; TestDrucken is
    // enabled after it.
    emit done->itemClicked(done->item(0));
    EXPECT_TRUE(Button(g, "TestDrucken")->isEnabled());
    g->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
    saveWindowShot(*g, "TF_PsychoAuswahl_Durchgefuehrt");

    // The rest in one run: the profile can be printed and the group counts as done.
    Button(g, "AlleHinzu")->click();
    // AlleHinzu took the other eight, so after this run all 10 are done, the profile printout is
    // enabled and row 4 reads Done.
    Button(g, "StartTests")->click();
    FinishRun(*Runs().at(0));
    EXPECT_EQ(done->count(), 10);
    EXPECT_TRUE(Button(g, "GesamtDrucken")->isEnabled());
    ExpectStatus(Label(w, "Status4"), OverviewStatus::Done);

    // Resetting a done test returns it and refreshes the overview.
    done->clearSelection();
    // Clearing the selection first means only item 0 is reset; it returns to the available list
    // and row 4 goes back to Open.
    done->item(0)->setSelected(true);
    Button(g, "TestZuruecksetzen")->click();
    EXPECT_EQ(available->count(), 1);
    EXPECT_FALSE(Button(g, "GesamtDrucken")->isEnabled());
    ExpectStatus(Label(w, "Status4"), OverviewStatus::Open);
    g->close();
    Flush();
    ExpectStatus(Label(w, "Status4"), OverviewStatus::Open); // 9 done, 1 untouched
}

// The groups of rows 1 and 2 open in two windows; opening row 1 again is refused with a message
// and no third window appears.
TEST_F(GroupWindow, AnAbandonedRunReturnsItsTestsAndOnlyTheStartingWindowChanges) {
    auto* w = Open<TF_TestFragen2>("Testfragen21");
    w->OeffnenClick(0);
    w->OeffnenClick(1);
    ASSERT_EQ(w->GroupWindows().size(), 2u);
    auto* first = w->GroupWindows()[0];
    auto* second = w->GroupWindows()[1];
    // The same group twice is refused.
    w->OeffnenClick(0);
    EXPECT_EQ(Texts().back(), "Die Testgruppe ist bereits in einem anderen Fenster geöffnet!\r\n"
                              "Beenden Sie zuerst das alte und öffnen ein neues.");
    EXPECT_EQ(w->GroupWindows().size(), 2u);

    for (auto* g : {first, second})
        Button(g, "AlleHinzu")->click();
    Button(first, "StartTests")->click();
    ASSERT_EQ(Runs().size(), 1u);
    FinishRun(*Runs()[0]);
    EXPECT_EQ(first->findChild<QListWidget*>("DoneList")->count(), 10);
    EXPECT_EQ(second->findChild<QListWidget*>("Ausgewaehlt")->count(), 10);
    EXPECT_EQ(second->findChild<QListWidget*>("DoneList")->count(), 0);

    // A run under way abandoned with "Ja": its tests go back to the top of the available
    // list; the first window is untouched.
    Button(second, "StartTests")->click();
    TF_Psychotest* run = Runs().at(0);
    // Sets the checked property directly instead of clicking; NextClicked then takes it as the
    // answer to the first question, so the run is under way when it is closed.
    run->findChild<QWidget*>("antwort_0")->setProperty("checked", true);
    run->NextClicked();
    // Answer 0 (Ja) to abandoning: the run closes, all ten tests are available again in the second
    // window, Ausgewaehlt empties and StartTests turns off, while the first window keeps its 10
    // done tests.
    services.dialogs.answers = {0};
    run->close();
    Flush();
    EXPECT_TRUE(Runs().empty());
    EXPECT_EQ(second->findChild<QListWidget*>("Verfuegbar")->count(), 10);
    EXPECT_EQ(second->findChild<QListWidget*>("Ausgewaehlt")->count(), 0);
    EXPECT_EQ(first->findChild<QListWidget*>("DoneList")->count(), 10);
    EXPECT_FALSE(Button(second, "StartTests")->isEnabled());
}

// Closing the overview asks two questions in order: first whether to close the group windows, then
// whether to abandon the run. Nein to the second keeps the run, the group window and the overview
// open.
TEST_F(GroupWindow, ClosingClosesTheRunFirstOrStaysOpenWithIt) {
    auto* w = Open<TF_TestFragen2>("Testfragen21");
    w->OeffnenClick(2);
    QPointer<TF_PsychoAuswahl> g = w->GroupWindows().at(0);
    Button(g, "AlleHinzu")->click();
    Button(g, "StartTests")->click();
    TF_Psychotest* run = Runs().at(0);
    run->findChild<QWidget*>("antwort_0")->setProperty("checked", true);
    run->NextClicked();

    // "Nein" to abandoning: the run stays, and so does the group window and the overview.
    services.dialogs.answers = {0, 1}; // close the groups: "Ja"; abandon the run: "Nein"
    EXPECT_FALSE(w->close());
    Flush();
    EXPECT_TRUE(g);
    EXPECT_EQ(Runs().size(), 1u);

    services.dialogs.answers = {0}; // abandon: "Ja"
    // With Ja to abandoning, the group window closes, the run ends, the QPointer turns null after
    // the flush, and the overview can then close.
    EXPECT_TRUE(g->close());
    Flush();
    EXPECT_FALSE(g);
    EXPECT_TRUE(Runs().empty());
    EXPECT_TRUE(w->close());
}

// Group 0 is fully answered before its window opens (row 4); that window opens on tab 1 and can
// print the profile, while the window for row 1 has no done tests.
TEST_F(GroupWindow, PrintsTheShownDoneTestOrTheProfileAndNothingForAnEmptyList) {
    auto* w = Open<TF_TestFragen2>("Testfragen21");
    for (int i = 0; i < 10; ++i)
        Answer(session.Tests().Test2(0, i)); // "Sicherheit und Angst", the last row
    w->OeffnenClick(3);
    w->OeffnenClick(0);
    auto* full = w->GroupWindows().at(0);
    auto* empty = w->GroupWindows().at(1);
    EXPECT_EQ(full->findChild<QTabWidget*>("PageControl1")->currentIndex(), 1);
    EXPECT_TRUE(Button(full, "GesamtDrucken")->isEnabled());

    int pages = 0;
    // onPrint prints each window into gruppe.pdf and then stores its page count in `pages`. The
    // picture name takes ++pages first, so the first printout is saved as TF_PsychoAuswahl-pdf-1
    // and the second, after 3 pages, as TF_PsychoAuswahl-pdf-4.
    host.onPrint = [&](core::ui::TSuperForm& window) {
        const std::string pdf = dir.file("gruppe.pdf");
        kdtest::PrintThroughPrinter(pdf, [&](platform::Canvas& canvas) {
            printing::PrintJob job(canvas, state.settings, services);
            window.PrintReport(job, printing::ReportRanges{});
        });
        kdtest::SavePdfPictures(pdf, "TF_PsychoAuswahl-pdf-" + std::to_string(++pages));
        pages = kdtest::PdfPages(pdf);
    };
    Button(full, "GesamtDrucken")->click();
    EXPECT_EQ(pages, 3); // title page, the bands with their sums, the dominant counter's text
    auto* done = full->findChild<QListWidget*>("DoneList");
    emit done->itemClicked(done->item(0));
    Button(full, "TestDrucken")->click();
    EXPECT_EQ(pages, 2); // title page and the texts of the test

    // A window without done tests prints nothing and shows nothing.
    fakes::RecordingCanvas canvas;
    // The empty window is printed directly onto a recording canvas, which must record no call at
    // all.
    printing::PrintJob job(canvas, state.settings, services);
    empty->PrintReport(job, printing::ReportRanges{});
    EXPECT_TRUE(canvas.calls.empty());
}

using OverviewCommands = RunWindowFixture;

// A fresh host registers neither command at first. After the Persönlichkeitstest 1 copies are
// installed, a second registration adds only Testfragen11.
TEST_F(OverviewCommands, StayDisabledWhileTheFilesOfTheirTestsAreMissing) {
    // Only the first test of Persönlichkeitstest 1 and one of the forty are installed.
    FakeAnalysisHost fresh(state);
    RegisterOverviewWindows(fresh, fresh, session);
    EXPECT_EQ(fresh.commands.count("Testfragen11"), 0u);
    EXPECT_EQ(fresh.commands.count("Testfragen21"), 0u);
    kdtest::InstallTest1Copies(dir);
    RegisterOverviewWindows(fresh, fresh, session);
    EXPECT_EQ(fresh.commands.count("Testfragen11"), 1u);
    EXPECT_EQ(fresh.commands.count("Testfragen21"), 0u);
}
