#pragma once
// A date field with a drop-down calendar. It shows and edits the date as "TT.MM.JJJJ"
// with the chosen date separator, takes and gives the date as a stored date-time value
// (days since 30.12.1899), covers the years 1000 to 9999, shows a valid date in blue and
// reports the Enter key.

#include <QDateEdit>

namespace widgets {

class DateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);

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

    static QDate toQDate(double value);
    static double fromQDate(const QDate& date);

signals:
    void dateValueChanged(double value);
    // The text of the field changed, also while a date is only partly typed.
    void textChanged(const QString& text);
    // Enter or Return was pressed in the field; the typed text has been taken over.
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showValidity();

    char separator_ = '.';
    // The last digit filled a part and the cursor moved on to the next one.
    bool advancedByTyping_ = false;
};

} // namespace widgets
