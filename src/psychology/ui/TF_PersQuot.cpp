/*
 * Computes a character index from a test set once, in the constructor, and shows its four
 * counters, the index and the composed texts; Print reuses the stored index_ rather than computing
 * again. ComputingStatus keeps the status line, progress and busy cursor set while compute runs
 * and restores them even when it throws. The fields sit at fixed places, while layoutControls fits
 * the text view and buttons to the window, both at construction and on every resize. The `closed`
 * callback is stored only after computing succeeds, and it runs from the destructor.
 */
#include "TF_PersQuot.h"

#include "EvaluationWindows.h"
#include "core/Settings.h"
#include "core/ui/AnalysisHost.h"
#include "core/ui/FormParts.h"
#include "persons/TPerson.h"
#include "platform/Progress.h"
#include "platform/Services.h"
#include "printing/PrintJob.h"
#include "printing/PrintRanges.h"
#include "printing/ui/TF_DruckEinstellung.h"
#include "psychology/EvaluationPrint.h"
#include "psychology/TestFiles.h"
#include "widgets/RichTextView.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace psychology::ui {
namespace {

// Spacing and sizes shared by buildControls and layoutControls.
constexpr int Margin = 8;
constexpr QSize ButtonSize(90, 25);
constexpr int FieldTop = 12;
constexpr int RowHeight = 26;

// Status line, progress and hourglass as they were, also when computing fails.
class ComputingStatus {
public:
    // busy_ is declared after progress_, so the busy cursor starts once the reference is bound,
    // and it ends after the destructor body has reset the status.
    explicit ComputingStatus(platform::Progress& progress) : progress_(progress), busy_(progress) {
        progress_.setStatus("Berechne...");
        progress_.reset();
    }
    // Runs on a normal return and during exception unwinding alike.
    ~ComputingStatus() {
        progress_.reset();
        progress_.setStatus("");
    }
    ComputingStatus(const ComputingStatus&) = delete;
    ComputingStatus& operator=(const ComputingStatus&) = delete;

private:
    platform::Progress& progress_;
    platform::BusyCursor busy_;
};

} // namespace

TF_PersQuot::TF_PersQuot(core::ui::AnalysisHost& host, TestSet& tests, std::function<void()> closed,
                         QWidget* parent)
    : TSuperForm(parent), host_(host), tests_(tests) {
    setObjectName("F_PersQuot");
    setWindowTitle("Charakter-Index");
    setProperty("helpContext", HelpContext);
    buildControls();
    memo_->setJustified(host_.CurrentSettings().einstellungen.memoalignment);
    resize(FormWidth, FormHeight);
    compute();
    // Only a window that opened tells its owner that it closed.
    closed_ = std::move(closed);
    // Places the text view and buttons for the initial size now; resizeEvent keeps them placed
    // afterwards.
    layoutControls();
}

TF_PersQuot::~TF_PersQuot() {
    if (closed_)
        closed_();
}

void TF_PersQuot::buildControls() {
    static const char* const labels[5] = {
        "Kategorie 1:", "Kategorie 2:", "Kategorie 3:", "Kategorie 4:", "Charakter-Index"};
    static const char* const names[5] = {"k1", "k2", "k3", "k4", "pq"};
    for (int i = 0; i < 5; ++i) {
        // Four counters in two columns, the index below them.
        const int column = i < 4 ? i % 2 : 0;
        const int row = i < 4 ? i / 2 : 2;
        auto* label = new QLabel(labels[i], this);
        label->setObjectName(QString("Label%1").arg(i + 1));
        label->setGeometry(16 + column * 200, FieldTop + row * RowHeight + 3, 100, 20);
        fields_[i] = new QLineEdit(this);
        fields_[i]->setObjectName(names[i]);
        fields_[i]->setReadOnly(true);
        fields_[i]->setAlignment(Qt::AlignRight);
        fields_[i]->setGeometry(120 + column * 200, FieldTop + row * RowHeight, 60, 22);
    }
    memo_ = new widgets::RichTextView(this);
    memo_->setObjectName("Memo1");
    const auto buttons = core::ui::AddPrintAndClose(*this, host_, {.mnemonics = false});
    print_ = buttons.print;
    close_ = buttons.close;
}

void TF_PersQuot::compute() {
    platform::Services& services = host_.Services();
    const ComputingStatus status(services.progress);
    const TestContext context = TestContextFor(host_.CurrentSettings(), services);
    // The counters are summed over all tests first, and the index is computed from those sums.
    index_ = ComputeCharakterIndex(SumCounters(tests_, context));
    // The progress values are fixed marks between steps, not measured work.
    services.progress.setProgress(0.25);
    for (int i = 0; i < 4; ++i)
        fields_[i]->setText(QString::number(index_.k[i]));
    fields_[4]->setText(QString::number(index_.index));
    const ComposedText texts = ComposeCharakterIndexTexts(index_, context);
    services.progress.setProgress(0.5);
    services.progress.setProgress(0.75);
    memo_->setComposedText(texts.Text);
}

void TF_PersQuot::layoutControls() {
    const int buttonsY = height() - 40;
    print_->setGeometry(width() / 2 - Margin - ButtonSize.width(), buttonsY, ButtonSize.width(),
                        ButtonSize.height());
    close_->setGeometry(width() / 2 + Margin, buttonsY, ButtonSize.width(), ButtonSize.height());
    // memoTop = 12 + 3 × 26 + 8 = 98, just below the third row of fields; at 450 × 390 the view is
    // 418 × 219 and the buttons sit at y 350.
    const int memoTop = FieldTop + 3 * RowHeight + Margin;
    // The max with 1 keeps the size positive when the window is shrunk below the space the layout
    // needs.
    memo_->setGeometry(16, memoTop, std::max(width() - 32, 1),
                       std::max(height() - 48 - ButtonSize.height() - memoTop, 1));
}

void TF_PersQuot::resizeEvent(QResizeEvent* event) {
    TSuperForm::resizeEvent(event);
    layoutControls();
}

void TF_PersQuot::PreparePrintSettings(printing::ui::TF_DruckEinstellung& dialog) {
    PreparePsychologyPrintSettings(dialog);
}

void TF_PersQuot::Print(printing::PrintJob& job, const printing::ReportRanges& ranges) {
    platform::Services& services = host_.Services();
    const TestContext context = TestContextFor(host_.CurrentSettings(), services);
    const persons::TPerson* current = host_.CurrentPerson();
    const persons::TPerson person = current ? *current : persons::TPerson();
    // The stored index_ from construction is printed, together with the psychology ranges chosen
    // in the dialog.
    PrintCharakterIndex(job, services, context, tests_, index_, person, ranges.psychologie);
}

} // namespace psychology::ui
