#include "DateEdit.h"

#include "platform/DateTime.h"

#include <QApplication>
#include <QCalendarWidget>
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

} // namespace

DateEdit::DateEdit(QWidget* parent) : QDateEdit(parent) {
    const QLocale german(QLocale::German, QLocale::Germany);
    setLocale(german);
    setCalendarPopup(true);
    setDateRange(FirstDate, LastDate);
    setDisplayFormat(formatWithSeparator(separator_));
    calendarWidget()->setLocale(german);
    calendarWidget()->setFirstDayOfWeek(Qt::Monday);
    calendarWidget()->setGridVisible(true);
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

void DateEdit::setDateValue(double value) {
    setDate(toQDate(value));
}

bool DateEdit::hasValidDate() const {
    QString text = lineEdit()->text();
    int pos = 0;
    return validate(text, pos) == QValidator::Acceptable;
}

bool DateEdit::isBlank() const {
    for (QChar c : lineEdit()->text())
        if (c.isDigit())
            return false;
    return true;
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

} // namespace widgets
