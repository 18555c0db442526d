// Persönlichkeitstest 1 and 2 and a single test of each class walked through as a user
// would, on the written tests as the build installs them in dat/psycho: the windows opened
// through their commands, every question answered in the answering window, then the overall
// evaluation of Persönlichkeitstest 1, the Charakter-Index over the forty tests of
// Persönlichkeitstest 2, and the evaluation of each single test on screen and in print.

#include "FakeAnalysisHost.h"
#include "Fakes.h"
#include "PdfFiles.h"
#include "PdfPictures.h"
#include "PrinterPdf.h"
#include "RecordingCanvas.h"
#include "TempDir.h"
#include "WindowShots.h"
#include "core/AppState.h"
#include "printing/PrintJob.h"
#include "printing/PrintRanges.h"
#include "psychology/Catalogue.h"
#include "psychology/TestSession.h"
#include "psychology/ui/OverviewStatus.h"
#include "psychology/ui/OverviewWindows.h"
#include "psychology/ui/SingleTestWindows.h"
#include "psychology/ui/TF_Einzeltest.h"
#include "psychology/ui/TF_Gesamtauswertung.h"
#include "psychology/ui/TF_PersQuot.h"
#include "psychology/ui/TF_PsychoAuswahl.h"
#include "psychology/ui/TF_Psychoauswertung.h"
#include "psychology/ui/TF_Psychotest.h"
#include "psychology/ui/TF_TestFragen1.h"
#include "psychology/ui/TF_TestFragen2.h"
#include "psychology/ui/TestListBox.h"
#include "psychology/ui/TestRun.h"
#include "psychology/ui/TestSessionUi.h"
#include "widgets/RichTextView.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>

using namespace psychology;
using namespace psychology::ui;

namespace {

// The program folder of the build with its real tests and its own text key.
struct RealTestsWalk : ::testing::Test {
    fakes::Services services{KD_PROGRAM_DIR};
    core::AppState state{services.services};
    FakeAnalysisHost host{state};
    TestSession session;
    TempDir dir;
    bool grownShot = false; // a picture of a question whose answers need a larger box

    RealTestsWalk() {
        state.currentPerson = persons::TPerson("Anna", "Meier", 27468.5, "AME", persons::SexFemale);
        // As the program starts them.
        ConnectTestSession(host, host, session);
        RegisterOverviewWindows(host, host, session);
        RegisterSingleTestWindows(host, host, session);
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
    // the answer (0-based) to the k-th question asked, of n offered, or `pick(texts)` the
    // one of the answers shown with these texts. The last question's button reads
    // "Schliessen", and its click ends the run and closes the window. Returns the number of
    // questions answered.
    template <typename Pick> int AnswerRun(TF_Psychotest& run, Pick pick) {
        QPointer<TF_Psychotest> guard(&run);
        auto* next = Button(&run, "NaechsteFrage");
        int asked = 0;
        while (run.RunState() != TestState::Complete && asked < 1000) {
            std::vector<QRadioButton*> shown;
            auto* box = run.findChild<QWidget*>("Antworten");
            for (int i = 0; i < TF_Psychotest::AnswerButtons; ++i) {
                auto* b = run.findChild<QRadioButton*>(QString("antwort_%1").arg(i));
                if (!b->isVisible())
                    continue;
                shown.push_back(b);
                // Every answer readable in full, inside the box, inside the window.
                EXPECT_LE(b->sizeHint().width(), b->width()) << b->text().toStdString();
                EXPECT_LE(b->sizeHint().height(), b->height()) << b->text().toStdString();
                EXPECT_LE(b->geometry().bottom(), box->height()) << b->text().toStdString();
            }
            EXPECT_LE(box->geometry().bottom(), Button(&run, "NaechsteFrage")->geometry().top());
            EXPECT_LE(Button(&run, "NaechsteFrage")->geometry().bottom(), run.height());
            if (run.height() > TF_Psychotest::FormHeight && !grownShot) {
                saveWindowShot(run, "Walk_Psychotest_lange_Antworten");
                grownShot = true;
            }
            if (shown.empty()) {
                ADD_FAILURE() << "keine Antworten bei Frage "
                              << run.findChild<QLineEdit*>("Fragenummer")->text().toStdString()
                              << " von "
                              << run.findChild<QLineEdit*>("Titel")->text().toStdString();
                break;
            }
            int chosen = 0;
            if constexpr (std::is_invocable_v<Pick, int, int>) {
                chosen = pick(static_cast<int>(shown.size()), asked);
            } else {
                std::vector<QString> texts;
                for (QRadioButton* b : shown)
                    texts.push_back(b->text().replace('\n', ' ')); // as wrapped
                chosen = pick(texts);
            }
            if (chosen < 0 || chosen >= static_cast<int>(shown.size())) {
                ADD_FAILURE()
                    << "keine passende Antwort auf "
                    << run.findChild<QPlainTextEdit*>("Fragefeld")->toPlainText().toStdString();
                break;
            }
            shown[static_cast<std::size_t>(chosen)]->click();
            const bool last = run.findChild<QLineEdit*>("verbleibend")->text() == "1";
            if (last) {
                EXPECT_EQ(next->text(), "Schliessen");
            }
            next->click();
            ++asked;
            if (last)
                break;
        }
        EXPECT_EQ(run.RunState(), TestState::Complete);
        Flush();
        EXPECT_FALSE(guard) << "the click on the last question closes the run";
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

// The lines of a text of the tests as written in the sources (below data/psycho), empty
// ones left out and the heading without its format mark.
std::vector<QString> SourceLines(const std::string& path) {
    std::istringstream in(TempDir::read(KD_PSYCHO_SOURCES "/" + path));
    std::vector<QString> lines;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("\\t1", 0) == 0)
            line = line.substr(3);
        const QString trimmed = QString::fromStdString(line).trimmed();
        if (!trimmed.isEmpty())
            lines.push_back(trimmed);
    }
    return lines;
}

// The heading of a text of the shared folder of Persönlichkeitstest 2.
QString Heading(const std::string& file) {
    return SourceLines("gros40te/sie/" + file).front();
}

// One single test of each class, the answer it is given to every question and the range
// text this leads to, as its definition file sets the points and ranges.
struct SingleCase {
    const char* command; // the main-window command of its group
    const char* folder;  // below dat/psycho
    const char* base;
    int questions;
    const char* answer; // the text of the answer given, or else
    int kind;           // the answer kind (digit in the question file) given
    const char* range;  // the text of the expected range
};
const SingleCase SingleCases[] = {
    // TQATest: 14 × "trifft genau zu", 3 points in the nine statements that count straight
    // and 0 in the five that count reversed ([Umgekehrt]) = 27, the range 18–31.
    {"Selbstbewusstsein1", "eq1/eq1_6", "test6", 14, "trifft genau zu", 0, "t6_b.txt"},
    // TQATestVII: 12 × kind 2, worth 1 each = 12, the range 10–17.
    {"Selbstbewusstsein1", "eq1/eq1_7", "test7", 12, nullptr, 2, "t7_b.txt"},
    // TQATestII: 20 × "Ja", worth 1 in the ten statements of the first set and 0 in the
    // others = 10, the range 8–14.
    {"Selbstmanagement1", "eq1/eq1_18", "test18", 20, "Ja", 0, "t18_b.txt"},
    // TQATestIII: always the answer of value 4, which is then the most frequent.
    {"Selbstmanagement1", "eq1/eq1_20", "test20", 12, nullptr, 4, "t20_4.txt"},
    // TQATestIV: 16 × kind 2, worth 0: no answer worth 1, at least ten worth 0, class 2.
    {"EngagementmitandereMenschen1", "eq1/eq1_45", "test45", 16, nullptr, 2, "t45_b.txt"},
};

std::string PathOf(const SingleCase& c, const std::string& file) {
    return std::string(c.folder) + "/sie/" + file;
}

// Chooses the answer of `c` among the texts shown.
std::function<int(const std::vector<QString>&)> Picker(const SingleCase& c) {
    std::map<QString, int> kinds; // answer text -> kind, from the inline answers "a2 Text"
    for (const QString& line : SourceLines(PathOf(c, std::string(c.base) + ".txt")))
        if (line.size() > 3 && line[0].isLower() && line[1].isDigit() && line[2] == ' ')
            kinds[line.mid(3).trimmed()] = line[1].digitValue();
    return [c, kinds](const std::vector<QString>& texts) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const auto kind = kinds.find(texts[i]);
            if (c.answer ? texts[i] == QString(c.answer)
                         : kind != kinds.end() && kind->second == c.kind)
                return static_cast<int>(i);
        }
        return -1;
    };
}

// The range texts of the test of `c` other than the expected one.
std::vector<std::string> OtherRanges(const SingleCase& c) {
    const std::string prefix = "t" + std::string(c.base).substr(4) + "_";
    std::vector<std::string> others;
    for (const auto& entry :
         std::filesystem::directory_iterator(KD_PSYCHO_SOURCES "/" + PathOf(c, ""))) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0 && name != c.range)
            others.push_back(name);
    }
    return others;
}

// The row of the list item `title`, -1 when missing.
int RowOf(const QListWidget& list, const QString& title) {
    for (int row = 0; row < list.count(); ++row)
        if (list.item(row)->text() == title)
            return row;
    return -1;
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

TEST_F(RealTestsWalk, ASingleTestOfEachClassIsTakenReadAndPrinted) {
    for (const SingleCase& c : SingleCases) {
        const std::string where = std::string(c.folder) + "/" + c.base;
        ASSERT_EQ(host.commands.count(c.command), 1u) << where << ": Tests fehlen";
        host.commands.at(c.command)();
        ASSERT_EQ(host.ChildrenOf<TF_Einzeltest>().size(), 1u) << where;
        TF_Einzeltest* w = host.ChildrenOf<TF_Einzeltest>()[0];
        auto* available = w->findChild<TestListBox*>("ListBox1");
        auto* done = w->findChild<TestListBox*>("ListBox3");

        // Chosen by its title, started and answered throughout.
        const QString title = SourceLines(PathOf(c, std::string(c.base) + ".txt")).front();
        const int row = RowOf(*available, title);
        ASSERT_GE(row, 0) << where << ": " << title.toStdString();
        available->clearSelection();
        available->item(row)->setSelected(true);
        Button(w, "Hinzu")->click();
        Button(w, "StartTests")->click();
        TF_Psychotest* run = OnlyRun();
        ASSERT_NE(run, nullptr) << where;
        EXPECT_EQ(run->findChild<QLineEdit*>("Titel")->text(), title) << where;
        saveWindowShot(*run, QString("Walk_Psychotest_") + c.base);
        EXPECT_EQ(AnswerRun(*run, Picker(c)), c.questions) << where;
        EXPECT_TRUE(OpenRuns(host).empty()) << where;
        EXPECT_EQ(RowOf(*available, title), -1) << where;
        const int doneRow = RowOf(*done, title);
        ASSERT_GE(doneRow, 0) << where;

        // Its evaluation: the finished text of the expected range and of no other.
        w->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
        done->clearSelection();
        done->item(doneRow)->setSelected(true);
        emit done->itemClicked(done->item(doneRow));
        const QString text = w->findChild<widgets::RichTextView*>("Memo1")->toPlainText();
        ExpectFinishedText(text, where);
        const std::vector<QString> range = SourceLines(PathOf(c, c.range));
        for (const QString& line : range)
            EXPECT_TRUE(text.contains(line)) << where << ": " << line.toStdString();
        for (const std::string& other : OtherRanges(c))
            EXPECT_FALSE(text.contains(SourceLines(PathOf(c, other)).front()))
                << where << ": " << other;
        saveWindowShot(*w, QString("Walk_Einzeltest_") + c.base);

        // Printed: a title page, then the heading and the texts, as recorded on the test
        // canvas and as a printer writes them into a PDF file.
        fakes::RecordingCanvas canvas;
        int pdfPages = 0;
        host.onPrint = [&](core::ui::TSuperForm& window) {
            printing::PrintJob job(canvas, state.settings, services);
            window.PrintReport(job, printing::ReportRanges{});
            const std::string pdf = dir.file(std::string(c.base) + ".pdf");
            kdtest::PrintThroughPrinter(pdf, [&](platform::Canvas& printer) {
                printing::PrintJob printed(printer, state.settings, services);
                window.PrintReport(printed, printing::ReportRanges{});
            });
            kdtest::SavePdfPictures(pdf, std::string("Walk_Einzeltest_Druck_") + c.base);
            pdfPages = kdtest::PdfPages(pdf);
        };
        ASSERT_TRUE(Button(w, "DruckenTest")->isEnabled()) << where;
        Button(w, "DruckenTest")->click();
        EXPECT_EQ(pdfPages, 2) << where;
        int pages = 0;
        QString printed;
        bool rangeHeading = false; // the range's heading in the heading style, as on screen
        for (const auto& call : canvas.calls) {
            pages = std::max(pages, call.page);
            if (call.op != fakes::RecordingCanvas::Op::Text || call.page < 2)
                continue;
            printed += QString::fromStdString(call.text) + " ";
            if (QString::fromStdString(call.text) == range.front())
                rangeHeading = call.font.bold && call.font.underline;
        }
        EXPECT_EQ(pages, 2) << where;
        EXPECT_TRUE(rangeHeading) << where << ": " << range.front().toStdString();
        printed = printed.simplified();
        EXPECT_TRUE(printed.contains("Einzeltestauswertung für Anna Meier")) << where;
        EXPECT_TRUE(printed.contains(title)) << where << ": " << printed.toStdString();
        for (const QString& line : range)
            EXPECT_TRUE(printed.contains(line.simplified()))
                << where << ": " << line.toStdString() << "\n"
                << printed.toStdString();
        host.onPrint = nullptr;
        w->close();
        Flush();
    }
    EXPECT_TRUE(services.dialogs.shown.empty()) << services.dialogs.texts().front();

    // Reopened, the group keeps its done tests; a test left half-answered starts afresh.
    const QString test8 = SourceLines("eq1/eq1_8/sie/test8.txt").front();
    const auto reopen = [this] {
        host.commands.at("Selbstbewusstsein1")();
        const auto open = host.ChildrenOf<TF_Einzeltest>();
        return open.size() == 1 ? open[0] : nullptr;
    };
    TF_Einzeltest* w = reopen();
    ASSERT_NE(w, nullptr);
    auto* available = w->findChild<TestListBox*>("ListBox1");
    EXPECT_EQ(w->findChild<TestListBox*>("ListBox3")->count(), 2);
    const int row = RowOf(*available, test8);
    ASSERT_GE(row, 0);
    TQATest* half = available->testAt(row);
    available->item(row)->setSelected(true);
    Button(w, "Hinzu")->click();
    Button(w, "StartTests")->click();
    TF_Psychotest* run = OnlyRun();
    ASSERT_NE(run, nullptr);
    run->findChild<QRadioButton*>("antwort_0")->click();
    Button(run, "NaechsteFrage")->click();
    EXPECT_EQ(half->AnsweredCount(), 1);
    services.dialogs.answers = {0}; // abandon the run
    run->close();
    Flush();
    EXPECT_TRUE(OpenRuns(host).empty());
    EXPECT_EQ(RowOf(*available, test8), 0); // back on top, with its one answer
    EXPECT_EQ(half->AnsweredCount(), 1);
    w->close();
    Flush();
    w = reopen();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->findChild<TestListBox*>("ListBox3")->count(), 2);
    available = w->findChild<TestListBox*>("ListBox1");
    ASSERT_GE(RowOf(*available, test8), 0);
    EXPECT_EQ(available->testAt(RowOf(*available, test8))->AnsweredCount(), 0);
    w->close();
    Flush();

    // Another person: every test of every group to take again.
    state.currentPerson = persons::TPerson("Bernd", "Huber", 28000.5, "BHU", persons::SexMale);
    host.ChangePerson();
    for (const char* command : {"Selbstbewusstsein1", "Selbstmanagement1"}) {
        host.commands.at(command)();
        ASSERT_EQ(host.ChildrenOf<TF_Einzeltest>().size(), 1u) << command;
        w = host.ChildrenOf<TF_Einzeltest>()[0];
        EXPECT_EQ(w->findChild<TestListBox*>("ListBox3")->count(), 0) << command;
        EXPECT_GE(w->findChild<TestListBox*>("ListBox1")->count(), 5) << command;
        w->close();
        Flush();
    }
}
