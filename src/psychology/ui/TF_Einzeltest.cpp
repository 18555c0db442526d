/*
 * Runs one group of single tests in a two-page window. Tests that are not complete are moved
 * between "Verfügbare Tests" and "Ausgewählte Tests" and started as one run; complete ones are
 * listed under "Durchgeführte Tests" with their result text, printing and reset. The constructor
 * leaves the lists empty, and Fill loads them. Every move goes through MoveTests and ends in
 * updateStart. StartTests keeps the run window in run_, and that window's finished, abandoned and
 * destroyed signals carry the chosen tests onward and bring back the start button.
 */
#include "TF_Einzeltest.h"

#include "TF_Psychotest.h"
#include "TestListBox.h"
#include "TestRun.h"
#include "core/Settings.h"
#include "core/ui/AnalysisHost.h"
#include "persons/TPerson.h"
#include "platform/Errors.h"
#include "platform/Services.h"
#include "platform/qt/QtText.h"
#include "psychology/EvaluationPrint.h"
#include "psychology/TQATest.h"
#include "psychology/TestFiles.h"
#include "widgets/RichTextView.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace psychology::ui {

TF_Einzeltest::TF_Einzeltest(core::ui::AnalysisHost& host, TestSession& session, QWidget* parent)
    : TPsychoForm(parent), host_(host), session_(session) {
    setObjectName("F_Einzeltest");
    setProperty("helpContext", HelpContext);
    buildControls();
    setFixedSize(FormWidth, FormHeight);
    // Runs after buildControls, because memo_ exists only from then on.
    memo_->setJustified(host_.CurrentSettings().einstellungen.memoalignment);
}

void TF_Einzeltest::buildControls() {
    pages_ = new QTabWidget(this);
    pages_->setObjectName("PageControl1");
    pages_->setGeometry(8, 8, 678, 272);
    auto* coming = new QWidget;
    coming->setObjectName("TabSheet1");
    auto* past = new QWidget;
    past->setObjectName("TabSheet2");
    pages_->addTab(coming, "Bevorstehende Tests");
    pages_->addTab(past, "Durchgeführte Tests");

    // Creates a button on `parent` at `r` and connects it only when `slot` is non-null; the print
    // button passes null because it needs a lambda that hands the window itself to PrintWindow.
    const auto button = [this](QWidget* parent, const QString& caption, const char* name,
                               const QRect& r, void (TF_Einzeltest::*slot)()) {
        auto* b = new QPushButton(caption, parent);
        b->setObjectName(name);
        b->setGeometry(r);
        if (slot)
            connect(b, &QPushButton::clicked, this, slot);
        return b;
    };

    (new QLabel("Verfügbare Tests:", coming))->move(8, 8);
    available_ = new TestListBox(coming);
    available_->setObjectName("ListBox1");
    available_->setGeometry(8, 26, 290, 170);
    (new QLabel("Ausgewählte Tests:", coming))->move(372, 8);
    chosen_ = new TestListBox(coming);
    chosen_->setObjectName("ListBox2");
    chosen_->setGeometry(372, 26, 290, 170);
    button(coming, ">", "Hinzu", QRect(310, 40, 50, 25), &TF_Einzeltest::AddSelected);
    button(coming, ">>", "AlleHinzu", QRect(310, 72, 50, 25), &TF_Einzeltest::AddAll);
    button(coming, "<", "Weg", QRect(310, 114, 50, 25), &TF_Einzeltest::RemoveSelected);
    button(coming, "<<", "AlleWeg", QRect(310, 146, 50, 25), &TF_Einzeltest::RemoveAll);
    start_ = button(coming, "Start &Tests", "StartTests", QRect(285, 206, 100, 27),
                    &TF_Einzeltest::StartTests);
    // A double click moves the selection toward the other list, the same as ">" and "<".
    connect(available_, &QListWidget::itemDoubleClicked, this, [this] { AddSelected(); });
    connect(chosen_, &QListWidget::itemDoubleClicked, this, [this] { RemoveSelected(); });
    // A drop from the other list is carried out as the matching button move of that list's
    // selection, so a drop onto available_ runs RemoveSelected, which takes chosen_'s selected
    // tests.
    available_->onDropFromOther = [this] { RemoveSelected(); };
    chosen_->onDropFromOther = [this] { AddSelected(); };

    done_ = new TestListBox(past);
    done_->setObjectName("ListBox3");
    // Done tests neither leave nor arrive by drag and drop; they arrive only through RunFinished
    // and leave only through ResetDoneTests.
    done_->setDragEnabled(false);
    done_->setAcceptDrops(false);
    done_->setDragDropMode(QAbstractItemView::NoDragDrop);
    done_->setGeometry(8, 8, 240, 190);
    connect(done_, &QListWidget::itemClicked, this, [this] { ShowDoneTest(); });
    memo_ = new widgets::RichTextView(past);
    memo_->setObjectName("Memo1");
    memo_->setReadOnly(true);
    memo_->setGeometry(256, 8, 406, 190);
    print_ =
        button(past, "Ausgewählter Test drucken", "DruckenTest", QRect(8, 206, 200, 27), nullptr);
    connect(print_, &QPushButton::clicked, this, [this] { host_.PrintWindow(*this); });
    reset_ = button(past, "Ausgewählter Test zurücksetzen", "ResetTest", QRect(216, 206, 230, 27),
                    &TF_Einzeltest::ResetDoneTests);

    auto* close = new QPushButton("Schliessen", this);
    close->setObjectName("Schliessen");
    close->setGeometry(297, 290, 100, 27);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

// Rebuilds all three lists from scratch, so a second call replaces the first call's tests rather
// than adding to them.
void TF_Einzeltest::Fill(const std::vector<TQATest*>& tests, const std::string& name) {
    groupName_ = name;
    setWindowTitle(platform::qt::ToQString("Einzeltests " + name));
    available_->clear();
    chosen_->clear();
    done_->clear();
    for (TQATest* test : tests) {
        if (test->State() == TestState::Complete)
            done_->addTest(*test);
        else
            available_->addTest(*test);
    }
    // With nothing left to take, the window opens on the done page (index 1).
    pages_->setCurrentIndex(available_->count() == 0 ? 1 : 0);
    // Start stays off until a test is chosen, and print and reset stay off until a done test is
    // shown.
    start_->setEnabled(false);
    setDoneButtons(false);
}

void TF_Einzeltest::updateStart() {
    // run_ is a QPointer, so it reads null once the run window is gone, and the button comes back.
    start_->setEnabled(chosen_->count() > 0 && !run_);
}

void TF_Einzeltest::setDoneButtons(bool on) {
    print_->setEnabled(on);
    reset_->setEnabled(on);
}

void TF_Einzeltest::AddSelected() {
    // The flag pairs passed to MoveTests are (selectedOnly, toTop): (true, false) for single moves
    // and (false, true) for moving everything.
    MoveTests(*available_, *chosen_, true, false);
    updateStart();
}

void TF_Einzeltest::AddAll() {
    MoveTests(*available_, *chosen_, false, true);
    updateStart();
}

void TF_Einzeltest::RemoveSelected() {
    MoveTests(*chosen_, *available_, true, false);
    updateStart();
}

void TF_Einzeltest::RemoveAll() {
    MoveTests(*chosen_, *available_, false, true);
    updateStart();
}

void TF_Einzeltest::StartTests() {
    if (run_ || chosen_->count() == 0)
        return;
    // Copies the chosen tests in list order; each one is reset before it is handed to the run.
    const std::vector<TQATest*> tests = chosen_->tests();
    for (TQATest* test : tests)
        test->Reset();
    // This window is the run's only owner, and closeEvent passes the same window to CloseRunsOf.
    run_ = StartRun(host_, session_, tests, platform::qt::ToQString(groupName_), {this});
    connect(run_, &TF_Psychotest::finished, this, &TF_Einzeltest::RunFinished);
    connect(run_, &TF_Psychotest::abandoned, this, &TF_Einzeltest::RunAbandoned);
    // Only one run of the chosen tests at a time; the button returns when it closes.
    connect(run_, &QObject::destroyed, this, [this] {
        run_ = nullptr;
        updateStart();
    });
    updateStart();
}

void TF_Einzeltest::RunFinished() {
    // Moves every test now in chosen_ to done_, with the same flags as ">>".
    MoveTests(*chosen_, *done_, false, true);
    updateStart();
}

void TF_Einzeltest::RunAbandoned() {
    // Every test in chosen_ goes back to available_.
    MoveTests(*chosen_, *available_, false, true);
    updateStart();
}

void TF_Einzeltest::ShowDoneTest() {
    // With no done test chosen, the text and buttons stay as they were.
    TQATest* test = done_->chosenTest();
    if (!test)
        return;
    // An error while composing the text shows an error box and returns before the print and reset
    // buttons are enabled.
    try {
        const TestContext context = TestContextFor(host_.CurrentSettings(), host_.Services());
        memo_->setComposedText(DoneTestText(*test, context));
    } catch (const platform::Error& e) {
        host_.Services().dialogs.show(platform::Box::Error, e.what());
        return;
    }
    setDoneButtons(true);
}

void TF_Einzeltest::ResetDoneTests() {
    // Walks from the bottom so that taking a selected row does not shift rows not yet visited;
    // each test joins available_, is reset, and its done_ item is deleted.
    for (int row = done_->count() - 1; row >= 0; --row) {
        if (!done_->item(row)->isSelected())
            continue;
        TQATest* test = done_->testAt(row);
        available_->addTest(*test);
        test->Reset();
        delete done_->takeItem(row);
    }
    // The shown text may belong to a test just reset, so it is cleared and the buttons stay off
    // until the next click.
    memo_->clear();
    setDoneButtons(false);
}

void TF_Einzeltest::Print(printing::PrintJob& job, const printing::ReportRanges&) {
    // Both a chosen done test and a current person are needed; otherwise the job gets no output.
    TQATest* test = done_->chosenTest();
    const persons::TPerson* person = host_.CurrentPerson();
    if (!test || !person)
        return; // no done test: nothing to print
    const TestContext context = TestContextFor(host_.CurrentSettings(), host_.Services());
    PrintSingleDoneTest(job, host_.Services(), context, *test, *person);
}

void TF_Einzeltest::closeEvent(QCloseEvent* event) {
    // The run of this window closes first; when the user keeps it, the window stays.
    if (isPrinting() || !CloseRunsOf(host_, this)) {
        // A print under way also keeps the window open.
        event->ignore();
        return;
    }
    TPsychoForm::closeEvent(event);
}

} // namespace psychology::ui
