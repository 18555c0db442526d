#pragma once
// "Partner Auswahl": lists the persons of the open database and makes the chosen one the
// current partner. The dialog lives for the whole run and refills its grid every time it
// is shown.

#include "core/AppState.h"
#include "platform/Dialogs.h"

#include <QDialog>

class QPushButton;

namespace persons::ui {

class PersonGrid;

class TF_Auswahl : public QDialog {
    Q_OBJECT
public:
    static constexpr int HelpContext = 218;

    TF_Auswahl(core::AppState& state, platform::Dialogs& dialogs, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Fills the grid from the database and selects the partner's row (or the first row).
    void FormShow();
    // Takes the selected person as partner; the current person is refused.
    void OKClick();
    void layoutControls();
    QSize buttonSize() const;

    core::AppState& state_;
    platform::Dialogs& dialogs_;
    PersonGrid* grid_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

} // namespace persons::ui
