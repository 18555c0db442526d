// The evaluation windows of the tests on the fixture tests: the Charakter-Index window with
// its fields, texts and printout, the evaluation of one test with its grid, the overall
// evaluation of Persönlichkeitstest 1, and a page of every printout as a picture.

#include "psychology/ui/EvaluationWindows.h"

#include "AnalysisWindowFixture.h"
#include "MainWindowHarness.h"
#include "PdfFiles.h"
#include "PdfPictures.h"
#include "PrinterPdf.h"
#include "PsychoFixture.h"
#include "WindowShots.h"
#include "platform/DateTime.h"
#include "printing/PrintJob.h"
#include "printing/PrintRanges.h"
#include "psychology/EvaluationPrint.h"
#include "psychology/TestClasses.h"
#include "psychology/ui/TF_Gesamtauswertung.h"
#include "psychology/ui/TF_PersQuot.h"
#include "psychology/ui/TF_Psychoauswertung.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace psychology;

namespace {

// Every test here shares one TestSet and one TestContext; the context takes the base fixture's
// file and dialog services and the fixture key, so tests loaded by the helpers below read the
// files SetUp installs under dir.
struct EvaluationWindows : AnalysisWindowFixture {
    TestSet tests;
    TestContext context{services.files, services.dialogs, kdtest::FixtureKey};

    // Runs before each test. It installs the psychology fixture files and the Persönlichkeitstest
    // 2 copies, sets the person the printouts read through state.currentPerson, and turns the
    // title-page setting off; the page counts asserted below are taken with that setting off.
    void SetUp() override {
        kdtest::InstallPsychoFixtures(dir);
        kdtest::InstallTest2Copies(dir);
        state.currentPerson = persons::TPerson(
            "Anna", "Berg", platform::datetime::encodeDate(1970, 4, 12), "ABE", persons::SexFemale);
        state.settings.einstellungen.titelblatt = false;
    }

    // Answers every test of Persönlichkeitstest 2, each a little differently.
    void AnswerTest2() {
        // Loads all tests of Persönlichkeitstest 2 into `tests`, then gives question q of test i
        // in group g the answer (q + g + i) % 3; for example group 1, test 2, question 0 gets (0 +
        // 1 + 2) % 3 = 0 and question 1 gets 1, so neighbouring tests differ.
        kdtest::LoadTest2(tests, context);
        for (int g = 0; g < GroupsOfTest2; ++g)
            for (int i = 0; i < TestsPerGroupOfTest2; ++i) {
                TQATest& test = tests.Test2(g, i);
                for (int q = 0; q < test.Count(); ++q)
                    test.SetAnswer(test.Question(q), static_cast<std::size_t>((q + g + i) % 3));
            }
    }

    // Creates the test the catalogue lists under `path`, loads its files through the shared
    // context and sets answers[i] on question i; answers.at throws std::out_of_range when the list
    // has fewer entries than the test has questions.
    std::unique_ptr<TQATest> Answered(const std::string& path, const std::vector<int>& answers) {
        const auto place = FindCatalogueTest(path);
        auto test = CreateTest(place->test->testClass);
        test->Load(context, place->test->folder, place->test->base);
        for (int i = 0; i < test->Count(); ++i)
            test->SetAnswer(test->Question(i), static_cast<std::size_t>(answers.at(i)));
        return test;
    }

    // Prints `window` into a PDF file with every psychology part and keeps its pages as
    // pictures; returns the number of pages.
    int PrintToPdf(core::ui::TSuperForm& window, const std::string& name) {
        const std::string pdf = dir.file(name + ".pdf");
        // The PrintJob is built and destroyed inside the callback, so the report is complete
        // before the PDF is turned into pictures and its pages are counted.
        kdtest::PrintThroughPrinter(pdf, [&](platform::Canvas& canvas) {
            printing::PrintJob job(canvas, state.settings, services);
            window.PrintReport(job, printing::ReportRanges{});
        });
        kdtest::SavePdfPictures(pdf, name);
        return kdtest::PdfPages(pdf);
    }
};

} // namespace

TEST_F(EvaluationWindows, CharakterIndexShowsTheCountersTheIndexAndItsTexts) {
    AnswerTest2();
    // The expected values come from the library functions applied to the same answered tests, not
    // from the window, so the fields are checked against that result rather than against fixed
    // numbers.
    const CharakterIndex expected = ComputeCharakterIndex(SumCounters(tests, context));
    bool closed = false;
    // The callback passed to OpenPersQuot only sets `closed`; the test checks that it has not run
    // after printing and that it has run once the window is deleted.
    QPointer<QWidget> window = ui::OpenPersQuot(host, tests, [&] { closed = true; });
    ASSERT_TRUE(window);
    // names[i] pairs with values[i]: k1 to k4 hold the four counters expected.k[0] to k[3], and pq
    // holds expected.index.
    const char* names[5] = {"k1", "k2", "k3", "k4", "pq"};
    const int values[5] = {expected.k[0], expected.k[1], expected.k[2], expected.k[3],
                           expected.index};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(window->findChild<QLineEdit*>(names[i])->text(), QString::number(values[i]));
    EXPECT_FALSE(window->findChild<QTextEdit*>("Memo1")->toPlainText().isEmpty());
    EXPECT_EQ(window->windowTitle(), "Charakter-Index");
    // The last status message recorded by the progress service must be empty once the window is
    // open.
    EXPECT_EQ(services.progress.statuses.back(), "");
    saveWindowShot(*window, "TF_PersQuot");

    EXPECT_EQ(PrintToPdf(*static_cast<ui::TF_PersQuot*>(window.data()), "CharakterIndex-pdf"), 1);
    EXPECT_FALSE(closed);
    delete window.data();
    EXPECT_TRUE(closed);
}

TEST_F(EvaluationWindows, TestEvaluationListsResultsAndPrints) {
    auto test = Answered("dat/psycho/rational/rationa1", {0, 1, 2});
    QPointer<QWidget> window = ui::OpenPsychoauswertung(host, *test, "Belastbarkeit Auswertung");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), "Belastbarkeit Auswertung");
    auto* grid = window->findChild<QTableWidget*>("StringGrid1");
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->item(0, 0)->text(), "Kategorie");
    EXPECT_EQ(grid->item(1, 0)->text(), "Gelassenheit");
    EXPECT_EQ(grid->item(1, 1)->text(), "60");
    window->resize(100, 100); // held at its smallest size
    EXPECT_GE(window->height(), 256);
    // The window is resized to a fixed size before the picture is taken, so the saved shot does
    // not depend on the minimum size just checked.
    window->resize(450, 450);
    saveWindowShot(*window, "TF_Psychoauswertung");
    EXPECT_EQ(
        PrintToPdf(*static_cast<ui::TF_Psychoauswertung*>(window.data()), "Testauswertung-pdf"), 1);
    window->close();
}

// Unlike the fixture tests, this one builds the whole main window. The text key setting and the
// TestContext both use the fixture key, and every question gets answer i % 3.
TEST(EvaluationWindowInTheMainWindow, OpensWithTheStartOfItsTextInView) {
    // As the user meets it: a sub-window of the main window.
    MainWindowHarness harness;
    kdtest::InstallPsychoFixtures(harness.dir);
    harness.state.settings.general.textschluessel = kdtest::FixtureKey;
    harness.state.currentPerson = persons::TPerson(
        "Anna", "Berg", platform::datetime::encodeDate(1970, 4, 12), "ABE", persons::SexFemale);
    TestContext context{harness.fake.services.files, harness.fake.services.dialogs,
                        kdtest::FixtureKey};
    const auto place = FindCatalogueTest("dat/psycho/rational/rationa1");
    auto test = CreateTest(place->test->testClass);
    test->Load(context, place->test->folder, place->test->base);
    for (int i = 0; i < test->Count(); ++i)
        test->SetAnswer(test->Question(i), static_cast<std::size_t>(i % 3));
    QPointer<QWidget> window =
        ui::OpenPsychoauswertung(harness.main, *test, "Belastbarkeit Auswertung");
    ASSERT_TRUE(window);
    // Lets queued events run so the sub-window is laid out and shown before its scroll position is
    // read.
    QApplication::processEvents();
    auto* memo = window->findChild<QTextEdit*>("Memo1");
    EXPECT_EQ(memo->verticalScrollBar()->value(), memo->verticalScrollBar()->minimum());
    // cursorForPosition maps a point just inside the memo's top-left corner to a text position;
    // block 0 there means the first paragraph is shown at the top.
    EXPECT_EQ(memo->cursorForPosition(QPoint(4, 4)).block().blockNumber(), 0)
        << "the first line stands at the top";
    saveWindowShot(harness.main, "TF_Psychoauswertung_im_Hauptfenster");
    harness.main.CloseAllChildren();
}

TEST_F(EvaluationWindows, OverallEvaluationAveragesTheResultsInTheTotal) {
    auto test = Answered("dat/psycho/rational/rationa1", {2, 1, 2});
    // Only the first of the four slots holds a test; the other three are passed as null.
    QPointer<QWidget> window =
        ui::OpenGesamtauswertung(host, {test.get(), nullptr, nullptr, nullptr});
    auto* grid = window->findChild<QTableWidget*>("StringGrid1");
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->item(1, 1)->text(), "Gelassenheit");
    EXPECT_EQ(grid->item(2, 0)->text(), "Gesamtdurchschnitt");
    EXPECT_EQ(grid->item(2, 2)->text(), "100");
    saveWindowShot(*window, "TF_Gesamtauswertung");
    EXPECT_EQ(
        PrintToPdf(*static_cast<ui::TF_Gesamtauswertung*>(window.data()), "Gesamtauswertung-pdf"),
        1);
    window->close();
}

TEST_F(EvaluationWindows, GroupProfileAndSingleTestPrintouts) {
    AnswerTest2();
    std::vector<TQATest*> group;
    // The group is the TestsPerGroupOfTest2 tests of group 0, all answered by AnswerTest2, and it
    // is printed under the title Sicherheit und Angst together with the current person.
    for (int i = 0; i < TestsPerGroupOfTest2; ++i)
        group.push_back(&tests.Test2(0, i));
    const std::string profile = dir.file("profil.pdf");
    kdtest::PrintThroughPrinter(profile, [&](platform::Canvas& canvas) {
        printing::PrintJob job(canvas, state.settings, services);
        PrintGroupProfile(job, services, context, "Sicherheit und Angst", group,
                          *state.currentPerson, {true, false, true});
    });
    kdtest::SavePdfPictures(profile, "Gruppenprofil-pdf");
    EXPECT_EQ(kdtest::PdfPages(profile), 2);

    const std::string single = dir.file("einzeltest.pdf");
    kdtest::PrintThroughPrinter(single, [&](platform::Canvas& canvas) {
        printing::PrintJob job(canvas, state.settings, services);
        // Prints only the first test of that group; this printout is one page, against the two
        // pages of the group profile.
        PrintSingleDoneTest(job, services, context, *group.front(), *state.currentPerson, true);
    });
    kdtest::SavePdfPictures(single, "Einzeltest-pdf");
    EXPECT_EQ(kdtest::PdfPages(single), 1);
}
