// Every file dialog of the main window and its dialogs opens in the folder of the current
// database, or in the home folder when none is open, whatever folder the program was
// started from.

#include "MainWindowHarness.h"
#include "ModalHelper.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

struct Opener {
    const char* command;
    const char* button; // in the dialog the command opens; nullptr: the command asks itself
    bool needsDatabase;
};

const Opener Openers[] = {
    {"Neu2", nullptr, false},   {"ffnen2", nullptr, false},     {"Importieren1", "Auswahl", true},
    {"Gruppe1", "Laden", true}, {"Gruppe1", "Speichern", true},
};

std::string canonical(const QString& path) {
    return QFileInfo(path).canonicalFilePath().toStdString();
}

// Runs the opener and returns the folder its file dialog showed first (cancelled at once).
std::string folderOfFileDialog(MainWindowHarness& h, const Opener& opener) {
    std::string folder = "(kein Dateidialog)";
    auto recordAndCancel = [&folder](QFileDialog* dialog) {
        folder = canonical(dialog->directory().absolutePath());
        dialog->reject();
    };
    if (!opener.button) {
        whenModalOfClassShown<QFileDialog>(recordAndCancel);
    } else {
        whenModalShown([&](QWidget* dialog) {
            whenModalOfClassShown<QFileDialog>(recordAndCancel);
            dialog->findChild<QPushButton*>(opener.button)->click();
            qobject_cast<QDialog*>(dialog)->reject();
        });
    }
    h.main.command(opener.command)->trigger();
    return folder;
}

} // namespace

TEST(FileDialogs, OpenInTheHomeFolderWithoutADatabase) {
    MainWindowHarness h;
    for (const Opener& opener : Openers) {
        if (!opener.needsDatabase) {
            EXPECT_EQ(folderOfFileDialog(h, opener), canonical(QDir::homePath())) << opener.command;
        }
    }
}

TEST(FileDialogs, OpenInTheFolderOfTheCurrentDatabase) {
    MainWindowHarness h;
    const std::string file = h.dir.write("familie/familie.kdf", "");
    h.state.currentDatabase = std::make_unique<persons::TDatenbank>(h.state.services);
    h.state.currentDatabase->SetFileName(file);
    h.main.RefreshCommands();
    const std::string folder = canonical(QString::fromStdString(h.dir.file("familie")));
    for (const Opener& opener : Openers)
        EXPECT_EQ(folderOfFileDialog(h, opener), folder)
            << opener.command << " " << (opener.button ? opener.button : "");
}
