/*
 * Implements the person editor over a TDatenbank that it does not own. PrimeEditor sets the
 * database and refills the PersonGrid. Selecting a row copies that person into the fields through
 * FieldsOf and ShowFields. Add, update and delete change the database, save through MainServices
 * and then update the grid. Every text change, toggle and selection calls RefreshEnabling, which
 * passes the fields and an EditorSituation to ComputeEnabling and applies the result to the eight
 * buttons. An event filter turns Enter into moving on to the next field, and runs the short-sign
 * proposal and the time normalisation on focus changes. OK or a double click copies a person into
 * the shared current person and closes the dialog.
 */
#include "TF_DatenNeu.h"

#include "PersonGrid.h"
#include "ShortSignField.h"
#include "TF_SortOption.h"
#include "TF_Suchen.h"
#include "TimeField.h"
#include "platform/Errors.h"
#include "platform/Progress.h"
#include "platform/qt/QtText.h"
#include "widgets/DateEdit.h"
#include "widgets/OkCancelButtons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <vector>

namespace persons::ui {
namespace {

using platform::qt::ToQString;
using platform::qt::ToUtf8;

// The grid's minimum height holds the header plus this many rows.
constexpr int GridRowsShown = 12;

std::vector<PersonGridColumn> gridColumns() {
    return {{PersonColumn::FirstName, "Vorname", 150},
            {PersonColumn::LastName, "Nachname", 170},
            {PersonColumn::BirthDate, "Geburtsdatum", 100},
            {PersonColumn::ShortSign, "Kzz", 50}};
}

// Both the main Return key and the keypad Enter key count.
bool isEnterKey(QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Focus changes caused by another window (a message box, the calendar) are no entering
// or leaving of a field.
bool isFieldFocusChange(QEvent* event) {
    // The cast is valid because eventFilter calls this only after checking for FocusIn or
    // FocusOut.
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

QPushButton* button(const char* name, const char* caption, QWidget* parent) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(name);
    return b;
}

QLabel* label(const char* caption, QWidget* buddy) {
    // The label is created without a parent; the grid layout that receives it reparents it into
    // the dialog.
    auto* l = new QLabel(QString::fromUtf8(caption));
    l->setBuddy(buddy);
    return l;
}

} // namespace

TF_DatenNeu::TF_DatenNeu(core::AppState& state, core::MainServices& main,
                         platform::Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), state_(state), main_(main), dialogs_(dialogs) {
    setObjectName("TF_DatenNeu");
    setWindowTitle("Datenbank ändern");
    setProperty("helpContext", HelpContext);
    setModal(true);
    // The controls must exist before signals are connected and before ClearFields and
    // RefreshEnabling read them. database_ is still null at this point, so the first enabling
    // reflects an editor without a database.
    buildControls();
    connectControls();
    ClearFields();
    RefreshEnabling();
}

TF_DatenNeu::~TF_DatenNeu() = default;

void TF_DatenNeu::buildControls() {
    personGrid_ = new PersonGrid(gridColumns(), state_.settings.dateSeparator, this);
    personGrid_->setObjectName("StringGrid1");
    // The columns keep their widths.
    personGrid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Width: all columns plus the vertical scroll bar's width plus 4 pixels. Height: the header
    // plus twelve default rows plus 4 pixels.
    personGrid_->setMinimumSize(
        personGrid_->columnsWidth() + personGrid_->verticalScrollBar()->sizeHint().width() + 4,
        personGrid_->horizontalHeader()->sizeHint().height() +
            GridRowsShown * personGrid_->verticalHeader()->defaultSectionSize() + 4);

    vorname_ = new QLineEdit(this);
    vorname_->setObjectName("Edit1");
    nachname_ = new QLineEdit(this);
    nachname_->setObjectName("Edit2");
    for (QLineEdit* name : {vorname_, nachname_})
        name->setMaxLength(static_cast<int>(TPerson::MaxNameLength));
    geburtsdatum_ = new widgets::DateEdit(dialogs_, this);
    geburtsdatum_->setObjectName("DateEdit1");
    zeit_ = new QLineEdit(this);
    zeit_->setObjectName("MaskEdit2");
    // The time field is set up with the separator from the settings; MaskEdit2Exit later
    // normalises with the same separator.
    MakeTimeField(*zeit_, state_.settings.timeSeparator);
    kurzzeichen_ = new QLineEdit(this);
    kurzzeichen_->setObjectName("MaskEdit1");
    MakeShortSignField(*kurzzeichen_);
    // The time and short-sign fields share one fixed width: the advance of the sample text plus 14
    // pixels.
    const int shortFieldWidth = fontMetrics().horizontalAdvance("00:000") + 14;
    zeit_->setFixedWidth(shortFieldWidth);
    kurzzeichen_->setFixedWidth(shortFieldWidth);
    maennlich_ = new QRadioButton("männlich", this);
    maennlich_->setObjectName("Maennlich");
    weiblich_ = new QRadioButton("weiblich", this);
    weiblich_->setObjectName("Weiblich");

    const widgets::OkCancelButtons okCancel =
        widgets::AddOkCancelButtons(*this, {.okCaption = "&OK"}, [this] { OKClick(); });
    ok_ = okCancel.ok;
    hinzufuegen_ = button("Hinzufuegen", "&Hinzufügen", this);
    loeschen_ = button("Loeschen", "&Löschen", this);
    aktualisieren_ = button("Aktualisieren", "Ak&tualisieren", this);
    neu_ = button("Neu", "&Neu", this);
    sort_ = button("Sort", "&Sortieren ...", this);
    suchen_ = button("Suchen", "S&uchen ...", this);
    weiter_ = button("Weiter", "&Weitersuchen", this);

    // Fields: names in the first row, date, time and short sign in the second, the sex in
    // the third.
    auto* fields = new QGridLayout;
    fields->addWidget(label("&Vorname:", vorname_), 0, 0);
    fields->addWidget(vorname_, 0, 1);
    fields->addWidget(label("&Nachname:", nachname_), 0, 2);
    // The last name spans columns 3 to 5, as wide as the time field, the short-sign label and the
    // short-sign field together.
    fields->addWidget(nachname_, 0, 3, 1, 3);
    fields->addWidget(label("Geburts&datum:", geburtsdatum_), 1, 0);
    fields->addWidget(geburtsdatum_, 1, 1);
    fields->addWidget(label("&Zeit:", zeit_), 1, 2);
    fields->addWidget(zeit_, 1, 3);
    fields->addWidget(label("&Kurzzeichen:", kurzzeichen_), 1, 4, Qt::AlignRight);
    fields->addWidget(kurzzeichen_, 1, 5);
    auto* sex = new QHBoxLayout;
    sex->addWidget(maennlich_);
    sex->addSpacing(16);
    sex->addWidget(weiblich_);
    sex->addStretch();
    // The label's buddy is the male button, so the label's mnemonic moves the focus there.
    fields->addWidget(label("&Geschlecht:", maennlich_), 2, 0);
    fields->addLayout(sex, 2, 1, 1, 5);
    // Only column 1 stretches, so extra width goes to the first-name and date fields.
    fields->setColumnStretch(1, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(personGrid_, 1);
    left->addSpacing(6);
    left->addLayout(fields);

    QVBoxLayout* commands = widgets::OkCancelColumn(okCancel);
    commands->addSpacing(16);
    for (QPushButton* b : {sort_, suchen_, weiter_})
        commands->addWidget(b);
    // The stretch pushes the four editing buttons to the bottom of the column, away from the
    // search buttons.
    commands->addStretch(1);
    for (QPushButton* b : {neu_, hinzufuegen_, aktualisieren_, loeschen_})
        commands->addWidget(b);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addSpacing(4);
    layout->addLayout(commands);
}

void TF_DatenNeu::connectControls() {
    for (QLineEdit* edit : {vorname_, nachname_, zeit_, kurzzeichen_})
        connect(edit, &QLineEdit::textChanged, this, &TF_DatenNeu::RefreshEnabling);
    connect(geburtsdatum_, &widgets::DateEdit::textChanged, this, &TF_DatenNeu::RefreshEnabling);
    // The date field is not watched by the event filter; its own enterPressed signal continues the
    // Enter chain of FieldEnter to the time field.
    connect(geburtsdatum_, &widgets::DateEdit::enterPressed, this, [this] { zeit_->setFocus(); });
    connect(maennlich_, &QRadioButton::toggled, this, &TF_DatenNeu::RefreshEnabling);
    // The dialog filters these fields' events in eventFilter, which handles Enter and the focus
    // changes.
    for (QWidget* field : std::initializer_list<QWidget*>{vorname_, nachname_, zeit_, kurzzeichen_,
                                                          maennlich_, weiblich_})
        field->installEventFilter(this);

    // A selection change, including one made with the keyboard, fills the fields. Clicking the row
    // that is already selected changes no selection, so the clicked signal covers that case. A
    // click on a new row runs StringGrid1Click twice.
    connect(personGrid_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TF_DatenNeu::StringGrid1Click);
    connect(personGrid_, &QTableView::clicked, this, &TF_DatenNeu::StringGrid1Click);
    connect(personGrid_, &QTableView::doubleClicked, this, &TF_DatenNeu::StringGrid1DblClick);

    connect(hinzufuegen_, &QPushButton::clicked, this, &TF_DatenNeu::HinzufuegenClick);
    connect(aktualisieren_, &QPushButton::clicked, this, &TF_DatenNeu::AktualisierenClick);
    connect(loeschen_, &QPushButton::clicked, this, &TF_DatenNeu::LoeschenClick);
    connect(neu_, &QPushButton::clicked, this, &TF_DatenNeu::NeuClick);
    connect(sort_, &QPushButton::clicked, this, &TF_DatenNeu::SortClick);
    connect(suchen_, &QPushButton::clicked, this, &TF_DatenNeu::SuchenClick);
    connect(weiter_, &QPushButton::clicked, this, &TF_DatenNeu::WeiterClick);
}

void TF_DatenNeu::PrimeEditor(persons::TDatenbank* database) {
    database_ = database;
    // A newly primed database starts without a search hit.
    searchHit_ = false;
    RefillGrid();
    // A database with a file name shows it in the caption. No database, or one without a file
    // name, gets cleared fields and the caption for a new database.
    if (database_ && !database_->FileName().empty()) {
        setWindowTitle(ToQString("Datenbank " + database_->FileName()));
    } else {
        ClearFields();
        setWindowTitle("Datenbank <neu>");
    }
    // The fields are also cleared when no current person is set; otherwise they keep what they
    // showed.
    if (!state_.currentPerson)
        ClearFields();
    RefreshEnabling();
}

void TF_DatenNeu::RefillGrid(bool afterImport) {
    // The busy guard covers the refill; afterImport is passed on to it.
    const platform::BusyCursor busy(state_.services.progress, afterImport);
    personGrid_->showDatabase(database_);
    RefreshEnabling();
}

void TF_DatenNeu::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The separator is set again on each show, so a changed setting reaches the date field.
    geburtsdatum_->setDateSeparator(state_.settings.dateSeparator);
    RefreshEnabling();
    vorname_->setFocus();
}

bool TF_DatenNeu::eventFilter(QObject* watched, QEvent* event) {
    // Enter is consumed whenever FieldEnter handled it. When FieldEnter returns false, the event
    // goes on to the field without passing through the base filter.
    if (isEnterKey(event))
        return FieldEnter(watched);
    // Entering the short-sign field asks for a proposal, and leaving the time field normalises it.
    // Focus moves caused by popups or by window activation do neither.
    if (watched == kurzzeichen_ && event->type() == QEvent::FocusIn && isFieldFocusChange(event))
        MaskEdit1Enter();
    if (watched == zeit_ && event->type() == QEvent::FocusOut && isFieldFocusChange(event))
        MaskEdit2Exit();
    return QDialog::eventFilter(watched, event);
}

bool TF_DatenNeu::FieldEnter(QObject* field) {
    if (field == vorname_)
        nachname_->setFocus();
    else if (field == nachname_)
        geburtsdatum_->setFocus();
    else if (field == zeit_)
        kurzzeichen_->setFocus();
    else if (field == kurzzeichen_)
        maennlich_->setFocus();
    else if (field == maennlich_ || field == weiblich_) {
        // On the sex buttons, Enter goes to OK only when both names are given. Otherwise
        // NamesGiven has already warned and focused the missing name, and the key still counts as
        // used.
        if (NamesGiven())
            ok_->setFocus();
    } else
        return false;
    return true;
}

void TF_DatenNeu::MaskEdit1Enter() {
    // Nothing is proposed without a database, or when WantsShortSignProposal rejects the field's
    // current text.
    if (!database_ || !WantsShortSignProposal(ToUtf8(kurzzeichen_->text())))
        return;
    kurzzeichen_->setText(ToQString(
        ProposeShortSign(*database_, ToUtf8(vorname_->text()), ToUtf8(nachname_->text()))));
}

void TF_DatenNeu::MaskEdit2Exit() {
    const std::string normalized =
        NormalizeTimeText(ToUtf8(zeit_->text()), state_.settings.timeSeparator);
    // The text is written back only when normalisation changed it, so an unchanged field fires no
    // textChanged and no extra enabling refresh.
    if (ToQString(normalized) != zeit_->text())
        zeit_->setText(ToQString(normalized));
}

void TF_DatenNeu::StringGrid1Click() {
    const int row = SelectedRow();
    // A negative row means there is no selection, and the fields keep their contents.
    if (row >= 0)
        ShowFields(FieldsOf(database_->Person(row), Format()));
    RefreshEnabling();
}

void TF_DatenNeu::StringGrid1DblClick(const QModelIndex& index) {
    // A row outside the database, or a missing database, is ignored.
    if (!database_ || index.row() < 0 || index.row() >= database_->Count())
        return;
    const TPerson& person = database_->Person(index.row());
    // Choosing the current partner as the person only produces a warning; the person still becomes
    // current.
    if (&person == state_.currentPartner)
        ShowError(PartnerAsPersonWarning);
    MakeCurrent(person);
}

void TF_DatenNeu::OKClick() {
    if (!NamesGiven())
        return;
    // FieldPerson(false) skips CheckStorable, so OK can make a person current even if that person
    // would be refused for storing.
    if (auto person = FieldPerson(false))
        MakeCurrent(*person);
}

void TF_DatenNeu::MakeCurrent(const TPerson& person) {
    const TPerson chosen = person; // `person` may live in the database
    // Child windows close before the current person changes, and CurrentPersonChanged runs only
    // after the new value is set.
    main_.CloseAllChildren();
    state_.currentPerson = chosen;
    main_.CurrentPersonChanged();
    accept();
}

void TF_DatenNeu::HinzufuegenClick() {
    if (!database_ || !NamesGiven())
        return;
    // No person is stored without a short sign: an empty field gets the proposal that
    // entering it would have made, and the user sees it in the new grid row.
    MaskEdit1Enter();
    // Storing requires CheckStorable to pass, unlike OK.
    auto person = FieldPerson(true);
    if (!person)
        return;
    try {
        // On an add error, nothing is saved and the fields stay filled so they can be corrected.
        database_->AddPerson(*person);
    } catch (const platform::Error& e) {
        ShowError(e.what());
        return;
    }
    main_.SaveDatabase();
    ClearFields();
    vorname_->setFocus();
    // The grid model is told about one appended row instead of being refilled.
    personGrid_->persons().personAppended();
    RefreshEnabling();
}

void TF_DatenNeu::AktualisierenClick() {
    if (!database_ || !NamesGiven())
        return;
    // Without a selected row, update does nothing, after NamesGiven may already have warned.
    const int row = SelectedRow();
    if (row < 0)
        return;
    MaskEdit1Enter(); // an emptied short sign field gets a proposal, as when adding
    auto person = FieldPerson(true);
    if (!person)
        return;
    try {
        database_->ReplacePerson(row, *person);
    } catch (const platform::Error& e) {
        ShowError(e.what());
        return;
    }
    main_.SaveDatabase();
    // Only the changed row of the grid model is refreshed.
    personGrid_->persons().rowChanged(row);
    RefreshEnabling();
}

void TF_DatenNeu::LoeschenClick() {
    const int row = SelectedRow();
    if (!database_ || row < 0)
        return;
    // DeleteRefusal gets the current person, the partner and the group. A non-empty result is
    // shown as the reason and stops the deletion.
    const DeleteGuard guard{state_.currentPerson ? &*state_.currentPerson : nullptr,
                            state_.currentPartner, &state_.currentGroup};
    const std::string refusal = DeleteRefusal(*database_, row, guard);
    if (!refusal.empty()) {
        ShowError(refusal);
        return;
    }
    try {
        // A copy of the row's person is passed, not a reference into the database.
        database_->DeletePerson(TPerson(database_->Person(row)));
    } catch (const platform::Error& e) {
        ShowError(e.what());
        return;
    }
    main_.SaveDatabase();
    // Unlike add and update, deletion refills the whole grid, then clears both the selection and
    // the fields.
    RefillGrid();
    ClearSelection();
    ClearFields();
    vorname_->setFocus();
    RefreshEnabling();
}

void TF_DatenNeu::NeuClick() {
    ClearFields();
    ClearSelection();
    vorname_->setFocus();
    RefreshEnabling();
}

void TF_DatenNeu::SortClick() {
    if (!database_)
        return;
    // The sort options dialog lives on the stack and runs modally; cancelling leaves the order
    // unchanged.
    TF_SortOption options(this);
    if (options.exec() != QDialog::Accepted)
        return;
    {
        const platform::BusyCursor busy(state_.services.progress);
        database_->Sort(options.SelectedKey());
        RefillGrid();
    }
    RefreshEnabling();
}

void TF_DatenNeu::SuchenClick() {
    if (!database_)
        return;
    TF_Suchen criteria(state_.services.clock.today(), state_.settings.dateSeparator, dialogs_,
                       this);
    if (criteria.exec() != QDialog::Accepted)
        return;
    // searchHit_ becomes true as soon as the criteria are accepted, even if nothing is found. Only
    // a failed Weitersuchen or PrimeEditor resets it.
    searchHit_ = true;
    {
        const platform::BusyCursor busy(state_.services.progress);
        platform::Progress& progress = state_.services.progress;
        progress.setStatus("Suche...");
        // A negative result means no hit, and the status line reports it. Otherwise the hit row is
        // selected and scrolled into view.
        const int found = database_->Search(criteria.Pattern());
        if (found < 0) {
            progress.setStatus("Keine Person gefunden");
        } else {
            SelectRow(found);
            progress.setStatus("");
        }
    }
    RefreshEnabling();
}

void TF_DatenNeu::WeiterClick() {
    if (!database_)
        return;
    {
        const platform::BusyCursor busy(state_.services.progress);
        platform::Progress& progress = state_.services.progress;
        progress.setStatus("Suche weiter...");
        const int found = database_->SearchNext();
        if (found < 0) {
            progress.setStatus("Keine weitere Person gefunden");
            // With no further hit, searchHit_ is cleared; ComputeEnabling receives this through
            // the situation.
            searchHit_ = false;
        } else {
            SelectRow(found);
            progress.setStatus("");
        }
    }
    RefreshEnabling();
}

void TF_DatenNeu::RefreshEnabling() {
    EditorSituation situation;
    // Without a database, the situation keeps its default count and changeability.
    if (database_) {
        situation.personCount = database_->Count();
        situation.changeable = database_->IsChangeable();
    }
    situation.rowSelected = SelectedRow() >= 0;
    situation.searchHit = searchHit_;
    const EditorEnabling e = ComputeEnabling(ReadFields(), situation);
    ok_->setEnabled(e.ok);
    hinzufuegen_->setEnabled(e.add);
    aktualisieren_->setEnabled(e.update);
    loeschen_->setEnabled(e.remove);
    neu_->setEnabled(e.clear);
    sort_->setEnabled(e.sort);
    suchen_->setEnabled(e.search);
    weiter_->setEnabled(e.searchNext);
}

EditorFields TF_DatenNeu::ReadFields() const {
    EditorFields f;
    f.firstName = ToUtf8(vorname_->text());
    f.lastName = ToUtf8(nachname_->text());
    // A blank date field gives empty text, so the rules see no date; dateValue is read in both
    // cases.
    f.dateText = geburtsdatum_->isBlank() ? std::string() : ToUtf8(geburtsdatum_->text());
    f.date = geburtsdatum_->dateValue();
    f.timeText = ToUtf8(zeit_->text());
    f.shortSign = ToUtf8(kurzzeichen_->text());
    f.male = maennlich_->isChecked();
    return f;
}

void TF_DatenNeu::ShowFields(const EditorFields& fields) {
    vorname_->setText(ToQString(fields.firstName));
    nachname_->setText(ToQString(fields.lastName));
    geburtsdatum_->setDateValue(fields.date);
    zeit_->setText(ToQString(fields.timeText));
    kurzzeichen_->setText(ToQString(fields.shortSign));
    (fields.male ? maennlich_ : weiblich_)->setChecked(true);
}

void TF_DatenNeu::ClearFields() {
    // The separator is set before the cleared date is shown.
    geburtsdatum_->setDateSeparator(state_.settings.dateSeparator);
    // ClearedFields builds the blank fields from today's date and the current date and time
    // formats.
    ShowFields(ClearedFields(state_.services.clock.today(), Format()));
}

bool TF_DatenNeu::NamesGiven() {
    const auto missing = persons::CheckNames(ReadFields());
    if (!missing)
        return true;
    dialogs_.show(platform::Box::Warning, missing->message);
    (missing->field == MissingName::FirstName ? vorname_ : nachname_)->setFocus();
    return false;
}

std::optional<TPerson> TF_DatenNeu::FieldPerson(bool forStoring) {
    // The date field first confirms its pending entry; if it refuses, the focus goes back there
    // and no person is returned.
    if (!geburtsdatum_->confirmEntry()) {
        geburtsdatum_->setFocus();
        return std::nullopt;
    }
    std::optional<TPerson> person;
    try {
        // Any error from PersonFromFields is treated as a time problem: the time field gets the
        // focus with its text selected.
        person = PersonFromFields(ReadFields(), state_.settings.timeSeparator);
    } catch (const platform::Error& e) {
        ShowError(e.what());
        zeit_->setFocus();
        zeit_->selectAll();
        return std::nullopt;
    }
    if (forStoring) {
        try {
            // Only add and update call this with forStoring set to true.
            CheckStorable(*person);
        } catch (const platform::Error& e) {
            ShowError(e.what());
            return std::nullopt;
        }
    }
    return person;
}

int TF_DatenNeu::SelectedRow() const {
    return personGrid_->selectedPersonRow();
}

void TF_DatenNeu::SelectRow(int row) {
    personGrid_->selectRow(row);
    // The selected row is scrolled into view through the index of its first column.
    personGrid_->scrollTo(personGrid_->persons().index(row, 0));
}

void TF_DatenNeu::ClearSelection() {
    personGrid_->clearSelection();
    // Setting an empty current index also removes the current cell, not just the selection.
    personGrid_->setCurrentIndex({});
}

platform::datetime::Format TF_DatenNeu::Format() const {
    return {state_.settings.dateSeparator, state_.settings.timeSeparator};
}

void TF_DatenNeu::ShowError(const std::string& text) {
    dialogs_.show(platform::Box::Error, text);
}

} // namespace persons::ui
