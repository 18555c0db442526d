/*
 * Builds what the period windows share: value boxes that turn a press and a release into a click,
 * and a form that numbers those boxes, keeps one selected and shows the Vedic square and text of
 * its number. A derived window adds boxes through addValueCell and the square and text view
 * through addSquareAndText, and it supplies cellText. A click runs CellClick, then selectCell,
 * then showCell, which skips the work when the number has not changed. The form owns its own
 * calculator and Vedic square, set up from the host's settings and current person.
 */
#include "PeriodForm.h"

#include "VedicSquareBox.h"
#include "core/Settings.h"
#include "core/ui/AnalysisHost.h"
#include "platform/DateTime.h"
#include "platform/Services.h"
#include "platform/qt/QtText.h"
#include "widgets/RichTextView.h"

#include <QLabel>
#include <QMouseEvent>

namespace numerology::ui {

namespace {

constexpr const char* CellHint = "Klick für Auswertung";

// Copies the colour of `role` into the Window role, which autoFillBackground paints: Dark marks
// the selected box, Button the others.
void SetBoxColour(QWidget& box, QPalette::ColorRole role) {
    QPalette colours = box.palette();
    colours.setColor(QPalette::Window, box.palette().color(role));
    box.setPalette(colours);
}

} // namespace

ValueCell::ValueCell(const QString& boxName, const QString& labelName, QWidget* parent)
    : QFrame(parent), label_(new QLabel(this)) {
    setObjectName(boxName);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setCursor(Qt::CrossCursor);
    setToolTip(CellHint);
    label_->setObjectName(labelName);
    label_->setAlignment(Qt::AlignCenter);
    QFont bold = label_->font();
    bold.setBold(true);
    label_->setFont(bold);
    // The label hands its presses to the box, so a click on either is the same click.
    label_->installEventFilter(this);
    setSelected(false);
}

bool ValueCell::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::MouseButtonPress;
    // Only presses and releases that reach the label are redirected; every other event takes the
    // usual path.
    if (watched != label_ || (!press && event->type() != QEvent::MouseButtonRelease))
        return QFrame::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // The position is moved into the box's coordinates so that the inside test in
    // mouseReleaseEvent checks the box's rect. For example, a label at (2,2) pressed at (5,5)
    // becomes (7,7).
    QMouseEvent mapped(event->type(), label_->mapToParent(mouse->position()),
                       mouse->globalPosition(), mouse->button(), mouse->buttons(),
                       mouse->modifiers());
    if (press)
        mousePressEvent(&mapped);
    else
        mouseReleaseEvent(&mapped);
    // Returning true keeps the label from handling the event itself.
    return true;
}

void ValueCell::setSelected(bool selected) {
    selected_ = selected;
    SetBoxColour(*this, selected ? QPalette::Dark : QPalette::Button);
}

// Only a left press arms a click; a press with another button leaves pressed_ unchanged.
void ValueCell::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
    QFrame::mousePressEvent(event);
}

// A click needs an earlier left press and a left release inside the box. pressed_ is cleared on
// every release, so a later stray release cannot fire. onClick runs after the base class has
// handled the release.
void ValueCell::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QFrame::mouseReleaseEvent(event);
    if (click && onClick)
        onClick();
}

PeriodForm::PeriodForm(core::ui::AnalysisHost& host, QWidget* parent)
    : TSuperForm(parent), host_(host),
      numerology_(std::make_unique<TNumerologie>(host.CurrentSettings(), host.Services())),
      vedic_(host.CurrentSettings()) {
    // The direction of the Vedic square follows the setting as it is when the window opens.
    vedic_.SetForward(host.CurrentSettings().einstellungen.vedisch_vorwaerts);
    // Without a current person the calculator has no person, and addNameLine leaves its label
    // empty.
    if (const persons::TPerson* person = host.CurrentPerson())
        numerology_->SetPerson(*person);
}

PeriodForm::~PeriodForm() = default;

QLabel* PeriodForm::addPeriodBox(const QString& caption, const QRect& geometry) {
    auto* box = new QLabel(caption, this);
    box->setFrameShape(QFrame::Box);
    box->setAlignment(Qt::AlignCenter);
    box->setGeometry(geometry);
    return box;
}

ValueCell* PeriodForm::addValueCell(const QString& boxName, const QString& labelName,
                                    const QRect& geometry) {
    auto* cell = new ValueCell(boxName, labelName, this);
    cell->setGeometry(geometry);
    // The label fills the box's inside within the frame, so it can only be placed after the box
    // has its own geometry.
    cell->label()->setGeometry(cell->contentsRect());
    // The index is the cell's position in cells_, taken before push_back, so the first cell is 0;
    // the lambda keeps that number, not the pointer.
    const int index = static_cast<int>(cells_.size());
    cell->onClick = [this, index] { CellClick(index); };
    cells_.push_back(cell);
    return cell;
}

void PeriodForm::addSquareAndText(const QRect& square, const QRect& text) {
    paintBox_ = new VedicSquareBox(vedic_, host_.CurrentSettings(), this);
    paintBox_->setObjectName("PaintBox1");
    paintBox_->setGeometry(square);
    memo_ = new widgets::RichTextView(this);
    memo_->setObjectName("Memo1");
    memo_->setGeometry(text);
    memo_->setJustified(host_.CurrentSettings().einstellungen.memoalignment);
}

void PeriodForm::addNameLine(int top, int width) {
    auto* line = new QLabel(this);
    line->setObjectName("Label2");
    line->setAlignment(Qt::AlignCenter);
    line->setGeometry(0, top, width, 20);
    if (const persons::TPerson* person = numerology_->Person())
        line->setText(platform::qt::ToQString(
            person->FullName() + " " +
            platform::datetime::formatDate(person->BirthDateTime(),
                                           host_.CurrentSettings().dateSeparator)));
}

texts::HeadingStyle PeriodForm::headingStyle() const {
    return core::HeadingStyleOf(host_.CurrentSettings());
}

int PeriodForm::birthYear() const {
    const persons::TPerson* person = numerology_->Person();
    // Without a person the current year is returned.
    return person ? person->Year() : currentYear();
}

int PeriodForm::currentYear() const {
    return platform::datetime::dateOf(host_.Services().clock.today()).year;
}

void PeriodForm::selectCell(int index) {
    // Only boxes whose selected state actually changes are recoloured; the index is then stored
    // and shown.
    for (std::size_t i = 0; i < cells_.size(); ++i)
        if (cells_[i]->isSelected() != (static_cast<int>(i) == index))
            cells_[i]->setSelected(static_cast<int>(i) == index);
    selected_ = index;
    showCell(index);
}

void PeriodForm::CellClick(int index) {
    // Indexes outside the cells are ignored, so a negative or too large index changes nothing.
    if (index < 0 || index >= static_cast<int>(cells_.size()))
        return;
    selectCell(index);
}

void PeriodForm::showCell(int index) {
    // The value is read from the label text, so the derived window must have written each period's
    // number into its cell's label.
    const std::string value =
        cells_[static_cast<std::size_t>(index)]->label()->text().toStdString();
    // The same number again: square and text stay as they are.
    if (value == shownValue_)
        return;
    // The square is set from the value text before it is repainted, and the text is composed anew
    // by the derived window; shownValue_ is updated only after both.
    const platform::BusyCursor busy(host_.Services().progress);
    vedic_.SetNumberFromText(value);
    paintBox_->update();
    shownText_ = cellText(index);
    memo_->setComposedText(shownText_);
    shownValue_ = value;
}

} // namespace numerology::ui
