/*
 * Picks where file dialogs open and runs a modal Qt file dialog described by a FileRequest.
 * StartFolder derives a start folder from the database path. AskFileName settles the folder, lets
 * a preset's absolute path override it, sets open or save mode, and returns the first selected
 * path or an empty string.
 */
#include "FileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace widgets {

QString StartFolder(const std::string& databaseFile) {
    if (!databaseFile.empty()) {
        const QFileInfo file(QString::fromStdString(databaseFile));
        // Only the folder has to exist, so a database file not yet created still gives its folder.
        if (file.absoluteDir().exists())
            return file.absolutePath();
    }
    return QDir::homePath();
}

QString AskFileName(QWidget* parent, const FileRequest& request) {
    QString folder = request.folder.isEmpty() || !QFileInfo(request.folder).isDir()
                         ? QDir::homePath()
                         : request.folder;
    QString name;
    if (!request.preset.isEmpty()) {
        const QFileInfo preset(request.preset);
        // A relative preset keeps the requested folder and only proposes its file name.
        if (preset.isAbsolute() && preset.absoluteDir().exists())
            folder = preset.absolutePath();
        name = preset.fileName();
    }
    QFileDialog dialog(parent, request.title, folder, request.filter);
    dialog.setObjectName("FileDialog");
    dialog.setAcceptMode(request.forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The option forbids confirmation, so the request's flag is inverted.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    if (!name.isEmpty())
        dialog.selectFile(name);
    // Cancelling, and an accepted dialog with no selection, both give an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace widgets
