// The date field as a user fills it: typed key by key, pasted or set as a whole; every
// existing date is taken as it is, a date that does not exist is refused with a message
// and stays as typed.

#include "widgets/DateEdit.h"

#include "Fakes.h"
#include "WindowShots.h"
#include "platform/DateTime.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

struct TypedDate {
    const char* typed;
    const char* shown;    // the field's text afterwards
    int year, month, day; // the date taken; 0 when it is refused
    const char* message;  // the message of a refused date
};

const TypedDate TypedDates[] = {
    {"29.02.1988", "29.02.1988", 1988, 2, 29, ""},
    {"29021988", "29.02.1988", 1988, 2, 29, ""},
    {"29.02.2000", "29.02.2000", 2000, 2, 29, ""},
    {"31.01.1961", "31.01.1961", 1961, 1, 31, ""},
    {"30.04.1975", "30.04.1975", 1975, 4, 30, ""},
    {"31.12.1999", "31.12.1999", 1999, 12, 31, ""},
    {"1.2.1001", "01.02.1001", 1001, 2, 1, ""},
    {"01.01.1000", "01.01.1000", 1000, 1, 1, ""},
    {"31.12.9999", "31.12.9999", 9999, 12, 31, ""},
    {"31.04.1988", "31.04.1988", 0, 0, 0,
     "„31.04.1988“ ist kein gültiges Datum: Der Monat 04.1988 hat nur 30 Tage."},
    {"31061990", "31.06.1990", 0, 0, 0,
     "„31.06.1990“ ist kein gültiges Datum: Der Monat 06.1990 hat nur 30 Tage."},
    {"29.02.1987", "29.02.1987", 0, 0, 0,
     "„29.02.1987“ ist kein gültiges Datum: Der Monat 02.1987 hat nur 28 Tage."},
    {"29.02.1900", "29.02.1900", 0, 0, 0,
     "„29.02.1900“ ist kein gültiges Datum: Der Monat 02.1900 hat nur 28 Tage."},
    {"00.00.1988", "00.00.1988", 0, 0, 0,
     "„00.00.1988“ ist kein gültiges Datum: Es gibt keinen Monat 0."},
    {"00.05.1988", "00.05.1988", 0, 0, 0,
     "„00.05.1988“ ist kein gültiges Datum: Es gibt keinen Tag 0."},
};

// The ways a whole date gets into the field.
enum class Entry { Typed, Pasted, Inserted };

struct DateEntry : ::testing::Test {
    fakes::Dialogs dialogs;
    QWidget window;
    widgets::DateEdit* field = new widgets::DateEdit(dialogs, &window);
    QLineEdit* other = new QLineEdit(&window);
    QLineEdit* text = field->findChild<QLineEdit*>();

    DateEntry() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(other);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    // Starts from `start`, with the field's whole text selected as after a click and
    // Ctrl+A, and enters `typed` the given way.
    void enter(const platform::datetime::Date& start, const QString& typed, Entry how) {
        field->setDateValue(platform::datetime::encodeDate(start.year, start.month, start.day));
        field->setFocus();
        text->selectAll();
        switch (how) {
        case Entry::Typed:
            QTest::keyClicks(field, typed);
            break;
        case Entry::Pasted:
            QApplication::clipboard()->setText(typed);
            text->paste();
            break;
        case Entry::Inserted:
            text->insert(typed);
            break;
        }
    }
};

} // namespace

TEST_F(DateEntry, EveryExistingDateIsTakenAndEveryOtherRefusedWithAMessage) {
    const platform::datetime::Date starts[] = {{2026, 12, 12}, {2023, 1, 31}};
    for (Entry how : {Entry::Typed, Entry::Pasted, Entry::Inserted})
        for (const auto& start : starts)
            for (const TypedDate& c : TypedDates) {
                const QString typed = QString::fromUtf8(c.typed);
                if (how != Entry::Typed && typed.size() != 10)
                    continue; // a date is pasted as the field writes it, TT.MM.JJJJ
                SCOPED_TRACE(testing::Message()
                             << c.typed << " entered as " << static_cast<int>(how)
                             << " over the year " << start.year);
                dialogs.shown.clear();
                enter(start, typed, how);
                QTest::keyClick(field, Qt::Key_Return);
                EXPECT_EQ(text->text().toStdString(), c.shown);
                if (c.year != 0) {
                    EXPECT_TRUE(dialogs.shown.empty());
                    EXPECT_DOUBLE_EQ(field->dateValue(),
                                     platform::datetime::encodeDate(c.year, c.month, c.day));
                    EXPECT_TRUE(field->confirmEntry());
                } else {
                    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{c.message});
                    EXPECT_FALSE(field->hasValidDate());
                    // A window that asks for the date hears the same reason.
                    EXPECT_FALSE(field->confirmEntry());
                    EXPECT_EQ(dialogs.shown.size(), 2u);
                    EXPECT_EQ(text->text().toStdString(), c.shown);
                }
            }
}

TEST_F(DateEntry, LeavingTheFieldWithADateThatDoesNotExistSaysWhyOnceAndKeepsTheText) {
    enter({2026, 12, 12}, "31.04.1988", Entry::Typed);
    saveWindowShot(window, "DateEdit_refused");
    // Switching to another window or opening the calendar is no leaving.
    for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        QFocusEvent away(QEvent::FocusOut, reason);
        QApplication::sendEvent(field, &away);
    }
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(text->text(), "31.04.1988");
    other->setFocus();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, platform::Box::Warning);
    EXPECT_EQ(dialogs.shown[0].text,
              "„31.04.1988“ ist kein gültiges Datum: Der Monat 04.1988 hat nur 30 Tage.");
    EXPECT_EQ(text->text(), "31.04.1988");
    EXPECT_FALSE(field->hasValidDate());
    // The window asking right afterwards (its button took the focus) shows no second box;
    // asking again does.
    EXPECT_FALSE(field->confirmEntry());
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_FALSE(field->confirmEntry());
    EXPECT_EQ(dialogs.shown.size(), 2u);

    // Mended, the date is taken when the field is left.
    field->setFocus();
    text->setSelection(0, 2);
    QTest::keyClicks(field, "30");
    other->setFocus();
    EXPECT_EQ(dialogs.shown.size(), 2u);
    EXPECT_DOUBLE_EQ(field->dateValue(), platform::datetime::encodeDate(1988, 4, 30));
}
