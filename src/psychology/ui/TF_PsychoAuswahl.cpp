/*
 * Manages one test group in a two-page window. Tests that are not complete are assembled into a
 * run and started; complete ones are shown, printed singly or as a group profile, and reset. A run
 * takes at most ten of the chosen tests. Their pointers stay in runTests_ while the run window is
 * open, and runOpen_ blocks a second start until that window is destroyed. When the run finishes
 * or is abandoned, MoveRunTestsTo finds those tests in whichever list they now sit and puts them
 * on top of done_ or available_. The overview, held through a QPointer, hears of resets, finished
 * runs and this window's destruction.
 */
#include "TF_PsychoAuswahl.h"

#include "TF_Psychotest.h"
#include "TF_TestFragen2.h"
#include "TestListBox.h"
#include "TestRun.h"
#include "core/ui/AnalysisHost.h"
#include "platform/Services.h"
#include "platform/qt/QtText.h"
#include "printing/ui/TF_DruckEinstellung.h"
#include "psychology/EvaluationPrint.h"
#include "psychology/TestFiles.h"
#include "psychology/TestSession.h"
#include "widgets/RichTextView.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace psychology::ui {
namespace {

using platform::qt::ToQString;

constexpr int ButtonHeight = 25;
// StartTestsClick hands at most this many tests to one run; further chosen tests stay in chosen_
// and are not reset.
constexpr std::size_t MaxRunTests = 10;

// Leaves the button unconnected; each caller connects it.
QPushButton* AddButton(QWidget* parent, const QString& name, const QString& caption, QRect at) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(at);
    return button;
}

TestListBox* AddList(QWidget* parent, const QString& name, QRect at) {
    auto* list = new TestListBox(parent);
    list->setObjectName(name);
    list->setGeometry(at);
    return list;
}

void AddLabel(QWidget* parent, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->move(x, y);
}

} // namespace

TF_PsychoAuswahl::TF_PsychoAuswahl(core::ui::AnalysisHost& host, TestSession& session,
                                   TF_TestFragen2* overview, int groupIndex,
                                   const std::string& groupName, std::vector<TQATest*> tests)
    : host_(host), session_(session), overview_(overview), groupIndex_(groupIndex),
      groupName_(groupName), tests_(std::move(tests)) {
    setObjectName("F_PsychoAuswahl");
    setWindowTitle("Psychotests " + ToQString(groupName_));
    setProperty("helpContext", HelpContext);
    setFixedSize(FormWidth, FormHeight);

    pages_ = new QTabWidget(this);
    pages_->setObjectName("PageControl1");
    pages_->setGeometry(8, 8, FormWidth - 16, 276);
    auto* upcoming = new QWidget;
    upcoming->setObjectName("Bevorstehend");
    auto* donePage = new QWidget;
    donePage->setObjectName("Durchgefuehrt");
    pages_->addTab(upcoming, "Bevorstehende Tests");
    pages_->addTab(donePage, QString::fromUtf8("Durchgeführte Tests"));

    AddLabel(upcoming, QString::fromUtf8("Verfügbare Tests:"), 8, 6);
    AddLabel(upcoming, QString::fromUtf8("Ausgewählte Tests:"), 388, 6);
    available_ = AddList(upcoming, "Verfuegbar", QRect(8, 24, 280, 174));
    chosen_ = AddList(upcoming, "Ausgewaehlt", QRect(388, 24, 280, 174));
    // A drop from the other list is carried out as a move of that list's selection, so a drop on
    // available_ moves chosen_'s selected tests back.
    available_->onDropFromOther = [this] { Move(chosen_, available_, true, false); };
    chosen_->onDropFromOther = [this] { Move(available_, chosen_, true, false); };
    const int buttonsLeft = 308, buttonWidth = 60;
    auto* add =
        AddButton(upcoming, "Hinzu", ">", QRect(buttonsLeft, 40, buttonWidth, ButtonHeight));
    auto* addAll =
        AddButton(upcoming, "AlleHinzu", ">>", QRect(buttonsLeft, 72, buttonWidth, ButtonHeight));
    auto* remove =
        AddButton(upcoming, "Weg", "<", QRect(buttonsLeft, 116, buttonWidth, ButtonHeight));
    auto* removeAll =
        AddButton(upcoming, "AlleWeg", "<<", QRect(buttonsLeft, 148, buttonWidth, ButtonHeight));
    // x = 558 lines the button's right edge up with the right edge of chosen_ (388 + 280).
    startTests_ = AddButton(upcoming, "StartTests", "Start &Tests",
                            QRect(388 + 280 - 110, 208, 110, ButtonHeight));
    connect(add, &QPushButton::clicked, this, [this] { Move(available_, chosen_, true, false); });
    connect(addAll, &QPushButton::clicked, this,
            [this] { Move(available_, chosen_, false, true); });
    connect(remove, &QPushButton::clicked, this,
            [this] { Move(chosen_, available_, true, false); });
    connect(removeAll, &QPushButton::clicked, this,
            [this] { Move(chosen_, available_, false, true); });
    connect(available_, &QListWidget::itemDoubleClicked, this,
            [this] { Move(available_, chosen_, true, false); });
    connect(chosen_, &QListWidget::itemDoubleClicked, this,
            [this] { Move(chosen_, available_, true, false); });
    connect(startTests_, &QPushButton::clicked, this, [this] { StartTestsClick(); });

    done_ = AddList(donePage, "DoneList", QRect(8, 8, 230, 190));
    // Done tests are not dragged anywhere.
    done_->setDragDropMode(QAbstractItemView::NoDragDrop);
    text_ = new widgets::RichTextView(donePage);
    text_->setObjectName("Memo1");
    text_->setGeometry(246, 8, 422, 190);
    text_->setJustified(host_.CurrentSettings().einstellungen.memoalignment);
    printTest_ = AddButton(donePage, "TestDrucken", QString::fromUtf8("Ausgewählter Test drucken"),
                           QRect(8, 208, 200, ButtonHeight));
    resetTest_ = AddButton(donePage, "TestZuruecksetzen",
                           QString::fromUtf8("Ausgewählter Test zurücksetzen"),
                           QRect(214, 208, 220, ButtonHeight));
    printGroup_ = AddButton(donePage, "GesamtDrucken", "Gesamtauswertung &drucken",
                            QRect(468, 208, 200, ButtonHeight));
    connect(done_, &QListWidget::itemClicked, this, [this] { DoneClick(); });
    connect(resetTest_, &QPushButton::clicked, this, [this] { ResetClick(); });
    connect(printTest_, &QPushButton::clicked, this, [this] { PrintClick(PrintMode::SingleTest); });
    connect(printGroup_, &QPushButton::clicked, this,
            [this] { PrintClick(PrintMode::GroupProfile); });

    // Centered on the form: (694 − 90) / 2 = 302.
    auto* close = AddButton(this, "Schliessen", "Schliessen",
                            QRect((FormWidth - 90) / 2, 294, 90, ButtonHeight));
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    // Tests are sorted by state; chosen_ starts empty.
    for (TQATest* test : tests_)
        (test->State() == TestState::Complete ? done_ : available_)->addTest(*test);
    pages_->setCurrentIndex(available_->count() == 0 ? 1 : 0);
    // Every test is in either done_ or available_, so the profile can be printed only when the
    // whole group was complete at opening.
    printGroup_->setEnabled(available_->count() == 0);
    startTests_->setEnabled(false);
    printTest_->setEnabled(false);
    resetTest_->setEnabled(false);
}

// The QPointer is null if the overview was destroyed first, so only a live overview is told.
TF_PsychoAuswahl::~TF_PsychoAuswahl() {
    if (overview_)
        overview_->GroupWindowClosed(this);
}

void TF_PsychoAuswahl::Move(QListWidget* from, QListWidget* to, bool selectedOnly, bool toTop) {
    MoveTests(*from, *to, selectedOnly, toTop);
    UpdateStartButton();
}

void TF_PsychoAuswahl::UpdateStartButton() {
    startTests_->setEnabled(chosen_->count() > 0 && !runOpen_);
}

void TF_PsychoAuswahl::StartTestsClick() {
    if (runOpen_ || chosen_->count() == 0)
        return;
    // The count is checked before each reset, so at most ten tests are reset and kept for the run.
    runTests_.clear();
    for (TQATest* test : chosen_->tests())
        if (runTests_.size() < MaxRunTests) {
            test->Reset();
            runTests_.push_back(test);
        }
    // Set before StartRun, so the start button is already off while the run window is created.
    runOpen_ = true;
    UpdateStartButton();
    // Both windows are passed as owners; overview_.data() is null when the overview is gone.
    TF_Psychotest* run =
        StartRun(host_, session_, runTests_, ToQString(groupName_), {overview_.data(), this});
    // The overview refreshes its statuses directly from the run's finished signal.
    if (overview_)
        connect(run, &TF_Psychotest::finished, overview_.data(), &TF_TestFragen2::RefreshStatuses);
    connect(run, &TF_Psychotest::finished, this, &TF_PsychoAuswahl::GroupRunFinished);
    connect(run, &TF_Psychotest::abandoned, this, &TF_PsychoAuswahl::GroupRunAbandoned);
    // However the run ends (also closed before any answer), the window may start the next.
    connect(run, &QObject::destroyed, this, [this] {
        runOpen_ = false;
        runTests_.clear();
        UpdateStartButton();
    });
}

void TF_PsychoAuswahl::MoveRunTestsTo(QListWidget* to) {
    // The run's tests wherever the user put them meanwhile, in the order of the run.
    std::vector<QListWidgetItem*> moved;
    // Searches all three lists for each run test from the bottom up, so takeItem does not skip
    // rows. For run A, B, C the items are collected as A, B, C; inserting them from the back at
    // row 0 places C, then B above it, then A, leaving A, B, C on top.
    for (const TQATest* test : runTests_)
        for (TestListBox* list : {available_, chosen_, done_})
            for (int row = list->count() - 1; row >= 0; --row)
                if (list->testAt(row) == test)
                    moved.push_back(list->takeItem(row));
    // Each item is deselected before insertion, so no selection carries over into the target list.
    for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
        (*it)->setSelected(false);
        to->insertItem(0, *it);
    }
    // Also cleared here, so a later destroyed signal finds nothing left.
    runTests_.clear();
}

void TF_PsychoAuswahl::GroupRunFinished() {
    MoveRunTestsTo(done_);
    // The profile becomes printable, and the overview refreshes again, only when neither
    // available_ nor chosen_ holds a test.
    if (available_->count() == 0 && chosen_->count() == 0) {
        printGroup_->setEnabled(true);
        if (overview_)
            overview_->RefreshStatuses();
    }
    UpdateStartButton();
}

void TF_PsychoAuswahl::GroupRunAbandoned() {
    MoveRunTestsTo(available_);
    UpdateStartButton();
}

void TF_PsychoAuswahl::DoneClick() {
    // With no done test chosen, the text and buttons stay as they were.
    TQATest* test = done_->chosenTest();
    if (!test)
        return;
    const TestContext context = TestContextFor(host_.CurrentSettings(), host_.Services());
    text_->setComposedText(DoneTestText(*test, context));
    printTest_->setEnabled(true);
    resetTest_->setEnabled(true);
}

void TF_PsychoAuswahl::ResetClick() {
    // Walks from the bottom; each selected test is reset and its own item is moved, deselected, to
    // the end of available_.
    for (int row = done_->count() - 1; row >= 0; --row) {
        if (!done_->item(row)->isSelected())
            continue;
        done_->testAt(row)->Reset();
        QListWidgetItem* item = done_->takeItem(row);
        item->setSelected(false);
        available_->addItem(item);
    }
    text_->setComposedText({});
    printTest_->setEnabled(false);
    resetTest_->setEnabled(false);
    // Profile printing is switched off after any reset and comes back only through
    // GroupRunFinished once nothing is left to take.
    printGroup_->setEnabled(false);
    if (overview_)
        overview_->RefreshStatuses();
}

void TF_PsychoAuswahl::PrintClick(PrintMode mode) {
    printMode_ = mode;
    // The mode stays set for later prints until another print button is clicked;
    // PreparePrintSettings and Print read it.
    host_.PrintWindow(*this);
}

void TF_PsychoAuswahl::PreparePrintSettings(printing::ui::TF_DruckEinstellung& dialog) {
    dialog.SetPrintMode(printing::PsychologiePage);
    printing::ReportRanges ranges = dialog.ranges();
    const bool profile = printMode_ == PrintMode::GroupProfile;
    // The first and third psychology flags are always on; the second is on only for a single test.
    ranges.psychologie = {true, !profile, true};
    dialog.setRanges(ranges);
}

void TF_PsychoAuswahl::Print(printing::PrintJob& job, const printing::ReportRanges& ranges) {
    const persons::TPerson* person = host_.CurrentPerson();
    // Without a current person, neither mode prints anything.
    if (!person)
        return;
    const TestContext context = TestContextFor(host_.CurrentSettings(), host_.Services());
    if (printMode_ == PrintMode::GroupProfile) {
        // The profile takes all of the group's tests, not just the one chosen in done_.
        PrintGroupProfile(job, host_.Services(), context, groupName_, tests_, *person,
                          ranges.psychologie);
        return;
    }
    // An empty list prints nothing.
    if (TQATest* test = done_->chosenTest())
        PrintSingleDoneTest(job, host_.Services(), context, *test, *person, true);
}

void TF_PsychoAuswahl::closeEvent(QCloseEvent* event) {
    // An open run of this window closes first (asking when it is under way); when it stays
    // open, so does the window.
    if (!CloseRunsOf(host_, this)) {
        event->ignore();
        return;
    }
    TSuperForm::closeEvent(event);
}

} // namespace psychology::ui
