#pragma once
// "Datenbank ändern": the person editor. A grid lists every person of the open database;
// the fields below hold one person; the buttons add, update, delete, sort and search.
// Every change is saved at once. OK (or a double click on a person) makes the person
// current.

#include "core/AppState.h"
#include "core/MainServices.h"
#include "persons/EditorRules.h"

#include <QDialog>

class QLineEdit;
class QModelIndex;
class QPushButton;
class QRadioButton;

namespace widgets {
class DateEdit;
}

namespace persons::ui {

class PersonGrid;

class TF_DatenNeu : public QDialog {
    Q_OBJECT
public:
    static constexpr int HelpContext = 5;

    TF_DatenNeu(core::AppState& state, core::MainServices& main, platform::Dialogs& dialogs,
                QWidget* parent = nullptr);
    ~TF_DatenNeu() override;

    // Edits `database` (not owned) from now on: the grid shows its persons and the
    // caption its file name.
    void PrimeEditor(persons::TDatenbank* database);
    // Shows the persons of the database afresh, with the hourglass after an import.
    void RefillGrid(bool afterImport = false);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void connectControls();

    void OKClick();
    void StringGrid1Click();
    void StringGrid1DblClick(const QModelIndex& index);
    void HinzufuegenClick();
    void AktualisierenClick();
    void LoeschenClick();
    void NeuClick();
    void SortClick();
    void SuchenClick();
    void WeiterClick();
    // Fills an empty short-sign field with a proposal: on entering it and before adding.
    void MaskEdit1Enter();
    void MaskEdit2Exit();
    // Enter in a field moves on; returns whether the key was used.
    bool FieldEnter(QObject* field);

    void RefreshEnabling();
    EditorFields ReadFields() const;
    void ShowFields(const EditorFields& fields);
    void ClearFields();
    // Shows the first missing name and puts the focus there; true if both are given.
    bool NamesGiven();
    // The person of the fields, or none after telling the user why not.
    std::optional<TPerson> FieldPerson(bool forStoring);
    // Makes `person` current and closes the editor.
    void MakeCurrent(const TPerson& person);

    int SelectedRow() const;
    void SelectRow(int row);
    void ClearSelection();
    platform::datetime::Format Format() const;
    void ShowError(const std::string& text);

    core::AppState& state_;
    core::MainServices& main_;
    platform::Dialogs& dialogs_;
    persons::TDatenbank* database_ = nullptr;
    bool searchHit_ = false;

    // The grid and the fields of one person, with their control names.
    PersonGrid* personGrid_ = nullptr;          // "StringGrid1"
    QLineEdit* vorname_ = nullptr;              // "Edit1"
    QLineEdit* nachname_ = nullptr;             // "Edit2"
    widgets::DateEdit* geburtsdatum_ = nullptr; // "DateEdit1"
    QLineEdit* zeit_ = nullptr;                 // "MaskEdit2", the time of birth
    QLineEdit* kurzzeichen_ = nullptr;          // "MaskEdit1"
    QRadioButton* maennlich_ = nullptr;
    QRadioButton* weiblich_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* hinzufuegen_ = nullptr;
    QPushButton* loeschen_ = nullptr;
    QPushButton* aktualisieren_ = nullptr;
    QPushButton* neu_ = nullptr;
    QPushButton* sort_ = nullptr;
    QPushButton* suchen_ = nullptr;
    QPushButton* weiter_ = nullptr;
};

} // namespace persons::ui
