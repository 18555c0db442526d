// The one file dialog of the program: where it opens and which name it proposes.

#include "widgets/FileDialog.h"

#include "ModalHelper.h"
#include "TempDir.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <gtest/gtest.h>

using widgets::AskFileName;
using widgets::FileRequest;
using widgets::StartFolder;

namespace {

// Resolves symlinks and relative parts so that folders from the dialog and from TempDir compare
// equal; for a path that does not exist QFileInfo gives an empty string.
QString canonical(const QString& path) {
    return QFileInfo(path).canonicalFilePath();
}

// What the dialog showed when it opened.
struct Shown {
    QString folder;
    QString selected;
    QString title;
    bool forSaving = false;
};

// The handler is registered before AskFileName opens the dialog; it copies what the dialog shows
// on opening and then rejects it, so AskFileName has to return an empty name.
Shown askAndCancel(const FileRequest& request) {
    Shown shown;
    whenModalOfClassShown<QFileDialog>([&](QFileDialog* dialog) {
        shown.folder = canonical(dialog->directory().absolutePath());
        const QStringList selected = dialog->selectedFiles();
        // Only the file name of the first selection is kept, so the cases compare names rather
        // than full paths; no selection gives an empty string.
        shown.selected = selected.isEmpty() ? QString() : QFileInfo(selected.first()).fileName();
        shown.title = dialog->windowTitle();
        shown.forSaving = dialog->acceptMode() == QFileDialog::AcceptSave;
        dialog->reject();
    });
    EXPECT_TRUE(AskFileName(nullptr, request).isEmpty()); // cancelled
    return shown;
}

} // namespace

TEST(FileDialog, StartsInTheFolderOfTheDatabaseElseInTheHomeFolder) {
    TempDir dir;
    // Writing the empty file is what creates the folder familie; the database file of the first
    // case is never written.
    dir.write("familie/leer.txt", "");
    const QString folder = QString::fromStdString(dir.file("familie"));
    struct Case {
        std::string database;
        QString expected;
    } cases[] = {
        {dir.file("familie/familie.kdf"), folder},         // the file itself need not exist yet
        {"", QDir::homePath()},                            // no database, or one without a name
        {dir.file("fehlt/familie.kdf"), QDir::homePath()}, // its folder is gone
    };
    // StartFolder's result is compared as it comes, not canonicalized, against the path built from
    // TempDir or against the home path.
    for (const Case& c : cases)
        EXPECT_EQ(StartFolder(c.database), c.expected) << c.database;
}

TEST(FileDialog, OpensInTheAskedFolderWithTheProposedName) {
    TempDir dir;
    dir.write("familie/leer.txt", "");
    dir.write("gruppen/leer.txt", "");
    // Both sides are canonical because askAndCancel canonicalizes the folder the dialog opened in.
    const QString folder = canonical(QString::fromStdString(dir.file("familie")));
    const QString other = canonical(QString::fromStdString(dir.file("gruppen")));
    const QString home = canonical(QDir::homePath());
    struct Case {
        QString folder;
        QString preset;
        QString expectedFolder;
        QString expectedName;
    } cases[] = {
        {folder, "", folder, ""},
        {"", "", home, ""},                                        // never the working folder
        {QString::fromStdString(dir.file("fehlt")), "", home, ""}, // a folder that is gone
        {folder, "bericht.pdf", folder, "bericht.pdf"},
        {folder, other + "/freunde.grp", other, "freunde.grp"}, // a full path opens its folder
    };
    for (const Case& c : cases) {
        FileRequest request;
        request.title = "Gruppe speichern";
        request.filter = "Personengruppe (*.grp)";
        request.folder = c.folder;
        request.preset = c.preset;
        request.forSaving = true;
        const Shown shown = askAndCancel(request);
        EXPECT_EQ(shown.folder, c.expectedFolder) << c.folder.toStdString();
        // The name is checked only where a preset is given. With none, the selection is not pinned
        // down. In the last case the full path in the preset wins over request.folder: the dialog
        // opens in gruppen and selects freunde.grp.
        if (!c.expectedName.isEmpty()) {
            EXPECT_EQ(shown.selected, c.expectedName) << c.preset.toStdString();
        }
        EXPECT_EQ(shown.title, "Gruppe speichern");
        EXPECT_TRUE(shown.forSaving);
    }
}
