#pragma once
// "Daten importieren": explains the format of import files and lets the user choose one.
// exec() returns QDialog::Accepted when the user chose "&Importieren"; fileName() then
// names the file. The Enter key cancels, so that a stray Enter never starts an import.

#include "FileQuestion.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace persons::ui {

class TF_Import : public QDialog {
    Q_OBJECT
public:
    static constexpr int HelpContext = 9;

    // The file dialog of "Auswahl..." opens in `startFolder` (the home folder when empty).
    explicit TF_Import(QWidget* parent = nullptr, const QString& startFolder = {});

    // The text of the file-name field.
    QString fileName() const;
    // The question for the file to import; the desktop's file dialog unless replaced.
    void setOpenFileQuestion(FileQuestion question) { askOpenFile_ = std::move(question); }

private:
    void AuswahlClick();

    FileQuestion askOpenFile_;
    QPlainTextEdit* format_;
    QLineEdit* fileName_;
    QPushButton* choose_;
    QPushButton* import_;
    QPushButton* cancel_;
};

} // namespace persons::ui
