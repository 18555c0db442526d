/*
 * Asks the questions of one run in a single window and records the answers in the tests. The
 * constructor keeps at most MaxTests tests, builds the controls once and shows the first question;
 * ShowNextQuestion draws at random among the tests with questions left, reuses the hidden radio
 * buttons for the answers and stretches the answer box to fit them. "nächste Frage" and the hidden
 * quick-answer button both record through RecordAndMoveOn. Every way of ending — the buttons, the
 * close box, Escape, Withdraw — passes through closeEvent and ReportEnd, where ended_ and closed_
 * make sure finished or abandoned, and then closed, are each signalled at most once.
 */
#include "TF_Psychotest.h"

#include "core/Settings.h"
#include "core/ui/AnalysisHost.h"
#include "platform/Services.h"
#include "platform/qt/QtText.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>

namespace psychology::ui {
namespace {

using platform::qt::ToQString;

// Ctrl+Shift with F5, F6, F7 and F8 shows or hides the quick-answer controls. (Ctrl+Alt
// with function keys switches the console on Linux.)
constexpr int QuickKeys[] = {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8};

// Shown by RecordAnswer when no visible answer button is checked.
const char* const NoAnswerMessage = "Es wurde noch keine Antwort gegeben.\r\n"
                                    "Bitte eine Antwort auswählen.";
// Asked by closeEvent while the run is in progress; only the first choice, "Ja", lets the window
// close.
const char* const AbandonQuestion = "Der Test ist noch nicht beendet.\r\n"
                                    "Sie sollten alle Fragen beantworten.\r\n"
                                    "Wollen Sie wirklich abbrechen?";

// The same pointers as const, in the form the RunClaim is built from.
std::vector<const TQATest*> Constant(const std::vector<TQATest*>& tests) {
    return {tests.begin(), tests.end()};
}

// The answer box and the answer buttons in it, as laid out for answers of one line.
const QRect AnswerBox(8, 134, 507, 160);
// Button i starts at y = 20 + 22 * i, so six one-line answers end at 20 + 5 * 22 + 20 = 150,
// inside the box height of 160.
constexpr int AnswerLeft = 12, AnswerTop = 20, AnswerWidth = 485, AnswerHeight = 20;
constexpr int AnswerGap = 2;
// The top of the row of buttons below the answer box.
constexpr int ButtonRowTop = 302;

// `text` broken at blanks into lines that fit beside the indicator of `button`; a radio
// button does not wrap its text itself, and many answers are longer than one line.
QString WrappedAnswer(const QRadioButton& button, const QString& text) {
    // The text may use the button's width less the indicator, the spacing after it and 8 pixels of
    // slack.
    const QStyle* style = button.style();
    const int room = AnswerWidth -
                     style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &button) -
                     style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &button) - 8;
    const QFontMetrics metrics = button.fontMetrics();
    QString wrapped, line;
    // Runs of blanks count as one, since empty parts are skipped. A word goes to the next line
    // only when the current line is not empty, so a single word wider than the room stays on a
    // line of its own, unbroken.
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + ' ' + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room) {
            wrapped += line + '\n';
            line = word;
        } else {
            line = longer;
        }
    }
    // The last line gets no trailing newline; empty or all-blank text gives an empty string.
    return wrapped + line;
}

} // namespace

// tests_ is declared before claim_, so the claim is built from the moved-in vector, not from the
// emptied parameter.
TF_Psychotest::TF_Psychotest(core::ui::AnalysisHost& host, TestSession& session,
                             std::vector<TQATest*> tests, const QString& title, QWidget* parent)
    : QWidget(parent), host_(host), tests_(std::move(tests)), claim_(session, Constant(tests_)) {
    // Tests beyond the first MaxTests are dropped from the run.
    if (tests_.size() > MaxTests)
        tests_.resize(MaxTests);
    // Qt deletes the window after a close is accepted, so nobody may use a pointer to it after
    // `closed`.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("F_Psychotest");
    setProperty("helpContext", HelpContext);
    // The controls must exist before the title fields are hidden and before the first question
    // fills them.
    buildControls();
    setFixedSize(FormWidth, FormHeight);
    const bool hideTitle = host_.CurrentSettings().einstellungen.psycho_titelausblenden;
    setWindowTitle(hideTitle ? QStringLiteral("Psychologietest") : title);
    // When the setting hides the title, the test title and the question number are hidden together
    // with their labels.
    for (QWidget* w : {static_cast<QWidget*>(titleLabel_), static_cast<QWidget*>(titel_),
                       static_cast<QWidget*>(numberLabel_), static_cast<QWidget*>(fragenummer_)})
        w->setVisible(!hideTitle);
    // The first question is already on screen when the window opens.
    ShowNextQuestion();
}

TF_Psychotest::~TF_Psychotest() = default;

void TF_Psychotest::buildControls() {
    const auto label = [this](const QString& text, int x, int y) {
        auto* l = new QLabel(text, this);
        l->move(x, y);
        l->adjustSize();
        return l;
    };
    const auto field = [this](const char* name, const QRect& r) {
        auto* f = new QLineEdit(this);
        f->setObjectName(name);
        f->setReadOnly(true);
        f->setGeometry(r);
        return f;
    };
    titleLabel_ = label("Titel:", 8, 12);
    titel_ = field("Titel", QRect(56, 8, 459, 22));
    numberLabel_ = label("Frage:", 8, 40);
    fragenummer_ = field("Fragenummer", QRect(56, 36, 50, 22));
    label("Noch zu beantwortende Fragen:", 240, 40);
    verbleibend_ = field("verbleibend", QRect(455, 36, 60, 22));

    fragefeld_ = new QPlainTextEdit(this);
    fragefeld_->setObjectName("Fragefeld");
    fragefeld_->setReadOnly(true);
    fragefeld_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    fragefeld_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fragefeld_->setGeometry(8, 66, 507, 62);

    answersBox_ = new QGroupBox("Antworten", this);
    answersBox_->setObjectName("Antworten");
    answersBox_->setGeometry(AnswerBox);
    // All AnswerButtons buttons are created once, hidden, and reused for each question; as radio
    // buttons in one group box they exclude each other.
    for (int i = 0; i < AnswerButtons; ++i) {
        auto* b = new QRadioButton(answersBox_);
        b->setObjectName(QString("antwort_%1").arg(i));
        b->setGeometry(AnswerLeft, AnswerTop + i * (AnswerHeight + AnswerGap), AnswerWidth,
                       AnswerHeight);
        b->hide();
        answerButtons_.push_back(b);
    }

    next_ = new QPushButton("nächste Frage", this);
    next_->setObjectName("NaechsteFrage");
    next_->setGeometry(150, ButtonRowTop, 100, 27);
    // Enter triggers "nächste Frage".
    next_->setDefault(true);
    connect(next_, &QPushButton::clicked, this, &TF_Psychotest::NextClicked);
    cancel_ = new QPushButton("Abbrechen", this);
    cancel_->setObjectName("Abbrechen");
    cancel_->setGeometry(272, ButtonRowTop, 100, 27);
    // Cancelling closes like the close box, so closeEvent decides whether the run is abandoned.
    connect(cancel_, &QPushButton::clicked, this, &QWidget::close);

    // The quick-answer button and its entry field stay hidden until the key combination in
    // keyPressEvent shows them.
    quick_ = new QPushButton("Quicktest", this);
    quick_->setObjectName("Quicktest");
    quick_->setGeometry(8, ButtonRowTop, 80, 27);
    quick_->hide();
    connect(quick_, &QPushButton::clicked, this, &TF_Psychotest::QuickAnswer);
    quickNumber_ = new QLineEdit("1", this);
    quickNumber_->setObjectName("QuickAntwort");
    quickNumber_->setGeometry(94, ButtonRowTop + 2, 30, 22);
    quickNumber_->hide();
}

void TF_Psychotest::fitAnswerBox(int answersBottom) {
    // Long answers of a question may need more room than the box has: the box, and the
    // window with the buttons below it, grow for that question and shrink back afterwards.
    const int extra = std::max(0, answersBottom + 6 - AnswerBox.height());
    answersBox_->setGeometry(AnswerBox.adjusted(0, 0, 0, extra));
    for (QWidget* w : {static_cast<QWidget*>(next_), static_cast<QWidget*>(cancel_),
                       static_cast<QWidget*>(quick_), static_cast<QWidget*>(quickNumber_)})
        w->move(w->x(), ButtonRowTop + (w == quickNumber_ ? 2 : 0) + extra);
    setFixedSize(FormWidth, FormHeight + extra);
}

TestState TF_Psychotest::RunState() const {
    return CombinedState(tests_);
}

// The questions still unanswered, summed over every test of the run.
int TF_Psychotest::Remaining() const {
    int sum = 0;
    for (const TQATest* test : tests_)
        sum += test->Remaining();
    return sum;
}

void TF_Psychotest::ShowNextQuestion() {
    // Only tests with questions left can be drawn.
    std::vector<TQATest*> open;
    for (TQATest* test : tests_)
        if (test->Remaining() > 0)
            open.push_back(test);
    // With nothing left, both pointers are cleared and the controls keep the last question.
    if (open.empty()) {
        currentTest_ = nullptr;
        currentQuestion_ = nullptr;
        return;
    }
    platform::Clock& clock = host_.Services().clock;
    // The modulo keeps the index below open.size() whatever random returns.
    currentTest_ =
        open[static_cast<std::size_t>(clock.random(static_cast<int>(open.size()))) % open.size()];
    titel_->setText(ToQString(currentTest_->Title()));
    currentQuestion_ = currentTest_->NextQuestion(clock);
    // An exclusive radio button cannot be unchecked directly, so exclusivity is switched off for
    // the unchecking and back on afterwards.
    for (QRadioButton* b : answerButtons_) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
        b->hide();
    }
    // Without a question, every answer button stays hidden.
    if (!currentQuestion_)
        return;
    // At most the first 255 characters of the question are shown.
    fragefeld_->setPlainText(ToQString(currentQuestion_->Text).left(255));
    fragenummer_->setText(QString::number(currentQuestion_->Number));
    const int remaining = Remaining();
    verbleibend_->setText(QString::number(remaining));
    const auto& answers = currentQuestion_->Answers;
    int y = AnswerTop;
    // Answers beyond the available buttons are not shown.
    for (std::size_t i = 0; i < answers.size() && i < answerButtons_.size(); ++i) {
        QRadioButton* b = answerButtons_[i];
        b->setText(WrappedAnswer(*b, ToQString(answers[i].Text)));
        // A wrapped answer is as tall as its text needs, never less than one row, and y moves down
        // by that height plus the gap.
        const int height = std::max(AnswerHeight, b->sizeHint().height());
        b->setGeometry(AnswerLeft, y, AnswerWidth, height);
        b->show();
        y += height + AnswerGap;
    }
    fitAnswerBox(y);
    // Remaining still counts the question on screen, so 1 means it is the last one.
    if (remaining == 1)
        next_->setText("Schliessen");
}

bool TF_Psychotest::RecordAnswer() {
    // With no question on screen there is nothing to record, which counts as success.
    if (!currentQuestion_)
        return true;
    // The button index is the answer index; the test's result from SetAnswer is passed on.
    for (std::size_t i = 0; i < answerButtons_.size(); ++i)
        if (answerButtons_[i]->isVisible() && answerButtons_[i]->isChecked())
            return currentTest_->SetAnswer(*currentQuestion_, i);
    host_.Services().dialogs.show(platform::Box::Error, NoAnswerMessage);
    return false;
}

bool TF_Psychotest::RecordAndMoveOn() {
    if (!RecordAnswer())
        return false;
    ShowNextQuestion();
    return true;
}

void TF_Psychotest::NextClicked() {
    // The click that records the last answer ends the run: no further question to show.
    if (RunState() != TestState::Complete && !RecordAndMoveOn())
        return;
    if (RunState() != TestState::Complete)
        return;
    // Set before close, so whoever listens to the signals sent from closeEvent can already read
    // it.
    finishedByButton_ = true;
    close();
}

void TF_Psychotest::QuickAnswer() {
    bool ok = false;
    // Text that is not a number leaves ok false, which the loop reports at the first question.
    const int n = quickNumber_->text().trimmed().toInt(&ok);
    // The number counts from 0, so "2" picks the third answer of every remaining question until
    // the run is complete or no question is left.
    while (RunState() != TestState::Complete && currentQuestion_) {
        // Only an answer the question offers; anything else would ask forever.
        if (!ok || n < 0 || n >= static_cast<int>(currentQuestion_->Answers.size()) ||
            n >= AnswerButtons) {
            host_.Services().dialogs.show(platform::Box::Warning,
                                          QString("Die Frage %1 hat keine Antwort %2.")
                                              .arg(currentQuestion_->Number)
                                              .arg(quickNumber_->text().trimmed())
                                              .toStdString());
            return;
        }
        // Checking the button lets RecordAnswer find it as if it had been clicked.
        answerButtons_[static_cast<std::size_t>(n)]->setChecked(true);
        // Quick answers leave the window open; "Schliessen" ends the run.
        if (!RecordAndMoveOn())
            return; // recording failed: stop rather than repeat the error
    }
}

void TF_Psychotest::keyPressEvent(QKeyEvent* event) {
    // A key on the number pad counts like the same key elsewhere.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool ctrlShift = mods == (Qt::ControlModifier | Qt::ShiftModifier);
    bool quickKey = false;
    for (int key : QuickKeys)
        if (event->key() == key)
            quickKey = true;
    if (ctrlShift && quickKey) {
        // The set remembers each of the four keys once, across separate presses, so F5, F6, F5,
        // F7, F8 toggles at F8 and then starts over.
        pressedKeys_.insert(event->key());
        if (pressedKeys_.size() == std::size(QuickKeys)) {
            const bool show = quick_->isHidden();
            quick_->setVisible(show);
            quickNumber_->setVisible(show);
            pressedKeys_.clear();
        }
        event->accept();
        return;
    }
    // Escape without modifiers closes through closeEvent like the close box.
    if (event->key() == Qt::Key_Escape && mods == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TF_Psychotest::ReportEnd() {
    // Set before either signal, so a close caused by a listener does not report the end a second
    // time.
    ended_ = true;
    if (RunState() == TestState::Complete)
        emit finished();
    else
        emit abandoned();
}

void TF_Psychotest::Withdraw() {
    // Reporting first sets ended_, so the close that follows asks no question.
    if (!ended_)
        ReportEnd();
    close();
}

void TF_Psychotest::closeEvent(QCloseEvent* event) {
    if (!ended_) {
        switch (RunState()) {
        case TestState::InProgress:
            // confirm returns the index of the chosen answer; anything but 0, "Ja", keeps the
            // window open.
            if (host_.Services().dialogs.confirm(AbandonQuestion, {"Ja", "Nein"}) != 0) {
                event->ignore();
                return;
            }
            ReportEnd();
            break;
        case TestState::Complete:
            // However the window closes, a run with every answer given counts as finished.
            ReportEnd();
            break;
        default:
            // A close before the first answer ends the run without finished or abandoned.
            ended_ = true; // closed before the first answer: neither finished nor abandoned
            break;
        }
    }
    event->accept();
    // closed is signalled once, even if closeEvent runs again.
    if (!closed_) {
        closed_ = true;
        emit closed();
    }
}

} // namespace psychology::ui
