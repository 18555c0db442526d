// The person editor "Datenbank ändern" with its sort and search dialogs, and the date
// field it uses, driven as a user drives them.

#include "Fakes.h"
#include "KdfBytes.h"
#include "TempDir.h"
#include "WindowShots.h"
#include "persons/ui/TF_DatenNeu.h"
#include "widgets/DateEdit.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using persons::TPerson;

// Readable texts in failure messages.
void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The main window as the editor sees it: records each call and saves like the real one.
class RecordingMain : public core::MainServices {
public:
    // Stands in for the main window: every service call is appended to calls in order, and only
    // SaveDatabase does more than record.
    RecordingMain(core::AppState& state, platform::Dialogs& dialogs)
        : state_(state), dialogs_(dialogs) {}
    std::vector<std::string> calls;

    void SaveDatabase() override {
        calls.push_back("SaveDatabase");
        // As in the main window, saving is skipped when there is no database or nothing changed,
        // so a recorded SaveDatabase alone does not show the file was written; tests read the file
        // through reload().
        if (!state_.currentDatabase || !state_.currentDatabase->IsModified())
            return;
        try {
            state_.currentDatabase->Save();
        } catch (const platform::Error& e) {
            dialogs_.show(platform::Box::Error, e.what());
        }
    }
    void CloseAllChildren() override { calls.push_back("CloseAllChildren"); }
    void RefreshStatusPanels() override { calls.push_back("RefreshStatusPanels"); }
    void RefreshCommands() override { calls.push_back("RefreshCommands"); }
    void CurrentPersonChanged() override { calls.push_back("CurrentPersonChanged"); }
    void CurrentPartnerChanged() override { calls.push_back("CurrentPartnerChanged"); }
    // Counts one kind of call, for tests that only care how often the database was saved.
    int count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

private:
    core::AppState& state_;
    platform::Dialogs& dialogs_;
};

// Both events go through QApplication::sendEvent, which is synchronous, so the widget has handled
// press and release before this returns and its state can be checked at once.
void sendKey(QWidget* widget, int key, const QString& text = {},
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

// Types `text` key by key into the widget, as the keyboard would.
void type(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        // Qt key codes for letters are the uppercase codes, so 'a' is sent as Qt::Key_A with the
        // text "a"; other characters use their own code.
        const int key = c.isLetter() ? c.toUpper().unicode() : c.unicode();
        sendKey(widget, key, QString(c));
    }
}

void pressEnter(QWidget* widget) {
    // Return carries "\r" as its text, as a real Return key press does.
    sendKey(widget, Qt::Key_Return, "\r");
}

// Runs `step` as soon as the next modal dialog is open (exec() blocks until it closes).
void whenDialogOpens(std::function<void(QDialog&)> step) {
    // A zero timer fires only once an event loop runs. The dialog's exec() starts one, so the step
    // must be scheduled before the click that opens the dialog, and it runs while the test is
    // still inside that click.
    QTimer::singleShot(0, [step] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // If nothing modal is open when the timer fires, a failure is recorded instead of
        // dereferencing a null dialog.
        if (!dialog) {
            ADD_FAILURE() << "no modal dialog is open";
            return;
        }
        step(*dialog);
    });
}

// Computed on use: the date functions may not be initialised before this file's globals.
double birth1960() {
    // Adding half a day puts the birth at noon.
    return platform::datetime::encodeDate(1960, 12, 31) + 0.5;
}

// A stored date-time before 30.12.1899: the time of day counts away from zero.
double before1900(int year, int month, int day, int hour, int minute = 0) {
    // before1900(1850, 3, 1, 18) is the value the editor is expected to store for a birth on that
    // day at 18:00.
    return platform::datetime::compose(platform::datetime::dayNumber(year, month, day),
                                       platform::datetime::encodeTime(hour, minute));
}

// Members are initialised in declaration order, which the fixture depends on: the fake services
// take the temporary directory's path, the state takes the services, and the recording main window
// takes the state and the fake dialogs.
struct PersonEditor : ::testing::Test {
    TempDir dir;
    fakes::Services fake{dir.path().string()};
    core::AppState state{fake.services};
    RecordingMain main{state, fake.dialogs};
    std::string file = dir.file("personen.kdf");
    std::unique_ptr<persons::ui::TF_DatenNeu> editor;

    void SetUp() override {
        // A fresh database per test, pointed at personen.kdf so that saves triggered by the editor
        // land in the temporary directory; the editor is created only after the database exists.
        state.currentDatabase = std::make_unique<persons::TDatenbank>(fake.services);
        state.currentDatabase->SetFileName(file);
        editor = std::make_unique<persons::ui::TF_DatenNeu>(state, main, fake.dialogs);
    }

    persons::TDatenbank& db() { return *state.currentDatabase; }
    void addPersons() {
        // Three persons in this order: AME, BAN, AMY. By first name they sort Andreas, Anna,
        // Bernd, and AME, the proposal for Anna Meier, is taken.
        db().AddPerson(TPerson("Anna", "Meier", birth1960(), "AME", persons::SexFemale));
        db().AddPerson(TPerson("Bernd", "Andreas",
                               platform::datetime::encodeDate(1975, 5, 6) + 0.25, "BAN",
                               persons::SexMale));
        db().AddPerson(
            TPerson("Andreas", "Meyer", before1900(1850, 3, 1, 18), "AMY", persons::SexMale));
    }
    // Primes the editor and shows it as the main window does, with the focus inside.
    void open() {
        editor->PrimeEditor(&db());
        editor->show();
        // Focus checks need an active window, since hasFocus is true only inside the active
        // window.
        QApplication::setActiveWindow(editor.get());
    }

    template <class T> T* find(const char* name) {
        T* widget = editor->findChild<T*>(name);
        // A missing child only records a failure; the null pointer is still returned.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLineEdit* edit(const char* name) { return find<QLineEdit>(name); }
    QPushButton* button(const char* name) { return find<QPushButton>(name); }
    QTableView* grid() { return find<QTableView>("StringGrid1"); }
    widgets::DateEdit* dateField() { return find<widgets::DateEdit>("DateEdit1"); }
    QString cell(int row, int column) {
        // Reads the model's display text, which is what the user sees in the grid.
        return grid()->model()->data(grid()->model()->index(row, column)).toString();
    }
    QStringList row(int r) { return {cell(r, 0), cell(r, 1), cell(r, 2), cell(r, 3)}; }
    // Sets texts directly, without key events, so focus-driven behaviour such as the short-sign
    // proposal does not run.
    void fill(const QString& first, const QString& last, double date, const QString& time,
              const QString& sign) {
        edit("Edit1")->setText(first);
        edit("Edit2")->setText(last);
        dateField()->setDateValue(date);
        edit("MaskEdit2")->setText(time);
        edit("MaskEdit1")->setText(sign);
    }
    void doubleClickRow(int r) {
        QWidget* viewport = grid()->viewport();
        // Aims at the centre of the last-name cell of the row.
        const QPoint at = grid()->visualRect(grid()->model()->index(r, 1)).center();
        // Press, release, double click, release is the sequence a real double click produces; the
        // releases carry no buttons held.
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                          QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(viewport, &event);
        }
    }
    std::vector<std::string> boxTexts() const { return fake.dialogs.texts(); }
    // The database as the file holds it now.
    std::unique_ptr<persons::TDatenbank> reload() {
        auto loaded = std::make_unique<persons::TDatenbank>(fake.services);
        loaded->SetFileName(file);
        loaded->Load(persons::Access::ReadOnly); // the editor's database keeps the write lock
        return loaded;
    }
};

} // namespace

// An empty database still shows one blank row; the first added person takes that row instead of
// adding a second.
TEST_F(PersonEditor, AnEmptyDatabaseShowsOneEmptyRowThatTheFirstPersonTakes) {
    open();
    EXPECT_EQ(editor->windowTitle(), QString::fromStdString("Datenbank " + file));
    QHeaderView* titles = grid()->horizontalHeader();
    ASSERT_EQ(grid()->model()->columnCount(), 4);
    const QStringList expectedTitles{"Vorname", "Nachname", "Geburtsdatum", "Kzz"};
    const int expectedWidths[] = {150, 170, 100, 50};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(grid()->model()->headerData(c, Qt::Horizontal).toString(), expectedTitles[c]);
        EXPECT_EQ(titles->sectionSize(c), expectedWidths[c]);
    }
    EXPECT_EQ(grid()->model()->rowCount(), 1);
    EXPECT_EQ(row(0), QStringList({"", "", "", ""}));
    // Cleared fields: today, 12:00, male; nothing to store yet.
    EXPECT_EQ(dateField()->text(), "12.12.2026");
    EXPECT_EQ(edit("MaskEdit2")->text(), "12:00");
    EXPECT_TRUE(find<QRadioButton>("Maennlich")->isChecked());
    // With no names typed, every command button is disabled.
    for (const char* name :
         {"OK", "Hinzufuegen", "Aktualisieren", "Loeschen", "Neu", "Sort", "Suchen", "Weiter"})
        EXPECT_FALSE(button(name)->isEnabled()) << name;

    // Typed as key events rather than set, so the editor's text-change handling runs and enables
    // the buttons.
    type(edit("Edit1"), "Anna");
    type(edit("Edit2"), "Meier");
    EXPECT_TRUE(button("OK")->isEnabled());
    EXPECT_TRUE(button("Hinzufuegen")->isEnabled());
    // Entering the empty short-sign field proposes one.
    edit("MaskEdit1")->setFocus();
    EXPECT_EQ(edit("MaskEdit1")->text(), "AME");
    find<QRadioButton>("Weiblich")->setChecked(true);
    saveWindowShot(*editor, "TF_DatenNeu-neu");
    button("Hinzufuegen")->click();

    EXPECT_TRUE(boxTexts().empty()) << boxTexts().front();
    // Still one row: the added person replaced the blank row.
    EXPECT_EQ(grid()->model()->rowCount(), 1);
    EXPECT_EQ(row(0), QStringList({"Anna", "Meier", "12.12.2026", "AME"}));
    // Adding saves at once: SaveDatabase is the only main-window call, and reload() finds the
    // person in the file.
    EXPECT_EQ(main.calls, std::vector<std::string>{"SaveDatabase"});
    EXPECT_EQ(reload()->Count(), 1);
    EXPECT_EQ(db().Person(0).Sex(), persons::SexFemale);
    EXPECT_DOUBLE_EQ(db().Person(0).BirthDateTime(),
                     platform::datetime::encodeDate(2026, 12, 12) + 0.5);
    // The fields are cleared for the next person.
    EXPECT_EQ(edit("Edit1")->text(), "");
    EXPECT_EQ(edit("MaskEdit1")->text(), "");
    EXPECT_TRUE(find<QRadioButton>("Maennlich")->isChecked());
    EXPECT_TRUE(edit("Edit1")->hasFocus());

    // The time "930" is completed to 09:30; with an 1850 date the stored value must equal
    // before1900(1850, 3, 1, 9, 30).
    fill("Hans", "Muster", platform::datetime::encodeDate(1850, 3, 1), "930", "HMU");
    button("Hinzufuegen")->click();
    ASSERT_EQ(grid()->model()->rowCount(), 2);
    EXPECT_EQ(row(1), QStringList({"Hans", "Muster", "01.03.1850", "HMU"}));
    EXPECT_DOUBLE_EQ(reload()->Person(1).BirthDateTime(), before1900(1850, 3, 1, 9, 30));
    EXPECT_TRUE(button("Sort")->isEnabled());
    EXPECT_TRUE(button("Suchen")->isEnabled());
}

// AME belongs to Anna Meier, and Ł cannot be held by the file's character set; both adds are
// refused with an error box and nothing is saved.
TEST_F(PersonEditor, AddRefusesATakenShortSignAndCharactersTheFileCannotHold) {
    addPersons();
    open();
    fill("Eva", "Roth", birth1960(), "12:00", "AME");
    button("Hinzufuegen")->click();
    fill("Eva", "Łoś", birth1960(), "12:00", "ERO");
    button("Hinzufuegen")->click();
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{
                              "Kurzzeichen bereits in Datenbank vorhanden!",
                              "Der Nachname enthält das Zeichen „Ł“, das in der Datenbank nicht "
                              "gespeichert werden kann."}));
    EXPECT_EQ(fake.dialogs.shown[0].kind, platform::Box::Error);
    EXPECT_EQ(db().Count(), 3);
    EXPECT_EQ(grid()->model()->rowCount(), 3);
    EXPECT_EQ(main.count("SaveDatabase"), 0);
    // The fields keep what the user typed.
    EXPECT_EQ(edit("Edit1")->text(), "Eva");
}

TEST_F(PersonEditor, ABirthDateIsStoredAsTypedOrRefusedWhenItDoesNotExist) {
    addPersons();
    open();
    struct Case {
        const char* typed;
        const char* row; // the stored birth date, or empty: refused
        const char* message;
    };
    // 1988 is a leap year and 1987 is not, so 29.02 passes only in 1988; April has 30 days, so
    // 31.04 is refused.
    for (const Case& c :
         {Case{"29.02.1988", "29.02.1988", ""}, Case{"31.12.1961", "31.12.1961", ""},
          Case{"31.04.1988", "",
               "„31.04.1988“ ist kein gültiges Datum: Der Monat 04.1988 hat nur 30 Tage."},
          Case{"29.02.1987", "",
               "„29.02.1987“ ist kein gültiges Datum: Der Monat 02.1987 hat nur 28 Tage."}}) {
        SCOPED_TRACE(c.typed);
        fake.dialogs.shown.clear();
        const int rows = grid()->model()->rowCount();
        // The date set here is replaced by the typed text below; the empty sign leaves the sign to
        // the editor's proposal.
        fill("Eva", "Roth", birth1960(), "12:00", "");
        dateField()->setFocus();
        // Selecting the whole text makes the typed date replace it instead of mixing with the old
        // digits.
        dateField()->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(dateField(), c.typed);
        button("Hinzufuegen")->click(); // as with the mouse: the field keeps the focus
        if (*c.row) {
            EXPECT_TRUE(boxTexts().empty());
            ASSERT_EQ(grid()->model()->rowCount(), rows + 1);
            EXPECT_EQ(cell(rows, 2), c.row);
        } else {
            EXPECT_EQ(boxTexts(), std::vector<std::string>{c.message});
            EXPECT_EQ(grid()->model()->rowCount(), rows) << "nothing stored";
            EXPECT_EQ(dateField()->text(), c.typed) << "the text stays for correcting";
            EXPECT_TRUE(dateField()->hasFocus());
        }
    }
    saveWindowShot(*editor, "TF_DatenNeu_Datum_abgelehnt");
}

// Tab, newline and U+0001 are each refused with a message naming the field and the character; the
// update of row 0 is refused too, so Anna keeps her name and nothing is saved.
TEST_F(PersonEditor, AddAndUpdateRefuseControlCharactersInNames) {
    addPersons();
    open();
    fill("Eva\tMaria", "Roth", birth1960(), "12:00", "EMR");
    button("Hinzufuegen")->click();
    fill("Eva", "Roth\nLang", birth1960(), "12:00", "ERL");
    button("Hinzufuegen")->click();
    grid()->selectRow(0);
    fill("Anna\x01", "Meier", birth1960(), "12:00", "AME");
    button("Aktualisieren")->click();
    EXPECT_EQ(boxTexts(),
              (std::vector<std::string>{
                  "Der Vorname enthält einen Tabulator; Steuerzeichen können nicht gespeichert "
                  "werden.",
                  "Der Nachname enthält einen Zeilenumbruch; Steuerzeichen können nicht "
                  "gespeichert werden.",
                  "Der Vorname enthält das Steuerzeichen U+0001; Steuerzeichen können nicht "
                  "gespeichert werden."}));
    EXPECT_EQ(db().Count(), 3);
    EXPECT_EQ(db().Person(0).FirstName(), "Anna");
    EXPECT_EQ(main.count("SaveDatabase"), 0);
}

TEST_F(PersonEditor, AddWithAnEmptyShortSignStoresTheProposedOne) {
    addPersons(); // AME is taken
    open();
    struct Case {
        const char* typedSign;
        const char* first;
        const char* last;
        const char* stored;
    };
    // Blank, spaces and underscores all count as no sign. MEA shows the proposal for Anna Meier
    // moving on because AME is taken; Eva Roth and Otto Lang get ERO and OLA.
    const Case cases[] = {
        {"", "Anna", "Meier", "MEA"},
        {"   ", "Eva", "Roth", "ERO"},
        {"___", "Otto", "Lang", "OLA"},
    };
    // Starts at the three persons from addPersons; each case must add exactly one row.
    int rows = 3;
    for (const Case& c : cases) {
        // Straight from the name fields to the button: the short-sign field is never entered.
        fill(c.first, c.last, birth1960(), "12:00", c.typedSign);
        button("Hinzufuegen")->click();
        ASSERT_EQ(grid()->model()->rowCount(), ++rows) << c.first;
        EXPECT_EQ(row(rows - 1), QStringList({c.first, c.last, "31.12.1960", c.stored}));
        EXPECT_EQ(reload()->Person(rows - 1).ShortSign(), c.stored) << c.first;
    }
    EXPECT_TRUE(boxTexts().empty()) << boxTexts().front();
    // One save per added person.
    EXPECT_EQ(main.count("SaveDatabase"), 3);
}

TEST_F(PersonEditor, TheTimeFieldTakesDigitsAndTheSeparatorAndIsCompletedOnLeaving) {
    open();
    struct Case {
        const char* typed;
        const char* shown;
        const char* completed;
    };
    // Characters other than digits and the colon are dropped, so 14x1-5 shows 1415, and the text
    // stops at five characters, so 12:3456 shows 12:34. Leaving the field inserts the colon and
    // pads: 930 becomes 09:30, while a lone 9 becomes 9:00.
    for (const Case& c : {Case{"9", "9", "9:00"}, Case{"930", "930", "09:30"},
                          Case{"14x1-5", "1415", "14:15"}, Case{"12:3456", "12:34", "12:34"}}) {
        QLineEdit* time = edit("MaskEdit2");
        time->setFocus();
        time->clear();
        type(time, c.typed);
        EXPECT_EQ(time->text(), c.shown) << c.typed;
        // Moving the focus away is what triggers the completion.
        edit("MaskEdit1")->setFocus();
        EXPECT_EQ(time->text(), c.completed) << c.typed;
    }
    // Backspace still works.
    QLineEdit* time = edit("MaskEdit2");
    time->setFocus();
    // After the last case the text is 12:34; with the cursor at the end, Backspace removes the 4.
    time->end(false);
    sendKey(time, Qt::Key_Backspace);
    EXPECT_EQ(time->text(), "12:3");
}

TEST_F(PersonEditor, ATimeThatIsNoTimeStopsOkAddAndUpdate) {
    addPersons();
    open();
    // Selecting a row enables Aktualisieren, so all three commands can be clicked.
    grid()->selectRow(0);
    edit("MaskEdit2")->setText("25:99");
    for (const char* command : {"OK", "Hinzufuegen", "Aktualisieren"}) {
        ASSERT_TRUE(button(command)->isEnabled()) << command;
        button(command)->click();
    }
    const std::string message = "„25:99“ ist keine gültige Uhrzeit.";
    // Each command stops with the same message before calling the main window, changing the
    // current person, touching the database or accepting the editor.
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{message, message, message}));
    EXPECT_TRUE(main.calls.empty());
    EXPECT_FALSE(state.currentPerson);
    EXPECT_EQ(db().Count(), 3);
    EXPECT_EQ(db().Person(0).FirstName(), "Anna");
    EXPECT_EQ(editor->result(), QDialog::Rejected);
}

TEST_F(PersonEditor, OkMakesThePersonOfTheFieldsCurrentWithoutStoringIt) {
    addPersons();
    open();
    // The time 7 is completed to 07:00, so the stored birth is the date plus seven hours.
    fill("Eva", "Roth", platform::datetime::encodeDate(1999, 9, 9), "7", "");
    find<QRadioButton>("Weiblich")->setChecked(true);
    button("OK")->click();
    ASSERT_TRUE(state.currentPerson);
    EXPECT_EQ(state.currentPerson->FullName(), "Eva Roth");
    EXPECT_DOUBLE_EQ(state.currentPerson->BirthDateTime(),
                     platform::datetime::encodeDate(1999, 9, 9) +
                         platform::datetime::encodeTime(7, 0));
    EXPECT_EQ(state.currentPerson->Sex(), persons::SexFemale);
    // OK closes the child windows before announcing the new person, accepts the editor and adds
    // nothing to the database.
    EXPECT_EQ(main.calls, (std::vector<std::string>{"CloseAllChildren", "CurrentPersonChanged"}));
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_EQ(db().Count(), 3);
}

TEST_F(PersonEditor, ClickingARowShowsThePersonAndADoubleClickMakesItCurrent) {
    addPersons();
    open();
    saveWindowShot(*editor, "TF_DatenNeu");
    // Selecting row 2 loads Andreas Meyer into the fields; the 1850 date and 18:00 come back from
    // the value built by before1900.
    grid()->selectRow(2);
    EXPECT_EQ(edit("Edit1")->text(), "Andreas");
    EXPECT_EQ(edit("Edit2")->text(), "Meyer");
    EXPECT_EQ(dateField()->text(), "01.03.1850");
    EXPECT_EQ(edit("MaskEdit2")->text(), "18:00");
    EXPECT_EQ(edit("MaskEdit1")->text(), "AMY");
    EXPECT_TRUE(find<QRadioButton>("Maennlich")->isChecked());
    EXPECT_TRUE(button("Aktualisieren")->isEnabled());
    saveWindowShot(*editor, "TF_DatenNeu-auswahl");

    // The partner may become the person too, after a warning.
    state.currentPartner = &db().Person(1);
    doubleClickRow(1);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{persons::PartnerAsPersonWarning});
    ASSERT_TRUE(state.currentPerson);
    EXPECT_TRUE(state.currentPerson->SameAs(db().Person(1)));
    EXPECT_EQ(main.calls, (std::vector<std::string>{"CloseAllChildren", "CurrentPersonChanged"}));
    EXPECT_EQ(editor->result(), QDialog::Accepted);
}

TEST_F(PersonEditor, ADoubleClickOnTheEmptyRowDoesNothing) {
    open();
    // In an empty database row 0 is the blank row, which holds no person.
    doubleClickRow(0);
    EXPECT_FALSE(state.currentPerson);
    EXPECT_TRUE(main.calls.empty());
}

TEST_F(PersonEditor, UpdateOverwritesTheSelectedPersonButNotWithAnotherShortSign) {
    addPersons();
    open();
    grid()->selectRow(1);
    edit("Edit1")->setText("Bernhard");
    // The sign field turns typed letters into upper case, so bhA shows as BHA.
    edit("MaskEdit1")->setText("bhA");
    EXPECT_EQ(edit("MaskEdit1")->text(), "BHA");
    button("Aktualisieren")->click();
    EXPECT_EQ(row(1), QStringList({"Bernhard", "Andreas", "06.05.1975", "BHA"}));
    EXPECT_EQ(reload()->Person(1).FirstName(), "Bernhard");
    EXPECT_EQ(main.calls, std::vector<std::string>{"SaveDatabase"});

    // AME belongs to row 0, so this update is refused and the save count stays at one.
    edit("MaskEdit1")->setText("AME");
    button("Aktualisieren")->click();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Kurzzeichen bereits in Datenbank vorhanden!"});
    EXPECT_EQ(fake.dialogs.shown[0].kind, platform::Box::Error);
    EXPECT_EQ(db().Person(1).ShortSign(), "BHA");
    EXPECT_EQ(main.count("SaveDatabase"), 1);

    // An emptied field is not stored as a blank short sign: it gets a proposal.
    fake.dialogs.shown.clear();
    // The proposal for Bernhard Andreas is BAN, free again because this person's sign was changed
    // to BHA.
    edit("MaskEdit1")->clear();
    button("Aktualisieren")->click();
    EXPECT_TRUE(fake.dialogs.shown.empty());
    EXPECT_EQ(db().Person(1).ShortSign(), "BAN");
}

TEST_F(PersonEditor, DeleteRefusesThePersonPartnerAndGroupMembers) {
    addPersons();
    state.currentPerson = db().Person(0);
    state.currentPartner = &db().Person(1);
    state.currentGroup.Add(&db().Person(2));
    open();
    // Row 0 is the current person, row 1 the partner and row 2 a group member; each delete is
    // refused with its own message and nothing is saved.
    for (int r = 0; r < 3; ++r) {
        grid()->selectRow(r);
        button("Loeschen")->click();
    }
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{
                              "Die zu löschende Person ist als Hauptperson ausgewählt worden.\r\n"
                              "Sie können diese Person nicht löschen!",
                              "Die zu löschende Person ist als Partner ausgewählt worden.\r\n"
                              "Sie können diese Person nicht löschen!",
                              "Die zu löschende Person ist in der Gruppe vorhanden.\r\n"
                              "Löschen Sie sie zuerst aus der Gruppe!"}));
    EXPECT_EQ(db().Count(), 3);
    EXPECT_TRUE(main.calls.empty());
}

TEST_F(PersonEditor, DeleteRemovesThePersonAndSavesAtOnce) {
    addPersons();
    open();
    grid()->selectRow(1);
    // Deleting saves right away, moves Andreas Meyer up into row 1, clears the selection and the
    // fields, and disables Aktualisieren.
    button("Loeschen")->click();
    EXPECT_TRUE(boxTexts().empty());
    ASSERT_EQ(grid()->model()->rowCount(), 2);
    EXPECT_EQ(row(1), QStringList({"Andreas", "Meyer", "01.03.1850", "AMY"}));
    EXPECT_EQ(reload()->Count(), 2);
    EXPECT_TRUE(grid()->selectionModel()->selectedRows().isEmpty());
    EXPECT_EQ(edit("Edit1")->text(), "");
    EXPECT_FALSE(button("Aktualisieren")->isEnabled());

    // Two more deletes from the top empty the database; the grid falls back to its blank row and
    // Loeschen is disabled. Three deletes, three saves.
    for (int left = 2; left > 0; --left) {
        grid()->selectRow(0);
        button("Loeschen")->click();
    }
    EXPECT_EQ(db().Count(), 0);
    EXPECT_EQ(grid()->model()->rowCount(), 1);
    EXPECT_EQ(row(0), QStringList({"", "", "", ""}));
    EXPECT_FALSE(button("Loeschen")->isEnabled());
    EXPECT_EQ(main.count("SaveDatabase"), 3);
}

TEST_F(PersonEditor, NeuClearsTheFieldsAndTheSelection) {
    addPersons();
    open();
    grid()->selectRow(0);
    // Neu restores the cleared field values and drops the selection; OK is disabled again because
    // the names are empty.
    button("Neu")->click();
    EXPECT_EQ(edit("Edit1")->text(), "");
    EXPECT_EQ(edit("MaskEdit2")->text(), "12:00");
    EXPECT_EQ(dateField()->text(), "12.12.2026");
    EXPECT_TRUE(grid()->selectionModel()->selectedRows().isEmpty());
    EXPECT_FALSE(button("OK")->isEnabled());
}

TEST_F(PersonEditor, SortReordersTheGridWithoutSaving) {
    addPersons();
    open();
    // Nachname is preselected; choosing Vorname sorts Andreas, Anna, Bernd.
    whenDialogOpens([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Sortieren nach");
        EXPECT_TRUE(dialog.findChild<QRadioButton*>("Nachname")->isChecked());
        saveWindowShot(dialog, "TF_SortOption");
        dialog.findChild<QRadioButton*>("Vorname")->setChecked(true);
        dialog.findChild<QPushButton*>("OK")->click();
    });
    button("Sort")->click();
    EXPECT_EQ(cell(0, 0), "Andreas");
    EXPECT_EQ(cell(1, 0), "Anna");
    EXPECT_EQ(cell(2, 0), "Bernd");
    // Sorting marks the database modified without saving, and the busy indicator is balanced
    // afterwards.
    EXPECT_TRUE(db().IsModified());
    EXPECT_EQ(main.count("SaveDatabase"), 0);
    EXPECT_EQ(fake.progress.busyDepth, 0);

    // Cancel leaves the order unchanged even though another key was chosen.
    whenDialogOpens([](QDialog& dialog) {
        dialog.findChild<QRadioButton*>("Kurzzeichen")->setChecked(true);
        dialog.findChild<QPushButton*>("Cancel")->click();
    });
    button("Sort")->click();
    EXPECT_EQ(cell(0, 0), "Andreas");
}

TEST_F(PersonEditor, SearchSelectsTheHitsOneAfterTheOther) {
    addPersons();
    open();
    // The first names Anna and Andreas contain "an", Bernd does not; the search selects row 0 and
    // loads it into the fields, and Weiter moves on to row 2.
    whenDialogOpens([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Suchen nach");
        auto* date = dialog.findChild<widgets::DateEdit*>("DateEdit1");
        EXPECT_EQ(date->text(), "12.12.2026"); // today: every birth date matches
        type(dialog.findChild<QLineEdit*>("Edit1"), "an");
        saveWindowShot(dialog, "TF_Suchen");
        dialog.findChild<QPushButton*>("OK")->click();
    });
    button("Suchen")->click();
    EXPECT_EQ(grid()->selectionModel()->selectedRows().at(0).row(), 0);
    EXPECT_EQ(edit("Edit1")->text(), "Anna");
    EXPECT_EQ(fake.progress.statuses.back(), "");
    EXPECT_TRUE(button("Weiter")->isEnabled());

    button("Weiter")->click();
    EXPECT_EQ(grid()->selectionModel()->selectedRows().at(0).row(), 2);
    EXPECT_EQ(edit("Edit1")->text(), "Andreas");
    // There is no third hit: Weiter reports that in the status bar and disables itself.
    button("Weiter")->click();
    EXPECT_EQ(fake.progress.statuses.back(), "Keine weitere Person gefunden");
    EXPECT_FALSE(button("Weiter")->isEnabled());
    EXPECT_EQ(fake.progress.busyDepth, 0);
}

TEST_F(PersonEditor, ASearchWithoutHitsLeavesOnlyTheReportOfNoFurtherHit) {
    addPersons();
    open();
    whenDialogOpens([](QDialog& dialog) {
        // The typed sign is kept in the search pattern in upper case. With no hit the status shows
        // the report but Weiter stays enabled until one press reports no further hit.
        dialog.findChild<QLineEdit*>("MaskEdit1")->setText("zz");
        dialog.findChild<widgets::DateEdit*>("DateEdit1")->setDateValue(birth1960());
        dialog.findChild<QPushButton*>("OK")->click();
    });
    button("Suchen")->click();
    EXPECT_EQ(db().CurrentSearchPattern().shortSign, "ZZ");
    EXPECT_EQ(fake.progress.statuses,
              (std::vector<std::string>{"Suche...", "Keine Person gefunden"}));
    EXPECT_TRUE(button("Weiter")->isEnabled());
    button("Weiter")->click();
    EXPECT_EQ(fake.progress.statuses.back(), "Keine weitere Person gefunden");
    EXPECT_FALSE(button("Weiter")->isEnabled());
}

TEST_F(PersonEditor, EnterMovesThroughTheFieldsToOk) {
    open();
    // Enter moves along the field order like Tab; reaching the empty sign field proposes AME just
    // as focusing it does.
    ASSERT_TRUE(edit("Edit1")->hasFocus());
    type(edit("Edit1"), "Anna");
    pressEnter(edit("Edit1"));
    EXPECT_TRUE(edit("Edit2")->hasFocus());
    type(edit("Edit2"), "Meier");
    pressEnter(edit("Edit2"));
    EXPECT_TRUE(dateField()->hasFocus());
    pressEnter(dateField());
    EXPECT_TRUE(edit("MaskEdit2")->hasFocus());
    pressEnter(edit("MaskEdit2"));
    EXPECT_TRUE(edit("MaskEdit1")->hasFocus());
    EXPECT_EQ(edit("MaskEdit1")->text(), "AME");
    pressEnter(edit("MaskEdit1"));
    EXPECT_TRUE(find<QRadioButton>("Maennlich")->hasFocus());
    // Enter on the radio button moves the focus to OK without pressing it.
    pressEnter(find<QRadioButton>("Maennlich"));
    EXPECT_TRUE(button("OK")->hasFocus());
    // No Enter on the way made the person current.
    EXPECT_TRUE(main.calls.empty());
    EXPECT_TRUE(boxTexts().empty());
}

TEST_F(PersonEditor, EnterOnTheSexButtonsChecksTheNames) {
    open();
    // Enter on a sex button checks the names: first with no first name, then with no last name,
    // and the focus goes to the empty last-name field.
    pressEnter(find<QRadioButton>("Weiblich"));
    edit("Edit1")->setText("Anna");
    pressEnter(find<QRadioButton>("Maennlich"));
    EXPECT_EQ(boxTexts(),
              (std::vector<std::string>{"Bitte Vorname eingeben!", "Bitte Nachname eingeben!"}));
    EXPECT_EQ(fake.dialogs.shown[0].kind, platform::Box::Warning);
    EXPECT_TRUE(edit("Edit2")->hasFocus());
}

TEST_F(PersonEditor, ALockedDatabaseCanOnlyBeBrowsed) {
    // The file is written with a header that the loaded database reports as locked.
    dir.write("personen.kdf", kdf::header("kdf980001", 1) + kdf::count(2) +
                                  kdf::person("Anna", "Meier", birth1960(), "AME", 2) +
                                  kdf::person("Hans", "Muster", birth1960(), "HMU", 1));
    db().Load();
    ASSERT_TRUE(db().IsLocked());
    open();
    grid()->selectRow(0);
    // A locked database can only be browsed: OK and Sort stay enabled, all editing commands are
    // disabled.
    EXPECT_TRUE(button("OK")->isEnabled());
    for (const char* name : {"Hinzufuegen", "Aktualisieren", "Loeschen", "Neu"})
        EXPECT_FALSE(button(name)->isEnabled()) << name;
    EXPECT_TRUE(button("Sort")->isEnabled());
}

TEST_F(PersonEditor, PrimingKeepsTheFieldsOnlyForAFiledDatabaseWithACurrentPerson) {
    addPersons();
    open();
    fill("Eva", "Roth", birth1960(), "12:00", "ERO");
    // Priming again keeps the field contents only while the database has a file name and a current
    // person exists.
    state.currentPerson = db().Person(0);
    editor->PrimeEditor(&db());
    EXPECT_EQ(edit("Edit1")->text(), "Eva");

    // Without a file name the title reads <neu> and the fields are cleared; without a current
    // person they are cleared too.
    db().SetFileName("");
    editor->PrimeEditor(&db());
    EXPECT_EQ(editor->windowTitle(), "Datenbank <neu>");
    EXPECT_EQ(edit("Edit1")->text(), "");

    fill("Eva", "Roth", birth1960(), "12:00", "ERO");
    db().SetFileName(file);
    state.currentPerson.reset();
    editor->PrimeEditor(&db());
    EXPECT_EQ(edit("Edit1")->text(), "");
}

TEST_F(PersonEditor, ShowsSixteenThousandPersonsAndRefillsAfterAnImport) {
    open();
    // MaxPersons persons with birth values 1000.5 plus the index are loaded under the open editor;
    // RefillGrid(true) brings the grid to every row with the busy indicator balanced afterwards.
    std::string bytes = kdf::header() + kdf::count(persons::TDatenbank::MaxPersons);
    for (int i = 0; i < persons::TDatenbank::MaxPersons; ++i)
        bytes += kdf::person("V" + std::to_string(i), "N" + std::to_string(i), 1000.5 + i,
                             kdf::uniqueSign(i), 1);
    dir.write("personen.kdf", bytes);
    db().Load(); // what an import does to the open database
    editor->RefillGrid(true);
    EXPECT_EQ(fake.progress.busyDepth, 0);
    ASSERT_EQ(grid()->model()->rowCount(), persons::TDatenbank::MaxPersons);
    grid()->selectRow(15999);
    // The last row, index 15999, has the birth value 16999.5, shown as its date alone.
    EXPECT_EQ(row(15999), QStringList({"V15999", "N15999", "16.07.1946", "CCF"}));
    EXPECT_EQ(edit("Edit1")->text(), "V15999");
    saveWindowShot(*editor, "TF_DatenNeu-16000");
}

// The date field is shared by many windows; its contract is tested here, with the editor
// as its first user.
TEST(DateEdit, ShowsAndTakesStoredDatesFromTheYear1000To9999) {
    fakes::Dialogs dialogs;
    widgets::DateEdit field(dialogs);
    struct Case {
        int year, month, day;
        const char* text;
    };
    // The cases cover both ends of the supported range, a date before 1900 and a leap day.
    for (const Case& c : {Case{1000, 1, 1, "01.01.1000"}, Case{1850, 3, 1, "01.03.1850"},
                          Case{1899, 12, 30, "30.12.1899"}, Case{2000, 2, 29, "29.02.2000"},
                          Case{9999, 12, 31, "31.12.9999"}}) {
        const double value = platform::datetime::encodeDate(c.year, c.month, c.day);
        // The time of day is not the field's business.
        field.setDateValue(platform::datetime::compose(platform::datetime::dayOf(value), 0.75));
        EXPECT_EQ(field.text(), c.text);
        EXPECT_DOUBLE_EQ(field.dateValue(), value) << c.text;
    }
    // Changing the separator reformats the shown date without changing its value.
    field.setDateSeparator('/');
    EXPECT_EQ(field.text(), "31/12/9999");
    EXPECT_DOUBLE_EQ(field.dateValue(), platform::datetime::encodeDate(9999, 12, 31));
    field.setDateSeparator('-');
    field.setDateValue(platform::datetime::encodeDate(1961, 12, 24));
    EXPECT_EQ(field.text(), "24-12-1961");
}

TEST(DateEdit, TypedDatesAreTakenOverAndReported) {
    fakes::Dialogs dialogs;
    widgets::DateEdit field(dialogs);
    field.setDateValue(platform::datetime::encodeDate(2026, 12, 12));
    std::vector<double> changes;
    int enters = 0;
    // Keeps every reported value, so each case can be checked against the last change signal.
    QObject::connect(&field, &widgets::DateEdit::dateValueChanged,
                     [&](double value) { changes.push_back(value); });
    QObject::connect(&field, &widgets::DateEdit::enterPressed, [&] { ++enters; });
    field.show();
    QApplication::setActiveWindow(&field);
    field.setFocus();
    // Typed as written, with or without the separators, after the field got the focus or
    // with the whole text selected.
    struct Case {
        bool selectAll;
        const char* typed;
        int year, month, day;
    };
    // The first case types right after focusing, the others over a full selection; a date without
    // separators or with one-digit day and month is taken as well and shown in full afterwards.
    for (const Case& c : {Case{false, "24.12.1961", 1961, 12, 24},
                          Case{true, "03051850", 1850, 5, 3}, Case{true, "1.2.1001", 1001, 2, 1}}) {
        if (c.selectAll)
            field.selectAll();
        type(&field, c.typed);
        pressEnter(&field);
        const double expected = platform::datetime::encodeDate(c.year, c.month, c.day);
        EXPECT_DOUBLE_EQ(field.dateValue(), expected) << c.typed;
        ASSERT_FALSE(changes.empty());
        EXPECT_DOUBLE_EQ(changes.back(), expected) << c.typed;
    }
    EXPECT_EQ(field.text(), "01.02.1001");
    // One enterPressed per case.
    EXPECT_EQ(enters, 3);
    EXPECT_TRUE(field.hasValidDate());
    EXPECT_FALSE(field.isBlank());
    EXPECT_TRUE(field.calendarPopup());
    EXPECT_EQ(field.calendarWidget()->minimumDate(), QDate(1000, 1, 1));
    // A valid date is blue; a half-typed one is not.
    EXPECT_EQ(field.palette().color(QPalette::Text), QColor(Qt::blue));
    // Deleting the day leaves a half-typed date, which is no longer valid and loses the blue text.
    field.setSelectedSection(QDateTimeEdit::DaySection);
    sendKey(&field, Qt::Key_Backspace, "\b");
    EXPECT_FALSE(field.hasValidDate());
    EXPECT_NE(field.palette().color(QPalette::Text), QColor(Qt::blue));
}

TEST(DateEdit, EnterStaysWithTheFieldInsteadOfPressingTheDefaultButton) {
    QDialog dialog;
    fakes::Dialogs dialogs;
    // The dialog owns the field and the button as their parent, so neither needs its own delete.
    auto* field = new widgets::DateEdit(dialogs, &dialog);
    auto* ok = new QPushButton("OK", &dialog);
    ok->setDefault(true);
    int clicks = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++clicks; });
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    field->setFocus();
    // In a dialog Enter would press the default button; the field must consume it, so OK sees no
    // click.
    pressEnter(field);
    EXPECT_EQ(clicks, 0);
}
