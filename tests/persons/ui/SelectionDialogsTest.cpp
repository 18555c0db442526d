// The dialogs that choose the partner, put together a group and choose an import file,
// driven through their controls as a user would.

#include "Fakes.h"
#include "TempDir.h"
#include "WindowShots.h"
#include "persons/ui/TF_Auswahl.h"
#include "persons/ui/TF_Gruppe.h"
#include "persons/ui/TF_Import.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <deque>
#include <gtest/gtest.h>

using persons::TPerson;

namespace {

// The texts are compared exactly with what the dialogs show, so their line breaks count: this one
// and GroupFull use "\r\n".
constexpr const char* CurrentPersonRefused =
    "Sie können nicht dieselbe Person als Partner auswählen!\r\nWählen Sie eine andere Person aus.";
// Expected error when a member is added to a group that already has 25; the test below fills
// exactly 25 and then tries a 26th.
constexpr const char* GroupFull =
    "Es können maximal 25 Personen in\r\neine Gruppe aufgenommen werden!";
// Expected error when the selected available person is in the group already.
constexpr const char* AlreadyMember = "Diese Person ist bereits in der Gruppe!";
// Warning expected when the group dialog is closed with exactly one member; its breaks are a bare
// "\r", unlike the other texts, and the comparison is exact.
constexpr const char* OneMember = "Ihre Gruppe besteht nur aus einer Person!\rBitte fügen Sie "
                                  "mindestens eine weitere Person hinzu,\roder löschen Sie die "
                                  "Person wieder.";

// Answers the file questions of a dialog from a script and records what was asked.
struct FileAnswers {
    // One recorded question, with the three arguments the dialog passed in.
    struct Asked {
        QString title, filter, preset;
    };
    // Every question in call order, including those asked after the answers ran out.
    std::vector<Asked> asked;
    // Answers handed out front first, one per question; once the queue is empty each question gets
    // an empty QString, which the tests use as a cancelled question.
    std::deque<QString> answers;

    // The returned callable captures this, so the FileAnswers object must outlive every dialog
    // that holds it; each test declares it before its dialogs, so it is destroyed after them.
    persons::ui::FileQuestion question() {
        return [this](const QString& title, const QString& filter, const QString& preset) {
            asked.push_back({title, filter, preset});
            // The answer is read before popping, and the pop happens only when there was one, so
            // an empty queue is never popped.
            QString answer = answers.empty() ? QString() : answers.front();
            if (!answers.empty())
                answers.pop_front();
            return answer;
        };
    }
};

// findChild searches all descendants by object name; a missing control throws instead of returning
// null, so GoogleTest fails the test with the control's name rather than dereferencing null.
template <typename T> T& child(QWidget& parent, const char* name) {
    T* widget = parent.findChild<T*>(name);
    if (!widget)
        throw std::runtime_error(std::string("no control ") + name);
    return *widget;
}

// Reads the display text through the model, so it sees what the grid shows; cells of a blank row
// give "".
QString cell(QTableView& grid, int row, int column) {
    return grid.model()->index(row, column).data().toString();
}

QStringList titles(QTableView& grid) {
    QStringList result;
    for (int c = 0; c < grid.model()->columnCount(); ++c)
        result << grid.model()->headerData(c, Qt::Horizontal).toString();
    return result;
}

// Widths come from the view, not the model, so they show the widths the dialog set on its columns.
std::vector<int> columnWidths(QTableView& grid) {
    std::vector<int> widths;
    for (int c = 0; c < grid.model()->columnCount(); ++c)
        widths.push_back(grid.columnWidth(c));
    return widths;
}

// Scrolls first because a row outside the viewport has a visual rect outside it, where a click
// would hit nothing. The event goes to the viewport, where item views take mouse input, at the
// centre of the row's first cell.
void mouse(QTableView& grid, int row, QEvent::Type type) {
    grid.scrollTo(grid.model()->index(row, 0));
    const QPoint at = grid.visualRect(grid.model()->index(row, 0)).center();
    // The buttons argument is the state after the event: the left button is held on press and
    // double click, and none is held after a release.
    QMouseEvent event(type, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent delivers synchronously, so selection changes and signals have happened when it
    // returns.
    QApplication::sendEvent(grid.viewport(), &event);
}

void clickRow(QTableView& grid, int row) {
    mouse(grid, row, QEvent::MouseButtonPress);
    mouse(grid, row, QEvent::MouseButtonRelease);
}

// Sends the same order Qt produces for a real double click: press, release, double click, release.
void doubleClickRow(QTableView& grid, int row) {
    clickRow(grid, row);
    mouse(grid, row, QEvent::MouseButtonDblClick);
    mouse(grid, row, QEvent::MouseButtonRelease);
}

// Both events go straight to the target rather than to the focus widget; a key the target leaves
// unhandled is passed on to its parents, which is how an Escape sent to a grid reaches the dialog.
void pressKey(QWidget& target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(&target, &release);
}

// Members are built in declaration order and each uses the one before: fake needs the directory's
// path and state needs fake.services, so reordering them would use members not yet built.
struct Dialog : ::testing::Test {
    TempDir dir;
    fakes::Services fake{dir.path().string()};
    core::AppState state{fake.services};

    // A database named a.kdf with `count` persons: Vorname1 Nachname1 with short sign
    // P01, born on the first of month 1 … in 1960 + i, and so on.
    persons::TDatenbank& database(int count) {
        // Assigning a new database destroys the old one, so pointers taken earlier with person()
        // dangle afterwards; tests that call database() again first clear or reset whatever refers
        // to the old persons.
        state.currentDatabase = std::make_unique<persons::TDatenbank>(fake.services);
        // The group-loading test expects this a.kdf path in its refusal message.
        state.currentDatabase->SetFileName(dir.file("a.kdf"));
        for (int i = 1; i <= count; ++i) {
            const std::string n = std::to_string(i);
            // Signs are padded to two digits: i = 3 gives "P03", i = 12 gives "P12". The month
            // wraps after 12 persons, so i = 13 is born in January again, and the added 0.5 puts
            // the time at noon.
            const std::string sign = (i < 10 ? "P0" : "P") + n;
            state.currentDatabase->AddPerson(
                TPerson("Vorname" + n, "Nachname" + n,
                        platform::datetime::encodeDate(1960 + i, (i - 1) % 12 + 1, 1) + 0.5, sign,
                        persons::SexFemale));
        }
        return *state.currentDatabase;
    }
    // The index is zero based: person(0) is Vorname1 with sign P01. The pointer is the database's
    // own object, so tests compare partners and members by address.
    TPerson* person(int i) { return &state.currentDatabase->Person(i); }
};

using PartnerSelection = Dialog;
using GroupSelection = Dialog;
using ImportDialog = Dialog;

} // namespace

// ---------------------------------------------------------------- partner selection

TEST_F(PartnerSelection, ListsTheDatabaseAndChoosesTheSelectedRow) {
    // The current person is a copy of the first, so rows 1 and 2 are free to choose.
    database(3);
    state.currentPerson = *person(0);
    persons::ui::TF_Auswahl dialog(state, fake.dialogs);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Partner Auswahl");
    auto& grid = child<QTableView>(dialog, "StringGrid1");
    EXPECT_EQ(titles(grid), QStringList({"Vorname", "Name", "Geburtsdatum"}));
    EXPECT_EQ(grid.columnWidth(2), 100);
    ASSERT_EQ(grid.model()->rowCount(), 3);
    EXPECT_EQ(cell(grid, 1, 0), "Vorname2");
    EXPECT_EQ(cell(grid, 1, 1), "Nachname2");
    // Row 1 is i = 2: born on the first of month 2 in 1962, shown as DD.MM.YYYY.
    EXPECT_EQ(cell(grid, 1, 2), "01.02.1962");
    // The busy nesting count is back to zero after filling, so every begin was matched by an end.
    EXPECT_EQ(fake.progress.busyDepth, 0);
    // "OK" and "Abbrechen" stand 8 pixels left and right of the middle below the grid.
    auto& ok = child<QPushButton>(dialog, "OK");
    auto& cancel = child<QPushButton>(dialog, "Abbrechen");
    EXPECT_TRUE(ok.isDefault());
    // geometry().right() is the last pixel column, so +1 is OK's right edge; in a dialog 400 wide
    // OK ends at 192 and Abbrechen starts at 208, 8 pixels either side of 200.
    EXPECT_EQ(ok.geometry().right() + 1 + 8, dialog.width() / 2);
    EXPECT_EQ(cancel.x() - 8, dialog.width() / 2);
    EXPECT_GT(ok.y(), grid.geometry().bottom());
    saveWindowShot(dialog, "TF_Auswahl");

    // The click only selects; pressing OK sets the partner to the third person's own object.
    clickRow(grid, 2);
    ok.click();
    EXPECT_EQ(state.currentPartner, person(2));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(fake.dialogs.shown.empty());
}

TEST_F(PartnerSelection, RefusesTheCurrentPersonAndLeavesNoPartner) {
    database(3);
    state.currentPerson = *person(1); // a copy, equal by its data
    state.currentPartner = person(2);
    persons::ui::TF_Auswahl dialog(state, fake.dialogs);
    dialog.show();
    auto& grid = child<QTableView>(dialog, "StringGrid1");
    // The dialog opens on the partner chosen before.
    EXPECT_EQ(grid.selectionModel()->selectedRows().value(0).row(), 2);

    // Row 1 holds the same data as the current person's copy, so the refusal compares by data, not
    // by address. It also clears the partner chosen before and keeps the dialog open.
    doubleClickRow(grid, 1);
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(fake.dialogs.shown[0].kind, platform::Box::Error);
    EXPECT_EQ(fake.dialogs.shown[0].text, CurrentPersonRefused);
    EXPECT_EQ(state.currentPartner, nullptr);
    EXPECT_TRUE(dialog.isVisible());

    // A double click on another row takes that person.
    doubleClickRow(grid, 0);
    EXPECT_EQ(state.currentPartner, person(0));
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(PartnerSelection, CancelKeepsThePartnerAndAnEmptyDatabaseCancelsOK) {
    database(2);
    state.currentPartner = person(1);
    persons::ui::TF_Auswahl dialog(state, fake.dialogs);
    dialog.show();
    // Selecting row 0 and then cancelling must leave the earlier partner in place.
    clickRow(child<QTableView>(dialog, "StringGrid1"), 0);
    child<QPushButton>(dialog, "Abbrechen").click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(state.currentPartner, person(1));

    // Shown again, the grid is filled afresh: now from an empty database, one empty row.
    database(0);
    state.currentPartner = nullptr;
    dialog.show();
    auto& grid = child<QTableView>(dialog, "StringGrid1");
    // The grid never has zero rows; an empty database gives one blank row.
    ASSERT_EQ(grid.model()->rowCount(), 1);
    EXPECT_EQ(cell(grid, 0, 0), "");
    // Presetting Accepted makes the check below meaningful: OK with nobody to choose must reject,
    // not leave an older result standing.
    dialog.setResult(QDialog::Accepted);
    child<QPushButton>(dialog, "OK").click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(state.currentPartner, nullptr);
    EXPECT_TRUE(fake.dialogs.shown.empty());
}

// ---------------------------------------------------------------- group dialog

TEST_F(GroupSelection, ShowsBothGridsAndKeepsTheirLayoutOnResize) {
    // Members are added as person(3), then person(0), and the chosen grid lists them in that
    // order: row 0 shows P04, and row 1 shows the birth date of i = 1, 01.01.1961.
    database(4);
    state.currentGroup.Add(person(3));
    state.currentGroup.Add(person(0));
    persons::ui::TF_Gruppe dialog(state, fake.dialogs);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Gruppenauswahl");
    EXPECT_EQ(dialog.width(), 840);
    auto& available = child<QTableView>(dialog, "StringGrid1");
    auto& chosen = child<QTableView>(dialog, "StringGrid2");
    for (QTableView* grid : {&available, &chosen}) {
        EXPECT_EQ(titles(*grid), QStringList({"Vorname", "Nachname", "Geburtsdatum", "Kzz"}));
        EXPECT_EQ(columnWidths(*grid), (std::vector<int>{100, 120, 90, 45}));
        // Neither grid starts with a selection.
        EXPECT_TRUE(grid->selectionModel()->selectedRows().isEmpty());
    }
    EXPECT_EQ(child<QLabel>(dialog, "Verfuegbar").text(), "Verfügbare Personen:");
    EXPECT_EQ(child<QLabel>(dialog, "Ausgewaehlt").text(), "Ausgewählte Personen:");
    EXPECT_EQ(available.model()->rowCount(), 4);
    ASSERT_EQ(chosen.model()->rowCount(), 2);
    EXPECT_EQ(cell(chosen, 0, 3), "P04");
    EXPECT_EQ(cell(chosen, 1, 2), "01.01.1961");
    auto& count = child<QLineEdit>(dialog, "Anzahl");
    EXPECT_TRUE(count.isReadOnly());
    // The read-only field shows the member count as text.
    EXPECT_EQ(count.text(), "2");
    saveWindowShot(dialog, "TF_Gruppe");

    dialog.resize(900, 500);
    auto& add = child<QPushButton>(dialog, "Hinzu");
    auto& remove = child<QPushButton>(dialog, "Weg");
    // The grids split evenly what is left of 900 after the button's width and 48 more pixels; with
    // a 40 pixel button each gets (900 − 40 − 48) / 2 = 406, and integer division drops any half
    // pixel.
    const int gridWidth = (900 - add.width() - 48) / 2;
    EXPECT_EQ(available.width(), gridWidth);
    EXPECT_EQ(chosen.width(), gridWidth);
    // The buttons form a column between the grids, and Weg stands at the same x as Hinzu.
    EXPECT_GT(add.x(), available.geometry().right());
    EXPECT_LT(add.geometry().right(), chosen.x());
    EXPECT_EQ(remove.x(), add.x());
    auto& load = child<QPushButton>(dialog, "Laden");
    auto& ok = child<QPushButton>(dialog, "OK");
    EXPECT_EQ(load.y(), ok.y());
    EXPECT_EQ(child<QPushButton>(dialog, "Speichern").y(), ok.y());
    // The bottom row, from Laden's left edge to OK's right edge, is centred within one pixel to
    // allow for odd widths.
    EXPECT_NEAR((load.x() + ok.geometry().right()) / 2.0, 900 / 2.0, 1.0);
    EXPECT_LT(available.geometry().bottom(), ok.y());
    // The added height goes to the grids, which stay above the bottom row of buttons.
    EXPECT_GT(available.height(), 300);
    saveWindowShot(dialog, "TF_Gruppe_900x500");
}

TEST_F(GroupSelection, AddsAndRemovesMembersAndRefusesTheTwentySixthAndDuplicates) {
    // 26 persons: one more than a group can take.
    database(26);
    persons::ui::TF_Gruppe dialog(state, fake.dialogs);
    dialog.show();
    auto& available = child<QTableView>(dialog, "StringGrid1");
    auto& chosen = child<QTableView>(dialog, "StringGrid2");
    auto& add = child<QPushButton>(dialog, "Hinzu");
    auto& count = child<QLineEdit>(dialog, "Anzahl");
    // An empty group shows one empty row; ">" without a selection does nothing.
    EXPECT_EQ(chosen.model()->rowCount(), 1);
    EXPECT_EQ(cell(chosen, 0, 0), "");
    // ">" with nothing selected adds nobody and shows no message.
    add.click();
    EXPECT_EQ(state.currentGroup.Count(), 0);

    // The first 24 members come in through ">" and the 25th through a double click on the
    // available grid, so both ways of adding are covered.
    for (int i = 0; i < 24; ++i) {
        clickRow(available, i);
        add.click();
    }
    doubleClickRow(available, 24);
    EXPECT_EQ(state.currentGroup.Count(), 25);
    EXPECT_EQ(state.currentGroup.Member(24), person(24));
    EXPECT_EQ(count.text(), "25");
    EXPECT_EQ(cell(chosen, 24, 0), "Vorname25");
    // The available grid's selection is cleared after the addition.
    EXPECT_TRUE(available.selectionModel()->selectedRows().isEmpty());
    EXPECT_TRUE(fake.dialogs.shown.empty());

    // Row 25 is the 26th person; the full group refuses it with an error and keeps 25.
    clickRow(available, 25);
    add.click();
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(fake.dialogs.shown[0].kind, platform::Box::Error);
    EXPECT_EQ(fake.dialogs.shown[0].text, GroupFull);
    EXPECT_EQ(state.currentGroup.Count(), 25);

    // Room for one more, but the person is a member already.
    clickRow(chosen, 0);
    child<QPushButton>(dialog, "Weg").click();
    EXPECT_EQ(state.currentGroup.Count(), 24);
    EXPECT_EQ(count.text(), "24");
    EXPECT_EQ(cell(chosen, 0, 0), "Vorname2");
    // Row 3 is person(3), still a member, so the refusal is the duplicate message; shown was not
    // cleared, so this is the second box.
    clickRow(available, 3);
    add.click();
    ASSERT_EQ(fake.dialogs.shown.size(), 2u);
    EXPECT_EQ(fake.dialogs.shown[1].text, AlreadyMember);
    EXPECT_EQ(state.currentGroup.Count(), 24);

    // Removing every member by double clicks leaves one empty row.
    while (state.currentGroup.Count() > 0)
        doubleClickRow(chosen, 0);
    // Each double click on the chosen grid removes its first member; the blank row left at the end
    // is not counted.
    EXPECT_EQ(chosen.model()->rowCount(), 1);
    EXPECT_EQ(count.text(), "0");
}

// Exactly one member keeps the dialog open, whether by OK or by Escape; zero or two members let it
// close, with OK accepting and Escape rejecting.
TEST_F(GroupSelection, OnlyAGroupOfExactlyOneMemberKeepsTheDialogOpen) {
    struct Case {
        int members;
        bool escape;
        bool closes;
    };
    for (const Case c : {Case{0, false, true}, Case{1, false, false}, Case{1, true, false},
                         Case{2, false, true}, Case{2, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.members << " members, escape " << c.escape);
        // The group is cleared before database(3) replaces the persons its pointers refer to.
        state.currentGroup.Clear();
        database(3);
        // Cleared for each case, so the size check counts only this case's boxes.
        fake.dialogs.shown.clear();
        for (int i = 0; i < c.members; ++i)
            state.currentGroup.Add(person(i));
        persons::ui::TF_Gruppe dialog(state, fake.dialogs);
        dialog.show();
        if (c.escape)
            pressKey(child<QTableView>(dialog, "StringGrid1"), Qt::Key_Escape);
        else
            child<QPushButton>(dialog, "OK").click();
        EXPECT_EQ(dialog.isVisible(), !c.closes);
        if (c.closes) {
            EXPECT_TRUE(fake.dialogs.shown.empty());
            EXPECT_EQ(dialog.result(), c.escape ? QDialog::Rejected : QDialog::Accepted);
        } else {
            ASSERT_EQ(fake.dialogs.shown.size(), 1u);
            EXPECT_EQ(fake.dialogs.shown[0].kind, platform::Box::Warning);
            EXPECT_EQ(fake.dialogs.shown[0].text, OneMember);
        }
    }
    // Closing the window's frame is refused as well.
    EXPECT_EQ(state.currentGroup.Count(), 2);
    // The loop's last case left two members; deleting one leaves exactly one, the size that is
    // refused.
    state.currentGroup.Delete(1);
    persons::ui::TF_Gruppe dialog(state, fake.dialogs);
    dialog.show();
    // Cleared after show, so only the boxes from the close attempt are counted.
    fake.dialogs.shown.clear();
    // close() returns false when the close event is ignored, which is how the refusal shows.
    EXPECT_FALSE(dialog.close());
    EXPECT_EQ(fake.dialogs.texts(), std::vector<std::string>{OneMember});
}

TEST_F(GroupSelection, SavesAndLoadsGroupFilesThroughTheFileQuestions) {
    database(4);
    const std::string groupFile = dir.file("freunde.grp");
    FileAnswers files;
    // The same path answers both questions: first the save, then the load.
    files.answers = {QString::fromStdString(groupFile), QString::fromStdString(groupFile)};
    {
        persons::ui::TF_Gruppe dialog(state, fake.dialogs);
        dialog.setOpenFileQuestion(files.question());
        dialog.setSaveFileQuestion(files.question());
        dialog.show();
        // Adding rows 2, 0 and 3 gives the member order P03, P01, P04.
        for (int row : {2, 0, 3}) {
            clickRow(child<QTableView>(dialog, "StringGrid1"), row);
            child<QPushButton>(dialog, "Hinzu").click();
        }
        child<QPushButton>(dialog, "Speichern").click();
        EXPECT_EQ(state.currentGroup.FileName(), groupFile);
        // The file ends with the three signs of three characters each, in member order: 3 × 3 = 9
        // bytes.
        EXPECT_EQ(TempDir::read(groupFile).substr(TempDir::read(groupFile).size() - 9),
                  "P03P01P04");

        // Clearing the group first shows that Laden restores all three members, in their order,
        // from the file.
        state.currentGroup.Clear();
        child<QPushButton>(dialog, "Laden").click();
        EXPECT_EQ(child<QLineEdit>(dialog, "Anzahl").text(), "3");
        EXPECT_EQ(cell(child<QTableView>(dialog, "StringGrid2"), 2, 3), "P04");
    }
    ASSERT_EQ(files.asked.size(), 2u);
    EXPECT_EQ(files.asked[0].title, "Gruppe speichern");
    EXPECT_EQ(files.asked[0].filter, "Personengruppe (*.grp)");
    // The first save proposes no file because the group had none yet.
    EXPECT_EQ(files.asked[0].preset, "");
    EXPECT_EQ(files.asked[1].title, "Gruppe laden");
    EXPECT_EQ(files.asked[1].filter, "Personengruppe (*.grp)");
    ASSERT_EQ(state.currentGroup.Count(), 3);
    EXPECT_EQ(state.currentGroup.Member(0), person(2));
    EXPECT_TRUE(fake.dialogs.shown.empty());

    // The next save proposes the group's own file; cancelling the question changes nothing.
    persons::ui::TF_Gruppe dialog(state, fake.dialogs);
    // Both answers were used up earlier, so each question here is answered with an empty string.
    dialog.setSaveFileQuestion(files.question());
    dialog.setOpenFileQuestion(files.question());
    dialog.show();
    child<QPushButton>(dialog, "Speichern").click();
    child<QPushButton>(dialog, "Laden").click();
    // asked[2] is the new save question; its preset is the file the group was loaded from.
    EXPECT_EQ(files.asked.at(2).preset, QString::fromStdString(groupFile));
    EXPECT_EQ(state.currentGroup.Count(), 3);
    EXPECT_EQ(state.currentGroup.FileName(), groupFile);
}

TEST_F(GroupSelection, LoadingReportsWrongFilesOtherDatabasesAndMissingMembers) {
    database(4);
    const std::string groupFile = dir.file("g.grp");
    // The group is saved directly while the database is still named a.kdf, then emptied, so every
    // load below starts from an empty group.
    for (int i : {0, 1, 2, 3})
        state.currentGroup.Add(person(i));
    state.currentGroup.SetFileName(groupFile);
    state.currentGroup.Save(*state.currentDatabase, fake.files);
    state.currentGroup.Clear();

    FileAnswers files;
    persons::ui::TF_Gruppe dialog(state, fake.dialogs);
    dialog.setOpenFileQuestion(files.question());
    dialog.show();
    // Each load gets exactly one answer and clears shown first, so texts() holds only that load's
    // messages.
    auto load = [&](const std::string& answer) {
        files.answers = {QString::fromStdString(answer)};
        fake.dialogs.shown.clear();
        child<QPushButton>(dialog, "Laden").click();
    };

    // Only names ending in "grp" are loaded.
    load(dir.file("g.txt"));
    EXPECT_EQ(fake.dialogs.texts(),
              std::vector<std::string>{"Sie können nur Dateinamen mit Endung GRP laden."});
    // An error here, unlike the warning for another database below.
    EXPECT_EQ(fake.dialogs.shown[0].kind, platform::Box::Error);

    // The group of database a.kdf is refused while b.kdf is open, with a message naming a.kdf.
    state.currentDatabase->SetFileName(dir.file("b.kdf"));
    load(groupFile);
    EXPECT_EQ(fake.dialogs.texts(),
              std::vector<std::string>{"Um diese Gruppe zu laden, muss die Datenbank\r\n" +
                                       dir.file("a.kdf") + "\r\n geladen sein!"});
    EXPECT_EQ(fake.dialogs.shown[0].kind, platform::Box::Warning);
    // The refused load leaves the group and its count empty.
    EXPECT_EQ(state.currentGroup.Count(), 0);
    EXPECT_EQ(child<QLineEdit>(dialog, "Anzahl").text(), "0");

    // The third member left the database: the others are loaded, the missing one reported.
    state.currentDatabase->SetFileName(dir.file("a.kdf"));
    // person(2) is P03. The other three members still load, so row 2 of the chosen grid is P04.
    state.currentDatabase->DeletePerson(*person(2));
    load(groupFile);
    EXPECT_EQ(fake.dialogs.texts(),
              std::vector<std::string>{"Gespeicherte Person mit Kurzzeichen P03\r\nnicht mehr in "
                                       "der Datenbank!\r\nPerson wird der Gruppe nicht "
                                       "hinzugefügt."});
    ASSERT_EQ(state.currentGroup.Count(), 3);
    EXPECT_EQ(cell(child<QTableView>(dialog, "StringGrid2"), 2, 3), "P04");
    EXPECT_EQ(child<QLineEdit>(dialog, "Anzahl").text(), "3");

    // A damaged file is reported with its error.
    load(dir.write("kaputt.grp", "\x09"
                                 "ab"));
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(fake.dialogs.shown[0].kind, platform::Box::Error);
    // The failed load leaves the group empty and drops the three members loaded before.
    EXPECT_EQ(state.currentGroup.Count(), 0);
}

// ---------------------------------------------------------------- import dialog

TEST_F(ImportDialog, ExplainsTheFormatAndReturnsTheChosenFile) {
    // The import dialog takes no application state; only its file question is set.
    persons::ui::TF_Import dialog;
    FileAnswers files;
    files.answers = {"/home/anna/kunden.txt"};
    dialog.setOpenFileQuestion(files.question());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Daten importieren");
    auto& format = child<QPlainTextEdit>(dialog, "Format");
    EXPECT_TRUE(format.isReadOnly());
    EXPECT_EQ(format.toPlainText(),
              "Es können nur Textfiles (*.txt) mit folgendem Format importiert werden:\n"
              "\"Vorname   Nachname   Geburtsdatum   Geschlecht\"\n"
              "Als Trennzeichen muss der Tabulator benutzt werden.\n"
              "Das Geschlecht wird mit m für männlich und w für weiblich angegeben.");
    auto& name = child<QLineEdit>(dialog, "Dateiname");
    EXPECT_EQ(name.text(), "");
    // The chosen path is written into the name field.
    child<QPushButton>(dialog, "Auswahl").click();
    ASSERT_EQ(files.asked.size(), 1u);
    EXPECT_EQ(files.asked[0].title, "Datei auswählen");
    EXPECT_EQ(files.asked[0].filter, "Alle Dateien (*)");
    EXPECT_EQ(name.text(), "/home/anna/kunden.txt");
    saveWindowShot(dialog, "TF_Import");

    // A cancelled question keeps the name.
    child<QPushButton>(dialog, "Auswahl").click();
    // The queue is empty now, so this question gets an empty answer.
    EXPECT_EQ(name.text(), "/home/anna/kunden.txt");
    // Importieren accepts, and fileName() returns the text of the name field.
    child<QPushButton>(dialog, "Importieren").click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.fileName(), "/home/anna/kunden.txt");
}

TEST_F(ImportDialog, EnterCancelsWhereverTheFocusIs) {
    for (const char* focus : {"Dateiname", "Importieren", "Auswahl"}) {
        SCOPED_TRACE(focus);
        persons::ui::TF_Import dialog;
        bool asked = false;
        dialog.setOpenFileQuestion([&](const QString&, const QString&, const QString&) {
            asked = true;
            return QString();
        });
        dialog.show();
        child<QLineEdit>(dialog, "Dateiname").setText("/tmp/daten.txt");
        // Presetting Accepted lets the check below show that Enter rejects.
        dialog.setResult(QDialog::Accepted);
        // Return and Enter are both sent; whichever closes the dialog, the result must be Rejected
        // and no file question may be asked, even when Auswahl gets the keys.
        for (int key : {Qt::Key_Return, Qt::Key_Enter})
            pressKey(child<QWidget>(dialog, focus), key);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_FALSE(asked);
    }
    persons::ui::TF_Import dialog;
    dialog.show();
    // Escape in the name field rejects as well.
    pressKey(child<QLineEdit>(dialog, "Dateiname"), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}
