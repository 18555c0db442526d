/*
 * Builds the group selection dialog. The persons of the current database are on the left and the
 * members of the shared current group on the right, with > and < between them and Laden, Speichern
 * and OK below. Adding and removing change state_.currentGroup in place, then showGroup redraws
 * the right grid and the member count, so closing the dialog does not undo any change. Loading and
 * saving use file questions built once at construction. done refuses every close while the group
 * has exactly one member, and layoutControls places all controls by hand on each resize.
 */
#include "TF_Gruppe.h"

#include "PersonGrid.h"
#include "platform/Errors.h"
#include "widgets/FileDialog.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace persons::ui {
namespace {

// Wide enough that both grids show all four columns in the desktop's usual font (the
// narrower design of old small system fonts would hide the last column).
constexpr int DesignWidth = 840;
// The first size is DesignWidth by this height.
constexpr int DesignHeight = 400;
constexpr int Margin = 8;
// Width of the > and < buttons; the grids share the rest.
constexpr int ArrowWidth = 40;
// File filter shown by both the load and the save question.
const char* const GroupFilter = "Personengruppe (*.grp)";

std::vector<PersonGridColumn> groupColumns() {
    return {{PersonColumn::FirstName, "Vorname", 100},
            {PersonColumn::LastName, "Nachname", 120},
            {PersonColumn::BirthDate, "Geburtsdatum", 90},
            {PersonColumn::ShortSign, "Kzz", 45}};
}

QPushButton* button(const QString& caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // These buttons never become default when they get the focus, so Enter triggers only OK, the
    // one default button.
    b->setAutoDefault(false);
    return b;
}

} // namespace

TF_Gruppe::TF_Gruppe(core::AppState& state, platform::Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), state_(state), dialogs_(dialogs),
      askOpenFile_(OpenFileQuestion(this, widgets::StartFolder(state.databaseFileName()), "grp")),
      askSaveFile_(SaveFileQuestion(this, widgets::StartFolder(state.databaseFileName()), "grp")) {
    setObjectName("TF_Gruppe");
    setWindowTitle("Gruppenauswahl");
    setProperty("helpContext", HelpContext);

    availableLabel_ = new QLabel("Verfügbare Personen:", this);
    availableLabel_->setObjectName("Verfuegbar");
    chosenLabel_ = new QLabel("Ausgewählte Personen:", this);
    chosenLabel_->setObjectName("Ausgewaehlt");
    count_ = new QLineEdit(this);
    count_->setObjectName("Anzahl");
    count_->setReadOnly(true);
    count_->setAlignment(Qt::AlignRight);
    count_->setFocusPolicy(Qt::NoFocus);

    available_ = new PersonGrid(groupColumns(), state.settings.dateSeparator, this);
    available_->setObjectName("StringGrid1");
    chosen_ = new PersonGrid(groupColumns(), state.settings.dateSeparator, this);
    chosen_->setObjectName("StringGrid2");
    availableLabel_->setBuddy(available_);
    chosenLabel_->setBuddy(chosen_);

    add_ = button(">", "Hinzu", this);
    remove_ = button("<", "Weg", this);
    load_ = button("&Laden", "Laden", this);
    save_ = button("&Speichern", "Speichern", this);
    ok_ = button("OK", "OK", this);
    ok_->setDefault(true);
    // Tab order runs left grid, >, <, right grid, then the bottom row.
    setTabOrder(available_, add_);
    setTabOrder(add_, remove_);
    setTabOrder(remove_, chosen_);
    setTabOrder(chosen_, load_);
    setTabOrder(load_, save_);
    setTabOrder(save_, ok_);

    connect(add_, &QPushButton::clicked, this, &TF_Gruppe::HinzuClick);
    connect(remove_, &QPushButton::clicked, this, &TF_Gruppe::WegClick);
    connect(load_, &QPushButton::clicked, this, &TF_Gruppe::LadenClick);
    connect(save_, &QPushButton::clicked, this, &TF_Gruppe::SpeichernClick);
    // OK goes through accept and therefore through the overridden done.
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    // A double click in either grid works like the arrow button on its side.
    connect(available_, &QTableView::doubleClicked, this, &TF_Gruppe::HinzuClick);
    connect(chosen_, &QTableView::doubleClicked, this, &TF_Gruppe::WegClick);

    // The left grid is filled once, from the database that is current at construction.
    available_->showDatabase(state_.currentDatabase.get());
    // Nothing starts selected on the left, so > adds nothing until a person is chosen.
    available_->clearPersonSelection();
    showGroup();

    resize(DesignWidth, DesignHeight);
    setMinimumSize(480, 260);
}

void TF_Gruppe::HinzuClick() {
    TPerson* person = available_->selectedPerson();
    if (!person)
        return;
    TGruppe& group = state_.currentGroup;
    // A group that already has MaxMembers members refuses further additions.
    if (group.Count() >= TGruppe::MaxMembers) {
        dialogs_.show(platform::Box::Error, "Es können maximal 25 Personen in\r\n"
                                            "eine Gruppe aufgenommen werden!");
        return;
    }
    // Adding a person already in the group is refused.
    if (group.Contains(person)) {
        dialogs_.show(platform::Box::Error, "Diese Person ist bereits in der Gruppe!");
        return;
    }
    group.Add(person);
    showGroup();
    // The right grid scrolls down to its last row.
    chosen_->scrollToBottom();
    // Clearing the left selection means that clicking > again adds nothing until another person is
    // chosen.
    available_->clearPersonSelection();
}

void TF_Gruppe::WegClick() {
    const int row = chosen_->selectedPersonRow();
    if (row < 0)
        return;
    // The row of the right grid is used as the member index; showGroup fills that grid from
    // Members().
    state_.currentGroup.Delete(row);
    showGroup();
    available_->clearPersonSelection();
}

void TF_Gruppe::LadenClick() {
    TDatenbank* database = state_.currentDatabase.get();
    // Without a database, nothing is loaded or saved.
    if (!database)
        return;
    TGruppe& group = state_.currentGroup;
    const QString name =
        askOpenFile_("Gruppe laden", GroupFilter, QString::fromStdString(group.FileName()));
    if (name.isEmpty())
        return;
    // The suffix check ignores case: "x.GRP" is loaded, "x.txt" is refused.
    if (QFileInfo(name).suffix().compare("grp", Qt::CaseInsensitive) != 0) {
        dialogs_.show(platform::Box::Error, "Sie können nur Dateinamen mit Endung GRP laden.");
        return;
    }
    // The old group is cleared and the new file name set before Load. After a load error, the
    // group keeps whatever Load left in it, and the error is shown.
    group.Clear();
    group.SetFileName(name.toStdString());
    try {
        group.Load(*database, state_.services.files, dialogs_);
    } catch (const platform::Error& error) {
        dialogs_.show(platform::Box::Error, error.what());
    }
    // showGroup runs after both success and failure.
    showGroup();
}

void TF_Gruppe::SpeichernClick() {
    const TDatenbank* database = state_.currentDatabase.get();
    if (!database)
        return;
    TGruppe& group = state_.currentGroup;
    const QString name =
        askSaveFile_("Gruppe speichern", GroupFilter, QString::fromStdString(group.FileName()));
    if (name.isEmpty())
        return;
    // The new file name stays in the group even if Save then fails.
    group.SetFileName(name.toStdString());
    try {
        group.Save(*database, state_.services.files);
    } catch (const platform::Error& error) {
        dialogs_.show(platform::Box::Error, error.what());
    }
}

void TF_Gruppe::showGroup() {
    // The right grid is rebuilt from the members and starts with no selection.
    chosen_->setPersons(state_.currentGroup.Members());
    chosen_->clearPersonSelection();
    count_->setText(QString::number(state_.currentGroup.Count()));
}

void TF_Gruppe::done(int result) {
    // Every close goes through done, whether by OK or Escape, so a one-member group keeps the
    // dialog open. Zero members, or two or more, may close.
    if (state_.currentGroup.Count() == 1) {
        dialogs_.show(platform::Box::Warning,
                      "Ihre Gruppe besteht nur aus einer Person!\r"
                      "Bitte fügen Sie mindestens eine weitere Person hinzu,\r"
                      "oder löschen Sie die Person wieder.");
        return;
    }
    QDialog::done(result);
}

void TF_Gruppe::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    layoutControls();
}

// The grids share the width left beside the ">" and "<" buttons and fill the height down
// to the row of "&Laden", "&Speichern" and "OK", which stands centred at the bottom.
void TF_Gruppe::layoutControls() {
    // All three bottom buttons share one size: the largest of their hints, and at least 75 by 25.
    QSize buttonSize = ok_->sizeHint().expandedTo(QSize(75, 25));
    for (const QPushButton* b : {load_, save_})
        buttonSize = buttonSize.expandedTo(b->sizeHint());
    // The label row is as high as the taller of the label and the count field.
    const int labelHeight =
        std::max(availableLabel_->sizeHint().height(), count_->sizeHint().height());
    const int gridTop = Margin + labelHeight + 4;
    const int buttonTop = height() - Margin - buttonSize.height();
    const int gridHeight = buttonTop - Margin - gridTop;
    // The two grids split the width left after the arrow column and 48 pixels (two 8-pixel margins
    // plus 16 on each side of the arrows). For a width of 840: (840-40-48)/2 = 376 per grid, the
    // arrows at 400 and the right grid at 456.
    const int gridWidth = (width() - ArrowWidth - 48) / 2;
    const int arrowLeft = Margin + gridWidth + 16;
    const int rightLeft = arrowLeft + ArrowWidth + 16;

    available_->setGeometry(Margin, gridTop, gridWidth, gridHeight);
    chosen_->setGeometry(rightLeft, gridTop, gridWidth, gridHeight);
    availableLabel_->setGeometry(Margin, Margin, gridWidth, labelHeight);
    const int chosenLabelWidth = chosenLabel_->sizeHint().width();
    chosenLabel_->setGeometry(rightLeft, Margin, chosenLabelWidth, labelHeight);
    // The 40-pixel count field sits one margin to the right of the chosen label.
    count_->setGeometry(rightLeft + chosenLabelWidth + Margin, Margin, 40, labelHeight);

    // > and < sit 8 pixels apart, one above and one below the grids' vertical middle.
    const int middle = gridTop + gridHeight / 2;
    add_->setGeometry(arrowLeft, middle - 4 - buttonSize.height(), ArrowWidth, buttonSize.height());
    remove_->setGeometry(arrowLeft, middle + 4, ArrowWidth, buttonSize.height());

    // The three bottom buttons form a centred row, one margin apart.
    const int rowWidth = 3 * buttonSize.width() + 2 * Margin;
    int left = (width() - rowWidth) / 2;
    for (QPushButton* b : {load_, save_, ok_}) {
        b->setGeometry(left, buttonTop, buttonSize.width(), buttonSize.height());
        left += buttonSize.width() + Margin;
    }
}

} // namespace persons::ui
