#include "TF_PsychoAuswahl.h"

#include "TF_Psychotest.h"
#include "TF_TestFragen2.h"
#include "core/printing/ui/TF_DruckEinstellung.h"
#include "core/ui/AnalysisHost.h"
#include "platform/Services.h"
#include "platform/qt/QtText.h"
#include "psychology/EvaluationPrint.h"
#include "psychology/TestFiles.h"
#include "psychology/TestSession.h"
#include "widgets/RichTextView.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <functional>

namespace psychology::ui {
namespace {

using platform::qt::ToQString;

constexpr int TestRole = Qt::UserRole;
constexpr int ButtonHeight = 25;
constexpr int MaxRunTests = 10;

// A list that takes entries dragged from the other list of the page.
class DropList : public QListWidget {
public:
    DropList(QWidget* parent, const QString& name, QRect geometry) : QListWidget(parent) {
        setObjectName(name);
        setGeometry(geometry);
        setSelectionMode(QAbstractItemView::ExtendedSelection);
        setDragEnabled(true);
        setAcceptDrops(true);
        setDragDropMode(QAbstractItemView::DragDrop);
    }
    std::function<void(QListWidget* from)> onDrop;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override { acceptFromOther(event); }
    void dragMoveEvent(QDragMoveEvent* event) override { acceptFromOther(event); }
    void dropEvent(QDropEvent* event) override {
        auto* from = qobject_cast<QListWidget*>(event->source());
        if (!from || from == this)
            return event->ignore();
        // Copy, so the source list does not remove the entries itself: the move does it.
        event->setDropAction(Qt::CopyAction);
        event->accept();
        if (onDrop)
            onDrop(from);
    }

private:
    void acceptFromOther(QDropEvent* event) {
        auto* from = qobject_cast<QListWidget*>(event->source());
        if (from && from != this) {
            event->setDropAction(Qt::CopyAction);
            event->accept();
        } else {
            event->ignore();
        }
    }
};

QPushButton* AddButton(QWidget* parent, const QString& name, const QString& caption, QRect at) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(at);
    return button;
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
    auto* available = new DropList(upcoming, "Verfuegbar", QRect(8, 24, 280, 174));
    auto* chosen = new DropList(upcoming, "Ausgewaehlt", QRect(388, 24, 280, 174));
    available_ = available;
    chosen_ = chosen;
    available->onDrop = [this](QListWidget* from) { MoveSelected(from, available_); };
    chosen->onDrop = [this](QListWidget* from) { MoveSelected(from, chosen_); };
    const int buttonsLeft = 308, buttonWidth = 60;
    auto* add = AddButton(upcoming, "Hinzu", ">", QRect(buttonsLeft, 40, buttonWidth, ButtonHeight));
    auto* addAll =
        AddButton(upcoming, "AlleHinzu", ">>", QRect(buttonsLeft, 72, buttonWidth, ButtonHeight));
    auto* remove =
        AddButton(upcoming, "Weg", "<", QRect(buttonsLeft, 116, buttonWidth, ButtonHeight));
    auto* removeAll =
        AddButton(upcoming, "AlleWeg", "<<", QRect(buttonsLeft, 148, buttonWidth, ButtonHeight));
    startTests_ = AddButton(upcoming, "StartTests", "Start &Tests",
                            QRect(388 + 280 - 110, 208, 110, ButtonHeight));
    connect(add, &QPushButton::clicked, this, [this] { MoveSelected(available_, chosen_); });
    connect(addAll, &QPushButton::clicked, this, [this] { MoveAll(available_, chosen_); });
    connect(remove, &QPushButton::clicked, this, [this] { MoveSelected(chosen_, available_); });
    connect(removeAll, &QPushButton::clicked, this, [this] { MoveAll(chosen_, available_); });
    connect(available_, &QListWidget::itemDoubleClicked, this,
            [this] { MoveSelected(available_, chosen_); });
    connect(chosen_, &QListWidget::itemDoubleClicked, this,
            [this] { MoveSelected(chosen_, available_); });
    connect(startTests_, &QPushButton::clicked, this, [this] { StartTestsClick(); });

    done_ = new QListWidget(donePage);
    done_->setObjectName("DoneList");
    done_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    done_->setGeometry(8, 8, 230, 190);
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

    auto* close =
        AddButton(this, "Schliessen", "Schliessen", QRect((FormWidth - 90) / 2, 294, 90, ButtonHeight));
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    for (int i = 0; i < static_cast<int>(tests_.size()); ++i)
        AddEntry(tests_[i]->State() == TestState::Complete ? done_ : available_, i);
    pages_->setCurrentIndex(available_->count() == 0 ? 1 : 0);
    printGroup_->setEnabled(available_->count() == 0);
    startTests_->setEnabled(false);
    printTest_->setEnabled(false);
    resetTest_->setEnabled(false);
}

TF_PsychoAuswahl::~TF_PsychoAuswahl() {
    if (overview_)
        overview_->GroupWindowClosed(this);
}

void TF_PsychoAuswahl::AddEntry(QListWidget* list, int test, int row) {
    auto* item = new QListWidgetItem(ToQString(tests_[test]->Title()));
    item->setData(TestRole, test);
    if (row < 0)
        list->addItem(item);
    else
        list->insertItem(row, item);
}

void TF_PsychoAuswahl::MoveSelected(QListWidget* from, QListWidget* to) {
    for (int row = from->count() - 1; row >= 0; --row) {
        if (!from->item(row)->isSelected())
            continue;
        QListWidgetItem* item = from->takeItem(row);
        item->setSelected(false);
        to->addItem(item);
    }
    UpdateStartButton();
}

void TF_PsychoAuswahl::MoveAll(QListWidget* from, QListWidget* to) {
    for (int row = from->count() - 1; row >= 0; --row) {
        QListWidgetItem* item = from->takeItem(row);
        item->setSelected(false);
        to->insertItem(0, item);
    }
    UpdateStartButton();
}

void TF_PsychoAuswahl::UpdateStartButton() {
    startTests_->setEnabled(chosen_->count() > 0 && !runOpen_);
}

void TF_PsychoAuswahl::StartTestsClick() {
    if (runOpen_ || chosen_->count() == 0)
        return;
    std::vector<TQATest*> tests;
    runTests_.clear();
    for (int row = 0; row < chosen_->count() && row < MaxRunTests; ++row) {
        const int test = chosen_->item(row)->data(TestRole).toInt();
        runTests_.push_back(test);
        tests_[test]->Reset();
        tests.push_back(tests_[test]);
    }
    runOpen_ = true;
    UpdateStartButton();
    QObject* run = StartRun(host_, session_, tests, ToQString(groupName_), overview_.data(), this);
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
    for (int test : runTests_)
        for (QListWidget* list : {available_, chosen_, done_})
            for (int row = list->count() - 1; row >= 0; --row)
                if (list->item(row)->data(TestRole).toInt() == test)
                    moved.push_back(list->takeItem(row));
    for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
        (*it)->setSelected(false);
        to->insertItem(0, *it);
    }
    runTests_.clear();
}

void TF_PsychoAuswahl::GroupRunFinished() {
    MoveRunTestsTo(done_);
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

TQATest* TF_PsychoAuswahl::ShownDoneTest() const {
    if (done_->count() == 0)
        return nullptr;
    for (int row = 0; row < done_->count(); ++row)
        if (done_->item(row)->isSelected())
            return tests_[done_->item(row)->data(TestRole).toInt()];
    return tests_[done_->item(done_->count() - 1)->data(TestRole).toInt()];
}

void TF_PsychoAuswahl::DoneClick() {
    TQATest* test = ShownDoneTest();
    if (!test)
        return;
    const TestContext context = TestContextFor(host_.CurrentSettings(), host_.Services());
    text_->setComposedText(DoneTestText(*test, context));
    printTest_->setEnabled(true);
    resetTest_->setEnabled(true);
}

void TF_PsychoAuswahl::ResetClick() {
    for (int row = done_->count() - 1; row >= 0; --row) {
        if (!done_->item(row)->isSelected())
            continue;
        QListWidgetItem* item = done_->takeItem(row);
        item->setSelected(false);
        tests_[item->data(TestRole).toInt()]->Reset();
        available_->addItem(item);
    }
    text_->setComposedText({});
    printTest_->setEnabled(false);
    resetTest_->setEnabled(false);
    printGroup_->setEnabled(false);
    if (overview_)
        overview_->RefreshStatuses();
}

void TF_PsychoAuswahl::PrintClick(PrintMode mode) {
    printMode_ = mode;
    host_.PrintWindow(*this);
}

void TF_PsychoAuswahl::PreparePrintSettings(printing::ui::TF_DruckEinstellung& dialog) {
    dialog.SetPrintMode(printing::PsychologiePage);
    printing::ReportRanges ranges = dialog.ranges();
    const bool profile = printMode_ == PrintMode::GroupProfile;
    ranges.psychologie = {true, !profile, true};
    dialog.setRanges(ranges);
}

void TF_PsychoAuswahl::Print(printing::PrintJob& job, const printing::ReportRanges& ranges) {
    const persons::TPerson* person = host_.CurrentPerson();
    if (!person)
        return;
    const TestContext context = TestContextFor(host_.CurrentSettings(), host_.Services());
    if (printMode_ == PrintMode::GroupProfile) {
        PrintGroupProfile(job, host_.Services(), context, groupName_, tests_, *person,
                          ranges.psychologie);
        return;
    }
    // An empty list prints nothing.
    if (TQATest* test = ShownDoneTest())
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
