#pragma once
// A date field with a drop-down calendar. It shows and edits the date as "TT.MM.JJJJ"
// with the chosen date separator, takes and gives the date as a stored date-time value
// (days since 30.12.1899), covers the years 1000 to 9999, shows a valid date in blue and
// reports the Enter key. A typed date is kept as typed: a date that does not exist (31.04.,
// 29.02. of a common year) is never moved to a neighbouring day but refused with a message
// when the entry is taken over (Enter, leaving the field, or the window asking for it).

#include <QDateEdit>
#include <QString>

namespace platform {
class Dialogs;
}

namespace widgets {

class DateEdit : public QDateEdit {
    Q_OBJECT
public:
    // Refused entries are reported through `dialogs`.
    explicit DateEdit(platform::Dialogs& dialogs, QWidget* parent = nullptr);

    // The separator between day, month and year; "." unless the user chose another.
    void setDateSeparator(char separator);
    char dateSeparator() const { return separator_; }

    // The date as a stored value: its whole day, time of day 0.
    double dateValue() const;
    // Shows the day of a stored value (its time of day is ignored). Days outside the
    // years 1000 to 9999 are clamped to that range.
    void setDateValue(double value);

    // True while the field holds a complete, valid date.
    bool hasValidDate() const;
    // True when the user has erased every digit.
    bool isBlank() const;
    // Why the text is no date of the field, in German; empty for a valid date.
    QString fault() const;
    // Takes over the typed text before a window uses the date: true for a valid date;
    // otherwise the reason is shown (unless leaving the field has just shown it for the
    // same text) and the text stays as typed.
    bool confirmEntry();

    static QDate toQDate(double value);
    static double fromQDate(const QDate& date);

signals:
    void dateValueChanged(double value);
    // The text of the field changed, also while a date is only partly typed.
    void textChanged(const QString& text);
    // Enter or Return was pressed in the field; the typed text has been taken over.
    void enterPressed();

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    QDateTime dateTimeFromText(const QString& text) const override;
    QString textFromDateTime(const QDateTime& dateTime) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showValidity();
    QString faultOf(const QString& text) const;
    // Day, month and year all typed, but no such date (31.04., 00.00.).
    bool isDateThatDoesNotExist(const QString& text) const;
    void showFault(const QString& text);

    platform::Dialogs& dialogs_;
    // The date the field keeps while its text is a date that does not exist.
    mutable QDate keptOver_;
    // The text whose fault leaving the field has shown last.
    QString faultShownFor_;

    char separator_ = '.';
    // The last digit filled a part and the cursor moved on to the next one.
    bool advancedByTyping_ = false;
};

} // namespace widgets
