#include "DateEdit.h"

#include "platform/DateTime.h"
#include "platform/Dialogs.h"
#include "platform/qt/QtText.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

namespace widgets {
namespace {

const QDate FirstDate(1000, 1, 1);
const QDate LastDate(9999, 12, 31);

// Letters in a display format are placeholders, so the separator is quoted.
QString formatWithSeparator(char separator) {
    const QString sep = QString("'") + QChar(separator) + "'";
    return "dd" + sep + "MM" + sep + "yyyy";
}

// Day, month and year as typed, split at the separator.
QStringList partsOf(const QString& text, char separator) {
    return text.split(QChar(separator));
}

// `text` with a day or month of zeros ("0", "00") written as 1 in the same width.
QString withoutZeroParts(const QString& text, char separator) {
    QStringList parts = partsOf(text, separator);
    if (parts.size() != 3)
        return text;
    for (int i = 0; i < 2; ++i)
        if (!parts[i].isEmpty() && parts[i].count('0') == parts[i].size())
            parts[i] = parts[i].left(parts[i].size() - 1) + '1';
    return parts.join(QChar(separator));
}

// Whether `text` consists of day, month and year in digits, each with at least one and at
// most all of its digits (`whole`: all of them).
bool isDateShape(const QString& text, char separator, bool whole) {
    const QStringList parts = partsOf(text, separator);
    if (parts.size() != 3)
        return false;
    const int widths[3] = {2, 2, 4};
    for (int i = 0; i < 3; ++i) {
        const int size = static_cast<int>(parts[i].size());
        if (size > widths[i] || size < (whole ? widths[i] : 1))
            return false;
        for (QChar c : parts[i])
            if (!c.isDigit())
                return false;
    }
    return true;
}

} // namespace

DateEdit::DateEdit(platform::Dialogs& dialogs, QWidget* parent)
    : QDateEdit(parent), dialogs_(dialogs) {

    const QLocale german(QLocale::German, QLocale::Germany);
    setLocale(german);
    setCalendarPopup(true);
    setDateRange(FirstDate, LastDate);
    setDisplayFormat(formatWithSeparator(separator_));
    calendarWidget()->setLocale(german);
    calendarWidget()->setFirstDayOfWeek(Qt::Monday);
    calendarWidget()->setGridVisible(true);
    // A day picked in the calendar replaces a typed date that does not exist.
    connect(calendarWidget(), &QCalendarWidget::clicked, this, [this] { keptOver_ = QDate(); });
    connect(this, &QDateEdit::dateChanged, this,
            [this](const QDate& date) { emit dateValueChanged(fromQDate(date)); });
    connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString& text) {
        showValidity();
        emit textChanged(text);
    });
    showValidity();
}

void DateEdit::setDateSeparator(char separator) {
    if (separator == separator_)
        return;
    separator_ = separator;
    const QDate kept = date();
    setDisplayFormat(formatWithSeparator(separator_));
    setDate(kept);
}

QDate DateEdit::toQDate(double value) {
    const platform::datetime::Date d = platform::datetime::dateOf(value);
    const QDate date(d.year, d.month, d.day);
    return date < FirstDate ? FirstDate : (date > LastDate ? LastDate : date);
}

double DateEdit::fromQDate(const QDate& date) {
    return platform::datetime::encodeDate(date.year(), date.month(), date.day());
}

double DateEdit::dateValue() const {
    return fromQDate(date());
}

bool DateEdit::hasValidDate() const {
    return fault().isEmpty();
}

bool DateEdit::isBlank() const {
    for (QChar c : lineEdit()->text())
        if (c.isDigit())
            return false;
    return true;
}

QString DateEdit::fault() const {
    return faultOf(lineEdit()->text());
}

QString DateEdit::faultOf(const QString& text) const {
    return platform::qt::ToQString(platform::datetime::dateTextFault(platform::qt::ToUtf8(text),
                                                                     separator_, FirstDate.year()));
}

bool DateEdit::isDateThatDoesNotExist(const QString& text) const {
    return isDateShape(text, separator_, true) && !faultOf(text).isEmpty();
}

void DateEdit::showFault(const QString& text) {
    dialogs_.show(platform::Box::Warning, platform::qt::ToUtf8(text));
}

bool DateEdit::confirmEntry() {
    const QString why = fault();
    if (why.isEmpty()) {
        interpretText(); // the date of the text, even while the field still has the focus
        return true;
    }
    if (faultShownFor_ != lineEdit()->text())
        showFault(why);
    faultShownFor_.clear();
    return false;
}

QValidator::State DateEdit::validate(QString& text, int& pos) const {
    // The date edit moves a day beyond the end of its month onto the month's last day (so
    // that typing the month of 29.02.1988 while the year still reads 2026 gave the 28th)
    // and refuses a day or month 0. A whole date that does not exist is taken as it is
    // typed instead: the date stays the last valid one, the text stays as typed (see
    // textFromDateTime), the year typed next may make it valid, and otherwise the entry is
    // refused with a message when it is taken over.
    //
    // The date edit learns where the parts stand from the texts it checks, so it checks
    // the text with a day or month 0 read as 1: same places, and a text it can read.
    QString readable = withoutZeroParts(text, separator_);
    int readablePos = pos;
    const QValidator::State state = QDateEdit::validate(readable, readablePos);
    if (isDateThatDoesNotExist(text)) {
        keptOver_ = date();
        return QValidator::Acceptable;
    }
    if (readable != text)
        return state == QValidator::Invalid ? state : QValidator::Intermediate;
    text = readable;
    pos = readablePos;
    return state;
}

QDateTime DateEdit::dateTimeFromText(const QString& text) const {
    if (isDateThatDoesNotExist(text))
        return dateTime();
    return QDateEdit::dateTimeFromText(text);
}

QString DateEdit::textFromDateTime(const QDateTime& dateTime) const {
    // The date edit rewrites its text from the date whenever the cursor moves on to another
    // part; a typed date that does not exist stands for the unchanged date meanwhile.
    const QString shown = lineEdit()->text();
    if (keptOver_.isValid() && dateTime.date() == keptOver_ && isDateThatDoesNotExist(shown))
        return shown;
    return QDateEdit::textFromDateTime(dateTime);
}

void DateEdit::showValidity() {
    QPalette colours = palette();
    colours.setColor(QPalette::Text, hasValidDate()
                                         ? QColor(Qt::blue)
                                         : QApplication::palette(this).color(QPalette::Text));
    setPalette(colours);
}

void DateEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        advancedByTyping_ = false;
        event->accept(); // the field answers Enter itself
        if (!isBlank() && !fault().isEmpty()) {
            showFault(fault()); // and the text stays for correcting
            return;
        }
        QDateEdit::keyPressEvent(event); // takes over the typed text
        event->accept();                 // the field answers Enter itself
        emit enterPressed();
        return;
    }
    if (typed.size() == 1 && typed[0].isDigit()) {
        // A digit that cannot be inserted where the cursor stands (after a click into a
        // full part, or with the whole text selected) starts that part afresh: the part
        // under the cursor, or the day.
        if (lineEdit()->selectedText() == lineEdit()->text()) {
            setCurrentSectionIndex(0);
            setSelectedSection(currentSection());
        } else if (!lineEdit()->hasSelectedText()) {
            QString candidate = lineEdit()->text();
            int pos = lineEdit()->cursorPosition();
            candidate.insert(pos, typed[0]);
            if (validate(candidate, pos) == QValidator::Invalid)
                setSelectedSection(currentSection());
        }
        const int before = currentSectionIndex();
        QDateEdit::keyPressEvent(event);
        advancedByTyping_ = currentSectionIndex() != before;
        return;
    }
    // A full part moves on by itself; the separator typed after it must not skip the next
    // part, so that "24.12.1961" can be typed as it is written.
    if (typed == QString(QChar(separator_)) && advancedByTyping_) {
        advancedByTyping_ = false;
        event->accept();
        return;
    }
    advancedByTyping_ = false;
    QDateEdit::keyPressEvent(event);
}

void DateEdit::focusOutEvent(QFocusEvent* event) {
    const QString text = lineEdit()->text();
    // Switching to another window or opening the calendar leaves the entry unfinished.
    const bool leftByUser =
        event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
    if (isBlank() || fault().isEmpty()) {
        faultShownFor_.clear();
    } else if (leftByUser && faultShownFor_ != text) {
        // Once for the same text: the message box itself takes the focus from the field.
        faultShownFor_ = text;
        showFault(fault());
    }
    QDateEdit::focusOutEvent(event);
}

void DateEdit::setDateValue(double value) {
    keptOver_ = QDate();
    setDate(toQDate(value));
}

} // namespace widgets
