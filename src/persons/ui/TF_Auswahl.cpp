/*
 * Builds the partner selection dialog: a person grid of first name, last name and birth date, with
 * OK and Abbrechen centred below it. Each time the dialog is shown, FormShow refills the grid from
 * the current database and preselects the current partner's row. OK and a double click both go
 * through OKClick, which writes the selected person into the shared state's current partner unless
 * it is the current person. layoutControls places the controls by hand on every resize, and
 * buttonSize sizes the buttons for both the first size and the layout.
 */
#include "TF_Auswahl.h"

#include "PersonGrid.h"
#include "platform/Progress.h"
#include "widgets/OkCancelButtons.h"

#include <QPushButton>

namespace persons::ui {
namespace {

// Gap in pixels between the dialog edge, the grid and the buttons, and also the distance of each
// button from the middle.
constexpr int Margin = 8;
// Only the first size uses this grid height; after that, the grid takes whatever height
// layoutControls leaves.
constexpr int GridHeight = 300;

} // namespace

TF_Auswahl::TF_Auswahl(core::AppState& state, platform::Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), state_(state), dialogs_(dialogs) {
    setObjectName("TF_Auswahl");
    setWindowTitle("Partner Auswahl");
    setProperty("helpContext", HelpContext);
    grid_ = new PersonGrid({{PersonColumn::FirstName, "Vorname", 100},
                            {PersonColumn::LastName, "Name", 120},
                            {PersonColumn::BirthDate, "Geburtsdatum", 100}},
                           state.settings.dateSeparator, this);
    grid_->setObjectName("StringGrid1");
    // Only the OK action is handed over, so the partner check in OKClick runs before any accept.
    const widgets::OkCancelButtons buttons = widgets::AddOkCancelButtons(
        *this, {.cancelName = "Abbrechen", .cancelCaption = "Abbrechen"}, [this] { OKClick(); });
    ok_ = buttons.ok;
    cancel_ = buttons.cancel;
    connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        // A double click on empty space gives an invalid index and is ignored.
        if (index.isValid())
            OKClick();
    });

    const QSize button = buttonSize();
    const int gridWidth = grid_->widthForColumns();
    // Example: if widthForColumns returns 320 and the buttons are 75 by 25, the dialog starts at
    // 336 by 349 (8+300+8+25+8).
    resize(gridWidth + 2 * Margin, Margin + GridHeight + Margin + button.height() + Margin);
    // Leaves room for both buttons side by side and at least 100 pixels of grid; with 75 by 25
    // buttons the minimum is 182 by 149.
    setMinimumSize(2 * button.width() + 4 * Margin, 3 * Margin + button.height() + 100);
}

QSize TF_Auswahl::buttonSize() const {
    // Both buttons get the larger of the two hints, and never less than 75 by 25, so they stay the
    // same size.
    const QSize hint = ok_->sizeHint().expandedTo(cancel_->sizeHint());
    return hint.expandedTo(QSize(75, 25));
}

void TF_Auswahl::showEvent(QShowEvent* event) {
    // The grid is refilled on every show, before the base handler runs.
    FormShow();
    QDialog::showEvent(event);
}

void TF_Auswahl::FormShow() {
    // The busy guard lasts until FormShow returns.
    const platform::BusyCursor busy(state_.services.progress);
    const TDatenbank* database = state_.currentDatabase.get();
    grid_->showDatabase(database);
    // With no database, or a partner that IndexOf does not find (a negative result), the first row
    // is selected.
    const int partnerRow = database ? database->IndexOf(state_.currentPartner) : -1;
    grid_->selectPersonRow(partnerRow >= 0 ? partnerRow : 0);
    grid_->setFocus();
}

void TF_Auswahl::OKClick() {
    const TDatenbank* database = state_.currentDatabase.get();
    // A missing or empty database leaves nothing to choose, so OK closes the dialog as rejected.
    if (!database || database->Count() == 0) {
        reject();
        return;
    }
    TPerson* chosen = grid_->selectedPerson();
    // With no selection, the dialog stays open.
    if (!chosen)
        return;
    // The partner is set before the check and set to null if refused, so a refusal leaves no
    // partner at all rather than the previous one.
    state_.currentPartner = chosen;
    if (state_.currentPerson && chosen->SameAs(*state_.currentPerson)) {
        dialogs_.show(platform::Box::Error,
                      "Sie können nicht dieselbe Person als Partner auswählen!\r\n"
                      "Wählen Sie eine andere Person aus.");
        state_.currentPartner = nullptr;
        return;
    }
    accept();
}

void TF_Auswahl::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    layoutControls();
}

// The grid fills the dialog above the buttons; "OK" and "Abbrechen" stand centred at the
// bottom, each 8 pixels from the middle.
void TF_Auswahl::layoutControls() {
    const QSize button = buttonSize();
    const int buttonTop = height() - Margin - button.height();
    grid_->setGeometry(Margin, Margin, width() - 2 * Margin, buttonTop - 2 * Margin);
    const int middle = width() / 2;
    ok_->setGeometry(middle - Margin - button.width(), buttonTop, button.width(), button.height());
    cancel_->setGeometry(middle + Margin, buttonTop, button.width(), button.height());
}

} // namespace persons::ui
