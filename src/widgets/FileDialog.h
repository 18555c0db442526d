#pragma once
// The one way the program asks for a file name. Every file dialog opens in the folder of
// the current database, or in the user's home folder when there is none, never in the
// folder the program happened to be started from.

#include <QString>
#include <string>

class QWidget;

namespace widgets {

// The folder of `databaseFile` when that names a file in an existing folder, else the
// user's home folder.
QString StartFolder(const std::string& databaseFile);

struct FileRequest {
    QString title;
    QString filter;         // "Datenfiles (*.kdf)"; several separated by ";;"
    QString folder;         // where the dialog opens; empty: the home folder
    QString preset;         // a name proposed; a full path opens its own folder
    QString defaultSuffix;  // added to a name typed without extension
    bool forSaving = false; // a new or existing name rather than an existing file
    bool confirmOverwrite = true;
};

// Shows the desktop's file dialog; the chosen path, or an empty string when cancelled.
QString AskFileName(QWidget* parent, const FileRequest& request);

} // namespace widgets
