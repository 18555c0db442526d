#pragma once
// "Gruppenauswahl": puts together the current group from the persons of the open
// database, and loads and saves it as a group file. The group is changed in place, so it
// stays changed also when the dialog is cancelled.

#include "FileQuestion.h"
#include "core/AppState.h"
#include "platform/Dialogs.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace persons::ui {

class PersonGrid;

class TF_Gruppe : public QDialog {
    Q_OBJECT
public:
    static constexpr int HelpContext = 7;

    TF_Gruppe(core::AppState& state, platform::Dialogs& dialogs, QWidget* parent = nullptr);

    // The questions for the group file to load and to save; the desktop's file dialogs
    // unless replaced.
    void setOpenFileQuestion(FileQuestion question) { askOpenFile_ = std::move(question); }
    void setSaveFileQuestion(FileQuestion question) { askSaveFile_ = std::move(question); }

    // Every way of closing ends here: a group of exactly one person keeps the dialog open.
    void done(int result) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Adds the person selected in the left grid, unless the group is full or has them.
    void HinzuClick();
    // Removes the member selected in the right grid.
    void WegClick();
    void LadenClick();
    void SpeichernClick();
    // Shows the group in the right grid and its size in the count field.
    void showGroup();
    void layoutControls();

    core::AppState& state_;
    platform::Dialogs& dialogs_;
    FileQuestion askOpenFile_;
    FileQuestion askSaveFile_;
    QLabel* availableLabel_;
    QLabel* chosenLabel_;
    QLineEdit* count_;
    PersonGrid* available_;
    PersonGrid* chosen_;
    QPushButton* add_;
    QPushButton* remove_;
    QPushButton* load_;
    QPushButton* save_;
    QPushButton* ok_;
};

} // namespace persons::ui
