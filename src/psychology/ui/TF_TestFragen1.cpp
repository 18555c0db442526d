/*
 * Shows the tests of the catalogue group Persoenlichkeitstest1 as rows, plus a row for all of them
 * together, each with a title, a status, a start button and an evaluation button. OpenTestFragen1
 * loads the group's unloaded tests under a progress scope before creating the window and returns
 * null after an error box when loading throws platform::Error. The start buttons refuse while any
 * run is open, ask before resetting tests already done, and StartTests opens a TF_Psychotest whose
 * `abandoned` resets its tests and whose `closed` calls Refresh. Refresh takes every status and
 * the enabling of the evaluation buttons from the tests' states.
 */
#include "TF_TestFragen1.h"

#include "EvaluationWindows.h"
#include "OverviewStatus.h"
#include "TF_Psychotest.h"
#include "TestRun.h"
#include "core/ui/AnalysisHost.h"
#include "platform/Services.h"
#include "platform/qt/QtText.h"
#include "psychology/EvaluationPrint.h"
#include "psychology/TestFiles.h"
#include "psychology/TestSession.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <stdexcept>

namespace psychology::ui {
namespace {

using platform::qt::ToQString;

constexpr int Left = 12;
constexpr int Gap = 8;
constexpr int StartWidth = 112;
constexpr int EvaluationWidth = 115; // at least; "Gesamtauswertung" may need more
constexpr int ButtonGap = 6;
constexpr int ButtonPadding = 24; // room around a button's caption
constexpr int ButtonHeight = 25;
constexpr int FirstRow = 14;
constexpr int RowStep = 32;
constexpr int TotalRowGap = 12; // "Alle Tests" stands apart from the four tests
constexpr int CloseTop = 200;
constexpr int CloseWidth = 90;
constexpr int MostTitleWidth = 320;

const std::vector<std::string> YesNo = {"Ja", "Nein"};
const char* const AllTestsTitle = "Alle Tests";
const char* const RunOpenWarning = "Es läuft bereits ein anderer Test.\r\nBeenden Sie diesen "
                                   "zuerst und beginnen dann einen neuen.";

// The constructor and OpenTestFragen1 depend on this group; when the catalogue lacks it,
// std::logic_error is thrown.
const CatalogueGroup& Test1Group() {
    for (const CatalogueGroup& group : TestCatalogue())
        if (group.kind == CatalogueKind::Persoenlichkeitstest1)
            return group;
    throw std::logic_error("Persönlichkeitstest 1 fehlt im Katalog");
}

QPushButton* AddButton(QWidget* parent, const QString& name, const QString& caption, int x, int y,
                       int width) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(x, y, width, ButtonHeight);
    return button;
}

} // namespace

TF_TestFragen1* OpenTestFragen1(core::ui::AnalysisHost& host, TestSession& session) {
    platform::Services& services = host.Services();
    {
        // The braces end the progress scope before the window is created.
        platform::ProgressScope scope(services.progress, "Lade Psychotests...");
        services.progress.reset();
        try {
            const TestContext context = TestContextFor(host.CurrentSettings(), services);
            const CatalogueGroup& group = Test1Group();
            for (std::size_t i = 0; i < group.tests.size(); ++i) {
                const CataloguePlace place = TestSession::PlaceOf(group, i);
                // Only unloaded tests are loaded, so tests already loaded keep their answers when
                // the window opens again.
                if (session.Tests().Of(place).State() == TestState::Unloaded)
                    session.Tests().Load(context, place);
            }
        } catch (const platform::Error& e) {
            // Only platform::Error is caught here; other exceptions leave the function.
            services.dialogs.show(platform::Box::Error, e.what());
            return nullptr;
        }
    }
    auto* window = new TF_TestFragen1(host, session);
    host.AddChild(window);
    return window;
}

TF_TestFragen1::TF_TestFragen1(core::ui::AnalysisHost& host, TestSession& session)
    : host_(host), session_(session), tests_(session.TestsOf(Test1Group())) {
    setObjectName("F_TestFragen1");
    setWindowTitle(QString::fromUtf8("Persönlichkeitstest 1"));
    setProperty("helpContext", HelpContext);
    // The columns: the titles as wide as the longest (up to a limit), the status fields as
    // their longest text, the buttons as their captions; the window as wide as they need,
    // at least its design width.
    const int evaluationWidth = std::max(
        EvaluationWidth, fontMetrics().horizontalAdvance("Gesamtauswertung") + ButtonPadding);
    const int statusWidth = StatusLabelWidth(*this);
    std::vector<QString> titles{AllTestsTitle};
    for (const TQATest* test : tests_)
        titles.push_back(ToQString(test->Title()));
    const int titleWidth = TitleColumnWidth(*this, titles, MostTitleWidth);
    // The window takes its design width unless the columns need more; the columns are then placed
    // from the right edge leftwards.
    const int width = std::max(FormWidth, Left + titleWidth + Gap / 2 + statusWidth + Gap +
                                              StartWidth + ButtonGap + evaluationWidth + Gap);
    setFixedSize(width, FormHeight);
    const int evaluationLeft = width - Gap - evaluationWidth;
    const int startLeft = evaluationLeft - ButtonGap - StartWidth;
    const int statusLeft = startLeft - Gap - statusWidth;
    // The loop runs TestCount + 1 times; the last pass, i == TestCount, builds the row for all
    // tests.
    for (int i = 0; i <= TestCount; ++i) {
        // Row i starts at 14 + 32 * i, so i = 2 gives y = 78; the total row moves 12 pixels
        // further down.
        const int y = FirstRow + i * RowStep + (i == TestCount ? TotalRowGap : 0);
        const QString n = QString::number(i + 1);
        names_[i] = new QLabel(this);
        names_[i]->setObjectName("Testname" + n);
        names_[i]->setGeometry(Left, y, statusLeft - Gap / 2 - Left, ButtonHeight);
        statuses_[i] = AddStatusLabel(this, "Status" + n, statusLeft, y + 2, statusWidth);
        if (i < TestCount) {
            ShowTitle(*names_[i], ToQString(tests_[i]->Title()));
            auto* start = AddButton(this, "Start" + n, "Start", startLeft, y, StartWidth);
            // The lambda holds its own copy of i, so each button starts its own test.
            connect(start, &QPushButton::clicked, this, [this, i] { StartClick(i); });
            evaluations_[i] =
                AddButton(this, "Auswertung" + n, "Auswertung", evaluationLeft, y, evaluationWidth);
            connect(evaluations_[i], &QPushButton::clicked, this, [this, i] {
                // Refresh enables this button only when the test is complete.
                OpenPsychoauswertung(host_, *tests_[i], tests_[i]->Title() + " Auswertung");
            });
        } else {
            ShowTitle(*names_[i], AllTestsTitle);
            auto* start =
                AddButton(this, "StartGesamt", "Start Gesamttest", startLeft, y, StartWidth);
            connect(start, &QPushButton::clicked, this, [this] { StartGesamtClick(); });
            gesamtauswertung_ = AddButton(this, "Gesamtauswertung", "Gesamtauswertung",
                                          evaluationLeft, y, evaluationWidth);
            connect(gesamtauswertung_, &QPushButton::clicked, this,
                    [this] { OpenGesamtauswertung(host_, tests_); });
        }
    }
    auto* close =
        AddButton(this, "Schliessen", "Schliessen", (width - CloseWidth) / 2, CloseTop, CloseWidth);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    Refresh();
}

TF_TestFragen1::~TF_TestFragen1() = default;

void TF_TestFragen1::Refresh() {
    // allDone starts true and turns false at the first test that is not complete.
    bool allDone = true;
    for (int i = 0; i < TestCount; ++i) {
        const bool done = tests_[i]->State() == TestState::Complete;
        ShowStatus(*statuses_[i], done ? OverviewStatus::Done : OverviewStatus::NotDone);
        evaluations_[i]->setEnabled(done);
        allDone = allDone && done;
    }
    // The total row shows done only when every test is complete, and only then can the overall
    // evaluation open.
    ShowStatus(*statuses_[TestCount], allDone ? OverviewStatus::Done : OverviewStatus::NotDone);
    gesamtauswertung_->setEnabled(allDone);
}

bool TF_TestFragen1::NoRunOpen() {
    // An open run anywhere in the host blocks a new start, not only a run of this window.
    if (OpenRuns(host_).empty())
        return true;
    host_.Services().dialogs.show(platform::Box::Warning, RunOpenWarning);
    return false;
}

void TF_TestFragen1::StartClick(int i) {
    // The check comes before the question: a test must not lose its answers to a restart
    // that cannot begin.
    if (!NoRunOpen())
        return;
    TQATest& test = *tests_[i];
    // A completed test is reset only after "Ja"; any other answer leaves it and its answers as
    // they are.
    if (test.State() == TestState::Complete) {
        if (host_.Services().dialogs.confirm("Der Test " + test.Title() +
                                                 " wurde bereits durchgeführt.\r\nWollen Sie den "
                                                 "Test nochmals machen?",
                                             YesNo) != 0)
            return;
        test.Reset();
        Refresh();
    }
    StartTests({&test}, ToQString(test.Title()), statuses_[i]);
}

void TF_TestFragen1::StartGesamtClick() {
    if (!NoRunOpen())
        return;
    platform::Dialogs& dialogs = host_.Services().dialogs;
    const auto resetAll = [this] {
        for (TQATest* test : tests_)
            test->Reset();
        Refresh();
    };
    // This status shows done only after Refresh found every test complete.
    if (Shows(*statuses_[TestCount], OverviewStatus::Done)) {
        if (dialogs.confirm("Der Gesamttest wurde bereits durchgeführt.\r\nWollen Sie den Test "
                            "nochmals machen?",
                            YesNo) != 0)
            return;
        resetAll();
    }
    // After the reset above no test is complete, so this second question is skipped.
    bool anyDone = false;
    for (const TQATest* test : tests_)
        anyDone = anyDone || test->State() == TestState::Complete;
    if (anyDone) {
        if (dialogs.confirm("Einer oder mehrere der Tests wurden bereits durchgeführt.\r\nWollen "
                            "Sie den Gesamttest doch durchführen?",
                            YesNo) != 0)
            return;
        resetAll();
    }
    StartTests(tests_, AllTestsTitle, statuses_[TestCount]);
}

void TF_TestFragen1::StartTests(const std::vector<TQATest*>& tests, const QString& title,
                                QLabel* status) {
    // The status shows running until the run's `closed` triggers Refresh.
    ShowStatus(*status, OverviewStatus::Running);
    // This window is passed as the run's owner, which RunsOf checks in closeEvent.
    TF_Psychotest* run = StartRun(host_, session_, tests, title, {this});
    // An abandoned run loses its answers; every close, also before the first answer, ends
    // "läuft..." with the statuses as the tests stand.
    connect(run, &TF_Psychotest::abandoned, this, [run] {
        for (TQATest* test : run->Tests())
            test->Reset();
    });
    connect(run, &TF_Psychotest::closed, this, &TF_TestFragen1::Refresh);
}

void TF_TestFragen1::closeEvent(QCloseEvent* event) {
    // "läuft..." stands for the run of this window; the open run itself decides.
    if (!RunsOf(host_, this).empty()) {
        host_.Services().dialogs.show(platform::Box::Warning,
                                      "Es ist noch ein Test am Laufen.\r\nBitte diesen Test "
                                      "zuerst beenden.");
        event->ignore();
        return;
    }
    // With no run open, the base class handles the close.
    TPsychoForm::closeEvent(event);
}

} // namespace psychology::ui
